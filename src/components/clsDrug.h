#pragma once

#include <QDateTime>
#include <QString>

#include "components/HelperObjects.h"
#include "db/Recordset.h"

namespace db {
class Connection;
}

// One line of an item's stock card as the drug object writes it, by the
// positions of the hospital's call: an issue when charging, a revocation
// (kind "D", quantity and amount negative) or a return (kind "C"). The
// positions a caller leaves out keep these defaults.
struct StockCardLine {
  QString HospNum;             // 1
  QString IdNum;               // 2 the admission
  QString ItemCode;            // 3
  QDateTime TransDate;         // 4 the server's time of the charge, revocation or return
  QString RefNum;              // 5 the charge-slip number
  double Quantity = 0;         // 6 issued (negative on a revocation) or returned
  double QuantityIssued = 0;   // 7 what had been issued, on a return
  double Amount = 0;           // 8
  QString UserID;              // 9 the user acting
  QString DosageID;            // 10
  QString DoctorID;            // 11 on a return
  QString LocationID;          // 12 the inventory the stock moves in
  QString Blank13;             // 13 always empty
  QString RoomID;              // 14
  int Constant15 = 1;          // 15
  QString RevenueID;           // 16 "PH" or "CS"; "PC" or "CC" on a return
  QString StockCardRevenueID;  // 17 the same again
  QString Kind;                // 19 "" issue, "D" revocation, "C" return
  QString PatientType;         // 22 "I" or "O"
  int Constant24 = 0;          // 24 (2 on a return)
  QString CreditMemo;          // 25 on a return
  int Constant26 = 0;          // 26
  QString ReturnUserID;        // 28 the user again, on a return
};

// The held item's prices and stock in the inventory it was searched in.
struct clsInvent {
  double StockOnHand = 0;
  double SellingPriceIn = 0;   // the in-patients' unit price
  double SellingPriceOut = 0;  // the out-patients' unit price
  double averagecost = 0;
};

class clsDrugItem;

// The credit-memo counter every workstation shares.
class clsCreditMemoCounter {
 public:
  clsCreditMemoCounter(const clsCreditMemoCounter&) = delete;
  clsCreditMemoCounter& operator=(const clsCreditMemoCounter&) = delete;

  // The number the next credit memo gets, as it stands now.
  QString CurrentCreditMemo() const;
  // Moves the counter on by one.
  void UpdateCreditMemo();
  // Takes the counter's number and advances it in one statement, skipping
  // numbers already on the stock card, so two workstations posting at once
  // never share one. Run inside the posting's transaction, a rollback gives
  // the number back.
  QString TakeCreditMemo();

 private:
  friend class clsDrugItem;
  explicit clsCreditMemoCounter(clsDrugItem& item) : item_(item) {}
  clsDrugItem& item_;
};

// The held item's class in the pharmacy ("I" the injectables).
struct clsClassification {
  QString ClassificationCode;
  QString Classification;
};

// A generic name the medicines are ordered by.
class clsGeneric {
 public:
  clsGeneric(const clsGeneric&) = delete;
  clsGeneric& operator=(const clsGeneric&) = delete;

  // Whether the code names a generic; then GenericName and
  // ClassificationName describe it and the drug object holds it as its
  // item, with the total stock of the generic's active items in the
  // inventory (the pharmacy's unless told). False leaves everything as it
  // was.
  bool Search(const QString& code, const QString& inventory = QStringLiteral("20"));
  QString GenericName() const { return genericName_; }
  QString ClassificationName() const { return classificationName_; }

 private:
  friend class clsDrugItem;
  explicit clsGeneric(clsDrugItem& item) : item_(item) {}
  clsDrugItem& item_;
  QString genericName_;
  QString classificationName_;
};

// The drug object's item: the one of the last successful search, whichever
// window or row made it, until the next successful search. Searching an
// item again costs one read by its key.
class clsDrugItem {
 public:
  clsDrugItem(const clsDrugItem&) = delete;
  clsDrugItem& operator=(const clsDrugItem&) = delete;

  // Whether the item (code trimmed) is kept in the inventory (a location
  // such as "20" or "21"); then the object holds it. False leaves the held
  // item as it was.
  bool SearchDrug(const QString& code, const QString& inventory);
  // The search with the admission the item is for (the hospital's
  // four-argument form, its third argument omitted). The items have one
  // in-patient price whatever the admission, so the result is the same.
  bool SearchDrug(const QString& code, const QString& inventory, const QString& idNum);
  // The search of an item by its code alone, for a revenue that keeps no
  // location: the master file's item, with no stock on hand.
  bool SearchDrug(const QString& code);

  QString DrugCode() const { return code_; }
  QString DrugName() const { return name_; }
  QString Description() const { return description_; }
  QString GenericName() const { return genericName_; }
  // True when the held item is inactive.
  bool Status() const { return inactive_; }
  clsClassification Classification() const { return classification_; }
  // The inventory the held item was searched in.
  QString Inventory() const { return inventory_; }

  clsInvent Invent;
  clsGeneric Generic{*this};
  clsCreditMemoCounter Chargeslip{*this};

  // What the admission still holds of the item (code trimmed): issued less
  // revoked, over every slip; 0 when it was never issued. Errors reach the
  // caller.
  double QuantityIssued(const QString& idNum, const QString& code);

  // Writes the line on the item's stock card and moves the stock of its
  // location by it (an issue takes stock out, a revocation or return puts
  // it back), both or neither, inside whatever transaction the caller
  // holds. The line has no package. Database errors reach the caller.
  void AppendStockCard(const StockCardLine& line);

  // The medicines (or supplies) the stock card holds for the admission,
  // issues, returns and revocations in the order they were written, one row
  // each: 0 the date, 1 the charge slip (on a return its credit memo), 2
  // the name of the user who wrote it, 3 the item's name, 4 its code, 5
  // "ISSUED", "Returned" or "ADJUSTED", 6 the quantity, 7 the amount with
  // thousands commas, 8 the user's code, 9 the generic name, 10 the
  // description, 11 the inventory, 12 the line's number, 13 the row's
  // tooltip. The mode is the hospital's list form; 2 is the one the ward
  // uses and the only one there is. Errors reach the caller.
  db::Recordset ListPostedDrugs(const QString& idNum, int mode);
  db::Recordset ListPostedCSR(const QString& idNum, int mode);

 private:
  friend class clsDrug;
  friend class clsGeneric;
  friend class clsCreditMemoCounter;
  explicit clsDrugItem(db::Connection*& connection) : connection_(connection) {}
  db::Connection& connection() const;
  db::Recordset listPosted(const QString& idNum, bool supplies);
  void TakeItem(const db::Recordset& rs);

  db::Connection*& connection_;
  QString code_, name_, description_, genericName_, inventory_;
  clsClassification classification_;
  bool inactive_ = false;
};

// The drug object held in gDrug from start-up to exit: finds, prices and
// issues the inventory's items on the shared connection.
class clsDrug {
 public:
  clsDrug() = default;
  clsDrug(const clsDrug&) = delete;
  clsDrug& operator=(const clsDrug&) = delete;

  // Takes the shared connection's connection string; True when ready.
  bool InitConnect(const QString& connectionString) {
    if (!helperobjects::acceptsConnection(QStringLiteral("clsDrug"), connectionString)) return false;
    connectionString_ = connectionString;
    return true;
  }
  QString connectionString() const { return connectionString_; }

  db::Connection* Connection = nullptr;  // the shared connection, not owned
  clsDrugItem Drug{Connection};

 private:
  QString connectionString_;
};
