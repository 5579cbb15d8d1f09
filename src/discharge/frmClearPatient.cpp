/*
 * Shows one admission's discharge notice and the patient's particulars in read-only boxes, and
 * lets the ward clear the patient for discharge with up to 30 characters of remarks. The
 * constructor builds the four group boxes and wires the buttons. The first activation loads the
 * notice for the admission number set beforehand. That load leaves the window in one of three
 * states: open for clearing, already cleared (read-only with Close), or empty with Save disabled.
 * Save sends the admission number kept from that load, not the text of the shortened box.
 */
#include "discharge/frmClearPatient.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

#include "components/clsCurrentuser.h"
#include "core/Globals.h"
#include "db/Recordset.h"
#include "discharge/DischargeText.h"
#include "discharge/modDischargeQueries.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// A positive maxLength caps what the box holds; 0 leaves the line edit's own limit in place.
QLineEdit* box(QWidget* parent, const char* name, int maxLength = 0) {
  auto* edit = ui::make<QLineEdit>(parent, QString::fromLatin1(name));
  edit->setReadOnly(true);
  if (maxLength > 0) edit->setMaxLength(maxLength);
  return edit;
}

// Three lines high; Tab moves on instead of typing a tab.
QPlainTextEdit* multiLine(QWidget* parent, const char* name) {
  constexpr int kLines = 3;
  auto* edit = ui::make<QPlainTextEdit>(parent, QString::fromLatin1(name));
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit->setTabChangesFocus(true);
  // The height covers three lines plus the frame and document margin at top and bottom. For
  // example, a line spacing of 16, a frame of 1 and a margin of 4 give 3*16 + 2*(1+4) = 58 pixels.
  const int margins = 2 * (edit->frameWidth() + qCeil(edit->document()->documentMargin()));
  edit->setFixedHeight(kLines * edit->fontMetrics().lineSpacing() + margins);
  return edit;
}

// Shown cut to the box's length, as the boxes hold no more.
void fill(QLineEdit* edit, const QString& text) {
  // For example, a box limited to 15 that is given a 20-character number shows the number's first
  // 15 characters.
  edit->setText(edit->maxLength() > 0 ? text.left(edit->maxLength()) : text);
}

}  // namespace

frmClearPatient::frmClearPatient(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmClearPatient"));
  setCaption(QStringLiteral("Clear Patient"));
  lblTitle = ui::make<QLabel>(this, QStringLiteral("lblTitle"), QStringLiteral("Clear Patient for Discharge"));
  QFont heading = lblTitle->font();
  heading.setBold(true);
  heading.setPointSize(heading.pointSize() + 3);
  lblTitle->setFont(heading);

  auto* fraName = new QGroupBox(QStringLiteral("Patient's Name"), this);
  txtSname = box(fraName, "txtSname", 30);  // read-only like the others: nothing reads it
  txtFname = box(fraName, "txtFname", 30);
  txtMname = box(fraName, "txtMname", 30);
  auto* name = new QFormLayout(fraName);
  name->addRow(QStringLiteral("Last Name"), txtSname);
  name->addRow(QStringLiteral("First Name"), txtFname);
  name->addRow(QStringLiteral("Middle Name"), txtMname);

  auto* fraHospital = new QGroupBox(QStringLiteral("Hospital Information"), this);
  txtHospNo = box(fraHospital, "txtHospNo", 15);
  txtAdmNo = box(fraHospital, "txtAdmNo", 20);
  txtAdmDate = box(fraHospital, "txtAdmDate", 10);
  txtRoomNo = box(fraHospital, "txtRoomNo");
  txtDoctor = box(fraHospital, "txtDoctor");
  auto* hospital = new QFormLayout(fraHospital);
  hospital->addRow(QStringLiteral("Hospital No."), txtHospNo);
  hospital->addRow(QStringLiteral("Admission No."), txtAdmNo);
  hospital->addRow(QStringLiteral("Admission Date"), txtAdmDate);
  hospital->addRow(QStringLiteral("Room No."), txtRoomNo);
  hospital->addRow(QStringLiteral("Attending Doctor"), txtDoctor);

  auto* fraNotice = new QGroupBox(QStringLiteral("Notice Information"), this);
  txtNoticeDate = box(fraNotice, "txtNoticeDate", 30);
  txtOrderDate = box(fraNotice, "txtOrderDate", 30);
  txtDischargeNurse = box(fraNotice, "txtDischargeNurse", 30);
  txtRemarks = multiLine(fraNotice, "txtRemarks");
  txtRemarks->setReadOnly(true);
  auto* notice = new QFormLayout(fraNotice);
  notice->addRow(QStringLiteral("Notice Date/Time"), txtNoticeDate);
  notice->addRow(QStringLiteral("Order Date/Time"), txtOrderDate);
  notice->addRow(QStringLiteral("Discharge Nurse"), txtDischargeNurse);
  notice->addRow(QStringLiteral("Remarks"), txtRemarks);

  auto* fraClearing = new QGroupBox(QStringLiteral("Clearing Information"), this);
  txtClearedBy = box(fraClearing, "txtClearedBy", 30);
  txtClearDate = box(fraClearing, "txtClearDate", 30);
  txtClearRemarks = multiLine(fraClearing, "txtClearRemarks");
  auto* clearing = new QFormLayout(fraClearing);
  clearing->addRow(QStringLiteral("Cleared by:"), txtClearedBy);
  clearing->addRow(QStringLiteral("Cleared Date:"), txtClearDate);
  clearing->addRow(QStringLiteral("Remarks"), txtClearRemarks);

  cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
  cmdIgnore = ui::make<QPushButton>(this, QStringLiteral("cmdIgnore"), QStringLiteral("&Ignore"));
  setDefaultButton(cmdSave);
  setCancelButton(cmdIgnore);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdIgnore);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(fraName);
  left->addWidget(fraHospital);
  auto* right = new QVBoxLayout;
  right->addWidget(fraNotice);
  right->addWidget(fraClearing);
  columns->addLayout(left);
  columns->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitle);
  layout->addLayout(columns);
  layout->addLayout(buttons);

  // Runs after every edit, so the ward's remarks never grow past kRemarksLength.
  ui::connectGuarded(txtClearRemarks, &QPlainTextEdit::textChanged, this, &frmClearPatient::LimitClearRemarks);
  ui::connectGuarded(cmdSave, &QPushButton::clicked, this, &frmClearPatient::cmdSave_Click);
  ui::connectGuarded(cmdIgnore, &QPushButton::clicked, this, [this] { Unload(); });
}

