#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// What picking an exam reads besides the catalogs: whether a cash-basis
// patient may be given an exam of the X-ray, ultrasound, CT, heart-station,
// physical-therapy and pulmonary catalogs (Unrestricted 1; 0 or not set:
// restricted), the order details' writes and reads, the rate letters and
// health-plan rates, and what the other departments' list looks up.
void createExamPickerTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE BUILD_FILE.tbCoXrayExam ADD COLUMN Unrestricted INTEGER;
ALTER TABLE BUILD_FILE.tbCoUltraExam ADD COLUMN Unrestricted INTEGER;
ALTER TABLE BUILD_FILE.tbCoCTExam ADD COLUMN Unrestricted INTEGER;
ALTER TABLE BUILD_FILE.tbCoHSExam ADD COLUMN Unrestricted INTEGER;
ALTER TABLE BUILD_FILE.tbCoPTExam ADD COLUMN Unrestricted INTEGER;
ALTER TABLE BUILD_FILE.tbCoRTSExam ADD COLUMN Unrestricted INTEGER;
)sql"));
  createOrderDetailsTables(conn);
  createPricingTables(conn);
  createOtherDepartmentTables(conn);
}

void registerExamPickerProcedures(db::ProcedureRegistry& registry) {
  registerOrderDetailsProcedures(registry);
  registerPricingProcedures(registry);
  registerOtherDepartmentProcedures(registry);
}

// Every demo exam may be given on cash basis but one of each catalog, whose
// flag is 0, and one, left without a flag, that counts as restricted too.
void seedExamPickerDemo(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
UPDATE BUILD_FILE..tbCoXrayExam SET Unrestricted = CASE XrayExamID WHEN '125' THEN 0 ELSE 1 END;
UPDATE BUILD_FILE..tbCoUltraExam SET Unrestricted = CASE UltraExamID WHEN '203' THEN 0 WHEN '204' THEN NULL ELSE 1 END;
UPDATE BUILD_FILE..tbCoCTExam SET Unrestricted = CASE CTExamID WHEN '402' THEN 0 ELSE 1 END;
UPDATE BUILD_FILE..tbCoHSExam SET Unrestricted = CASE HSExamID WHEN '702' THEN NULL ELSE 1 END;
UPDATE BUILD_FILE..tbCoPTExam SET Unrestricted = CASE PTExamID WHEN '302' THEN 0 ELSE 1 END;
UPDATE BUILD_FILE..tbCoRTSExam SET Unrestricted = CASE RTSExamID WHEN '503' THEN 0 ELSE 1 END;
)sql"));
  seedOrderDetailsDemo(conn);
  seedPricingDemo(conn);
  seedOtherDepartmentDemo(conn);
}

}  // namespace hospitaldb
