/*
 * Seeds one baby's results in four department result tables and in the two line tables of an
 * EMG-NCV study, with one execute per table. The rows of each insert share the admission and
 * hospital numbers through the numbered placeholders ?1 and ?2, so each value is bound once and
 * repeated in every row. Some request and file numbers come from DemoHospital.h constants bound as
 * ?3 and ?4; the rest are literals. Each insert ends with ON CONFLICT DO NOTHING, so a row whose
 * key is already there is kept and the seed may run again.
 */
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The NICU baby's results of the physical-therapy, nuclear-medicine,
// pulmonary and neurology departments (DemoHospital.h says which). Some
// columns are empty as the departments leave them: a session without an
// endorsement yet, a scan not read yet (no doctor, no result date), a
// nebulization written on no form, an EMG-NCV not charged yet.
void seedDepartmentResultDemo(db::Connection& conn) {
  using namespace demo;
  // Both numbers are made into db::Value once and bound to every insert below, so all rows land on
  // the one admission that the department lists filter by IdNum.
  const db::Value idNum = QString::fromLatin1(kDepartmentResultsPatient);
  const db::Value hospNum = QString::fromLatin1(kDepartmentResultsHospNum);
  // The two chest sessions share RequestNum 3101 but each has its own RefNum, the table's key. The
  // second session's Endorsement is NULL, and getPT lists the three rows by ResultDate.
  conn.execute(
      QStringLiteral(
          "INSERT INTO STATION..tbPTResult (RefNum, RequestNum, IdNum, HospNum, ItemCode, ExamName, ResultDate, "
          "Result, InitialEvaluation, Endorsement) VALUES "
          "('PT-0451', '3101', ?1, ?2, '301', 'CHEST PHYSIOTHERAPY', '2026-12-11 10:00:00', "
          "'Percussion and postural drainage tolerated; moderate secretions cleared by suction.', "
          "'Coarse breath sounds, right more than left; no retractions.', "
          "'Continue twice a day; suction after each session.'), "
          "('PT-0452', '3101', ?1, ?2, '301', 'CHEST PHYSIOTHERAPY', '2026-12-12 10:00:00', "
          "'Minimal secretions; breath sounds clearer.', 'Better than at the first session.', NULL), "
          "('PT-0460', '3102', ?1, ?2, '302', 'PASSIVE RANGE OF MOTION EXERCISES', '2026-12-12 14:00:00', "
          "'Full passive range in all four limbs.', 'Low tone of the lower limbs.', "
          "'Daily sessions for one week; the mother is taught the exercises.') ON CONFLICT DO NOTHING"),
      {idNum, hospNum});
  // The third scan has a TransDate but no DoctorID, ResultDate or Interpretation. readResults
  // joins the doctor with a LEFT JOIN, so this unread scan is still listed, with empty doctor
  // names.
  conn.execute(
      QStringLiteral(
          "INSERT INTO STATION..tbNuclearResult (RequestNum, IdNum, HospNum, ItemCode, ExamName, TransDate, "
          "ResultDate, DoctorID, Interpretation) VALUES "
          "('NM-2201', ?1, ?2, '801', 'THYROID SCAN', '2026-12-10 08:00:00', '2026-12-10 15:00:00', 'D002', "
          "'The thyroid is in its normal place, of normal size, with even uptake. No ectopic tissue.'), "
          "('NM-2202', ?1, ?2, '802', 'RENAL SCAN (DTPA)', '2026-12-11 09:00:00', '2026-12-11 16:30:00', 'D002', "
          "'Both kidneys function equally (left 49%, right 51%); no obstruction to drainage.'), "
          "('NM-2203', ?1, ?2, '802', 'RENAL SCAN (DTPA)', '2026-12-12 08:30:00', NULL, NULL, NULL) "
          "ON CONFLICT DO NOTHING"),
      {idNum, hospNum});
  // The first blood gas takes its request number from kAbgResult as ?3, while the other rows use
  // literals. Only the two rows on form 'A' fill the gas columns; the nebulization row leaves
  // FormType and every gas value NULL, which getPulmo returns as an empty FormType.
  conn.execute(
      QStringLiteral(
          "INSERT INTO STATION..tbPulmoResult (RequestNum, IdNum, HospNum, ItemCode, ExamName, TransDate, "
          "ResultDate, DoctorID, Interpretation, FormType, SampleSite, FiO2, pH, pCO2, pO2, HCO3, BaseExcess, "
          "O2Saturation) VALUES "
          "('PA-3301', ?1, ?2, '501', 'NEBULIZATION', '2026-12-10 11:00:00', '2026-12-10 11:30:00', 'D003', "
          "'Nebulized with salbutamol; wheezing much reduced.', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
          "NULL), "
          "(?3, ?1, ?2, 'ABG', 'ARTERIAL BLOOD GAS', '2026-12-11 06:00:00', '2026-12-11 06:20:00', 'D003', "
          "'Compensated respiratory acidosis on CPAP.', 'A', 'Right radial artery', '40%', '7.33', '52', '68', "
          "'27.1', '+1.5', '92'), "
          "('PA-3303', ?1, ?2, 'ABG', 'ARTERIAL BLOOD GAS', '2026-12-12 06:00:00', '2026-12-12 06:25:00', 'D003', "
          "'Normal blood gas on room air.', 'A', 'Left radial artery', '21%', '7.40', '41', '85', '24.8', "
          "'0.0', '97') ON CONFLICT DO NOTHING"),
      {idNum, hospNum, kAbgResult});
  // The EEG and the EMG-NCV take their file numbers, the table's key, from kEegFile and
  // kEmgNcvFile as ?3 and ?4. The EMG-NCV row is in section 'B' with no ChargeSlip and no
  // Findings; its details are in the two line tables below, under the same file number.
  conn.execute(
      QStringLiteral(
          "INSERT INTO STATION..tbNeuroResult (FileNumber, RequestNum, IdNum, HospNum, ItemCode, ExamName, "
          "RequestDate, ChargeSlip, Section, DoctorID, Findings, Impression) VALUES "
          "(?3, '3201', ?1, ?2, '901', 'EEG ROUTINE', '2026-12-11 13:00:00', 'C3301', 'A', 'D002', "
          "'Continuous background of mixed frequencies for the age; symmetric; sleep transients present. "
          "No epileptiform discharges.', 'Normal EEG for a term newborn.'), "
          "(?4, '3202', ?1, ?2, '903', 'NERVE CONDUCTION AND EMG, LOWER LIMBS', '2026-12-11 15:00:00', NULL, 'B', "
          "'D002', NULL, 'Normal nerve conduction; no denervation. No neuropathy or myopathy.'), "
          "('EEG-26-0318', '3203', ?1, ?2, '902', 'EEG SLEEP DEPRIVED', '2026-12-12 09:00:00', 'C3310', 'A', "
          "'D002', 'Sleep recorded throughout; normal sleep architecture for the age.', 'Normal sleep EEG.') "
          "ON CONFLICT DO NOTHING"),
      {idNum, hospNum, kEegFile, kEmgNcvFile});
  // Here ?1 is the EMG-NCV file number and ?2 the hospital number, since these rows belong to the
  // study's file and not to the admission. LineNo 1 to 4 orders the nerves and, together with
  // FileNumber, forms the key.
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNeuroNCVData (FileNumber, LineNo, HospNum, Nerve, Side, "
                              "Latency, Amplitude, Velocity) VALUES "
                              "(?1, 1, ?2, 'PERONEAL (MOTOR)', 'LEFT', '2.9', '3.1', '24'), "
                              "(?1, 2, ?2, 'PERONEAL (MOTOR)', 'RIGHT', '3.0', '2.8', '23'), "
                              "(?1, 3, ?2, 'TIBIAL (MOTOR)', 'LEFT', '2.7', '5.0', '25'), "
                              "(?1, 4, ?2, 'SURAL (SENSORY)', 'LEFT', '1.9', '12', '21') ON CONFLICT DO NOTHING"),
               {kEmgNcvFile, hospNum});
  // Two muscle lines under the same file number, numbered 1 and 2 like the nerve lines.
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNeuroEMGData (FileNumber, LineNo, HospNum, Muscle, Side, "
                              "InsertionalActivity, Fibrillations, MotorUnits, Recruitment) VALUES "
                              "(?1, 1, ?2, 'TIBIALIS ANTERIOR', 'LEFT', 'NORMAL', 'NONE', 'NORMAL', 'FULL'), "
                              "(?1, 2, ?2, 'GASTROCNEMIUS', 'LEFT', 'NORMAL', 'NONE', 'NORMAL', 'FULL') "
                              "ON CONFLICT DO NOTHING"),
               {kEmgNcvFile, hospNum});
}

}  // namespace hospitaldb
