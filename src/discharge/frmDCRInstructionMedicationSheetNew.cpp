/*
 * Builds and runs the newer discharge sheet. Medicines are picked into a grid through
 * MedicationGrid instead of typed, and the sheet adds a follow-up doctor look-up, a follow-up date
 * and a diet. In patient mode (gOpenDischargeSheetForPatient) the list tab is disabled and the
 * admission handed over through setSetIDNo goes straight into the entry and plan tabs. Otherwise
 * the list is filled and a patient is opened from it. Each load empties the entry and plan through
 * ResetEntry; LoadSavedSheet then fills them and keeps the saved texts and number in loaded_.
 * Saving writes the sheet and its medicine rows in one database transaction.
 */
#include "discharge/frmDCRInstructionMedicationSheetNew.h"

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
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "components/clsCodeSearch.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "discharge/HomeCarePlanPage.h"
#include "discharge/MedicationGrid.h"
#include "discharge/modDischargeSheetQueries.h"
#include "discharge/modRoomTransferQueries.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/OptionPictures.h"

namespace {

constexpr int kListTab = 0;
constexpr int kEntryTab = 1;
constexpr int kPlanTab = 2;
// The medicines page is the second tab of SSTab2, not of tabDcr.
constexpr int kMedicationsTab = 1;  // of the inner tabs
// Slots of lblExit and lblHomeCare.
enum Button { kClose = 0, kSavePrint = 1, kSaveDraft = 2 };

QString column(const db::Recordset& rs, const char* name) {
  const db::Value v = rs.firstValue(QString::fromLatin1(name));
  // A null value gives an empty string instead of the value's own text.
  return v.isNull() ? QString() : v.toString();
}

// Whether the result has the column, letter case aside.
bool HasField(const db::Recordset& rs, const QString& name) {
  // Field names are compared in upper case, so a field named "DIET" matches "Diet". A result
  // without the column returns false, and the diet box then stays as reset.
  for (int i = 0; i < rs.FieldCount(); ++i)
    if (rs.FieldName(i).toUpper() == name.toUpper()) return true;
  return false;
}

}  // namespace

