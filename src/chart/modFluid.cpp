/*
 * Stores and reads the nurses' fluid sheet in STATION..tbNurseFluid, one row for each hospital
 * number, day text and shift. The day always goes through FluidDateKey, so load and save use the
 * same key text. Hospital and nurse numbers pass through serverKey before they are bound.
 */
#include "chart/modFluid.h"

#include "core/Format.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"

using hospitaldb::serverKey;

QString FluidDateKey(const QDate& day) {
  // The pattern is fixed here and does not follow the workstation's locale.
  return FormatVb(day, u"mm/dd/yyyy");
}

std::vector<StoredFluidRow> LoadFluidSheet(const QString& hospNum, const QString& dateKey) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT Shift, Oral, Parenteral, InputTotal, Urine, Drainage, Others, OutputTotal "
                     "FROM STATION..tbNurseFluid WHERE IDNum = ? AND DateEntered = ? ORDER BY Shift"),
      {serverKey(hospNum), dateKey});
  std::vector<StoredFluidRow> rows;
  // Columns are read by position, so the SELECT list must keep FluidEntries' order: the three
  // intake values, then the four output values.
  for (const db::Row r : rs)
    rows.push_back({r[0].toString(),
                    {r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString(), r[5].toString(),
                     r[6].toString(), r[7].toString()}});
  return rows;
}

void SaveFluidRow(const QString& hospNum, const QString& dateKey, int shift, const FluidEntries& e,
                  const QString& nurseId) {
  // The upsert needs a unique key over IDNum, DateEntered and Shift. Saving the same shift again
  // overwrites every value and the stamp rather than adding a row. The shift is bound as its
  // decimal text.
  sqlConnection().execute(
      QStringLiteral("INSERT INTO STATION..tbNurseFluid (IDNum, DateEntered, Shift, Oral, Parenteral, InputTotal, "
                     "Urine, Drainage, Others, OutputTotal, NurseID, Transdate, Hostname) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), HOST_NAME()) "
                     "ON CONFLICT (IDNum, DateEntered, Shift) DO UPDATE SET Oral = excluded.Oral, "
                     "Parenteral = excluded.Parenteral, InputTotal = excluded.InputTotal, Urine = excluded.Urine, "
                     "Drainage = excluded.Drainage, Others = excluded.Others, OutputTotal = excluded.OutputTotal, "
                     "NurseID = excluded.NurseID, Transdate = excluded.Transdate, Hostname = excluded.Hostname"),
      {serverKey(hospNum), dateKey, QString::number(shift), e.oral, e.parenteral, e.inputTotal, e.urine, e.drainage,
       e.others, e.outputTotal, serverKey(nurseId)});
}
