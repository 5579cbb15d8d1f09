/*
 * Seeds the laboratory's tabular demo in three statements, run in order by seedLabTabularDemo: the
 * section names, the missing exam codes of earlier result rows, then one admission's results
 * across several days. Each statement can run again without duplicating data. Sections ignore
 * conflicts. The code update only fills null codes. The result insert is skipped once request
 * L-6001 exists. The section codes match the SectionID values of the inserted rows, so
 * labResultNormalValues can show names instead of falling back to the code.
 */
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// One row per section. SectionCode is the table's primary key, so ON CONFLICT DO NOTHING keeps a
// name already on record and lets a rerun pass.
const char* const kSections =
    "INSERT INTO BUILD_FILE..tbCoLabSection (SectionCode, SectionName) VALUES "
    "('CH', 'BLOOD CHEMISTRY'), ('HE', 'HEMATOLOGY'), ('IM', 'SEROLOGY'), ('HP', 'HISTOPATHOLOGY'), "
    "('MI', 'MICBIOLOGY'), ('BB', 'BLOOD BANK'), ('VI', 'VIROLOGY'), ('CM', 'CLINICAL MICROSCOPY') "
    "ON CONFLICT DO NOTHING";

// The result lines the earlier demo rows left without their exam's code.
const char* const kExamCodes =
    "UPDATE LABORATORY..tbLabResult SET LabExamID = CASE ExamName WHEN 'HEMOGLOBIN' THEN '121' "
    "WHEN 'HEMATOCRIT' THEN '122' WHEN 'TOTAL BILIRUBIN' THEN '21' "
    "WHEN 'BLOOD TYPING' THEN '80' END WHERE LabExamID IS NULL";

// The jaundiced baby's stay in results, every one verified and printed
// (the results waiting to be printed are the verified-results demo's).
const char* const kResults =
    "INSERT INTO LABORATORY..tbLabResult (IdNum, RequestNum, SectionID, LabExamID, ExamName, Result, Unit, "
    "NormalValues, ResultDate, VerifiedBy, PrintedDate, ChargeSlip) SELECT * FROM (VALUES "
    "('2612002', 'L-6001', 'HE', '121', 'HEMOGLOBIN', '178', 'g/L', '140 - 220', '2026-12-09 15:30:00', "
    "'MEDTECH A', '2026-12-09 16:00:00', 'C2101'), "
    "('2612002', 'L-6001', 'HE', '122', 'HEMATOCRIT', '0.53', '', '0.42 - 0.65', '2026-12-09 15:30:00', "
    "'MEDTECH A', '2026-12-09 16:00:00', 'C2101'), "
    "('2612002', 'L-6001', 'HE', '123', 'WBC COUNT', '14.5', 'x10^9/L', '9.0 - 30.0', '2026-12-09 15:30:00', "
    "'MEDTECH A', '2026-12-09 16:00:00', 'C2101'), "
    "('2612002', 'L-6002', 'HE', '13', 'PLATELET COUNT', '250', 'x10^9/L', '150 - 450', '2026-12-09 15:30:00', "
    "'MEDTECH A', '2026-12-09 16:00:00', 'C2101'), "
    "('2612002', 'L-6003', 'BB', '80', 'BLOOD TYPING', 'O POSITIVE', '', '', '2026-12-09 16:10:00', "
    "'MEDTECH A', '2026-12-09 16:30:00', 'C2102'), "
    "('2612002', 'L-6004', 'CH', '22', 'DIRECT BILIRUBIN', '0.6', 'mg/dL', '0.0 - 0.6', '2026-12-10 06:00:00', "
    "'MEDTECH B', '2026-12-10 07:00:00', 'C2103'), "
    "('2612002', 'L-6101', 'CH', '21', 'TOTAL BILIRUBIN', '15.1', 'mg/dL', '1.0 - 12.0', '2026-12-11 06:00:00', "
    "'MEDTECH B', '2026-12-11 07:00:00', 'C2104'), "
    "('2612002', 'L-6101', 'CH', '22', 'DIRECT BILIRUBIN', '0.7', 'mg/dL', '0.0 - 0.6', '2026-12-11 06:00:00', "
    "'MEDTECH B', '2026-12-11 07:00:00', 'C2104'), "
    "('2612002', 'L-6102', 'HE', '121', 'HEMOGLOBIN', '170', 'g/L', '140 - 220', '2026-12-11 06:00:00', "
    "'MEDTECH A', '2026-12-11 07:00:00', 'C2104'), "
    "('2612002', 'L-6102', 'HE', '122', 'HEMATOCRIT', '0.51', '', '0.42 - 0.65', '2026-12-11 06:00:00', "
    "'MEDTECH A', '2026-12-11 07:00:00', 'C2104'), "
    "('2612002', 'L-6103', 'CH', '21', 'TOTAL BILIRUBIN', '12.9', 'mg/dL', '1.0 - 12.0', '2026-12-11 18:00:00', "
    "'MEDTECH B', '2026-12-11 19:00:00', 'C2105'), "
    "('2612002', 'L-6201', 'CH', '21', 'TOTAL BILIRUBIN', '10.4', 'mg/dL', '1.0 - 12.0', '2026-12-12 06:00:00', "
    "'MEDTECH B', '2026-12-12 07:00:00', 'C2106'), "
    "('2612002', 'L-6202', 'IM', '45', 'C-REACTIVE PROTEIN', '< 6', 'mg/L', '0 - 10', '2026-12-12 06:00:00', "
    "'MEDTECH B', '2026-12-12 07:00:00', 'C2106')) AS v "
    "WHERE NOT EXISTS (SELECT 1 FROM LABORATORY..tbLabResult WHERE RequestNum = 'L-6001')";

}  // namespace

// The laboratory's section names and the jaundiced baby's results by day
// (DemoHospital.h, kLabTabularPatient).
void seedLabTabularDemo(db::Connection& conn) {
  conn.execute(QString::fromLatin1(kSections));
  // Needs the LabExamID column that addLabTabularTables adds. The CASE has no ELSE, so a row with
  // any other exam name stays null, and rows that already have a code are left untouched.
  conn.execute(QString::fromLatin1(kExamCodes));
  // All rows go in as one statement guarded by NOT EXISTS on L-6001, so a rerun inserts none of
  // them rather than a partial set. Every row has a verifier and a printed date. Several exams
  // recur on different days, so the by-day table has more than one column for one exam:
  // hemoglobin, hematocrit, direct bilirubin, and total bilirubin (three results over two days).
  conn.execute(QString::fromLatin1(kResults));
}

}  // namespace hospitaldb
