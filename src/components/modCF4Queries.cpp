/*
 * Lists one admission's missing claim-form requirements in RequirementID order, binding the
 * admission number as a parameter.
 */
#include "components/modCF4Queries.h"

#include "db/Connection.h"

db::Recordset GetMissingCF4Requirements(db::Connection& conn, const QString& idNum) {
  return conn.query(
      QStringLiteral("SELECT Requirement FROM STATION..tbCF4MissingRequirement WHERE IdNum = ? ORDER BY RequirementID"),
      {idNum});
}
