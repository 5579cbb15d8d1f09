/*
 * Runs the newborn admission-request entry. The nurse gives the mother, father, both doctors, the
 * baby's names, sex, birth date and time, weight and sizes, the admission type, hospital plan and
 * account, and a room when the setup asks for one, then saves a single request. The constructor
 * builds the layout and wires the handlers. Form_Load starts a one-second timer that keeps the
 * birth date and time at the server clock, unless the nursing setting stops it, and adapts
 * captions and boxes to the setup and the client site. Key preview sends typed keys to
 * Form_KeyPress, which dispatches by box to searches, upper-casing and number filters. Save runs
 * CheckEntry, a user-validation dialog and a duplicate test, then writes the request in a
 * transaction.
 */
#include "patients/frmNewBornEntry.h"

#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "components/KeyPress.h"
#include "components/clsCodeSearch.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/clssearcher.h"
#include "core/frmSearcher.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "patients/frmSearchCurrentPatients.h"
#include "patients/modNewborn.h"
#include "patients/modPatientStatus.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/TabFocus.h"
#include "ui/WindowPlacement.h"

namespace {

const QColor kDarkBlue(0x00, 0x00, 0xC0);  // the labels of what a request must carry
const QColor kBlack(0x00, 0x00, 0x00);
const QString kPlanLetters = QStringLiteral("PCIO");  // by option index: Self-Pay, Company, Insurance/HMO, Others
// Index of Self-Pay in optHospPlan and in kPlanLetters; this plan never carries an account.
constexpr int kSelfPay = 0;
// Character codes as they arrive in keyAscii: 9 is Tab and 13 is Enter.
constexpr int kTab = 9;
constexpr int kEnter = 13;

// True only when the configured client name equals the site code kZUV. Form_Load then turns the
// pounds box into kilograms and shows the height box, captioned Length, in place of the length
// box.
bool IsZUV() {
  return gClientName == QLatin1String(codes::site::kZUV);
}

bool IsBlank(const QString& text) {
  return text.trimmed().isEmpty();
}

// Changes only the label's WindowText colour, leaving the rest of its palette as it was.
void SetLabelColor(QLabel* label, const QColor& color) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, color);
  label->setPalette(p);
}

// The key filter of the name boxes: letters are typed in capitals.
int AllUppers(int keyAscii) {
  // Uses the shared key handler when it exists and a temporary KeyPress object otherwise, so the
  // upper-casing still works without the global.
  return gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
}

clsCodeSearch& CodeSearch() {
  // Throws when the global component is missing, so every caller either gets a usable reference or
  // an exception.
  if (!gCodeSearch) throw db::Error(QStringLiteral("The code search component is not available."));
  return *gCodeSearch;
}

// Tells the nurse why the entry cannot go on and puts the focus where the
// fault is; false, so that a check can return it.
bool Refuse(QWidget* focus, const QString& text, const QString& title) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, ui::Icon::Information, title);
  // A null focus leaves the focus where it was. It is used where the fault is a missing choice
  // rather than one box.
  if (focus) focus->setFocus();
  return false;
}

}  // namespace

