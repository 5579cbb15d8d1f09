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

  QTemporaryDir spool;
};
