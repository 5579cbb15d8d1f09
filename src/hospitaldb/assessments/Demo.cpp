#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The fund of one demo patient: two amounts given to it.
void seedPatientFundDemo(db::Connection& conn) {
  for (const double amount : {demo::kFundAmounts[0], demo::kFundAmounts[1]})
    conn.execute(QStringLiteral("INSERT INTO BILLING..tbParsCDFTransaction (HospNum, Amount) VALUES (?, ?)"),
                 {demo::kFundHospNum, amount});
}

}  // namespace hospitaldb
