/*
 * Reads the professional-fee data of the case-rate order: whether the admission has saved fees,
 * one grid's saved fees under display headings, the admission's doctors with names joined from the
 * doctor file, its additional doctors, and an ICD code's sub-descriptions. The doctor statement is
 * built once from kFeeDoctorColumns and kept in a function-local static, so that table's order
 * fixes the order of the result's columns.
 */
#include "dischargeorder/modCaseRateFeeQueries.h"

#include <QStringList>

#include "core/Format.h"
#include "core/modShared.h"
#include "db/Connection.h"

namespace {

// The doctor columns of the admission in the fee grids' order, each with
// the name column the grids read.
struct FeeDoctorColumn {
  const char* code;
  const char* name;
};
// Codes and name columns are paired by position, not by number: AttendingDr5 goes with ATDr3Name.
const FeeDoctorColumn kFeeDoctorColumns[] = {{"AttendingDr1", "AtDr1Name"}, {"AttendingDr2", "AtDr2Name"},
                                             {"AttendingDr5", "ATDr3Name"}, {"AttendingDr6", "AtDr4Name"},
                                             {"AttendingDr7", "AtDr5Name"}, {"AdmittingDr", "AdmDRName"},
                                             {"ReferringDr", "RefDRName"}};

}  // namespace

bool HasSavedProfessionalFees(const QString& idNum) {
  return !sqlConnection()
              .query(QStringLiteral("SELECT 1 FROM STATION..TBNURSEPROFFEES WHERE IDNUM = ? LIMIT 1"), {idNum})
              .empty();
}

db::Recordset GetSavedProfessionalFees(const QString& idNum, const QString& caseType) {
  const db::Recordset saved =
      sqlConnection().query(QStringLiteral("SELECT DoctorID, DoctorName, PF FROM STATION..TBNURSEPROFFEES "
                                           "WHERE IDNUM = ? AND IFNULL(CASETYPE, '') = ? ORDER BY ORDERNUMBER ASC"),
                            {idNum, caseType});
  // The grids take their headings from the result's names.
  db::Recordset rows(
      QStringList{QStringLiteral("Doctor's ID"), QStringLiteral("Doctor's Name"), QStringLiteral("Amount")});
  // Each saved row is copied under the fixed headings, and only the fee goes through ValueText, so
  // a NULL PF shows as empty.
  for (int i = 0; i < saved.RecordCount(); ++i)
    rows.addRow({saved.at(i, 0), saved.at(i, 1), ValueText(saved.at(i, 2))});
  return rows;
}

db::Recordset GetAdmissionFeeDoctors(const QString& idNum) {
  static const QString sql = [] {
    QStringList columns;
    QStringList names;
    QString joins;
    int n = 0;
    for (const FeeDoctorColumn& c : kFeeDoctorColumns) {
      // Each entry gets its own alias, D1 to D7, so the seven LEFT OUTER JOINs on tbCoDoctor stay
      // apart. The third entry, for example, joins D3 on P.AttendingDr5, and when no doctor is
      // found the CASE yields '' for ATDr3Name.
      const QString d = QStringLiteral("D%1").arg(++n);
      columns << QStringLiteral("P.%1").arg(QLatin1String(c.code));
      names << QStringLiteral(
                   "CASE WHEN %1.DoctorID IS NULL THEN '' ELSE IFNULL(%1.LastName, '') || ', ' || "
                   "IFNULL(%1.FirstName, '') || ' ' || IFNULL(%1.MiddleName, '') END AS %2")
                   .arg(d, QLatin1String(c.name));
      joins += QStringLiteral(" LEFT OUTER JOIN BUILD_FILE..tbCoDoctor %1 ON %1.DoctorID = P.%2")
                   .arg(d, QLatin1String(c.code));
    }
    return QStringLiteral("SELECT ") + (columns + names).join(QStringLiteral(", ")) +
           QStringLiteral(" FROM PATIENT_DATA..tbPatient P") + joins + QStringLiteral(" WHERE P.IdNum = ?");
  }();
  return sqlConnection().query(sql, {idNum});
}

db::Recordset GetFeeAdditionalDoctors(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("Station..sp_Get_Patient_AdditionalDoctors"), {idNum});
}

db::Recordset GetICDSubDescriptions(const QString& icdCode) {
  return sqlConnection().query(
      QStringLiteral("SELECT SubDesc AS Description FROM STATION..TBPHICSUBDESC WHERE CODE = ? ORDER BY \"Order\""),
      {icdCode});
}
