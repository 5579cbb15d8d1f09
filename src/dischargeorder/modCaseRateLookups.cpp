#include "dischargeorder/modCaseRateLookups.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/Format.h"
#include "core/clsParameters.h"
#include "dischargeorder/modCaseRateQueries.h"
#include "ui/FlexGrid.h"

namespace {

// The named column of the first row, as text; empty without a row.
QString firstText(const db::Recordset& rs, const QString& column) {
  return rs.empty() ? QString() : ValueText(rs.first()[column]);
}

// A description as the case-rate window shows it.
QString described(const QString& text) {
  return Parameters().DisableAutoUCaseHBPS() ? text : text.toUpper();
}

struct PackageFees {
  double amount = 0;
  double pf = 0;
  double share = 100;  // the hospital's or the doctors' percentage
  double caseRatePercentage = 100;
};

// The package's fees with the share asked for; nothing for a package that
// is not on file.
std::optional<PackageFees> packageFees(const QString& packageId, bool doctorsShare) {
  const db::Recordset rs = GetPackageFeesRow(packageId, doctorsShare);
  if (rs.empty()) return std::nullopt;
  const db::Row row = rs.first();
  return PackageFees{row["Amount"].toDouble(), row["PF"].toDouble(), row["Share"].toDouble(),
                     row["CaseRatePercentage"].toDouble()};
}

// A second case rate of a package at 50 percent takes its share of the
// whole amount; every other case the first case rate's fee.
bool splitsAsSecond(const PackageFees& fees, qint16 caseType) {
  return caseType == kSecondCaseRate && fees.caseRatePercentage == 50;
}

}  // namespace

QString GetCaseRatePackage(const QString& icdCode) {
  return firstText(GetCaseRateRow(icdCode), QStringLiteral("PackageID"));
}

QString GetCaseRateDescription(const QString& icdCode) {
  return described(firstText(GetCaseRateRow(icdCode), QStringLiteral("Description")));
}

QString GetICDDescription(const QString& icdCode) {
  return described(firstText(GetICDDiagnosisRow(icdCode), QStringLiteral("Description")));
}

bool IsCaseRateICD(const QString& icdCode) {
  return !GetICDDiagnosisRow(icdCode).empty() || !GetActiveCaseRateRow(icdCode).empty();
}

QString GetMedPackageName(const QString& packageId) {
  return described(firstText(GetMedPackageRow(packageId), QStringLiteral("Package")));
}

bool AllowsSecondCaseRate(const QString& packageId) {
  const db::Recordset rs = GetMedPackageRow(packageId);
  return !rs.empty() && rs.first()["isAllowSecondCR"].toInt() == 1;
}

QString GetRVSPackage(const QString& rvsCode) {
  return firstText(GetRVSPackageRow(rvsCode), QStringLiteral("PackageID"));
}

QString GetRVSPackageName(const QString& rvsCode) {
  return GetMedPackageName(GetRVSPackage(rvsCode));
}

QString GetRVSDescription(const QString& rvsCode) {
  return described(firstText(GetRVSRow(rvsCode), QStringLiteral("Description")));
}

QString GetRVSUnit(const QString& rvsCode) {
  return firstText(GetRVSRow(rvsCode), QStringLiteral("Unit"));
}

QString GetPackageHCIAmounts(const QString& packageId, qint16 caseType) {
  const std::optional<PackageFees> fees = packageFees(packageId, false);
  if (!fees) return QString();
  return ShortNumber(splitsAsSecond(*fees, caseType) ? fees->amount * (fees->share / 100) : fees->amount - fees->pf);
}

QString GetPackagePFAmounts(const QString& packageId, qint16 caseType) {
  const std::optional<PackageFees> fees = packageFees(packageId, true);
  if (!fees) return QString();
  return ShortNumber(splitsAsSecond(*fees, caseType) ? fees->amount * (fees->share / 100) : fees->pf);
}

QString GetSavedICDDescription(const QString& icdCode, const QString& idNum) {
  return described(firstText(GetSavedICDRow(idNum, icdCode), QStringLiteral("ICDDESCRIPTION")));
}

QString GetSavedRVSDescription(const QString& rvsCode, const QString& idNum) {
  return described(firstText(GetSavedRVSRow(idNum, rvsCode), QStringLiteral("RVSDESCRIPTION")));
}

bool HasActualClaim(const QString& idNum) {
  return !GetActualClaimRow(idNum).empty();
}

qint64 SumFeeAmounts(const QStringList& amounts) {
  // Whole numbers are exact in a double far past any fee; the ends of the
  // 64-bit range hold a total that would leave it.
  constexpr double kLimit = 9223372036854775807.0;
  double total = 0;
  for (const QString& amount : amounts) {
    const double value = AmountNumber(amount);
    if (std::isnan(value)) continue;
    total = std::clamp(RoundHalfEven(total + value, 0), -kLimit, kLimit);
  }
  if (total >= kLimit) return std::numeric_limits<qint64>::max();
  if (total <= -kLimit) return std::numeric_limits<qint64>::min();
  return static_cast<qint64>(total);
}

qint64 SumFeeGridAmounts(const ui::FlexGrid& grid) {
  constexpr int kAmountColumn = 2;
  QStringList amounts;
  for (int row = 1; row < grid.Rows(); ++row) amounts << grid.TextMatrix(row, kAmountColumn);
  return SumFeeAmounts(amounts);
}

void FilterDigitKey(qint16& keyAscii) {
  const bool passes = keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9') || keyAscii <= 0;
  if (!passes) keyAscii = 0;
}
