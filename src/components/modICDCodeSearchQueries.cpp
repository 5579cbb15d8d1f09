/*
 * Two lookups against the ICD master file; a PhilHealth search also reads the active case rates
 * (Status '1'). Values are bound, never spliced, and the search patterns come from the
 * hospitaldb::sql helpers.
 */
#include "components/modICDCodeSearchQueries.h"

#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"

db::Recordset GetICDCode(db::Connection& conn, const QString& code, bool philhealth) {
  // With LIMIT 1 at most one row comes back, so a caller can only learn whether the code exists.
  if (!philhealth)
    return conn.query(QStringLiteral("SELECT Code FROM BUILD_FILE..tbICDDiagMain WHERE Code = ? LIMIT 1"), {code});
  // The code is bound twice, once for each half of the UNION ALL.
  return conn.query(QStringLiteral("SELECT Code FROM BUILD_FILE..tbICDDiagMain WHERE Code = ? "
                                   "UNION ALL SELECT ICDCode AS Code FROM MEDICARE..tbMed_MedicalCaseRates "
                                   "WHERE ICDCode = ? AND Status = '1' LIMIT 1"),
                    {code, code});
}

db::Recordset SearchICDCodes(db::Connection& conn, const QString& keyword, bool philhealth) {
  // Each helper gets its own "?", so the keyword is bound once for the code test and once for the
  // description test.
  const QString master = QStringLiteral(
                             "SELECT d.Code AS Code, d.Description AS Description "
                             "FROM BUILD_FILE..tbICDDiagMain d WHERE ") +
                         hospitaldb::sql::startsWith(QStringLiteral("d.Code"), QStringLiteral("?")) +
                         QStringLiteral(" OR ") +
                         hospitaldb::sql::contains(QStringLiteral("d.Description"), QStringLiteral("?"));
  if (!philhealth) return conn.query(master + QStringLiteral(" ORDER BY Code LIMIT 500"), {keyword, keyword});
  // The case-rate half adds two more placeholders (four, all the keyword). NOT EXISTS keeps a code
  // already in the master file from being listed again. ORDER BY and LIMIT 500 apply to the
  // combined rows.
  return conn.query(master +
                        QStringLiteral(" UNION ALL SELECT c.ICDCode AS Code, c.Description AS Description "
                                       "FROM MEDICARE..tbMed_MedicalCaseRates c WHERE c.Status = '1' AND (") +
                        hospitaldb::sql::startsWith(QStringLiteral("c.ICDCode"), QStringLiteral("?")) +
                        QStringLiteral(" OR ") +
                        hospitaldb::sql::contains(QStringLiteral("c.Description"), QStringLiteral("?")) +
                        QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbICDDiagMain m "
                                       "WHERE m.Code = c.ICDCode) ORDER BY Code LIMIT 500"),
                    {keyword, keyword, keyword, keyword});
}
