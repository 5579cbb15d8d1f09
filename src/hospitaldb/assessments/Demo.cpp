/*
 * Seeds demo rows for the assessment windows and the patient fund, using plain inserts and updates
 * on the given connection. The inventory inserts and the revoked line check for an existing row
 * first, so running them again adds nothing. The fund and bill-transaction inserts have no such
 * check and add rows on every call. The FixRate updates need the columns that the assessment
 * schema adds to the services and exam catalogs.
 */
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The fund of one demo patient: two amounts given to it.
void seedPatientFundDemo(db::Connection& conn) {
  // Adds one row per amount, both under the same hospital number, so the fund shows two separate
  // gifts rather than one total.
  for (const double amount : {demo::kFundAmounts[0], demo::kFundAmounts[1]})
    conn.execute(QStringLiteral("INSERT INTO BILLING..tbParsCDFTransaction (HospNum, Amount) VALUES (?, ?)"),
                 {demo::kFundHospNum, amount});
}

// The package priced by rate letter and the services' fixed-rate flags.
void seedAssessmentDemo(db::Connection& conn) {
  // The five rates go into RateA through RateE in order, so this array needs at least five
  // entries.
  const auto& rates = demo::kCashPackageRates;
  // If the package item already exists, the conflict clause keeps its current name and prices.
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID, Unit, SellingPrice, "
                              "SellingPriceOut, Unrestricted) VALUES (?, ?, 'CS', 'SET', 999, 999, 1) "
                              "ON CONFLICT DO NOTHING"),
               {demo::kCashPackage, demo::kCashPackageName});
  // Gives the package stock on hand at one location, in case the assessment entry looks up stock.
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, OnHand) VALUES ('21', ?, 10) "
                              "ON CONFLICT DO NOTHING"),
               {demo::kCashPackage});
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvPackage (PackageID, PackageName, RateA, RateB, RateC, "
                              "RateD, RateE) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"),
               {demo::kCashPackage, demo::kCashPackageName, rates[0], rates[1], rates[2], rates[3], rates[4]});
  // With no WHERE clause, this rewrites every service's flag. Only kOpenPriceOxygen gets 'N';
  // every other service gets 'Y', including any that was open-priced before.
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

namespace hospitaldb {

// The exams' fixed-rate flags; the fund baby's bill transactions, one of
// each kind the fund computation tells apart, and the fund used; a fund
// used up whole.
void seedClinicalAssessmentDemo(db::Connection& conn) {
  // All eight exam catalogs are set to fixed rate first.
  for (const char* table : {"tbCoLabExam", "tbCoXrayExam", "tbCoUltraExam", "tbCoCTExam", "tbCoHSExam", "tbCoNucExam",
                            "tbCoPTExam", "tbCoRTSExam"})
    conn.execute(QStringLiteral("UPDATE BUILD_FILE..%1 SET FixRate = 'Y'").arg(QLatin1String(table)));
  // This runs after the blanket update on purpose: with the order reversed, the 'N' for
  // kOpenPriceLabExam would be overwritten with 'Y'.
  conn.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET FixRate = 'N' WHERE LabExamID = ?"),
               {demo::kOpenPriceLabExam});
  // The fields match the inserted columns in order. The amount is stored positive, and DrCr tells
  // debits from credits.
  struct Transaction {
    const char* revenue;
    const char* item;
    const char* drCr;
    const char* lgrp;
    double amount;
  };
  const Transaction fundBaby[] = {
      {"CP", "CDF", "C", "", 1000},  // paid from the fund: a credit
      {"XR", "123", "D", "", 1500}, {"SS", "SS2", "C", "", 200},   {"SS", "SS5", "C", "", 999},  // not counted
      {"Z1", "DISC", "C", "", 300}, {"MD", "DR01", "D", "", 2000}, {"ZZ", "SS1", "C", "", 100},
      {"ZZ", "ZZ1", "P", "D", 400}, {"ZZ", "ZZ2", "C", "D", 250},  {"ZZ", "ZZ3", "C", "", 50},
  };
  for (const Transaction& t : fundBaby)
    conn.execute(QStringLiteral("INSERT INTO BILLING..tbParsPatientTransaction (IdNum, RevenueID, ItemID, DrCr, LGRP, "
                                "Amount) VALUES (?, ?, ?, ?, ?, ?)"),
                 {demo::kFundPatient, t.revenue, t.item, t.drCr, t.lgrp, t.amount});
  // Records 500 of the fund as already used against the fund baby's bills.
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbParsCDFUtilized (HospNum, Amount) VALUES (?, 500)"),
               {demo::kFundHospNum});
  // A single room debit of 4000 gives the used-up patient a bill to set against the fund.
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbParsPatientTransaction (IdNum, RevenueID, ItemID, DrCr, LGRP, "
                              "Amount) VALUES (?, 'RM', 'NICU', 'D', '', 4000)"),
               {demo::kUsedUpFundPatient});
  // The given and used rows both carry kUsedUpFund, so nothing of this fund is left unused.
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbParsCDFTransaction (HospNum, Amount) VALUES (?, ?)"),
               {demo::kUsedUpFundHospNum, demo::kUsedUpFund});
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbParsCDFUtilized (HospNum, Amount) VALUES (?, ?)"),
               {demo::kUsedUpFundHospNum, demo::kUsedUpFund});
}

}  // namespace hospitaldb
