/*
 * Tests drive the newborn admission requests dialog through its buttons, search box, header clicks
 * and scrolling, then check the listed rows, their colours, the message boxes shown, the
 * registration Status column and the revoke log rows. Each test seeds extra rows with addRequest
 * if it needs them, then passes a script to withRequests, which runs the script while the dialog
 * is open. The helpers find the lvwAdmRequests tree by name and read columns by 1-based number.
 * Column 8 is the hidden request number, and the tests use it to name rows. The fixture's rows are
 * 2612005 (R), 2612006 (Y) and 2612007 (P), all dated 12/11/2026, and the server date is
 * 12/12/2026.
 */
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>

#include "patients/NewbornCommands.h"
#include "patients/NewbornTest.h"
#include "patients/frmNewBornRequests.h"
#include "support/Revalidate.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

// These are expected message-box values, compared whole with MessageBox::last() or shown(), so
// text, title and icon must all match.
const ui::ShownMessage kNoRecord{"No record found based on key entered.", "Notification.", ui::Icon::Information};
const ui::ShownMessage kNoKey{"Please enter search key to filter results.", "Notification.", ui::Icon::Information};
const ui::ShownMessage kAlreadyRevoked{
    "Can't proceed with this transaction.\r\n\r\nAdmission request is already revoked.", "Notification.",
    ui::Icon::Critical};
const ui::ShownMessage kAlreadyAdmitted{
    "Can't proceed with this transaction. \r\n\r\nPatient is already admitted. Please coordinate with Admitting "
    "department.",
    "Notification.", ui::Icon::Critical};

// The tree is looked up by object name on every call, so no pointer is kept between calls.
QTreeWidget* list(QWidget& w) {
  return child<QTreeWidget>(w, "lvwAdmRequests");
}

// col is 1-based, so column(w, 8) reads tree column 7. Texts come in the current display order,
// which lets order checks follow the sorting.
QStringList column(QWidget& w, int col) {
  QStringList texts;
  for (int i = 0; i < list(w)->topLevelItemCount(); ++i) texts.append(list(w)->topLevelItem(i)->text(col - 1));
  return texts;
}

// Matches on tree column 7, the request number, and makes the first match current. If nothing
// matches, the test is marked failed but keeps running.
void selectRequest(QWidget& w, const QString& idNum) {
  for (int i = 0; i < list(w)->topLevelItemCount(); ++i)
    if (list(w)->topLevelItem(i)->text(7) == idNum) {
      list(w)->setCurrentItem(list(w)->topLevelItem(i));
      return;
    }
  ADD_FAILURE() << "request " << idNum.toStdString() << " is not listed";
}

