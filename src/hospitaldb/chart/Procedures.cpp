#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// The admission's PhilHealth membership and the admission type of its
// claim (the master's name for the type); no row when the admitting office
// recorded no membership.
db::Recordset getPatientAdmTypeMembership(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT M.Membership AS Membership, IFNULL(T.AdmissionType, '') AS ADMType "
                                   "FROM PATIENT_DATA..tbPatientMembership M "
                                   "LEFT JOIN BUILD_FILE..tbCoAdmissionType T ON T.AdmissionTypeID = M.AdmissionTypeID "
                                   "WHERE M.IdNum = ?"),
                    {serverKey(a[0])});
}

// The admission's assessments a department made that the cash office has
// not yet taken and the ward has not revoked: one row per assessment
// number, with what is still owed on it.
db::Recordset checkUnpaidAssessments(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT RefNum, SUM(IFNULL(Amount, 0)) AS Amount, MIN(TransDate) AS TransDate "
                                   "FROM BILLING..tbCashAssessment "
                                   "WHERE IdNum = ? AND DepartmentID = ? "
                                   "AND UPPER(TRIM(IFNULL(RecordStatus, ''))) NOT IN ('G', 'R') "
                                   "GROUP BY RefNum ORDER BY RefNum"),
                    {serverKey(a[0]), serverKey(a[1])});
}

// The class of the company behind the account of an admission or a visit
// (HMO accounts are class "P"); NULL when the account is no company's. No
// row for an admission not on file.
db::Recordset checkIfHmo(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT C.Class AS Class FROM ("
                                   "SELECT AccountNum FROM PATIENT_DATA..tbPatient WHERE IdNum = ?1 "
                                   "UNION ALL SELECT AccountNum FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?1"
                                   ") A LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = A.AccountNum"),
                    {serverKey(a[0])});
}

}  // namespace

void registerChartProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..sp_Get_Patient_ADMTypeMembership"), {"@IdNum"},
                      getPatientAdmTypeMembership);
  registry.addReading(QStringLiteral("STATION..Check_UnpaidAssessments"), {"@IdNum", "@DepartmentID"},
                      checkUnpaidAssessments);
  registry.addReading(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), {"@IdNum"}, checkIfHmo);
  registerVitalSignsProcedures(registry);
  registerNurseNotesProcedures(registry);
  registerProfileProcedures(registry);
  registerDoctorsProcedures(registry);
  registerHeightWeightFluidProcedures(registry);
  registerStationReportsProcedures(registry);
  registerScheduleProcedures(registry);
}

}  // namespace hospitaldb
