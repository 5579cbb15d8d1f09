#pragma once

#include <QString>
#include <optional>

#include "pharmacy/RequestEntryWindow.h"

// "Central Supply Request Entry": the supplies the chart's patient needs
// from central supply (revenue "CS"), one a row. Enter on a code (or the
// first letters of a name, through the supply picker) looks the supply up
// in central supply's inventory "21", refuses what may not be requested
// (restricted at ZUV, inactive, twice in the grid, still pending, processed
// today, out of stock) and prices the row with a quantity of 1; QUANTITY
// takes a whole number within the stock, STAT Y or N. The rest is the
// request windows' (RequestEntryWindow).
class frmCSREntry : public RequestEntryWindow {
  Q_OBJECT

 public:
  explicit frmCSREntry(QWidget* parent = nullptr);

  // Another data row than the current one, the last excepted, holds the
  // code (both trimmed).
  bool IsDuplicateItem(const QString& code) const;
  // Whether the item may not be requested for a cash-basis patient. An
  // item the inventory master lacks is told in the error box and is not
  // restricted; a failed check is (after the error box).
  static bool IsItemRestricted(const QString& itemCode);
  void PrintSupplyRequestForm(const QString& userId, const QString& userName) { PrintForm(userId, userName); }

 protected:
  bool EnterItem(const QString& text) override;
  void ItemLookupFailed(const std::exception& error) override;
  std::optional<double> RowStock(int row, QString& name) override;
};
