/*
 * Builds the EntryGridConfig of the one-department request grid: its headers, widths scaled from
 * the grid width, settings and hints for the columns up to REMARKS, the test for a complete row
 * and the editor's bounds. The setters then mark exempt columns on the live EntryGrid by slot
 * number. The quantity setters use slots 0 to 3 and the STAT bypass uses slot 4, so a change of
 * department never undoes the bypass.
 */
#include "requests/RequestEntryGrid.h"

#include <QStringList>
#include <cmath>

#include "components/KeyPress.h"
#include "core/Globals.h"
#include "ui/FlexGrid.h"

namespace {

using C = RequestEntry;

}  // namespace

ui::EntryGridConfig RequestEntryGridConfig(int gridWidthTwips, std::function<int(int keyAscii)> keyFilter) {
  ui::EntryGridConfig config;
  config.formatString = QStringLiteral(" |<CODE|<DESCRIPTION") + QString(38, QLatin1Char(' ')) +
                        QStringLiteral("|<QTY|<AMOUNT|<SECTION|STAT|<REMARKS||||||<REASON|");
  config.cols = C::kColumns;
  config.widths = [gridWidthTwips](ui::FlexGrid& grid) {
    // With the default width, 11295 / 13.0 = 868.8 rounds to 869, so CODE, QTY and STAT get 869,
    // SECTION gets 1069, and REMARKS and REASON get 3519.
    const int part = int(std::lround(gridWidthTwips / 13.0));
    grid.setColWidth(C::Number, 1);
    grid.setColWidth(C::CODE, part);
    // DESCRIPTION is computed from Number's width, which was just set to 1, so it comes to 4001 if
    // the grid keeps that width.
    grid.setColWidth(C::DESCRIPTION, grid.ColWidth(C::Number) + 4000);
    grid.setColWidth(C::QTY, part);
    grid.setColWidth(C::AMOUNT, 1);  // carried, not shown
    grid.setColWidth(C::SECTION, part + 200);
    grid.setColWidth(C::STAT, part);
    grid.setColWidth(C::REMARKS, part + 2650);
    for (int c = C::SPECIMEN; c <= C::PORTABLE; ++c) grid.setColWidth(c, 0);
    grid.setColWidth(C::REASON, part + 2650);
    grid.setColWidth(C::REQDOCTOR, 0);
    grid.setColWidth(C::UNITPRICE, 0);
  };
  config.columns = {
      {},
      {10, false,
       QStringLiteral(
           "Type the Examination Code or first few Letter(s) of the Examination name then press the <Enter> Key.")},
      {45, false, {}},
      {2, true, {}},
      {6, false, {}},
      {3, false, {}},
      {1, false, QStringLiteral("Type [Y]-YES if the Examination is STAT and [N]-NO if it is ROUTINE.")},
      {100, false, QStringLiteral("Type additional remarks.")},
  };
  config.exemptSlots = 6;
  config.clearHintFirst = true;
  // No other column before the code has been looked up.
  config.guards = {{C::DESCRIPTION, C::CODE}};

  config.leaveAddsRowBelow = C::REMARKS;
  config.moveOnAddsRowBelow = C::SPECIMEN;
  config.completeRow = [](const ui::FlexGrid& grid, int row) {
    // A row counts as complete only when CODE, DESCRIPTION, QTY and AMOUNT all hold text; STAT and
    // REMARKS may stay empty.
    for (int c : {C::CODE, C::DESCRIPTION, C::QTY, C::AMOUNT})
      if (grid.TextMatrix(row, c).isEmpty()) return false;
    return true;
  };
  config.numbering = ui::EntryGridConfig::Numbering::Counter;
  // F3 on the first row leaves nothing of its order, REASON and the unit
  // price included.
  config.firstRowBlankFrom = C::CODE;
  config.firstRowBlankTo = -1;

  config.codeCol = C::CODE;
  config.keyFilter = keyFilter ? std::move(keyFilter) : [](int keyAscii) {
    // When no filter is given, the session's gKeyPress is used if it is set, and otherwise a fresh
    // KeyPress is made for each key.
    return gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
  };

  config.homeFloor = C::CODE;
  config.endCeiling = C::REMARKS;
  config.finishedAt = [](const ui::FlexGrid&, int) { return int(C::REMARKS); };
  config.moveOnCeiling = C::REMARKS;
  config.scroll = ui::EntryGridConfig::Scroll::HideEditor;
  return config;
}

void SetStatBypassSlot(ui::EntryGrid& entry, bool statBypass) {
  // False changes nothing, so slot 4 keeps whatever it held.
  if (statBypass) entry.setExemptSlot(4, C::STAT);
}

void SetQuantitySlotsForDepartment(ui::EntryGrid& entry, const QString& department) {
  static const QStringList counted = {QStringLiteral("LB"), QStringLiteral("XR"), QStringLiteral("US"),
                                      QStringLiteral("CT"), QStringLiteral("MI"), QStringLiteral("MR")};
  entry.setExemptSlot(0, C::DESCRIPTION);
  // The department is trimmed but compared case-sensitively: "LB " counts, "lb" does not. This
  // branch leaves slot 3 alone; slot 3 only ever holds SECTION, which slot 2 already exempts.
  if (counted.contains(department.trimmed())) {
    entry.setExemptSlot(1, C::AMOUNT);
    entry.setExemptSlot(2, C::SECTION);
  } else {
    entry.setExemptSlot(1, C::QTY);
    entry.setExemptSlot(2, C::AMOUNT);
    entry.setExemptSlot(3, C::SECTION);
  }
}

void SetQuantitySlotsForMaximum(ui::EntryGrid& entry, double maxQuantity) {
  entry.setExemptSlot(0, C::DESCRIPTION);
  if (maxQuantity > 1) {
    entry.setExemptSlot(1, C::AMOUNT);
    entry.setExemptSlot(2, C::SECTION);
  } else {
    entry.setExemptSlot(1, C::QTY);
    entry.setExemptSlot(2, C::AMOUNT);
    entry.setExemptSlot(3, C::SECTION);
  }
}
