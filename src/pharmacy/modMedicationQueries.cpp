/*
 * Runs the medication administration statements, each one bound call or statement. The list
 * lookups use the shared connection, and the writes use the connection passed in. RecordDose ties
 * the dose path together: it reads what remains of the medicine, refuses a dose larger than that,
 * saves the dose to get its TransNum, and only then stores the advance entry under that number.
 * Nothing here commits or rolls back.
 */
#include "pharmacy/modMedicationQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset LoadPatientMedicineRows(const QString& idNum) {
  db::Connection& conn = sqlConnection();
  // The refresh runs first so that the list read next on the same connection includes the latest
  // issues.
  conn.call(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"), {idNum});
  return conn.call(QStringLiteral("STATION..sp_Nurse_GetPatientMedicines"), {idNum});
}

db::Recordset GetAdministeredPerItemRows(const QString& idNum, const QString& drugCode) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_Patient_Administered_Medicines_PerItem"),
                              {idNum, drugCode});
}

db::Recordset GetAdministrationDetailRows(const QString& idNum, const QString& drugCode, const QString& requestNum) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_AdministeredMeds_Details"),
                              {idNum, drugCode, requestNum});
}

db::Recordset GetPostedDrugRows(const QString& idNum, const QString& drugCode, const QString& requestNum) {
  // Bound in the procedure's order: admission, the fixed "3", drug code, request number.
  return sqlConnection().call(QStringLiteral("Inventory.dbo.Drug_ListPostedDrugs"),
                              {idNum, QStringLiteral("3"), drugCode, requestNum});
}

std::optional<double> RemainingToAdminister(db::Connection& conn, const QString& idNum, const QString& drugCode) {
  const db::Recordset rs =
      conn.call(QStringLiteral("STATION..Check_NotAdministeredMeds"), {idNum, drugCode, QStringLiteral("2")});
  // An empty result means the drug was never issued, which is kept apart from a remaining amount
  // of 0; the "2" passed above is fixed here.
  if (rs.empty()) return std::nullopt;
  return rs.firstValue(QStringLiteral("Unused")).toDouble();
}

qint64 SaveAdministeredDose(db::Connection& conn, const AdministeredDose& d) {
  const db::Recordset rs = conn.call(
      QStringLiteral("STATION..sp_Nurse_Save_Patient_AdministeredMedicines"),
      {d.idNum, d.drugId, d.quantity, d.requestNum, d.administered, d.nurse, d.nurse, d.transRequestNum, d.remarks});
  // The dose's number is read from the first column of the first row the procedure returns.
  return rs.at(0, 0).toInt();
}

void AppendAdvanceQuantity(db::Connection& conn, const AdvanceEntry& e, const QString& nurse, qint64 transNum) {
  // Transdate and Hostname come from the server through GETDATE() and HOST_NAME(); the amounts are
  // stored as the text the nurse typed.
  conn.execute(
      QStringLiteral("INSERT INTO STATION..tbAdvMedicineQty (IDNum, DrugID, DrugName, Unit, PostedAmount, "
                     "CurrentAmount, AmountAdministered, NurseID, Transdate, Hostname, TransNo) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), HOST_NAME(), ?)"),
      {e.idNum, e.drugId, e.drugName, e.unit, e.postedAmount, e.currentAmount, e.amountAdministered, nurse, transNum});
}

RecordedDose RecordDose(db::Connection& conn, const AdministeredDose& dose,
                        const std::optional<AdvanceEntry>& advance) {
  RecordedDose recorded;
  const std::optional<double> left = RemainingToAdminister(conn, dose.idNum, dose.drugId);
  // Left is filled even when the dose is refused (0 when nothing was issued), so the caller can
  // still show it.
  recorded.left = left.value_or(0);
  // A hair of binary noise from sums of fractions does not refuse the last dose.
  if (!left || dose.quantity > *left + 1e-9) return recorded;
  recorded.transNum = SaveAdministeredDose(conn, dose);
  // The advance row needs the TransNum, so it can only be written after the dose is saved.
  if (advance) AppendAdvanceQuantity(conn, *advance, dose.nurse, recorded.transNum);
  recorded.stored = true;
  return recorded;
}

std::optional<LastAdvance> GetLastAdvanceQuantity(const QString& idNum, const QString& drugId) {
  // The newest row wins: the latest Transdate, with ties broken by the highest AdvID. All four
  // values come back as text.
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT Unit, PostedAmount, CurrentAmount, AmountAdministered FROM STATION..tbAdvMedicineQty "
                     "WHERE IDNum = ? AND DrugID = ? ORDER BY Transdate DESC, AdvID DESC LIMIT 1"),
      {idNum, drugId});
  if (rs.empty()) return std::nullopt;
  return LastAdvance{rs.at(0, 0).toString(), rs.at(0, 1).toString(), rs.at(0, 2).toString(), rs.at(0, 3).toString()};
}

void UpdatePatientMedicine(db::Connection& conn, const QString& requestNum, double receivedFromPatient,
                           const std::optional<QDateTime>& orderDate, const QString& userId) {
  // An absent order date binds an empty db::Value in place of a date.
  conn.call(QStringLiteral("STATION..sp_Nurse_Update_PatientMedicines"),
            {requestNum, receivedFromPatient, orderDate ? db::Value(*orderDate) : db::Value(), userId});
}

bool SaveUnusedQuantity(db::Connection& conn, const QString& sequenceNumber, const QString& refNum, double quantity) {
  bool ok = false;
  // The sequence is parsed after trimming; text that is not an integer, such as "12a", returns
  // false without touching the database.
  const qint64 sequence = sequenceNumber.trimmed().toLongLong(&ok);
  if (!ok) return false;
  // HomeMeds is bound as 1 for a quantity of 0.5 and as 0 for 0. The result is true only when at
  // least one row was updated.
  return conn.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockCard SET QuantityRec = ?, HomeMeds = ? "
                                     "WHERE SequenceNumber = ? AND RefNum = ?"),
                      {quantity, quantity > 0 ? 1 : 0, sequence, refNum.trimmed()}) > 0;
}
