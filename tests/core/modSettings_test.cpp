/*
 * Tests LoadSettings, which reads the first row of the hospital and ward records into the g
 * globals and the station setup into the shared gParameters. The Settings fixture writes values
 * straight into the tables and, in TearDown, checks that no load ever showed a message. The
 * flags() table pairs each column with the global it fills, so tests can loop over every flag. The
 * tests show that flags and numbers fall back to false or 0 when a value is NULL, unreadable or
 * cannot be fetched, while texts, dates, doubles and Bygeneric keep the value of the previous
 * load.
 */
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/modSettings.h"
#include "hospitaldb/DemoHospital.h"
#include "support/HospitalTest.h"

namespace {

// Holds a reference to the global, so a loop can read what the loader wrote without naming each
// variable.
struct FlagField {
  const char* table;
  const char* field;
  bool& variable;
};

const char* const kHospital = "PATIENT_DATA..tbHospitalInfo";
const char* const kWard = "STATION..tbNursing_Settings";

// Every flag of both records but Bygeneric, which is never reset.
const std::vector<FlagField>& flags() {
  // Built once on first call; each entry's table decides which record the flag belongs to.
  static const std::vector<FlagField> all = {
      {kHospital, "IsNursePrint", gIsNursePrint},
      {kHospital, "IsLBDirectCharging", gIsLBDirectCharging},
      {kHospital, "IsXRDirectCharging", gIsXRDirectCharging},
      {kHospital, "IsUSDirectCharging", gIsUSDirectCharging},
      {kHospital, "IsCTDirectCharging", gIsCTDirectCharging},
      {kHospital, "IsHSDirectCharging", gIsHSDirectCharging},
      {kHospital, "IsShowAmount", gIsShowAmount},
      {kHospital, "IsPrintChargeSlip", gIsPrintChargeSlip},
      {kHospital, "IsCutoffClearance", gIsCutoffClearance},
      {kHospital, "IsValidateRoomTransfer", gIsValidateRoomTransfer},
      {kHospital, "IsAllowRoomTransferWithPendingRequest", gIsAllowRoomTransferWithPendingRequest},
      {kHospital, "ISAllowTAVOPostChargesIfCashBasis", gISAllowTAVOPostChargesIfCashBasis},
      {kHospital, "IsAllowSupervisorCodeForCancellationOfCharges", gIsAllowSupervisorCodeForCancellationOfCharges},
      {kHospital, "IsAllowPostReturnMedicinesInNursery", gIsAllowPostReturnMedicinesInNursery},
      {kHospital, "IsAllowClinicalAssessmentWithoutValidation", gIsAllowClinicalAssessmentWithoutValidation},
      {kHospital, "IsAllowEntryOfReasonForCancellation", gIsAllowEntryOfReasonForCancellation},
      {kHospital, "IsAllowByPassClinicalDepartmentCashBasis", gIsAllowByPassClinicalDepartmentCashBasis},
      {kHospital, "isallowopenclosetank", gisallowopenclosetank},
      {kHospital, "isstat", gisstat},
      {kHospital, "AllowZeroOnHand", gAllowZeroOnHand},
      {kHospital, "islistcost", gislistcost},
      {kHospital, "isCompanyPrice", gisCompanyPrice},
      {kHospital, "isAllowEditAmount", gisAllowEditAmount},
      {kHospital, "AllowViewLabVerifiedResult", gAllowViewLabVerifiedResult},
      {kHospital, "isClearFinalDiag", gisClearFinalDiag},
      {kHospital, "blnRequireRadioReason", gblnRequireRadioReason},
      {kHospital, "UseICDNurseDischarge", gUseICDNurseDischarge},
      {kHospital, "RequireNurseMedicalFee", gRequireNurseMedicalFee},
      {kHospital, "IsAllowBillingCheckListEntry", gIsAllowBillingCheckListEntry},
      {kHospital, "MultipleDxNurseCaseRate", gMultipleDxNurseCaseRate},
      {kHospital, "RequireCaseRateTag", gRequireCaseRateTag},
      {kHospital, "EnableSaveButtonDischargeOrder", gEnableSaveButtonDischargeOrder},
      {kHospital, "HighAlert", gHighAlert},
      {kHospital, "IsAutoSavingOfDischargeOrderDateTime", gIsAutoSavingOfDischargeOrderDateTime},
      {kHospital, "IsAllowNurseToDischarge", gIsAllowNurseToDischarge},
      {kWard, "TAVONoPreprinted", gTAVONoPreprinted},
      {kWard, "ValidateUnusedMedClearance", gValidateUnusedMedClearance},
      {kWard, "isAllowNewBornEntry", gisAllowNewBornEntry},
      {kWard, "ShowPrecautions", gShowPrecautions},
      {kWard, "DOrderCaseRate", gDOrderCaseRate},
      {kWard, "AdmMedsAdvQty", gAdmMedsAdvQty},
      {kWard, "NoRoomTransfer", gNoRoomTransfer},
      {kWard, "NoRequestingAfterFinalNotice", gNoRequestingAfterFinalNotice},
      {kWard, "PrintPHCSRequest", gPrintPHCSRequest},
      {kWard, "AppendDrugDescCharge", gAppendDrugDescCharge},
      {kWard, "NurseResultDispositionOnly", gNurseResultDispositionOnly},
      {kWard, "PHICOneDay", gPHICOneDay},
      {kWard, "AutoBillingDate", gAutoBillingDate},
      {kWard, "EditVSByAuthor", gEditVSByAuthor},
      {kWard, "VSAllowINC", gVSAllowINC},
      {kWard, "AllowEditDeleteVitalSigns", gAllowEditDeleteVitalSigns},
  };
  return all;
}

class Settings : public HospitalTest {
 protected:
  // Table and column names come from the constants above, never from data.
  void set(const char* table, const char* field, const db::Value& value) {
    // Has no WHERE clause, so every row of the table is updated, not only the one the loader
    // reads.
    conn().execute(QStringLiteral("UPDATE %1 SET %2 = ?").arg(QLatin1String(table), QLatin1String(field)), {value});
  }
  void setHospital(const char* field, const db::Value& value) { set(kHospital, field, value); }
  void setWard(const char* field, const db::Value& value) { set(kWard, field, value); }
  void setAllFlags(const db::Value& value) {
    for (const FlagField& f : flags()) set(f.table, f.field, value);
  }
  void setupRow(const char* field, const char* value) {
    // Delete, then insert, so each Field has exactly one row, always with status '1'.
    conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), {field});
    conn().execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')"),
                   {field, value});
  }
  void TearDown() override {
    // Runs before the base TearDown, while the message box record still holds this test's
    // messages.
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "loading the settings never shows a message";
    HospitalTest::TearDown();
  }
};

