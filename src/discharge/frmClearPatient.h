#pragma once

#include <QString>

#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Clear Patient": the notice of one admission (IdNum, set before the window
// is shown modally) with the patient's particulars; "&Save" clears the
// patient for discharge in the signed-in user's name with the ward's
// remarks. A notice already cleared opens read-only; with no notice of that
// admission the window has nothing to clear and "&Save" stays disabled.
// The window opens in the ward's remarks (Enter there starts a new line);
// elsewhere Enter saves, and Esc ignores the notice.
class frmClearPatient : public ui::Form {
  Q_OBJECT

 public:
  static constexpr int kRemarksLength = 30;  // of the ward's clearing remarks

  explicit frmClearPatient(QWidget* parent = nullptr);

  void setIdNum(const QString& idNum) { idNum_ = idNum; }

  QLabel* lblTitle;
  QLineEdit* txtSname;
  QLineEdit* txtFname;
  QLineEdit* txtMname;
  QLineEdit* txtHospNo;
  QLineEdit* txtAdmNo;
  QLineEdit* txtAdmDate;
  QLineEdit* txtRoomNo;
  QLineEdit* txtDoctor;
  QLineEdit* txtNoticeDate;
  QLineEdit* txtOrderDate;
  QLineEdit* txtDischargeNurse;
  QPlainTextEdit* txtRemarks;
  QLineEdit* txtClearedBy;
  QLineEdit* txtClearDate;
  QPlainTextEdit* txtClearRemarks;
  QPushButton* cmdSave;
  QPushButton* cmdIgnore;

 protected:
  void Form_Activate() override;

 private:
  void LoadNotice();
  void cmdSave_Click();
  void LimitClearRemarks();

  QString idNum_;
  // The admission number of the open notice loaded, whole (its box shows
  // at most 20 characters); empty with none.
  QString noticeIdNum_;
  bool loaded_ = false;
};
