#include "chart/frmFinal.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "hospitaldb/Codes.h"
#include "patients/PatientRecordCommands.h"
#include "patients/frmSearch.h"
#include "patients/modPatientRecord.h"
#include "patients/modPatientStatus.h"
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

// Clears a reload flag once its tab has been viewed.
void viewed(bool& reloadFlag) {
  if (reloadFlag) reloadFlag = false;
}

}  // namespace

frmFinal::frmFinal(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmFinal"));
  setCaption(QStringLiteral("Clinical Procedure"));

  txtId = readOnlyBox(this, "txtId");
  txtPno = readOnlyBox(this, "txtPno");
  txtPatient = readOnlyBox(this, "txtPatient");
  txtRoom = readOnlyBox(this, "txtRoom");
  txtDiagnosis = readOnlyBox(this, "txtDiagnosis");
  txtAdiet = readOnlyBox(this, "txtAdiet");
  txtADMDiagnosis = readOnlyBox(this, "txtADMDiagnosis");
  txtChiefComplaints = readOnlyBox(this, "txtChiefComplaints");

  tabSSTab1 = ui::make<QTabWidget>(this, QStringLiteral("tabSSTab1"));
  tabSSTab2 = ui::make<QTabWidget>(this, QStringLiteral("tabSSTab2"));
  for (int i = 0; i < int(std::size(kMainTabs)); ++i) {
    if (i == kResults) {
      tabSSTab1->addTab(tabSSTab2, QString::fromLatin1(kMainTabs[i]));
      continue;
    }
    auto* page = new QWidget;
    if (i == kProfile) {
      auto* form = new QFormLayout(page);
      form->addRow(QStringLiteral("Admitting Diagnosis"), txtADMDiagnosis);
      form->addRow(QStringLiteral("Chief Complaints"), txtChiefComplaints);
    }
    tabSSTab1->addTab(page, QString::fromLatin1(kMainTabs[i]));
  }
  for (const char* caption : kResultTabs) tabSSTab2->addTab(new QWidget, QString::fromLatin1(caption));
  tabSSTab1->setEnabled(false);  // until the header has loaded

  cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("&Back to Patient List"));
  cmdPrecautions = ui::make<QPushButton>(this, QStringLiteral("cmdPrecautions"), QStringLiteral("Precautions"));
  cmdPrecautions->setAutoFillBackground(true);
  cmdPrecautions->hide();
  cmdNextPatient[kChangeDiet] =
      ui::makeElement<QPushButton>(this, QStringLiteral("cmdNextPatient"), kChangeDiet, QStringLiteral("Change &Diet"));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(1);
  tmrPrecautions = new QTimer(this);
  tmrPrecautions->setObjectName(QStringLiteral("tmrPrecautions"));
  tmrPrecautions->setInterval(60000);
  tmrBlinkPrecautions = new QTimer(this);
  tmrBlinkPrecautions->setObjectName(QStringLiteral("tmrBlinkPrecautions"));
  tmrBlinkPrecautions->setInterval(ui::Blinker::kIntervalMs);
  precautionsBlink_ = ui::Blinker(cmdPrecautions, ui::Blinker::kYellow);

  auto* header = new QFormLayout;
  header->addRow(QStringLiteral("Patient Name"), txtPatient);
  header->addRow(QStringLiteral("Room #"), txtRoom);
  header->addRow(QStringLiteral("Admitting Diagnosis"), txtDiagnosis);
  header->addRow(QStringLiteral("Diet"), txtAdiet);
  auto* numbers = new QHBoxLayout;
  numbers->addWidget(new QLabel(QStringLiteral("Hosp. #")));
  numbers->addWidget(txtPno);
  numbers->addWidget(new QLabel(QStringLiteral("Adm. #")));
  numbers->addWidget(txtId);
  numbers->addStretch();
  numbers->addWidget(cmdPrecautions);
  numbers->addWidget(cmdNextPatient[kChangeDiet]);
  numbers->addWidget(cmdExit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(numbers);
  layout->addLayout(header);
  layout->addWidget(tabSSTab1, 1);
  resize(900, 620);

  // Reading order: the numbers and the buttons beside them, the header, then
  // the tabs.
  QWidget* const order[] = {txtPno,   txtId,      cmdPrecautions, cmdNextPatient[kChangeDiet],
                            cmdExit,  txtPatient, txtRoom,        txtDiagnosis,
                            txtAdiet, tabSSTab1};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  ui::connectGuarded(Timer1, &QTimer::timeout, this, &frmFinal::Timer1_Timer);
  ui::connectGuarded(tabSSTab1, &QTabWidget::currentChanged, this, &frmFinal::tabSSTab1_Click);
  ui::connectGuarded(tabSSTab2, &QTabWidget::currentChanged, this, &frmFinal::tabSSTab2_Click);
  ui::connectGuarded(cmdExit, &QPushButton::clicked, this, &frmFinal::cmdExit_Click);
  ui::connectGuarded(cmdPrecautions, &QPushButton::clicked, this, &frmFinal::cmdPrecautions_Click);
  ui::connectGuarded(cmdNextPatient[kChangeDiet], &QPushButton::clicked, this,
                     [this] { cmdNextPatient_Click(kChangeDiet); });
  ui::connectGuarded(tmrPrecautions, &QTimer::timeout, this, &frmFinal::tmrPrecautions_Timer);
  ui::connectGuarded(tmrBlinkPrecautions, &QTimer::timeout, this, &frmFinal::tmrBlinkPrecautions_Timer);
}

