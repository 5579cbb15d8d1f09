/*
 * Runs a modal sign-in dialog in which a second person types a user ID and access code, and hands
 * back an approval only if that person also holds the supervisory right. ask shows the shared
 * instance through askModal and returns the value carried by the approved signal, which only
 * Approve emits. gSupervisorID and gValidationRemarks are emptied on the first activation, and
 * again on unload unless approved_ was set, so a caller reading them sees an approval only after
 * Approve completed. The OK button, the Close button, Escape and Enter in the access-code box all
 * go through cmdOption_Click, which turns any exception into an error message and a close.
 */
#include "core/frmSupervisorAccessCode.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/AccessCodeBox.h"
#include "core/Globals.h"
#include "core/SignInFields.h"
#include "core/modShared.h"
#include "core/modValidation.h"
#include "hospitaldb/AccessCodes.h"
#include "hospitaldb/Codes.h"
#include "ui/AskModal.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/TabFocus.h"
#include "ui/WindowPlacement.h"

frmSupervisorAccessCode::frmSupervisorAccessCode(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmSupervisorAccessCode"));
  setCaption(QStringLiteral("Supervisor Access"));
  setKeyPreview(true);

  const SignInFields signIn =
      MakeSignInFields(this, QStringLiteral("Supervisor Access"), QStringLiteral("Please sign in to validate user."));
  txtUserID = signIn.userId;
  txtAccessCode = signIn.accessCode;
  cmdOption[kOK] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kOK, QStringLiteral("OK"));
  cmdOption[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kClose, QStringLiteral("Close"));

  auto* fields = new QFormLayout;
  fields->addRow(ui::make<QLabel>(this, QStringLiteral("lblUserID"), QStringLiteral("User ID/Code")), txtUserID);
  fields->addRow(ui::make<QLabel>(this, QStringLiteral("lblAccessCode"), QStringLiteral("User Password")),
                 txtAccessCode);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOption[kOK]);
  buttons->addWidget(cmdOption[kClose]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(signIn.title);
  layout->addWidget(signIn.subTitle);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  // Starts from 360x190 pixels and only grows: to the layout's size hint and to the width the
  // caption needs; e.g. a hint of 400x170 and a caption width of 300 give a fixed 400x190.
  setFixedSize(QSize(360, 190).expandedTo(sizeHint()).expandedTo(QSize(ui::titleBarWidth(*this), 0)));

  setTabOrder(txtUserID, txtAccessCode);
  setTabOrder(txtAccessCode, cmdOption[kOK]);
  setTabOrder(cmdOption[kOK], cmdOption[kClose]);

  // Both buttons share one handler, and the captured index (kOK 0, kClose 1) picks the action, so
  // another button needs its own branch in cmdOption_Click.
  for (int i = 0; i < int(cmdOption.size()); ++i)
    connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
}

std::optional<Validation> frmSupervisorAccessCode::ask() {
  return ui::askModal<Validation>(ui::Forms::get<frmSupervisorAccessCode>(), &frmSupervisorAccessCode::approved);
}

void frmSupervisorAccessCode::Form_Activate() {
  // opened_ is not cleared anywhere in this class, so the globals are emptied and focus is placed
  // only at the first activation, not each time the window is activated again.
  if (opened_) return;
  opened_ = true;
  gSupervisorID.clear();
  gValidationRemarks.clear();
  txtUserID->setFocus();
}

// Whatever closes the dialog without an approval hands back nothing.
void frmSupervisorAccessCode::Form_Unload(bool&) {
  // After a completed Approve the globals hold the answer and must outlive the close; every other
  // way out empties them.
  if (approved_) return;
  gSupervisorID.clear();
  gValidationRemarks.clear();
}

void frmSupervisorAccessCode::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  if (keyCode == Qt::Key_Escape) {
    // Setting keyCode to 0 consumes the key, so it does not also reach the focused control.
    keyCode = 0;
    cmdOption_Click(kClose);
  } else if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
    // Enter in the user ID box moves focus to the next field in tab order; only Enter in the
    // access-code box submits.
    if (control == txtUserID) {
      keyCode = 0;
      ui::TabFrom(txtUserID);
    } else if (control == txtAccessCode) {
      keyCode = 0;
      cmdOption_Click(kOK);
    }
  }
}

void frmSupervisorAccessCode::Form_KeyPress(QWidget*, int& keyAscii) {
  // With key preview on, every key typed in any field passes through here before the field sees
  // it.
  ui::swallowApostrophe(keyAscii);
}

std::optional<QString> frmSupervisorAccessCode::ValidateAccessCode() {
  const std::optional<AcceptedUser> user = CheckUserDepartmentAccess(txtUserID->text(), txtAccessCode->text());
  // Overwritten on every check and emptied on failure, so a name from an earlier check never
  // remains.
  gValidatedUserName = user ? user->userName : QString();
  if (!user) return std::nullopt;
  return user->userId;
}

void frmSupervisorAccessCode::cmdOption_Click(int index) {
  try {
    // Only kOK runs the check; any other index just closes with nothing approved.
    if (index == kOK) {
      Approve();
      return;
    }
    Unload();
  } catch (const std::exception& e) {
    // The check could not be made: no approval is handed back.
    ShowError(e);
    Unload();
  }
}

void frmSupervisorAccessCode::Approve() {
  // A code the scramble cannot carry is a typing slip, not an attempt: the
  // dialog stays for the code to be typed again.
  if (RefuseUncarriedAccessCode(txtAccessCode)) return;
  const std::optional<QString> accepted = ValidateAccessCode();
  if (!accepted) {
    // A failed check still closes the dialog, so each showing allows one attempt; gSupervisorID is
    // emptied again here in case it held a value.
    ui::MessageBox::information(UnauthorizedUserMessage());
    gSupervisorID.clear();
    Unload();
    return;
  }
  // The approval is booked to the supervisor who typed the code, so it is
  // that person, not whoever is signed in here, who must hold the right.
  const QString supervisor = *accepted;
  if (!HasUserRight(QLatin1String(codes::right::kSupervisor), supervisor, codes::RightOf::GivenOnly)) {
    ui::MessageBox::information(QStringLiteral("Sorry, you don't have supervisory rights."));
    Unload();
    return;
  }
  // The globals are filled before approved_ and the signal, so a caller reading them sees the same
  // values the Validation carries.
  gSupervisorID = supervisor;
  gValidationRemarks = QStringLiteral("Allowed ");
  approved_ = true;
  emit approved({gSupervisorID, gValidatedUserName, gValidationRemarks});
  // Form_Unload now keeps the globals, because approved_ is true.
  Unload();
}
