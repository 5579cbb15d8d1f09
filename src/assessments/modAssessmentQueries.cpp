#include "assessments/modAssessmentQueries.h"

#include "core/Format.h"
#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset GetPackageRateRow(const QString& packageCode) {
  // The key column compares as keys do (case and trailing blanks aside),
  // through its index.
  return sqlConnection().query(
      QStringLiteral("SELECT RateA, RateB, RateC, RateD, RateE FROM INVENTORY..tbInvPackage WHERE PackageID = ?"),
      {packageCode.trimmed()});
}

QString GetPackageRate(const QString& packageCode, const QString& rateLetter) {
  static const QString kLetters = QStringLiteral("ABCDE");
  const QString letter = rateLetter.trimmed();
  const db::Recordset row = GetPackageRateRow(packageCode);
  if (row.empty() || letter.size() != 1 || !kLetters.contains(letter)) return {};
  const db::Value rate = row.firstValue(QStringLiteral("Rate") + letter);
  return rate.isNull() ? QString() : ShortNumber(rate.toDouble());
}