frmDCRInstructionMedicationSheetNew::frmDCRInstructionMedicationSheetNew(QWidget* parent)
    : DischargeSheetForm(QStringLiteral("frmDCRInstructionMedicationSheetNew"), parent) {
  setKeyPreview(true);  // the apostrophe swallowed in every box
  lblInfo = ui::make<QLabel>(this, QStringLiteral("lblInfo"),
                             QStringLiteral("Discharge Instructions & Medications Sheet / Home Care Plan"));
  MakeHeaderParts(lblInfo, QStringLiteral("imgLegend_1"), QStringLiteral("Exit"));

  // Tab 1: the patient, the instructions and medicines, the follow-up.
  auto* entry = new QWidget;
  entry->setObjectName(QStringLiteral("tabDcr_1"));
  auto* information = new QGroupBox(QStringLiteral("Patient Information"), entry);
  txtIDnum = ReadOnlyLine(information, "txtIDnum");
  txtSex = ReadOnlyLine(information, "txtSex");
  txtAge = ReadOnlyLine(information, "txtAge");
  txtCS = ReadOnlyLine(information, "txtCS");
  txtDoctors = ReadOnlyLine(information, "txtDoctors");
  txtADMDate = ReadOnlyLine(information, "txtADMDate");
  txtADMTime = ReadOnlyLine(information, "txtADMTime");
  txtDcrDate = ReadOnlyLine(information, "txtDcrDate");
  txtDcrTime = ReadOnlyLine(information, "txtDcrTime");
  txtFinalDiagnosis = ui::make<QPlainTextEdit>(information, QStringLiteral("txtFinalDiagnosis"));
  // The final diagnosis is shown only here; it is not part of the save.
  txtFinalDiagnosis->setReadOnly(true);
  txtFinalDiagnosis->setTabChangesFocus(true);
  auto* info = new QFormLayout(information);
  info->addRow(QStringLiteral("Admission No."), txtIDnum);
  info->addRow(QStringLiteral("Sex"), txtSex);
  info->addRow(QStringLiteral("Age"), txtAge);
  info->addRow(QStringLiteral("Civil Status"), txtCS);
  info->addRow(QStringLiteral("Attending Physician(s)"), txtDoctors);
  info->addRow(QStringLiteral("Final Diagnosis"), txtFinalDiagnosis);
  info->addRow(QStringLiteral("Admission Date"), txtADMDate);
  info->addRow(QStringLiteral("Admission Time"), txtADMTime);
  info->addRow(QStringLiteral("Discharge Date"), txtDcrDate);
  info->addRow(QStringLiteral("Discharge Time"), txtDcrTime);

  SSTab2 = ui::make<QTabWidget>(entry, QStringLiteral("SSTab2"));
  auto* special = new QGroupBox(QStringLiteral("Discharge Instructions"));
  txtDCRInstructions = ui::make<QPlainTextEdit>(special, QStringLiteral("txtDCRInstructions"));
  txtDCRInstructions->setTabChangesFocus(true);
  (new QVBoxLayout(special))->addWidget(txtDCRInstructions);
  SSTab2->addTab(special, QStringLiteral("SPECIAL &INSTRUCTIONS"));
  auto* medicines = new QWidget;
  grdDrugs = ui::make<ui::FlexGrid>(medicines, QStringLiteral("grdDrugs"));
  txtEntry = ui::make<QLineEdit>(medicines, QStringLiteral("txtEntry"));
  cmdFind = ui::make<QToolButton>(medicines, QStringLiteral("cmdFind"));
  cmdFind->setText(QStringLiteral("..."));
  cmdFind->setToolTip(QStringLiteral("Find the medicine in the inventory"));
  (new QVBoxLayout(medicines))->addWidget(grdDrugs);
  SSTab2->addTab(medicines, QStringLiteral("DISCHARGE &MEDICATIONS"));
  // The entry box and find button are created on the medicines page but not added to its layout;
  // MedicationGrid is given all three controls.
  medications = new MedicationGrid(*grdDrugs, *txtEntry, *cmdFind, this);

  txtCheckUp = ui::make<QLineEdit>(entry, QStringLiteral("txtCheckUp"));
  cmdSearchDoctor = ui::make<QToolButton>(entry, QStringLiteral("cmdSearchDoctor"));
  cmdSearchDoctor->setToolTip(QStringLiteral("Show All Doctors"));
  cmdSearchDoctor->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  dtpFollowUp = ui::make<QDateEdit>(entry, QStringLiteral("dtpFollowUp"));
  dtpFollowUp->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
  dtpFollowUp->setCalendarPopup(true);
  txtDiet = ui::make<QLineEdit>(entry, QStringLiteral("txtDiet"));
  auto* doctor = new QHBoxLayout;
  doctor->addWidget(txtCheckUp, 1);
  doctor->addWidget(cmdSearchDoctor);
  auto* followUp = new QFormLayout;
  followUp->addRow(QStringLiteral("Follow-up/Check-&up with"), doctor);
  followUp->addRow(QStringLiteral("&On/In"), dtpFollowUp);
  followUp->addRow(QStringLiteral("&Diet:"), txtDiet);

  const char* exitCaptions[] = {"&Close", "Save && &Print", "Save as Dr&aft"};
  // Button i's picture sits in slot exitPictures[i]: Close 0, Save && Print 1, Save as Draft 4.
  // The plan's buttons use 3, 2 and 5, so imgOption holds six pictures across both rows.
  const int exitPictures[] = {0, 1, 4};
  auto* exitRow = new QHBoxLayout;
  exitRow->addStretch();
  // Built in the order 2, 1, 0, so the row reads Draft, Save && Print, Close from the left.
  for (int i : {2, 1, 0}) {
    imgOption[exitPictures[i]] = ui::makeElement<QLabel>(entry, QStringLiteral("imgOption"), exitPictures[i]);
    lblExit[i] = ui::makeElement<QPushButton>(entry, QStringLiteral("lblExit"), i, QString::fromUtf8(exitCaptions[i]));
    exitRow->addWidget(imgOption[exitPictures[i]]);
    exitRow->addWidget(lblExit[i]);
  }
  auto* texts = new QVBoxLayout;
  texts->addWidget(SSTab2, 1);
  texts->addLayout(followUp);
  AddEntryTab(entry, information, texts, exitRow);

  // Tab 2: the home care plan with this sheet's own buttons.
  plan = new HomeCarePlanPage;
  plan->setObjectName(QStringLiteral("tabDcr_2"));
  // The plan page's own buttons are hidden; the lblHomeCare buttons below take their place.
  for (QPushButton* b : {plan->cmdSave, plan->cmdSavePrint, plan->cmdClose}) b->hide();
  const char* planCaptions[] = {"C&lose", "Sa&ve && Print", "Save As D&raft"};
  const int planPictures[] = {3, 2, 5};
  for (int i : {2, 1, 0}) {
    imgOption[planPictures[i]] = ui::makeElement<QLabel>(plan, QStringLiteral("imgOption"), planPictures[i]);
    lblHomeCare[i] =
        ui::makeElement<QPushButton>(plan, QStringLiteral("lblHomeCare"), i, QString::fromUtf8(planCaptions[i]));
    plan->buttonRow->addWidget(imgOption[planPictures[i]]);
    plan->buttonRow->addWidget(lblHomeCare[i]);
  }
  tabDcr->addTab(plan, QStringLiteral("&Home Care Plan"));
  // Only the sheet's Close and Save && Print pairs are given to OptionPictures.
  optionPictures = new ui::OptionPictures(this, {{imgOption[0], lblExit[0]}, {imgOption[1], lblExit[1]}});

  AddHeader(lblInfo, imgPatient, lblPatient, imgLegend);
  resize(1100, 640);

  // Refresh reruns all of Form_Load, including resetting the entry.
  ui::connectGuarded(cmdRefreshList, &QToolButton::clicked, this, [this] { Form_Load(); });
  ui::connectGuarded(imgLegend, &QToolButton::clicked, this, [this] { Unload(); });
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
  ui::connectGuarded(lblExit[kClose], &QPushButton::clicked, this, [this] { Unload(); });
  ui::connectGuarded(lblExit[kSavePrint], &QPushButton::clicked, this, [this] { SaveSheet(kSavePrint); });
  ui::connectGuarded(lblExit[kSaveDraft], &QPushButton::clicked, this, [this] { SaveSheet(kSaveDraft); });
  ui::connectGuarded(lblHomeCare[kClose], &QPushButton::clicked, this, [this] { Unload(); });
  ui::connectGuarded(lblHomeCare[kSavePrint], &QPushButton::clicked, this, [this] { SaveHomeCarePlan(kSavePrint); });
  ui::connectGuarded(lblHomeCare[kSaveDraft], &QPushButton::clicked, this, [this] { SaveHomeCarePlan(kSaveDraft); });
  ui::connectGuarded(tabDcr, &QTabWidget::currentChanged, this, [this](int index) { UserChoseTab(index); });
  ui::connectGuarded(SSTab2, &QTabWidget::currentChanged, this, [this](int index) {
    // Each switch to the medicines tab calls PositionEntryBox with kDrugs and 1.
    if (index == kMedicationsTab) medications->PositionEntryBox(MedicationGrid::kDrugs, 1);
  });
  const auto pickDoctor = [](QLineEdit* box) {
    // A missing gCodeSearch throws std::logic_error with this message.
    if (!gCodeSearch) throw std::logic_error("The doctor list is not available.");
    // The search starts from the box's trimmed text; a false result leaves the box unchanged.
    if (!gCodeSearch->SearchListing(box->text().trimmed(), clsCodeSearch::kDoctors)) return false;
    const clsDoctorRecord& d = gCodeSearch->DoctorRecord();
    // The chosen doctor is written as "Last, First", without a middle name.
    box->setText(d.Lastname.trimmed() + QStringLiteral(", ") + d.FirstName.trimmed());
    return true;
  };
  ui::connectGuarded(cmdSearchDoctor, &QToolButton::clicked, this, [this, pickDoctor] {
    if (pickDoctor(txtCheckUp)) focusNextChild();
  });
  ui::setKeyPress(txtCheckUp, [this, pickDoctor](int& keyAscii) {
    if (keyAscii != '\r') return;
    // Setting keyAscii to 0 swallows the Enter.
    keyAscii = 0;
    ui::guarded([this, pickDoctor] {
      // Unlike the button, Enter moves focus on when no doctor is picked and leaves focus in the
      // box when one is.
      if (!pickDoctor(txtCheckUp)) focusNextChild();
    });
  });
  ui::connectGuarded(plan->cmdShowdoctor, &QToolButton::clicked, this, [this] {
    if (plan->LookUpDoctor(plan->txtDoc->text().trimmed())) focusNextChild();
  });
  // The plan's doctor is looked up on Enter only, as the sheet's is: a
  // look-up on every key would open the list at the first letter typed.
  ui::setKeyPress(plan->txtDoc, [this](int& keyAscii) {
    if (keyAscii != '\r') return;
    keyAscii = 0;
    ui::guarded([this] {
      if (plan->LookUpDoctor(plan->txtDoc->text().trimmed())) focusNextChild();
    });
  });
}

