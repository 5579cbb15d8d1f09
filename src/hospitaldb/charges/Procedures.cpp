#include <QLocale>

#include "db/Error.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// The receivable code of a department's charge on a ward for a kind of
// transaction; no row when none is set.
db::Recordset getARCodes(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT ARCode FROM BUILD_FILE..tbCoARCode "
                                   "WHERE RevenueID = ? AND WardID = ? AND TransKind = ?"),
                    {serverKey(a[0]), serverKey(a[1]), serverKey(a[2])});
}

// The doctor's standard rate under the rate class, else the fee in use
// under it (the first one entered when there are several).
db::Recordset getDoctorsRate(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT Amount FROM ("
                                   "SELECT Amount, 0 AS Source, 0 AS FeeID FROM BUILD_FILE..tbCoDoctorRate "
                                   "WHERE DoctorID = ?1 AND RateClass = ?2 "
                                   "UNION ALL SELECT Amount, 1 AS Source, FeeID FROM BUILD_FILE..tbCoDoctorBill "
                                   "WHERE DoctorID = ?1 AND RateClass = ?2 AND Status = 1) AS r "
                                   "ORDER BY Source, FeeID LIMIT 1"),
                    {serverKey(a[0]), serverKey(a[1])});
}

// The out-patient visit's rate type; no row for a number that is no visit.
db::Recordset getOpdClassification(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT RateType FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?"),
                    {serverKey(a[0])});
}

// The admission's Tambrel pricing tag; no row for an admission without an
// extension record. The patient type is the caller's: the tag is the
// admission's either way.
db::Recordset getTambrelType(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT Tambrel AS tambrel FROM PATIENT_DATA..tbPatient2 WHERE IdNum = ?"),
                    {serverKey(a[0])});
}

// A row when the item is on the national formulary.
db::Recordset checkIfPnf(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT ItemID FROM INVENTORY..tbInvMaster WHERE ItemID = ? AND PNF = 1"),
                    {serverKey(a[0])});
}

// A row when the admission (or visit) is a PhilHealth member's: the
// admitting office recorded a membership for it.
db::Recordset checkIfValidPhicPatient(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT IdNum, Membership FROM PATIENT_DATA..tbPatientMembership "
                                   "WHERE IdNum = ? AND TRIM(IFNULL(Membership, '')) <> ''"),
                    {serverKey(a[0])});
}

// Opens a tank for the admission and answers the record it made
// (TankID), so that the caller completes its own record whoever else
// opens one. The opening time is the caller's (the windows' form or ISO).
db::Recordset openCloseTank(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("INSERT INTO STATION..tbOpenCloseTank (StationID, HospNum, IDNum, ItemID, "
                                   "openingtime, OpenBy, Status) VALUES (?, ?, ?, ?, ?, ?, 1) RETURNING TankID"),
                    {serverKey(a[0]), serverKey(a[1]), serverKey(a[2]), serverKey(a[3]),
                     db::convertClientDateTime(a[4].toString()), serverKey(a[5])});
}

double readingArg(const db::Value& v) {
  bool ok = false;
  const double n = QLocale::c().toDouble(v.toString().trimmed(), &ok);
  if (!ok) throw db::Error(QStringLiteral("Error converting data type varchar to numeric."));
  return n;
}

// The monitoring row of a pressure-read oxygen charge, and the reading as
// the tank's latest in its history. The tank number travels unquoted on
// the hospital's server: an empty one is a syntax error there.
db::Recordset saveOxygenMonitoring(db::Connection& conn, const db::Params& a) {
  const QString tank = a[7].toString().trimmed();
  if (tank.isEmpty()) throw db::Error(QStringLiteral("Incorrect syntax near ','."));
  const double initial = readingArg(a[3]);
  const double last = readingArg(a[4]);
  const QDateTime now = conn.clock().now();
  conn.execute(QStringLiteral("INSERT INTO STATION..tbOxygenMonitoring (IDNum, RefNum, ItemID, InitialReading, "
                              "LastReading, Quantity, Amount, TankNum, UserID, StationID, TransDate) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {serverKey(a[0]), serverKey(a[1]), serverKey(a[2]), initial, last, a[5], a[6], tank, serverKey(a[8]),
                serverKey(a[9]), now});
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbCSROxygen (ItemID, TankNum, InitialR, LastR, TransDate, IDNum, "
                              "RefNum) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {serverKey(a[2]), tank, initial, last, now, serverKey(a[0]), serverKey(a[1])});
  return {};
}

// The piped-oxygen bill is the billing's: the ward only asks for it, and
// the request is kept.
db::Recordset computePipeOxygen(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("INSERT INTO STATION..tbPipeOxygenComputation (IDNum, ComputedAt) VALUES (?, ?)"),
               {serverKey(a[0]), conn.clock().now()});
  return {};
}

}  // namespace

void registerChargeProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..sp_Get_ARCodes"), {"@RevenueID", "@WardID", "@TransKind"}, getARCodes);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_Doctors_Rate"), {"@DoctorID", "@RateClass"},
                      getDoctorsRate);
  registry.addReading(QStringLiteral("PATIENT_DATA..sp_Get_OPD_Classification"), {"@IdNum"}, getOpdClassification);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_TambrelType"), {"@IdNum", "@PatientType"}, getTambrelType);
  registry.addReading(QStringLiteral("STATION..CheckIfPNF"), {"@ItemID"}, checkIfPnf);
  registry.addReading(QStringLiteral("STATION..CheckIfValidPHICPatient"), {"@IdNum"}, checkIfValidPhicPatient);
  registry.add(QStringLiteral("STATION..sp_OpenCloseTank"),
               {"@StationID", "@HospNum", "@IDNum", "@ItemID", "@OpeningTime", "@UserID", "@Status"}, openCloseTank);
  registry.add(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"),
               {"@IDNum", "@RefNum", "@ItemID", "@InitialR", "@LastR", "@Quantity", "@Amount", "@TankNum", "@UserID",
                "@StationID"},
               saveOxygenMonitoring);
  registry.add(QStringLiteral("STATION..Nurse_ComputePipeOxygen"), {"@IDNum"}, computePipeOxygen);
}

}  // namespace hospitaldb
