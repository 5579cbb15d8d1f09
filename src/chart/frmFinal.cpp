#include "chart/frmFinal.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <vector>

#include "chart/ChartGlobals.h"
#include "chart/ChartHooks.h"
#include "chart/NurseNotesPage.h"
#include "chart/ORSchedulePage.h"
#include "chart/ProfilePage.h"
#include "chart/RequestStatusPage.h"
#include "chart/StationReportList.h"
#include "chart/VitalSignsPage.h"
#include "chart/frmDoctors.h"
#include "chart/modAdmissionLookups.h"
#include "chart/modChartQueries.h"
#include "components/clsPatientSearch.h"
#include "core/AdmissionMoves.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/modMouseWheel.h"
#include "core/modShared.h"
#include "db/Error.h"
#include "hospitaldb/Codes.h"
#include "patients/PatientRecordCommands.h"
#include "patients/frmSearch.h"
#include "patients/modPatientRecord.h"
#include "patients/modPatientStatus.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

const char* const kMainTabs[] = {"&Send Requests",    "Nurses Activity Request", "&View  Results",
                                 "Vita&L Signs",      "&Nurses Notes",           "Patient Pro&File",
                                 "&Clinical Summary", "Schedule Operation"};
const char* const kResultTabs[] = {"&X-ray",      "&Ultrasound",   "CT-Scan",
                                   "&Laboratory", "Heart Station", "Rehabilitation Medicine",
                                   "Nuclear",     "Pulmonary",     "Neurology"};

QLineEdit* readOnlyBox(QWidget* parent, const char* name) {
  auto* box = ui::make<QLineEdit>(parent, QString::fromLatin1(name));
  box->setReadOnly(true);
  return box;
}

void run(const ChartHooks::Step& step, frmFinal& chart) {
  if (step) step(chart);
}

// Runs a tab's loader once while its reload flag is on, then clears it.
void loadOnce(bool& reloadFlag, void (frmFinal::*loader)(), frmFinal& chart) {
  if (!reloadFlag) return;
  (chart.*loader)();
  reloadFlag = false;
}

// The request windows' exam pickers, loaded unseen with the chart's
// catalogs; the neurology picker stays when the chart is closed other than
// by its exit.
void unloadExamPickers(bool withNeurology) {
  QStringList pickers = {"frmPTFile", "frmCTfile", "frmRTfile", "frmAudio", "frmHeart", "frmNuclear"};
  if (withNeurology) pickers << QStringLiteral("frmNeuRoExams");
  for (QWidget* w : ui::Forms::loaded())
    if (pickers.contains(w->objectName())) ui::Forms::unload(w);
}

bool isOutPatient(const QString& idNum) {
  return idNum.trimmed().toUpper().endsWith(QLatin1Char('B'));
}

// "The requests entered are not yet sent...", until the request windows
// bring their own message window.
bool askToSendOrders() {
  return ui::MessageBox::question(QStringLiteral("The requests entered are not yet sent to the departments!\n\n"
                                                 "Press YES Button to send the requests now\n"
                                                 "Press NO Button to cancel the requests."),
                                  ui::Buttons::YesNo, QStringLiteral("IMPORTANT MESSAGE")) == ui::Answer::Yes;
}

}  // namespace