TEST_F(Settings, LoadsTheDemoHospitalAndWardRecordsAndTheStationSetup) {
  LoadSettings();
  EXPECT_EQ(gCompany, hospitaldb::demo::kCompany);
  EXPECT_EQ(gAddress1, hospitaldb::demo::kAddress);
  EXPECT_EQ(gMTSServerName, hospitaldb::demo::kServerName);
  EXPECT_EQ(gPhoneNum, hospitaldb::demo::kPhone);
  EXPECT_EQ(gClientName, hospitaldb::demo::kClientSite);
  EXPECT_FALSE(gBygeneric);
  EXPECT_TRUE(gIsNursePrint);
  EXPECT_TRUE(gIsShowAmount);
  EXPECT_FALSE(gisAllowEditAmount);
  EXPECT_DOUBLE_EQ(gCashStatRate, 1.3);
  EXPECT_DOUBLE_EQ(gchargeStatRate, 1.3);
  EXPECT_EQ(gCutoffClearanceTime, QDateTime(QDate(1900, 1, 1), QTime(17, 0)));
  EXPECT_TRUE(gisAllowNewBornEntry);
  EXPECT_FALSE(gNoRequestingAfterFinalNotice);
  EXPECT_EQ(gAssessmentMaxItems, 20);
  ASSERT_NE(gParameters, nullptr);
  EXPECT_EQ(gParameters->SystolicMax(), 300);
  EXPECT_TRUE(gParameters->ReqHeadCircum());
}

