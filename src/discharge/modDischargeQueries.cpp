/*
 * Wraps each discharge query as a free function over sqlConnection(). Stored procedures go through
 * call, and plain statements go through query or execute, with the ? placeholders bound in list
 * order. Two reads are handed to hospitaldb helpers, and the PhilHealth audit entry goes to
 * AppendStationLog. The single-value readers go through firstText, so a missing row and an empty
 * value both come back as an empty string, while names collects the first column of every row.
 * Nothing here catches an error or opens a transaction.
 */
#include "discharge/modDischargeQueries.h"

#include "core/modCoreQueries.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/StationPolls.h"

db::Recordset GetPatientsForDischarge(const QString& stationId) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischarge"), {stationId});
}

db::Recordset GetPatientsReadyForDischarge(const QString& stationId) {
  // Uses the hospitaldb reader rather than the procedure called above.
  return hospitaldb::patientsReadyForDischarge(sqlConnection(), stationId);
}

db::Recordset GetPatientsForDischargeSheet(const QString& stationId) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet"),
                              {stationId});
}

bool AnyPatientsForDischargeSheet(const QString& stationId) {
  return hospitaldb::anyDueForDischargeSheet(sqlConnection(), stationId);
}

// On the first page both key values are bound as nulls. Later pages bind the Noticedate and
// NoticeID of the last cleared notice read, so the procedure always receives three values.
db::Recordset LoadDischargeNotices(int rows, const std::optional<DischargeNoticeKey>& after) {
  return sqlConnection().call(
      QStringLiteral("STATION..spTAVO_LoadDischargeNotice"),
      {rows, after ? after->noticedate : db::Value(), after ? db::Value(after->noticeId) : db::Value()});
}

db::Recordset LoadDischargeNoticePatient(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..spTAVO_LoadDischargeNoticePatient"), {idNum});
}

int ClearPatientForDischarge(const QString& idNum, const QString& userId, const QString& remarks) {
  const db::Recordset rs =
      sqlConnection().call(QStringLiteral("STATION..spTAVO_ClearPatientForDischarge"), {idNum, userId, remarks});
  // No row reads as 0, which is the same answer as a row whose Cleared value is 0.
  return rs.empty() ? 0 : static_cast<int>(rs.firstValue(QStringLiteral("Cleared")).toInt());
}

namespace {

// The first row's column as text; "" when there is no row or it is NULL.
QString firstText(const db::Recordset& rs, const QString& column) {
  return rs.empty() ? QString() : rs.firstValue(column).toString();
}

QStringList names(const db::Recordset& rs) {
  QStringList list;
  // Takes column 0 by position, whatever the statement names it.
  for (const db::Row r : rs) list << r[0].toString();
  return list;
}

}  // namespace

db::Recordset CheckIfStayedOneDayRow(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..CheckIfStayedOneDay"), {idNum});
}

QString GetHamaReason(const QString& idNum) {
  // IFNULL makes a NULL reason read as '', the same as a missing admission, so the caller cannot
  // tell the two apart.
  return firstText(sqlConnection().query(QStringLiteral("SELECT IFNULL(HAMAReason, '') AS HAMAReason "
                                                        "FROM PATIENT_DATA..tbPatientHistory WHERE IdNum = ?"),
                                         {idNum}),
                   QStringLiteral("HAMAReason"));
}

QString GetReasonReferredTo(const QString& idNum) {
  return firstText(sqlConnection().query(QStringLiteral("SELECT IFNULL(ReasonReferredTo, '') AS ReasonReferredTo "
                                                        "FROM PATIENT_DATA..tbPatient WHERE IdNum = ?"),
                                         {idNum}),
                   QStringLiteral("ReasonReferredTo"));
}

QString GetTransferredTo(const QString& idNum) {
  // The LEFT JOIN keeps the patient row even when HospID matches no hospital, and IFNULL then
  // falls back to the stored ReferredTo. When the id does match, the master file's name wins over
  // the stored one.
  return firstText(
      sqlConnection().query(QStringLiteral("SELECT IFNULL(H.HospitalName, P.ReferredTo) AS TransferredTo, P.HospID "
                                           "FROM PATIENT_DATA..tbPatient P "
                                           "LEFT JOIN BUILD_FILE..tbCoHospital H ON H.HospitalID = P.HospID "
                                           "WHERE P.IdNum = ?"),
                            {idNum}),
      QStringLiteral("TransferredTo"));
}

QString GetHospitalID(const QString& hospitalName) {
  // Matches the name exactly as given. If several hospitals share the name, firstText returns the
  // id from whichever row comes first.
  return firstText(
      sqlConnection().query(QStringLiteral("SELECT HospitalID FROM BUILD_FILE..tbCoHospital WHERE HospitalName = ?"),
                            {hospitalName}),
      QStringLiteral("HospitalID"));
}

