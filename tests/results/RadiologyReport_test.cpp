// The radiology result report as the chart and the verified-results window
// use it: what is staged for the report and what the report is given, per
// kind and caller; a failure at any statement leaves nothing staged and
// nothing marked; a result with nothing to print.
#include "results/modRadiologyReport.h"

#include "components/clsCurrentuser.h"
#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "reports/Report.h"
#include "reports/ReportTest.h"
#include "reports/frmReportViewer.h"
#include "support/FaultSweep.h"
#include "ui/MessageBox.h"

namespace {

using RadiologyReport = ReportTest;
using Mode = RadiologyPrintMode;

struct Result {
  RadiologyKind kind;
  const char* table;
  const char* number;
  const char* idNum;
};

// The demo's verified results waiting to be printed, one of each kind.
const Result kResults[] = {
    {RadiologyKind::Xray, "tbXRResult", hospitaldb::demo::kVerifiedXray, "2612002"},
    {RadiologyKind::CT, "tbCTResult", hospitaldb::demo::kVerifiedCT, "2612001"},
    {RadiologyKind::Ultrasound, "tbUlResult", hospitaldb::demo::kVerifiedUltrasound, "2612003"},
};

// What a caller hands over, each value with blanks around it as a header
// box or a grid cell may hold it.
RadiologyReportValues valuesFor(const Result& r) {
  RadiologyReportValues v;
  v.resultNumber = QLatin1String(r.number);
  v.exam = QStringLiteral(" CHEST AP ");
  v.transactionDate = QStringLiteral("12/12/2026 07:15:00 AM");
  v.resultDoctor = QStringLiteral("AQUINO, RAMON DIAZ ");
  v.patientName = QStringLiteral(" O'BRIEN, BABY BOY ");
  v.hospitalNumber = QStringLiteral("26-0002 ");
  v.attendingDoctor = QStringLiteral(" SANTOS, JOSE");
  v.civilStatus = QStringLiteral("SINGLE ");
  v.age = QStringLiteral("3 days ");
  v.sex = QStringLiteral("M ");
  v.admissionNumber = QLatin1String(r.idNum) + QStringLiteral("  ");
  v.room = QStringLiteral("NB-102 ");
  v.patientAddress = QStringLiteral(" 12 Mabini Street ");
  return v;
}

QString rtrimmed(QString text) {
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

bool printedMark(db::Connection& conn, const Result& r) {
  return !conn.query(QStringLiteral("SELECT PrintedDate FROM RADIOLOGY..%1 WHERE RequestNum = ?")
                         .arg(QLatin1String(r.table)),
                     {r.number})
              .firstValue(QStringLiteral("PrintedDate"))
              .isNull();
}

QStringList openViewers() {
  QStringList titles;
  for (QWidget* w : ui::Forms::loaded())
    if (auto* viewer = qobject_cast<frmReportViewer*>(w)) titles << viewer->windowTitle();
  return titles;
}

// Each kind from each caller: the section caption and title, the five
// values the report is given (and the staging's number as the sixth), the
// 24 values staged, and whether the result is marked printed. The chart
// passes its texts and the result's as read; the verified-results window
// trims what the staging trims, and the radiology code is always trimmed,
// the interpretation, the second result number and the control number
// never.
TEST_F(RadiologyReport, StagesAndGivesTheReportItsValuesPerKindAndCaller) {
  struct Case {
    int result;
    Mode mode;
    const char* section;
    const char* title;
  };
  const Case cases[] = {
      {0, Mode::Chart, "X-RAY SECTION", "Xray Result"},
      {0, Mode::VerifiedResults, "X-RAY SECTION", "Xray Result"},
      {1, Mode::Chart, "C.T. SCAN SECTION", "CTSCAN Result"},
      {1, Mode::VerifiedResults, "CT-SCAN SECTION", "CT Result"},
      {2, Mode::Chart, "ULTRASOUND SECTION", "ULTRASOUND Result"},
      {2, Mode::VerifiedResults, "ULTRASOUND SECTION", "Ultrasound Result"},
  };
  for (const Case& c : cases) {
    const Result& r = kResults[c.result];
    const bool verified = c.mode == Mode::VerifiedResults;
    SCOPED_TRACE(std::string(r.number) + (verified ? " verified" : " chart"));
    conn().execute(QStringLiteral("UPDATE RADIOLOGY..%1 SET PrintedDate = NULL, Interpretation = '  Clear lungs.', "
                                  "TelNum = ' 8123 ', ControlNum = ' C-1 ', Radiologist2 = ' DR. LUNA ', "
                                  "Remarks = ' Portable ', RadCode = ' R01 ', Radiologist3 = ' DR. REYES ', "
                                  "Radiologist4 = ' DR. CRUZ ' WHERE RequestNum = ?")
                       .arg(QLatin1String(r.table)),
                   {r.number});
    reports::clearPrintedReports();
    const RadiologyReportValues v = valuesFor(r);

    ASSERT_TRUE(PrintRadiologyResult(r.kind, c.mode, v));

    const db::Recordset staged = conn().query(
        QStringLiteral("SELECT * FROM RADIOLOGY..tbRadioResult WHERE UserID = 'NURSE' AND AdmNum = ?"), {r.idNum});
    ASSERT_EQ(staged.RecordCount(), 1) << "the user's earlier staging for the admission is gone";
    const db::Row s = staged.first();
    const auto t = [verified](const char* text) {
      return verified ? QString::fromLatin1(text).trimmed() : QString::fromLatin1(text);
    };
    const QStringList expected = {v.patientName,   v.hospitalNumber,  v.attendingDoctor,
                                  v.exam,          v.civilStatus,     v.age,
                                  v.sex,           v.admissionNumber, r.number,
                                  v.room,          v.transactionDate, "  Clear lungs.",
                                  v.resultDoctor,  v.patientAddress,  t(" 8123 "),
                                  r.number,        " C-1 ",           "NURSE",
                                  t(" DR. LUNA "), t(" Portable "),   "",
                                  "R01",           t(" DR. REYES "),  t(" DR. CRUZ ")};
    const QStringList columns = {
        "PatientName",  "HospNum", "AttendingDoctor", "Exam",    "CivilStatus",  "Age",
        "Sex",          "AdmNum",  "ResultNum",       "Room",    "TransDate",    "Interpretation",
        "ResultDoctor", "Address", "TelNum",          "XrayNum", "ControlNum",   "UserID",
        "Radiologist2", "Remarks", "Spare",           "RadCode", "Radiologist3", "Radiologist4"};
    // Key columns compare without their trailing blanks on the server.
    const QStringList keys = {"HospNum", "AdmNum", "UserID"};
    for (int i = 0; i < columns.size(); ++i) {
      const bool key = keys.contains(columns[i]);
      EXPECT_EQ(key ? rtrimmed(s[columns[i]].toString()) : s[columns[i]].toString(),
                key ? rtrimmed(expected[i]) : expected[i])
          << "staged value " << i + 1 << " " << columns[i].toStdString();
    }
    const QString printId = s["PrintID"].toString();

    QStringList values;
    if (verified) {
      ASSERT_EQ(reports::printedReports().size(), 1) << "printed at once";
      values = reports::printedReports().first().values;
      EXPECT_EQ(reports::printedReports().first().fileName, QStringLiteral("RadioResult.Rpt"));
      EXPECT_TRUE(reports::printedReports().first().text.contains(QStringLiteral("Clear lungs.")));
      EXPECT_TRUE(openViewers().isEmpty());
    } else {
      EXPECT_TRUE(reports::printedReports().isEmpty());
      ASSERT_EQ(openViewers(), QStringList{QLatin1String(c.title)}) << "a viewer of its own";
      for (QWidget* w : ui::Forms::loaded())
        if (auto* viewer = qobject_cast<frmReportViewer*>(w))
          for (int i = 0; i < viewer->report()->parameterFieldCount(); ++i) values << viewer->report()->valueText(i);
      ui::Forms::reset();
    }
    EXPECT_EQ(values, (QStringList{QLatin1String(c.section), hospitaldb::demo::kCompany, hospitaldb::demo::kAddress,
                                   "NURSE", r.idNum, printId}));
    EXPECT_EQ(printedMark(conn(), r), verified) << "only the verified-results window marks it printed";
  }
}

// The staging is of one user and one admission: a second view by the same
// user replaces the first, whatever its kind; another user's staging stays
// and is not printed with it.
TEST_F(RadiologyReport, ASecondViewReplacesTheUsersStagingOfTheAdmissionOnly) {
  conn().execute(
      QStringLiteral("INSERT INTO RADIOLOGY..tbRadioResult (UserID, AdmNum, Exam) VALUES "
                     "('SUPER', '2612003', 'SUPER''S EXAM'), ('NURSE', '2612002', 'ANOTHER BABY')"));
  RadiologyReportValues xray = valuesFor({RadiologyKind::Xray, "tbXRResult", "X-7001", "2612003"});
  RadiologyReportValues ct = valuesFor({RadiologyKind::CT, "tbCTResult", "C-9001", "2612003"});
  xray.exam = QStringLiteral("CHEST AP");
  ct.exam = QStringLiteral("CT SCAN, HEAD (PLAIN)");
  ASSERT_TRUE(PrintRadiologyResult(RadiologyKind::Xray, Mode::VerifiedResults, xray));
  ASSERT_TRUE(PrintRadiologyResult(RadiologyKind::CT, Mode::VerifiedResults, ct));

  const db::Recordset rows =
      conn().query(QStringLiteral("SELECT UserID, AdmNum, Exam FROM RADIOLOGY..tbRadioResult ORDER BY UserID, AdmNum"));
  ASSERT_EQ(rows.RecordCount(), 3);
  EXPECT_EQ(rows.at(0, "Exam").toString(), QStringLiteral("ANOTHER BABY"));
  EXPECT_EQ(rows.at(1, "Exam").toString(), QStringLiteral("CT SCAN, HEAD (PLAIN)"));
  EXPECT_EQ(rows.at(2, "Exam").toString(), QStringLiteral("SUPER'S EXAM"));
  ASSERT_EQ(reports::printedReports().size(), 2);
  const QString last = reports::printedReports().last().text;
  EXPECT_TRUE(last.contains(QStringLiteral("CT SCAN, HEAD (PLAIN)")));
  EXPECT_FALSE(last.contains(QStringLiteral("SUPER'S EXAM")));
  EXPECT_FALSE(last.contains(QStringLiteral("CHEST AP")));
}

// An apostrophe anywhere (the interpretation, a name) prints as it is, and
// the rich-text interpretation prints as a reader sees it.
TEST_F(RadiologyReport, ApostrophesAndRichTextPrint) {
  const Result& r = kResults[0];
  RadiologyReportValues v = valuesFor(r);
  ASSERT_TRUE(PrintRadiologyResult(r.kind, Mode::VerifiedResults, v));
  ASSERT_EQ(reports::printedReports().size(), 1);
  const QString text = reports::printedReports().first().text;
  EXPECT_TRUE(text.contains(QStringLiteral("O'BRIEN, BABY BOY"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("The baby's lungs are clear."))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("CHEST AP (PORTABLE)")));
  EXPECT_FALSE(text.contains(QStringLiteral("\\rtf"))) << "no control words on paper";
  EXPECT_FALSE(text.contains(QStringLiteral("Arial")));
  EXPECT_TRUE(printedMark(conn(), r));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// A failure at any statement, from the reading of the result to the mark:
// nothing is staged or marked (the database is as it was), the nurse sees
// the error box, and the routine says it did not finish. The run that
// completes prints once and marks.
TEST_F(RadiologyReport, AFailureAtAnyStatementLeavesNothingStagedOrMarked) {
  for (const Mode mode : {Mode::VerifiedResults, Mode::Chart}) {
    SCOPED_TRACE(mode == Mode::Chart ? "chart" : "verified");
    const Result& r = kResults[1];
    conn().execute(QStringLiteral("UPDATE RADIOLOGY..tbCTResult SET PrintedDate = NULL WHERE RequestNum = ?"),
                   {r.number});
    bool finished = false;
    const FaultSweepResult sweep = sweepFaults(
        conn(),
        [] {
          ui::MessageBox::clearShown();
          reports::clearPrintedReports();
          ui::Forms::reset();
        },
        [&] { finished = PrintRadiologyResult(r.kind, mode, valuesFor(r)); },
        [&](int n) {
          SCOPED_TRACE(n);
          EXPECT_FALSE(finished);
          ASSERT_EQ(ui::MessageBox::shown().size(), 1);
          EXPECT_TRUE(ui::MessageBox::last().text.endsWith(QStringLiteral("Please notify your IT department.")));
          EXPECT_TRUE(openViewers().isEmpty());
        });
    EXPECT_TRUE(sweep.failures.isEmpty()) << sweep.failures.join('\n').toStdString();
    EXPECT_GE(sweep.statements, 4) << "the result, the delete, the staging, the report";
    EXPECT_TRUE(finished);
    EXPECT_EQ(printedMark(conn(), r), mode == Mode::VerifiedResults);
    ui::Forms::reset();
  }
}

// A result the procedure has nothing for: the chart shows nothing and says
// nothing; the verified-results window marks it all the same, so that it
// leaves the list, and tells the nurse which result printed nothing.
TEST_F(RadiologyReport, AResultWithNothingToPrintIsMarkedAndTheNurseTold) {
  const Result unread{RadiologyKind::Xray, "tbXRResult", hospitaldb::demo::kVerifiedXrayWithoutReading, "2612001"};
  RadiologyReportValues v = valuesFor(unread);
  v.patientName = QStringLiteral("DELA CRUZ, BABY BOY");
  v.exam = QStringLiteral("BABYGRAM");

  EXPECT_TRUE(PrintRadiologyResult(unread.kind, Mode::Chart, v));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_TRUE(openViewers().isEmpty());
  EXPECT_FALSE(printedMark(conn(), unread));

  EXPECT_TRUE(PrintRadiologyResult(unread.kind, Mode::VerifiedResults, v));
  EXPECT_TRUE(reports::printedReports().isEmpty());
  EXPECT_TRUE(conn().query(QStringLiteral("SELECT 1 FROM RADIOLOGY..tbRadioResult")).empty()) << "nothing staged";
  EXPECT_TRUE(printedMark(conn(), unread));
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  const QString told = ui::MessageBox::last().text;
  for (const char* word : {"X-7102", "DELA CRUZ, BABY BOY", "BABYGRAM"})
    EXPECT_TRUE(told.contains(QLatin1String(word))) << told.toStdString();
}

}  // namespace
