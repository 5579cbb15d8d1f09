/*
 * Lists the station's patients awaiting discharge and, once a nurse chooses one, either discharges
 * that admission or, with gNurseResultDispositionOnly on, saves only its final diagnosis, result,
 * disposition and reasons. Choosing a row (double click or Enter) fills the second tab from the
 * grid row, the stored codes and the admission's history. The Discharge/Save button runs
 * SaveChoices, which checks the stay rule, the date, the diagnosis, the codes and the reasons in
 * turn, then writes everything in one transaction. Going back to the list tab, or finishing a
 * save, reruns LoadWindow, which clears the per-patient members and reloads the list.
 */
#include "discharge/frmDischargeComm.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "components/clsPatientSearch.h"
#include "core/AdmissionMoves.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Value.h"
#include "discharge/DischargeChoices.h"
#include "discharge/StayChecks.h"
#include "discharge/modDischargeQueries.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/OptionPictures.h"
#include "ui/WindowPlacement.h"

namespace {

// Grid columns: 0 fixed, then the procedure's columns by position.
enum Column {
  kIdNum = 1,
  kPatientName = 3,
  kAdmissionDate = 6,
  kRoom = 7,
  kAttendingDoctor = 8,
};
// Widths by column index; a zero width hides the column, so the id, admission date, room and
// doctor are read from cells the nurse never sees.
constexpr int kColumnWidths[] = {0, 0, 0, 2800, 2000, 2000, 0, 0, 0, 2000};
// Cells in these columns are reformatted after binding; an index past the recordset's last column
// is skipped.
constexpr int kDateColumns[] = {4, 5, 6, 9};
// Used both to write the list dates and to parse the admission date back in
// mshFlexDcrList_DblClick, so the two always agree.
constexpr auto kListDateTime = u"mm/dd/yyyy hh:mm:ss AM/PM";

// Throws db::Error instead of dereferencing a null gPatientSearch.
clsPatientSearch& patientSearch() {
  if (!gPatientSearch) throw db::Error(QStringLiteral("The patient search is not available."));
  return *gPatientSearch;
}

}  // namespace

