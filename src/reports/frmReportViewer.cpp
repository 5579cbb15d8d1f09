#include "reports/frmReportViewer.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "core/Globals.h"
#include "reports/Report.h"
#include "reports/ReportView.h"
#include "ui/Controls.h"

frmReportViewer::frmReportViewer(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmReportViewer"));
  resize(900, 650);
  CRViewer1 = ui::make<reports::ReportView>(this, QStringLiteral("CRViewer1"));
  pctGenerate = ui::make<QFrame>(this, QStringLiteral("pctGenerate"));
  pctGenerate->setFrameShape(QFrame::Box);
  pctGenerate->setAutoFillBackground(true);
  Label1 = ui::make<QLabel>(pctGenerate, QStringLiteral("Label1"), QStringLiteral("Generating report..."));
  Label1->setFont(QFont(QStringLiteral("Arial"), 12));
  auto* box = new QHBoxLayout(pctGenerate);
  box->addWidget(Label1);
  pctGenerate->resize(220, 60);
  connect(CRViewer1, &reports::ReportView::DownloadFinished, pctGenerate, &QWidget::hide);
}

void frmReportViewer::setShowGroupTree(bool on) {
  showGroupTree_ = on;
  CRViewer1->setDisplayGroupTree(on);
  CRViewer1->setEnableGroupTree(on);
}

std::shared_ptr<reports::Report> frmReportViewer::report() const {
  return CRViewer1->reportSource();
}

void frmReportViewer::Form_Load() {
  if (!gReport) throw reports::Error(QStringLiteral("There is no open report to show."));
  CRViewer1->setReportSource(gReport);
  setShowGroupTree(showGroupTree_);
  CRViewer1->setEnablePrintButton(gAllowReportPrint);
  pctGenerate->show();
  pctGenerate->raise();
  QCoreApplication::processEvents();
  CRViewer1->ViewReport();
  CRViewer1->setZoom(125);
}

// Whatever report gReport holds by now is released with this window.
void frmReportViewer::Form_Unload(bool&) {
  gReport.reset();
}

void frmReportViewer::resizeEvent(QResizeEvent* event) {
  ui::Form::resizeEvent(event);
  Form_Resize();
}

void frmReportViewer::Form_Resize() {
  const QRect area = contentsRect();
  CRViewer1->setGeometry(area);
  pctGenerate->move(area.width() / 2 - pctGenerate->width() / 2, area.height() / 2 - pctGenerate->height() / 2);
}
