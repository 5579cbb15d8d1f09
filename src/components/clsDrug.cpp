/*
 * Implements the drug object's look-ups, stock-card writes, credit-memo counter and posted lists.
 * All of them reach the database through clsDrugItem::connection_, a reference to the owning
 * clsDrug's Connection pointer, so a connection set later is seen at the next call. A successful
 * search overwrites the held item's fields and Invent; a failed one returns before touching them.
 * AppendStockCard pairs the card line with the stock change under one transaction. listPosted
 * reshapes stock-card rows into the fourteen display columns the header lists.
 */
#include "components/clsDrug.h"

#include <QLocale>
#include <cmath>

#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"

// The pointer is read at every call, so a connection set or cleared on clsDrug after construction
// is honoured; null throws instead of being dereferenced.
db::Connection& clsDrugItem::connection() const {
  if (!connection_) throw db::Error(QStringLiteral("The drug object has no connection."));
  return *connection_;
}

// The item's own fields, as both look-ups read them from the master.
void clsDrugItem::TakeItem(const db::Recordset& rs) {
  // Reads from the first row; callers check the recordset is not empty before calling. Any nonzero
  // Inactive value marks the item inactive.
  const auto field = [&](const char* name) { return rs.firstValue(QLatin1String(name)); };
  code_ = field("ItemID").toString();
  name_ = field("ItemName").toString();
  description_ = field("Description").toString();
  genericName_ = field("GenericName").toString();
  inactive_ = field("Inactive").toDouble() != 0;
  classification_ = {field("ClassificationCode").toString(), field("Classification").toString()};
}

// The item is found by the catalogue's own key, its stock row through the
// item: on the server the stock's item column is plain text, so a code
// matched there alone reaches the catalogue only by reading it whole, once
// per line of a save.
bool clsDrugItem::SearchDrug(const QString& code, const QString& inventory) {
  // The inner join with the stock table means an item with no stock row at that location yields no
  // row, and the search fails.
  const db::Recordset rs = connection().query(
      QStringLiteral("SELECT m.ItemID, m.ItemName, m.Description, m.Inactive, m.SellingPrice, m.SellingPriceOut, "
                     "m.AverageCost, g.GenericName, s.OnHand, m.ClassificationCode, c.Classification "
                     "FROM INVENTORY..tbInvMaster m JOIN INVENTORY..tbInvStock s ON s.ItemID = m.ItemID "
                     "LEFT JOIN INVENTORY..tbInvGeneric g ON g.GenericID = m.GenericID "
                     "LEFT JOIN INVENTORY..tbInvClassification c ON c.ClassificationCode = m.ClassificationCode "
                     "WHERE m.ItemID = ? AND s.LocationID = ?"),
      {code.trimmed(), inventory.trimmed()});
  if (rs.empty()) return false;
  TakeItem(rs);
  const auto field = [&](const char* name) { return rs.firstValue(QLatin1String(name)); };
  inventory_ = inventory.trimmed();
  Invent = {field("OnHand").toDouble(), field("SellingPrice").toDouble(), field("SellingPriceOut").toDouble(),
            field("AverageCost").toDouble()};
  return true;
}

// The admission number is ignored; the call is the two-argument search.
bool clsDrugItem::SearchDrug(const QString& code, const QString& inventory, const QString&) {
  return SearchDrug(code, inventory);
}

bool clsDrugItem::SearchDrug(const QString& code) {
  const db::Recordset rs = connection().query(
      QStringLiteral("SELECT m.ItemID, m.ItemName, m.Description, m.Inactive, m.SellingPrice, m.SellingPriceOut, "
                     "m.AverageCost, g.GenericName, m.ClassificationCode, c.Classification "
                     "FROM INVENTORY..tbInvMaster m "
                     "LEFT JOIN INVENTORY..tbInvGeneric g ON g.GenericID = m.GenericID "
                     "LEFT JOIN INVENTORY..tbInvClassification c ON c.ClassificationCode = m.ClassificationCode "
                     "WHERE m.ItemID = ?"),
      {code.trimmed()});
  if (rs.empty()) return false;
  TakeItem(rs);
  const auto field = [&](const char* name) { return rs.firstValue(QLatin1String(name)); };
  // The inventory is cleared and stock set to 0, so Inventory() empty marks an item found in the
  // master file alone.
  inventory_.clear();
  Invent = {0, field("SellingPrice").toDouble(), field("SellingPriceOut").toDouble(), field("AverageCost").toDouble()};
  return true;
}

