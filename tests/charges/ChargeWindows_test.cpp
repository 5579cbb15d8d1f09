// The charge pickers and lists by the keyboard: the package list shows a
// package's items for the arrow keys and Enter as for a click, Tab never
// sticks in a grid, Esc closes each window, the claim slips show their
// columns whole, and a list that cannot be read is reported.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "charges/frmChargeSlipVerification.h"
#include "charges/frmClaimBillSLip.h"
#include "charges/frmListPackage.h"
#include "support/FailedLoad.h"
#include "support/GridColumns.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

class ChargeWindows : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    gStationID = QStringLiteral("TAV");  // the nursery's rooms
  }

  template <class T>
  static void open(ui::ModalScript script, const std::function<void(T&)>& prepare = {}) {
    T& window = ui::Forms::get<T>();
    ui::Modal::onNext(window.objectName(), std::move(script));
    if (prepare) prepare(window);
    window.showModal();
  }

  // The package list as the main menu's "View Packages" shows it.
  static void openPackages(ui::ModalScript script) {
    open<frmListPackage>(std::move(script), [](frmListPackage& w) { w.cmdOption[1]->hide(); });
  }

  // The descriptions in the items grid; none before a package is bound.
  static QStringList items(QWidget& w) {
    constexpr int kDescription = 4;
    auto* grid = child<ui::FlexGrid>(w, "mshflexPackageItems");
    QStringList texts;
    if (grid->Cols() <= kDescription) return texts;
    for (int row = 1; row < grid->Rows(); ++row) texts << grid->TextMatrix(row, kDescription);
    return texts;
  }
};

TEST_F(ChargeWindows, TheChargeSlipSettingShowsTheCounterAndClosesOnEsc) {
  open<frmChargeSlipVerification>([](QWidget& w) {
    EXPECT_EQ(child<QLineEdit>(w, "txtChargeSlip")->text(), "1001");
    makeActive(w);
    EXPECT_EQ(tabRound(w), QStringList({"txtChargeSlip", "lblExit_1", "lblExit_0"}))
        << "the station search is for users of every station";
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
}

TEST_F(ChargeWindows, TheClaimSlipsShowTheirColumnsWholeAndCloseOnEsc) {
  conn().execute(
      "UPDATE PATIENT_DATA..tbMaster SET FirstName = 'BABY GIRL WITH A LONG GIVEN NAME' "
      "WHERE HospNum = '26-0004'");
  open<frmClaimBillSLip>([](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "mshflexClaimBillSlip");
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(2, 1), "2612004");
    EXPECT_EQ(cutColumns(*grid), QStringList());
    EXPECT_LE(grid->columnViewportPosition(grid->Cols() - 1) + grid->columnWidth(grid->Cols() - 1),
              grid->viewport()->width())
        << "the window is wide enough for every column";
    makeActive(w);
    EXPECT_EQ(tabRound(w), QStringList({"mshflexClaimBillSlip", "lblExit_0"}));
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
}

TEST_F(ChargeWindows, TheArrowKeysAndEnterShowAPackagesItemsAsAClickDoes) {
  openPackages([](QWidget& w) {
    makeActive(w);
    EXPECT_EQ(focusName(w), "mshflexPackage") << "the packages take the keys as the list opens";
    auto* packages = child<ui::FlexGrid>(w, "mshflexPackage");
    ASSERT_EQ(packages->Row(), 1);
    EXPECT_EQ(packages->TextMatrix(1, 2), "NEWBORN HEARING SCREENING PACKAGE");
    EXPECT_EQ(items(w), QStringList()) << "nothing shown before a choice";

    press(w, Qt::Key_Return);
    EXPECT_EQ(items(w), QStringList({"HEARING SCREENING"}));
    EXPECT_TRUE(w.isVisible());

    press(w, Qt::Key_Down);
    EXPECT_EQ(items(w), QStringList({"DIAPER NEWBORN", "NURSERY CARE PER DAY", "VITAMIN K 1MG/0.5ML AMPULE"}));
    EXPECT_EQ(cutColumns(*packages), QStringList());
    EXPECT_EQ(cutColumns(*child<ui::FlexGrid>(w, "mshflexPackageItems")), QStringList());

    EXPECT_EQ(tabRound(w), QStringList({"mshflexPackage", "mshflexPackageItems", "cmdOption_0"}))
        << "without Accept, from the packages to their items to Close";
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(ChargeWindows, WithAcceptShownTabReachesItBeforeClose) {
  open<frmListPackage>([](QWidget& w) {
    makeActive(w);
    press(w, Qt::Key_Return);
    EXPECT_TRUE(child<QPushButton>(w, "cmdOption_1")->isEnabled()) << "the package has items";
    EXPECT_EQ(tabRound(w), QStringList({"mshflexPackage", "mshflexPackageItems", "cmdOption_1", "cmdOption_0"}));
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
}

// Each window reads its list as it loads; a list that cannot be read is
// reported with the IT notice, and the window still opens and closes on Esc.
TEST_F(ChargeWindows, AListThatCannotBeReadIsReportedAndTheWindowStillCloses) {
  const struct {
    const char* window;
    std::function<void(ui::ModalScript)> openWindow;
  } cases[] = {
      {"frmChargeSlipVerification", [](ui::ModalScript s) { open<frmChargeSlipVerification>(std::move(s)); }},
      {"frmClaimBillSLip", [](ui::ModalScript s) { open<frmClaimBillSLip>(std::move(s)); }},
      {"frmListPackage", openPackages},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    expectFailedLoadReported(conn(), c.openWindow);
  }
}

}  // namespace
