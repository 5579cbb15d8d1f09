#include "hospitaldb/AgeText.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/results/RadiologyResultPrint.h"

namespace hospitaldb {
namespace {

// The radiology result table of a type code of the station's procedures
// (1 X-ray, 2 CT, 3 ultrasound); empty for any other code.
QString radiologyTable(const db::Value& type) {
  switch (type.toString().trimmed().toInt()) {
    case 1:
      return QStringLiteral("RADIOLOGY..tbXRResult");
    case 2:
      return QStringLiteral("RADIOLOGY..tbCTResult");
    case 3:
      return QStringLiteral("RADIOLOGY..tbUlResult");
    default:
      return QString();
  }
}

QString radiologyTableOrThrow(const db::Value& type) {
  const QString table = radiologyTable(type);
  if (table.isEmpty()) throw db::Error(QStringLiteral("Unknown radiology result type: %1").arg(type.toString()));
  return table;
}

// One read result of the radiology department by its number and type: what
// the ward's printed result carries besides the patient. A result not yet
// read (no result date) has nothing to print.
db::Recordset radiologyResults(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT RequestNum AS XrayNum, Interpretation, TelNum, ControlNum, Radiologist2, "
                                   "Remarks, RadCode, Radiologist3, Radiologist4 FROM %1 "
                                   "WHERE RequestNum = ? AND NOT %2")
                        .arg(radiologyTableOrThrow(a[1]), sql::noDate(QStringLiteral("ResultDate"))),
                    {serverKey(a[0])});
}

// Stages one radiology result for the report, in the order the callers send
// the 24 values; answers the staging's number (PrintID), which the report
// is given with the user and the admission.
db::Recordset stageRadiologyResult(db::Connection& conn, const db::Params& a) {
  db::Params v(a.begin(), a.end());
  v.resize(24);
  return conn.query(QStringLiteral("INSERT INTO RADIOLOGY..tbRadioResult (PatientName, HospNum, AttendingDoctor, "
                                   "Exam, CivilStatus, Age, Sex, AdmNum, ResultNum, Room, TransDate, Interpretation, "
                                   "ResultDoctor, Address, TelNum, XrayNum, ControlNum, UserID, Radiologist2, "
                                   "Remarks, Spare, RadCode, Radiologist3, Radiologist4) VALUES "
                                   "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                   "RETURNING PrintID"),
                    v);
}

// Marks a department's verified result printed on the ward, so that the
// verified-results lists and the main window's poll no longer return it.
// A laboratory request number marks every result line of the request.
db::Recordset updateMasterFile(db::Connection& conn, const db::Params& a) {
  const QString department = a[1].toString().trimmed().toUpper();
  QString table;
  if (department == QLatin1String("LB")) {
    conn.execute(QStringLiteral("UPDATE LABORATORY..tbLabResult SET PrintedDate = GETDATE() "
                                "WHERE RequestNum = ? AND PrintedDate IS NULL"),
                 {a[0].toString().trimmed()});
    return {};
  }
  if (department == QLatin1String("XR")) table = radiologyTable(1);
  if (department == QLatin1String("CT")) table = radiologyTable(2);
  if (department == QLatin1String("US")) table = radiologyTable(3);
  if (table.isEmpty()) throw db::Error(QStringLiteral("Unknown department code: %1").arg(a[1].toString()));
  conn.execute(
      QStringLiteral("UPDATE %1 SET PrintedDate = GETDATE() WHERE RequestNum = ? AND PrintedDate IS NULL").arg(table),
      {serverKey(a[0])});
  return {};
}

// The station's verified laboratory results waiting to be printed, one row
// per request: patient, exam, result date, charge slip, request number and
// admission number, in the order the window reads them.
db::Recordset labAutoPrint(db::Connection& conn, const db::Params& a) {
  return conn.query(
      QStringLiteral("SELECT MIN(%1) AS \"Patient Name\", MIN(l.ExamName) AS Exam, MAX(l.ResultDate) AS "
                     "\"Result Date\", MAX(l.ChargeSlip) AS \"Charge Slip\", l.RequestNum AS \"Request No.\", "
                     "l.IdNum AS \"Adm. No.\" "
                     "FROM LABORATORY..tbLabResult l "
                     "JOIN PATIENT_DATA..tbPatient p ON p.IdNum = l.IdNum "
                     "JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
                     "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum "
                     "WHERE r.StationID = ? AND %2 "
                     "GROUP BY l.IdNum, l.RequestNum "
                     "ORDER BY MAX(l.ResultDate), l.IdNum, l.RequestNum")
          .arg(sql::patientName(QStringLiteral("m")), sql::toPrint(QStringLiteral("l"))),
      {serverKey(a[0])});
}

// The station's verified radiology results of one type waiting to be
// printed, with everything the printed result carries of the patient; the
// window and the report read the columns by position.
db::Recordset radiologyAutoPrint(db::Connection& conn, const db::Params& a) {
  db::Recordset rs = conn.query(
      QStringLiteral("SELECT %1 AS \"Patient Name\", x.ExamName AS Exam, x.ResultDate AS \"Result Date\", "
                     "x.TransDate AS \"Trans. Date\", x.RequestNum AS \"Result No.\", x.IdNum AS \"Adm. No.\", "
                     "p.HospNum AS \"Hosp. No.\", p.RoomID AS Room, m.Sex AS Sex, m.BirthDate AS Age, "
                     "m.Address AS Address, cs.Description AS \"Civil Status\", %2 AS \"Attending Doctor\", "
                     "%3 AS \"Result Doctor\" "
                     "FROM %4 x "
                     "JOIN PATIENT_DATA..tbPatient p ON p.IdNum = x.IdNum "
                     "JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
                     "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum "
                     "LEFT JOIN BUILD_FILE..tbCoCivilStatus cs ON cs.CivilStatusID = m.CivilStatus "
                     "LEFT JOIN BUILD_FILE..tbCoDoctor a ON a.DoctorID = p.AttendingDr1 "
                     "LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = x.DoctorID "
                     "WHERE r.StationID = ? AND %5 "
                     "ORDER BY x.ResultDate, x.IdNum, x.RequestNum")
          .arg(sql::patientName(QStringLiteral("m")), sql::patientName(QStringLiteral("a")),
               sql::patientName(QStringLiteral("d")), radiologyTableOrThrow(a[1]), sql::toPrint(QStringLiteral("x"))),
      {serverKey(a[0])});
  // The age as the ward writes it, at the server's date.
  const int age = rs.fieldIndex(QStringLiteral("Age"));
  const QDate today = conn.clock().now().date();
  for (int row = 0; row < rs.RecordCount(); ++row)
    rs.setValue(row, age, ageText(rs.at(row, age).toDateTime().date(), today));
  return rs;
}

}  // namespace

void registerVerifiedResultProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_RadiologyResults"), {"@ResultNum", "@Type"},
                      radiologyResults);
  registry.add(QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint"), parameterNames(kRadiologyResultPrintArguments),
               stageRadiologyResult);
  registry.add(QStringLiteral("STATION..sp_Comm_UpdateMasterFile"), {"@RequestNum", "@DepartmentCode"},
               updateMasterFile);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_LabAutoPrint"), {"@StationID"}, labAutoPrint);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_RadiologyAutoPrint"), {"@StationID", "@Type"},
                      radiologyAutoPrint);
}

}  // namespace hospitaldb
