#include "ui/CheckList.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/Guard.h"

namespace ui {
namespace {

// An entry with its tick box from the start: unticked until a tick is
// set, without a value stored for it (a catalog makes thousands).
class Entry : public QListWidgetItem {
 public:
  explicit Entry(const QString& text) : QListWidgetItem(text) { setFlags(flags() | Qt::ItemIsUserCheckable); }
  QVariant data(int role) const override {
    QVariant value = QListWidgetItem::data(role);
    if (role == Qt::CheckStateRole && !value.isValid()) return int(Qt::Unchecked);
    return value;
  }
};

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

CheckList::CheckList(QWidget* parent) : QListWidget(parent) {
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Every entry is one line with its tick box: the view need not measure
  // each of a catalog's thousands to lay them out.
  setUniformItemSizes(true);
  setItemDelegate(new EntryDelegate(*this));
  // An entry's code is at its end: it scrolls into view, never cut to "...".
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
  quiet_ = true;
  insertItem(lo, new Entry(text));
  quiet_ = false;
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
  const QStringList& sorted = sorted_;
  widest_.clear();
  for (const QString& text : sorted)
    if (text.size() > widest_.size()) widest_ = text;
  widestKnown_ = true;
  quiet_ = true;
  {
    // The entries there take the new texts (a text that is already there
    // costs nothing), and the list tells its view once, at the end: to the
    // view it is a new list.
    const QSignalBlocker blocker(model());
    while (count() > sorted.size()) delete takeItem(count() - 1);
    for (int i = 0; i < sorted.size(); ++i) {
      QListWidgetItem* entry = item(i);
      if (!entry) {
        addItem(new Entry(sorted[i]));
        continue;
      }
      if (entry->text() != sorted[i]) entry->setText(sorted[i]);
      if (entry->checkState() != Qt::Unchecked) entry->setCheckState(Qt::Unchecked);
    }
  }
  reset();
  quiet_ = false;
}

void CheckList::RemoveItem(int index) {
  quiet_ = true;
  delete takeItem(index);
  quiet_ = false;
  widestKnown_ = false;
}

void CheckList::Clear() {
  quiet_ = true;
  clear();
  given_.clear();
  sorted_.clear();
  quiet_ = false;
  widest_.clear();
  widestKnown_ = true;
}

QString CheckList::WidestEntry() const {
  if (!widestKnown_) {
    widest_.clear();
    for (int i = 0; i < count(); ++i)
      if (const QString text = item(i)->text(); text.size() > widest_.size()) widest_ = text;
    widestKnown_ = true;
  }
  return widest_;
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
  if (!item(index)) return -1;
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