frmDischargeComm::frmDischargeComm(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmDischargeComm"));
  setCaption(QStringLiteral("List of Patients for Discharge"));
  setKeyPreview(true);  // F2, and the apostrophe swallowed in every box

  imgPatient = ui::make<QLabel>(this, QStringLiteral("imgPatient"));
  imgPatient->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(24, 24));
  lblPatient = ui::make<QLabel>(this, QStringLiteral("lblPatient"));
  QFont bold = lblPatient->font();
  bold.setBold(true);
  lblPatient->setFont(bold);
  imgLegend = ui::make<QToolButton>(this, QStringLiteral("imgLegend"));
  imgLegend->setText(QStringLiteral("Exit"));
  imgLegend->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  imgLegend->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  imgLegend->setFocusPolicy(Qt::NoFocus);  // Close is the keyboard's way out

  tabDcr = ui::make<QTabWidget>(this, QStringLiteral("tabDcr"));
  mshFlexDcrList = ui::make<ui::FlexGrid>(this, QStringLiteral("mshFlexDcrList"));
  mshFlexDcrList->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshFlexDcrList->setTabKeyNavigation(false);  // Tab leaves the list for the buttons
  tabDcr->addTab(mshFlexDcrList, QStringLiteral("List of Patients for Discharge"));

  // Second tab, kept disabled by LoadWindow until a row is chosen and nurses may discharge.
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tabDcr_1"));
  fraInformation = new QGroupBox(QStringLiteral("Discharge Information"), page);
  fraInformation->setObjectName(QStringLiteral("fraInformation"));
  txtADMDate = ui::make<QLineEdit>(fraInformation, QStringLiteral("txtADMDate"));
  txtADMTime = ui::make<QLineEdit>(fraInformation, QStringLiteral("txtADMTime"));
  for (QLineEdit* e : {txtADMDate, txtADMTime}) e->setReadOnly(true);
  dtpDCR = ui::makeElement<QDateTimeEdit>(fraInformation, QStringLiteral("dtpDCR"), 0);
  dtpDCR->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
  lblDischargeDate =
      ui::make<QLabel>(fraInformation, QStringLiteral("lblDischargeDate"), QStringLiteral("Discharge Date"));
  lblDischargeTime =
      ui::make<QLabel>(fraInformation, QStringLiteral("lblDischargeTime"), QStringLiteral("Discharge Time"));
  lblDischargeDate->setBuddy(dtpDCR);
  auto* information = new QFormLayout(fraInformation);
  information->addRow(QStringLiteral("Admission Date"), txtADMDate);
  information->addRow(QStringLiteral("Admission Time"), txtADMTime);
  information->addRow(lblDischargeDate, dtpDCR);
  // dtpDCR already holds both date and time; this row keeps the time label so LoadWindow can hide
  // it along with the date.
  information->addRow(lblDischargeTime, new QWidget(fraInformation));
  fraFinalDiagnosis = new QGroupBox(QStringLiteral("Final Diagnosis"), page);
  fraFinalDiagnosis->setObjectName(QStringLiteral("fraFinalDiagnosis"));
  txtFinalDiagnosis = ui::make<QPlainTextEdit>(fraFinalDiagnosis, QStringLiteral("txtFinalDiagnosis"));
  txtFinalDiagnosis->setTabChangesFocus(true);
  (new QVBoxLayout(fraFinalDiagnosis))->addWidget(txtFinalDiagnosis);
  // Holds the chosen admission id as well as the result, disposition and reason controls;
  // SaveChoices reads the admission back from here.
  choices = new DischargeChoices(DischargeChoices::Window::Ward, page);
  auto* top = new QHBoxLayout;
  top->addWidget(fraInformation);
  top->addWidget(fraFinalDiagnosis, 1);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->addLayout(top);
  pageLayout->addWidget(choices, 1);
  tabDcr->addTab(page, QStringLiteral("Discharge Patient"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Built as 1 then 0 so Discharge sits left of Close; both arrays are indexed 0 for Close and 1
  // for Discharge/Save.
  for (int i : {1, 0}) {
    imgOption[i] = ui::makeElement<QLabel>(this, QStringLiteral("imgOption"), i);
    lblExit[i] = ui::makeElement<QPushButton>(this, QStringLiteral("lblExit"), i,
                                              i == 0 ? QStringLiteral("Close") : QStringLiteral("Discharge"));
    buttons->addWidget(imgOption[i]);
    buttons->addWidget(lblExit[i]);
  }
  optionPictures = new ui::OptionPictures(this, {{imgOption[0], lblExit[0]}, {imgOption[1], lblExit[1]}});
  setDefaultButton(lblExit[1]);
  setCancelButton(lblExit[0]);
  // Lets eventFilter reset the option pictures when the mouse moves over or presses on the tab
  // bar.
  tabDcr->tabBar()->installEventFilter(this);

  auto* header = new QHBoxLayout;
  header->addWidget(imgPatient);
  header->addWidget(lblPatient, 1);
  header->addWidget(imgLegend);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addWidget(tabDcr, 1);
  layout->addLayout(buttons);
  resize(900, 600);
  setTabOrder(mshFlexDcrList, lblExit[1]);
  setTabOrder(lblExit[1], lblExit[0]);

  // i is captured by value so each button passes its own index.
  for (int i = 0; i < 2; ++i)
    ui::connectGuarded(lblExit[i], &QPushButton::clicked, this, [this, i] { lblExit_Click(i); });
  ui::connectGuarded(imgLegend, &QToolButton::clicked, this, [this] { Unload(); });
  ui::connectGuarded(mshFlexDcrList, &ui::FlexGrid::DblClick, this, &frmDischargeComm::mshFlexDcrList_DblClick);
  // Enter or Return is consumed and treated as a double click on the current row; any other key
  // passes through unchanged.
  connect(mshFlexDcrList, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, Qt::KeyboardModifiers) {
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) return;
    keyCode = 0;  // the row the keyboard is on is chosen, as a double click chooses
    ui::guarded([this] { mshFlexDcrList_DblClick(); });
  });
  // Every tab change goes to tabDcr_Click, which reloads only when the list tab becomes current.
  ui::connectGuarded(tabDcr, &QTabWidget::currentChanged, this, &frmDischargeComm::tabDcr_Click);
}

void frmDischargeComm::Form_Load() {
  ui::guarded([this] { LoadWindow(); });
}

