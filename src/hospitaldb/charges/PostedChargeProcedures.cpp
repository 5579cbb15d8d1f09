#include <QLocale>

#include "db/Error.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// A line of the stock card as the posted list shows it. The stock card
// keeps the stock's movement (an issue takes stock out, so it is
// negative); the list shows what was charged, so an issue is positive and
// a revocation or return negative. A return keeps its amount as given:
// it always takes from the charge.
const char* const kStockLineQuantity = "-s.Quantity";
const char* const kStockLineAmount = "CASE WHEN s.TransType = 'C' THEN -ABS(s.Amount) ELSE s.Amount END";

// Every line posted to the admission, oldest first: the ward log's
// postings and reversals and the stock card's issues, revocations and
// returns, in the twelve columns the charge window reads (department,
// item, description, quantity, amount, slip, date, user, location, user's
// name, package, dosage). The station is the caller's, but a patient who
// moved keeps the lines another station posted: it selects nothing.
db::Recordset listAllNurCharges(db::Connection& conn, const db::Params& a) {
  return conn.query(
      QStringLiteral(
          "SELECT p.RevenueID, p.ItemID, p.Description, p.Quantity, p.Amount, p.RefNum, p.TransDate, p.UserID, "
          "p.LocationID, @name AS UserName, "
          "IFNULL(p.PackageID, '') AS PackageID, IFNULL(p.DosageID, '') AS DosageID FROM ("
          "SELECT l.RevenueID, l.ItemID, l.Description, l.Quantity, l.Amount, l.ReferenceNum AS RefNum, "
          "l.TransDate, l.UserID, '' AS LocationID, l.PackageID, '' AS DosageID, 0 AS Source, l.LogID AS LineID "
          "FROM STATION..tbNurseLogBook l WHERE l.IDNum = ?1 "
          "UNION ALL SELECT s.RevenueID, s.ItemId, IFNULL(m.ItemName, ''), %1, %2, s.RefNum, s.TransDate, "
          "s.UserID, s.LocationID, s.PackageID, s.DosageID, 1 AS Source, s.SequenceNumber AS LineID "
          "FROM INVENTORY..tbInvStockCard s LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemId "
          "WHERE s.IDNum = ?1) AS p "
          "LEFT JOIN BUILD_FILE..tbEmployee e ON e.EmployeeCode = p.UserID "
          "ORDER BY p.TransDate, p.Source, p.LineID")
          .arg(QLatin1String(kStockLineQuantity), QLatin1String(kStockLineAmount))
          .replace(QStringLiteral("@name"), sql::employeeName(QStringLiteral("e"))),
      {serverKey(a[1])});
}

// What is left of a posted line: the sum of every posting, reversal and
// return under the admission, item, slip and department, from both
// ledgers. No row when nothing was ever posted there.
db::Recordset verifyNurseCharges(db::Connection& conn, const db::Params& a) {
  db::Recordset rs =
      conn.query(QStringLiteral("SELECT SUM(v.Amount) AS Amount, COUNT(*) AS Lines FROM ("
                                "SELECT l.Amount FROM STATION..tbNurseLogBook l "
                                "WHERE l.IDNum = ?1 AND l.ItemID = ?2 AND l.ReferenceNum = ?3 AND l.RevenueID = ?4 "
                                "UNION ALL SELECT %1 FROM INVENTORY..tbInvStockCard s "
                                "WHERE s.IDNum = ?1 AND s.ItemId = ?2 AND s.RefNum = ?3 AND s.RevenueID = ?4) AS v")
                     .arg(QLatin1String(kStockLineAmount)),
                 {serverKey(a[0]), serverKey(a[1]), serverKey(a[2]), serverKey(a[3])});
  if (rs.firstValue(QStringLiteral("Lines")).toInt() == 0) return {};
  return rs;
}

double numberArg(const db::Value& v) {
  bool ok = false;
  const double n = QLocale::c().toDouble(v.toString().trimmed(), &ok);
  if (!ok) throw db::Error(QStringLiteral("Error converting data type varchar to numeric."));
  return n;
}

// The revocation of a ward-log line: a reversing line under the original
// slip, negative in quantity and amount, credited ("C") in the ward log
// and in the bill billing reads (the out-patients' for a visit ending in
// "B"). The description, station and package are the posting's.
// Arguments: hospital number, admission, item, amount and quantity as
// listed, date, department, user, patient type, debit/credit, room, slip,
// AR code, supervisor, remarks.
db::Recordset updateCharging(db::Connection& conn, const db::Params& a) {
  const QString idNum = serverKey(a[1]);
  const QString item = serverKey(a[2]);
  const double amount = -numberArg(a[3]);
  const double quantity = -numberArg(a[4]);
  const QDateTime at = db::convertClientDateTime(a[5].toString());
  const QString dept = serverKey(a[6]);
  const QString slip = serverKey(a[11]);
  const db::Recordset posting =
      conn.query(QStringLiteral("SELECT Description, StationID, PackageID FROM STATION..tbNurseLogBook "
                                "WHERE IDNum = ? AND ReferenceNum = ? AND ItemID = ? AND RevenueID = ? "
                                "ORDER BY LogID LIMIT 1"),
                 {idNum, slip, item, dept});
  const db::Value description = posting.firstValue(QStringLiteral("Description"));
  const db::Value station = posting.firstValue(QStringLiteral("StationID"));
  const db::Value package = posting.firstValue(QStringLiteral("PackageID"));
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (IDNum, HospNum, ReferenceNum, RevenueID, ItemID, "
                              "Description, Quantity, Amount, TransDate, UserID, StationID, RoomID, ARCode, PackageID, "
                              "ChargeType, PatientType, DebitCredit, SupervisorID, Remarks) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'X', ?, ?, ?, ?)"),
               {idNum, serverKey(a[0]), slip, dept, item, description, quantity, amount, at, serverKey(a[7]), station,
                serverKey(a[10]), serverKey(a[12]), package, a[8], a[9], serverKey(a[13]), a[14]});
  const QString bill = idNum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive)
                           ? QStringLiteral("BILLING..tbBillOPDailyOut")
                           : QStringLiteral("BILLING..tbBillDailyBill");
  conn.execute(QStringLiteral("INSERT INTO %1 (IdNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, "
                              "Amount, TransDate, UserID, StationID, RoomID, ARCode, PackageID, DebitCredit) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(bill),
               {idNum, serverKey(a[0]), slip, dept, item, description, quantity, amount, at, serverKey(a[7]), station,
                serverKey(a[10]), serverKey(a[12]), package, a[9]});
  return {};
}

}  // namespace

void registerPostedChargeProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..List_All_NURCharges"), {"@HospNum", "@IDNum", "@StationID"},
                      listAllNurCharges);
  // The receivables know the same procedure by a shorter name.
  for (const char* name : {"STATION..sp_VerifyNurse_Charges", "STATION..sp_VerifyNUR_Charges"})
    registry.addReading(QString::fromLatin1(name), {"@IDNum", "@ItemID", "@RefNum", "@RevenueID"}, verifyNurseCharges);
  registry.add(QStringLiteral("STATION..Nurse_UpdateCharging"),
               {"@HospNum", "@IDNum", "@ItemID", "@Amount", "@Quantity", "@TransDate", "@RevenueID", "@UserID",
                "@PatientType", "@DebitCredit", "@RoomID", "@RefNum", "@ARCode", "@SupervisorID", "@Remarks"},
               updateCharging);
}

}  // namespace hospitaldb
