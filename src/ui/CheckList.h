#pragma once

#include <QListWidget>
#include <QString>

namespace ui {

// A sorted list with a tick box per entry, as the exam catalogs show them:
// entries stay in ascending order of their whole text whatever order they
// are added in, so an entry removed and added again returns to its place.
// Click is emitted only when the nurse ticks or unticks an entry (mouse on
// the entry, Space); nothing done from code emits it.
class CheckList : public QListWidget {
  Q_OBJECT

 public:
  explicit CheckList(QWidget* parent = nullptr);

  // Adds one entry, unticked, at its sorted place; answers its index.
  int AddItem(const QString& text);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return count(); }
  QString List(int index) const;
  // The current entry (-1: none) and its text.
  int ListIndex() const { return currentRow(); }
  void setListIndex(int index);
  QString Text() const { return List(ListIndex()); }
  // Ticked or not; setting it from code does not emit Click.
  bool Selected(int index) const;
  void setSelected(int index, bool ticked);
  // The untick of the catalogs: the entry is removed and its text added
  // again, unticked, at its sorted place; answers the new index.
  int Untick(int index);

 signals:
  void Click();

 private:
  bool quiet_ = false;  // true while code changes a tick
};

}  // namespace ui