// The window is loaded before its caller hands over the admission, so the
// admission handed over in patient mode is loaded then.
void frmDCRInstructionMedicationSheetNew::setSetIDNo(const QString& idNum) {
  idNo_ = idNum;
  // Outside patient mode the number is only stored.
  if (gOpenDischargeSheetForPatient) Form_Load();
}

void frmDCRInstructionMedicationSheetNew::Form_KeyPress(QWidget*, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
}

QString frmDCRInstructionMedicationSheetNew::FollowUpText() const {
  // The date as text in kFollowUpFormat, the form LoadSavedSheet parses and the change check
  // compares.
  return dtpFollowUp->date().toString(QLatin1String(kFollowUpFormat));
}

void frmDCRInstructionMedicationSheetNew::Form_Load() {
  ui::guarded([this] {
    // Always runs first, so each load starts from an emptied entry.
    LoadCurrentPatient();
    if (!gOpenDischargeSheetForPatient) {
      LoadInstructionList();
      plan->LoadHomeCarePlan(false);
      ShowPrintButtons(true);
      // With no patient open yet, the plan's dates and the follow-up default to the server's time.
      GetServerDateTime();
      plan->dtpOrder->setDate(gServerTime.date());
      plan->dtDocDate->setDateTime(gServerTime);
      plan->dtReceivedDate->setDateTime(gServerTime);
      dtpFollowUp->setDate(gServerTime.date());
    } else {
      SelectTab(kEntryTab);
      tabDcr->setTabEnabled(kListTab, false);
      tabDcr->setTabEnabled(kEntryTab, true);
      tabDcr->setTabEnabled(kPlanTab, true);
      ShowPrintButtons(false);
      txtDCRInstructions->setFocus();  // not the read-only boxes before it
    }
    // With this parameter on, SetButtonStates shows the print buttons and hides the draft ones, in
    // either mode.
    if (Parameters().AllowPrintHCPDraft()) SetButtonStates();
  });
}

