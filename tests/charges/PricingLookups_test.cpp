/*
 * Tests the pricing lookups against the demo hospital database, checking each lookup's answers,
 * the arguments it passes, the message boxes it shows and the global revenue location it sets. The
 * fixture reloads parameters around each test and blanks the CF4 start setting on teardown. Two
 * helpers re-register stored procedures by name: countRuns wraps the existing body to count calls,
 * and answer replaces it with one that records its arguments in lastArgs_ and returns one row or
 * none. Most tests are tables of cases run in a loop, with SCOPED_TRACE naming the failing case.
 */
#include <functional>
#include <optional>

#include "charges/ChargeGlobals.h"
#include "charges/modPricingLookups.h"
#include "core/clsParameters.h"
#include "db/Error.h"
#include "hospitaldb/DemoHospital.h"
#include "support/HospitalTest.h"
#include "support/SaveSweep.h"
#include "ui/MessageBox.h"

namespace {

namespace demo = hospitaldb::demo;

// Fixture for every test here; runs_ and lastArgs_ are written only by the procedure replacements
// that countRuns and answer install.
class PricingLookups : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    // Reloaded after the base setup, so each test starts from parameters read afresh rather than
    // from what an earlier test left.
    Parameters().LoadParameters();
  }
  void TearDown() override {
    // The station setup outlives the test: back to the demo's.
    conn().execute(QStringLiteral("UPDATE STATION..tbNurseSetup SET value = '' WHERE Field = 'CF4RequireStart'"));
    // Reloaded after blanking, before the base teardown, so the cached parameters match the
    // restored row.
    Parameters().LoadParameters();
    HospitalTest::TearDown();
  }

  // Writes the start as a bound value, then reloads, so the lookups called next in the same test
  // read the new start.
  void setCF4Start(const QString& start) {
    conn().execute(QStringLiteral("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = 'CF4RequireStart'"),
                   {start});
    Parameters().LoadParameters();
  }

  // The procedure, wrapped to count its runs.
  void countRuns(const char* procedure) {
    // ASSERT_NE returns from this helper on failure, so a missing procedure stops the wrapping
    // rather than dereferencing null.
    const db::Procedure* original = conn().procedures().find(QLatin1String(procedure));
    ASSERT_NE(original, nullptr) << procedure;
    // The body is copied out before add, so the wrapper keeps calling the original even once the
    // name is registered anew.
    auto body = original->body;
    conn().procedures().add(QLatin1String(procedure), original->parameters,
                            [this, body](db::Connection& c, const db::Params& a) {
                              ++runs_;
                              return body(c, a);
                            });
  }

  // The procedure answers one row of one column, or none.
  void answer(const char* procedure, const QStringList& parameters, const char* column,
              std::optional<db::Value> value) {
    // Captures column and value by copy, so the lambda stays valid after this call returns; each
    // call overwrites lastArgs_, keeping only the latest arguments.
    conn().procedures().add(QLatin1String(procedure), parameters, [=, this](db::Connection&, const db::Params& a) {
      lastArgs_ = a;
      db::Recordset rs(QStringList{QLatin1String(column)});
      // nullopt gives an empty recordset, that is no row; a db::Value() still gives one row whose
      // column is NULL.
      if (value) rs.addRow({*value});
      return rs;
    });
  }

  // Tests reset runs_ themselves before each counted call.
  int runs_ = 0;
  db::Params lastArgs_;
};

