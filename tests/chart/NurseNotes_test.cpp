// The chart's nurses' notes: the list of the admission's notes, a new note,
// the author's correction and the printed note, as a nurse works them on
// the chart's notes tab.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

#include "chart/ChartTest.h"
#include "chart/NurseNotesPage.h"
#include "reports/Report.h"
#include "reports/ReportDocument.h"
#include "reports/ReportOutput.h"
#include "reports/ReportView.h"
#include "reports/frmReportViewer.h"
#include "support/KeyWalk.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"

namespace {

using hospitaldb::demo::kNotesPatient;

// Shown only after a correction is written: a new note saves without any message, and the
// correction sweep uses this text to tell a finished run from a failed one.
const QString kSaved = QStringLiteral("Nurses Notes Successfully Updated.");

// Each test opens a chart through the Chart fixture. The helpers reach the notes page's widgets by
// object name and read STATION..tbNurseNotes directly, so a test can compare what the page shows
// with what is stored.
class NurseNotes : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    // The reports module looks in this program folder while the fixture runs. TearDown clears it
    // again, so no later test inherits the setting.
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
  }
  void TearDown() override {
    // Cleared before the base TearDown, which is the reverse of the order SetUp used.
    reports::setProgramFolder(QString());
    Chart::TearDown();
  }

  // The chart of the admission, its header loaded, then its notes tab, as
  // the nurse reaches it.
  frmFinal& openNotes(const char* hospNum, const char* idNum) {
    frmFinal& chart = open(hospNum, idNum);
    // Choosing the tab is what loads the page: the list, the proposed shift and the proposed time.
    // So the chart is opened with its header first, and only then switched to the notes tab.
    chart.tabSSTab1->setCurrentIndex(frmFinal::kNursesNotes);
    return chart;
  }
  frmFinal& openJaundicedBaby() { return openNotes("26-0002", kNotesPatient); }
  // The tab chosen again: it loads on every choice.
  static void reload(frmFinal& chart) {
    // Passing through the orders tab changes the index twice. Setting the notes tab while it is
    // already current would report no change and load nothing.
    chart.tabSSTab1->setCurrentIndex(frmFinal::kOrders);
    chart.tabSSTab1->setCurrentIndex(frmFinal::kNursesNotes);
  }

  static NurseNotesPage& page(frmFinal& chart) { return *chart.nurseNotesPage; }
  static ui::FlexGrid* grid(frmFinal& chart) { return child<ui::FlexGrid>(chart, "mshflexPrevNotes"); }
  static QPlainTextEdit* entry(frmFinal& chart) { return child<QPlainTextEdit>(chart, "txtNotesEntry"); }
  static QPlainTextEdit* shownText(frmFinal& chart) { return child<QPlainTextEdit>(chart, "txtPrevNotes"); }
  static QPushButton* button(frmFinal& chart, const char* name) { return child<QPushButton>(chart, name); }

  // The grid's row of the note, -1 when it is not listed.
  static int rowOf(frmFinal& chart, qint64 transNum) {
    // Row 0 is the header, so data rows start at 1. Column 5 holds the hidden note number, which
    // is matched here as text.
    for (int r = 1; r < grid(chart)->Rows(); ++r)
      if (grid(chart)->TextMatrix(r, 5) == QString::number(transNum)) return r;
    return -1;
  }
  // Clicks the note's row in the list on the "Past Notes" page.
  static void showNote(frmFinal& chart, qint64 transNum) {
    // Page 1 is the list page, and the grid must be on the visible page for a click at its cell
    // rectangle to land. The ASSERT returns only from this helper; the calling test goes on with
    // the failure recorded.
    page(chart).SSNotebookNotes->setCurrentIndex(1);
    const int row = rowOf(chart, transNum);
    ASSERT_GT(row, 0) << "note " << transNum << " is listed";
    ui::FlexGrid* g = grid(chart);
    // The click lands at the centre of the row's cell in column 1, so the row is chosen as a mouse
    // click would choose it.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 1)).center());
  }
  // Shows the note and presses Edit, re-validated as the user.
  static void editNote(frmFinal& chart, qint64 transNum, const QString& user) {
    showNote(chart, transNum);
    // The re-validation dialog opens modally inside the click, so its answer must be queued before
    // Edit is pressed.
    queueRevalidationAs(user);
    clickButton(chart, "cmdSaveNotes_1");
  }
  // Pastes text at the end of a note box, as the nurse may paste what the
  // keyboard filter would not let her type.
  static void paste(QPlainTextEdit* box, const QString& text) {
    // insertPlainText bypasses key events, so characters the entry's key handling would drop, such
    // as the apostrophe, reach the text. The save then stores each apostrophe as a back-tick.
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(text);
  }
  static void replaceText(QPlainTextEdit* box, const QString& text) {
    // Select-all plus a Delete key clears the box through a real key event before the paste, so
    // the box sees an edit just as it would from typing.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    paste(box, text);
  }

  // The demo note of the jaundiced baby by that user.
  qint64 demoNoteBy(const char* user) {
    // Takes the first matching row. The demo admission has one note per user, and the tests rely
    // on that.
    return conn()
        .query("SELECT TransNum FROM STATION..tbNurseNotes WHERE IDNum = ? AND UserID = ?", {kNotesPatient, user})
        .first()["TransNum"]
        .toInt();
  }
  // A stored note: admission, date, shift, text, author, station, entered,
  // updated.
  QString stored(qint64 transNum) {
    // IFNULL turns a missing UpdatedDate into "<null>". A never-corrected note therefore ends in
    // "|<null>", and a corrected one ends in the server time of its correction.
    const db::Recordset rs = conn().query(
        "SELECT IDNum, TransDate, Dayshift, Notes, UserID, StationID, EncodedDate, "
        "IFNULL(UpdatedDate, '<null>') AS UpdatedDate FROM STATION..tbNurseNotes WHERE TransNum = ?",
        {transNum});
    if (rs.empty()) return QStringLiteral("<no row>");
    QStringList cells;
    // Cells are joined in the SELECT's column order, for example "2612001|…|SUPER|TAV|…|<null>"
    // for a new note saved by SUPER.
    for (int f = 0; f < rs.FieldCount(); ++f) cells << rs.at(0, f).toString();
    return cells.join(QLatin1Char('|'));
  }
  QStringList notesOf(const QString& idNum) {
    QStringList rows;
    // Ordered by ascending note number, so the newest insert comes last; the keyboard test finds
    // its new note at index 2, after the two demo notes.
    for (const db::Row r :
         conn().query("SELECT TransNum FROM STATION..tbNurseNotes WHERE IDNum = ? ORDER BY TransNum", {idNum}))
      rows << stored(r["TransNum"].toInt());
    return rows;
  }
  // The grid's data rows, "date|shift|author|user".
  static QStringList listed(frmFinal& chart) {
    QStringList rows;
    for (int r = 1; r < grid(chart)->Rows(); ++r) {
      QStringList cells;
      // Columns 1 to 4 are date and time, shift, author's name and user ID. Column 0 is blank and
      // column 5 is the hidden number, so both are left out.
      for (int c = 1; c <= 4; ++c) cells << grid(chart)->TextMatrix(r, c);
      rows << cells.join(QLatin1Char('|'));
    }
    return rows;
  }
  // The shown note's fields: editable only during a correction.
  static bool shownNoteEditable(frmFinal& chart) {
    const NurseNotesPage& p = page(chart);
    // Pickers 2 and 3 and shift box 1 belong to the shown note. Pickers 0 and 1 and shift box 0
    // belong to the new one.
    const bool fields = p.dtpNotes[2]->isEnabled() && p.dtpNotes[3]->isEnabled() && p.cboShift[1]->isEnabled();
    // A mismatch between the pickers and the text box is recorded as a failure here. The return
    // value only says whether everything is open.
    EXPECT_EQ(fields, !p.txtPrevNotes->isReadOnly()) << "the fields open and close together";
    return fields && !p.txtPrevNotes->isReadOnly();
  }
};

