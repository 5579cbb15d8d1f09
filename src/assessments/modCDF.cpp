#include "assessments/modCDF.h"

#include "core/modShared.h"
#include "db/Connection.h"

QList<double> GetFundAmounts(const QString& hospNum) {
  QList<double> amounts;
  for (const db::Row r : sqlConnection().query(
           QStringLiteral("SELECT Amount FROM BILLING..tbParsCDFTransaction WHERE HospNum = ?"), {hospNum}))
    amounts << r[0].toDouble();
  return amounts;
}
