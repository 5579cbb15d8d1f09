/*
 * Tests the shortcut keys of the frmStockMonitoring window. The loop runs once for Escape and once
 * for Return. Each round uses real message boxes, answered by that key, plus two queued handlers:
 * one for the stock form and one for the report window it opens. The expected modal log puts the
 * stock form before the report window. A final round without real boxes checks that Escape closes
 * the window alone.
 */
#include <QRadioButton>

#include "core/ReportWindowTest.h"
#include "reports/frmStockMonitoring.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "support/WholeTexts.h"
#include "ui/Forms.h"
#include "ui/Modal.h"

namespace {

class StockMonitoringWindow : public ReportWindowTest {
 protected:
  static void show() { ui::Forms::get<frmStockMonitoring>().showModal(); }
};

// Enter is "View", Esc is "Close". Esc or Enter on the real box asking for
// a revenue answers the box only; the nurse then picks one and views.
TEST_F(StockMonitoringWindow, EnterViewsEscClosesAndTheRealBoxKeepsTheWindow) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    RealMessageBoxes boxes;
    boxes.pressOnNext(key);
    ui::Modal::onNext("frmReportMedicationsheet", [](QWidget& w) { EXPECT_EQ(w.windowTitle(), "Stocks Monitoring"); });
    ui::Modal::onNext("frmStockMonitoring", [](QWidget& w) {
      expectTextsWhole(w);
      EXPECT_EQ(tabWalk(w, child<QWidget>(w, "optLocations_0")).last(), "cmdBtn_1") << "Tab reaches Close";
      child<QWidget>(w, "optLocations_0")->setFocus();
      // With optLocations_0 focused, Enter raises the box asking for a revenue. That box takes the
      // queued key, and the window must still be open afterwards.
      pressKey(w, Qt::Key_Return);
      ASSERT_TRUE(w.isVisible());
      child<QRadioButton>(w, "optLocations_1")->click();
      pressKey(w, Qt::Key_Return);
      EXPECT_TRUE(w.isHidden()) << "viewed, the window closes";
    });
    show();
    EXPECT_EQ(boxes.answered(), QStringList{"Please select revenue to view stock monitoring."});
    EXPECT_EQ(ui::Modal::shownLog(), QStringList({"frmStockMonitoring", "frmReportMedicationsheet"}));
    // Cleared so that the next key's round checks a modal log of its own.
    ui::Modal::clear();
  }

  // Without real boxes, Escape closes the window, and no report window is logged.
  ui::Modal::onNext("frmStockMonitoring", [](QWidget& w) {
    pressKey(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  show();
  EXPECT_EQ(ui::Modal::shownLog(), QStringList({"frmStockMonitoring"}));
}

}  // namespace
