// The chart's "Discharges /Room Transfer" window as the nurse uses it: its
// tabs by her rights and the site, the discharge's refusals in their order,
// the discharge itself (the kept room released, the reasons written) in one
// transaction that the nurse hears of only once it is stored, the direct
// transfer and the transfer request with what each stores, and both saves
// swept statement by statement.
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "chart/ChartTest.h"
#include "components/KeyPress.h"
#include "discharge/DischargeSteps.h"
#include "discharge/frmDischargeMenu.h"
#include "hospitaldb/Codes.h"
#include "orders/RequestStatus.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using ui::Icon;

constexpr const char* kProcessed = "2612001";  // order processed, no pending request, NB-101 (3500)

class DischargeMenu : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    gStationID = QStringLiteral("TAV");
    gClientName = QLatin1String(codes::site::kRIQ);
    setRights("|4|5");
    gKeyPress = std::make_unique<KeyPress>();
    // The first baby's requests all answered: only the case-rate baby keeps
    // hers pending.
    conn().execute(
        "UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE IDNum = ? "
        "AND UPPER(TRIM(IFNULL(RecordStatus, ''))) = ''",
        {kProcessed});
    // The chart's request lists as the orders fill them.
    chartHooks().Get_CanPenProc = [](frmFinal& c) { Get_CanPenProc(c); };
    chartHooks().Reload_PendingRequests = [](frmFinal& c) { Reload_PendingRequests(c); };
  }

  void setRights(const char* rights) {
    conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'NURSE'", {rights});
  }
  QString value(const char* sql, const db::Params& params = {}) {
    const db::Recordset rs = conn().query(QString::fromLatin1(sql), params);
    return rs.empty() ? QStringLiteral("<none>") : rs.first()[0].toString();
  }
  QString maintained(const char* idNum) {
    return value(
        "SELECT RecordStatus || '|' || IFNULL(ClosedBy, '') || '|' || OldRoomID "
        "FROM STATION..tbNurseMaintainedRoom WHERE IDNum = ? ORDER BY MaintainedID DESC",
        {idNum});
  }
  void keepRoom(const char* idNum, const char* room) {
    conn().execute(
        "INSERT INTO STATION..tbNurseMaintainedRoom (IDNum, OldRoomID, DateMaintained, UserID, RecordStatus) "
        "VALUES (?, ?, '2026-12-11 03:00:00', 'NURSE', 'A')",
        {idNum, room});
  }

  // The chart of the admission, then the window opened on it and the script
  // run while it is shown.
  void open(const char* hospNum, const char* idNum, const std::function<void(frmDischargeMenu&)>& script) {
    if (frmFinal* left = ui::Forms::find<frmFinal>()) left->Unload();  // each case on a chart of its own
    Chart::open(hospNum, idNum);
    frmDischargeMenu& w = ui::Forms::get<frmDischargeMenu>();
    ui::Modal::onNext("frmDischargeMenu", [&](QWidget&) { script(w); });
    w.showModal();
  }
  static bool chartClosed() { return ui::Forms::find<frmFinal>() == nullptr; }

  static void click(QWidget& w, const char* name) { QTest::mouseClick(child<QRadioButton>(w, name), Qt::LeftButton); }
};

