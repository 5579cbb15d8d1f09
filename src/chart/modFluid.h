#pragma once

#include <QDate>
#include <QString>
#include <vector>

// The fluid sheet's statements, on the shared connection with bound values;
// a database error reaches the caller. A sheet is kept by the patient's
// hospital number and its day, the day as "mm/dd/yyyy" text whatever the
// workstation's regional settings, so that what one workstation writes
// another finds.

// The texts of one row of the sheet, intake then output, as typed.
struct FluidEntries {
  QString oral;
  QString parenteral;
  QString inputTotal;
  QString urine;
  QString drainage;
  QString others;
  QString outputTotal;
};

// One stored row of a day's sheet: its shift row as stored ("0" to "3")
// and its texts (NULL as empty).
struct StoredFluidRow {
  QString shift;
  FluidEntries entries;
};

// The day's key text: "12/05/2026".
QString FluidDateKey(const QDate& day);

// The stored rows of the patient's sheet of that day, by shift row.
std::vector<StoredFluidRow> LoadFluidSheet(const QString& hospNum, const QString& dateKey);

// Writes one row of the sheet over the stored one (or adds it), stamped with
// the nurse, the server's time and the workstation. One statement: the row
// is replaced whole or not at all.
void SaveFluidRow(const QString& hospNum, const QString& dateKey, int shift, const FluidEntries& entries,
                  const QString& nurseId);
