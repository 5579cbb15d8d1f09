// The laboratory requests to reprint, by the keyboard: every column whole,
// Tab leaves the list for the buttons and Esc closes the window, also after
// a list that could not be read.
#include "requests/frmReprintLabForm.h"
#include "support/FailedLoad.h"
#include "support/GridColumns.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Modal.h"

namespace {

using ReprintLabForm = HospitalTest;

TEST_F(ReprintLabForm, ShowsTheRequestsWholeAndClosesOnEsc) {
  gStationID = QStringLiteral("TAV");
  frmReprintLabForm& window = ui::Forms::get<frmReprintLabForm>();
  window.setPxName("BAUTISTA, BABY BOY LIM");
  window.setSetIDNum("2612003");
  ui::Modal::onNext("frmReprintLabForm", [](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "mshflexLabList");
    ASSERT_EQ(grid->Rows(), 5) << "three laboratory requests and a blank row";
    EXPECT_EQ(cutColumns(*grid), QStringList());
    makeActive(w);
    EXPECT_EQ(tabRound(w), QStringList({"mshflexLabList", "cmdOption_0", "cmdOption_1"}));
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  window.showModal();
}

// Alt+R with no request chosen: the box answered by Enter or Esc leaves
// the list open, and Alt+C closes it.
TEST_F(ReprintLabForm, AltRWithNothingChosenIsToldOnARealBoxAndTheListStays) {
  gStationID = QStringLiteral("TAV");
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    frmReprintLabForm& window = ui::Forms::get<frmReprintLabForm>();
    window.setPxName("BAUTISTA, BABY BOY LIM");
    window.setSetIDNum("2612003");
    RealMessageBoxes boxes;
    ui::Modal::onNext("frmReprintLabForm", [&](QWidget& w) {
      makeActive(w);
      boxes.pressOnNext(key);
      press(w, Qt::Key_R, Qt::AltModifier);
      EXPECT_EQ(boxes.answered(), QStringList{"No laboratory exams was selected."});
      EXPECT_TRUE(w.isVisible());
      press(w, Qt::Key_C, Qt::AltModifier);
      EXPECT_TRUE(w.isHidden());
    });
    window.showModal();
  }
}

TEST_F(ReprintLabForm, RequestsThatCannotBeReadAreReportedAndTheWindowStillCloses) {
  frmReprintLabForm& window = ui::Forms::get<frmReprintLabForm>();
  conn().failStatement(1);
  window.setSetIDNum("2612003");
  bool opened = false;
  ui::Modal::onNext("frmReprintLabForm", reportedAndClosedByEsc(opened));
  window.showModal();
  EXPECT_TRUE(opened);
}

}  // namespace
