/*
 * Tests the exam checks of order entry. ConfirmExamStatus refuses an exam that is still pending,
 * and ConfirmExamProcessedToday asks before an exam processed today is repeated. LoadLabSpecimens,
 * GetLabMaxQuantity and IsLabExamRestricted read the laboratory catalog, and AmountText formats
 * prices. The fixture writes rows of the request log itself and checks what the message box stub
 * recorded: its count, text, title, icon and buttons. A last test seeds the demo hospital at two
 * different moments to show that its processed request follows the seeding clock.
 */
#include "orders/ExamChecks.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/HospitalDb.h"
#include "orders/OrderGlobals.h"
#include "orders/modOrderQueries.h"
#include "support/HospitalTest.h"
#include "support/TestDatabase.h"
#include "ui/MessageBox.h"

namespace {

namespace demo = hospitaldb::demo;

// The checks against the ward's request log, on a log the test writes: the
// server's today is 12/12/2026 (HospitalTest's clock).
class ExamChecks : public HospitalTest {
 protected:
  // The base SetUp runs first so that the connection and clock exist before the globals are set.
  void SetUp() override {
    HospitalTest::SetUp();
    // As the orders tab's initialisation leaves them.
    gSameExamRequestedText = QStringLiteral("The same exam had been requested at...");
    // The message is built as this prefix, then the date, then this suffix with no separator, so
    // its leading blanks show in the expected text.
    gExamStillPendingText = QStringLiteral("   and it is pending.");
  }

  // One request of the log, as the ward's save and a department program
  // leave it; a null status or date is stored as NULL.
  void request(const char* idNum, const char* dept, const char* code, const char* requested, const char* status,
               const char* processed = nullptr) {
    // A null pointer becomes a NULL value, so an omitted status or process date is stored as NULL.
    const auto orNull = [](const char* text) { return text ? db::Value(text) : db::Value(); };
    // ProcessBy is filled only when a process date is given; the user and quantity are fixed.
    conn().execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, "
                                  "Description, Quantity, RequestDate, RecordStatus, UserID, ProcessDate, ProcessBy) "
                                  "VALUES (?, ?, ?, 'EXAM', 1, ?, ?, 'NURSE', ?, ?)"),
                   {idNum, dept, code, requested, orNull(status), orNull(processed),
                    processed ? db::Value("MEDTECH A") : db::Value()});
  }
};

// Padded arguments still match, a pending exam returns true, and the date is shown as MM/dd/yyyy
// hh:mm:ss AM/PM.
TEST_F(ExamChecks, APendingExamIsRefusedWithItsRequestDateOnAnOkOnlyBox) {
  // The demo's first baby waits for a platelet count since 12/11 10:15 PM;
  // the numbers come as the boxes hold them, with blanks around.
  const QString idNum = QStringLiteral(" %1 ").arg(QLatin1String(demo::kLabRequestsPatient));
  EXPECT_TRUE(ConfirmExamStatus(idNum, QStringLiteral("  13 "), QStringLiteral("LB ")));
  // Exactly one box, so the check shows no second message.
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{"The same exam had been requested at...12/11/2026 10:15:00 PM   and it is pending.",
                              "Confirmation", ui::Icon::None, ui::Buttons::OKOnly, 1}));
}

// A NULL or empty status is waiting, X is processed and R is revoked; the department is part of
// the match, as is the admission number.
TEST_F(ExamChecks, OnlyTheSameExamOfTheSameDepartmentStillWaitingIsPending) {
  request("2612002", "LB", "21", "2026-12-12 07:00:00", nullptr);  // NULL: waiting
  request("2612002", "LB", "22", "2026-12-12 07:00:00", "X", "2026-12-12 08:00:00");
  request("2612002", "LB", "45", "2026-12-12 07:00:00", "R");
  // Same code 12 as a laboratory case below, but under XR, so only the XR query finds it.
  request("2612002", "XR", "12", "2026-12-12 07:00:00", "");
  struct Case {
    const char* idNum;
    const char* code;
    const char* dept;
    bool pending;
  } const cases[] = {
      {"2612002", "21", "LB", true},                                   // a NULL status waits too
      {"2612002", "22", "LB", false},                                  // processed
      {"2612002", "45", "LB", false},                                  // revoked
      {"2612002", "12", "LB", false},                                  // the same code at another department
      {"2612002", "12", "XR", true},  {"2612003", "21", "LB", false},  // another admission
      {"2612002", "99", "LB", false},                                  // never requested
  };
  // The recorded boxes are cleared for each case so that the count belongs to this call alone.
  for (const Case& c : cases) {
    ui::MessageBox::clearShown();
    EXPECT_EQ(ConfirmExamStatus(c.idNum, c.code, c.dept), c.pending) << c.idNum << " " << c.code << " " << c.dept;
    EXPECT_EQ(ui::MessageBox::shown().size(), c.pending ? 1 : 0) << c.code << " " << c.dept;
  }
}