TEST_F(NurseNotes, ProposesTheShiftTheServersHourFallsIn) {
  frmFinal& chart = openJaundicedBaby();
  const struct {
    QTime at;
    const char* shift;
  } cases[] = {{QTime(5, 59), "10PM-6AM"}, {QTime(6, 0), "6AM-2PM"},   {QTime(14, 30), "6AM-2PM"},
               {QTime(14, 59), "6AM-2PM"}, {QTime(15, 0), "2PM-10PM"}, {QTime(22, 59), "2PM-10PM"},
               {QTime(23, 0), "10PM-6AM"}, {QTime(0, 0), "10PM-6AM"}};
  // The proposed shift follows the server hour read at load. The cases put the changes at 06:00,
  // 15:00 and 23:00: 14:59 is still "6AM-2PM", 22:59 is still "2PM-10PM", and midnight is
  // "10PM-6AM".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.toString().toStdString());
    // The clock is moved before the reload because the page reads the server time only when the
    // tab loads; the time picker must then show that same time.
    conn().clock().set(QDateTime(QDate(2026, 12, 12), c.at));
    reload(chart);
    EXPECT_EQ(page(chart).cboShift[0]->currentText(), c.shift);
    EXPECT_EQ(page(chart).dtpNotes[1]->time(), c.at) << "the time is the server's";
  }
  const QStringList labels = {"6AM-2PM", "2PM-10PM", "10PM-6AM"};
  // Both shift boxes, the new note's and the shown note's, carry the same three labels. Both
  // accept free text, which the new-note test uses to store a shift of its own.
  for (QComboBox* box : page(chart).cboShift) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    EXPECT_EQ(items, labels);
    EXPECT_TRUE(box->isEditable());
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The baby came in on 12/09/2026 at 2:20 PM and the server's day is the 12th.
TEST_F(NurseNotes, TheNewNoteIsDatedWithinTheStayAtAnyTime) {
  frmFinal& chart = openJaundicedBaby();
  // Pickers 0 and 1 hold the new note's date and time.
  QDateTimeEdit* date = page(chart).dtpNotes[0];
  QDateTimeEdit* time = page(chart).dtpNotes[1];
  EXPECT_EQ(date->date(), QDate(2026, 12, 12));
  EXPECT_EQ(date->minimumDate(), QDate(2026, 12, 9));
  EXPECT_EQ(date->maximumDate(), QDate(2026, 12, 12));
  // An out-of-range date is pulled to the nearest bound rather than refused: a day before
  // admission becomes the admission day, and a day after the server's day becomes the server's
  // day.
  date->setDate(QDate(2026, 12, 8));
  EXPECT_EQ(date->date(), QDate(2026, 12, 9)) << "not before the admission";
  date->setDate(QDate(2026, 12, 13));
  EXPECT_EQ(date->date(), QDate(2026, 12, 12)) << "not after the server's day";
  EXPECT_EQ(time->minimumTime(), QTime(0, 0));
  EXPECT_EQ(time->maximumTime(), QTime(23, 59, 59, 999));
  EXPECT_EQ(date->displayFormat(), "MM/dd/yyyy");
  EXPECT_EQ(time->displayFormat(), "hh:mm:ss AP");
  // The proposed time is the fixture's server time, shown in 12-hour form with seconds.
  EXPECT_EQ(time->text(), "09:30:00 AM");
}

