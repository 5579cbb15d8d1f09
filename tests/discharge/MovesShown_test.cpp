// A patient moved by a save shows moved at once, without Refresh: the
// patient list (her row, and she stays the chosen patient with her new room
// and dates) and her open chart's header follow a room transfer, a
// discharge from the chart or the ward and a kept room given up.
#include <QAction>
#include <QDateTimeEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "chart/ChartTest.h"
#include "components/KeyPress.h"
#include "core/Format.h"
#include "core/MainMenu.h"
#include "discharge/frmCancelMaintainedRoom.h"
#include "discharge/frmDischargeComm.h"
#include "discharge/frmDischargeMenu.h"
#include "hospitaldb/Codes.h"
#include "patients/frmSearch.h"
#include "support/Revalidate.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

// The main window's patient menus the list switches, as it names them.
struct MovesMenus : MainMenu {
  MovesMenus() {
    for (const char* name : {"mnuInquiry", "mnuRS", "mnuInfo", "mnuLedger", "mnuCrib", "mnuMaintained", "mnuNewBorn"}) {
      auto* a = new QAction(&menu);
      a->setObjectName(QString::fromLatin1(name));
      menu.addAction(a);
    }
    setMainMenu(this);
  }
  ~MovesMenus() override { setMainMenu(nullptr); }
  QAction* Command(const QString& name) const override { return menu.findChild<QAction*>(name); }
  void HideProgress() override {}
  QMenu menu;
};

class MovesShown : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    gStationID = QStringLiteral("TAV");
    gClientName = QLatin1String(codes::site::kRIQ);
    gIsAllowNurseToDischarge = true;
    gKeyPress = std::make_unique<KeyPress>();
    conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|4|5' WHERE EmployeeID = 'NURSE'");
    conn().execute("UPDATE STATION..tbNursing_Settings SET isAllowShowNewResult = 0");
    // Billing has processed the order of the NICU baby, whose final
    // diagnosis is written.
    conn().execute(
        "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, ProcessedDate) "
        "VALUES ('2612003', 'P', '2026-12-12 07:00:00', '2026-12-12', '2026-12-12 08:00:00') ON CONFLICT (IDNUM) "
        "DO UPDATE SET RecordStatus = 'P', ProcessedDate = excluded.ProcessedDate");
    conn().execute(
        "INSERT INTO PATIENT_DATA..tbPatientHistory (IdNum, FinalDiagnosis) VALUES ('2612003', 'TERM NEWBORN') "
        "ON CONFLICT (IdNum) DO UPDATE SET FinalDiagnosis = 'TERM NEWBORN'");
    Parameters().LoadParameters();
  }

  // The patient list with the admission's row clicked, as the nurse
  // chooses a patient.
  frmSearch& listChoosing(const QString& idNum) {
    frmSearch& list = ui::Forms::get<frmSearch>();
    list.showChild();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    const int row = rowOf(list, idNum);
    EXPECT_GT(row, 0) << "not listed: " << idNum.toStdString();
    ui::FlexGrid* g = list.MSHFlexList;
    g->scrollTo(g->model()->index(row, frmSearch::kNameCol));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(row, frmSearch::kNameCol)).center());
    EXPECT_EQ(gIdNum, idNum);
    return list;
  }
  static int rowOf(frmSearch& list, const QString& idNum) {
    for (int r = 1; r < list.MSHFlexList->Rows(); ++r)
      if (list.MSHFlexList->TextMatrix(r, frmSearch::kIdNumCol).trimmed() == idNum) return r;
    return 0;
  }
  static QString cell(frmSearch& list, const QString& idNum, int col) {
    const int row = rowOf(list, idNum);
    return row ? list.MSHFlexList->TextMatrix(row, col) : QStringLiteral("<not listed>");
  }

  MovesMenus menus_;
};

// The chart's room transfer closes the chart; the list behind shows her in
// her new room at once, she is still the chosen patient, and the room the
// crib tag and the reports take is the new one.
TEST_F(MovesShown, ARoomTransferShowsInThePatientListAtOnce) {
  frmSearch& list = listChoosing("2612001");
  EXPECT_EQ(cell(list, "2612001", frmSearch::kRoomCol), "NB-101");
  EXPECT_EQ(gRoomID, "NB-101");
  open("26-0001", "2612001");
  frmDischargeMenu& w = ui::Forms::get<frmDischargeMenu>();
  ui::Modal::onNext("frmDischargeMenu", [&](QWidget&) {
    w.SSTab1->setCurrentIndex(1);
    QTest::keyClicks(w.txtNewRoom, "NB-102");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE");
    clickButton(w, "cmdTransfer_0");
  });
  w.showModal();
  ASSERT_EQ(ui::MessageBox::last().text, "Patient successfully transfered to NB-102.");

  EXPECT_EQ(cell(list, "2612001", frmSearch::kRoomCol), "NB-102");
  EXPECT_EQ(list.MSHFlexList->TextMatrix(list.MSHFlexList->Row(), frmSearch::kIdNumCol), "2612001")
      << "her row is still the current one";
  EXPECT_EQ(gIdNum, "2612001");
  EXPECT_EQ(gRoomID, "NB-102");
  EXPECT_EQ(gRoomClassID, "B");
}

