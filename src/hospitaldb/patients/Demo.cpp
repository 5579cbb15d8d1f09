/*
 * Loads sample data for the newborn entry, the ward patient list and the patient-record windows by
 * running three fixed lists of SQL statements in order on one connection. Most inserts end in ON
 * CONFLICT DO NOTHING, so a row whose key already exists keeps its stored values. The
 * maintained-room, room-transfer and daily-bill inserts are guarded instead by NOT EXISTS checks,
 * which skip the whole statement once any matching row is present. Within each list, codes such as
 * doctors, companies, stations, rooms and packages are inserted before the patients and admissions
 * that name them. The third list carries the same rows as the script in patientrecord_demo.cpp.
 */
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// Doctors and companies the newborn entry picks from, three mothers in the
// obstetrics ward (self-pay, company and HMO, each with her attending
// obstetrician) and three requests of the 11th: one revoked by the ward,
// one admitted and one pending. Rows that another part of the demo already
// made are left as they are.
const char* const kNewborns[] = {
    "INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, Status) "
    "VALUES ('D001', 'REYES', 'JOSE', 'MARTINEZ', 'OBSTETRICS AND GYNECOLOGY', 'A'), "
    "('D002', 'LIM', 'GRACE', 'TAN', 'PEDIATRICS', 'A'), "
    "('D003', 'SANTOS', 'MIGUEL', 'CRUZ', 'PEDIATRICS', 'A'), "
    "('D004', 'TAN', 'ROSA', 'UY', 'OBSTETRICS AND GYNECOLOGY', 'A'), "
    "('D005', 'REYES', 'ANDREA', 'LOPEZ', 'PEDIATRICS', 'A') ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, Class, Status) VALUES "
    "('C0001', 'SAMPAGUITA FOODS CORPORATION', '', 'A'), ('C0002', 'BAYANIHAN SHIPPING LINES', '', 'A'), "
    "('I0001', 'LIWANAG HEALTH PLAN', '', 'A'), ('E0001', 'ZEDEZU QORVAN EMPLOYEES', 'S', 'A') ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoStation (StationID, Station) VALUES ('OB', 'OBSTETRICS WARD') ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoRoom (RoomID, StationID, RoomClassID, RoomRate, Beds) VALUES "
    "('OB-301', 'OB', 'B', 2500, 4), ('OB-302', 'OB', 'A', 3500, 2) ON CONFLICT DO NOTHING",
    "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
    "CivilStatus, Address, ContactNumber) VALUES "
    "('26-0101', 'DELA CRUZ', 'ANA', 'SANTOS', 'F', '1996-04-18 00:00:00', 'M', '45 Rizal Ave., Manila', "
    "'0917 111 2233'), "
    "('26-0102', 'GARCIA', 'LIZA', 'MORALES', 'F', '1993-09-02 00:00:00', 'M', '19 Kalayaan St., Pasig', "
    "'0918 555 6677'), "
    "('26-0103', 'VILLANUEVA', 'ROSARIO', 'DE GUZMAN', 'F', '1990-01-25 00:00:00', 'M', "
    "'2 Mabuhay Rd., Quezon City', '0919 888 9900') ON CONFLICT DO NOTHING",
    "INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, DischargeDate, BillingDate, RoomID, "
    "AccountNum, HospPlan, AttendingDr1) VALUES "
    "('2612101', '26-0101', '2026-12-11 21:10:00', NULL, NULL, 'OB-301', '', 'P', 'D001'), "
    "('2612102', '26-0102', '2026-12-10 13:25:00', NULL, NULL, 'OB-302', 'C0001', 'C', 'D004'), "
    "('2612103', '26-0103', '2026-12-10 22:05:00', NULL, NULL, 'OB-301', 'I0001', 'I', 'D001') ON CONFLICT DO NOTHING",
    "INSERT INTO STATION..tbNewBornRegistration (IDNum, AdmissionType, LastName, FirstName, MiddleName, "
    "Gender, Weight, WeightUnit, AdmissionDateTime, AttendingDr, AdmittingDr, ProvisionalDiagnosis, NameOfMother, "
    "NameOfFather, EnteredBy, RegistrationType, Height, Length, HeadCircumference, MotherIDNum, ChestCircumference, "
    "AbdominalCircumference, HospPlan, AccountNum, RoomID, Status, DateEntered) VALUES "
    "('2612005', 'NBI', 'VILLANUEVA', 'BABY BOY', 'DE GUZMAN', 'M', 2950, 'g', '2026-12-11 02:40:00', 'D001', 'D002', "
    "'TERM NEWBORN', 'VILLANUEVA, ROSARIO DE GUZMAN', 'VILLANUEVA, PEDRO', 'CRUZ, MARIA LOPEZ', 'X', '', '49', '33', "
    "'2612103', '31', '30', 'I', 'I0001', NULL, 'R', '2026-12-11 03:30:00'), "
    "('2612006', 'NBI', 'GARCIA', 'BABY BOY', 'MORALES', 'M', 7.25, 'lb', '2026-12-11 06:15:00', 'D004', 'D003', "
    "'TERM NEWBORN, CESAREAN SECTION', 'GARCIA, LIZA MORALES', 'GARCIA, RAMON', 'CRUZ, MARIA LOPEZ', 'X', '', '51', "
    "'34', '2612102', '32', '31', 'C', 'C0001', NULL, 'Y', '2026-12-11 07:00:00'), "
    "('2612007', 'NBI', 'VILLANUEVA', 'BABY GIRL', 'DE GUZMAN', 'F', 2870, 'g', '2026-12-11 02:52:00', 'D001', "
    "'D002', 'TERM NEWBORN, TWIN B', 'VILLANUEVA, ROSARIO DE GUZMAN', 'VILLANUEVA, PEDRO', 'CRUZ, MARIA LOPEZ', 'X', "
    "'', '48', '32', '2612103', '30', '29', 'I', 'I0001', NULL, 'P', '2026-12-11 03:35:00') ON CONFLICT DO NOTHING",
};

