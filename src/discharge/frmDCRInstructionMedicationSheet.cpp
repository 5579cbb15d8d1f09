/*
 * Builds and runs the older discharge sheet inside the list-and-header frame of
 * DischargeSheetForm. The sheet tab holds a patient-information box with free-text instructions
 * and medications; the third tab is the home care plan page. LoadWindow picks the starting tab by
 * site: at ZUV it shows and fills the list of patients, elsewhere Form_Initialize loads the open
 * chart's saved sheet. Opening a patient first empties every box, then fills the sheet from the
 * saved record and keeps its texts and number in kept_. Save && Print compares against kept_ to
 * tell whether the texts changed.
 */
#include "discharge/frmDCRInstructionMedicationSheet.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "chart/frmFinal.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Error.h"
#include "discharge/HomeCarePlanPage.h"
#include "discharge/modDischargeSheetQueries.h"
#include "discharge/modRoomTransferQueries.h"
#include "hospitaldb/Codes.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/OptionPictures.h"

namespace {

// Positions of the three tabs in tabDcr: the list, the sheet, and the plan added last in the
// constructor.
constexpr int kListTab = 0;
constexpr int kSheetTab = 1;
constexpr int kPlanTab = 2;

// An exact comparison, so letter case and spacing of the client name must match the site code.
bool atZuv() {
  return gClientName == QLatin1String(codes::site::kZUV);
}

QPlainTextEdit* textBox(QWidget* parent, const char* name) {
  auto* box = ui::make<QPlainTextEdit>(parent, QString::fromLatin1(name));
  box->setTabChangesFocus(true);
  return box;
}

// The named column of the first row, as text.
QString column(const db::Recordset& rs, const char* name) {
  return rs.firstValue(QString::fromLatin1(name)).toString();
}

}  // namespace

