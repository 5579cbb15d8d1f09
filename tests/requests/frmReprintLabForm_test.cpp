// The laboratory requests to reprint, by the keyboard: every column whole,
// Tab leaves the list for Close and Esc closes the window, also after a
// list that could not be read.
#include "requests/frmReprintLabForm.h"
#include "support/FailedLoad.h"
#include "support/GridColumns.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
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
    auto* grid = child<ui::FlexGrid>(w, "mshRequests");
    ASSERT_EQ(grid->Rows(), 3) << "two laboratory requests";
    EXPECT_EQ(cutColumns(*grid), QStringList());
    makeActive(w);
    EXPECT_EQ(tabRound(w), QStringList({"mshRequests", "cmdClose"}));
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  window.showModal();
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
