#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The rate letter, the room classification, the health-plan rates and the
// quantity limits of the X-ray and ultrasound catalogs.
void createPricingTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
-- The admission's special pricing class, set by the billing office: 1 or 9
-- price every exam at rate F; 0 (or nothing) prices by the room, an
-- out-patient's 0 at rate A.
ALTER TABLE PATIENT_DATA.tbPatient2 ADD COLUMN IsSpecial INTEGER;

-- The rates the health plans agreed on, per department, item and room
-- class.
CREATE TABLE BUILD_FILE.tbCoHMORate (
  RevenueID TEXT NOT NULL COLLATE NOCASE,
  ItemID TEXT NOT NULL COLLATE NOCASE,
  RoomClassID TEXT NOT NULL COLLATE NOCASE,
  HMORate REAL,
  PRIMARY KEY (RevenueID, ItemID, RoomClassID)
);

-- How many of an X-ray or ultrasound procedure one request line may carry
-- (IsProcedure and OpenQuantity 1: up to MaxQty; else 1).
ALTER TABLE BUILD_FILE.tbCoXrayExam ADD COLUMN IsProcedure INTEGER;
ALTER TABLE BUILD_FILE.tbCoXrayExam ADD COLUMN OpenQuantity INTEGER;
ALTER TABLE BUILD_FILE.tbCoXrayExam ADD COLUMN MaxQty INTEGER;
ALTER TABLE BUILD_FILE.tbCoUltraExam ADD COLUMN IsProcedure INTEGER;
ALTER TABLE BUILD_FILE.tbCoUltraExam ADD COLUMN OpenQuantity INTEGER;
ALTER TABLE BUILD_FILE.tbCoUltraExam ADD COLUMN MaxQty INTEGER;
)sql"));
}

namespace {

// The admission's special pricing class; no row for an admission without
// an extension record. The patient type is the caller's: the class is the
// admission's either way.
db::Recordset getPatientType(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT IsSpecial AS isSpecial FROM PATIENT_DATA..tbPatient2 WHERE IdNum = ?"),
                    {serverKey(a[0])});
}

// The health plans' rate of the item for the room class; no row when none
// was agreed.
db::Recordset getHmoRateByClass(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT HMORate FROM BUILD_FILE..tbCoHMORate "
                                   "WHERE RevenueID = ? AND ItemID = ? AND RoomClassID = ?"),
                    {serverKey(a[0]), serverKey(a[1]), serverKey(a[2])});
}

// The room's class letter; no row for a room not on file.
db::Recordset getRoomClassification(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT RoomClassID FROM BUILD_FILE..tbCoRoom WHERE RoomID = ?"), {serverKey(a[0])});
}

}  // namespace

void registerPricingProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_PatientType"), {"@IdNum", "@PatientType"}, getPatientType);
  registry.addReading(QStringLiteral("STATION..Nurse_GetHMORateByClass"), {"@RevenueID", "@ItemID", "@RoomClassID"},
                      getHmoRateByClass);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_RoomClassification"), {"@RoomID"}, getRoomClassification);
}

// A baby priced at rate F, health-plan rates for the HMO patient's room
// class, and an X-ray and an ultrasound procedure of open quantity.
void seedPricingDemo(db::Connection& conn) {
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET IsSpecial = 1 WHERE IdNum = ?"),
               {demo::kSpecialPricePatient});
  conn.execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoHMORate (RevenueID, ItemID, RoomClassID, HMORate) VALUES "
                     "('CT', '401', 'B', 3200), ('HS', '701', 'B', 450), ('XR', '123', 'B', 180), "
                     "('XR', '123', 'A', 240) ON CONFLICT DO NOTHING"));
  conn.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoXrayExam SET IsProcedure = 1, OpenQuantity = 1, MaxQty = ? "
                              "WHERE XrayExamID = ?"),
               {demo::kOpenQuantityMax, demo::kOpenQuantityXray});
  conn.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoUltraExam SET IsProcedure = 1, OpenQuantity = 1, MaxQty = ? "
                              "WHERE UltraExamID = ?"),
               {demo::kOpenQuantityMax, demo::kOpenQuantityUltra});
}

}  // namespace hospitaldb
