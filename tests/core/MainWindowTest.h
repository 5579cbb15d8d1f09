#pragma once

// The main window started as the program starts it: a hospital on disk, a
// nurse at the sign-in dialog played by a script, and the window's load.
#include <QDir>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "app/mdiOrMenu.h"
#include "components/HelperObjects.h"
#include "components/clsCurrentuser.h"
#include "core/Globals.h"
#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/HospitalDb.h"
#include "reports/ReportOutput.h"
#include "support/TestDatabase.h"
#include "support/UiTest.h"
#include "ui/Agent.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

class MainWindowTest : public UiTest {
 protected:
  // The server's clock during every test.
  static QDateTime serverNow() { return QDateTime(QDate(2026, 12, 12), QTime(9, 30, 0)); }

  void SetUp() override {
    UiTest::SetUp();
    resetGlobals();
    helperobjects::reset();
    helperobjects::setEndProgramHook([this] { programEnded = true; });
    ASSERT_TRUE(tmp.isValid());
    folder = hospital.where();
    mdiOrMenu::setInstanceLockFile(tmp.filePath(QStringLiteral("nursery.lock")));
    reports::setProgramFolder(tmp.path());
    hospital.open();
  }

  void TearDown() override {
    if (window && !window->isShutDown()) window->Unload();
    window.reset();
    UiTest::TearDown();
    resetGlobals();
    helperobjects::reset();
    mdiOrMenu::setInstanceLockFile(QString());
    reports::setProgramFolder(QString());
  }

  // Another workstation's connection to the same hospital, for the
  // settings a test starts with.
  std::unique_ptr<db::Connection> other() { return hospital.open(); }

  void setClientName(const QString& client) {
    other()->execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = ?"), {client});
  }
  void setSetup(const QString& field, const QString& value) {
    other()->execute(QStringLiteral("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = ?"), {value, field});
  }

  // The nurse signs in; the server's clock is fixed as soon as the
  // connection is open.
  static void signInAs(const QString& user) {
    const hospitaldb::demo::User& u = hospitaldb::demo::user(user);
    ui::Modal::onNext(QStringLiteral("frmSignIn"), [u](QWidget& w) {
      typeInto(w, "txtUserID", u.code);
      typeInto(w, "txtAccessCode", u.accessCode);
      clickButton(w, "cmdOK");
      if (gCurrentUser && gCurrentUser->Connected()) gCurrentUser->sqlConnection()->clock().set(serverNow());
    });
  }

  // The window's load with the given user signed in; false when the
  // program ended.
  bool load(const QString& user = QStringLiteral("NURSE")) {
    signInAs(user);
    window = std::make_unique<mdiOrMenu>(folder);
    if (!window->MDIForm_Load()) return false;
    window->show();  // as the program shows it once loaded
    return true;
  }

  // Load, then the one-shot continuation a second later (splash, patient
  // list, pollers, genie).
  void start(const QString& user = QStringLiteral("NURSE")) {
    ASSERT_TRUE(load(user));
    ui::Modal::onNext(QStringLiteral("frmSplash"), [](QWidget&) {});
    window->Timer1_Timer();
  }

  db::Connection& conn() { return *gCurrentUser->sqlConnection(); }
  mdiOrMenu& w() { return *window; }

  QAction* action(const char* name) {
    QAction* a = window->findChild<QAction*>(QString::fromLatin1(name));
    if (!a) ADD_FAILURE() << "no menu item or button " << name;
    return a;
  }
  ui::AgentCharacter* character(const char* name) { return window->Agent1->find(QString::fromLatin1(name)); }

  QTemporaryDir tmp;
  testdb::Location hospital;
  QString folder;
  std::unique_ptr<mdiOrMenu> window;
  bool programEnded = false;
};
