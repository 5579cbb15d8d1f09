/*
 * Runs a modal re-validation dialog that checks a user ID and access code and, in cancellation
 * mode (postOrCancel_ 1), also collects a reason. ask sets the mode and returns what the validated
 * signal carries, while askUntilAccepted reads gValidatedUserID after each showing instead.
 * cmdOK_Click is the only place that sets confirmed_ and emits; Form_Unload clears
 * gValidatedUserID unless confirmed_ was set, and resets the mode to 0. ApplyMode shows or hides
 * the reason frame and OK button and fixes the window size again whenever the mode changes, so it
 * runs at construction, on every mode change and at activation.
 */
#include "core/frmTransaction_UserValidation.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "components/AccessCodeBox.h"
#include "core/Globals.h"
#include "core/LaterWindows.h"
#include "core/SignInFields.h"
#include "core/modShared.h"
#include "core/modValidation.h"
#include "hospitaldb/AccessCodes.h"
#include "ui/AskModal.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/TabFocus.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"

namespace {

// Window heights: the reason frame and OK button show only in cancellation
// mode; in normal mode Enter in the access-code box confirms.
constexpr int kCancellationHeightTwips = 4155;
// A twip is 1/1440 of an inch; the sizes become pixels through twipsToPixels in ApplyMode.
constexpr int kNormalHeightTwips = 2505;
constexpr int kWidthTwips = 5400;

// The reason as the hospital's programs store it: one line, each line
// break (the CR LF pair a text box holds) turned into blanks, trimmed.
QString OneLineReason(const QString& typed) {
  QString reason = typed;
  // Collapsing every CR LF to LF and then expanding every LF back to CR LF makes pairs and lone
  // LFs alike; e.g. "a\r\nb\nc" becomes "a\r\nb\r\nc", then "a \nb \nc", then "a  b  c", so each
  // break leaves two blanks, and a lone CR leaves one.
  reason.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  reason.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  reason.replace(QLatin1Char('\r'), QLatin1Char(' '));
  reason.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return reason.trimmed();
}

// True when nothing but whitespace and line breaks was typed, e.g. "  \r\n \n" counts as blank.
bool IsBlankReason(const QString& typed) {
  QString reason = typed;
  reason.remove(QLatin1Char('\r'));
  reason.remove(QLatin1Char('\n'));
  return reason.trimmed().isEmpty();
}

// A picked standard remark joins the reason once: after ", " when there is
// already a reason, on its own otherwise.
QString WithStandardRemark(const QString& reason, const QString& remark) {
  // The remark is trimmed only for this test, and the test is a case-sensitive substring match:
  // "Duplicate" is not added again to "Duplicate entry", and it is added to "duplicate entry".
  if (reason.contains(remark.trimmed(), Qt::CaseSensitive)) return reason;
  // E.g. "Wrong patient" with "Duplicate" gives "Wrong patient, Duplicate"; a reason of only
  // blanks gets the remark after those blanks, which OneLineReason trims later.
  return reason.trimmed().isEmpty() ? reason + remark : reason + QStringLiteral(", ") + remark;
}

}  // namespace