// Builds the controls, creates Timer1 (which Form_Load starts) and connects the handlers. Choosing
// Male or Female overwrites the first name with BABY BOY or BABY GIRL, replacing anything typed
// there. Only the admission-type code box is watched by eventFilter, for the moment it loses
// focus.
frmNewBornEntry::frmNewBornEntry(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmNewBornEntry"));
  setCaption(QStringLiteral("New Born Entry"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The window's key handlers get the keys typed in its boxes, and BoxKeyPress relies on this to
  // tell the boxes apart.
  setKeyPreview(true);
  BuildLayout();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // One tick a second; each tick runs Timer1_Timer, which rereads the server time.
  Timer1->setInterval(1000);

  connect(Timer1, &QTimer::timeout, this, &frmNewBornEntry::Timer1_Timer);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmNewBornEntry::cmdClose_Click);
  ui::connectGuarded(cmdSave, &QPushButton::clicked, this, &frmNewBornEntry::cmdSave_Click);
  ui::connectGuarded(cmdMother, &QToolButton::clicked, this, &frmNewBornEntry::cmdMother_Click);
  ui::connectGuarded(cmdSearchAdmissionType, &QPushButton::clicked, this,
                     &frmNewBornEntry::cmdSearchAdmissionType_Click);
  ui::connectGuarded(cmdconvert, &QPushButton::clicked, this, &frmNewBornEntry::cmdconvert_Click);
  // The room button runs the same validation as Enter in the room box, and its result is not used
  // here.
  ui::connectGuarded(cmdSearch, &QPushButton::clicked, this, [this] { ValidateRoomEntry(); });
  connect(optMale, &QRadioButton::clicked, this, [this] { txtFName->setText(QStringLiteral("BABY BOY")); });
  connect(optFemale, &QRadioButton::clicked, this, [this] { txtFName->setText(QStringLiteral("BABY GIRL")); });
  for (int i = 0; i < 4; ++i)
    connect(optHospPlan[i], &QRadioButton::clicked, this, [this, i] { optHospPlan_Click(i); });
  txtAdmissionType[0]->installEventFilter(this);
}

// Controls are made in tab order: the window's focus chain follows it.
void frmNewBornEntry::BuildLayout() {
  const auto label = [this](const char* name, const QString& text) {
    return ui::make<QLabel>(this, QString::fromLatin1(name), text);
  };
  const auto box = [this](const char* name) { return ui::make<QLineEdit>(this, QString::fromLatin1(name)); };
  const auto shown = [](QLineEdit* b) {  // shown only: no typing, no tab stop
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };

  fraParents = ui::make<QGroupBox>(this, QStringLiteral("fraParents"), QStringLiteral("Parents Info"));
  lblMother = label("lblMother", QStringLiteral("Name of Mother"));
  fraMother = ui::make<QFrame>(this, QStringLiteral("fraMother"));
  txtMother = box("txtMother");
  cmdMother = ui::make<QToolButton>(this, QStringLiteral("cmdMother"));
  cmdMother->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  cmdMother->setToolTip(QStringLiteral("Search Mother"));
  txtMotherIDnum = box("txtMotherIDnum");
  // The mother's identity number is never shown. cmdMother_Click reads it for its lookups, and the
  // request sends it as motherIdNum.
  txtMotherIDnum->setVisible(false);
  lblFather = label("lblFather", QStringLiteral("Name of Father"));
  txtFather = box("txtFather");
  lblObstetrician = label("lblObstetrician", QStringLiteral("Obstetrician"));
  txtAttnDrID = box("txtAttnDrID");
  // The obstetrician's name is only ever filled by a lookup, by DoctorKeyPress or from the
  // mother's doctor of record, never typed.
  txtAttnDr = shown(box("txtAttnDr"));
  fraRoom = ui::make<QGroupBox>(this, QStringLiteral("fraRoom"), QStringLiteral("Room Info"));
  Label1 = label("Label1", QStringLiteral("Room:"));
  txtRoom[0] = ui::makeElement<QLineEdit>(this, QStringLiteral("txtRoom"), 0);
  txtRoom[1] = shown(ui::makeElement<QLineEdit>(this, QStringLiteral("txtRoom"), 1));
  txtRoom[1]->setEnabled(false);
  cmdSearch = ui::make<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("..."));

  fraBabyInfo = ui::make<QGroupBox>(this, QStringLiteral("fraBabyInfo"), QStringLiteral("Baby Info"));
  lblLName = label("lblLName", QStringLiteral("Last Name"));
  txtLName = box("txtLName");
  lblFName = label("lblFName", QStringLiteral("First Name"));
  txtFName = box("txtFName");
  lblMName = label("lblMName", QStringLiteral("Middle Name"));
  txtMName = box("txtMName");
  lblSex = label("lblSex", QStringLiteral("Sex"));
  fraGender = ui::make<QGroupBox>(this, QStringLiteral("fraGender"));
  optMale = ui::make<QRadioButton>(fraGender, QStringLiteral("optMale"), QStringLiteral("Male"));
  optFemale = ui::make<QRadioButton>(fraGender, QStringLiteral("optFemale"), QStringLiteral("Female"));
  lblDOB = label("lblDOB", QStringLiteral("Date of Birth"));
  // Holds the date of birth. BirthDateTimeText joins it with dtpAdmTime, and the duplicate test
  // compares against it.
  dtpAdmDate = ui::make<QDateEdit>(this, QStringLiteral("dtpAdmDate"));
  dtpAdmDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
  dtpAdmDate->setCalendarPopup(true);
  lblTOB = label("lblTOB", QStringLiteral("Time of Birth"));
  dtpAdmTime = ui::make<QTimeEdit>(this, QStringLiteral("dtpAdmTime"));
  // The C locale keeps the AM/PM marker in English whatever the system locale is.
  dtpAdmTime->setLocale(QLocale::c());
  dtpAdmTime->setDisplayFormat(QStringLiteral("hh:mm AP"));
  fraWeight = ui::make<QGroupBox>(this, QStringLiteral("fraWeight"));
  lblWt = label("lblWt", QStringLiteral("Weight"));
  lblPounds = label("lblPounds", QStringLiteral("Pounds"));
  txtLbs = box("txtLbs");
  lblGrams = label("lblGrams", QStringLiteral("Grams"));
  txtGms = box("txtGms");
  cmdconvert = ui::make<QPushButton>(this, QStringLiteral("cmdconvert"), QStringLiteral("Convert"));
  lblLength = label("lblLength", QStringLiteral("Length"));
  txtLength = box("txtLength");
  lblLengthUnit = label("lblLengthUnit", QStringLiteral("cm"));
  lblHt = label("lblHt", QStringLiteral("Height"));
  txtHeight = box("txtHeight");
  lblHtUnit = label("lblHtUnit", QStringLiteral("cm"));
  lblHeadCircum = label("lblHeadCircum", QStringLiteral("Head Circumference"));
  txtHeadCircumference = box("txtHeadCircumference");
  auto* lblHeadUnit = label("lblHeadUnit", QStringLiteral("cm"));
  lblChestCircum = label("lblChestCircum", QStringLiteral("Chest Circumference"));
  txtChestCircum = box("txtChestCircum");
  auto* lblChestUnit = label("lblChestUnit", QStringLiteral("cm"));
  lblAbCircum = label("lblAbCircum", QStringLiteral("Abdominal Circumference"));
  txtAbdomenCircum = box("txtAbdomenCircum");
  auto* lblAbUnit = label("lblAbUnit", QStringLiteral("cm"));
  fraPediatrician = ui::make<QGroupBox>(this, QStringLiteral("fraPediatrician"));
  lblPediatrician = label("lblPediatrician", QStringLiteral("Pediatrician"));
  txtAdmDRID = box("txtAdmDRID");
  txtAdmDR = shown(box("txtAdmDR"));
  txtAdmDR->setEnabled(false);
  lblProvDiagnosis = label("lblProvDiagnosis", QStringLiteral("Provisional Diagnosis"));
  txtRemarks = ui::make<QPlainTextEdit>(this, QStringLiteral("txtRemarks"));
  // Tab leaves the diagnosis box instead of inserting a tab character.
  txtRemarks->setTabChangesFocus(true);

  fraAdmType = ui::make<QGroupBox>(this, QStringLiteral("fraAdmType"), QStringLiteral("Type of Admission"));
  txtAdmissionType[0] = ui::makeElement<QLineEdit>(this, QStringLiteral("txtAdmissionType"), 0);
  txtAdmissionType[1] = shown(ui::makeElement<QLineEdit>(this, QStringLiteral("txtAdmissionType"), 1));
  txtAdmissionType[1]->setEnabled(false);
  cmdSearchAdmissionType = ui::make<QPushButton>(this, QStringLiteral("cmdSearchAdmissionType"), QStringLiteral("..."));
  const QString plans[] = {QStringLiteral("Self-Pay"), QStringLiteral("Company"), QStringLiteral("Insurance/HMO"),
                           QStringLiteral("Others")};
  auto* planBox = ui::make<QWidget>(this, QStringLiteral("fraHospPlan"));
  for (int i = 0; i < 4; ++i)
    optHospPlan[i] = ui::makeElement<QRadioButton>(planBox, QStringLiteral("optHospPlan"), i, plans[i]);
  // Only the mother's plan can select "Others".
  optHospPlan[3]->setVisible(false);
  optHospPlan[3]->setEnabled(false);
  lblAcctNo = label("lblAcctNo", QStringLiteral("Acct. No."));
  txtAccount = box("txtAccount");
  // Disabled until a plan other than Self-Pay is chosen (optHospPlan_Click).
  txtAccount->setEnabled(false);
  // Empty until Enter in the account box confirms a company. CheckEntry requires it for every plan
  // but Self-Pay.
  lblAccount = label("lblAccount", QString());
  lblAccount->setFrameShape(QFrame::Box);

  cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
  // Enter in a box without a search of its own saves (the checks say what
  // is missing); Esc is the window's own (Form_KeyDown).
  cmdSave->setDefault(true);
  setDefaultButton(cmdSave);

  // Each size is limited to ten characters.
  for (QLineEdit* size : {txtLength, txtHeight, txtHeadCircumference, txtChestCircum, txtAbdomenCircum}) {
    size->setMaxLength(10);
    size->setAlignment(Qt::AlignCenter);
  }
  txtLbs->setAlignment(Qt::AlignCenter);
  txtGms->setAlignment(Qt::AlignCenter);
  // These colours are fixed here. Form_Load recolours the three circumference captions from the
  // setup flags.
  for (QLabel* l : {lblMother, lblObstetrician, lblPediatrician, lblLName, lblFName, lblSex, lblDOB, lblTOB, lblWt,
                    lblLength, lblHt, lblProvDiagnosis})
    SetLabelColor(l, kDarkBlue);
  for (QLabel* l : {lblMName, lblFather, lblLengthUnit, lblHtUnit, lblHeadUnit, lblChestUnit, lblAbUnit})
    SetLabelColor(l, kBlack);
  // Height is the length's box at one client site only (see Form_Load).
  for (QWidget* w : std::initializer_list<QWidget*>{lblHt, txtHeight, lblHtUnit}) w->setVisible(false);

  // Layout, in two columns so that the whole entry fits a 1366x768 screen:
  // the parents beside each other, the baby's names, birth and weight
  // beside its sizes, doctor and diagnosis, then the admission type with
  // the buttons. Each frame reads top to bottom, left column first: the
  // order the controls were made in, so Tab follows what the nurse reads.
  auto* mother = new QHBoxLayout(fraMother);
  mother->setContentsMargins(0, 0, 0, 0);
  mother->addWidget(txtMother, 1);
  mother->addWidget(cmdMother);
  auto* room = new QHBoxLayout(fraRoom);
  room->addWidget(Label1);
  room->addWidget(txtRoom[0]);
  room->addWidget(cmdSearch);
  room->addWidget(txtRoom[1], 1);
  auto* parents = new QGridLayout(fraParents);
  parents->addWidget(lblMother, 0, 0);
  // The mother's box and search button span two columns, so the father's box lines up beneath
  // them.
  parents->addWidget(fraMother, 0, 1, 1, 2);
  parents->addWidget(lblFather, 1, 0);
  parents->addWidget(txtFather, 1, 1, 1, 2);
  parents->addWidget(lblObstetrician, 0, 3);
  parents->addWidget(txtAttnDrID, 0, 4);
  parents->addWidget(txtAttnDr, 0, 5);
  parents->addWidget(fraRoom, 1, 3, 1, 3);
  // Columns 2 and 5, the mother's and obstetrician's name columns, take the spare width.
  parents->setColumnStretch(2, 1);
  parents->setColumnStretch(5, 1);

  auto* gender = new QHBoxLayout(fraGender);
  gender->setContentsMargins(6, 2, 6, 2);
  gender->addWidget(optMale);
  gender->addWidget(optFemale);
  gender->addStretch(1);
  auto* weight = new QGridLayout(fraWeight);
  weight->setContentsMargins(6, 2, 6, 4);
  weight->addWidget(lblPounds, 0, 0);
  weight->addWidget(lblGrams, 0, 1);
  weight->addWidget(txtLbs, 1, 0);
  weight->addWidget(txtGms, 1, 1);
  weight->addWidget(cmdconvert, 1, 2);
  auto* pediatrician = new QHBoxLayout(fraPediatrician);
  pediatrician->setContentsMargins(6, 2, 6, 2);
  pediatrician->addWidget(lblPediatrician);
  pediatrician->addWidget(txtAdmDRID);
  pediatrician->addWidget(txtAdmDR, 1);

  auto* baby = new QGridLayout(fraBabyInfo);
  baby->setHorizontalSpacing(8);
  int row = 0;
  int column = 0;  // 0: names, birth and weight; 4: sizes, doctor and diagnosis
  // Places a caption, its widget and an optional unit label on the current row of the current
  // half, then steps to the next row.
  const auto line = [&](QLabel* l, QWidget* w, QWidget* unit = nullptr) {
    baby->addWidget(l, row, column);
    baby->addWidget(w, row, column + 1);
    if (unit) baby->addWidget(unit, row, column + 2);
    ++row;
  };
  line(lblLName, txtLName);
  line(lblFName, txtFName);
  line(lblMName, txtMName);
  line(lblSex, fraGender);
  line(lblDOB, dtpAdmDate);
  line(lblTOB, dtpAdmTime);
  line(lblWt, fraWeight);
  row = 0;
  column = 4;
  // Length and height share a line: one client site types the length into
  // the height's box, and only one of the two is ever shown.
  line(lblLength, txtLength, lblLengthUnit);
  // Steps back to row 0, so the height line lands on the length's row.
  --row;
  line(lblHt, txtHeight, lblHtUnit);
  line(lblHeadCircum, txtHeadCircumference, lblHeadUnit);
  line(lblChestCircum, txtChestCircum, lblChestUnit);
  line(lblAbCircum, txtAbdomenCircum, lblAbUnit);
  // After the size lines, row is 4: length and height both take row 0, then head, chest and
  // abdomen take rows 1 to 3. So the pediatrician frame sits on row 4 and the diagnosis starts on
  // row 5.
  baby->addWidget(fraPediatrician, row++, column, 1, 3);
  baby->addWidget(lblProvDiagnosis, row, column, Qt::AlignTop);
  // The row span 7 - 5 = 2 ends the diagnosis on row 6, level with the left half's seventh line,
  // the weight.
  baby->addWidget(txtRemarks, row, column + 1, 7 - row, 2);
  baby->setColumnMinimumWidth(3, 12);  // between the two halves
  baby->setColumnStretch(1, 1);
  baby->setColumnStretch(5, 1);
  // The diagnosis takes the height its half leaves, at least three lines.
  txtRemarks->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  txtRemarks->setMinimumHeight(3 * fontMetrics().lineSpacing() + 10);
  // The weight boxes fit a seven-character number plus 16 pixels of padding.
  const int digits = fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 16;
  txtLbs->setMinimumWidth(digits);
  txtGms->setMinimumWidth(digits);

  auto* planLayout = new QHBoxLayout(planBox);
  planLayout->setContentsMargins(0, 0, 0, 0);
  for (QRadioButton* o : optHospPlan) planLayout->addWidget(o);
  planLayout->addStretch(1);
  auto* admType = new QGridLayout(fraAdmType);
  admType->addWidget(txtAdmissionType[0], 0, 0);
  admType->addWidget(cmdSearchAdmissionType, 0, 1);
  admType->addWidget(txtAdmissionType[1], 0, 2, 1, 3);
  admType->addWidget(planBox, 1, 0, 1, 2);
  admType->addWidget(lblAcctNo, 1, 2);
  admType->addWidget(txtAccount, 1, 3);
  admType->addWidget(lblAccount, 1, 4);
  admType->setColumnStretch(4, 1);
  // Code boxes fit eight wide letters, and the company-name label gets twice that width.
  const int code = fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMM")) + 12;
  for (QLineEdit* b : {txtAdmissionType[0], txtAccount, txtRoom[0], txtAttnDrID, txtAdmDRID}) b->setMinimumWidth(code);
  lblAccount->setMinimumWidth(2 * code);
  for (QPushButton* dots : {cmdSearchAdmissionType, cmdSearch})
    dots->setMaximumWidth(fontMetrics().horizontalAdvance(dots->text()) + 24);

  auto* buttons = new QVBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdClose);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(fraAdmType, 1);
  bottom->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraParents);
  layout->addWidget(fraBabyInfo);
  // The stretch keeps the spare height between the baby frame and the bottom row.
  layout->addStretch(1);
  layout->addLayout(bottom);
}

