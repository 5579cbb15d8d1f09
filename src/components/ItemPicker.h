#pragma once

#include <QString>

namespace db {
class Connection;
}

// What start-up hands the drug and supply pickers (clsListDrugs,
// clsListGeneric): the drug picker is one or the other by the hospital's
// "by generic" setting, so it is held through this interface.
class ItemPicker {
 public:
  virtual ~ItemPicker() = default;

  // Takes the shared connection's connection string; True when ready.
  virtual bool InitConnection(const QString& connectionString) = 0;
  // False lists supplies, True drugs.
  bool DrugsORCSR = true;
  db::Connection* Connection = nullptr;  // the shared connection, not owned

  // Shows the picker narrowed by the typed text (its records whose code or
  // name starts with it, taken literally; every record for an empty text)
  // and returns the code picked, or "" when the nurse closed it without a
  // pick. The inventory is the location whose items are listed; empty: the
  // pharmacy's ("20") for drugs, central supply's ("21") for supplies. The
  // second argument is the hospital's and changes nothing. Database errors
  // reach the caller.
  virtual QString ShowList(const QString& typed, bool unused = false, const QString& inventory = QString()) = 0;

  QString connectionString() const { return connectionString_; }

 protected:
  db::Connection& connection() const;
  // The inventory listed for the given one.
  QString inventoryOr(const QString& inventory) const;

  QString connectionString_;
};
