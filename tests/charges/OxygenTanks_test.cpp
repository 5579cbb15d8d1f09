// Oxygen: the pressure-reading dialog on a caller's grid (the tank's
// history, the reading checks on Enter and at Save, the ways out), the
// tank queries, and the tank-opening steps and monitoring row the charge
// save runs inside its transaction, from one workstation and from two.
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "charges/ChargeGlobals.h"
#include "charges/ChargeWindowTest.h"
#include "charges/frmPSIReading.h"
#include "charges/modTankQueries.h"
#include "support/AtOnce.h"
#include "support/FaultSweep.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "support/TestDatabase.h"
#include "ui/Forms.h"

namespace {

using namespace charges_test;

const char* const kTankPatient = demo::kOpenTankPatient;  // its tank's slip is C0000901
const char* const kTankHospNum = "26-0007";

class PressureReading : public ChargeWindow {
 protected:
  void SetUp() override {
    ChargeWindow::SetUp();
    grid.setRows(3);
    grid.setCols(ChargeEntry::kColumns);
    grid.setTextMatrix(1, C::PSIFlagOrApprover, "1");
  }
  // The dialog as a caller shows it for row 1 of its grid; the script
  // works it while it is shown.
  void show(const std::function<void(frmPSIReading&)>& script) {
    ui::Modal::onNext("frmPSIReading", [script](QWidget& d) { script(static_cast<frmPSIReading&>(d)); });
    frmPSIReading& d = ui::Forms::get<frmPSIReading>();
    d.Code = "OX001";
    d.Description = "OXYGEN PER HOUR";
    d.Grid = &grid;
    d.SelectedRow = 1;
    gPSIConsumed = 0;
    d.showModal();
  }
  static void enter(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  QStringList row() const {
    QStringList r;
    for (int c = C::PSIFlagOrApprover; c <= C::PSITankNo; ++c) r << grid.TextMatrix(1, c);
    return r;
  }

  ui::FlexGrid grid;
};

// The tank number is checked against the tank's latest reading.
TEST_F(PressureReading, TheTanksHistoryDecidesWhichReadingsAreTyped) {
  struct Case {
    const char* what;
    const char* site;
    const char* tank;
    const char* message;
    const char* initial;  // the initial reading's box after the check
    bool initialOpen, lastOpen;
    const char* focus;
    const char* tankAfter;
  } const cases[] = {
      {"no tank number", "KEV", "", "Please enter Tank #.", "", false, false, "txtTank", ""},
      {"a new tank", "KEV", "101", "", "", true, true, "txtInitialReading", "101"},
      {"a tank in use", "KEV", "102", "", "1500", false, true, "txtLastReading", "102"},
      {"a used-up tank, as new", "KEV", "103", "", "", true, true, "txtInitialReading", "103"},
      {"an inconsistent history", "KEV", "104", "", "", true, true, "txtInitialReading", "104"},
      {"another item's tank, by item", "KEV", "105", "", "", true, true, "txtInitialReading", "105"},
      {"a used-up tank at OBU", "OBU", "103", "This Tank # is already consumed. Please enter a new Tank #.", "", false,
       false, "txtTank", ""},
      {"another item's tank at OBU", "OBU", "105",
       "This tank number is for OXYGEN TANK (FULL). Please make sure the right tank is entered and the corresponding "
       "measurement is correct.",
       "", false, false, "txtTank", "105"},
      {"a tank in use at OBU", "OBU", "102", "", "1500", false, true, "txtLastReading", "102"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    site(c.site);
    ui::MessageBox::clearShown();
    show([&](frmPSIReading& d) {
      EXPECT_EQ(d.lblCode->text(), "OX001 ");
      EXPECT_TRUE(d.txtInitialReading->isReadOnly()) << "locked until the tank is checked";
      enter(d.txtTank, c.tank);
      EXPECT_EQ(lastText(), c.message);
      EXPECT_EQ(d.txtInitialReading->text(), c.initial);
      EXPECT_EQ(d.txtInitialReading->isEnabled() && !d.txtInitialReading->isReadOnly(), c.initialOpen);
      EXPECT_EQ(d.txtLastReading->isEnabled() && !d.txtLastReading->isReadOnly(), c.lastOpen);
      EXPECT_EQ(d.focusWidget() ? d.focusWidget()->objectName() : QString(), c.focus);
      EXPECT_EQ(d.txtTank->text(), c.tankAfter);
      clickButton(d, "lblExit_0");
    });
  }
}

// Each reading is checked on Enter with one wording, and again at Save
// with another; the faulty box keeps the focus and nothing is written.
TEST_F(PressureReading, TheReadingsAreCheckedOnEnterAndAtSave) {
  struct Case {
    const char* what;
    const char* initial;
    const char* last;
    const char* onEnter;  // the message on Enter in the box that fails
    const char* atSave;
    const char* focus;
  } const cases[] = {
      {"initial zero", "0", "", "INVALID Initial Reading! It should be > 0",
       "INVALID Initial Reading! It should be greater than zero(0)", "txtInitialReading"},
      {"last above initial", "500", "800", "INVALID Last Reading! It should be < Initial Reading",
       "INVALID Initial Reading! It should be greater than the Last Reading", "txtInitialReading"},
      {"last equal to initial", "500", "500", "INVALID Last Reading! It should be < Initial Reading",
       "INVALID Last Reading! It should be less than the Initial Reading", "txtLastReading"},
      {"last empty", "500", "", "", "INVALID Last Reading! It should be zero or equal to zero(0).", "txtLastReading"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::MessageBox::clearShown();
    show([&](frmPSIReading& d) {
      enter(d.txtTank, "101");
      enter(d.txtInitialReading, c.initial);
      if (*c.last) enter(d.txtLastReading, c.last);
      EXPECT_EQ(lastText(), c.onEnter);
      if (*c.onEnter) {
        EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Critical);
      }
      ui::MessageBox::clearShown();
      clickButton(d, "lblExit_1");
      EXPECT_EQ(lastText(), c.atSave);
      EXPECT_EQ(d.focusWidget()->objectName(), c.focus);
      EXPECT_TRUE(d.isVisible()) << "the dialog stays";
      EXPECT_EQ(grid.TextMatrix(1, C::PSITankNo), "");
      clickButton(d, "lblExit_0");
    });
  }
}

// A reading the checks above let through that is no number, or a
// pressure larger than a quantity can be, is refused by name on Enter and
// at Save: it used to be read as the number it starts with, or turned
// into a negative consumed pressure that dropped the row's pressure mark
// without a word.
TEST_F(PressureReading, AReadingThatIsNoNumberOrTooLargeIsRefusedByName) {
  struct Case {
    const char* initial;
    const char* last;
    const char* refusal;
    const char* box;  // the box refused
  } const cases[] = {
      {"99999999999999999999", "0", "The initial reading is too large. It can be at most 2,147,483,647.",
       "txtInitialReading"},
      {"2..5", "0", "The initial reading is not a number.", "txtInitialReading"},
      {"500", "1/2", "The last reading is not a number.", "txtLastReading"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.initial) + " " + c.last);
    grid.setTextMatrix(1, C::PSIFlagOrApprover, "1");  // as the caller marks it
    show([&](frmPSIReading& d) {
      enter(d.txtTank, "101");
      auto* refused = child<QLineEdit>(d, c.box);
      d.txtInitialReading->setText(c.initial);
      d.txtLastReading->setText(c.last);
      for (bool atSave : {false, true}) {
        ui::MessageBox::clearShown();
        if (atSave)
          clickButton(d, "lblExit_1");
        else
          QTest::keyClick(refused, Qt::Key_Return);
        ASSERT_EQ(ui::MessageBox::shown().size(), 1) << atSave;
        EXPECT_EQ(lastText(), c.refusal);
        EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Critical);
        EXPECT_EQ(d.focusWidget(), refused);
        EXPECT_EQ(refused->selectedText(), refused->text());
        EXPECT_TRUE(d.isVisible()) << "the dialog stays";
      }
      EXPECT_EQ(row(), QStringList({"1", "", "", ""})) << "nothing written";
      EXPECT_EQ(gPSIConsumed, 0);
      clickButton(d, "lblExit_0");
    });
  }
}

// Save writes the readings and the tank as typed and hands back the
// consumed pressure, rounded half to even and as large as it comes.
TEST_F(PressureReading, SaveWritesTheReadingsAndHandsBackTheConsumedPressure) {
  const struct {
    const char* initial;
    const char* last;
    qint64 consumed;
  } cases[] = {{"1500", "500", 1000}, {"2.5", "0", 2}, {"3.5", "0", 4}, {"45000", "1000", 44000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.initial);
    show([&](frmPSIReading& d) {
      enter(d.txtTank, "101");
      enter(d.txtInitialReading, c.initial);
      enter(d.txtLastReading, c.last);
      clickButton(d, "lblExit_1");
    });
    EXPECT_EQ(row(), QStringList({"1", c.initial, c.last, "101"}));
    EXPECT_EQ(gPSIConsumed, c.consumed);
  }
}

// No way out but Save leaves the row marked as pressure-read; an emptied
// tank number is refused at Save.
TEST_F(PressureReading, LeftWithoutSaveTheRowIsNotPressureRead) {
  const char* const ways[] = {"Close", "the exit picture", "Esc"};
  for (const char* way : ways) {
    SCOPED_TRACE(way);
    grid.setTextMatrix(1, C::PSIFlagOrApprover, "1");
    show([&](frmPSIReading& d) {
      enter(d.txtTank, "101");
      enter(d.txtInitialReading, "1500");
      enter(d.txtLastReading, "500");
      if (QLatin1String(way) == "Close") clickButton(d, "lblExit_0");
      if (QLatin1String(way) == "the exit picture") d.imgLegend->click();
      if (QLatin1String(way) == "Esc") QTest::keyClick(d.txtLastReading, Qt::Key_Escape);
    });
    EXPECT_EQ(row(), QStringList({"0", "", "", ""}));
    EXPECT_EQ(gPSIConsumed, 0);
  }

  ui::MessageBox::clearShown();
  show([&](frmPSIReading& d) {
    enter(d.txtTank, "101");
    enter(d.txtInitialReading, "1500");
    enter(d.txtLastReading, "500");
    d.txtTank->clear();
    clickButton(d, "lblExit_1");
    EXPECT_EQ(lastText(), "Please enter Tank #.");
    EXPECT_TRUE(d.isVisible());
    clickButton(d, "lblExit_0");
  });
  EXPECT_EQ(row(), QStringList({"0", "", "", ""}));
}

// By the keyboard alone, with real boxes: Enter or Esc on a refusal's box
// leaves the dialog where it was; Enter walks the tank, the readings and
// Save.
TEST_F(PressureReading, TheDialogIsWorkedByTheKeyboardAlone) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Esc");
    RealMessageBoxes boxes;
    show([&](frmPSIReading& d) {
      makeActive(d);
      typeKeys(d, "101");
      press(d, Qt::Key_Return);
      ASSERT_EQ(d.focusWidget(), d.txtInitialReading);
      typeKeys(d, "0");
      boxes.pressOnNext(key);
      press(d, Qt::Key_Return);
      EXPECT_EQ(boxes.answered(), QStringList{"INVALID Initial Reading! It should be > 0"});
      EXPECT_TRUE(d.isVisible());
      ASSERT_EQ(d.focusWidget(), d.txtInitialReading);
      press(d, Qt::Key_Backspace);
      typeKeys(d, "1500");
      press(d, Qt::Key_Return);
      typeKeys(d, "500");
      press(d, Qt::Key_Return);
      EXPECT_EQ(d.lblConsumed->text(), "1000");
      EXPECT_EQ(d.focusWidget(), d.lblExit[frmPSIReading::kSave]);
      press(d, Qt::Key_Return);
    });
    EXPECT_EQ(row(), QStringList({"1", "1500", "500", "101"}));
    EXPECT_EQ(gPSIConsumed, 1000);
  }
}

