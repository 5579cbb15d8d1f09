#pragma once

#include <QWidget>

class QDateEdit;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

// The home care plan's tab of both instruction sheets: the patient, the
// standard plan searched for, the plan's texts on an inner tab and the
// follow-up information. The loaders read the saved plan of the admission
// in txtAdmNum; without one the boxes keep what they hold.
class HomeCarePlanPage : public QWidget {
  Q_OBJECT

 public:
  explicit HomeCarePlanPage(QWidget* parent = nullptr);

  QLineEdit* txtName;
  QLineEdit* txtPhysician;
  QLineEdit* txtAge2;
  QLineEdit* txtAdmNum;
  QDateEdit* dtpOrder;
  QLineEdit* txtSearch;
  QLineEdit* txtDescID;
  QTabWidget* tabPlan;
  QPlainTextEdit* txtActivityLevel;
  QPlainTextEdit* txtDietInstructions;
  QPlainTextEdit* txtObserve;
  QPlainTextEdit* txtConsideration;
  QPlainTextEdit* txtTreatments;
  QLineEdit* txtDoc;
  QToolButton* cmdShowdoctor;
  QDateTimeEdit* dtDocDate;
  QLineEdit* txtReceivedBy;
  QDateTimeEdit* dtReceivedDate;
  QLineEdit* txtGuardian;
  QLineEdit* txtDiscNurse;
  QPushButton* cmdSave;
  QPushButton* cmdSavePrint;
  QPushButton* cmdClose;

  // The saved plan whole: texts, follow-up doctor and both dates. False
  // when none is saved.
  bool LoadHomeCarePlan();
  // The saved plan as the list loading takes it: the texts without the
  // follow-up doctor, then the order date from the server's clock; the two
  // dates keep the saved plan's and take the server's time only when no plan
  // is saved.
  void LoadPlanForList();
};
