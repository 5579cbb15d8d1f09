/*
 * Writes and clears what the case-rate order keeps for an admission: professional fees, coded
 * diagnoses, diagnosis and procedure lines, and the billing checklist. Each function runs one
 * statement or stored procedure on the shared connection. Each insert only adds a row, so a caller
 * replaces a set by calling the matching delete first.
 */
#include "dischargeorder/modCaseRateSaveQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"
#include "dischargeorder/FeeAmount.h"

// IFNULL(CASETYPE, '') lets a caseType of "" also remove rows whose case type is NULL.
void DeleteProfessionalFees(const QString& idNum, const QString& caseType) {
  sqlConnection().execute(
      QStringLiteral("DELETE FROM STATION..TBNURSEPROFFEES WHERE IDNUM = ? AND IFNULL(CASETYPE, '') = ?"),
      {idNum, caseType});
}

void DeleteAllProfessionalFees(const QString& idNum) {
  sqlConnection().execute(QStringLiteral("DELETE FROM STATION..TBNURSEPROFFEES WHERE IDNUM = ?"), {idNum});
}

void InsertProfessionalFee(const QString& idNum, const QString& doctorId, const QString& doctorName,
                           const QString& amount, int orderNumber, const QString& caseType) {
  db::Value pf;
  // Commas and outer blanks are stripped only for this emptiness test; ReadFeeAmount still gets
  // the text as typed. An empty amount leaves pf default-constructed.
  if (!QString(amount).remove(QLatin1Char(',')).trimmed().isEmpty()) {
    const TypedNumber fee = ReadFeeAmount(amount, QStringLiteral("The amount for ") + doctorName.trimmed());
    // A refused amount is thrown as db::Error before the insert, so no row is written and the
    // caller's database-error path handles it.
    if (!fee.taken()) throw db::Error(fee.refusal);
    pf = fee.value;
  }
  sqlConnection().execute(QStringLiteral("INSERT INTO STATION..TBNURSEPROFFEES "
                                         "(IDNUM, DoctorID, DoctorName, PF, ORDERNUMBER, CASETYPE) "
                                         "VALUES (?, ?, ?, ?, ?, ?)"),
                          {idNum, doctorId, doctorName, pf, orderNumber, caseType});
}

void DeletePatientDiagnoses(const QString& idNum) {
  sqlConnection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..TBPATIENTDIAGNOSIS WHERE IDNUM = ?"), {idNum});
}

void InsertPatientDiagnosis(const QString& idNum, const QString& icdCode, int orderNumber, bool primary) {
  sqlConnection().execute(QStringLiteral("INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS "
                                         "(IDNUM, DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS) VALUES (?, ?, ?, ?)"),
                          {idNum, icdCode, orderNumber, primary ? QStringLiteral("Y") : QStringLiteral("N")});
}

void DeleteCaseRateLines(const QString& idNum) {
  sqlConnection().execute(QStringLiteral("DELETE FROM STATION..tbPxICDRVS WHERE IDNUM = ?"), {idNum});
}

void InsertCaseRateLine(const QString& idNum, const QString& caseType, const QString& rvsCode, const QString& icdCode,
                        const QString& icdDescription, const QString& rvsDescription) {
  sqlConnection().execute(QStringLiteral("INSERT INTO STATION..tbPxICDRVS "
                                         "(IDNUM, CASETYPE, RVS, ICD, ICDDESCRIPTION, RVSDESCRIPTION) "
                                         "VALUES (?, ?, ?, ?, ?, ?)"),
                          {idNum, caseType, rvsCode, icdCode, icdDescription, rvsDescription});
}

db::Recordset GetBillingCheckList(const QString& idNum) {
  // The stored procedure builds the checklist.
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_Patient_BillingCheckList"), {idNum});
}

void DeleteBillingCheckList(const QString& idNum) {
  sqlConnection().execute(QStringLiteral("DELETE FROM STATION..tbNurse_BillingCheckList WHERE IDNum = ?"), {idNum});
}

void SaveBillingCheckListItem(const QString& idNum, int itemNumber, const QString& userId) {
  // Called once per ticked item; DeleteBillingCheckList clears the earlier ones.
  sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Save_Patient_BillingCheckList"), {idNum, itemNumber, userId});
}
