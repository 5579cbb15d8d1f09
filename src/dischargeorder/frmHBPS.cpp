/*
 * Shows and sends a patient's discharge order from the chart: order and bill dates, an optional
 * operation, the final diagnosis, fees and remarks. Form_Load reads the chart's admission, then
 * either fills the form from an existing order through Check_Notice or starts a new order dated by
 * the server clock. Send runs a chain of refusals, then confirmation and user re-validation, and
 * writes the notice in one transaction. Revoke asks for a validated user before revoking. The
 * loading_ flag stops the pickers' handlers from reapplying date limits while code fills them, and
 * a one-second timer closes the window when the stored status reads "Y".
 */
#include "dischargeorder/frmHBPS.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "chart/ChartDoors.h"
#include "chart/frmFinal.h"
#include "chart/modAdmissionLookups.h"
#include "components/KeyPress.h"
#include "components/clsCF4.h"
#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "dischargeorder/OrderPickers.h"
#include "dischargeorder/modDischargeOrder.h"
#include "hospitaldb/Codes.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

// The error's own message is appended to this text with no separator, so the trailing blanks space
// the two apart.
const QString kSaveError = QStringLiteral("Error While Saving Discharged Notice  ");

QPlainTextEdit* textBox(QWidget* parent, const char* name) {
  auto* box = ui::make<QPlainTextEdit>(parent, QLatin1String(name));
  // Tab moves the focus on instead of typing a tab character, so the tab order set in the
  // constructor passes through the text boxes.
  box->setTabChangesFocus(true);
  return box;
}

void notify(const QString& text, ui::Icon icon) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

}  // namespace

