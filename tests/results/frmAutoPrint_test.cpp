// The verified results waiting to be printed, by the keyboard: every column
// whole, Tab goes from the tabs to the list and on to the buttons (Print
// Tagged waits for a row to be tagged), and Esc closes the window, also
// after a list that could not be read.
#include <QPointer>

#include "results/frmAutoPrint.h"
#include "support/FailedLoad.h"
#include "support/GridColumns.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Modal.h"

namespace {

using VerifiedResults = HospitalTest;

TEST_F(VerifiedResults, ShowsTheResultsWholeAndClosesOnEsc) {
  gStationID = QStringLiteral("TAV");
  conn().execute(
      "UPDATE PATIENT_DATA..tbMaster SET FirstName = 'BABY BOY WITH A LONG GIVEN NAME' "
      "WHERE HospNum = '26-0003'");
  conn().execute("UPDATE LABORATORY..tbLabResult SET PrintedDate = NULL WHERE IdNum = '2612003'");
  ui::Modal::onNext("frmAutoPrint", [](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "grdResults");
    ASSERT_GT(grid->Rows(), 1);
    EXPECT_EQ(cutColumns(*grid), QStringList());
    makeActive(w);
    EXPECT_EQ(tabRound(w), QStringList({"qt_tabwidget_tabbar", "grdResults", "cmdAll", "cmdClose"}));
    const QPointer<QWidget> window(&w);  // a window that unloads is gone
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(!window || window->isHidden());
  });
  ui::Forms::get<frmAutoPrint>().showModal();
}

TEST_F(VerifiedResults, AListThatCannotBeReadIsReportedAndTheWindowStillCloses) {
  expectFailedLoadReported(conn(), [](ui::ModalScript script) {
    ui::Modal::onNext("frmAutoPrint", std::move(script));
    ui::Forms::get<frmAutoPrint>().showModal();
  });
}

}  // namespace
