#include "dischargeorder/modCaseRateLookups.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/Format.h"
#include "core/clsParameters.h"
#include "db/Error.h"
#include "db/KeyText.h"
#include "dischargeorder/modCaseRateDiagnosisQueries.h"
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

QString hospitalFee(const PackageFees& fees, qint16 caseType) {
  return ShortNumber(splitsAsSecond(fees, caseType) ? fees.amount * (fees.share / 100) : fees.amount - fees.pf);
}

QString professionalFee(const PackageFees& fees, qint16 caseType) {
  return ShortNumber(splitsAsSecond(fees, caseType) ? fees.amount * (fees.share / 100) : fees.pf);
}

// The row last answered for a code: a restored row asks a lookup for the
// same code a few times running, answered again without the code's key.
class LastAnswer {
 public:
  const int* find(const QString& code) const { return asked_ && code_ == code ? &row_ : nullptr; }
  int keep(const QString& code, int row) {
    asked_ = true;
    code_ = code;
    row_ = row;
    return row;
  }

 private:
  bool asked_ = false;
  QString code_;
  int row_ = -1;
};

// One kind of lookup for many codes: the codes given, read together the
// first time one is asked for; each code's first row kept. A code's key and
// a column's place are found once per question, not once per step.
class CodeRows {
 public:
  using Reader = db::Recordset (*)(const QStringList&);
  static constexpr int kNotGiven = -2;
  explicit CodeRows(Reader reader) : reader_(reader) {}

  void give(const QString& code) { give(code, db::keyIdentity(code)); }
  // The same with the code's key made by the caller, who gives the code
  // to more than one kind.
  void give(const QString& code, const QString& key) {
    if (given_.contains(key)) return;
    given_.insert(key);
    codes_ << code;
  }
  // The code's row; -1 without one, kNotGiven for a code not given.
  int rowOfGiven(const QString& code) {
    if (const int* row = last_.find(code)) return *row;
    const QString key = db::keyIdentity(code);
    if (!given_.contains(key)) return kNotGiven;
    read();
    return last_.keep(code, first_.value(key, -1));
  }
  // The named column of a given code's row as text, empty without a row;
  // nothing for a code not given.
  std::optional<QString> textOfGiven(const QString& code, const char* column) {
    const int row = rowOfGiven(code);
    if (row == kNotGiven) return std::nullopt;
    return row < 0 ? QString() : ValueText(rows_.at(row, columnOf(column)));
  }
  const db::Recordset& rows() {
    read();
    return rows_;
  }
  // The place of a column of the rows read. The names are the lookups'
  // literals, kept as they are given: never a text made for the call.
  int columnOf(const char* name) {
    const QLatin1StringView view(name);
    for (const auto& [known, column] : columns_)
      if (known == view) return column;
    const int column = rows_.field(view);
    columns_.append({view, column});
    return column;
  }

 private:
  void read() {
    if (read_ || codes_.isEmpty()) return;
    rows_ = reader_(codes_);
    for (int r = 0; r < rows_.RecordCount(); ++r)
      if (!rows_.at(r, 0).isNull()) {
        const QString key = db::keyIdentity(rows_.at(r, 0).toString());
        if (!first_.contains(key)) first_.insert(key, r);
      }
    read_ = true;
  }

  Reader reader_;
  QSet<QString> given_;  // by db::keyIdentity
  QStringList codes_;
  bool read_ = false;
  db::Recordset rows_;
  QHash<QString, int> first_;  // by db::keyIdentity
  QList<std::pair<QLatin1StringView, int>> columns_;
  LastAnswer last_;
};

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
  return fees ? hospitalFee(*fees, caseType) : QString();
}