// The ward's list as the nurses see it on the 12th: besides the newborns
// other parts of the demo admitted, a billed baby, a cash-basis baby with
// a kept room and her mother in obstetrics, a VIP baby under a final
// discharge order with an executive package and two department
// clearances, an emergency visit ("B") on observation with an out-patient
// package, and a senior citizen in the medical ward. The masters behind
// the patient-search component's codes come with them. Rows another part
// of the demo already made are left as they are.
const char* const kPatientList[] = {
    "INSERT INTO BUILD_FILE..tbCoAccomodation (AccomodationID, Description) VALUES "
    "('PRIV', 'PRIVATE'), ('WARD', 'WARD'), ('NICU', 'NEONATAL INTENSIVE CARE'), ('OBS', 'OBSERVATION') ON CONFLICT DO "
    "NOTHING",
    "INSERT INTO BUILD_FILE..tbCoStation (StationID, Station) VALUES ('MW', 'MEDICAL WARD') ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoRoom (RoomID, StationID, RoomClassID, RoomRate, AccomodationID) VALUES "
    "('NICU-2', 'TAVO', 'A', 5000, 'NICU'), ('NB-OBS', 'TAVO', 'B', 1500, 'OBS'), "
    "('NB-201', 'TAVO', 'B', 2500, 'WARD'), ('MW-401', 'MW', 'B', 2200, 'WARD') ON CONFLICT DO NOTHING",
    "UPDATE BUILD_FILE..tbCoRoom SET AccomodationID = CASE WHEN RoomClassID = 'A' THEN 'PRIV' ELSE 'WARD' END "
    "WHERE AccomodationID IS NULL",
    "UPDATE BUILD_FILE..tbCoRoom SET AccomodationID = 'NICU' WHERE RoomID = 'NICU-1'",
    "INSERT INTO BUILD_FILE..tbCoCivilStatus (CivilStatusID, Description) VALUES "
    "('S', 'SINGLE'), ('M', 'MARRIED'), ('W', 'WIDOWED'), ('D', 'SEPARATED') ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoNationality (NationalityID, Description) VALUES ('FIL', 'FILIPINO') ON CONFLICT DO "
    "NOTHING",
    "INSERT INTO BUILD_FILE..tbCoReligion (ReligionID, Description) VALUES "
    "('RC', 'ROMAN CATHOLIC'), ('INC', 'IGLESIA NI CRISTO') ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoHowAdmitted (HowAdmittedID, Description) VALUES "
    "('IB', 'INBORN'), ('OB', 'OUTBORN'), ('ER', 'EMERGENCY'), ('OPD', 'OUT-PATIENT') ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
    "('D002', 'LIM', 'GRACE', 'TAN'), ('D003', 'SANTOS', 'MIGUEL', 'CRUZ'), ('D006', 'NAVARRO', 'PAOLO', 'DIAZ') ON "
    "CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, Class) VALUES "
    "('C0002', 'BAYANIHAN SHIPPING LINES', ''), ('I0002', 'MALASAKIT HEALTH CARE', '') ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbExecPackageCode (PackageID, Description) VALUES "
    "('EXE1', 'EXECUTIVE NEWBORN CARE') ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoADmPackage (PackageID, Package) VALUES "
    "('NBP1', 'NORMAL NEWBORN PACKAGE'), ('OPD1', 'NEWBORN HEARING SCREENING PACKAGE') ON CONFLICT DO NOTHING",
    "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
    "CivilStatus, Address, ContactNumber, BloodType, BirthPlace, NationalityID, ReligionID, FatherName, MotherName, "
    "HouseStreet, Barangay, Town, Province) VALUES "
    "('26-0005', 'SANTOS', 'BABY GIRL', 'VILLAR', 'F', '2026-12-07 10:20:00', 'S', '12 Maginhawa St., Quezon City', "
    "'0917 222 1100', 'O+', 'ZEDEZU QORVAN MEDICAL CENTER', 'FIL', 'RC', 'SANTOS, RICO', 'SANTOS, JOY VILLAR', "
    "'12 Maginhawa St.', 'Teachers Village', 'Quezon City', 'Metro Manila'), "
    "('26-0006', 'AQUINO', 'BABY BOY', 'REYES', 'M', '2026-12-10 04:45:00', 'S', '5 Sampaguita St., Marikina', "
    "'0918 333 2200', 'A+', 'ZEDEZU QORVAN MEDICAL CENTER', 'FIL', 'RC', 'AQUINO, BENJIE', "
    "'AQUINO, CRISTINA REYES', '5 Sampaguita St.', 'Concepcion', 'Marikina', 'Metro Manila'), "
    "('26-0007', 'RAMOS', 'BABY GIRL', 'CHAN', 'F', '2026-12-06 16:10:00', 'S', '21 Ortigas Ave., Pasig', "
    "'0919 444 3300', 'B+', 'ZEDEZU QORVAN MEDICAL CENTER', 'FIL', 'INC', 'RAMOS, VICTOR', 'RAMOS, ELAINE CHAN', "
    "'21 Ortigas Ave.', 'San Antonio', 'Pasig', 'Metro Manila'), "
    "('26-0008', 'CRUZ', 'BABY BOY', 'MATEO', 'M', '2026-12-11 22:30:00', 'S', '9 Kalaw St., Manila', "
    "'0920 555 4400', NULL, 'HOME', 'FIL', 'RC', 'CRUZ, JUNIOR', 'CRUZ, LEA MATEO', "
    "'9 Kalaw St.', 'Ermita', 'Manila', 'Metro Manila'), "
    "('26-0106', 'AQUINO', 'CRISTINA', 'REYES', 'F', '1995-06-14 00:00:00', 'M', '5 Sampaguita St., Marikina', "
    "'0918 333 2200', 'A+', 'MARIKINA', 'FIL', 'RC', NULL, NULL, "
    "'5 Sampaguita St.', 'Concepcion', 'Marikina', 'Metro Manila'), "
    "('26-0120', 'GONZALES', 'LOURDES', 'PADILLA', 'F', '1950-03-02 00:00:00', 'W', '40 Dao St., San Juan', "
    "'0921 666 5500', 'O-', 'BATANGAS', 'FIL', 'RC', NULL, NULL, "
    "'40 Dao St.', 'Addition Hills', 'San Juan', 'Metro Manila') ON CONFLICT DO NOTHING",
    "INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, DischargeDate, BillingDate, "
    "RoomID, AccountNum, AttendingDr1, AttendingDr2, AdmittingDr, HowAdmittedID) VALUES "
    "('2612008', '26-0005', '2026-12-07 10:40:00', NULL, '2026-12-12 07:30:00', 'NB-201', '26-0005', 'D002', NULL, "
    "'D003', 'IB'), "
    "('2612011', '26-0006', '2026-12-10 05:00:00', NULL, NULL, 'NICU-2', 'C0002', 'D003', 'D006', 'D002', 'IB'), "
    "('2612010', '26-0007', '2026-12-06 16:30:00', NULL, NULL, 'NICU-1', '', 'D002', NULL, 'D002', 'IB'), "
    "('2612012', '26-0106', '2026-12-10 01:15:00', NULL, NULL, 'OB-302', 'C0002', NULL, NULL, NULL, 'ER'), "
    "('2612013', '26-0120', '2026-12-09 11:00:00', NULL, NULL, 'MW-401', 'I0002', 'D006', NULL, 'D006', 'ER') ON "
    "CONFLICT DO NOTHING",
    "INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmissionDate, DischargeDate, BillingDate, "
    "RoomID, AccountNum, PackageID, Doctor1) VALUES "
    "('2612009B', '26-0008', '2026-12-12 00:10:00', NULL, NULL, 'NB-OBS', '26-0008', 'OPD1', 'D003') ON CONFLICT DO "
    "NOTHING",
    "INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, transplantID, dialysisID, PackageID, VIP, OkeyTAVO, "
    "OkeyLab, OkeyPH) VALUES "
    "('2612008', '0', '0', 'NBP1', 0, 1, 1, 1), "
    "('2612011', '0', '0', NULL, 0, 0, 1, 0), "
    "('2612010', '0', '0', 'EXE1', 1, 1, 1, 1), "
    "('2612012', '0', '0', NULL, 0, 1, 1, 1), "
    "('2612013', '0', '1', NULL, 0, 1, 1, 1) ON CONFLICT DO NOTHING",
    "INSERT INTO PATIENT_DATA..tbPatientHistory (IdNum, ADMDiagnosis, ChiefComplaint, FinalDiagnosis) "
    "VALUES "
    "('2612008', 'TERM NEWBORN', 'ROUTINE NEWBORN CARE', 'TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY'), "
    "('2612011', 'NEONATAL SEPSIS, SUSPECT', 'POOR SUCK, FEVER', NULL), "
    "('2612010', 'PRETERM NEWBORN, 34 WEEKS', 'LOW BIRTH WEIGHT', 'PRETERM NEWBORN, 34 WEEKS, IMPROVED'), "
    "('2612012', 'G1P1 POST CESAREAN', 'LABOR PAINS', NULL), "
    "('2612013', 'COMMUNITY-ACQUIRED PNEUMONIA', 'COUGH AND FEVER', NULL) ON CONFLICT DO NOTHING",
    "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES ('2612010', 'F') ON CONFLICT DO NOTHING",
    "INSERT INTO BILLING..tbBillDeptClearance (IdNum, DepartmentID, ClearDate, ClearedBy) VALUES "
    "('2612010', 'DT', '2026-12-12 08:40:00', 'DIETARY'), ('2612010', 'LB', '2026-12-12 08:55:00', 'LABORATORY'), "
    "('2612010', 'PH', NULL, NULL) ON CONFLICT DO NOTHING",
    "INSERT INTO STATION..tbNurseMaintainedRoom (IDNum, OldRoomID, DateMaintained, UserID, RecordStatus) "
    "SELECT '2612011', 'NB-201', '2026-12-11 03:00:00', 'NURSE', 'A' "
    "WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseMaintainedRoom WHERE IDNum = '2612011')",
    "INSERT INTO STATION..tbRoomTransferRequest (IDNUM, RoomID, TransferDate, UserID, RoomRate, TransferFlag, "
    "recordstatus, RequestDate) "
    "SELECT '2612011', 'NB-201', '2026-12-12 10:00:00', 'NURSE', 2500, '0', 'P', '2026-12-12 08:00:00' "
    "WHERE NOT EXISTS (SELECT 1 FROM STATION..tbRoomTransferRequest WHERE IDNUM = '2612011')",
};

