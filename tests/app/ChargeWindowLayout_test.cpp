// The charge windows inside the main window on the ward's 1366x768 screen:
// the posted list of a patient with many lines shares its row with the
// Reprint, Revoke and Close Tank buttons and the tank legend, and never
// runs under them, whether the window is maximised or not; the receivable
// update's entry box lies on its cell once the window has maximised itself.
#include <QGroupBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <memory>

#include "WardScreen.h"
#include "charges/ChargeWindowTest.h"
#include "receivables/ReceivableWindowTest.h"

namespace {

template <class Window>
class OnTheWardScreen : public Window {
 protected:
  void SetUp() override {
    Window::SetUp();
    this->hospital("isallowopenclosetank", 1);
    // The main window maximised, as the program shows it.
    main_ = std::make_unique<QMainWindow>();
    area_ = new QMdiArea;
    main_->setCentralWidget(area_);
    main_->setGeometry(kWorkArea.adjusted(0, kMaximisedTitleBar, 0, 0));
    main_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    ui::Forms::setMdiArea(area_);
  }
  void TearDown() override {
    Window::TearDown();
    main_.reset();
  }

  // Where a control lies in the main window.
  QRect placed(const QWidget& w) const { return QRect(w.mapTo(main_.get(), QPoint()), w.size()); }

  // The faults of the list's row: a control beside the list that the list
  // overlaps, or one cut off by the work area's right edge.
  QStringList faults(frmCharge& w) const {
    QStringList found;
    const QRect list = placed(*w.MSHFlexList);
    const QRect room = placed(*area_->viewport());
    for (QWidget* side :
         std::initializer_list<QWidget*>{w.cmdOption[0], w.cmdOption[1], w.cmdCloseTank, w.frOxLegend}) {
      if (!side->isVisible()) continue;
      const QRect at = placed(*side);
      if (list.intersects(at))
        found << QStringLiteral("the list (%1 to %2) runs under %3 (%4 to %5)")
                     .arg(list.left())
                     .arg(list.right())
                     .arg(side->objectName())
                     .arg(at.left())
                     .arg(at.right());
      if (!room.contains(at)) found << side->objectName() + QStringLiteral(" is cut off by the work area");
    }
    return found;
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QTest::qWait(10);
    }
  }

  std::unique_ptr<QMainWindow> main_;
  QMdiArea* area_ = nullptr;
};

using ChargeWindowOnTheWardScreen = OnTheWardScreen<charges_test::ChargeWindow>;
using ReceivableWindowOnTheWardScreen = OnTheWardScreen<receivables_test::ReceivableWindow>;

TEST_F(ChargeWindowOnTheWardScreen, ThePostedListLeavesItsButtonsAndLegendTheirRoom) {
  frmCharge& w = openCharges(hospitaldb::demo::kPostedChargesHospNum, hospitaldb::demo::kPostedChargesPatient);
  QMdiSubWindow* sub = w.subWindow();
  ASSERT_NE(sub, nullptr);
  ASSERT_GT(w.MSHFlexList->Rows(), 2) << "the patient has posted lines";

  struct State {
    const char* what;
    void (QMdiSubWindow::*show)();
  } const states[] = {
      {"maximised", &QMdiSubWindow::showMaximized},
      {"not maximised", &QMdiSubWindow::showNormal},
  };
  for (const State& s : states) {
    SCOPED_TRACE(s.what);
    (sub->*s.show)();
    settle();
    w.ListPostedCharges();
    settle();
    const QStringList found = faults(w);
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("; ")).toStdString();
    EXPECT_GE(w.MSHFlexList->width(), 600) << "the list keeps most of the row";
  }
}

}  // namespace

// The window maximises itself a moment after it opens, which moves its
// grid: the entry box must go with row 1's first cell, not stay where the
// grid's heading now is.
TEST_F(ReceivableWindowOnTheWardScreen, TheEntryBoxLiesOnItsCellAfterTheWindowMaximisesItself) {
  // As the main menu's entry opens it.
  frmRecievable& w = ui::Forms::get<frmRecievable>();
  w.showChild();
  QMdiSubWindow* sub = w.subWindow();
  ASSERT_NE(sub, nullptr);
  const QRect before = placed(*w.mshflexEntry);
  QTRY_VERIFY_WITH_TIMEOUT(sub->isMaximized(), 2000);
  settle();
  ASSERT_NE(placed(*w.mshflexEntry), before) << "the grid moved or grew as the window maximised";
  ASSERT_TRUE(w.txtEntry->isVisible());
  const QRect cell = w.mshflexEntry->visualRect(w.mshflexEntry->model()->index(1, 1));
  const QPoint cellAt = w.mshflexEntry->viewport()->mapTo(main_.get(), cell.topLeft());
  const QRect box = placed(*w.txtEntry);
  EXPECT_LE(std::abs(box.top() - cellAt.y()), 3) << "box at " << box.top() << ", row 1 at " << cellAt.y();
  EXPECT_LE(std::abs(box.left() - cellAt.x()), 3) << "box at " << box.left() << ", cell at " << cellAt.x();
}
