#pragma once

// The fixture of the newborn windows: a signed-in demo hospital whose
// components (code search, patient search) are handed the connection as
// the start-up hands them over, and helpers that drive the pickers as a
// nurse would.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include "app/Startup.h"
#include "components/KeyPress.h"
#include "components/clsCodeSearch.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "support/HospitalTest.h"
#include "ui/FlexGrid.h"
#include "ui/Modal.h"

class NewbornTest : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    AfterSignIn();
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->SearchMode = true;
    gCodeSearch->Connection = &conn();
    gCodeSearch->Initialize_Classes();
    gKeyPress = std::make_unique<KeyPress>();
    gPatientSearch = std::make_unique<clsPatientSearch>();
    gPatientSearch->InitConnection(&conn(), gMTSServerName);
  }

  // Sets a station setup flag ("1"/"0") and reloads the settings.
  void setSetup(const QString& field, const QString& value) {
    conn().execute("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = ?", {value, field});
    AfterSignIn();
  }

  int requestCount() {
    return int(conn().query("SELECT COUNT(*) FROM STATION..tbNewBornRegistration").at(0, 0).toInt());
  }
};

// Double-clicks a data row of a flex grid, as the nurse does with the mouse.
inline void doubleClickRow(ui::FlexGrid* grid, int row, int col = 1) {
  grid->setCurrentCell(row, col);
  const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// The mother search picks data row `row` (1 = the first patient) when it
// opens; it first checks the list it was opened with.
inline void queueMotherPick(int row, const QStringList& expectedNames = {}) {
  ui::Modal::onNext("frmSearchCurrentPatients", [=](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "MSHFlexList");
    if (!expectedNames.isEmpty()) {
      QStringList names;
      for (int r = 1; r < grid->Rows(); ++r) names.append(grid->TextMatrix(r, 3));
      EXPECT_EQ(names, expectedNames);
    }
    doubleClickRow(grid, row, 3);
  });
}

// The lookup dialog of admission types takes its first row.
inline void queueAdmissionTypePick() {
  ui::Modal::onNext("frmSearcher", [](QWidget& w) { clickButton(w, "cmdSelect"); });
}
