/*
 * Tests the shared nursing-station helpers against the HospitalTest fixture's connection. The
 * areas covered are the server clock read into gServerTime, the error box, station-log rows
 * written alone or inside a save, rights lookups, the closed-account check through gPatientSearch,
 * patient master reads, procedure parameter counts, and small text and key helpers. Each test sets
 * the globals the helpers read (gCurrentUser, gPatientSearch, gServerTime), then checks the stored
 * rows and the boxes recorded by ui::MessageBox::shown(). Faults come from conn().failStatement,
 * which makes a later statement throw db::Error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/modCoreQueries.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "support/HospitalTest.h"

namespace {

// Every error box ends with this sentence, after a blank line made of two CRLF pairs.
const QString kNotify = QStringLiteral("Please notify your IT department.");

class SharedProcedures : public HospitalTest {};

// ---- server clock -------------------------------------------------------

TEST_F(SharedProcedures, ServerTimeIsReadFromTheServerClock) {
  // The expected times assume the fixture's clock reads 09:30 on 2026-12-12. Each call queries the
  // clock again, so advancing it by 90 seconds moves the answer to 09:31:30 rather than returning
  // a cached value.
  GetServerDateTime();
  EXPECT_EQ(gServerTime, QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
  conn().clock().advance(90);
  GetServerDateTime();
  EXPECT_EQ(gServerTime, QDateTime(QDate(2026, 12, 12), QTime(9, 31, 30)));
}

TEST_F(SharedProcedures, ServerTimeFailureGoesToTheCallerAndKeepsTheLastTime) {
  GetServerDateTime();
  conn().clock().advance(60);
  // The failed read throws and leaves gServerTime at the first read's 09:30, not the 09:31 the
  // clock now shows.
  conn().failStatement(1);
  EXPECT_THROW(GetServerDateTime(), db::Error);
  EXPECT_EQ(gServerTime, QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
}

// ---- error box ----------------------------------------------------------

TEST_F(SharedProcedures, ErrorBoxShowsTheDescriptionAndAsksToNotifyIT) {
  // There are three kinds of source: a db::Error, a std::exception and a bare string. Each body is
  // the description, two CRLF pairs, then kNotify.
  ShowError(db::Error(QStringLiteral("no such table: tbStationLogs")));
  ShowError(std::runtime_error("Connection lost"));
  ShowError(QStringLiteral("Invalid use of Null"));
  const QList<ui::ShownMessage> shown = ui::MessageBox::shown();
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(shown[0].text, "no such table: tbStationLogs\r\n\r\n" + kNotify);
  EXPECT_EQ(shown[1].text, "Connection lost\r\n\r\n" + kNotify);
  EXPECT_EQ(shown[2].text, "Invalid use of Null\r\n\r\n" + kNotify);
  for (const ui::ShownMessage& m : shown) {
    EXPECT_EQ(m.title, "Notification");
    EXPECT_EQ(m.icon, ui::Icon::Information);
    EXPECT_EQ(m.buttons, ui::Buttons::OKOnly);
  }
}

// ---- station log --------------------------------------------------------

TEST_F(SharedProcedures, StationLogRowHoldsTheRemarksAsTypedAndTheServersStamp) {
  // Emptying the table first makes the single row read back the one written here.
  conn().execute(QStringLiteral("DELETE FROM STATION..tbStationLogs"));  // the demo's history
  conn().setHostName(QStringLiteral("WARD-PC1"));
  // Quotes, a semicolon and a trailing comment marker must all come back unchanged in the Remarks
  // column.
  const QString remarks = QStringLiteral("UPDATE PRECAUTIONS: Mother's note: \"isolate\"; O'Brien's crib', --");
  WriteStationLog(QStringLiteral("2026-000123"), remarks, QStringLiteral("NURSE"), QStringLiteral("TAVO"));
  const db::Recordset rs = conn().query(
      QStringLiteral("SELECT Idnum, Transdate, Remarks, UserID, Hostname, StationID FROM STATION..tbStationLogs"));
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.at(0, "Idnum").toString(), "2026-000123");
  // Transdate carries the server clock's time, not the workstation's.
  EXPECT_EQ(rs.at(0, "Transdate").toDateTime(), QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
  EXPECT_EQ(rs.at(0, "Remarks").toString(), remarks);
  EXPECT_EQ(rs.at(0, "UserID").toString(), "NURSE");
  // Hostname comes from the connection's host name set above, not from any argument.
  EXPECT_EQ(rs.at(0, "Hostname").toString(), "WARD-PC1");
  EXPECT_EQ(rs.at(0, "StationID").toString(), "TAVO");
}

// Three failures in turn: an injected statement fault, a dropped log table and no signed-in user.
// Each must return quietly, with no exception and no box.
TEST_F(SharedProcedures, StationLogFailureIsSwallowedWithoutAMessage) {
  conn().execute(QStringLiteral("DELETE FROM STATION..tbStationLogs"));  // the demo's history
  conn().failStatement(1);
  EXPECT_NO_THROW(WriteStationLog("NURSE", "Log In: Version: 1.0.0", "NURSE", "TAVO"));
  EXPECT_TRUE(conn().query(QStringLiteral("SELECT 1 FROM STATION..tbStationLogs")).empty());

  conn().executeScript(QStringLiteral("DROP TABLE STATION..tbStationLogs"));
  EXPECT_NO_THROW(WriteStationLog("NURSE", "Log In: Version: 1.0.0", "NURSE", "TAVO"));

  gCurrentUser.reset();
  EXPECT_NO_THROW(WriteStationLog("NURSE", "Log In: Version: 1.0.0", "NURSE", "TAVO"));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The row a save writes with its work: inside the save's transaction, so
// it goes when the save rolls back and its failure fails the save; its
// keys as the server keeps them, the remarks as given.
TEST_F(SharedProcedures, StationLogRowOfASaveFoldsItsKeysAndStandsOrFallsWithTheSave) {
  conn().execute(QStringLiteral("DELETE FROM STATION..tbStationLogs"));  // the demo's history
  const auto rows = [&] {
    return conn().query(QStringLiteral("SELECT Idnum, Remarks, UserID, StationID FROM STATION..tbStationLogs"));
  };
  {
    // Destroying the transaction uncommitted takes the appended row with it.
    db::Transaction tx(conn());
    AppendStationLog(QStringLiteral("2612001"), QStringLiteral("rolled back"), QStringLiteral("NURSE"),
                     QStringLiteral("TAV"));
  }
  EXPECT_TRUE(rows().empty()) << "the row went with the save";

  {
    db::Transaction tx(conn());
    // The keys carry trailing blanks and a tab. The stored row keeps them folded (2612001, NURSE,
    // TAV), while the remarks keep their trailing blank.
    AppendStationLog(QStringLiteral("2612001  "), QStringLiteral("UPDATE PRECAUTIONS: isolate "),
                     QStringLiteral("NURSE "), QStringLiteral("TAV\t"));
    tx.commit();
  }
  const db::Recordset rs = rows();
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.at(0, "Idnum").toString(), "2612001");
  EXPECT_EQ(rs.at(0, "Remarks").toString(), "UPDATE PRECAUTIONS: isolate ");
  EXPECT_EQ(rs.at(0, "UserID").toString(), "NURSE");
  EXPECT_EQ(rs.at(0, "StationID").toString(), "TAV");

  // Unlike WriteStationLog, a failure here throws so the caller's save fails too. The committed
  // row stays the only one.
  conn().failStatement(1);
  EXPECT_THROW(
      AppendStationLog(QStringLiteral("2612001"), QStringLiteral("x"), QStringLiteral("NURSE"), QStringLiteral("TAV")),
      db::Error);
  EXPECT_EQ(rows().RecordCount(), 1);
}

// ---- user rights --------------------------------------------------------

class UserRights : public HospitalTest {
 protected:
  // Upserts the rights text for one employee, so each call replaces the previous one's row. A null
  // db::Value stores NULL.
  void grant(const QString& employee, const db::Value& rights) {
    conn().execute(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?) "
                                  "ON CONFLICT (EmployeeID) DO UPDATE SET EmployeeRights = excluded.EmployeeRights"),
                   {employee, rights});
  }
};

// Rights are bar-separated codes. A code holds only when it equals a whole trimmed part after the
// first bar, compared with letter case.
TEST_F(UserRights, CodesMatchWholeTrimmedPartsAfterTheLeadingBar) {
  struct Case {
    db::Value rights;
    const char* code;
    bool holds;
    const char* why;
  } cases[] = {
      {"|11|21", "1", false, "no partial match"},
      {"|11|21", "11", true, "a whole part"},
      {"|11|21", "21", true, "the last part"},
      {"|1 |4", "1", true, "a blank after a code is trimmed"},
      {"| 1|4", "1", true, "a blank before a code is trimmed"},
      {"|1|4", " 4 ", true, "the code is trimmed too"},
      {"1|4", "1", false, "without the leading bar the first code is never compared"},
      {"1|4", "4", true, "the codes after it still are"},
      {"|", "1", false, "a single bar"},
      {"", "1", false, "empty rights"},
      {db::Value(), "1", false, "NULL rights"},
      {"|1|4|18", "18", true, "a two-character code"},
      {"|1|4|", "", false, "a blank code is no right, even against a trailing bar"},
      {"|1||4", " ", false, "nor against an empty part"},
      {"|A|b", "a", false, "the comparison is case-sensitive"},
      {"|A|b", "A", true, "exact letters match"},
  };
  // Reusing employee TEST means each grant overwrites the last, so no case sees another's rights.
  for (const Case& c : cases) {
    grant("TEST", c.rights);
    EXPECT_EQ(HasUserRight(c.code, "TEST"), c.holds) << c.why;
  }
}

TEST_F(UserRights, DefaultEmployeeIsTheSignedInUser) {
  // NURSE holds |1|2|3|4|5|6|9|10|11|12|13|16|17|18|19|21.
  EXPECT_TRUE(HasUserRight("21"));
  EXPECT_FALSE(HasUserRight("20"));
  EXPECT_FALSE(HasUserRight("29"));
  // SUPER holds 29 in the fixture's rights rows, while the signed-in NURSE does not.
  EXPECT_TRUE(HasUserRight("29", "SUPER"));
  EXPECT_TRUE(HasUserRight("21", "   "));  // a blank id in mode 0 means the signed-in user
  // In the fixture rows CLERK lacks 21 but holds 3, which the next check relies on.
  EXPECT_FALSE(HasUserRight("21", "CLERK"));
  EXPECT_TRUE(HasUserRight("3", " clerk ")) << "the id is trimmed; employee codes ignore letter case";
  EXPECT_FALSE(HasUserRight("1", "NOBODY"));
}

TEST_F(UserRights, ModeOneTestsOnlyTheGivenEmployee) {
  // Even a stray row without an employee id must not let a refused
  // re-validation through.
  grant("", "|1|2|20|22|28|29");
  for (const char* code : {"1", "20", "22", "28", "29"}) {
    // In GivenOnly mode a blank id is not replaced by the signed-in user. It is tested as given,
    // and even the blank-id row granted above yields false.
    EXPECT_FALSE(HasUserRight(code, "", codes::RightOf::GivenOnly)) << code;
    EXPECT_FALSE(HasUserRight(code, "  ", codes::RightOf::GivenOnly)) << code;
  }
  EXPECT_TRUE(HasUserRight("28", "SUPER", codes::RightOf::GivenOnly));
  // NURSE lacks 28, and GivenOnly falls back to no one else.
  EXPECT_FALSE(HasUserRight("28", "NURSE", codes::RightOf::GivenOnly));
}

TEST_F(UserRights, QueryFailureGoesToTheCaller) {
  // Query errors propagate instead of reading as a missing right. With gCurrentUser reset, an
  // explicit employee id still throws.
  conn().failStatement(1);
  EXPECT_THROW(HasUserRight("1"), db::Error);
  gCurrentUser.reset();
  EXPECT_THROW(HasUserRight("1", "NURSE"), db::Error);
}

// ---- closed account -----------------------------------------------------

class ClosedAccount : public HospitalTest {
 protected:
  // Seeds one admission and validates it through gPatientSearch, whose chosen admission
  // IsAccountClosed checks.
  void SetUp() override {
    HospitalTest::SetUp();
    conn().execute(
        QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate) "
                       "VALUES ('2026-000123', 'H0001', '2026-12-10 08:00:00')"));
    gPatientSearch = std::make_unique<clsPatientSearch>();
    ASSERT_TRUE(gPatientSearch->InitConnection(&conn(), gMTSServerName));
    ASSERT_TRUE(gPatientSearch->ValidateAdmission("2026-000123"));
  }
  // BillingDate is written after validation, so a true result proves the check rereads the table
  // rather than trusting what ValidateAdmission loaded.
  void setBillingDate(const db::Value& v) {
    conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IdNum = '2026-000123'"),
                   {v});
  }
};

TEST_F(ClosedAccount, OpenAccountPassesWithoutAMessage) {
  // NULL, empty, blank and the 1900-01-01 zero date all count as no billing date.
  for (const db::Value& open : {db::Value(), db::Value(""), db::Value("1900-01-01 00:00:00"), db::Value("  ")}) {
    setBillingDate(open);
    EXPECT_FALSE(IsAccountClosed()) << open.toString().toStdString();
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(ClosedAccount, BillingDateSetSinceTheAdmissionWasChosenClosesIt) {
  // Any real billing date counts as closed and shows exactly one exclamation box.
  setBillingDate("2026-12-12 08:15:00");
  EXPECT_TRUE(IsAccountClosed());
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  const ui::ShownMessage m = ui::MessageBox::last();
  EXPECT_EQ(m.text,
            "The patient's account has already been closed. \r\n\r\nIf you have transactions to make, please notify "
            "the Billing staff immediately for further instructions.");
  EXPECT_EQ(m.icon, ui::Icon::Exclamation);
  EXPECT_EQ(m.title, "Notification");
}

TEST_F(ClosedAccount, ErrorsGoToTheCaller) {
  conn().failStatement(1);
  EXPECT_THROW(IsAccountClosed(), db::Error);
  // With no patient search object the check throws instead of reporting open or closed, and shows
  // no box.
  gPatientSearch.reset();
  EXPECT_THROW(IsAccountClosed(), db::Error);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// ---- patient master -----------------------------------------------------

TEST_F(SharedProcedures, PatientMasterFieldReadsSexOrMiddleName) {
  // 'H''3' is SQL quoting, so that hospital number is stored as H'3.
  conn().execute(
      QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
                     "VALUES ('H0001', 'DELA CRUZ', 'ANA', 'REYES', 'F'), "
                     "('H0002', 'SANTOS', 'JUAN', NULL, 'M'), ('H''3', 'O''BRIEN', 'MARY', 'ANN', 'F')"));
  struct Case {
    const char* hospNum;
    const char* field;
    QString value;
  } cases[] = {
      {"H0001", "SEX", "F"}, {"H0001", "MIDDLENAME", "REYES"}, {"h0001", "SEX", "F"},      {"H0002", "MIDDLENAME", ""},
      {"H9999", "SEX", ""},  {"H'3", "MIDDLENAME", "ANN"},     {"' OR '1'='1", "SEX", ""},
  };
  // Hospital numbers match without letter case (h0001 finds H0001). A NULL middle name or an
  // unknown patient reads as empty, and text shaped like an SQL condition is treated as a plain
  // number and matches no row.
  for (const Case& c : cases)
    EXPECT_EQ(GetPatientMasterField(c.hospNum, c.field), c.value) << c.hospNum << " " << c.field;
}

TEST_F(SharedProcedures, PatientMasterFieldRefusesAnyOtherFieldName) {
  // Only the exact uppercase SEX and MIDDLENAME are accepted. Other casing, another column, an
  // empty name or a leading blank throws.
  for (const char* field : {"Sex", "sex", "LASTNAME", "", " SEX"})
    EXPECT_THROW(GetPatientMasterField("H0001", field), db::Error) << '"' << field << '"';
}

// ---- stored procedure signatures ----------------------------------------

TEST_F(SharedProcedures, ProcParamCountTellsTheOlderSignatureFromTheNewer) {
  auto none = [](db::Connection&, const db::Params&) { return db::Recordset(); };
  // Registering the same name again replaces the signature, so the count moves from 5 to 8 and
  // tells callers which argument list the procedure takes.
  conn().procedures().add("STATION..sp_Nurse_Update_Patient_Doctors", {"@IdNum", "@Dr1", "@Dr2", "@Dr3", "@Dr4"}, none);
  EXPECT_EQ(GetProcParamCount("STATION", "sp_Nurse_Update_Patient_Doctors"), 5);
  conn().procedures().add("STATION..sp_Nurse_Update_Patient_Doctors",
                          {"@IdNum", "@Dr1", "@Dr2", "@Dr3", "@Dr4", "@Dr5", "@Dr6", "@Dr7"}, none);
  EXPECT_EQ(GetProcParamCount("STATION", "sp_Nurse_Update_Patient_Doctors"), 8);
  EXPECT_EQ(GetProcParamCount("Station", "SP_NURSE_UPDATE_PATIENT_DOCTORS"), 8);
  // Database and procedure names compare without case. A name under another database, or an
  // unknown one, gives 0 without a box.
  EXPECT_EQ(GetProcParamCount("BILLING", "sp_Nurse_Update_Patient_Doctors"), 0) << "another database";
  EXPECT_EQ(GetProcParamCount("STATION", "sp_Not_There"), 0);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(SharedProcedures, ProcParamCountShowsTheErrorAndGivesZero) {
  // With no signed-in user the lookup fails. Unlike the other helpers, it reports through the
  // error box and returns 0.
  gCurrentUser.reset();
  EXPECT_EQ(GetProcParamCount("STATION", "sp_Check_User_Department_Access"), 0);
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last().text, "Connection Failed.\r\n\r\n" + kNotify);
}

// ---- small checks and conversions ---------------------------------------

TEST_F(SharedProcedures, RecordsetHasFieldIgnoresLetterCaseButNotPartNames) {
  // Field names match whole and ignore case. A prefix or a neighbouring name does not count, and
  // an empty recordset has no fields.
  const db::Recordset rs = conn().query(QStringLiteral("SELECT 1 AS AttendingDr6, 2 AS AttendingDr6Name"));
  EXPECT_TRUE(RecordsetHasField(rs, "AttendingDr6"));
  EXPECT_TRUE(RecordsetHasField(rs, "attendingdr6name"));
  EXPECT_FALSE(RecordsetHasField(rs, "AttendingDr"));
  EXPECT_FALSE(RecordsetHasField(rs, "AttendingDr7"));
  EXPECT_FALSE(RecordsetHasField(db::Recordset(), "AttendingDr6"));
}

// The empty string counts as all digits. Only ASCII 0 to 9 qualify, so signs, blanks, dots and
// digits from other scripts are refused.
TEST(IsAllDigits, AcceptsOnlyDecimalDigits) {
  struct Case {
    QString text;
    bool digits;
  } cases[] = {
      {"", true},      {"0", true},    {"0123456789", true}, {"12a4", false}, {"1.5", false},
      {"-1", false},   {" 12", false}, {"12 ", false},       {"١٢", false},  // Arabic-Indic digits
      {"１２", false},                                                       // full-width digits
  };
  for (const Case& c : cases) EXPECT_EQ(IsAllDigits(c.text), c.digits) << c.text.toStdString();
}

// Keys are ASCII codes. Backspace 8, '.' 46, '/' 47 and '0' to '9' (48 to 57) pass; other positive
// codes are zeroed in place, while 0 and negative values are left as they are.
TEST(FilterDecimalKey, KeepsBackspaceDotSlashAndDigitsOnly) {
  struct Case {
    int key;
    int after;
  } cases[] = {
      {8, 8}, {46, 46}, {47, 47}, {48, 48}, {53, 53}, {57, 57}, {0, 0},  {-5, -5}, {1, 0},
      {7, 0}, {9, 0},   {13, 0},  {32, 0},  {45, 0},  {58, 0},  {65, 0}, {97, 0},  {255, 0},
  };
  for (const Case& c : cases) {
    int key = c.key;
    FilterDecimalKey(key);
    EXPECT_EQ(key, c.after) << "key " << c.key;
  }
}

TEST(NullToBlank, NullBecomesOneBlankOtherValuesTheirText) {
  struct Case {
    db::Value value;
    QString text;
  } cases[] = {
      {db::Value(), " "},    {db::Value(""), ""},     {db::Value("ANA"), "ANA"},
      {db::Value(42), "42"}, {db::Value(1.5), "1.5"},
  };
  // NULL becomes a single space, not an empty string. The argument itself is overwritten with the
  // result, which is why the loop takes each case by non-const reference.
  for (Case& c : cases) {
    EXPECT_EQ(NullToBlank(c.value), c.text);
    EXPECT_EQ(c.value, db::Value(c.text)) << "the value itself is replaced";
  }
}

}  // namespace
