// Printing a bill claim slip from the main window's list: the nurse is
// re-validated, the slip is marked printed only once it has been filled
// for printing, and the list stays as it was loaded.
#include <QTemporaryDir>

#include "charges/frmClaimBillSLip.h"
#include "reports/Report.h"
#include "reports/ReportTest.h"
#include "reports/frmReportViewer.h"
#include "reports/modReport.h"
#include "support/KeyWalk.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

// Fixture for printing claim slips from the list; each test opens the list through openClaimSlips
// and reads the slip's mark straight from BILLING..tbBillClaimSlip.
class ClaimSlips : public ReportTest {
 protected:
  void TearDown() override {
    // Every report viewer still loaded is unloaded before the base teardown, so viewers opened by
    // printing do not outlive the test.
    for (QWidget* w : ui::Forms::loaded())
      if (auto* v = qobject_cast<frmReportViewer*>(w)) v->Unload();
    ReportTest::TearDown();
  }
  void openClaimSlips(const std::function<void(frmClaimBillSLip&)>& script) {
    frmClaimBillSLip& w = ui::Forms::get<frmClaimBillSLip>();
    // The script is registered before showModal because showModal blocks while the window is
    // shown; the script runs inside that wait.
    ui::Modal::onNext(w.objectName(), [&w, script](QWidget&) {
      makeActive(w);
      script(w);
      // Escape closes the list if the script left it open, so that showModal returns.
      if (w.isVisible()) press(w, Qt::Key_Escape);
    });
    w.showModal();
  }
  // Enter on the list's row of the admission.
  static void printRowOf(frmClaimBillSLip& w, const QString& idNum) {
    // Row 0 is the header; the last row whose column 1 matches becomes current, and with no match
    // Enter goes to whatever row was current.
    for (int r = 1; r < w.mshflexClaimBillSlip->Rows(); ++r)
      if (w.mshflexClaimBillSlip->TextMatrix(r, 1) == idNum) w.mshflexClaimBillSlip->setCurrentCell(r, 1);
    w.mshflexClaimBillSlip->setFocus();
    press(w, Qt::Key_Return);
  }
  // IFNULL turns a NULL nurse or status into an empty string, so a slip never printed reads {"",
  // ""}; row 0 is read, so the slip must exist.
  QStringList mark(const QString& idNum) {
    const db::Recordset rs = conn().query(
        "SELECT IFNULL(NurseID, ''), IFNULL(status, '') FROM BILLING..tbBillClaimSlip WHERE IDNum = ?", {idNum});
    return {rs.at(0, 0).toString(), rs.at(0, 1).toString()};
  }
  static int viewerCount() {
    int n = 0;
    for (QWidget* w : ui::Forms::loaded())
      if (qobject_cast<frmReportViewer*>(w)) ++n;
    return n;
  }
};

TEST_F(ClaimSlips, TheNurseReValidatesAndTheSlipIsMarkedAndShown) {
  openClaimSlips([&](frmClaimBillSLip& w) {
    // Three rows are the header plus two pending slips.
    ASSERT_EQ(w.mshflexClaimBillSlip->Rows(), 3) << "the demo's two pending slips";
    queueRevalidationAs("CLERK");
    printRowOf(w, "2612002");
    EXPECT_EQ(mark("2612002"), (QStringList{"CLERK", "P"}));
    EXPECT_EQ(mark("2612004"), (QStringList{"", ""})) << "only the row printed";
    ASSERT_TRUE(gReport);
    EXPECT_EQ(gReport->valueText(0), "2612002");
    const QString text = gReport->document(conn()).text();
    EXPECT_TRUE(text.contains("2612002")) << text.toStdString();
    EXPECT_TRUE(text.contains("Printed By")) << text.toStdString();
    EXPECT_EQ(viewerCount(), 1);
    // The printed slip keeps its row while the window stays open.
    EXPECT_EQ(w.mshflexClaimBillSlip->Rows(), 3) << "the list is not reloaded while open";

    // Printed again by another nurse: marked again, shown again.
    queueRevalidationAs("NURSE");
    printRowOf(w, "2612002");
    EXPECT_EQ(mark("2612002"), (QStringList{"NURSE", "P"}));
  });
  ui::MessageBox::clearShown();
  // Opening again reloads the list without the printed slip, leaving the header and one row.
  openClaimSlips([&](frmClaimBillSLip& w) {
    EXPECT_EQ(w.mshflexClaimBillSlip->Rows(), 2) << "a printed slip leaves the list when it opens again";
  });
}

