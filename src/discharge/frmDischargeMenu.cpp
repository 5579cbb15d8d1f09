/*
 * Discharges the patient of the open chart or moves them to another room, reading everything it
 * shows from that chart and its admission. The constructor builds both tabs and wires the buttons,
 * the tab change, Enter in the new-room box and the transfer picker's focus-out. Form_Load then
 * fills the dates, the choices and the old room, and sets which tabs show by rights and site. A
 * discharge save passes DischargeRefused's checks and then runs Discharge. A transfer save passes
 * ValidateNewRoom, the pending-request check and two confirmations, then transfers directly or
 * files a request. The F2 override sets overridden_, which the next discharge check uses up and
 * every key press clears.
 */
#include "discharge/frmDischargeMenu.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "chart/ChartDoors.h"
#include "chart/frmFinal.h"
#include "components/KeyPress.h"
#include "components/clsPatientSearch.h"
#include "core/AdmissionMoves.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "discharge/DischargeChoices.h"
#include "discharge/StayChecks.h"
#include "discharge/modRoomTransferQueries.h"
#include "hospitaldb/Codes.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// Tab indexes follow the order of the addTab calls in the constructor: discharge first, transfer
// second.
constexpr int kDischargeTab = 0;
constexpr int kTransferTab = 1;
// Pattern for the discharge date, which is handed to DischargePatient as a formatted string, not
// as a QDateTime.
constexpr auto kSentDateTime = u"mm/dd/yyyy hh:mm:ss AM/PM";

clsPatientSearch& menuPatientSearch() {
  // Throws instead of returning null, so each caller, always inside a try or ui::guarded, shows
  // this message rather than dereferencing a missing component.
  if (!gPatientSearch) throw db::Error(QStringLiteral("The patient search is not available."));
  return *gPatientSearch;
}

// Boxes the code fills itself; the user can read but not type in them.
QLineEdit* lockedBox(QWidget* parent, const char* name) {
  auto* box = ui::make<QLineEdit>(parent, QString::fromLatin1(name));
  box->setReadOnly(true);
  return box;
}

// Both seconds bounds included, as the ward compares date-times.
QDateTime wholeSecond(const QDateTime& t) {
  // Drops the milliseconds only, e.g. 10:15:30.750 becomes 10:15:30, so two truncated values
  // compare equal within the same second.
  return t.addMSecs(-t.time().msec());
}

}  // namespace