QString GetResultID(const QString& idNum) {
  return firstText(sqlConnection().query(QStringLiteral("SELECT IFNULL(ResultID, '') AS ResultID "
                                                        "FROM PATIENT_DATA..tbPatient WHERE IdNum = ?"),
                                         {idNum}),
                   QStringLiteral("ResultID"));
}

QString GetDispositionID(const QString& idNum) {
  return firstText(sqlConnection().query(QStringLiteral("SELECT IFNULL(DispositionID, '') AS DispositionID "
                                                        "FROM PATIENT_DATA..tbPatient WHERE IdNum = ?"),
                                         {idNum}),
                   QStringLiteral("DispositionID"));
}

QString GetResultName(const QString& code) {
  return firstText(sqlConnection().query(QStringLiteral("SELECT IFNULL(Result, '') AS Result "
                                                        "FROM PATIENT_DATA..tbAdmResult WHERE ResultID = ?"),
                                         {code}),
                   QStringLiteral("Result"));
}

QString GetDispositionName(const QString& code) {
  return firstText(sqlConnection().query(QStringLiteral("SELECT IFNULL(Disposition, '') AS Disposition "
                                                        "FROM PATIENT_DATA..tbAdmDisposition WHERE DispositionID = ?"),
                                         {code}),
                   QStringLiteral("Disposition"));
}

// Matches the name as passed; an unknown name gives ''.
QString FindResultID(const QString& name) {
  return firstText(
      sqlConnection().query(QStringLiteral("SELECT ResultID FROM PATIENT_DATA..tbAdmResult WHERE Result = ?"), {name}),
      QStringLiteral("ResultID"));
}

QString FindDispositionID(const QString& name) {
  return firstText(
      sqlConnection().query(
          QStringLiteral("SELECT DispositionID FROM PATIENT_DATA..tbAdmDisposition WHERE Disposition = ?"), {name}),
      QStringLiteral("DispositionID"));
}

QStringList OfferedResults() {
  // Returns only rows with Status 1, ordered by ResultID rather than by name.
  return names(sqlConnection().query(
      QStringLiteral("SELECT Result FROM PATIENT_DATA..tbAdmResult WHERE Status = 1 ORDER BY ResultID")));
}

QStringList OfferedDispositions() {
  return names(sqlConnection().query(QStringLiteral(
      "SELECT Disposition FROM PATIENT_DATA..tbAdmDisposition WHERE Status = 1 ORDER BY DispositionID")));
}

bool ReadShowNewResult() {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT IFNULL(isAllowShowNewResult, 0) AS isAllowShowNewResult FROM STATION..tbNursing_Settings "
                     "LIMIT 1"));
  return !rs.empty() && rs.firstValue(QStringLiteral("isAllowShowNewResult")).toInt() != 0;
}

void SaveHamaReasonRow(const QString& idNum, const QString& reason) {
  // The reason is bound first and IdNum second, matching the order of the placeholders.
  sqlConnection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET HAMAReason = ? WHERE IdNum = ?"),
                          {reason, idNum});
}

void SaveReferredToRow(const QString& idNum, const QString& reason, const QString& hospitalName,
                       const QString& hospitalId) {
  sqlConnection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET ReasonReferredTo = ?, ReferredTo = ?, "
                                         "HospID = ? WHERE IdNum = ?"),
                          {reason, hospitalName, hospitalId, idNum});
}

void UpdateFinalDiagnosis(const QString& idNum, const QString& finalDiagnosis) {
  sqlConnection().execute(
      QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET FinalDiagnosis = ? WHERE IdNum = ?"),
      {finalDiagnosis, idNum});
}

void UpdateResultDisposition(const QString& idNum, const QString& resultCode, const QString& dispositionCode) {
  // Binds the disposition before the result to follow the SET clause, which is the reverse of the
  // parameters' order. Swapping them would store each code in the other column.
  sqlConnection().execute(
      QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DispositionID = ?, ResultID = ? WHERE IdNum = ?"),
      {dispositionCode, resultCode, idNum});
}

void SetBillingDateIfEmpty(const QString& idNum) {
  // The IS NULL test keeps a billing date that is already set, so a second call changes nothing.
  // GETDATE() stamps the server's time, not the workstation's.
  sqlConnection().execute(
      QStringLiteral(
          "UPDATE PATIENT_DATA..tbPatient SET BillingDate = GETDATE() WHERE IdNum = ? AND BillingDate IS NULL"),
      {idNum});
}

void LogPhilHealthOverride(const QString& idNum, bool allowed, const QString& userId, const QString& stationId) {
  // The whole text goes to AppendStationLog as one entry, with ALLOWED or DENIED after the fixed
  // prefix.
  AppendStationLog(idNum,
                   QStringLiteral("ALLOW DISCHARGE PHIC PATIENT LESS THAN ONE DAY STAY: ") +
                       (allowed ? QStringLiteral("ALLOWED") : QStringLiteral("DENIED")),
                   userId, stationId);
}