TEST_F(NurseNotes, ListsTheAdmissionsNotesNewestFirstWithTheirAuthors) {
  // An author the employee table does not know is listed by the user ID.
  conn().execute(
      "INSERT INTO STATION..tbNurseNotes (IDNum, TransDate, Dayshift, Notes, UserID, StationID, EncodedDate) "
      "VALUES (?, '2026-12-09 15:00:00', '2PM-10PM', 'Admitted from the OB ward.', 'FLOAT1', 'TAV', "
      "'2026-12-09 15:05:00')",
      {kNotesPatient});
  frmFinal& chart = openJaundicedBaby();
  ui::FlexGrid* g = grid(chart);
  EXPECT_TRUE(g->isEnabled());
  EXPECT_EQ(g->Cols(), 6);
  QStringList headers;
  for (int c = 0; c < g->Cols(); ++c) headers << g->TextMatrix(0, c);
  EXPECT_EQ(headers, (QStringList{"", "Date / Time", "Day Shift", "Entered By", "User ID", ""}));
  // Sorted newest date first. The note inserted by this test has the oldest date, so it lists last
  // even though it was inserted last.
  EXPECT_EQ(listed(chart), (QStringList{"12/11/2026 04:40:00 PM|2PM-10PM|REYES, ANGELA|SUPER",
                                        "12/10/2026 10:15:00 AM|6AM-2PM|SANTOS, MARIA|NURSE",
                                        "12/09/2026 03:00:00 PM|2PM-10PM|FLOAT1|FLOAT1"}));
  // Row 1's hidden cell holds the note number of SUPER's note, which is the newest.
  EXPECT_EQ(g->TextMatrix(1, 5), QString::number(demoNoteBy("SUPER")));
  EXPECT_EQ(g->ColWidth(5), 0) << "the note number is hidden";
  const int widths[] = {1700, 1000, 2500, 1000};
  for (int c = 1; c <= 4; ++c) {
    // ColWidth is measured in twips. One pixel's worth of twips is allowed for rounding when a
    // width is converted through pixels.
    EXPECT_GE(g->ColWidth(c), widths[c - 1] - ui::kTwipsPerPixel) << "column " << c;
    // columnWidth is in pixels and must be at least the width the column's widest text needs, so
    // no date or name is cut.
    EXPECT_GE(g->columnWidth(c), g->neededWidth(c)) << "column " << c << " shows its texts whole";
  }
  EXPECT_EQ(page(chart).cmdSaveNotes[NurseNotesPage::kEdit]->isEnabled(), false) << "nothing is chosen yet";
}

TEST_F(NurseNotes, AnAdmissionWithoutNotesHasAnEmptyListThatDoesNothing) {
  frmFinal& chart = openNotes("26-0001", "2612001");
  ui::FlexGrid* g = grid(chart);
  // With no notes the grid keeps one blank data row under its header, so Rows() is 2 rather than
  // 1.
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(0, 1), "Date / Time");
  EXPECT_EQ(g->TextMatrix(1, 1), "");
  EXPECT_FALSE(g->isEnabled());
  page(chart).SSNotebookNotes->setCurrentIndex(1);
  // The grid is disabled, so a click and Enter on the blank row must neither show a note nor open
  // Edit, Update or Print.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 1)).center());
  QTest::keyClick(g, Qt::Key_Return);
  for (const char* name : {"cmdSaveNotes_1", "cmdSaveNotes_2", "cmdNotesPrint"})
    EXPECT_FALSE(button(chart, name)->isEnabled()) << name;
  EXPECT_EQ(page(chart).lblInfo[13]->text(), "");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Dated as the pickers say, the shift as the box holds it, the text as
