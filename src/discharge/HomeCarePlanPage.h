#pragma once

#include <QWidget>

#include "discharge/modDischargeSheetQueries.h"
#include "ui/MessageBox.h"

class QDateEdit;
class QHBoxLayout;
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
  // The row cmdSave, cmdSavePrint and cmdClose stand in; a sheet with
  // buttons of its own hides those and puts its own here.
  QHBoxLayout* buttonRow;

  // The saved plan whole: texts, follow-up doctor and both dates. False
  // when none is saved.
  // withDoctor off leaves the follow-up doctor to the caller (the
  // structured sheet takes it from its saved sheet).
  bool LoadHomeCarePlan(bool withDoctor = true);
  // Empties every field of the admission's plan (the header included) and
  // sets the three dates to the server's time, before another admission is
  // shown: nothing of one baby's plan stays to be saved under another's.
  void ClearPlan();
  // The seventeen values of the plan's save, by the re-validated user.
  HomeCarePlanValues Values(const QString& userId) const;
  // Enter in the search box: the station's plan texts starting with the
  // box's text; a pick replaces the code, description and the five texts.
  void SearchPlanTexts();
  // The doctor list on the text given; a pick writes "Last, First" into
  // txtDoc. True when a doctor was picked.
  bool LookUpDoctor(const QString& searchText);
  // The saved plan as the list loading takes it: the texts without the
  // follow-up doctor, then the order date from the server's clock; the two
  // dates keep the saved plan's and take the server's time only when no plan
  // is saved.
  void LoadPlanForList();
  // The printed plan of the admission given.
  static void PrintPlan(const QString& idNum);

  // How a sheet asks for the plan's save and tells its failure.
  struct SaveTexts {
    QString question;
    ui::Icon questionIcon;
    QString errorTitle;
    ui::Icon errorIcon;
  };
  // The plan saved once the nurse is re-validated (the question asked
  // again until she is, or gives up): true and "Home care plan
  // successfully saved." when stored; false when she gave up or the save
  // failed (told in the sheet's error box, nothing stored).
  bool SaveRevalidated(const SaveTexts& texts) const;
};
