#pragma once

#include "app/Startup.h"
#include "reports/ReportOutput.h"
#include "support/HospitalTest.h"

// A window of the main window's report commands, on the demo hospital as the
// program stands after sign-in, with the report templates of the source tree.
class ReportWindowTest : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    AfterSignIn();
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
  }
  void TearDown() override {
    HospitalTest::TearDown();
    reports::setProgramFolder(QString());
  }
};