// A misspelt field in the settings lists would load nothing and say nothing.
TEST_F(Settings, EveryListedFieldIsAColumnOfItsTable) {
// Expands each entry of the settings X-macros to its third argument, the column name, and is
// undefined right after, so only those column names reach the lists.
#define FIELD_OF(type, name, field, ...) field,
  const struct {
    const char* table;
    std::vector<const char*> fields;
  } records[] = {
      {kHospital, {NURSERY_HOSPITAL_SETTINGS(FIELD_OF)}},
      {kWard, {NURSERY_WARD_SETTINGS(FIELD_OF)}},
  };
#undef FIELD_OF
  for (const auto& record : records) {
    const db::Recordset rs = conn().query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(record.table)));
    for (const char* field : record.fields)
      EXPECT_TRUE(rs.hasField(QLatin1String(field))) << record.table << " has no field " << field;
  }
}

TEST_F(Settings, EachFlagFollowsItsOwnField) {
  for (const FlagField& on : flags()) {
    // One load per entry: all flags off, only this one on, then every flag is checked. Entries are
    // matched by address, so the check does not depend on field names.
    setAllFlags(0);
    set(on.table, on.field, 1);
    LoadSettings();
    for (const FlagField& f : flags())
      EXPECT_EQ(f.variable, &f == &on) << f.field << " with only " << on.field << " on";
  }
}

// A flag that was true must turn false when its column becomes NULL on a later load, not keep its
// old value.
TEST_F(Settings, NullFlagsAreFalseAfterEveryLoad) {
  setAllFlags(1);
  LoadSettings();
  for (const FlagField& f : flags()) ASSERT_TRUE(f.variable) << f.field;
  setAllFlags(db::Value());
  LoadSettings();
  for (const FlagField& f : flags()) EXPECT_FALSE(f.variable) << f.field << " NULL on a reload";
}

// After a full load, NULLs clear the bool flags and the integers to false and 0, while ClientName,
// Company, PhoneNum, the doubles, the date and Bygeneric keep their earlier values. For example,
// CashStatRate stays 1.5 and chargeStatRate stays at the demo value of 1.3.
TEST_F(Settings, UnreadableValuesKeepTextsDatesDoublesAndBygenericButClearFlagsAndNumbers) {
  setHospital("ClientName", "KEV");
  setHospital("Bygeneric", 1);
  setHospital("isAllowEditAmount", 1);
  setHospital("PSIOxygenComputationType", 1);
  setHospital("CashStatRate", 1.5);
  setHospital("CutoffClearanceTime", "1900-01-01 18:00:00");
  LoadSettings();
  ASSERT_EQ(gClientName, "KEV");
  ASSERT_TRUE(gBygeneric);
  ASSERT_TRUE(gisAllowEditAmount);
  ASSERT_EQ(gPSIOxygenComputationType, 1);

  for (const char* field : {"Company", "ClientName", "Bygeneric", "isAllowEditAmount", "PSIOxygenComputationType",
                            "CashStatRate", "chargeStatRate", "CutoffClearanceTime", "PhoneNum"})
    setHospital(field, db::Value());
  setWard("AssessmentMaxItems", db::Value());
  LoadSettings();
  EXPECT_EQ(gClientName, "KEV") << "the site code read before stands";
  EXPECT_EQ(gCompany, hospitaldb::demo::kCompany);
  EXPECT_EQ(gPhoneNum, hospitaldb::demo::kPhone);
  EXPECT_TRUE(gBygeneric) << "the drug picker chosen at start-up stands";
  EXPECT_FALSE(gisAllowEditAmount);
  EXPECT_EQ(gPSIOxygenComputationType, 0);
  EXPECT_EQ(gAssessmentMaxItems, 0);
  EXPECT_DOUBLE_EQ(gCashStatRate, 1.5);
  EXPECT_DOUBLE_EQ(gchargeStatRate, 1.3);
  EXPECT_EQ(gCutoffClearanceTime, QDateTime(QDate(1900, 1, 1), QTime(18, 0)));

  // An unreadable date is no better than a NULL one.
  setHospital("CutoffClearanceTime", "five o'clock");
  LoadSettings();
  EXPECT_EQ(gCutoffClearanceTime, QDateTime(QDate(1900, 1, 1), QTime(18, 0)));
}

