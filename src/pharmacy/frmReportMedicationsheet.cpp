#include "pharmacy/frmReportMedicationsheet.h"

#include <QVBoxLayout>

#include "core/Globals.h"
#include "reports/Report.h"
#include "reports/ReportView.h"
#include "ui/Controls.h"
#include "ui/WindowPlacement.h"

frmReportMedicationsheet::frmReportMedicationsheet(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmReportMedicationsheet"));
  // Made once: every report after the first is shown in the same window.
  setKeptWhenCreated(true);
  CRViewer1 = ui::make<reports::ReportView>(this, QStringLiteral("CRViewer1"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(CRViewer1);
}

void frmReportMedicationsheet::setShowGroupTree(bool on) {
  showGroupTree_ = on;
  CRViewer1->setDisplayGroupTree(on);
  CRViewer1->setEnableGroupTree(on);
}

std::shared_ptr<reports::Report> frmReportMedicationsheet::report() const {
  return CRViewer1->reportSource();
}

void frmReportMedicationsheet::Form_Load() {
  // Shown with no report open, it shows an empty one, as the report
  // engine's viewer does.
  if (!gReport) gReport = reports::Report::empty();
  CRViewer1->setReportSource(gReport);
  setShowGroupTree(showGroupTree_);
  CRViewer1->setEnablePrintButton(true);
  CRViewer1->ViewReport();
  CRViewer1->setZoom(100);
  // As large as a page needs, whole on the screen; shown centred.
  resize(CRViewer1->sizeHint().boundedTo(ui::largestClientSize(this)));
  CRViewer1->focusPages();
}

void frmReportMedicationsheet::Form_Reset() {
  showGroupTree_ = false;
  setCaption(QString());
  CRViewer1->resetToNew();
}

void frmReportMedicationsheet::Form_Unload(bool&) {
  gReport.reset();
  CRViewer1->setReportSource(nullptr);  // a kept window holds no report
}
