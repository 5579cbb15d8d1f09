#pragma once

#include <QString>
#include <optional>

#include "db/Recordset.h"

class clsDrugItem;

// The credit-memo slip's print lines and the statements the posted-items
// list reads, on the shared connection; a database error reaches the
// caller.

// One printed line of a credit-memo or adjustment slip.
struct CreditMemoLine {
  QString description;
  double quantity = 0;  // what was returned, never negative
  double amount = 0;
  QString chargeSlip;  // the slip the item was charged on
  int qtyIssued = 0;   // the slips print no issued quantity
};

// The line of a stock-card row whose item the drug object found and holds
// (item): "GENERIC DESCRIPTION (NAME)" when the item has a generic name,
// else "NAME DESCRIPTION", with " (CLASSIFICATION)" after an injectable
// (classification code "I"); the quantity without its sign.
CreditMemoLine BuildCreditMemoLine(const clsDrugItem& item, double quantity, double amount, const QString& chargeSlip);

// Removes the user's staged lines of the admission's credit memo
// (Inventory.dbo.Pharma_EraseCM); each text is cut to 10 characters, as the
// procedure's parameters hold.
void EraseCreditMemo(const QString& userID, const QString& admissionNo, const QString& refNum);
// Stages one line (Inventory.dbo.Pharma_AppendCM): the texts cut to 10
// characters, the description to 90.
void AppendCreditMemo(const QString& userID, const QString& refNum, const CreditMemoLine& line,
                      const QString& admissionNo);

// The stock-card lines of the admission's credit memo or revoked slip
// (Inventory.dbo.Pharma_GetCMPrint): ItemID, Quantity, Amount, REFNUM,
// DispenserName, Encoder.
db::Recordset GetCMPrint(const QString& admissionNo, const QString& refNum);

// The remarks of the bill-adjustment note of that number; nothing when
// there is no note.
std::optional<QString> CreditMemoRemarks(const QString& refNum);

// The admission's pharmacy senior-citizen discount: nothing when the
// admission is not there.
std::optional<bool> PharmaSeniorDiscounted(const QString& admissionNo);
