// The PhilHealth case-rate lookups over the demo's master data, and the
// number texts the case-rate window shows and adds: tables of cases.
#include <gtest/gtest.h>

#include <limits>

#include "core/Format.h"
#include "core/clsParameters.h"
#include "dischargeorder/modCaseRateDiagnosisQueries.h"
#include "dischargeorder/modCaseRateLookups.h"
#include "support/HospitalTest.h"
#include "support/QtPrinters.h"
#include "ui/FlexGrid.h"

namespace {

// keepCase leaves exactly one DisableAutoUCaseHBPS row, '1' to keep the stored case or '0' not to.
// It then reloads the parameters so the next lookup reads the new value.
class CaseRateLookups : public HospitalTest {
 protected:
  void keepCase(bool asStored) {
    conn().execute("DELETE FROM STATION..tbNurseSetup WHERE Field = 'DisableAutoUCaseHBPS'");
    conn().execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('DisableAutoUCaseHBPS', ?, '1')",
                   {asStored ? "1" : "0"});
    Parameters().LoadParameters();
  }
};

// Each case calls its lookup through a function pointer. A miss gives an empty text, never an
// error. A lower-case code finds the same package as the upper-case one. An apostrophe in the key
// gives "". For 54150 the case rate's description wins over the RVS list's. 54160, present only
// among the case rates, gets no RVS description.
TEST_F(CaseRateLookups, TextLookupsFindTheirRowOrGiveEmpty) {
  struct Case {
    const char* what;
    QString (*lookup)(const QString&);
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"package of a case-rate ICD", GetCaseRatePackage, "P59.9", "P003"},
      {"package of a code typed in small letters", GetCaseRatePackage, "p59.9", "P003"},
      {"package of an ICD without a case rate", GetCaseRatePackage, "P22.1", ""},
      {"case-rate description", GetCaseRateDescription, "P59.9", "NEONATAL JAUNDICE, UNSPECIFIED"},
      {"case-rate description of no case rate", GetCaseRateDescription, "P22.1", ""},
      {"master-file description", GetICDDescription, "P22.1", "TRANSIENT TACHYPNOEA OF NEWBORN"},
      {"master-file description of a code not on file", GetICDDescription, "P05.9", ""},
      {"package name", GetMedPackageName, "P002", "NEWBORN CARE PACKAGE"},
      {"package name of no package", GetMedPackageName, "P999", ""},
      {"package of an RVS code", GetRVSPackage, "54150", "P004"},
      {"package of an RVS code without a case rate", GetRVSPackage, "36450", ""},
      {"package name of an RVS code", GetRVSPackageName, "54150", "CIRCUMCISION"},
      {"package name of an RVS code without a case rate", GetRVSPackageName, "36450", ""},
      {"RVS description: the case rate's over the list's", GetRVSDescription, "54150", "CIRCUMCISION, NEWBORN"},
      {"RVS description: the list's without a case rate", GetRVSDescription, "36450",
       "EXCHANGE TRANSFUSION, BLOOD; NEWBORN"},
      {"RVS description of a code only among the case rates", GetRVSDescription, "54160", ""},
      {"RVS units, whole", GetRVSUnit, "54150", "12"},
      {"RVS units, with decimals", GetRVSUnit, "36450", "40.5"},
      {"RVS units of a code not on the list", GetRVSUnit, "54160", ""},
      {"a code holding an apostrophe", GetCaseRatePackage, "P59'9", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.lookup(c.key), c.expected) << c.what;
}

