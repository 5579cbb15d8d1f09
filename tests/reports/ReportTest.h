#pragma once

#include <QDir>
#include <QTemporaryDir>

#include "core/Globals.h"
#include "core/modSettings.h"
#include "core/modShared.h"
#include "reports/ReportOutput.h"
#include "support/HospitalTest.h"

// The demo hospital signed in as the program stands after start-up, with
// the report templates of the source tree and prints spooled into a
// folder of the test's own.
class ReportTest : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
    ASSERT_TRUE(spool.isValid());
    reports::setSpoolFolder(spool.path());
    reports::clearPrintedReports();
    LoadSettings();
    gStationID = QStringLiteral("TAV");
    gStationName = QStringLiteral("NEONATAL ICU");
    gAllowReportPrint = true;
    GetServerDateTime();
  }
  void TearDown() override {
    HospitalTest::TearDown();
    reports::setProgramFolder(QString());
    reports::setSpoolFolder(QString());
    reports::clearPrintedReports();
  }

  // The PDF files the prints left in the spool folder.
  QStringList spooled() const { return QDir(spool.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }

  QTemporaryDir spool;
};
