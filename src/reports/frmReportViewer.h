#pragma once

#include <memory>

#include "ui/Form.h"

class QFrame;
class QLabel;

namespace reports {
class Report;
class ReportView;
}  // namespace reports

// The report viewer: one modeless window per shown report. It takes its own
// reference to the open report when it loads, so a later report does not
// disturb it; closing it (or Esc) releases gReport, whatever gReport holds
// by then, and its own report. A closed viewer is kept, hidden, and shows
// the next report.
class frmReportViewer : public ui::Form {
  Q_OBJECT

 public:
  explicit frmReportViewer(QWidget* parent = nullptr);

  // Shows the group tree beside the pages (false when created).
  void setShowGroupTree(bool on);
  std::shared_ptr<reports::Report> report() const;

  // The caption the caller gave, which may be empty. The title bar (and the
  // main window's Window menu) never shows an empty title: an untitled
  // viewer shows its report's title, or its file name.
  void setCaption(const QString& caption);
  QString Caption() const { return caption_; }

  // Opens the window as large as its pages need, within the main window's
  // work area (or the screen) and whole on it.
  void fitIntoArea();

  QSize sizeHint() const override;

  reports::ReportView* CRViewer1;
  QFrame* pctGenerate;
  QLabel* Label1;

 protected:
  void Form_Load() override;
  void Form_Reset() override;
  void Form_Unload(bool& cancel) override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Form_Resize();
  bool showGroupTree_ = false;
  QString caption_;
};

// The title a report's window shows: the caption given, else the report's
// own title, else its file name.
QString ReportWindowTitle(const QString& caption, const reports::Report* report);
