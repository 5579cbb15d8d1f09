#pragma once

// The whole state of a window as a nurse (or its code) could find it, as
// lines of text to compare: the window's caption, size and focus, then each
// control of its tree by its path of names (type, object name, shown,
// enabled, colours, and what it holds: texts, checks, dates and their
// ranges, lists and indexes, scroll positions, each grid's cells, colours,
// widths, heights, current cell and selection), each menu's items, and the
// objects that are no controls (timers with their state, event filters,
// hooks), so that one kept twice shows. Windows opened over it are left out.
// The lines are sorted: the order the controls were made in is no state.
#include <QStringList>

class QWidget;

QStringList widgetSnapshot(const QWidget& window);

// The lines only one of two snapshots has, marked "-" for the first and
// "+" for the second; empty when they are equal.
QStringList snapshotDifferences(const QStringList& before, const QStringList& after);
