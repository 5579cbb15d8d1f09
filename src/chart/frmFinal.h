#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>

#include "core/ChartWindow.h"
#include "ui/Blinker.h"
#include "ui/Form.h"

class QCalendarWidget;
class QLabel;
class QProgressBar;
class QTimer;
class NurseNotesPage;
class ORSchedulePage;
class ProfilePage;
class RequestStatusPage;
class VitalSignsPage;

namespace ui {
class FlexGrid;
}  // namespace ui

// The chart's patient as its header load found it. The patient list
// rewrites the shared current-patient variables on every click, also while
// a chart is open; the chart keeps its own, and what is saved or printed
// from the chart takes the patient from here.
struct ChartPatient {
  QString idNum;
  QString hospNum;
  QString patientName;
  QString address;
  QString roomID;
  QString roomClassID;  // "H" for an HMO patient when the station prices HMO rates
  QString roomRate;
  QString priceRoomClass;
  QString accountNumber;
  QString admissionDate;
  QString dischargeDate;
  QString attendingDoctor1;
  QString membership;
  QString admType;
};

// The header as its boxes show it now, for the windows and pages that
// print or send what the nurse sees (the chart's patient is the header
// load's; these are the boxes, written by the opener before it).
struct ChartHeader {
  QString idNum;
  QString hospNum;
  QString patientName;
  QString sex;
  QString civilStatus;
  QString birthDate;
  QString age;
  QString room;
  QString dateAdmitted;
  QString dateDischarged;
  QString diagnosis;
  QString admittingDoctor;
  QString attendingDoctor1;
  QString attendingDoctor2;
  QString height;
  QString weight;
  QString diet;
  QString bloodType;
  QString account;
};