QString GetPackagePFAmounts(const QString& packageId, qint16 caseType) {
  const std::optional<PackageFees> fees = packageFees(packageId, true);
  return fees ? professionalFee(*fees, caseType) : QString();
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

struct RestoreLookups::Data {
  QString idNum;
  CodeRows caseRates{GetCaseRateRows};
  CodeRows icdMaster{GetICDDiagnosisRows};
  CodeRows rvsPackages{GetRVSPackageRows};
  CodeRows rvsMaster{GetRVSRows};
  CodeRows packages{GetMedPackageRows};
  bool packagesGiven = false;
  std::optional<db::Recordset> savedLines;
  // The saved lines' columns, found once.
  struct LineColumns {
    int icd, rvs, caseType, icdDescription, rvsDescription;
  } lineColumns{};
  // By db::keyIdentity, each code's first line; an index is made at the
  // first question of its kind.
  struct LineIndex {
    std::optional<QHash<QString, int>> rows;
    LastAnswer last;
  } byICD, byRVS;
  // The packages' fee columns, found once.
  struct FeeColumns {
    int amount, pf, caseRatePercentage, hciShare, pfShare;
  };
  std::optional<FeeColumns> feeColumns;
  // The fees of the packages given, as answered: most rows share a few
  // packages.
  struct FeeText {
    QString packageId;
    qint16 caseType;
    bool doctorsShare;
    QString text;
  };
  QList<FeeText> feeTexts;

  // The packages are those the codes' case rates and procedures name, and
  // none (a code without a package asks for its name all the same).
  void givePackages() {
    if (packagesGiven) return;
    packages.give(QString());
    for (CodeRows* kind : {&caseRates, &rvsPackages}) {
      const db::Recordset& rows = kind->rows();
      if (rows.RecordCount() == 0) continue;
      const int package = kind->columnOf("PackageID");
      for (int r = 0; r < rows.RecordCount(); ++r) packages.give(ValueText(rows.at(r, package)));
    }
    packagesGiven = true;
  }

  // Of a package given.
  std::optional<PackageFees> fees(int r, bool doctorsShare) {
    if (r < 0) return std::nullopt;
    const db::Recordset& rows = packages.rows();
    if (!feeColumns) {
      const auto column = [&rows](const char* name) {
        const int c = rows.fieldIndex(QLatin1StringView(name));
        if (c < 0) throw db::Error(QStringLiteral("The packages read have no column %1.").arg(QLatin1String(name)));
        return c;
      };
      feeColumns = FeeColumns{column("Amount"), column("PF"), column("CaseRatePercentage"), column("HCIShare"),
                              column("PFShare")};
    }
    const FeeColumns& c = *feeColumns;
    return PackageFees{rows.at(r, c.amount).toDouble(), rows.at(r, c.pf).toDouble(),
                       rows.at(r, doctorsShare ? c.pfShare : c.hciShare).toDouble(),
                       rows.at(r, c.caseRatePercentage).toDouble()};
  }

  // A package's hospital or professional fee; one not given is looked up
  // alone, each time.
  QString feeText(const QString& packageId, qint16 caseType, bool doctorsShare) {
    for (const FeeText& known : std::as_const(feeTexts))
      if (known.caseType == caseType && known.doctorsShare == doctorsShare && known.packageId == packageId)
        return known.text;
    givePackages();
    const int row = packages.rowOfGiven(packageId);
    if (row == CodeRows::kNotGiven)
      return doctorsShare ? GetPackagePFAmounts(packageId, caseType) : GetPackageHCIAmounts(packageId, caseType);
    const std::optional<PackageFees> found = fees(row, doctorsShare);
    QString text = !found         ? QString()
                   : doctorsShare ? professionalFee(*found, caseType)
                                  : hospitalFee(*found, caseType);
    feeTexts.append({packageId, caseType, doctorsShare, text});
    return text;
  }

  // The admission's saved lines, read at the first call.
  const db::Recordset& lines() {
    if (!savedLines) {
      savedLines = GetSavedCaseRateLines(idNum);
      const db::Recordset& rs = *savedLines;
      const auto placeOf = [&rs](const char* name) {
        return rs.RecordCount() > 0 ? rs.field(QLatin1StringView(name)) : -1;
      };
      lineColumns = {placeOf("ICD"), placeOf("rvs"), placeOf("CaseType"), placeOf("ICDDESCRIPTION"),
                     placeOf("RVSDESCRIPTION")};
    }
    return *savedLines;
  }

  SavedCaseRateLine line(int r) {
    const db::Recordset& rs = lines();
    const LineColumns& c = lineColumns;
    return SavedCaseRateLine{rs.at(r, c.icd).toString(), rs.at(r, c.rvs).toString(), rs.at(r, c.caseType).toString(),
                             ValueText(rs.at(r, c.icdDescription)), ValueText(rs.at(r, c.rvsDescription))};
  }

  // The row of the admission's first saved line for a code, or -1. The
  // codes are the lines' first column (ICD) or second (RVS).
  int savedRow(bool icd, const QString& code) {
    LineIndex& index = icd ? byICD : byRVS;
    if (const int* row = index.last.find(code)) return *row;
    if (!index.rows) {
      const db::Recordset& rs = lines();
      const int column = icd ? 0 : 1;
      QHash<QString, int> rows;
      // From the last line up: a code's first line is written last.
      for (int r = rs.RecordCount() - 1; r >= 0; --r) {
        const db::Value& value = rs.at(r, column);
        if (!value.isNull()) rows.insert(db::keyIdentity(value.toString()), r);
      }
      index.rows = std::move(rows);
    }
    return index.last.keep(code, index.rows->value(db::keyIdentity(code), -1));
  }

  std::optional<SavedCaseRateLine> savedLine(bool icd, const QString& code) {
    const int r = savedRow(icd, code);
    if (r < 0) return std::nullopt;
    return line(r);
  }

  QString savedText(bool icd, const QString& code) {
    const int r = savedRow(icd, code);
    if (r < 0) return QString();
    return ValueText(lines().at(r, icd ? lineColumns.icdDescription : lineColumns.rvsDescription));
  }
};

RestoreLookups::RestoreLookups(const QString& idNum, const QStringList& icdCodes, const QStringList& rvsCodes)
    : d_(std::make_unique<Data>()) {
  d_->idNum = idNum;
  for (const QString& code : icdCodes) {
    const QString key = db::keyIdentity(code);
    d_->caseRates.give(code, key);
    d_->icdMaster.give(code, key);
  }
  for (const QString& code : rvsCodes) {
    const QString key = db::keyIdentity(code);
    d_->rvsPackages.give(code, key);
    d_->rvsMaster.give(code, key);
  }
}

RestoreLookups::~RestoreLookups() = default;

QString RestoreLookups::CaseRatePackage(const QString& icdCode) {
  if (std::optional<QString> text = d_->caseRates.textOfGiven(icdCode, "PackageID")) return *text;
  return GetCaseRatePackage(icdCode);
}

QString RestoreLookups::CaseRateDescription(const QString& icdCode) {
  if (std::optional<QString> text = d_->caseRates.textOfGiven(icdCode, "Description")) return described(*text);
  return GetCaseRateDescription(icdCode);
}

QString RestoreLookups::ICDDescription(const QString& icdCode) {
  if (std::optional<QString> text = d_->icdMaster.textOfGiven(icdCode, "Description")) return described(*text);
  return GetICDDescription(icdCode);
}

QString RestoreLookups::MedPackageName(const QString& packageId) {
  d_->givePackages();
  if (std::optional<QString> text = d_->packages.textOfGiven(packageId, "Package")) return described(*text);
  return GetMedPackageName(packageId);
}

QString RestoreLookups::RVSPackage(const QString& rvsCode) {
  if (std::optional<QString> text = d_->rvsPackages.textOfGiven(rvsCode, "PackageID")) return *text;
  return GetRVSPackage(rvsCode);
}

QString RestoreLookups::RVSPackageName(const QString& rvsCode) {
  return MedPackageName(RVSPackage(rvsCode));
}

QString RestoreLookups::RVSDescription(const QString& rvsCode) {
  if (std::optional<QString> text = d_->rvsMaster.textOfGiven(rvsCode, "Description")) return described(*text);
  return GetRVSDescription(rvsCode);
}

QString RestoreLookups::RVSUnit(const QString& rvsCode) {
  if (std::optional<QString> text = d_->rvsMaster.textOfGiven(rvsCode, "Unit")) return *text;
  return GetRVSUnit(rvsCode);
}

QString RestoreLookups::PackageHCIAmounts(const QString& packageId, qint16 caseType) {
  return d_->feeText(packageId, caseType, false);
}

QString RestoreLookups::PackagePFAmounts(const QString& packageId, qint16 caseType) {
  return d_->feeText(packageId, caseType, true);
}

QString RestoreLookups::SavedICDDescription(const QString& icdCode) {
  return described(d_->savedText(true, icdCode));
}

QString RestoreLookups::SavedRVSDescription(const QString& rvsCode) {
  return described(d_->savedText(false, rvsCode));
}

std::optional<SavedCaseRateLine> RestoreLookups::SavedLineByICD(const QString& icdCode) {
  return d_->savedLine(true, icdCode);
}

std::optional<SavedCaseRateLine> RestoreLookups::SavedLineByRVS(const QString& rvsCode) {
  return d_->savedLine(false, rvsCode);
}

QList<SavedCaseRateLine> RestoreLookups::SavedLinesWithProcedure() {
  const db::Recordset& rs = d_->lines();
  QList<SavedCaseRateLine> lines;
  for (int r = 0; r < rs.RecordCount(); ++r)
    if (!rs.at(r, d_->lineColumns.rvs).toString().trimmed().isEmpty()) lines << d_->line(r);
  return lines;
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
