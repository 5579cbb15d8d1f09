#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>

#include "core/ChartWindow.h"
#include "ui/Blinker.h"
#include "ui/Form.h"

class QTimer;

// "Clinical Procedure": the patient's chart, one child window of the main
// window, opened maximised. The opener writes txtPno and txtId (and picks
// the tab) before showing it; a one-shot timer then loads the patient's
// header and banner. Each tab loads its records the first time it is viewed
// after an opening (while its reload flag, set by the opener, is on).
class frmFinal : public ui::Form, public ChartWindow {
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

  QString AdmissionNumber() const override { return txtId->text(); }
  QString HospitalNumber() const override { return txtPno->text(); }
  QString Diet() const override { return txtAdiet->text(); }
  void SetDiet(const QString& dietName) override { txtAdiet->setText(dietName); }
  void SetHistory(const QString& admittingDiagnosis, const QString& chiefComplaint) override;
  QString ChartCaption() const override { return Caption(); }
  void SetChartCaption(const QString& caption) override { setCaption(caption); }
  // Writes the patient's numbers, picks the tab and shows the chart.
  void Open(const QString& hospNum, const QString& idNum, int tab);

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
  QPushButton* cmdPrecautions;  // shown when the ward keeps precautions (gShowPrecautions)
  // The chart's action bar; of its doors only "Change &Diet" (3) is here
  // yet, the other elements are null.
  std::array<QPushButton*, 13> cmdNextPatient{};
  QTimer* Timer1;
  QTimer* tmrPrecautions;       // re-reads the precautions every minute
  QTimer* tmrBlinkPrecautions;  // blinks the button while there are precautions

  static constexpr int kChangeDiet = 3;

  // Blinks the "Precautions" button while the admission has precautions on
  // record, else gives it its normal face.
  void tmrPrecautions_Timer();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // The title before the banner: the admission package, or "Clinical
  // Procedure" without one.
  void SetBaseCaption();
  void Timer1_Timer();
  void Load_Patient();
  void tabSSTab1_Click(int tab);
  void tabSSTab2_Click(int tab);
  void cmdExit_Click();
  void cmdPrecautions_Click();
  void cmdNextPatient_Click(int index);
  void tmrBlinkPrecautions_Timer();

  ui::Blinker precautionsBlink_{nullptr, ui::Blinker::kYellow};
  bool maximised_ = false;
};