// typed and pasted but every apostrophe a back-tick; the re-validated
// user is the author, the server's clock the entry time.
TEST_F(NurseNotes, SavesTheNewNoteWithEveryColumnAsTheNurseSetIt) {
  frmFinal& chart = openNotes("26-0001", "2612001");
  NurseNotesPage& p = page(chart);
  // The note's date and time come from the pickers, not the clock. 23:15:30 checks that a late
  // hour and the seconds survive the save.
  p.dtpNotes[0]->setDate(QDate(2026, 12, 11));
  p.dtpNotes[1]->setTime(QTime(23, 15, 30));
  QLineEdit* shift = p.cboShift[0]->lineEdit();
  // The shift box is editable, so the typed text replaces the proposed label and is stored exactly
  // as typed.
  shift->selectAll();
  QTest::keyClicks(shift, "NIGHT DUTY");
  // Leading and trailing blanks are kept as typed; the pasted part adds a newline and an
  // apostrophe.
  QTest::keyClicks(entry(chart), "  Feeding well ");
  paste(entry(chart), "\nMother's milk, 30 ml.");
  // SUPER is accepted while NURSE is signed in, and the stored author is SUPER, the re-validated
  // user.
  queueRevalidationAs("SUPER");
  clickButton(chart, "cmdSaveNotes_0");

  const QStringList notes = notesOf("2612001");
  ASSERT_EQ(notes.size(), 1);
  // EncodedDate is the server clock and UpdatedDate stays null. The pasted apostrophe is stored as
  // a back-tick, and the newline is kept.
  EXPECT_EQ(notes[0], "2612001|2026-12-11 23:15:30|NIGHT DUTY|  Feeding well \nMother`s milk, 30 ml.|SUPER|" +
                          gStationID + "|2026-12-12 09:30:00|<null>");
  EXPECT_EQ(entry(chart)->toPlainText(), "") << "ready for the next note";
  // After the save the date picker returns to the server's day.
  EXPECT_EQ(p.dtpNotes[0]->date(), QDate(2026, 12, 12));
  EXPECT_TRUE(grid(chart)->isEnabled());
  EXPECT_EQ(listed(chart), QStringList{"12/11/2026 11:15:30 PM|NIGHT DUTY|REYES, ANGELA|SUPER"});
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "a new note is saved without a message";

  // The next note gets a number of its own.
  QTest::keyClicks(entry(chart), "Slept well.");
  queueRevalidationAs("NURSE");
  clickButton(chart, "cmdSaveNotes_0");
  ASSERT_EQ(notesOf("2612001").size(), 2);
  // One header row plus two note rows.
  EXPECT_EQ(grid(chart)->Rows(), 3);
  // Two different hidden numbers show that each save received a note number of its own.
  EXPECT_NE(grid(chart)->TextMatrix(1, 5), grid(chart)->TextMatrix(2, 5));
}

TEST_F(NurseNotes, AnEmptyNoteIsNotSaved) {
  frmFinal& chart = openNotes("26-0001", "2612001");
  // With an empty entry the click stops before re-validation: no modal dialog opens and no row is
  // written.
  clickButton(chart, "cmdSaveNotes_0");
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{"No data to save?", "Notification", ui::Icon::Information, ui::Buttons::OKOnly, 1}));
  // After the warning the save button stays disabled until the entry changes.
  EXPECT_FALSE(button(chart, "cmdSaveNotes_0")->isEnabled());
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty()) << "nobody is asked to sign";
  EXPECT_TRUE(notesOf("2612001").isEmpty());
  QTest::keyClicks(entry(chart), "P");
  EXPECT_TRUE(button(chart, "cmdSaveNotes_0")->isEnabled()) << "typing enables it again";
}

// A refused re-validation asks whether to go on: Yes shows the dialog
// again, No gives up with nothing written.
TEST_F(NurseNotes, ARefusedRevalidationAsksUntilYesIsAcceptedOrNoGivesUp) {
  const struct {
    const char* button;
    const char* verb;
  } cases[] = {{"cmdSaveNotes_0", "save"}, {"cmdSaveNotes_1", "Edit"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    frmFinal& chart = openJaundicedBaby();
    const bool save = QLatin1String(c.button) == QLatin1String("cmdSaveNotes_0");
    const qint64 own = demoNoteBy("NURSE");
    const qsizetype before = notesOf(kNotesPatient).size();
    // For the save button, reach types a new note; for Edit, it shows NURSE's own note.
    const auto reach = [&] {
      if (save)
        QTest::keyClicks(entry(chart), "Turned to the left side.");
      else
        showNote(chart, own);
    };
    // Success means one new row for a save, or the Update button opening for Edit.
    const auto done = [&] {
      return save ? notesOf(kNotesPatient).size() == before + 1 : button(chart, "cmdSaveNotes_2")->isEnabled();
    };
    const ui::ShownMessage question{QStringLiteral("Unable to continue this transaction! \r\nAre you sure you want "
                                                   "to %1 this Nurses Notes?")
                                        .arg(QLatin1String(c.verb)),
                                    "Confirmation", ui::Icon::Information, ui::Buttons::YesNo, 1};

    reach();
    // Each re-validation dialog uses the next queued script and each question uses the next
    // answer. So the queue order must match the order in which they appear.
    queueRevalidationCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    clickButton(chart, c.button);
    // One refusal brings up exactly one question, and No ends the attempt there.
    EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>{question});
    EXPECT_FALSE(done());
    EXPECT_EQ(notesOf(kNotesPatient).size(), before) << "No: nothing written";
    EXPECT_FALSE(shownNoteEditable(chart));

    ui::MessageBox::clearShown();
    // Refused, Yes, refused, Yes, then accepted: the question is shown twice and the third dialog
    // succeeds.
    queueRevalidationCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE");
    clickButton(chart, c.button);
    EXPECT_EQ(ui::MessageBox::shown(), (QList<ui::ShownMessage>{question, question}));
    EXPECT_TRUE(done()) << "accepted at the third showing";
    // The accepted user is the one left in gValidatedUserID.
    EXPECT_EQ(gValidatedUserID, "NURSE");
    // Unloading the chart lets the next case open a fresh one.
    ui::Forms::get<frmFinal>().Unload();
    ui::MessageBox::clearShown();
  }
}

