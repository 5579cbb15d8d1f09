#include "hospitaldb/Codes.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/patients/DietOrder.h"

namespace hospitaldb {
namespace {

// ---- the patient list and the patient checks ------------------------------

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

// What narrows the patient list: the ward's own stations (mode 'C') and at
// most one key, each written into the statement only when given, so that
// every select finds its rows through an index.
struct ListFilter {
  bool ownStations = false;
  QString lastName;
  QString hospNum;
  QString idNum;
  QDate today;
};

// One select of the list for a table of admissions (tbPatient, or
// tbOutPatient for the out-patient and emergency visits), of the patients
// in the house or of those discharged since the start of today (the ward
// still prints and charges for the day). Columns: hospital number,
// admission number, name, the stored admission, discharge and billing
// dates (the window formats them), the ward's cash-basis flag (1: the
// billing office holds the ward's charges back), the cash-basis note (each
// department followed by ", ", the window drops the last character), room
// and birth date.
QString listSelect(const char* table, bool dischargedToday, const ListFilter& f, db::Params& params) {
  QString note = QStringLiteral("'Cash Basis: NURSERY, '");
  for (const CashDepartment& d : kCashDepartments)
    note += QStringLiteral(" || CASE WHEN IFNULL(P.%1, 1) = 0 THEN '%2, ' ELSE '' END")
                .arg(QLatin1String(d.flag), QLatin1String(d.name));
  const QString cashBasis = QStringLiteral("(P.IdNum IS NOT NULL AND IFNULL(P.OkeyTAVO, 0) = 0)");
  // A name search needs the master row.
  const bool byName = !f.lastName.isEmpty();
  QString sql = QStringLiteral(
      "SELECT A.HospNum AS HospNum, A.IdNum AS IdNum, "
      "@name AS PatientName, "
      "A.AdmissionDate AS AdmissionDate, A.DischargeDate AS DischargedDate, A.BillingDate AS BillingDate, "
      "CASE WHEN @cash THEN 1 ELSE 0 END AS CashBasis, "
      "CASE WHEN @cash THEN @note ELSE '' END AS CashBasisNote, "
      "IFNULL(A.RoomID, '') AS RoomID, M.BirthDate AS Birthdate, "
      "M.LastName AS SortLastName, M.FirstName AS SortFirstName "
      "FROM PATIENT_DATA..@table A "
      "@masterJoin PATIENT_DATA..tbMaster M ON M.HospNum = A.HospNum "
      "LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = A.RoomID "
      "LEFT JOIN PATIENT_DATA..tbPatient2 P ON P.IdNum = A.IdNum "
      "WHERE ");
  if (dischargedToday) {
    sql += QStringLiteral("A.DischargeDate >= ?");
    params.push_back(f.today);
  } else {
    sql += sql::inHouse(QStringLiteral("A"));
  }
  if (f.ownStations) {
    sql += QStringLiteral(" AND R.StationID IN (?, ?)");
    params.push_back(codes::station::kTAVO);
    params.push_back(codes::station::kTAV);
  }
  // The name is tested on the patients in the house, whatever number of
  // past patients share it.
  if (byName) {
    sql += QStringLiteral(" AND substr(M.LastName, 1, length(CAST(? AS TEXT))) = ? COLLATE NOCASE");
    params.push_back(f.lastName);
    params.push_back(f.lastName);
  }
  if (!f.hospNum.isEmpty()) {
    sql += QStringLiteral(" AND A.HospNum = ?");
    params.push_back(f.hospNum);
  }
  if (!f.idNum.isEmpty()) {
    sql += QStringLiteral(" AND A.IdNum = ?");
    params.push_back(f.idNum);
  }
  sql.replace(QStringLiteral("@masterJoin"), byName ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN"));
  sql.replace(QStringLiteral("@name"), sql::patientName(QStringLiteral("M")));
  sql.replace(QStringLiteral("@cash"), cashBasis);
  sql.replace(QStringLiteral("@note"), note);
  sql.replace(QStringLiteral("@table"), QLatin1String(table));
  return sql;
}

// The nurses' patient list. Mode 'C': the patients in the rooms of the
// ward's own stations; 'A': every patient in the house. At most one of the
// last name (a prefix), hospital number and admission number narrows it.
// The ward's own stations are both its station codes.
db::Recordset getNurPatientList(db::Connection& conn, const db::Params& a) {
  const QString mode = serverKey(a[0]).toUpper();
  if (mode != QLatin1String("C") && mode != QLatin1String("A"))
    throw db::Error(QStringLiteral("Unknown patient list mode '%1'.").arg(mode));
  // Today begins at midnight of the server's clock.
  const ListFilter f{mode == QLatin1String("C"), serverKey(a[1]), serverKey(a[2]), serverKey(a[3]),
                     conn.clock().now().date()};
  db::Params params;
  QStringList selects;
  for (const char* table : {"tbPatient", "tbOutPatient"})
    for (const bool dischargedToday : {false, true}) selects << listSelect(table, dischargedToday, f, params);
  return conn.query(QStringLiteral("SELECT HospNum, IdNum, PatientName, AdmissionDate, DischargedDate, BillingDate, "
                                   "CashBasis, CashBasisNote, RoomID, Birthdate FROM (") +
                        selects.join(QStringLiteral(" UNION ALL ")) +
                        QStringLiteral(") L ORDER BY SortLastName, SortFirstName, IdNum"),
                    params);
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

// A senior citizen is 60 or older on the day of admission (or of the visit;
// one not yet dated counts from today). Rows: the admission's number,
// hospital number and birth date, when the patient is one.
db::Recordset checkPatientIsSeniorCitizen(db::Connection& conn, const db::Params& a) {
  const db::Recordset rs = conn.query(
      QStringLiteral("SELECT A.IdNum AS IdNum, A.HospNum AS HospNum, M.BirthDate AS BirthDate, "
                     "A.AdmissionDate AS AdmissionDate FROM ("
                     "SELECT IdNum, HospNum, AdmissionDate FROM PATIENT_DATA..tbPatient WHERE IdNum = ?1 "
                     "UNION ALL SELECT IdNum, HospNum, AdmissionDate FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?1"
                     ") A JOIN PATIENT_DATA..tbMaster M ON M.HospNum = A.HospNum"),
      {serverKey(a[0])});
  db::Recordset out(QStringList{QStringLiteral("IdNum"), QStringLiteral("HospNum"), QStringLiteral("BirthDate")});
  for (const db::Row r : rs) {
    const QDate born = r["BirthDate"].toDate();
    if (!born.isValid()) continue;
    const QString admittedText = r["AdmissionDate"].toString().trimmed();
    const QDate admitted = admittedText.isEmpty() ? conn.clock().now().date() : r["AdmissionDate"].toDate();
    if (admitted.isValid() && born.addYears(60) <= admitted) out.addRow({r["IdNum"], r["HospNum"], r["BirthDate"]});
  }
  return out;
}

// ---- the small patient-record windows -------------------------------------

// An admission number whose last character is "B" is an out-patient or
// emergency visit; its history lives in the out-patient table.
bool isOutPatient(const QString& idNum) {
  return idNum.endsWith(QLatin1Char('B'));
}

QString requiredKey(const db::Value& v, const char* what) {
  const QString key = serverKey(v);
  if (key.isEmpty()) throw db::Error(QStringLiteral("%1 is required.").arg(QLatin1String(what)));
  return key;
}

// The admission's current diet, kept in its extension row; the row is made
// when admitting has not made it yet, so the chart always finds the diet.
void setCurrentDiet(db::Connection& conn, const QString& idNum, const QString& dietId, const db::Value& remarks,
                    bool withRemarks) {
  const int changed =
      withRemarks
          ? conn.execute(
                QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietID = ?, DietRemarks = ? WHERE IdNum = ?"),
                {dietId, remarks, idNum})
          : conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietID = ? WHERE IdNum = ?"),
                         {dietId, idNum});
  if (changed > 0) return;
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, DietID, DietRemarks) VALUES (?, ?, ?)"),
               {idNum, dietId, withRemarks ? remarks : db::Value()});
}

// Records a diet order and makes it the admission's current diet.
db::Recordset appendDiet(db::Connection& conn, const db::Params& a) {
  const QString idNum = requiredKey(a[0], "The admission number");
  const QString hospNum = serverKey(a[1]);
  const QString dietId = requiredKey(a[2], "The diet code");
  const QDateTime ordered = db::convertClientDateTime(a[3].toString());
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseDietOrder (IdNum, HospNum, DietID, OrderDate, Remarks, "
                              "OrderedBy, ExtraMeal, Counseling) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {idNum, hospNum, dietId, ordered, a[4], a[5], a[6], a[7]});
  setCurrentDiet(conn, idNum, dietId, a[4], true);
  return {};
}

// One station-log row, dated by the server's clock.
db::Recordset saveStationLogs(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, "
                              "StationID) VALUES (?, GETDATE(), ?, ?, HOST_NAME(), ?)"),
               {serverKey(a[0]), a[1], serverKey(a[2]), serverKey(a[3])});
  return {};
}