frmFinal::frmFinal(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmFinal"));
  setCaption(QStringLiteral("Clinical Procedure"));
  setKeyPreview(true);

  BuildHeader();
  BuildTabs();
  LayOut();

  Timer1 = ui::make<QTimer>(this, QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(1);
  tmrPrecautions = ui::make<QTimer>(this, QStringLiteral("tmrPrecautions"));
  tmrPrecautions->setInterval(60000);
  tmrBlinkPrecautions = ui::make<QTimer>(this, QStringLiteral("tmrBlinkPrecautions"));
  tmrBlinkPrecautions->setInterval(ui::Blinker::kIntervalMs);
  precautionsBlink_ = ui::Blinker(cmdPrecautions, ui::Blinker::kYellow);

  ui::connectGuarded(Timer1, &QTimer::timeout, this, &frmFinal::Timer1_Timer);
  connect(&AdmissionMoves::notifier(), &AdmissionMoves::moved, this, &frmFinal::AdmissionMoved);
  ui::connectGuarded(tabSSTab1, &QTabWidget::currentChanged, this, &frmFinal::tabSSTab1_Click);
  ui::connectGuarded(tabSSTab2, &QTabWidget::currentChanged, this, &frmFinal::tabSSTab2_Click);
  ui::connectGuarded(cmdExit, &QPushButton::clicked, this, &frmFinal::cmdExit_Click);
  ui::connectGuarded(cmdPrecautions, &QPushButton::clicked, this, &frmFinal::cmdPrecautions_Click);
  for (int door = 0; door < int(cmdNextPatient.size()); ++door)
    ui::connectGuarded(cmdNextPatient[door], &QPushButton::clicked, this, [this, door] { cmdNextPatient_Click(door); });
  ui::connectGuarded(cmdShowdoctor, &QPushButton::clicked, this, &frmFinal::cmdShowdoctor_Click);
  ui::connectGuarded(mshflexReports, &ui::FlexGrid::DblClick, this, [this] { mshflexReports_DblClick(*this); });
  ui::connectGuarded(tmrPrecautions, &QTimer::timeout, this, &frmFinal::tmrPrecautions_Timer);
  // A failing blink step is told with its own title; the next tick blinks on.
  connect(tmrBlinkPrecautions, &QTimer::timeout, this, [this] {
    try {
      tmrBlinkPrecautions_Timer();
    } catch (const std::exception& e) {
      ui::showErrorBox(ui::errorMessage(e), &e, QStringLiteral("tmrBlinkPrecautions_Timer"));
    }
  });
  resize(1200, 700);
}

void frmFinal::BuildHeader() {
  txtId = readOnlyBox(this, "txtId");
  txtPno = readOnlyBox(this, "txtPno");
  txtPatient = readOnlyBox(this, "txtPatient");
  txtSex = readOnlyBox(this, "txtSex");
  txtStatus = readOnlyBox(this, "txtStatus");
  txtDob = readOnlyBox(this, "txtDob");
  txtAge = readOnlyBox(this, "txtAge");
  txtRoom = readOnlyBox(this, "txtRoom");
  txtDateAdmitted = readOnlyBox(this, "txtDateAdmitted");
  txtDateDischarged = readOnlyBox(this, "txtDateDischarged");
  txtDiagnosis = readOnlyBox(this, "txtDiagnosis");
  txtDoctor1 = readOnlyBox(this, "txtDoctor1");
  txtDoctor2 = readOnlyBox(this, "txtDoctor2");
  txtDoctor3 = readOnlyBox(this, "txtDoctor3");
  txtHt = readOnlyBox(this, "txtHt");
  txtWt = readOnlyBox(this, "txtWt");
  txtAdiet = readOnlyBox(this, "txtAdiet");
  txtBloodType = readOnlyBox(this, "txtBloodType");
  txtPxAccount = readOnlyBox(this, "txtPxAccount");
  lblHt = ui::make<QLabel>(this, QStringLiteral("lblHt"), QStringLiteral("Ht.            cm."));
  lblWt = ui::make<QLabel>(this, QStringLiteral("lblWt"), QStringLiteral("Wt.           kg."));
  lblPhilhealth[0] = ui::makeElement<QLabel>(this, QStringLiteral("lblPhilhealth"), 0, QStringLiteral("PHIC TYPE "));
  lblPhilhealth[1] = ui::makeElement<QLabel>(this, QStringLiteral("lblPhilhealth"), 1, QStringLiteral(" "));
  // Each box wide enough for the longest text it shows, so that no date or
  // number is cut on the ward's screen.
  const std::pair<QLineEdit*, const char*> widest[] = {{txtPno, "26-00000"},
                                                       {txtId, "2612009B"},
                                                       {txtSex, "M"},
                                                       {txtAge, "11 mos"},
                                                       {txtBloodType, "AB+"},
                                                       {txtDob, "00/00/0000"},
                                                       {txtStatus, "WIDOWED"},
                                                       {txtRoom, "NICU-10"},
                                                       {txtDateAdmitted, "00/00/0000 00:00:00 PM"},
                                                       {txtDateDischarged, "00/00/0000 00:00:00 PM"},
                                                       {txtAdiet, "NOTHING PER ORAL"},
                                                       {txtHt, "000.0"},
                                                       {txtWt, "0.000"},
                                                       {txtPxAccount, "PERSONAL/PERSONAL"}};
  for (const auto& [box, text] : widest)
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString::fromLatin1(text)) + 16);

  cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("&Back to Patient List"));
  cmdPrecautions = ui::make<QPushButton>(this, QStringLiteral("cmdPrecautions"), QStringLiteral("Precautions"));
  cmdPrecautions->setAutoFillBackground(true);
  cmdPrecautions->hide();
  cmdShowdoctor = ui::make<QPushButton>(this, QStringLiteral("cmdShowdoctor"), QStringLiteral("Show All Doctors"));
  const char* const doors[] = {"Height and Weight",
                               "&Pharmacy",
                               "&Central Supply",
                               "Change &Diet",
                               "Room Transfer",
                               "Post C&harges",
                               "Send Dischar&ge Order",
                               "CASH Assessment Entry",
                               "Notification for Hemo",
                               "Medicines Administered",
                               "Add Additional Doctors",
                               "Clinical Assessment",
                               "Dcr. Instructions/Home Care Plan"};
  for (int door = 0; door < int(std::size(doors)); ++door)
    cmdNextPatient[door] =
        ui::makeElement<QPushButton>(this, QStringLiteral("cmdNextPatient"), door, QString::fromLatin1(doors[door]));
  // The chart enables these itself: the clinical assessment by the
  // admission's cash basis, the discharge instructions at the sites that
  // keep them on the chart.
  cmdNextPatient[kClinicalAssessment]->setEnabled(false);
  cmdNextPatient[kDischargeInstructions]->setEnabled(false);

  pctMeter = ui::make<QWidget>(this, QStringLiteral("pctMeter"));
  lblMeter = ui::make<QLabel>(pctMeter, QStringLiteral("lblMeter"), QStringLiteral("Loading Patient Records"));
  ProgressBarMeter = ui::make<QProgressBar>(pctMeter, QStringLiteral("ProgressBarMeter"));
  ProgressBarMeter->setRange(0, 100);
  auto* meter = new QHBoxLayout(pctMeter);
  meter->setContentsMargins(0, 0, 0, 0);
  meter->addWidget(lblMeter);
  meter->addWidget(ProgressBarMeter);
  pctMeter->hide();
}

