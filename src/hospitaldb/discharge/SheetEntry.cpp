#include "db/Error.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

QString text(const db::Value& v) {
  return v.isNull() ? QString() : v.toString();
}

// A date the sheets send ("MM/DD/YYYY", a time after it allowed, or ISO
// text) as the stored date; an empty text is no date.
db::Value sentDate(const db::Value& v, const char* what) {
  const QString t = text(v).trimmed();
  if (t.isEmpty()) return db::Value();
  const QDate day = QDate::fromString(t, QStringLiteral("M/d/yyyy"));
  if (day.isValid()) return db::Value(QDateTime(day, QTime(0, 0)));
  const QDateTime when = db::convertClientDateTime(t);
  if (!when.isValid()) throw db::Error(QStringLiteral("The %1 \"%2\" is not a date.").arg(QLatin1String(what), t));
  return db::Value(when);
}

// The sheet of an admission written whole: the texts, the follow-up date as
// the window sent it (the window compares it with what it sends next), the
// user, and the diet when the caller sends one (the older sheet sends nine
// values and keeps the diet stored). The changed flag must be True or False;
// the sheet's number is the server's, so the TransNum sent is not stored.
db::Recordset updateDischargeSheet(db::Connection& conn, const db::Params& a) {
  const QString idNum = serverKey(a[0]);
  if (idNum.isEmpty()) throw db::Error(QStringLiteral("The sheet has no admission number."));
  const QString changed = text(a[7]).trimmed();
  if (changed.compare(QLatin1String("True"), Qt::CaseInsensitive) != 0 &&
      changed.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0)
    throw db::Error(QStringLiteral("The changed flag \"%1\" is neither True nor False.").arg(changed));
  const bool withDiet = !a[9].isNull();
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeSheet AS s (IdNum, Instructions, Medications, "
                              "CheckUpTo, CheckUpInOn, UserID, DateSaved, Diet) "
                              "VALUES (?, ?, ?, ?, ?, ?, GETDATE(), ?) "
                              "ON CONFLICT (IdNum) DO UPDATE SET Instructions = excluded.Instructions, "
                              "Medications = excluded.Medications, CheckUpTo = excluded.CheckUpTo, "
                              "CheckUpInOn = excluded.CheckUpInOn, UserID = excluded.UserID, "
                              "DateSaved = excluded.DateSaved, "
                              "Diet = CASE WHEN ? = 1 THEN excluded.Diet ELSE s.Diet END"),
               {idNum, text(a[1]), text(a[2]), text(a[5]), text(a[6]), serverKey(a[3]),
                withDiet ? db::Value(text(a[9])) : db::Value(), withDiet ? 1 : 0});
  return {};
}

// The admission's discharge medicines in the order they were saved.
db::Recordset loadNurseMedications(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT Drug, Dose, Frequency, Duration, TimeA, TimeB, TimeC, Remarks "
                                   "FROM STATION..tbNurseDischargeMedications WHERE IDNum = ? ORDER BY Seq"),
                    {serverKey(a[0])});
}

// The admission's home care plan written whole, one per admission.
db::Recordset saveHomeCarePlan(db::Connection& conn, const db::Params& a) {
  const QString idNum = serverKey(a[0]);
  if (idNum.isEmpty()) throw db::Error(QStringLiteral("The home care plan has no admission number."));
  conn.execute(
      QStringLiteral("INSERT INTO STATION..tbNurseHomeCarePlan AS p (IdNum, PatientName, Age, PlanDate, ActivityLevel, "
                     "DietInstruction, Treatment, WhatToObserve, Consideration, DescriptionID, DocName, DocDate, "
                     "ReceivedBy, ReceivedDate, GuardianName, DischargeNurse, UserID, DateSaved) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE()) "
                     "ON CONFLICT (IdNum) DO UPDATE SET PatientName = excluded.PatientName, Age = excluded.Age, "
                     "PlanDate = excluded.PlanDate, ActivityLevel = excluded.ActivityLevel, "
                     "DietInstruction = excluded.DietInstruction, Treatment = excluded.Treatment, "
                     "WhatToObserve = excluded.WhatToObserve, Consideration = excluded.Consideration, "
                     "DescriptionID = excluded.DescriptionID, DocName = excluded.DocName, DocDate = excluded.DocDate, "
                     "ReceivedBy = excluded.ReceivedBy, ReceivedDate = excluded.ReceivedDate, "
                     "GuardianName = excluded.GuardianName, DischargeNurse = excluded.DischargeNurse, "
                     "UserID = excluded.UserID, DateSaved = excluded.DateSaved"),
      {idNum, text(a[1]), text(a[2]), sentDate(a[3], "plan date"), text(a[4]), text(a[5]), text(a[6]), text(a[7]),
       text(a[8]), serverKey(a[9]), text(a[10]), sentDate(a[11], "follow-up date"), text(a[12]),
       sentDate(a[13], "date received"), text(a[14]), text(a[15]), serverKey(a[16])});
  return {};
}

}  // namespace

