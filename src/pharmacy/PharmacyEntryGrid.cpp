/*
 * Builds the ui::EntryGridConfig for the pharmacy and the central supply request grids, and fills
 * each grid's exempt slots. RequestEntryWindow::Form_Load installs a config, resets its exempt
 * slots to 0 and then calls the matching Set…ExemptSlots function, so the two must agree on column
 * numbers. Each config fixes the heading, the widths, each column's entry settings and hint, which
 * columns finish a row or add one below, and how STAT behaves. Under statBypass a row finishes at
 * REMARKS instead of STAT. PlainNumber formats the computed amounts the grids store.
 */
#include "pharmacy/PharmacyEntryGrid.h"

#include "components/KeyPress.h"
#include "core/Globals.h"
#include "ui/FlexGrid.h"

namespace {

using C = PharmacyEntry;

}  // namespace

ui::EntryGridConfig PharmacyEntryGridConfig(bool showAmount, bool statBypass) {
  ui::EntryGridConfig config;
  // The format string names the seven visible headings. The remaining columns come from cols and
  // from the widths callback.
  config.formatString = QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |");
  config.cols = C::kColumns;
  config.widths = [showAmount](ui::FlexGrid& grid) {
    // Column 0 (Number) has width 0, and AMOUNT is 0 unless showAmount. GENERIC and UNITPRICE get
    // width 1 so they stay out of sight but still hold their values.
    const int widths[C::kColumns] = {0, 800, 4900, 800, 1000, showAmount ? 800 : 0, 2200, 1, 1, 600};
    for (int c = 0; c < C::kColumns; ++c) grid.setColWidth(c, widths[c]);
    // STAT's heading is written by hand because the format string has no entry for it.
    grid.setTextMatrix(0, C::STAT, QStringLiteral("STAT"));
  };
  // One entry per Column, in enum order, ten in all. An entry's position must match the enum value
  // it configures.
  config.columns = {
      {},
      {5, false, QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>.")},
      {35, false, {}},
      {8, false, QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>.")},
      {3, true, QStringLiteral("Type Quantity to request then Press <Enter>.")},
      {3, true, {}},
      {30, false, QStringLiteral("Type additional remarks and then press <Enter>.")},
      {},
      {},
      {1, false, QStringLiteral("Type Y if the medicine is STAT and N if it is Routine and then press <Enter>.")},
  };
  // Form_Load resets this many slots to 0 before SetPharmacyExemptSlots fills slots 2 to 5.
  config.exemptSlots = 7;
  // A free item's row ("00") may be typed in every column.
  config.exemptLifted = [](const ui::FlexGrid& grid, int row) {
    // This is an exact text compare, so " 00" does not lift the exemption.
    return grid.TextMatrix(row, C::CODE) == QLatin1String(C::kFreeItem);
  };
  // The editor goes right of the code only on a row that has an item.
  config.guards = {{C::DESCRIPTION, C::CODE}};

  config.leaveAddsRowBelow = C::GENERIC;
  // kColumns is one past the last column index, so without the bypass no column matches.
  config.moveOnAddsRowBelow = statBypass ? int(C::GENERIC) : C::kColumns;
  // AMOUNT is filled only by the window once a quantity is accepted, so a row can be complete only
  // after its quantity is entered.
  config.completeRow = [](const ui::FlexGrid& grid, int row) {
    for (int c : {C::CODE, C::DOSAGE, C::QUANTITY, C::AMOUNT})
      if (grid.TextMatrix(row, c).isEmpty()) return false;
    return true;
  };
  config.numbering = ui::EntryGridConfig::Numbering::Counter;
  config.numberPrefix = QStringLiteral(" ");
  config.codeCol = C::CODE;
  config.keyFilter = [](int keyAscii) {
    // Uses the shared gKeyPress when it exists, otherwise a temporary KeyPress.
    return gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
  };

  // Home and End move one typed column, never onto the hidden ones; End
  // from REMARKS or STAT stays.
  config.homeFloor = C::CODE;
  config.endCeiling = C::REMARKS;
  // Chosen once from statBypass. Form_Load builds the config once per opening, so this does not
  // change while the window is open.
  const int finished = statBypass ? int(C::REMARKS) : int(C::STAT);
  config.finishedAt = [finished](const ui::FlexGrid&, int) { return finished; };
  config.moveOnCeiling = C::STAT;
  config.scroll = ui::EntryGridConfig::Scroll::FollowCell;
  return config;
}

void SetPharmacyExemptSlots(ui::EntryGrid& entry, bool statBypass) {
  // Slots 0, 1 and 6 keep the 0 set by Form_Load. Without the bypass, slot 5 repeats UNITPRICE
  // instead of exempting STAT.
  entry.setExemptSlot(2, C::AMOUNT);
  entry.setExemptSlot(3, C::GENERIC);
  entry.setExemptSlot(4, C::UNITPRICE);
  entry.setExemptSlot(5, statBypass ? int(C::STAT) : int(C::UNITPRICE));
}

QString PlainNumber(double value) {
  // -0.0 compares equal to 0, so this assignment turns it into +0.
  if (value == 0) value = 0;  // no "-0"
  // Gives 15 significant digits with no trailing zeros: 37.5 gives "37.5" and 200 gives "200".
  // Very large values switch to exponent form, for example 1e20 gives "1e+20".
  return QString::number(value, 'g', 15);
}

ui::EntryGridConfig SupplyEntryGridConfig(bool showAmount, bool statBypass) {
  using S = SupplyEntry;
  ui::EntryGridConfig config;
  // Unlike the pharmacy string, this one has no trailing separator. It still lists seven headings.
  config.formatString = QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks ");
  config.cols = S::kColumns;
  config.widths = [showAmount](ui::FlexGrid& grid) {
    // DOSAGE has width 0, which keeps it hidden. UNITPRICE has width 1, out of sight but kept.
    const int widths[S::kColumns] = {0, 800, 4900, 0, 1000, showAmount ? 800 : 0, 2200, 1, 600};
    for (int c = 0; c < S::kColumns; ++c) grid.setColWidth(c, widths[c]);
    grid.setTextMatrix(0, S::STAT, QStringLiteral("STAT"));
  };
  config.columns = {
      {},
      {5, false, QStringLiteral("Type Item Code or first four letters of Item Name then Press <Enter>.")},
      {35, false, {}},
      {8, false, QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>.")},
      {3, true, QStringLiteral("Type Quantity to request then Press <Enter>.")},
      {3, true, {}},
      {30, false, QStringLiteral("Type Addition Remarks and then Press <Enter>.")},
      {},
      {0, false,
       QStringLiteral("Type [Y]-YES if the medicine is STAT and [N]-NO if it is Routine and then Press <Enter>.")},
  };
  config.exemptSlots = 6;
  config.guards = {{S::DESCRIPTION, S::CODE}};
  config.guardTrims = true;
  config.putTakesText = false;

  config.leaveAddsRowBelow = S::UNITPRICE;
  config.moveOnAddsRowBelow = statBypass ? int(S::UNITPRICE) : S::kColumns;
  config.completeRow = [](const ui::FlexGrid& grid, int row) {
    // DOSAGE is not required because supply rows never type it.
    for (int c : {S::AMOUNT, S::QUANTITY, S::CODE})
      if (grid.TextMatrix(row, c).isEmpty()) return false;
    return true;
  };
  config.numbering = ui::EntryGridConfig::Numbering::Counter;
  config.codeCol = S::CODE;
  config.keyFilter = [](int keyAscii) {
    return gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
  };

  // Home and End move one typed column; End never onto STAT.
  config.homeFloor = S::CODE;
  config.endCeiling = S::REMARKS;
  const int finished = statBypass ? int(S::REMARKS) : int(S::STAT);
  config.finishedAt = [finished](const ui::FlexGrid&, int) { return finished; };
  config.moveOnCeiling = S::STAT;
  config.scroll = ui::EntryGridConfig::Scroll::FollowCell;
  return config;
}

void SetSupplyExemptSlots(ui::EntryGrid& entry, bool statBypass) {
  using S = SupplyEntry;
  // Slot 0 stays at the 0 set by Form_Load. Slot 5 exempts STAT only under the bypass.
  entry.setExemptSlot(1, S::DESCRIPTION);
  entry.setExemptSlot(2, S::DOSAGE);
  entry.setExemptSlot(3, S::AMOUNT);
  entry.setExemptSlot(4, S::UNITPRICE);
  entry.setExemptSlot(5, statBypass ? int(S::STAT) : int(S::UNITPRICE));
}