bool clsGeneric::Search(const QString& code, const QString& inventory) {
  // The subquery sums OnHand over the generic's active items stocked at the given location.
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
  // The held item is overwritten with the generic itself. Its code is the GenericID, its name the
  // generic name. Description and classification are emptied and all three prices are 0.
  item_.code_ = field("GenericID").toString();
  item_.name_ = genericName_;
  item_.description_.clear();
  item_.genericName_ = genericName_;
  item_.inactive_ = false;
  item_.classification_ = {};
  item_.inventory_ = inventory.trimmed();
  item_.Invent = {field("OnHand").toDouble(), 0, 0, 0};
  return true;
}

// The stock card keeps issues as negative quantities and receipts and
// returns as positive ones; the location's stock on hand moves by the
// same amount.
void clsDrugItem::AppendStockCard(const StockCardLine& line) {
  db::Connection& c = connection();
  // Only a return ("C") keeps its sign; everything else is negated. An issue of 5 writes -5. A
  // revocation passed as -5 writes +5, putting the stock back.
  const double movement = line.Kind.trimmed() == QLatin1String("C") ? line.Quantity : -line.Quantity;
  // Empty optional texts are stored as NULL rather than as empty strings.
  const auto orNull = [](const QString& text) { return text.isEmpty() ? db::Value() : db::Value(text); };
  // Both statements run under this transaction and commit is reached only after both; an exception
  // from either skips the commit.
  db::Transaction tx(c);
  c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IDNum, ItemId, TransDate, RefNum, "
                           "Quantity, QuantityIssued, Amount, UserID, DosageID, DoctorID, LocationID, RoomID, "
                           "RevenueID, TransType, PatientType, CreditMemo, PackageID) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)"),
            {line.HospNum, line.IdNum, line.ItemCode, line.TransDate, line.RefNum, movement, line.QuantityIssued,
             line.Amount, line.UserID, orNull(line.DosageID), orNull(line.DoctorID), line.LocationID, line.RoomID,
             line.RevenueID, orNull(line.Kind), orNull(line.PatientType), orNull(line.CreditMemo)});
  // The location and item code are trimmed here, while the card line above stores them as given.
  c.execute(QStringLiteral("UPDATE INVENTORY..tbInvStock SET OnHand = OnHand + ? WHERE LocationID = ? AND ItemID = ?"),
            {movement, line.LocationID.trimmed(), line.ItemCode.trimmed()});
  tx.commit();
}

double clsDrugItem::QuantityIssued(const QString& idNum, const QString& code) {
  // Issues are kept negative, revocations positive; returns do not count.
  const db::Recordset rs =
      connection().query(QStringLiteral("SELECT SUM(Quantity) AS Moved FROM INVENTORY..tbInvStockCard "
                                        "WHERE IDNum = ? AND ItemId = ? AND RevenueID IN ('PH', 'CS') "
                                        "AND (TransType IS NULL OR TransType = '' OR TransType = 'D')"),
                         {idNum.trimmed(), code.trimmed()});
  // The sum is negated to give what the admission holds. Issues of -10 and a revocation of +4 sum
  // to -6, giving 6. A net of zero or above gives 0.
  const double issued = -rs.firstValue(QStringLiteral("Moved")).toDouble();
  return issued > 0 ? issued : 0;
}

