/*
 * Signs a user in against the database in a folder the user names. cmdOK_Click opens that database
 * with hospitaldb::openDatabase and hands it, the user ID and the access code to
 * clsCurrentuser::signIn. On success the folder is stored in the owner and the window closes. Each
 * refusal counts as a failed attempt, and the window closes after kMaxAttempts of them. Enter
 * moves from the user ID to the access code, then submits; Escape cancels.
 */
#include "components/frmSignIn.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/AccessCodeBox.h"
#include "components/clsCurrentuser.h"
#include "db/Error.h"
#include "hospitaldb/AccessCodes.h"
#include "hospitaldb/HospitalDb.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/MessageBox.h"

namespace {

const QString kTitle = QStringLiteral("Notification");

// Opening a new database folder builds the schema and the demo hospital,
// which takes a moment.
struct WaitCursor {
  // Scoped object: the destructor restores the cursor even when the sign-in throws. Copying is
  // deleted so one override is never restored twice.
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

frmSignIn::frmSignIn(clsCurrentuser& owner, QWidget* parent) : ui::Form(parent), owner_(owner) {
  setObjectName(QStringLiteral("frmSignIn"));
  setCaption(QStringLiteral("Sign In"));
  setKeyPreview(true);

  txtUserID = ui::make<QLineEdit>(this, QStringLiteral("txtUserID"));
  txtAccessCode = ui::make<QLineEdit>(this, QStringLiteral("txtAccessCode"));
  txtAccessCode->setEchoMode(QLineEdit::Password);
  txtDatabase = ui::make<QLineEdit>(this, QStringLiteral("txtDatabase"), owner.databaseFolder());
  cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
  cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
  cmdOK->setDefault(true);

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("User ID"), txtUserID);
  fields->addRow(QStringLiteral("Access Code"), txtAccessCode);
  fields->addRow(QStringLiteral("Database"), txtDatabase);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  txtDatabase->setMinimumWidth(320);

  setTabOrder(txtUserID, txtAccessCode);
  setTabOrder(txtAccessCode, txtDatabase);
  setTabOrder(txtDatabase, cmdOK);
  setTabOrder(cmdOK, cmdCancel);

  connect(cmdOK, &QPushButton::clicked, this, &frmSignIn::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmSignIn::cmdCancel_Click);
}

void frmSignIn::Form_Activate() {
  // Only the first activation moves the focus, so a later activation keeps the focus that
  // cmdOK_Click set after a failure.
  if (focused_) return;
  focused_ = true;
  txtUserID->setFocus();
}

void frmSignIn::Form_KeyPress(QWidget* control, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
  // Key codes as characters: 27 is Escape and 13 is Enter.
  if (keyAscii == 27) {
    keyAscii = 0;
    cmdCancel_Click();
  } else if (keyAscii == 13 && control == txtUserID) {
    keyAscii = 0;
    txtAccessCode->setFocus();
  } else if (keyAscii == 13 && (control == txtAccessCode || control == txtDatabase)) {
    keyAscii = 0;
    cmdOK_Click();
  }
  // Enter on a focused button is that button's.
}

void frmSignIn::cmdOK_Click() {
  const QString folder = txtDatabase->text().trimmed();
  // An empty folder is refused before anything is opened, and no attempt is counted.
  if (folder.isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please enter the database folder."), kTitle);
    txtDatabase->setFocus();
    return;
  }

  // A code the scramble cannot carry is refused before it could match
  // another user's code; it is not counted as an attempt.
  if (RefuseUncarriedAccessCode(txtAccessCode, kTitle)) return;

  // A database that cannot be opened is not the nurse's wrong code: the
  // engine's message is shown and no attempt is counted.
  bool accepted = false;
  try {
    // Scoped inside the try, so the normal cursor is back before the error box appears.
    WaitCursor wait;
    accepted = owner_.signIn(hospitaldb::openDatabase(folder), txtUserID->text(), txtAccessCode->text());
  } catch (const std::exception& e) {
    ui::showErrorBox(ui::errorMessage(e), &e, kTitle, ui::Icon::Critical);
    txtDatabase->setFocus();
    return;
  }

  if (accepted) {
    // Stored only after a successful sign-in, so a folder that failed is not remembered.
    owner_.setDatabaseFolder(folder);
    Unload();
    return;
  }
  ++failedAttempts_;
  // Shown even on the last allowed attempt, before the window closes.
  ui::MessageBox::information(QStringLiteral("Invalid User ID or Access Code."), kTitle);
  if (failedAttempts_ >= kMaxAttempts) {
    Unload();
    return;
  }
  // The user ID is kept; only the code is cleared for another try.
  txtAccessCode->clear();
  txtAccessCode->setFocus();
}

void frmSignIn::cmdCancel_Click() {
  Unload();
}