// ---- the tank records ---------------------------------------------------------------

class Tanks : public ChargeWindow {
 protected:
  // A posted tank row on row 1 of the window.
  frmCharge& tankRow(const char* quantity, const char* price) {
    frmCharge& w = openCharges(kOtherHospNum, kOtherAdmission);
    w.mshflexEntry->setTextMatrix(1, C::DeptCode, "OX");
    w.mshflexEntry->setTextMatrix(1, C::ItemCode, "OX002");
    w.mshflexEntry->setTextMatrix(1, C::Quantity, quantity);
    w.mshflexEntry->setTextMatrix(1, C::UnitPrice, price);
    return w;
  }
  int tanks(const char* idNum) {
    return conn().query("SELECT COUNT(*) FROM STATION..tbOpenCloseTank WHERE IDNum = ?", {idNum}).at(0, 0).toInt();
  }
};

TEST_F(Tanks, TheQueriesTellOpenClosedAndRecordedTanks) {
  conn().execute(
      "INSERT INTO STATION..tbOpenCloseTank (IDNum, ItemID, RefNum, Status) VALUES ('2612010', 'OX002', 'C0000800', "
      "0)");
  frmCharge& w = openCharges(kTankHospNum, kTankPatient);
  EXPECT_TRUE(w.IsTankOpen(kTankPatient));
  EXPECT_FALSE(w.IsTankOpen(kOtherAdmission));
  EXPECT_FALSE(w.IsTankClosed("C0000901", kTankPatient, false));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_TRUE(w.IsTankClosed("C0000800", kTankPatient, true));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "silent";
  EXPECT_TRUE(w.IsTankClosed("C0000800", kTankPatient, false));
  EXPECT_EQ(lastText(), "Sorry, this tank is already closed.");
  EXPECT_TRUE(w.HasTankRecord("C0000800", kTankPatient));
  EXPECT_TRUE(w.HasTankRecord("C0000901", kTankPatient));
  EXPECT_FALSE(w.HasTankRecord("C0000901", kOtherAdmission));

  // A query that fails is told and answers no.
  ui::MessageBox::clearShown();
  conn().failStatement(1);
  EXPECT_FALSE(w.IsTankOpen(kTankPatient));
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  conn().failStatement(1);
  EXPECT_FALSE(w.HasTankRecord("C0000901", kTankPatient));
  EXPECT_EQ(ui::MessageBox::shown().size(), 1) << "silently";
}

