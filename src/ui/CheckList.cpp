#include "ui/CheckList.h"

#include <QSignalBlocker>
#include <algorithm>

namespace ui {

CheckList::CheckList(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (quiet_) return;
    setCurrentItem(item);
    emit Click();
  });
}

int CheckList::AddItem(const QString& text) {
  // Binary search for the place: the lists hold thousands of exams.
  int lo = 0, hi = count();
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (item(mid)->text() <= text)
      lo = mid + 1;
    else
      hi = mid;
  }
  auto* entry = new QListWidgetItem(text);
  entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
  entry->setCheckState(Qt::Unchecked);
  quiet_ = true;
  insertItem(lo, entry);
  quiet_ = false;
  return lo;
}

void CheckList::RemoveItem(int index) {
  quiet_ = true;
  delete takeItem(index);
  quiet_ = false;
}

void CheckList::Clear() {
  quiet_ = true;
  clear();
  quiet_ = false;
}

QString CheckList::List(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry ? entry->text() : QString();
}

void CheckList::setListIndex(int index) {
  setCurrentRow(index);
}

bool CheckList::Selected(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry && entry->checkState() == Qt::Checked;
}

void CheckList::setSelected(int index, bool ticked) {
  QListWidgetItem* entry = item(index);
  if (!entry) return;
  quiet_ = true;
  entry->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  quiet_ = false;
}

int CheckList::Untick(int index) {
  const QString text = List(index);
  RemoveItem(index);
  return AddItem(text);
}

}  // namespace ui
