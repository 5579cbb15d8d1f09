/*
 * Checks how clsParameters fills its properties from the rows of STATION..tbNurseSetup. Each load
 * first puts every property back to its default, then reads only rows with status '1', in order,
 * matching keys exactly. Flags move off their default only on exactly '1' or '0', text takes any
 * non-empty value, and numbers accept trimmed decimals with banker's rounding; a bad number throws
 * db::Error and stops the load at its row. One table of properties lets the same checks run over
 * every key, all through the shared instance that Parameters() creates and gParameters holds.
 */
#include <gtest/gtest.h>
#include <QMap>

#include <functional>

#include "core/Globals.h"
#include "core/clsParameters.h"
#include "db/Error.h"
#include "support/HospitalTest.h"

namespace {

// A station setup the test writes row by row, in the order the server
// returns them.
class StationSetup : public HospitalTest {
 protected:
  // Empties the table after the base set-up, so each test starts from no setup at all and every
  // property it does not write stays at its default.
  void SetUp() override {
    HospitalTest::SetUp();
    conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
  }
  // Status defaults to "1", the only status the loader reads. Values are bound as parameters, so a
  // NULL db::Value or a quote as in O'B reaches the row as it is.
  void add(const db::Value& field, const db::Value& value, const QString& status = QStringLiteral("1")) {
    conn().execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, ?)"),
                   {field, value, status});
  }
  // Reloads the shared instance from the table as it is now and hands it back; each call repeats
  // the whole load, so a test may call it again after changing rows.
  clsParameters& load() {
    Parameters().LoadParameters();
    return *gParameters;
  }
};

// Every property: its key, its default and a value that is not the default,
// read back as text so that one table covers the four kinds.
struct Property {
  const char* key;
  // Reads one property and turns it into text with the overload of text() that matches the
  // getter's return type.
  std::function<QString(const clsParameters&)> get;
  QString byDefault;
  QString setTo;     // written to the table
  QString readBack;  // what the property then says
};

// Flags print as "True" or "False", numbers in decimal and text unchanged, so one string
// comparison covers every kind.
QString text(bool b) {
  return b ? QStringLiteral("True") : QStringLiteral("False");
}
QString text(qint32 n) {
  return QString::number(n);
}
QString text(const QString& s) {
  return s;
}

// Pastes the getter's name into a capture-free lambda that calls it and formats the result. The
// key is the table's spelling, which can differ from the getter, as CSlipFormat for
// NewCSlipFormat.
#define PROPERTY(key, getter, byDefault, setTo, readBack)                                    \
  Property {                                                                                 \
    key, [](const clsParameters& p) { return text(p.getter()); }, byDefault, setTo, readBack \
  }

