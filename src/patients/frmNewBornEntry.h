#pragma once

#include <QString>

#include "ui/Form.h"

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QTimer;
class QToolButton;

// "New Born Entry": registers a baby born in the hospital and sends its
// admission request to the admitting department. The nurse names the
// mother (one of the hospital's current patients), the baby's names, sex,
// birth, weight and sizes, the obstetrician and the pediatrician, the
// provisional diagnosis, the admission type, the plan with its account and,
// where the station setup asks for it, the room. Save checks the entry,
// re-validates the nurse and stores one pending request
// (Station..sp_Save_NewBorn_Baby); the window then unloads.
//
// Opened modally, empty (toolbar "Entry") or with the mother filled in
// ("Add New Born"): see NewbornCommands.h.
class frmNewBornEntry : public ui::Form {
  Q_OBJECT

 public:
  explicit frmNewBornEntry(QWidget* parent = nullptr);

  QGroupBox* fraParents;
  QLabel* lblMother;
  QFrame* fraMother;
  QLineEdit* txtMother;
  QToolButton* cmdMother;
  QLineEdit* txtMotherIDnum;
  QLabel* lblFather;
  QLineEdit* txtFather;
  QLabel* lblObstetrician;
  QLineEdit* txtAttnDrID;
  QLineEdit* txtAttnDr;
  QGroupBox* fraRoom;
  QLabel* Label1;
  QLineEdit* txtRoom[2];
  QPushButton* cmdSearch;

  QGroupBox* fraBabyInfo;
  QLabel* lblLName;
  QLabel* lblFName;
  QLabel* lblMName;
  QLineEdit* txtLName;
  QLineEdit* txtFName;
  QLineEdit* txtMName;
  QLabel* lblSex;
  QGroupBox* fraGender;
  QRadioButton* optMale;
  QRadioButton* optFemale;
  QLabel* lblDOB;
  QDateEdit* dtpAdmDate;
  QLabel* lblTOB;
  QTimeEdit* dtpAdmTime;
  QGroupBox* fraWeight;
  QLabel* lblWt;
  QLabel* lblPounds;
  QLineEdit* txtLbs;
  QLabel* lblGrams;
  QLineEdit* txtGms;
  QPushButton* cmdconvert;
  QLabel* lblLength;
  QLineEdit* txtLength;
  QLabel* lblLengthUnit;
  QLabel* lblHt;
  QLineEdit* txtHeight;
  QLabel* lblHtUnit;
  QLabel* lblHeadCircum;
  QLineEdit* txtHeadCircumference;
  QLabel* lblChestCircum;
  QLineEdit* txtChestCircum;
  QLabel* lblAbCircum;
  QLineEdit* txtAbdomenCircum;
  QGroupBox* fraPediatrician;
  QLabel* lblPediatrician;
  QLineEdit* txtAdmDRID;
  QLineEdit* txtAdmDR;
  QLabel* lblProvDiagnosis;
  QPlainTextEdit* txtRemarks;

  QGroupBox* fraAdmType;
  QLineEdit* txtAdmissionType[2];
  QPushButton* cmdSearchAdmissionType;
  QRadioButton* optHospPlan[4];
  QLabel* lblAcctNo;
  QLineEdit* txtAccount;
  QLabel* lblAccount;

  QPushButton* cmdSave;
  QPushButton* cmdClose;
  QTimer* Timer1;

  // The birth-time timer's tick (each second while the ward follows the
  // server clock).
  void Timer1_Timer();

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void ShowServerTime();
  void ApplyBirthdayServerTime();

  void cmdClose_Click();
  void BoxKeyPress(QWidget* control, int& keyAscii);
  void txtMother_KeyPress();
  void cmdMother_Click();
  QString ShowMotherSearch();
  void GetMotherAttendingDoctor(const QString& idNum);

  void cmdSearchAdmissionType_Click();
  void txtAdmissionType_Validate();
  void DoctorKeyPress(QLineEdit* codeBox, QLineEdit* nameBox, int& keyAscii);
  void cmdconvert_Click();
  void optHospPlan_Click(int index);
  void txtAccount_KeyPress(int& keyAscii);
  bool ValidateRoomEntry();

  void cmdSave_Click();
  bool CheckEntry();
  int SelectedPlan() const;
  QString BirthDateTimeText() const;
  void ShowDuplicateWarning();

  bool validating_ = false;
  double weight_ = 0;      // the conversion's scratch value and the weight the save sends
  QString birthDateTime_;  // the birth date and time the save sends
};