frmDCRInstructionMedicationSheet::frmDCRInstructionMedicationSheet(QWidget* parent)
    : DischargeSheetForm(QStringLiteral("frmDCRInstructionMedicationSheet"), parent) {
  setCaption(QStringLiteral("Discharge Instructions / Home Care Plan"));
  setWindowFlag(Qt::FramelessWindowHint);
  setKeyPreview(true);  // the apostrophe swallowed in every box

  auto* heading = new QLabel(QStringLiteral("Discharge Instructions / Home Care Plan"), this);
  MakeHeaderParts(heading, QStringLiteral("imgLegend"), QStringLiteral("Close"));

  auto* sheet = new QWidget;
  sheet->setObjectName(QStringLiteral("tabDcr_1"));
  auto* information = new QGroupBox(QStringLiteral("Patient Information"), sheet);
  txtADMDate = ReadOnlyLine(information, "txtADMDate");
  txtADMTime = ReadOnlyLine(information, "txtADMTime");
  txtDcrDate = ReadOnlyLine(information, "txtDcrDate");
  txtDcrTime = ReadOnlyLine(information, "txtDcrTime");
  txtIDnum = ReadOnlyLine(information, "txtIDnum");
  txtSex = ReadOnlyLine(information, "txtSex");
  txtAge = ReadOnlyLine(information, "txtAge");
  txtCS = ReadOnlyLine(information, "txtCS");
  txtDoctors = ReadOnlyLine(information, "txtDoctors");
  txtFinalDiagnosis = textBox(information, "txtFinalDiagnosis");
  // Two columns of pairs, then the physician and the diagnosis across.
  auto* info = new QGridLayout(information);
  const std::pair<const char*, QWidget*> pairs[] = {{"Admission Date", txtADMDate},
                                                    {"Admission Time", txtADMTime},
                                                    {"Discharge Date", txtDcrDate},
                                                    {"Discharge Time", txtDcrTime},
                                                    {"Admission No.", txtIDnum},
                                                    {"Sex", txtSex},
                                                    {"Age", txtAge},
                                                    {"Civil Status", txtCS}};
  // Pair number "at" goes to row at/2, with its label in column (at%2)*2 and its box beside it.
  // For example, the fifth pair (at 4, Admission No.) lands in row 2, columns 0 and 1, and the
  // sixth (at 5, Sex) in row 2, columns 2 and 3.
  int at = 0;
  for (const auto& [caption, box] : pairs) {
    info->addWidget(new QLabel(QString::fromLatin1(caption), information), at / 2, (at % 2) * 2);
    info->addWidget(box, at / 2, (at % 2) * 2 + 1);
    ++at;
  }
  // The eight pairs fill rows 0 to 3, so the physician and the diagnosis take rows 4 and 5, with
  // their boxes spanning columns 1 to 3.
  info->addWidget(new QLabel(QStringLiteral("Attending Physician(s)"), information), 4, 0);
  info->addWidget(txtDoctors, 4, 1, 1, 3);
  info->addWidget(new QLabel(QStringLiteral("Final Diagnosis"), information), 5, 0);
  info->addWidget(txtFinalDiagnosis, 5, 1, 1, 3);
  auto* instructions = new QGroupBox(QStringLiteral("Discharge Instructions"), sheet);
  txtDCRInstructions = textBox(instructions, "txtDCRInstructions");
  (new QVBoxLayout(instructions))->addWidget(txtDCRInstructions);
  auto* medications = new QGroupBox(QStringLiteral("Discharge Medications"), sheet);
  txtDCRMedications = textBox(medications, "txtDCRMedications");
  txtCheckUp = ui::make<QLineEdit>(medications, QStringLiteral("txtCheckUp"));
  txtCheckInOn = ui::make<QLineEdit>(medications, QStringLiteral("txtCheckInOn"));
  auto* medicationsLayout = new QVBoxLayout(medications);
  medicationsLayout->addWidget(txtDCRMedications, 1);
  auto* checkUp = new QFormLayout;
  checkUp->addRow(QStringLiteral("Follow-up/Check-up With"), txtCheckUp);
  checkUp->addRow(QStringLiteral("On/In"), txtCheckInOn);
  medicationsLayout->addLayout(checkUp);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Built in the order 1 then 0, so Save && Print sits left of Exit, each after its picture; array
  // slot i still holds the button of index i.
  for (int i : {1, 0}) {
    imgOption[i] = ui::makeElement<QLabel>(sheet, QStringLiteral("imgOption"), i);
    lblExit[i] = ui::makeElement<QPushButton>(sheet, QStringLiteral("lblExit"), i,
                                              i == 0 ? QStringLiteral("E&xit") : QStringLiteral("Save && &Print"));
    buttons->addWidget(imgOption[i]);
    buttons->addWidget(lblExit[i]);
  }
  optionPictures = new ui::OptionPictures(this, {{imgOption[0], lblExit[0]}, {imgOption[1], lblExit[1]}});
  auto* texts = new QVBoxLayout;
  texts->addWidget(instructions, 1);
  texts->addWidget(medications, 1);
  AddEntryTab(sheet, information, texts, buttons);

  plan = new HomeCarePlanPage;
  plan->setObjectName(QStringLiteral("tabDcr_2"));
  tabDcr->addTab(plan, QStringLiteral("&Home Care Plan"));

  // The window's own Close is the plan's; the list's is not shown. Esc
  // closes the window whichever tabs are open (Form_KeyDown).
  cmdClose->hide();
  setCancelButton(nullptr);
  AddHeader(heading, imgPatient, lblPatient, imgLegend);
  resize(1000, 600);

  // Refresh reloads the whole window through LoadWindow, not the list alone.
  ui::connectGuarded(cmdRefreshList, &QToolButton::clicked, this, [this] { LoadWindow(); });
  ui::connectGuarded(imgLegend, &QToolButton::clicked, this, [this] { Unload(); });
  ui::connectGuarded(plan->cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
  ui::connectGuarded(lblExit[0], &QPushButton::clicked, this, [this] { Unload(); });
  ui::connectGuarded(lblExit[1], &QPushButton::clicked, this, [this] { SaveAndPrint(); });
  ui::connectGuarded(plan->cmdSave, &QPushButton::clicked, this, [this] { SaveHomeCarePlan(false); });
  ui::connectGuarded(plan->cmdSavePrint, &QPushButton::clicked, this, [this] { SaveHomeCarePlan(true); });
  ui::connectGuarded(plan->cmdShowdoctor, &QToolButton::clicked, this, [this] {
    // The look-up starts from an empty search text; focus moves on only when LookUpDoctor returns
    // true.
    if (plan->LookUpDoctor(QString())) focusNextChild();
  });
  ui::connectGuarded(tabDcr, &QTabWidget::currentChanged, this, [this](int index) {
    // Tab switches made through SelectTab are ignored while selectingTab_ is set. Only a switch to
    // the list tab reloads the window, and it then disables the sheet tab until a patient is
    // opened again.
    if (selectingTab_ || index != kListTab) return;
    LoadWindow();
    tabDcr->setTabEnabled(kSheetTab, false);
  });
}

void frmDCRInstructionMedicationSheet::Form_Load() {
  ui::guarded([this] { LoadWindow(); });
}

void frmDCRInstructionMedicationSheet::LoadWindow() {
  // The tab is selected before Form_Initialize; elsewhere than ZUV, LoadSavedSheet then moves to
  // the sheet tab when a chart is open.
  SelectTab(atZuv() ? kListTab : kPlanTab);
  Form_Initialize();
  if (atZuv()) {
    // Only ZUV fills the list and the plan's list.
    LoadInstructionList();
    plan->LoadPlanForList();
  }
}

// Every field of the admission shown is emptied, the final diagnosis, the
// follow-up and its date included: another admission never shows (nor
// saves) what the last one had.
void frmDCRInstructionMedicationSheet::ResetSheet() {
  // kept_ is emptied too, so transNum goes back to 0 and the next save compares against empty
  // texts.
  kept_ = Kept{};
  for (QLineEdit* b :
       {txtADMDate, txtADMTime, txtDcrDate, txtDcrTime, txtAge, txtSex, txtCS, txtDoctors, txtCheckUp, txtCheckInOn})
    b->clear();
  txtFinalDiagnosis->clear();
  txtDCRInstructions->clear();
  txtDCRMedications->clear();
  imgPatient->hide();
  lblPatient->hide();
  lblPatient->clear();
}

void frmDCRInstructionMedicationSheet::Form_Initialize() {
  ResetSheet();
  // The list tab exists only at ZUV; elsewhere it is both hidden and disabled.
  tabDcr->setTabVisible(kListTab, atZuv());
  tabDcr->setTabEnabled(kListTab, atZuv());
  tabDcr->setTabEnabled(kSheetTab, true);
  tabDcr->setTabEnabled(kPlanTab, true);
  // In patient mode the plan is filled from the open chart's admission, but only when that chart
  // exists and the search accepts its number. A failed check leaves the plan blank while both tabs
  // stay enabled.
  if (gOpenDischargeSheetForPatient) {
    const frmFinal* chart = ui::Forms::find<frmFinal>();
    if (chart && gPatientSearch && gPatientSearch->ValidateAdmission(chart->AdmissionNumber())) {
      clsAdmission& admission = gPatientSearch->Admission();
      admission.Refresh();
      const clsPatient& p = admission.Patient();
      // The name is built as "Last, First Middle" with each part trimmed. For example, "Ab ", "Cd"
      // and "Ef" give "Ab, Cd Ef".
      plan->txtName->setText(p.Lastname.trimmed() + QStringLiteral(", ") + p.FirstName.trimmed() + QStringLiteral(" ") +
                             p.MiddleName.trimmed());
      plan->txtAdmNum->setText(admission.IDNumber());
      txtIDnum->setText(plan->txtAdmNum->text());
      const clsDoctor& doctor = admission.AttendingDoctor1();
      // A doctor without a code shows blank, whatever name the record holds.
      plan->txtPhysician->setText(doctor.Code.isEmpty() ? QString() : doctor.CompleteName);
      txtDoctors->setText(plan->txtPhysician->text());
      // The server time is refreshed first, so the plan's order, document and receipt dates are
      // the server's current time.
      GetServerDateTime();
      plan->dtpOrder->setDate(gServerTime.date());
      plan->dtDocDate->setDateTime(gServerTime);
      plan->dtReceivedDate->setDateTime(gServerTime);
      plan->txtAge2->setText(admission.Age());
      txtAge->setText(plan->txtAge2->text());
      plan->LoadHomeCarePlan();
      lblPatient->setText(plan->txtName->text());
      lblPatient->show();
    }
  } else {
    // Outside patient mode, the sheet and plan stay disabled until a patient is opened from the
    // list.
    tabDcr->setTabEnabled(kSheetTab, false);
    tabDcr->setTabEnabled(kPlanTab, false);
  }
  if (!atZuv()) LoadSavedSheet();
}

// Outside ZUV the sheet is the open chart's patient; with no chart open it
// shows nobody and its tab stays disabled.
void frmDCRInstructionMedicationSheet::LoadSavedSheet() {
  GetServerDateTime();
  ResetSheet();
  const frmFinal* chart = ui::Forms::find<frmFinal>();
  if (!chart) {
    tabDcr->setTabEnabled(kSheetTab, false);
    return;
  }
  const ChartHeader header = chart->Header();
  // Both chart dates are text in month/day/year 12-hour form; they are parsed with that pattern
  // before being split into the date and time boxes.
  const QDateTime admitted = ParseVb(header.dateAdmitted, u"mm/dd/yyyy hh:mm:ss AM/PM");
  const QDateTime discharged = ParseVb(header.dateDischarged, u"mm/dd/yyyy hh:mm:ss AM/PM");
  ShowDateAndTime(txtADMDate, txtADMTime, admitted);
  ShowDateAndTime(txtDcrDate, txtDcrTime, discharged);
  txtIDnum->setText(header.idNum);
  lblPatient->setText(header.patientName);
  kept_.patientName = header.patientName;
  imgPatient->show();
  lblPatient->show();
  ShowSavedSheet();
  tabDcr->setTabEnabled(kSheetTab, true);
  // The sheet tab is enabled before it is selected.
  SelectTab(kSheetTab);
  txtDCRInstructions->setFocus();  // not the read-only boxes before it
}

// The admission's saved sheet into its boxes and what the save compares
// against; the result is empty when none is saved.
db::Recordset frmDCRInstructionMedicationSheet::ShowSavedSheet() {
  db::Recordset rs = GetDischargeSheet(txtIDnum->text().trimmed());
  if (!rs.empty()) {
    txtCS->setText(column(rs, "CivilStatus"));
    txtSex->setText(column(rs, "Sex"));
    txtAge->setText(column(rs, "Age"));
    txtDoctors->setText(column(rs, "physician"));
    txtFinalDiagnosis->setPlainText(column(rs, "FinalDiagnosis"));
    txtDCRInstructions->setPlainText(column(rs, "Instructions"));
    txtDCRMedications->setPlainText(column(rs, "Medications"));
    txtCheckUp->setText(column(rs, "CheckUpTo"));
    txtCheckInOn->setText(column(rs, "CheckUpInOn"));
    // The texts are kept from the boxes after filling, so SaveAndPrint compares against exactly
    // what the nurse started from.
    kept_.instructions = txtDCRInstructions->toPlainText();
    kept_.medications = txtDCRMedications->toPlainText();
    kept_.checkUpTo = txtCheckUp->text();
    kept_.checkUpInOn = txtCheckInOn->text();
    // TransNum identifies the saved sheet; it stays 0 when none was found.
    kept_.transNum = static_cast<int>(rs.firstValue(QStringLiteral("TransNum")).toInt());
  }
  return rs;
}

void frmDCRInstructionMedicationSheet::Form_KeyDown(QWidget*, int& keyCode, Qt::KeyboardModifiers shift) {
  // Only a bare Esc closes the window; Shift+Esc or Ctrl+Esc pass through. Setting keyCode to 0
  // stops the key from going further.
  if (keyCode != Qt::Key_Escape || shift != Qt::NoModifier) return;
  keyCode = 0;
  Unload();
}

void frmDCRInstructionMedicationSheet::Form_KeyPress(QWidget*, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
}

void frmDCRInstructionMedicationSheet::OpenListedPatient() {
  ListedPatient listed;
  // Nothing happens when no listed row is current.
  if (!CurrentListedPatient(listed)) return;
  GetServerDateTime();
  ResetSheet();
  // The chosen patient's own plan, never the last one's.
  plan->ClearPlan();
  ShowDateAndTime(txtADMDate, txtADMTime, listed.admitted);
  ShowDateAndTime(txtDcrDate, txtDcrTime, listed.discharged);
  txtIDnum->setText(listed.idNum);
  plan->txtAdmNum->setText(txtIDnum->text());
  kept_.patientName = listed.name;
  lblPatient->setText(kept_.patientName);
  plan->txtName->setText(kept_.patientName);
  imgPatient->show();
  lblPatient->show();
  const db::Recordset rs = ShowSavedSheet();
  // The plan's age and physician come from the saved sheet only at ZUV, and only when a sheet was
  // saved.
  if (!rs.empty() && atZuv()) {
    plan->txtAge2->setText(column(rs, "Age"));
    plan->txtPhysician->setText(column(rs, "physician"));
  }
  // The plan is loaded after its admission number box is set, since it belongs to that admission.
  plan->LoadHomeCarePlan();
  tabDcr->setTabEnabled(kSheetTab, true);
  tabDcr->setTabEnabled(kPlanTab, true);
  SelectTab(kSheetTab);
  txtDCRInstructions->setFocus();
}

void frmDCRInstructionMedicationSheet::SaveAndPrint() {
  const QString instructions = txtDCRInstructions->toPlainText().trimmed();
  const QString medications = txtDCRMedications->toPlainText().trimmed();
  // Text that is only whitespace counts as empty, so both boxes need real text.
  if (instructions.isEmpty() || medications.isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please enter discharge instructions and discharge medications."));
    return;
  }
  // Worked out before the validation, against the trimmed texts kept at load. For example, adding
  // only a trailing space leaves the flag false.
  const bool changed = instructions != kept_.instructions.trimmed() || medications != kept_.medications.trimmed() ||
                       txtCheckUp->text().trimmed() != kept_.checkUpTo.trimmed() ||
                       txtCheckInOn->text().trimmed() != kept_.checkUpInOn.trimmed();
  // When the validation is not accepted, nothing is saved or printed.
  if (!frmTransaction_UserValidation::askUntilAccepted(
          QStringLiteral("Selected transaction(s) will not be saved! \nAre you sure you want to save Discharge "
                         "Instructions and Medications?"),
          ui::Icon::Question))
    return;
  DischargeSheetValues v;
  v.idNum = txtIDnum->text().trimmed();
  v.instructions = instructions;
  v.medications = medications;
  // The user recorded is the one in gValidatedUserID after the validation.
  v.userId = gValidatedUserID.trimmed();
  v.checkUpTo = txtCheckUp->text().trimmed();
  v.checkUpInOn = txtCheckInOn->text().trimmed();
  v.changed = changed;
  // The number of the sheet that was loaded, or 0 when none was.
  v.transNum = kept_.transNum;
  UpdateDischargeSheet(v);
  ui::MessageBox::information(QStringLiteral("Discharge Instructions and Medications successfully saved."));
  // The report receives the admission number, the company, its first address line and the name
  // kept at load, in that order.
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\DischargeInstructions_MedicationSheet.rpt"),
             {txtIDnum->text().trimmed(), gCompany, gAddress1, kept_.patientName});
  ShowReport(false, QString(), false, true);
  // Reloading empties the sheet and returns to the starting tab.
  LoadWindow();
}

void frmDCRInstructionMedicationSheet::SaveHomeCarePlan(bool print) {
  // A false result means the plan was not saved, so nothing prints.
  if (!plan->SaveRevalidated({QStringLiteral("Selected transaction(s) will not be saved! \nAre you sure you want to "
                                             "save this Discharge Instructions and Medications?"),
                              ui::Icon::Information, QString(), ui::Icon::None}))
    return;
  if (!print) return;
  // The plan prints under its own admission number box.
  plan->PrintPlan(plan->txtAdmNum->text());
}