// The lookups that answer a text or a number, on the demo's rows: what
// they find, what they answer for a row with NULL and for no row, and that
// arguments they trim find the row with blanks around them.
TEST_F(PricingLookups, TextAndNumberLookupsAnswerTheRowOrTheirDefault) {
  // Each case is a label, a lookup and the text it must answer; fees go through QString::number,
  // so 1500.0 reads "1500" and 0.0 reads "0".
  const struct {
    const char* what;
    std::function<QString()> lookup;
    const char* expected;
  } cases[] = {
      {"AR code of a posting", [] { return GetARCode("PH", "TAV", "1"); }, "AR-PH-1"},
      {"AR code, arguments trimmed", [] { return GetARCode(" ph ", " TAV ", " 2 "); }, "AR-PH-2"},
      {"AR code of the receivables' revocation", [] { return GetARCode("PH", "ICU", "2"); }, "AR-PH-ICU"},
      {"AR code of the cash assessment", [] { return GetARCode("PH", "ERM", "1"); }, "AR-PH-ER"},
      {"AR code NULL", [] { return GetARCode("CS", "TAV", "3"); }, ""},
      {"AR code not set", [] { return GetARCode("PF", "TAV", "1"); }, ""},
      {"central supply's inventory type", [] { return GetLocationInventoryType(" 21 "); }, "C"},
      {"the pharmacy's inventory type", [] { return GetLocationInventoryType("20"); }, "P"},
      {"no such location", [] { return GetLocationInventoryType("99"); }, ""},
      {"the visit's rate type", [] { return GetOPDRateType(" 2612009B "); }, "OPD"},
      {"an admission has no rate type", [] { return GetOPDRateType("2612001"); }, ""},
      {"the room's class", [] { return GetRoomClassification(" NB-102 "); }, "B"},
      {"no such room", [] { return GetRoomClassification("NB-999"); }, ""},
      {"doctor's fee under A", [] { return QString::number(GetDoctorRate(demo::kDoctorWithFees, "A")); }, "1500"},
      {"doctor's fee, trimmed", [] { return QString::number(GetDoctorRate(" D002 ", " B ")); }, "1200"},
      {"doctor's fee by rate type", [] { return QString::number(GetDoctorRate("D002", "OPD")); }, "800"},
      {"a fee no longer in use", [] { return QString::number(GetDoctorRate("D002", "C")); }, "0"},
      {"a fee without an amount", [] { return QString::number(GetDoctorRate(demo::kDoctorWithNullFee, "A")); }, "0"},
      {"a doctor without fees", [] { return QString::number(GetDoctorRate(demo::kDoctorWithoutFees, "A")); }, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.lookup(), QLatin1String(c.expected));
  }
  // No lookup in the table shows a box, neither on a row found nor on a NULL or missing row.
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The yes/no lookups. Those that pass their argument untrimmed still find
// the row for a code with a trailing blank: keys compare as the hospital's
// server compares them, trailing blanks not counting.
TEST_F(PricingLookups, YesNoLookupsAnswerWhetherTheRowIsThere) {
  // Each case is a label, a yes/no lookup and its expected answer; HasPatientPackage is given both
  // a text and a 64-bit number for the same admission.
  const struct {
    const char* what;
    std::function<bool()> lookup;
    bool expected;
  } cases[] = {
      {"a doctor with fees", [] { return HasDoctorBillRate(" D002 "); }, true},
      {"a doctor whose fee has no amount", [] { return HasDoctorBillRate(demo::kDoctorWithNullFee); }, false},
      {"a doctor without fees", [] { return HasDoctorBillRate(demo::kDoctorWithoutFees); }, false},
      {"a meal of PRC", [] { return IsOtherRevenuePRC(" NR001 "); }, true},
      {"another meal", [] { return IsOtherRevenuePRC("NR002"); }, false},
      {"a service that is no meal", [] { return IsOtherRevenuePRC("OX001"); }, false},
      {"an admission with a package", [] { return HasPatientPackage(db::Value(" 2612008 ")); }, true},
      {"the admission number as a number", [] { return HasPatientPackage(db::Value(2612008LL)); }, true},
      {"an admission without one", [] { return HasPatientPackage(db::Value("2612011")); }, false},
      {"the doctors' fees are DRCR P", [] { return IsRevenueDRCRP("PF"); }, true},
      {"the pharmacy is not", [] { return IsRevenueDRCRP("PH"); }, false},
      {"untrimmed, a trailing blank", [] { return IsRevenueDRCRP("PF "); }, true},
      {"on the formulary", [] { return IsPNF(demo::kInStockDrug); }, true},
      {"off the formulary", [] { return IsPNF(demo::kOffPnfDrug); }, false},
      {"no such item", [] { return IsPNF("X9999"); }, false},
      {"the pharmacy's stock card", [] { return IsPharmacyRevenue("PH"); }, true},
      {"central supply's", [] { return IsPharmacyRevenue("CS"); }, false},
      {"a member admission", [] { return IsValidPHICPatient(demo::kPhilHealthMember); }, true},
      {"not a member", [] { return IsValidPHICPatient("2612001"); }, false},
      {"switch 89 off in the demo", [] { return GetInventorySwitch89(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A failure here names the case through the SCOPED_TRACE above.
    EXPECT_EQ(c.lookup(), c.expected);
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Switch 89 is on for 1 and 2, off for 0, for NULL and when the table has no row.
TEST_F(PricingLookups, SwitchEightyNineIsOnForAnyValueButZeroOrNull) {
  const struct {
    const char* value;  // nullptr: NULL
    bool on;
  } cases[] = {{"1", true}, {"2", true}, {"0", false}, {nullptr, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "NULL");
    conn().execute(QStringLiteral("UPDATE INVENTORY..tbInvSwitch SET KeyValue = ? WHERE IDKey = '89'"),
                   {c.value ? db::Value(QString::fromLatin1(c.value).toInt()) : db::Value()});
    EXPECT_EQ(GetInventorySwitch89(), c.on);
  }
  // Deleting every row comes last, since no later case could find the switch row again.
  conn().execute(QStringLiteral("DELETE FROM INVENTORY..tbInvSwitch"));
  EXPECT_FALSE(GetInventorySwitch89()) << "no row";
}

// The tag as the procedure answers it (a number or a text; nothing: no
// row), for an in-patient and an out-patient in a room of class B and in
// one without a class.
TEST_F(PricingLookups, TheTambrelTagChoosesTheRateLetter) {
  // For each tag: the letter for an in-patient and an out-patient in NB-102, of class B, and for
  // an in-patient in OB-303, which has no class. Traced from the table: tags 0, 2 and NULL take
  // the room's class (B, or empty in OB-303); 1 and JC give F; no row gives A.
  const struct {
    const char* label;
    std::optional<db::Value> tag;
    const char* inB;
    const char* outB;
    const char* inNoClass;
  } cases[] = {
      {"no row", std::nullopt, "A", "A", "A"},   {"0", db::Value(0), "B", "B", ""},
      {"text 0", db::Value("0"), "B", "B", ""},  {"1", db::Value(1), "F", "F", "F"},
      {"text 1", db::Value("1"), "F", "F", "F"}, {"JC", db::Value("JC"), "F", "F", "F"},
      {"2", db::Value(2), "B", "B", ""},         {"NULL", db::Value(), "B", "B", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Re-registered each round, replacing the previous answer, so every case sees only its own
    // tag.
    answer("STATION..sp_Nurse_Get_TambrelType", {"@IdNum", "@PatientType"}, "tambrel", c.tag);
    EXPECT_EQ(GetTambrelRateLetter(" 2612001 ", " I ", "NB-102"), QLatin1String(c.inB));
    // The blanks around " 2612001 " and " I " are trimmed before they reach the procedure.
    EXPECT_EQ(lastArgs_.at(0).toString(), "2612001");
    EXPECT_EQ(lastArgs_.at(1).toString(), "I");
    // Tag 0 of an out-patient is "B" whatever the room.
    EXPECT_EQ(GetTambrelRateLetter("2612009B", "O", "NB-102"), QLatin1String(c.outB));
    EXPECT_EQ(GetTambrelRateLetter("2612001", "I", "OB-303"), QLatin1String(c.inNoClass));
  }
}

// The demo's tags through the demo's procedure.
TEST_F(PricingLookups, TheDemoAdmissionsCarryEachTambrelTag) {
  // These run the demo's own procedure, so the letters depend on the tags and room classes stored
  // in the demo rows.
  EXPECT_EQ(GetTambrelRateLetter("2612001", "I", "NB-102"), "B");
  EXPECT_EQ(GetTambrelRateLetter("2612001", "O", "NB-102"), "B");
  EXPECT_EQ(GetTambrelRateLetter("2612002", "I", "NB-102"), "F");
  EXPECT_EQ(GetTambrelRateLetter("2612003", "I", "NB-101"), "F");
  EXPECT_EQ(GetTambrelRateLetter("2612008", "I", "NB-101"), "A") << "tag 2: the room's class";
  // An unknown admission yields no row, which answers A as in the table test.
  EXPECT_EQ(GetTambrelRateLetter("NO-SUCH", "I", "NB-101"), "A");
}

// The last successful lookup sets the location; one that finds none leaves
// the location of the one before.
TEST_F(PricingLookups, TheRevenueLocationIsTheLastOneFound) {
  // Steps run in order: each expected location is what the previous found step set, since a failed
  // lookup leaves gRevenueLocation as it was.
  const struct {
    const char* department;
    bool found;
    const char* location;
  } steps[] = {
      {"PH", true, "20"},  {" cs ", true, "21"}, {"LB", false, "21"},  // no location
      {"PF", false, "21"},                                             // a fee carries none
      {"ZZ", false, "21"},                                             // no such revenue
      {"NS", true, "30"},
  };
  // Cleared so the first step starts from an empty location.
  gRevenueLocation.clear();
  for (const auto& s : steps) {
    SCOPED_TRACE(s.department);
    EXPECT_EQ(GetRevenueLocation(s.department), s.found);
    EXPECT_EQ(gRevenueLocation, QLatin1String(s.location));
  }
  // Two spaces stand for a blank location; the lookup answers false and keeps 30 from the NS step.
  conn().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRevenueCode SET LocationID = '  ' WHERE RevenueID = 'LB'"));
  EXPECT_FALSE(GetRevenueLocation("LB")) << "a blank location is none";
  EXPECT_EQ(gRevenueLocation, "30");
}

// Answers true only when the item was posted today and the nurse declines to repeat it: Yes
// answers false, No answers true, and no posting answers false without asking.
TEST_F(PricingLookups, AnItemPostedTodayIsPostedAgainOnlyWhenTheNurseSaysYes) {
  // The stored 2026-12-12 08:15:00 appears in the question as 12/12/2026 08:15:00 AM.
  const ui::ShownMessage question{
      QStringLiteral("This item has been POSTED TODAY AT 12/12/2026 08:15:00 AM. Do you wish to REPEAT it ?"),
      QStringLiteral("Confirmation"), ui::Icon::Critical, ui::Buttons::YesNo, 1};
  answer("STATION..Nurse_CheckExam_Posted", {"@IdNum", "@ItemID", "@RevenueID"}, "ProcessDate",
         db::Value("2026-12-12 08:15:00"));
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  EXPECT_FALSE(ConfirmItemPostedToday(" 2612001 ", " M0001 ", " PH "));
  // Concatenating the three arguments checks in one comparison that each reached the procedure
  // trimmed.
  EXPECT_EQ(lastArgs_.at(0).toString() + lastArgs_.at(1).toString() + lastArgs_.at(2).toString(), "2612001M0001PH");
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last(), question);

  ui::MessageBox::setNextAnswer(ui::Answer::No);
  EXPECT_TRUE(ConfirmItemPostedToday("2612001", "M0001", "PH"));
  EXPECT_EQ(ui::MessageBox::shown().size(), 2);

  // No row means no posting today.
  answer("STATION..Nurse_CheckExam_Posted", {"@IdNum", "@ItemID", "@RevenueID"}, "ProcessDate", std::nullopt);
  EXPECT_FALSE(ConfirmItemPostedToday("2612001", "M0001", "PH"));
  EXPECT_EQ(ui::MessageBox::shown().size(), 2) << "nothing asked when it was not posted";
}

// The CF4 rules apply to a member admitted on or after the start day: the
// stored date and time against the day as texts compare, on both engines.
TEST_F(PricingLookups, TheCF4RulesApplyToMembersAdmittedSinceTheStart) {
  // membershipAsked counts runs of CheckIfValidPHICPatient: an empty or all-blank start leaves
  // membership alone to decide, and a start after the admission day answers false without asking.
  const struct {
    const char* start;
    const char* idNum;
    bool required;
    int membershipAsked;
  } cases[] = {
      {"", demo::kPhilHealthMember, true, 1},
      {"", "2612001", false, 1},
      {"   ", demo::kPhilHealthMember, true, 1},
      // admitted 2026-12-10 23:30: the start day itself counts
      {demo::kCF4Start, demo::kPhilHealthMember, true, 1},
      {"2026-12-10 ", demo::kPhilHealthMember, true, 1},
      {"2026-12-11", demo::kPhilHealthMember, false, 0},
      {"2026-12-01", "2612001", false, 1},
      // the visit (ending in "B") is found among the out-patients: 2026-12-12
      {"2026-12-12", demo::kOutPatientVisit, false, 1},
      {"2026-12-13", demo::kOutPatientVisit, false, 0},
      {"2026-12-01", "NO-SUCH", false, 0},
  };
  // Wrapped once for the whole table; runs_ is reset before each case so the count is per case.
  countRuns("STATION..CheckIfValidPHICPatient");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " / " + c.idNum);
    setCF4Start(QString::fromLatin1(c.start));
    runs_ = 0;
    EXPECT_EQ(IsCF4Required(QString::fromLatin1(c.idNum)), c.required);
    EXPECT_EQ(runs_, c.membershipAsked);
  }
  // With this membership row the out-patient visit, false with the same start in the table, now
  // counts as required.
  conn().execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientMembership (IdNum, Membership) VALUES (?, ?)"),
                 {demo::kOutPatientVisit, "INDIGENT"});
  setCF4Start(QStringLiteral("2026-12-12"));
  EXPECT_TRUE(IsCF4Required(demo::kOutPatientVisit));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// A failing statement: the lookups the nurse is told about show the error
// box and answer their default; the package test answers False quietly;
// the others pass the error on, showing nothing.
TEST_F(PricingLookups, ErrorsAreShownOrPassedOnAsEachLookupSays) {
  // kShown shows one error box and answers false, kQuiet answers false with no box, kPassedOn
  // throws db::Error and shows nothing.
  enum Rule { kShown, kQuiet, kPassedOn };
  const struct {
    const char* what;
    std::function<bool()> lookup;  // the answer after a shown or quiet error
    Rule rule;
  } cases[] = {
      {"IsRevenueDRCRP", [] { return IsRevenueDRCRP("PF"); }, kShown},
      {"IsPNF", [] { return IsPNF(demo::kInStockDrug); }, kShown},
      {"IsPharmacyRevenue", [] { return IsPharmacyRevenue("PH"); }, kShown},
      {"IsCF4Required", [] { return IsCF4Required(demo::kPhilHealthMember); }, kShown},
      {"IsValidPHICPatient", [] { return IsValidPHICPatient(demo::kPhilHealthMember); }, kShown},
      {"HasPatientPackage", [] { return HasPatientPackage(db::Value("2612008")); }, kQuiet},
      {"GetARCode", [] { return !GetARCode("PH", "TAV", "1").isEmpty(); }, kPassedOn},
      {"GetRoomClassification", [] { return !GetRoomClassification("NB-102").isEmpty(); }, kPassedOn},
      {"ConfirmItemPostedToday", [] { return ConfirmItemPostedToday("2612001", "M0001", "PH"); }, kPassedOn},
      {"GetLocationInventoryType", [] { return !GetLocationInventoryType("21").isEmpty(); }, kPassedOn},
      {"GetDoctorRate", [] { return GetDoctorRate("D002", "A") != 0; }, kPassedOn},
      {"HasDoctorBillRate", [] { return HasDoctorBillRate("D002"); }, kPassedOn},
      {"GetOPDRateType", [] { return !GetOPDRateType("2612009B").isEmpty(); }, kPassedOn},
      {"GetTambrelRateLetter", [] { return !GetTambrelRateLetter("2612001", "I", "NB-102").isEmpty(); }, kPassedOn},
      {"IsOtherRevenuePRC", [] { return IsOtherRevenuePRC("NR001"); }, kPassedOn},
      {"GetRevenueLocation", [] { return GetRevenueLocation("CS"); }, kPassedOn},
      {"GetInventorySwitch89", [] { return GetInventorySwitch89(); }, kPassedOn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui::MessageBox::clearShown();
    // Set before each case and checked after it, so a failing lookup is shown never to change the
    // revenue location.
    gRevenueLocation = QStringLiteral("20");
    // The failure is armed just before the lookup and cleared after it, so the checks that follow
    // and the next case run normally.
    conn().failStatement(1);
    if (c.rule == kPassedOn) {
      EXPECT_THROW(c.lookup(), db::Error);
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    } else {
      // Shown and quiet failures both answer false, including for lookups whose success here would
      // answer true.
      EXPECT_FALSE(c.lookup());
      if (c.rule == kShown) {
        ASSERT_EQ(ui::MessageBox::shown().size(), 1);
        // The box must be the one the base fixture expects for an injected failure.
        EXPECT_EQ(ui::MessageBox::last(), injectedFailureBox());
      } else {
        EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
      }
    }
    conn().failStatement(0);
    EXPECT_EQ(gRevenueLocation, "20");
  }
}

// Codes and names reach the statements as bound values: an apostrophe is
// stored and found as typed, and breaks nothing.
TEST_F(PricingLookups, AnApostropheInACodeIsFoundAsTyped) {
  // Apostrophes are doubled inside these SQL literals, so the stored codes hold one apostrophe
  // each, such as 2'1 and C'S.
  conn().execute(
      QStringLiteral("INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType) "
                     "VALUES ('2''1', 'O''NEIL STOCK ROOM', 'C')"));
  conn().execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, "
                     "StockCardRevenueID) VALUES ('C''S', 'O''NEIL SUPPLIES', '2''1', 'P', 'PH')"));
  conn().execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoARCode (RevenueID, WardID, TransKind, ARCode) "
                     "VALUES ('C''S', 'TAV', '1', 'AR''1')"));
  conn().execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctorBill (DoctorID, RateClass, Amount, Status) "
                     "VALUES ('D''01', 'A', 700, 1)"));
  // The new revenue C'S points at location 2'1, which the next lookup must find again.
  EXPECT_TRUE(GetRevenueLocation("C'S"));
  EXPECT_EQ(gRevenueLocation, "2'1");
  EXPECT_EQ(GetLocationInventoryType("2'1"), "C");
  EXPECT_EQ(GetARCode("C'S", "TAV", "1"), "AR'1");
  EXPECT_TRUE(IsRevenueDRCRP("C'S"));
  EXPECT_TRUE(IsPharmacyRevenue("C'S"));
  EXPECT_TRUE(HasDoctorBillRate("D'01"));
  EXPECT_EQ(GetDoctorRate("D'01", "A"), 700.0);
  // Text shaped like an extra SQL condition is bound as a plain code, finds no row and answers
  // false.
  EXPECT_FALSE(IsPNF("X' OR '1'='1"));
  EXPECT_FALSE(HasPatientPackage(db::Value("' OR 1=1 --")));
  // None of these lookups with apostrophes raises an error box.
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

}  // namespace