// The admission is set after the window is created, so its notice is read
// when the window is first shown.
void frmClearPatient::Form_Activate() {
  // Activation can happen more than once; the flag keeps the boxes from being reloaded and
  // overwritten.
  if (loaded_) return;
  loaded_ = true;
  ui::guarded([this] { LoadNotice(); });
  // The one box the nurse writes in, or Close for a notice already cleared.
  if (txtClearRemarks->isReadOnly())
    cmdIgnore->setFocus();
  else
    txtClearRemarks->setFocus();
}

void frmClearPatient::LoadNotice() {
  // Emptied first, so that a missing or already cleared notice leaves Save with nothing to act on.
  noticeIdNum_.clear();
  const db::Recordset rs = LoadDischargeNoticePatient(idNum_);
  // With no row, every box stays blank.
  if (rs.empty()) {
    cmdSave->setEnabled(false);  // no notice to clear
    return;
  }
  const db::Row r = rs.first();
  fill(txtSname, r["Lastname"].toString());
  fill(txtFname, r["FirstName"].toString());
  fill(txtMname, r["MiddleName"].toString());
  fill(txtHospNo, r["HospNum"].toString());
  fill(txtAdmNo, r["IdNum"].toString());
  fill(txtAdmDate, GeneralDate(r["AdmDate"]));
  fill(txtRoomNo, r["RoomID"].toString());
  fill(txtDoctor, r["Doctor"].toString());
  fill(txtNoticeDate, GeneralDate(r["Noticedate"]));
  fill(txtOrderDate, GeneralDate(r["OrderedDate"]));
  fill(txtDischargeNurse, r["dischargenurse"].toString());
  // The notice's own remarks are shown whole; the 30-character limit is the
  // ward's, on its clearing remarks.
  txtRemarks->setPlainText(r["Remarks"].toString());
  const QString clearedBy = r["UserID"].toString();
  // A notice nobody has cleared shows the signed-in user as "(code) name"; one already cleared
  // shows the stored UserID.
  fill(txtClearedBy, clearedBy.isEmpty() ? QStringLiteral("(") + gCurrentUser->EmployeeCode() + QStringLiteral(") ") +
                                               gCurrentUser->EmployeeName()
                                         : clearedBy);
  // The notice counts as cleared when GeneralDate gives text for ClearDate. Otherwise the box
  // reads "For clearing" and the admission number is kept for Save.
  const bool cleared = !GeneralDate(r["ClearDate"]).isEmpty();
  fill(txtClearDate, cleared ? GeneralDate(r["ClearDate"]) : QStringLiteral("For clearing"));
  if (!cleared) noticeIdNum_ = r["IdNum"].toString();
  // A cleared notice shows its stored remarks and locks them, disables Save, and makes the renamed
  // Close the default button.
  if (cleared) {
    txtClearRemarks->setPlainText(r["ClearRemarks"].toString());
    txtClearRemarks->setReadOnly(true);
    cmdSave->setEnabled(false);
    cmdIgnore->setText(QStringLiteral("&Close"));
    setDefaultButton(cmdIgnore);
  }
}

void frmClearPatient::LimitClearRemarks() {
  const QString text = txtClearRemarks->toPlainText();
  // For example, a paste that makes 45 characters is cut to the first 30. setPlainText fires
  // textChanged again, but that call finds 30 characters and returns at once. The cursor is then
  // put back at the end, because setPlainText does not leave it there.
  if (text.size() <= kRemarksLength) return;
  txtClearRemarks->setPlainText(text.left(kRemarksLength));
  txtClearRemarks->moveCursor(QTextCursor::End);
}

void frmClearPatient::cmdSave_Click() {
  QString remarks = txtClearRemarks->toPlainText();
  // Every apostrophe is stored as a backquote, so "pt's" is saved as "pt`s".
  remarks.replace(QLatin1Char('\''), QLatin1Char('`'));
  if (noticeIdNum_.isEmpty()) return;  // no open notice loaded
  // A result of 0 means no open notice was changed by this save.
  if (ClearPatientForDischarge(noticeIdNum_, gCurrentUser->EmployeeCode(), remarks) == 0) {
    // Cleared meanwhile at another workstation (or withdrawn): nothing of
    // ours was recorded.
    ui::MessageBox::exclamation(QStringLiteral("The patient's discharge notice has already been cleared."));
    Unload();
    return;
  }
  ui::MessageBox::information(QStringLiteral("Patient has been cleared for discharge."));
  Unload();
}