frmTransaction_UserValidation::frmTransaction_UserValidation(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmTransaction_UserValidation"));
  setCaption(QStringLiteral("Access Code Entry"));
  setKeyPreview(true);

  const SignInFields signIn =
      MakeSignInFields(this, QStringLiteral("Access Code Entry"), QStringLiteral("Please sign in to validate user..."));
  txtUserID = signIn.userId;
  txtAccessCode = signIn.accessCode;
  fraRemarks = ui::make<QGroupBox>(this, QStringLiteral("fraRemarks"), QStringLiteral("Reason of Cancellation/Return"));
  txtRemarks = ui::make<QPlainTextEdit>(fraRemarks, QStringLiteral("txtRemarks"));
  txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab leaves the remarks box instead of typing a tab, so the tab order set below reaches
  // Command1.
  txtRemarks->setTabChangesFocus(true);
  Command1 = ui::make<QToolButton>(fraRemarks, QStringLiteral("Command1"));
  Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  Command1->setToolTip(QStringLiteral("Search CM Remarks"));
  cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));

  auto* fields = new QFormLayout;
  fields->addRow(ui::make<QLabel>(this, QStringLiteral("lblUserID"), QStringLiteral("User Code / ID")), txtUserID);
  fields->addRow(ui::make<QLabel>(this, QStringLiteral("lblAccessCode"), QStringLiteral("User Password")),
                 txtAccessCode);
  auto* remarks = new QHBoxLayout(fraRemarks);
  remarks->addWidget(txtRemarks, 1);
  remarks->addWidget(Command1, 0, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(signIn.title);
  layout->addWidget(signIn.subTitle);
  layout->addLayout(fields);
  layout->addWidget(fraRemarks, 1);
  layout->addLayout(buttons);
  layout->addStretch();

  setTabOrder(txtUserID, txtAccessCode);
  setTabOrder(txtAccessCode, txtRemarks);
  setTabOrder(txtRemarks, Command1);
  setTabOrder(Command1, cmdOK);

  connect(cmdOK, &QPushButton::clicked, this, &frmTransaction_UserValidation::cmdOK_Click);
  ui::connectGuarded(Command1, &QToolButton::clicked, this, &frmTransaction_UserValidation::Command1_Click);
  // Lays out the mode-0 window before the first showing, because a fixed size is set only by
  // ApplyMode.
  ApplyMode();
}

std::optional<Validation> frmTransaction_UserValidation::ask(int postOrCancel) {
  auto& dialog = ui::Forms::get<frmTransaction_UserValidation>();
  // The mode has to be set before every showing, because closing the window puts it back to 0.
  dialog.setPostOrCancel(postOrCancel);
  return ui::askModal<Validation>(dialog, &frmTransaction_UserValidation::validated);
}

bool frmTransaction_UserValidation::askUntilAccepted(const QString& question, ui::Icon icon) {
  for (;;) {
    // Each pass is one attempt: gValidatedUserID is non-empty afterwards only when cmdOK_Click
    // confirmed, since Form_Unload empties it otherwise.
    ui::Forms::get<frmTransaction_UserValidation>().showModal();
    if (!gValidatedUserID.isEmpty()) return true;
    if (ui::MessageBox::show(question, ui::Buttons::YesNo, icon, QStringLiteral("Confirmation")) != ui::Answer::Yes)
      return false;
  }
}

void frmTransaction_UserValidation::setPostOrCancel(int mode) {
  postOrCancel_ = mode;
  ApplyMode();
}

void frmTransaction_UserValidation::ApplyMode() {
  // Any non-zero mode shows the reason frame and OK, but cmdOK_Click reads the reason only when
  // the mode is 1.
  const bool cancellation = postOrCancel_ != 0;
  fraRemarks->setVisible(cancellation);
  cmdOK->setVisible(cancellation);
  // The designed size, or more where the fonts need it.
  const QSize designed(ui::twipsToPixels(kWidthTwips),
                       ui::twipsToPixels(cancellation ? kCancellationHeightTwips : kNormalHeightTwips));
  // The designed size grows to the layout's minimum hint and then to the caption's width, so
  // larger fonts never clip the fields or the title.
  QSize size = designed.expandedTo(minimumSizeHint());
  size.setWidth(qMax(size.width(), ui::titleBarWidth(*this)));
  setFixedSize(size);
}

void frmTransaction_UserValidation::Form_Activate() {
  if (opened_) return;
  // opened_ is not cleared anywhere in this class, so the globals are emptied only at the first
  // activation.
  opened_ = true;
  gValidatedUserID.clear();
  gValidatedUserName.clear();
  ApplyMode();
  txtUserID->setFocus();
}

