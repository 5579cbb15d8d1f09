#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// An exact admission-type code answers that type alone; otherwise every type
// whose code or name starts with the text (every type for an empty text).
// Description first and code second, as the lookup dialog shows them.
db::Recordset searchAdmissionType(db::Connection& conn, const db::Params& a) {
  const QString text = a[0].toString().trimmed();
  const db::Recordset exact =
      conn.query(QStringLiteral("SELECT AdmissionType AS Description, AdmissionTypeID AS Code "
                                "FROM BUILD_FILE..tbCoAdmissionType WHERE AdmissionTypeID = ? AND Status = 'A'"),
                 {text});
  if (!exact.empty()) return exact;
  return conn.query(QStringLiteral("SELECT AdmissionType AS Description, AdmissionTypeID AS Code "
                                   "FROM BUILD_FILE..tbCoAdmissionType "
                                   "WHERE Status = 'A' AND (instr(upper(AdmissionTypeID), upper(?)) = 1 "
                                   "OR instr(upper(AdmissionType), upper(?)) = 1) "
                                   "ORDER BY AdmissionType"),
                    {text, text});
}

// The nurse users who may work in the station's department, found by the
// start of their code, last name, first name or "LAST, FIRST" name.
db::Recordset searchNurseUsers(db::Connection& conn, const db::Params& a) {
  const QString station = a[0].toString().trimmed();
  const QString text = a[1].toString().trimmed();
  return conn.query(
      QStringLiteral("SELECT e.EmployeeCode, "
                     "e.LastName || ', ' || IFNULL(e.FirstName, '') || ' ' || IFNULL(e.MiddleName, '') "
                     "AS EmployeeName, e.Position "
                     "FROM BUILD_FILE..tbEmployee e "
                     "WHERE e.Active = 1 AND EXISTS (SELECT 1 FROM BUILD_FILE..tbEmployeeDepartment d "
                     "WHERE d.EmployeeCode = e.EmployeeCode AND d.DeptCode = ?) "
                     "AND (instr(upper(e.EmployeeCode), upper(?)) = 1 OR instr(upper(e.LastName), upper(?)) = 1 "
                     "OR instr(upper(e.FirstName), upper(?)) = 1 "
                     "OR instr(upper(e.LastName || ', ' || IFNULL(e.FirstName, '')), upper(?)) = 1) "
                     "ORDER BY e.LastName, e.FirstName, e.EmployeeCode"),
      {station, text, text, text, text});
}

// One rights string per employee, stamped with who changed it and when.
db::Recordset saveUserRights(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights, ChangedBy, "
                              "DateChanged) VALUES (?, ?, ?, GETDATE()) "
                              "ON CONFLICT (EmployeeID) DO UPDATE SET EmployeeRights = excluded.EmployeeRights, "
                              "ChangedBy = excluded.ChangedBy, DateChanged = excluded.DateChanged"),
               {a[0].toString().trimmed(), a[1], a[2]});
  return {};
}

db::Recordset getCMRemarks(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT CMRemarksID, CMRemarks FROM STATION..tbNurseCMRemarks "
                                   "WHERE ModuleID = ? AND Status = 'A' ORDER BY CMRemarksID"),
                    {a[0]});
}

}  // namespace

void registerRevalidationProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("PATIENT_DATA..sp_Adm_SearchAdmissionType"), {"@Search"}, searchAdmissionType);
  registry.add(QStringLiteral("STATION..spNurse_SearchNurseUsers"), {"@StationID", "@Search"}, searchNurseUsers);
  registry.add(QStringLiteral("STATION..spNurse_SaveUserRights"), {"@EmployeeID", "@EmployeeRights", "@ChangedBy"},
               saveUserRights);
  registry.add(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks"), {"@ModuleID"}, getCMRemarks);
}

}  // namespace hospitaldb
