#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "db/Recordset.h"

namespace db {
class Connection;
}

// The posted charges' statements: the list of an admission's posted
// lines, what is left of one line, the revocation's writes (the reversal
// of a ward-log line, the package tag of a returned stock line, the tank
// closed with its line) and Close Tank's. Values are bound as given; a
// database error reaches the caller. The writes run inside the caller's
// transaction.

// Every line posted to the admission, reversals included, in the posted
// list's columns (STATION..List_All_NURCharges).
db::Recordset ListAllNURCharges(const QString& hospNum, const QString& idNum, const QString& stationId);

// What is left of the line posted under the admission, item, slip and
// department (STATION..sp_VerifyNurse_Charges); nothing when no line was.
std::optional<double> RemainingTotal(db::Connection& conn, const QString& idNum, const QString& itemId,
                                     const QString& slip, const QString& revenueId);

// When billing closed the admission's account (a visit's, for a number
// ending in "B"); invalid while it is open or when there is no such
// admission.
QDateTime AccountBillingDate(const QString& idNum);

// A ward-log line's revocation, in the procedure's fifteen positions
// (STATION..Nurse_UpdateCharging): amount and quantity as listed, the
// procedure reverses them.
struct ChargeRevocation {
  QString hospNum, idNum, itemId, amount, quantity;
  QString revokedAt;  // "MM/dd/yyyy hh:mm:ss AM/PM"
  QString revenueId, userId;
  QString patientType = QStringLiteral("I");
  QString debitCredit = QStringLiteral("C");
  QString roomId, slip, arCode, supervisorId, remarks;
};
void UpdateCharging(db::Connection& conn, const ChargeRevocation& r);

// Closes the slip's tank if it is open, by the user, at the database's
// time (the revocation of its line). Answers whether it was open.
bool CloseTankOfRevokedLine(db::Connection& conn, const QString& idNum, const QString& slip, const QString& userId);

// Close Tank: the piped oxygen of the admission computed
// (STATION..Nurse_ComputePipeOxygen), and the slip's open tank closed at
// the time given. CloseTank answers whether the tank was still open.
void ComputePipeOxygen(db::Connection& conn, const QString& idNum);
bool CloseTank(db::Connection& conn, const QString& idNum, const QString& slip, const QString& userId,
               const QDateTime& closedAt);