// The discharge from the chart (at the site RIQ) closes the chart; the
// list behind shows her discharged today and she is still the chosen
// patient, her discharge date taken.
TEST_F(MovesShown, AChartDischargeShowsInThePatientListAtOnce) {
  conn().execute(
      "UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE IDNum = '2612001' "
      "AND UPPER(TRIM(IFNULL(RecordStatus, ''))) = ''");
  frmSearch& list = listChoosing("2612001");
  open("26-0001", "2612001");
  frmDischargeMenu& w = ui::Forms::get<frmDischargeMenu>();
  ui::Modal::onNext("frmDischargeMenu", [&](QWidget&) {
    w.findChild<QRadioButton*>("optResults_0")->click();
    w.findChild<QRadioButton*>("optDisposition_0")->click();
    queueRevalidationAs("NURSE");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    clickButton(w, "cmdOptions_0");
  });
  w.showModal();
  ASSERT_EQ(ui::MessageBox::last().text, "Patient Successfully Discharged .");
  EXPECT_EQ(cell(list, "2612001", frmSearch::kDischargedCol), "12/12/2026 09:30:00 AM");
  EXPECT_EQ(gIdNum, "2612001");
  EXPECT_EQ(gDischargeDate, "12/12/2026 09:30:00 AM");
}

// The ward discharge from the main window while her chart is open: the
// chart's header shows the discharge date, and the list shows her
// discharged today, or no longer lists her when the discharge is dated
// before today (the list keeps the patients discharged today).
TEST_F(MovesShown, AWardDischargeShowsInTheListAndInTheOpenChart) {
  struct Case {
    const char* what;
    QDateTime dischargedAt;
    const char* listed;  // the list's discharged date, or null when she has left the list
  };
  const Case cases[] = {
      {"today", QDateTime(QDate(2026, 12, 12), QTime(9, 30, 0)), "12/12/2026 09:30:00 AM"},
      {"last night", QDateTime(QDate(2026, 12, 11), QTime(20, 15, 0)), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    conn().execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = NULL, DischargedBy = NULL WHERE IdNum = ?",
                   {"2612003"});
    frmSearch& list = listChoosing("2612003");
    EXPECT_EQ(cell(list, "2612003", frmSearch::kDischargedCol), "");
    frmFinal& chart = open("26-0003", "2612003");
    EXPECT_EQ(chart.txtDateDischarged->text(), "");

    frmDischargeComm& w = ui::Forms::get<frmDischargeComm>();
    ui::Modal::onNext("frmDischargeComm", [&](QWidget&) {
      ui::FlexGrid* g = w.mshFlexDcrList;
      for (int row = 1; row < g->Rows(); ++row)
        if (g->TextMatrix(row, 1).trimmed() == "2612003") g->setCurrentCell(row, 3);
      QTest::keyClick(g, Qt::Key_Return);
      w.findChild<QRadioButton*>("optResults_0")->click();
      w.findChild<QRadioButton*>("optDisposition_0")->click();
      w.dtpDCR->setDateTime(c.dischargedAt);
      ui::MessageBox::setNextAnswer(ui::Answer::Yes);
      queueRevalidationAs("NURSE");
      clickButton(w, "lblExit_1");
      EXPECT_EQ(ui::MessageBox::last().text, "Patient successfully discharged.");
      // Behind the window, before the nurse closes it.
      EXPECT_EQ(chart.txtDateDischarged->text(), FormatDateTime(c.dischargedAt));
      if (c.listed) {
        EXPECT_EQ(cell(list, "2612003", frmSearch::kDischargedCol), c.listed);
        EXPECT_EQ(gIdNum, "2612003");
        EXPECT_EQ(gDischargeDate, c.listed);
      } else {
        EXPECT_EQ(rowOf(list, "2612003"), 0);
        EXPECT_NE(gIdNum, "2612003") << "nobody chooses a patient who has left the list";
      }
      clickButton(w, "lblExit_0");
    });
    w.showModal();
    chart.Unload();
    list.Unload();
  }
}

// The kept room given up from the main menu: the list's "Maintained Room"
// menu, enabled for her while she kept one, goes with it.
TEST_F(MovesShown, AKeptRoomGivenUpTakesTheMaintainedRoomMenuWithIt) {
  conn().execute(
      "INSERT INTO STATION..tbNurseMaintainedRoom (IDNum, OldRoomID, DateMaintained, UserID, RecordStatus) "
      "VALUES ('2612001', 'NICU-1', '2026-12-11 03:00:00', 'NURSE', 'A')");
  listChoosing("2612001");
  ASSERT_TRUE(menus_.Command("mnuMaintained")->isEnabled());
  frmCancelMaintainedRoom& w = ui::Forms::get<frmCancelMaintainedRoom>();
  ui::Modal::onNext("frmCancelMaintainedRoom", [&](QWidget&) {
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    clickButton(w, "cmdOption_0");
  });
  w.showModal();
  EXPECT_EQ(ui::MessageBox::last().text, "Maintained room successfully revoked.");
  EXPECT_FALSE(menus_.Command("mnuMaintained")->isEnabled());
  EXPECT_EQ(gIdNum, "2612001");
}

}  // namespace
