// The case-rate order's corners a nurse meets around the fee grids: the
// billing date in the status bar, entry boxes that go when their grid
// scrolls, the structured discharge sheet, the second case rate's
// minimum as the tags set it, and the attending doctor's blue row.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include "app/WindowList.h"
#include "dischargeorder/CaseRateChart.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowRegistry.h"

namespace {

namespace demo = hospitaldb::demo;

using FeeAdmission = CaseRateAdmission;
const FeeAdmission kWithoutOrder{"26-0001", demo::kCaseRateDoctorsPatient};
const FeeAdmission kWithStoredSet{"26-0002", demo::kCaseRateFeesPatient};

// SetUp seeds the coded orders and starts the code search after the base setup, and TearDown drops
// the search before the base teardown, undoing the steps in reverse.
class CaseRateFeeGrids : public CaseRateChart {
 public:
  void SetUp() override {
    Chart::SetUp();
    seedCodedOrders();
    startCodeSearch();
  }
  void TearDown() override {
    gCodeSearch.reset();
    Chart::TearDown();
  }
  // Runs the script against the opened window as frmHBPSCaseRate and then unloads it, so no script
  // has to close the order itself.
  void openFees(const FeeAdmission& a, const std::function<void(frmHBPSCaseRate&)>& script) {
    openCaseRate(a, [&](QWidget& w) {
      script(static_cast<frmHBPSCaseRate&>(w));
      ui::Forms::unload(&w);
    });
  }
};

// The current cell is set before Click is emitted, so the Click reaction works on that cell.
void clickFeeCell(ui::FlexGrid& grid, int row, int col) {
  grid.setCurrentCell(row, col);
  emit grid.Click();
}

// Each character is sent as a Latin-1 key click, so a character outside Latin-1 arrives as 0;
// Return then commits the entry.
void keyIn(QLineEdit* box, const QString& text) {
  for (const QChar ch : text) QTest::keyClick(box, ch.toLatin1());
  QTest::keyClick(box, Qt::Key_Return);
}

// Patient BillingDate is set once to 17:30 and both passes read it. Without a discharge notice,
// panel 3 stays empty. With one, panel 3 shows that patient time as 05:30:00 PM, not the notice's
// OrderedDate (08:15) or Noticedate (16:05).
TEST_F(CaseRateFeeGrids, TheStatusBarShowsTheBillingDateOfAStoredOrder) {
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-11 17:30:00' WHERE IdNum = ?",
                 {kWithoutOrder.idNum});
  for (const bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "a stored order" : "no order");
    // Each pass deletes the notice first, so the second pass's insert is the only row whatever the
    // first pass left.
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?", {kWithoutOrder.idNum});
    if (stored)
      conn().execute(
          "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, "
          "Noticedate, UserID) VALUES (?, 'F', '2026-12-11 08:15:00', '2026-12-11', "
          "'2026-12-11 16:05:00', 'NURSE')",
          {kWithoutOrder.idNum});
    openFees(kWithoutOrder, [stored](frmHBPSCaseRate& o) {
      EXPECT_EQ(o.Panels[2]->text(), "BILLING DATE");
      EXPECT_EQ(o.Panels[3]->text(), stored ? "12/11/2026 05:30:00 PM" : "");
    });
  }
}

