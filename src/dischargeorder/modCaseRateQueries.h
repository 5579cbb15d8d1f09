#pragma once

#include <QString>
#include <QStringList>

#include "db/Recordset.h"

// The case-rate lookups' statements, on the shared connection: at most one
// row each, found through the key given. Values are bound as given; a
// database error reaches the caller.

// MEDICARE..tbMed_MedicalCaseRates by ICD code: PackageID, Description;
// the second only while the case rate is active (Status '1').
db::Recordset GetCaseRateRow(const QString& icdCode);
db::Recordset GetActiveCaseRateRow(const QString& icdCode);
// BUILD_FILE..tbICDDiagMain by code: Description.
db::Recordset GetICDDiagnosisRow(const QString& icdCode);
// MEDICARE..tbMedPackage by package: Package, isAllowSecondCR.
db::Recordset GetMedPackageRow(const QString& packageId);
// The package's fees (Amount, PF, CaseRatePercentage) with the hospital's
// share (HCIPercentage) or the doctors' (PFPercentage) as Share.
db::Recordset GetPackageFeesRow(const QString& packageId, bool doctorsShare);
// MEDICARE..tbMed_Procedures by RVS code: PackageID.
db::Recordset GetRVSPackageRow(const QString& rvsCode);
// MEDICARE..tbMedRVS by code: Description (the procedure's own first),
// Unit.
db::Recordset GetRVSRow(const QString& rvsCode);
// What the admission saved for a code (STATION..tbPxICDRVS):
// ICDDESCRIPTION, RVSDESCRIPTION.
db::Recordset GetSavedICDRow(const QString& idNum, const QString& icdCode);
db::Recordset GetSavedRVSRow(const QString& idNum, const QString& rvsCode);
// The admission's actual claim (MEDICARE..TBMEDACTUAL), one row or none.
db::Recordset GetActualClaimRow(const QString& idNum);

// The same lookups for many codes at once, for a grid being restored: one
// statement for the lot (a few for a very long list), every code bound.
// Each row carries the code it was found by as the table stores it, first
// column; a code not on file has no row. Where several rows share a code
// they come in the order the single lookup would take the first of.
// MEDICARE..tbMed_MedicalCaseRates: ICDCode, PackageID, Description.
db::Recordset GetCaseRateRows(const QStringList& icdCodes);
// BUILD_FILE..tbICDDiagMain: Code, Description.
db::Recordset GetICDDiagnosisRows(const QStringList& icdCodes);
// MEDICARE..tbMedPackage: PackageID, Package, isAllowSecondCR, and the fees
// as GetPackageFeesRow gives them with both shares (HCIShare, PFShare).
db::Recordset GetMedPackageRows(const QStringList& packageIds);
// MEDICARE..tbMed_Procedures: RVSCode, PackageID.
db::Recordset GetRVSPackageRows(const QStringList& rvsCodes);
// MEDICARE..tbMedRVS: Code, Description (the procedure's own first), Unit.
db::Recordset GetRVSRows(const QStringList& rvsCodes);