// Reads the counter without advancing it; UpdateCreditMemo is the separate step that moves it on.
QString clsCreditMemoCounter::CurrentCreditMemo() const {
  const db::Recordset rs = item_.connection().query(
      QStringLiteral("SELECT NextNumber FROM INVENTORY..tbInvCreditMemoCounter WHERE Counter = 'CM'"));
  // A missing 'CM' row is an error, not an empty number.
  if (rs.empty()) throw db::Error(QStringLiteral("The credit-memo counter has no row."));
  return rs.at(0, 0).toString();
}

void clsCreditMemoCounter::UpdateCreditMemo() {
  item_.connection().execute(
      QStringLiteral("UPDATE INVENTORY..tbInvCreditMemoCounter SET NextNumber = NextNumber + 1 WHERE Counter = 'CM'"));
}

QString clsCreditMemoCounter::TakeCreditMemo() {
  db::Connection& c = item_.connection();
  // Each pass advances the counter and takes the value it had through RETURNING. With the counter
  // at 100, this takes 100 and leaves 101. If 100 is already a credit memo on the stock card, the
  // next pass takes 101.
  for (;;) {
    const db::Recordset rs =
        c.query(QStringLiteral("UPDATE INVENTORY..tbInvCreditMemoCounter SET NextNumber = NextNumber + 1 "
                               "WHERE Counter = 'CM' RETURNING NextNumber - 1 AS Taken"));
    if (rs.empty()) throw db::Error(QStringLiteral("The credit-memo counter has no row."));
    const QString number = rs.at(0, 0).toString();
    const db::Recordset used =
        c.query(QStringLiteral("SELECT IDNum FROM INVENTORY..tbInvStockCard WHERE CreditMemo = ? LIMIT 1"), {number});
    if (used.empty()) return number;
  }
}

namespace {

// The departments whose stock-card lines are medicines (issued, returned)
// and supplies.
const QStringList kMedicineRevenues = {QStringLiteral("PH"), QStringLiteral("PC")};
// listPosted binds entries 0 and 1 of these lists, so each must hold exactly two codes.
const QStringList kSupplyRevenues = {QStringLiteral("CS"), QStringLiteral("CC")};

// What a stock-card line's kind shows as, and in a tooltip's sentence; made
// once for every line of a long stay.
struct PostedTransaction {
  db::Value shown;
  QString inSentence;
};

// The three entries are built once and shared by every row. Any kind other than "C" or "D", the
// empty issue kind included, shows as ISSUED.
const PostedTransaction& postedTransaction(const QString& kind) {
  static const PostedTransaction returned{db::Value("Returned"), QStringLiteral("returned")};
  static const PostedTransaction adjusted{db::Value("ADJUSTED"), QStringLiteral("adjusted")};
  static const PostedTransaction issued{db::Value("ISSUED"), QStringLiteral("issued")};
  if (kind == QLatin1String("C")) return returned;
  if (kind == QLatin1String("D")) return adjusted;
  return issued;
}

}  // namespace

// The mode is ignored; both lists go through listPosted.
db::Recordset clsDrugItem::ListPostedDrugs(const QString& idNum, int) {
  return listPosted(idNum, false);
}

db::Recordset clsDrugItem::ListPostedCSR(const QString& idNum, int) {
  return listPosted(idNum, true);
}

