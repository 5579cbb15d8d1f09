#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The patient fund (CDF) the billing department keeps by hospital number:
// one row per amount given to the fund. The ward only reads it.
void addPatientFunds(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE BILLING.tbParsCDFTransaction (
  HospNum TEXT COLLATE NOCASE,
  Amount REAL
);
CREATE INDEX BILLING.ixParsCDFTransactionHospNum ON tbParsCDFTransaction(HospNum);
)sql"));
}

}  // namespace hospitaldb