// Everything that belongs to one admission, the plan's included, emptied
// and the dates back to the server's time: another admission never shows
// (nor saves) what the last one had.
void frmDCRInstructionMedicationSheetNew::ResetEntry() {
  loaded_ = LoadedSheet{};
  for (QLineEdit* b : {txtADMDate, txtADMTime, txtDcrDate, txtDcrTime, txtDiet, txtAge, txtSex, txtCS, txtDoctors,
                       txtIDnum, txtCheckUp})
    b->clear();
  txtDCRInstructions->clear();
  txtFinalDiagnosis->clear();
  plan->ClearPlan();
  // Relies on gServerTime being current; every caller runs GetServerDateTime before this.
  dtpFollowUp->setDate(gServerTime.date());
  imgPatient->hide();
  lblPatient->hide();
  lblPatient->clear();
}

void frmDCRInstructionMedicationSheetNew::LoadCurrentPatient() {
  GetServerDateTime();
  ResetEntry();
  // Selected through SelectTab, so UserChoseTab ignores the switch and does not reload.
  SelectTab(kListTab);
  if (!gOpenDischargeSheetForPatient) {
    tabDcr->setTabEnabled(kEntryTab, false);
    tabDcr->setTabEnabled(kPlanTab, false);
    // An empty admission number is passed to empty the medicines grid.
    medications->LoadMedications(QString());
    return;
  }
  tabDcr->setTabEnabled(kListTab, false);
  if (gPatientSearch) {
    // The admission is refreshed before the handed-over number is checked.
    gPatientSearch->Admission().Refresh();
    // A number that fails the check leaves every box empty, but LoadSavedSheet still runs with the
    // empty admission number.
    if (gPatientSearch->ValidateAdmission(idNo_)) {
      const clsAdmission& a = gPatientSearch->Admission();
      const clsPatient& p = a.Patient();
      plan->txtName->setText(p.Lastname.trimmed() + QStringLiteral(", ") + p.FirstName.trimmed() + QStringLiteral(" ") +
                             p.MiddleName.trimmed());
      txtSex->setText(p.Sex);
      txtCS->setText(p.CivilStatus.Description);
      txtFinalDiagnosis->setPlainText(a.History().admittingdiagnosis);
      txtAge->setText(a.Age());
      plan->txtAge2->setText(a.Age());
      txtIDnum->setText(a.IDNumber());
      plan->txtAdmNum->setText(a.IDNumber());
      // The date boxes hold the date alone, the time boxes the time.
      txtADMDate->setText(FormatVb(a.AdmissionDate(), u"mm/dd/yyyy"));
      txtADMTime->setText(FormatVb(a.AdmissionDate(), u"hh:mm:ss AM/PM"));
      // An admission not yet discharged leaves the discharge boxes blank.
      if (a.DischargeDate().isValid()) {
        txtDcrDate->setText(FormatVb(a.DischargeDate(), u"mm/dd/yyyy"));
        txtDcrTime->setText(FormatVb(a.DischargeDate(), u"hh:mm:ss AM/PM"));
      }
      const clsDoctor& doctor = a.AttendingDoctor1();
      txtDoctors->setText(doctor.Code.isEmpty() ? QString() : doctor.CompleteName);
      plan->txtPhysician->setText(txtDoctors->text());
    }
  }
  // The saved sheet's sex, civil status, age, physician and diagnosis replace what the admission
  // filled in.
  LoadSavedSheet();
  SelectTab(kEntryTab);
  tabDcr->setTabEnabled(kEntryTab, true);
  tabDcr->setTabEnabled(kPlanTab, true);
  ShowPrintButtons(false);
}

