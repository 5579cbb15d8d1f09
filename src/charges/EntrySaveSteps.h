#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ui {
class EntryGrid;
class FlexGrid;
}  // namespace ui

// The steps of a save from the charge entry grid that the receivable save
// takes the same way: the rows read out and put back, the package items
// left out, the complete rows sorted from the incomplete, and the dosage
// test of a pharmacy row.

// Every cell of one row, column 0 first.
QStringList GridRowCells(const ui::FlexGrid& grid, int row);

// True when any of rows 1 to lastRow carries a package code.
bool PackageRowsEntered(const ui::FlexGrid& entryGrid, int lastRow);

// The rows of the package-items grid (as the picker fills it, the item's
// code in column 1), recorded with a slip that holds package rows; none
// when no package row was entered or the picker left nothing out.
std::vector<QStringList> LeftOutPackageItems(const ui::FlexGrid& packageGrid, bool packageRowsEntered);

// The entry grid laid out again by the caller keeps the rows not posted:
// they go back as rows 1, 2, ... (renumbering is the caller's).
void PutBackRows(ui::FlexGrid& grid, const std::vector<QStringList>& rows);

// The first of rows 1 to lastRow that names an item without a quantity; 0
// when there is none.
int FirstRowWithoutQuantity(const ui::FlexGrid& grid, int lastRow);

// Where the charge and receivable saves word their refusals of a blank
// grid differently.
struct BlankSaveTexts {
  QString nothingEntered;  // the grid holds nothing
  QString noItemNamed;     // no row names an item
  // Nothing is entered: the charge window's only row without a
  // department; the receivable window's only row, unless it names an item.
  bool onlyRowIsBlank = false;
};

// The checks of a save from the entry grid, in their order, before the
// nurse is asked anything: nothing entered, a row naming an item without
// a quantity (the editor emptied and hidden), no row naming an item, two
// rows repeating an item; then the complete rows sorted from the
// incomplete ones (CompleteRowsConfirmed). False when the save stops.
bool EntrySaveChecks(ui::EntryGrid& entry, const BlankSaveTexts& texts, std::vector<int>& complete,
                     std::vector<int>& incomplete);

// After a save, the grid laid out again by reload, then the rows not posted
// (kept) put back as rows 1, 2, ... and the editor on the last row's
// department.
void ReloadKeepingRows(ui::EntryGrid& entry, const std::vector<int>& kept, const std::function<void()>& reload);

// Sorts the grid's rows into complete ones (posted) and incomplete ones
// that name an item (kept). None complete: the nurse is told and false is
// returned; some incomplete: she is asked whether to post the rest.
bool CompleteRowsConfirmed(const ui::EntryGrid& entry, std::vector<int>& complete, std::vector<int>& incomplete);

// A pharmacy row without its dosage cannot go to the stock card: the nurse
// is told by the row's item and true is returned.
bool DosageIdMissing(const ui::FlexGrid& grid, int row);
