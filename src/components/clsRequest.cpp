#include "components/clsRequest.h"

#include "db/Connection.h"

db::Recordset clsRequest::GetRequests(db::Connection& conn, const QString& idNum, const QString& kind) {
  Q_UNUSED(conn);
  Q_UNUSED(idNum);
  throw db::Error(QStringLiteral("The request browser has no list of kind ") + kind + QStringLiteral("."));
}
