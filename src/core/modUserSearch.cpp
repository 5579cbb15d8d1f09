/*
 * Runs the nurse-user search into a flex grid, lays out its four-column header and tells whether
 * the grid holds a found user.
 */
#include "core/modUserSearch.h"

#include <QStringList>

#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "ui/FlexGrid.h"

namespace {

constexpr int kWidths[] = {80, 1200, 3000, 1900};
const QStringList kHeaders = {QString(), QStringLiteral("Employee Code"), QStringLiteral("Employee Name"),
                              QStringLiteral("Position")};

}  // namespace

void FormatUserGrid(ui::FlexGrid& grid) {
  if (grid.Cols() != int(kHeaders.size())) grid.setCols(int(kHeaders.size()));
  if (grid.Rows() < 1) grid.setRows(1);
  for (int c = 0; c < int(kHeaders.size()); ++c) {
    grid.setTextMatrix(0, c, kHeaders[c]);
    grid.setColWidth(c, kWidths[c]);
  }
}

bool SearchNurseUsersInto(ui::FlexGrid& grid, const QString& searchText) {
  const db::Recordset rs =
      sqlConnection().call(QStringLiteral("STATION..spNurse_SearchNurseUsers"), {gStationID.trimmed(), searchText});
  grid.Clear();
  grid.setRows(1);
  // The grid is formatted after binding, so the header texts and widths replace whatever column
  // layout the bound recordset brought; with no row found, only the header row remains.
  if (!rs.empty()) grid.bindRecordset(rs);
  FormatUserGrid(grid);
  return !rs.empty();
}

bool GridHasUsers(const ui::FlexGrid& grid) {
  return grid.Rows() > 1 && grid.Cols() > 1 && !grid.TextMatrix(1, 1).trimmed().isEmpty();
}
