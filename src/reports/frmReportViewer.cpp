/*
 * Shows gReport in a kept, modeless window, with a floating "Generating report..." panel over the
 * pages until the view signals DownloadFinished. Form_Load takes the report, shows the panel and
 * lets it paint, renders, then sets the title. Form_Reset returns a closed window to its created
 * state for the next report. Form_Unload drops both gReport and the view's report.
 * ReportWindowTitle picks the title from the caption, the report's title or its file name.
 */
#include "reports/frmReportViewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "reports/Report.h"
#include "reports/ReportView.h"
#include "ui/Controls.h"
#include "ui/WindowPlacement.h"

QString ReportWindowTitle(const QString& caption, const reports::Report* report) {
  // A caption with any non-blank text wins and is returned untrimmed. With no report, a blank
  // caption comes back as it is. Example: caption "  " with report title " Census " gives
  // "Census".
  if (!caption.trimmed().isEmpty() || !report) return caption;
  const QString title = report->title().trimmed();
  return title.isEmpty() ? report->fileName() : title;
}

frmReportViewer::frmReportViewer(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmReportViewer"));
  // Key preview lets Form_KeyDown see Esc before the report view takes it.
  setKeyPreview(true);
  setAnswersEscape(true);
  // Made once: a closed viewer shows the next report.
  setKeptWhenCreated(true);
  CRViewer1 = ui::make<reports::ReportView>(this, QStringLiteral("CRViewer1"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(CRViewer1);

  // Floats over the pages while they are made; not part of the layout.
  pctGenerate = ui::make<QFrame>(this, QStringLiteral("pctGenerate"));
  pctGenerate->setFrameShape(QFrame::Box);
  pctGenerate->setAutoFillBackground(true);
  Label1 = ui::make<QLabel>(pctGenerate, QStringLiteral("Label1"), QStringLiteral("Generating report..."));
  Label1->setFont(QFont(QStringLiteral("Arial"), 12));
  auto* box = new QHBoxLayout(pctGenerate);
  box->addWidget(Label1);
  pctGenerate->resize(pctGenerate->sizeHint().expandedTo(QSize(220, 60)));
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

void frmReportViewer::setCaption(const QString& caption) {
  caption_ = caption;
  ui::Form::setCaption(ReportWindowTitle(caption, report().get()));
}

void frmReportViewer::Form_Load() {
  if (!gReport) throw reports::Error(QStringLiteral("There is no open report to show."));
  CRViewer1->setReportSource(gReport);
  setShowGroupTree(showGroupTree_);
  CRViewer1->setEnablePrintButton(gAllowReportPrint);
  pctGenerate->show();
  pctGenerate->raise();
  // Processes pending events so the panel is painted before ViewReport starts.
  QCoreApplication::processEvents();
  CRViewer1->ViewReport();
  CRViewer1->setZoom(125);
  // Set after the report is in the view, so an empty caption can fall back to the report's title
  // or file name.
  setCaption(caption_);
}

void frmReportViewer::Form_Reset() {
  showGroupTree_ = false;
  caption_.clear();
  ui::Form::setCaption(QString());
  CRViewer1->resetToNew();
  // Shown again so that the next Form_Load starts with the panel up until DownloadFinished hides
  // it.
  pctGenerate->show();
}

// Whatever report gReport holds by now is released with this window, and
// its own: a kept window holds no report.
void frmReportViewer::Form_Unload(bool&) {
  gReport.reset();
  CRViewer1->setReportSource(nullptr);
}

// Esc closes the viewer, as it closes every window the nurse only reads.
void frmReportViewer::Form_KeyDown(QWidget*, int& keyCode, Qt::KeyboardModifiers shift) {
  // Only a bare Esc counts; Keypad is the one modifier ignored. Setting keyCode to 0 marks the key
  // as handled.
  if (keyCode != Qt::Key_Escape || (shift & ~Qt::KeypadModifier) != Qt::NoModifier) return;
  keyCode = 0;
  Unload();
}

QSize frmReportViewer::sizeHint() const {
  return CRViewer1->sizeHint();
}

void frmReportViewer::fitIntoArea() {
  QMdiSubWindow* sub = subWindow();
  QMdiArea* area = sub ? sub->mdiArea() : nullptr;
  if (!area) {
    resize(sizeHint().boundedTo(ui::largestClientSize(this)));
    ui::placeWindow(*this, QApplication::activeWindow());
    return;
  }
  const QRect room = area->viewport()->rect();
  // The frame takes the subwindow's hint, bounded by the viewport, centred across it and pinned to
  // its top. An 800x900 hint in a 1000x700 viewport gives 800x700 at x 100, y 0.
  QRect frame(QPoint(), sub->sizeHint().boundedTo(room.size()));
  frame.moveCenter(room.center());
  frame.moveTop(room.top());
  sub->setGeometry(frame);
}

void frmReportViewer::resizeEvent(QResizeEvent* event) {
  ui::Form::resizeEvent(event);
  Form_Resize();
}

void frmReportViewer::Form_Resize() {
  const QRect area = contentsRect();
  // Centres the panel in the contents: 800x600 contents and a 220x60 panel put it at 290, 270.
  pctGenerate->move(area.width() / 2 - pctGenerate->width() / 2, area.height() / 2 - pctGenerate->height() / 2);
}