// Built once on first call and returned by reference, so every caller sees the same entries at the
// same addresses; the one-key-at-a-time test relies on this to find the changed entry. Default-off
// flags are written as "1" and default-on flags as "0", so each write moves its property.
const std::vector<Property>& properties() {
  static const std::vector<Property> all = {
      PROPERTY("TAVOShowStocksMonitoring", ShowStocksMonitoring, "False", "1", "True"),
      PROPERTY("TAVUseBFileFixRate", UseBFileFixRate, "False", "1", "True"),
      PROPERTY("BirCSlipFormat", BirCSlipFormat, "", "0000000", "0000000"),
      PROPERTY("FifteenCSlipFormat", FifteenCSlipFormat, "False", "1", "True"),
      PROPERTY("CSlipFormat", NewCSlipFormat, "", "C-00000", "C-00000"),
      PROPERTY("DiastolicMin", DiastolicMin, "50", "40", "40"),
      PROPERTY("SystolicMax", SystolicMax, "300", "180", "180"),
      PROPERTY("AskForHAMADetails", AskForHAMADetails, "False", "1", "True"),
      PROPERTY("CF4RequireStart", RequireCF4Start, "", "2026-01-01", "2026-01-01"),
      PROPERTY("AskForReasonTransfer", AskForReasonTransfer, "False", "1", "True"),
      PROPERTY("NoPNFByPass", NoPNFByPass, "False", "1", "True"),
      PROPERTY("CheckPNF", CheckPNF, "False", "1", "True"),
      PROPERTY("TestServerIP", TestServer, "", "NURSERY-TEST", "NURSERY-TEST"),
      PROPERTY("LiveServerIP", LiveServer, "", "NURSERY-DB", "NURSERY-DB"),
      PROPERTY("HideServerIP", HideServerIP, "False", "1", "True"),
      PROPERTY("PipeOXNoInitialCharge", PipeOXNoInitialCharge, "False", "1", "True"),
      PROPERTY("MaxRespiratoryRate", MaxRespiratoryRate, "100", "80", "80"),
      PROPERTY("TAVOHideExtraMeal", HideExtraMeal, "False", "1", "True"),
      PROPERTY("DcrOrderValidateCF4", DcrOrderValidateCF4, "False", "1", "True"),
      PROPERTY("TAVOPrintCF4", NursePrintCF4, "False", "1", "True"),
      PROPERTY("NurseHas3rd4thDxFields", Has3rd4thDxFields, "False", "1", "True"),
      PROPERTY("LabTabularSelection", LabTabularSelection, "False", "1", "True"),
      PROPERTY("TAVOShowCF4", ShowCF4, "False", "1", "True"),
      PROPERTY("HistoricalUseLabFormat", HistoricalUseLabFormat, "False", "1", "True"),
      PROPERTY("TAVOAssessmentRemarksPerColumn", AssessmentRemarksPerColumn, "False", "1", "True"),
      PROPERTY("TAVOReqNewBornLength", ReqNewBornLength, "True", "0", "False"),
      PROPERTY("TAVOReqNewBornWeight", ReqNewBornWeight, "True", "0", "False"),
      PROPERTY("TAVOReqRoomNewBornEntry", ReqRoomNewBornEntry, "False", "1", "True"),
      PROPERTY("TAVOReqAbdCircum", ReqAbdCircum, "True", "0", "False"),
      PROPERTY("TAVOReqChestCircum", ReqChestCircum, "True", "0", "False"),
      PROPERTY("TAVOReqHeadCircum", ReqHeadCircum, "True", "0", "False"),
      PROPERTY("RadioPortableAmount", PortableAmount, "100", "40000", "40000"),
      PROPERTY("TAVOOXTankItemCode", OXTankItemCode, "", "OX-TANK-01", "OX-TANK-01"),
      PROPERTY("NurseHideCSPHRequestAmt", HideCSPHRequestAmt, "False", "1", "True"),
      PROPERTY("TAVODontAllowINCPackage", DontAllowINCPackage, "False", "1", "True"),
      PROPERTY("TAVOHMORateByRoomClass", HMORateByRoomClass, "False", "1", "True"),
      PROPERTY("EnableTAVOHMORate", EnableHMORate, "False", "1", "True"),
      PROPERTY("NoChargesAfterDOrder", NoChargesAfterDOrder, "False", "1", "True"),
      PROPERTY("ChkUnpaidAssessDOrder", ChkUnpaidAssessDOrder, "False", "1", "True"),
      PROPERTY("ClinAssessRequireDx", ClinAssessRequireDx, "False", "1", "True"),
      PROPERTY("TAVODontRequireVSTemp", DontRequireVSTemp, "False", "1", "True"),
      PROPERTY("TAVODontRequireVSBP", DontRequireVSBP, "False", "1", "True"),
      PROPERTY("HidePackageItemPrice", HidePackageItemPrice, "False", "1", "True"),
      PROPERTY("DontMixPackages", DontMixPackages, "False", "1", "True"),
      PROPERTY("OnlyShowPackageCSlip", OnlyShowPackageCSlip, "False", "1", "True"),
      PROPERTY("NoDirectReturnSupplies", NoDirectReturnSupplies, "False", "1", "True"),
      PROPERTY("DisableRoomTransferNotice", DisableRoomTransferNotice, "False", "1", "True"),
      PROPERTY("NoPackageRevoke", NoPackageRevoke, "False", "1", "True"),
      PROPERTY("NoPackageItemExclude", NoPackageItemExclude, "False", "1", "True"),
      PROPERTY("TAVOGetMotherName", GetMotherName, "False", "1", "True"),
      PROPERTY("MultiCancel", MultiCancel, "False", "1", "True"),
      PROPERTY("InventoryRoomClassRate", InventoryRoomClassRate, "False", "1", "True"),
      PROPERTY("AllowPrintHCPDraft", AllowPrintHCPDraft, "False", "1", "True"),
      PROPERTY("NewDischargeMedication", NewDischargeMedication, "False", "1", "True"),
      PROPERTY("DisablePackageIfNotTagged", DisablePackageIfNotTagged, "False", "1", "True"),
      PROPERTY("ShowNewFormatIncomeReport", ShowNewFormatIncomeReport, "False", "1", "True"),
      PROPERTY("DisableAutoUCaseHBPS", DisableAutoUCaseHBPS, "False", "1", "True"),
      PROPERTY("EnablePulmoResultPrint", EnablePulmoResultPrint, "False", "1", "True"),
      PROPERTY("TAVOShowReprintLab", ShowReprintLab, "False", "1", "True"),
      PROPERTY("DisableLBCancellation", DisableLBCancellation, "False", "1", "True"),
      PROPERTY("TAVOClinicalAssessmentRateByAccomodation", ClinicalAssessmentRateByAccomodation, "True", "0", "False"),
      PROPERTY("TAVOClinicalAssessmentRate", ClinicalAssessmentRate, "A", "C", "C"),
      PROPERTY("ShowNRMealDoctors", NRMealDoctors, "False", "1", "True"),
      PROPERTY("TAVOEnableCashAssessmentForAll", EnableCashAssessmentForAll, "False", "1", "True"),
      PROPERTY("TAVOSupervisorEditAmountPostCharge", SupervisorEditAmountPostCharge, "False", "1", "True"),
      PROPERTY("TAVOShowDosagePostMedicines", ShowDosagePostMedicines, "False", "1", "True"),
      PROPERTY("HideNewEntryButton", HideNewEntryButton, "False", "1", "True"),
  };
  return all;
}

