#pragma once

#include <QDir>
#include <QTemporaryDir>

#include "core/CurrentPatient.h"
#include "core/Globals.h"
#include "core/modSettings.h"
#include "core/modShared.h"
#include "patients/frmSearch.h"
#include "reports/ReportOutput.h"
#include "support/HospitalTest.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"

// The report surroundings of the program after start-up: the templates of
// the source tree, prints spooled into a folder of the test's own, the
// settings and the station read. Mixed into a fixture whose SetUp signs in
// first.
class ReportSurroundings {
 protected:
  void setUpReports() {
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
  static void tearDownReports() {
    reports::setProgramFolder(QString());
    reports::setSpoolFolder(QString());
    reports::clearPrintedReports();
  }

  // The PDF files the prints left in the spool folder.
  QStringList spooled() const { return QDir(spool.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }

  QTemporaryDir spool;
};

// The demo hospital signed in, in those surroundings.
class ReportTest : public HospitalTest, protected ReportSurroundings {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    setUpReports();
  }
  void TearDown() override {
    HospitalTest::TearDown();
    tearDownReports();
  }

  // The patient list showing these admission numbers, the row `current`
  // (1 is the first under the headings) chosen: the data sheet and the
  // patient reports read the admission number of its current row.
  // The current patient stays the one the test chose, whatever the list's
  // own loading made current.
  static frmSearch& patientListShowing(const QStringList& idNums, int current) {
    const PatientSelection chosen = currentPatient();
    frmSearch& list = ui::Forms::get<frmSearch>();
    ui::FlexGrid& grid = *list.MSHFlexList;
    grid.setRows(int(idNums.size()) + 1);
    for (int r = 0; r < idNums.size(); ++r) grid.setTextMatrix(r + 1, frmSearch::kIdNumCol, idNums[r]);
    grid.setRow(current);
    setCurrentPatient(chosen);
    return list;
  }
};