// Rights "4" discharge, "5" transfer; the discharge tab only at RIQ.
TEST_F(DischargeMenu, TabsFollowTheRightsAndTheSite) {
  struct Case {
    const char* site;
    const char* rights;
    int current;
    bool dischargeEnabled, transferEnabled, dischargeShown;
  };
  const Case cases[] = {
      {"RIQ", "|4|5", 0, true, true, true}, {"RIQ", "|4", 0, true, false, true}, {"RIQ", "|5", 1, false, true, true},
      {"RIQ", "|", 0, true, true, true},    {"ZUV", "|4", 1, true, true, false}, {"ZUV", "|4|5", 1, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.site) + " " + c.rights);
    gClientName = QLatin1String(c.site);
    setRights(c.rights);
    open("26-0001", kProcessed, [&](frmDischargeMenu& w) {
      EXPECT_EQ(w.SSTab1->currentIndex(), c.current);
      EXPECT_EQ(w.SSTab1->isTabVisible(0), c.dischargeShown);
      if (c.dischargeShown) {
        EXPECT_EQ(w.SSTab1->isTabEnabled(0), c.dischargeEnabled);
      }
      EXPECT_EQ(w.SSTab1->isTabEnabled(1), c.transferEnabled);
      EXPECT_EQ(w.Caption(), "Discharges /Room Transfer");
      EXPECT_EQ(w.txtADMDate->text(), "12/08/2026");
      EXPECT_EQ(w.txtADMTime->text(), "06:55:00 AM");
      EXPECT_EQ(w.txtOldRoom->text(), "NB-101");
      w.Unload();
    });
  }
}

// Each refusal in its order, the window left open and nothing stored.
TEST_F(DischargeMenu, SaveDischargeRefusesInItsOrder) {
  struct Case {
    const char* idNum;
    std::function<void(DischargeMenu&, frmDischargeMenu&)> arrange;
    const char* message;
    Icon icon;
  };
  const auto choose = [](DischargeMenu&, frmDischargeMenu& w) {
    click(w, "optResults_0");
    click(w, "optDisposition_0");
  };
  const Case cases[] = {
      {"2612011", choose,
       "You are not allowed to discharge this patient. Please process/send first the Discharge Order to Billing Dept.",
       Icon::Exclamation},
      {"2612010", choose,
       "You are not allowed to discharge this patient. Wait for the Billing to print the Processing Sheet.",
       Icon::Exclamation},
      {kProcessed,
       [](DischargeMenu&, frmDischargeMenu& w) {
         click(w, "optResults_0");
         click(w, "optDisposition_0");
         gServerTime = gServerTime.addSecs(-1);  // the picker now stands a second after the last reading
       },
       "Please provide a valid discharge date.", Icon::Exclamation},
      {"2612003", choose, "Patient has pending request(s)! Can't discharge this patient.", Icon::Exclamation},
      {kProcessed, [](DischargeMenu&, frmDischargeMenu&) {}, "Please choose discharge result for the patient.",
       Icon::Information},
      {kProcessed, [](DischargeMenu&, frmDischargeMenu& w) { click(w, "optResults_1"); },
       "Please choose discharge disposition for the patient.", Icon::Information},
      {kProcessed,
       [](DischargeMenu&, frmDischargeMenu& w) {
         click(w, "optResults_1");
         click(w, "optDisposition_1");
         w.findChild<QPlainTextEdit*>("txtReason")->setPlainText("Needs surgery");
         w.findChild<QLineEdit*>("txtTransferTo")->clear();
       },
       "Please provide where patient was transferred to.", Icon::Critical},
  };
  setUp("AskForReasonTransfer", "1");  // only the transfer's case asks for it
  const QStringList before = snapshotDatabase(conn());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const char* hospNum = QString::fromLatin1(c.idNum) == "2612011"   ? "26-0006"
                          : QString::fromLatin1(c.idNum) == "2612010" ? "26-0007"
                          : QString::fromLatin1(c.idNum) == "2612003" ? "26-0003"
                                                                      : "26-0001";
    open(hospNum, c.idNum, [&](frmDischargeMenu& w) {
      c.arrange(*this, w);
      ui::MessageBox::clearShown();
      clickButton(w, "cmdOptions_0");
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(ui::MessageBox::last().text, c.message);
      EXPECT_EQ(ui::MessageBox::last().icon, c.icon);
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(ui::Modal::pendingScripts(), 0) << "nobody was asked to re-validate";
      w.Unload();
    });
  }
  EXPECT_EQ(snapshotDatabase(conn()), before);
}