#undef PROPERTY

// Checks every property against its default, tagging a failure with the key and the cause given.
void expectDefaults(const clsParameters& p, const char* why) {
  for (const Property& prop : properties()) EXPECT_EQ(prop.get(p), prop.byDefault) << prop.key << ": " << why;
}

TEST_F(StationSetup, EmptyTableGivesEveryDefault) {
  expectDefaults(load(), "empty table");
}

// Each key is written twice with the value that would move it, once with status "0" and once with
// an empty QString status; neither row may be read.
TEST_F(StationSetup, RowsWithAnotherStatusAreNotRead) {
  for (const Property& prop : properties()) {
    add(prop.key, prop.setTo, QStringLiteral("0"));
    add(prop.key, prop.setTo, QString());
  }
  expectDefaults(load(), "status other than '1'");
}

// Has no SetUp of its own, so the table keeps what the base fixture provides and the demo ward's
// setup is what gets loaded.
class DemoStationSetup : public HospitalTest {};

// The demo ward switches on what it shows (the pulmonary results' print,
// the laboratory's historical print with the choice of one exam, the
// dosage of a medicine charged) and names its oxygen tank's item; every
// other key is listed at its default.
TEST_F(DemoStationSetup, ListsEveryKeyAtItsDefaultButWhatTheWardShows) {
  // Keys the demo ward sets, with what they read; shown.value falls back to the default for every
  // key not listed.
  const QMap<QString, QString> shown = {{"EnablePulmoResultPrint", "True"},
                                        {"LabTabularSelection", "True"},
                                        {"HistoricalUseLabFormat", "True"},
                                        {"TAVOShowDosagePostMedicines", "True"},
                                        {"TAVOOXTankItemCode", "OX002"}};
  Parameters().LoadParameters();
  for (const Property& prop : properties())
    EXPECT_EQ(prop.get(*gParameters), shown.value(QLatin1String(prop.key), prop.byDefault)) << prop.key;
}

TEST_F(StationSetup, EveryKeySetsItsOwnProperty) {
  // Stops the test unless the list holds 67 entries, so adding or dropping a property means
  // changing this count too.
  ASSERT_EQ(properties().size(), 67u);
  for (const Property& prop : properties()) add(prop.key, prop.setTo);
  const clsParameters& p = load();
  for (const Property& prop : properties()) EXPECT_EQ(prop.get(p), prop.readBack) << prop.key;
}

TEST_F(StationSetup, EachKeyAloneChangesOnlyItsProperty) {
  // Clears the table each round so only one row exists. The entry under test is found by address
  // rather than by key, because &prop == &changed compares elements of the same static vector.
  for (const Property& changed : properties()) {
    conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
    add(changed.key, changed.setTo);
    const clsParameters& p = load();
    for (const Property& prop : properties())
      EXPECT_EQ(prop.get(p), &prop == &changed ? prop.readBack : prop.byDefault)
          << prop.key << " after setting only " << changed.key;
  }
}

TEST_F(StationSetup, ReloadPutsRemovedSettingsBackToTheirDefaults) {
  // A first load moves every property. After the rows are removed, a second load must bring each
  // one back, which it can only do by resetting before it reads.
  for (const Property& prop : properties()) add(prop.key, prop.setTo);
  load();
  conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
  expectDefaults(load(), "reload after the rows were removed");
}