// The save's steps for a tank row: the record with the slip, quantity and
// unit price as the grid shows them; piped oxygen bills no first charge;
// any failure inside the transaction leaves nothing.
TEST_F(Tanks, OpeningATankCompletesItsOwnRecordInsideTheSave) {
  hospital("isallowopenclosetank", 1);
  setup("PipeOXNoInitialCharge", "1");
  gValidatedUserID = "NURSE";
  conn().clock().set(QDateTime(QDate(2026, 12, 12), QTime(10, 15)));
  frmCharge& w = tankRow("1", "1,500");
  const auto prepare = [&] {
    conn().execute("DELETE FROM STATION..tbNurseLogBook");
    conn().execute(
        "INSERT INTO STATION..tbNurseLogBook (IDNum, ReferenceNum, RevenueID, ItemID, Amount) VALUES "
        "('2612001', 'C0000950', 'OX', 'OX002', 1500)");
  };
  const FaultSweepResult sweep = sweepFaults(
      conn(), prepare,
      [&] {
        try {
          db::Transaction tx(conn());
          EXPECT_TRUE(w.OpenTank("C0000950", 1));
          tx.commit();
        } catch (const db::Error&) {
          // the save fails whole
        }
      },
      [](int) {});
  EXPECT_TRUE(sweep.failures.isEmpty()) << sweep.failures.join("\n").toStdString();
  EXPECT_GE(sweep.statements, 4);
  const db::Recordset tank = conn().query(
      "SELECT StationID, HospNum, ItemID, RefNum, Status, openingtime, OpenBy, Quantity, Amount "
      "FROM STATION..tbOpenCloseTank WHERE IDNum = '2612001'");
  ASSERT_EQ(tank.RecordCount(), 1);
  EXPECT_EQ(tank.firstValue("RefNum").toString(), "C0000950");
  EXPECT_EQ(tank.firstValue("Status").toInt(), 1);
  EXPECT_EQ(tank.firstValue("openingtime").toString(), "2026-12-12 10:15:00");
  EXPECT_EQ(tank.firstValue("OpenBy").toString(), "NURSE");
  EXPECT_EQ(tank.firstValue("Quantity").toString(), "1");
  EXPECT_EQ(tank.firstValue("Amount").toString(), "1,500") << "as the grid shows it";
  EXPECT_EQ(conn().query("SELECT Amount FROM STATION..tbNurseLogBook").at(0, 0).toDouble(), 0);

  // Not a tank row, or tanks not tracked: nothing is opened.
  w.mshflexEntry->setTextMatrix(1, C::ItemCode, "OX001");
  EXPECT_FALSE(w.OpenTank("C0000951", 1));
  hospital("isallowopenclosetank", 0);
  w.mshflexEntry->setTextMatrix(1, C::ItemCode, "OX002");
  EXPECT_FALSE(w.OpenTank("C0000951", 1));
  EXPECT_EQ(tanks(kOtherAdmission), 1);
}

