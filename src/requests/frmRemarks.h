#pragma once

#include <array>

#include "orders/OrderDetails.h"
#include "ui/Form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ui {
class FlexGrid;
}

// "Remarks Entry": the details of one exam being ordered, shown modally for
// every pick (Routine or Stat, remarks, reason, laboratory specimen and AM
// pick-up, portable machine, the patient's transplant and dialysis status
// and, at client site GAX for heart-station orders, the requesting doctor).
// Enter answers the order's details (see ask) and writes the admission's
// transplant and dialysis status; Esc, the close box or any other way out
// is the nurse's cancel and answers nothing. Each showing starts from the
// design; DeptID and ExamID belong to the window's name, not to one
// showing: they stay until an Enter empties them.
class frmRemarks : public ui::Form {
  Q_OBJECT
  Q_PROPERTY(QString DeptID READ DeptID WRITE setDeptID)
  Q_PROPERTY(QString ExamID READ ExamID WRITE setExamID)

 public:
  explicit frmRemarks(QWidget* parent = nullptr);

  // How every pick shows the dialog: the department (and for a laboratory
  // exam its code) set first; for any other department the specimen
  // choice disabled; then shown modally. Returns the details Enter gave;
  // nothing when the nurse cancelled. A database error of the load
  // reaches the caller and nothing is shown.
  static std::optional<OrderDetails> ask(const QString& examId, const QString& deptId);

  static QString DeptID();
  static void setDeptID(const QString& deptId);
  static QString ExamID();
  static void setExamID(const QString& examId);

  static constexpr int kRoutine = 0;
  static constexpr int kStat = 1;
  static constexpr int kDoctorCode = 2;
  static constexpr int kDoctorName = 3;
  // Designed heights: the doctor row at the bottom is uncovered by the
  // taller one.
  static constexpr int kHeightTwips = 4200;
  static constexpr int kDoctorRowHeightTwips = 5730;

  QLabel* lblExam;                         // "Examination Type"
  std::array<QRadioButton*, 2> Option1{};  // (0) "Routine", (1) "Stat"
  QPlainTextEdit* txtRemarks;
  QPlainTextEdit* txtReason;
  QCheckBox* chkAMPickUp;  // laboratory only
  QCheckBox* chkPortable;  // X-ray and ultrasound only
  QWidget* fraSpecimen;
  std::array<QLabel*, 2> lblSpecimen{};  // (0) "Specimen", (1) the specimen chosen
  QToolButton* cmdSpecimen;              // "...": opens the specimen list
  QFrame* Picture1;                      // the specimen list, over the window
  QLabel* lblHeading;
  ui::FlexGrid* mshflexSpecimen;
  QComboBox* cboTransplant;
  QComboBox* cboDialysis;
  QWidget* fraDoctor;                               // the doctor row
  std::array<QLineEdit*, 4> txtRequestingDoctor{};  // (2) the code, (3) the name
  QToolButton* cmdReqDoc;
  QPushButton* Command1;  // "Enter"
  QLabel* lblDept;        // hidden: the laboratory order's department
  QLabel* lblLBExamID;    // hidden: its exam code

 signals:
  void answered(const OrderDetails& details);

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  friend void ApplyLabStatRule(const QString& examCode, frmRemarks& dialog);

  void Option1_Click(int index);
  void chkAMPickUp_Click();
  void Command1_Click();
  void cmdSpecimen_Click();
  void mshflexSpecimen_Click();
  void cmdReqDoc_Click();
  void ValidateDoctor(bool leavingName = false);
  void ShowDoctor();
  void LoadSpecimenList();
  void ShowSpecimenList(bool show);
  void FitHeight(bool doctorRow);
  // Selects an option as a click on it would, running its handler only
  // when it was not selected.
  void Select(int index);

  OrderDetails answer_;      // what the showing has answered so far
  bool accepted_ = false;    // Enter closed the window
  bool validating_ = false;  // a doctor lookup is showing its message or picker
};

// The laboratory's STAT rule for the exam: a flag "Y" selects Stat and
// locks Routine, "N" selects Routine and locks Stat; without a flag both
// stay open and Stat is selected on Saturdays and after 17:00:00 of the
// server's day. An exam the laboratory does not know changes nothing.
void ApplyLabStatRule(const QString& examCode, frmRemarks& dialog);