// The header in four lines of label and box pairs, the buttons in two
// lines (the action bar after the doctors and precautions, the way back to
// the patient list last), then the tabs; Tab goes through them in that
// order.
void frmFinal::LayOut() {
  struct Field {
    const char* caption;  // nullptr: the label is the window's own
    QWidget* box;
    int span;
  };
  const std::vector<std::vector<Field>> rows = {
      {{"Hosp. #", txtPno, 1},
       {"Adm. #", txtId, 1},
       {"Patient Name", txtPatient, 3},
       {"Sex", txtSex, 1},
       {"Age", txtAge, 1},
       {"B.T.", txtBloodType, 1}},
      {{"Birthdate", txtDob, 1},
       {"Status", txtStatus, 1},
       {"Room #", txtRoom, 1},
       {"ADM. Date", txtDateAdmitted, 1},
       {"DCR. Date", txtDateDischarged, 1},
       {"Diet", txtAdiet, 1}},
      {{"Admitting Dr.:", txtDoctor1, 1},
       {"Attending Dr.:", txtDoctor2, 1},
       {"Attending Dr.:", txtDoctor3, 1},
       {nullptr, txtHt, 1},
       {nullptr, txtWt, 1}},
      {{"Admitting Diagnosis", txtDiagnosis, 3}, {"Patient Account", txtPxAccount, 1}},
  };
  // Each row its own line of pairs: a wide box takes the room left over.
  auto* header = new QVBoxLayout;
  std::vector<QWidget*> order;
  for (const std::vector<Field>& row : rows) {
    auto* line = new QHBoxLayout;
    for (const Field& f : row) {
      QLabel* label = f.caption ? new QLabel(QString::fromLatin1(f.caption)) : (f.box == txtHt ? lblHt : lblWt);
      label->setBuddy(f.box);
      line->addWidget(label);
      line->addWidget(f.box, f.span > 1 ? 1 : 0);
      order.push_back(f.box);
    }
    if (row.front().box == txtDiagnosis) {
      line->addWidget(lblPhilhealth[0]);
      line->addWidget(lblPhilhealth[1]);
    }
    if (row.back().span == 1 && row.front().box != txtPno) line->addStretch();
    header->addLayout(line);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(pctMeter);
  buttons->addStretch();
  auto* moreButtons = new QHBoxLayout;
  moreButtons->addStretch();
  std::vector<QWidget*> bar = {cmdShowdoctor, cmdPrecautions};
  for (QPushButton* door : cmdNextPatient) bar.push_back(door);
  bar.push_back(cmdExit);
  QHBoxLayout* line = buttons;
  for (QWidget* w : bar) {
    if (w == cmdNextPatient[kCashAssessment]) line = moreButtons;
    line->addWidget(w);
    order.push_back(w);
  }
  order.push_back(tabSSTab1);

  // Packed close, so that the two lines of buttons leave the tabs the
  // height their records need on the ward's screen.
  header->setSpacing(3);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(3);
  layout->addLayout(header);
  layout->addLayout(buttons);
  layout->addLayout(moreButtons);
  layout->addWidget(tabSSTab1, 1);
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmFinal::BuildTabs() {
  tabSSTab1 = ui::make<QTabWidget>(this, QStringLiteral("tabSSTab1"));
  tabSSTab2 = ui::make<QTabWidget>(this, QStringLiteral("tabSSTab2"));
  txtADMDiagnosis = readOnlyBox(this, "txtADMDiagnosis");
  txtChiefComplaints = readOnlyBox(this, "txtChiefComplaints");
  txtImpression = readOnlyBox(this, "txtImpression");
  txtMannerOfAdmission = readOnlyBox(this, "txtMannerOfAdmission");
  MonthView1 = ui::make<QCalendarWidget>(this, QStringLiteral("MonthView1"));

  for (int i = 0; i < int(std::size(kMainTabs)); ++i) {
    QWidget* page = nullptr;
    switch (i) {
      case kRequestStatus:
        page = requestStatusPage = new RequestStatusPage(*this);
        for (int list = 0; list < 3; ++list) mshflexProcessed[list] = requestStatusPage->mshflexProcessed[list];
        mshflexReports = requestStatusPage->mshflexReports;
        break;
      case kResults:
        page = tabSSTab2;
        break;
      case kVitalSigns:
        page = vitalSignsPage = ui::make<VitalSignsPage>(nullptr, QStringLiteral("VitalSignsPage"), *this);
        break;
      case kNursesNotes:
        page = nurseNotesPage = ui::make<NurseNotesPage>(nullptr, QStringLiteral("NurseNotesPage"), *this);
        break;
      case kProfile:
        page = profilePage = ui::make<ProfilePage>(nullptr, QStringLiteral("ProfilePage"), *this);
        break;
      case kORSchedule:
        page = orSchedulePage = ui::make<ORSchedulePage>(nullptr, QStringLiteral("ORSchedulePage"), *this);
        break;
      default:  // the orders and the clinical history
        page = BuildPage(int(ChartHooks::Strip::kMain), i);
        break;
    }
    tabSSTab1->addTab(page, QString::fromLatin1(kMainTabs[i]));
  }

  for (int i = 0; i < int(std::size(kResultTabs)); ++i)
    tabSSTab2->addTab(BuildPage(int(ChartHooks::Strip::kResults), i), QString::fromLatin1(kResultTabs[i]));
  tabSSTab1->setEnabled(false);  // until the header has loaded
}

QWidget* frmFinal::BuildPage(int strip, int tab) {
  const ChartHooks::PageBuilder& build = chartHooks().Page(ChartHooks::Strip(strip), tab);
  QWidget* page = build ? build(*this) : nullptr;
  return page ? page : new QWidget;
}

// ---- opening ---------------------------------------------------------------

void frmFinal::Form_Load() {
  repaint();
  run(chartHooks().ChartLoaded, *this);
  run(chartHooks().ResultsLoaded, *this);
  run(chartHooks().ClinicalHistoryLoaded, *this);
  Form_Initialize();
  for (const int tab : {kPT, kNuclear, kPulmonary, kNeuro}) tabSSTab2->setTabEnabled(tab, false);
  if (gServerTime.isValid()) MonthView1->setSelectedDate(gServerTime.date());
  Timer1->start();
  MouseWheelSetup();
  // A title that cannot be read leaves the plain one; the patient still loads.
  ui::guarded([this] { SetBaseCaption(gIdNum); });
  if (gClientName == QLatin1String(codes::site::kZUV)) {
    lblHt->setText(QStringLiteral("Ht.               cm."));
    lblWt->setText(QStringLiteral("Wt.              kg."));
    for (QLineEdit* box : {txtHt, txtWt}) box->setFixedWidth(40);  // 600 twips
  }
}

void frmFinal::SetBaseCaption(const QString& idNum) {
  const QString package = GetAdmissionPackage(idNum, QStringLiteral("I"));
  setCaption(package.trimmed().isEmpty() ? QStringLiteral("Clinical Procedure")
                                         : QStringLiteral("Package Type : ") + package);
}

// The chart is the nurse's work surface: the first time it shows as a child
// window it fills the main window's area, once its subwindow has finished
// showing. Each activation puts its own patient back where the windows
// opened from it read the patient.
void frmFinal::Form_Activate() {
  if (!patient_.idNum.isEmpty()) UseChartPatient();
  if (Parameters().EnablePulmoResultPrint()) tabSSTab2->setTabEnabled(kPulmonary, true);
  run(chartHooks().ChartActivated, *this);
  if (maximised_ || !subWindow()) return;
  maximised_ = true;
  QTimer::singleShot(0, subWindow(), &QMdiSubWindow::showMaximized);
}

// The deferred load: it runs once the opener has written the patient's
// numbers and chosen the tab.
void frmFinal::Timer1_Timer() {
  Timer1->stop();
  // A header that fails to load is reported, and the chart still opens.
  ui::guarded([this] {
    Load_Patient();
    tabSSTab2->setCurrentIndex(kXray);
  });
  tabSSTab1->setEnabled(true);
  if (gShowPrecautions) {
    cmdPrecautions->show();
    tmrPrecautions->start();
    tmrPrecautions_Timer();
  }
}

void frmFinal::AdmissionMoved(const QString& idNum) {
  if (isUnloaded() || idNum.compare(txtId->text().trimmed(), Qt::CaseInsensitive) != 0) return;
  ui::guarded([this] { Load_Patient(); });
}

// ---- the header load ----------------------------------------------------------

void frmFinal::Load_Patient() {
  gMembership.clear();
  gAdmType.clear();
  philhealth_.clear();
  lblPhilhealth[1]->setText(QStringLiteral(" "));
  if (gPatientSearch) gPatientSearch->Admission().Refresh();
  if (gPatientSearch && gPatientSearch->ValidateAdmission(txtId->text())) {
    FillHeader();
    SetPricingClass();
    FillAccount();
    txtAdiet->setText(GetAdmissionDiet(txtId->text()));
    if (const auto found = GetAdmissionMembership(txtId->text())) {
      gMembership = found->membership;
      gAdmType = found->admType;
      philhealth_ = gMembership;
    }
    ShowPhilhealth();
    KeepChartPatient();
    // The meter shows while the request-status lists load; without them
    // there is nothing to wait for (and no relayout of the chart to pay).
    const bool lists = bool(chartHooks().Get_CanPenProc);
    if (lists) pctMeter->show();
    Get_CanPenProc();
    if (lists) pctMeter->hide();
    // The banner builds on the base title; setting it first keeps a second
    // load from stacking the tags. The chart's own admission: the list may
    // have moved on.
    SetBaseCaption(txtId->text());
    BuildPatientBanner();
    Set_CashBasisFlags();
  }
  tabSSTab1->setEnabled(true);
}

void frmFinal::FillHeader() {
  const clsAdmission& admission = gPatientSearch->Admission();
  const clsPatient& patient = admission.Patient();
  const clsHistory& history = admission.History();
  txtPatient->setText(patient.Lastname.trimmed() + QStringLiteral(", ") + patient.FirstName.trimmed() +
                      QLatin1Char(' ') + patient.MiddleName.trimmed());
  txtSex->setText(patient.Sex);
  txtStatus->setText(patient.CivilStatus.Description);
  txtDob->setText(FormatDate(patient.BirthDate));
  txtDiagnosis->setText(history.admittingdiagnosis);
  txtADMDiagnosis->setText(history.admittingdiagnosis);
  txtChiefComplaints->setText(history.ChiefComplaint);
  txtImpression->setText(history.AdmittingImpression);
  txtHt->setText(history.Height);
  txtWt->setText(history.Weight);
  gAdmissionDate = FormatDateTime(admission.AdmissionDate());
  // The component reads the server's zero dates as no date.
  gDischargeDate = FormatDateTime(admission.DischargeDate());
  txtAge->setText(admission.Age());
  txtRoom->setText(admission.Room().RoomID);
  gRoomClassID = admission.Room().RoomClassID;
  gRoomRate = QString::number(admission.Room().RoomRate);
  txtDateAdmitted->setText(gAdmissionDate);
  txtDateDischarged->setText(gDischargeDate);
  txtMannerOfAdmission->setText(admission.HowAdmitted().Description);
  gAttendingDoctor1 = admission.AttendingDoctor1().Code;
  txtDoctor2->setText(admission.AttendingDoctor1().CompleteName);
  txtDoctor3->setText(admission.AttendingDoctor2().CompleteName);
  txtDoctor1->setText(admission.AdmittingDoctor().CompleteName);
}

// An HMO patient's orders are priced at the HMO rate when the station
// prices them so: by room class ("S" and the class) or at one rate ("H").
void frmFinal::SetPricingClass() {
  gPriceRoomClass = gRoomClassID;
  const clsParameters& setup = Parameters();
  if (!setup.EnableHMORate() || !IsHMOPatient(txtId->text())) return;
  gPriceRoomClass = setup.HMORateByRoomClass() ? QStringLiteral("S") + gRoomClassID : QStringLiteral("H");
  gRoomClassID = QStringLiteral("H");
}

void frmFinal::FillAccount() {
  clsPatient& master = gPatientSearch->PatientMaster();
  if (!master.LoadPatient(txtPno->text())) return;
  gPatientAddress = master.Address.CompleteAddress;
  gAccountNumber = gPatientSearch->Admission().Account().AccountNumber;
  txtBloodType->setText(master.BloodType);
  txtPxAccount->setText(GetPatientAccount(txtId->text()));
}

void frmFinal::ShowPhilhealth() {
  if (!isOutPatient(txtId->text())) {
    const QString value = philhealth_.trimmed();
    lblPhilhealth[1]->setText(QStringLiteral(" ") + (value.isEmpty() ? QStringLiteral("NON-PHIC") : value));
    return;
  }
  if (const auto flag = GetPatientPhilhealthFlag(txtPno->text())) philhealth_ = *flag;
  lblPhilhealth[1]->setText(philhealth_.trimmed() == QLatin1String("0") ? QStringLiteral(" NON-PHIC")
                                                                        : QStringLiteral(" WITH-PHIC"));
}

void frmFinal::KeepChartPatient() {
  patient_.idNum = txtId->text();
  patient_.hospNum = txtPno->text();
  patient_.patientName = txtPatient->text();
  patient_.address = gPatientAddress;
  patient_.roomID = txtRoom->text();
  patient_.roomClassID = gRoomClassID;
  patient_.roomRate = gRoomRate;
  patient_.priceRoomClass = gPriceRoomClass;
  patient_.accountNumber = gAccountNumber;
  patient_.admissionDate = gAdmissionDate;
  patient_.dischargeDate = gDischargeDate;
  patient_.attendingDoctor1 = gAttendingDoctor1;
  patient_.membership = gMembership;
  patient_.admType = gAdmType;
}

ChartHeader frmFinal::Header() const {
  ChartHeader header;
  header.idNum = txtId->text();
  header.hospNum = txtPno->text();
  header.patientName = txtPatient->text();
  header.sex = txtSex->text();
  header.civilStatus = txtStatus->text();
  header.birthDate = txtDob->text();
  header.age = txtAge->text();
  header.room = txtRoom->text();
  header.dateAdmitted = txtDateAdmitted->text();
  header.dateDischarged = txtDateDischarged->text();
  header.diagnosis = txtDiagnosis->text();
  header.admittingDoctor = txtDoctor1->text();
  header.attendingDoctor1 = txtDoctor2->text();
  header.attendingDoctor2 = txtDoctor3->text();
  header.height = txtHt->text();
  header.weight = txtWt->text();
  header.diet = txtAdiet->text();
  header.bloodType = txtBloodType->text();
  header.account = txtPxAccount->text();
  return header;
}

void frmFinal::UseChartPatient() const {
  gPatientAddress = patient_.address;
  gRoomClassID = patient_.roomClassID;
  gRoomRate = patient_.roomRate;
  gPriceRoomClass = patient_.priceRoomClass;
  gAccountNumber = patient_.accountNumber;
  gAdmissionDate = patient_.admissionDate;
  gDischargeDate = patient_.dischargeDate;
  gAttendingDoctor1 = patient_.attendingDoctor1;
  gMembership = patient_.membership;
  gAdmType = patient_.admType;
}

// ---- tabs ----------------------------------------------------------------------

void frmFinal::tabSSTab1_Click(int tab) {
  // A tab the user has no right to is refused, and the chart goes back to its
  // orders.
  const auto refused = [this](const char* right, const QString& message) {
    if (HasUserRight(QLatin1String(right))) return false;
    ui::MessageBox::information(message);
    tabSSTab1->setCurrentIndex(kOrders);
    return true;
  };
  switch (tab) {
    case kResults:
      if (refused(codes::right::kViewResults, QStringLiteral("Sorry, you don't have access right to View Results.")))
        return;
      gAllowReportPrint = HasUserRight(QLatin1String(codes::right::kPrintResults));
      loadOnce(gReloadXray, &frmFinal::Load_XrayResults, *this);
      break;
    // The records pages keep what the nurse typed and has not saved when
    // they load again on her return.
    case kVitalSigns:
      if (gReloadVitalSigns) {
        vitalSignsPage->Load_KeepingEntry();
        gReloadVitalSigns = false;
      }
      break;
    case kNursesNotes:
      Load_NurseNotes();
      break;
    case kProfile:
      if (refused(codes::right::kUpdateProfile,
                  QStringLiteral("Sorry, you don't have access right to Update Patient Profile.")))
        return;
      profilePage->Load_KeepingEdits();
      break;
    case kClinicalHistory:
      loadOnce(gReloadClinicalHistory, &frmFinal::Load_ClinicalHistory, *this);
      break;
    case kORSchedule:
      if (refused(codes::right::kScheduleOperation,
                  QStringLiteral("Sorry, you don't have access right to Schedule Operation.")))
        return;
      if (gReloadORSchedule) {
        Load_ORRooms();
        Show_ORScheduleDay();
        gReloadORSchedule = false;
      }
      break;
    default:
      break;
  }
}

void frmFinal::tabSSTab2_Click(int tab) {
  struct SubTab {
    bool* flag;
    void (frmFinal::*loader)();
  };
  // The X-ray results come with the results tab itself.
  const SubTab tabs[] = {{nullptr, nullptr},
                         {&gReloadUltrasound, &frmFinal::Load_UltraResults},
                         {&gReloadCT, &frmFinal::Load_CTResults},
                         {&gReloadLaboratory, &frmFinal::Load_LabResults},
                         {&gReloadHeartStation, &frmFinal::Get_HeartResults},
                         {&gReloadPT, &frmFinal::Get_PTResults},
                         {&gReloadNuclear, &frmFinal::Get_NuclearResults},
                         {&gReloadPulmonary, &frmFinal::Get_PulmoResults},
                         {&gReloadNeuro, &frmFinal::Get_NeuroResults}};
  if (tab > kXray && tab < int(std::size(tabs))) loadOnce(*tabs[tab].flag, tabs[tab].loader, *this);
}

QWidget* frmFinal::MainPage(int tab) const {
  return tabSSTab1->widget(tab);
}

void frmFinal::ShowProgress(int percent) {
  ProgressBarMeter->setValue(percent);
}

void frmFinal::EnableDoor(int door, bool enabled) {
  if (QPushButton* button = cmdNextPatient.at(size_t(door))) button->setEnabled(enabled);
}

static_assert(int{frmFinal::kOrders} == int{ChartWindow::kOrders} &&
              int{frmFinal::kResults} == int{ChartWindow::kResults} &&
              int{frmFinal::kClinicalHistory} == int{ChartWindow::kClinicalHistory});

void frmFinal::SetHistory(const QString& admittingDiagnosis, const QString& chiefComplaint) {
  txtADMDiagnosis->setText(admittingDiagnosis);
  txtDiagnosis->setText(admittingDiagnosis);
  txtChiefComplaints->setText(chiefComplaint);
}

// ---- opening from the patient list -------------------------------------------

void frmFinal::OpenFor(const QString& hospNum, const QString& idNum, int tab) {
  if (frmFinal* open = ui::Forms::find<frmFinal>()) {
    const bool sameAdmission = open->txtId->text().trimmed().compare(idNum.trimmed(), Qt::CaseInsensitive) == 0;
    if (!sameAdmission) {
      // Nothing of the first patient may stay: header, tabs, pricing, the
      // orders not sent. The nurse who stays keeps the chart she had.
      if (!open->ConfirmLeaving()) return;
      open->Unload();
    }
  }
  ui::Forms::get<frmFinal>().Open(hospNum, idNum, tab);
}

void frmFinal::Open(const QString& hospNum, const QString& idNum, int tab) {
  txtPno->setText(hospNum);
  txtId->setText(idNum);
  tabSSTab1->setCurrentIndex(tab);
  showChild();
}

// ---- exit and unload -------------------------------------------------------------

bool frmFinal::HasUnsentOrders() const {
  return chartHooks().HasUnsentOrders && chartHooks().HasUnsentOrders(*this);
}

bool frmFinal::ListsPendingRequests() const {
  const ui::FlexGrid& pending = *requestStatusPage->mshflexProcessed[1];
  return pending.Rows() > 1 && pending.Cols() > 1 && !pending.TextMatrix(1, 1).trimmed().isEmpty();
}

bool frmFinal::ConfirmLeaving() {
  if (HasUnsentOrders()) {
    const bool send = chartHooks().AskToSendOrders ? chartHooks().AskToSendOrders(*this) : askToSendOrders();
    if (send) {
      tabSSTab1->setCurrentIndex(kOrders);
      // The save reports its own failures; the question comes whatever it did.
      ui::guarded([this] { cmdSave_Click(); });
    }
    return ui::MessageBox::question(QStringLiteral("Do you want to exit?"), ui::Buttons::YesNo,
                                    QStringLiteral("Confirmation")) == ui::Answer::Yes;
  }
  return ui::MessageBox::question(QStringLiteral("Do you really want to exit?"), ui::Buttons::YesNo,
                                  QStringLiteral("Confirmation")) == ui::Answer::Yes;
}

void frmFinal::cmdExit_Click() {
  if (!ConfirmLeaving()) return;
  unloadExamPickers(true);
  Unload();
  if (frmSearch* list = ui::Forms::find<frmSearch>()) list->ChartClosed();
}

// The exam pickers of the request windows close with the chart, as does
// whatever a later subsystem keeps for it.
void frmFinal::Form_Unload(bool& cancel) {
  Q_UNUSED(cancel);
  for (QTimer* t : {Timer1, tmrPrecautions, tmrBlinkPrecautions}) t->stop();
  unloadExamPickers(false);
  run(chartHooks().ChartClosed, *this);
}

// ---- keys --------------------------------------------------------------------------

// F5 to F11 are the chart's hot keys; an error in one ends the key with the
// error box. Every other key goes on to the control as typed.
void frmFinal::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) {
  Q_UNUSED(control);
  Q_UNUSED(shift);
  if (keyCode >= Qt::Key_F5 && keyCode <= Qt::Key_F11) ui::guarded([&] { FunctionKey(keyCode); });
}

// The apostrophe is never typed anywhere in the chart; the patient's name
// is upper case.
void frmFinal::Form_KeyPress(QWidget* control, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
  if (keyAscii > 0 && control == txtPatient) keyAscii = QChar(keyAscii).toUpper().unicode();
}

// ---- precautions -------------------------------------------------------------------

void frmFinal::cmdPrecautions_Click() {
  OpenPrecautions();
  tmrPrecautions_Timer();
}

void frmFinal::cmdShowdoctor_Click() {
  UseChartPatient();
  frmDoctors::OpenFromChart(*this, false);
  KeepChartPatient();  // the first attending doctor may have changed
}

// A failure is shown and stops the blinking. A server that cannot be
// reached is no news to the nurse: the main window's pollers meet the same
// outage within seconds, say it once and keep the note in the status bar,
// so this timer keeps the button as it was and asks again at its next
// tick. Telling it by the error itself needs no shared state between the
// chart and the main window.
void frmFinal::tmrPrecautions_Timer() {
  QString precautions;
  try {
    precautions = ReadPrecautions(txtId->text());
  } catch (const db::Error& e) {
    if (e.isServerUnreachable()) return;
    ui::reportError(e);
  }
  if (!precautions.trimmed().isEmpty()) {
    if (!tmrBlinkPrecautions->isActive()) tmrBlinkPrecautions->start();
    return;
  }
  tmrBlinkPrecautions->stop();
  precautionsBlink_.restart();
}

// One cycle of twelve steps from pale to dark yellow and back, 600 ms.
void frmFinal::tmrBlinkPrecautions_Timer() {
  precautionsBlink_.tick();
}

// ---- the wheel ------------------------------------------------------------------------

void frmFinal::MouseWheel(int mouseKeys, int rotation, int x, int y) {
  for (ui::FlexGrid* g : findChildren<ui::FlexGrid*>())
    if (IsPointInWindow(g, x, y)) ScrollFlexGrid(*g, mouseKeys, rotation, x, y);
}

void frmFinal::MouseWheelSetup() {
  HookMouseWheel(this);
}

void frmFinal::MousewheelUnload() {
  UnhookMouseWheel(this);
}

// ---- parts that later subsystems plug in ----------------------------------------------

void frmFinal::Form_Initialize() {
  EnableActionBarAtInitialize();
  // A list that cannot be read leaves the grid as it is; the orders tab
  // initialises all the same.
  ui::guarded([this] { Load_ReportList(); });
  run(chartHooks().Form_Initialize, *this);
}

void frmFinal::Load_ReportList() {
  ::Load_ReportList(*mshflexReports);
}
void frmFinal::Get_CanPenProc() {
  run(chartHooks().Get_CanPenProc, *this);
}

void frmFinal::ShowTransferredRoom(const QString& room) {
  txtRoom->setText(room);
  Timer1->start();
}
void frmFinal::Reload_PendingRequests() {
  run(chartHooks().Reload_PendingRequests, *this);
}
void frmFinal::Set_CashBasisFlags() {
  EnableActionBarByCashBasis();
  run(chartHooks().Set_CashBasisFlags, *this);
}
void frmFinal::cmdSave_Click() {
  run(chartHooks().cmdSave_Click, *this);
}
void frmFinal::CSR() {
  run(chartHooks().CSR, *this);
}
void frmFinal::Load_XrayResults() {
  run(chartHooks().Load_XrayResults, *this);
}
void frmFinal::Load_UltraResults() {
  run(chartHooks().Load_UltraResults, *this);
}
void frmFinal::Load_CTResults() {
  run(chartHooks().Load_CTResults, *this);
}
void frmFinal::Load_LabResults() {
  run(chartHooks().Load_LabResults, *this);
}
void frmFinal::Get_HeartResults() {
  run(chartHooks().Get_HeartResults, *this);
}
void frmFinal::Get_PTResults() {
  run(chartHooks().Get_PTResults, *this);
}
void frmFinal::Get_NuclearResults() {
  run(chartHooks().Get_NuclearResults, *this);
}
void frmFinal::Get_PulmoResults() {
  run(chartHooks().Get_PulmoResults, *this);
}
void frmFinal::Get_NeuroResults() {
  run(chartHooks().Get_NeuroResults, *this);
}
void frmFinal::Load_ClinicalHistory() {
  run(chartHooks().Load_ClinicalHistory, *this);
}

// The chart's own records, built with their tabs.
void frmFinal::Get_VitalSigns() {
  vitalSignsPage->Get_VitalSigns();
}
void frmFinal::Load_NurseNotes() {
  nurseNotesPage->Load_NurseNotes();
}
void frmFinal::Load_Profile() {
  profilePage->Load_Profile();
}
void frmFinal::Load_ORRooms() {
  orSchedulePage->Load_ORRooms();
}
void frmFinal::Show_ORScheduleDay() {
  orSchedulePage->Show_ORScheduleDay();
}