void frmFinal::Form_Load() {
  // A title that cannot be read leaves the plain one; the patient still loads.
  ui::guarded([this] { SetBaseCaption(); });
  Timer1->start();
}

void frmFinal::SetBaseCaption() {
  const QString package = GetAdmissionPackage(txtId->text(), QStringLiteral("I"));
  setCaption(package.trimmed().isEmpty() ? QStringLiteral("Clinical Procedure")
                                         : QStringLiteral("Package Type : ") + package);
}

// The chart is the nurse's work surface: the first time it shows as a child
// window it fills the main window's area, once its subwindow has finished
// showing.
void frmFinal::Form_Activate() {
  if (maximised_ || !subWindow()) return;
  maximised_ = true;
  QTimer::singleShot(0, subWindow(), &QMdiSubWindow::showMaximized);
}

// The deferred load: it runs once the opener has written the patient's
// numbers and chosen the tab.
void frmFinal::Timer1_Timer() {
  // A header that fails to load is reported, and the chart still opens.
  ui::guarded([this] {
    Load_Patient();
    // The banner builds on the base title; setting it first keeps a second
    // load from stacking the tags.
    SetBaseCaption();
    BuildPatientBanner();
    tabSSTab2->setCurrentIndex(kXray);
  });
  if (gShowPrecautions) {
    cmdPrecautions->show();
    tmrPrecautions_Timer();
    tmrPrecautions->start();
  }
  tabSSTab1->setEnabled(true);
}

void frmFinal::Load_Patient() {
  if (!gPatientSearch || !gPatientSearch->ValidateAdmission(txtId->text())) return;
  const clsAdmission& admission = gPatientSearch->Admission();
  const clsPatient& patient = admission.Patient();
  txtPatient->setText(patient.Lastname.trimmed() + QStringLiteral(", ") + patient.FirstName.trimmed() +
                      QLatin1Char(' ') + patient.MiddleName.trimmed());
  txtRoom->setText(admission.Room().RoomID);
  txtDiagnosis->setText(admission.History().admittingdiagnosis);
  txtADMDiagnosis->setText(admission.History().admittingdiagnosis);
  txtChiefComplaints->setText(admission.History().ChiefComplaint);
  txtAdiet->setText(GetAdmissionDiet(txtId->text().trimmed()));
}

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
      viewed(gReloadXray);
      break;
    case kVitalSigns:
      viewed(gReloadVitalSigns);
      break;
    case kClinicalHistory:
      viewed(gReloadClinicalHistory);
      break;
    case kORSchedule:
      if (refused(codes::right::kScheduleOperation,
                  QStringLiteral("Sorry, you don't have access right to Schedule Operation.")))
        return;
      viewed(gReloadORSchedule);
      break;
    default:
      break;
  }
}

void frmFinal::tabSSTab2_Click(int tab) {
  bool* const flags[] = {nullptr,    &gReloadUltrasound, &gReloadCT,        &gReloadLaboratory, &gReloadHeartStation,
                         &gReloadPT, &gReloadNuclear,    &gReloadPulmonary, &gReloadNeuro};
  // The X-ray results come with the results tab itself.
  if (tab > kXray && tab < int(std::size(flags))) viewed(*flags[tab]);
}

static_assert(int{frmFinal::kOrders} == int{ChartWindow::kOrders} &&
              int{frmFinal::kResults} == int{ChartWindow::kResults} &&
              int{frmFinal::kClinicalHistory} == int{ChartWindow::kClinicalHistory});

void frmFinal::SetHistory(const QString& admittingDiagnosis, const QString& chiefComplaint) {
  txtADMDiagnosis->setText(admittingDiagnosis);
  txtDiagnosis->setText(admittingDiagnosis);
  txtChiefComplaints->setText(chiefComplaint);
}

void frmFinal::Open(const QString& hospNum, const QString& idNum, int tab) {
  txtPno->setText(hospNum);
  txtId->setText(idNum);
  tabSSTab1->setCurrentIndex(tab);
  showChild();
}

void frmFinal::cmdExit_Click() {
  Unload();
  if (frmSearch* list = ui::Forms::find<frmSearch>()) list->ChartClosed();
}

void frmFinal::cmdPrecautions_Click() {
  OpenPrecautions();
  tmrPrecautions_Timer();
}

void frmFinal::cmdNextPatient_Click(int index) {
  if (index == kChangeDiet) OpenPostDiet();
}

// GetPrecautions shows its own errors and then answers empty text, which
// stops the blinking.
void frmFinal::tmrPrecautions_Timer() {
  if (!GetPrecautions(txtId->text()).trimmed().isEmpty()) {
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