// Both requests wait; the one from 12/12 07:45 is named, not the earlier one from 12/11 06:00.
TEST_F(ExamChecks, TheNewestPendingRequestIsNamed) {
  request("2612002", "LB", "21", "2026-12-11 06:00:00", "");
  request("2612002", "LB", "21", "2026-12-12 07:45:00", "");
  EXPECT_TRUE(ConfirmExamStatus("2612002", "21", "LB"));
  EXPECT_EQ(ui::MessageBox::last().text,
            "The same exam had been requested at...12/12/2026 07:45:00 AM   and it is pending.");
}

// The return value means refused: Yes gives false and No gives true, and the critical Yes/No box,
// whose title ends in a blank, is shown either way.
TEST_F(ExamChecks, AnExamProcessedTodayIsRepeatedOnlyWhenTheNurseSaysYes) {
  request("2612002", "LB", "21", "2026-12-12 06:00:00", "X", "2026-12-12 08:05:00");
  for (const auto& [answer, refused] : {std::pair{ui::Answer::Yes, false}, std::pair{ui::Answer::No, true}}) {
    ui::MessageBox::clearShown();
    ui::MessageBox::setNextAnswer(answer);
    EXPECT_EQ(ConfirmExamProcessedToday(" 2612002 ", " 21", "LB"), refused);
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_EQ(ui::MessageBox::last(),
              (ui::ShownMessage{"This Request has been PROCCESSED TODAY AT 12/12/2026 08:05:00 AM! Do you wish to "
                                "REPEAT it ?",
                                "Confirmation ", ui::Icon::Critical, ui::Buttons::YesNo, 1}));
  }
}

// Every request was made yesterday, so only the status and the process date decide; both ends of
// the day, 00:00:00 and 23:59:59, count as today.
TEST_F(ExamChecks, TodayIsTheServerClocksDayFromMidnightToMidnight) {
  struct Case {
    const char* code;
    const char* status;
    const char* processed;
    bool asked;
  } const cases[] = {
      {"12", "X", "2026-12-12 00:00:00", true},   // the first second of today
      {"13", "x", "2026-12-12 23:59:59", true},   // the last one; the status in any case
      {"21", "X", "2026-12-11 23:59:59", false},  // yesterday
      {"22", "X", "2026-12-13 00:00:00", false},  // tomorrow
      {"45", "", "2026-12-12 08:00:00", false},   // stamped but still waiting
      {"50", "R", "2026-12-12 08:00:00", false},  // revoked
  };
  // All rows are written before any is checked, so each check must single out its own code.
  for (const Case& c : cases) request("2612002", "LB", c.code, "2026-12-11 06:00:00", c.status, c.processed);
  for (const Case& c : cases) {
    ui::MessageBox::clearShown();
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    EXPECT_EQ(ConfirmExamProcessedToday("2612002", c.code, "LB"), c.asked) << c.code;
    EXPECT_EQ(ui::MessageBox::shown().size(), c.asked ? 1 : 0) << c.code;
    if (!c.asked) ui::MessageBox::clearShown();  // the unused answer
  }
  // The same request is not "today" on the next day.
  conn().clock().set(QDateTime(QDate(2026, 12, 13), QTime(0, 0, 1)));
  EXPECT_FALSE(ConfirmExamProcessedToday("2612002", "13", "LB"));
}

