// The five admission lookups the chart and later subsystems ask: each
// answer against rows that make it and rows that do not, numbers as the
// chart's boxes hold them, and what a failed statement gives.
#include "chart/modAdmissionLookups.h"
#include "hospitaldb/DemoHospital.h"
#include "support/HospitalTest.h"
#include "ui/MessageBox.h"

namespace {

namespace demo = hospitaldb::demo;

class AdmissionLookups : public HospitalTest {
 protected:
  void run(const char* sql, const db::Params& params = {}) { conn().execute(QString::fromUtf8(sql), params); }

  // The one box a failed lookup shows: the engine's message and the IT
  // notice.
  void expectOneErrorBox() {
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
    ui::MessageBox::clearShown();
  }
};

// HasOwnMedicines answers from the PatientsMed flag on the admission's tbPatient2 row. Any nonzero
// value counts as own medicines. A zero flag, a NULL flag or a missing row counts as none.
TEST_F(AdmissionLookups, OwnMedicinesAreTheExtensionRecordsFlag) {
  run("INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, PatientsMed) VALUES ('T-1', 1), ('T-0', 0), ('T-N', NULL), "
      "('T-2', 2)");
  struct Case {
    const char* idNum;
    bool own;
  };
  // The " t-1 " case expects the lookup to find T-1 despite the surrounding blanks and the
  // lower-case letter.
  const Case cases[] = {
      {"T-1", true},  {" t-1 ", true}, {"T-2", true},  // any number but 0
      {"T-0", false}, {"T-N", false},                  // a NULL flag is none
      {"T-9", false},                                  // no extension record
  };
  // The number is printed in quotes, so a failure on the blank-padded case can be told apart from
  // the plain T-1 case.
  for (const Case& c : cases) EXPECT_EQ(HasOwnMedicines(c.idNum), c.own) << "'" << c.idNum << "'";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());