// --- opening, birth time and closing ------------------------------------

void frmNewBornEntry::Form_Load() {
  // The birth date and time are set at once, rather than at the timer's first tick one second
  // later.
  ShowServerTime();
  Timer1->start();
  // Runs after start, since the setting can only keep or stop a running clock.
  ApplyBirthdayServerTime();
  const clsParameters& setup = Parameters();
  // The room frame is shown only when the setup asks for a room, the same flag that CheckEntry and
  // the request's roomId follow.
  fraRoom->setVisible(setup.ReqRoomNewBornEntry());
  SetLabelColor(lblAbCircum, setup.ReqAbdCircum() ? kDarkBlue : kBlack);
  SetLabelColor(lblChestCircum, setup.ReqChestCircum() ? kDarkBlue : kBlack);
  SetLabelColor(lblHeadCircum, setup.ReqHeadCircum() ? kDarkBlue : kBlack);
  // At site kWEZORP only the caption changes to "Pedia Resident"; the box and its check stay as
  // they are.
  if (gClientName == QLatin1String(codes::site::kWEZORP)) lblObstetrician->setText(QStringLiteral("Pedia Resident"));
  // At kZUV, CheckEntry takes the length from the height box, and the pounds box carries kilograms
  // into ConvertWeight and WeightToSend.
  if (IsZUV()) {
    lblPounds->setText(QStringLiteral("Kg."));
    lblHt->setText(QStringLiteral("Length"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblHt, txtHeight, lblHtUnit}) w->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{lblLength, txtLength, lblLengthUnit}) w->setVisible(false);
  }
  // Whole on the ward's screens, with the room frame or without it.
  resize(sizeHint().boundedTo(ui::largestClientSize(this)));
  txtMother->setFocus();
}

