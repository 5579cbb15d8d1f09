// The patient fund set against the hospital bill: the computation over the
// billing department's rows, the window that shows it, and the CDF buttons
// of the charge window at the site BRAQ and of the cash assessment.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>

#include "app/WindowList.h"
#include "assessments/CashAssessmentTest.h"
#include "assessments/frmCdfViewing.h"
#include "assessments/modCDF.h"
#include "charges/frmCharge.h"
#include "db/Error.h"

namespace {

using namespace assessments_test;

// A result as the billing department's statements give it.
db::Recordset rows(const QStringList& names, const std::vector<std::vector<db::Value>>& values) {
  db::Recordset rs(names);
  for (const auto& row : values) rs.addRow(row);
  return rs;
}

const QStringList kTransactionFields = {"RevenueID", "ItemID", "DrCr", "LGRP", "Amount"};

db::Recordset transactions(const std::vector<std::vector<db::Value>>& values) {
  return rows(kTransactionFields, values);
}
db::Recordset fund(std::initializer_list<double> amounts) {
  db::Recordset rs(QStringList{"Amount"});
  for (const double a : amounts) rs.addRow({a});
  return rs;
}
db::Recordset sum(double amount) {
  return rows({"amount"}, {{amount}});
}
db::Recordset used(const db::Value& amount) {
  return rows({"Amount"}, {{amount}});
}

TEST(PatientFund, ClassifiesTheBillsRowsAndSetsTheFundAgainstIt) {
  struct Case {
    const char* what;
    db::Recordset transactions, fundRows, fundSum, utilized;
    double bill, total, paid, balance, net;
    bool offered;
  };
  const Case cases[] = {
      {"nothing at all", transactions({}), fund({}), {}, used(0.0), 0, 0, 0, 0, 0, false},
      {"no rows, yet a fund used: no fund rows, no button",
       transactions({}),
       fund({}),
       {},
       used(250.0),
       0,
       0,
       250,
       -250,
       -250,
       false},
      {"a fund used up exactly", transactions({{"RM", "", "", "", 1000.0}}), fund({600, 400}), sum(1000), used(1000.0),
       1000, 1000, 1000, 0, -1000, false},
      {"more used than given: a negative balance is offered",
       transactions({}),
       fund({500}),
       {},
       used(800.0),
       0,
       500,
       800,
       -300,
       -1300,
       true},
      {"credits of -500 and of 500 lower the bill alike",
       transactions({{"XR", "", "", "", 2000.0}, {"Z1", "", "", "", -500.0}}),
       fund({}),
       {},
       used(0.0),
       1500,
       0,
       0,
       0,
       1500,
       false},
      {"credits of 500",
       transactions({{"XR", "", "", "", 2000.0}, {"Z1", "", "", "", 500.0}}),
       fund({}),
       {},
       used(0.0),
       1500,
       0,
       0,
       0,
       1500,
       false},
      {"fund payments of -200 and 300 used",
       transactions({{"CP", "", "", "", -200.0}}),
       fund({1000}),
       {},
       used(300.0),
       -200,
       1000,
       -500,
       1500,
       -700,
       true},
      {"fund payments of 200 and 300 used",
       transactions({{"CP", "", "", "", 200.0}}),
       fund({1000}),
       {},
       used(300.0),
       -200,
       1000,
       500,
       500,
       -1700,
       true},
      {"a used amount of 0, negative or null changes nothing",
       transactions({{"CP", "", "", "", 200.0}}),
       fund({1000}),
       {},
       used(db::Value()),
       -200,
       1000,
       200,
       800,
       -1400,
       true},
      {"a negative used amount",
       transactions({{"CP", "", "", "", 200.0}}),
       fund({1000}),
       {},
       used(-50.0),
       -200,
       1000,
       200,
       800,
       -1400,
       true},
      // Codes and items compared upper-cased and trimmed; SS counts only
      // for its four items; an unknown code tests the item, then DrCr
      // before LGRP.
      {"the further tests",
       transactions({{" ss ", " ss2", "", "", 100.0},
                     {"SS", "SS5", "", "", 999.0},
                     {"ZZ", "SS5", "P", "D", 40.0},
                     {"ZZ", "ss4", "P", "", 7.0},
                     {"ZZ", "", "C", " d ", 3.0},
                     {"ZZ", db::Value(), db::Value(), db::Value(), 5.0},
                     {"md", "", "", "", 1000.0}}),
       fund({}),
       {},
       used(0.0),
       1045 - 110,
       0,
       0,
       0,
       935,
       false},
      // Codes beyond plain ASCII are upper-cased and trimmed the same way:
      // a no-break space is a blank, and "ß" reads "SS".
      {"codes in other letters",
       transactions({{"ph\u00a0", "", "", "", 10.0}, {"\u00df", "ss1", "", "", 4.0}, {"\u00df", "", "", "", 50.0}}),
       fund({}),
       {},
       used(0.0),
       6,
       0,
       0,
       0,
       6,
       false},
      // The one fund row's amount, or the sum's when there are several.
      {"several fund rows take the sum", transactions({}), fund({1, 2}), sum(7500), used(0.0), 0, 7500, 0, 7500, -7500,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CDFDetails d = ComputeCDFDetails(c.transactions, c.fundRows, c.fundSum, c.utilized);
    EXPECT_DOUBLE_EQ(d.hospBill, c.bill);
    EXPECT_DOUBLE_EQ(d.totalCDF, c.total);
    EXPECT_DOUBLE_EQ(d.paidCDF, c.paid);
    EXPECT_DOUBLE_EQ(d.cdfBalance, c.balance);
    EXPECT_DOUBLE_EQ(d.netHospBill, c.net);
    EXPECT_EQ(d.offered(), c.offered);
  }
}

// What ends the computation before an amount is answered.
TEST(PatientFund, ACountedRowWithoutAnAmountOrNoUsedRowEndsIt) {
  EXPECT_THROW(ComputeCDFDetails(transactions({{"XR", "", "", "", db::Value()}}), fund({}), {}, used(0.0)), db::Error);
  EXPECT_NO_THROW(ComputeCDFDetails(transactions({{"SS", "SS9", "", "", db::Value()}}), fund({}), {}, used(0.0)))
      << "a row not counted needs no amount";
  EXPECT_THROW(ComputeCDFDetails(transactions({}), rows({"Amount"}, {{db::Value()}}), {}, used(0.0)), db::Error);
  EXPECT_THROW(ComputeCDFDetails(transactions({}), fund({}), {}, rows({"Amount"}, {})), db::Error);
  EXPECT_THROW(ComputeCDFDetails(rows({"RevenueID", "Amount"}, {{"XR", 1.0}}), fund({}), {}, used(0.0)), db::Error);
}

TEST(PatientFund, TextsAndAmountsAreReadAndShownAsTheBillingDepartmentWrites) {
  EXPECT_EQ(UpperTrim(db::Value()), "");
  EXPECT_EQ(UpperTrim(" cp "), "CP");
  EXPECT_EQ(UpperTrim("Ss2"), "SS2");
  const std::pair<double, const char*> shown[] = {
      {0, "0.00"}, {1234567.5, "1,234,567.50"}, {-1250, "(1,250.00)"}, {-0.001, "0.00"}, {0.5, "0.50"}};
  for (const auto& [amount, text] : shown) EXPECT_EQ(FormatFundAmount(amount), text) << amount;
}

class FundWindow : public CashAssessment {
 protected:
  void SetUp() override {
    CashAssessment::SetUp();
    setup("TAVOEnableCashAssessmentForAll", "1");
  }

  frmCharge& openCharges(const char* hospNum, const char* idNum) {
    if (frmFinal* shown = ui::Forms::find<frmFinal>()) shown->Unload();
    frmFinal& chart = open(hospNum, idNum);
    clickButton(chart, ("cmdNextPatient_" + std::to_string(frmFinal::kPostCharges)).c_str());
    frmCharge* charges = ui::Forms::find<frmCharge>();
    if (!charges) throw MissingControl("frmCharge was not opened");
    return *charges;
  }

  // The five boxes as the CDF button shows them.
  static QStringList shownFund(QPushButton* cdf) {
    QStringList boxes;
    ui::Modal::onNext("frmCdfViewing", [&](QWidget& w) {
      for (const char* box : {"txtHospBill", "txtTotalCDF", "txtPaidCDF", "txtCDFBalance", "txtNetHospBill"})
        boxes << child<QLineEdit>(w, box)->text();
      clickButton(w, "cmdClose");
    });
    cdf->click();
    return boxes;
  }
};

// The fund baby's demo rows: the bill 2,100.00, the fund 7,500.00, 1,500.00
// of it used.
const QStringList kFundBabyShown = {"2,100.00", "7,500.00", "1,500.00", "6,000.00", "(6,900.00)"};

TEST_F(FundWindow, TheChargeWindowAtBRAQOffersTheFundOfItsOwnPatientOnly) {
  site("BRAQ");
  struct Case {
    const char* what;
    const char* hospNum;
    const char* idNum;
    bool offered;
  };
  const Case cases[] = {
      {"a patient without a fund", "26-0001", "2612001", false},
      {"the patient with a fund", demo::kFundHospNum, demo::kFundPatient, true},
      {"a fund used up", demo::kUsedUpFundHospNum, demo::kUsedUpFundPatient, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmCharge& w = openCharges(c.hospNum, c.idNum);
    ASSERT_TRUE(w.cmdCDF->isVisible());
    EXPECT_EQ(w.cmdCDF->isEnabled(), c.offered);
    if (c.offered) {
      EXPECT_EQ(shownFund(w.cmdCDF), kFundBabyShown);
      // Closed and opened again after the rows changed: the window shows
      // what it computed as the charge window loaded.
      conn().execute("DELETE FROM BILLING..tbParsCDFTransaction");
      EXPECT_EQ(shownFund(w.cmdCDF), kFundBabyShown);
    }
    w.Unload();
  }
}

TEST_F(FundWindow, TheCashAssessmentOffersTheFundOfThePatientItWasHanded) {
  frmCashAssessment& w = openCash(demo::kFundHospNum, demo::kFundPatient);
  ASSERT_TRUE(w.cmdCDF->isEnabled());
  EXPECT_EQ(shownFund(w.cmdCDF), kFundBabyShown);
  w.Unload();
  // A fund row without an amount ends the computation: the window that
  // loaded says so, offers nothing, and the fund window keeps the amounts
  // of the last computation.
  conn().execute("UPDATE BILLING..tbParsCDFTransaction SET Amount = NULL WHERE HospNum = ?",
                 {demo::kUsedUpFundHospNum});
  ui::MessageBox::clearShown();
  frmCashAssessment& failed = openCash(demo::kUsedUpFundHospNum, demo::kUsedUpFundPatient);
  EXPECT_FALSE(failed.cmdCDF->isEnabled());
  EXPECT_FALSE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(ui::Forms::get<frmCdfViewing>().Details().netHospBill, -6900);
  failed.Unload();
}

}  // namespace
