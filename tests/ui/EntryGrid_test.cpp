/*
 * Exercises ui::EntryGrid, a data-entry grid in which one line editor (txtEntry) sits over the
 * current cell of a FlexGrid (mshflexEntry) and a label (lblMessage) shows the current column's
 * hint, all held by an EntryGridHost built from an EntryGridConfig. Typed keys are filtered by the
 * column's settings; Enter hands the column and text to the window's handler, which writes cells
 * and calls MoveOn to reach the next typed column or the next row. Leaving a complete row adds a
 * blank numbered row, and F3 removes or blanks rows, renumbering by the configured Numbering. The
 * tests also cover Home/End/arrow bounds, hints, duplicate codes, scrolling, and controls deleted
 * before the grid.
 */
#include "ui/EntryGrid.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <memory>

#include "support/EntryGridHost.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"

using ui::EntryGridConfig;

namespace {

// A small grid of the same design: a code that a look-up turns into a name
// (never typed), a quantity, a note, a hidden working column within the
// editor's columns and a shown one beyond them.
enum Col { kNumber, kCode, kName, kQty, kNote, kHidden, kExtra };

// Column settings are indexed by column: six entries cover columns 0 to 5, so kExtra (6) has none,
// and the cases below expect it to get no editor.
EntryGridConfig smallGrid() {
  EntryGridConfig config;
  // Fields are split by '|'; the empty field between Note and Extra is the hidden working column,
  // which the widths below set to 0.
  config.formatString = QStringLiteral(" |<Code|<Name        |<Qty|<Note      ||<Extra");
  config.cols = 7;
  config.widths = [](ui::FlexGrid& grid) {
    const int widths[] = {300, 900, 2000, 600, 1500, 0, 1000};
    for (int c = 0; c < 7; ++c) grid.setColWidth(c, widths[c]);
  };
  // Each entry is a maximum length, whether the column is numeric, and a hint: the quantity column
  // takes at most 4 numeric characters ("1" then "2345" shows "1234"), and the name and note have
  // no hint.
  config.columns = {{},
                    {4, false, QStringLiteral("Type the code.")},
                    {20, false, {}},
                    {4, true, QStringLiteral("Type the quantity.")},
                    {10, false, {}},
                    {5, false, {}}};
  // Pairs the name with the code: the cases below expect no editor right of an empty name, while
  // the code itself stays open.
  config.guards = {{kName, kCode}};
  config.leaveAddsRowBelow = kNote;
  config.moveOnAddsRowBelow = kHidden;
  // A row counts as complete once its code, name and quantity are all non-empty; the number and
  // note are not checked.
  config.completeRow = [](const ui::FlexGrid& grid, int row) {
    return !grid.TextMatrix(row, kCode).isEmpty() && !grid.TextMatrix(row, kName).isEmpty() &&
           !grid.TextMatrix(row, kQty).isEmpty();
  };
  config.codeCol = kCode;
  // Upper-cases each typed key, so "ab" reaches the handler as "AB".
  config.keyFilter = [](int key) { return int(QChar(key).toUpper().unicode()); };
  // Home goes no further left than the code, and End no further right than the note, so the hidden
  // column is never reached.
  config.homeFloor = kCode;
  config.endCeiling = kNote;
  // Every row is finished at the note: Enter there sends the editor to the next row's code.
  config.finishedAt = [](const ui::FlexGrid&, int) { return int(kNote); };
  config.moveOnCeiling = kNote;
  return config;
}

// Each test opens its own host with the given config; `entered` records what the window's handler
// received.
class EntryGridTest : public UiTest {
 protected:
  // The window's part: the name is never typed, and Enter writes the
  // editor's text into its cell (a code also brings its name) and moves on;
  // an empty code is refused and the editor stays.
  std::unique_ptr<EntryGridHost> open(EntryGridConfig config = smallGrid()) {
    auto host = std::make_unique<EntryGridHost>(std::move(config));
    ui::EntryGrid* entry = host->entry;
    // Makes the name exempt: MoveOn passes over it and no editor opens on it.
    entry->setExemptSlot(0, kName);
    // Receives the already-filtered text (typed "ab" arrives as "AB").
    entry->setEnterHandler([this, entry](int col, const QString& text) {
      entered.append({col, text});
      ui::FlexGrid& grid = entry->grid();
      if (col == kCode) {
        // An empty code returns before MoveOn, so the editor stays on the code with what was
        // typed.
        if (text.isEmpty()) return;
        // Stands in for the window's look-up: code "AB" gives name "Item AB" on the current row.
        grid.setTextMatrix(grid.Row(), kName, "Item " + text);
      }
      grid.setTextMatrix(grid.Row(), col, text);
      // Moving on is the handler's job; without this call Enter would leave the editor where it
      // is.
      entry->MoveOn();
    });
    return host;
  }