// The PhilHealth baby a few hours in: the stay rule stops Recovered and
// Discharged; Transferred, or F2 with a re-validated Yes, goes past it to the
// next check (her pending requests).
TEST_F(DischargeMenu, ThePhilHealthStayRuleStopsTheSaveUnlessWaived) {
  gPHICOneDay = true;
  conn().clock().set(QDateTime(QDate(2026, 12, 11), QTime(12, 0, 0)));
  const QString stay = "PhilHealth requires a 24 hour hospital stay: you may not proceed until the time has expired.";
  const QString pending = "Patient has pending request(s)! Can't discharge this patient.";
  open("26-0003", "2612003", [&](frmDischargeMenu& w) {
    click(w, "optResults_0");
    click(w, "optDisposition_0");
    ui::MessageBox::clearShown();
    clickButton(w, "cmdOptions_0");
    EXPECT_EQ(ui::MessageBox::last().text, stay);

    click(w, "optDisposition_1");
    ui::MessageBox::clearShown();
    clickButton(w, "cmdOptions_0");
    EXPECT_EQ(ui::MessageBox::last().text, pending) << "a transfer is exempt";

    click(w, "optDisposition_0");
    ui::MessageBox::clearShown();
    queueRevalidationAs("NURSE");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);  // the warning
    QTest::keyClick(w.dtpDCR[0], Qt::Key_F2);
    ASSERT_EQ(ui::MessageBox::shown().size(), 2);
    EXPECT_EQ(ui::MessageBox::shown().at(0).title, "Important Message");
    EXPECT_EQ(ui::MessageBox::last().text, pending) << "the override served the save F2 ran";

    ui::MessageBox::clearShown();
    clickButton(w, "cmdOptions_0");
    EXPECT_EQ(ui::MessageBox::last().text, stay) << "and that save only";
    w.Unload();
  });
}

// DAMA/HAMA: the admission discharged as chosen, the kept room released with
// "D" by the re-validated user, the reason written; the message after the
// commit, then the window and the chart closed.
TEST_F(DischargeMenu, ADischargeReleasesTheKeptRoomAndWritesTheReasonsBeforeItIsTold) {
  keepRoom(kProcessed, "NICU-1");
  open("26-0001", kProcessed, [&](frmDischargeMenu& w) {
    click(w, "optResults_1");
    click(w, "optDisposition_4");
    w.findChild<QPlainTextEdit*>("txtReason")->setPlainText("Family took the baby home");
    ui::MessageBox::clearShown();
    queueRevalidationAs("NURSE");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    clickButton(w, "cmdOptions_0");
  });
  EXPECT_EQ(ui::MessageBox::last().text, "Patient Successfully Discharged .");
  EXPECT_EQ(value("SELECT DischargeDate || '|' || ResultID || DispositionID || '|' || DischargedBy "
                  "FROM PATIENT_DATA..tbPatient WHERE IdNum = ?",
                  {kProcessed}),
            "2026-12-12 09:30:00|25|NURSE");
  EXPECT_EQ(value("SELECT HAMAReason FROM PATIENT_DATA..tbPatientHistory WHERE IdNum = ?", {kProcessed}),
            "Family took the baby home");
  EXPECT_EQ(maintained(kProcessed), "D|NURSE|NICU-1");
  EXPECT_TRUE(chartClosed());
  EXPECT_EQ(ui::Forms::find<frmDischargeMenu>(), nullptr);
}

// Discharged meanwhile at another workstation: the nurse is told, nothing
// more is written and the window stays with the chart.
TEST_F(DischargeMenu, ADischargeTheAdmissionRefusesIsToldAndKeepsTheWindow) {
  keepRoom(kProcessed, "NICU-1");
  open("26-0001", kProcessed, [&](frmDischargeMenu& w) {
    click(w, "optResults_0");
    click(w, "optDisposition_0");
    conn().execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-12 09:00:00' WHERE IdNum = ?",
                   {kProcessed});
    ui::MessageBox::clearShown();
    queueRevalidationAs("NURSE");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    clickButton(w, "cmdOptions_0");
    EXPECT_TRUE(ui::MessageBox::last().text.startsWith("The patient was not discharged"));
    EXPECT_TRUE(w.isVisible());
    w.Unload();
  });
  EXPECT_EQ(maintained(kProcessed), "A||NICU-1");
  EXPECT_FALSE(chartClosed());
}

