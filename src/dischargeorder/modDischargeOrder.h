#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

#include "hospitaldb/dischargeorder/DischargeOrderArguments.h"

// The discharge order record of an admission, one per admission, as both
// order windows read, send and revoke it through the three procedures
// Billing's programs share. Status letters: "S" preliminary, "F" final,
// "P" processed by Billing, "Y" forwarded to Billing, "R" revoked.

// The saved order as STATION..Nurse_CheckDcrNotice returns it.
struct DischargeOrderRecord {
  QString recordStatus;  // as stored, untrimmed; a NULL status reads as " "
  QDateTime orderedDate;
  QDate billUpTo;
  QDateTime operationDate;  // invalid: the order has no operation
  QString procedures;
  QString finalDiagnosis;
  QString medicalFees;
  QString remarks;
  QDateTime noticeDate;

  QString status() const { return recordStatus.trimmed(); }
  bool hasOperation() const { return operationDate.isValid(); }
};

// The order of the admission (outer blanks trimmed), or nothing when it
// has none.
std::optional<DischargeOrderRecord> ReadDischargeOrder(const QString& idNum);
// The order's status letter, trimmed; empty when there is no order. A
// failed read throws: it is no "no status".
QString GetNoticeStatus(const QString& idNum);

// Sends the order (STATION..Nurse_SendDcrNotice) inside the caller's
// transaction: the fourteen values of the free-text window when the
// automatic order date is NULL, else all fifteen. The procedure refuses an
// order Billing has processed (hospitaldb::kOrderProcessedMessage).
void SendDischargeOrder(const hospitaldb::DischargeOrderNotice& notice);
// Asks Billing to revoke the order (Billing..sp_Billing_RevokeHBPS) for
// the user re-validated and the reason given; refused for an order Billing
// has processed.
void RevokeDischargeOrder(const QString& idNum, const QString& userId, const QString& reason);

// The date and time texts the procedure parses: "MM/DD/YYYY hh:mm:ss
// AM/PM", whatever the workstation's regional settings.
QString OrderDateTimeText(const QDateTime& value);
QString OrderDateTimeText(const QDate& date, const QTime& time);

// True while an oxygen tank opened for the admission by charge posting is
// still open; a final order waits for it to be closed.
bool HasOpenTank(const QString& admission);
