#include <optional>

#include "components/clsListDrugs.h"
#include "components/clsListGeneric.h"
#include "components/frmCodeSearch.h"
#include "components/modItemPickerQueries.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "hospitaldb/SqlFragments.h"
#include "ui/ErrorBox.h"

namespace {

QString pick(const QString& caption, const QList<clsCodeSearch::Column>& columns, const frmCodeSearch::Search& search,
             const QString& typed) {
  const std::optional<frmCodeSearch::Pick> picked = frmCodeSearch::ask(caption, columns, search, typed, search(typed));
  if (!picked) return {};
  return picked->records.at(picked->row, QStringLiteral("Code")).toString().trimmed();
}

}  // namespace

// The inventory's rows first (its key), then each item by its own.
db::Recordset clsListDrugs::Items(db::Connection& conn, const QString& typed, const QString& inventory) {
  using hospitaldb::sql::startsWith;
  static const QString sql = QStringLiteral(
                                 "SELECT m.ItemID AS Code, m.ItemName, m.Description, m.Unit, m.SellingPrice, s.OnHand "
                                 "FROM INVENTORY..tbInvStock s JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemID "
                                 "WHERE s.LocationID = ?2 AND (") +
                             startsWith(QStringLiteral("m.ItemName"), QStringLiteral("?1")) + QStringLiteral(" OR ") +
                             startsWith(QStringLiteral("m.ItemID"), QStringLiteral("?1")) +
                             QStringLiteral(") ORDER BY m.ItemName, m.ItemID");
  return conn.query(sql, {typed.trimmed(), inventory.trimmed()});
}

// The list is named by what the inventory keeps: a pharmacy's ("P")
// drugs and medicines, any other's supplies. The charge windows hand the
// supply picker the inventory of the line's revenue, the pharmacy's for a
// PH line; without an inventory the picker lists its own kind. The name
// is only the window's title: when the inventory's kind cannot be read,
// the picker keeps its own and the log says why.
QString clsListDrugs::Caption(db::Connection& conn, const QString& inventory) const {
  bool drugs = DrugsORCSR;
  if (!inventory.trimmed().isEmpty()) {
    try {
      if (const std::optional<QString> kind = InventoryType(conn, inventory))
        drugs = kind->compare(QLatin1String("P"), Qt::CaseInsensitive) == 0;
    } catch (const db::Error& e) {
      ui::logErrorLine(e);
    }
  }
  return drugs ? QStringLiteral("Drugs and Medicines") : QStringLiteral("Supplies");
}

QString clsListDrugs::ShowList(const QString& typed, bool, const QString& inventory) {
  db::Connection& conn = connection();
  const QString location = inventoryOr(inventory);
  static const QList<clsCodeSearch::Column> columns = {
      {QStringLiteral("Code"), QStringLiteral("Code"), 900},
      {QStringLiteral("ItemName"), QStringLiteral("Item"), 3600},
      {QStringLiteral("Description"), QStringLiteral("Description"), 1500},
      {QStringLiteral("Unit"), QStringLiteral("Unit"), 700},
      {QStringLiteral("SellingPrice"), QStringLiteral("Price"), 900},
      {QStringLiteral("OnHand"), QStringLiteral("On Hand"), 900}};
  return pick(
      Caption(conn, inventory), columns, [&conn, location](const QString& text) { return Items(conn, text, location); },
      typed);
}

db::Recordset clsListGeneric::Generics(db::Connection& conn, const QString& typed) {
  using hospitaldb::sql::startsWith;
  static const QString sql =
      QStringLiteral("SELECT GenericID AS Code, GenericName, ClassificationName FROM INVENTORY..tbInvGeneric WHERE ") +
      startsWith(QStringLiteral("GenericName"), QStringLiteral("?1")) + QStringLiteral(" OR ") +
      startsWith(QStringLiteral("GenericID"), QStringLiteral("?1")) +
      QStringLiteral(" ORDER BY GenericName, GenericID");
  return conn.query(sql, {typed.trimmed()});
}

QString clsListGeneric::ShowList(const QString& typed, bool, const QString&) {
  db::Connection& conn = connection();
  static const QList<clsCodeSearch::Column> columns = {
      {QStringLiteral("Code"), QStringLiteral("Code"), 900},
      {QStringLiteral("GenericName"), QStringLiteral("Generic Name"), 3600},
      {QStringLiteral("ClassificationName"), QStringLiteral("Classification"), 2400}};
  return pick(
      QStringLiteral("Generic Names"), columns, [&conn](const QString& text) { return Generics(conn, text); }, typed);
}