// The user the re-validation accepts must be the note's author, whoever
// is signed in (NURSE here).
TEST_F(NurseNotes, OnlyTheAuthorTheRevalidationAcceptsMayCorrectANote) {
  const struct {
    const char* author;
    const char* validatedAs;
    const char* refusedName;  // nullptr: accepted
  } cases[] = {{"NURSE", "SUPER", "SANTOS, MARIA"}, {"SUPER", "NURSE", "REYES, ANGELA"}, {"NURSE", "NURSE", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.author) + " validated as " + c.validatedAs);
    frmFinal& chart = openJaundicedBaby();
    // Edit shows the note first, so the author label is filled whether or not the re-validation is
    // refused. The label keeps a trailing blank.
    editNote(chart, demoNoteBy(c.author), c.validatedAs);
    EXPECT_EQ(page(chart).lblInfo[13]->text(),
              QString::fromLatin1(c.author == QLatin1String("NURSE") ? "SANTOS, MARIA " : "REYES, ANGELA "));
    // A refusal names the note's author, not the re-validated user. Edit and Update close, and the
    // shown fields stay read-only.
    if (c.refusedName) {
      EXPECT_EQ(ui::MessageBox::shown(),
                (QList<ui::ShownMessage>{
                    {"You are not allowed to edit this notes entered by: " + QString::fromLatin1(c.refusedName),
                     "Notification", ui::Icon::Critical, ui::Buttons::OKOnly, 1}}));
      EXPECT_FALSE(button(chart, "cmdSaveNotes_1")->isEnabled());
      EXPECT_FALSE(button(chart, "cmdSaveNotes_2")->isEnabled());
      EXPECT_FALSE(shownNoteEditable(chart));
    } else {
      // When accepted, no message appears, Update opens and the shown fields become editable.
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
      EXPECT_TRUE(button(chart, "cmdSaveNotes_1")->isEnabled());
      EXPECT_TRUE(button(chart, "cmdSaveNotes_2")->isEnabled());
      EXPECT_TRUE(shownNoteEditable(chart));
    }
    ui::Forms::get<frmFinal>().Unload();
    ui::MessageBox::clearShown();
  }
}

TEST_F(NurseNotes, ShowsTheChosenNoteWhole) {
  frmFinal& chart = openJaundicedBaby();
  const qint64 note = demoNoteBy("SUPER");
  // Showing a note fills the shown pickers, shift and text from its stored row; the text keeps the
  // stored back-tick.
  showNote(chart, note);
  const NurseNotesPage& p = page(chart);
  EXPECT_EQ(p.dtpNotes[2]->date(), QDate(2026, 12, 11));
  EXPECT_EQ(p.dtpNotes[3]->time(), QTime(16, 40));
  EXPECT_EQ(p.cboShift[1]->currentText(), "2PM-10PM");
  EXPECT_EQ(shownText(chart)->toPlainText(), "Jaundice fading on the chest. Mother`s milk expressed, 25 ml taken.");
  EXPECT_EQ(p.lblInfo[13]->text(), "REYES, ANGELA ");
  EXPECT_TRUE(button(chart, "cmdSaveNotes_1")->isEnabled());
  // Update stays closed until an Edit is accepted.
  EXPECT_FALSE(button(chart, "cmdSaveNotes_2")->isEnabled());
  EXPECT_TRUE(button(chart, "cmdNotesPrint")->isEnabled());
  EXPECT_FALSE(shownNoteEditable(chart));

  // A note gone from the table since the list was read is not printed.
  conn().execute("DELETE FROM STATION..tbNurseNotes WHERE TransNum = ?", {note});
  // The note is looked up again when shown. Once it has been deleted, Print stays disabled.
  showNote(chart, note);
  EXPECT_FALSE(button(chart, "cmdNotesPrint")->isEnabled());
}