void frmDCRInstructionMedicationSheetNew::OpenListedPatient() {
  ListedPatient listed;
  if (!CurrentListedPatient(listed)) return;
  GetServerDateTime();
  ResetEntry();
  ShowDateAndTime(txtADMDate, txtADMTime, listed.admitted);
  ShowDateAndTime(txtDcrDate, txtDcrTime, listed.discharged);
  txtIDnum->setText(listed.idNum);
  plan->txtAdmNum->setText(txtIDnum->text());
  plan->txtName->setText(listed.name);
  lblPatient->setText(listed.name);
  imgPatient->show();
  lblPatient->show();
  LoadSavedSheet();
  tabDcr->setTabEnabled(kEntryTab, true);
  tabDcr->setTabEnabled(kPlanTab, true);
  SelectTab(kEntryTab);
  txtDCRInstructions->setFocus();
}

void frmDCRInstructionMedicationSheetNew::LoadSavedSheet() {
  const db::Recordset rs = GetDischargeSheet(txtIDnum->text().trimmed());
  if (!rs.empty()) {
    txtCS->setText(column(rs, "CivilStatus"));
    txtSex->setText(column(rs, "Sex"));
    txtAge->setText(column(rs, "Age"));
    txtDoctors->setText(column(rs, "physician"));
    txtFinalDiagnosis->setPlainText(column(rs, "FinalDiagnosis"));
    txtDCRInstructions->setPlainText(column(rs, "Instructions"));
    txtCheckUp->setText(column(rs, "CheckUpTo"));
    // The stored follow-up text is parsed with kFollowUpFormat; an empty or unparsable value keeps
    // the server date set by ResetEntry.
    const QDate followUp = QDate::fromString(column(rs, "CheckUpInOn").trimmed(), QLatin1String(kFollowUpFormat));
    if (followUp.isValid()) dtpFollowUp->setDate(followUp);
    // These are kept from the record's raw values, not from the boxes.
    loaded_.instructions = column(rs, "Instructions");
    loaded_.checkUpTo = column(rs, "CheckUpTo");
    loaded_.checkUpInOn = column(rs, "CheckUpInOn");
    loaded_.transNum = static_cast<int>(rs.firstValue(QStringLiteral("TransNum")).toInt());
    // The diet box is filled only when the result has a Diet column.
    if (HasField(rs, QStringLiteral("Diet"))) txtDiet->setText(column(rs, "Diet"));
    plan->txtAge2->setText(column(rs, "Age"));
    plan->txtPhysician->setText(column(rs, "physician"));
    // The plan's doctor starts as the follow-up doctor.
    plan->txtDoc->setText(column(rs, "CheckUpTo"));
  }
  // Both the plan and the medicines are loaded even when no sheet is saved.
  plan->LoadHomeCarePlan(false);
  medications->LoadMedications(txtIDnum->text());
}

