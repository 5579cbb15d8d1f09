/*
 * Server-side handlers for the nurse charge-save procedures. Each takes its arguments as a
 * positional db::Params list and writes rows through the shared db::Connection. A posting goes to
 * the ward log, to one of two daily bills and to the slip's print staging table. A stock line goes
 * only to the print table, and a reprint empties the slip's print lines and rebuilds them from the
 * ward log and the stock card. Lines staged by postings and stock saves therefore accumulate in
 * the print table until a reprint replaces them; registerChargeSaveProcedures binds each handler
 * to its procedure name and parameter names.
 */
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <vector>

#include "db/Connection.h"
#include "db/Error.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/charges/ChargeSaveArguments.h"

namespace hospitaldb {
namespace {

// A quantity or amount sent as text, as the server converts it.
double postedNumber(const db::Value& v) {
  // Blank or whitespace-only text counts as zero rather than as an error, so an empty quantity
  // posts as 0.
  const QString text = v.toString().trimmed();
  if (text.isEmpty()) return 0;
  bool ok = false;
  // Parsed with the C locale, so the decimal point is always '.' whatever the machine's locale: "
  // 12.50 " gives 12.5, while "abc" leaves ok false.
  const double n = QLocale::c().toDouble(text, &ok);
  // Every caller converts before its insert runs, so a bad number aborts the call with no row
  // written.
  if (!ok) throw db::Error(QStringLiteral("Error converting data type varchar to numeric."));
  return n;
}

// Writes one row of the slip's print staging table. Item and revenue codes go through serverKey
// here, so callers pass them raw.
void stagePrintLine(db::Connection& conn, const QString& slip, const db::Value& itemId, double amount, double quantity,
                    const db::Value& revenueId, const db::Value& description) {
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNURChargePrint (SlipNumber, ItemID, Amount, Quantity, "
                              "RevenueID, Description) VALUES (?, ?, ?, ?, ?, ?)"),
               {slip, serverKey(itemId), amount, quantity, serverKey(revenueId), description});
}

// Returns the trimmed number, so " C1001 " is stored as "C1001". A blank one throws before the
// caller writes anything.
QString requiredSlip(const db::Value& v) {
  const QString slip = v.toString().trimmed();
  if (slip.isEmpty()) throw db::Error(QStringLiteral("A charge slip needs its number."));
  return slip;
}

// One posting: the ward log's row, the bill's (the out-patients' bill for
// an admission ending in "B") and the slip's print line.
db::Recordset appendCharging(db::Connection& conn, const db::Params& a) {
  // Copies the arguments by position into the record: a[i] fills the i-th pointer below. This list
  // must therefore follow the order of kPostedChargeArguments, whose names the procedure is
  // registered with, and its 19 fields read a[0] to a[18].
  const PostedCharge c = [&] {
    PostedCharge p;
    db::Value* fields[] = {&p.hospNum,     &p.idNum,       &p.itemId,     &p.amount,    &p.quantity,
                           &p.transDate,   &p.revenueId,   &p.chargeType, &p.userId,    &p.description,
                           &p.patientType, &p.debitCredit, &p.roomId,     &p.stationId, &p.supervisorId,
                           &p.refNum,      &p.arCode,      &p.remarks,    &p.packageId};
    for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = a[i];
    return p;
  }();
  const QString idNum = serverKey(c.idNum);
  // These checks, together with the conversions below, all run before the first insert, so a
  // missing admission or slip number, or an unconvertible amount or quantity, leaves no partial
  // posting.
  if (idNum.trimmed().isEmpty()) throw db::Error(QStringLiteral("A charge needs its admission number."));
  const QString slip = requiredSlip(c.refNum);
  const double amount = postedNumber(c.amount);
  const double quantity = postedNumber(c.quantity);
  // Converted once and used for both the log row and the bill row, so the two carry the same
  // moment.
  const QDateTime at = db::convertClientDateTime(c.transDate.toString());
  const QString packageId = c.packageId.toString().trimmed();
  // A blank package code is stored as NULL. The reprint reads NULL back as an empty code through
  // COALESCE.
  const db::Value package = packageId.isEmpty() ? db::Value() : db::Value(packageId);
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (IDNum, HospNum, ReferenceNum, RevenueID, ItemID, "
                              "Description, Quantity, Amount, TransDate, UserID, StationID, RoomID, ARCode, PackageID, "
                              "ChargeType, PatientType, DebitCredit, SupervisorID, Remarks) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {idNum, serverKey(c.hospNum), slip, serverKey(c.revenueId), serverKey(c.itemId), c.description, quantity,
                amount, at, serverKey(c.userId), serverKey(c.stationId), serverKey(c.roomId), serverKey(c.arCode),
                package, c.chargeType.toString().trimmed(), c.patientType.toString().trimmed(),
                c.debitCredit.toString().trimmed(), serverKey(c.supervisorId), c.remarks});
  // Case-insensitive test on the trimmed admission number: "12345B" and "12345b" go to the
  // out-patients' bill, and "12345" goes to the daily bill.
  const bool outPatient = idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
  const QString bill = outPatient ? QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut ")
                                  : QStringLiteral("INSERT INTO BILLING..tbBillDailyBill ");
  conn.execute(bill + QStringLiteral("(IdNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, "
                                     "TransDate, UserID, StationID, RoomID, ARCode, PackageID, DebitCredit) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {idNum, serverKey(c.hospNum), slip, serverKey(c.revenueId), serverKey(c.itemId), c.description, quantity,
                amount, at, serverKey(c.userId), serverKey(c.stationId), serverKey(c.roomId), serverKey(c.arCode),
                package, c.debitCredit.toString().trimmed()});
  // The print line takes the converted amount and quantity, the same numbers written to the two
  // rows above.
  stagePrintLine(conn, slip, c.itemId, amount, quantity, c.revenueId, c.description);
  return {};
}

