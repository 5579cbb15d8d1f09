/*
 * Runs the discharge sheet's statements on the shared connection. These are the sheet's
 * stored-procedure save, the load of the medicine list and its delete-then-insert replacement, the
 * home care plan's save, and the plan-text search. Each function binds its values as positional
 * parameters and leaves commit and rollback to the caller's transaction.
 */
#include "discharge/modDischargeSheetQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"

void UpdateDischargeSheet(const DischargeSheetValues& v) {
  // The first nine parameters follow the procedure's order, with userId bound twice. The diet is
  // appended as a tenth only when withDiet is set, so the older sheet's call keeps nine.
  db::Params args{
      v.idNum,   v.instructions, v.medications, v.userId,
      v.userId,  v.checkUpTo,    v.checkUpInOn, v.changed ? QStringLiteral("True") : QStringLiteral("False"),
      v.transNum};
  if (v.withDiet) args.push_back(v.diet);
  sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet"), args);
}

db::Recordset LoadNurseMedications(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..LoadNurseMedications"), {idNum});
}

void ReplaceDischargeMedications(const QString& idNum, const QList<DischargeMedication>& rows, const QString& userId,
                                 bool withRemarks) {
  db::Connection& conn = sqlConnection();
  // Every saved row of the admission is deleted first, so an empty list leaves the admission with
  // no medicines. The delete and the inserts stand or fall together only under the caller's
  // transaction.
  conn.execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeMedications WHERE IDNum = ?"), {idNum});
  const QString insert = withRemarks
                             ? QStringLiteral(
                                   "INSERT INTO STATION..tbNurseDischargeMedications (Drug, Dose, Frequency, Duration, "
                                   "TimeA, TimeB, TimeC, Transdate, UserID, IDNum, Remarks) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?, ?)")
                             : QStringLiteral(
                                   "INSERT INTO STATION..tbNurseDischargeMedications (Drug, Dose, Frequency, Duration, "
                                   "TimeA, TimeB, TimeC, Transdate, UserID, IDNum) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?)");
  for (const DischargeMedication& row : rows) {
    db::Params values;
    // QStringList::value gives an empty string for a cell the row lacks. A row with three cells
    // therefore still binds seven values, the last four of them empty.
    for (int c = 0; c < 7; ++c) values.push_back(row.cells.value(c));
    values.push_back(userId);
    values.push_back(idNum);
    // Remarks bind last, matching the eleventh column and placeholder of the remarks form of the
    // insert.
    if (withRemarks) values.push_back(row.remarks);
    conn.execute(insert, values);
  }
}

void SaveHomeCarePlan(const HomeCarePlanValues& v) {
  sqlConnection().call(QStringLiteral("STATION..Save_Nurse_HomeCarePlan"),
                       {v.idNum, v.patientName, v.age, v.planDate, v.activityLevel, v.dietInstruction, v.treatment,
                        v.whatToObserve, v.consideration, v.descriptionId, v.docName, v.docDate, v.receivedBy,
                        v.receivedDate, v.guardian, v.dischargeNurse, v.userId});
}

// The prefix is bound to the placeholder handed to the fragment, which comes after the station
// id's, so the two values keep the statement's order.
db::Recordset SearchHomeCarePlanTexts(const QString& stationId, const QString& startsWith) {
  return sqlConnection().query(
      QStringLiteral("SELECT Code, Description, CASE WHEN Status = 1 THEN 'ACTIVE' ELSE 'INACTIVE' END AS Status, "
                     "ActivityLevel, DietInstruction, Treatment, WhatToObserve, Consideration "
                     "FROM STATION..tbHCPInterpretation WHERE StationID = ? AND Status = 1 AND ") +
          hospitaldb::sql::startsWith(QStringLiteral("Description"), QStringLiteral("?")) +
          QStringLiteral(" ORDER BY Description"),
      {stationId, startsWith});
}
