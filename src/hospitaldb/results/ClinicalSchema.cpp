#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The clinical summary lists the medicines of a confinement with the dosage
// the pharmacy issued each one for, which its charge carries.
void addMedicationDosage(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE BILLING.tbBillDailyBill ADD COLUMN Dosage TEXT;
)sql"));
}

}  // namespace hospitaldb
