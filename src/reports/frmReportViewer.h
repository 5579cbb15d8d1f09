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
// disturb it; closing it releases gReport, whatever gReport holds by then.
class frmReportViewer : public ui::Form {
  Q_OBJECT

 public:
  explicit frmReportViewer(QWidget* parent = nullptr);

  // Shows the group tree beside the pages (false when created).
  void setShowGroupTree(bool on);
  std::shared_ptr<reports::Report> report() const;

  reports::ReportView* CRViewer1;
  QFrame* pctGenerate;
  QLabel* Label1;

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Form_Resize();
  bool showGroupTree_ = false;
};