TEST_F(ClaimSlips, ARefusedNurseMayTryAgainOrGiveUpAndNothingIsMarked) {
  openClaimSlips([&](frmClaimBillSLip& w) {
    // The answers are used in order: the first cancel, Yes to try again, the second cancel, then
    // No to give up, which makes two message boxes.
    queueRevalidationCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    printRowOf(w, "2612004");
    ASSERT_EQ(ui::MessageBox::shown().size(), 2);
    EXPECT_EQ(ui::MessageBox::last().text,
              "Invalid User Login! \r\nAre you sure you want to print this bill claim slip?");
    EXPECT_EQ(ui::MessageBox::last().title, "Confirmation");
    EXPECT_EQ(mark("2612004"), (QStringList{"", ""}));
    EXPECT_FALSE(gReport);
    EXPECT_EQ(viewerCount(), 0);
  });
}

TEST_F(ClaimSlips, WithNoSlipWaitingTheListIsBlankAndDisabled) {
  conn().execute("UPDATE BILLING..tbBillClaimSlip SET status = 'P'");
  openClaimSlips([&](frmClaimBillSLip& w) {
    // With no slip pending the grid still has two rows, the header and one blank row, and is
    // disabled.
    EXPECT_EQ(w.mshflexClaimBillSlip->Rows(), 2);
    EXPECT_FALSE(w.mshflexClaimBillSlip->isEnabled());
    EXPECT_EQ(w.mshflexClaimBillSlip->TextMatrix(1, 1), "");
  });
}

// A slip that cannot be printed stays pending (and in the main window's
// poll): the mark goes back with the error.
TEST_F(ClaimSlips, ASlipThatCannotBePrintedStaysPending) {
  QTemporaryDir noReports;
  // An empty folder holds no report file, so printing fails and the error names
  // Bill_Claim_Slip.rpt.
  reports::setProgramFolder(noReports.path());
  openClaimSlips([&](frmClaimBillSLip& w) {
    queueRevalidationAs("NURSE");
    printRowOf(w, "2612004");
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_TRUE(ui::MessageBox::last().text.contains("Bill_Claim_Slip.rpt"))
        << ui::MessageBox::last().text.toStdString();
    EXPECT_TRUE(w.isVisible());
  });
  // Checked after the window has closed: the failed print left no mark and no viewer.
  EXPECT_EQ(mark("2612004"), (QStringList{"", ""}));
  EXPECT_EQ(viewerCount(), 0);
}

TEST_F(ClaimSlips, AFailedStatementLeavesTheSlipPending) {
  openClaimSlips([&](frmClaimBillSLip& w) {
    // Each run fails a different statement of the print; the first function resets the messages
    // and answers before each run.
    const SaveSweep sweep = sweepSave(
        conn(),
        [] {
          ui::MessageBox::clearShown();
          queueRevalidationAs("NURSE");
          // A re-validation that could not be made shows its error and is
          // not tried again.
          ui::MessageBox::setNextAnswer(ui::Answer::OK);
          // OK answers the error box and No declines another re-validation.
          ui::MessageBox::setNextAnswer(ui::Answer::No);
        },
        [&](const ArmFault& arm) {
          arm();
          printRowOf(w, "2612004");
        },
        [&](int n) {
          SCOPED_TRACE(n);
          ASSERT_FALSE(ui::MessageBox::shown().isEmpty());
          EXPECT_EQ(viewerCount(), 0);
          EXPECT_TRUE(w.isVisible());
        });
    EXPECT_EQ(sweepFailures(sweep), "");
    ui::MessageBox::clearShown();  // the answers the complete run never needed
  });
  // Only the complete run marks the slip, so the nurse and "P" come from that run alone.
  EXPECT_EQ(mark("2612004"), (QStringList{"NURSE", "P"})) << "the complete run";
}

}  // namespace