// The structured sheet's diet, its medicines in the order saved (a sequence
// of our own: the server returns rows in no order otherwise), the date of
// the plan, and the stations' stock of plan texts the plan search offers.
void addDischargeSheetEntry(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE STATION.tbNurseDischargeSheet ADD COLUMN Diet TEXT;
ALTER TABLE STATION.tbNurseHomeCarePlan ADD COLUMN PlanDate TEXT;

CREATE TABLE STATION.tbNurseDischargeMedications (
  Seq INTEGER PRIMARY KEY,
  IDNum TEXT NOT NULL COLLATE NOCASE,
  Drug TEXT,
  Dose TEXT,
  Frequency TEXT,
  Duration TEXT,
  TimeA TEXT,
  TimeB TEXT,
  TimeC TEXT,
  Remarks TEXT,
  Transdate TEXT,
  UserID TEXT COLLATE NOCASE
);
CREATE INDEX STATION.ixNurseDischargeMedicationsIdNum ON tbNurseDischargeMedications(IDNum, Seq);

CREATE TABLE STATION.tbHCPInterpretation (
  Code TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT,
  Status INTEGER,
  ActivityLevel TEXT,
  DietInstruction TEXT,
  Treatment TEXT,
  WhatToObserve TEXT,
  Consideration TEXT,
  StationID TEXT COLLATE NOCASE
);
CREATE INDEX STATION.ixHCPInterpretationStation ON tbHCPInterpretation(StationID, Status);
)sql"));
}

void registerDischargeSheetProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet"),
               {"@IdNum", "@Instructions", "@Medications", "@UserID", "@SavedBy", "@CheckUpTo", "@CheckUpInOn",
                "@Changed", "@TransNum", "@Diet"},
               updateDischargeSheet);
  registry.addReading(QStringLiteral("STATION..LoadNurseMedications"), {"@IdNum"}, loadNurseMedications);
  registry.add(QStringLiteral("STATION..Save_Nurse_HomeCarePlan"),
               {"@IdNum", "@PatientName", "@Age", "@PlanDate", "@ActivityLevel", "@DietInstruction", "@Treatment",
                "@WhatToObserve", "@Consideration", "@DescriptionID", "@DocName", "@DocDate", "@ReceivedBy",
                "@ReceivedDate", "@GuardianName", "@DischargeNurse", "@UserID"},
               saveHomeCarePlan);
}

// Plan texts of the demo's station with the codes of the saved plans, one
// inactive and one whose name holds the search's wildcards, and one of the
// other station; medicines of
// the first baby's saved sheet and a diet.
void seedDischargeSheetEntryDemo(db::Connection& conn) {
  conn.execute(QStringLiteral(
      "INSERT INTO STATION..tbHCPInterpretation (Code, Description, Status, ActivityLevel, DietInstruction, "
      "Treatment, WhatToObserve, Consideration, StationID) VALUES "
      "('HCP01', 'HEALTHY TERM NEWBORN', 1, 'Normal newborn activity', 'Breast milk on demand', "
      "'Cord care with alcohol', 'Fever, poor feeding, yellow skin', 'Keep away from smoke', 'TAV'), "
      "('HCP02', 'NEWBORN WITH JAUNDICE', 1, 'Normal newborn activity', 'Breast milk every 2 hours', "
      "'Morning sunlight 15 minutes', 'Yellow skin spreading to the legs', 'Follow-up bilirubin', 'TAV'), "
      "('HCP03', 'HEALTHY PRETERM NEWBORN', 0, 'Limit handling', 'Expressed breast milk', NULL, "
      "'Breathing pauses', NULL, 'TAV'), "
      "('HCP04', 'HEALTHY 100% ROOMING_IN', 1, 'Rooming-in', 'Breast milk on demand', NULL, "
      "'Poor feeding', NULL, 'TAV'), "
      "('HCP11', 'HEALTHY TERM NEWBORN', 1, 'Normal newborn activity', 'Breast milk on demand', "
      "'Cord care with alcohol', 'Fever, poor feeding, yellow skin', NULL, 'TAVO') "
      "ON CONFLICT DO NOTHING"));
  conn.execute(QStringLiteral(
      "INSERT INTO STATION..tbNurseDischargeMedications (IDNum, Drug, Dose, Frequency, Duration, TimeA, TimeB, "
      "TimeC, Remarks, Transdate, UserID) VALUES "
      "('2612001', 'VITAMIN D DROPS 400 IU', '0.5 mL', 'Once a day', '1 month', '8', '', '', '', "
      "'2026-12-12 09:00:00', 'NURSE'), "
      "('2612001', 'ZINC OXIDE OINTMENT', 'thin layer', 'Every diaper change', '1 week', '8', '2', '8', '', "
      "'2026-12-12 09:00:00', 'NURSE')"));
  conn.execute(
      QStringLiteral("UPDATE STATION..tbNurseDischargeSheet SET Diet = 'Breast milk on demand' "
                     "WHERE IdNum = '2612001'"));
}

}  // namespace hospitaldb