// Clicks the middle of the header section in viewport coordinates. For example, for col 2 the x is
// section 1's position plus half its width, and the y is half the header height. A real click lets
// the sort go through the header's own click handling.
void clickHeader(QWidget& w, int col) {
  auto* header = list(w)->header();
  const QPoint at(header->sectionViewportPosition(col - 1) + header->sectionSize(col - 1) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

class NewbornRequests : public NewbornTest {
 protected:
  // Middle name, gender and weight are fixed. Only the id, names, admission time, mother and
  // status vary, and the status defaults to P.
  void addRequest(const QString& id, const QString& last, const QString& first, const QString& born,
                  const QString& status = "P", const QString& mother = "SANTOS, ANA") {
    conn().execute(
        "INSERT INTO STATION..tbNewBornRegistration (IDNum, LastName, FirstName, MiddleName, "
        "AdmissionDateTime, NameOfMother, Gender, Weight, WeightUnit, Status) "
        "VALUES (?, ?, ?, 'M', ?, ?, 'F', 3000, 'g', ?)",
        {id, last, first, born, mother, status});
  }
  // Reads Status from the table itself, so the checks see what a revoke wrote rather than what the
  // list shows.
  QString status(const QString& id) {
    return conn()
        .query("SELECT Status FROM STATION..tbNewBornRegistration WHERE IDNum = ?", {id})
        .firstValue("Status")
        .toString();
  }
  // Counts revoke log rows, leaving out hosts whose names start with NURSERY-PC. Tests compare the
  // count before and after to show that no log row was added.
  int revokeLogs() {
    return int(conn()
                   .query("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks LIKE "
                          "'REVOKED NEW BORN ADMISSION REQUEST:%' AND Hostname NOT LIKE 'NURSERY-PC%'")
                   .at(0, 0)
                   .toInt());
  }
  // The handler is registered before OpenNewBornRequests, so it fires on the dialog that call
  // opens.
  static void withRequests(const std::function<void(QWidget&)>& script) {
    ui::Modal::onNext("frmNewBornRequests", [&](QWidget& w) { script(w); });
    OpenNewBornRequests();
  }
};

// Command2 lists the previous day by the server date. Rows come in request-number order rather
// than by time (02:40, 06:15, 02:52), and the weight is shown with its unit.
TEST_F(NewbornRequests, YesterdayListsThePreviousDayByTheServerClockWithStatusColours) {
  withRequests([](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "New Born Admission Requests");
    EXPECT_EQ(child<QDateEdit>(w, "dtDate")->date(), QDate(2026, 12, 12)) << "the server's date";
    EXPECT_EQ(list(w)->topLevelItemCount(), 0) << "empty until a search";
    EXPECT_TRUE(list(w)->isColumnHidden(7));
    clickButton(w, "Command2");
    ASSERT_EQ(column(w, 8), QStringList({"2612005", "2612006", "2612007"}));
    EXPECT_EQ(column(w, 1), QStringList({"VILLANUEVA, BABY BOY DE GUZMAN", "GARCIA, BABY BOY MORALES",
                                         "VILLANUEVA, BABY GIRL DE GUZMAN"}));
    EXPECT_EQ(column(w, 2),
              QStringList({"12/11/2026 02:40:00 AM", "12/11/2026 06:15:00 AM", "12/11/2026 02:52:00 AM"}));
    EXPECT_EQ(column(w, 3).at(1), "GARCIA, LIZA MORALES");
    EXPECT_EQ(column(w, 5), QStringList({"M", "M", "F"}));
    EXPECT_EQ(column(w, 6), QStringList({"2950 g", "7.25 lb", "2870 g"}));
    EXPECT_EQ(column(w, 7), QStringList({"R", "Y", "P"}));
    // Row colours by status: R is red, Y is dark blue and P is black, checked across all 8
    // columns, the hidden one included.
    const QColor expected[] = {QColor(255, 0, 0), QColor(0, 0, 0xC0), QColor(0, 0, 0)};
    for (int i = 0; i < 3; ++i)
      for (int c = 0; c < 8; ++c)
        EXPECT_EQ(list(w)->topLevelItem(i)->foreground(c).color(), expected[i]) << "row " << i << " column " << c;
  });
  // No message at all during the run: opening with an empty list and a successful search are both
  // silent.
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Command1 starts at the server's midnight. T1 at 23:59:59 the day before is left out, and T2 at
// exactly 00:00:00 is included.
TEST_F(NewbornRequests, TodayStartsAtTheServersMidnight) {
  addRequest("T1", "LATE", "BABY BOY", "2026-12-11 23:59:59");
  addRequest("T2", "MIDNIGHT", "BABY GIRL", "2026-12-12 00:00:00");
  addRequest("T3", "MORNING", "BABY BOY", "2026-12-12 08:10:00");
  withRequests([this](QWidget& w) {
    clickButton(w, "Command1");
    EXPECT_EQ(column(w, 8), QStringList({"T2", "T3"}));
    // 24 * 3600 = 86400 seconds. After this, Command2 gives yesterday's T2 and T3, and today's
    // list is empty with kNoRecord.
    conn().clock().advance(24 * 3600);  // the next day
    clickButton(w, "Command2");
    EXPECT_EQ(column(w, 8), QStringList({"T2", "T3"}));
    clickButton(w, "Command1");
    EXPECT_EQ(list(w)->topLevelItemCount(), 0);
    EXPECT_EQ(ui::MessageBox::last(), kNoRecord);
  });
}

// By default the key matches the baby's name: GIRL finds only 2612007. Option2 switches to the
// mother's name, and "liza" in lower case still finds GARCIA, LIZA MORALES.
TEST_F(NewbornRequests, SearchByNameMotherOrDate) {
  withRequests([](QWidget& w) {
    clickButton(w, "cmdSearch");
    EXPECT_EQ(ui::MessageBox::last(), kNoKey);
    EXPECT_EQ(list(w)->topLevelItemCount(), 0);

    typeInto(w, "txtSearch", "GIRL");
    pressEnter(w, "txtSearch");
    EXPECT_EQ(column(w, 8), QStringList({"2612007"}));
    clickButton(w, "Option2");
    child<QLineEdit>(w, "txtSearch")->clear();
    typeInto(w, "txtSearch", "liza");
    clickButton(w, "cmdSearch");
    EXPECT_EQ(column(w, 8), QStringList({"2612006"}));

    ui::MessageBox::clearShown();
    // A repeated search replaces the rows instead of adding to them, so the single match appears
    // once.
    clickButton(w, "cmdSearch");  // the nurse searches again: the list keeps nothing stale
    EXPECT_EQ(column(w, 8), QStringList({"2612006"}));
    child<QLineEdit>(w, "txtSearch")->clear();
    clickButton(w, "cmdSearch");
    EXPECT_EQ(ui::MessageBox::last(), kNoKey);
    // An empty key only shows kNoKey and leaves the rows as they were.
    EXPECT_EQ(column(w, 8), QStringList({"2612006"})) << "no query runs: the list keeps what it showed";

    typeInto(w, "txtSearch", "x'y");
    // The apostrophe is dropped as it is typed.
    EXPECT_EQ(child<QLineEdit>(w, "txtSearch")->text(), "xy");

    // Searching by date 12/11 returns the three fixture rows. Searching 12/1 returns none, so the
    // list is cleared and kNoRecord is shown.
    child<QDateEdit>(w, "dtDate")->setDate(QDate(2026, 12, 11));
    clickButton(w, "cmdSearchBydate");
    EXPECT_EQ(column(w, 8).size(), 3);
    child<QDateEdit>(w, "dtDate")->setDate(QDate(2026, 12, 1));
    clickButton(w, "cmdSearchBydate");
    EXPECT_EQ(ui::MessageBox::last(), kNoRecord);
    EXPECT_EQ(list(w)->topLevelItemCount(), 0);
  });
}

// The dates are S1 2027-01-05, S2 2026-12-11 and S3 2026-02-11. Sorting the MM/dd/yyyy texts would
// give S1, S3, S2, while sorting by date gives S3, S2, S1.
TEST_F(NewbornRequests, HeadersSortAscendingThenDescendingAndTheDateColumnByDate) {
  addRequest("S1", "AA", "BABY", "2027-01-05 08:00:00", "P", "MOTHER");
  addRequest("S2", "BB", "BABY", "2026-12-11 09:00:00", "P", "MOTHER");
  addRequest("S3", "CC", "BABY", "2026-02-11 10:00:00", "P", "MOTHER");
  withRequests([](QWidget& w) {
    auto* page = qobject_cast<frmNewBornRequests*>(&w);
    ASSERT_NE(page, nullptr);
    clickButton(w, "Option2");
    typeInto(w, "txtSearch", "MOTHER");
    clickButton(w, "cmdSearch");

    clickHeader(w, 2);
    EXPECT_EQ(column(w, 8), QStringList({"S3", "S2", "S1"})) << "by date, not by text";
    // The first click sorts ascending and SortMark reports "down". Each further click flips both
    // the order and the mark.
    EXPECT_EQ(page->SortMark(2), "down");
    clickHeader(w, 2);
    EXPECT_EQ(column(w, 8), QStringList({"S1", "S2", "S3"}));
    EXPECT_EQ(page->SortMark(2), "up");
    clickHeader(w, 2);
    EXPECT_EQ(page->SortMark(2), "down");

    // Names AA, BB and CC ascend as S1, S2, S3. Moving to this header clears column 2's mark.
    clickHeader(w, 1);
    EXPECT_EQ(column(w, 8), QStringList({"S1", "S2", "S3"}));
    EXPECT_EQ(page->SortMark(1), "down");
    EXPECT_EQ(page->SortMark(2), "") << "another header starts afresh";
  });
}

// The revoke sequence is: select the row, pass validation as CLERK with a reason, then answer Yes
// to the question naming the baby. The status becomes R, and the list is refilled from
// "VILLANUEVA", so the row stays listed.
TEST_F(NewbornRequests, RevokingAPendingRequestLogsTheReasonAndTurnsTheRowRed) {
  withRequests([this](QWidget& w) {
    typeInto(w, "txtSearch", "VILLANUEVA");
    clickButton(w, "cmdSearch");
    selectRequest(w, "2612007");
    queueRevalidationAs("CLERK", "Wrong mother entered");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    clickButton(w, "cmdRevoke");
    const QList<ui::ShownMessage> shown = ui::MessageBox::shown();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(
        shown[shown.size() - 2],
        (ui::ShownMessage{"Are you sure you want to revoke admission request for VILLANUEVA, BABY GIRL DE GUZMAN?",
                          "Revoke?", ui::Icon::Question, ui::Buttons::YesNo}));
    EXPECT_EQ(shown.last(), (ui::ShownMessage{"You successfully revoked new born admission request.", "Notification.",
                                              ui::Icon::Information}));
    EXPECT_EQ(status("2612007"), "R");
    // The list is filled again from the search box: the revoked row is red.
    selectRequest(w, "2612007");
    EXPECT_EQ(list(w)->currentItem()->foreground(0).color(), QColor(255, 0, 0));

    ui::MessageBox::clearShown();
    // Revoking the now-revoked row shows kAlreadyRevoked alone, with no validation and no
    // question.
    clickButton(w, "cmdRevoke");
    EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>({kAlreadyRevoked}));
  });
  // Exactly one log row for this request. Its remarks are the fixed prefix plus the reason, and
  // its UserID is the validating user.
  const db::Recordset log =
      conn().query("SELECT Idnum, Remarks, UserID, StationID FROM STATION..tbStationLogs WHERE Idnum = '2612007'");
  ASSERT_EQ(log.RecordCount(), 1);
  EXPECT_EQ(log.at(0, "Remarks").toString(), "REVOKED NEW BORN ADMISSION REQUEST: Wrong mother entered");
  EXPECT_EQ(log.at(0, "UserID").toString(), "CLERK");
  EXPECT_EQ(log.at(0, "StationID").toString(), "TAVO");
}

// R and Y rows are refused before the validation dialog opens, and their statuses stay unchanged.
TEST_F(NewbornRequests, RevokedAndAdmittedRequestsAreRefusedWithoutAskingAnything) {
  withRequests([](QWidget& w) {
    clickButton(w, "Command2");
    selectRequest(w, "2612005");
    clickButton(w, "cmdRevoke");
    EXPECT_EQ(ui::MessageBox::last(), kAlreadyRevoked);
    selectRequest(w, "2612006");
    clickButton(w, "cmdRevoke");
    EXPECT_EQ(ui::MessageBox::last(), kAlreadyAdmitted);
  });
  EXPECT_TRUE(ui::Modal::shownLog().filter("frmTransaction_UserValidation").isEmpty());
  EXPECT_EQ(status("2612005"), "R");
  EXPECT_EQ(status("2612006"), "Y");
}

// The list still shows P, but the table now says Y. The refusal comes after validation and Yes, so
// the update itself checks the status, and no log row is added.
TEST_F(NewbornRequests, ARequestAdmittedSinceTheListWasFilledIsRefusedByTheUpdateItself) {
  const int logs = revokeLogs();
  withRequests([this](QWidget& w) {
    clickButton(w, "Command2");
    selectRequest(w, "2612007");
    conn().execute("UPDATE STATION..tbNewBornRegistration SET Status = 'Y' WHERE IDNum = '2612007'");
    queueRevalidationAs("NURSE", "Duplicate");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    clickButton(w, "cmdRevoke");
    EXPECT_EQ(ui::MessageBox::last(), kAlreadyAdmitted);
  });
  EXPECT_EQ(status("2612007"), "Y");
  EXPECT_EQ(revokeLogs(), logs);
}

// After a revoke from today's list, the refill uses the empty search box. It shows kNoKey and
// leaves the list empty even though the status became R.
TEST_F(NewbornRequests, TodaysRevokeRefillsFromTheEmptySearchBox) {
  addRequest("T9", "TODAY", "BABY GIRL", "2026-12-12 07:00:00");
  withRequests([this](QWidget& w) {
    clickButton(w, "Command1");
    selectRequest(w, "T9");
    queueRevalidationAs("NURSE", "Entered twice");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    clickButton(w, "cmdRevoke");
    EXPECT_EQ(ui::MessageBox::last(), kNoKey);
    EXPECT_EQ(list(w)->topLevelItemCount(), 0);
    EXPECT_EQ(status("T9"), "R");
  });
}

// Three cases revoke nothing: no current row, cancelled validation, and answering No. In each case
// the status stays P and no log row is added.
TEST_F(NewbornRequests, NothingIsRevokedWithoutASelectionAValidationOrAYes) {
  const int logs = revokeLogs();
  withRequests([](QWidget& w) {
    clickButton(w, "Command2");
    list(w)->setCurrentItem(nullptr);
    clickButton(w, "cmdRevoke");
    // With no current row, the message ends with a request to notify IT.
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));

    selectRequest(w, "2612007");
    queueRevalidationCancel();
    ui::MessageBox::clearShown();
    clickButton(w, "cmdRevoke");
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "a refused validation ends quietly";

    queueRevalidationAs("NURSE", "Changed my mind");
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    clickButton(w, "cmdRevoke");
    EXPECT_EQ(ui::MessageBox::last().title, "Revoke?");
  });
  EXPECT_EQ(status("2612007"), "P");
  EXPECT_EQ(revokeLogs(), logs);
}

