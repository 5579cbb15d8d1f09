#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <optional>

class QAbstractItemView;
class QWidget;

namespace ui {

// The line a nurse chose in a list whose buttons act on the current row,
// kept while the list is loaded again: the current line's key (the texts
// of its key columns, and which of the lines with those texts it is) is
// read before the reload and looked for after it. Found, that line is
// current again and the buttons stay as they were; gone, no row is
// current and the buttons are disabled until a row is chosen, so that no
// button acts on a line the nurse did not choose. A list with no current
// line before keeps the one its loading made current. Works on any item
// view; a FlexGrid's fixed rows are never a line.
class ChosenRow {
  struct Key {
    QStringList texts;
    int nth = 0;  // among the lines above it with the same texts
  };

 public:
  ChosenRow(QAbstractItemView& list, QList<int> keyColumns, QList<QWidget*> rowButtons);

  // Held while the list is loaded again: made, it reads the current
  // line's key; going, it makes that line current again or, when it is
  // gone, no line (the buttons disabled), however the loading ended.
  //   const ui::ChosenRow::Reload keep(*postedRow_);
  class Reload {
   public:
    explicit Reload(ChosenRow& chosen);
    ~Reload();
    Reload(const Reload&) = delete;
    Reload& operator=(const Reload&) = delete;

   private:
    ChosenRow& chosen_;
    std::optional<Key> key_;
    int col_;
  };
  // The current line's row; -1 when no line is current (a FlexGrid's
  // Row() answers its first row then).
  int row() const;

 private:
  int firstRow() const;
  QStringList textsOf(int row) const;
  std::optional<Key> keyOf(int row) const;
  int rowOf(const Key& key) const;
  void choose(int row, int col);
  void findAgain(const std::optional<Key>& key, int col);

  QPointer<QAbstractItemView> list_;
  QList<int> keyColumns_;
  QList<QPointer<QWidget>> buttons_;
};

}  // namespace ui
