/*
 * Tests the date-range dialog frmReport and the single-date dialog frmReportDate. Each test queues
 * a script with ui::Modal::onNext, and the script runs while the form is shown modally. The answer
 * is then read from the globals gReportDateFrom and gReportDateTo. The cases cover buttons, keys,
 * refused ranges, the server-date maximum, display formats, typed dates and caption widths, and
 * some use real message boxes answered by key.
 */
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QPointer>

#include "ReportTest.h"
#include "reports/frmReport.h"
#include "reports/frmReportDate.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "support/WholeTexts.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowPlacement.h"

namespace {

class ReportDialogs : public ReportTest {
 protected:
  // Shows the date-range dialog with a script and returns the answer.
  QStringList askRange(const ui::ModalScript& script) {
    // Both globals start as "stale", so the check after a cancel can tell whether the dialog
    // cleared them to empty or left them alone.
    gReportDateFrom = QStringLiteral("stale");
    gReportDateTo = QStringLiteral("stale");
    // The script is queued by form name before showModal, because showModal does not return until
    // the script has closed or left the dialog.
    ui::Modal::onNext("frmReport", script);
    frmReport& dialog = ui::Forms::get<frmReport>();
    dialog.setCaption(QStringLiteral("Enter Report Date for Audit Report"));
    dialog.showModal();
    return {gReportDateFrom, gReportDateTo};
  }
};

// The dialog as the nurse meets it: the active window, its first field
// taking the keys.
void activate(QWidget& w) {
  w.activateWindow();
  // An ASSERT here returns only from this helper, not from the script that called it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Types a date, "mm/dd/yyyy", into the date box the focus has just come
// to (its month is selected then).
void typeDate(QWidget& w, const char* date) {
  // The typing replaces the shown date only because the month section is selected when the box
  // gets focus; other cases would overwrite only part of the date.
  typeHere(w, QLatin1String(date));
}

void setRange(QWidget& w, QDate from, QDate to) {
  child<QDateEdit>(w, "dtpFrom")->setDate(from);
  child<QDateEdit>(w, "dtpTo")->setDate(to);
}

TEST_F(ReportDialogs, DateRangeAnswersAcceptedRangesAndNothingOtherwise) {
  struct Case {
    QDate from, to;
    const char* button;
    QStringList answer;
  };
  // An accepted range answers both dates as MM/dd/yyyy, for example Dec 1 gives "12/01/2026".
  // cmdOption_1 answers two empty strings.
  const Case cases[] = {
      {{2026, 12, 1}, {2026, 12, 12}, "cmdOption_0", {"12/01/2026", "12/12/2026"}},
      {{2026, 12, 12}, {2026, 12, 12}, "cmdOption_0", {"12/12/2026", "12/12/2026"}},  // From equal to To
      {{2026, 12, 1}, {2026, 12, 12}, "cmdOption_1", {"", ""}},                       // Close
  };
  for (const Case& c : cases) {
    QString caption;
    EXPECT_EQ(askRange([&](QWidget& w) {
                caption = w.windowTitle();
                setRange(w, c.from, c.to);
                clickButton(w, c.button);
              }),
              c.answer);
    EXPECT_EQ(caption, QStringLiteral("Enter Report Date for Audit Report"));
  }
  // Closed by its close box: nothing either.
  EXPECT_EQ(askRange([](QWidget&) {}), (QStringList{"", ""}));
}

TEST_F(ReportDialogs, FromAfterToIsRefusedAndTheDialogStaysOpen) {
  bool stillOpen = false;
  const QStringList answer = askRange([&](QWidget& w) {
    setRange(w, {2026, 12, 10}, {2026, 12, 9});
    clickButton(w, "cmdOption_0");
    stillOpen = w.isVisible();
    // The global is already empty here, not "stale", so the dialog clears its answer even when it
    // refuses the range.
    EXPECT_TRUE(gReportDateFrom.isEmpty());
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(answer, (QStringList{"", ""}));
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{QStringLiteral("Invalid dates."), QStringLiteral("Notification"),
                                                      ui::Icon::Information}));
}

TEST_F(ReportDialogs, NoDateAfterTheServersTodayCanBePicked) {
  // GetServerDateTime reads the clock that was just set to Dec 20, and the dialog takes both its
  // default To date and its maximum from that.
  conn().clock().set(QDateTime(QDate(2026, 12, 20), QTime(8, 0)));
  GetServerDateTime();
  QDate maximum, picked, shown;
  askRange([&](QWidget& w) {
    auto* to = child<QDateEdit>(w, "dtpTo");
    shown = to->date();
    maximum = to->maximumDate();
    // Dec 25 is past the maximum, so the box stays at Dec 20.
    to->setDate(QDate(2026, 12, 25));
    picked = to->date();
  });
  EXPECT_EQ(shown, QDate(2026, 12, 20));
  EXPECT_EQ(maximum, QDate(2026, 12, 20));
  EXPECT_EQ(picked, QDate(2026, 12, 20));
}

TEST_F(ReportDialogs, SingleDateShowsItsModeButAnswersTheFullDate) {
  struct Case {
    int mode;
    const char* format;
  };
  // Modes 1, 2 and 3 show month/year, year and year-month. Mode 0 and mode 7 both show the full
  // date. Whatever the mode, the answer is the full date 12/12/2026.
  const Case cases[] = {{1, "MM/yyyy"}, {2, "yyyy"}, {3, "yyyy-MM"}, {0, "MM/dd/yyyy"}, {7, "MM/dd/yyyy"}};
  for (const Case& c : cases) {
    QString format;
    ui::Modal::onNext("frmReportDate", [&](QWidget& w) {
      format = child<QDateEdit>(w, "dtpDate")->displayFormat();
      clickButton(w, "cmdOption_0");
    });
    frmReportDate& dialog = ui::Forms::get<frmReportDate>();
    dialog.setMode(c.mode);
    dialog.showModal();
    EXPECT_EQ(format, QLatin1String(c.format)) << c.mode;
    EXPECT_EQ(gReportDateFrom, QStringLiteral("12/12/2026")) << c.mode;
    EXPECT_EQ(gReportDateTo, gReportDateFrom);
  }
  // Cancelling with cmdOption_1 empties both globals.
  ui::Modal::onNext("frmReportDate", [](QWidget& w) { clickButton(w, "cmdOption_1"); });
  ui::Forms::get<frmReportDate>().showModal();
  EXPECT_TRUE(gReportDateFrom.isEmpty());
  EXPECT_TRUE(gReportDateTo.isEmpty());
}

// ---- keys and sizes ----------------------------------------------------------

TEST_F(ReportDialogs, DateRangeByKeysTabsInReadingOrderEnterViewsEscCloses) {
  struct Case {
    Qt::Key key;
    QStringList answer;
  };
  // Return and the keypad Enter both accept. Escape closes the dialog and answers nothing.
  const Case cases[] = {{Qt::Key_Return, {"12/01/2026", "12/10/2026"}},
                        {Qt::Key_Enter, {"12/01/2026", "12/10/2026"}},
                        {Qt::Key_Escape, {"", ""}}};
  for (const Case& c : cases) {
    QStringList walk;
    bool stillOpen = true;
    const QStringList answer = askRange([&](QWidget& w) {
      activate(w);
      EXPECT_EQ(focused(w)->objectName(), QStringLiteral("dtpFrom"));
      // tabWalk records the focus order from dtpFrom onwards.
      walk = tabWalk(w, child<QWidget>(w, "dtpFrom"));
      typeDate(w, "12/01/2026");
      pressKey(w, Qt::Key_Tab);
      typeDate(w, "12/10/2026");
      pressKey(w, c.key);
      stillOpen = w.isVisible();
    });
    EXPECT_EQ(walk, (QStringList{"dtpFrom", "dtpTo", "cmdOption_0", "cmdOption_1"})) << c.key;
    EXPECT_FALSE(stillOpen) << c.key;
    EXPECT_EQ(answer, c.answer) << c.key;
  }
  // No case shows a box, not even Escape.
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(ReportDialogs, EscOrEnterOnTheRealInvalidDatesBoxKeepsTheDialogAndItsDates) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    // The box is a real one; pressOnNext answers the next box that appears with the given key.
    RealMessageBoxes boxes;
    QDate keptFrom, keptTo;
    const QStringList answer = askRange([&](QWidget& w) {
      QPointer<QWidget> dialog(&w);
      activate(w);
      typeDate(w, "12/10/2026");
      pressKey(w, Qt::Key_Tab);
      typeDate(w, "12/09/2026");
      boxes.pressOnNext(key);
      pressKey(w, Qt::Key_Return);
      // The QPointer becomes null if the dialog is deleted, so the ASSERT stops the script before
      // w is used after deletion.
      ASSERT_TRUE(dialog) << "the dialog went away under its own box";
      EXPECT_TRUE(w.isVisible());
      keptFrom = child<QDateEdit>(w, "dtpFrom")->date();
      keptTo = child<QDateEdit>(w, "dtpTo")->date();
      // The nurse goes back into the To date and mends it.
      EXPECT_EQ(focused(w)->objectName(), QStringLiteral("dtpTo"));
      // Backtab then Tab brings the focus back into dtpTo, which selects its month again so the
      // typed date replaces the whole date.
      pressKey(w, Qt::Key_Backtab);
      pressKey(w, Qt::Key_Tab);
      typeDate(w, "12/11/2026");
      pressKey(w, Qt::Key_Return);
    });
    EXPECT_EQ(boxes.answered(), QStringList{QStringLiteral("Invalid dates.")}) << key;
    EXPECT_EQ(keptFrom, QDate(2026, 12, 10)) << key;
    EXPECT_EQ(keptTo, QDate(2026, 12, 9)) << key;
    EXPECT_EQ(answer, (QStringList{"12/10/2026", "12/11/2026"})) << key;
  }
}

TEST_F(ReportDialogs, ADateTypedAsShownOrAsDigitsReplacesTheOneShown) {
  // Slashes may be left out, and months and days may have one digit or two.
  const std::pair<const char*, QDate> cases[] = {
      {"12/01/2026", {2026, 12, 1}}, {"12012026", {2026, 12, 1}},  {"1/3/2026", {2026, 1, 3}},
      {"01/03/2026", {2026, 1, 3}},  {"11/3/2026", {2026, 11, 3}}, {"10/31/2025", {2025, 10, 31}},
  };
  for (const auto& [typed, date] : cases) {
    QDate got;
    askRange([&](QWidget& w) {
      activate(w);
      typeDate(w, typed);
      got = child<QDateEdit>(w, "dtpFrom")->date();
    });
    EXPECT_EQ(got, date) << typed;
  }
}

TEST_F(ReportDialogs, DateRangeShowsEveryCaptionTheReportsGiveItWhole) {
  for (const char* caption : {"Enter Report Date for Audit Report", "Enter Report Date for Monthly Report",
                              "Enter Report Date for Income Report", "Enter Report Date for Drug Consumption Report"}) {
    askRange([&](QWidget& w) {
      w.setWindowTitle(QLatin1String(caption));
      // The dialog must be at least as wide as its title bar needs to be, so that the caption is
      // not cut.
      EXPECT_GE(w.width(), ui::titleBarWidth(w)) << caption << ": the title bar cuts the caption";
      expectTextsWhole(w);
    });
  }
}

TEST_F(ReportDialogs, SingleDateByKeysEnterIsOkEscCancels) {
  struct Case {
    Qt::Key key;
    QString answer;
  };
  // Return answers the typed date in both globals; Escape leaves both empty.
  const Case cases[] = {{Qt::Key_Return, "11/03/2026"}, {Qt::Key_Escape, ""}};
  for (const Case& c : cases) {
    QStringList walk;
    ui::Modal::onNext("frmReportDate", [&](QWidget& w) {
      activate(w);
      EXPECT_EQ(focused(w)->objectName(), QStringLiteral("dtpDate"));
      walk = tabWalk(w, child<QWidget>(w, "dtpDate"));
      typeDate(w, "11/03/2026");
      pressKey(w, c.key);
      // The key has already closed the dialog by the time pressKey returns.
      EXPECT_FALSE(w.isVisible()) << c.key;
      expectTextsWhole(w);
    });
    frmReportDate& dialog = ui::Forms::get<frmReportDate>();
    // Mode 0 shows the full MM/dd/yyyy date, so the date typed in the full format fills every
    // section.
    dialog.setMode(0);
    dialog.showModal();
    EXPECT_EQ(walk, (QStringList{"dtpDate", "cmdOption_0", "cmdOption_1"}));
    EXPECT_EQ(gReportDateFrom, c.answer) << c.key;
    EXPECT_EQ(gReportDateTo, c.answer) << c.key;
  }
}

}  // namespace