  // This arms a failure for the first statement run after it. The next lookup's read therefore
  // fails.
  conn().failStatement(1);
  // Unlike the other lookups, this one lets db::Error reach its caller and shows nothing itself.
  // The empty box log on the next line confirms that.
  EXPECT_THROW(HasOwnMedicines("T-1"), db::Error) << "the caller reports it";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The text is the primary account's part, then '/', then the second account's part. An account
// equal to the admission's HospNum reads PERSONAL; an account tbCoCompany holds reads as that
// company's name. For A-2, K-1 gives the company and H-2 equals HospNum, so the result is
// "company/PERSONAL".
TEST_F(AdmissionLookups, AccountTextNamesThePrimaryAndTheSecondAccount) {
  run("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company) VALUES ('K-1', 'KALINGA FOODS')");
  run("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AccountNum, AccountNumII) VALUES "
      "('A-1', 'H-1', 'H-1', NULL), ('A-2', 'H-2', 'K-1', 'H-2'), ('A-3', 'H-3', 'H-3', 'H-3'), "
      "('A-4', 'H-4', '', 'K-1'), ('A-5', 'H-5', 'H-5', 'K-1'), ('A-6', 'H-6', 'H-6', '  '), "
      "('A-7', 'H-7', 'K-9', NULL), ('A-8', 'H-8', NULL, NULL)");
  struct Case {
    const char* idNum;
    const char* account;
    const char* why;
  };
  // A-4 and A-6 show that the separator depends only on the second account. An empty primary
  // account still leaves the '/', while a blank second account drops the separator together with
  // its part.
  const Case cases[] = {
      {"A-1", "PERSONAL", "personal, no second account"},
      {"A-2", "KALINGA FOODS/PERSONAL", "company, then personal"},
      {"A-3", "PERSONAL/PERSONAL", "personal on both"},
      {"A-4", "/KALINGA FOODS", "an empty primary account gives an empty primary part"},
      {"A-5", "PERSONAL/KALINGA FOODS", "personal, then a company"},
      {"A-6", "PERSONAL", "a second account of blanks is none"},
      {"A-7", "", "an account no company holds"},
      {"A-8", "", "no account at all"},
      {"A-9", "", "an admission not on file"},
  };
  // The why text is streamed as the failure message, so a failing case names itself.
  for (const Case& c : cases) EXPECT_EQ(GetPatientAccount(c.idNum), c.account) << c.why;
  // A lower-case number with a trailing blank still finds A-2, so the lookup is expected to trim
  // and ignore letter case.
  EXPECT_EQ(GetPatientAccount("a-2 "), "KALINGA FOODS/PERSONAL") << "the number as a box holds it";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Each account is read by its own statement. A failure in either read only empties that part; it
// never aborts the text or shows a box.
TEST_F(AdmissionLookups, AFailedAccountReadIsSkippedWithoutABox) {
  run("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company) VALUES ('K-1', 'KALINGA FOODS')");
  run("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AccountNum, AccountNumII) VALUES ('A-2', 'H-2', 'K-1', "
      "'H-2')");
  // Statement 1 is the primary account's read. With it failed, the primary part is empty while the
  // second part still reads PERSONAL, which gives "/PERSONAL".
  conn().failStatement(1);
  EXPECT_EQ(GetPatientAccount("A-2"), "/PERSONAL") << "the primary read failed, the second went on";
  // Statement 2 is the second account's read. Its part and the '/' are dropped, leaving just the
  // company name.
  conn().failStatement(2);
  EXPECT_EQ(GetPatientAccount("A-2"), "KALINGA FOODS") << "the second read failed";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The check is true only while the admission has a tbCashAssessment row for the department whose
// RecordStatus is NULL or empty. A 'G' or 'r' status counts as settled, so the status letter's
// case is not significant.
TEST_F(AdmissionLookups, UnpaidAssessmentsAreTheDepartmentsLinesStillAtTheCashOffice) {
  struct Case {
    const char* idNum;
    const char* department;
    const char* status;
    bool unpaid;
    const char* why;
  };
  const Case cases[] = {
      {"T-1", "NU", nullptr, true, "waiting at the cash office"},
      {"T-1", "NU", "", true, "an empty status waits too"},
      {"T-1", "nu", nullptr, true, "department codes ignore letter case"},
      {"T-1", "NU", "G", false, "given: the cashier took it"},
      {"T-1", "NU", "r", false, "revoked"},
      {"T-1", "LB", nullptr, false, "another department's assessment"},
      {"T-2", "NU", nullptr, false, "another admission's assessment"},
  };
  // The table is emptied for each case, so each answer reflects that case's single row alone.
  for (const Case& c : cases) {
    run("DELETE FROM BILLING..tbCashAssessment");
    // A null status pointer is bound as a default-constructed db::Value, which stores NULL rather
    // than an empty string. The "" case needs to stay distinct from it.
    run("INSERT INTO BILLING..tbCashAssessment (RefNum, IdNum, DepartmentID, RevenueID, Amount, RecordStatus) "
        "VALUES ('NU1', ?, ?, 'LB', 350, ?)",
        {c.idNum, c.department, c.status ? db::Value(c.status) : db::Value()});
    // The lookup always asks for " t-1 " and "NU". Only the inserted row's admission, department
    // and status decide the answer.
    EXPECT_EQ(HasUnpaidAssessments("t-1 ", "NU"), c.unpaid) << c.why;
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// One row per assessment: its lines still unpaid together, the paid one
// left out.
TEST_F(AdmissionLookups, UnpaidAssessmentsComeOneRowPerAssessment) {
  // This calls the procedure directly for the demo patient. The unpaid lines of one assessment
  // must come back as a single row whose Amount is their sum, 800, with the paid line excluded.
  const db::Recordset rs = conn().call("STATION..Check_UnpaidAssessments", {demo::kUnpaidAssessmentPatient, "NU"});
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.first()["RefNum"].toString(), demo::kUnpaidAssessment);
  EXPECT_DOUBLE_EQ(rs.first()["Amount"].toDouble(), 800);
}

// When the check itself fails, the caller gets true, after one error box. Ordering is held back
// rather than allowed on an unknown answer.
TEST_F(AdmissionLookups, AFailedUnpaidCheckRefusesAfterTheErrorBox) {
  conn().failStatement(1);
  EXPECT_TRUE(HasUnpaidAssessments("2612001", "NU")) << "a check that could not be made holds the order back";
  expectOneErrorBox();
  // The failure was one-shot: the same call now runs normally and finds nothing unpaid for this
  // admission.
  EXPECT_FALSE(HasUnpaidAssessments("2612001", "NU")) << "the same check, answered";
}

// Only a company Class of exactly 'P' makes an HMO patient. The account is looked up from
// in-patient (tbPatient) and out-patient (tbOutPatient) admissions alike.
TEST_F(AdmissionLookups, AnHmoPatientsAccountIsOfClassCapitalP) {
  run("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, Class) VALUES ('K-P', 'HMO', 'P'), "
      "('K-LP', 'LOWER', 'p'), ('K-S', 'EMPLOYEES', 'S'), ('K-N', 'NONE', NULL)");
  run("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AccountNum) VALUES ('T-P', 'H-1', 'K-P'), "
      "('T-LP', 'H-2', 'K-LP'), ('T-S', 'H-3', 'K-S'), ('T-N', 'H-4', 'K-N'), ('T-X', 'H-5', 'K-0')");
  run("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AccountNum) VALUES ('T-VB', 'H-6', 'K-P')");
  struct Case {
    const char* idNum;
    bool hmo;
    const char* why;
  };
  const Case cases[] = {
      {" t-p ", true, "class P, the number as a box holds it"},
      {"T-VB", true, "an out-patient visit on an HMO account"},
      {"T-LP", false, "a lower-case p"},
      {"T-S", false, "another class"},
      {"T-N", false, "a NULL class"},
      {"T-X", false, "an account no company holds"},
      {"T-9", false, "an admission the procedure does not know"},
  };
  for (const Case& c : cases) EXPECT_EQ(IsHMOPatient(c.idNum), c.hmo) << c.why;
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());

  // A failed read answers false (not HMO) and shows the one error box.
  conn().failStatement(1);
  EXPECT_FALSE(IsHMOPatient("T-P"));
  expectOneErrorBox();
}

// Procedure and database names match without regard to case or trailing blanks. A procedure that
// lives only in another database counts as missing from the one asked.
TEST_F(AdmissionLookups, AProcedureIsMissingUnlessItsDatabaseHasIt) {
  struct Case {
    const char* database;
    const char* procedure;
    bool missing;
    const char* why;
  };
  const Case cases[] = {
      {"STATION", "sp_Save_Station_Logs", false, "registered there"},
      {"station ", "SP_SAVE_STATION_LOGS ", false, "names ignore letter case and trailing blanks"},
      {"RADIOLOGY", "Radiology_CheckIfHMO", false, "another database's own"},
      {"BILLING", "Radiology_CheckIfHMO", true, "only in another database"},
      {"STATION", "Nurse_NoSuchProcedure", true, "not registered"},
  };
  for (const Case& c : cases) EXPECT_EQ(IsProcedureMissing(c.database, c.procedure), c.missing) << c.why;
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());

  // A database that does not exist, or an empty name, answers true. The caller then treats the
  // procedure as missing, after one box that names the database.
  for (const char* database : {"NURSERY_ARCHIVE", ""}) {
    EXPECT_TRUE(IsProcedureMissing(database, "sp_Save_Station_Logs"))
        << "'" << database << "': the caller takes its path for a missing procedure";
    EXPECT_TRUE(ui::MessageBox::last().text.contains(QStringLiteral("Database '%1' does not exist").arg(database)));
    expectOneErrorBox();
  }
}

// Each answer the chart's header shows has a demo patient behind it.
TEST_F(AdmissionLookups, TheDemoHospitalShowsEveryAnswer) {
  // Each lookup gives its positive answer for its demo patient, so the demo data exercises every
  // answer the header shows.
  EXPECT_TRUE(HasOwnMedicines(demo::kOwnMedicinesPatient));
  EXPECT_EQ(GetPatientAccount(demo::kSecondAccountPatient), demo::kSecondAccountText);
  EXPECT_TRUE(HasUnpaidAssessments(demo::kUnpaidAssessmentPatient, "NU"));
  EXPECT_TRUE(IsHMOPatient(demo::kHmoPatient));

  // The membership procedure returns one row for a member, carrying both membership and admission
  // type, and no row at all for a non-member.
  const db::Recordset membership = conn().call("Station..sp_Get_Patient_ADMTypeMembership", {demo::kPhilHealthMember});
  ASSERT_EQ(membership.RecordCount(), 1);
  EXPECT_EQ(membership.first()["Membership"].toString(), demo::kPhilHealthMembership);
  EXPECT_EQ(membership.first()["ADMType"].toString(), "NEWBORN - INBORN");
  EXPECT_TRUE(conn().call("Station..sp_Get_Patient_ADMTypeMembership", {demo::kOwnMedicinesPatient}).empty())
      << "no member, no row";

  // The out-patient visit's master record carries a Philhealth flag of "0". It is reached through
  // the visit's HospNum.
  const db::Recordset flag = conn().query(
      "SELECT M2.Philhealth FROM PATIENT_DATA..tbOutPatient V JOIN PATIENT_DATA..tbMaster2 M2 ON M2.HospNum = "
      "V.HospNum WHERE V.IdNum = ?",
      {demo::kOutPatientVisit});
  ASSERT_EQ(flag.RecordCount(), 1);
  EXPECT_EQ(flag.first()["Philhealth"].toString(), "0");

  // The history row supplies height and weight as stored text, plus a non-blank precautions note.
  const db::Recordset history =
      conn().query("SELECT Height, Weight, Precautions FROM PATIENT_DATA..tbPatientHistory WHERE IdNum = ?",
                   {demo::kHeightWeightPatient});
  ASSERT_EQ(history.RecordCount(), 1);
  EXPECT_EQ(history.first()["Height"].toString(), "49");
  EXPECT_EQ(history.first()["Weight"].toString(), "3.0");
  EXPECT_FALSE(history.first()["Precautions"].toString().trimmed().isEmpty());
}

}  // namespace
