#include "components/clsCF4.h"

#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/modCF4Queries.h"
#include "db/Connection.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace {

// The component's own entry window. What the nurse fills in belongs to the
// claim form, which is kept by the PhilHealth desk; the ward sees the
// admission it is for.
class frmCF4Entry : public ui::Form {
 public:
  explicit frmCF4Entry(const clsCF4& cf4) {
    setObjectName(QStringLiteral("frmCF4Entry"));
    setCaption(cf4.Title);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Admission No.:"), ui::make<QLabel>(this, QStringLiteral("lblIdNum"), cf4.IdNum));
    form->addRow(QStringLiteral("Station:"), ui::make<QLabel>(this, QStringLiteral("lblStationID"), cf4.StationID));
    form->addRow(QStringLiteral("Hospital:"),
                 ui::make<QLabel>(this, QStringLiteral("lblHospital"),
                                  cf4.HospitalName + QLatin1Char('\n') + cf4.HospitalAddress));
    auto* close = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    close->setDefault(true);
    setCancelButton(close);
    connect(close, &QPushButton::clicked, this, [this] { Unload(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(close, 0, Qt::AlignRight);
    // The caption names the patient; the window is wide enough to show it.
    setMinimumWidth(qMin(ui::titleBarWidth(*this), ui::largestClientSize(this).width()));
  }
};

}  // namespace

void clsCF4::ShowEntry() {
  QPointer<frmCF4Entry> entry = new frmCF4Entry(*this);
  entry->showModal();
  delete entry.data();  // not in the window registry: the component owns its window
}

bool clsCF4::ValidateRequirements() {
  if (!ActiveConnection) throw db::Error(QStringLiteral("The claim form 4 component has no connection."));
  const db::Recordset rs = GetMissingCF4Requirements(*ActiveConnection, IdNum.trimmed());
  if (rs.empty()) return true;
  QStringList missing;
  for (int row = 0; row < rs.RecordCount(); ++row) missing << QStringLiteral("- ") + rs.at(row, 0).toString();
  ui::MessageBox::show(QStringLiteral("The claim form 4 of this patient is not yet complete:\r\n") +
                           missing.join(QStringLiteral("\r\n")),
                       ui::Buttons::OKOnly, ui::Icon::Exclamation, QStringLiteral("Claim Form 4"));
  return false;
}