// On a first load, NULLs leave the values at their initial state: an empty name, false and 0.
TEST_F(Settings, NullsOnTheFirstLoadLeaveTheStartUpValues) {
  setHospital("ClientName", db::Value());
  setHospital("Bygeneric", db::Value());
  setHospital("CashStatRate", db::Value());
  LoadSettings();
  EXPECT_EQ(gClientName, "");
  EXPECT_FALSE(gBygeneric);
  EXPECT_DOUBLE_EQ(gCashStatRate, 0);
}

// The cases show that out-of-range values give 0 rather than wrapping: 40000 and 32768 both become
// 0. Numeric text is parsed, and halves round to even, so 20.5 gives 20 and 21.5 gives 22.
TEST_F(Settings, SixteenBitNumbersOutOfRangeOrUnreadableAreZero) {
  struct Case {
    db::Value stored;
    qint16 loaded;
  } cases[] = {
      {20, 20},   {40000, 0}, {32767, 32767}, {32768, 0}, {-32768, -32768},
      {"35", 35}, {"abc", 0}, {20.5, 20},     {21.5, 22}, {db::Value(), 0},
  };
  for (const Case& c : cases) {
    // Preset to a value no case expects, so a load that left the variable untouched would fail the
    // check.
    gAssessmentMaxItems = 99;  // as an earlier load left it
    // An engine that types its columns refuses a text that is no number:
    // such a value can never be read there.
    try {
      setWard("AssessmentMaxItems", c.stored);
    } catch (const db::Error&) {
      continue;
    }
    LoadSettings();
    EXPECT_EQ(gAssessmentMaxItems, c.loaded) << c.stored.toString().toStdString();
  }
}

// The extra rows come after the demo row, and the loader takes only the first row of each table.
TEST_F(Settings, OnlyTheFirstRowOfARecordIsRead) {
  conn().execute(
      QStringLiteral("INSERT INTO PATIENT_DATA..tbHospitalInfo (Company, ClientName, IsNursePrint) "
                     "VALUES ('SECOND HOSPITAL', 'ZUV', 0)"));
  conn().execute(QStringLiteral("INSERT INTO STATION..tbNursing_Settings (AssessmentMaxItems) VALUES (5)"));
  LoadSettings();
  EXPECT_EQ(gCompany, hospitaldb::demo::kCompany);
  EXPECT_EQ(gClientName, hospitaldb::demo::kClientSite);
  EXPECT_TRUE(gIsNursePrint);
  EXPECT_EQ(gAssessmentMaxItems, 20);
}

TEST_F(Settings, FailingHospitalQueryLeavesItsFlagsOffAndStillLoadsTheRest) {
  setHospital("ClientName", "KEV");
  LoadSettings();
  ASSERT_TRUE(gIsNursePrint);
  // The hospital flags and numbers drop to off and 0, but its texts keep the previous load, and
  // the ward record and station setup still load.
  conn().failStatement(1);  // the hospital record's query
  LoadSettings();
  EXPECT_FALSE(gIsNursePrint);
  EXPECT_FALSE(gIsShowAmount);
  EXPECT_EQ(gPSIOxygenComputationType, 0);
  EXPECT_EQ(gClientName, "KEV");
  EXPECT_EQ(gCompany, hospitaldb::demo::kCompany);
  EXPECT_TRUE(gisAllowNewBornEntry) << "the ward record still loads";
  EXPECT_EQ(gAssessmentMaxItems, 20);
  ASSERT_NE(gParameters, nullptr);
  EXPECT_TRUE(gParameters->ReqHeadCircum()) << "the station setup still loads";
}

// Without the ward table, its flags are off and AssessmentMaxItems is 0, while the hospital record
// and the setup row SystolicMax 180 still apply.
TEST_F(Settings, MissingWardTableLeavesItsFlagsOffAndStillLoadsTheRest) {
  setupRow("SystolicMax", "180");
  LoadSettings();
  ASSERT_TRUE(gisAllowNewBornEntry);
  conn().executeScript(QStringLiteral("DROP TABLE STATION..tbNursing_Settings"));
  LoadSettings();
  EXPECT_FALSE(gisAllowNewBornEntry);
  EXPECT_FALSE(gShowPrecautions);
  EXPECT_EQ(gAssessmentMaxItems, 0);
  EXPECT_TRUE(gIsNursePrint);
  EXPECT_EQ(gParameters->SystolicMax(), 180);
}