// Shift, date and time and text change; the author, the admission, the
// station and the entry time stay.
TEST_F(NurseNotes, TheCorrectionStoresShiftDateAndTextAndLeavesTheRest) {
  frmFinal& chart = openJaundicedBaby();
  const qint64 own = demoNoteBy("NURSE");
  const QString other = stored(demoNoteBy("SUPER"));
  // The clock is set before Edit. The correction's UpdatedDate takes this server time, while
  // EncodedDate keeps the original entry time.
  conn().clock().set(QDateTime(QDate(2026, 12, 12), QTime(11, 5)));
  editNote(chart, own, "NURSE");
  NurseNotesPage& p = page(chart);
  p.dtpNotes[2]->setDate(QDate(2026, 12, 11));
  p.dtpNotes[3]->setTime(QTime(8, 5, 9));
  // Index 1 is "2PM-10PM".
  p.cboShift[1]->setCurrentIndex(1);
  replaceText(shownText(chart), "Phototherapy stopped.\nMother's milk only.");
  // No re-validation is queued for Update: the user was already accepted at Edit.
  clickButton(chart, "cmdSaveNotes_2");

  EXPECT_EQ(ui::MessageBox::shown(),
            (QList<ui::ShownMessage>{{kSaved, "Notification", ui::Icon::Information, ui::Buttons::OKOnly, 1}}));
  EXPECT_EQ(stored(own),
            "2612002|2026-12-11 08:05:09|2PM-10PM|Phototherapy stopped.\nMother`s milk only.|NURSE|TAV|"
            "2026-12-10 10:20:00|2026-12-12 11:05:00");
  EXPECT_EQ(stored(demoNoteBy("SUPER")), other);
  // The corrected note stays second because its new date is still older than SUPER's note.
  EXPECT_EQ(listed(chart), (QStringList{"12/11/2026 04:40:00 PM|2PM-10PM|REYES, ANGELA|SUPER",
                                        "12/11/2026 08:05:09 AM|2PM-10PM|SANTOS, MARIA|NURSE"}))
      << "the list is read again";
  // After Update, Edit and Update both close and the fields return to read-only.
  EXPECT_FALSE(button(chart, "cmdSaveNotes_1")->isEnabled());
  EXPECT_FALSE(button(chart, "cmdSaveNotes_2")->isEnabled());
  EXPECT_FALSE(shownNoteEditable(chart));
}

// Update writes the note accepted at Edit, or nothing: moving about the
// list, showing another note or the tab loading again never turn it onto
// another note.
TEST_F(NurseNotes, TheCorrectionGoesOnlyToTheNoteAcceptedAtEdit) {
  frmFinal& chart = openJaundicedBaby();
  const qint64 own = demoNoteBy("NURSE");
  const qint64 other = demoNoteBy("SUPER");
  const QString before = stored(other);

  // The cursor moved to the other note without showing it.
  editNote(chart, own, "NURSE");
  // NURSE's note is on row 2, so Up moves the grid cursor onto SUPER's row without showing that
  // note.
  ASSERT_EQ(rowOf(chart, own), 2);
  QTest::keyClick(grid(chart), Qt::Key_Up);
  EXPECT_EQ(grid(chart)->Row(), rowOf(chart, other));
  replaceText(shownText(chart), "Corrected.");
  // Update writes NURSE's note even though the cursor now rests on SUPER's row.
  clickButton(chart, "cmdSaveNotes_2");
  EXPECT_TRUE(stored(own).contains("|Corrected.|"));
  EXPECT_EQ(stored(other), before);

  // Another note shown: the correction is over.
  editNote(chart, own, "NURSE");
  // Showing a different note ends the open correction.
  showNote(chart, other);
  EXPECT_FALSE(button(chart, "cmdSaveNotes_2")->isEnabled());
  EXPECT_FALSE(shownNoteEditable(chart));

  // The tab loaded again, the list with it: the correction stays open with
  // what was typed, and Update still writes the note accepted at Edit.
  editNote(chart, own, "NURSE");
  replaceText(shownText(chart), "Corrected again.");
  // The reload reads the list again but keeps the open correction and its typed text.
  reload(chart);
  EXPECT_TRUE(shownNoteEditable(chart));
  EXPECT_EQ(shownText(chart)->toPlainText(), "Corrected again.");
  clickButton(chart, "cmdSaveNotes_2");
  EXPECT_TRUE(stored(own).contains("|Corrected again.|"));
  EXPECT_EQ(stored(other), before);
}

