#pragma once

// Grid columns as a nurse reads them: a shown column narrower than its
// heading or its widest text cuts what it shows.
#include <QStringList>

#include "ui/FlexGrid.h"

// The headings of the shown columns that cut their heading or one of their
// texts; empty when every column shows everything whole.
inline QStringList cutColumns(const ui::FlexGrid& grid) {
  QStringList cut;
  for (int col = 0; col < grid.Cols(); ++col)
    if (!grid.isColumnHidden(col) && grid.columnWidth(col) < grid.neededWidth(col))
      cut << QStringLiteral("%1 (%2 < %3 px)")
                 .arg(grid.TextMatrix(0, col))
                 .arg(grid.columnWidth(col))
                 .arg(grid.neededWidth(col));
  return cut;
}