frmHBPS::frmHBPS(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmHBPS"));
  setCaption(QStringLiteral("Discharge Order"));
  // The apostrophe is dropped in every box, and letters capitalised.
  setKeyPreview(true);

  fraDischarge = ui::make<QGroupBox>(this, QStringLiteral("fraDischarge"), QStringLiteral("Discharge Information"));
  dtpOrder = orderDatePicker(fraDischarge, "dtpOrder");
  dtpOrderTime = orderTimePicker(fraDischarge, "dtpOrderTime");
  dtpBill = orderDatePicker(fraDischarge, "dtpBill");
  auto* discharge = new QGridLayout(fraDischarge);
  const auto row = [](QGridLayout* grid, int r, QWidget* frame, const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption, frame);
    label->setBuddy(control);
    grid->addWidget(label, r, 0);
    grid->addWidget(control, r, 1);
  };
  row(discharge, 0, fraDischarge, QStringLiteral("Ordered Date"), dtpOrder);
  row(discharge, 1, fraDischarge, QStringLiteral("Ordered Time "), dtpOrderTime);
  row(discharge, 2, fraDischarge, QStringLiteral("Bill Up To"), dtpBill);
  // The stretch under row 2 keeps the three rows at the top when the group grows taller.
  discharge->setRowStretch(3, 1);

  fraOperation = ui::make<QGroupBox>(this, QStringLiteral("fraOperation"), QStringLiteral("Operation Information"));
  // Both radio buttons share one object name and carry kYes or kNo as their element index. They
  // sit in the same group box, so checking one clears the other.
  optWithOperation[kYes] =
      ui::makeElement<QRadioButton>(fraOperation, QStringLiteral("optWithOperation"), kYes, QStringLiteral("Yes"));
  optWithOperation[kNo] =
      ui::makeElement<QRadioButton>(fraOperation, QStringLiteral("optWithOperation"), kNo, QStringLiteral("No"));
  dtpOperation = orderDatePicker(fraOperation, "dtpOperation");
  dtpOperTime = orderTimePicker(fraOperation, "dtpOperTime");
  txtOperation = textBox(fraOperation, "txtOperation");
  auto* choice = new QHBoxLayout;
  choice->addWidget(optWithOperation[kYes]);
  choice->addWidget(optWithOperation[kNo]);
  choice->addStretch(1);
  auto* operation = new QGridLayout(fraOperation);
  operation->addWidget(new QLabel(QStringLiteral("With Operation ?"), fraOperation), 0, 0);
  operation->addLayout(choice, 0, 1);
  row(operation, 1, fraOperation, QStringLiteral("Operation Date"), dtpOperation);
  row(operation, 2, fraOperation, QStringLiteral("Operation Time"), dtpOperTime);
  auto* procedureLabel = new QLabel(QStringLiteral("Operation Procedure "), fraOperation);
  procedureLabel->setBuddy(txtOperation);
  operation->addWidget(procedureLabel, 3, 0, Qt::AlignTop);
  operation->addWidget(txtOperation, 3, 1);

  const auto frame = [this](const char* name, const QString& caption, QPlainTextEdit*& box, const char* boxName) {
    auto* group = ui::make<QGroupBox>(this, QLatin1String(name), caption);
    box = textBox(group, boxName);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(box);
    return group;
  };
  fraDiagnosis = frame("fraDiagnosis", QStringLiteral("Final Diagnosis"), txtMedDiagnosis, "txtMedDiagnosis");
  fraFees = frame("fraFees", QStringLiteral("Medical Fees"), txtMedicalFees, "txtMedicalFees");
  // Thirty-two blanks space the two captions as column headings above the fee text. Plain text
  // format stops the run of blanks from being collapsed as rich text.
  lblMed = ui::make<QLabel>(fraFees, QStringLiteral("lblMed"),
                            QStringLiteral("Doctor Name") + QString(32, QLatin1Char(' ')) + QStringLiteral("Amount"));
  lblMed->setTextFormat(Qt::PlainText);
  // The heading goes in front of the text box, at index 0 of the layout that frame built.
  static_cast<QVBoxLayout*>(fraFees->layout())->insertWidget(0, lblMed);
  fraRemarks = frame("fraRemarks", QStringLiteral("Remarks"), txtRemarks, "txtRemarks");

  cmdRevoke = ui::make<QPushButton>(this, QStringLiteral("cmdRevoke"), QStringLiteral("&Revoke Discharge Order"));
  // Index 0 holds no button; the handlers below touch only kSend and kClose.
  Command1[0] = nullptr;
  Command1[kSend] = ui::makeElement<QPushButton>(this, QStringLiteral("Command1"), kSend,
                                                 QStringLiteral("&Send Final Discharge Notice to Billing"));
  Command1[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("Command1"), kClose, QStringLiteral("&Close"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdRevoke);
  buttons->addStretch(1);
  buttons->addWidget(Command1[kSend]);
  buttons->addWidget(Command1[kClose]);

  StatusBar1 = ui::make<QStatusBar>(this, QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  // Even panels carry the fixed captions and odd panels the values: 1 the user, 3 the billing
  // date, 5 the notice date. Only the value panels stretch, and the panels take element indices 1
  // to 6.
  const QString captions[6] = {QStringLiteral("USERID"),      QString(), QStringLiteral("BILLING DATE"), QString(),
                               QStringLiteral("NOTICE DATE"), QString()};
  for (int i = 0; i < 6; ++i) {
    Panels[i] = ui::makeElement<QLabel>(StatusBar1, QStringLiteral("StatusBar1"), i + 1, captions[i]);
    StatusBar1->addWidget(Panels[i], i % 2 == 1 ? 1 : 0);
  }

  // The timer is started only at the end of Form_Load, after NoticeStatus has been read.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));

  auto* top = new QHBoxLayout;
  top->addWidget(fraDischarge);
  top->addWidget(fraOperation, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(fraDiagnosis, 1);
  layout->addWidget(fraFees, 1);
  layout->addWidget(fraRemarks, 1);
  layout->addLayout(buttons);
  layout->addWidget(StatusBar1);
  resize(760, 640);

  // Revoke stays off until Check_Notice finds an order that is not closed; a new order has nothing
  // to revoke.
  cmdRevoke->setEnabled(false);
  optWithOperation[kNo]->setChecked(true);
  SetOperation(false);
  setCancelButton(Command1[kClose]);
  setTabOrder(dtpOrder, dtpOrderTime);
  setTabOrder(dtpOrderTime, dtpBill);
  setTabOrder(dtpBill, optWithOperation[kYes]);
  setTabOrder(optWithOperation[kYes], optWithOperation[kNo]);
  setTabOrder(optWithOperation[kNo], dtpOperation);
  setTabOrder(dtpOperation, dtpOperTime);
  setTabOrder(dtpOperTime, txtOperation);
  setTabOrder(txtOperation, txtMedDiagnosis);
  setTabOrder(txtMedDiagnosis, txtMedicalFees);
  setTabOrder(txtMedicalFees, txtRemarks);
  setTabOrder(txtRemarks, cmdRevoke);
  setTabOrder(cmdRevoke, Command1[kSend]);
  setTabOrder(Command1[kSend], Command1[kClose]);

  // Each handler is connected through ui::connectGuarded, so an exception it lets through, such as
  // a failed revoke, is reported by the guard instead of leaving the event loop.
  for (int i : {kSend, kClose})
    ui::connectGuarded(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  ui::connectGuarded(cmdRevoke, &QPushButton::clicked, this, &frmHBPS::cmdRevoke_Click);
  for (int i : {kYes, kNo})
    ui::connectGuarded(optWithOperation[i], &QRadioButton::clicked, this, [this, i] { optWithOperation_Click(i); });
  // A change of a date, or leaving its picker, applies the limits again.
  for (QDateEdit* picker : {dtpOrder, dtpBill, dtpOperation}) {
    ui::connectGuarded(picker, &QDateEdit::dateChanged, this, [this] {
      // While loading_ is set, the code filling the pickers sets their ranges itself, so these
      // handlers skip it.
      if (!loading_) ApplyPickerLimits();
    });
    ui::connectGuarded(picker, &QDateEdit::editingFinished, this, [this] {
      if (!loading_) ApplyPickerLimits();
    });
  }
  ui::connectGuarded(Timer1, &QTimer::timeout, this, &frmHBPS::Timer1_Timer);
}

// Throws when no chart window is open, so Form_Load stops before touching any field.
const frmFinal& frmHBPS::Chart() const {
  const frmFinal* chart = ui::Forms::find<frmFinal>();
  if (!chart) throw db::Error(QStringLiteral("The discharge order opens from the patient's chart."));
  return *chart;
}

void frmHBPS::Form_Load() {
  // Set before any picker is filled, so the dateChanged handlers leave the ranges alone until the
  // end of loading.
  loading_ = true;
  const frmFinal& chart = Chart();
  // The pickers' latest dates are the server's today.
  GetServerDateTime();
  // The admission number and the trimmed patient name are kept for the send, which does not read
  // the chart again.
  idNum_ = chart.Patient().idNum;
  patientName_ = chart.Patient().patientName.trimmed();
  // The billing and notice panels are cleared first. The billing date is refilled only for an
  // existing order, and the notice date only for one already sent.
  Panels[3]->clear();
  Panels[5]->clear();
  SetOperation(false);
  const clsAdmission& admission = ChartAdmission(chart);
  // Only the date part is kept; it becomes the earliest date the order, operation and bill pickers
  // accept.
  admissionDate_ = admission.AdmissionDate().date();
  // An existing order fills the form from the database. Only a new order takes the diagnosis and
  // procedures from the admission's history.
  if (Check_Notice()) {
    Panels[3]->setText(FormatDateTime(admission.BillingDate()));
  } else {
    ShowNewOrder();
    txtMedDiagnosis->setPlainText(admission.History().FinalDiagnosis);
    txtOperation->setPlainText(admission.History().procedures);
  }
  Panels[1]->setText(gCurrentUser ? gCurrentUser->EmployeeCode() : QString());
  loading_ = false;
  // Timer1_Timer only reads NoticeStatus; the value it tests is the one Check_Notice stored.
  Timer1->start(1000);
}

void frmHBPS::Form_Activate() {
  dtpOrder->setFocus();
}

// A new order: dated today by the server's clock, without operation.
void frmHBPS::ShowNewOrder() {
  optWithOperation[kNo]->setChecked(true);
  SetOperation(false);
  const QDate today = gServerTime.date();
  dtpOrder->setMinimumDate(today);
  dtpBill->setMinimumDate(today);
  // The operation range is today alone, and neither order nor bill may fall before today. The
  // first picker change after loading widens these back to the admission date through
  // ApplyPickerLimits.
  dtpOperation->setDateRange(today, today);
  for (QDateEdit* picker : {dtpOrder, dtpBill, dtpOperation}) picker->setDate(today);
  // Both times take the server time read by GetServerDateTime in Form_Load.
  dtpOrderTime->setTime(gServerTime.time());
  dtpOperTime->setTime(gServerTime.time());
}

bool frmHBPS::Check_Notice() {
  const std::optional<DischargeOrderRecord> order = ReadDischargeOrder(idNum_);
  // With no order, NoticeStatus is cleared and the buttons stay as the constructor left them: send
  // on, revoke off.
  if (!order) {
    NoticeStatus.clear();
    return false;
  }
  const QString status = order->status();
  // "P" and "R" close the order, so neither send nor revoke is offered. Any other status, "F"
  // included, leaves both enabled.
  const bool closed = status == QLatin1String("P") || status == QLatin1String("R");
  Command1[kSend]->setEnabled(!closed);
  cmdRevoke->setEnabled(!closed);

  // The outer loading_ value is saved and restored, so a call from Form_Load does not end its
  // loading early.
  const bool wasLoading = loading_;
  loading_ = true;
  // The ranges are applied before the stored dates are set, so those dates are bounded by the
  // admission-to-today limits.
  ApplyPickerLimits();
  dtpBill->setDate(order->billUpTo);
  optWithOperation[order->hasOperation() ? kYes : kNo]->setChecked(true);
  SetOperation(order->hasOperation());
  if (order->hasOperation()) {
    dtpOperation->setDate(order->operationDate.date());
    dtpOperTime->setTime(order->operationDate.time());
    txtOperation->setPlainText(order->procedures);
  } else {
    // Without an operation the procedure box is emptied, so it shows no leftover text.
    txtOperation->clear();
  }
  dtpOrder->setDate(order->orderedDate.date());
  dtpOrderTime->setTime(order->orderedDate.time());
  txtMedicalFees->setPlainText(order->medicalFees);
  txtRemarks->setPlainText(order->remarks);
  txtMedDiagnosis->setPlainText(order->finalDiagnosis);
  // "P" and "F" mean the notice has been sent; only then does the notice date show.
  const bool sent = status == QLatin1String("P") || status == QLatin1String("F");
  Panels[5]->setText(sent ? FormatDateTime(order->noticeDate) : QString());
  loading_ = wasLoading;

  NoticeStatus = order->recordStatus;
  return true;
}

// Order and operation from the admission to the server's date as last
// read; bill up to from the admission on.
void frmHBPS::ApplyPickerLimits() {
  const QDate today = gServerTime.date();
  // Without a valid admission date, the lower bound is today. max keeps each range valid when the
  // admission is dated after the server's today. For example, admitted on the 5th with today the
  // 4th gives the range 5th to 5th.
  const QDate from = admissionDate_.isValid() ? admissionDate_ : today;
  dtpOrder->setDateRange(from, std::max(from, today));
  dtpOperation->setDateRange(from, std::max(from, today));
  // Bill up to has no upper bound other than the latest date the picker can hold.
  dtpBill->setDateRange(from, QDate(9999, 12, 31));
}

void frmHBPS::SetOperation(bool withOperation) {
  for (QWidget* w :
       {static_cast<QWidget*>(dtpOperation), static_cast<QWidget*>(dtpOperTime), static_cast<QWidget*>(txtOperation)})
    w->setEnabled(withOperation);
}

void frmHBPS::optWithOperation_Click(int index) {
  ApplyPickerLimits();
  // The limits are reapplied on every click, since a new order's operation range is today alone.
  SetOperation(index == kYes);
}

void frmHBPS::Command1_Click(int index) {
  // Close unloads at once; only Send can end in the save-error box.
  if (index == kClose) {
    Unload();
    return;
  }
  try {
    SendFinal();
  } catch (const ui::UnscriptedModal&) {
    throw;
  } catch (const std::exception& e) {
    ui::showErrorBox(kSaveError + ui::errorMessage(e), &e, QStringLiteral("Warning"), ui::Icon::None);
  }
}

// Send final: the checks in their order, the first that refuses ends the
// click with the window open.
void frmHBPS::SendFinal() {
  // This check runs first, and only when the ChkUnpaidAssessDOrder parameter is on.
  if (Parameters().ChkUnpaidAssessDOrder() && HasUnpaidAssessments(idNum_, QStringLiteral("NU"))) {
    notify(QStringLiteral("You can't send discharge order at this time. There are still unpaid assessments."),
           ui::Icon::Information);
    return;
  }
  GetServerDateTime();
  const QString orderDate = OrderDateTimeText(dtpOrder->date(), dtpOrderTime->time());
  // The operation date and time are sent even when there is no operation; the pickers then hold
  // whatever they last showed.
  const QString operationDate = OrderDateTimeText(dtpOperation->date(), dtpOperTime->time());
  // The diagnosis is required only when gisClearFinalDiag is on, and a box holding only blanks
  // counts as empty.
  if (gisClearFinalDiag && txtMedDiagnosis->toPlainText().trimmed().isEmpty()) {
    notify(QStringLiteral("Please enter Final Diagnosis."), ui::Icon::Critical);
    txtMedDiagnosis->setFocus();
    return;
  }
  if (gisallowopenclosetank && HasOpenTank(idNum_)) {
    notify(QStringLiteral("You can't send discharge notice right now, please close the tank first."),
           ui::Icon::Critical);
    return;
  }
  // Billing may have processed the order since the window opened. A status
  // that cannot be read is no "no status": the send waits.
  QString status;
  try {
    status = GetNoticeStatus(idNum_);
  } catch (const ui::UnscriptedModal&) {
    throw;
  } catch (const std::exception& e) {
    ShowError(e);
    return;
  }
  // Only "P" stops the send here; any other status, empty included, lets it continue.
  if (status == QLatin1String("P")) {
    notify(QLatin1String(hospitaldb::kOrderProcessedMessage), ui::Icon::Information);
    return;
  }
  // The claim form check comes before the confirmation, so an incomplete claim form never reaches
  // the question.
  if (!ClaimForm4Complete()) return;
  if (!ConfirmAndRevalidate()) return;

  // The clock is read again after the boxes, so the notice date is the moment of sending rather
  // than of the click.
  GetServerDateTime();
  hospitaldb::DischargeOrderNotice notice;
  notice.idNum = idNum_;
  notice.userId = gValidatedUserID;
  notice.noticeDate = OrderDateTimeText(gServerTime);
  notice.orderedDate = orderDate;
  // Bill up to is sent at midnight of the chosen day.
  notice.billUpTo = OrderDateTimeText(dtpBill->date(), QTime(0, 0));
  notice.operationDate = operationDate;
  notice.finalDiagnosis = txtMedDiagnosis->toPlainText();
  // Procedures are sent only with an operation, while the operation date is sent in either case.
  notice.procedures = optWithOperation[kYes]->isChecked() ? txtOperation->toPlainText() : QString();
  notice.medicalFees = txtMedicalFees->toPlainText();
  notice.remarks = txtRemarks->toPlainText();
  // "F" is a status Check_Notice treats as sent, so it shows this notice's date.
  notice.recordStatus = QStringLiteral("F");
  notice.patientName = patientName_;
  notice.patientType = gPatientType;
  // The ward code is the fixed "TAV", whatever the station code.
  notice.stationId = QString::fromLatin1(codes::station::kTAV);
  // Commit and Unload run only if SendDischargeOrder returns. An exception skips both, reaches
  // Command1_Click's error box and leaves the window open.
  db::Transaction tx(sqlConnection());
  SendDischargeOrder(notice);
  tx.commit();
  Unload();
}

// The claim form 4 component checks the admission's requirements and
// says itself what is missing.
bool frmHBPS::ClaimForm4Complete() {
  // The check is skipped unless both the DcrOrderValidateCF4 and ShowCF4 parameters are on.
  if (!Parameters().DcrOrderValidateCF4() || !Parameters().ShowCF4()) return true;
  // Once the check is on, the component is required. A missing user or component throws, and the
  // send reports that as a save error.
  if (!gCurrentUser || !gCF4) throw db::Error(QStringLiteral("The claim form 4 component is not available."));
  clsCF4& cf4 = gCurrentUser->QORVANClasses().clsCF4();
  cf4.IdNum = idNum_;
  cf4.EmployeeCode = gCurrentUser->EmployeeCode();
  // The admission and employee code are set on the clsCF4 instance first; ValidateRequirements'
  // result is the check's answer.
  return gCF4->ValidateRequirements();
}

// "Are you sure ...?", then the re-validation; a refused one asks whether
// to try again. True with a user in gValidatedUserID.
bool frmHBPS::ConfirmAndRevalidate() {
  for (;;) {
    if (ui::MessageBox::show(QStringLiteral("Are you sure to send final discharge notice to the Billing department?"),
                             ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation"),
                             2) != ui::Answer::Yes)
      return false;
    // The validation window reports its user through gValidatedUserID; an empty value after it
    // closes means no user was validated.
    ui::Forms::get<frmTransaction_UserValidation>().showModal();
    if (!gValidatedUserID.isEmpty()) return true;
    // Yes loops back to the first question; No ends the send with nothing saved.
    if (ui::MessageBox::show(QStringLiteral("Selected transaction(s) will not be saved! ") + QStringLiteral("\r\n") +
                                 QStringLiteral("Are you sure you want to save and send this discharge notice?"),
                             ui::Buttons::YesNo, ui::Icon::Information,
                             QStringLiteral("Confirmation")) != ui::Answer::Yes)
      return false;
  }
}

void frmHBPS::cmdRevoke_Click() {
  if (ui::MessageBox::show(QStringLiteral("Are you sure you want to Revoke the Discharge Order?"), ui::Buttons::YesNo,
                           ui::Icon::Question, QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;
  for (;;) {
    // ask(1) returns no value when the user information is refused. The remarks it collects go
    // with the revoke.
    if (const std::optional<Validation> user = frmTransaction_UserValidation::ask(1)) {
      // A failure (an order Billing processed meanwhile) is told by the
      // guarded handler; the window stays open.
      RevokeDischargeOrder(idNum_, user->userId, user->remarks);
      ui::MessageBox::show(QStringLiteral("Discharge Order Successfully Revoked."), ui::Buttons::OKOnly,
                           ui::Icon::Exclamation, QString());
      Unload();
      return;
    }
    // Yes asks for the user again; No leaves the order as it was.
    if (ui::MessageBox::show(QStringLiteral("You have entered invalid user information! ") + QStringLiteral("\r\n") +
                                 QStringLiteral("Are you sure you want to revoke  Discharge Order?"),
                             ui::Buttons::YesNo, ui::Icon::Information,
                             QStringLiteral("Confirmation")) != ui::Answer::Yes)
      return;
  }
}

void frmHBPS::Timer1_Timer() {
  // Only a status of exactly "Y" closes the window; any other value keeps the timer ticking.
  if (NoticeStatus != QLatin1String("Y")) return;
  // Stopped before the box: a tick under it would announce it again.
  Timer1->stop();
  notify(QStringLiteral("The patient`s processing sheet has been forwarded to Billing."), ui::Icon::Information);
  Unload();
}

void frmHBPS::Form_KeyPress(QWidget* control, int& keyAscii) {
  // The apostrophe is swallowed in every control, not only the text boxes, because the window
  // previews keys.
  if (keyAscii == '\'') {
    keyAscii = 0;
    return;
  }
  const bool textBox =
      control == txtMedDiagnosis || control == txtMedicalFees || control == txtOperation || control == txtRemarks;
  // Capitals apply only to the four text boxes, and only while the DisableAutoUCaseHBPS parameter
  // is off. A local KeyPress is used when gKeyPress is null.
  if (textBox && !Parameters().DisableAutoUCaseHBPS())
    keyAscii = gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
}