db::Recordset clsDrugItem::listPosted(const QString& idNum, bool supplies) {
  const QStringList& revenues = supplies ? kSupplyRevenues : kMedicineRevenues;
  const db::Recordset lines = connection().query(
      QStringLiteral("SELECT s.SequenceNumber, s.TransDate, s.RefNum, s.CreditMemo, s.TransType, s.ItemId, s.Quantity, "
                     "s.Amount, s.UserID, s.LocationID, m.ItemName, m.Description, g.GenericName, ") +
          hospitaldb::sql::employeeName(QStringLiteral("e")) +
          QStringLiteral(" AS UserName "
                         "FROM INVENTORY..tbInvStockCard s "
                         "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemId "
                         "LEFT JOIN INVENTORY..tbInvGeneric g ON g.GenericID = m.GenericID "
                         "LEFT JOIN BUILD_FILE..tbEmployee e ON e.EmployeeCode = s.UserID "
                         "WHERE s.IDNum = ? AND s.RevenueID IN (?, ?) "
                         "ORDER BY s.TransDate, s.SequenceNumber"),
      {idNum.trimmed(), revenues.at(0), revenues.at(1)});
  db::Recordset list({QStringLiteral("Trans. Date"), QStringLiteral("Ref. #"), QStringLiteral("Issued by"),
                      supplies ? QStringLiteral("Supply Name") : QStringLiteral("Drug Name"),
                      supplies ? QStringLiteral("Item Code") : QStringLiteral("Drug Code"),
                      QStringLiteral("Transaction"), QStringLiteral("Quantity"), QStringLiteral("Amount"),
                      QStringLiteral("Encoder"), QStringLiteral("Generic Name"), QStringLiteral("Description"),
                      QStringLiteral("Location"), QStringLiteral("Line"), QStringLiteral("Tooltip")});
  list.reserveRows(lines.RecordCount());
  // An empty card returns the header-only list before any column is looked up.
  if (lines.empty()) return list;
  const QLocale english(QLocale::English);
  // The fields found once, not by name for every line of a long stay.
  const auto field = [&lines](const char* name) { return lines.field(QLatin1StringView(name)); };
  // Column positions are resolved once here and then used by index in the loop.
  const int transType = field("TransType"), refNum = field("RefNum"), creditMemo = field("CreditMemo"),
            itemName = field("ItemName"), quantityField = field("Quantity"), amountField = field("Amount"),
            transDate = field("TransDate"), userName = field("UserName"), itemId = field("ItemId"),
            userId = field("UserID"), genericName = field("GenericName"), description = field("Description"),
            locationId = field("LocationID"), sequenceNumber = field("SequenceNumber");
  for (int i = 0; i < lines.RecordCount(); ++i) {
    const auto at = [&lines, i](int col) -> const db::Value& { return lines.at(i, col); };
    // The kind is trimmed and upper-cased, so a stored "c " still counts as a return.
    const QString kind = at(transType).toString().trimmed().toUpper();
    const PostedTransaction& transaction = postedTransaction(kind);
    const bool returned = kind == QLatin1String("C");
    const QString slip = at(refNum).toString();
    const QString name = at(itemName).toString();
    // The stock card keeps issues negative and revocations' amounts
    // negative; the list shows what moved.
    const double quantity = std::abs(at(quantityField).toDouble());
    const double amount = std::abs(at(amountField).toDouble());
    const QString tooltip =
        returned
            ? QStringLiteral("%1, returned from charge slip %2").arg(name.trimmed(), slip.trimmed())
            : QStringLiteral("%1, %2 on charge slip %3").arg(name.trimmed(), transaction.inSentence, slip.trimmed());
    // The stored values are shown as they are; built in place, since a
    // braced list would copy every text twice more.
    std::vector<db::Value> line;
    line.reserve(14);
    line.push_back(at(transDate));
    // A return shows its credit memo in the charge-slip column instead of the slip number.
    line.push_back(at(returned ? creditMemo : refNum));
    line.push_back(at(userName));
    line.push_back(at(itemName));
    line.push_back(at(itemId));
    line.push_back(transaction.shown);
    // The quantity stays a number, while the amount below becomes text.
    line.emplace_back(quantity);
    // The English locale adds group separators and two decimals: 1234.5 becomes "1,234.50".
    line.emplace_back(english.toString(amount, 'f', 2));
    line.push_back(at(userId));
    line.push_back(at(genericName));
    line.push_back(at(description));
    line.push_back(at(locationId));
    line.push_back(at(sequenceNumber));
    line.emplace_back(tooltip);
    // The row is moved in, so its values are not copied again.
    list.addRow(std::move(line));
  }
  return list;
}