// Every statement after the re-validation failed in turn: the admission
// still in the ward, the kept room still kept, no reason written, the
// discharge's own error box and never the success message.
TEST_F(DischargeMenu, TheChartDischargeIsWholeOrNothing) {
  keepRoom(kProcessed, "NICU-1");
  SaveSweep sweep;
  open("26-0001", kProcessed, [&](frmDischargeMenu& w) {
    click(w, "optResults_1");
    click(w, "optDisposition_1");
    w.findChild<QPlainTextEdit*>("txtReason")->setPlainText("Needs a pediatric surgeon");
    w.findChild<QLineEdit*>("txtTransferTo")->setText("PHILIPPINE GENERAL HOSPITAL");
    const QString success = "Patient Successfully Discharged .";
    sweep = sweepSave(
        conn(), [] { ui::MessageBox::clearShown(); },
        [&](const ArmFault& arm) {
          armAfterRevalidation(arm);
          clickButton(w, "cmdOptions_0");
        },
        [&](int n) {
          SCOPED_TRACE(n);
          EXPECT_FALSE(boxShown(success));
          EXPECT_TRUE(ui::MessageBox::last().text.startsWith("Error While Discharging Patient  "));
          EXPECT_EQ(ui::MessageBox::last().title, "Warning");
          EXPECT_TRUE(w.isVisible());
          EXPECT_EQ(conn().transactionDepth(), 0);
        },
        [&] { return boxShown(success); });
  });
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_GE(sweep.result.statements, 4);
  EXPECT_EQ(sweep.failedAfterReport, 0);
  EXPECT_EQ(value("SELECT ResultID || DispositionID || '|' || ReferredTo FROM PATIENT_DATA..tbPatient WHERE IdNum = ?",
                  {kProcessed}),
            "22|PHILIPPINE GENERAL HOSPITAL");
  EXPECT_EQ(maintained(kProcessed), "D|NURSE|NICU-1");
}

// ---- room transfer -----------------------------------------------------------

class RoomTransfer : public DischargeMenu {
 protected:
  QString transfers(const char* idNum) {
    QStringList rows;
    for (const db::Row r : conn().query("SELECT OldRoomID || '>' || RoomID || '|' || TransferDate AS Moved, RoomRate, "
                                        "TransferFlag || '|' || StationID || '|' || UserID AS Sent "
                                        "FROM PATIENT_DATA..tbRoomTransfer WHERE IdNum = ? ORDER BY TransferID",
                                        {idNum}))
      rows << r["Moved"].toString() + '|' + QString::number(r["RoomRate"].toDouble()) + '|' + r["Sent"].toString();
    return rows.join(';');
  }
  static void chooseTransferTab(frmDischargeMenu& w) { w.SSTab1->setCurrentIndex(1); }
  static void typeRoom(frmDischargeMenu& w, const char* room) {
    w.txtNewRoom->clear();
    QTest::keyClicks(w.txtNewRoom, QString::fromLatin1(room));
  }
};

// Within the station, for half the rate with "Addition Beds": the room
// moved, the move kept with the flag "1" and the station, the chart's room
// box set and its header reload started, then the window and chart closed.
TEST_F(RoomTransfer, ADirectTransferMovesTheRoomAndClosesTheChart) {
  setRights("|5");
  open("26-0001", kProcessed, [&](frmDischargeMenu& w) {
    typeRoom(w, "nicu-1");
    EXPECT_EQ(w.txtNewRoom->text(), "NICU-1") << "typed in capitals";
    w.chkAdditionBeds->setChecked(true);
    w.dtpTimeTransfer->setTime(QTime(9, 15, 0));
    ui::MessageBox::clearShown();
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE");
    clickButton(w, "cmdTransfer_0");
  });
  EXPECT_EQ(ui::MessageBox::shown().at(0).text, "Are you sure you want to transfer this patient  to Room NICU-1");
  EXPECT_EQ(ui::MessageBox::last().text, "Patient successfully transfered to NICU-1.");
  EXPECT_EQ(transfers(kProcessed), "NB-101>NICU-1|2026-12-12 09:15:00|2500|1|TAV|NURSE");
  EXPECT_EQ(value("SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IdNum = ?", {kProcessed}), "NICU-1");
  EXPECT_TRUE(chartClosed());
}

