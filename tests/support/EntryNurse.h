#pragma once

// The nurse at a window worked through the entry grid (the department
// request entry, the pharmacy and supply request entries): keys typed into
// the floating editor, what the grid and the boxes show, and the
// requesting doctor a save asks for.
#include <QLineEdit>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <initializer_list>

#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

class EntryNurse {
 public:
  EntryNurse(ui::FlexGrid& grid, QLineEdit& editor) : grid_(grid), editor_(editor) {}

  void type(const QString& text) const { QTest::keyClicks(&editor_, text); }
  void press(Qt::Key key) const { QTest::keyClick(&editor_, key); }
  void enter(const QString& text) const {
    type(text);
    press(Qt::Key_Return);
  }
  // Replaces the editor's text, as typing over the selected text does.
  void retype(const QString& text) const {
    editor_.selectAll();
    enter(text);
  }
  QString cell(int row, int col) const { return grid_.TextMatrix(row, col); }
  QStringList cells(int row, std::initializer_list<int> cols) const {
    QStringList texts;
    for (int c : cols) texts << cell(row, c);
    return texts;
  }
  int rows() const { return grid_.Rows() - 1; }
  // The cell the editor is over, as (column, row); (-1, -1) while hidden.
  QPoint editor() const {
    if (!editor_.isVisible()) return {-1, -1};
    return {grid_.Col(), grid_.Row()};
  }

 private:
  ui::FlexGrid& grid_;
  QLineEdit& editor_;
};

// The texts of the boxes shown since the last call, which forgets them.
inline QStringList shownBoxes() {
  QStringList texts;
  for (const ui::ShownMessage& m : ui::MessageBox::shown()) texts << m.text;
  ui::MessageBox::clearShown();
  return texts;
}

// The requesting doctor a save asks for, named by code: typed over the
// code box, confirmed with Enter, then OK.
inline void queueRequestingDoctor(const QString& code) {
  ui::Modal::onNext("frmRequestingDoctor", [code](QWidget& w) {
    auto* box = child<QLineEdit>(w, "txtRequestingDoctor_1");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, code);
    pressEnter(w, "txtRequestingDoctor_1");
    clickButton(w, "cmdOption");
  });
}
