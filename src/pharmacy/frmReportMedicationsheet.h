#pragma once

#include <memory>

#include "ui/Form.h"

namespace reports {
class Report;
class ReportView;
}  // namespace reports

// The medication-sheet viewer: shows the open report modally (an empty
// one when none is open), always with printing offered, as large as a
// page needs within the screen. Esc or closing it releases gReport and
// its own report; the window is kept, hidden, for the next report.
class frmReportMedicationsheet : public ui::Form {
  Q_OBJECT

 public:
  explicit frmReportMedicationsheet(QWidget* parent = nullptr);

  void setShowGroupTree(bool on);
  std::shared_ptr<reports::Report> report() const;

  reports::ReportView* CRViewer1;

 protected:
  void Form_Load() override;
  void Form_Reset() override;
  void Form_Unload(bool& cancel) override;

 private:
  bool showGroupTree_ = false;
};
