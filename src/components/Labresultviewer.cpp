#include "components/Labresultviewer.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Form.h"

namespace {

class frmLabResultViewer : public ui::Form {
 public:
  explicit frmLabResultViewer(const Labresultviewer& viewer) {
    setObjectName(QStringLiteral("frmLabResultViewer"));
    setCaption(QStringLiteral("Laboratory Results"));
    auto* patient =
        ui::make<QLabel>(this, QStringLiteral("lblPatient"),
                         QStringLiteral("%1  %2  %3").arg(viewer.HospitalNumber, viewer.IDNumber, viewer.RoomNumber));
    auto* grid = ui::make<ui::FlexGrid>(this, QStringLiteral("grdResults"));
    grid->setTabKeyNavigation(false);  // Tab leaves the grid for Close
    auto* close = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    close->setDefault(true);
    setCancelButton(close);
    connect(close, &QPushButton::clicked, this, [this] { Unload(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(patient);
    layout->addWidget(grid);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(700, 400);
    grid->load(viewer.Recordset);
  }
};

}  // namespace

void Labresultviewer::Show_Results() {
  QPointer<frmLabResultViewer> window = new frmLabResultViewer(*this);
  window->showModal();
  delete window.data();
}
