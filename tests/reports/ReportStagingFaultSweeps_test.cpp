// The reports that stage their rows before printing (the census, the
// discharges, the stock, the room occupancy, the data sheet) empty the
// workstation's old rows and write new ones. Each is swept through its menu
// command: the staging runs with its first, second … statement failing until
// a run passes them all. After each failed run the rows staged by the print
// before are all still there, no transaction is open, the error box was
// shown and nothing opened; the complete run stages the rows and opens the
// report.
#include <QComboBox>
#include <QDateEdit>
#include <limits>

#include "ReportTest.h"
#include "app/ReportMenu.h"
#include "db/Connection.h"
#include "reports/frmReportViewer.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/Form.h"
#include "ui/Forms.h"
#include "ui/Modal.h"

namespace {

class ReportStagingSweeps : public ReportTest {
 protected:
  // What the command's windows opened: report viewers and the modal
  // medication-sheet viewer of the data sheet.
  int opened() const {
    int n = static_cast<int>(ui::Modal::shownLog().count(QStringLiteral("frmReportMedicationsheet")));
    for (QWidget* w : ui::Forms::loaded())
      if (qobject_cast<frmReportViewer*>(w)) ++n;
    return n;
  }

  int staged(const QString& table) {
    // The table name is one of the cases' constants.
    return int(conn()
                   .query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Hostname = HOST_NAME()").arg(table))
                   .at(0, 0)
                   .toInt());
  }

  // Puts the staging procedure back with the sweep's failure armed only
  // while its own body runs: the statements of the command's dialogs and of
  // the report's filling are not the staging's.
  void armInside(const QString& qualifiedName, const ArmFault** arm) {
    const db::Procedure* p = conn().procedures().find(qualifiedName);
    ASSERT_NE(p, nullptr) << qualifiedName.toStdString();
    const db::ProcedureBody body = p->body;
    conn().procedures().add(qualifiedName, p->parameters, [body, arm](db::Connection& c, const db::Params& a) {
      if (*arm) (**arm)();
      db::Recordset rs = body(c, a);
      if (c.failurePending()) c.failStatement(std::numeric_limits<int>::max());
      return rs;
    });
  }
};

TEST_F(ReportStagingSweeps, EveryStagingLeavesTheRowsOfThePrintBeforeOrStagesWhole) {
  patientListShowing({QStringLiteral("2612003")}, 1);
  struct Case {
    const char* menu;
    const char* procedure;
    const char* table;
    std::function<void()> answers;  // the command's dialogs, before the staging
  };
  auto range = [] {
    ui::Modal::onNext("frmReport", [](QWidget& w) {
      child<QDateEdit>(w, "dtpFrom")->setDate({2026, 12, 1});
      child<QDateEdit>(w, "dtpTo")->setDate({2026, 12, 12});
      clickButton(w, "cmdOption_0");
    });
  };
  const Case cases[] = {
      {"mnuCensus", "PATIENT_DATA..sp_Adm_CensusByStation", "PATIENT_DATA.tbAdmCensusByStation", [] {}},
      {"mnuDischarge", "STATION..Nurse_dischargeList", "STATION.tbNurseDischargeList", [] {}},
      {"mnuInventoryMonitoring", "STATION..InventoryMonitoring", "STATION.tbNurseInventoryMonitoring",
       [range] {
         ui::Modal::onNext("frmLocation", [](QWidget& w) {
           auto* box = child<QComboBox>(w, "cboLocation");
           box->setCurrentIndex(box->findText("NURSERY STOCK ROOM"));
           clickButton(w, "cmdCommand_1");
         });
         range();
       }},
      {"mnuOccupancyReport", "STATION..sp_Save_RoomOccupancy", "STATION.tbRoomOccupancy",
       [] { ui::Modal::onNext("frmReportDate", [](QWidget& w) { clickButton(w, "cmdOption_0"); }); }},
      {"mnuPrintDSheet", "PATIENT_DATA..sp_Adm_PatientData", "PATIENT_DATA.tbAdmPatientData",
       [] {
         if (ui::Modal::pendingScripts() == 0) ui::Modal::onNext("frmReportMedicationsheet", [](QWidget&) {});
       }},
  };
  const ArmFault* arm = nullptr;  // while a run's command is on its way
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    // The print before: its rows are what a failed staging must leave.
    const int already = opened();
    c.answers();
    RunReportCommand(QLatin1String(c.menu));
    ASSERT_EQ(opened(), already + 1) << ui::MessageBox::last().text.toStdString();
    const int rows = staged(QLatin1String(c.table));
    ASSERT_GT(rows, 0);

    armInside(QLatin1String(c.procedure), &arm);
    int before = 0;
    const SaveSweep sweep = sweepSave(
        conn(),
        [&] {
          ui::MessageBox::clearShown();
          before = opened();
        },
        [&](const ArmFault& a) {
          c.answers();
          arm = &a;
          RunReportCommand(QLatin1String(c.menu));
          arm = nullptr;
        },
        [&](int n) {
          SCOPED_TRACE(n);
          ASSERT_EQ(ui::MessageBox::shown().size(), 1);
          EXPECT_EQ(ui::MessageBox::last(), injectedFailureBox());
          EXPECT_EQ(opened(), before) << "nothing opened";
        });
    EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
    EXPECT_GE(sweep.result.statements, 2) << "the old rows emptied, the new ones written";
    EXPECT_EQ(opened(), before + 1);
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    EXPECT_EQ(staged(QLatin1String(c.table)), rows);
  }
}

}  // namespace
