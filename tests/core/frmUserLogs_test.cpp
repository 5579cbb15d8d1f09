#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include "core/Globals.h"
#include "core/ReportWindowTest.h"
#include "reports/frmUserLogs.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "support/WholeTexts.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

class UserLogsWindow : public ReportWindowTest {
 protected:
  static void show() { ui::Forms::get<frmUserLogs>().showModal(); }
};

TEST_F(UserLogsWindow, ShowsEveryTextWholeInBothModes) {
  ui::Modal::onNext("frmUserLogs", [](QWidget& w) {
    expectTextsWhole(w);
    EXPECT_FALSE(child<QGroupBox>(w, "fUser")->isVisibleTo(&w)) << "one frame at a time";
    child<QRadioButton>(w, "Option1_1")->click();
    expectTextsWhole(w);
    auto* user = child<QGroupBox>(w, "fUser");
    EXPECT_LE(user->geometry().right(), w.width()) << "the user frame now lies inside the window";
  });
  show();
}

// Enter views in the mode shown, from the type box or a date as from the
// link; Esc closes. Tab goes through the controls of the mode shown (into
// the two modes at the chosen one, whose arrows switch the mode).
TEST_F(UserLogsWindow, EnterViewsInTheModeShownAndEscCloses) {
  ui::Modal::onNext("frmReportMedicationsheet", [](QWidget& w) { EXPECT_EQ(w.windowTitle(), "Nurse Log"); });
  ui::Modal::onNext("frmUserLogs", [](QWidget& w) {
    EXPECT_EQ(tabWalk(w, child<QWidget>(w, "Option1_0")),
              QStringList({"Option1_0", "cboTransactions", "dtpStartDate", "dtpEndDate", "lblSearch", "lblClose"}));
    child<QWidget>(w, "cboTransactions")->setFocus();
    typeHere(w, "Send Request");
    pressKey(w, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible()) << "the window stays for the next report";
    EXPECT_EQ(child<QComboBox>(w, "cboTransactions")->count(), 8) << "Enter adds no type";

    child<QWidget>(w, "Option1_0")->setFocus();
    pressKey(w, Qt::Key_Right);
    EXPECT_TRUE(child<QRadioButton>(w, "Option1_1")->isChecked());
    EXPECT_TRUE(child<QGroupBox>(w, "fUser")->isEnabled()) << "the arrow switched to the user mode";
    EXPECT_EQ(tabWalk(w, child<QWidget>(w, "Option1_1")),
              QStringList({"Option1_1", "cmdSearch", "dtpStartUser", "dtpEndUser", "lblViewUser", "lblClose"}));
    child<QWidget>(w, "dtpStartUser")->setFocus();
    pressKey(w, Qt::Key_Return);  // nobody chosen yet
    EXPECT_EQ(ui::MessageBox::last().text, "Please select employee.");
    pressKey(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  show();
  EXPECT_EQ(ui::Modal::shownLog(), QStringList({"frmUserLogs", "frmReportMedicationsheet"}));
}

// Esc or Enter on the real "Please select transaction type." answers the
// box only: the window stays, and the nurse types the type and views.
TEST_F(UserLogsWindow, EscOrEnterOnTheRealBoxLeavesTheWindow) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    RealMessageBoxes boxes;
    boxes.pressOnNext(key);
    ui::Modal::onNext("frmReportMedicationsheet", [](QWidget&) {});
    ui::Modal::onNext("frmUserLogs", [](QWidget& w) {
      child<QWidget>(w, "cboTransactions")->setFocus();
      pressKey(w, Qt::Key_Return);
      ASSERT_TRUE(w.isVisible());
      typeHere(w, "change diet");
      pressKey(w, Qt::Key_Return);
      pressKey(w, Qt::Key_Escape);
    });
    show();
    EXPECT_EQ(boxes.answered(), QStringList{"Please select transaction type."});
    EXPECT_EQ(ui::Modal::shownLog().count("frmReportMedicationsheet"), 1);
    ui::Modal::clear();
  }
}

}  // namespace
