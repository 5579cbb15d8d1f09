#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "ui/Form.h"

class QTimer;

// "Clinical Procedure": the patient's chart, one child window of the main
// window. The opener writes txtPno and txtId (and picks the tab) before
// showing it; a one-shot timer then loads the patient's header and banner.
// Each tab loads its records the first time it is viewed after an opening
// (while its reload flag, set by the opener, is on).
class frmFinal : public ui::Form {
  Q_OBJECT

 public:
  // Main tabs of tabSSTab1 and result sub-tabs of tabSSTab2.
  enum MainTab {
    kOrders,
    kRequestStatus,
    kResults,
    kVitalSigns,
    kNursesNotes,
    kProfile,
    kClinicalHistory,
    kORSchedule
  };
  enum ResultTab { kXray, kUltrasound, kCT, kLaboratory, kHeartStation, kPT, kNuclear, kPulmonary, kNeuro };

  explicit frmFinal(QWidget* parent = nullptr);

  QLineEdit* txtId;   // admission number; one ending in "B" is an out-patient visit
  QLineEdit* txtPno;  // hospital number
  QLineEdit* txtPatient;
  QLineEdit* txtRoom;
  QLineEdit* txtDiagnosis;     // admitting diagnosis in the header
  QLineEdit* txtAdiet;         // current diet
  QLineEdit* txtADMDiagnosis;  // admitting diagnosis on the profile page
  QLineEdit* txtChiefComplaints;
  QTabWidget* tabSSTab1;
  QTabWidget* tabSSTab2;
  QPushButton* cmdExit;
  QTimer* Timer1;

 protected:
  void Form_Load() override;

 private:
  // The title before the banner: the admission package, or "Clinical
  // Procedure" without one.
  void SetBaseCaption();
  void Timer1_Timer();
  void Load_Patient();
  void tabSSTab1_Click(int tab);
  void tabSSTab2_Click(int tab);
  void cmdExit_Click();
};
