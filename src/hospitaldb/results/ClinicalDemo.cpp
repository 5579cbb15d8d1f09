/*
 * Seeds an earlier confinement of one patient, plus charges, laboratory results and radiology
 * readings for it and for other admissions, as a list of SQL statements that
 * seedClinicalHistoryDemo runs one at a time in list order. Each statement is written so that
 * running the seed again changes nothing. Keyed inserts use ON CONFLICT DO NOTHING. The charge and
 * laboratory blocks insert only while none of their admissions' rows exist yet. The parents' and
 * spouse's names are set only while the spouse is still empty.
 */
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

namespace {

// The senior citizen in the medical ward has been confined before: a
// hypertensive urgency in June, discharged improved. Both confinements have
// medicines (with their dosages), laboratory results (printed on their wards) and X-ray, ultrasound
// and CT readings; each has one reading still waiting for the radiologist,
// which the summary leaves out. The out-patient visit has a babygram read.
const char* const kClinicalHistory[] = {
    "INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, DischargeDate, BillingDate, "
    "RoomID, AccountNum, AttendingDr1, AdmittingDr, HowAdmittedID) VALUES "
    "('2606018', '26-0120', '2026-06-03 08:20:00', '2026-06-09 14:00:00', '2026-06-09 11:30:00', 'MW-401', "
    "'I0002', 'D006', 'D002', 'ER') ON CONFLICT DO NOTHING",
    "INSERT INTO PATIENT_DATA..tbPatientHistory (IdNum, ADMDiagnosis, ChiefComplaint, FinalDiagnosis) VALUES "
    "('2606018', 'HYPERTENSIVE URGENCY', 'SEVERE HEADACHE AND DIZZINESS', 'HYPERTENSIVE URGENCY, IMPROVED') "
    "ON CONFLICT DO NOTHING",
    "UPDATE PATIENT_DATA..tbMaster SET SpouseName = 'GONZALES, ERNESTO (DECEASED)', FatherName = 'PADILLA, JOSE', "
    "MotherName = 'PADILLA, CARMEN' WHERE HospNum = '26-0120' AND SpouseName IS NULL",
    "INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, "
    "TransDate, UserID, StationID, Dosage) SELECT * FROM (VALUES "
    "('2606018', 'C0601', 'PH', 'M0101', 'AMLODIPINE 10MG TABLET', 7, 105, '2026-06-03 09:00:00', 'NURSE', 'MW', "
    "'10 mg once a day'), "
    "('2606018', 'C0602', 'PH', 'M0102', 'LOSARTAN 50MG TABLET', 7, 182, '2026-06-03 09:05:00', 'NURSE', 'MW', "
    "'50 mg once a day'), "
    "('2612013', 'C1201', 'PH', 'M0201', 'CEFTRIAXONE 1G VIAL', 6, 1920, '2026-12-09 12:00:00', 'NURSE', 'MW', "
    "'1 g IV every 12 hours'), "
    "('2612013', 'C1202', 'PH', 'M0202', 'AZITHROMYCIN 500MG TABLET', 3, 285, '2026-12-10 08:00:00', 'NURSE', 'MW', "
    "'500 mg once a day'), "
    "('2612013', 'C1203', 'PH', 'M0203', 'PARACETAMOL 500MG TABLET', 8, 32, '2026-12-10 08:05:00', 'NURSE', 'MW', "
    "'500 mg every 4 hours for fever')) AS v "
    "WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill WHERE IdNum IN ('2606018', '2612013') AND "
    "RevenueID = 'PH')",
    "INSERT INTO LABORATORY..tbLabResult (IdNum, RequestNum, SectionID, ExamName, Result, Unit, NormalValues, "
    "ResultDate, VerifiedBy, PrintedDate) SELECT * FROM (VALUES "
    "('2606018', 'L-0601', 'CH', 'CREATININE', '1.1', 'mg/dL', '0.6 - 1.2', '2026-06-03 11:00:00', 'MEDTECH A', "
    "'2026-06-03 11:30:00'), "
    "('2606018', 'L-0601', 'CH', 'POTASSIUM', '3.9', 'mmol/L', '3.5 - 5.1', '2026-06-03 11:00:00', 'MEDTECH A', "
    "'2026-06-03 11:30:00'), "
    "('2612013', 'L-5201', 'HE', 'WHITE BLOOD CELLS', '14.2', 'x10^9/L', '4.5 - 11.0', '2026-12-09 14:00:00', "
    "'MEDTECH B', '2026-12-09 14:20:00')) AS v "
    "WHERE NOT EXISTS (SELECT 1 FROM LABORATORY..tbLabResult WHERE IdNum IN ('2606018', '2612013'))",
    "INSERT INTO RADIOLOGY..tbXRResult (RequestNum, IdNum, HospNum, ItemCode, ExamName, TransDate, ResultDate, "
    "DoctorID, Interpretation) VALUES "
    "('X-0601', '2606018', '26-0120', 'XR123', 'CHEST PA', '2026-06-03 10:00:00', '2026-06-03 15:00:00', 'D010', "
    "'Mild cardiomegaly. No pulmonary congestion.'), "
    "('X-5201', '2612013', '26-0120', 'XR123', 'CHEST PA', '2026-12-09 12:30:00', '2026-12-09 16:00:00', 'D010', "
    "'Right lower lobe pneumonia.'), "
    "('X-5202', '2612013', '26-0120', 'XR123', 'CHEST PA', '2026-12-12 07:30:00', NULL, NULL, NULL), "
    "('X-5203', '2612009B', '26-0008', 'XR002', 'BABYGRAM', '2026-12-12 00:40:00', '2026-12-12 02:00:00', 'D010', "
    "'No fractures. Normal bowel gas pattern.') ON CONFLICT DO NOTHING",
    "INSERT INTO RADIOLOGY..tbUlResult (RequestNum, IdNum, HospNum, ItemCode, ExamName, TransDate, ResultDate, "
    "DoctorID, Interpretation) VALUES "
    "('U-0601', '2606018', '26-0120', 'US020', 'KIDNEYS, URETERS AND BLADDER', '2026-06-04 09:00:00', "
    "'2026-06-04 13:00:00', 'D010', 'Normal-sized kidneys. No stones, no hydronephrosis.'), "
    "('U-5201', '2612013', '26-0120', 'US030', 'WHOLE ABDOMEN', '2026-12-10 10:00:00', '2026-12-10 14:30:00', "
    "'D010', 'Unremarkable liver, gallbladder, pancreas and spleen.') ON CONFLICT DO NOTHING",
    "INSERT INTO RADIOLOGY..tbCTResult (RequestNum, IdNum, HospNum, ItemCode, ExamName, TransDate, ResultDate, "
    "DoctorID, Interpretation) VALUES "
    "('C-0601', '2606018', '26-0120', 'CT005', 'CT SCAN, HEAD (PLAIN)', '2026-06-03 13:00:00', "
    "'2026-06-03 17:00:00', 'D010', 'No intracranial hemorrhage. Small old lacunar infarct, left basal ganglia.'), "
    "('C-5201', '2612013', '26-0120', 'CT010', 'CT SCAN, CHEST (PLAIN)', '2026-12-11 09:00:00', "
    "'2026-12-11 13:00:00', 'D010', 'Consolidation of the right lower lobe. No pleural effusion.') ON CONFLICT DO "
    "NOTHING",
};

}  // namespace

// Runs every statement of kClinicalHistory through the connection in array order, with one execute
// call each. A statement whose rows are already there adds nothing, so calling this after an
// earlier seed leaves the data as it was. A statement added to the array should carry its own
// guard, such as ON CONFLICT DO NOTHING, a NOT EXISTS test or a NULL check in its WHERE, to keep
// that property.
void seedClinicalHistoryDemo(db::Connection& conn) {
  // Each narrow literal is read as UTF-8 into a QString. The charge and laboratory inserts test
  // both admissions as a whole: if any pharmacy charge of either exists, all five medicines are
  // skipped, and if any laboratory row of either exists, all three results are skipped. The
  // tbMaster update only touches a record whose SpouseName is still NULL, so a name already on
  // file is kept.
  for (const char* sql : kClinicalHistory) conn.execute(QString::fromUtf8(sql));
}

}  // namespace hospitaldb