void frmDCRInstructionMedicationSheetNew::ShowPrintButtons(bool print) {
  // With print true, both Save && Print buttons and pictures 1 and 2 show, while the draft buttons
  // and pictures 4 and 5 hide; false does the reverse. The Close buttons are untouched.
  lblExit[kSavePrint]->setVisible(print);
  imgOption[1]->setVisible(print);
  lblHomeCare[kSavePrint]->setVisible(print);
  imgOption[2]->setVisible(print);
  lblExit[kSaveDraft]->setVisible(!print);
  imgOption[4]->setVisible(!print);
  lblHomeCare[kSaveDraft]->setVisible(!print);
  imgOption[5]->setVisible(!print);
}

void frmDCRInstructionMedicationSheetNew::SetButtonStates() {
  ShowPrintButtons(true);
}

// Only the nurse's own choice of the list tab resets the entry.
void frmDCRInstructionMedicationSheetNew::UserChoseTab(int index) {
  if (selectingTab_ || index != kListTab) return;
  // LoadCurrentPatient re-enables the entry tab in patient mode; the lines below fix the entry tab
  // and buttons for each mode.
  LoadCurrentPatient();
  if (gOpenDischargeSheetForPatient) {
    tabDcr->setTabEnabled(kEntryTab, true);
    ShowPrintButtons(false);
  } else {
    tabDcr->setTabEnabled(kEntryTab, false);
  }
  if (Parameters().AllowPrintHCPDraft()) SetButtonStates();
}

// The sheet and its medicines are stored together or not at all.
void frmDCRInstructionMedicationSheetNew::SaveSheet(int index) {
  // Worked out before the validation. With no saved sheet, the kept follow-up text is empty while
  // FollowUpText always has a date, so a first save always counts as changed.
  const bool changed = loaded_.instructions.trimmed() != txtDCRInstructions->toPlainText().trimmed() ||
                       loaded_.checkUpTo.trimmed() != txtCheckUp->text().trimmed() ||
                       loaded_.checkUpInOn.trimmed() != FollowUpText();
  // Only the instructions are required; the medicines grid may be empty.
  if (txtDCRInstructions->toPlainText().trimmed().isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please enter discharge instructions."));
    return;
  }
  if (!frmTransaction_UserValidation::askUntilAccepted(
          QStringLiteral("Selected transaction(s) will not be saved! \nAre you sure you want to save Discharge "
                         "Instructions and Medications?"),
          ui::Icon::Question))
    return;
  DischargeSheetValues v;
  v.idNum = txtIDnum->text().trimmed();
  v.instructions = txtDCRInstructions->toPlainText().trimmed();
  v.userId = gValidatedUserID.trimmed();
  v.checkUpTo = txtCheckUp->text().trimmed();
  v.checkUpInOn = FollowUpText();
  v.changed = changed;
  v.transNum = loaded_.transNum;
  // Only this sheet sets withDiet, so the diet is sent as typed, untrimmed.
  v.withDiet = true;
  v.diet = txtDiet->text();
  {
    // On the error path the block is left without commit, so the sheet update is not committed
    // either.
    db::Transaction tx(sqlConnection());
    UpdateDischargeSheet(v);
    try {
      // The medicine rows are replaced under the same user as the sheet.
      ReplaceDischargeMedications(txtIDnum->text(), medications->Rows(), v.userId, MedicationGrid::AtKev());
    } catch (const db::Error& e) {
      ui::showErrorBox(e.message(), &e, QStringLiteral("Notification"), ui::Icon::Information,
                       QStringLiteral("Please notify your IT department."));
      return;
    }
    tx.commit();
  }
  ui::MessageBox::information(QStringLiteral("Discharge Instructions and Medications successfully saved."));
  // A draft closes the window without printing.
  if (index == kSaveDraft) {
    Unload();
    return;
  }
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\DischargeInstructions_MedicationSheetNew.rpt"),
             {txtIDnum->text().trimmed(), gCompany, gAddress1});
  ShowReport(false, QString(), false, true);
  // After printing, the window reloads from the start.
  Form_Load();
}

void frmDCRInstructionMedicationSheetNew::SaveHomeCarePlan(int index) {
  // A declined or failed save returns here and leaves the window open.
  if (!plan->SaveRevalidated({QStringLiteral("Selected transaction(s) will not be saved! \nAre you sure you want to "
                                             "save Home Care Plan record?"),
                              ui::Icon::Question, QStringLiteral("Warning"), ui::Icon::Critical}))
    return;
  // The plan prints under the sheet's admission number box.
  if (index == kSavePrint) {
    plan->PrintPlan(txtIDnum->text());
  }
  // After a plan save the window closes, whichever button was pressed.
  Unload();
}