TEST_F(StationSetup, KeyMustMatchExactlyIncludingCaseAndBlanks) {
  // Differences in case, surrounding blanks and an inner blank each make a separate key, and none
  // of them may reach SystolicMax, whose default is 300.
  for (const char* key : {"systolicmax", "SYSTOLICMAX", "SystolicMax ", " SystolicMax", "Systolic Max"})
    add(key, "180");
  add("hideserverip", "1");
  add(db::Value(), "1");  // a NULL key
  const clsParameters& p = load();
  EXPECT_EQ(p.SystolicMax(), 300);
  EXPECT_FALSE(p.HideServerIP());
}

// Only a value equal to "1" moves a default-off flag. Leading or trailing blanks, a leading zero,
// "True", "Y" or "2" leave it off, while the integer 1 counts the same as the text.
TEST_F(StationSetup, DefaultOffFlagSwitchesOnOnlyWithExactlyOne) {
  struct Case {
    db::Value value;
    bool on;
  } cases[] = {
      {"1", true},     {"0", false},  {"", false},   {db::Value(), false}, {"Y", false}, {"True", false},
      {"true", false}, {" 1", false}, {"1 ", false}, {"01", false},        {"2", false}, {1, true},
  };
  for (const Case& c : cases) {
    conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
    add("HideServerIP", c.value);
    EXPECT_EQ(load().HideServerIP(), c.on) << "value \"" << c.value.toString().toStdString() << '"';
  }
}

// The mirror case: only "0" turns a default-on flag off; an empty value, NULL, "N", "False" or "
// 0" leave it on.
TEST_F(StationSetup, DefaultOnFlagSwitchesOffOnlyWithExactlyZero) {
  struct Case {
    db::Value value;
    bool on;
  } cases[] = {
      {"0", false}, {"1", true}, {"", true}, {db::Value(), true}, {"N", true}, {"False", true}, {" 0", true},
  };
  for (const Case& c : cases) {
    conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
    add("TAVOReqHeadCircum", c.value);
    EXPECT_EQ(load().ReqHeadCircum(), c.on) << "value \"" << c.value.toString().toStdString() << '"';
  }
}

// Rows are read in order, and a later row holding the default does not undo an earlier move: "0"
// then "1" leaves ReqHeadCircum off, and "1" then "0" leaves ShowCF4 on.
TEST_F(StationSetup, FlagOnceMovedFromItsDefaultStaysMovedWithinOneLoad) {
  add("TAVOReqHeadCircum", "0");
  add("TAVOReqHeadCircum", "1");
  add("TAVOShowCF4", "1");
  add("TAVOShowCF4", "0");
  const clsParameters& p = load();
  EXPECT_FALSE(p.ReqHeadCircum());
  EXPECT_TRUE(p.ShowCF4());
}

// Any non-empty value is taken as written, with blanks, case and quotes kept; an empty value or
// NULL leaves the default "A".
TEST_F(StationSetup, TextTakesANonEmptyValueUnchanged) {
  struct Case {
    db::Value value;
    QString rate;
  } cases[] = {
      {"C", "C"}, {"", "A"}, {db::Value(), "A"}, {" C ", " C "}, {"c", "c"}, {"O'B", "O'B"},
  };
  for (const Case& c : cases) {
    conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
    add("TAVOClinicalAssessmentRate", c.value);
    EXPECT_EQ(load().ClinicalAssessmentRate(), c.rate) << "value \"" << c.value.toString().toStdString() << '"';
  }
}

// Empty and NULL rows are skipped rather than clearing the text, so the last non-empty of
// LiveServerIP's three rows wins and TestServerIP keeps its one value.
TEST_F(StationSetup, LastNonEmptyTextRowWins) {
  add("LiveServerIP", "10.0.0.1");
  add("LiveServerIP", "NURSERY-DB");
  add("LiveServerIP", "");
  add("TestServerIP", "NURSERY-TEST");
  add("TestServerIP", db::Value());
  const clsParameters& p = load();
  EXPECT_EQ(p.LiveServer(), "NURSERY-DB");
  EXPECT_EQ(p.TestServer(), "NURSERY-TEST");
}