// "Clinical Procedure": the patient's chart, one child window of the main
// window, opened maximised. The opener writes txtPno and txtId (and picks
// the tab) before showing it; a one-shot timer then loads the patient's
// header and banner. Each tab loads its records the first time it is viewed
// after an opening (while its reload flag, set by the opener, is on); the
// nurses' notes and the profile on every view. The pages and parts that
// later subsystems build run through chart/ChartHooks.h.
//
// Later subsystems reach the chart through its typed interface alone: its
// patient and header, the pages they own, the doors of its action bar and
// the members of the same name as a hook; the widget members below are the
// chart's own pages' and tests'.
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

  // ChartWindow, for the earlier subsystems.
  QString AdmissionNumber() const override { return txtId->text(); }
  QString HospitalNumber() const override { return txtPno->text(); }
  QString Diet() const override { return txtAdiet->text(); }
  void SetDiet(const QString& dietName) override { txtAdiet->setText(dietName); }
  void SetHistory(const QString& admittingDiagnosis, const QString& chiefComplaint) override;
  QString ChartCaption() const override { return Caption(); }
  void SetChartCaption(const QString& caption) override { setCaption(caption); }

  // How the patient list opens a chart: with the chart of another admission
  // open, that chart is left first as its exit leaves it (the unsent-orders
  // prompt) and the new one starts afresh; a nurse who stays keeps the
  // chart she had. Then the numbers are written, the tab picked and the
  // chart shown.
  static void OpenFor(const QString& hospNum, const QString& idNum, int tab);
  // Writes the patient's numbers, picks the tab and shows the chart.
  void Open(const QString& hospNum, const QString& idNum, int tab);

  // The patient of this chart (empty until the header has loaded).
  const ChartPatient& Patient() const { return patient_; }
  // Puts the chart's patient back into the shared variables the header
  // load sets, which the patient list may have rewritten meanwhile.
  void UseChartPatient() const;
  // The header as its boxes show it.
  ChartHeader Header() const;

  // The page of a main tab (MainTab): a later subsystem's own
  // (ChartHooks::AddPage), or an empty one.
  QWidget* MainPage(int tab) const;
  // The request-status tab, which the orders fill.
  RequestStatusPage& RequestStatus() const { return *requestStatusPage; }
  // "Loading Patient Records": how far a list being loaded has come.
  void ShowProgress(int percent);
  // Enables or disables a door of the action bar (cmdNextPatient).
  void EnableDoor(int door, bool enabled);

  // ---- members other windows call ----
  void CSR();
  void Get_CanPenProc();
  void Get_VitalSigns();
  void Get_HeartResults();
  void Get_PTResults();
  void Get_NuclearResults();
  void MouseWheel(int mouseKeys, int rotation, int x, int y);
  void MouseWheelSetup();
  void MousewheelUnload();
  void Reload_PendingRequests();
  // A direct room transfer: the header shows the new room until the one-shot
  // timer reloads it.
  void ShowTransferredRoom(const QString& room);

  // The header load; also run by the action bar and after a profile save.
  void Load_Patient();
  // Leaves the chart (asks first); any exit button of the tabs runs it.
  void cmdExit_Click();
  // Blinks the "Precautions" button while the admission has precautions on
  // record, else gives it its normal face.
  void tmrPrecautions_Timer();

  // ---- parts of the chart built by later work ----
  void Form_Initialize();
  void Set_CashBasisFlags();
  void cmdSave_Click();
  void Load_XrayResults();
  void Load_UltraResults();
  void Load_CTResults();
  void Load_LabResults();
  void Get_PulmoResults();
  void Get_NeuroResults();
  void Load_ClinicalHistory();
  void Load_NurseNotes();
  void Load_Profile();
  void Load_ORRooms();
  void Show_ORScheduleDay();
  // Fills the station's reports list; a step of Form_Initialize.
  void Load_ReportList();
  // F5 to F11, the chart's hot keys: the key's code in, 0 out when the key
  // was handled (a refused F6 or F7 leaves it as it was).
  void FunctionKey(int& keyCode);

  // True when the orders grid holds orders not yet sent.
  bool HasUnsentOrders() const;
  // True when the request-status tab's list of waiting requests, as last
  // loaded, shows a request.
  bool ListsPendingRequests() const;

  // ---- header ----
  QLineEdit* txtId;   // admission number; one ending in "B" is an out-patient visit
  QLineEdit* txtPno;  // hospital number
  QLineEdit* txtPatient;
  QLineEdit* txtSex;
  QLineEdit* txtStatus;
  QLineEdit* txtDob;
  QLineEdit* txtAge;
  QLineEdit* txtRoom;
  QLineEdit* txtDateAdmitted;
  QLineEdit* txtDateDischarged;
  QLineEdit* txtDiagnosis;  // admitting diagnosis in the header
  QLineEdit* txtDoctor1;    // admitting doctor
  QLineEdit* txtDoctor2;    // first attending doctor
  QLineEdit* txtDoctor3;    // second attending doctor
  QLabel* lblHt;
  QLabel* lblWt;
  QLineEdit* txtHt;
  QLineEdit* txtWt;
  QLineEdit* txtAdiet;  // current diet
  QLineEdit* txtBloodType;
  QLineEdit* txtPxAccount;
  std::array<QLabel*, 2> lblPhilhealth{};  // "PHIC TYPE " and the value
  // The profile page's part of the header load.
  QLineEdit* txtADMDiagnosis;
  QLineEdit* txtChiefComplaints;
  QLineEdit* txtImpression;
  QLineEdit* txtMannerOfAdmission;
  // "Loading Patient Records", shown while the request-status lists load.
  QWidget* pctMeter;
  QLabel* lblMeter;
  QProgressBar* ProgressBarMeter;

  QTabWidget* tabSSTab1;
  QTabWidget* tabSSTab2;
  QPushButton* cmdExit;
  QPushButton* cmdPrecautions;  // shown when the ward keeps precautions (gShowPrecautions)
  QPushButton* cmdShowdoctor;   // "Show All Doctors"
  // The chart's action bar, cmdNextPatient(0) to (12): its doors to the
  // other departments' windows (chart/ChartDoors.cpp).
  std::array<QPushButton*, 13> cmdNextPatient{};
  static constexpr int kHeightWeight = 0;
  static constexpr int kPharmacy = 1;
  static constexpr int kCentralSupply = 2;
  static constexpr int kChangeDiet = 3;
  static constexpr int kRoomTransfer = 4;
  static constexpr int kPostCharges = 5;
  static constexpr int kSendDischargeOrder = 6;
  static constexpr int kCashAssessment = 7;
  static constexpr int kHemodialysisNotice = 8;
  static constexpr int kMedicinesAdministered = 9;
  static constexpr int kAdditionalDoctors = 10;
  static constexpr int kClinicalAssessment = 11;
  static constexpr int kDischargeInstructions = 12;

  // ---- tabs ----
  // (0) to (2) the request-status lists of requestStatusPage, (3) the
  // vital signs, made by their page.
  std::array<ui::FlexGrid*, 4> mshflexProcessed{};
  RequestStatusPage* requestStatusPage;  // tab 1
  VitalSignsPage* vitalSignsPage;        // tab 3
  NurseNotesPage* nurseNotesPage;        // tab 4
  ProfilePage* profilePage;              // tab 5
  ORSchedulePage* orSchedulePage;        // tab 7
  ui::FlexGrid* mshflexReports;          // the station's reports, on tab 1
  QCalendarWidget* MonthView1;

  QTimer* Timer1;               // the deferred header load; another window starts it to reload
  QTimer* tmrPrecautions;       // re-reads the precautions every minute
  QTimer* tmrBlinkPrecautions;  // blinks the button while there are precautions

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void BuildHeader();
  void BuildTabs();
  void LayOut();
  // A later subsystem's page for a place, or an empty one.
  QWidget* BuildPage(int strip, int tab);
  // The title before the banner: the admission's package, or "Clinical
  // Procedure" without one.
  void SetBaseCaption(const QString& idNum);
  void Timer1_Timer();
  // A save moved an admission: this chart's header is read again at once
  // when it is the chart's (the room, the discharge date).
  void AdmissionMoved(const QString& idNum);
  void FillHeader();
  void SetPricingClass();
  void FillAccount();
  void ShowPhilhealth();
  void KeepChartPatient();
  void tabSSTab1_Click(int tab);
  void tabSSTab2_Click(int tab);
  void cmdPrecautions_Click();
  void cmdNextPatient_Click(int index);
  // The pharmacy, charge and cash-assessment doors of the action bar.
  void Open_PharmacyEntry();
  void Open_PostCharges();
  void Open_CashAssessment();
  // The action bar's doors that take more than a line (ChartDoors.cpp).
  void OpenPharmacyMenu(const QString& revenue);
  void OpenRoomTransfer();
  void SendDischargeOrder();
  void OpenMedicinesAdministered();
  void OpenClinicalAssessment();
  void OpenDischargeInstructions();
  void OpenDischargeMenu();
  void ShowStatementOfAccount();
  // True when the door's right is missing (its message shown).
  bool RefusedRight(const char* right, const QString& message);
  // True when the admission's room has no class (its message shown).
  bool RefusedRoomClass();
  // The charge and cash-assessment windows: the chart's header, the
  // station and the charging codes, beside the chart.
  void OpenChargeWindow(const QString& window, const QString& caption);
  // The header boxes and the station, copied into a window of the same box
  // names.
  void CopyHeaderInto(QWidget& window) const;
  // The bar's enabling at the orders tab's initialisation and after the
  // header load.
  void EnableActionBarAtInitialize();
  void EnableActionBarByCashBasis();
  void cmdShowdoctor_Click();
  void tmrBlinkPrecautions_Timer();
  // Asks as the exit does; true when the nurse leaves the chart.
  bool ConfirmLeaving();

  ChartPatient patient_;
  QString philhealth_;  // the PhilHealth working value of the header load
  ui::Blinker precautionsBlink_{nullptr, ui::Blinker::kYellow};
  bool maximised_ = false;
};
