/*
 * The chart's vital signs tab: entry boxes for the readings, a date and a time picker, a
 * monitoring protocol box, a row of buttons and a list grid kept in the chart's grid array at
 * kList. Enter in an entry box runs that box's range check, which asks, refuses or moves focus on.
 * Save runs SaveChecksPass, builds a reading, asks for user validation, then writes in one
 * transaction and reloads through Get_VitalSigns. Edit mode is the Cancel button being visible
 * with EditTransNum holding the row's transaction number; while it lasts, Save updates that
 * reading instead of inserting one, and Get_VitalSigns or Cancel ends it.
 */
#include "chart/VitalSignsPage.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <array>
#include <functional>

#include "chart/frmFinal.h"
#include "chart/modVitalSigns.h"
#include "components/clsPatientSearch.h"
#include "components/clsRequest.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modCoreQueries.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "reports/DateBox.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Form.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// Key codes as the key handlers receive them in keyAscii.
constexpr int kEnter = 13;
constexpr int kTab = 9;
constexpr int kDelete = 127;
constexpr int kList = 3;  // the vital signs' element of the chart's grid array
// Joins the lines of a message box's text.
const QString kLineBreak = QStringLiteral("\r\n");

// One caption per grid column, in the same order as kListWidths: column 0 is blank, columns 8 to
// 11 have no caption, and columns 8 to 11 and the transaction number column have width 0.
const char* const kListFormat =
    "  |<Date / Time         |<BP      |<Temp. |<R.R |<P.R  |<O.S. |<Encoder |< |< |< |< |<ScheduleTime"
    "|<Transaction Number";
// Column widths in twips, column 0 on; 0 hides a column.
constexpr int kListWidths[] = {1, 1900, 800, 600, 525, 450, 450, 1700, 0, 0, 0, 0, 1900, 0};

// The pickers' display formats; "AP" shows AM or PM.
const char* const kDateFormat = "MM/dd/yyyy";
const char* const kTimeFormat = "hh:mm:ss AP";

// A question of the entry checks: Yes and No, title "Confirmation".
bool confirmed(const QString& question) {
  return ui::MessageBox::question(question, ui::Buttons::YesNo, QStringLiteral("Confirmation")) == ui::Answer::Yes;
}

// An entry box of the readings: Enter runs its check, any other typed key
// goes through the records' decimal filter. Tab and Delete type nothing
// and keep their own work.
void onEntryKey(QLineEdit* box, std::function<void(int&)> check) {
  // The handler gets the key code by reference, so a change to keyAscii changes what the box
  // receives.
  ui::setKeyPress(box, [check = std::move(check)](int& keyAscii) {
    // Tab and Delete go through untouched, so focus moves and deletion keep working.
    if (keyAscii == kTab || keyAscii == kDelete) return;
    if (keyAscii != kEnter) {
      // Every key other than Enter, Tab and Delete is left to FilterDecimalKey.
      FilterDecimalKey(keyAscii);
      return;
    }
    // Enter is zeroed before the check runs, so it never types into the box; each check therefore
    // receives keyAscii already 0.
    keyAscii = 0;
    // An error from a check is caught by ui::guarded instead of leaving the key handler.
    ui::guarded([&check, &keyAscii] { check(keyAscii); });
  });
}

QLineEdit* entryBox(QWidget* parent, const QString& name, int maxLength) {
  auto* box = ui::make<QLineEdit>(parent, name);
  box->setMaxLength(maxLength);
  // Room for its longest value and a digit more, as typed.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(maxLength + 1, QLatin1Char('0'))) + 12);
  return box;
}

// The time taken: Tab leaves it at once, as it leaves every other field;
// Left and Right move between its parts.
class TimeBox : public QTimeEdit {
 public:
  using QTimeEdit::QTimeEdit;

 protected:
  // QDateTimeEdit uses Tab to step between its sections; calling the QWidget version skips that,
  // so Tab leaves the box like any other field.
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// The label is tied to the box, so focus given to the label goes to the box.
QLabel* buddyLabel(const char* caption, QWidget* box) {
  auto* label = new QLabel(QString::fromUtf8(caption));
  label->setBuddy(box);
  return label;
}

}  // namespace

