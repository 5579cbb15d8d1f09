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
  frmRecievable* window = ui::Forms::find<frmRecievable>();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->subWindow(), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([window] { return window->subWindow()->isMaximized(); }));
  EXPECT_EQ(window->subWindow()->geometry(), w().MDIArea->viewport()->rect());
}

}  // namespace