frmDischargeMenu::frmDischargeMenu(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmDischargeMenu"));
  setCaption(QStringLiteral("Discharges /Room Transfer"));
  setKeyPreview(true);  // F2, and the apostrophe swallowed in every box

  SSTab1 = ui::make<QTabWidget>(this, QStringLiteral("SSTab1"));

  auto* discharge = new QWidget;
  discharge->setObjectName(QStringLiteral("SSTab1_0"));
  fraInformation = new QGroupBox(QStringLiteral("Discharge Information"), discharge);
  fraInformation->setObjectName(QStringLiteral("fraInformation"));
  txtADMDate = lockedBox(fraInformation, "txtADMDate");
  txtADMTime = lockedBox(fraInformation, "txtADMTime");
  // dtpDCR[0] holds the discharge date and time, which DischargeRefused and Discharge read;
  // dtpDCR[1] shows the time only.
  for (int i = 0; i < 2; ++i) dtpDCR[i] = ui::makeElement<QDateTimeEdit>(fraInformation, QStringLiteral("dtpDCR"), i);
  dtpDCR[0]->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
  dtpDCR[1]->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
  auto* lblDischargeDate = new QLabel(QStringLiteral("&Discharge Date"), fraInformation);
  // The buddy lets Alt+D put the focus in the discharge date-time picker.
  lblDischargeDate->setBuddy(dtpDCR[0]);
  auto* information = new QFormLayout(fraInformation);
  information->addRow(QStringLiteral("Admission Date"), txtADMDate);
  information->addRow(QStringLiteral("Admission Time"), txtADMTime);
  information->addRow(lblDischargeDate, dtpDCR[0]);
  information->addRow(QStringLiteral("Discharge Time"), dtpDCR[1]);
  choices = new DischargeChoices(DischargeChoices::Window::Chart, discharge);
  cmdOptions[0] =
      ui::makeElement<QPushButton>(discharge, QStringLiteral("cmdOptions"), 0, QStringLiteral("&Save Discharge"));
  cmdOptions[1] = ui::makeElement<QPushButton>(discharge, QStringLiteral("cmdOptions"), 1, QStringLiteral("Cancel"));
  auto* dischargeButtons = new QHBoxLayout;
  dischargeButtons->addStretch();
  dischargeButtons->addWidget(cmdOptions[0]);
  dischargeButtons->addWidget(cmdOptions[1]);
  auto* dischargeLayout = new QVBoxLayout(discharge);
  dischargeLayout->addWidget(fraInformation);
  dischargeLayout->addWidget(choices, 1);
  dischargeLayout->addLayout(dischargeButtons);
  SSTab1->addTab(discharge, QStringLiteral("Discharge &Patient"));

  auto* transfer = new QWidget;
  transfer->setObjectName(QStringLiteral("SSTab1_1"));
  txtOldRoom = lockedBox(transfer, "txtOldRoom");
  txtOldStation = lockedBox(transfer, "txtOldStation");
  txtNewRoom = ui::make<QLineEdit>(transfer, QStringLiteral("txtNewRoom"));
  txtNewStation = lockedBox(transfer, "txtNewStation");
  dtpTimeTransfer = ui::make<QTimeEdit>(transfer, QStringLiteral("dtpTimeTransfer"));
  dtpTimeTransfer->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
  lblTimetransfer =
      ui::make<QLabel>(transfer, QStringLiteral("lblTimetransfer"), QStringLiteral("&Time Transferrred  "));
  lblTimetransfer->setBuddy(dtpTimeTransfer);
  chkAdditionBeds = ui::make<QCheckBox>(transfer, QStringLiteral("chkAdditionBeds"), QStringLiteral("&Addition Beds"));
  auto* lblNewRoom = new QLabel(QStringLiteral("&New Room"), transfer);
  lblNewRoom->setBuddy(txtNewRoom);
  auto* rooms = new QFormLayout;
  rooms->addRow(QStringLiteral("Old Room"), txtOldRoom);
  rooms->addRow(QStringLiteral("Old Station"), txtOldStation);
  rooms->addRow(lblNewRoom, txtNewRoom);
  rooms->addRow(QStringLiteral("New Station"), txtNewStation);
  rooms->addRow(lblTimetransfer, dtpTimeTransfer);
  rooms->addRow(QString(), chkAdditionBeds);
  cmdTransfer[0] =
      ui::makeElement<QPushButton>(transfer, QStringLiteral("cmdTransfer"), 0, QStringLiteral("&Save New Room"));
  cmdTransfer[1] = ui::makeElement<QPushButton>(transfer, QStringLiteral("cmdTransfer"), 1, QStringLiteral("&Close"));
  auto* transferButtons = new QHBoxLayout;
  transferButtons->addStretch();
  transferButtons->addWidget(cmdTransfer[0]);
  transferButtons->addWidget(cmdTransfer[1]);
  auto* transferLayout = new QVBoxLayout(transfer);
  transferLayout->addLayout(rooms);
  transferLayout->addStretch();
  transferLayout->addLayout(transferButtons);
  SSTab1->addTab(transfer, QStringLiteral("&Room Transfer"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  resize(760, 560);

  // Each lambda captures its index, so one handler serves both buttons of a pair: index 0 saves,
  // any other index closes the window.
  for (int i = 0; i < 2; ++i) {
    ui::connectGuarded(cmdOptions[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    ui::connectGuarded(cmdTransfer[i], &QPushButton::clicked, this, [this, i] { cmdTransfer_Click(i); });
  }
  ui::connectGuarded(SSTab1, &QTabWidget::currentChanged, this, &frmDischargeMenu::SSTab1_Click);
  // Letters are uppercased through gKeyPress when it exists. Enter is swallowed (keyAscii 0) and
  // validates the room instead of reaching any default button.
  ui::setKeyPress(txtNewRoom, [this](int& keyAscii) {
    if (gKeyPress) keyAscii = gKeyPress->AllUppers(keyAscii);
    if (keyAscii == Qt::Key_Return || keyAscii == '\r') {
      keyAscii = 0;
      ui::guarded([this] { ValidateNewRoom(); });
    }
  });
  // eventFilter uses this to validate the transfer time when the picker loses the focus.
  dtpTimeTransfer->installEventFilter(this);
}

frmFinal& frmDischargeMenu::Chart() const {
  // Every method that reaches the chart or AdmissionNumber throws this error when no frmFinal is
  // open.
  frmFinal* chart = ui::Forms::find<frmFinal>();
  if (!chart) throw db::Error(QStringLiteral("The discharge and room transfer open from the patient's chart."));
  return *chart;
}

QString frmDischargeMenu::AdmissionNumber() const {
  return Chart().AdmissionNumber();
}

// Any failure of the load is told and the window goes.
void frmDischargeMenu::Form_Load() {
  try {
    LoadWindow();
  } catch (const std::exception& e) {
    ShowError(e);
    // Unload is deferred to the event loop, so the window is not torn down while its own load is
    // still running.
    QTimer::singleShot(0, this, [this] { Unload(); });
  }
}

void frmDischargeMenu::LoadWindow() {
  // GetServerDateTime refreshes gServerTime. loadedAt_ becomes the default transfer time, the
  // discharge picker's upper bound and the time used for a transfer request.
  GetServerDateTime();
  loadedAt_ = wholeSecond(gServerTime);
  dtpTimeTransfer->setTime(loadedAt_.time());
  SSTab1->setCurrentIndex(kDischargeTab);
  transferFlag_ = false;
  dtpDCR[1]->setDateTime(loadedAt_);

  frmFinal& chart = Chart();
  const clsAdmission& admission = ChartAdmission(chart);
  admissionDate_ = wholeSecond(admission.AdmissionDate());
  txtADMDate->setText(FormatVb(admissionDate_, u"MM/DD/YYYY"));
  txtADMTime->setText(FormatVb(admissionDate_, u"hh:mm:ss AM/PM"));
  // The discharge picker cannot go before the admission or past the load time. An invalid
  // admission date falls back to a lower bound of 1900-01-01 00:00.
  dtpDCR[0]->setDateTimeRange(admissionDate_.isValid() ? admissionDate_ : QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
                              loadedAt_);
  dtpDCR[0]->setDateTime(loadedAt_);
  choices->setAdmission(chart.AdmissionNumber());

  txtOldRoom->setText(chart.Header().room);
  txtOldStation->setText(admission.Room().Station.Description);
  // Any F2 override from an earlier load is dropped.
  overridden_ = false;
  SetTabs();
  // With this setting the transfer files a request at loadedAt_'s time, so the time picker is
  // hidden. The hidden picker also skips validation, because eventFilter checks isVisible.
  if (Parameters().DisableRoomTransferNotice()) {
    setCaption(QStringLiteral("Room Transfer Request"));
    lblTimetransfer->hide();
    dtpTimeTransfer->hide();
  }
}

// Landing on the transfer tab runs its click as choosing it does: a kept
// room is offered at once.
void frmDischargeMenu::SetTabs() {
  const bool discharge = HasUserRight(QLatin1String(codes::right::kDischarge));
  const bool transfer = HasUserRight(QLatin1String(codes::right::kRoomTransfer));
  SSTab1->setTabEnabled(kDischargeTab, true);
  SSTab1->setTabEnabled(kTransferTab, true);
  SSTab1->setCurrentIndex(kDischargeTab);
  // Both rights or neither leave both tabs enabled on the discharge tab. Discharge alone disables
  // the transfer tab; transfer alone opens the transfer tab and disables discharge.
  if (discharge && !transfer) {
    SSTab1->setTabEnabled(kTransferTab, false);
  } else if (transfer && !discharge) {
    SSTab1->setCurrentIndex(kTransferTab);
    SSTab1->setTabEnabled(kDischargeTab, false);
  }
  // At any site other than RIQ this overrides the rights: the transfer tab is enabled and current,
  // and the discharge tab is hidden. A user with only the discharge right therefore still gets the
  // transfer tab there.
  if (gClientName != QLatin1String(codes::site::kRIQ)) {
    SSTab1->setTabEnabled(kTransferTab, true);
    SSTab1->setCurrentIndex(kTransferTab);
    SSTab1->setTabVisible(kDischargeTab, false);
  }
}

// Each step goes on after a failed one; a failure is only logged.
void frmDischargeMenu::SSTab1_Click(int index) {
  // Only the transfer tab has work on selection; the focus goes to the new room before the kept
  // room is looked up.
  if (index != kTransferTab) return;
  txtNewRoom->setFocus();
  try {
    LoadMaintainedRoom();
  } catch (const std::exception& e) {
    ui::logErrorLine(e);
  }
}

void frmDischargeMenu::LoadMaintainedRoom() {
  const db::Recordset rs = CheckMaintainedRoom(AdmissionNumber());
  // No kept-room row leaves the boxes editable. Otherwise the first row's OldRoomID and Station
  // fill the new room, and all four boxes lock so that room is the only choice.
  if (rs.empty()) return;
  txtNewRoom->setText(rs.firstValue(QStringLiteral("OldRoomID")).toString());
  txtNewStation->setText(rs.firstValue(QStringLiteral("Station")).toString());
  for (QLineEdit* box : {txtOldRoom, txtOldStation, txtNewRoom, txtNewStation}) box->setReadOnly(true);
}

void frmDischargeMenu::cmdOptions_Click(int index) {
  if (index != 0) {
    Unload();
    return;
  }
  SaveDischarge();
}

// Every failure is told in the discharge's own words; the transaction's
// guard has rolled back whatever the save had written.
void frmDischargeMenu::SaveDischarge() {
  try {
    QString resultCode, dispositionCode;
    if (DischargeRefused(resultCode, dispositionCode)) return;
    Discharge(resultCode, dispositionCode);
  } catch (const std::exception& e) {
    ui::showErrorBox(QStringLiteral("Error While Discharging Patient  ") + ui::errorMessage(e), &e,
                     QStringLiteral("Warning"));
  }
}

// The checks in their order; the first that refuses ends the save.
bool frmDischargeMenu::DischargeRefused(QString& resultCode, QString& dispositionCode) {
  const QString idNum = AdmissionNumber();
  // The exemption is judged on the choices as currently picked. The codes are read again, and
  // checked for empty, further down.
  const bool exempt = ExemptFromStayRule(choices->chosenResultCode(), choices->chosenDispositionCode());
  const bool stop = PhilHealthStayStops(idNum, overridden_, exempt);
  // Cleared before the result is looked at, so an override is used up even when this or a later
  // check refuses.
  overridden_ = false;  // an override serves one save
  if (stop) return true;

  const db::Recordset notice = CheckDischargeNotice(idNum);
  if (notice.empty()) {
    ui::MessageBox::exclamation(
        QStringLiteral("You are not allowed to discharge this patient. Please process/send first the Discharge Order "
                       "to Billing Dept."));
    return true;
  }
  // The Billing notice must exist and carry RecordStatus "P"; any other status refuses the save.
  if (notice.firstValue(QStringLiteral("RecordStatus")).toString() != QLatin1String("P")) {
    ui::MessageBox::exclamation(QStringLiteral(
        "You are not allowed to discharge this patient. Wait for the Billing to print the Processing Sheet."));
    return true;
  }
  if (!IsValidDischargeDate(dtpDCR[0]->dateTime(), admissionDate_)) {
    ui::MessageBox::exclamation(QStringLiteral("Please provide a valid discharge date."));
    return true;
  }
  if (!ListPendingRequest(idNum).empty()) {
    ui::MessageBox::exclamation(QStringLiteral("Patient has pending request(s)! Can't discharge this patient."));
    return true;
  }
  resultCode = choices->chosenResultCode();
  if (resultCode.isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please choose discharge result for the patient."));
    return true;
  }
  dispositionCode = choices->chosenDispositionCode();
  if (dispositionCode.isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please choose discharge disposition for the patient."));
    return true;
  }
  const clsParameters& p = Parameters();
  // Disposition "2" with AskForReasonTransfer needs both a reason and a destination. A blank
  // destination shows the reason frame so the nurse can fill it in.
  if (dispositionCode == QLatin1String("2") && p.AskForReasonTransfer()) {
    if (!choices->ValidateReasonText(QStringLiteral("reason for transfer"))) return true;
    if (choices->txtTransferTo->text().trimmed().isEmpty()) {
      ui::MessageBox::critical(QStringLiteral("Please provide where patient was transferred to."));
      choices->frReason->show();
      return true;
    }
  }
  // Disposition "5" with AskForHAMADetails needs only the reason text.
  if (dispositionCode == QLatin1String("5") && p.AskForHAMADetails() &&
      !choices->ValidateReasonText(QStringLiteral("reason for DAMA/HAMA")))
    return true;
  return false;
}

// The admission discharged, its kept room released and its reasons written
// in one transaction: the nurse hears of the discharge only once all of it
// is stored, and an error leaves the patient in the ward as before.
void frmDischargeMenu::Discharge(const QString& resultCode, const QString& dispositionCode) {
  // Declining here returns before anything is formatted or written.
  if (!frmTransaction_UserValidation::askUntilAccepted(
          QStringLiteral("Selected charge(s) will not be saved! \r\nDo you really want to discharge the patient?"),
          ui::Icon::Information))
    return;
  // Formatted before the last confirmation, from the picker's value at that moment.
  const QString dischargeDate = FormatVb(dtpDCR[0]->dateTime(), kSentDateTime);
  if (ui::MessageBox::show(QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"),
                           ui::Buttons::YesNo, ui::Icon::Critical, QStringLiteral("WARNING")) != ui::Answer::Yes)
    return;
  frmFinal& chart = Chart();
  const QString idNum = chart.AdmissionNumber();
  bool discharged = false;
  {
    // Leaving this block without commit, either because DischargePatient returned false or because
    // a step threw, lets the guard roll the transaction back.
    db::Transaction tx(sqlConnection());
    discharged = menuPatientSearch().Admission().DischargePatient(idNum, dischargeDate, resultCode, dispositionCode,
                                                                  gValidatedUserID, chart.Header().room,
                                                                  chart.Patient().attendingDoctor1);
    if (discharged) {
      // The kept room is released with "D" only when a kept-room row exists for the admission.
      if (!CheckMaintainedRoom(idNum).empty()) UpdateMaintainedRoom(idNum, gValidatedUserID, QStringLiteral("D"));
      choices->SaveReasons(dispositionCode);
      tx.commit();
    }
  }
  if (!discharged) {
    ui::MessageBox::exclamation(
        QStringLiteral("The patient was not discharged: the admission may have been discharged meanwhile at another "
                       "workstation."));
    return;
  }
  ui::MessageBox::show(QStringLiteral("Patient Successfully Discharged ."), ui::Buttons::OKOnly, ui::Icon::None,
                       QString());
  // Both windows close before AnnounceAdmissionMoved runs.
  CloseWithChart();
  AnnounceAdmissionMoved(idNum);
}

void frmDischargeMenu::CloseWithChart() {
  // The chart is looked up before this window unloads. Unlike Chart(), a missing chart is not an
  // error here: only this window closes.
  frmFinal* chart = ui::Forms::find<frmFinal>();
  Unload();
  if (chart) chart->Unload();
}

// ---- room transfer ---------------------------------------------------------

bool frmDischargeMenu::ValidateNewRoom() {
  clsPatientSearch& search = menuPatientSearch();
  // A room the component rejects ends the check with false and nothing filled.
  if (!search.ValidateRoom(txtNewRoom->text())) return false;
  if (txtOldRoom->text().trimmed() == txtNewRoom->text().trimmed()) {
    ui::MessageBox::information(QStringLiteral("Invalid entry. Old room is the same with the new room."));
    return false;
  }
  const clsRoom& room = search.Room();
  // The component's validated room replaces the typed text with its RoomID, and supplies the
  // station and the rate that SaveNewRoom charges.
  txtNewRoom->setText(room.RoomID);
  txtNewStation->setText(room.Station.Description);
  newRoomRate_ = room.RoomRate;
  // With gIsValidateRoomTransfer a move to a cheaper room is refused: a current rate of 2000
  // against a new 1500 refuses, while an equal or higher rate passes.
  if (gIsValidateRoomTransfer && ChartAdmission(Chart()).RoomRate() > newRoomRate_) {
    ui::MessageBox::critical(
        QStringLiteral("You can't transfer this patient to other room at this time.\n\r \n\rPlease call BILLING "
                       "Department for approval of Room Transfer."));
    txtNewRoom->clear();
    txtNewStation->clear();
    return false;
  }
  // Pending requests matter only when the setting forbids them and the new room is at another
  // station than gStationID; Get_CanPenProc refreshes the chart's lists first.
  if (gIsAllowRoomTransferWithPendingRequest) return true;
  if (room.Station.Code.trimmed() == gStationID) return true;
  frmFinal& chart = Chart();
  chart.Get_CanPenProc();
  if (!chart.ListsPendingRequests()) return true;
  txtNewRoom->clear();
  txtNewStation->clear();
  ui::MessageBox::critical(
      QStringLiteral("You can`t transfer this patient to other stations at this time. There are still pending "
                     "requests.\n\r \n\rPlease verify to the department(s) concerned to process your pending "
                     "request(s)."));
  return false;
}

bool frmDischargeMenu::dtpTimeTransfer_Validate() {
  GetServerDateTime();
  const QDateTime now = wholeSecond(gServerTime);
  // The picked time is set on the server's current date and must lie between the admission and
  // now. Admitted today at 08:30, a pick of 08:00 fails; admitted yesterday, a pick later than now
  // fails.
  const QDateTime at(now.date(), dtpTimeTransfer->time());
  if (wholeSecond(at) >= admissionDate_ && wholeSecond(at) <= now) return true;
  ui::MessageBox::critical(QStringLiteral("Invalid Transfer Time ."));
  dtpTimeTransfer->setTime(now.time());
  dtpTimeTransfer->setFocus();
  return false;
}

bool frmDischargeMenu::eventFilter(QObject* watched, QEvent* event) {
  // Skipped when the picker is hidden or the window is unloading, so closing never raises the time
  // message.
  if (watched == dtpTimeTransfer && event->type() == QEvent::FocusOut && dtpTimeTransfer->isVisible() && !isUnloaded())
    ui::guarded([this] { dtpTimeTransfer_Validate(); });
  return ui::Form::eventFilter(watched, event);
}

void frmDischargeMenu::cmdTransfer_Click(int index) {
  if (index != 0) {
    Unload();
    return;
  }
  SaveNewRoom();
}

QString frmDischargeMenu::TransferDateTime(const QDateTime& serverTime) const {
  // The server's date joined with the picker's time, e.g. the date followed by " 02:05:00 PM".
  return FormatVb(serverTime.date(), u"MM/DD/YYYY") +
         FormatVb(QDateTime(serverTime.date(), dtpTimeTransfer->time()), u" hh:mm:ss AM/PM");
}

// The checks in their order: a refused room and a No close the window, the
// other refusals leave it open. The direct transfer and the kept room's
// closing are one transaction, told after it commits.
void frmDischargeMenu::SaveNewRoom() {
  if (!ValidateNewRoom()) {
    Unload();
    return;
  }
  frmFinal& chart = Chart();
  const QString idNum = chart.AdmissionNumber();
  ChartAdmission(chart);  // the component's current admission is the chart's
  // A closed account stops the save with the window left open.
  if (IsAccountClosed()) return;
  db::Value newRoom(txtNewRoom->text());
  // NullToBlank turns a null value into a blank string, so an empty or null room gets the same
  // message.
  if (NullToBlank(newRoom).isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please provide a new room."));
    return;
  }
  if (!gIsAllowRoomTransferWithPendingRequest) {
    // The chart's pending requests are reloaded just before the transfer, not taken from the
    // earlier room check.
    chart.Reload_PendingRequests();
    if (chart.ListsPendingRequests()) {
      ui::MessageBox::information(
          QStringLiteral("Patient can't be transferred at this time. There are still pending requests."));
      return;
    }
  }
  const QString room = txtNewRoom->text();
  if (ui::MessageBox::show(
          QStringLiteral("Are you sure you want to transfer this patient ") + QStringLiteral(" to Room ") + room,
          ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation")) != ui::Answer::Yes) {
    Unload();
    return;
  }
  if (!frmTransaction_UserValidation::askUntilAccepted(
          QStringLiteral("Selected patient will not be transfered to room ") + room +
              QStringLiteral(" \r\nAre you sure you want to "
                             "transfer this patient?"),
          ui::Icon::Question))
    return;

  if (!Parameters().DisableRoomTransferNotice()) {
    transferFlag_ = true;
    // An additional bed is charged half the new room's rate, e.g. 1800 becomes 900.
    const double rate = chkAdditionBeds->isChecked() ? newRoomRate_ / 2 : newRoomRate_;
    if (gisallowopenclosetank && HasOpenTankForTransfer(idNum)) {
      ui::MessageBox::critical(QStringLiteral("You can't transfer patient right now, please turn-off the tank first."));
      return;
    }
    // Refreshed so the transfer is stamped with today's server date and the picker's time.
    GetServerDateTime();
    {
      db::Transaction tx(sqlConnection());
      TransferRoom(idNum, room, TransferDateTime(gServerTime), gValidatedUserID, rate, gStationID);
      // A kept room is closed with "R" only when a kept-room row exists, inside the same
      // transaction as the move.
      if (!CheckMaintainedRoom(idNum).empty()) UpdateMaintainedRoom(idNum, gValidatedUserID, QStringLiteral("R"));
      tx.commit();
    }
    ui::MessageBox::information(QStringLiteral("Patient successfully transfered to ") + room + QStringLiteral("."));
    chart.ShowTransferredRoom(room);
    CloseWithChart();
    AnnounceAdmissionMoved(idNum);
    return;
  }
  // The request carries loadedAt_'s date and time, because the picker is hidden, and the full
  // rate. It runs in no transaction and moves nobody.
  RequestRoomTransfer(idNum, room, TransferDateTime(loadedAt_), gValidatedUserID.trimmed(), newRoomRate_);
  ui::MessageBox::information(QStringLiteral("Request for room transfer to ") + room + QStringLiteral(" sent."));
  CloseWithChart();  // a request moves nobody until admitting acts on it
}

// ---- keys ------------------------------------------------------------------

void frmDischargeMenu::Form_KeyDown(QWidget*, int& keyCode, Qt::KeyboardModifiers) {
  // The clear comes first, so a plain key press between F2 and a save leaves no override behind.
  overridden_ = false;  // every key press ends an override not yet used
  // F2 acts only when gPHICOneDay is set; keyCode 0 keeps the key from reaching the focused
  // control.
  if (keyCode != Qt::Key_F2 || !gPHICOneDay) return;
  keyCode = 0;
  if (!SSTab1->isTabVisible(kDischargeTab)) return;  // nothing to discharge from
  ui::guarded([this] {
    // An accepted override triggers the save at once, so DischargeRefused sees overridden_ set and
    // consumes it.
    if (!AskPhilHealthOverride(AdmissionNumber())) return;
    overridden_ = true;
    cmdOptions_Click(0);
  });
}

void frmDischargeMenu::Form_KeyPress(QWidget*, int& keyAscii) {
  // With keyPreview on, this runs for every box in the window.
  ui::swallowApostrophe(keyAscii);
}
