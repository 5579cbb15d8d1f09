#pragma once

#include <QString>

#include "db/Recordset.h"

namespace db {
class Connection;
}

// The returns window's statements on the shared connection; a database
// error reaches the caller.

// A return request of the item on that charge slip still waits for the
// pharmacy (its status empty).
bool HasPendingReturnRequest(db::Connection& conn, const QString& idNum, const QString& chargeSlip,
                             const QString& itemCode);
// The unit amount the item was issued at on the slip
// (INVENTORY..Pharma_GetActualAmount), as the grid shows it: at most two
// decimals, no trailing zeros; "0" when it was not issued there.
QString GetActualAmount(db::Connection& conn, const QString& chargeSlip, const QString& itemCode);
// Some stock-card line already carries the credit-memo number (trimmed).
bool IsCreditMemoUsed(db::Connection& conn, const QString& number);

// One returned line as the pharmacy's communication file and the posting
// record it: the texts as the grid holds them.
struct ReturnLine {
  QString hospNum, idNum, revenue, code, chargeSlip, creditMemo;
  double qtyIssued = 0, qtyReturned = 0, amount = 0;
  QString userId, stationId, reason;
};

// Re-stamps the ward's request-log rows of the item on that charge slip
// with the station.
void RestampLogBook(db::Connection& conn, const QString& stationId, const QString& idNum, const QString& revenue,
                    const QString& itemCode, const QString& chargeSlip);
// The line in the pharmacy's communication file
// (STATION..sp_Nurse_Save_CreditMemo_CommunicationFile); the reason goes
// as a thirteenth value only when the procedure takes one.
void SaveCreditMemoCommunication(db::Connection& conn, const ReturnLine& line, bool withReason);
// The return reason on every stock-card line of the credit memo.
void SetCreditMemoRemarks(db::Connection& conn, const QString& creditMemo, const QString& reason);

// The admission's return requests (STATION..LoadPendingReturnedItems):
// requested, charge slip, item, description, quantity, net amount, status
// ("PENDING" while the pharmacy has not taken it up), credit memo.
db::Recordset LoadPendingReturnedItems(db::Connection& conn, const QString& idNum);
// Marks the request revoked ('R') only while its stored status is still
// pending; answers whether it was.
bool RevokeReturnRequest(db::Connection& conn, const QString& idNum, const QString& chargeSlip, const QString& itemCode,
                         const QString& creditMemo);
