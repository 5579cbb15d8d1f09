/*
 * Drives the modal CM remarks picker through scripted sessions. A test may first change
 * STATION..tbNurseCMRemarks; then pick() queues a script for the next "frmCMRemarks" window, shows
 * the form, and reads SelectedRemarks once showModal returns. The script runs while the window is
 * open. It inspects the grid mshFlexCMRemarks, which has a header in row 0 and remark text in
 * column 2, and closes the window by double-click, Enter, Escape or the imgLegend button. The
 * tests cover which remarks are listed, an empty list, a failing read, and keys pressed on the
 * error box.
 */
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include "receivables/frmCMRemarks.h"
#include "support/GridColumns.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

class CMRemarksPicker : public HospitalTest {
 protected:
  // Shows the picker and hands back its SelectedRemarks once it has closed.
  static QString pick(ui::ModalScript script) {
    // The script must be queued before showModal, because it runs while the modal window is open
    // and the call below returns only after the window closes.
    ui::Modal::onNext("frmCMRemarks", std::move(script));
    // QPointer becomes null if the form is destroyed during the modal session, so the result falls
    // back to "(gone)" instead of touching a deleted object.
    QPointer<frmCMRemarks> picker = &ui::Forms::get<frmCMRemarks>();
    picker->showModal();
    return picker ? picker->SelectedRemarks() : QString("(gone)");
  }

  static QStringList remarks(QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "mshFlexCMRemarks");
    QStringList texts;
    // Row 0 is the header, so data rows start at 1; column 2 holds the remark text.
    for (int r = 1; r < grid->Rows(); ++r) texts.append(grid->TextMatrix(r, 2));
    return texts;
  }
};

TEST_F(CMRemarksPicker, ADoubleClickHandsBackTheRemarkAsStored) {
  // Row '05' is active and has blanks around it, while '06' is inactive ('I'). The expected list
  // holds only the active one, with its blanks kept.
  conn().execute(
      "INSERT INTO STATION..tbNurseCMRemarks (CMRemarksID, CMRemarks, ModuleID, Status) "
      "VALUES ('05', '  BLANKS AROUND  ', 6, 'A'), ('06', 'NO LONGER USED', 6, 'I')");
  const QString picked = pick([](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "List of CM Remarks");
    EXPECT_EQ(child<QLabel>(w, "lblDoctor")->text(), "List of CM Remarks");
    EXPECT_EQ(child<QToolButton>(w, "imgLegend")->toolTip(), "Exit");
    EXPECT_EQ(remarks(w), QStringList({"WRONG ITEM ISSUED", "PATIENT DISCHARGED", "DOCTOR'S ORDER CANCELLED",
                                       "EXCESS QUANTITY", "  BLANKS AROUND  "}))
        << "the ward's active remarks only";
    auto* grid = child<ui::FlexGrid>(w, "mshFlexCMRemarks");
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(grid->ColWidth(0), 0);
    // Row 5 is the fifth data row, which is the added "  BLANKS AROUND  " after the four seeded
    // remarks.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(5, 2)).center());
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(picked, "  BLANKS AROUND  ");
}

TEST_F(CMRemarksPicker, EnterPicksAsADoubleClickDoes) {
  const QString picked = pick([](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "mshFlexCMRemarks");
    grid->setFocus();
    // Down moves from the first data row to the second, so Enter picks "PATIENT DISCHARGED".
    QTest::keyClick(grid, Qt::Key_Down);
    pressEnter(w, "mshFlexCMRemarks");
  });
  EXPECT_EQ(picked, "PATIENT DISCHARGED");
}

TEST_F(CMRemarksPicker, ThePickerOpensOnItsListForTheArrowKeysAndEnter) {
  conn().execute(
      "INSERT INTO STATION..tbNurseCMRemarks (CMRemarksID, CMRemarks, ModuleID, Status) "
      "VALUES ('05', 'RETURNED UNOPENED, STILL SEALED IN ITS ORIGINAL BOX', 6, 'A')");
  const QString picked = pick([](QWidget& w) {
    makeActive(w);
    EXPECT_EQ(focusName(w), "mshFlexCMRemarks") << "not the legend, which Enter would click";
    EXPECT_EQ(cutColumns(*child<ui::FlexGrid>(w, "mshFlexCMRemarks")), QStringList());
    EXPECT_EQ(tabRound(w), QStringList({"mshFlexCMRemarks", "imgLegend"}));
    press(w, Qt::Key_Down);
    press(w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(picked, "PATIENT DISCHARGED");
}

TEST_F(CMRemarksPicker, TheLegendClosesWithoutAChoice) {
  EXPECT_EQ(pick([](QWidget& w) { clickButton(w, "imgLegend"); }), QString());
}

TEST_F(CMRemarksPicker, WithNoRemarksTheListIsDisabledAndOnlyClosing) {
  // With the table empty, the grid keeps one blank data row (Rows() is 2 counting the header) and
  // is disabled, so Enter does nothing.
  conn().execute("DELETE FROM STATION..tbNurseCMRemarks");
  const QString picked = pick([](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "mshFlexCMRemarks");
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(grid->Rows(), 2);
    pressEnter(w, "mshFlexCMRemarks");
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(picked, QString());
  // An empty list is not treated as an error: no message box appears.
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(CMRemarksPicker, AListThatCannotBeReadIsShownAndThePickerStaysOpen) {
  // Makes the first statement fail, which is the read of the remarks, so the error box is already
  // shown when the script starts.
  conn().failStatement(1);
  const QString picked = pick([](QWidget& w) {
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
    EXPECT_TRUE(w.isVisible());
    clickButton(w, "imgLegend");
  });
  EXPECT_EQ(picked, QString());
}

// The picker's own Esc closes it; Esc (or Enter) on its error box must not.
TEST_F(CMRemarksPicker, AKeyOnTheErrorBoxLeavesThePickerOpen) {
  // Each key is tried in turn on the real error box; afterwards the picker must close only on its
  // own Escape.
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    RealMessageBoxes boxes;
    boxes.pressOnNext(key);
    conn().failStatement(1);
    pick([&](QWidget& w) {
      EXPECT_EQ(boxes.answered().size(), 1);
      EXPECT_TRUE(w.isVisible());
      makeActive(w);
      press(w, Qt::Key_Escape);
      EXPECT_TRUE(w.isHidden());
    });
  }
}

}  // namespace
