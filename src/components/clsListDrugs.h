#pragma once

#include "components/HelperObjects.h"
#include "components/ItemPicker.h"
#include "db/Recordset.h"

// The picker of drugs or supplies by brand name: the items an inventory
// keeps, by name, with their unit, in-patient price and stock there.
class clsListDrugs : public ItemPicker {
 public:
  bool InitConnection(const QString& connectionString) override {
    if (!helperobjects::acceptsConnection(QStringLiteral("clsListDrugs"), connectionString)) return false;
    connectionString_ = connectionString;
    return true;
  }
  QString ShowList(const QString& typed, bool unused = false, const QString& inventory = QString()) override;

  // The rows the picker lists for the typed text (trimmed) in the
  // inventory: Code, ItemName, Description, Unit, SellingPrice, OnHand.
  static db::Recordset Items(db::Connection& conn, const QString& typed, const QString& inventory);

 private:
  // "Drugs and Medicines" or "Supplies", by the kind of the inventory
  // listed (DrugsORCSR when none is given).
  QString Caption(db::Connection& conn, const QString& inventory) const;
};