TEST_F(StationSetup, NumbersConvertWithBlanksAndBankersRounding) {
  struct Case {
    const char* key;
    db::Value value;
    std::function<qint32(const clsParameters&)> get;
    qint32 expected;
  } cases[] = {
      {"SystolicMax", "180", [](const clsParameters& p) { return p.SystolicMax(); }, 180},
      {"SystolicMax", "", [](const clsParameters& p) { return p.SystolicMax(); }, 300},
      {"SystolicMax", db::Value(), [](const clsParameters& p) { return p.SystolicMax(); }, 300},
      {"SystolicMax", " 180 ", [](const clsParameters& p) { return p.SystolicMax(); }, 180},
      {"DiastolicMin", "0", [](const clsParameters& p) { return p.DiastolicMin(); }, 0},
      {"MaxRespiratoryRate", "-5", [](const clsParameters& p) { return p.MaxRespiratoryRate(); }, -5},
      {"RadioPortableAmount", "150.5", [](const clsParameters& p) { return p.PortableAmount(); }, 150},
      {"RadioPortableAmount", "151.5", [](const clsParameters& p) { return p.PortableAmount(); }, 152},
      {"RadioPortableAmount", "100000", [](const clsParameters& p) { return p.PortableAmount(); }, 100000},
      {"RadioPortableAmount", 250, [](const clsParameters& p) { return p.PortableAmount(); }, 250},
  };
  for (const Case& c : cases) {
    conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
    add(c.key, c.value);
    EXPECT_EQ(c.get(load()), c.expected) << c.key << " = \"" << c.value.toString().toStdString() << '"';
  }
}

TEST_F(StationSetup, BadNumberStopsTheLoadAtItsRow) {
  // Letters, 40000, a lone blank and exponent notation all fail for SystolicMax, even though an
  // empty value keeps the default and RadioPortableAmount takes 100000; the allowed range depends
  // on the key.
  for (const char* bad : {"abc", "40000", " ", "1.8e5"}) {
    conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
    add("DiastolicMin", "60");          // before: applied
    add("TAVOReqAbdCircum", "0");       // before: applied
    add("SystolicMax", bad);            // fails
    add("MaxRespiratoryRate", "80");    // after: never read
    add("LiveServerIP", "NURSERY-DB");  // after: never read
    // The load throws but leaves the instance partly filled: rows before the bad one are applied,
    // while the bad row and every later row are not.
    EXPECT_THROW(Parameters().LoadParameters(), db::Error) << bad;
    const clsParameters& p = *gParameters;
    EXPECT_EQ(p.DiastolicMin(), 60) << bad;
    EXPECT_FALSE(p.ReqAbdCircum()) << bad;
    EXPECT_EQ(p.SystolicMax(), 300) << bad;
    EXPECT_EQ(p.MaxRespiratoryRate(), 100) << bad;
    EXPECT_EQ(p.LiveServer(), "") << bad;
    EXPECT_TRUE(p.ReqHeadCircum()) << bad << ": the rest stays at its defaults";
  }
}

TEST_F(StationSetup, MissingTableFailsAfterTheDefaultsAreInPlace) {
  add("SystolicMax", "180");
  load();
  // Dropped after a load that set 180, so the checks below show the defaults were restored before
  // the failing query, not left over from the earlier load.
  conn().executeScript(QStringLiteral("DROP TABLE STATION..tbNurseSetup"));
  EXPECT_THROW(Parameters().LoadParameters(), db::Error);
  EXPECT_EQ(gParameters->SystolicMax(), 300);
  EXPECT_TRUE(gParameters->ReqHeadCircum());
  EXPECT_EQ(gParameters->ClinicalAssessmentRate(), "A");
}

// The station setup can raise the global gNoRequestingAfterFinalNotice but never lower it, so the
// global is set before each load to tell the two apart.
TEST_F(StationSetup, NoChargesAfterDOrderOnAlsoStopsRequestsAfterFinalNotice) {
  struct Case {
    bool wardSetting;
    const char* value;
    bool expected;
  } cases[] = {
      {false, "1", true},                      // the station setup switches it on
      {false, "0", false}, {true, "0", true},  // never switches the ward's setting off
      {true, "", true},    {false, "Y", false},
  };
  for (const Case& c : cases) {
    conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
    add("NoChargesAfterDOrder", c.value);
    gNoRequestingAfterFinalNotice = c.wardSetting;
    load();
    EXPECT_EQ(gNoRequestingAfterFinalNotice, c.expected) << c.wardSetting << " / \"" << c.value << '"';
  }
}

// The test expects no shared instance at its start. Parameters() creates one, stores it in
// gParameters and returns that same object on every later call.
TEST_F(StationSetup, SharedInstanceIsCreatedOnFirstUseAndKept) {
  EXPECT_EQ(gParameters, nullptr);
  clsParameters& first = Parameters();
  EXPECT_EQ(gParameters.get(), &first);
  // Nothing is loaded by creating it: an unloaded instance is all False, 0, empty.
  EXPECT_FALSE(first.ReqHeadCircum());
  EXPECT_EQ(first.SystolicMax(), 0);
  EXPECT_EQ(first.ClinicalAssessmentRate(), "");
  add("SystolicMax", "180");
  first.LoadParameters();
  EXPECT_EQ(&Parameters(), &first);
  EXPECT_EQ(Parameters().SystolicMax(), 180);
}

}  // namespace
