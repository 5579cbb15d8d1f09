#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "ReceivableWindowTest.h"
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

  // Its background is its picture, repeated from the top-left corner (the
  // points lie on the tile's diagonal, in the window's margin).
  const QImage tile = receivable->Image4.toImage();
  ASSERT_FALSE(tile.isNull());
  const QImage shown = receivable->grab().toImage();
  for (const QPoint at : {QPoint(tile.width() - 3, 2), QPoint(2 * tile.width() - 3, 2)})
    EXPECT_EQ(shown.pixelColor(at), tile.pixelColor(at.x() % tile.width(), at.y() % tile.height())) << at.x();
}

}  // namespace

namespace {

// A patient picked in the receivable search enables the main window's
// ledger, request status and crib tag; the window closing disables them
// with the personal info until the patient list chooses again.
TEST_F(ReceivableUpdate, APickedPatientEnablesThePatientEntriesUntilTheWindowCloses) {
  start();
  action("mnuRecvbles")->trigger();
  frmRecievable* w = ui::Forms::find<frmRecievable>();
  ASSERT_NE(w, nullptr);
  const char* const entries[] = {"mnuInfo", "mnuLedger", "mnuRS", "mnuCrib"};
  for (const char* name : entries) EXPECT_FALSE(action(name)->isEnabled()) << name;
  receivables_test::ReceivableWindow::queuePick(true, hospitaldb::demo::kReceivableLastName,
                                                hospitaldb::demo::kReceivablePatient);
  w->Command1[frmRecievable::kSearchPatient]->click();
  ASSERT_TRUE(w->Patient());
  EXPECT_FALSE(action("mnuInfo")->isEnabled());
  for (const char* name : {"mnuLedger", "mnuRS", "mnuCrib"}) EXPECT_TRUE(action(name)->isEnabled()) << name;
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  w->Command1[frmRecievable::kExit]->click();
  for (const char* name : entries) EXPECT_FALSE(action(name)->isEnabled()) << name;
}

}  // namespace