// A stock line of the slip; the ward stages its non-stock lines through
// the posting itself.
db::Recordset saveChargePrint(db::Connection& conn, const db::Params& a) {
  // Positions follow the names registered for this procedure: a[0] item, a[1] amount, a[2]
  // quantity, a[3] revenue, a[4] description, a[5] slip.
  stagePrintLine(conn, requiredSlip(a[5]), a[0], postedNumber(a[1]), postedNumber(a[2]), a[3], a[4]);
  return {};
}

bool onlyShowPackageCSlip(db::Connection& conn) {
  const db::Recordset rs = conn.query(QStringLiteral(
      "SELECT value FROM STATION..tbNurseSetup WHERE Field = 'OnlyShowPackageCSlip' AND status = '1' LIMIT 1"));
  // False when no active setting row exists; otherwise only a value that trims to "1" turns it on.
  return !rs.empty() && rs.at(0, 0).toString().trimmed() == QLatin1String("1");
}

// The slip's print lines staged again from what was posted under it:
// every ward-log posting and every stock issue, in that order. Under
// OnlyShowPackageCSlip a package prints as one line (its code and name,
// quantity 1, the sum of its lines) in place of its items.
db::Recordset reprintChargeSlip(db::Connection& conn, const db::Params& a) {
  const QString slip = requiredSlip(a[0]);
  // Column positions read below are 0 item, 1 amount, 2 quantity, 3 revenue, 4 description, 5
  // package code and 6 package name. Only debit log rows and stock-card lines with no TransType
  // are taken, with the stock quantity's sign flipped, ordered log rows first and then stock
  // lines, each by its sequence.
  const db::Recordset posted =
      conn.query(QStringLiteral("SELECT p.ItemID, p.Amount, p.Quantity, p.RevenueID, p.Description, p.PackageID, "
                                "k.Package AS PackageName FROM ("
                                "SELECT 1 AS Source, LogID AS Seq, ItemID, Amount, Quantity, RevenueID, Description, "
                                "COALESCE(PackageID, '') AS PackageID FROM STATION..tbNurseLogBook "
                                "WHERE ReferenceNum = ? AND DebitCredit = 'D' "
                                "UNION ALL SELECT 2 AS Source, s.SequenceNumber AS Seq, s.ItemId AS ItemID, s.Amount, "
                                "-s.Quantity AS Quantity, s.RevenueID, m.ItemName AS Description, "
                                "COALESCE(s.PackageID, '') AS PackageID FROM INVENTORY..tbInvStockCard s "
                                "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemId "
                                "WHERE s.RefNum = ? AND s.TransType IS NULL) AS p "
                                "LEFT JOIN BUILD_FILE..tbCoADmPackage k ON k.PackageID = p.PackageID "
                                "ORDER BY p.Source, p.Seq"),
                 {slip, slip});
  // Clearing after the read and before staging makes a reprint replace the slip's print lines
  // instead of adding to them. A slip with nothing posted ends with no lines.
  conn.execute(QStringLiteral("DELETE FROM STATION..tbNURChargePrint WHERE SlipNumber = ?"), {slip});
  const bool packagesWhole = onlyShowPackageCSlip(conn);
  struct Package {
    QString code, name;
    double amount = 0;
  };
  // Kept in order of first appearance, so package lines print after every unpackaged line, in the
  // order their first item came.
  std::vector<Package> packages;
  for (int r = 0; r < posted.RecordCount(); ++r) {
    const QString packageId = posted.at(r, 5).toString().trimmed();
    if (!packagesWhole || packageId.isEmpty()) {
      stagePrintLine(conn, slip, posted.at(r, 0), posted.at(r, 1).toDouble(), posted.at(r, 2).toDouble(),
                     posted.at(r, 3), posted.at(r, 4));
      continue;
    }
    auto it = std::find_if(packages.begin(), packages.end(), [&](const Package& p) { return p.code == packageId; });
    // The name comes from the package's first row. With no matching package row the join gives
    // null and the line prints without a name.
    if (it == packages.end()) it = packages.insert(packages.end(), Package{packageId, posted.at(r, 6).toString(), 0});
    // Only Amount is summed; the Quantity of packaged rows is not used.
    it->amount += posted.at(r, 1).toDouble();
  }
  for (const Package& p : packages)
    stagePrintLine(conn, slip, p.code, std::round(p.amount * 100) / 100, 1, QString(), p.name);
  return {};
}

