#pragma once

#include <QString>

namespace ui {
class FlexGrid;
}

// The nurse-user search shared by the rights editor and the employee
// picker: STATION..spNurse_SearchNurseUsers with the station code and the
// search text, shown in a grid whose columns 1 to 3 are employee code,
// employee name and position (column 0 is the narrow fixed column).

// Runs the search into the grid; true when it found a user. With no user
// the grid holds only its header. Database errors go to the caller.
bool SearchNurseUsersInto(ui::FlexGrid& grid, const QString& searchText);

// Header " | Employee Code | Employee Name | Position " and the column
// widths 80, 1200, 3000 and 1900 twips.
void FormatUserGrid(ui::FlexGrid& grid);

// Whether the grid's first data row holds an employee code, so that the
// Down arrow in the search box may take the nurse into the grid.
bool GridHasUsers(const ui::FlexGrid& grid);
