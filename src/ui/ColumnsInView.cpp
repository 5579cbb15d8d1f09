/*
 * Shrinks a FlexGrid's wider-than-needed columns so its shown columns fit its visible width, and
 * installs a child event filter that repeats this on each resize. Each column gives up a share of
 * the excess in proportion to its spare width. The last columns cover what rounding leaves over.
 */
#include "ui/ColumnsInView.h"

#include <QEvent>
#include <QStyle>
#include <QVector>
#include <algorithm>

#include "ui/FlexGrid.h"

namespace ui {
namespace {

const QString kWatcherName = QStringLiteral("qt_columnsInView");
// A column this narrow is the old grid's way of hiding one.
constexpr int kSliver = 2;

void narrowToView(FlexGrid& grid) {
  const int scrollBar = grid.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                            ? 0
                            : grid.QWidget::style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
  const int room = grid.width() - 2 * grid.frameWidth() - scrollBar;
  int total = 0;
  QVector<int> cols;
  for (int c = 0; c < grid.columnCount(); ++c) {
    if (grid.isColumnHidden(c)) continue;
    total += grid.columnWidth(c);
    // Columns of kSliver pixels or less count in the total but never give up width.
    if (grid.columnWidth(c) > kSliver) cols.append(c);
  }
  const int over = total - room;
  if (over <= 0) return;
  QVector<int> spare;
  qint64 spareTotal = 0;
  for (int c : cols) {
    spare.append(std::max(0, grid.columnWidth(c) - grid.neededWidth(c)));
    spareTotal += spare.back();
  }
  if (spareTotal == 0) return;
  const qint64 take = std::min<qint64>(over, spareTotal);
  qint64 taken = 0;
  QVector<int> cut(cols.size());
  for (qsizetype i = 0; i < cols.size(); ++i) {
    // For example, an excess of 30 with spares of 40 and 20 (60 in all) takes 30 and cuts 20 and
    // 10.
    cut[i] = int(spare[i] * take / spareTotal);
    taken += cut[i];
  }
  // What the division left over comes from the last columns with some to give.
  for (qsizetype i = cols.size() - 1; i >= 0 && taken < take; --i) {
    // Spares of 1, 1 and 1 with 2 to take each round down to 0, so this loop takes 1 from each of
    // the last two columns.
    const int more = int(std::min<qint64>(spare[i] - cut[i], take - taken));
    cut[i] += more;
    taken += more;
  }
  for (qsizetype i = 0; i < cols.size(); ++i)
    if (cut[i] > 0) grid.setColumnWidth(cols[i], grid.columnWidth(cols[i]) - cut[i]);
}

// Narrows the grid's columns again whenever its window resizes it.
class ColumnsInView : public QObject {
 public:
  explicit ColumnsInView(FlexGrid& grid) : QObject(&grid), grid_(grid) {
    setObjectName(kWatcherName);
    grid.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &grid_ && event->type() == QEvent::Resize) narrowToView(grid_);
    return false;
  }

 private:
  FlexGrid& grid_;
};

}  // namespace

void fitColumnsInView(FlexGrid& grid) {
  // The watcher's object name marks it, so calling this again installs no second filter.
  if (!grid.findChild<QObject*>(kWatcherName, Qt::FindDirectChildrenOnly)) new ColumnsInView(grid);
  narrowToView(grid);
}

}  // namespace ui
