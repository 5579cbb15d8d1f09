#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The receivable update: an admission or visit with late charges billing
// has still to take up. A receivable save clears the flag.
void addReceivableLateCharges(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN LateCharges INTEGER;
ALTER TABLE PATIENT_DATA.tbOutPatient ADD COLUMN LateCharges INTEGER;
)sql"));
}

// The receivable demo's discharged in-patient and visit wait for late
// charges; a discharged health-plan patient is priced under "H".
void seedReceivableLateChargesDemo(db::Connection& conn) {
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, "
                              "BirthDate, CivilStatus, Address, AccountNum) VALUES "
                              "(?, ?, 'BABY GIRL', 'RAMOS', 'F', '2026-11-28 05:00:00', 'S', '9 Taft Ave., Manila', ?) "
                              "ON CONFLICT DO NOTHING"),
               {demo::kReceivableHmoHospNum, demo::kReceivableHmoLastName, demo::kReceivableHmoHospNum});
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, DischargeDate, "
                              "BillingDate, RoomID, AccountNum, AttendingDr1, AdmittingDr, LateCharges) VALUES "
                              "(?, ?, '2026-11-28 05:30:00', '2026-12-04 10:00:00', NULL, 'NB-102', 'I0002', 'D004', "
                              "'D004', 1) ON CONFLICT DO NOTHING"),
               {demo::kReceivableHmoPatient, demo::kReceivableHmoHospNum});
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, OkeyTAVO) VALUES (?, 1) "
                              "ON CONFLICT DO NOTHING"),
               {demo::kReceivableHmoPatient});
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET LateCharges = 1 WHERE IdNum = ?"),
               {demo::kReceivablePatient});
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET LateCharges = 1 WHERE IdNum = ?"),
               {demo::kReceivableVisit});
}

}  // namespace hospitaldb
