#pragma once

#include "components/clsCurrentuser.h"
#include "core/Globals.h"
#include "db/Connection.h"
#include "hospitaldb/HospitalDb.h"
#include "support/TestDatabase.h"
#include "support/UiTest.h"

// A fresh demo hospital in memory with a nurse signed in, as the program
// stands after sign-in; every shared variable starts from its initial value.
class HospitalTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    resetGlobals();
    gCurrentUser = std::make_unique<clsCurrentuser>();
    gCurrentUser->PasswordDeptCode = QStringLiteral("TAVO");
    ASSERT_TRUE(gCurrentUser->signIn(testdb::freshHospital(), signInUser(), signInCode()));
    conn().clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 0)));
  }
  void TearDown() override {
    UiTest::TearDown();
    resetGlobals();
  }

  // The user signed in for the test; override to sign in someone else.
  virtual QString signInUser() const { return QStringLiteral("NURSE"); }
  virtual QString signInCode() const { return QStringLiteral("nurse123"); }

  db::Connection& conn() { return *gCurrentUser->sqlConnection(); }
};