TEST_F(NewbornRequests, ARevokeWhoseLogRowFailsIsUndoneAndSaysSo) {
  const int logs = revokeLogs();
  withRequests([this](QWidget& w) {
    clickButton(w, "Command2");
    selectRequest(w, "2612007");
    // The validation dialog is filled by hand so that the failure is armed only after Enter is
    // pressed in it.
    ui::Modal::onNext("frmTransaction_UserValidation", [this](QWidget& v) {
      typeInto(v, "txtUserID", "NURSE");
      typeInto(v, "txtAccessCode", "nurse123");
      typeInto(v, "txtRemarks", "Wrong baby");
      pressEnter(v, "txtAccessCode");
      conn().failStatement(2);  // the update passes, the log row fails
    });
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    clickButton(w, "cmdRevoke");
    EXPECT_TRUE(ui::MessageBox::last().text.startsWith("Injected failure"));
    for (const ui::ShownMessage& m : ui::MessageBox::shown())
      EXPECT_NE(m.text, "You successfully revoked new born admission request.");
  });
  // The status is back to P and there is no log row, so the update was undone along with the
  // failed log insert.
  EXPECT_EQ(status("2612007"), "P");
  EXPECT_EQ(revokeLogs(), logs);
}

// Headings (with room for the sort mark) and texts show whole, however long
// the names; the request number stays out of sight.
TEST_F(NewbornRequests, NoShownColumnIsNarrowerThanItsHeadingOrItsTexts) {
  // The very long surname and mother's name set the widest texts in their columns.
  addRequest("L1", "VILLANUEVA-MAGSAYSAY DE LOS SANTOS", "BABY GIRL", "2026-12-12 08:10:00", "P",
             "VILLANUEVA-MAGSAYSAY DE LOS SANTOS, ROSARIO DE GUZMAN");
  withRequests([](QWidget& w) {
    clickButton(w, "Command1");
    ASSERT_EQ(column(w, 8), QStringList{"L1"});
    // The sort mark takes up icon room in the heading, so the expected heading width adds the
    // header's icon width.
    clickHeader(w, 1);  // a sort mark beside the heading
    QTreeWidget* l = list(w);
    // Only the seven shown columns are checked; column 7 stays hidden.
    for (int c = 0; c < 7; ++c) {
      SCOPED_TRACE(l->headerItem()->text(c).toStdString());
      const int heading =
          l->header()->fontMetrics().horizontalAdvance(l->headerItem()->text(c)) + l->header()->iconSize().width();
      EXPECT_GE(l->columnWidth(c), heading);
      const QTreeWidgetItem* row = l->topLevelItem(0);
      EXPECT_GE(l->columnWidth(c), l->fontMetrics().horizontalAdvance(row->text(c)));
    }
    EXPECT_TRUE(l->isColumnHidden(7));
  });
}

