#include "pharmacy/frmReportMedicationsheet.h"

#include "core/Globals.h"
#include "reports/Report.h"
#include "reports/ReportView.h"
#include "ui/Controls.h"

frmReportMedicationsheet::frmReportMedicationsheet(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmReportMedicationsheet"));
  resize(900, 650);
  CRViewer1 = ui::make<reports::ReportView>(this, QStringLiteral("CRViewer1"));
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
  if (!gReport) throw reports::Error(QStringLiteral("There is no open report to show."));
  CRViewer1->setReportSource(gReport);
  setShowGroupTree(showGroupTree_);
  CRViewer1->setEnablePrintButton(true);
  CRViewer1->ViewReport();
  CRViewer1->setZoom(100);
}

void frmReportMedicationsheet::Form_Unload(bool&) {
  gReport.reset();
}

void frmReportMedicationsheet::resizeEvent(QResizeEvent* event) {
  ui::Form::resizeEvent(event);
  CRViewer1->setGeometry(contentsRect());
}
