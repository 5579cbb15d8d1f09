/*
 * Loads sample rows for the ward's diet, history, radiology and procedure windows by running a
 * fixed list of SQL statements, one by one and in order, on the caller's connection. The diet,
 * history, doctor and radiology inserts use INSERT OR IGNORE, so a conflicting row already stored
 * keeps its values. The diet instructions are filled in only where Remarks is still NULL. The bill
 * rows go in only while no row with revenue code 'DR' exists. What is loaded here is read back by
 * the STATION..Nurse_Get* and sp_Get_Patient_PostedProcedure procedures registered in
 * patientrecord_procedures.cpp.
 */
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// The standing instructions of each diet, one diet whose instruction
// carries an apostrophe, the history of the four newborns (diagnosis,
// complaint, precautions), a radiologist with read X-ray, ultrasound and CT
// examinations (and one X-ray not yet read), and delivery-room procedures
// posted to two of the babies. Rows that another part of the demo already
// made are left as they are.
const char* const kScript[] = {
    "INSERT OR IGNORE INTO BUILD_FILE..tbCoDiet (DietID, Diet) VALUES ('BF', 'BREASTFEEDING'), "
    "('FM', 'FORMULA MILK'), ('MF', 'MIXED FEEDING'), ('NPO', 'NOTHING PER ORAL'), "
    "('EBM', 'EXPRESSED BREAST MILK')",
    "UPDATE BUILD_FILE..tbCoDiet SET Remarks = CASE DietID "
    "WHEN 'BF' THEN 'Every 2 to 3 hours' WHEN 'FM' THEN 'Formula 30 ml every 3 hours' "
    "WHEN 'MF' THEN 'Formula 30 ml after feeding' WHEN 'NPO' THEN 'On IV fluids' "
    "WHEN 'EBM' THEN 'Mother''s milk by cup, 30 ml every 3 hours' END "
    "WHERE Remarks IS NULL AND DietID IN ('BF', 'FM', 'MF', 'NPO', 'EBM')",
    "INSERT OR IGNORE INTO PATIENT_DATA..tbPatientHistory (IDNum, ADMDiagnosis, ChiefComplaint, Precautions) VALUES "
    "('2612001', 'TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY', 'For routine newborn care', NULL), "
    "('2612002', 'NEONATAL JAUNDICE', 'Yellowish discoloration of the skin', "
    "'Under phototherapy: keep the eye shields on'), "
    "('2612003', 'RESPIRATORY DISTRESS OF THE NEWBORN', 'Grunting and chest retractions', 'Fall risk'), "
    "('2612004', 'TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY', 'For routine newborn care', '')",
    "INSERT OR IGNORE INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
    "('D010', 'AQUINO', 'RAMON', 'DIAZ')",
    "INSERT OR IGNORE INTO RADIOLOGY..tbXRResult (RequestNum, IdNum, HospNum, ItemCode, ExamName, TransDate, "
    "ResultDate, DoctorID, Interpretation) VALUES "
    "('X-7001', '2612003', '26-0003', 'XR001', 'CHEST AP', '2026-12-11 02:10:00', '2026-12-11 06:30:00', 'D010', "
    "'Hazy lung fields, more on the right, consistent with transient tachypnea of the newborn.'), "
    "('X-7002', '2612003', '26-0003', 'XR001', 'CHEST AP', '2026-12-12 07:00:00', NULL, NULL, NULL), "
    "('X-7003', '2612001', '26-0001', 'XR002', 'BABYGRAM', '2026-12-09 08:00:00', '2026-12-09 11:00:00', 'D010', "
    "'No fractures. Normal bowel gas pattern.')",
    "INSERT OR IGNORE INTO RADIOLOGY..tbUlResult (RequestNum, IdNum, HospNum, ItemCode, ExamName, TransDate, "
    "ResultDate, DoctorID, Interpretation) VALUES "
    "('U-8001', '2612002', '26-0002', 'US010', 'CRANIAL ULTRASOUND', '2026-12-10 09:00:00', '2026-12-10 13:45:00', "
    "'D010', 'No intraventricular hemorrhage. Ventricles are of normal size.')",
    "INSERT OR IGNORE INTO RADIOLOGY..tbCTResult (RequestNum, IdNum, HospNum, ItemCode, ExamName, TransDate, "
    "ResultDate, DoctorID, Interpretation) VALUES "
    "('C-9001', '2612003', '26-0003', 'CT005', 'CT SCAN, HEAD (PLAIN)', '2026-12-11 10:00:00', "
    "'2026-12-11 15:20:00', 'D010', 'No acute intracranial findings.')",
    "INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, "
    "UserID) SELECT * FROM (VALUES "
    "('2612001', 'C1010', 'DR', 'DR001', 'NEWBORN RESUSCITATION', 1, 2500, '2026-12-08 06:45:00', 'NURSE'), "
    "('2612001', 'C1011', 'DR', 'DR004', 'CIRCUMCISION', 1, 3500, '2026-12-11 10:00:00', 'NURSE'), "
    "('2612003', 'C1012', 'DR', 'DR002', 'UMBILICAL VENOUS CATHETER INSERTION', 1, 4200, '2026-12-10 23:50:00', "
    "'NURSE')) WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill WHERE RevenueID = 'DR')",
};

}  // namespace

// Running this more than once leaves the data as the first run made it: the guarded inserts and
// the NULL-only remarks update skip rows that are already there. The one unread X-ray, X-7002, has
// a NULL ResultDate, so radiologyResults filters it out; Nurse_GetXray for '26-0003' returns
// X-7001 alone.
void seedPatientRecordDemo(db::Connection& conn) {
  // The order matters: the diet rows must exist before the remarks UPDATE runs, since it only
  // touches stored rows whose Remarks is NULL. On a first run, 'BF' is inserted with no remark and
  // then gets 'Every 2 to 3 hours'; on later runs its remark is no longer NULL and stays as it is.
  for (const char* sql : kScript) conn.execute(QString::fromUtf8(sql));
}

}  // namespace hospitaldb
