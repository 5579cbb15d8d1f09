#pragma once

// The rows of the charge grid (which the receivable update shares) as the
// lookups leave them, for the save tests to put in a window's grid.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "charges/ChargeEntryGrid.h"
#include "support/Revalidate.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

struct ChargeLine {
  const char* dept = "";
  const char* code = "";
  const char* description = "";
  const char* qty = "";
  const char* price = "";
  const char* amount = "";
  const char* location = "";
  const char* psiOrApprover = "";
  const char* tankNo = "";
  const char* package = "";
  const char* dosage = "";
  const char* arCode = "";
};

using ChargeCells = std::vector<std::pair<int, const char*>>;

// The line's cells but its receivable code; a line with a tank number has
// the given pressure readings.
inline ChargeCells chargeLineCells(const ChargeLine& l, const char* firstReading, const char* lastReading) {
  return {{ChargeEntry::DeptCode, l.dept},
          {ChargeEntry::ItemCode, l.code},
          {ChargeEntry::ItemDescription, l.description},
          {ChargeEntry::Quantity, l.qty},
          {ChargeEntry::UnitPrice, l.price},
          {ChargeEntry::Amount, l.amount},
          {ChargeEntry::LocationID, l.location},
          {ChargeEntry::MinUnitPrice, l.price},
          {ChargeEntry::PSIFlagOrApprover, l.psiOrApprover},
          {ChargeEntry::PSIInitialReading, *l.tankNo ? firstReading : ""},
          {ChargeEntry::PSILastReading, *l.tankNo ? lastReading : ""},
          {ChargeEntry::PSITankNo, l.tankNo},
          {ChargeEntry::PackageCode, l.package},
          {ChargeEntry::DosageID, l.dosage}};
}

// Row r takes the cells and its number.
inline void putChargeCells(ui::FlexGrid& grid, int r, const ChargeCells& cells) {
  for (const auto& [col, text] : cells) grid.setTextMatrix(r, col, QString::fromUtf8(text));
  grid.setTextMatrix(r, ChargeEntry::RowNo, QStringLiteral(" %1").arg(r));
}

// The item codes of every row below the heading (an entry grid whose
// item code stands in another column names it).
inline QStringList gridItemCodes(const ui::FlexGrid& grid, int itemCodeColumn = ChargeEntry::ItemCode) {
  QStringList out;
  for (int r = 1; r < grid.Rows(); ++r) out << grid.TextMatrix(r, itemCodeColumn);
  return out;
}

// Save (Command1_0) as the nurse confirms it and re-validates.
inline void saveConfirmed(QWidget& w, const char* user = "NURSE") {
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueRevalidationAs(user);
  clickButton(w, "Command1_0");
}
