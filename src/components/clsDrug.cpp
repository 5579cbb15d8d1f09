#include "components/clsDrug.h"

#include "db/Connection.h"

db::Connection& clsDrugItem::connection() const {
  if (!connection_) throw db::Error(QStringLiteral("The drug object has no connection."));
  return *connection_;
}

bool clsDrugItem::SearchDrug(const QString& code, const QString& inventory) {
  const db::Recordset rs = connection().query(
      QStringLiteral("SELECT m.ItemID, m.ItemName, m.Description, m.Inactive, m.SellingPrice, m.SellingPriceOut, "
                     "m.AverageCost, g.GenericName, s.OnHand "
                     "FROM INVENTORY..tbInvStock s JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemID "
                     "LEFT JOIN INVENTORY..tbInvGeneric g ON g.GenericID = m.GenericID "
                     "WHERE s.LocationID = ? AND s.ItemID = ?"),
      {inventory.trimmed(), code.trimmed()});
  if (rs.empty()) return false;
  const auto field = [&](const char* name) { return rs.firstValue(QLatin1String(name)); };
  code_ = field("ItemID").toString();
  name_ = field("ItemName").toString();
  description_ = field("Description").toString();
  genericName_ = field("GenericName").toString();
  inactive_ = field("Inactive").toDouble() != 0;
  inventory_ = inventory.trimmed();
  Invent = {field("OnHand").toDouble(), field("SellingPrice").toDouble(), field("SellingPriceOut").toDouble(),
            field("AverageCost").toDouble()};
  return true;
}

bool clsDrugItem::SearchDrug(const QString& code, const QString& inventory, const QString&) {
  return SearchDrug(code, inventory);
}

bool clsGeneric::Search(const QString& code, const QString& inventory) {
  const db::Recordset rs = item_.connection().query(
      QStringLiteral("SELECT g.GenericID, g.GenericName, g.ClassificationName, "
                     "(SELECT SUM(s.OnHand) FROM INVENTORY..tbInvMaster m "
                     "JOIN INVENTORY..tbInvStock s ON s.ItemID = m.ItemID AND s.LocationID = ? "
                     "WHERE m.GenericID = g.GenericID AND m.Inactive = 0) AS OnHand "
                     "FROM INVENTORY..tbInvGeneric g WHERE g.GenericID = ?"),
      {inventory.trimmed(), code.trimmed()});
  if (rs.empty()) return false;
  const auto field = [&](const char* name) { return rs.firstValue(QLatin1String(name)); };
  genericName_ = field("GenericName").toString();
  classificationName_ = field("ClassificationName").toString();
  item_.code_ = field("GenericID").toString();
  item_.name_ = genericName_;
  item_.description_.clear();
  item_.genericName_ = genericName_;
  item_.inactive_ = false;
  item_.inventory_ = inventory.trimmed();
  item_.Invent = {field("OnHand").toDouble(), 0, 0, 0};
  return true;
}

// The stock card keeps issues as negative quantities and receipts and
// returns as positive ones; the location's stock on hand moves by the
// same amount.
void clsDrugItem::AppendStockCard(const StockCardLine& line) {
  db::Connection& c = connection();
  const double movement = line.Kind.trimmed() == QLatin1String("C") ? line.Quantity : -line.Quantity;
  const auto orNull = [](const QString& text) { return text.isEmpty() ? db::Value() : db::Value(text); };
  db::Transaction tx(c);
  c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IDNum, ItemId, TransDate, RefNum, "
                           "Quantity, QuantityIssued, Amount, UserID, DosageID, DoctorID, LocationID, RoomID, "
                           "RevenueID, TransType, PatientType, CreditMemo, PackageID) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)"),
            {line.HospNum, line.IdNum, line.ItemCode, line.TransDate, line.RefNum, movement, line.QuantityIssued,
             line.Amount, line.UserID, orNull(line.DosageID), orNull(line.DoctorID), line.LocationID, line.RoomID,
             line.RevenueID, orNull(line.Kind), orNull(line.PatientType), orNull(line.CreditMemo)});
  c.execute(QStringLiteral("UPDATE INVENTORY..tbInvStock SET OnHand = OnHand + ? WHERE LocationID = ? AND ItemID = ?"),
            {movement, line.LocationID.trimmed(), line.ItemCode.trimmed()});
  tx.commit();
}