// A pressure-read oxygen row gets its monitoring row, and the reading
// becomes the tank's latest.
TEST_F(Tanks, APressureReadRowWritesItsMonitoringRowAndTheTanksReading) {
  gValidatedUserID = "NURSE";
  gStationID = "TAVO";
  frmCharge& w = tankRow("1000", "80");
  w.mshflexEntry->setTextMatrix(1, C::ItemCode, "OX001");
  w.mshflexEntry->setTextMatrix(1, C::Amount, "800");
  w.mshflexEntry->setTextMatrix(1, C::PSIFlagOrApprover, "0");
  EXPECT_FALSE(w.SaveOxygenMonitoring("C0000960", 1)) << "not pressure-read";
  const struct {
    const char* col11;
    const char* initial;
    const char* last;
    const char* tank;
  } row = {"1", "1500", "500", "102"};
  w.mshflexEntry->setTextMatrix(1, C::PSIFlagOrApprover, row.col11);
  w.mshflexEntry->setTextMatrix(1, C::PSIInitialReading, row.initial);
  w.mshflexEntry->setTextMatrix(1, C::PSILastReading, row.last);
  w.mshflexEntry->setTextMatrix(1, C::PSITankNo, row.tank);
  {
    db::Transaction tx(conn());
    EXPECT_TRUE(w.SaveOxygenMonitoring("C0000960", 1));
    tx.commit();
  }
  const db::Recordset m = conn().query(
      "SELECT RefNum, ItemID, InitialReading, LastReading, Quantity, Amount, TankNum, UserID, StationID "
      "FROM STATION..tbOxygenMonitoring WHERE IDNum = '2612001'");
  ASSERT_EQ(m.RecordCount(), 1);
  EXPECT_EQ(m.firstValue("InitialReading").toDouble(), 1500);
  EXPECT_EQ(m.firstValue("LastReading").toDouble(), 500);
  EXPECT_EQ(m.firstValue("Quantity").toString(), "1000");
  EXPECT_EQ(m.firstValue("Amount").toString(), "800");
  EXPECT_EQ(m.firstValue("TankNum").toString(), "102");
  conn().clock().advance(60);
  const db::Recordset latest = GetTankHistoryRow("OX001", "102");
  EXPECT_EQ(latest.firstValue("LastR").toDouble(), 500);

  // The server refuses a reading without its tank, and the save fails whole.
  w.mshflexEntry->setTextMatrix(1, C::PSITankNo, "");
  const QStringList before = snapshotDatabase(conn());
  {
    db::Transaction tx(conn());
    EXPECT_THROW(w.SaveOxygenMonitoring("C0000961", 1), db::Error);
  }
  EXPECT_EQ(snapshotDatabase(conn()), before);
}

