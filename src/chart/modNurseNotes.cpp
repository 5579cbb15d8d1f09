/*
 * Wraps the nurses' notes procedures and two direct reads of STATION..tbNurseNotes. The note
 * number is bound as a 64-bit integer throughout. Only the author check trims what it sends.
 */
#include "chart/modNurseNotes.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset GetNurseNotes(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..Nurse_GetNotes"), {idNum});
}

void SaveNurseNote(const NewNurseNote& note) {
  sqlConnection().call(QStringLiteral("STATION..Nurse_SaveNursingNotes"),
                       {note.idNum, note.dateTime, note.notes, note.shift, note.userId, note.stationId});
}

void UpdateNurseNote(const NurseNoteCorrection& correction) {
  sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Update_NurseNotes_New"),
                       {correction.shift, correction.dateTime, correction.notes, correction.transNum});
}

bool IsNurseNoteAuthor(qint64 transNum, const QString& userId) {
  // Any matching row makes the user the author. An unknown note number gives False, just as a note
  // by another author does.
  return !sqlConnection()
              .query(QStringLiteral("SELECT TransNum FROM STATION..tbNurseNotes WHERE TransNum = ? AND UserID = ?"),
                     {transNum, userId.trimmed()})
              .empty();
}

std::optional<NurseNote> GetNurseNote(qint64 transNum) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT TransDate, Dayshift, Notes FROM STATION..tbNurseNotes WHERE TransNum = ?"), {transNum});
  if (rs.empty()) return std::nullopt;
  const db::Row row = rs.first();
  // TransDate is kept as the raw value, without conversion.
  return NurseNote{row["TransDate"], row["Dayshift"].toString(), row["Notes"].toString()};
}