// IsCaseRateICD is true for a code that is on the master file, has an active case rate, or both. A
// package allows a second case rate only when its row says so, and an unknown package gives false.
TEST_F(CaseRateLookups, TestsAnswerWhetherARowCameBack) {
  struct Case {
    const char* what;
    bool (*test)(const QString&);
    const char* key;
    bool expected;
  };
  const Case cases[] = {
      {"master-file code without a case rate", IsCaseRateICD, "P22.1", true},
      {"active case rate missing from the master file", IsCaseRateICD, "P05.9", true},
      {"code with an active case rate and on file", IsCaseRateICD, "P36.9", true},
      {"no such code", IsCaseRateICD, "X99", false},
      {"package that may be a second case rate", AllowsSecondCaseRate, "P003", true},
      {"package refusing a second case rate", AllowsSecondCaseRate, "P002", false},
      {"no such package", AllowsSecondCaseRate, "P999", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.test(c.key), c.expected) << c.what;

  // P07.9 exists only as a case-rate row with Status '0', so it counts as no case rate.
  conn().execute(
      "INSERT INTO MEDICARE..tbMed_MedicalCaseRates (ICDCode, PackageID, Description, Status) "
      "VALUES ('P07.9', 'P005', 'INACTIVE', '0')");
  EXPECT_FALSE(IsCaseRateICD("P07.9")) << "a case rate of another status";
  // HasActualClaim turns true as soon as a TBMEDACTUAL row with that IDNUM exists.
  EXPECT_FALSE(HasActualClaim("2612003"));
  conn().execute("INSERT INTO MEDICARE..TBMEDACTUAL (IDNUM, ComputedDate) VALUES ('2612003', '2026-12-12 08:00:00')");
  EXPECT_TRUE(HasActualClaim("2612003"));
}

// First case rate for P001: hospital fee 8190 is the amount 11700 less the PF 3510. P003's amount
// is 8000 (5600 + 2400), and a 50 percent second case rate halves it into 2800 and 1200. Case
// types 0 and 3 are handled as the first. A NULL amount counts 0, so P004 gives 0 - 3000 = -3000.
TEST_F(CaseRateLookups, PackageFeesByCaseType) {
  struct Case {
    const char* what;
    const char* package;
    qint16 caseType;
    const char* hospitalFee;
    const char* professionalFee;
  };
  const Case cases[] = {
      {"first case rate: amount less PF, and PF", "P001", 1, "8190", "3510"},
      {"second at 100 percent: as the first", "P001", 2, "8190", "3510"},
      {"second at 50 percent: the shares of the whole amount", "P003", 2, "2800", "1200"},
      {"first case rate of the 50 percent package", "P003", 1, "5600", "2400"},
      {"second at 50 percent with the shares NULL: the whole amount", "P005", 2, "6000", "6000"},
      {"second with the case-rate percentage NULL", "P002", 2, "1750", "0"},
      {"amount NULL counts 0", "P004", 1, "-3000", "3000"},
      {"case type 0 as the first", "P003", 0, "5600", "2400"},
      {"case type 3 as the first", "P003", 3, "5600", "2400"},
      {"no such package", "P999", 1, "", ""},
      {"no such package, second case rate", "P999", 2, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GetPackageHCIAmounts(c.package, c.caseType), c.hospitalFee);
    EXPECT_EQ(GetPackagePFAmounts(c.package, c.caseType), c.professionalFee);
  }
  // An HCI share of 33.5 percent of 8000 gives 2680.
  conn().execute("UPDATE MEDICARE..tbMedPackage SET HCIPercentage = 33.5 WHERE PackageID = 'P003'");
  EXPECT_EQ(GetPackageHCIAmounts("P003", 2), "2680") << "a share with decimals";
  // With the amount at 8001, the PF share, 15 percent as 1200 of 8000 shows, gives 1200.15, left
  // unrounded.
  conn().execute("UPDATE MEDICARE..tbMedPackage SET Amount = 8001 WHERE PackageID = 'P003'");
  EXPECT_EQ(GetPackagePFAmounts("P003", 2), "1200.15") << "not rounded";
}

// A saved description is matched on both code and admission and comes back upper-cased. Swapping
// the code and admission arguments finds nothing.
TEST_F(CaseRateLookups, SavedDescriptionsAreTheAdmissionsOwn) {
  conn().execute(
      "INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDESCRIPTION, RVSDESCRIPTION) "
      "VALUES ('2612003', '1', '54150', 'P59.9', 'Jaundice of prematurity', 'Circumcision, clamp')");
  EXPECT_EQ(GetSavedICDDescription("P59.9", "2612003"), "JAUNDICE OF PREMATURITY");
  EXPECT_EQ(GetSavedRVSDescription("54150", "2612003"), "CIRCUMCISION, CLAMP");
  EXPECT_EQ(GetSavedICDDescription("P59.9", "2612002"), "") << "another admission's";
  EXPECT_EQ(GetSavedICDDescription("2612003", "P59.9"), "") << "the arguments swapped";
}

// The setting is read at each call. With the stored case kept, descriptions come back as stored;
// otherwise they are upper-cased.
TEST_F(CaseRateLookups, DescriptionsKeepTheirCaseWhenTheSettingSaysSoAtEveryCall) {
  keepCase(true);
  EXPECT_EQ(GetCaseRateDescription("P59.9"), "Neonatal jaundice, unspecified");
  EXPECT_EQ(GetICDDescription("P36.9"), "Bacterial sepsis of newborn, unspecified");
  EXPECT_EQ(GetMedPackageName("P002"), "Newborn Care Package");
  EXPECT_EQ(GetRVSDescription("54150"), "Circumcision, newborn");
  keepCase(false);
  EXPECT_EQ(GetCaseRateDescription("P59.9"), "NEONATAL JAUNDICE, UNSPECIFIED");
  EXPECT_EQ(GetRVSDescription("54150"), "CIRCUMCISION, NEWBORN");
}

// failStatement(1) fails the next statement, and the lookup lets db::Error reach the caller rather
// than answering "".
TEST_F(CaseRateLookups, AFailedReadReachesTheCaller) {
  conn().failStatement(1);
  EXPECT_THROW(GetCaseRatePackage("P59.9"), db::Error);
  conn().failStatement(1);
  EXPECT_THROW(IsCaseRateICD("P59.9"), db::Error);
}

// A restored grid's lookups are read for all its codes at once and answer
// each code as its own lookup does, whatever case or trailing blanks the
// code was saved with; the first saved line of a code is the one kept.
TEST_F(CaseRateLookups, TheRestoreReadsEveryCodeAtOnceAndAnswersAsTheSingleLookups) {
  // The saved lines include a lower-case ICD, a later line for the same code, codes with trailing
  // blanks, one line of another admission, and an accented lower-case code.
  const QString id = QStringLiteral("2612003");
  conn().execute(
      "INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDESCRIPTION, RVSDESCRIPTION) VALUES "
      "(?, '2', '54150', 'p59.9', 'Jaundice of prematurity', 'Clamp'), (?, '1', '', 'P59.9', 'A later line', ''), "
      "(?, '', '36450 ', 'P22.1 ', '', 'Exchange'), (?, '1', '54160', 'P36.9', 'Another admission''s', ''), "
      "(?, '', '', 'é12', 'Accented', '')",
      {id, id, id, QStringLiteral("2612002"), id});
  // The codes asked for vary in case and trailing blanks, and include an apostrophe, an empty
  // code, and an upper-case accented letter whose saved form is lower-case.
  const QStringList icd = {"P59.9", "p59.9 ", "P22.1", "P36.9", "P05.9", "X'01", "", "É12 "};
  const QStringList rvs = {"54150", "36450", "54160 ", "99999", ""};
  const QStringList packages = {"P001", "p003", "P004 ", "P002", "P999", ""};

  // Every answer of the restore, in an order a grid asks them in, each as
  // "what=answer".
  const auto answers = [&](auto&& byICD, auto&& byRVS, auto&& byPackage) {
    QStringList all;
    for (const QString& c : icd) all << byICD(c);
    for (const QString& c : rvs) all << byRVS(c);
    for (const QString& p : packages) all << byPackage(p);
    return all;
  };
  // Both formatters write a saved line as ICD/RVS/CaseType, or "none" when nothing was found, so
  // the restore's optional and the single lookup's recordset compare as equal texts.
  const auto line = [](const std::optional<SavedCaseRateLine>& l) {
    return l ? l->icd + '/' + l->rvs + '/' + l->caseType : QStringLiteral("none");
  };
  const auto lineOf = [](const db::Recordset& l) {
    return l.empty()
               ? QStringLiteral("none")
               : l.at(0, "ICD").toString() + '/' + l.at(0, "rvs").toString() + '/' + l.at(0, "CaseType").toString();
  };

  // The observer counts every statement run while RestoreLookups is built and asked, and is
  // removed right after the count.
  int statements = 0;
  conn().setStatementObserver([&statements](const QString&, const db::Params&) { ++statements; });
  RestoreLookups find(id, icd, rvs);
  const QStringList restored = answers(
      [&](const QString& c) {
        return QStringList{c,
                           find.CaseRatePackage(c),
                           find.CaseRateDescription(c),
                           find.ICDDescription(c),
                           find.SavedICDDescription(c),
                           line(find.SavedLineByICD(c))}
            .join('|');
      },
      [&](const QString& c) {
        return QStringList{c,
                           find.RVSPackage(c),
                           find.RVSPackageName(c),
                           find.RVSDescription(c),
                           find.RVSUnit(c),
                           find.SavedRVSDescription(c),
                           line(find.SavedLineByRVS(c))}
            .join('|');
      },
      [&](const QString& p) {
        return QStringList{p,
                           find.MedPackageName(p),
                           find.PackageHCIAmounts(p, kFirstCaseRate),
                           find.PackagePFAmounts(p, kFirstCaseRate),
                           find.PackageHCIAmounts(p, kSecondCaseRate),
                           find.PackagePFAmounts(p, kSecondCaseRate)}
            .join('|');
      });
  const int readsOfTheRestore = statements;
  conn().setStatementObserver({});
  // The case rates, the master file, the procedures' packages, the RVS
  // list, the packages and the saved lines: one statement each. The
  // packages no code names (P002, P999) are looked up alone, five
  // statements each (the name and the four fees).
  EXPECT_EQ(readsOfTheRestore, 6 + 2 * 5);

  const QStringList single = answers(
      [&](const QString& c) {
        return QStringList{c,
                           GetCaseRatePackage(c),
                           GetCaseRateDescription(c),
                           GetICDDescription(c),
                           GetSavedICDDescription(c, id),
                           lineOf(GetSavedCaseRateLineByICD(id, c))}
            .join('|');
      },
      [&](const QString& c) {
        return QStringList{c,
                           GetRVSPackage(c),
                           GetRVSPackageName(c),
                           GetRVSDescription(c),
                           GetRVSUnit(c),
                           GetSavedRVSDescription(c, id),
                           lineOf(GetSavedCaseRateLineByRVS(id, c))}
            .join('|');
      },
      [&](const QString& p) {
        return QStringList{p,
                           GetMedPackageName(p),
                           GetPackageHCIAmounts(p, kFirstCaseRate),
                           GetPackagePFAmounts(p, kFirstCaseRate),
                           GetPackageHCIAmounts(p, kSecondCaseRate),
                           GetPackagePFAmounts(p, kSecondCaseRate)}
            .join('|');
      });
  // Both passes ask the same questions in the same order, so the answer lists must match element
  // by element.
  ASSERT_EQ(restored.size(), single.size());
  for (qsizetype i = 0; i < single.size(); ++i) EXPECT_EQ(restored[i], single[i]);
  // The table above answers something for the cases it is there for.
  EXPECT_EQ(restored[1],
            "p59.9 |P003|NEONATAL JAUNDICE, UNSPECIFIED|NEONATAL JAUNDICE, UNSPECIFIED|"
            "JAUNDICE OF PREMATURITY|p59.9/54150/2");
  // This is the third RVS entry, "54160 ". It finds package P004 and its name, but no list
  // description or unit. Its only saved line belongs to admission 2612002, so it shows none.
  EXPECT_EQ(restored[icd.size() + 2], "54160 |P004|CIRCUMCISION||||none");
  // This is the last ICD entry, "É12 ". It matches the saved é12 line, whose RVS and case type are
  // empty.
  EXPECT_EQ(restored[icd.size() - 1], "É12 ||||ACCENTED|é12//") << "a letter beyond ASCII in another case";
}

TEST(FeeGridTotal, AddsTheAmountsRoundingTheRunningSumHalfToEven) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  constexpr qint64 kMin = std::numeric_limits<qint64>::min();
  struct Case {
    const char* what;
    QStringList amounts;
    qint64 total;
  };
  const Case cases[] = {
      {"no rows", {}, 0},
      {"grouped and with decimals", {"1,500", "2,000.00"}, 3500},
      {"letters count 0", {"ABC", "1,000"}, 1000},
      {"empty cells", {"", "250"}, 250},
      {"halves to even after every row", {"100.5", "100.5"}, 200},
      {"a half rounding up to even", {"101.5"}, 102},
      {"a sign is honoured", {"-500", "1,200"}, 700},
      {"past 32 bits", {"2,147,483,647", "1"}, 2147483648LL},
      {"past 64 bits stops at the end", {"9,000,000,000,000,000,000", "9,000,000,000,000,000,000"}, kMax},
      {"below 64 bits stops at the end", {"-9,000,000,000,000,000,000", "-9,000,000,000,000,000,000"}, kMin},
      {"a number too large for any type counts 0", {"1e400", "5"}, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(SumFeeAmounts(c.amounts), c.total) << c.what;
}

// Only column 2 from row 1 down is added: 1500 + 2000 = 3500. The heading's 9,999 and column 1's
// 700 are left out.
TEST(FeeGridTotal, ReadsTheAmountColumnBelowTheHeader) {
  ui::FlexGrid grid;
  grid.setCols(3);
  grid.setRows(3);
  grid.setTextMatrix(0, 2, "9,999");  // the heading row is not added
  grid.setTextMatrix(1, 2, "1,500");
  grid.setTextMatrix(2, 2, "2,000.00");
  grid.setTextMatrix(2, 1, "700");
  EXPECT_EQ(SumFeeGridAmounts(grid), 3500);
}

// Digits, 8 (backspace), 0 and negative codes such as -5 pass unchanged. Every other key, control
// codes 1, 9, 13 and 127 included, is set to 0.
TEST(FeeAmountKey, LetsDigitsBackspaceAndNothingElseThrough) {
  struct Case {
    qint16 key;
    qint16 after;
  };
  const Case cases[] = {{'7', '7'}, {'0', '0'}, {'9', '9'}, {8, 8},   {0, 0}, {-5, -5}, {'.', 0}, {'-', 0},
                        {'A', 0},   {' ', 0},   {'/', 0},   {':', 0}, {1, 0}, {9, 0},   {13, 0},  {127, 0}};
  for (const Case& c : cases) {
    qint16 key = c.key;
    FilterDigitKey(key);
    EXPECT_EQ(key, c.after) << c.key;
  }
}

// Halves round away from zero: 2.5 gives 3, -2.5 gives -3, and 999999.5 gives 1,000,000. A result
// of 0, as from ±0.4, shows empty. The qint64 minimum, infinity, NaN and 1e300 also give "", while
// ±9223372036854774784 is still grouped.
TEST(AmountNumbers, ThousandsFormatRoundsHalfAwayFromZeroAndShowsZeroEmpty) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{0, ""},
                        {0.4, ""},
                        {-0.4, ""},
                        {1, "1"},
                        {100, "100"},
                        {999, "999"},
                        {-999, "-999"},
                        {1000, "1,000"},
                        {-1000, "-1,000"},
                        {999999.5, "1,000,000"},
                        {1500, "1,500"},
                        {1499.5, "1,500"},
                        {2.5, "3"},
                        {-2.5, "-3"},
                        {-3000, "-3,000"},
                        {1234567.49, "1,234,567"},
                        {2147483648.0, "2,147,483,648"},
                        {9223372036854774784.0, "9,223,372,036,854,774,784"},
                        {-9223372036854774784.0, "-9,223,372,036,854,774,784"},
                        {-9223372036854775808.0, ""},
                        {std::numeric_limits<double>::infinity(), ""},
                        {std::numeric_limits<double>::quiet_NaN(), ""},
                        {1e300, ""}};
  for (const Case& c : cases) EXPECT_EQ(FormatThousands(c.value), c.text) << c.value;
}

// Commas are dropped before the leading number is read. "1,2,3" gives 123, "  7,5" gives 75, "12
// PHP" gives 12, and text with no leading number gives 0.
TEST(AmountNumbers, AnAmountTextIsTheNumberItStartsWithOnceTheCommasAreGone) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {{"1,500", 1500}, {"2,000.00", 2000}, {"-3,000", -3000}, {"1,2,3", 123},      {"ABC", 0},
                        {"", 0},         {"12 PHP", 12},     {"  7,5", 75},     {"1,500.5x", 1500.5}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(AmountNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// A null value gives "". A whole double drops its decimals, so 2400.0 gives 2400. A string comes
// back as stored, trailing blank included.
TEST(AmountNumbers, AStoredValueAsTheLookupsGiveIt) {
  struct Case {
    db::Value value;
    const char* text;
  };
  const Case cases[] = {{db::Value(), ""},           {db::Value(2400), "2400"},     {db::Value(2399.5), "2399.5"},
                        {db::Value(2400.0), "2400"}, {db::Value("P003 "), "P003 "}, {db::Value(-3000.0), "-3000"}};
  for (const Case& c : cases) EXPECT_EQ(ValueText(c.value), c.text);
}

}  // namespace
