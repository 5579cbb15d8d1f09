#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// Keys compare as the shared server compares them: trailing blanks do not
// count (letter case does not either; the key columns are NOCASE).
QString serverKey(const db::Value& v) {
  QString s = v.toString();
  qsizetype end = s.size();
  while (end > 0 && s.at(end - 1).isSpace()) --end;
  s.truncate(end);
  return s;
}

// A stored date as the grid shows it, "12/08/2026 06:55:00 AM"; blank for
// NULL, empty text and the server's zero dates. Formatting in the statement
// keeps the list one query without a pass over its rows.
QString displayDateTime(const QString& column) {
  QString sql = QStringLiteral(
      "CASE WHEN IFNULL(TRIM(@c), '') = '' OR substr(@c, 1, 10) IN ('1900-01-01', '1899-12-30') THEN '' "
      "ELSE strftime('%m/%d/%Y ', @c) || printf('%02d', (CAST(strftime('%H', @c) AS INTEGER) + 11) % 12 + 1) "
      "|| strftime(':%M:%S ', @c) || CASE WHEN CAST(strftime('%H', @c) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END "
      "END");
  return sql.replace(QStringLiteral("@c"), column);
}

QString displayDate(const QString& column) {
  QString sql = QStringLiteral(
      "CASE WHEN IFNULL(TRIM(@c), '') = '' OR substr(@c, 1, 10) IN ('1900-01-01', '1899-12-30') THEN '' "
      "ELSE strftime('%m/%d/%Y', @c) END");
  return sql.replace(QStringLiteral("@c"), column);
}

// The departments whose charges the billing office can hold back, in the
// order the cash-basis note names them.
struct CashDepartment {
  const char* flag;
  const char* name;
};
const CashDepartment kCashDepartments[] = {
    {"OkeyLab", "LABORATORY"}, {"OkeyXray", "X-RAY"},          {"OkeyUltra", "ULTRASOUND"},
    {"OkeyCT", "CT-SCAN"},     {"OkeyHS", "HEART STATION"},    {"OkeyPT", "REHABILITATION MEDICINE"},
    {"OkeyRTS", "PULMONARY"},  {"OkeyNU", "NUCLEAR MEDICINE"}, {"OkeyAU", "AUDIOLOGY"},
    {"OkeyPH", "PHARMACY"},    {"OkeyCS", "CENTRAL SUPPLY"},
};

// One select of the list for a table of admissions (tbPatient, or
// tbOutPatient for the out-patient and emergency visits). Columns: hospital
// number, admission number, name, admission, discharge and billing dates,
// the ward's cash-basis flag (1: the billing office holds the ward's
// charges back), the cash-basis note (each department followed by ", ", the
// window drops the last character), room and birth date.
QString listSelect(const char* table) {
  QString note = QStringLiteral("'Cash Basis: NURSERY, '");
  for (const CashDepartment& d : kCashDepartments)
    note += QStringLiteral(" || CASE WHEN IFNULL(P.%1, 1) = 0 THEN '%2, ' ELSE '' END")
                .arg(QLatin1String(d.flag), QLatin1String(d.name));
  const QString cashBasis = QStringLiteral("(P.IdNum IS NOT NULL AND IFNULL(P.OkeyTAVO, 0) = 0)");
  QString sql = QStringLiteral(
      "SELECT A.HospNum AS HospNum, A.IdNum AS IdNum, "
      "RTRIM(TRIM(IFNULL(M.LastName, '')) || ', ' || TRIM(IFNULL(M.FirstName, '')) || ' ' || "
      "TRIM(IFNULL(M.MiddleName, ''))) AS PatientName, "
      "@admitted AS AdmissionDate, @discharged AS DischargedDate, @billed AS BillingDate, "
      "CASE WHEN @cash THEN 1 ELSE 0 END AS CashBasis, "
      "CASE WHEN @cash THEN @note ELSE '' END AS CashBasisNote, "
      "IFNULL(A.RoomID, '') AS RoomID, @born AS Birthdate, "
      "M.LastName AS SortLastName, M.FirstName AS SortFirstName "
      "FROM PATIENT_DATA..@table A "
      "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = A.HospNum "
      "LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = A.RoomID "
      "LEFT JOIN PATIENT_DATA..tbPatient2 P ON P.IdNum = A.IdNum "
      // In the house: not discharged, or discharged today (the ward still
      // prints and charges for the day).
      "WHERE (IFNULL(TRIM(A.DischargeDate), '') = '' "
      "OR substr(A.DischargeDate, 1, 10) IN ('1900-01-01', '1899-12-30') "
      "OR A.DischargeDate >= date(GETDATE())) "
      "AND (?1 = 0 OR R.StationID IN ('TAVO', 'TAV')) "
      "AND (?2 = '' OR substr(M.LastName, 1, length(?2)) = ?2 COLLATE NOCASE) "
      "AND (?3 = '' OR A.HospNum = ?3) "
      "AND (?4 = '' OR A.IdNum = ?4)");
  sql.replace(QStringLiteral("@admitted"), displayDateTime(QStringLiteral("A.AdmissionDate")));
  sql.replace(QStringLiteral("@discharged"), displayDateTime(QStringLiteral("A.DischargeDate")));
  sql.replace(QStringLiteral("@billed"), displayDateTime(QStringLiteral("A.BillingDate")));
  sql.replace(QStringLiteral("@born"), displayDate(QStringLiteral("M.BirthDate")));
  sql.replace(QStringLiteral("@cash"), cashBasis);
  sql.replace(QStringLiteral("@note"), note);
  sql.replace(QStringLiteral("@table"), QLatin1String(table));
  return sql;
}

