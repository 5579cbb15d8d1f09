#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The fund of one demo patient: two amounts given to it.
void seedPatientFundDemo(db::Connection& conn) {
  for (const double amount : {demo::kFundAmounts[0], demo::kFundAmounts[1]})
    conn.execute(QStringLiteral("INSERT INTO BILLING..tbParsCDFTransaction (HospNum, Amount) VALUES (?, ?)"),
                 {demo::kFundHospNum, amount});
}

// The package priced by rate letter and the services' fixed-rate flags.
void seedAssessmentDemo(db::Connection& conn) {
  const auto& rates = demo::kCashPackageRates;
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID, Unit, SellingPrice, "
                              "SellingPriceOut, Unrestricted) VALUES (?, ?, 'CS', 'SET', 999, 999, 1) "
                              "ON CONFLICT DO NOTHING"),
               {demo::kCashPackage, demo::kCashPackageName});
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, OnHand) VALUES ('21', ?, 10) "
                              "ON CONFLICT DO NOTHING"),
               {demo::kCashPackage});
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvPackage (PackageID, PackageName, RateA, RateB, RateC, "
                              "RateD, RateE) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"),
               {demo::kCashPackage, demo::kCashPackageName, rates[0], rates[1], rates[2], rates[3], rates[4]});
  conn.execute(QStringLiteral("UPDATE BUILD_FILE..TBCOOTHERREVENUE SET FixRate = CASE WHEN OtherRevenueID = ? "
                              "THEN 'N' ELSE 'Y' END"),
               {demo::kOpenPriceOxygen});
  // Beside the cash-basis baby's paid and waiting assessments, one the
  // supervisor revoked. NURSE holds no right 22 and cannot revoke; SUPER can.
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (RefNum, IdNum, HospNum, PatientName, "
                              "DepartmentID, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, "
                              "RecordStatus, RevokedBy, RevokeDate, RevokeReason) "
                              "SELECT 'NU498', ?, '26-0006', 'AQUINO, BABY BOY REYES', 'NU', 'SV', 'SV001', "
                              "'NEBULIZATION', 1, 100, '2026-12-09 14:00:00', 'NURSE', 'R', 'SUPER', "
                              "'2026-12-09 15:30:00', 'Entered twice' "
                              "WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbCashAssessment WHERE RefNum = 'NU498')"),
               {demo::kWardCashBasisPatient});
}

}  // namespace hospitaldb
