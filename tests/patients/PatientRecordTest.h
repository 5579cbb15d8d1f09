#pragma once

// The fixture of the small patient-record windows: a signed-in demo
// hospital with its components handed the connection, and helpers that
// choose a patient in the patient list and open the chart as a nurse does.
#include <QAbstractItemView>
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/Startup.h"
#include "app/mdiOrMenu.h"
#include "chart/frmFinal.h"
#include "components/KeyPress.h"
#include "components/clsCodeSearch.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "patients/frmSearch.h"
#include "support/HospitalTest.h"
#include "support/Revalidate.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

class PatientRecordTest : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    AfterSignIn();
    gKeyPress = std::make_unique<KeyPress>();
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->Connection = &conn();
    gCodeSearch->Initialize_Classes();
    gPatientSearch = std::make_unique<clsPatientSearch>();
    gPatientSearch->InitConnection(&conn(), gMTSServerName);
    main_ = std::make_unique<mdiOrMenu>();
    ui::Forms::registerMain(main_.get());
  }

  // A menu item or toolbar button of the main window.
  QAction* menu(const char* name) { return main_->findChild<QAction*>(QLatin1String(name)); }

  // The patient list in "All Patients" mode with the admission's row
  // clicked: the patient is current.
  frmSearch& choosePatient(const QString& idNum) {
    frmSearch& list = ui::Forms::get<frmSearch>();
    list.showChild();
    list.optSearchType[frmSearch::kAllPatients]->click();
    ui::FlexGrid* grid = list.MSHFlexList;
    for (int r = 1; r < grid->Rows(); ++r) {
      if (grid->TextMatrix(r, frmSearch::kIdNumCol) != idNum) continue;
      grid->setCurrentCell(r, frmSearch::kNameCol);
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                        grid->visualRect(grid->model()->index(r, frmSearch::kNameCol)).center());
      return list;
    }
    ADD_FAILURE() << "the patient list has no admission " << idNum.toStdString();
    return list;
  }

  // The chart of the admission, opened from the patient list by a double
  // click and loaded.
  frmFinal& openChart(const QString& idNum) {
    frmSearch& list = choosePatient(idNum);
    ui::FlexGrid* grid = list.MSHFlexList;
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                       grid->visualRect(grid->model()->index(grid->Row(), frmSearch::kNameCol)).center());
    frmFinal* chart = ui::Forms::find<frmFinal>();
    if (!chart) throw std::runtime_error("the chart did not open");
    // The chart loads its patient once the opener has filled it in.
    EXPECT_TRUE(QTest::qWaitFor([chart] { return !child<QTimer>(*chart, "Timer1")->isActive(); }, 2000));
    QCoreApplication::processEvents();
    return *chart;
  }

  // The boxes shown since the last check, as texts; forgets them.
  QStringList takeMessages() {
    QStringList texts;
    for (const ui::ShownMessage& m : ui::MessageBox::shown()) texts.append(m.text);
    ui::MessageBox::clearShown();
    return texts;
  }

  QString value(const QString& sql, const db::Params& params = {}) {
    return conn().query(sql, params).at(0, 0).toString();
  }
  int count(const QString& sql, const db::Params& params = {}) {
    return int(conn().query(sql, params).at(0, 0).toInt());
  }

  // The station-log rows written since the test began (the sign-in row
  // aside), as "idnum|remarks|user|station".
  QStringList stationLog() {
    QStringList rows;
    for (const db::Row r :
         conn().query("SELECT Idnum, Remarks, UserID, StationID FROM STATION..tbStationLogs "
                      "WHERE Transdate >= '2026-12-12' AND Remarks NOT LIKE 'Log In:%' ORDER BY LogID"))
      rows.append(QStringList{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString()}.join('|'));
    return rows;
  }

  std::unique_ptr<mdiOrMenu> main_;  // its menus, without the start-up
};
