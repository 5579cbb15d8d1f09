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

// The doctor's fee in use under the rate class, the first one entered
// when there are several.
db::Recordset getDoctorsRate(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT Amount FROM BUILD_FILE..tbCoDoctorBill "
                                   "WHERE DoctorID = ? AND RateClass = ? AND Status = 1 ORDER BY FeeID LIMIT 1"),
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

}  // namespace

void registerChargeProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("STATION..sp_Get_ARCodes"), {"@RevenueID", "@WardID", "@TransKind"}, getARCodes);
  registry.add(QStringLiteral("STATION..sp_Nurse_Get_Doctors_Rate"), {"@DoctorID", "@RateClass"}, getDoctorsRate);
  registry.add(QStringLiteral("PATIENT_DATA..sp_Get_OPD_Classification"), {"@IdNum"}, getOpdClassification);
  registry.add(QStringLiteral("STATION..sp_Nurse_Get_TambrelType"), {"@IdNum", "@PatientType"}, getTambrelType);
  registry.add(QStringLiteral("STATION..CheckIfPNF"), {"@ItemID"}, checkIfPnf);
  registry.add(QStringLiteral("STATION..CheckIfValidPHICPatient"), {"@IdNum"}, checkIfValidPhicPatient);
}

}  // namespace hospitaldb