// A note typed and not saved stays through a visit to another tab (Alt+S
// and Alt+N), with the shift the nurse chose and the time she began it;
// the list is read again all the same.
TEST_F(NurseNotes, ANoteTypedAndNotSavedStaysThroughAVisitToAnotherTab) {
  frmFinal& chart = openJaundicedBaby();
  makeActive(chart);
  typeHere(chart, "Feeding well.");
  // Index 2 is "10PM-6AM".
  page(chart).cboShift[0]->setCurrentIndex(2);
  const QTime begun = page(chart).dtpNotes[1]->time();
  const int listed = grid(chart)->Rows();

  // Alt+S reaches the orders tab through its "&Send Requests" mnemonic. The ASSERT stops the test
  // if the keys went somewhere else.
  press(chart, Qt::Key_S, Qt::AltModifier);
  ASSERT_EQ(chart.tabSSTab1->currentIndex(), frmFinal::kOrders) << "\"&Send Requests\" holds S alone";
  // While the page is away, the clock moves and a listed note is deleted. On return this shows
  // that the list is read again while the draft is kept.
  conn().clock().set(QDateTime(QDate(2026, 12, 12), QTime(11, 45)));
  conn().execute("DELETE FROM STATION..tbNurseNotes WHERE TransNum = ?", {demoNoteBy("SUPER")});
  press(chart, Qt::Key_N, Qt::AltModifier);
  ASSERT_EQ(chart.tabSSTab1->currentIndex(), frmFinal::kNursesNotes);
  EXPECT_EQ(entry(chart)->toPlainText(), "Feeding well.");
  EXPECT_EQ(page(chart).cboShift[0]->currentText(), "10PM-6AM");
  // The draft keeps the time at which it was begun, not the moved clock.
  EXPECT_EQ(page(chart).dtpNotes[1]->time(), begun);
  EXPECT_EQ(focusName(chart), "txtNotesEntry");
  EXPECT_EQ(grid(chart)->Rows(), listed - 1) << "the list is read again";

  queueRevalidationAs("NURSE");
  clickButton(chart, "cmdSaveNotes_0");
  reload(chart);
  EXPECT_TRUE(entry(chart)->toPlainText().isEmpty()) << "a saved note leaves the entry to the next";
  // After a save, the next load proposes the current server time again.
  EXPECT_EQ(page(chart).dtpNotes[1]->time(), QTime(11, 45));
}

TEST_F(NurseNotes, PrintShowsTheNoteWithItsPatientAndAuthor) {
  // This global address reaches the report as its third value.
  gAddress1 = QStringLiteral("12 Mabini Street, Quezon City");
  // The newlines in the stored text let the test check that the printed note keeps its line
  // breaks.
  conn().execute("UPDATE STATION..tbNurseNotes SET Notes = ? WHERE TransNum = ?",
                 {"Phototherapy started.\nEyes covered, turned every 2 hours.\nFeeding well.", demoNoteBy("NURSE")});
  frmFinal& chart = openJaundicedBaby();
  EXPECT_FALSE(button(chart, "cmdNotesPrint")->isEnabled()) << "no note shown yet";
  showNote(chart, demoNoteBy("NURSE"));
  clickButton(chart, "cmdNotesPrint");

  frmReportViewer* viewer = nullptr;
  // The viewer is found among the loaded forms; the last match found is kept.
  for (QWidget* w : ui::Forms::loaded())
    if (auto* v = qobject_cast<frmReportViewer*>(w)) viewer = v;
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->Caption(), "Nurses Notes");
  const std::shared_ptr<reports::Report> report = viewer->report();
  ASSERT_TRUE(report);
  // Compared in lower case, so the letter case of the file name does not matter.
  EXPECT_EQ(report->fileName().toLower(), "nursesnotes.rpt");
  // The report's three values are the admission number, the note number and the address, in that
  // order.
  EXPECT_EQ(report->valueText(0), "2612002");
  EXPECT_EQ(report->valueText(1), QString::number(demoNoteBy("NURSE")));
  EXPECT_EQ(report->valueText(2), gAddress1);
  ASSERT_TRUE(viewer->CRViewer1->document());
  const QString text = viewer->CRViewer1->document()->text();
  for (const QString& part :
       {QStringLiteral("12 Mabini Street, Quezon City"), QStringLiteral("2612002"), QStringLiteral("26-0002"),
        QStringLiteral("12/10/2026 10:15:00 AM"), QStringLiteral("6AM-2PM"),
        QStringLiteral("Phototherapy started.\nEyes covered, turned every 2 hours.\nFeeding well."),
        QStringLiteral("SANTOS, MARIA")})
    EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
  // The patient name comes from the chart header, trimmed of surrounding blanks before the search.
  EXPECT_TRUE(text.contains(chart.txtPatient->text().trimmed())) << text.toStdString();
  // Only the chosen note is printed; the text of SUPER's note must be absent.
  EXPECT_FALSE(text.contains("Jaundice fading")) << "the one note";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  // Unloading the viewer keeps it out of the loaded forms seen by later tests.
  viewer->Unload();
}

// ---- failures: nothing half-stored, the nurse's text kept ----------------------