// The admitting diagnosis and chief complaint of an admission's history
// (the history row is made when it is missing); a diet code, when one is
// given, becomes the admission's current diet.
db::Recordset updatePatientHistory(db::Connection& conn, const db::Params& a) {
  const QString idNum = requiredKey(a[0], "The admission number");
  const QString dietId = serverKey(a[1]);
  const QString table =
      isOutPatient(idNum) ? QStringLiteral("tbOutPatientHistory") : QStringLiteral("tbPatientHistory");
  // The table name is one of our two constants, never a value.
  const int changed = conn.execute(
      QStringLiteral("UPDATE PATIENT_DATA..%1 SET ADMDiagnosis = ?, ChiefComplaint = ? WHERE IDNum = ?").arg(table),
      {a[2], a[3], idNum});
  if (changed == 0)
    conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..%1 (IDNum, ADMDiagnosis, ChiefComplaint) VALUES (?, ?, ?)")
                     .arg(table),
                 {idNum, a[2], a[3]});
  if (!dietId.isEmpty()) setCurrentDiet(conn, idNum, dietId, db::Value(), false);
  return {};
}

// The read examinations of a patient, newest first, in the columns the
// exam lists show; the interpretation is the eighth.
db::Recordset radiologyResults(db::Connection& conn, const QString& table, const db::Value& hospNum) {
  // The table name is one of our three constants, never a value.
  return conn.query(QStringLiteral("SELECT r.RequestNum AS \"TRANS. NO\", r.ExamName AS \"EXAM. NAME\", "
                                   "r.TransDate AS \"TRANS. DATE\", r.ResultDate AS \"RESULT DATE\", "
                                   "d.LastName AS \"DR. LASTNAME\", d.FirstName AS \"DR. FIRSTNAME\", "
                                   "d.MiddleName AS \"Dr. MiddleName\", r.Interpretation AS Interpretation "
                                   "FROM RADIOLOGY..%1 r LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.DoctorID "
                                   "WHERE r.HospNum = ? AND IFNULL(r.ResultDate, '') <> '' "
                                   "ORDER BY r.ResultDate DESC, r.RequestNum DESC")
                        .arg(table),
                    {serverKey(hospNum)});
}