// The description is returned, while the specimen code goes both to the out parameter and to
// gLabSpecimen, each overwriting its stale value. The three-specimen exam gives empty strings and
// sets the several flag; an exam with no specimen and an unknown exam both give "None" and "0".
TEST_F(ExamChecks, TheSpecimenOfALaboratoryExam) {
  struct Case {
    const char* code;
    const char* description;
    const char* specimen;
    bool several;
  } const cases[] = {
      {demo::kThreeSpecimenLabExam, "", "", true},
      {"70", "None", "0", false},  // no specimen
      {demo::kOneSpecimenLabExam, "Serum", "SER", false},
      {"9999", "None", "0", false},  // no such exam
  };
  for (const Case& c : cases) {
    QString specimen = QStringLiteral("stale");
    gLabSpecimen = QStringLiteral("stale");
    EXPECT_EQ(LoadLabSpecimens(QStringLiteral(" %1 ").arg(QLatin1String(c.code)), specimen), c.description) << c.code;
    EXPECT_EQ(specimen, c.specimen) << c.code;
    EXPECT_EQ(gLabSpecimen, c.specimen) << c.code;
    EXPECT_EQ(gLabHasSeveralSpecimens, c.several) << c.code;
  }
  // None of the cases above shows a box.
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(ExamChecks, OnlyAnOpenQuantityProcedureMayBeOrderedInSeveralUnits) {
  // 60, the arterial blood gas, is a procedure with an open quantity up to
  // 5; 12, the blood count, is no procedure.
  EXPECT_EQ(GetLabMaxQuantity(" 60 "), 5);
  EXPECT_EQ(GetLabMaxQuantity("12"), 1);
  EXPECT_EQ(GetLabMaxQuantity("9999"), 1) << "an exam the laboratory does not know";
  conn().execute("UPDATE BUILD_FILE..tbCoLabExam SET MaxQty = NULL WHERE LabExamID = '60'");
  EXPECT_EQ(GetLabMaxQuantity("60"), 1);
  conn().execute("UPDATE BUILD_FILE..tbCoLabExam SET MaxQty = 3, OpenQuantity = 0 WHERE LabExamID = '60'");
  EXPECT_EQ(GetLabMaxQuantity("60"), 1) << "a procedure without an open quantity";
  conn().execute("UPDATE BUILD_FILE..tbCoLabExam SET OpenQuantity = 1, IsProcedure = NULL WHERE LabExamID = '60'");
  EXPECT_EQ(GetLabMaxQuantity("60"), 1) << "not set counts as no procedure";
}

// A NULL Unrestricted counts as restricted, while an exam missing from the catalog counts as
// unrestricted.
TEST_F(ExamChecks, AnExamIsRestrictedForCashBasisUnlessMarkedUnrestricted) {
  conn().execute("UPDATE BUILD_FILE..tbCoLabExam SET Unrestricted = NULL WHERE LabExamID = '13'");
  EXPECT_TRUE(IsLabExamRestricted(" 50 ")) << "the blood culture is restricted";
  EXPECT_TRUE(IsLabExamRestricted("13")) << "not set counts as restricted";
  EXPECT_FALSE(IsLabExamRestricted("12"));
  EXPECT_FALSE(IsLabExamRestricted("9999")) << "an exam the laboratory does not know";
}

// Each call runs with the failure set and then cleared, so it cannot spill into the next case; the
// db::Error must reach the caller with no box shown.
TEST_F(ExamChecks, ADatabaseErrorReachesTheCaller) {
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"pending", [] { ConfirmExamStatus("2612001", "13", "LB"); }},
      {"processed today", [] { ConfirmExamProcessedToday("2612001", "20", "LB"); }},
      {"specimens",
       [] {
         QString specimen;
         LoadLabSpecimens("20", specimen);
       }},
      {"max quantity", [] { GetLabMaxQuantity("60"); }},
      {"restricted", [] { IsLabExamRestricted("50"); }},
  };
  for (const auto& [name, call] : calls) {
    conn().failStatement(1);
    EXPECT_THROW(call(), db::Error) << name;
    conn().failStatement(0);
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// A blank precedes non-negative numbers and -0.0 prints as " 0". There is no grouping and no
// trailing zeros, and 0.1 + 0.2 comes out as " 0.3", not its binary tail.
TEST(AmountText, ABlankBeforeANumberThatIsNotNegativeNoGroupingNoTrailingZeros) {
  const std::pair<double, const char*> cases[] = {
      {150, " 150"},       {150.5, " 150.5"}, {1234567.25, " 1234567.25"},    {0, " 0"}, {-0.0, " 0"}, {-12.5, "-12.5"},
      {0.1 + 0.2, " 0.3"}, {99.99, " 99.99"}, {1e9 + 0.01, " 1000000000.01"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(AmountText(amount), text) << amount;
}

// The demo hospital's two requests of its first baby: the pending one, and
// the one the laboratory processed on the day the demo is made, whatever
// that day is.
TEST(ExamCheckDemo, TheProcessedExamIsOfTheDayTheDemoIsMade) {
  // One moment is just after midnight on another date and the other is mid-afternoon, so the
  // processed date must follow the clock and not a fixed day.
  for (const QDateTime& made :
       {QDateTime(QDate(2027, 3, 1), QTime(0, 20)), QDateTime(QDate(2026, 12, 12), QTime(15, 0))}) {
    auto conn = testdb::fresh();
    // The schema is prepared and the clock is set before seeding, because seedDemo stamps the
    // processed exam with the clock's now.
    hospitaldb::prepare(*conn);
    conn->clock().set(made);
    hospitaldb::seedDemo(*conn);
    const db::Params exam = {demo::kLabRequestsPatient, demo::kProcessedTodayLabExam, "LB"};
    const db::Recordset posted = conn->call("STATION..Nurse_CheckExam_Posted", exam);
    ASSERT_EQ(posted.RecordCount(), 1) << made.toString().toStdString();
    EXPECT_EQ(posted.firstValue("ProcessDate").toDateTime(), made);
    // The processed exam is not also reported as pending.
    EXPECT_TRUE(conn->call("STATION..Nurse_CheckExamStatus", exam).empty());
    const db::Recordset pending =
        conn->call("STATION..Nurse_CheckExamStatus", {demo::kLabRequestsPatient, demo::kPendingLabExam, "LB"});
    ASSERT_EQ(pending.RecordCount(), 1);
    // The pending request's date is a fixed constant of the demo, whatever moment the demo is
    // made.
    EXPECT_EQ(pending.firstValue("Requestdate").toString(), demo::kPendingLabExamRequested);
    // One day later the same posted request is no longer of today, so the check returns no rows.
    conn->clock().set(made.addDays(1));
    EXPECT_TRUE(conn->call("STATION..Nurse_CheckExam_Posted", exam).empty()) << "yesterday's";
  }
}

}  // namespace
