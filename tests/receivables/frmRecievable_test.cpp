#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "core/MainWindowTest.h"
#include "receivables/frmRecievable.h"

namespace {

using ReceivableUpdate = MainWindowTest;

// A work window like the chart: it takes the whole of the main window
// rather than the few pixels its heading needs.
TEST_F(ReceivableUpdate, OpensFillingTheMainWindow) {
  start();
  w().resize(1366, 700);
  action("mnuRecvbles")->trigger();
  frmRecievable* receivable = ui::Forms::find<frmRecievable>();
  ASSERT_NE(receivable, nullptr);
  ASSERT_NE(receivable->subWindow(), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([receivable] { return receivable->subWindow()->isMaximized(); }));
  EXPECT_EQ(receivable->subWindow()->geometry(), w().MDIArea->viewport()->rect());
}

}  // namespace