// Positional arguments a[0] to a[8] follow kUnusedPackageItemArguments. The date is the connection
// clock's time, not the client's, and a blank quantity or price is saved as 0.
db::Recordset savePackageItemsUnused(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNURPackageItemsUnused (IdNum, PackageID, ItemID, RevenueID, "
                              "Quantity, UnitPrice, LocationID, UserID, RefNum, TransDate) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {serverKey(a[0]), serverKey(a[1]), serverKey(a[2]), serverKey(a[3]), postedNumber(a[4]),
                postedNumber(a[5]), serverKey(a[6]), serverKey(a[7]), requiredSlip(a[8]), conn.clock().now()});
  return {};
}

// The slip number here goes through serverKey but is not required, and the transaction name and
// the old and new values are saved as sent. The date comes from the connection clock.
db::Recordset saveSupervisorTransaction(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNURSupervisorTransaction (IdNum, RevenueID, ItemID, "
                              "SupervisorID, RefNum, TransactionName, OldValue, NewValue, UserID, TransDate) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {serverKey(a[0]), serverKey(a[1]), serverKey(a[2]), serverKey(a[3]), serverKey(a[4]), a[5], a[6], a[7],
                serverKey(a[8]), conn.clock().now()});
  return {};
}

}  // namespace

// Each handler reads a[] by position. The name list given here, or the order of the argument array
// passed to parameterNames, fixes which index holds which parameter; reordering one without the
// handler shifts every later value.
void registerChargeSaveProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("STATION..Nurse_AppendCharging"), parameterNames(kPostedChargeArguments), appendCharging);
  registry.add(QStringLiteral("STATION..sp_NUR_SaveChargePrint"),
               {"@ItemID", "@Amount", "@Quantity", "@RevenueID", "@Description", "@SlipNumber"}, saveChargePrint);
  registry.add(QStringLiteral("STATION..sp_NUR_ReprintChargeSlip"), {"@SlipNumber"}, reprintChargeSlip);
  registry.add(QStringLiteral("STATION..sp_Save_PackageItems_Unused"), parameterNames(kUnusedPackageItemArguments),
               savePackageItemsUnused);
  registry.add(QStringLiteral("STATION..sp_Save_Supervisor_Transaction"),
               parameterNames(kSupervisorTransactionArguments), saveSupervisorTransaction);
}

// Numbers already used ahead of the counter (the emergency room's slips
// of the out-patient visit), so the first save passes over them.
void seedChargeSaveDemo(db::Connection& conn) {
  // Both rows go to the out-patients' bill under the demo out-patient visit in one multi-row
  // insert, each under its own reference number.
  conn.execute(
      QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (IdNum, RefNum, RevenueID, ItemID, Description, "
                     "Quantity, Amount, TransDate, UserID, StationID, DebitCredit) VALUES "
                     "(?, ?, 'LB', 'LB010', 'COMPLETE BLOOD COUNT', 1, 350, '2026-12-01 08:00:00', 'ER', 'ER', "
                     "'D'), "
                     "(?, ?, 'LB', 'LB010', 'COMPLETE BLOOD COUNT', 1, 350, '2026-12-01 09:00:00', 'ER', 'ER', "
                     "'D')"),
      {QString::fromLatin1(demo::kOutPatientVisit), QStringLiteral("C1001") + QChar(0x00D1),
       QString::fromLatin1(demo::kOutPatientVisit), QStringLiteral("C1002") + QChar(0x00D1)});
}

}  // namespace hospitaldb
