/*
 * Checks that the laboratory result viewer and the claim-form entry window both close on Enter and
 * on Esc. Scripts queued with ui::Modal::onNext run when each modal window opens, check widths and
 * Tab focus, then press the key.
 */
#include <QPushButton>

#include "components/Labresultviewer.h"
#include "components/clsCF4.h"
#include "db/Recordset.h"
#include "support/KeyWalk.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/Modal.h"
#include "ui/WindowPlacement.h"

namespace {

using ComponentWindows = UiTest;

// A one-row result set whose long exam name tests whether column 1 is wide enough to show it
// whole.
db::Recordset labExams() {
  db::Recordset rs({QStringLiteral("Exam"), QStringLiteral("Result Date")});
  rs.addRow(
      {db::Value(QStringLiteral("COMPLETE BLOOD COUNT WITH PLATELET COUNT")), db::Value(QStringLiteral("12/12/2026"))});
  return rs;
}

// The laboratory result viewer and the claim-form entry each have one
// button, Close: Enter and Esc both close them.
TEST_F(ComponentWindows, EnterAndEscCloseTheResultViewerAndTheClaimFormEntry) {
  // Each key opens both windows, so the log below expects four openings in order.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    ui::Modal::onNext("frmLabResultViewer", [key](QWidget& w) {
      auto* grid = child<ui::FlexGrid>(w, "grdResults");
      EXPECT_GE(grid->columnWidth(1), grid->neededWidth(1)) << "the exam's name shows whole";
      child<QWidget>(w, "cmdClose")->setFocus();
      // From Close, Tab reaches the grid, and a second Tab must leave the grid and return to
      // Close.
      pressKey(w, Qt::Key_Tab);
      EXPECT_EQ(focused(w), grid);
      pressKey(w, Qt::Key_Tab);
      EXPECT_EQ(focused(w)->objectName(), "cmdClose") << "Tab leaves the grid";
      pressKey(w, key);
      EXPECT_TRUE(w.isHidden());
    });
    Labresultviewer viewer;
    viewer.Recordset = labExams();
    viewer.Show_Results();

    ui::Modal::onNext("frmCF4Entry", [key](QWidget& w) {
      EXPECT_GE(w.width(), ui::titleBarWidth(w)) << "the caption names the patient whole";
      pressKey(w, key);
      EXPECT_TRUE(w.isHidden());
    });
    clsCF4 cf4;
    cf4.IdNum = QStringLiteral("2612001");
    cf4.Title = QStringLiteral("PhilHealth CF4 Entries  - DELA CRUZ, BABY BOY OF MARIA ( 2612001 )");
    cf4.ShowEntry();
  }
  EXPECT_EQ(ui::Modal::shownLog(),
            QStringList({"frmLabResultViewer", "frmCF4Entry", "frmLabResultViewer", "frmCF4Entry"}));
}

}  // namespace