void frmDischargeComm::LoadWindow() {
  // setCurrentIndex(0) below emits currentChanged, and tabDcr_Click skips its own LoadWindow while
  // this is true; the rollback restores the old value even if a step throws.
  const QScopedValueRollback guard(loading_, true);
  choices->setAdmission(QString());
  room_.clear();
  attendingDoctor_.clear();
  loadedFinalDiagnosis_.clear();
  admissionDate_ = QDateTime();
  txtADMDate->clear();
  txtADMTime->clear();
  txtFinalDiagnosis->clear();
  tabDcr->setCurrentIndex(0);
  tabDcr->setTabEnabled(1, false);
  // Re-enabled only by choosing a row while gIsAllowNurseToDischarge is on.
  lblExit[1]->setEnabled(false);
  imgPatient->hide();
  lblPatient->clear();
  lblPatient->hide();
  choices->clearChoices();
  choices->resetReasons();  // whoever is chosen next starts without the last one's
  choices->setRestoring(false);
  LoadDischargeList();
  // Cleared on every reload so an F2 override never carries over to the next patient.
  overridden_ = false;

  // In result/disposition-only mode the discharge date is hidden, the button reads Save and
  // SaveChoices routes to SaveResultAndDisposition.
  const bool dischargeMode = !gNurseResultDispositionOnly;
  lblDischargeDate->setVisible(dischargeMode);
  lblDischargeTime->setVisible(dischargeMode);
  dtpDCR->setVisible(dischargeMode);
  lblExit[1]->setText(dischargeMode ? QStringLiteral("Discharge") : QStringLiteral("Save"));
  tabDcr->setTabText(1, dischargeMode ? QStringLiteral("Discharge Patient") : QStringLiteral("Discharge Information"));
  fraInformation->setTitle(dischargeMode ? QStringLiteral("Discharge Information")
                                         : QStringLiteral("Admission Information"));
  // Chooses between the combo layout, filled here with the offered names, and the option layout;
  // ReadCodes reads whichever is active.
  const bool combos = IsShowNewResultAllowed();
  choices->setComboLayout(combos);
  if (combos) choices->fillCombos(OfferedResults(), OfferedDispositions());
  // The keys start on the first patient: Down moves along, Enter chooses.
  if (mshFlexDcrList->isEnabled()) {
    // Row 1 is the first data row; row 0 is the fixed header.
    mshFlexDcrList->setCurrentCell(1, kPatientName);
    mshFlexDcrList->setFocus();
  }
}

// Resetting to 2 rows and 10 columns means an empty list shows one blank row with the grid
// disabled, which mshFlexDcrList_DblClick then ignores.
void frmDischargeComm::LoadDischargeList() {
  mshFlexDcrList->Clear();
  mshFlexDcrList->setRows(2);
  mshFlexDcrList->setCols(10);
  const db::Recordset rs = GetPatientsForDischarge(gStationID.trimmed());
  if (rs.empty()) {
    mshFlexDcrList->setEnabled(false);
  } else {
    mshFlexDcrList->bindRecordset(rs);
    // Stored date values are rewritten in kListDateTime, so column 6 can be parsed back with the
    // same pattern.
    for (int row = 1; row < mshFlexDcrList->Rows(); ++row)
      for (int col : kDateColumns)
        if (col < mshFlexDcrList->Cols())
          mshFlexDcrList->setTextMatrix(row, col, FormatStoredVb(mshFlexDcrList->TextMatrix(row, col), kListDateTime));
    mshFlexDcrList->setEnabled(true);
  }
  // Widths go only to columns that exist; with 8 columns bound, widths 0 to 7 are set and the rest
  // unused.
  for (int col = 0; col < int(std::size(kColumnWidths)) && col < mshFlexDcrList->Cols(); ++col)
    mshFlexDcrList->setColWidth(col, kColumnWidths[col]);
  ui::fitGridToColumns(*mshFlexDcrList);
}

