/*
 * Holds the save steps of an entry grid that the charge and receivable windows share.
 * EntrySaveChecks runs the blank, quantity, description and duplicate checks in order, then ends
 * in CompleteRowsConfirmed, which fills the caller's complete and incomplete row lists.
 * ReloadKeepingRows copies the rows to keep with GridRowCells before reload runs and restores them
 * with PutBackRows afterwards. Every refusal is shown through notifyNurse; only the confirmation
 * about incomplete rows asks a question.
 */
#include "charges/EntrySaveSteps.h"

#include <QLineEdit>

#include "charges/ChargeEntryGrid.h"
#include "charges/DuplicateItems.h"
#include "charges/modLookupQueries.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

namespace {

using C = ChargeEntry;

// The package-items grid as the picker fills it: the item's code first.
constexpr int kLeftOutItemCode = 1;

// Every refusal here is an OK-only box titled Notification; the icon alone tells the kinds apart.
void notifyNurse(const QString& text, ui::Icon icon) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

}  // namespace

QStringList GridRowCells(const ui::FlexGrid& grid, int row) {
  QStringList cells;
  for (int c = 0; c < grid.Cols(); ++c) cells << grid.TextMatrix(row, c);
  return cells;
}

// Cells are trimmed, so a package code made only of spaces does not count.
bool PackageRowsEntered(const ui::FlexGrid& entryGrid, int lastRow) {
  for (int r = 1; r <= lastRow; ++r)
    if (!entryGrid.TextMatrix(r, C::PackageCode).trimmed().isEmpty()) return true;
  return false;
}

std::vector<QStringList> LeftOutPackageItems(const ui::FlexGrid& packageGrid, bool packageRowsEntered) {
  std::vector<QStringList> items;
  // Rows() below 2 means only the heading row. A row 1 without an item code returns nothing, even
  // when later rows exist.
  if (!packageRowsEntered || packageGrid.Rows() < 2 || packageGrid.TextMatrix(1, kLeftOutItemCode).trimmed().isEmpty())
    return items;
  // Every row from 1 down is taken, with no test of its own item code.
  for (int r = 1; r < packageGrid.Rows(); ++r) items.push_back(GridRowCells(packageGrid, r));
  return items;
}

void PutBackRows(ui::FlexGrid& grid, const std::vector<QStringList>& rows) {
  if (rows.empty()) return;
  // Row 0 is the heading, so n kept rows need n + 1 rows. With nothing kept, the grid stays as
  // reload laid it out.
  grid.setRows(1 + int(rows.size()));
  for (int i = 0; i < int(rows.size()); ++i)
    for (int c = 0; c < int(rows[size_t(i)].size()) && c < grid.Cols(); ++c)
      grid.setTextMatrix(i + 1, c, rows[size_t(i)].at(c));
}

int FirstRowWithoutQuantity(const ui::FlexGrid& grid, int lastRow) {
  for (int r = 1; r <= lastRow; ++r)
    if (!grid.TextMatrix(r, C::ItemDescription).isEmpty() && grid.TextMatrix(r, C::Quantity).isEmpty()) return r;
  return 0;
}

bool EntrySaveChecks(ui::EntryGrid& entry, const BlankSaveTexts& texts, std::vector<int>& complete,
                     std::vector<int>& incomplete) {
  ui::FlexGrid& grid = entry.grid();
  // The receivable window's lone row is its blank one, unless F3 took
  // that away from under a line: a row naming an item is not "nothing".
  const bool nothingEntered =
      texts.onlyRowIsBlank
          ? grid.Rows() < 2 || (grid.Rows() == 2 && grid.TextMatrix(1, C::ItemDescription).trimmed().isEmpty())
          : entry.LastRow() == 1 && grid.TextMatrix(1, C::DeptCode).trimmed().isEmpty();
  if (nothingEntered) {
    notifyNurse(texts.nothingEntered, ui::Icon::Exclamation);
    grid.setFocus();
    return false;
  }
  // Rows start at 1, so 0 can stand for "none" and be tested directly as false.
  if (const int r = FirstRowWithoutQuantity(grid, entry.LastRow())) {
    notifyNurse(QStringLiteral("Please enter quantity to request for ") + grid.TextMatrix(r, C::ItemDescription) +
                    QStringLiteral("."),
                ui::Icon::Information);
    // Unlike the other refusals, focus is not handed to the grid; the editor is hidden and emptied
    // instead.
    entry.editor().hide();
    entry.editor().clear();
    return false;
  }
  bool described = false;
  // Here the description is trimmed, so a row whose description is only spaces does not count as
  // naming an item.
  for (int r = 1; r <= entry.LastRow(); ++r)
    described = described || !grid.TextMatrix(r, C::ItemDescription).trimmed().isEmpty();
  if (!described) {
    notifyNurse(texts.noItemNamed, ui::Icon::Exclamation);
    grid.setFocus();
    return false;
  }
  if (HasDuplicateItems(grid, entry.LastRow())) {
    notifyNurse(QStringLiteral("Please double-check list for duplicate items."), ui::Icon::Information);
    return false;
  }
  // The two vectors are only appended to and never cleared, so rows from an earlier call would
  // stay in them.
  return CompleteRowsConfirmed(entry, complete, incomplete);
}

