/*
 * Turns a window into sorted lines of text, one per object of its tree, so that two states of one
 * window can be compared line by line. widgetSnapshot writes a header line and hands the tree to
 * walk. walk recurses through every child, names it by class, object name and its number among
 * like-named siblings, and adds a widget's shared state. contents, gridState and menuState add
 * what depends on the control's kind, and snapshotDifferences lists the lines only one snapshot
 * holds.
 */
#include "support/WidgetSnapshot.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHash>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/FlexGrid.h"

namespace {

QString yes(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

// An invalid colour is written "none"; a valid one keeps its alpha, so a transparent colour and an
// opaque one of the same shade give different lines.
QString colour(const QColor& c) {
  return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("none");
}

// Puts a whole grid on one line: size and fixed rows and columns, current cell, sorted selection,
// column widths with alignment, row heights, then each cell's text with fore and back colour, so a
// 2x3 grid gives six cell entries, [0,0] to [1,2].
QString gridState(const ui::FlexGrid& grid) {
  QStringList out;
  out << QStringLiteral("rows=%1 cols=%2 fixed=%3,%4")
             .arg(grid.Rows())
             .arg(grid.Cols())
             .arg(grid.FixedRows())
             .arg(grid.FixedCols());
  out << QStringLiteral("current=%1,%2").arg(grid.currentRow()).arg(grid.currentColumn());
  QStringList selected;
  for (const QModelIndex& i : grid.selectionModel()->selectedIndexes())
    selected << QStringLiteral("%1,%2").arg(i.row()).arg(i.column());
  selected.sort();
  out << QStringLiteral("selected=") + selected.join(QLatin1Char(' '));
  QStringList widths;
  // With no rows no width is written, so "widths=" stays empty even when the grid has columns.
  for (int c = 0; c < grid.Cols() && grid.Rows() > 0; ++c)
    widths << QStringLiteral("%1/%2").arg(grid.ColWidth(c)).arg(int(grid.ColAlignment(c)));
  out << QStringLiteral("widths=") + widths.join(QLatin1Char(' '));
  QStringList heights;
  // A hidden row counts as height 0, so hiding or showing a row changes the line even when its
  // stored height does not.
  for (int r = 0; r < grid.Rows(); ++r) heights << QString::number(grid.isRowHidden(r) ? 0 : grid.rowHeight(r));
  out << QStringLiteral("heights=") + heights.join(QLatin1Char(' '));
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Cols(); ++c)
      out << QStringLiteral("[%1,%2]%3 %4/%5")
                 .arg(r)
                 .arg(c)
                 .arg(grid.TextMatrix(r, c), colour(grid.CellForeColor(r, c)), colour(grid.CellBackColor(r, c)));
  return out.join(QLatin1Char(' '));
}

// What the control holds, by its kind.
QString contents(const QWidget& w) {
  if (auto* grid = qobject_cast<const ui::FlexGrid*>(&w)) return gridState(*grid);
  if (auto* button = qobject_cast<const QAbstractButton*>(&w))
    return QStringLiteral("text=%1 checked=%2 down=%3")
        .arg(button->text(), yes(button->isChecked()), yes(button->isDown()));
  if (auto* label = qobject_cast<const QLabel*>(&w)) return QStringLiteral("text=") + label->text();
  if (auto* box = qobject_cast<const QLineEdit*>(&w))
    return QStringLiteral("text=%1 readOnly=%2 max=%3 cursor=%4 selected=%5")
        .arg(box->text(), yes(box->isReadOnly()))
        .arg(box->maxLength())
        .arg(box->cursorPosition())
        .arg(box->selectedText());
  if (auto* box = qobject_cast<const QPlainTextEdit*>(&w))
    return QStringLiteral("text=%1 readOnly=%2 undo=%3")
        .arg(box->toPlainText(), yes(box->isReadOnly()), yes(box->document()->isUndoAvailable()));
  // The HTML is kept rather than plain text, so a change of font or colour inside the text shows
  // too.
  if (auto* box = qobject_cast<const QTextEdit*>(&w))
    return QStringLiteral("text=%1 readOnly=%2").arg(box->toHtml(), yes(box->isReadOnly()));
  // QDateTimeEdit derives from QAbstractSpinBox, so it has to be tested before the spin box case
  // below, or a date picker would show only its text and not its range and format.
  if (auto* picker = qobject_cast<const QDateTimeEdit*>(&w))
    return QStringLiteral("value=%1 from=%2 to=%3 format=%4")
        .arg(picker->dateTime().toString(Qt::ISODate), picker->minimumDateTime().toString(Qt::ISODate),
             picker->maximumDateTime().toString(Qt::ISODate), picker->displayFormat());
  if (auto* spin = qobject_cast<const QAbstractSpinBox*>(&w)) return QStringLiteral("text=") + spin->text();
  if (auto* combo = qobject_cast<const QComboBox*>(&w)) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return QStringLiteral("items=%1 index=%2 text=%3")
        .arg(items.join(QLatin1Char('|')))
        .arg(combo->currentIndex())
        .arg(combo->currentText());
  }
  if (auto* tabs = qobject_cast<const QTabWidget*>(&w)) return QStringLiteral("tab=%1").arg(tabs->currentIndex());
  if (auto* bar = qobject_cast<const QTabBar*>(&w)) return QStringLiteral("tab=%1").arg(bar->currentIndex());
  if (auto* slider = qobject_cast<const QAbstractSlider*>(&w)) {
    // A hidden control's range waits for its layout, which comes when shown.
    if (!slider->isVisible()) return QStringLiteral("value=%1").arg(slider->value());
    return QStringLiteral("value=%1 range=%2..%3").arg(slider->value()).arg(slider->minimum()).arg(slider->maximum());
  }
  if (auto* box = qobject_cast<const QGroupBox*>(&w))
    return QStringLiteral("title=%1 checked=%2").arg(box->title(), yes(box->isChecked()));
  if (auto* bar = qobject_cast<const QStatusBar*>(&w)) return QStringLiteral("message=") + bar->currentMessage();
  return {};
}

