#pragma once

#include <QString>
#include <optional>

#include "db/Recordset.h"

// The statements of the chart's nurses' notes tab, on the shared connection
// (inside the caller's transaction where it holds one). A database error
// reaches the caller. A note is known by its number (TransNum), bound as a
// number.

// The admission's notes, newest first, in the list's five columns: date and
// time as stored, shift, author's name, author's user ID, note number
// (STATION..Nurse_GetNotes). The admission number goes as the chart holds it.
db::Recordset GetNurseNotes(const QString& idNum);

// A new note as the tab sends it: the date and time as "mm/dd/yyyy hh:mm:ss
// AM/PM", the text with its apostrophes already back-ticks, the shift as
// the box holds it, the re-validated user and the station.
struct NewNurseNote {
  QString idNum;
  QString dateTime;
  QString notes;
  QString shift;
  QString userId;
  QString stationId;
};
// Stores it (STATION..Nurse_SaveNursingNotes); the database numbers it.
void SaveNurseNote(const NewNurseNote& note);

// The author's correction of one note: only its shift, date and time and
// text change (STATION..sp_Nurse_Update_NurseNotes_New).
struct NurseNoteCorrection {
  qint64 transNum = 0;
  QString shift;
  QString dateTime;
  QString notes;
};
void UpdateNurseNote(const NurseNoteCorrection& correction);

// True when the note was written by the user (the user ID trimmed).
bool IsNurseNoteAuthor(qint64 transNum, const QString& userId);

// One stored note as the tab shows it; none when there is no such note.
struct NurseNote {
  db::Value transDate;  // as stored
  QString shift;
  QString notes;
};
std::optional<NurseNote> GetNurseNote(qint64 transNum);