// The standing instructions of each diet, one diet whose instruction
// carries an apostrophe, the history of the four newborns (diagnosis,
// complaint, precautions), a radiologist with read X-ray, ultrasound and CT
// examinations (and one X-ray not yet read), and delivery-room procedures
// posted to two of the babies. Rows that another part of the demo already
// made are left as they are.
const char* const kPatientRecords[] = {
    "INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet) VALUES ('BF', 'BREASTFEEDING'), "
    "('FM', 'FORMULA MILK'), ('MF', 'MIXED FEEDING'), ('NPO', 'NOTHING PER ORAL'), "
    "('EBM', 'EXPRESSED BREAST MILK') ON CONFLICT DO NOTHING",
    "UPDATE BUILD_FILE..tbCoDiet SET Remarks = CASE DietID "
    "WHEN 'BF' THEN 'Every 2 to 3 hours' WHEN 'FM' THEN 'Formula 30 ml every 3 hours' "
    "WHEN 'MF' THEN 'Formula 30 ml after feeding' WHEN 'NPO' THEN 'On IV fluids' "
    "WHEN 'EBM' THEN 'Mother''s milk by cup, 30 ml every 3 hours' END "
    "WHERE Remarks IS NULL AND DietID IN ('BF', 'FM', 'MF', 'NPO', 'EBM')",
    "INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, ADMDiagnosis, ChiefComplaint, Precautions) VALUES "
    "('2612001', 'TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY', 'For routine newborn care', NULL), "
    "('2612002', 'NEONATAL JAUNDICE', 'Yellowish discoloration of the skin', "
    "'Under phototherapy: keep the eye shields on'), "
    "('2612003', 'RESPIRATORY DISTRESS OF THE NEWBORN', 'Grunting and chest retractions', 'Fall risk'), "
    "('2612004', 'TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY', 'For routine newborn care', '') ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
    "('D010', 'AQUINO', 'RAMON', 'DIAZ') ON CONFLICT DO NOTHING",
    "INSERT INTO RADIOLOGY..tbXRResult (RequestNum, IdNum, HospNum, ItemCode, ExamName, TransDate, "
    "ResultDate, DoctorID, Interpretation) VALUES "
    "('X-7001', '2612003', '26-0003', 'XR001', 'CHEST AP', '2026-12-11 02:10:00', '2026-12-11 06:30:00', 'D010', "
    "'Hazy lung fields, more on the right, consistent with transient tachypnea of the newborn.'), "
    "('X-7002', '2612003', '26-0003', 'XR001', 'CHEST AP', '2026-12-12 07:00:00', NULL, NULL, NULL), "
    "('X-7003', '2612001', '26-0001', 'XR002', 'BABYGRAM', '2026-12-09 08:00:00', '2026-12-09 11:00:00', 'D010', "
    "'No fractures. Normal bowel gas pattern.') ON CONFLICT DO NOTHING",
    "INSERT INTO RADIOLOGY..tbUlResult (RequestNum, IdNum, HospNum, ItemCode, ExamName, TransDate, "
    "ResultDate, DoctorID, Interpretation) VALUES "
    "('U-8001', '2612002', '26-0002', 'US010', 'CRANIAL ULTRASOUND', '2026-12-10 09:00:00', '2026-12-10 13:45:00', "
    "'D010', 'No intraventricular hemorrhage. Ventricles are of normal size.') ON CONFLICT DO NOTHING",
    "INSERT INTO RADIOLOGY..tbCTResult (RequestNum, IdNum, HospNum, ItemCode, ExamName, TransDate, "
    "ResultDate, DoctorID, Interpretation) VALUES "
    "('C-9001', '2612003', '26-0003', 'CT005', 'CT SCAN, HEAD (PLAIN)', '2026-12-11 10:00:00', "
    "'2026-12-11 15:20:00', 'D010', 'No acute intracranial findings.') ON CONFLICT DO NOTHING",
    "INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, "
    "UserID) SELECT * FROM (VALUES "
    "('2612001', 'C1010', 'DR', 'DR001', 'NEWBORN RESUSCITATION', 1, 2500, '2026-12-08 06:45:00', 'NURSE'), "
    "('2612001', 'C1011', 'DR', 'DR004', 'CIRCUMCISION', 1, 3500, '2026-12-11 10:00:00', 'NURSE'), "
    "('2612003', 'C1012', 'DR', 'DR002', 'UMBILICAL VENOUS CATHETER INSERTION', 1, 4200, '2026-12-10 23:50:00', "
    "'NURSE')) AS v WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill WHERE RevenueID = 'DR')",
};

}  // namespace

