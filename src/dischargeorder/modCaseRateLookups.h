#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace ui {
class FlexGrid;
}

// The PhilHealth case-rate lookups of the case-rate discharge order and its
// dialogs: stateless reads of the Medicare office's master data, the ICD-10
// master file and the admission's saved case-rate lines, each through the
// index on the code it is given. Every lookup answers text (ValueText: a
// NULL column is empty, a number its plain text) and the empty text when
// no row is found; the tests answer false then. A failed read throws.
// Descriptions and package names come back in capitals unless the station
// setup's DisableAutoUCaseHBPS is on, read at every call; codes, packages,
// units and amounts never change case.

// Case type of the fee lookups: 1 the first case rate, 2 the second; any
// other value counts as 1.
inline constexpr qint16 kFirstCaseRate = 1;
inline constexpr qint16 kSecondCaseRate = 2;

// The case-rate package of an ICD-10 code; empty: no case rate.
QString GetCaseRatePackage(const QString& icdCode);
// The case rate's description of an ICD-10 code.
QString GetCaseRateDescription(const QString& icdCode);
// The ICD-10 master file's description of a code.
QString GetICDDescription(const QString& icdCode);
// A code the send accepts: in the ICD-10 master file, or with an active
// case rate (Status '1') though the master file lacks it.
bool IsCaseRateICD(const QString& icdCode);
// A package's name.
QString GetMedPackageName(const QString& packageId);
// True when the package may be tagged as a second case rate.
bool AllowsSecondCaseRate(const QString& packageId);
// The case-rate package of an RVS procedure code; empty: no case rate.
QString GetRVSPackage(const QString& rvsCode);
// The name of the package of an RVS code.
QString GetRVSPackageName(const QString& rvsCode);
// The case-rate procedure's description of an RVS code, else the RVS
// list's; empty when the code is not on the RVS list.
QString GetRVSDescription(const QString& rvsCode);
// The relative value units of an RVS code.
QString GetRVSUnit(const QString& rvsCode);
// The hospital fee of a package: the amount less the professional fee
// (NULLs count 0), or for a second case rate of a package at 50 percent
// the whole amount times its hospital share (NULL: 100). Not rounded.
QString GetPackageHCIAmounts(const QString& packageId, qint16 caseType);
// The professional fee of a package: its PF, or for a second case rate of
// a package at 50 percent the whole amount times its professional share.
QString GetPackagePFAmounts(const QString& packageId, qint16 caseType);
// The descriptions saved with the admission's case-rate lines; note the
// order: code first, admission second.
QString GetSavedICDDescription(const QString& icdCode, const QString& idNum);
QString GetSavedRVSDescription(const QString& rvsCode, const QString& idNum);
// True when Billing has already computed the admission's PhilHealth claim.
bool HasActualClaim(const QString& idNum);

// A case-rate line the admission saved, as its columns stand.
struct SavedCaseRateLine {
  QString icd;
  QString rvs;
  QString caseType;
  QString icdDescription;
  QString rvsDescription;
};

// The lookups above for a grid being restored, all its rows at once. Given
// the admission and the codes its rows hold, each kind of lookup reads
// every code by one statement the first time a row asks for it, and the
// rows after read what it kept; a kind no row asks for is never read. The
// answers are the single lookups' (codes compare as keys: letter case and
// trailing blanks do not count); a code that was not given is looked up
// alone. The package lookups take the packages of the codes given.
class RestoreLookups {
 public:
  RestoreLookups(const QString& idNum, const QStringList& icdCodes, const QStringList& rvsCodes);
  ~RestoreLookups();
  RestoreLookups(const RestoreLookups&) = delete;
  RestoreLookups& operator=(const RestoreLookups&) = delete;

  QString CaseRatePackage(const QString& icdCode);
  QString CaseRateDescription(const QString& icdCode);
  QString ICDDescription(const QString& icdCode);
  QString MedPackageName(const QString& packageId);
  QString RVSPackage(const QString& rvsCode);
  QString RVSPackageName(const QString& rvsCode);
  QString RVSDescription(const QString& rvsCode);
  QString RVSUnit(const QString& rvsCode);
  QString PackageHCIAmounts(const QString& packageId, qint16 caseType);
  QString PackagePFAmounts(const QString& packageId, qint16 caseType);
  QString SavedICDDescription(const QString& icdCode);
  QString SavedRVSDescription(const QString& rvsCode);
  // The admission's first saved line for a code (the order it was saved
  // in), as GetSavedCaseRateLineByICD/ByRVS find it; nothing without one.
  std::optional<SavedCaseRateLine> SavedLineByICD(const QString& icdCode);
  std::optional<SavedCaseRateLine> SavedLineByRVS(const QString& rvsCode);
  // The lines the admission saved with a procedure code (not blank), in
  // the order they were saved.
  QList<SavedCaseRateLine> SavedLinesWithProcedure();

 private:
  struct Data;
  std::unique_ptr<Data> d_;
};

// The total of a professional-fee grid's amount column (column 2, the
// header row skipped): each cell's AmountNumber added and the running sum
// rounded to a whole number, a half to the even neighbour, after every
// row. Held in 64 bits; a total beyond them stops at the nearest end.
qint64 SumFeeGridAmounts(const ui::FlexGrid& grid);
// The same over the amount texts themselves.
qint64 SumFeeAmounts(const QStringList& amounts);
// The amount cell's key filter: Backspace, the digits and codes of 0 or
// below pass; any other key becomes 0, which swallows it.
void FilterDigitKey(qint16& keyAscii);
