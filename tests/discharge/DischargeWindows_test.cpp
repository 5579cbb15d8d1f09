// The discharge windows by the keyboard: the notice list chooses the line
// the keyboard is on, the clearance starts in the ward's remarks and never
// traps Tab, Esc leaves every window without writing anything, and a failed
// clearance keeps what the nurse typed whatever key answers its error box.
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include "discharge/frmCancelMaintainedRoom.h"
#include "discharge/frmClearPatient.h"
#include "discharge/frmDCRInstructionMedicationSheet.h"
#include "discharge/frmDCRInstructionMedicationSheetNew.h"
#include "discharge/frmDischargeComm.h"
#include "discharge/frmDischargeNotice.h"
#include "discharge/frmMaintainedRoom.h"
#include "support/FailedLoad.h"
#include "support/GridColumns.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

// Each test runs on the demo hospital that HospitalTest builds, as the nursery station TAV. Its
// helpers open a window modally with a script, add notices and read back the clearance of
// admission 2612003, the notice every clearance window here is opened on.
class DischargeWindows : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    gStationID = QStringLiteral("TAV");  // the nursery's rooms
  }

  // Shows window T modally with the script and hands it back once closed
  // (still readable: it is deleted later).
  template <class T>
  static QPointer<T> open(ui::ModalScript script, const std::function<void(T&)>& prepare = {}) {
    // Forms::get hands back the form instance for T. The QPointer turns null if that window is
    // deleted, which is why callers check it with ASSERT_TRUE before reading the result.
    QPointer<T> window = &ui::Forms::get<T>();
    // The script is registered under the window's object name before showModal, so it is waiting
    // when this window is shown. The results are read only once showModal has returned.
    ui::Modal::onNext(window->objectName(), std::move(script));
    // prepare runs before the window is shown, so what it sets is in place when the window reads
    // its notice or list as it opens.
    if (prepare) prepare(*window);
    window->showModal();
    return window;
  }

  // Admission 2612003 is the demo's open notice, the first line of the notice list (see
  // TheNoticeListShowsEveryColumnWhole).
  static QPointer<frmClearPatient> openClearance(ui::ModalScript script) {
    return open<frmClearPatient>(std::move(script), [](frmClearPatient& w) { w.setIdNum("2612003"); });
  }

  // The notice date doubles as the ordered date. No clearer or clear date is written, so the
  // notice is added as an open one.
  void addNotice(const char* idNum, const char* noticeDate) {
    conn().execute(
        "INSERT INTO STATION..tbDischargeNotice (IdNum, RoomID, DischargeNurse, Noticedate, OrderedDate, Remarks) "
        "VALUES (?, 'NICU-1', 'GOMEZ, LIZA', ?, ?, 'Home with the mother')",
        {idNum, noticeDate, noticeDate});
  }

  // IFNULL turns an uncleared notice into an empty string, so a test that compares with QString()
  // is checking that no clearance was written.
  QString clearDate() {
    return conn()
        .query("SELECT IFNULL(ClearDate, '') AS d FROM STATION..tbDischargeNotice WHERE IdNum = '2612003'")
        .firstValue("d")
        .toString();
  }
};

// Home and End move to the first and last lines before Enter. The notice added here is the newest,
// so it becomes the first line.
TEST_F(DischargeWindows, EnterOnTheNoticeListChoosesTheLineTheKeyboardIsOn) {
  addNotice("2612010", "2026-12-12 08:30:00");  // the newest: the first line
  const struct {
    Qt::Key key;
    const char* idNum;
  } cases[] = {{Qt::Key_Home, "2612010"}, {Qt::Key_End, "2612001"}};  // the last: the demo's cleared notice
  // Each case opens the list afresh, so one case's choice never carries into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idNum);
    QPointer<frmDischargeNotice> list = open<frmDischargeNotice>([&](QWidget& w) {
      // The window is made active first so that the simulated keys reach it and not another
      // window.
      makeActive(w);
      EXPECT_EQ(focusName(w), "lvwRequest") << "the list takes the keys as it opens";
      press(w, c.key);
      press(w, Qt::Key_Return);
      EXPECT_TRUE(w.isHidden());
    });
    // The window is closed but not yet deleted, so Valid and IdNum still give the line that was
    // chosen.
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->Valid());
    EXPECT_EQ(list->IdNum(), c.idNum);
  }
}

