/*
 * Builds and runs the modal dialog in which a nurse gives the details of one exam being ordered.
 * ask stores the department (and, for laboratory, the exam code) in file-level strings, gets the
 * window and shows it modally. Form_Load resets the answer and, for a laboratory exam, loads its
 * specimens and applies the STAT rule; Form_Activate then decides which options are visible and
 * enabled. Command1_Click checks the reason and specimen, writes transplant and dialysis status
 * inside one transaction, fills answer_, empties the stored properties and emits answered before
 * unloading. The doctor code is looked up on Enter and on focus loss, and validating_ keeps one
 * lookup from starting another.
 */
#include "requests/frmRemarks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "components/KeyPress.h"
#include "components/clsCodeSearch.h"
#include "core/GlobalList.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "orders/ExamChecks.h"
#include "orders/OrderGlobals.h"
#include "patients/modPatientStatus.h"
#include "requests/LabSampleList.h"
#include "requests/modOrderDetails.h"
#include "ui/AskModal.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"

namespace {

// The value the key-press handlers receive for the Enter key, the ASCII carriage return.
constexpr int kEnter = 13;
// The designed width; FitHeight may still widen it to the layout's minimum size or to the title
// bar.
constexpr int kWidthTwips = 6600;
// The department code that marks a laboratory order: it decides the exam code, the specimen
// choice, the AM pick-up box and the STAT rule.
const char* const kLaboratory = "LB";

// The window's properties outlive each showing: a caller sets them before
// the window loads, and only Enter empties them.
QString storedDeptId;
QString storedExamId;
const globals::ResetRegistration resetProperties([] {
  storedDeptId.clear();
  storedExamId.clear();
});

// Uses the shared gKeyPress when there is one, otherwise a temporary KeyPress, so uppercasing
// still works before the shared component exists.
int AllUppers(int keyAscii) {
  return gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
}

// Throws rather than dereference a null component; each caller here runs under ui::guarded or
// connectGuarded.
clsCodeSearch& CodeSearch() {
  if (!gCodeSearch) throw db::Error(QStringLiteral("The code search component is not available."));
  return *gCodeSearch;
}

// The departments whose orders need a reason where the hospital asks for
// one.
bool needsReason(const QString& deptId) {
  // Built once on the first call; the match is exact and case-sensitive, so "ct" or " CT" needs no
  // reason.
  static const QStringList kRadiology = {QStringLiteral("MR"), QStringLiteral("MI"), QStringLiteral("CT"),
                                         QStringLiteral("US"), QStringLiteral("XR")};
  return kRadiology.contains(deptId);
}

// The label gets no parent here; the layout it is added to takes it over. Its buddy lets its
// mnemonic move the focus to the box.
QLabel* caption(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

// The height fits exactly `lines` lines: line spacing times lines, plus content margins, the
// document margin above and below, and the frame on both sides. For example, 3 lines at 15 px, no
// content margins, a document margin of 4 and a frame of 1 give 45 + 8 + 2 = 55 px. Tab moves the
// focus instead of typing a tab.
QPlainTextEdit* multiLine(QWidget* parent, const QString& name, int lines) {
  auto* box = ui::make<QPlainTextEdit>(parent, name);
  box->setTabChangesFocus(true);
  const QMargins m = box->contentsMargins();
  box->setFixedHeight(lines * box->fontMetrics().lineSpacing() + m.top() + m.bottom() +
                      2 * int(box->document()->documentMargin()) + 2 * box->frameWidth());
  return box;
}

}  // namespace

frmRemarks::frmRemarks(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmRemarks"));
  setCaption(QStringLiteral("Remarks Entry"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  // With key preview on, Form_KeyDown's Esc and Form_KeyPress's apostrophe filter apply whichever
  // control has the focus.
  setKeyPreview(true);

  Command1 = ui::make<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Enter"));

  lblExam = ui::make<QLabel>(this, QStringLiteral("lblExam"), QStringLiteral("Examination Type"));
  Option1[kRoutine] =
      ui::makeElement<QRadioButton>(this, QStringLiteral("Option1"), kRoutine, QStringLiteral("Routine"));
  Option1[kStat] = ui::makeElement<QRadioButton>(this, QStringLiteral("Option1"), kStat, QStringLiteral("Stat"));
  // Form_Activate selects again on each showing, so this only sets the state before the first
  // activation.
  Option1[kRoutine]->setChecked(true);  // as designed
  chkAMPickUp = ui::make<QCheckBox>(this, QStringLiteral("chkAMPickUp"), QStringLiteral("In AM Pick UP"));
  chkPortable = ui::make<QCheckBox>(this, QStringLiteral("chkPortable"), QStringLiteral("Use Portable Machine"));

  txtRemarks = multiLine(this, QStringLiteral("txtRemarks"), 3);
  txtReason = multiLine(this, QStringLiteral("txtReason"), 2);

  fraSpecimen = ui::make<QWidget>(this, QStringLiteral("fraSpecimen"));
  const SpecimenLine line = MakeSpecimenLine(fraSpecimen, QStringLiteral("Specimen"));
  lblSpecimen[0] = line.caption;
  lblSpecimen[1] = line.chosen;
  cmdSpecimen = line.button;

  cboTransplant = ui::make<QComboBox>(this, QStringLiteral("cboTransplant"));
  cboTransplant->setEditable(true);
  cboTransplant->addItems({QStringLiteral("Non-Transplant"), QStringLiteral("Transplant")});
  cboDialysis = ui::make<QComboBox>(this, QStringLiteral("cboDialysis"));
  cboDialysis->setEditable(true);
  cboDialysis->addItems({QStringLiteral("None"), QStringLiteral("Pre-Dialysis"), QStringLiteral("Post-Dialysis")});
  // Typed text is accepted but never added to the list; Command1_Click maps only the listed words,
  // so any other text leaves the stored ID as it was.
  for (QComboBox* box : {cboTransplant, cboDialysis}) box->setInsertPolicy(QComboBox::NoInsert);

  fraDoctor = ui::make<QWidget>(this, QStringLiteral("fraDoctor"));
  // The doctor boxes use indices 2 and 3 of the four-element array; 0 and 1 stay null.
  txtRequestingDoctor[kDoctorCode] =
      ui::makeElement<QLineEdit>(fraDoctor, QStringLiteral("txtRequestingDoctor"), kDoctorCode);
  txtRequestingDoctor[kDoctorName] =
      ui::makeElement<QLineEdit>(fraDoctor, QStringLiteral("txtRequestingDoctor"), kDoctorName);
  // The name box opens only when the code is "0", a doctor named by hand (see ValidateDoctor).
  txtRequestingDoctor[kDoctorName]->setEnabled(false);
  txtRequestingDoctor[kDoctorCode]->setFixedWidth(
      txtRequestingDoctor[kDoctorCode]->fontMetrics().horizontalAdvance(QStringLiteral("DOC00000")) + 16);
  cmdReqDoc = ui::make<QToolButton>(fraDoctor, QStringLiteral("cmdReqDoc"));
  cmdReqDoc->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  cmdReqDoc->setToolTip(QStringLiteral("Search Doctor"));
  auto* doctorRow = new QHBoxLayout(fraDoctor);
  doctorRow->setContentsMargins(0, 0, 0, 0);
  doctorRow->addWidget(caption(QStringLiteral("Reader"), txtRequestingDoctor[kDoctorCode]));
  doctorRow->addWidget(txtRequestingDoctor[kDoctorCode]);
  doctorRow->addWidget(new QLabel(QStringLiteral("-")));
  doctorRow->addWidget(txtRequestingDoctor[kDoctorName], 1);
  doctorRow->addWidget(cmdReqDoc);

  lblDept = ui::make<QLabel>(this, QStringLiteral("lblDept"));
  lblLBExamID = ui::make<QLabel>(this, QStringLiteral("lblLBExamID"));
  // The hidden labels keep the laboratory exam's code on the window; chkAMPickUp_Click reads it
  // back to apply the STAT rule again.
  lblDept->hide();
  lblLBExamID->hide();

  // The specimen list lies over the window's boxes while it is shown.
  const SpecimenPicker picker = MakeSpecimenPicker(this, QStringLiteral("Click on the list to select specimen"));
  // The picker frame is not in any layout; ShowSpecimenList places it over the remarks and reason
  // boxes.
  Picture1 = picker.frame;
  lblHeading = picker.heading;
  mshflexSpecimen = picker.list;

  auto* examType = new QHBoxLayout;
  examType->addWidget(lblExam);
  examType->addWidget(Option1[kRoutine]);
  examType->addWidget(Option1[kStat]);
  examType->addStretch();
  examType->addWidget(chkAMPickUp);
  examType->addWidget(chkPortable);

  auto* status = new QGridLayout;
  status->addWidget(caption(QStringLiteral("Transplant"), cboTransplant), 0, 0);
  status->addWidget(caption(QStringLiteral("Dialysis"), cboDialysis), 0, 1);
  status->addWidget(cboTransplant, 1, 0);
  status->addWidget(cboDialysis, 1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(fraSpecimen, 1);
  buttons->addSpacing(12);
  buttons->addWidget(Command1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(examType);
  layout->addWidget(caption(QStringLiteral("Remarks"), txtRemarks));
  layout->addWidget(txtRemarks);
  layout->addWidget(caption(QStringLiteral("Reason of Procedure ( Excluding Additional Requests )"), txtReason));
  layout->addWidget(txtReason);
  layout->addLayout(status);
  layout->addLayout(buttons);
  layout->addStretch();
  layout->addWidget(fraDoctor);

  // Enter first, so that it has the focus when the window opens; the
  // specimen list next, for the keyboard to reach it while it shows.
  QWidget* order[] = {Command1,
                      mshflexSpecimen,
                      Option1[kRoutine],
                      Option1[kStat],
                      chkAMPickUp,
                      chkPortable,
                      txtRemarks,
                      txtReason,
                      cmdSpecimen,
                      cboTransplant,
                      cboDialysis,
                      txtRequestingDoctor[kDoctorCode],
                      txtRequestingDoctor[kDoctorName],
                      cmdReqDoc};
  // Links each widget to the next: fourteen widgets give thirteen links.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  for (QPlainTextEdit* box : {txtRemarks, txtReason})
    ui::setKeyPress(box, [](int& keyAscii) { keyAscii = AllUppers(keyAscii); });
  ui::setKeyPress(txtRequestingDoctor[kDoctorCode], [this](int& keyAscii) {
    if (keyAscii != kEnter) {
      keyAscii = AllUppers(keyAscii);
      return;
    }
    // Enter is consumed so it types nothing; the name is cleared first so an old name never sits
    // beside a new code while the lookup runs.
    keyAscii = 0;
    txtRequestingDoctor[kDoctorName]->clear();
    ui::guarded([this] { ValidateDoctor(); });
  });
  ui::setKeyPress(txtRequestingDoctor[kDoctorName], [this](int& keyAscii) {
    if (keyAscii != kEnter) {
      keyAscii = AllUppers(keyAscii);
      return;
    }
    keyAscii = 0;
    // Enter in the name box only moves on; the focus-out it causes runs the lookup through
    // eventFilter.
    ui::focusNext(txtRequestingDoctor[kDoctorName]);
  });
  // Lets eventFilter see each doctor box lose the focus.
  for (QLineEdit* box : {txtRequestingDoctor[kDoctorCode], txtRequestingDoctor[kDoctorName]})
    box->installEventFilter(this);

  for (int i : {kRoutine, kStat})
    ui::connectGuarded(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // toggled fires for both buttons on a switch; only the one turned on runs Option1_Click, so
      // the remarks are written once.
      if (on) Option1_Click(i);
    });
  ui::connectGuarded(chkAMPickUp, &QCheckBox::toggled, this, &frmRemarks::chkAMPickUp_Click);
  ui::connectGuarded(Command1, &QPushButton::clicked, this, &frmRemarks::Command1_Click);
  ui::connectGuarded(cmdSpecimen, &QToolButton::clicked, this, &frmRemarks::cmdSpecimen_Click);
  ui::connectGuarded(mshflexSpecimen, &ui::FlexGrid::Click, this, &frmRemarks::mshflexSpecimen_Click);
  // Enter on the list takes the current row's specimen just as a click does.
  TakeSpecimenOnEnter(mshflexSpecimen, this, [this] { mshflexSpecimen_Click(); });
  ui::connectGuarded(cmdReqDoc, &QToolButton::clicked, this, &frmRemarks::cmdReqDoc_Click);

  ClearSpecimenList(*mshflexSpecimen);
  FitHeight(false);
}

// The accessors read the file-level strings, so values set before the window exists are the ones
// Form_Load sees.
QString frmRemarks::DeptID() {
  return storedDeptId;
}
void frmRemarks::setDeptID(const QString& deptId) {
  storedDeptId = deptId;
}
QString frmRemarks::ExamID() {
  return storedExamId;
}
void frmRemarks::setExamID(const QString& examId) {
  storedExamId = examId;
}

std::optional<OrderDetails> frmRemarks::ask(const QString& examId, const QString& deptId) {
  setDeptID(deptId);
  // Only a laboratory order sets the exam code; for other departments the stored code keeps
  // whatever it had.
  if (deptId == QLatin1String(kLaboratory)) setExamID(examId);
  frmRemarks& dialog = ui::Forms::get<frmRemarks>();
  if (deptId != QLatin1String(kLaboratory)) {
    dialog.lblSpecimen[1]->setEnabled(false);
    dialog.cmdSpecimen->setEnabled(false);
  }
  return ui::askModal<OrderDetails>(dialog, &frmRemarks::answered);
}

void frmRemarks::Form_Load() {
  lblSpecimen[1]->setEnabled(true);
  cmdSpecimen->setEnabled(true);
  // A fresh answer, so no specimen, doctor or flags carry over from an earlier showing.
  answer_ = OrderDetails{};
  ClearSpecimenList(*mshflexSpecimen);
  cboDialysis->setEditText(gDialysisType);
  cboTransplant->setEditText(gTransplantType);
  if (DeptID() == QLatin1String(kLaboratory)) {
    lblDept->setText(DeptID());
    lblLBExamID->setText(ExamID());
    // LoadLabSpecimens receives the trimmed code and answer_.specimen; what it returns is shown as
    // the chosen specimen.
    lblSpecimen[1]->setText(LoadLabSpecimens(ExamID().trimmed(), answer_.specimen));
    LoadSpecimenList();
    // The activation's preset follows at once and replaces what the rule
    // selected; the rule counts again when AM pick-up is unticked.
    ApplyLabStatRule(ExamID().trimmed(), *this);
  }
  fraSpecimen->setEnabled(true);
  fraSpecimen->setVisible(true);
  Command1->setFocus();
}

void frmRemarks::Form_Activate() {
  // Command1_Click sets portable again from the box; clearing it here keeps an earlier showing's
  // value out of the answer.
  answer_.portable = false;
  if (DeptID() == QLatin1String(kLaboratory)) ui::guarded([this] { LoadSpecimenList(); });
  chkPortable->setVisible(DeptID() == QLatin1String("US") || DeptID() == QLatin1String("XR"));
  chkAMPickUp->setVisible(DeptID() == QLatin1String(kLaboratory));
  // With the bypass on, Stat is selected and both options are disabled so the nurse cannot change
  // it; this also replaces what ApplyLabStatRule chose.
  if (gStatBypass) {
    Select(kStat);
  } else {
    Select(kRoutine);
  }
  for (QRadioButton* option : Option1) option->setEnabled(!gStatBypass);
  // The doctor row is enabled and shown only at site GAX for heart-station (HS) requests.
  const bool doctorRow = gClientName == QLatin1String(codes::site::kGAX) && gRequestDepartment == QLatin1String("HS");
  txtRequestingDoctor[kDoctorCode]->setEnabled(doctorRow);
  cmdReqDoc->setEnabled(doctorRow);
  FitHeight(doctorRow);
}

void frmRemarks::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) {
  Q_UNUSED(control);
  Q_UNUSED(shift);
  // Only Esc is handled; zeroing it stops further handling, and Unload without an answered signal
  // leaves ask with nothing.
  if (keyCode != Qt::Key_Escape) return;
  keyCode = 0;
  Unload();
}

void frmRemarks::Form_KeyPress(QWidget* control, int& keyAscii) {
  Q_UNUSED(control);
  ui::swallowApostrophe(keyAscii);
}

// Leaving either doctor box looks the code up, unless the focus only went
// to a box or picker the lookup itself opened, or the window is going.
bool frmRemarks::eventFilter(QObject* watched, QEvent* event) {
  // validating_ stops a lookup started by the focus a lookup's own message took; accepted_,
  // isUnloaded and isVisible stop lookups while the window closes. Switching windows or opening a
  // popup does not count as leaving the box.
  if (event->type() == QEvent::FocusOut && !validating_ && !accepted_ && !isUnloaded() && isVisible()) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      ui::guarded([this, watched] { ValidateDoctor(watched == txtRequestingDoctor[kDoctorName]); });
  }
  return ui::Form::eventFilter(watched, event);
}

// A click on the window's background puts the specimen list away.
void frmRemarks::mousePressEvent(QMouseEvent* event) {
  ShowSpecimenList(false);
  ui::Form::mousePressEvent(event);
}

void frmRemarks::Select(int index) {
  // Checking an already checked option emits no toggled, so Option1_Click does not run again.
  Option1[index]->setChecked(true);
}

// Stat writes "STAT" and Routine clears the box, replacing whatever the nurse had typed in the
// remarks.
void frmRemarks::Option1_Click(int index) {
  if (index == kStat)
    txtRemarks->setPlainText(QStringLiteral("STAT"));
  else
    txtRemarks->clear();
}

void frmRemarks::chkAMPickUp_Click() {
  if (chkAMPickUp->isChecked()) {
    txtRemarks->setPlainText(QStringLiteral("In AM PICK UP"));
    // AM pick-up locks Stat; unticking reopens it and lets the STAT rule decide again.
    Option1[kStat]->setEnabled(false);
    Select(kRoutine);
    answer_.amPickup = true;
    return;
  }
  txtRemarks->clear();
  Option1[kStat]->setEnabled(true);
  // Follows the box before the rule is read, so that a failing read leaves
  // the answer as the box shows it.
  answer_.amPickup = false;
  // The exam code comes from the hidden label set by Form_Load.
  ApplyLabStatRule(lblLBExamID->text().trimmed(), *this);
}

// The list to choose from when the laboratory exam has several specimens.
void frmRemarks::LoadSpecimenList() {
  // Emptied first so rows from an earlier fill never remain when the new fill fails or is skipped.
  ClearSpecimenList(*mshflexSpecimen);
  // The list is offered only when the global flag says the exam has several specimens.
  if (!gLabHasSeveralSpecimens) {
    ShowSpecimenList(false);
    return;
  }
  // Shown only when FillSpecimenList reports success; otherwise it stays hidden.
  if (FillSpecimenList(*mshflexSpecimen, ExamID().trimmed())) ShowSpecimenList(true);
}

void frmRemarks::ShowSpecimenList(bool show) {
  if (!show) {
    Picture1->hide();
    return;
  }
  // Over the remarks and reason, as wide as the list's column.
  const QRect over = txtRemarks->geometry().united(txtReason->geometry());
  // The narrower of the area covered and the list's column plus frames and 40 px. If 3000 twips
  // came to 200 px with a 1 px frame, the list would be 242 px wide, or less when the boxes are
  // narrower.
  const int width = qMin(over.width(), ui::twipsToPixels(3000) + 2 * mshflexSpecimen->frameWidth() + 40);
  Picture1->setGeometry(over.left(), over.top(), width, over.height());
  Picture1->show();
  // Raised so it draws over the boxes it covers.
  Picture1->raise();
}

void frmRemarks::cmdSpecimen_Click() {
  LoadSpecimenList();
}

void frmRemarks::mshflexSpecimen_Click() {
  const int row = mshflexSpecimen->Row();
  // Row 0 is the heading and out-of-range rows are ignored; column 1 holds the specimen code kept
  // in the answer, column 2 the text shown.
  if (row < 1 || row >= mshflexSpecimen->Rows()) return;
  answer_.specimen = mshflexSpecimen->TextMatrix(row, 1);
  lblSpecimen[1]->setText(mshflexSpecimen->TextMatrix(row, 2));
  ShowSpecimenList(false);
}

// The doctor row's lookup: code "0" is a doctor named by hand, any other
// code is looked up in the master file. A name box left with a name in it
// lets the focus go on; left empty, it takes the focus back.
void frmRemarks::ValidateDoctor(bool leavingName) {
  // Returns at once while another lookup is showing its message or picker.
  if (validating_) return;
  // A second lookup waits: its message or picker takes the focus from the box, which would ask again.
  const QScopedValueRollback<bool> once(validating_, true);
  QLineEdit* code = txtRequestingDoctor[kDoctorCode];
  QLineEdit* name = txtRequestingDoctor[kDoctorName];
  // The code is trimmed, so " 0 " also counts as a doctor named by hand.
  if (code->text().trimmed() == QLatin1String("0")) {
    name->setEnabled(true);
    // Leaving the code box moves on to the name; leaving the name box keeps the focus where it
    // went unless the name is empty.
    if (!leavingName) name->setFocus();
    if (name->text().isEmpty()) {
      ui::MessageBox::exclamation(QStringLiteral("Please enter name of requesting Doctor."));
      name->setFocus();
    }
    return;
  }
  // Any other code closes the name box; a code not in the doctors' listing sends the focus back to
  // the code box.
  name->setEnabled(false);
  if (!CodeSearch().SearchListing(code->text().trimmed(), clsCodeSearch::kDoctors)) {
    ui::MessageBox::information(QStringLiteral("Doctor code does not exist."));
    code->setFocus();
    return;
  }
  ShowDoctor();
}

// The button runs the same listing search without the "0" case, and leaves the focus alone when
// the code is unknown.
void frmRemarks::cmdReqDoc_Click() {
  // A second lookup waits: its message or picker takes the focus from the box, which would ask again.
  const QScopedValueRollback<bool> once(validating_, true);
  if (!CodeSearch().SearchListing(txtRequestingDoctor[kDoctorCode]->text().trimmed(), clsCodeSearch::kDoctors)) {
    ui::MessageBox::information(QStringLiteral("Doctor code does not exist."));
    return;
  }
  ShowDoctor();
}

// Takes the record of the last successful search: the code box gets its result code, and the name
// is shown as "LAST, FIRST" with each part trimmed.
void frmRemarks::ShowDoctor() {
  const clsDoctorRecord& doctor = CodeSearch().DoctorRecord();
  txtRequestingDoctor[kDoctorCode]->setText(doctor.ResultCode);
  txtRequestingDoctor[kDoctorName]->setText(doctor.Lastname.trimmed() + QStringLiteral(", ") +
                                            doctor.FirstName.trimmed());
}

void frmRemarks::Command1_Click() {
  // The reason is required at site RIQ, or wherever the global setting asks for it, for radiology
  // departments only; a reason of spaces alone counts as empty.
  if ((gClientName == QLatin1String(codes::site::kRIQ) || gblnRequireRadioReason) && needsReason(DeptID()) &&
      txtReason->toPlainText().trimmed().isEmpty()) {
    ui::MessageBox::critical(QStringLiteral("Please enter reason of procedure."));
    txtReason->setFocus();
    return;
  }
  answer_.portable = chkPortable->isChecked();
  // The doctor is taken only at site GAX, as typed and untrimmed.
  if (gClientName == QLatin1String(codes::site::kGAX))
    answer_.requestingDoctor = txtRequestingDoctor[kDoctorCode]->text();
  // A laboratory order needs both a specimen code and its shown text; when either is missing, the
  // list is offered again.
  if (DeptID() == QLatin1String(kLaboratory) && (answer_.specimen.isEmpty() || lblSpecimen[1]->text().isEmpty())) {
    ui::MessageBox::exclamation(QStringLiteral("Please select specimen."));
    LoadSpecimenList();
    return;
  }

  // Until the status is stored and the banner read back, nothing is
  // answered: a failure leaves the patient's status, and the database, as
  // they were, and the dialog open with what the nurse typed.
  const QString before[] = {gTransplantID, gDialysisID};
  try {
    const QString transplant = cboTransplant->currentText().trimmed();
    // Text matching none of the listed words leaves gTransplantID as it was; the dialysis mapping
    // below works the same way.
    if (transplant == QLatin1String("Non-Transplant"))
      gTransplantID = QStringLiteral("0");
    else if (transplant == QLatin1String("Transplant"))
      gTransplantID = QStringLiteral("1");
    const QString dialysis = cboDialysis->currentText().trimmed();
    if (dialysis == QLatin1String("None"))
      gDialysisID = QStringLiteral("0");
    else if (dialysis == QLatin1String("Pre-Dialysis"))
      gDialysisID = QStringLiteral("1");
    else if (dialysis == QLatin1String("Post-Dialysis"))
      gDialysisID = QStringLiteral("2");
    db::Transaction transaction(sqlConnection());
    SavePatientOtherInfo();
    BuildPatientBanner();
    transaction.commit();
  } catch (const std::exception& e) {
    // Puts both globals back to their values from before this click, so the nurse can press Enter
    // again.
    gTransplantID = before[0];
    gDialysisID = before[1];
    ShowError(e);
    return;
  }
  answer_.stat = Option1[kStat]->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
  answer_.remarks = txtRemarks->toPlainText();
  answer_.reason = txtReason->toPlainText();
  // The box's state is final: it replaces any value chkAMPickUp_Click wrote earlier.
  answer_.amPickup = chkAMPickUp->isChecked();
  // The only place the stored properties are emptied, along with the request department.
  setExamID(QString());
  setDeptID(QString());
  gRequestDepartment.clear();
  // Set before the signal and Unload, so a focus-out during closing starts no doctor lookup.
  accepted_ = true;
  emit answered(answer_);
  Unload();
}

void frmRemarks::FitHeight(bool doctorRow) {
  fraDoctor->setVisible(doctorRow);
  // Activated first so the minimum size hint reflects whether the doctor row is shown or hidden.
  if (QLayout* l = layout()) l->activate();
  const QSize designed(ui::twipsToPixels(kWidthTwips),
                       ui::twipsToPixels(doctorRow ? kDoctorRowHeightTwips : kHeightTwips));
  QSize size = designed.expandedTo(minimumSizeHint());
  size.setWidth(qMax(size.width(), ui::titleBarWidth(*this)));
  // A fixed size from the design, for example 6600 by 5730 twips with the doctor row, grown when
  // the layout's minimum or the title bar needs more.
  setFixedSize(size);
}

void ApplyLabStatRule(const QString& examCode, frmRemarks& dialog) {
  const std::optional<LabStatRule> rule = GetLabStatRule(examCode);
  if (!rule) return;
  auto& routine = *dialog.Option1[frmRemarks::kRoutine];
  auto& stat = *dialog.Option1[frmRemarks::kStat];
  if (rule->Stat == QLatin1String("Y")) {
    dialog.Select(frmRemarks::kStat);
    routine.setEnabled(false);
    stat.setEnabled(true);
  } else if (rule->Stat == QLatin1String("N")) {
    dialog.Select(frmRemarks::kRoutine);
    stat.setEnabled(false);
    routine.setEnabled(true);
  } else {
    // Both are reopened first, since an earlier rule or the AM pick-up box may have disabled one
    // of them.
    routine.setEnabled(true);
    stat.setEnabled(true);
    // Saturday, or past five on the server's clock.
    dialog.Select(rule->DayofWeek == 7 || rule->AFter5 == QLatin1String("T") ? frmRemarks::kStat
                                                                             : frmRemarks::kRoutine);
  }
}
