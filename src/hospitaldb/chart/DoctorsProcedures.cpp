#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/chart/ChartArguments.h"

namespace hospitaldb {
namespace {

// The admission's doctor columns in the order the update procedure takes
// its codes after the admission number: attending doctors 1 to 5, the
// admitting and the referring doctor, attending doctors 6 to 15. The older
// form of the procedure stops after attending doctor 8.
const char* const kDoctorColumns[] = {
    "AttendingDr1",  "AttendingDr2",  "AttendingDr3",  "AttendingDr4",  "AttendingDr5", "AdmittingDr",
    "ReferringDr",   "AttendingDr6",  "AttendingDr7",  "AttendingDr8",  "AttendingDr9", "AttendingDr10",
    "AttendingDr11", "AttendingDr12", "AttendingDr13", "AttendingDr14", "AttendingDr15"};
constexpr int kDoctorCount = int(std::size(kDoctorColumns));

// A blank code is no doctor: stored as NULL, as the admitting office
// leaves it.
db::Value doctorCode(const db::Value& v) {
  const QString code = serverKey(v).trimmed();
  return code.isEmpty() ? db::Value() : db::Value(code);
}

// Writes every doctor code of the admission. The admission must be on file.
db::Recordset updatePatientDoctors(db::Connection& conn, const db::Params& a) {
  static const QString sql = [] {
    QStringList sets;
    for (const char* column : kDoctorColumns) sets << QLatin1String(column) + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET ") + sets.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE IdNum = ?");
  }();
  const QString idNum = serverKey(a[0]);
  db::Params params;
  for (int i = 1; i <= kDoctorCount; ++i) params.push_back(doctorCode(a[i]));
  params.push_back(idNum);
  if (conn.execute(sql, params) == 0) throw db::Error(QStringLiteral("The admission %1 is not on file.").arg(idNum));
  return {};
}

// Attending doctors 3 to 15 of the admission, each code with the doctor's
// name ("LAST, FIRST MIDDLE"; empty for no doctor): ADr3Code, ADr3Name, …
// One row; none for an admission not on file.
db::Recordset loadPxDoctors(db::Connection& conn, const db::Params& a) {
  static const QString sql = [] {
    QStringList columns;
    QString joins;
    for (int n = 3; n <= 15; ++n) {
      const QString code = QStringLiteral("A.AttendingDr%1").arg(n);
      const QString d = QStringLiteral("D%1").arg(n);
      columns << QStringLiteral("IFNULL(%1, '') AS ADr%2Code").arg(code).arg(n)
              << QStringLiteral(
                     "CASE WHEN IFNULL(%1, '') = '' THEN '' ELSE IFNULL(%2.LastName, '') || ', ' || "
                     "IFNULL(%2.FirstName, '') || ' ' || IFNULL(%2.MiddleName, '') END AS ADr%3Name")
                     .arg(code, d)
                     .arg(n);
      joins += QStringLiteral(" LEFT OUTER JOIN BUILD_FILE..tbCoDoctor %1 ON %1.DoctorID = %2").arg(d, code);
    }
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM PATIENT_DATA..tbPatient A") + joins + QStringLiteral(" WHERE A.IdNum = ?");
  }();
  return conn.query(sql, {serverKey(a[0])});
}

}  // namespace

// The admission's doctors: attending doctors 3 to 15 on the admission
// beside the first two, and the referral log the admitting office keeps
// (one row per admission, the date each doctor was referred: DR2 to DR15
// for attending doctors 2 to 15, DR16 the admitting and DR17 the referring
// doctor). This program only reads the log.
void createDoctorRecordTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AttendingDr3 TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AttendingDr4 TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AttendingDr5 TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AttendingDr6 TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AttendingDr7 TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AttendingDr8 TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AttendingDr9 TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AttendingDr10 TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AttendingDr11 TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AttendingDr12 TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AttendingDr13 TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AttendingDr14 TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AttendingDr15 TEXT COLLATE NOCASE;

CREATE TABLE STATION.TBUPDATEDRLOGS (
  IDNUM TEXT PRIMARY KEY COLLATE NOCASE,
  DR2 TEXT,
  DR3 TEXT,
  DR4 TEXT,
  DR5 TEXT,
  DR6 TEXT,
  DR7 TEXT,
  DR8 TEXT,
  DR9 TEXT,
  DR10 TEXT,
  DR11 TEXT,
  DR12 TEXT,
  DR13 TEXT,
  DR14 TEXT,
  DR15 TEXT,
  DR16 TEXT,
  DR17 TEXT
);
)sql"));
}

// The admission's doctors: the procedures the windows call.
void registerDoctorsProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..Nurse_LoadPxDoctors"), {"@IdNum"}, loadPxDoctors);
  registry.add(QStringLiteral("STATION..sp_Nurse_Update_Patient_Doctors"), parameterNames(kPatientDoctorsArguments),
               updatePatientDoctors);
}

// The baby with many doctors: four attending doctors beyond the first two
// (the fourth in the sixth place) and the referral dates of some of them.
// Left as they are when the rows are already there.
void seedDoctorsDemo(db::Connection& conn) {
  conn.execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
                     "('D011', 'BAUTISTA', 'CARMELA', 'ORTIZ'), ('D012', 'MENDOZA', 'RAFAEL', 'SY'), "
                     "('D013', 'FLORES', 'IRENE', 'CASTRO') ON CONFLICT DO NOTHING"));
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr3 = 'D010', AttendingDr4 = 'D011', "
                              "AttendingDr5 = 'D012', AttendingDr6 = 'D013', ReferringDr = 'D001' "
                              "WHERE IdNum = ? AND AttendingDr3 IS NULL"),
               {demo::kDoctorsPatient});
  conn.execute(QStringLiteral("INSERT INTO STATION..TBUPDATEDRLOGS (IDNUM, DR2, DR3, DR4, DR6, DR16) VALUES "
                              "(?, '2026-12-10 08:15:00', '2026-12-11 14:00:00', '2026-12-11 16:30:00', "
                              "'2026-12-12 07:45:00', '2026-12-10 05:00:00') ON CONFLICT DO NOTHING"),
               {demo::kDoctorsPatient});
}

}  // namespace hospitaldb