void frmTransaction_UserValidation::Form_Unload(bool&) {
  // Any close that did not finish cmdOK_Click leaves gValidatedUserID empty, including a close
  // while the required reason is still missing.
  if (!confirmed_) gValidatedUserID.clear();
  postOrCancel_ = 0;
}

void frmTransaction_UserValidation::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  if (keyCode == Qt::Key_Escape) {
    keyCode = 0;
    // Escape closes without a check, and setting keyCode to 0 keeps the key from the focused
    // control.
    ui::guarded([this] { CancelValidation(); });
  } else if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
    if (control == txtUserID) {
      keyCode = 0;
      // Enter in the user ID box only moves focus to the next field in tab order.
      ui::TabFrom(txtUserID);
    } else if (control == txtAccessCode) {
      keyCode = 0;
      cmdOK_Click();
    }
  }
}

void frmTransaction_UserValidation::Form_KeyPress(QWidget*, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
}

std::optional<QString> frmTransaction_UserValidation::ValidateAccessCode() {
  // Emptied before the check so that a failed check leaves no name from an earlier one.
  gValidatedUserName.clear();
  const std::optional<AcceptedUser> user = CheckUserDepartmentAccess(txtUserID->text(), txtAccessCode->text());
  if (!user) return std::nullopt;
  gValidatedUserName = user->userName;
  return user->userId;
}

void frmTransaction_UserValidation::cmdOK_Click() {
  try {
    // A code the scramble cannot carry is a typing slip, not an attempt:
    // the dialog stays for the code to be typed again.
    if (RefuseUncarriedAccessCode(txtAccessCode)) return;
    const std::optional<QString> userId = ValidateAccessCode();
    // A failed check closes the dialog: one attempt per showing.
    if (!userId) {
      ui::MessageBox::information(UnauthorizedUserMessage());
      gValidatedUserID.clear();
      Unload();
      return;
    }
    // Set before the reason check, so if the reason is missing and the dialog is then closed,
    // Form_Unload empties it again because confirmed_ is still false.
    gValidatedUserID = *userId;
    if (postOrCancel_ == 1) {
      // A reason is demanded only when gIsAllowEntryOfReasonForCancellation is set; otherwise a
      // blank reason is accepted and stored as an empty string.
      if (gIsAllowEntryOfReasonForCancellation) {
        gValidationRemarks.clear();
        if (IsBlankReason(txtRemarks->toPlainText())) {
          ui::MessageBox::critical(QStringLiteral("Please enter reason of cancellation."));
          txtRemarks->setFocus();
          // The only case in which a successful check leaves the dialog open; the next OK checks
          // the credentials again.
          return;
        }
      }
      gValidationRemarks = OneLineReason(txtRemarks->toPlainText());
    }
    confirmed_ = true;
    // Remarks travel only in mode 1; other modes hand back an empty string whatever
    // gValidationRemarks holds.
    emit validated({gValidatedUserID, gValidatedUserName, postOrCancel_ == 1 ? gValidationRemarks : QString()});
    Unload();
  } catch (const std::exception& e) {
    // The check could not be made: the caller is told the user was not
    // validated, and may offer another attempt.
    ShowError(e);
    gValidatedUserID.clear();
    Unload();
  }
}

void frmTransaction_UserValidation::Command1_Click() {
  const QString remark = PickStandardRemark();
  const QString reason = txtRemarks->toPlainText();
  const QString joined = WithStandardRemark(reason, remark);
  // The text is set again only when the remark was actually added, so an already present remark
  // leaves the box as typed.
  if (joined != reason) txtRemarks->setPlainText(joined);
  txtRemarks->setFocus();
}

void frmTransaction_UserValidation::CancelValidation() {
  // Emptied before Unload so a caller reading the global, as askUntilAccepted does, sees a
  // refusal.
  gValidatedUserID.clear();
  Unload();
}