// In request mode: the caption, no time picker, the request filed at the
// full rate with "0" and the date-time read at load; the patient list then
// refuses the chart.
TEST_F(RoomTransfer, InRequestModeTheTransferIsFiledForAdmitting) {
  setUp("DisableRoomTransferNotice", "1");
  open("26-0001", kProcessed, [&](frmDischargeMenu& w) {
    EXPECT_EQ(w.Caption(), "Room Transfer Request");
    EXPECT_TRUE(w.dtpTimeTransfer->isHidden());
    chooseTransferTab(w);
    conn().clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 45, 0)));  // later than the load
    typeRoom(w, "NICU-1");
    w.chkAdditionBeds->setChecked(true);
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE");
    clickButton(w, "cmdTransfer_0");
  });
  EXPECT_EQ(ui::MessageBox::last().text, "Request for room transfer to NICU-1 sent.");
  EXPECT_EQ(value("SELECT RoomID || '|' || TransferDate || '|' || TransferFlag || '|' || recordstatus || '|' || "
                  "UserID FROM STATION..tbRoomTransferRequest WHERE IDNUM = ?",
                  {kProcessed}),
            "NICU-1|2026-12-12 09:30:00|0|P|NURSE");
  EXPECT_EQ(conn()
                .query("SELECT RoomRate FROM STATION..tbRoomTransferRequest WHERE IDNUM = ?", {kProcessed})
                .firstValue("RoomRate")
                .toDouble(),
            5000.0)
      << "the full rate";
  EXPECT_EQ(transfers(kProcessed), "");
  EXPECT_TRUE(chartClosed());
}

// The refusals of the room check close the window; the later ones keep it.
// None of them stores anything.
TEST_F(RoomTransfer, RefusalsCloseOrKeepTheWindowAsTheyShould) {
  struct Case {
    const char* hospNum;
    const char* idNum;
    const char* room;
    std::function<void()> arrange;
    const char* message;
    bool closes;
    bool confirmed = false;  // refused after the nurse confirmed and re-validated
  };
  const Case cases[] = {
      {"26-0001", kProcessed, "NB-101", [] {}, "Invalid entry. Old room is the same with the new room.", true},
      {"26-0001", kProcessed, "NB-102", [] { gIsValidateRoomTransfer = true; },
       "You can't transfer this patient to other room at this time.\n\r \n\rPlease call BILLING Department for "
       "approval of Room Transfer.",
       true},
      // No room typed: the room picker, closed without a pick.
      {"26-0001", kProcessed, "",
       [] { ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) { QTest::keyClick(&picker, Qt::Key_Escape); }); },
       nullptr, true},
      {"26-0003", "2612003", "NB-101", [] {},
       "Patient can't be transferred at this time. There are still pending requests.", false},
      {"26-0007", "2612010", "NB-101", [] { gisallowopenclosetank = true; },
       "You can't transfer patient right now, please turn-off the tank first.", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room + std::string(" ") + c.idNum);
    gIsValidateRoomTransfer = false;
    gisallowopenclosetank = false;
    c.arrange();
    const QStringList before = snapshotDatabase(conn());
    bool closed = false;
    open(c.hospNum, c.idNum, [&](frmDischargeMenu& w) {
      QPointer<frmDischargeMenu> window(&w);
      chooseTransferTab(w);
      typeRoom(w, c.room);
      ui::MessageBox::clearShown();
      if (c.confirmed) {
        ui::MessageBox::setNextAnswer(ui::Answer::Yes);
        queueRevalidationAs("NURSE");
      }
      clickButton(w, "cmdTransfer_0");
      closed = window.isNull() || !window->isVisible();
      if (!closed) w.Unload();
    });
    if (c.message) {
      EXPECT_EQ(ui::MessageBox::last().text, c.message);
    } else {
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    }
    EXPECT_EQ(closed, c.closes);
    EXPECT_EQ(snapshotDatabase(conn()), before);
  }
}

