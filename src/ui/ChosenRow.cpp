/*
 * Remembers an item view's current line by the texts of its key columns and its rank among lines
 * with equal texts. A Reload reads that key when it is made and calls findAgain when it goes.
 * findAgain makes the matching line current again, or clears the current index and disables the
 * row buttons. Rows are counted from below a FlexGrid's fixed rows.
 */
#include "ui/ChosenRow.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <utility>

#include "ui/FlexGrid.h"

namespace ui {

ChosenRow::ChosenRow(QAbstractItemView& list, QList<int> keyColumns, QList<QWidget*> rowButtons)
    : list_(&list), keyColumns_(std::move(keyColumns)) {
  for (QWidget* button : rowButtons) buttons_.append(button);
}

int ChosenRow::firstRow() const {
  const auto* grid = qobject_cast<const FlexGrid*>(list_.data());
  return grid ? grid->FixedRows() : 0;
}

int ChosenRow::row() const {
  if (!list_) return -1;
  const QModelIndex current = list_->currentIndex();
  return current.isValid() && current.row() >= firstRow() ? current.row() : -1;
}

QStringList ChosenRow::textsOf(int row) const {
  const QAbstractItemModel& model = *list_->model();
  QStringList texts;
  for (const int col : keyColumns_)
    texts << (col < model.columnCount() ? model.index(row, col).data().toString() : QString());
  return texts;
}

std::optional<ChosenRow::Key> ChosenRow::keyOf(int row) const {
  if (row < 0) return std::nullopt;
  Key key{textsOf(row), 0};
  // Only equal lines above count: if rows 2 and 5 have the same texts, row 5 gets nth 1, and rowOf
  // later answers the second such row.
  for (int r = firstRow(); r < row; ++r)
    if (textsOf(r) == key.texts) ++key.nth;
  return key;
}

int ChosenRow::rowOf(const Key& key) const {
  int nth = 0;
  for (int r = firstRow(); r < list_->model()->rowCount(); ++r)
    if (textsOf(r) == key.texts && nth++ == key.nth) return r;
  return -1;
}

// On the column that was current, a FlexGrid's fixed columns aside.
void ChosenRow::choose(int row, int col) {
  const QAbstractItemModel& model = *list_->model();
  if (const auto* grid = qobject_cast<const FlexGrid*>(list_.data())) col = qMax(col, grid->FixedCols());
  col = qBound(0, col, model.columnCount() - 1);
  list_->setCurrentIndex(model.index(row, col));
}

ChosenRow::Reload::Reload(ChosenRow& chosen)
    : chosen_(chosen),
      key_(chosen.list_ ? chosen.keyOf(chosen.row()) : std::nullopt),
      col_(chosen.list_ ? chosen.list_->currentIndex().column() : -1) {}

ChosenRow::Reload::~Reload() {
  chosen_.findAgain(key_, col_);
}

void ChosenRow::findAgain(const std::optional<Key>& key, int col) {
  if (!key || !list_) return;
  if (const int found = rowOf(*key); found >= 0) {
    choose(found, col);
    return;
  }
  // Both are cleared, because clearing the selection alone leaves a current index that row() would
  // still answer.
  list_->selectionModel()->clearCurrentIndex();
  list_->clearSelection();
  for (const QPointer<QWidget>& button : buttons_)
    if (button) button->setEnabled(false);
}

}  // namespace ui