// Each call has GetServerDateTime refresh gServerTime and copies its date and time into the birth
// controls, overwriting whatever the nurse set there.
void frmNewBornEntry::ShowServerTime() {
  GetServerDateTime();
  dtpAdmDate->setDate(gServerTime.date());
  dtpAdmTime->setTime(gServerTime.time());
}

// With the nursing setting on, the birth follows the server's clock; a
// setting that cannot be read leaves the clock running.
void frmNewBornEntry::ApplyBirthdayServerTime() {
  try {
    // No value leaves the clock running, as Form_Load started it.
    const std::optional<bool> followsServer = GetBirthdayServerTimeSetting();
    if (!followsServer) return;
    if (*followsServer)
      Timer1->start();
    else
      Timer1->stop();
  } catch (const std::exception& e) {
    ui::logErrorLine(e);
    Timer1->start();
  }
}

// A clock that cannot be read is reported once, not every second.
void frmNewBornEntry::Timer1_Timer() {
  try {
    ShowServerTime();
  } catch (const std::exception& e) {
    // Once stopped, the clock stays stopped, since only Form_Load starts it again.
    Timer1->stop();
    ShowError(e);
  }
}

void frmNewBornEntry::Form_Unload(bool&) {
  // Stops the clock so it no longer asks the server for the time after the window unloads.
  Timer1->stop();
}