  QList<QPair<int, QString>> entered;
};

TEST_F(EntryGridTest, ANewGridHasOneBlankNumberedRowWithTheEditorOnItsFirstCell) {
  auto host = open();
  // A heading row plus one blank data row.
  EXPECT_EQ(host->mshflexEntry->Rows(), 2);
  EXPECT_EQ(host->mshflexEntry->Cols(), 7);
  EXPECT_EQ(host->cell(1, kNumber), "1");
  for (int c = kCode; c <= kExtra; ++c) EXPECT_EQ(host->cell(1, c), "") << "column " << c;
  // editorCell is (column, row); the editor opens on the code because the number column has no
  // editor settings.
  EXPECT_EQ(host->editorCell(), QPoint(kCode, 1));
  EXPECT_EQ(host->txtEntry->text(), "");
  EXPECT_EQ(host->hint(), "Type the code.");

  // Laid out again, it forgets its rows and its counter.
  host->enter("A1");
  host->enter("2");
  host->enter("");
  ASSERT_EQ(host->mshflexEntry->Rows(), 3);
  // Laying the grid out again drops every data row but one and resets the counter to 1.
  host->entry->FormatEntryGrid();
  EXPECT_EQ(host->mshflexEntry->Rows(), 2);
  EXPECT_EQ(host->cell(1, kCode), "");
  EXPECT_EQ(host->entry->RowCounter(), 1);
  EXPECT_EQ(host->editorCell(), QPoint(kCode, 1));
}

TEST_F(EntryGridTest, EnterGivesTheWindowTheTextThenMovesOnPastExemptColumnsToTheNextRow) {
  auto host = open();
  host->enter("ab");
  EXPECT_EQ(entered, (QList<QPair<int, QString>>{{kCode, "AB"}}));
  EXPECT_EQ(host->cell(1, kName), "Item AB");
  EXPECT_EQ(host->editorCell(), QPoint(kQty, 1));  // the name is passed over
  EXPECT_EQ(host->hint(), "Type the quantity.");

  // Leaving the quantity with the row now complete is what adds row 2, before the note is typed.
  host->enter("2");
  EXPECT_EQ(host->editorCell(), QPoint(kNote, 1));
  EXPECT_EQ(host->mshflexEntry->Rows(), 3) << "the row became complete";
  host->enter("rush");
  EXPECT_EQ(host->cell(1, kNote), "RUSH");
  // The note is where finishedAt says the row ends, so the editor jumps to the code of row 2
  // instead of moving right.
  EXPECT_EQ(host->editorCell(), QPoint(kCode, 2)) << "the note finishes the row";
  // The row was added on leaving the quantity; finishing the note adds no second one.
  EXPECT_EQ(host->mshflexEntry->Rows(), 3);
  EXPECT_EQ(host->cell(2, kNumber), "2");

  // A refusal leaves the editor where it is, with what was typed.
  host->enter("");
  EXPECT_EQ(host->editorCell(), QPoint(kCode, 2));
  host->type("b7");
  // Return on typed text behaves as enter(): "b7" reaches the handler as "B7" and the editor moves
  // on past the name.
  host->press(Qt::Key_Return);
  EXPECT_EQ(host->editorCell(), QPoint(kQty, 2));
}

// Each key moves one typed column toward its bound: End from the code reaches the quantity, not
// the note.
TEST_F(EntryGridTest, HomeAndEndGoToTheNearestTypedColumnWithinTheirBounds) {
  struct Case {
    int from;
    Qt::Key key;
    int to;
  };
  // From the note, End stays put: the hidden column lies past endCeiling.
  const Case cases[] = {
      {kQty, Qt::Key_Home, kCode},  // over the name
      {kCode, Qt::Key_Home, kCode}, {kCode, Qt::Key_End, kQty},
      {kQty, Qt::Key_End, kNote},   {kNote, Qt::Key_End, kNote},  // the hidden column is beyond the bound
  };
  for (const Case& c : cases) {
    // A fresh host each case, with row 1 complete so columns right of the name can get an editor.
    auto host = open();
    host->fill(1, {"1", "C1", "Item C1", "2"});
    host->mshflexEntry->setCurrentCell(1, c.from);
    host->press(c.key);
    EXPECT_EQ(host->editorCell(), QPoint(c.to, 1)) << "from " << c.from << " key " << c.key;
  }
}

// Row 3 is left incomplete, so no row is added as the cursor moves between rows and the grid keeps
// exactly three data rows to bound Up and Down.
TEST_F(EntryGridTest, UpAndDownMoveWithinTheRowsLeftAndRightOnlyMoveTheCaret) {
  auto host = open();
  host->fill(1, {"1", "C1", "Item", "1"});
  host->fill(2, {"2", "C2", "Item", "1"});
  host->fill(3, {"3", "C3", "Item"});  // the last row, incomplete: leaving a row adds none
  host->mshflexEntry->setCurrentCell(2, kQty);
  host->type("9");
  // Moving rows with Up discards the "9" typed into row 2's quantity instead of sending it to the
  // handler.
  host->press(Qt::Key_Up);
  EXPECT_EQ(host->editorCell(), QPoint(kQty, 1));
  EXPECT_EQ(host->cell(2, kQty), "1") << "Up does not confirm what was typed";
  host->press(Qt::Key_Up);
  EXPECT_EQ(host->editorCell(), QPoint(kQty, 1)) << "no row above the first";
  host->press(Qt::Key_Down);
  host->press(Qt::Key_Down);
  host->press(Qt::Key_Down);
  // Three Downs from row 1 stop at row 3, the last.
  EXPECT_EQ(host->editorCell(), QPoint(kQty, 3)) << "no row below the last";

  host->type("45");
  // Puts the caret between "4" and "5" so each arrow's effect on it can be seen.
  host->txtEntry->setCursorPosition(1);
  host->press(Qt::Key_Left);
  EXPECT_EQ(host->editorCell(), QPoint(kQty, 3));
  EXPECT_EQ(host->txtEntry->cursorPosition(), 0);
  host->press(Qt::Key_Right);
  EXPECT_EQ(host->editorCell(), QPoint(kQty, 3));
  EXPECT_EQ(host->txtEntry->cursorPosition(), 1);
}

// A click elsewhere moves the editor without calling the handler, so text typed but not confirmed
// is lost.
TEST_F(EntryGridTest, LeavingACellDropsTextNotConfirmedWithEnter) {
  auto host = open();
  host->fill(1, {"1", "C1", "Item C1"});
  host->mshflexEntry->setCurrentCell(1, kQty);
  host->type("5");
  const QRect code = host->mshflexEntry->visualRect(host->mshflexEntry->model()->index(1, kCode));
  QTest::mouseClick(host->mshflexEntry->viewport(), Qt::LeftButton, {}, code.center());
  EXPECT_EQ(host->editorCell(), QPoint(kCode, 1));
  // The editor shows the text already in the clicked cell, not the abandoned "5".
  EXPECT_EQ(host->txtEntry->text(), "C1");
  EXPECT_EQ(host->cell(1, kQty), "");
  EXPECT_TRUE(entered.isEmpty());
}

// A row is added when a complete row is left, and only while the last row
// is complete too; leaving the note adds none.
TEST_F(EntryGridTest, LeavingACompleteRowAddsOneBlankRowOnlyWhenTheLastRowIsComplete) {
  struct Case {
    const char* what;
    QList<QStringList> rows;
    int leaveRow;
    int leaveCol;
    int rowsAfter;
  };
  const QStringList complete = {"1", "C1", "Item C1", "2"};
  const Case cases[] = {
      {"the only row, complete", {complete}, 1, kCode, 3},
      {"the only row, no quantity", {{"1", "C1", "Item C1"}}, 1, kCode, 2},
      {"a complete row above an incomplete last row", {complete, {"2", "C2"}}, 1, kQty, 3},
      {"a complete row left from the note", {complete}, 1, kNote, 2},
  };
  for (const Case& c : cases) {
    auto host = open();
    // The cell is made current before the rows are filled, so the fill's content is what the
    // leaving is judged on.
    host->mshflexEntry->setCurrentCell(c.leaveRow, c.leaveCol);
    for (int r = 0; r < c.rows.size(); ++r) host->fill(r + 1, c.rows[r]);
    // End steps right from the code; Home steps left from the quantity or the note. Either way the
    // cell is left.
    host->press(c.leaveCol == kCode ? Qt::Key_End : Qt::Key_Home);
    EXPECT_EQ(host->mshflexEntry->Rows(), c.rowsAfter) << c.what;
    // Only when a row was added after a single row is row 2 new, and it must be numbered "2".
    if (c.rowsAfter == 3 && c.rows.size() == 1) {
      EXPECT_EQ(host->cell(2, kNumber), "2") << c.what;
    }
  }
}

TEST_F(EntryGridTest, NumericColumnsTakeNumbersOnlyOthersTheKeyFilterAndNoneTheApostrophe) {
  struct Case {
    int col;
    QString keys;
    QString shown;
  };
  // Code "ab'1" shows "AB1" (upper-cased, apostrophe dropped); the numeric quantity keeps digits,
  // '.' and '/' from "1a.'5/x", giving "1.5/"; the note drops the apostrophe of "it's".
  const Case cases[] = {
      {kCode, "ab'1", "AB1"},
      {kQty, "1a.'5/x", "1.5/"},
      {kNote, "it's", "ITS"},
  };
  for (const Case& c : cases) {
    auto host = open();
    host->fill(1, {"1", "C1", "Item C1"});
    host->mshflexEntry->setCurrentCell(1, c.col);
    // Emptied first because the editor opens with the cell's own text.
    host->txtEntry->clear();
    host->type(c.keys);
    EXPECT_EQ(host->txtEntry->text(), c.shown) << "column " << c.col;
  }
  auto host = open();
  host->fill(1, {"1", "C1", "Item C1"});
  host->mshflexEntry->setCurrentCell(1, kQty);
  host->type("12");
  host->press(Qt::Key_Backspace);
  EXPECT_EQ(host->txtEntry->text(), "1");
  // The length limit is 4: "1" plus "2345" stops at "1234".
  host->type("2345");
  EXPECT_EQ(host->txtEntry->text(), "1234") << "the column's length";
}

TEST_F(EntryGridTest, ExemptHiddenAndLaterColumnsAndCellsRightOfAnEmptyNameGetNoEditor) {
  struct Case {
    const char* what;
    int col;
    bool named;
    bool editor;
  };
  // An editorCell of (-1, -1) means no editor is shown for that cell.
  const Case cases[] = {
      {"the quantity of a looked-up row", kQty, true, true},
      {"the quantity of a row without a name", kQty, false, false},
      {"the code of a row without a name", kCode, false, true},
      {"the exempt name", kName, true, false},
      {"a hidden column", kHidden, true, false},
      {"a shown column beyond the editor's", kExtra, true, false},
  };
  for (const Case& c : cases) {
    auto host = open();
    host->fill(1, {"1", "C1", c.named ? "Item C1" : ""});
    host->mshflexEntry->setCurrentCell(1, c.col);
    EXPECT_EQ(host->editorCell(), c.editor ? QPoint(c.col, 1) : QPoint(-1, -1)) << c.what;
  }
}

// Runs once keeping and once clearing the previous hint when a column has none.
TEST_F(EntryGridTest, TheHintFollowsTheCellAndAColumnWithoutOneKeepsOrClearsIt) {
  for (const bool clearFirst : {false, true}) {
    EntryGridConfig config = smallGrid();
    config.clearHintFirst = clearFirst;
    auto host = open(config);
    host->enter("a1");
    EXPECT_EQ(host->hint(), "Type the quantity.");
    host->enter("1");
    // The note has no hint: with clearHintFirst the label empties, otherwise it keeps the
    // quantity's hint.
    EXPECT_EQ(host->hint(), clearFirst ? "" : "Type the quantity.") << "the note has no hint";
    host->press(Qt::Key_Home);
    // Two Homes step from the note over the quantity back to the code.
    host->press(Qt::Key_Home);
    EXPECT_EQ(host->hint(), "Type the code.");
  }
}

// F3 on row 1 blanks that row instead of removing it; on any other row the row is removed. Either
// way the editor goes to the code of the last row.
TEST_F(EntryGridTest, F3BlanksTheFirstRowOrRemovesAnotherAndTheEditorGoesToTheLastRow) {
  struct Case {
    EntryGridConfig::Numbering numbering;
    int blankTo;
    int deleted;
    QStringList numbersAfter;  // column 0 of the rows left, then of the row added next
  };
  // Trace of deleting row 2: rows are A1 numbered "1" and the blank row numbered "3"; C3 goes into
  // that blank row, which keeps "3", and the row added after it gets "3" too, either from its
  // place or from the counter lowered from 3 to 2 and raised again.
  const Case cases[] = {
      {EntryGridConfig::Numbering::RowIndex, -1, 1, {"1", "2", "3", "4"}},
      {EntryGridConfig::Numbering::RowIndex, -1, 2, {"1", "3", "3"}},  // the next row is numbered by its place
      {EntryGridConfig::Numbering::Counter, kNote, 1, {"1", "2", "3", "4"}},
      {EntryGridConfig::Numbering::Counter, kNote, 2, {"1", "3", "3"}},  // by the counter, lowered
  };
  for (const Case& c : cases) {
    EntryGridConfig config = smallGrid();
    config.numbering = c.numbering;
    // -1 blanks every column of the first row, kExtra included; kNote blanks only up to the note,
    // so "kept?" survives.
    config.firstRowBlankTo = c.blankTo;
    auto host = open(config);
    // Two complete rows, each finished at the note: four rows in all, the last blank.
    host->enter("a1");
    host->enter("1");
    host->enter("x");
    host->enter("b2");
    host->enter("2");
    host->enter("y");
    host->mshflexEntry->setTextMatrix(1, kExtra, "kept?");
    ASSERT_EQ(host->mshflexEntry->Rows(), 4);
    host->mshflexEntry->setCurrentCell(c.deleted, kQty);
    host->press(Qt::Key_F3);

    // Blanking keeps three data rows; removing row 2 leaves two.
    const int rows = c.deleted == 1 ? 3 : 2;
    ASSERT_EQ(host->mshflexEntry->Rows(), rows + 1);
    if (c.deleted == 1) {
      for (int col = kCode; col <= kNote; ++col) EXPECT_EQ(host->cell(1, col), "") << "column " << col;
      EXPECT_EQ(host->cell(1, kExtra), c.blankTo < 0 ? "" : "kept?");
    } else {
      EXPECT_EQ(host->cell(2, kCode), "") << "the blank row moved up";
    }
    EXPECT_EQ(host->editorCell(), QPoint(kCode, rows));
    EXPECT_EQ(host->current(), QPoint(kCode, rows));

    host->enter("c3");
    host->enter("3");
    // Leaving the quantity of the now-complete last row adds the row whose number the case also
    // checks.
    host->press(Qt::Key_End);
    QStringList numbers;
    for (int r = 1; r < host->mshflexEntry->Rows(); ++r) numbers << host->cell(r, kNumber);
    EXPECT_EQ(numbers, c.numbersAfter) << "deleted row " << c.deleted;
  }
}

// What the window keeps beside a row hears of its deletion while the row
// still holds its cells; a row the window removes itself raises no cell
// leave or entry handling (no row is added for the complete row left).
TEST_F(EntryGridTest, TheWindowHearsOfADeletedRowAndRemovesRowsQuietly) {
  EntryGridConfig config = smallGrid();
  config.numbering = EntryGridConfig::Numbering::Counter;
  QStringList told;
  config.rowDeleting = [&told](const ui::FlexGrid& grid, int row) {
    told << QString::number(row) + " " + grid.TextMatrix(row, kCode);
  };
  auto host = open(config);
  // Three complete rows, each finished at the note, leave a fourth blank one: five rows with the
  // heading.
  for (const char* code : {"a1", "b2", "c3"}) {
    host->enter(code);
    host->enter("1");
    host->enter("x");
  }
  ASSERT_EQ(host->mshflexEntry->Rows(), 5);
  host->mshflexEntry->setCurrentCell(2, kCode);
  host->press(Qt::Key_F3);
  host->mshflexEntry->setCurrentCell(1, kCode);
  host->press(Qt::Key_F3);
  // Row 2 held B2; after it goes, A1 is still row 1 when F3 is pressed there.
  EXPECT_EQ(told, QStringList({"2 B2", "1 A1"}));

  // C3 has moved up to row 2 and is complete, so leaving it through a cell change would add a row.
  host->mshflexEntry->setCurrentCell(2, kQty);  // C3, complete
  entered.clear();
  // Removing the row from code triggers no leave or enter handling, so no row is added and the
  // handler is not called.
  host->entry->RemoveRow(2);
  EXPECT_EQ(host->mshflexEntry->Rows(), 3) << "no row added for the row left";
  EXPECT_EQ(host->entry->RowCounter(), 2);
  EXPECT_TRUE(entered.isEmpty());
}

// F3 pressed on the grid itself, not on the editor, removes the current row as well.
TEST_F(EntryGridTest, F3OnTheGridDeletesTheCurrentRowToo) {
  auto host = open();
  host->enter("a1");
  host->enter("1");
  host->enter("");
  ASSERT_EQ(host->mshflexEntry->Rows(), 3);
  host->mshflexEntry->setCurrentCell(2, kCode);
  host->mshflexEntry->setFocus();
  QTest::keyClick(host->mshflexEntry, Qt::Key_F3);
  EXPECT_EQ(host->mshflexEntry->Rows(), 2);
  // The removed row leaves no editor on the current cell; a key that the editor filters out still
  // has to be handled without one.
  QTest::keyClick(host->mshflexEntry, Qt::Key_Apostrophe);  // nothing to type into, nothing breaks
}

// Compares the code with every other row's code column, skipping the current row and the last row;
// cells are trimmed, letters are compared exactly.
TEST_F(EntryGridTest, IsDuplicateItemLooksAtTheOtherRowsButTheLast) {
  auto host = open();
  host->fill(1, {"1", "A1", "Item"});
  host->fill(2, {"2", " B2 ", "Item"});
  host->fill(3, {"3", "C3", "Item"});
  struct Case {
    int current;
    QString code;
    bool duplicate;
  };
  const Case cases[] = {
      {3, "A1", true},  {3, "b2", false},  // exact letters
      {3, "B2 ", true},                    // trimmed on both sides
      {1, "A1", false},                    // the current row itself
      {1, "C3", false},                    // the last row is the one being typed
  };
  for (const Case& c : cases) {
    host->mshflexEntry->setCurrentCell(c.current, kCode);
    EXPECT_EQ(host->entry->IsDuplicateItem(c.code), c.duplicate) << c.code.toStdString() << " on row " << c.current;
  }
  EXPECT_TRUE(host->entry->RowHasEntries(2));
  // A row with only a blank code counts as empty; the number in column 0 is not looked at.
  host->fill(3, {"3", " ", "", ""});
  EXPECT_FALSE(host->entry->RowHasEntries(3));
}

TEST_F(EntryGridTest, ScrollingHidesTheEditorOrMovesItWithItsCell) {
  // HideEditor closes the editor on any scroll; FollowCell moves it with its cell until the cell
  // leaves sight.
  for (const auto scroll : {EntryGridConfig::Scroll::HideEditor, EntryGridConfig::Scroll::FollowCell}) {
    EntryGridConfig config = smallGrid();
    config.scroll = scroll;
    auto host = open(config);
    for (int r = 1; r <= 40; ++r) host->fill(r, {QString::number(r), "C", "Item", "1"});
    host->mshflexEntry->setCurrentCell(3, kCode);
    // Without this the scroll bar still has its old range, and the step below would not scroll.
    QCoreApplication::processEvents();  // the scroll bar learns of the rows
    ASSERT_EQ(host->editorCell(), QPoint(kCode, 3));
    const int top = host->txtEntry->y();
    host->mshflexEntry->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (scroll == EntryGridConfig::Scroll::HideEditor) {
      EXPECT_EQ(host->editorCell(), QPoint(-1, -1));
      // The current cell moves to the number column, which has no editor.
      EXPECT_EQ(host->current(), QPoint(kNumber, 3)) << "no cell stays in edit";
    } else {
      EXPECT_EQ(host->editorCell(), QPoint(kCode, 3));
      // The rows moved up, so the editor's y shrank with its cell.
      EXPECT_LT(host->txtEntry->y(), top);
      // Gone under the heading, the cell is out of sight.
      for (int step = 0; step < 2; ++step)
        host->mshflexEntry->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      EXPECT_EQ(host->editorCell(), QPoint(-1, -1));
    }
  }
}

// A window deletes its controls in any order; the grid's last events must
// not reach an editor or a hint that is gone.
TEST_F(EntryGridTest, TheGridOutlivingItsEditorOrHintMovesNothing) {
  auto withoutEditor = open();
  withoutEditor->enter("a1");
  // The grid still exists, so the cell change below must not reach the deleted editor.
  delete withoutEditor->txtEntry;
  withoutEditor->mshflexEntry->setCurrentCell(1, kCode);
  delete withoutEditor->lblMessage;

  auto withoutHint = open();
  delete withoutHint->lblMessage;
  withoutHint->mshflexEntry->setCurrentCell(1, kQty);
  withoutHint->press(Qt::Key_Return);
  // With the hint gone, Return is not turned into a move on: the current cell stays on the
  // quantity of row 1.
  EXPECT_EQ(withoutHint->current(), QPoint(kQty, 1)) << "Enter is the editor's own again";
}

}  // namespace