// The procedures posted to a patient's accounts under one revenue code
// ("DR": the delivery and operating room), oldest first. The seventh column
// is for the program, not for the nurse.
db::Recordset postedProcedures(db::Connection& conn, const db::Params& a) {
  return conn.query(
      QStringLiteral("SELECT b.IdNum AS \"Adm. No.\", b.TransDate AS \"Date Posted\", "
                     "b.RefNum AS \"Charge Slip\", b.ItemID AS \"Code\", b.Description AS \"Procedure\", "
                     "b.UserID AS \"Posted By\", b.RevenueID AS \"Revenue\" "
                     "FROM BILLING..tbBillDailyBill b JOIN PATIENT_DATA..tbPatient p ON p.IdNum = b.IdNum "
                     "WHERE p.HospNum = ? AND b.RevenueID = ? ORDER BY b.TransDate, b.RefNum"),
      {serverKey(a[0]), serverKey(a[1])});
}

}  // namespace

void registerPatientProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..sp_Get_NUR_PatientList"), {"@Mode", "@LastName", "@HospNum", "@IdNum"},
                      getNurPatientList);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Check_Maintained_Room"), {"@IdNum"}, checkMaintainedRoom);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"), {"@IdNum", "@DepartmentID"},
                      checkClearedDepartment);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Check_Patient_IsSeniorCitizen"), {"@IdNum"},
                      checkPatientIsSeniorCitizen);

  registry.add(QStringLiteral("STATION..Nurse_AppendDiet"), parameterNames(kDietOrderArguments), appendDiet);
  registry.add(QStringLiteral("STATION..sp_Save_Station_Logs"), {"@IdNum", "@Remarks", "@UserID", "@StationID"},
               saveStationLogs);
  registry.add(QStringLiteral("STATION..Nurse_UpdatePatientHistory"),
               {"@IdNum", "@DietID", "@AdmDiagnosis", "@ChiefComplaint"}, updatePatientHistory);
  registry.addReading(QStringLiteral("STATION..Nurse_GetXray"), {"@HospNum"},
                      [](db::Connection& conn, const db::Params& a) {
                        return radiologyResults(conn, QStringLiteral("tbXRResult"), a[0]);
                      });
  registry.addReading(QStringLiteral("STATION..Nurse_GetUltra"), {"@HospNum"},
                      [](db::Connection& conn, const db::Params& a) {
                        return radiologyResults(conn, QStringLiteral("tbUlResult"), a[0]);
                      });
  registry.addReading(QStringLiteral("STATION..Nurse_GetCT"), {"@HospNum"},
                      [](db::Connection& conn, const db::Params& a) {
                        return radiologyResults(conn, QStringLiteral("tbCTResult"), a[0]);
                      });
  registry.addReading(QStringLiteral("STATION..sp_Get_Patient_PostedProcedure"), {"@HospNum", "@RevenueID"},
                      postedProcedures);

  registerNewbornProcedures(registry);
}

}  // namespace hospitaldb