// Two workstations each open a tank for the same admission (each passed
// the lookup's test before the other saved): each save completes its own
// record, and the first tank keeps its slip.
TEST(TanksAtOnce, TwoWorkstationsOpeningTanksEachCompleteTheirOwnRecord) {
  const testdb::Location hospital;
  const auto errors = atOnce(hospital, 2, [&](int i, db::Connection& c) {
    TankOpening tank;
    tank.stationId = "TAVO";
    tank.hospNum = "26-0001";
    tank.idNum = "2612001";
    tank.itemCode = "OX002";
    tank.slip = QStringLiteral("C00009%1").arg(70 + i);
    tank.quantity = "1";
    tank.unitPrice = QString::number(1500 + i);
    tank.userId = "NURSE";
    tank.openedAt = QDateTime(QDate(2026, 12, 12), QTime(10, i));
    db::Transaction tx(c);
    OpenTank(c, tank);
    tx.commit();
  });
  EXPECT_EQ(errors, (std::vector<QString>{"", ""}));
  auto c = hospital.open();
  const db::Recordset rows =
      c->query("SELECT RefNum, Amount FROM STATION..tbOpenCloseTank WHERE IDNum = '2612001' ORDER BY RefNum");
  ASSERT_EQ(rows.RecordCount(), 2);
  EXPECT_EQ(rows.at(0, 0).toString(), "C0000970");
  EXPECT_EQ(rows.at(0, 1).toString(), "1500");
  EXPECT_EQ(rows.at(1, 0).toString(), "C0000971");
  EXPECT_EQ(rows.at(1, 1).toString(), "1501");
}