void ReloadKeepingRows(ui::EntryGrid& entry, const std::vector<int>& kept, const std::function<void()>& reload) {
  ui::FlexGrid& grid = entry.grid();
  std::vector<QStringList> rows;
  // kept holds row numbers of the grid before reload, and their cells are copied first. Example:
  // kept {2, 5} come back as rows 1 and 2, in that order.
  for (const int r : kept) rows.push_back(GridRowCells(grid, r));
  reload();
  if (!rows.empty()) {
    PutBackRows(grid, rows);
    entry.RenumberRows();
  }
  // With nothing kept, the editor goes to whatever LastRow the reloaded grid reports; otherwise it
  // goes to the last restored row.
  grid.setCurrentCell(entry.LastRow(), C::DeptCode);
  entry.EnterCell();
}

bool CompleteRowsConfirmed(const ui::EntryGrid& entry, std::vector<int>& complete, std::vector<int>& incomplete) {
  const ui::FlexGrid& grid = entry.grid();
  QStringList named;
  for (int r = 1; r <= entry.LastRow(); ++r) {
    // CompleteRow alone decides completeness. A row that is neither complete nor names an item
    // lands in neither list.
    if (entry.CompleteRow(r)) {
      complete.push_back(r);
    } else if (!grid.TextMatrix(r, C::ItemDescription).trimmed().isEmpty()) {
      incomplete.push_back(r);
      named << grid.TextMatrix(r, C::ItemDescription).trimmed();
    }
  }
  // named holds only the incomplete rows' trimmed descriptions, in row order, and both messages
  // use it.
  if (complete.empty()) {
    notifyNurse(QStringLiteral("No charge is complete. Please check the amount of ") +
                    named.join(QStringLiteral(", ")) + QStringLiteral("."),
                ui::Icon::Information);
    return false;
  }
  // With no incomplete rows, the save goes on without asking; otherwise only Yes continues, and
  // the vectors are filled either way.
  return incomplete.empty() ||
         ui::MessageBox::show(QStringLiteral("These charges are incomplete and will not be posted: ") +
                                  named.join(QStringLiteral(", ")) + QStringLiteral(".") + QStringLiteral("\r\n") +
                                  QStringLiteral("Do you want to post the complete charges?"),
                              ui::Buttons::YesNo, ui::Icon::Question,
                              QStringLiteral("Confirmation")) == ui::Answer::Yes;
}

bool DosageIdMissing(const ui::FlexGrid& grid, int row) {
  // The department goes to the pharmacy lookup untrimmed. The row passes when the department is
  // blank, the dosage cell holds any text, or the lookup finds no pharmacy row.
  const QString dept = grid.TextMatrix(row, C::DeptCode);
  // A check that cannot be made stops the save (the lookup's own error
  // box would let the row through).
  if (dept.trimmed().isEmpty() || !grid.TextMatrix(row, C::DosageID).isEmpty() || GetPharmacyRevenueRow(dept).empty())
    return false;
  // The message names the row by its description, not its code; what becomes of the row is up to
  // the caller.
  notifyNurse(QStringLiteral("DOSAGE ID for ") + grid.TextMatrix(row, C::ItemDescription) +
                  QStringLiteral(" is empty. The system can't process the specified item."),
              ui::Icon::Critical);
  return true;
}
