/*
 * Wraps the receivable windows' procedures: the patient search, the cash-basis and invoiced
 * checks, the standard remarks, and clearing the late-charges flag. Only that last one runs on a
 * connection the caller passes, so it can join the caller's transaction.
 */
#include "receivables/modReceivableQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset GetCMRemarks(int moduleId) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks"), {moduleId});
}

db::Recordset GetRecievablePatients(bool inPatient, const QString& lastName, const QString& hospNum,
                                    const QString& idNum) {
  // The procedure takes "A" for admissions rather than "I"; false asks for visits with "O".
  return sqlConnection().call(QStringLiteral("STATION..sp_Get_Recievable_NUPatient"),
                              {inPatient ? QStringLiteral("A") : QStringLiteral("O"), lastName, hospNum, idNum});
}

bool IsCashBasisPatient(const QString& idNum, const QString& patientType) {
  // Any returned row means cash basis; the row's content is never read.
  return !sqlConnection()
              .call(QStringLiteral("Station..sp_Nurse_Check_Patient_If_CashBasis"),
                    {idNum.trimmed(), patientType.trimmed()})
              .empty();
}

bool IsReceivableUpdateAllowed(const QString& idNum) {
  const db::Recordset rs =
      sqlConnection().call(QStringLiteral("PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate"), {idNum.trimmed()});
  // A null flag takes no late charges, as no row does.
  return !rs.empty() && rs.firstValue(QStringLiteral("IsReceivableUpdate")).toInt() == 1;
}

void ClearLateCharges(db::Connection& conn, const QString& idNum) {
  const QString id = idNum.trimmed();
  // A trailing "B" marks a visit number, so "12345B" clears the flag in tbOutPatient and "12345"
  // clears it in tbPatient. The number is trimmed first, so trailing spaces do not hide the "B".
  conn.execute(id.endsWith(QLatin1Char('B'))
                   ? QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET LateCharges = 0 WHERE IdNum = ?")
                   : QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET LateCharges = 0 WHERE IdNum = ?"),
               {id});
}