VitalSignsPage::VitalSignsPage(frmFinal& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
  // The entry controls must exist before LayOut and the key hookups below use them.
  BuildControls();
  // Made after the entry controls, so that it comes after them in the focus chain.
  chart_.mshflexProcessed[kList] = ui::makeElement<ui::FlexGrid>(this, QStringLiteral("mshflexProcessed"), kList);
  chart_.mshflexProcessed[kList]->setRows(2);
  // LayOut places the grid and puts it last in the tab order, so the grid must be made first.
  LayOut();

  ui::connectGuarded(cmdSaveVitalSign, &QPushButton::clicked, this, &VitalSignsPage::cmdSaveVitalSign_Click);
  ui::connectGuarded(cmdEditVitalSigns, &QPushButton::clicked, this, &VitalSignsPage::cmdEditVitalSigns_Click);
  ui::connectGuarded(cmdDeleteVitalSign, &QPushButton::clicked, this, &VitalSignsPage::cmdDeleteVitalSign_Click);
  ui::connectGuarded(cmdCancelEditVitalSigns, &QPushButton::clicked, this,
                     &VitalSignsPage::cmdCancelEditVitalSigns_Click);
  // Only the Refresh element of cmdVitalExit exists on this page.
  ui::connectGuarded(cmdVitalExit[kRefresh], &QPushButton::clicked, this, [this] { cmdVitalExit_Click(kRefresh); });
  // Both pressure boxes share one handler, which uses the index to tell systolic from diastolic.
  for (int i : {kSystolic, kDiastolic})
    onEntryKey(txtBloodPressure[i], [this, i](int& keyAscii) { txtBloodPressure_KeyPress(i, keyAscii); });
  onEntryKey(txtTemperature, [this](int& keyAscii) { txtTemperature_KeyPress(keyAscii); });
  onEntryKey(txtRespiratoryrate, [this](int& keyAscii) { txtRespiratoryrate_KeyPress(keyAscii); });
  onEntryKey(txtPulserate, [this](int& keyAscii) { txtPulserate_KeyPress(keyAscii); });
  onEntryKey(txtO2Sat, [this](int& keyAscii) { txtO2Sat_KeyPress(keyAscii); });
}

void VitalSignsPage::BuildControls() {
  fraVitalSigns = ui::make<QGroupBox>(this, QStringLiteral("fraVitalSigns"), QStringLiteral("Vital Signs Data Entry:"));
  fraDateTaken = ui::make<QGroupBox>(this, QStringLiteral("fraDateTaken"), QStringLiteral("Date and Time Taken"));
  fraMonitoringProfile =
      ui::make<QGroupBox>(this, QStringLiteral("fraMonitoringProfile"), QStringLiteral("Change Monitoring Profile"));

  // Blood pressure, the rates and the saturation take up to 3 characters; temperature takes 4.
  for (int i : {kSystolic, kDiastolic})
    txtBloodPressure[i] = entryBox(fraVitalSigns, ui::arrayName(QStringLiteral("txtBloodPressure"), i), 3);
  txtTemperature = entryBox(fraVitalSigns, QStringLiteral("txtTemperature"), 4);
  txtRespiratoryrate = entryBox(fraVitalSigns, QStringLiteral("txtRespiratoryrate"), 3);
  txtPulserate = entryBox(fraVitalSigns, QStringLiteral("txtPulserate"), 3);
  txtO2Sat = entryBox(fraVitalSigns, QStringLiteral("txtO2Sat"), 3);

  // The date and the time pickers share one name as elements kDate and kTime of dtpVitalSigns;
  // EnteredReading builds the stored time from both.
  auto* date = ui::makeElement<reports::DateBox>(fraDateTaken, QStringLiteral("dtpVitalSigns"), kDate);
  date->setDisplayFormat(QLatin1String(kDateFormat));
  date->setCalendarPopup(true);
  auto* time = ui::makeElement<TimeBox>(fraDateTaken, QStringLiteral("dtpVitalSigns"), kTime);
  time->setDisplayFormat(QLatin1String(kTimeFormat));
  dtpVitalSigns = {date, time};
  // The C locale keeps the pickers' AM/PM text the same on every system.
  for (QDateTimeEdit* picker : dtpVitalSigns) picker->setLocale(QLocale::c());  // "AM" and "PM" everywhere

  cmbProfile = ui::make<QComboBox>(fraMonitoringProfile, QStringLiteral("cmbProfile"));
  for (const char* protocol : kMonitoringProtocols) cmbProfile->addItem(QLatin1String(protocol));
  // No protocol is chosen at first; EntryTyped and SaveChecksPass both test for this.
  cmbProfile->setCurrentIndex(-1);

  cmdSaveVitalSign = ui::make<QPushButton>(this, QStringLiteral("cmdSaveVitalSign"), QStringLiteral("&Save"));
  cmdEditVitalSigns = ui::make<QPushButton>(this, QStringLiteral("cmdEditVitalSigns"), QStringLiteral("Edit"));
  cmdDeleteVitalSign = ui::make<QPushButton>(this, QStringLiteral("cmdDeleteVitalSign"), QStringLiteral("Delete"));
  cmdCancelEditVitalSigns =
      ui::make<QPushButton>(this, QStringLiteral("cmdCancelEditVitalSigns"), QStringLiteral("Cancel"));
  cmdPrintVitalSigns = ui::make<QPushButton>(this, QStringLiteral("cmdPrintVitalSigns"), QStringLiteral("Print"));
  cmdVitalExit[kRefresh] =
      ui::makeElement<QPushButton>(this, QStringLiteral("cmdVitalExit"), kRefresh, QStringLiteral("&Refresh"));
  // Edit and Delete are shown later by Get_VitalSigns when gAllowEditDeleteVitalSigns is set;
  // Cancel is shown only while editing.
  for (QPushButton* b : {cmdEditVitalSigns, cmdDeleteVitalSign, cmdCancelEditVitalSigns}) b->hide();
  // No print of the list is offered yet.
  cmdPrintVitalSigns->setEnabled(false);
}