TEST_F(NurseNotes, ANewNoteThatFailsStoresNothingAndKeepsTheText) {
  frmFinal& chart = openNotes("26-0001", "2612001");
  const QString typed = "Pink and active, feeding well.";
  QTest::keyClicks(entry(chart), typed);
  // sweepSave repeats the save with a fault armed at each statement in turn. The first callback
  // resets the messages, the second arms and clicks, the third checks each failed run n, and the
  // last says a run has succeeded, here once the entry is emptied.
  const SaveSweep sweep = sweepSave(
      conn(), [] { ui::MessageBox::clearShown(); },
      [&](const ArmFault& arm) {
        // armBehindRevalidation takes the place of queueing a re-validation before arming the
        // fault.
        armBehindRevalidation(arm);
        clickButton(chart, "cmdSaveNotes_0");
      },
      [&](int n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(boxShown(injectedFailureBox().text));
        EXPECT_EQ(entry(chart)->toPlainText(), typed);
        EXPECT_TRUE(button(chart, "cmdSaveNotes_0")->isEnabled()) << "the nurse may try again";
      },
      [&] { return entry(chart)->toPlainText().isEmpty(); });
  ui::MessageBox::clearShown();
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  // At least two statements are swept: the re-validation's and the note's insert.
  EXPECT_GE(sweep.result.statements, 2) << "the re-validation and the note were swept";
  const QStringList notes = notesOf("2612001");
  // Exactly one stored note shows that every failed run left nothing behind.
  ASSERT_EQ(notes.size(), 1) << "one note: none was left by a failed run";
  EXPECT_TRUE(notes[0].contains("|" + typed + "|NURSE|"));
}

TEST_F(NurseNotes, ACorrectionThatFailsLeavesTheNoteAndTheCorrectionOpen) {
  frmFinal& chart = openJaundicedBaby();
  const qint64 own = demoNoteBy("NURSE");
  editNote(chart, own, "NURSE");
  const QString typed = "Phototherapy stopped.";
  replaceText(shownText(chart), typed);
  // sweepSaveButton presses the named button on each run. The first lambda checks the state after
  // each failure, and the second recognises success by the saved message.
  const SaveSweep sweep = sweepSaveButton(
      conn(), chart, "cmdSaveNotes_2",
      [&] {
        EXPECT_FALSE(boxShown(kSaved));
        EXPECT_EQ(shownText(chart)->toPlainText(), typed);
        EXPECT_TRUE(shownNoteEditable(chart));
        EXPECT_TRUE(button(chart, "cmdSaveNotes_2")->isEnabled()) << "Update may be pressed again";
      },
      [] { return boxShown(kSaved); });
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  // Update runs an author check and then the correction, so at least two statements are swept.
  EXPECT_GE(sweep.result.statements, 2) << "the author test and the correction were swept";
  EXPECT_TRUE(stored(own).contains("|" + typed + "|NURSE|"));
  EXPECT_TRUE(boxShown(kSaved));
}

// ---- the keyboard ----------------------------------------------------------------

TEST_F(NurseNotes, ANurseWritesAndReadsNotesByKeyboardAlone) {
  frmFinal& chart = openJaundicedBaby();
  makeActive(chart);
  EXPECT_EQ(focusName(chart), "txtNotesEntry") << "the tab opens on the note's text";
  // Tab goes through the entry page in reading order (a picker takes one
  // Tab per part of its date or time).
  page(chart).dtpNotes[0]->setFocus(Qt::TabFocusReason);
  // The walk starts from the date picker, which was given focus as if tabbed into.
  QStringList walk{focusName(chart)};
  // At most 12 presses. Only changes of focus are recorded, because a picker keeps focus for one
  // Tab per part of its date or time.
  for (int i = 0; i < 12 && walk.last() != "cmdSaveNotes_0"; ++i) {
    press(chart, Qt::Key_Tab);
    if (walk.last() != focusName(chart)) walk << focusName(chart);
  }
  EXPECT_EQ(walk, (QStringList{"dtpNotes_0", "dtpNotes_1", "cboShift_0", "txtNotesEntry", "cmdSaveNotes_0"}));

  page(chart).txtNotesEntry->setFocus();
  typeHere(chart, "Febrile, 38.1 C.");
  // Return inside the text adds a line break, so the stored text holds "\n" between the two lines.
  pressKey(chart, Qt::Key_Return);
  typeHere(chart, "Doctor informed.");
  // Tab leaves the text box for the save button instead of inserting a tab character.
  pressKey(chart, Qt::Key_Tab);
  EXPECT_EQ(focusName(chart), "cmdSaveNotes_0");
  queueRevalidationAs("NURSE");
  // Return presses the focused save button.
  pressKey(chart, Qt::Key_Return);
  const QStringList notes = notesOf(kNotesPatient);
  // Two demo notes plus this one; ordering by note number puts the new note at index 2.
  ASSERT_EQ(notes.size(), 3);
  EXPECT_TRUE(notes[2].contains("|Febrile, 38.1 C.\nDoctor informed.|NURSE|"));

  // The list: the cursor moved with the arrows, Enter shows the note.
  page(chart).SSNotebookNotes->setCurrentIndex(1);
  grid(chart)->setFocus(Qt::TabFocusReason);
  // The new note, dated at the server's current time, heads the list. So one Down from the first
  // row reaches SUPER's note, and Enter shows it.
  pressKey(chart, Qt::Key_Down);
  pressKey(chart, Qt::Key_Return);
  EXPECT_EQ(shownText(chart)->toPlainText(), "Jaundice fading on the chest. Mother`s milk expressed, 25 ml taken.");
  EXPECT_TRUE(button(chart, "cmdSaveNotes_1")->isEnabled());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

}  // namespace
