/*
 * Flags repeated items by building one key per row, then testing each non-blank key against every
 * other row's key as a substring, so matching is row against row.
 */
#include "charges/DuplicateItems.h"

#include <QStringList>

#include "charges/ChargeEntryGrid.h"
#include "ui/FlexGrid.h"

bool HasDuplicateItems(const ui::FlexGrid& grid, int lastRow) {
  QStringList keys;
  for (int r = 1; r <= lastRow; ++r)
    keys << grid.TextMatrix(r, ChargeEntry::DeptCode).trimmed() + grid.TextMatrix(r, ChargeEntry::ItemCode).trimmed() +
                grid.TextMatrix(r, ChargeEntry::ItemDescription).trimmed();
  for (qsizetype i = 0; i < keys.size(); ++i) {
    // A blank key is contained in every key, so it would match any row.
    if (keys.at(i).isEmpty()) continue;
    for (qsizetype j = 0; j < keys.size(); ++j)
      if (j != i && keys.at(j).contains(keys.at(i), Qt::CaseSensitive)) return true;
  }
  return false;
}
