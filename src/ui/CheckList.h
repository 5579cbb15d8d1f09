#pragma once

#include <QListView>
#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

// A sorted list with a tick box per entry, as the exam catalogs show them:
// entries stay in ascending order of their whole text whatever order they
// are added in, so an entry removed and added again returns to its place.
// Click is emitted only when the nurse ticks or unticks an entry (mouse on
// the entry, Space); nothing done from code emits it. The entries are texts
// padded to fixed positions (description, department, code), so the list
// draws them in the system's fixed-pitch font, where the columns line up,
// and scrolls sideways to the widest entry.
//
// The entries are the list's own model (texts and ticks, no object per
// entry): a catalog of thousands is set in one change of the model.
class CheckList : public QListView {
  Q_OBJECT

 public:
  explicit CheckList(QWidget* parent = nullptr);

  // Adds one entry, unticked, at its sorted place; answers its index.
  int AddItem(const QString& text);
  // Makes these the list's entries, sorted and unticked, as Clear and then
  // AddItem for each would; a catalog of thousands is one change of the
  // list, and refilling it with the entries it holds only drops its ticks.
  void SetItems(const QStringList& texts);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  QString List(int index) const;
  // The current entry (-1: none) and its text.
  int ListIndex() const { return currentIndex().row(); }
  void setListIndex(int index);
  QString Text() const { return List(ListIndex()); }
  // Ticked or not; setting it from code does not emit Click.
  bool Selected(int index) const;
  void setSelected(int index, bool ticked);
  // The untick of the catalogs: the entry is removed and its text added
  // again, unticked, at its sorted place; answers the new index (-1, and
  // nothing changes, when there is no entry at index).
  int Untick(int index);
  // The entry of most characters: in the fixed-pitch font the widest.
  QString WidestEntry() const;

 signals:
  void Click();

 private:
  class Entries;
  // The nurse ticked or unticked the entry at row (through the view).
  void ticked(int row);
  Entries* entries_;
  bool quiet_ = false;  // true while code changes a tick
  // The texts SetItems was last given, and the same sorted.
  QStringList given_;
  QStringList sorted_;
  // The entry of most characters; found again after an entry was removed.
  mutable QString widest_;
  mutable bool widestKnown_ = true;
};

// Connects a tick handler the guarded way (ui/Guard.h). When the handler
// fails, the clicked entry gets back the tick it had before the click
// before the error is reported, so a failed order leaves the list as the
// nurse found it.
QMetaObject::Connection connectTick(CheckList* list, QObject* receiver, std::function<void()> handler);

}  // namespace ui
