#include "components/Labresultviewer.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "components/modLabResultViewer.h"
#include "db/Connection.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Form.h"
#include "ui/Guard.h"

namespace {

Labresultviewer::Printer& printer() {
  static Labresultviewer::Printer p;
  return p;
}

class frmLabResultViewer : public ui::Form {
 public:
  // printable: the results of a request or charge slip, which the viewer
  // can print; a ready list of exams is only shown.
  frmLabResultViewer(const Labresultviewer& viewer, const db::Recordset& rows, bool printable) {
    setObjectName(QStringLiteral("frmLabResultViewer"));
    setCaption(QStringLiteral("Laboratory Results"));
    QStringList header;
    for (const QString& part : {viewer.Patientname.trimmed(), viewer.HospitalNumber, viewer.IDNumber, viewer.RoomNumber,
                                viewer.CSNumber.trimmed()})
      if (!part.trimmed().isEmpty()) header << part.trimmed();
    auto* patient = ui::make<QLabel>(this, QStringLiteral("lblPatient"), header.join(QStringLiteral("  ")));
    auto* grid = ui::make<ui::FlexGrid>(this, QStringLiteral("grdResults"));
    grid->setTabKeyNavigation(false);  // Tab leaves the grid for the buttons
    auto* close = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    close->setDefault(true);
    setCancelButton(close);
    connect(close, &QPushButton::clicked, this, [this] { Unload(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (printable) {
      auto* print = ui::make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
      ui::connectGuarded(print, &QPushButton::clicked, this, [&viewer] { viewer.Print(); });
      buttons->addWidget(print);
    }
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(patient);
    layout->addWidget(grid);
    layout->addLayout(buttons);
    resize(700, 400);
    grid->load(rows);
  }
};

}  // namespace

void Labresultviewer::setPrinter(Printer p) {
  printer() = std::move(p);
}

void Labresultviewer::Print() const {
  if (!printer()) throw db::Error(QStringLiteral("The laboratory result viewer has no printer."));
  printer()(*this);
}

db::Recordset Labresultviewer::Results() const {
  if (!sqlConnection) throw db::Error(QStringLiteral("The laboratory result viewer has no connection."));
  return GetLabResults(*sqlConnection, IDNumber, CSNumber, RequestNum);
}

void Labresultviewer::Show_Results() {
  db::Recordset ready = std::exchange(Recordset, db::Recordset());
  const bool printable = ready.FieldCount() == 0;
  const db::Recordset rows = printable ? Results() : std::move(ready);
  if (printable && AutoPrint) Print();
  if (printable && ViewMode != 0) return;
  QPointer<frmLabResultViewer> window = new frmLabResultViewer(*this, rows, printable);
  window->showModal();
  delete window.data();
}
