#pragma once

// A window holding an entry grid as the entry windows hold theirs: the grid
// mshflexEntry, the editor txtEntry laid over it and the hint lblMessage.
// It is shown, so the editor is seen over its cell, and the tests type into
// the editor key by key as a nurse does.
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"

class EntryGridHost : public QWidget {
 public:
  explicit EntryGridHost(ui::EntryGridConfig config) {
    setObjectName(QStringLiteral("EntryGridHost"));
    resize(1000, 320);
    mshflexEntry = new ui::FlexGrid(this);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    mshflexEntry->setGeometry(10, 10, 980, 240);
    txtEntry = new QLineEdit(this);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(10, 270, 980, 20);
    entry = new ui::EntryGrid(*mshflexEntry, *txtEntry, *lblMessage, std::move(config));
    entry->FormatEntryGrid();
    show();
  }

  void type(const QString& text) { QTest::keyClicks(txtEntry, text); }
  void press(Qt::Key key) { QTest::keyClick(txtEntry, key); }
  // Types the text and presses Enter.
  void enter(const QString& text) {
    type(text);
    press(Qt::Key_Return);
  }
  QString cell(int row, int col) const { return mshflexEntry->TextMatrix(row, col); }
  void fill(int row, const QStringList& cells) {
    while (mshflexEntry->Rows() <= row) mshflexEntry->setRows(mshflexEntry->Rows() + 1);
    for (int c = 0; c < cells.size(); ++c)
      if (!cells[c].isNull()) mshflexEntry->setTextMatrix(row, c, cells[c]);
  }
  // The cell the editor lies over, as (column, row); (-1, -1) while it is hidden.
  QPoint editorCell() const {
    if (!txtEntry->isVisible()) return {-1, -1};
    const QPoint centre = mshflexEntry->viewport()->mapFrom(this, txtEntry->geometry().center());
    const QModelIndex at = mshflexEntry->indexAt(centre);
    return at.isValid() ? QPoint(at.column(), at.row()) : QPoint(-1, -1);
  }
  // The current cell, as (column, row).
  QPoint current() const { return {mshflexEntry->Col(), mshflexEntry->Row()}; }
  QString hint() const { return lblMessage->text(); }

  ui::FlexGrid* mshflexEntry;
  QLineEdit* txtEntry;
  QLabel* lblMessage;
  ui::EntryGrid* entry;
};
