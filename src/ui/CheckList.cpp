#include "ui/CheckList.h"

#include <QAbstractListModel>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/Guard.h"

namespace ui {

// The entries: their texts in the list's order and a tick for each. A tick
// changed through the model (the view does so for the nurse's mouse or
// Space) is reported to the list; one set from code is not (quiet_).
class CheckList::Entries : public QAbstractListModel {
 public:
  explicit Entries(CheckList& list) : QAbstractListModel(&list), list_(list) {}

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(texts_.size()); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!has(index)) return {};
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        return texts_[index.row()];
      case Qt::CheckStateRole:
        return int(ticks_[size_t(index.row())] ? Qt::Checked : Qt::Unchecked);
      default:
        return {};
    }
  }

  // As a list widget's entries: chosen, ticked, never edited in place.
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!has(index)) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!has(index) || role != Qt::CheckStateRole) return false;
    const bool ticked = value.toInt() == Qt::Checked;
    char& tick = ticks_[size_t(index.row())];
    if (bool(tick) == ticked) return true;
    tick = ticked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    list_.ticked(index.row());
    return true;
  }

  const QStringList& texts() const { return texts_; }
  bool ticked(int row) const { return row >= 0 && row < texts_.size() && ticks_[size_t(row)]; }

  void insert(int row, const QString& text) {
    beginInsertRows({}, row, row);
    texts_.insert(row, text);
    ticks_.insert(ticks_.begin() + row, 0);
    endInsertRows();
  }
  void remove(int row) {
    beginRemoveRows({}, row, row);
    texts_.removeAt(row);
    ticks_.erase(ticks_.begin() + row);
    endRemoveRows();
  }
  // The whole list anew, unticked: to the view it is a new list.
  void reset(const QStringList& texts) {
    beginResetModel();
    texts_ = texts;
    ticks_.assign(size_t(texts_.size()), 0);
    endResetModel();
  }

 private:
  bool has(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && index.row() < texts_.size();
  }

  CheckList& list_;
  QStringList texts_;
  std::vector<char> ticks_;
};

namespace {

// The texts in ascending order. Each is first told apart by its first four
// characters in one number, which orders as the characters do (a shorter
// text has zeros where it ended), so most comparisons read no text.
QStringList sortedTexts(const QStringList& texts) {
  struct Keyed {
    quint64 prefix;
    qsizetype index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(size_t(texts.size()));
  for (qsizetype i = 0; i < texts.size(); ++i) {
    const QString& text = texts[i];
    quint64 prefix = 0;
    for (qsizetype c = 0; c < 4; ++c) prefix = (prefix << 16) | (c < text.size() ? text[c].unicode() : 0);
    keyed.push_back({prefix, i});
  }
  std::sort(keyed.begin(), keyed.end(), [&texts](const Keyed& a, const Keyed& b) {
    return a.prefix != b.prefix ? a.prefix < b.prefix : texts[a.index] < texts[b.index];
  });
  QStringList sorted;
  sorted.reserve(texts.size());
  for (const Keyed& k : keyed) sorted.append(texts[k.index]);
  return sorted;
}

// The view lays out every entry at the size of one (the last; see
// setUniformItemSizes), which may be narrower than others: each entry is
// measured as wide as the widest, so that the view scrolls to the end of
// every one.
class EntryDelegate : public QStyledItemDelegate {
 public:
  explicit EntryDelegate(CheckList& list) : QStyledItemDelegate(&list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    const QString widest = list_.WidestEntry();
    const QString text = index.data(Qt::DisplayRole).toString();
    if (widest.size() > text.size()) {
      const QFontMetrics metrics(option.font);
      hint.rwidth() += qMax(0, metrics.horizontalAdvance(widest) - metrics.horizontalAdvance(text));
    }
    return hint;
  }

 private:
  const CheckList& list_;
};

}  // namespace

CheckList::CheckList(QWidget* parent) : QListView(parent), entries_(new Entries(*this)) {
  setModel(entries_);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Every entry is one line with its tick box: the view need not measure
  // each of a catalog's thousands to lay them out.
  setUniformItemSizes(true);
  setItemDelegate(new EntryDelegate(*this));
  // An entry's code is at its end: it scrolls into view, never cut to "...".
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void CheckList::ticked(int row) {
  if (quiet_) return;
  setListIndex(row);
  emit Click();
}

int CheckList::AddItem(const QString& text) {
  // Binary search for the place: the lists hold thousands of exams.
  const QStringList& texts = entries_->texts();
  const int lo = int(std::upper_bound(texts.begin(), texts.end(), text) - texts.begin());
  entries_->insert(lo, text);
  if (widestKnown_ && text.size() > widest_.size()) widest_ = text;
  return lo;
}

void CheckList::SetItems(const QStringList& texts) {
  // Entries of the same text are alike, so any sort gives AddItem's order.
  // A catalog read again is mostly the one read before: its order is known.
  if (texts != given_) {
    given_ = texts;
    sorted_ = sortedTexts(texts);
  }
  widest_.clear();
  for (const QString& text : sorted_)
    if (text.size() > widest_.size()) widest_ = text;
  widestKnown_ = true;
  entries_->reset(sorted_);
}

void CheckList::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  entries_->remove(index);
  widestKnown_ = false;
}

void CheckList::Clear() {
  entries_->reset({});
  given_.clear();
  sorted_.clear();
  widest_.clear();
  widestKnown_ = true;
}

int CheckList::ListCount() const {
  return entries_->rowCount();
}

QString CheckList::WidestEntry() const {
  if (!widestKnown_) {
    widest_.clear();
    for (const QString& text : entries_->texts())
      if (text.size() > widest_.size()) widest_ = text;
    widestKnown_ = true;
  }
  return widest_;
}

QString CheckList::List(int index) const {
  return index >= 0 && index < ListCount() ? entries_->texts()[index] : QString();
}

// As a list of one choice at a time makes an entry current: chosen alone.
void CheckList::setListIndex(int index) {
  selectionModel()->setCurrentIndex(entries_->index(index), QItemSelectionModel::ClearAndSelect);
}

bool CheckList::Selected(int index) const {
  return entries_->ticked(index);
}

void CheckList::setSelected(int index, bool ticked) {
  if (index < 0 || index >= ListCount()) return;
  quiet_ = true;
  entries_->setData(entries_->index(index), int(ticked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
  quiet_ = false;
}

int CheckList::Untick(int index) {
  if (index < 0 || index >= ListCount()) return -1;
  const QString text = List(index);
  RemoveItem(index);
  return AddItem(text);
}

namespace {

// The handler may have moved the entry (an untick adds its text back at its
// place): it is found again by its text.
void restoreTick(CheckList& list, const QString& text, bool ticked) {
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) == text && list.Selected(i) != ticked) {
      list.setSelected(i, ticked);
      return;
    }
  }
}

}  // namespace

QMetaObject::Connection connectTick(CheckList* list, QObject* receiver, std::function<void()> handler) {
  return QObject::connect(list, &CheckList::Click, receiver, [list, handler = std::move(handler)] {
    const int index = list->ListIndex();
    const QString text = list->List(index);
    const bool before = index >= 0 && !list->Selected(index);
    guarded([&] {
      try {
        handler();
      } catch (...) {
        if (index >= 0) restoreTick(*list, text, before);
        throw;
      }
    });
  });
}

}  // namespace ui
