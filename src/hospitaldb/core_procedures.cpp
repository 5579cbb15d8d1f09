/*
 * Provides the sign-in check as a procedure registered in C++ under a SQL-style name. It looks up
 * an active employee who belongs to the given department, then tests the scrambled access code
 * against the stored salt, hash and iteration count.
 */
#include "hospitaldb/AccessCodes.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// Accepts a user only with the right access code and the department; the
// row carries the user's name parts.
db::Recordset checkUserDepartmentAccess(db::Connection& conn, const db::Params& a) {
  const QString userId = a[0].toString().trimmed();
  const QString scrambled = a[1].toString();
  const QString dept = a[2].toString().trimmed();
  // The caller always gets these three columns. A rejection of any kind (unknown user, wrong
  // department, inactive, wrong code) returns them with no rows, so the cases cannot be told
  // apart.
  db::Recordset none(QStringList{"Lastname", "FirstName", "MiddleName"});
  const db::Recordset user = conn.query(
      QStringLiteral("SELECT e.LastName, e.FirstName, e.MiddleName, e.AccessSalt, e.AccessHash, e.AccessIterations "
                     "FROM BUILD_FILE..tbEmployee e JOIN BUILD_FILE..tbEmployeeDepartment d "
                     "ON d.EmployeeCode = e.EmployeeCode "
                     "WHERE e.EmployeeCode = ? AND d.DeptCode = ? AND e.Active = 1"),
      {userId, dept});
  if (user.empty()) return none;
  const db::Row r = user.first();
  const StoredAccessCode stored{r["AccessSalt"].toString(), r["AccessHash"].toString(),
                                static_cast<int>(r["AccessIterations"].toInt())};
  if (!accessCodeMatches(scrambled, stored)) return none;
  none.addRow({r["LastName"], r["FirstName"], r["MiddleName"]});
  return none;
}

}  // namespace

void registerCoreProcedures(db::ProcedureRegistry& registry) {
  // Arguments reach the function positionally, so a[0], a[1] and a[2] follow the order of this
  // parameter list.
  registry.add(QStringLiteral("STATION..sp_Check_User_Department_Access"), {"@UserID", "@AccessCode", "@DeptCode"},
               checkUserDepartmentAccess);
}

}  // namespace hospitaldb