// The list opens on its first notice: Enter chooses it at once, Down moves
// to the next, and Select takes the line the keyboard is on.
TEST_F(DischargeWindows, TheNoticeListOpensOnItsFirstLine) {
  addNotice("2612010", "2026-12-12 08:30:00");  // the newest: the first line
  // Down moves from the added 2612010 to 2612003, the demo's open notice, which sits second. The
  // Alt+S case expects the same line as plain Enter because the keyboard has not moved.
  const struct {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const char* idNum;
  } cases[] = {{"Enter", {{Qt::Key_Return, Qt::NoModifier}}, "2612010"},
               {"Down, Enter", {{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}, "2612003"},
               {"Alt+S", {{Qt::Key_S, Qt::AltModifier}}, "2612010"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QPointer<frmDischargeNotice> list = open<frmDischargeNotice>([&](QWidget& w) {
      makeActive(w);
      EXPECT_EQ(focusName(w), "lvwRequest");
      for (const auto& [key, mods] : c.keys) press(w, key, mods);
      EXPECT_TRUE(w.isHidden());
    });
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->Valid());
    EXPECT_EQ(list->IdNum(), c.idNum);
  }
}

TEST_F(DischargeWindows, EscLeavesTheNoticeListWithoutANoticeAndTabGoesRoundIt) {
  QPointer<frmDischargeNotice> list = open<frmDischargeNotice>([](QWidget& w) {
    makeActive(w);
    // Tab cycles the list, then Select, then Close, and comes back to the list.
    EXPECT_EQ(tabRound(w), QStringList({"lvwRequest", "cmdSelect", "cmdClose"}));
    // Home makes a line current first, so the test shows that Esc discards even a line the
    // keyboard is on.
    press(w, Qt::Key_Home);
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->Valid());
  EXPECT_EQ(list->IdNum(), QString());
}

TEST_F(DischargeWindows, EnterOnAnEmptyNoticeListLeavesItOpen) {
  // With every notice deleted the list is empty. Enter then has nothing to choose and must leave
  // the window open, so only Esc can close it.
  conn().execute("DELETE FROM STATION..tbDischargeNotice");
  QPointer<frmDischargeNotice> list = open<frmDischargeNotice>([](QWidget& w) {
    makeActive(w);
    press(w, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->Valid());
}

TEST_F(DischargeWindows, TheNoticeListShowsEveryColumnWhole) {
  // The long first name belongs to the patient with admission 2612003, the first line. Its name
  // column has to widen to fit that text.
  conn().execute("UPDATE PATIENT_DATA..tbMaster SET FirstName = 'BABY BOY WITH A LONG NAME' WHERE HospNum = '26-0003'");
  open<frmDischargeNotice>([](QWidget& w) {
    auto* list = child<QTreeWidget>(w, "lvwRequest");
    ASSERT_EQ(list->topLevelItemCount(), 2) << "the open notice and the cleared one";
    const QTreeWidgetItem* line = list->topLevelItem(0);
    ASSERT_EQ(line->text(2), "2612003");
    const QFontMetrics fm(list->font());
    for (int col = 0; col < list->columnCount(); ++col) {
      SCOPED_TRACE(line->text(col).toStdString());
      // Column 0 also draws an icon, so its width must cover the small icon size plus the text.
      const int icon = col == 0 ? list->style()->pixelMetric(QStyle::PM_SmallIconSize) : 0;
      EXPECT_GE(list->columnWidth(col), fm.horizontalAdvance(line->text(col)) + icon);
      EXPECT_GE(list->columnWidth(col), fm.horizontalAdvance(list->headerItem()->text(col)));
      // The right edge of each column has to fall inside the viewport, so no column needs
      // horizontal scrolling to be seen.
      EXPECT_LE(list->header()->sectionViewportPosition(col) + list->columnWidth(col), list->viewport()->width())
          << "the window shows the column";
    }
  });
}

TEST_F(DischargeWindows, TheClearanceOpensInTheWardsRemarksWithTheNoticeWhole) {
  openClearance([](QWidget& w) {
    makeActive(w);
    // Focus starts in the ward's clearance remarks, not in the read-only copy of the notice's
    // remarks.
    EXPECT_EQ(focusName(w), "txtClearRemarks");
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtRemarks")->toPlainText(), "For discharge after the noon feeding");
    // Tab leaves the remarks (it types no tab) and goes round in reading
    // order: the buttons, the left column, the right column.
    EXPECT_EQ(tabRound(w),
              QStringList({"txtClearRemarks", "cmdSave", "cmdIgnore", "txtSname", "txtFname", "txtMname", "txtHospNo",
                           "txtAdmNo", "txtAdmDate", "txtRoomNo", "txtDoctor", "txtNoticeDate", "txtOrderDate",
                           "txtDischargeNurse", "txtRemarks", "txtClearedBy", "txtClearDate"}));
    // Walking the whole tab round left the remarks empty, showing that Tab moved focus instead of
    // typing a tab character.
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtClearRemarks")->toPlainText(), QString());
  });
}

TEST_F(DischargeWindows, EscIgnoresTheNoticeAndThrowsTheRemarksAway) {
  openClearance([](QWidget& w) {
    makeActive(w);
    typeKeys(w, "Cord clamp off");
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  // Esc wrote no clear date and showed no message box.
  EXPECT_EQ(clearDate(), QString());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(DischargeWindows, TabAndEnterClearThePatientWithTheTypedRemarks) {
  openClearance([](QWidget& w) {
    makeActive(w);
    typeKeys(w, "Cord clamp off");
    // A single Tab from the remarks must reach Save, the first button in the round.
    press(w, Qt::Key_Tab);
    EXPECT_EQ(focusName(w), "cmdSave");
    press(w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(ui::MessageBox::last().text, "Patient has been cleared for discharge.");
  EXPECT_EQ(conn()
                .query("SELECT ClearRemarks FROM STATION..tbDischargeNotice WHERE IdNum = '2612003'")
                .firstValue("ClearRemarks")
                .toString(),
            "Cord clamp off");
}

TEST_F(DischargeWindows, AClearedNoticeClosesOnEnterOrEsc) {
  // The UPDATE has no WHERE clause, so every notice, 2612003 included, is already cleared when the
  // window opens.
  conn().execute(
      "UPDATE STATION..tbDischargeNotice SET ClearedBy = 'NURSE', ClearDate = '2026-12-12 08:00:00', "
      "ClearRemarks = 'Done'");
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    openClearance([key](QWidget& w) {
      makeActive(w);
      // On a cleared notice focus starts on the Ignore button, whose caption reads &Close, so both
      // Enter and Esc simply close the window.
      EXPECT_EQ(focusName(w), "cmdIgnore");
      EXPECT_EQ(child<QPushButton>(w, "cmdIgnore")->text(), "&Close");
      press(w, key);
      EXPECT_TRUE(w.isHidden());
    });
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(DischargeWindows, AFailedClearanceKeepsTheWindowAndTheRemarksWhateverKeyAnswersTheError) {
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    // The real message boxes are made anew for each key, so answered() counts only this case's
    // box.
    RealMessageBoxes boxes;
    openClearance([&](QWidget& w) {
      makeActive(w);
      typeKeys(w, "Cord clamp off");
      // The failure is armed only after typing, so the failing statement comes from the save that
      // follows.
      conn().failStatement(1);
      // The key is queued before the save, so it answers the error box the save opens and does not
      // reach the window.
      boxes.pressOnNext(key);
      tabTo(w, "cmdSave");
      press(w, Qt::Key_Return);
      ASSERT_EQ(boxes.answered().size(), 1);
      EXPECT_TRUE(boxes.answered().first().endsWith("Please notify your IT department."));
      EXPECT_TRUE(w.isVisible()) << "the box's key stayed with the box";
      EXPECT_EQ(child<QPlainTextEdit>(w, "txtClearRemarks")->toPlainText(), "Cord clamp off");
      EXPECT_TRUE(child<QPushButton>(w, "cmdSave")->isEnabled());
      press(w, Qt::Key_Escape);
    });
    // Whichever key answered the error box, no clearance was stored.
    EXPECT_EQ(clearDate(), QString());
  }
}

TEST_F(DischargeWindows, TheClearedMessageAnsweredByAKeyEndsTheClearance) {
  RealMessageBoxes boxes;
  // The success box is answered with Return. That key must close the box, and the clearance window
  // then ends on its own.
  boxes.pressOnNext(Qt::Key_Return);
  openClearance([](QWidget& w) {
    makeActive(w);
    tabTo(w, "cmdSave");
    press(w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(boxes.answered(), QStringList({"Patient has been cleared for discharge."}));
  EXPECT_NE(clearDate(), QString());
}

TEST_F(DischargeWindows, TheDischargeListShowsItsColumnsWholeAndClosesOnEsc) {
  conn().execute(
      "UPDATE PATIENT_DATA..tbMaster SET FirstName = 'BABY GIRL WITH A VERY LONG GIVEN NAME' "
      "WHERE HospNum = '26-0007'");
  // The upsert makes 2612010 a processed order whether or not the demo already holds a row for it,
  // giving it order, billing and processing times.
  conn().execute(
      "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, "
      "ProcessedDate) VALUES ('2612010', 'P', '2026-12-12 08:00:00', '2026-12-12 08:10:00', "
      "'2026-12-12 08:15:00') ON CONFLICT (IDNUM) DO UPDATE SET RecordStatus = excluded.RecordStatus, "
      "OrderedDate = excluded.OrderedDate, BillUpTo = excluded.BillUpTo, ProcessedDate = excluded.ProcessedDate");
  open<frmDischargeComm>([](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "mshFlexDcrList");
    // Five rows are the header row plus four patients.
    ASSERT_EQ(grid->Rows(), 5) << "the demo's three and this one";
    ASSERT_EQ(grid->TextMatrix(2, 1), "2612010") << "by the time Billing processed the order";
    EXPECT_EQ(grid->TextMatrix(2, 3), "RAMOS, BABY GIRL WITH A VERY LONG GIVEN NAME CHAN");
    // An empty result from cutColumns means no column shows its text cut short.
    EXPECT_EQ(cutColumns(*grid), QStringList());
    makeActive(w);
    // The Discharge button stays out of the tab round until a patient is chosen.
    EXPECT_EQ(tabRound(w), QStringList({"mshFlexDcrList", "lblExit_0", "qt_tabwidget_tabbar"}))
        << "Discharge waits for a patient";
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
}

// The older sheet lists its patients at the site ZUV.
TEST_F(DischargeWindows, TheInstructionSheetsShowTheirListWholeAndCloseOnEsc) {
  // List mode, together with the ZUV site, makes both sheets open on their patient list.
  gOpenDischargeSheetForPatient = false;
  gClientName = QStringLiteral("ZUV");
  const auto check = [](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "mshFlexDcrList");
    EXPECT_GT(grid->Rows(), 1);
    EXPECT_EQ(cutColumns(*grid), QStringList());
    makeActive(w);
    const QStringList round = tabRound(w);
    // The two sheets differ in their buttons, so the round needs the list and at least one of
    // Close or Refresh.
    EXPECT_TRUE(round.contains("mshFlexDcrList") && (round.contains("cmdClose") || round.contains("cmdRefreshList")))
        << round.join(", ").toStdString();
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  };
  open<frmDCRInstructionMedicationSheet>(check);
  open<frmDCRInstructionMedicationSheetNew>(check);
}

TEST_F(DischargeWindows, TheMaintainedRoomWindowsCloseOnEsc) {
  for (Qt::Key key : {Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    // The factory builds one script per window. Each script first checks that window's caption,
    // then closes it with the key.
    const auto script = [key](const char* caption) {
      return [key, caption](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), caption);
        makeActive(w);
        press(w, key);
        EXPECT_TRUE(w.isHidden());
      };
    };
    open<frmMaintainedRoom>(script("Change Maintained Room"));
    open<frmCancelMaintainedRoom>(script("Revoke Maintained Room"));
  }
}

// Each window reads its list or notice as it opens; one that cannot be read
// is reported with the IT notice, and the window still opens and closes on
// Esc without writing anything.
TEST_F(DischargeWindows, WhatCannotBeReadIsReportedAndTheWindowStillCloses) {
  // The sheets open in list mode, so each one reads its list as it opens.
  gOpenDischargeSheetForPatient = false;
  const struct {
    const char* window;
    std::function<void(ui::ModalScript)> openWindow;
  } cases[] = {
      {"frmDischargeComm", [](ui::ModalScript s) { open<frmDischargeComm>(std::move(s)); }},
      {"frmDischargeNotice", [](ui::ModalScript s) { open<frmDischargeNotice>(std::move(s)); }},
      {"frmDCRInstructionMedicationSheet",
       [](ui::ModalScript s) { open<frmDCRInstructionMedicationSheet>(std::move(s)); }},
      {"frmDCRInstructionMedicationSheetNew",
       [](ui::ModalScript s) { open<frmDCRInstructionMedicationSheetNew>(std::move(s)); }},
      {"frmClearPatient", [](ui::ModalScript s) { openClearance(std::move(s)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    // expectFailedLoadReported opens the window through openWindow and checks that the failed
    // reading is reported and the window still closes.
    expectFailedLoadReported(conn(), c.openWindow);
  }
  // None of the failed openings wrote a clear date for 2612003.
  EXPECT_EQ(clearDate(), QString());
}

// The list of patients whose sheet is made draws again whatever reading
// fails while it opens.
TEST_F(DischargeWindows, TheSheetsPatientListDrawsAfterAFailedReading) {
  gOpenDischargeSheetForPatient = false;
  const std::function<void(ui::ModalScript)> sheets[] = {
      [](ui::ModalScript s) { open<frmDCRInstructionMedicationSheet>(std::move(s)); },
      [](ui::ModalScript s) { open<frmDCRInstructionMedicationSheetNew>(std::move(s)); },
  };
  for (const auto& openSheet : sheets) {
    // n picks which statement fails, counting from 1. If an opening runs three statements, n = 1,
    // 2 and 3 each fail one of them. At n = 4 the failure never fires and the loop ends.
    for (int n = 1;; ++n) {
      SCOPED_TRACE(n);
      // The bound of 50 stops the loop if a window keeps running statements.
      ASSERT_LT(n, 50);
      conn().failStatement(n);
      bool drawing = false;
      openSheet([&drawing](QWidget& w) {
        // The grid's updatesEnabled is read while the window is shown, to prove that drawing came
        // back on after the failure.
        drawing = w.findChild<ui::FlexGrid*>("mshFlexDcrList")->updatesEnabled();
        w.close();
      });
      // A failure still pending means the window ran fewer than n statements, so this opening had
      // nothing fail.
      const bool failed = !conn().failurePending();
      // failStatement(0) disarms the failure, and the shown boxes are cleared, before the next n.
      conn().failStatement(0);
      ui::MessageBox::clearShown();
      EXPECT_TRUE(drawing);
      if (!failed) break;  // the window ran fewer statements
    }
  }
}

}  // namespace
