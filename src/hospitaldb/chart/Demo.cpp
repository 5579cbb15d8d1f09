#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// Assessments of the cash-basis baby in the NICU: the newborn screening of
// the 10th, paid at the cash office, and the laboratory and X-ray
// assessment of the 11th, still waiting there (the ward's assessment
// counter stands at 501).
const char* const kAssessments =
    "INSERT INTO BILLING..tbCashAssessment (RefNum, IdNum, HospNum, PatientName, DepartmentID, RevenueID, ItemID, "
    "Description, Quantity, Amount, TransDate, UserID, RecordStatus, ORNumber, PaidDate) SELECT * FROM (VALUES "
    "('NU499', '2612011', '26-0006', 'AQUINO, BABY BOY REYES', 'NU', 'NC', 'NC003', 'NEWBORN SCREENING', 1, 1750, "
    "'2026-12-10 08:00:00', 'NURSE', 'G', 'OR-30112', '2026-12-10 10:20:00'), "
    "('NU500', '2612011', '26-0006', 'AQUINO, BABY BOY REYES', 'NU', 'LB', 'LB010', 'COMPLETE BLOOD COUNT', 1, 350, "
    "'2026-12-11 09:15:00', 'NURSE', NULL, NULL, NULL), "
    "('NU500', '2612011', '26-0006', 'AQUINO, BABY BOY REYES', 'NU', 'XR', 'XR001', 'CHEST AP', 1, 450, "
    "'2026-12-11 09:15:00', 'NURSE', NULL, NULL, NULL)) AS v "
    "WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbCashAssessment)";

}  // namespace

// What the chart's header shows of the demo patients beyond the admission
// itself (DemoHospital.h names them): a baby who brings own medicines, a
// height and weight on record, a PhilHealth member, a personal account with
// a company as second account, the out-patient visit's PhilHealth flag, an
// unpaid assessment, and the health plans' HMO class. Rows that are
// already there are left as they are.
void seedChartDemo(db::Connection& conn) {
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET PatientsMed = 1 WHERE IdNum = ? AND PatientsMed "
                              "IS NULL"),
               {demo::kOwnMedicinesPatient});
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET Height = '49', Weight = '3.0' "
                              "WHERE IdNum = ? AND Height IS NULL AND Weight IS NULL"),
               {demo::kHeightWeightPatient});
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientMembership (IdNum, Membership, AdmissionTypeID) "
                              "VALUES (?, ?, 'NBI') ON CONFLICT DO NOTHING"),
               {demo::kPhilHealthMember, demo::kPhilHealthMembership});
  // The PhilHealth member's master is covered; the out-patient visit's
  // (26-0008) is not.
  conn.execute(
      QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster2 (HospNum, Philhealth) VALUES "
                     "('26-0003', '1'), ('26-0008', '0') ON CONFLICT DO NOTHING"));
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AccountNumII = 'C0001' "
                              "WHERE IdNum = ? AND AccountNumII IS NULL"),
               {demo::kSecondAccountPatient});
  conn.execute(
      QStringLiteral("UPDATE BUILD_FILE..tbCoCompany SET Class = 'P' "
                     "WHERE AccountNum IN ('I0001', 'I0002') AND IFNULL(Class, '') = ''"));
  conn.execute(QString::fromUtf8(kAssessments));
  seedVitalSignsDemo(conn);
  seedNurseNotesDemo(conn);
  seedProfileDemo(conn);
  seedDoctorsDemo(conn);
  seedFluidDemo(conn);
  seedStationReportsDemo(conn);
  seedScheduleDemo(conn);
}

}  // namespace hospitaldb