// Each statement runs on its own through conn.execute. The arrays run in a fixed order, and where
// two of them insert the same key, the one that runs first decides the stored row.
void seedPatientDemo(db::Connection& conn) {
  // The newborn registrations tie each baby to its mother's admission through MotherIDNum and copy
  // her plan and account. For example, the twins 2612005 and 2612007 both point to 2612103, and
  // take its 'I' plan and I0001 account. 2612006 points to 2612102, with plan 'C' and account
  // C0001. Weights keep their own unit: 2950 with 'g' and 7.25 with 'lb'. This list runs first, so
  // if DoctorID or AccountNum is a key, D002, D003 and C0002 keep the specialization and status
  // given here. The shorter rows for the same codes in the next list are then skipped.
  for (const char* sql : kNewborns) conn.execute(QString::fromUtf8(sql));
  // Rooms stored without an AccomodationID get one from their class. OB-301 (class B) becomes WARD
  // and OB-302 (class A) becomes PRIV. NICU-1 is set to NICU afterward, which overrides the class
  // rule; if that room is absent, the update changes nothing. The visit 2612009B ends in 'B', so
  // isOutPatient sends its history to tbOutPatientHistory. The maintained-room and
  // transfer-request rows for 2612011 use NOT EXISTS on IDNum, so a rerun adds nothing, whatever
  // keys those tables have.
  for (const char* sql : kPatientList) conn.execute(QString::fromUtf8(sql));
  // The bill insert is all or nothing: once any 'DR' row exists, none of the three rows is added.
  // Whichever of this seed and seedPatientRecordDemo runs first therefore posts the only copy. The
  // radiology rows key on RequestNum, so a repeated X-7001 or C-9001 is skipped.
  for (const char* sql : kPatientRecords) conn.execute(QString::fromUtf8(sql));
}

}  // namespace hospitaldb