// The entry frame (blood pressure and temperature, then the rates and the
// saturation), the time taken and the protocol beside it, the buttons,
// then the list; Tab goes through them in that order.
void VitalSignsPage::LayOut() {
  auto* entry = new QGridLayout(fraVitalSigns);
  auto* pressure = new QHBoxLayout;
  pressure->addWidget(txtBloodPressure[kSystolic]);
  pressure->addWidget(new QLabel(QStringLiteral("/")));
  pressure->addWidget(txtBloodPressure[kDiastolic]);
  pressure->addStretch();
  const auto withUnit = [](QLineEdit* box, const char* unit) {
    auto* line = new QHBoxLayout;
    line->addWidget(box);
    if (unit) line->addWidget(new QLabel(QString::fromUtf8(unit)));
    line->addStretch();
    return line;
  };
  entry->addWidget(buddyLabel("Blood Pressure", txtBloodPressure[kSystolic]), 0, 0);
  entry->addLayout(pressure, 0, 1);
  entry->addWidget(buddyLabel("Temperature", txtTemperature), 1, 0);
  entry->addLayout(withUnit(txtTemperature, "ºC"), 1, 1);
  entry->addWidget(buddyLabel("Respiratory Rate", txtRespiratoryrate), 0, 2);
  entry->addLayout(withUnit(txtRespiratoryrate, "/ min."), 0, 3);
  entry->addWidget(buddyLabel("Pulse Rate", txtPulserate), 1, 2);
  entry->addLayout(withUnit(txtPulserate, "/ min."), 1, 3);
  entry->addWidget(buddyLabel("Oxygen Saturation", txtO2Sat), 2, 2);
  entry->addLayout(withUnit(txtO2Sat, nullptr), 2, 3);
  // A small gap column separates the pressure and temperature pair from the rates.
  entry->setColumnMinimumWidth(2, 12);

  auto* taken = new QVBoxLayout(fraDateTaken);
  taken->addWidget(dtpVitalSigns[kDate]);
  taken->addWidget(dtpVitalSigns[kTime]);
  taken->addStretch();

  auto* profile = new QVBoxLayout(fraMonitoringProfile);
  profile->addWidget(buddyLabel("Monitoring Profile", cmbProfile));
  profile->addWidget(cmbProfile);
  profile->addStretch();

  auto* top = new QHBoxLayout;
  top->addWidget(fraVitalSigns);
  top->addWidget(fraDateTaken);
  top->addWidget(fraMonitoringProfile);
  top->addStretch();

  auto* buttons = new QHBoxLayout;
  const QList<QWidget*> row = {cmdSaveVitalSign,        cmdEditVitalSigns,  cmdDeleteVitalSign,
                               cmdCancelEditVitalSigns, cmdPrintVitalSigns, cmdVitalExit[kRefresh]};
  for (QWidget* b : row) buttons->addWidget(b);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  // Stretch factor 1 gives the grid all the leftover height.
  layout->addWidget(chart_.mshflexProcessed[kList], 1);

  const QList<QWidget*> order = QList<QWidget*>{txtBloodPressure[kSystolic],
                                                txtBloodPressure[kDiastolic],
                                                txtTemperature,
                                                txtRespiratoryrate,
                                                txtPulserate,
                                                txtO2Sat,
                                                dtpVitalSigns[kDate],
                                                dtpVitalSigns[kTime],
                                                cmbProfile} +
                                row + QList<QWidget*>{chart_.mshflexProcessed[kList]};
  // Each widget is chained after the one before it, so Tab follows the list: entry boxes, pickers,
  // protocol, buttons, grid.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Cancel's visibility is the edit-mode flag: Edit shows it, and Get_VitalSigns and Cancel hide it.
bool VitalSignsPage::Editing() const {
  return !cmdCancelEditVitalSigns->isHidden();
}

// ---- the list ------------------------------------------------------------------

void VitalSignsPage::Get_VitalSigns() {
  // Leaves edit mode and resets the entry to empty with the server's current time before the list
  // loads.
  EditTransNum.clear();
  cmdCancelEditVitalSigns->hide();
  ClearEntry();
  SetPickersToServerTime();
  cmdEditVitalSigns->setVisible(gAllowEditDeleteVitalSigns);
  cmdDeleteVitalSign->setVisible(gAllowEditDeleteVitalSigns);
  LoadList();
}

void VitalSignsPage::Load_KeepingEntry() {
  // With nothing typed and no edit in progress, a full reset costs nothing; otherwise only the
  // list reloads so the typed values survive.
  if (!EntryTyped()) {
    Get_VitalSigns();
    return;
  }
  LoadList();
}

bool VitalSignsPage::EntryTyped() const {
  // A chosen protocol counts as typed entry even with all boxes empty.
  if (Editing() || cmbProfile->currentIndex() >= 0) return true;
  for (const QLineEdit* box : {txtBloodPressure[kSystolic], txtBloodPressure[kDiastolic], txtTemperature,
                               txtRespiratoryrate, txtPulserate, txtO2Sat})
    if (!box->text().isEmpty()) return true;
  return false;
}

void VitalSignsPage::LoadList() {
  LayOutGrid();
  // The error reaches the caller's guard instead of leaving the grid half loaded.
  if (!gRequestBrowser) throw db::Error(QStringLiteral("The request browser is not loaded."));
  const db::Recordset rs = gRequestBrowser->GetRequests(sqlConnection(), chart_.txtId->text(), QStringLiteral("4"));
  ui::FlexGrid& grid = *chart_.mshflexProcessed[kList];
  // One empty row always follows the readings.
  grid.setRows(rs.RecordCount() + 2);
  // Each column's field is found once, not once per reading: a year of
  // hourly readings is thousands of rows.
  struct Shown {
    int col;
    const char* field;
    bool dateTime;
  };
  // Each grid column paired with its field name in the recordset; the two date columns are
  // formatted rather than shown raw.
  const Shown columns[] = {{kDateTime, "Date / Time", true},     {kBloodPressure, "BLOOD PRESSURE", false},
                           {kTemperature, "Temperature", false}, {kRespiratoryRate, "RESPIRATORY RATE", false},
                           {kPulseRate, "Pulse RATE", false},    {kOxygenSaturation, "Oxygen Saturation", false},
                           {kEncoder, "Encoder", false},         {kProtocolCode, "ItemID", false},
                           {kProtocol, "Protocol", false},       {kRemarks, "Remarks", false},
                           {kRemarks2, "Remarks2", false},       {kScheduleTime, "ScheduleTime", true},
                           {kTransNum, "TransNum", false}};
  // Without edit and delete rights the last entry, TransNum, is skipped, so the transaction number
  // column stays empty and Edit and Delete do nothing on any row.
  const int shown = gAllowEditDeleteVitalSigns ? int(std::size(columns)) : int(std::size(columns)) - 1;
  // Entries past `shown` stay 0 and are never read.
  std::array<int, std::size(columns)> fields{};
  for (int i = 0; i < shown; ++i) fields[size_t(i)] = rs.field(QLatin1StringView(columns[i].field));
  int row = 0;
  // Readings fill rows 1 onward, below the header row.
  for (const db::Row r : rs) {
    ++row;
    for (int i = 0; i < shown; ++i) {
      const db::Value& value = r[fields[size_t(i)]];
      grid.setTextMatrix(row, columns[i].col, columns[i].dateTime ? FormatStoredDateTime(value) : value.toString());
    }
  }
  grid.fitColumns();
}

void VitalSignsPage::LayOutGrid() {
  ui::FlexGrid& grid = *chart_.mshflexProcessed[kList];
  // Clearing drops the old rows, so a reload never leaves stale readings below the new ones.
  grid.Clear();
  grid.setRows(2);
  grid.setFormatString(QLatin1String(kListFormat));
  for (int c = 0; c < int(std::size(kListWidths)); ++c) grid.setColWidth(c, kListWidths[c]);
}

void VitalSignsPage::ClearEntry() {
  cmbProfile->setCurrentIndex(-1);
  for (QLineEdit* box : {txtBloodPressure[kSystolic], txtBloodPressure[kDiastolic], txtTemperature, txtRespiratoryrate,
                         txtPulserate, txtO2Sat})
    box->clear();
}

void VitalSignsPage::SetPickersToServerTime() {
  // gServerTime is read only after GetServerDateTime.
  GetServerDateTime();
  dtpVitalSigns[kDate]->setDate(gServerTime.date());
  // Milliseconds are dropped, so the picker holds whole seconds.
  dtpVitalSigns[kTime]->setTime(
      QTime(gServerTime.time().hour(), gServerTime.time().minute(), gServerTime.time().second()));
}

// Refresh is the only element handled; any other index does nothing.
void VitalSignsPage::cmdVitalExit_Click(int index) {
  if (index == kRefresh) Get_VitalSigns();
}

// ---- the entry checks on Enter -------------------------------------------------

void VitalSignsPage::txtBloodPressure_KeyPress(int index, int& keyAscii) {
  Q_UNUSED(keyAscii);
  QLineEdit* systolicBox = txtBloodPressure[kSystolic];
  // The systolic value is read for both boxes because the diastolic check compares against it.
  const double systolic = LeadingNumber(systolicBox->text());
  if (index == kSystolic) {
    // Outside 70 to 300 the user is asked; for example 320 asks "too high", and No keeps focus on
    // the systolic box.
    if ((systolic > 300 && !confirmed(QStringLiteral("Systolic is too high. Is this entry correct?"))) ||
        (systolic < 70 && !confirmed(QStringLiteral("Systolic is too low. Is this entry correct?")))) {
      systolicBox->setFocus();
      return;
    }
    // An in-range or confirmed value moves focus to the next box.
    ui::focusNext(systolicBox);
    return;
  }
  const double diastolic = LeadingNumber(txtBloodPressure[kDiastolic]->text());
  // The diastolic range is 50 to 150; a refused value sends focus back to the systolic box, not
  // the diastolic one.
  if ((diastolic > 150 && !confirmed(QStringLiteral("Diastolic is too high. Is this entry correct?"))) ||
      (diastolic < 50 && !confirmed(QStringLiteral("Diastolic is too low. Is this entry correct?")))) {
    systolicBox->setFocus();
    return;
  }
  // For example 120 over 130 is refused outright, with no option to confirm.
  if (diastolic > systolic) {
    ui::MessageBox::information(QStringLiteral("Invalid entry. Diastolic should not be higher than systolic."));
    systolicBox->setFocus();
    return;
  }
  ui::focusNext(txtBloodPressure[kDiastolic]);
}

void VitalSignsPage::txtTemperature_KeyPress(int& keyAscii) {
  Q_UNUSED(keyAscii);
  const double temperature = LeadingNumber(txtTemperature->text());
  // Only 37 to 42 passes without asking, so 36.5 asks for confirmation.
  if ((temperature > 42 || temperature < 37) && !confirmed(QStringLiteral("Is this Entry Correct?"))) {
    txtTemperature->setFocus();
    return;
  }
  ui::focusNext(txtTemperature);
}

void VitalSignsPage::txtRespiratoryrate_KeyPress(int& keyAscii) {
  Q_UNUSED(keyAscii);
  // The upper limit comes from the parameters; above it the box is cleared and focus stays on it.
  const qint16 highest = Parameters().MaxRespiratoryRate();
  if (LeadingNumber(txtRespiratoryrate->text()) > highest) {
    ui::MessageBox::critical(QStringLiteral("Please enter valid Respiratory Rate Range 0 - ") +
                             QString::number(highest) + QLatin1Char('.'));
    txtRespiratoryrate->clear();
    txtRespiratoryrate->setFocus();
    return;
  }
  ui::focusNext(txtRespiratoryrate);
}

void VitalSignsPage::txtPulserate_KeyPress(int& keyAscii) {
  Q_UNUSED(keyAscii);
  const double pulse = LeadingNumber(txtPulserate->text());
  // Outside 50 to 110 the user is asked; No keeps focus on the box.
  if ((pulse > 110 || pulse < 50) && !confirmed(QStringLiteral("Is this Entry Correct?"))) {
    txtPulserate->setFocus();
    return;
  }
  ui::focusNext(txtPulserate);
}

void VitalSignsPage::txtO2Sat_KeyPress(int& keyAscii) {
  Q_UNUSED(keyAscii);
  const double saturation = LeadingNumber(txtO2Sat->text());
  // Outside 0 to 100 the value is refused without a question and the box is cleared.
  if (saturation < 0 || saturation > 100) {
    ui::MessageBox::show(QStringLiteral("Please Enter Valid Oxygen Saturation Value Range 0 - 100"),
                         ui::Buttons::OKOnly, ui::Icon::Critical, QApplication::applicationDisplayName());
    txtO2Sat->clear();
    txtO2Sat->setFocus();
    return;
  }
  ui::focusNext(txtO2Sat);
}

// ---- save ------------------------------------------------------------------------

bool VitalSignsPage::SaveChecksPass() {
  // Shows the message, moves focus where given, and returns false so each check can return it
  // directly.
  const auto refuse = [](const QString& message, ui::Icon icon, QWidget* focus) {
    ui::MessageBox::show(message, ui::Buttons::OKOnly, icon);
    if (focus) focus->setFocus();
    return false;
  };
  // A missing patient search object is treated as an invalid admission.
  if (!gPatientSearch || !gPatientSearch->ValidateAdmission(chart_.txtId->text()))
    return refuse(QStringLiteral("Invalid patient information. Please notify your IT department."), ui::Icon::Critical,
                  nullptr);
  if (cmbProfile->currentText().isEmpty())
    return refuse(QStringLiteral("Please select Monitoring Protocol"), ui::Icon::Information, cmbProfile);
  // Blood pressure, temperature and respiratory rate may be left out where
  // the ward allows an incomplete reading.
  const bool required = !gVSAllowINC;
  if (required && (txtBloodPressure[kSystolic]->text().isEmpty() || txtBloodPressure[kDiastolic]->text().isEmpty()))
    return refuse(QStringLiteral("Please enter blood pressure."), ui::Icon::Critical, nullptr);
  if (required && txtTemperature->text().isEmpty())
    return refuse(QStringLiteral("Please enter body temperature."), ui::Icon::Critical, txtTemperature);
  if (required && txtRespiratoryrate->text().isEmpty())
    return refuse(QStringLiteral("Please enter respiratory rate."), ui::Icon::Critical, txtRespiratoryrate);
  const clsParameters& setup = Parameters();
  QLineEdit* systolic = txtBloodPressure[kSystolic];
  // Checked when typed or when required; an empty systolic box is skipped only when incomplete
  // readings are allowed, and a box holding only spaces counts as empty.
  if ((!systolic->text().trimmed().isEmpty() || required) && LeadingNumber(systolic->text()) > setup.SystolicMax())
    return refuse(QStringLiteral("Please verify the Systolic. It must be equal or lesser than ") +
                      QString::number(setup.SystolicMax()) + QLatin1Char('.'),
                  ui::Icon::Critical, systolic);
  QLineEdit* diastolic = txtBloodPressure[kDiastolic];
  // The same rule, against the lower diastolic limit.
  if ((!diastolic->text().trimmed().isEmpty() || required) && LeadingNumber(diastolic->text()) < setup.DiastolicMin())
    return refuse(QStringLiteral("Please verify the Diastolic. It must be equal or greater than ") +
                      QString::number(setup.DiastolicMin()) + QLatin1Char('.'),
                  ui::Icon::Critical, diastolic);
  return true;
}

VitalSignsReading VitalSignsPage::EnteredReading(const QString& userId) const {
  VitalSignsReading r;
  r.idNum = chart_.txtId->text();
  // The date comes from the date picker alone and the time from the time picker, joined as one
  // "date time" text.
  r.dateTime = FormatVb(dtpVitalSigns[kDate]->date(), u"mm/dd/yyyy") + QLatin1Char(' ') +
               FormatVb(QDateTime(dtpVitalSigns[kDate]->date(), dtpVitalSigns[kTime]->time()), u"hh:mm:ss AM/PM");
  r.bloodPressure =
      txtBloodPressure[kSystolic]->text().trimmed() + QLatin1Char('/') + txtBloodPressure[kDiastolic]->text().trimmed();
  r.temperature = txtTemperature->text();
  r.pulseRate = txtPulserate->text();
  r.respiratoryRate = txtRespiratoryrate->text();
  r.userId = userId;
  r.oxygenSaturation = txtO2Sat->text();
  r.protocol = cmbProfile->currentText();
  // The stored code is the protocol's position plus 1, so the first protocol is "1"; Edit maps it
  // back by subtracting 1.
  r.protocolCode = QString::number(cmbProfile->currentIndex() + 1);
  return r;
}

void VitalSignsPage::cmdSaveVitalSign_Click() {
  if (!SaveChecksPass()) return;
  // The user ID stays blank until validation succeeds.
  VitalSignsReading reading = EnteredReading(QString());
  // When validation is not accepted, the save stops with nothing written.
  if (!frmTransaction_UserValidation::askUntilAccepted(QStringLiteral("Unable to continue this transaction. ") +
                                                           kLineBreak +
                                                           QStringLiteral("Are you sure you want to SAVE VITAL SIGNS?"),
                                                       ui::Icon::Question))
    return;
  reading.userId = gValidatedUserID;
  // A failure rolls both statements back and leaves the boxes as typed.
  WriteReading(reading);
  // Get_VitalSigns also leaves edit mode, so an edited reading is not updated twice.
  ClearEntry();
  txtBloodPressure[kSystolic]->setFocus();
  Get_VitalSigns();
}

void VitalSignsPage::WriteReading(const VitalSignsReading& reading) {
  db::Transaction tx(sqlConnection());
  // Edit mode decides between inserting a new reading and updating the one in EditTransNum.
  if (!Editing()) {
    InsertVitalSigns(reading);
    UpdateMonitorMarker(reading);
  } else {
    UpdateVitalSigns(EditTransNum, reading);
    AppendStationLog(reading.idNum, VitalSignsUpdateRemarks(EditTransNum, reading), reading.userId, gStationID);
  }
  tx.commit();
}

// ---- edit, cancel, delete --------------------------------------------------------

void VitalSignsPage::cmdEditVitalSigns_Click() {
  const ui::FlexGrid& grid = *chart_.mshflexProcessed[kList];
  const int row = grid.Row();
  // A row with no transaction number, such as the blank last row, starts no edit.
  if (grid.TextMatrix(row, kTransNum).isEmpty()) return;
  EditTransNum = grid.TextMatrix(row, kTransNum);
  cmdCancelEditVitalSigns->show();
  cmdDeleteVitalSign->hide();
  cmdEditVitalSigns->hide();

  // A code that is none of the eight leaves the protocol to be chosen again.
  bool ok = false;
  const int code = grid.TextMatrix(row, kProtocolCode).trimmed().toInt(&ok);
  // For example code "3" selects index 2; a non-number or out-of-range code clears the choice.
  cmbProfile->setCurrentIndex(ok && code >= 1 && code <= cmbProfile->count() ? code - 1 : -1);
  const QString pressure = grid.TextMatrix(row, kBloodPressure);
  // Split at the first slash; with no slash the whole text goes to systolic and diastolic is
  // emptied.
  const qsizetype slash = pressure.indexOf(QLatin1Char('/'));
  txtBloodPressure[kSystolic]->setText(slash < 0 ? pressure : pressure.left(slash));
  txtBloodPressure[kDiastolic]->setText(slash < 0 ? QString() : pressure.mid(slash + 1));
  txtTemperature->setText(grid.TextMatrix(row, kTemperature));
  txtRespiratoryrate->setText(grid.TextMatrix(row, kRespiratoryRate));
  txtPulserate->setText(grid.TextMatrix(row, kPulseRate));
  txtO2Sat->setText(grid.TextMatrix(row, kOxygenSaturation));
  // A date text that does not parse leaves the pickers as they were.
  const QDateTime taken = ParseVb(grid.TextMatrix(row, kDateTime), u"mm/dd/yyyy hh:mm:ss AM/PM");
  if (taken.isValid()) {
    dtpVitalSigns[kDate]->setDate(taken.date());
    dtpVitalSigns[kTime]->setTime(taken.time());
  }
}

void VitalSignsPage::cmdCancelEditVitalSigns_Click() {
  // Answering No keeps the edit and everything typed.
  if (!confirmed(QStringLiteral("Are you sure you want to cancel editing this patient's vital signs?"))) return;
  EditTransNum.clear();
  cmdCancelEditVitalSigns->hide();
  cmdEditVitalSigns->show();
  cmdDeleteVitalSign->show();
  ClearEntry();
  SetPickersToServerTime();
}

void VitalSignsPage::cmdDeleteVitalSign_Click() {
  const ui::FlexGrid& grid = *chart_.mshflexProcessed[kList];
  const int row = grid.Row();
  const QString transNum = grid.TextMatrix(row, kTransNum);
  if (transNum.isEmpty()) return;
  // Builds one "caption value" line of the confirmation text from the selected row.
  const auto line = [&grid, row](const char* caption, int col) {
    return QLatin1String(caption) + grid.TextMatrix(row, col) + kLineBreak;
  };
  const QString question =
      QStringLiteral(
          "Are you sure to delete this patient's vital signs? Click Yes to  permanently delete this record.") +
      kLineBreak + kLineBreak + QStringLiteral("Details of the vital signs you are about to delete: ") + kLineBreak +
      kLineBreak + line("Date/Time Entered: ", kDateTime) + line("Blood Pressure: ", kBloodPressure) +
      line("Temperature: ", kTemperature) + line("Respiratory Rate: ", kRespiratoryRate) +
      line("Pulse Rate: ", kPulseRate) + line("Oxygen Saturation: ", kOxygenSaturation) +
      line("Monitoring Protocol: ", kProtocol);
  if (!confirmed(question)) return;

  // Closing the validation without a user leaves gValidatedUserID blank, and the delete stops.
  ui::Forms::get<frmTransaction_UserValidation>().showModal();
  if (gValidatedUserID.trimmed().isEmpty()) return;
  const QString idNum = chart_.txtId->text();
  // Where only the author may delete, the validated user must be the reading's encoder.
  if (gEditVSByAuthor && !IsVitalSignAuthor(transNum, idNum, gValidatedUserID)) {
    ui::MessageBox::information(QStringLiteral("Sorry, only Mr./Ms. ") + grid.TextMatrix(row, kEncoder) +
                                QStringLiteral(" may delete this patient's vital signs."));
    return;
  }
  // The reading and its log row go together or not at all.
  {
    db::Transaction tx(sqlConnection());
    DeleteVitalSigns(transNum);
    AppendStationLog(idNum, VitalSignsDeleteRemarks(transNum), gValidatedUserID, gStationID);
    tx.commit();
  }
  // Reloads the list and resets the entry, so the deleted row disappears.
  Get_VitalSigns();
}