// An empty hospital table gives the same result as a failing query: flags off, texts kept, ward
// record unaffected.
TEST_F(Settings, EmptyRecordLoadsLikeAFailingOne) {
  LoadSettings();
  conn().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
  LoadSettings();
  EXPECT_FALSE(gIsNursePrint);
  EXPECT_EQ(gCompany, hospitaldb::demo::kCompany);
  EXPECT_TRUE(gisAllowNewBornEntry);
}

// The new table lacks ShowPrecautions, which goes false although preset true, while the two
// columns present still load.
TEST_F(Settings, MissingFieldAffectsOnlyItsOwnVariable) {
  conn().executeScript(
      QStringLiteral("DROP TABLE STATION..tbNursing_Settings;"
                     "CREATE TABLE STATION.tbNursing_Settings (TAVONoPreprinted INTEGER, AssessmentMaxItems INTEGER);"
                     "INSERT INTO STATION.tbNursing_Settings VALUES (1, 12);"));
  gShowPrecautions = true;
  LoadSettings();
  EXPECT_TRUE(gTAVONoPreprinted);
  EXPECT_EQ(gAssessmentMaxItems, 12);
  EXPECT_FALSE(gShowPrecautions);
}

// The result is the ward column OR a setup row of "1": ward 0 with setup "1" gives true, and ward
// 1 gives true either way.
TEST_F(Settings, StationSetupCanStopRequestsAfterTheFinalNotice) {
  struct Case {
    int ward;
    const char* setup;
    bool expected;
  } cases[] = {
      {0, "1", true},
      {0, "0", false},
      {1, "0", true},
      {1, "1", true},
  };
  for (const Case& c : cases) {
    setWard("NoRequestingAfterFinalNotice", c.ward);
    setupRow("NoChargesAfterDOrder", c.setup);
    LoadSettings();
    EXPECT_EQ(gNoRequestingAfterFinalNotice, c.expected) << "ward " << c.ward << ", setup " << c.setup;
  }
}

// The unreadable SystolicMax does not throw. MaxRespiratoryRate also stays at its default 100
// rather than the 80 written, so that value is not applied either.
TEST_F(Settings, FailingStationSetupIsIgnoredAndKeepsWhatLoaded) {
  setupRow("DiastolicMin", "60");
  setupRow("SystolicMax", "high");
  setupRow("MaxRespiratoryRate", "80");
  EXPECT_NO_THROW(LoadSettings());
  EXPECT_TRUE(gIsNursePrint);
  ASSERT_NE(gParameters, nullptr);
  EXPECT_EQ(gParameters->SystolicMax(), 300);
  EXPECT_EQ(gParameters->MaxRespiratoryRate(), 100);
}

TEST_F(Settings, WithoutAConnectionNothingFailsAndFlagsAreOff) {
  LoadSettings();
  // Resetting gCurrentUser removes the connection that LoadSettings would read through.
  gCurrentUser.reset();
  EXPECT_NO_THROW(LoadSettings());
  EXPECT_FALSE(gIsNursePrint);
  EXPECT_EQ(gAssessmentMaxItems, 0);
  EXPECT_EQ(gCompany, hospitaldb::demo::kCompany);
  ASSERT_NE(gParameters, nullptr);
  EXPECT_EQ(gParameters->SystolicMax(), 300) << "defaults are in place even when the setup cannot be read";
}

// gParameters keeps the same address across loads, so a pointer taken earlier sees the reloaded
// SystolicMax of 190.
TEST_F(Settings, AReloadIsSeenByEveryReaderAtOnce) {
  LoadSettings();
  const clsParameters* shared = gParameters.get();
  setHospital("IsShowAmount", 0);
  setupRow("SystolicMax", "190");
  LoadSettings();
  EXPECT_FALSE(gIsShowAmount);
  EXPECT_EQ(gParameters.get(), shared) << "the one instance is reloaded, not replaced";
  EXPECT_EQ(shared->SystolicMax(), 190);
}

}  // namespace
