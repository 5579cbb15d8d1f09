/*
 * Checks how the request-entry grid's setup steers its editor: which columns it stops at after a
 * code, where Home and End go, when leaving a row adds the next, which cells can be edited, the
 * column widths, and what scrolling does. openFor builds a host from RequestEntryGridConfig, sets
 * the STAT-bypass and department quantity slots, and installs a minimal Enter handler.
 * stopsAfterCode then drives Enter through row 1 and records each column the editor visits.
 */
#include "requests/RequestEntryGrid.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <memory>

#include "support/EntryGridHost.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"

namespace {

using R = RequestEntry;

// The window's part as it loads and is activated for the department, and
// its Enter as far as the grid needs it: a code brings its exam (one of it,
// priced, routine), any other column takes the text; each moves on.
std::unique_ptr<EntryGridHost> openFor(const QString& department, bool statBypass = false) {
  auto host = std::make_unique<EntryGridHost>(RequestEntryGridConfig());
  ui::EntryGrid* entry = host->entry;
  // Both slots are set before the Enter handler is installed, so the first Enter already sees the
  // department's QTY rule and the bypass state.
  SetStatBypassSlot(*entry, statBypass);
  SetQuantitySlotsForDepartment(*entry, department);
  // The lambda captures the raw entry pointer; the host returned through unique_ptr owns it, so
  // the handler stays valid only while that host lives.
  entry->setEnterHandler([entry, statBypass](int col, const QString& text) {
    ui::FlexGrid& grid = entry->grid();
    const int row = grid.Row();
    // A code fills DESCRIPTION, QTY, AMOUNT and STAT, so the row counts as complete and the editor
    // may move past the code; STAT becomes Y under the bypass.
    if (col == R::CODE) {
      grid.setTextMatrix(row, R::DESCRIPTION, "Exam " + text);
      grid.setTextMatrix(row, R::QTY, "1");
      grid.setTextMatrix(row, R::AMOUNT, "100");
      grid.setTextMatrix(row, R::STAT, statBypass ? "Y" : "N");
    }
    // This write comes after the looked-up fields, so a code also lands in its own CODE cell.
    grid.setTextMatrix(row, col, text);
    entry->MoveOn();
  });
  return host;
}

// The columns the editor stops at after the code, in order, until it is
// back on the code of the next row.
QList<int> stopsAfterCode(EntryGridHost& host) {
  host.enter("X1");
  QList<int> stops;
  // The loop ends once the editor leaves row 1, and the cap of 8 stops a grid that never wraps.
  // For LB without bypass it records QTY, STAT, REMARKS, and Enter on REMARKS then moves to row 2.
  while (host.current().y() == 1 && stops.size() < 8) {
    stops << host.current().x();
    host.press(Qt::Key_Return);
  }
  return stops;
}

class RequestEntryGridTest : public UiTest {};

TEST_F(RequestEntryGridTest, QtyIsTypedForCountingDepartmentsAndStatUnlessBypassed) {
  struct Case {
    QString department;
    bool statBypass;
    QList<int> stops;
  };
  // The padded " MR " expects the same stops as "LB". CT under the bypass keeps QTY but loses
  // STAT, and PT is expected to skip QTY.
  const Case cases[] = {
      {"LB", false, {R::QTY, R::STAT, R::REMARKS}},
      {" MR ", false, {R::QTY, R::STAT, R::REMARKS}},
      {"CT", true, {R::QTY, R::REMARKS}},
      {"PT", false, {R::STAT, R::REMARKS}},
      {"WC", true, {R::REMARKS}},
  };
  for (const Case& c : cases) {
    auto host = openFor(c.department, c.statBypass);
    EXPECT_EQ(stopsAfterCode(*host), c.stops) << c.department.toStdString() << " bypass " << c.statBypass;
    // Landing on CODE of row 2 shows that Enter on REMARKS added a row.
    EXPECT_EQ(host->current(), QPoint(R::CODE, 2));
  }
}

TEST_F(RequestEntryGridTest, AnExamsMaximumQuantityOpensOrSkipsQty) {
  for (const int maximum : {1, 3}) {
    auto host = openFor("LB");
    // A maximum of 1 skips QTY, so the first stop is STAT; a maximum of 3 stops at QTY.
    SetQuantitySlotsForMaximum(*host->entry, maximum);
    EXPECT_EQ(stopsAfterCode(*host).front(), maximum > 1 ? R::QTY : R::STAT) << "maximum " << maximum;
  }
}

TEST_F(RequestEntryGridTest, HomeAndEndGoToTheNearestTypedColumnBetweenCodeAndRemarks) {
  struct Case {
    bool statBypass;
    int from;
    Qt::Key key;
    int to;
  };
  const Case cases[] = {
      {false, R::REMARKS, Qt::Key_Home, R::STAT},   {true, R::REMARKS, Qt::Key_Home, R::QTY},
      {false, R::QTY, Qt::Key_Home, R::CODE},       {false, R::CODE, Qt::Key_Home, R::CODE},
      {false, R::CODE, Qt::Key_End, R::QTY},        {false, R::QTY, Qt::Key_End, R::STAT},
      {false, R::REMARKS, Qt::Key_End, R::REMARKS},
  };
  for (const Case& c : cases) {
    auto host = openFor("LB", c.statBypass);
    // The code is entered first because, before the look-up, only CODE opens an editor.
    host->enter("CBC");
    host->mshflexEntry->setCurrentCell(1, c.from);
    host->press(c.key);
    EXPECT_EQ(host->editorCell(), QPoint(c.to, 1)) << "from " << c.from << " key " << c.key;
  }
}

TEST_F(RequestEntryGridTest, LeavingACompleteRowAddsARowExceptFromRemarks) {
  for (const int col : {R::CODE, R::QTY, R::STAT, R::REMARKS}) {
    auto host = openFor("LB");
    host->mshflexEntry->setCurrentCell(1, col);
    // The row is filled with AMOUNT set to 100 so it counts as complete. End is pressed from CODE
    // and Home from the other columns, so the key always leaves the starting column except from
    // REMARKS, where no row is added.
    host->fill(1, {"1", "CBC", "Exam CBC", "1", "100", "", "N"});
    host->press(col == R::CODE ? Qt::Key_End : Qt::Key_Home);
    EXPECT_EQ(host->mshflexEntry->Rows(), col == R::REMARKS ? 2 : 3) << "leaving column " << col;
  }
}

// On the last row, which only Enter on its REMARKS completes here (its
// amount comes in while the editor is there).
TEST_F(RequestEntryGridTest, EnterOnRemarksOfTheLastRowAddsARowWhenCompleteElseGoesBackToItsCode) {
  for (const bool priced : {true, false}) {
    auto host = openFor("LB");
    host->fill(1, {"1", "CBC", "Exam CBC", "1", "", "", "N"});
    host->mshflexEntry->setCurrentCell(1, R::REMARKS);
    ASSERT_EQ(host->mshflexEntry->Rows(), 2);
    // With AMOUNT written while the editor sits on REMARKS, Enter adds row 3; without it, the
    // editor goes back to row 1's code.
    if (priced) host->mshflexEntry->setTextMatrix(1, R::AMOUNT, "100");
    host->enter("fasting");
    EXPECT_EQ(host->cell(1, R::REMARKS), "FASTING");
    EXPECT_EQ(host->mshflexEntry->Rows(), priced ? 3 : 2);
    EXPECT_EQ(host->editorCell(), QPoint(R::CODE, priced ? 2 : 1));
    if (priced) {
      EXPECT_EQ(host->cell(2, 0), "2");
    }
  }
}

TEST_F(RequestEntryGridTest, OnlyTheCodeIsTypedBeforeTheLookUpAndTheLookedUpColumnsNever) {
  auto host = openFor("LB");
  for (const int col : {R::QTY, R::STAT, R::REMARKS}) {
    host->mshflexEntry->setCurrentCell(1, col);
    // QPoint(-1, -1) from editorCell means no editor is open.
    EXPECT_EQ(host->editorCell(), QPoint(-1, -1)) << "column " << col << " before the look-up";
  }
  host->mshflexEntry->setCurrentCell(1, R::CODE);
  host->enter("CBC");
  for (const int col : {R::QTY, R::STAT, R::REMARKS}) {
    host->mshflexEntry->setCurrentCell(1, col);
    EXPECT_EQ(host->editorCell(), QPoint(col, 1)) << "column " << col;
  }
  for (const int col : {R::DESCRIPTION, R::AMOUNT, R::SECTION, R::REASON}) {
    host->mshflexEntry->setCurrentCell(1, col);
    EXPECT_EQ(host->editorCell(), QPoint(-1, -1)) << "column " << col;
  }
}

TEST_F(RequestEntryGridTest, TheCarriedColumnsAreOutOfSightAndTheShownOnesShareTheGridsWidth) {
  auto host = openFor("LB");
  const ui::FlexGrid& grid = *host->mshflexEntry;
  for (const int col : {R::SPECIMEN, R::TRANSPLANT, R::DIALYSIS, R::AMPICKUP, R::PORTABLE, R::REQDOCTOR, R::UNITPRICE})
    EXPECT_EQ(grid.ColWidth(col), 0) << "column " << col;
  EXPECT_LE(grid.ColWidth(R::AMOUNT), ui::kTwipsPerPixel);
  // Widths are in twips, with a tolerance of 8; REMARKS is expected to be CODE's width plus 2650.
  EXPECT_NEAR(grid.ColWidth(R::CODE), 869, 8);  // a thirteenth of the grid
  EXPECT_NEAR(grid.ColWidth(R::REMARKS), 869 + 2650, 8);
  EXPECT_EQ(grid.ColWidth(R::REASON), grid.ColWidth(R::REMARKS));
  EXPECT_EQ(grid.TextMatrix(0, R::REASON), "REASON");
}

TEST_F(RequestEntryGridTest, ScrollingLeavesNoCellInEdit) {
  auto host = openFor("LB");
  // Thirty rows give the scroll bar enough rows for a page step to actually move.
  for (int r = 1; r <= 30; ++r) host->fill(r, {QString::number(r), "X" + QString::number(r), "Exam"});
  host->mshflexEntry->setCurrentCell(2, R::REMARKS);
  QCoreApplication::processEvents();  // the scroll bar learns of the rows
  ASSERT_EQ(host->editorCell(), QPoint(R::REMARKS, 2));
  host->mshflexEntry->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(host->editorCell(), QPoint(-1, -1));
  // After the scroll, the editor is closed but the current cell is expected at row 2, column 0.
  EXPECT_EQ(host->current(), QPoint(0, 2));
}

}  // namespace
