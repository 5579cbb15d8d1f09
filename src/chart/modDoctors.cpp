/*
 * Reads and writes the admission's doctors on the shared connection. The load prefers the STATION
 * procedure and otherwise falls back to a query built here from the admission's columns. The save
 * trims every code and binds the full argument list. When the caller says the database has the
 * older form, it cuts that list to the older procedure's count. UpdateTakesEveryDoctor makes that
 * choice from the procedure's parameter count.
 */
#include "chart/modDoctors.h"

#include <QStringList>

#include "chart/modAdmissionLookups.h"
#include "core/clsParameters.h"
#include "core/modShared.h"
#include "db/Connection.h"

namespace {

const QString kUpdateProcedure = QStringLiteral("sp_Nurse_Update_Patient_Doctors");

// Doctors 3 to 5 read straight from the admission, for a database without
// the load procedure: each code with the doctor's name.
QString admissionDoctorsSql(bool has3rd4thColumns) {
  // With the columns, n = 3 to 5 reads AttendingDr3 to 5. Without them first is 5, so n = 3 reads
  // AttendingDr5 and n = 5 reads AttendingDr7. The output names stay ADr3 to ADr5 either way.
  const int first = has3rd4thColumns ? 3 : 5;
  QStringList columns;
  QString joins;
  for (int n = 3; n <= 5; ++n) {
    const QString code = QStringLiteral("A.AttendingDr%1").arg(first + n - 3);
    const QString d = QStringLiteral("D%1").arg(n);
    columns << QStringLiteral("IFNULL(%1, '') AS ADr%2Code").arg(code).arg(n)
            << QStringLiteral(
                   "CASE WHEN IFNULL(%1, '') = '' THEN '' ELSE IFNULL(%2.Lastname, '') || ', ' || "
                   "IFNULL(%2.Firstname, '') || ' ' || IFNULL(%2.Middlename, '') END AS ADr%3Name")
                   .arg(code, d)
                   .arg(n);
    // Each doctor gets its own alias, D3 to D5. Left joins keep the admission's row when a code
    // has no doctor on file.
    joins += QStringLiteral(" LEFT OUTER JOIN BUILD_FILE..tbCoDoctor %1 ON %2 = %1.DoctorID").arg(d, code);
  }
  return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
         QStringLiteral(" FROM PATIENT_DATA..tbPatient A") + joins + QStringLiteral(" WHERE A.IDNum = ?");
}

}  // namespace

db::Recordset GetAdditionalDoctors(const QString& idNum) {
  // The procedure gets the number as passed; only the fallback query trims it.
  if (!IsProcedureMissing(QStringLiteral("STATION"), QStringLiteral("Nurse_LoadPxDoctors")))
    return sqlConnection().call(QStringLiteral("STATION..Nurse_LoadPxDoctors"), {idNum});
  // Both texts are built once, on first use, and kept for the life of the process. The station
  // setup is read on every call to pick between them.
  static const QString withColumns = admissionDoctorsSql(true);
  static const QString without = admissionDoctorsSql(false);
  return sqlConnection().query(Parameters().Has3rd4thDxFields() ? withColumns : without, {idNum.trimmed()});
}

db::Recordset GetDoctorReferralDates(const QString& idNum) {
  return sqlConnection().query(
      QStringLiteral("SELECT DR2, DR3, DR4, DR5, DR6, DR7, DR8, DR9, DR10, DR11, DR12, DR13, DR14, DR15, DR16, DR17 "
                     "FROM STATION..TBUPDATEDRLOGS WHERE IDNUM = ?"),
      {idNum});
}

bool UpdateTakesEveryDoctor() {
  return GetProcParamCount(QStringLiteral("STATION"), kUpdateProcedure) > 17;
}

QStringList DoctorCodesSent(const PatientDoctors& doctors, bool everyDoctor) {
  const auto& a = doctors.attending;
  // Array indexes 0 to 4 are attending 1 to 5, and 5 to 7 are attending 6 to 8. With everyDoctor
  // the loop adds index 8 onward, up to the array's size.
  QStringList codes{a[0], a[1], a[2], a[3], a[4], doctors.admitting, doctors.referring, a[5], a[6], a[7]};
  if (everyDoctor)
    for (int i = 8; i < int(a.size()); ++i) codes << a[i];
  for (QString& code : codes) code = code.trimmed();
  return codes;
}

void UpdatePatientDoctors(const PatientDoctors& doctors, bool everyDoctor) {
  // A copy is trimmed, so the caller's struct stays as typed.
  PatientDoctors sent = doctors;
  sent.idNum = sent.idNum.trimmed();
  for (QString& code : sent.attending) code = code.trimmed();
  sent.admitting = sent.admitting.trimmed();
  sent.referring = sent.referring.trimmed();
  db::Params args = hospitaldb::argumentValues(hospitaldb::kPatientDoctorsArguments, sent);
  // Cutting the tail keeps the leading arguments in place, so the older procedure gets exactly the
  // first kOlderPatientDoctorsArguments values.
  if (!everyDoctor) args.resize(hospitaldb::kOlderPatientDoctorsArguments);
  sqlConnection().call(QStringLiteral("STATION..") + kUpdateProcedure, args);
}
