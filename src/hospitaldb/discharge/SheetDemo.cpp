/*
 * Fills in the demo's saved discharge instruction sheets and home care plans for admissions
 * '2612001' and '2612004', along with the standard plan texts those plans point to. Each insert
 * skips rows that conflict with ones already stored, so running it again leaves the existing data
 * as it was.
 */
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Two standard home care plans; the saved sheet and plan of the first baby,
// whose order Billing has processed (still in the house), and of the baby
// discharged on the 12th.
void seedDischargeSheetDemo(db::Connection& conn) {
  // These codes are what the plans below store in DescriptionID. The plan read falls back to these
  // descriptions when the station's own plan texts have no matching code.
  conn.execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoHomeCarePlan (DescriptionID, Description) VALUES "
                     "('HCP01', 'HEALTHY TERM NEWBORN'), ('HCP02', 'NEWBORN WITH JAUNDICE') ON CONFLICT DO NOTHING"));
  // TransNum is given explicitly here, so the sheet read returns 1 or 2 instead of the 0 it
  // reports when no sheet is saved. CheckUpInOn stays in the window's "MM/DD/YYYY" form, since the
  // sheet keeps it as it was sent.
  conn.execute(QStringLiteral(
      "INSERT INTO STATION..tbNurseDischargeSheet (TransNum, IdNum, Instructions, Medications, CheckUpTo, "
      "CheckUpInOn, UserID, DateSaved) VALUES "
      "(1, '2612001', 'Breastfeed on demand; keep the cord dry', 'Vitamin D drops 400 IU once a day', "
      "'DR. SANTOS', '12/19/2026', 'NURSE', '2026-12-12 09:00:00'), "
      "(2, '2612004', 'Sunlight exposure in the morning', 'None', 'DR. REYES', '12/20/2026', 'NURSE', "
      "'2026-12-12 07:50:00') ON CONFLICT DO NOTHING"));
  // The second plan leaves Consideration and Treatment NULL. The plan read returns those columns
  // without IFNULL, so a window receives them as NULL, not as empty text.
  conn.execute(QStringLiteral(
      "INSERT INTO STATION..tbNurseHomeCarePlan (TransNum, IdNum, PatientName, Age, ActivityLevel, DietInstruction, "
      "Consideration, WhatToObserve, Treatment, DescriptionID, DocName, DocDate, ReceivedBy, ReceivedDate, "
      "GuardianName, DischargeNurse, UserID, DateSaved) VALUES "
      "(1, '2612001', 'DELA CRUZ, BABY BOY SANTOS', '4 days', 'Normal newborn activity', 'Breast milk on demand', "
      "'Keep away from smoke', 'Fever, poor feeding, yellow skin', 'Cord care with alcohol', 'HCP01', 'DR. SANTOS', "
      "'2026-12-19 09:00:00', 'MRS. DELA CRUZ', '2026-12-12 09:05:00', 'MARIA DELA CRUZ', 'GOMEZ, LIZA', 'NURSE', "
      "'2026-12-12 09:05:00'), "
      "(2, '2612004', 'MENDOZA, BABY GIRL TAN', '7 days', 'Normal newborn activity', 'Breast milk on demand', "
      "NULL, 'Yellow skin spreading to the legs', NULL, 'HCP02', 'DR. REYES', '2026-12-20 10:00:00', "
      "'MRS. MENDOZA', '2026-12-12 07:55:00', 'ANA MENDOZA', 'GOMEZ, LIZA', 'NURSE', '2026-12-12 07:55:00') "
      "ON CONFLICT DO NOTHING"));
}

}  // namespace hospitaldb