// Forty rows give each grid more rows than it shows, so moving the scroll bar to its maximum takes
// the clicked row 1 out of view.
TEST_F(CaseRateFeeGrids, AnEntryBoxGoesWhenItsGridScrolls) {
  openFees(kWithoutOrder, [](frmHBPSCaseRate& o) {
    o.mshflxPF->setRows(40);
    clickFeeCell(*o.mshflxPF, 1, 0);
    ASSERT_TRUE(o.txtEntry->isVisible());
    o.mshflxPF->verticalScrollBar()->setValue(o.mshflxPF->verticalScrollBar()->maximum());
    EXPECT_FALSE(o.txtEntry->isVisible());

    // The first search button's top is taken before the diagnosis box opens, to check later that
    // moving the box leaves the buttons where they were.
    const int buttonTop = o.cmdICDSearch[0]->y();
    o.mshflxICD->setRows(40);
    o.mshflxICD->setCurrentCell(1, 1);
    emit o.mshflxICD->Click();
    ASSERT_TRUE(o.txtDiagEntry->isVisible());
    o.mshflxICD->verticalScrollBar()->setValue(o.mshflxICD->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();  // it follows its cell once the scrolling is over
    EXPECT_FALSE(o.txtDiagEntry->isVisible());
    EXPECT_EQ(o.cmdICDSearch[0]->y(), buttonTop) << "the search buttons stay put";
  });
}

// The NewDischargeMedication setup entry is set before the order opens. The script registered with
// Modal::onNext reads the sheet's SetIDNo property and the global flag, then unloads the sheet. A
// pending count of 0 afterwards shows the sheet really opened and took the script.
TEST_F(CaseRateFeeGrids, TheSheetButtonOpensTheStructuredSheetOnThePatient) {
  setUp("NewDischargeMedication", "1");
  openFees(kWithoutOrder, [](frmHBPSCaseRate& o) {
    QString idNo;
    bool forPatient = false;
    ui::Modal::onNext(QStringLiteral("frmDCRInstructionMedicationSheetNew"), [&](QWidget& sheet) {
      idNo = sheet.property("SetIDNo").toString();
      forPatient = gOpenDischargeSheetForPatient;
      ui::Forms::unload(&sheet);
    });
    o.btnDischargeMedication->click();
    EXPECT_EQ(idNo, kWithoutOrder.idNum);
    EXPECT_TRUE(forPatient);
    EXPECT_TRUE(o.isVisible());
    EXPECT_EQ(ui::Modal::pendingScripts(), 0);
  });
}

// The stored set makes 1200 the minimum. Typing 1199 for doctor D004 brings the message with 1,200
// and leaves the cell empty. After the jaundice row (ICD row 2) is untagged through its popup
// menu, the minimum is 0 and 100 is written.
TEST_F(CaseRateFeeGrids, TheSecondCaseRateMinimumFollowsItsTag) {
  openFees(kWithStoredSet, [](frmHBPSCaseRate& o) {
    ASSERT_EQ(o.SecondCaseRatePF, 1200) << "the jaundice row is the stored second case rate";
    ui::FlexGrid& grid = *o.flxCaseRate2Dr;
    grid.setTextMatrix(1, 0, "D004");
    grid.setTextMatrix(1, 1, "TAN, ROSA UY");
    clickFeeCell(grid, 1, 2);
    o.txtCase2Dr->clear();
    keyIn(o.txtCase2Dr, "1199");
    EXPECT_EQ(ui::MessageBox::last().text, "The total amount for 'Case Rate 2 Doctor' must not be less than 1,200.");
    EXPECT_EQ(grid.TextMatrix(1, 2), "");

    // Untagged, the row sets no minimum.
    ui::Modal::onNext(QStringLiteral("mnuPop"), [](QWidget& w) {
      static_cast<QMenu&>(w).findChild<QAction*>(QStringLiteral("mnuUntag"))->trigger();
    });
    const QRect jaundice = o.mshflxICD->visualRect(o.mshflxICD->model()->index(2, 3));
    emit o.mshflxICD->customContextMenuRequested(jaundice.center());
    EXPECT_EQ(o.SecondCaseRatePF, 0);
    // The grid is enabled and the doctor cells refilled, so the second entry starts from the same
    // row state as the first.
    grid.setEnabled(true);
    grid.setTextMatrix(1, 0, "D004");
    grid.setTextMatrix(1, 1, "TAN, ROSA UY");
    // Earlier messages are cleared, so the emptiness check covers only the 100 entry.
    ui::MessageBox::clearShown();
    clickFeeCell(grid, 1, 2);
    o.txtCase2Dr->clear();
    keyIn(o.txtCase2Dr, "100");
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    EXPECT_EQ(grid.TextMatrix(1, 2), "100");
  });
}

// The row is emptied and painted black first, so any blue can only come from the entry. The
// lower-case code d002 resolves to the attending doctor, and all three cells turn blue. d013,
// typed over the selected text, gives another doctor whose name cell stays black.
TEST_F(CaseRateFeeGrids, TheAttendingDoctorTypedByCodeIsShownInBlue) {
  openFees(kWithoutOrder, [](frmHBPSCaseRate& o) {
    ui::FlexGrid& grid = *o.flxCaseRate1Dr;
    for (int c = 0; c < 3; ++c) grid.setTextMatrix(1, c, QString());
    for (int c = 0; c < 3; ++c) grid.setCellForeColor(1, c, QColor(Qt::black));
    clickFeeCell(grid, 1, 0);
    keyIn(o.txtCase1Dr, "d002");
    EXPECT_EQ(grid.TextMatrix(1, 1), "LIM, GRACE TAN");
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.CellForeColor(1, c), QColor(0, 0, 255)) << c;
    clickFeeCell(grid, 1, 0);
    o.txtCase1Dr->selectAll();
    keyIn(o.txtCase1Dr, "d013");
    EXPECT_EQ(grid.TextMatrix(1, 1), "FLORES, IRENE CASTRO");
    EXPECT_EQ(grid.CellForeColor(1, 1), QColor(Qt::black)) << "another doctor's row is not blue";
  });
}

}  // namespace