// A key of one or two letters finds most requests ever made: they come a
// page at a time, the highest number first, the rest as the nurse scrolls,
// whatever column she sorted by meanwhile.
TEST_F(NewbornRequests, AShortKeyListsAPageAndTheRestAsTheNurseScrolls) {
  // 250 requests whose surnames share the ZQUIAS prefix. Prepending each one makes numbers run
  // Q250 down to Q001.
  QStringList numbers;
  for (int n = 1; n <= 250; ++n) {
    // Padding to three digits makes text order match numeric order, for example Q009 before Q010.
    const QString id = QStringLiteral("Q%1").arg(n, 3, 10, QLatin1Char('0'));
    addRequest(id, QStringLiteral("ZQUIAS %1").arg(n % 7), QStringLiteral("BABY %1").arg(n), "2026-12-12 08:10:00");
    numbers.prepend(id);
  }
  withRequests([&](QWidget& w) {
    typeInto(w, "txtSearch", "zq");
    pressEnter(w, "txtSearch");
    // The first page holds the 100 highest numbers, Q250 down to Q151.
    EXPECT_EQ(column(w, 8), numbers.mid(0, 100));
    clickHeader(w, 1);
    // Each scroll to the bottom may load another page. 250 rows take three pages, so eight scrolls
    // are more than enough, and the later ones must add nothing.
    for (int scroll = 0; scroll < 8; ++scroll)
      list(w)->verticalScrollBar()->setValue(list(w)->verticalScrollBar()->maximum());
    // Both lists are sorted before comparing, so the header sort does not matter and only loss or
    // duplication fails the check.
    QStringList all = column(w, 8);
    all.sort();
    QStringList expected = numbers;
    expected.sort();
    EXPECT_EQ(all, expected) << "no request lost or repeated";

    // The longer key GIRL lists its one match without paging.
    child<QLineEdit>(w, "txtSearch")->clear();
    typeInto(w, "txtSearch", "GIRL");
    pressEnter(w, "txtSearch");
    EXPECT_EQ(column(w, 8), QStringList({"2612007"})) << "a long key lists every match at once";
  });
}

}  // namespace