// Lists every action in the menu's order by object name and text, with its visible, enabled and
// checked flags.
QString menuState(const QMenu& menu) {
  QStringList items;
  for (const QAction* a : menu.actions())
    items << QStringLiteral("%1(%2 visible=%3 enabled=%4 checked=%5)")
                 .arg(a->objectName(), a->text(), yes(a->isVisible()), yes(a->isEnabled()), yes(a->isChecked()));
  return QStringLiteral("title=%1 items=%2").arg(menu.title(), items.join(QLatin1Char(' ')));
}

void walk(const QWidget& window, const QObject& parent, const QString& path, QStringList& out) {
  QHash<QString, int> seen;  // siblings of one kind and name, numbered in turn
  for (const QObject* child : parent.children()) {
    QString name = QString::fromLatin1(child->metaObject()->className());
    if (!child->objectName().isEmpty()) name += QLatin1Char('#') + child->objectName();
    const int n = seen[name]++;
    // Two unnamed labels under "/QFrame#top" become "/QFrame#top/QLabel" and
    // "/QFrame#top/QLabel[1]", so a control made twice gives a second line instead of hiding
    // behind the first.
    const QString here = path + QLatin1Char('/') + name + (n > 0 ? QStringLiteral("[%1]").arg(n) : QString());
    // Objects that are no widgets still get a line and their children are walked, so an object
    // kept twice shows as a second, numbered line.
    if (!child->isWidgetType()) {
      if (auto* timer = qobject_cast<const QTimer*>(child))
        out << here + QStringLiteral(" active=%1 interval=%2 single=%3")
                          .arg(yes(timer->isActive()))
                          .arg(timer->interval())
                          .arg(yes(timer->isSingleShot()));
      else if (auto* action = qobject_cast<const QAction*>(child))
        out << here + QStringLiteral(" visible=%1 enabled=%2").arg(yes(action->isVisible()), yes(action->isEnabled()));
      else
        out << here;
      walk(window, *child, here, out);
      continue;
    }
    const auto& w = static_cast<const QWidget&>(*child);
    // A menu gives one line through menuState and nothing under it is walked.
    if (auto* menu = qobject_cast<const QMenu*>(&w)) {
      out << here + QLatin1Char(' ') + menuState(*menu);
      continue;
    }
    if (w.isWindow()) continue;  // a window opened over this one
    const QPalette p = w.palette();
    // "shown" asks whether the control would be seen once the window is, so it is 0 when any
    // parent is hidden; "hidden" is only the control's own flag, so a control inside a hidden
    // frame reads shown=0 hidden=0.
    out << here + QStringLiteral(" shown=%1 hidden=%2 enabled=%3 base=%4 text=%5 windowText=%6 style=%7 tip=%8 %9")
                      .arg(yes(w.isVisibleTo(&window)), yes(w.isHidden()), yes(w.isEnabled()),
                           colour(p.color(QPalette::Base)), colour(p.color(QPalette::Text)),
                           colour(p.color(QPalette::WindowText)), w.styleSheet(), w.toolTip(), contents(w));
    walk(window, w, here, out);
  }
}

}  // namespace

QStringList widgetSnapshot(const QWidget& window) {
  QStringList out;
  const QWidget* focus = window.focusWidget();
  out << QStringLiteral("window %1 caption=%2 size=%3x%4 enabled=%5 focus=%6")
             .arg(window.objectName(), window.windowTitle())
             .arg(window.width())
             .arg(window.height())
             .arg(yes(window.isEnabled()))
             .arg(focus ? QString::fromLatin1(focus->metaObject()->className()) + QLatin1Char('#') + focus->objectName()
                        : QStringLiteral("none"));
  walk(window, window, QString(), out);
  // The header line, which starts with "window", sorts after every path line, as each of those
  // starts with "/".
  out.sort();
  return out;
}

// Lines are matched by text only, so how often a line occurs is not compared; removals come first,
// then additions, each in its snapshot's order: before {a, b} and after {b, c} give "- a", "+ c".
QStringList snapshotDifferences(const QStringList& before, const QStringList& after) {
  QStringList out;
  for (const QString& line : before)
    if (!after.contains(line)) out << QStringLiteral("- ") + line;
  for (const QString& line : after)
    if (!before.contains(line)) out << QStringLiteral("+ ") + line;
  return out;
}