const QString& patientListSql() {
  static const QString sql = QStringLiteral(
                                 "SELECT HospNum, IdNum, PatientName, AdmissionDate, DischargedDate, BillingDate, "
                                 "CashBasis, CashBasisNote, RoomID, Birthdate FROM (") +
                             listSelect("tbPatient") + QStringLiteral(" UNION ALL ") + listSelect("tbOutPatient") +
                             QStringLiteral(") ORDER BY SortLastName, SortFirstName, IdNum");
  return sql;
}

// The nurses' patient list. Mode 'C': the patients in the rooms of the
// ward's own stations; 'A': every patient in the house. At most one of the
// last name (a prefix), hospital number and admission number narrows it.
db::Recordset getNurPatientList(db::Connection& conn, const db::Params& a) {
  const QString mode = serverKey(a[0]).toUpper();
  if (mode != QLatin1String("C") && mode != QLatin1String("A"))
    throw db::Error(QStringLiteral("Unknown patient list mode '%1'.").arg(mode));
  return conn.query(patientListSql(),
                    {mode == QLatin1String("C") ? 1 : 0, serverKey(a[1]), serverKey(a[2]), serverKey(a[3])});
}

// The room an admission keeps while it is moved out of it, with the room's
// station code and rate; no row when it keeps none.
db::Recordset checkMaintainedRoom(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT M.OldRoomID AS OldRoomID, IFNULL(R.StationID, '') AS Station, "
                                   "IFNULL(R.RoomRate, 0) AS RoomRate "
                                   "FROM STATION..tbNurseMaintainedRoom M "
                                   "LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = M.OldRoomID "
                                   "WHERE M.IDNum = ? AND UPPER(TRIM(IFNULL(M.RecordStatus, ''))) = 'A' "
                                   "ORDER BY M.MaintainedID DESC"),
                    {serverKey(a[0])});
}

// A department's clearance of an admission; ClearDate is empty until the
// department has cleared it.
db::Recordset checkClearedDepartment(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT IdNum, DepartmentID, ClearDate, ClearedBy FROM BILLING..tbBillDeptClearance "
                                   "WHERE IdNum = ? AND DepartmentID = ?"),
                    {serverKey(a[0]), serverKey(a[1])});
}

// A senior citizen is 60 or older on the day of admission (or of the visit).
db::Recordset checkPatientIsSeniorCitizen(db::Connection& conn, const db::Params& a) {
  return conn.query(
      QStringLiteral("SELECT A.IdNum AS IdNum, A.HospNum AS HospNum, M.BirthDate AS BirthDate FROM ("
                     "SELECT IdNum, HospNum, AdmissionDate FROM PATIENT_DATA..tbPatient WHERE IdNum = ?1 "
                     "UNION ALL SELECT IdNum, HospNum, AdmissionDate FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?1"
                     ") A JOIN PATIENT_DATA..tbMaster M ON M.HospNum = A.HospNum "
                     "WHERE date(M.BirthDate, '+60 years') <= date(IFNULL(NULLIF(TRIM(A.AdmissionDate), ''), "
                     "GETDATE()))"),
      {serverKey(a[0])});
}

}  // namespace

void registerPatientProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("STATION..sp_Get_NUR_PatientList"), {"@Mode", "@LastName", "@HospNum", "@IdNum"},
               getNurPatientList);
  registry.add(QStringLiteral("STATION..sp_Nurse_Check_Maintained_Room"), {"@IdNum"}, checkMaintainedRoom);
  registry.add(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"), {"@IdNum", "@DepartmentID"},
               checkClearedDepartment);
  registry.add(QStringLiteral("STATION..sp_Nurse_Check_Patient_IsSeniorCitizen"), {"@IdNum"},
               checkPatientIsSeniorCitizen);
}

}  // namespace hospitaldb
