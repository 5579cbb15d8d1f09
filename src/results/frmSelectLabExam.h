#pragma once

#include <QString>

#include "ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Select Laboratory Exam": the historical laboratory print for every exam
// or one exam picked from the laboratory catalog. The chart hands it the
// patient's header values and the date range (write-only, not shown), then
// shows it modally; View prints the tabular report with its two historical
// subreports in the modal viewer and closes the dialog once the viewer is
// closed. It is unloaded whenever it closes, so each showing starts with
// "View All Exams" ticked and both exam boxes empty.
class frmSelectLabExam : public ui::Form {
  Q_OBJECT

 public:
  explicit frmSelectLabExam(QWidget* parent = nullptr);

  void setEndDate(const QString& text) { EndDate_ = text; }
  void setStartDate(const QString& text) { StartDate_ = text; }
  void setBloodType(const QString& text) { BloodType_ = text; }
  void setDoctor(const QString& text) { Doctor_ = text; }
  void setAge(const QString& text) { Age_ = text; }
  void setSex(const QString& text) { Sex_ = text; }
  void setPName(const QString& text) { PName_ = text; }
  void setHospNo(const QString& text) { HospNo_ = text; }

  QCheckBox* chkAllExams;
  QLabel* Label1[2];  // (0) "Exam Code: ", (1) "Exam Name: "
  QLineEdit* txtCode;
  QToolButton* cmdSearchExam;
  QLineEdit* txtExam;
  QPushButton* cmdView;
  QPushButton* cmdCancel;

 protected:
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;

 private:
  void chkAllExams_Click();
  void cmdSearchExam_Click();
  void cmdView_Click();
  void cmdCancel_Click();

  QString HospNo_;
  QString PName_;
  QString Sex_;
  QString Age_;
  QString Doctor_;
  QString BloodType_;
  QString StartDate_;
  QString EndDate_;
};