// ---- through the window -------------------------------------------------------------

// A nurse charges oxygen by tank pressure: the question, the dialog with
// the row's item, the quantity it hands back.
TEST_F(Tanks, OxygenIsChargedByTankPressureThroughTheDialog) {
  frmCharge& w = openCharges();
  type(w, "OX");
  type(w, "OX001");
  const double p = LeadingNumber(cell(w, 1, C::UnitPrice));
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  QString code, description;
  ui::Modal::onNext("frmPSIReading", [&](QWidget& d) {
    code = child<QLabel>(d, "lblCode")->text();
    description = child<QLabel>(d, "lblDescription")->text();
    typeInto(d, "txtTank", "102");
    pressEnter(d, "txtTank");
    typeInto(d, "txtLastReading", "1200");
    pressEnter(d, "txtLastReading");
    EXPECT_EQ(child<QLabel>(d, "lblConsumed")->text(), "300");
    clickButton(d, "lblExit_1");
  });
  type(w, "5");
  EXPECT_EQ(ui::MessageBox::shown().at(0).text, "Is this a PSI Oxygen?");
  EXPECT_EQ(ui::MessageBox::shown().at(0).defaultButton, 2) << "No by default";
  EXPECT_EQ(code, "OX001 ");
  EXPECT_EQ(description, "OXYGEN PER HOUR ");
  EXPECT_EQ(cell(w, 1, C::Quantity), "300");
  EXPECT_NEAR(LeadingNumber(cell(w, 1, C::Amount)), 3 * p, 0.005);
  EXPECT_EQ(cell(w, 1, C::PSIInitialReading), "1500");
  EXPECT_EQ(cell(w, 1, C::PSITankNo), "102");
}

}  // namespace
