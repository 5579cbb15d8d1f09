#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// An admission number whose last character is "B" is an out-patient or
// emergency visit; its history lives in the out-patient table.
bool isVisitNumber(const QString& idNum) {
  return idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
}

// The height and weight of an admission's history, as texts: @IdNum,
// @Height, @Weight. An admission without a history row gets one; one that
// is not on file is refused, so a save is never taken for stored when
// nothing was.
db::Recordset savePatientHeightWeight(db::Connection& conn, const db::Params& a) {
  const QString idNum = serverKey(a[0]);
  const bool visit = isVisitNumber(idNum);
  // The table names are our own constants, never a value.
  const QString history = visit ? QStringLiteral("tbOutPatientHistory") : QStringLiteral("tbPatientHistory");
  const QString admissions = visit ? QStringLiteral("tbOutPatient") : QStringLiteral("tbPatient");
  if (conn.execute(QStringLiteral("UPDATE PATIENT_DATA..%1 SET Height = ?, Weight = ? WHERE IdNum = ?").arg(history),
                   {a[1], a[2], idNum}) > 0)
    return {};
  if (conn.query(QStringLiteral("SELECT 1 FROM PATIENT_DATA..%1 WHERE IdNum = ?").arg(admissions), {idNum}).empty())
    throw db::Error(QStringLiteral("The admission %1 is not on file.").arg(idNum));
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..%1 (IdNum, Height, Weight) VALUES (?, ?, ?)").arg(history),
               {idNum, a[1], a[2]});
  return {};
}

}  // namespace

// The fluid balance sheets: one row per patient (hospital number), day and
// shift row ("0" to "2" the three shifts, "3" the 24 hours), every intake
// and output value a text as the nurse wrote it. DateEntered is the day as
// "mm/dd/yyyy" text, the key the window loads, saves and prints by.
void createFluidTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE STATION.tbNurseFluid (
  IDNum TEXT NOT NULL COLLATE NOCASE,
  DateEntered TEXT NOT NULL COLLATE NOCASE,
  Shift TEXT NOT NULL COLLATE NOCASE,
  Oral TEXT,
  Parenteral TEXT,
  InputTotal TEXT,
  Urine TEXT,
  Drainage TEXT,
  Others TEXT,
  OutputTotal TEXT,
  NurseID TEXT COLLATE NOCASE,
  Transdate TEXT,
  Hostname TEXT,
  PRIMARY KEY (IDNum, DateEntered, Shift)
);
)sql"));
}

// Height and weight, and the fluid sheets: the procedures the windows call.
void registerHeightWeightFluidProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT"), {"@IdNum", "@Height", "@Weight"},
               savePatientHeightWeight);
}

// The demo's fluid sheets: the preterm baby's of 12/11/2026, three shifts
// and the 24 hours, and the first shift of 12/12/2026. Sheets already there
// are left as they are.
void seedFluidDemo(db::Connection& conn) {
  const QString hospNum = QString::fromLatin1(demo::kFluidHospNum);
  conn.execute(QStringLiteral(
                   "INSERT INTO STATION..tbNurseFluid (IDNum, DateEntered, Shift, Oral, Parenteral, InputTotal, Urine, "
                   "Drainage, Others, OutputTotal, NurseID, Transdate, Hostname) VALUES "
                   "(?, '12/11/2026', '0', '30', '45', '75', '40', '0', '5', '45', 'NURSE', '2026-12-11 14:50:00', "
                   "'NICU-WS1'), "
                   "(?, '12/11/2026', '1', '30', '45', '75', '35', '0', '0', '35', 'NURSE', '2026-12-11 22:40:00', "
                   "'NICU-WS1'), "
                   "(?, '12/11/2026', '2', '25', '45', '70', '38', '0', '2', '40', 'SUPER', '2026-12-12 06:45:00', "
                   "'NICU-WS1'), "
                   "(?, '12/11/2026', '3', '85', '135', '220', '113', '0', '7', '120', 'SUPER', "
                   "'2026-12-12 06:50:00', 'NICU-WS1'), "
                   "(?, '12/12/2026', '0', '20 ml EBM', '45', '65', 'wet x3', '', '', '', 'NURSE', "
                   "'2026-12-12 09:00:00', 'NICU-WS1') "
                   "ON CONFLICT DO NOTHING"),
               {hospNum, hospNum, hospNum, hospNum, hospNum});
}

}  // namespace hospitaldb