void frmNewBornEntry::cmdClose_Click() {
  const ui::Answer answer =
      ui::MessageBox::show(QStringLiteral("Are you sure you want to close New Bornt Entry?") +
                               QStringLiteral("\r\n\r\n") + QStringLiteral("Unsaved data will be lost."),
                           ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation"));
  // No keeps the window and all its entries as they were.
  if (answer == ui::Answer::Yes) Unload();
}

// --- keys ------------------------------------------------------------------

void frmNewBornEntry::Form_KeyDown(QWidget*, int& keyCode, Qt::KeyboardModifiers) {
  // Esc closes at once, without the Close button's confirmation. The key is cleared so that
  // nothing else handles it.
  if (keyCode == Qt::Key_Escape) {
    keyCode = 0;
    Unload();
  }
}

void frmNewBornEntry::Form_KeyPress(QWidget* control, int& keyAscii) {
  // Tab only moves on: it is no character of any box, and no box's filter
  // may keep it (the nurse could not leave the box) or take it as a change.
  if (keyAscii == kTab) return;
  ui::guarded([&] { BoxKeyPress(control, keyAscii); });
}

// Dispatches each key by the box it was typed in. Setting keyAscii to 0 swallows Enter, so it does
// not reach the default Save button; boxes not listed let Enter through to Save.
void frmNewBornEntry::BoxKeyPress(QWidget* control, int& keyAscii) {
  if (control == txtMother) {
    if (keyAscii == kEnter) {
      keyAscii = 0;
      txtMother_KeyPress();
    }
  } else if (control == txtAdmissionType[0]) {
    if (keyAscii == kEnter) {
      keyAscii = 0;
      // Enter in the admission-type code opens the search with the typed text as its criteria.
      cmdSearchAdmissionType_Click();
    }
  } else if (control == txtAttnDrID) {
    // Both doctor boxes share DoctorKeyPress, each paired with its own read-only name box.
    DoctorKeyPress(txtAttnDrID, txtAttnDr, keyAscii);
  } else if (control == txtAdmDRID) {
    DoctorKeyPress(txtAdmDRID, txtAdmDR, keyAscii);
  } else if (control == txtLName || control == txtFName || control == txtMName || control == txtFather ||
             control == txtRemarks) {
    // The baby's names, the father and the diagnosis are upper-cased as they are typed.
    keyAscii = AllUppers(keyAscii);
  } else if (control == txtLbs || control == txtGms) {
    if (keyAscii != kEnter) FilterDecimalKey(keyAscii);  // Enter is the window's, as in every plain box
  } else if (control == txtAccount) {
    txtAccount_KeyPress(keyAscii);
  } else if (control == txtRoom[0]) {
    // Enter in the room box validates the room; any other key is upper-cased.
    if (keyAscii == kEnter) {
      keyAscii = 0;
      ValidateRoomEntry();
    } else {
      keyAscii = AllUppers(keyAscii);
    }
  }
}

bool frmNewBornEntry::eventFilter(QObject* watched, QEvent* event) {
  // validating_ keeps a focus change made during the validation from starting it again.
  if (watched == txtAdmissionType[0] && event->type() == QEvent::FocusOut && !validating_) {
    // Only the nurse moving on validates: not a dialog or a box taking the
    // window's activation.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) txtAdmissionType_Validate();
  }
  // The event is always passed on, since the filter only observes it.
  return ui::Form::eventFilter(watched, event);
}

// --- mother ------------------------------------------------------------------

QString frmNewBornEntry::ShowMotherSearch() {
  // The QPointer turns null if the search form is deleted while it is modal, and then no name is
  // returned.
  QPointer<frmSearchCurrentPatients> search = &ui::Forms::get<frmSearchCurrentPatients>();
  search->setSearchKey(txtMother->text());
  search->showModal();
  return search ? search->strName() : QString();
}

void frmNewBornEntry::txtMother_KeyPress() {
  // The box takes whatever name the search gives back, replacing what was typed.
  txtMother->setText(ShowMotherSearch());
}

// The mother's plan is applied before her account is written, so that the
// account found for her stays in the box (choosing a plan empties it); the
// nurse confirms it with Enter, which also names the company. A self-paying
// baby carries no account. A mother lookup that fails is told and gives
// nothing; the other lookups still run.
void frmNewBornEntry::cmdMother_Click() {
  const QString picked = ShowMotherSearch();
  // A name already in the box is kept; the search's name only fills an empty box.
  if (IsBlank(txtMother->text()) && !picked.isEmpty()) txtMother->setText(picked);
  // All three lookups use the hidden ID box as it stands after the search.
  const QString idNum = txtMotherIDnum->text();
  QString account;
  QString plan;
  ui::guarded([&] { account = GetMotherAccount(idNum); });
  ui::guarded([&] { plan = GetMotherHospPlan(idNum); });
  ui::guarded([&] { GetMotherAttendingDoctor(idNum); });
  // Only a single letter found in kPlanLetters selects a plan. For example, "C" gives index 1
  // (Company) and "O" gives index 3, the hidden Others option; an empty or longer text gives -1
  // and leaves the plan untouched.
  const int index = plan.size() == 1 ? int(kPlanLetters.indexOf(plan)) : -1;
  if (index >= 0) {
    optHospPlan[index]->setChecked(true);
    optHospPlan_Click(index);
  }
  // With index -1 the account is still written. Only Self-Pay leaves the box as optHospPlan_Click
  // cleared it.
  if (index != kSelfPay) txtAccount->setText(account);
}

void frmNewBornEntry::GetMotherAttendingDoctor(const QString& idNum) {
  const std::optional<DoctorOfRecord> doctor = GetMotherAttendingDoctorOf(idNum);
  // No doctor of record leaves both obstetrician boxes unchanged.
  if (!doctor) return;
  txtAttnDrID->setText(doctor->code);
  txtAttnDr->setText(doctor->name);
}

// --- admission type, doctors, plan and account, room ------------------------

void frmNewBornEntry::cmdSearchAdmissionType_Click() {
  // get returns the shared searcher form. The QPointer guards against its deletion during
  // showModal.
  QPointer<frmSearcher> dialog = &ui::Forms::get<frmSearcher>();
  dialog->setSearchCaption(QStringLiteral("Admission Types"));
  dialog->setCriteria(txtAdmissionType[0]->text());
  dialog->setQuery(AdmissionTypeSearchQuery());
  dialog->showModal();
  // Only a valid pick fills the code and description; a cancelled search keeps both as they were.
  if (dialog && dialog->Valid()) {
    txtAdmissionType[0]->setText(dialog->Code());
    txtAdmissionType[1]->setText(dialog->Description());
  }
  txtAdmissionType[0]->setFocus();
  // Moving out of the code box passes through eventFilter, which validates the code unless the
  // focus reason is window activation or a popup.
  ui::TabFrom(txtAdmissionType[0]);
}

// A refused code keeps the focus and loses its description, so that a
// stale description can never be saved with it.
void frmNewBornEntry::txtAdmissionType_Validate() {
  validating_ = true;
  ui::guarded([&] {
    // An empty or all-blank code just clears the description. CheckEntry then refuses it at save.
    if (TrimmedLength(txtAdmissionType[0]->text()) < 1) {
      txtAdmissionType[1]->clear();
      return;
    }
    clssearcher searcher;
    // A found code is replaced by the searcher's own code and description.
    if (searcher.SearchAdmissionType(txtAdmissionType[0]->text())) {
      txtAdmissionType[0]->setText(searcher.Code());
      txtAdmissionType[1]->setText(searcher.Description());
    } else {
      txtAdmissionType[1]->clear();
      txtAdmissionType[0]->setFocus();
    }
  });
  validating_ = false;
}

// Enter searches the doctor and stays in the box, picked or not: it never
// reaches the window's Save.
void frmNewBornEntry::DoctorKeyPress(QLineEdit* codeBox, QLineEdit* nameBox, int& keyAscii) {
  // Upper-casing runs before the Enter test, so Enter reaches that test only as AllUppers returns
  // it.
  keyAscii = AllUppers(keyAscii);
  if (keyAscii != kEnter) {
    nameBox->clear();  // a changed code needs a new search
    return;
  }
  keyAscii = 0;
  clsCodeSearch& search = CodeSearch();
  // SearchMode is set on the shared component before each doctor search.
  search.SearchMode = true;
  // When no doctor is found, the typed code stays and the name stays empty, so CheckEntry refuses
  // the doctor.
  if (!search.SearchListing(codeBox->text(), clsCodeSearch::kDoctors)) return;
  const clsDoctorRecord& doctor = search.DoctorRecord();
  // Shown as last name, " ,", first name: "LAST " and " FIRST" become "LAST ,FIRST".
  nameBox->setText(doctor.Lastname.trimmed() + QStringLiteral(" ,") + doctor.FirstName.trimmed());
  codeBox->setText(doctor.ResultCode);
  ui::TabFrom(codeBox);
}

// Every plan click, even on the plan already chosen, empties the account and the company name, so
// an account never outlives its plan.
void frmNewBornEntry::optHospPlan_Click(int index) {
  txtAccount->setEnabled(index != kSelfPay);
  txtAccount->clear();
  lblAccount->clear();
}

// Enter looks the account up and, like the doctors' Enter, stays here.
void frmNewBornEntry::txtAccount_KeyPress(int& keyAscii) {
  if (keyAscii != kEnter) {
    lblAccount->clear();  // the company named belongs to the account confirmed, not to one being typed
    return;
  }
  keyAscii = 0;
  clsCodeSearch& search = CodeSearch();
  // The account must exist as a company. On failure it is cleared, and the focus is not moved.
  if (!search.SearchListing(txtAccount->text(), clsCodeSearch::kCompanies)) {
    Refuse(nullptr, QStringLiteral("Account number of mother does not exist."), QStringLiteral("Notification."));
    txtAccount->clear();
    return;
  }
  const clsCompanyRecord& company = search.CompanyRecord();
  // Accounts of company class S are refused, with the focus kept in the box for another number.
  if (IsCompanyClassS(company.AccountNumber)) {
    Refuse(txtAccount, QStringLiteral("Records indicate that this account is under EMPLOYEE'S MEDICINE."),
           QStringLiteral("Notification"));
    txtAccount->clear();
    return;
  }
  // The box takes the stored account number and the label the company name, which CheckEntry then
  // requires.
  txtAccount->setText(company.AccountNumber);
  lblAccount->setText(company.CompanyName);
  ui::TabFrom(txtAccount);
}

// On success, the boxes show the stored room ID and its station's description. A room that does
// not validate empties both boxes and returns false. A missing component throws.
bool frmNewBornEntry::ValidateRoomEntry() {
  if (!gPatientSearch) throw db::Error(QStringLiteral("The patient search component is not available."));
  if (gPatientSearch->ValidateRoom(txtRoom[0]->text())) {
    txtRoom[0]->setText(gPatientSearch->Room().RoomID);
    txtRoom[1]->setText(gPatientSearch->Room().Station.Description);
    return true;
  }
  txtRoom[0]->clear();
  txtRoom[1]->clear();
  return false;
}

void frmNewBornEntry::cmdconvert_Click() {
  // Only boxes that are truly empty are refused; a box of spaces goes on to ConvertWeight.
  if (txtLbs->text().isEmpty() && txtGms->text().isEmpty()) {
    Refuse(nullptr,
           IsZUV() ? QStringLiteral("Please enter WEIGHT of new born in grams or in kilograms.")
                   : QStringLiteral("Please enter WEIGHT of new born in grams or in pounds."),
           QStringLiteral("Notification."));
    return;
  }
  const WeightBoxes converted = ConvertWeight({txtLbs->text(), txtGms->text()}, gClientName);
  // weight_ keeps the number from the pounds or kilograms side, or from the grams side when that
  // side is empty.
  weight_ = WeightNumber(converted.lbs.isEmpty() ? converted.gms : converted.lbs);
  txtLbs->setText(converted.lbs);
  txtGms->setText(converted.gms);
}

// --- save --------------------------------------------------------------------

int frmNewBornEntry::SelectedPlan() const {
  // Returns the first checked index, or -1 when none is checked. The four buttons share one
  // parent, so at most one can be checked.
  for (int i = 0; i < 4; ++i)
    if (optHospPlan[i]->isChecked()) return i;
  return -1;
}

QString frmNewBornEntry::BirthDateTimeText() const {
  // The text built here becomes birthDateTime_ and is sent with the request.
  return FormatDateTime(QDateTime(dtpAdmDate->date(), dtpAdmTime->time()));
}

// The tests of a complete entry, in order; the first that fails is told
// and moves the focus to its box.
bool frmNewBornEntry::CheckEntry() {
  const QString notice = QStringLiteral("Notification");
  const QString noticeDot = QStringLiteral("Notification.");
  const QString incomplete = QStringLiteral("Can't save incomplete data. ");
  const clsParameters& setup = Parameters();
  const int plan = SelectedPlan();

  if (IsBlank(txtMother->text()))
    return Refuse(txtMother, incomplete + QStringLiteral("Please enter mother's name."), notice);
  // Both the code and its description are needed, and a refused code has already lost its
  // description.
  if (IsBlank(txtAdmissionType[0]->text()) || IsBlank(txtAdmissionType[1]->text()))
    return Refuse(txtAdmissionType[0], incomplete + QStringLiteral("Please select type of admission."), notice);
  // The plan and sex refusals leave the focus alone, since no single radio button is at fault.
  if (plan < 0)
    return Refuse(nullptr, incomplete + QStringLiteral("Please select hospital plan for new born."), notice);
  // For any plan but Self-Pay, the account and its company label are both needed, and the label is
  // set only by a confirmed lookup.
  if (plan != kSelfPay && (IsBlank(lblAccount->text()) || IsBlank(txtAccount->text())))
    return Refuse(txtAccount, incomplete + QStringLiteral("Please select account for new born."), notice);
  if (!optMale->isChecked() && !optFemale->isChecked())
    return Refuse(nullptr, incomplete + QStringLiteral("Please select sex of the new born."), notice);
  if (IsBlank(txtLName->text()))
    return Refuse(txtLName, incomplete + QStringLiteral("Please enter last name."), notice);
  if (IsBlank(txtFName->text()))
    return Refuse(txtFName, incomplete + QStringLiteral("Please enter first name."), notice);
  // A doctor counts only with a looked-up name; a typed code alone is refused.
  if (IsBlank(txtAttnDrID->text()) || IsBlank(txtAttnDr->text()))
    return Refuse(txtAttnDrID, incomplete + QStringLiteral("Please select Obstetrician."), notice);
  if (IsBlank(txtAdmDRID->text()) || IsBlank(txtAdmDR->text()))
    return Refuse(txtAdmDRID, incomplete + QStringLiteral("Please select Pediatrician."), notice);
  if (IsBlank(txtRemarks->toPlainText()))
    return Refuse(txtRemarks, incomplete + QStringLiteral("Please enter Provisional Diagnosis."), notice);
  // The weight is needed only when the setup asks for it. At kZUV the focus is not moved.
  if (setup.ReqNewBornWeight() && IsBlank(txtLbs->text()) && IsBlank(txtGms->text()))
    return Refuse(IsZUV() ? nullptr : txtLbs,
                  IsZUV() ? QStringLiteral("Please enter WEIGHT of new born in kilograms or in grams.")
                          : QStringLiteral("Please enter WEIGHT of new born in grams or in pounds."),
                  noticeDot);
  // The box the request takes its weight from; a pasted text can hold
  // what the keys cannot type.
  QLineEdit* weightBox = txtLbs->text().isEmpty() ? txtGms : txtLbs;
  // A blank weight passes here; only a typed weight must be a possible one.
  if (!weightBox->text().isEmpty() && !IsPossibleWeight(weightBox->text()))
    return Refuse(weightBox, QStringLiteral("Please enter a valid birth weight."), noticeDot);
  if (setup.ReqHeadCircum() && IsBlank(txtHeadCircumference->text()))
    return Refuse(txtHeadCircumference, QStringLiteral("Please enter HEAD CIRCUMFERENCE of new born in centimeters."),
                  noticeDot);
  if (setup.ReqChestCircum() && IsBlank(txtChestCircum->text()))
    return Refuse(txtChestCircum, QStringLiteral("Please enter CHEST CIRCUMFERENCE of new born in centimeters."),
                  noticeDot);
  if (setup.ReqAbdCircum() && IsBlank(txtAbdomenCircum->text()))
    return Refuse(txtAbdomenCircum, QStringLiteral("Please enter ABDOMEN CIRCUMFERENCE of new born in centimeters."),
                  noticeDot);
  // At kZUV the length is typed into the height box.
  QLineEdit* lengthBox = IsZUV() ? txtHeight : txtLength;
  if (setup.ReqNewBornLength() && IsBlank(lengthBox->text()))
    return Refuse(lengthBox, QStringLiteral("Please enter LENGTH of new born in centimeters."), noticeDot);
  // The room is validated again here, which also rewrites or clears its boxes.
  if (setup.ReqRoomNewBornEntry() && !ValidateRoomEntry())
    return Refuse(nullptr, QStringLiteral("Please enter a valid room."), notice);
  return true;
}

void frmNewBornEntry::ShowDuplicateWarning() {
  ui::MessageBox::show(QStringLiteral("A previous admission request was already sent for ") + txtLName->text() +
                           QStringLiteral(", ") + txtFName->text() +
                           QStringLiteral(". Please double check record of patient."),
                       ui::Buttons::OKOnly, ui::Icon::Critical, QStringLiteral("WARNING."));
}

void frmNewBornEntry::cmdSave_Click() {
  if (!CheckEntry()) return;
  // After CheckEntry the plan index is 0 to 3, so mid takes one letter; for example, index 2 gives
  // "I".
  const QString planLetter = kPlanLetters.mid(SelectedPlan(), 1);

  // Nothing is saved unless the modal validation leaves a non-blank gValidatedUserID.
  ui::Forms::get<frmTransaction_UserValidation>().showModal();
  if (gValidatedUserID.trimmed().isEmpty()) return;

  // WeightToSend picks the value and unit to store for the client site, and weight_ stays 0 when
  // no weight is given.
  const NewbornWeight weight = WeightToSend({txtLbs->text(), txtGms->text()}, gClientName);
  weight_ = weight.weight.isEmpty() ? 0 : WeightNumber(weight.weight);
  // The birth time is read now, after the validation dialog, from what the controls show at that
  // moment.
  birthDateTime_ = BirthDateTimeText();

  // The first duplicate test, by last name, first name, mother and birth date, runs before
  // anything is written.
  if (IsDuplicateRequest(txtLName->text(), txtFName->text(), txtMother->text(), dtpAdmDate->date())) {
    ShowDuplicateWarning();
    return;
  }

  // The room goes only where the station asks for it.
  const hospitaldb::NewbornRequest request{
      .admissionType = txtAdmissionType[0]->text(),
      .lastName = txtLName->text(),
      .firstName = txtFName->text(),
      .middleName = txtMName->text(),
      .gender = optMale->isChecked() ? QStringLiteral("M") : QStringLiteral("F"),
      .weight = weight.weight,
      .birthDateTime = birthDateTime_,
      .attendingDr = txtAttnDrID->text(),
      .admittingDr = txtAdmDRID->text(),
      .provisionalDiagnosis = txtRemarks->toPlainText(),
      .nameOfMother = txtMother->text(),
      .nameOfFather = txtFather->text(),
      .enteredBy = gValidatedUserName,
      .registrationType = QStringLiteral("X"),
      .weightUnit = weight.unit,
      .height = txtHeight->text(),
      .length = txtLength->text(),
      .headCircumference = txtHeadCircumference->text(),
      .motherIdNum = txtMotherIDnum->text(),
      .chestCircumference = txtChestCircum->text(),
      .abdominalCircumference = txtAbdomenCircum->text(),
      .hospPlan = planLetter,
      .accountNum = txtAccount->text(),
      .roomId = Parameters().ReqRoomNewBornEntry() ? db::Value(txtRoom[0]->text()) : db::Value(),
  };

  db::Connection& conn = sqlConnection();
  try {
    // The transaction commits only if SaveNewbornRequest returns; an error skips the commit and
    // lands in the handler below.
    db::Transaction tx(conn);
    SaveNewbornRequest(request);
    tx.commit();
  } catch (const db::Error&) {
    // Another workstation may have sent the same baby since the test above.
    bool duplicate = false;
    try {
      duplicate = IsDuplicateRequest(txtLName->text(), txtFName->text(), txtMother->text(), dtpAdmDate->date());
    } catch (const std::exception& e) {
      // The save's own error is the one to tell; this one is logged.
      ui::logErrorLine(e);
    }
    // A save error that no duplicate explains is rethrown unchanged.
    if (!duplicate) throw;
    ShowDuplicateWarning();
    return;
  }

  // Reached only after the commit. The window closes once the message is dismissed, while every
  // refusal above keeps it open with its entries.
  ui::MessageBox::show(QStringLiteral("New born admission request successully saved.") + QStringLiteral("\r\n\r\n") +
                           QStringLiteral("Admitting department will be notified with this admission request."),
                       ui::Buttons::OKOnly, ui::Icon::Information, QStringLiteral("SUCCESSFUL."));
  Unload();
}
