#include "orders/OrdersTab.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimer>
#include <cmath>

#include "chart/frmFinal.h"
#include "core/Globals.h"
#include "core/modSettings.h"
#include "hospitaldb/Codes.h"
#include "orders/Catalogs.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/QuietStep.h"
#include "orders/modOrders.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/NoRedraw.h"

namespace {

// The action-bar buttons the re-initialisation switches.
constexpr int kRoomTransfer = 4;
constexpr int kDischargeInstructions = 12;  // "Dcr. Instructions/Home Care Plan"

constexpr int kOrderColumns = OrderRow::kColumns;
constexpr int kFixedColumnTwips = 1;

QString ordersHeadings() {
  return QStringLiteral(" |<DEPT|<CODE|<DESCRIPTION") + QString(38, QLatin1Char(' ')) +
         QStringLiteral("|QTY|<AMOUNT|<SECTION|STAT|<REMARKS|LIST|STRING|INDEX|SPECIMEN|TRANSPLANT|DIALYSIS");
}

QString profileHeadings() {
  return QStringLiteral(" |<ExamID|<ExamName") + QString(25, QLatin1Char(' ')) +
         QStringLiteral("|<ProfileID|<ProfileName") + QString(22, QLatin1Char(' '));
}

// W/13 + extra twips, W being the grid's own width in twips, to a whole
// number of twips (halves to even, which a width of whole pixels never
// meets).
int shareOfWidth(const ui::FlexGrid& grid, int extraTwips) {
  const double w = double(grid.width()) * ui::kTwipsPerPixel;
  return int(std::nearbyint(w / 13.0 + extraTwips));
}

// The widths of columns 0 to 16 that follow the grid's width; 17 and 18
// (reason and requesting doctor) keep theirs.
void setOrdersColumnWidths(ui::FlexGrid& grid, bool showAmount) {
  using C = OrderRow::Column;
  const int narrow = shareOfWidth(grid, 500);
  grid.setColWidth(0, kFixedColumnTwips);
  grid.setColWidth(C::DESCRIPTION, kFixedColumnTwips + 4000);
  for (const C c : {C::DEPT, C::CODE, C::QTY}) grid.setColWidth(c, narrow);
  grid.setColWidth(C::AMOUNT, showAmount ? narrow : 0);
  for (const C c : {C::SECTION, C::STAT}) grid.setColWidth(c, narrow);
  grid.setColWidth(C::REMARKS, shareOfWidth(grid, 3000));
  for (int c = C::LIST; c <= C::PORTABLE; ++c) grid.setColWidth(c, 0);
}

// The grid's state between re-initialisations, kept on the grid itself:
// whether it has been shown, whether its widths wait for that, and whether
// the amount column shows.
const char* const kShownOnce = "ordersGridShownOnce";
const char* const kWidthsPending = "ordersGridWidthsPending";
const char* const kShowAmount = "ordersGridShowAmount";

// A grid that has never been shown has no width of its own yet (the chart
// lays out its tabs as it first shows): its widths are set again, from the
// width it has once the window has finished showing, when the events of
// the showing are through. Resizing it later changes nothing, as after any
// re-initialisation.
class WidthsAtFirstShow : public QObject {
 public:
  explicit WidthsAtFirstShow(ui::FlexGrid& grid) : QObject(&grid) { grid.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* grid = static_cast<ui::FlexGrid*>(watched);
      grid->removeEventFilter(this);
      grid->setProperty(kShownOnce, true);
      QTimer::singleShot(0, grid, [grid] {
        grid->setProperty(kWidthsPending, false);
        ui::guarded([grid] { setOrdersColumnWidths(*grid, grid->property(kShowAmount).toBool()); });
      });
      deleteLater();
    }
    return false;
  }
};

void setWidthsAtFirstShow(ui::FlexGrid& grid, bool showAmount) {
  grid.setProperty(kShowAmount, showAmount);
  if (grid.isVisible() || grid.property(kShownOnce).toBool() || grid.property(kWidthsPending).toBool()) return;
  grid.setProperty(kWidthsPending, true);
  new WidthsAtFirstShow(grid);
}

// Step 3: the orders grid emptied to its one blank row and laid out; the
// settings are reloaded in its middle, as the amount column follows one.
void layOutOrdersGrid(ui::FlexGrid& grid) {
  const ui::NoRedraw noRedraw(&grid);
  grid.Clear();
  grid.setRows(2);
  grid.setCols(kOrderColumns);
  const int reasonWidth = grid.ColWidth(OrderRow::REASON);
  const int doctorWidth = grid.ColWidth(OrderRow::REQDOCTOR);
  grid.setFormatString(ordersHeadings());  // heads columns 0 to 14 and leaves only those
  grid.setCols(kOrderColumns);
  grid.setColWidth(OrderRow::REASON, reasonWidth);
  grid.setColWidth(OrderRow::REQDOCTOR, doctorWidth);
  runQuietly(LoadSettings);
  setOrdersColumnWidths(grid, gIsShowAmount);
  setWidthsAtFirstShow(grid, gIsShowAmount);
  grid.verticalHeader()->setMinimumSectionSize(grid.rowHeight(1));
}

// Step 4: the hidden profile grid, one blank row.
void layOutProfileGrid(ui::FlexGrid& grid) {
  grid.Clear();
  grid.setRows(2);
  grid.setFormatString(profileHeadings());
  int col = 0;
  for (const int twips : {kFixedColumnTwips, 700, 2000, 700, 2000}) grid.setColWidth(col++, twips);
}

}  // namespace

// The reports list (the first step) is the chart's own, refilled by
// frmFinal::Form_Initialize before it runs this.
void Form_Initialize(frmFinal& chart) {
  OrdersPage& page = OrdersPage::of(chart);
  runQuietly([] {
    gLabSpecimen = QStringLiteral("0");
    gTransplantID = QStringLiteral("0");
    gDialysisID = QStringLiteral("0");
  });
  runQuietly([&] { layOutOrdersGrid(*page.mshflexOrders); });
  runQuietly([&] { layOutProfileGrid(*page.mshflexProfileList); });
  runQuietly([] {
    gSameExamRequestedText = QStringLiteral("The same exam had been requested at...");
    gExamStillPendingText = QStringLiteral("   and it is pending.");
  });
  // Each list is emptied as it is filled again: refilled with what it
  // holds, a list of thousands only loses its ticks.
  runQuietly([&] { LoadCatalogs(chart); });
  runQuietly([&] {
    if (gClientName == QLatin1String(codes::site::kRIQ)) chart.EnableDoor(kDischargeInstructions, true);
  });
  runQuietly([&] {
    if (gNoRoomTransfer) chart.EnableDoor(kRoomTransfer, false);
  });
}

void ConnectOrdersTab(frmFinal& chart) {
  OrdersPage& page = OrdersPage::of(chart);
  const auto removeCurrentRow = [&chart] { mshflexOrders_DblClick(chart); };
  ui::connectGuarded(page.mshflexOrders, &ui::FlexGrid::DblClick, &chart, removeCurrentRow);
  ui::connectGuarded(page.cmdDelete, &QPushButton::clicked, &chart, removeCurrentRow);
}
