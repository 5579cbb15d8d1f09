#include <QDateTime>
#include <QLocale>

#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// An admission number whose last character is "B" is an out-patient or
// emergency visit; its history lives in the out-patient table.
bool isOutPatient(const QString& idNum) {
  return idNum.endsWith(QLatin1Char('B'));
}

QString requiredKey(const db::Value& v, const char* what) {
  const QString key = v.toString().trimmed();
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
  const QString hospNum = a[1].toString().trimmed();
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
               {a[0].toString().trimmed(), a[1], a[2].toString().trimmed(), a[3].toString().trimmed()});
  return {};
}

// The admitting diagnosis and chief complaint of an admission's history
// (the history row is made when it is missing); a diet code, when one is
// given, becomes the admission's current diet.
db::Recordset updatePatientHistory(db::Connection& conn, const db::Params& a) {
  const QString idNum = requiredKey(a[0], "The admission number");
  const QString dietId = a[1].toString().trimmed();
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
                    {hospNum.toString().trimmed()});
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
      {a[0].toString().trimmed(), a[1].toString().trimmed()});
}

}  // namespace

void registerPatientRecordProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("STATION..Nurse_AppendDiet"),
               {"@IdNum", "@HospNum", "@DietID", "@OrderDate", "@Remarks", "@OrderedBy", "@ExtraMeal", "@Counseling"},
               appendDiet);
  registry.add(QStringLiteral("STATION..sp_Save_Station_Logs"), {"@IdNum", "@Remarks", "@UserID", "@StationID"},
               saveStationLogs);
  registry.add(QStringLiteral("STATION..Nurse_UpdatePatientHistory"),
               {"@IdNum", "@DietID", "@AdmDiagnosis", "@ChiefComplaint"}, updatePatientHistory);
  registry.add(QStringLiteral("STATION..Nurse_GetXray"), {"@HospNum"}, [](db::Connection& conn, const db::Params& a) {
    return radiologyResults(conn, QStringLiteral("tbXRResult"), a[0]);
  });
  registry.add(QStringLiteral("STATION..Nurse_GetUltra"), {"@HospNum"}, [](db::Connection& conn, const db::Params& a) {
    return radiologyResults(conn, QStringLiteral("tbUlResult"), a[0]);
  });
  registry.add(QStringLiteral("STATION..Nurse_GetCT"), {"@HospNum"}, [](db::Connection& conn, const db::Params& a) {
    return radiologyResults(conn, QStringLiteral("tbCTResult"), a[0]);
  });
  registry.add(QStringLiteral("STATION..sp_Get_Patient_PostedProcedure"), {"@HospNum", "@RevenueID"}, postedProcedures);
}

}  // namespace hospitaldb