// A nurse who may only transfer opens on the transfer tab with the kept room
// offered and locked at once.
TEST_F(RoomTransfer, OpeningOnTheTransferTabOffersTheKeptRoom) {
  keepRoom(kProcessed, "NICU-1");
  setRights("|5");
  open("26-0001", kProcessed, [&](frmDischargeMenu& w) {
    EXPECT_EQ(w.SSTab1->currentIndex(), 1);
    EXPECT_EQ(w.txtNewRoom->text(), "NICU-1");
    EXPECT_EQ(w.txtNewStation->text(), "TAV");
    EXPECT_TRUE(w.txtNewRoom->isReadOnly());
    w.Unload();
  });
}

// Moved back into the kept room: choosing the tab offers it locked; the move
// and the kept room's closing with "R" are one transaction, swept.
TEST_F(RoomTransfer, MovingBackIntoTheKeptRoomIsWholeOrNothing) {
  keepRoom(kProcessed, "NICU-1");
  SaveSweep sweep;
  open("26-0001", kProcessed, [&](frmDischargeMenu& w) {
    chooseTransferTab(w);
    EXPECT_EQ(w.txtNewRoom->text(), "NICU-1");
    EXPECT_TRUE(w.txtNewRoom->isReadOnly());
    EXPECT_TRUE(w.txtOldRoom->isReadOnly());
    const QString success = "Patient successfully transfered to NICU-1.";
    sweep = sweepSave(
        conn(), [] { ui::MessageBox::clearShown(); },
        [&](const ArmFault& arm) {
          ui::MessageBox::setNextAnswer(ui::Answer::Yes);
          armAfterRevalidation(arm);
          clickButton(w, "cmdTransfer_0");
        },
        [&](int n) {
          SCOPED_TRACE(n);
          EXPECT_FALSE(boxShown(success));
          EXPECT_EQ(ui::MessageBox::last(), injectedFailureBox());
          EXPECT_TRUE(w.isVisible());
          EXPECT_EQ(conn().transactionDepth(), 0);
        },
        [&] { return boxShown(success); });
  });
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_GE(sweep.result.statements, 3);
  EXPECT_EQ(value("SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IdNum = ?", {kProcessed}), "NICU-1");
  EXPECT_EQ(maintained(kProcessed), "R|NURSE|NICU-1");
  EXPECT_TRUE(chartClosed());
}

// The time picker: a time after the server's or before the admission on its
// day is refused and put back at the server's time.
TEST_F(RoomTransfer, TheTransferTimeLiesBetweenTheAdmissionAndNow) {
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET AdmissionDate = '2026-12-12 06:00:00' WHERE IdNum = ?",
                 {kProcessed});
  open("26-0001", kProcessed, [&](frmDischargeMenu& w) {
    for (const QTime& t : {QTime(9, 30, 1), QTime(5, 59, 59)}) {
      ui::MessageBox::clearShown();
      w.dtpTimeTransfer->setTime(t);
      EXPECT_FALSE(w.dtpTimeTransfer_Validate());
      EXPECT_EQ(ui::MessageBox::last().text, "Invalid Transfer Time .");
      EXPECT_EQ(w.dtpTimeTransfer->time(), QTime(9, 30, 0));
    }
    for (const QTime& t : {QTime(9, 30, 0), QTime(6, 0, 0)}) {
      w.dtpTimeTransfer->setTime(t);
      EXPECT_TRUE(w.dtpTimeTransfer_Validate());
    }
    w.Unload();
  });
}

}  // namespace