void frmDischargeComm::mshFlexDcrList_DblClick() {
  const int row = mshFlexDcrList->Row();
  // Ignores the header row, positions outside the grid and the disabled empty list.
  if (!mshFlexDcrList->isEnabled() || row < 1 || row >= mshFlexDcrList->Rows()) return;
  // Called before gServerTime is read below as the discharge date's upper bound and starting
  // value.
  GetServerDateTime();
  choices->setAdmission(QString());
  room_.clear();
  attendingDoctor_.clear();
  loadedFinalDiagnosis_.clear();
  txtADMDate->clear();
  txtADMTime->clear();
  txtFinalDiagnosis->clear();
  imgPatient->hide();
  lblPatient->clear();
  lblPatient->hide();
  choices->setRestoring(true);

  admissionDate_ = ParseVb(mshFlexDcrList->TextMatrix(row, kAdmissionDate), kListDateTime);
  txtADMDate->setText(FormatVb(admissionDate_, u"MM/DD/YYYY"));
  txtADMTime->setText(FormatVb(admissionDate_, u"hh:mm:ss AM/PM"));
  // The picker cannot go earlier than admission; if the cell does not parse, the floor falls back
  // to 1900-01-01.
  dtpDCR->setMinimumDateTime(admissionDate_.isValid() ? admissionDate_ : QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
  dtpDCR->setMaximumDateTime(gServerTime);
  dtpDCR->setDateTime(gServerTime);
  const QString idNum = mshFlexDcrList->TextMatrix(row, kIdNum).trimmed();
  choices->setAdmission(idNum);
  room_ = mshFlexDcrList->TextMatrix(row, kRoom).trimmed();
  attendingDoctor_ = mshFlexDcrList->TextMatrix(row, kAttendingDoctor).trimmed();
  lblPatient->setText(mshFlexDcrList->TextMatrix(row, kPatientName).trimmed());
  imgPatient->show();
  lblPatient->show();

  // Codes already stored for this admission are shown again; disposition 2 also reloads the
  // transfer reason and destination, 5 the HAMA reason, matching what ReasonsGiven demands for
  // those codes.
  const QString resultCode = GetResultID(idNum);
  const QString dispositionCode = GetDispositionID(idNum);
  if (choices->comboLayout()) {
    choices->cboDisposition->setEditText(GetDispositionName(dispositionCode));
    choices->cboResult->setEditText(GetResultName(resultCode));
  }
  choices->restoreResult(resultCode);
  if (dispositionCode.trimmed() == QLatin1String("2")) {
    choices->txtReason->setPlainText(GetReasonReferredTo(idNum));
    choices->txtTransferTo->setText(GetTransferredTo(idNum));
  } else if (dispositionCode.trimmed() == QLatin1String("5")) {
    choices->txtReason->setPlainText(GetHamaReason(idNum));
  }
  choices->restoreDisposition(dispositionCode);

  // When the admission does not validate, the diagnosis box and loadedFinalDiagnosis_ stay empty.
  clsPatientSearch& search = patientSearch();
  if (search.ValidateAdmission(idNum)) {
    search.Admission().Refresh();
    loadedFinalDiagnosis_ = search.Admission().History().FinalDiagnosis;
    txtFinalDiagnosis->setPlainText(loadedFinalDiagnosis_);
  }
  // Without this flag the patient's name and data still show, but tab 1 and the button stay
  // disabled, so SaveChoices returns at its first check.
  if (gIsAllowNurseToDischarge) {
    tabDcr->setTabEnabled(1, true);
    lblExit[1]->setEnabled(true);
    tabDcr->setCurrentIndex(1);
    txtFinalDiagnosis->setFocus();
  }
}

void frmDischargeComm::tabDcr_Click(int index) {
  if (index == 0 && !loading_) LoadWindow();
}

// Index 0 closes; any other index saves.
void frmDischargeComm::lblExit_Click(int index) {
  if (index == 0) {
    Unload();
    return;
  }
  SaveChoices();
}

// Each check below shows its own message and returns, so nothing is written until all of them
// pass.
void frmDischargeComm::SaveChoices() {
  const QString idNum = choices->admission();
  if (idNum.isEmpty() || !tabDcr->isTabEnabled(1)) return;  // no patient chosen

  // The 24-hour stay rule, waived by the choices the nurse makes now (in
  // the combo layout the combos, not the hidden options restored from the
  // saved codes).
  const bool exempt = choices->comboLayout()
                          ? ExemptFromStayRule(FindResultID(choices->cboResult->currentText()),
                                               FindDispositionID(choices->cboDisposition->currentText()))
                          : ExemptFromStayRule(choices->chosenResultCode(), choices->chosenDispositionCode());
  // overridden_ is cleared whether or not the rule stops the save, so one F2 override allows
  // exactly one attempt.
  const bool stop = PhilHealthStayStops(idNum, overridden_, exempt);
  overridden_ = false;  // an override serves one save
  if (stop) return;

  // The date is only checked when actually discharging, since the picker is hidden otherwise.
  if (!gNurseResultDispositionOnly && !IsValidDischargeDate(dtpDCR->dateTime(), admissionDate_)) {
    ui::MessageBox::exclamation(QStringLiteral("Invalid discharge date."));
    return;
  }
  QString diagnosis = txtFinalDiagnosis->toPlainText();
  // Line breaks are dropped only for this emptiness test, so "\r\n\r\n" counts as empty; the saved
  // text keeps them and is just trimmed.
  diagnosis.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
  if (diagnosis.trimmed().isEmpty()) {
    ui::MessageBox::critical(QStringLiteral("Please enter FINAL DIAGNOSIS."));
    txtFinalDiagnosis->setFocus();
    // An emptied box gets the diagnosis loaded from the admission back, when there was one.
    if (!loadedFinalDiagnosis_.trimmed().isEmpty()) txtFinalDiagnosis->setPlainText(loadedFinalDiagnosis_);
    return;
  }
  QString resultCode, dispositionCode;
  if (!ReadCodes(resultCode, dispositionCode) || !ReasonsGiven(dispositionCode)) return;
  if (gNurseResultDispositionOnly)
    SaveResultAndDisposition(resultCode, dispositionCode);
  else
    Discharge(resultCode, dispositionCode);
}

// In the combo layout the typed names are mapped to codes, and an empty code means the name
// matched nothing offered; in the option layout the chosen codes are taken directly. Returns false
// after showing a message.
bool frmDischargeComm::ReadCodes(QString& resultCode, QString& dispositionCode) {
  if (choices->comboLayout()) {
    const QString result = choices->cboResult->currentText();
    const QString disposition = choices->cboDisposition->currentText();
    if (result.trimmed().isEmpty() || disposition.trimmed().isEmpty()) {
      ui::MessageBox::critical(QStringLiteral("Please provide RESULT and DISPOSITION."));
      return false;
    }
    resultCode = choices->LookupResultID(result);
    dispositionCode = choices->LookupDispositionID(disposition);
    if (resultCode.isEmpty()) {
      ui::MessageBox::critical(QStringLiteral("Invalid selection for RESULT."));
      return false;
    }
    if (dispositionCode.isEmpty()) {
      ui::MessageBox::critical(QStringLiteral("Invalid selection for DISPOSITION."));
      return false;
    }
    return true;
  }
  resultCode = choices->chosenResultCode();
  if (resultCode.isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please choose discharge result for the patient."));
    return false;
  }
  dispositionCode = choices->chosenDispositionCode();
  if (dispositionCode.isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please choose discharge disposition for the patient."));
    return false;
  }
  return true;
}

// Disposition 2 needs a reason and a destination, 5 a reason, each only when the parameters ask
// for it; every other code passes.
bool frmDischargeComm::ReasonsGiven(const QString& dispositionCode) {
  const clsParameters& p = Parameters();
  if (dispositionCode == QLatin1String("2") && p.AskForReasonTransfer()) {
    if (!choices->ValidateReasonText(QStringLiteral("reason for transfer"))) return false;
    if (choices->txtTransferTo->text().trimmed().isEmpty()) {
      ui::MessageBox::critical(QStringLiteral("Please provide where patient was transferred to."));
      // Shows the reason frame so the nurse can see the empty destination box.
      choices->frReason->show();
      return false;
    }
  }
  if (dispositionCode == QLatin1String("5") && p.AskForHAMADetails())
    return choices->ValidateReasonText(QStringLiteral("reason for DAMA/HAMA"));
  return true;
}

// Saved and reported in that order: the message never holds the
// transaction (nor, on the embedded engine, every workstation's writes)
// open, and a commit that fails is reported as the failure it is.
void frmDischargeComm::SaveResultAndDisposition(const QString& resultCode, const QString& dispositionCode) {
  // Returns without writing if the user cancels the validation prompt.
  if (!frmTransaction_UserValidation::askUntilAccepted(QStringLiteral("Do you really want to save this information?"),
                                                       ui::Icon::Question))
    return;
  const QString idNum = choices->admission();
  {
    // All four writes share one transaction; if any throws, commit is never reached.
    db::Transaction tx(sqlConnection());
    UpdateFinalDiagnosis(idNum, txtFinalDiagnosis->toPlainText().trimmed());
    UpdateResultDisposition(idNum, resultCode, dispositionCode);
    choices->SaveReasons(dispositionCode);
    WriteLogRow(resultCode, dispositionCode);
    tx.commit();
  }
  ui::MessageBox::information(QStringLiteral("Information successfully saved."));
  // Reload clears the chosen patient and shows the refreshed list.
  LoadWindow();
}

void frmDischargeComm::Discharge(const QString& resultCode, const QString& dispositionCode) {
  // The date is taken from the picker before either prompt is shown.
  const QString dischargeDate = FormatVb(dtpDCR->dateTime(), u"mm/dd/yyyy hh:mm:ss AM/PM");
  if (ui::MessageBox::show(QStringLiteral("The patient is about to be discharged. Do you want to proceed?"),
                           ui::Buttons::YesNo, ui::Icon::Critical, QStringLiteral("WARNING")) != ui::Answer::Yes)
    return;
  if (!frmTransaction_UserValidation::askUntilAccepted(
          QStringLiteral(
              "Selected patient will not be discharged. \r\nAre you sure you want to discharge this patient?"),
          ui::Icon::Question))
    return;
  const QString idNum = choices->admission();
  bool discharged = false;
  {
    db::Transaction tx(sqlConnection());
    // A false return means the discharge itself did not happen; the diagnosis, billing date,
    // reasons and log are then not written and the transaction is left uncommitted.
    discharged = patientSearch().Admission().DischargePatient(idNum, dischargeDate, resultCode, dispositionCode,
                                                              gValidatedUserID.trimmed(), room_, attendingDoctor_);
    if (discharged) {
      UpdateFinalDiagnosis(idNum, txtFinalDiagnosis->toPlainText().trimmed());
      // The billing date is touched only when gAutoBillingDate is on.
      if (gAutoBillingDate) SetBillingDateIfEmpty(idNum);
      choices->SaveReasons(dispositionCode);
      WriteLogRow(resultCode, dispositionCode);
      tx.commit();
    }  // else nothing was written: rolled back
  }
  if (discharged) {
    ui::MessageBox::information(QStringLiteral("Patient successfully discharged."));
    // Announced only after the commit and the success message.
    AnnounceAdmissionMoved(idNum);
  } else {
    ui::MessageBox::exclamation(
        QStringLiteral("The patient was not discharged: the admission may have been discharged meanwhile at another "
                       "workstation."));
  }
  LoadWindow();
}

// One log row holding the codes, trimmed diagnosis, reason text and transfer destination; it is
// written inside the caller's transaction, so it commits or rolls back with the save, and carries
// the same text in both save paths.
void frmDischargeComm::WriteLogRow(const QString& resultCode, const QString& dispositionCode) {
  WriteStationLog(choices->admission(),
                  QStringLiteral("Discharged patient; Saved Result: ") + resultCode +
                      QStringLiteral(";Saved Final Diagnosis: ") + txtFinalDiagnosis->toPlainText().trimmed() +
                      QStringLiteral(";Saved Disposition: ") + dispositionCode + QStringLiteral(";Saved Reason: ") +
                      choices->txtReason->toPlainText() + QStringLiteral(";Saved TransferTo: ") +
                      choices->txtTransferTo->text(),
                  gValidatedUserID, gStationID);
}

// Any key clears a pending override; F2 with gPHICOneDay on asks for the override and, once
// granted, saves at once through lblExit_Click(1), where SaveChoices passes overridden_ to
// PhilHealthStayStops and then clears it.
void frmDischargeComm::Form_KeyDown(QWidget*, int& keyCode, Qt::KeyboardModifiers) {
  overridden_ = false;  // every key press ends an override not yet used
  if (keyCode != Qt::Key_F2 || !gPHICOneDay) return;
  keyCode = 0;
  const QString idNum = choices->admission();
  // F2 is consumed even when no patient is chosen or the discharge tab is disabled.
  if (idNum.isEmpty() || !tabDcr->isTabEnabled(1)) return;  // nobody to discharge
  ui::guarded([&] {
    if (!AskPhilHealthOverride(idNum)) return;
    overridden_ = true;
    lblExit_Click(1);
  });
}

void frmDischargeComm::Form_KeyPress(QWidget*, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
}

// Mouse moves and presses on the tab bar reset the option pictures; the event is always passed on
// to the base filter, never consumed.
bool frmDischargeComm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabDcr->tabBar() && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress))
    optionPictures->Reset();
  return ui::Form::eventFilter(watched, event);
}
