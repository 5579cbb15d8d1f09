/*
 * Exercises the report layer from templates written into a temporary folder to what is printed,
 * shown and exported. A template is parsed by reports::Template::parse and opened by OpenReport
 * into the shared gReport, with values assigned to fields by position. It is filled against the
 * database through document(conn()), then shown, printed or exported through ShowReport and
 * AskExportReport. Most checks read the filled document's plain text, pages, blocks and groups.
 * Prints are observed through printedReports() and spooled(), and dialogs through Modal::onNext
 * callbacks and the messages recorded by ui::MessageBox. KeptReportViewer adds cases where a
 * closed viewer is reused and must then look, widget for widget, like a new one.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <tuple>

#include "ReportTest.h"
#include "db/Connection.h"
#include "pharmacy/frmReportMedicationsheet.h"
#include "reports/Report.h"
#include "reports/ReportView.h"
#include "reports/frmReportViewer.h"
#include "reports/modReport.h"
#include "support/KeyWalk.h"
#include "support/WidgetSnapshot.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

// Five fields of every kind; one table of the demo ward's patients.
const char* kFiveFields = R"(
[report]
title: Test Report {?Heading}

[parameters]
Heading: text
From: date
Count: number
ShowAmount: boolean
Station: text

[query Patients]
SELECT p.IdNum, p.RoomID FROM PATIENT_DATA..tbPatient p
  JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
 WHERE r.StationID = {?Station} ORDER BY p.IdNum

[table Patients]
count: Patients
column: Adm. No. | {IdNum} | 10
column: Room | {RoomID} | 10
)";

// Three text fields and a text block that prints them joined by slashes. The template has no
// query, so a report opened from it has no tables.
const char* kThreeFields = R"(
[parameters]
A: text
B: text
C: text

[text]
{?A}/{?B}/{?C}
)";

// A date and time as the reports print it, "12/10/2026 11:00:00 AM".
bool isDateTime(const QString& text) {
  // The expression is compiled once, on the first call. Seconds are optional, so "12/10/2026 11:00
  // AM" matches, while "12/10/2026 11:00:00" without AM or PM, and "2026-12-10 11:00:00", do not.
  static const QRegularExpression re(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d(:\\d\\d)? [AP]M$"));
  return re.match(text).hasMatch();
}

class ReportLayer : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // Every test writes templates into this folder, so a folder that could not be created stops
    // the test here.
    ASSERT_TRUE(dir.isValid());
  }

  // Writes a template into the test's own reports folder and returns the
  // path a window would pass for it.
  QString write(const QString& name, const char* text) {
    // The QFile closes itself when this function returns, which flushes the text to disk before
    // the returned path is opened.
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    // The path is built with a backslash rather than with dir.filePath, so OpenReport must accept
    // that separator as well.
    return dir.path() + QStringLiteral("\\") + name;
  }

  QList<frmReportViewer*> viewers() const {
    QList<frmReportViewer*> list;
    for (QWidget* w : ui::Forms::loaded())
      if (auto* v = qobject_cast<frmReportViewer*>(w)) list.append(v);
    return list;
  }

  QTemporaryDir dir;
};

// ---- values by position -------------------------------------------------

TEST_F(ReportLayer, ValuesGoToTheFieldsByPositionFewerAndMoreThanFields) {
  const QString five = write(QStringLiteral("Five.rpt"), kFiveFields);
  const QString three = write(QStringLiteral("Three.rpt"), kThreeFields);
  struct Case {
    QString path;
    QVariantList values;
    QStringList expected;  // the printed value of each field, "" when unset
    QList<bool> set;
  };
  // Worked cases, in order. No values leave all five fields unset. Three values fill the first
  // three fields. Five values given for three fields fill the three and drop the other two. A
  // QDate prints as 12/02/2026, the text "7" fills a number field, and true prints as "True".
  const Case cases[] = {
      {five, {}, {"", "", "", "", ""}, {false, false, false, false, false}},
      {five, {"X", "12/01/2026", 3}, {"X", "12/01/2026", "3", "", ""}, {true, true, true, false, false}},
      {three, {"a", "b", "c", "d", "e"}, {"a", "b", "c"}, {true, true, true}},
      {five,
       {"Y", QDate(2026, 12, 2), "7", true, "TAV"},
       {"Y", "12/02/2026", "7", "True", "TAV"},
       {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    OpenReport(c.path, c.values);
    ASSERT_TRUE(gReport);
    // The field count comes from the template alone, however many values were passed.
    ASSERT_EQ(gReport->parameterFieldCount(), c.expected.size());
    for (int i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(gReport->hasValue(i), c.set[i]) << c.path.toStdString() << " field " << i;
      EXPECT_EQ(gReport->valueText(i), c.expected[i]) << c.path.toStdString() << " field " << i;
    }
  }
}

TEST_F(ReportLayer, OpenReportGivesTheHospitalTextsAndRecordsTheLogOnOfEveryTable) {
  OpenReport(write(QStringLiteral("Five.rpt"), kFiveFields), {});
  // The hospital name and address are taken from gCompany and gAddress1.
  EXPECT_EQ(gReport->hospitalName(), gCompany);
  EXPECT_EQ(gReport->hospitalAddress(), gAddress1);
  ASSERT_EQ(gReport->tableCount(), 1);
  // The template has one query, so it has one table. Its recorded log-on must name the STATION
  // database and the user NURSE.
  const auto logOn = gReport->tableLogOnInfo(0);
  ASSERT_TRUE(logOn.has_value());
  EXPECT_EQ(logOn->database.toString(), QStringLiteral("STATION"));
  EXPECT_EQ(logOn->user.toString(), QStringLiteral("NURSE"));

  // A report without tables opens without any log-on.
  OpenReport(write(QStringLiteral("Three.rpt"), kThreeFields), {"a"});
  EXPECT_EQ(gReport->tableCount(), 0);
}

TEST_F(ReportLayer, FileNameLetterCaseAndSeparatorsDoNotMatter) {
  write(QStringLiteral("Three.rpt"), kThreeFields);
  // The name is asked for in capitals while the file on disk is Three.rpt. fileName() must return
  // the name as it is found on disk.
  const QString asked = dir.path() + QStringLiteral("\\THREE.RPT");
  OpenReport(asked, {"a"});
  EXPECT_EQ(gReport->fileName(), QStringLiteral("Three.rpt"));
  // The file renamed or removed after it was found: each open finds it as
  // it is then, never the name it had.
  ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("Three.rpt")), dir.filePath(QStringLiteral("three.Rpt"))));
  OpenReport(asked, {"a"});
  EXPECT_EQ(gReport->fileName(), QStringLiteral("three.Rpt"));
  ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("three.Rpt"))));
  // Once the file is gone, opening by the same name fails with reports::Error.
  EXPECT_THROW(OpenReport(asked, {"a"}), reports::Error);
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\diet_list.RPT"), {});
  // The same rule holds in the program's own Reports folder: diet_list.RPT resolves to
  // Diet_List.Rpt.
  EXPECT_EQ(gReport->fileName(), QStringLiteral("Diet_List.Rpt"));
}

// A report opened again reads its file again: a template changed in
// between (even to one of the same length) opens as it is now, and two
// reports open at once from one file keep their own values.
TEST_F(ReportLayer, AReportOpenedAgainReadsItsTemplateAsItIsNow) {
  const QString path = write(QStringLiteral("Title.rpt"), "[report]\ntitle: First\n[parameters]\nA: text\n");
  OpenReport(path, {"one"});
  // A second handle to the first report is kept, so it stays alive after gReport is replaced by
  // the second open.
  const std::shared_ptr<reports::Report> first = gReport;
  OpenReport(path, {"two"});
  EXPECT_EQ(first->title(), QStringLiteral("First"));
  EXPECT_EQ(gReport->title(), QStringLiteral("First"));
  EXPECT_EQ(first->valueText(0), QStringLiteral("one"));
  EXPECT_EQ(gReport->valueText(0), QStringLiteral("two"));

  write(QStringLiteral("Title.rpt"), "[report]\ntitle: Other\n[parameters]\nA: text\n");
  OpenReport(path, {"three"});
  EXPECT_EQ(gReport->title(), QStringLiteral("Other"));
  // The first report was read before the file changed, so it keeps its title, First.
  EXPECT_EQ(first->title(), QStringLiteral("First"));

  write(QStringLiteral("Title.rpt"), "[report]\ntitle: Other\n[nonsense]\n");
  // An unknown block in the changed file makes the next open fail, because the file is read again.
  EXPECT_THROW(OpenReport(path, {}), reports::Error);
}

TEST_F(ReportLayer, OpenFailuresReachTheCaller) {
  // A missing file: the open report is left as it was.
  EXPECT_THROW(OpenReport(dir.path() + QStringLiteral("\\Nothing.rpt"), {}), reports::Error);
  // No report was open before this call, so the report left as it was is no report at all.
  EXPECT_FALSE(gReport);

  // A value the field cannot take: the fields before it keep their values
  // and the half-prepared report stays open.
  const QString five = write(QStringLiteral("Five.rpt"), kFiveFields);
  try {
    // "not a date" is given for From, the second field, after Heading has already taken "X".
    OpenReport(five, {"X", "not a date", 3});
    ADD_FAILURE() << "a text that is no date was taken";
  } catch (const reports::Error& e) {
    // The error names the field that refused its value, From.
    EXPECT_TRUE(e.message().contains(QStringLiteral("From"))) << e.message().toStdString();
  }
  ASSERT_TRUE(gReport);
  EXPECT_TRUE(gReport->hasValue(0));
  EXPECT_FALSE(gReport->hasValue(1));

  // A subreport the report does not have.
  EXPECT_THROW(OpenSubreport(QStringLiteral("NCVDataReport"), {"1"}), reports::Error);
}

TEST_F(ReportLayer, MalformedTemplatesAreRefusedWithTheLine) {
  // Each entry is refused for one reason: an unknown block, an unknown parameter kind, a table
  // whose query does not exist, a column with no field part, text outside any block, and records
  // naming a query that does not exist.
  const char* bad[] = {
      "[report]\ntitle: x\n[nonsense]\n",
      "[parameters]\nA: colour\n",
      "[table Missing]\ncolumn: A | {A}\n",
      "[query Q]\nSELECT 1 AS A\n[table Q]\ncolumn: A\n",
      "stray text\n",
      "[report]\nrecords: Missing\n[query Q]\nSELECT 1 AS A\n",
  };
  for (const char* text : bad)
    EXPECT_THROW(reports::Template::parse(QString::fromUtf8(text), "x.rpt"), reports::Error) << text;
}

TEST_F(ReportLayer, EachBlockRefusesItsOwnMistakeNamingTheLine) {
  // Line 0: the mistake is found once the whole file is read.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"[report]\ntitle: x\n[nonsense]\n", "(line 3): unknown block [nonsense]"},
      {"# a comment\n\nstray text\n", "(line 3): text outside a block"},
      {"[report]\r\ntitle\r\n", "(line 2): expected name: value"},
      {"[subreport Bill]\n[report]\n", "(line 2): [report] inside a subreport"},
      {"[subreport]\n", "(line 1): a subreport needs a name"},
      {"[subreport Bill]\nrecords: Q\n", "(line 2): unknown setting records"},
      {"[parameters]\nA: text\nB: colour\n", "(line 3): unknown parameter kind colour"},
      {"[parameters]\nA\n", "(line 2): expected Name: kind"},
      {"[query]\n", "(line 1): a query needs a name"},
      {"[table]\n", "(line 1): [table] needs the name of its query"},
      {"[query Q]\nSELECT 1 AS A\n[table Q]\ncolumn: A\n", "(line 4): bad column A"},
      {"[query Q]\nSELECT 1 AS A\n[table Q]\ncolumn: A | {A} | wide\n", "(line 4): bad column A | {A} | wide"},
      {"[query Q]\nSELECT 1 AS A\n[table Q]\nwidth: 3\n", "(line 4): unknown table setting width"},
      {"[table Missing]\ncolumn: A | {A}\n", "(line 0): no query named Missing"},
      {"[report]\nrecords: Missing\n[query Q]\nSELECT 1 AS A\n", "(line 0): records: no query named Missing"},
      {"[query Q]\nSELECT 1 AS A\n[table Q]\n\n", "(line 0): the table of Q has no columns"},
  };
  for (const auto& c : cases) {
    try {
      reports::Template::parse(QString::fromUtf8(c.text), QStringLiteral("/tmp/x.rpt"));
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const reports::Error& e) {
      EXPECT_EQ(e.message(), QStringLiteral("The report file x.rpt is not valid ") + QLatin1String(c.message))
          << c.text;
    }
  }
}

TEST_F(ReportLayer, TemplateBlocksKeepWhatTheySayCommentsAsideExceptInAQuery) {
  // Shows what the parser keeps. The comment before [report] is dropped and "yesno" reads as a
  // Boolean. Inside the query, a line starting with "#" is kept while its trailing blank line is
  // not. In the text block, blank lines at the edges are dropped, the inner one is kept and spaces
  // are trimmed. "[table q]" finds query Q regardless of case, and "if ?Paid" keeps the name Paid.
  const reports::Template t =
      reports::Template::parse(QStringLiteral("# the ward's own\r\n"
                                              "[report]\r\n"
                                              "title: Census\r\n"
                                              "orientation: Landscape\r\n"
                                              "records: Q\r\n"
                                              "[parameters]\r\n"
                                              "Id: text\r\n"
                                              "Paid: yesno\r\n"
                                              "[query Q]\r\n"
                                              "SELECT 1 AS A\r\n"
                                              "# not a comment here\r\n"
                                              "\r\n"
                                              "[text]\r\n"
                                              "\r\n"
                                              "first\r\n"
                                              "\r\n"
                                              "  second  \r\n"
                                              "\r\n"
                                              "[table q]\r\n"
                                              "group: {A}\r\n"
                                              "count: Rows\r\n"
                                              "column: A | {A} | 2 | center | sum | if ?Paid\r\n"
                                              "[subreport Bill]\r\n"
                                              "title: Bill\r\n"
                                              "[record]\r\n"
                                              "Id | {?Id}\r\n"),
                               QStringLiteral("x.rpt"));
  EXPECT_TRUE(t.landscape);
  EXPECT_EQ(t.main.title, QStringLiteral("Census"));
  EXPECT_EQ(t.main.records, QStringLiteral("Q"));
  ASSERT_EQ(t.main.parameters.size(), 2);
  EXPECT_EQ(t.main.parameters[1].name, QStringLiteral("Paid"));
  EXPECT_EQ(t.main.parameters[1].kind, reports::FieldKind::Boolean);
  ASSERT_EQ(t.main.queries.size(), 1);
  // The query's lines are joined with "\n" even though the file used "\r\n".
  EXPECT_EQ(t.main.queries[0].sql, QStringLiteral("SELECT 1 AS A\n# not a comment here"));
  ASSERT_EQ(t.main.sections.size(), 2);
  EXPECT_EQ(t.main.sections[0].lines, (QStringList{QStringLiteral("first"), QString(), QStringLiteral("second")}));
  const reports::Section& table = t.main.sections[1];
  EXPECT_EQ(table.group, QStringLiteral("{A}"));
  EXPECT_EQ(table.count, QStringLiteral("Rows"));
  ASSERT_EQ(table.columns.size(), 1);
  EXPECT_EQ(table.columns[0].width, 2);
  EXPECT_EQ(table.columns[0].align, Qt::AlignHCenter);
  EXPECT_TRUE(table.columns[0].sum);
  EXPECT_EQ(table.columns[0].onlyIf, QStringLiteral("Paid"));
  ASSERT_EQ(t.subreports.size(), 1);
  EXPECT_EQ(t.subreports[0].name, QStringLiteral("Bill"));
  EXPECT_EQ(t.subreports[0].title, QStringLiteral("Bill"));
  ASSERT_EQ(t.subreports[0].sections.size(), 1);
  EXPECT_EQ(t.subreports[0].sections[0].kind, reports::Section::Kind::Record);
  // A [record] block without a query name keeps an empty query.
  EXPECT_TRUE(t.subreports[0].sections[0].query.isEmpty());
}

TEST_F(ReportLayer, SubreportsTakeTheirOwnLogOnAndValuesAndPrintAfterTheMainReport) {
  const QString path = write(QStringLiteral("Main.rpt"), R"(
[parameters]
Id: text
[text]
Main {?Id}
[subreport HospitalBill]
title: Hospital Bill
[parameters]
Id: text
[query Bill]
SELECT Description FROM BILLING..tbBillDailyBill WHERE IdNum = {?Id} ORDER BY Description
[table Bill]
column: Item | {Description}
)");
  OpenReport(path, {"2612001"});
  // The subreport is found by name regardless of case. The second value has no field to take it
  // and is dropped.
  OpenSubreport(QStringLiteral("hospitalbill"), {"2612001", "ignored"});
  reports::Report& bill = gReport->subreport(QStringLiteral("HospitalBill"));
  // The subreport records its own log-on for its bill table, separate from the main report's.
  EXPECT_TRUE(bill.tableLogOnInfo(0).has_value());
  EXPECT_EQ(bill.valueText(0), QStringLiteral("2612001"));
  const QString text = gReport->document(conn()).text();
  // The main report's line comes before the subreport's title in the text, so subreports print
  // after the main report.
  EXPECT_LT(text.indexOf(QStringLiteral("Main 2612001")), text.indexOf(QStringLiteral("Hospital Bill")));
  EXPECT_TRUE(text.contains(QStringLiteral("NEWBORN SCREENING")));
}

TEST_F(ReportLayer, ValuesReachTheQueriesBoundNeverAsStatementText) {
  const QString path = write(QStringLiteral("Bound.rpt"), R"(
[parameters]
Name: text
[query Q]
SELECT COUNT(*) AS N, {?Name} AS Echo FROM PATIENT_DATA..tbMaster WHERE LastName = {?Name}
[record Q]
Found | {N} {Echo}
)");
  // The value contains quotes and an OR. Because it is bound as a value rather than written into
  // the SQL, it matches no last name, the count is 0, and Echo prints the value unchanged.
  OpenReport(path, {"O'BRIEN' OR '1'='1"});
  EXPECT_TRUE(gReport->document(conn()).text().contains(QStringLiteral("Found\t0 O'BRIEN' OR '1'='1")));

  // A template may only read.
  OpenReport(write(QStringLiteral("Writes.rpt"), "[query Q]\nDELETE FROM PATIENT_DATA..tbMaster\n[record Q]\nx\n"), {});
  // A DELETE query is refused when the report is filled, and the table still has rows afterwards.
  EXPECT_THROW(gReport->document(conn()), reports::Error);
  EXPECT_FALSE(conn().query(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbMaster")).empty());
}

// A template's query runs as one statement that only reads, whatever its
// first word says; inside a save's transaction too, which goes on unharmed.
TEST_F(ReportLayer, ATemplateThatWouldWriteOrRunMoreIsRefusedByNameAndChangesNothing) {
  WriteStationLog("NURSE", "before the reports", "NURSE", "TAV");
  // Counts the log rows so that each refused query can be shown to have deleted nothing.
  const auto logCount = [&] { return conn().query("SELECT COUNT(*) FROM STATION..tbStationLogs").at(0, 0).toInt(); };
  const qint64 logged = logCount();
  ASSERT_GT(logged, 0);
  // The CTE that deletes inside WITH ... RETURNING is expected to give the named message only on
  // Postgres.
  const bool server = conn().dialect() == db::Dialect::Postgres;
  struct Case {
    const char* query;
    bool named;  // false: the embedded engine cannot even read it
  } refused[] = {
      {"WITH x AS (SELECT 1 AS n) DELETE FROM STATION..tbStationLogs", true},
      {"WITH x AS (DELETE FROM STATION..tbStationLogs RETURNING 1 AS n) SELECT * FROM x", server},
      {"SELECT 1 AS n; DELETE FROM STATION..tbStationLogs", true},
      {"SELECT 1 AS n; /* more */ DELETE FROM STATION..tbStationLogs", true},
      {"SELECT 1 AS n;\nSELECT 2 AS n", true},
  };
  // Every refused query is tried twice: first with no transaction open, then inside an open
  // db::Transaction.
  for (bool inSave : {false, true}) {
    for (const Case& c : refused) {
      SCOPED_TRACE(std::string(c.query) + (inSave ? " (in a save)" : ""));
      const QString text = QStringLiteral("[query Q]\n%1\n[record Q]\nx | {n}\n").arg(QString::fromUtf8(c.query));
      QFile f(dir.filePath("Sneaky.rpt"));
      // Truncate ensures that a shorter query written over a longer one leaves none of the old
      // text behind.
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(text.toUtf8());
      f.close();
      OpenReport(dir.path() + "\\Sneaky.rpt", {});
      std::optional<db::Transaction> save;
      // The transaction is opened on the same connection and stays open while the report is
      // filled.
      if (inSave) save.emplace(conn());
      QString message;
      try {
        gReport->document(conn());
        ADD_FAILURE() << "the template ran";
      } catch (const reports::Error& e) {
        message = e.message();
      } catch (const db::Error& e) {
        message = e.message();
      }
      if (c.named) {
        EXPECT_EQ(message, "The report Sneaky.rpt may only read its data.");
      }
      EXPECT_EQ(logCount(), logged);
      if (save) {
        // The save's transaction is still there and may still write.
        EXPECT_EQ(conn().execute("UPDATE STATION..tbStationLogs SET Remarks = Remarks"), int(logged));
        save->rollback();
      }
    }
  }

  // These are accepted: a plain SELECT, a SELECT inside a WITH, and a SELECT followed by a comment
  // and an empty statement after the semicolon.
  for (const char* query : {"SELECT COUNT(*) AS n FROM STATION..tbStationLogs",
                            "WITH x AS (SELECT COUNT(*) AS n FROM STATION..tbStationLogs) SELECT n FROM x",
                            "SELECT COUNT(*) AS n FROM STATION..tbStationLogs; -- the count\n;"}) {
    SCOPED_TRACE(query);
    const QString text = QStringLiteral("[query Q]\n%1\n[record Q]\nLogged | {n}\n").arg(QString::fromUtf8(query));
    QFile f(dir.filePath("Reads.rpt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();
    OpenReport(dir.path() + "\\Reads.rpt", {});
    // A record row prints its caption, a tab and the value, so the text holds "Logged", a tab and
    // the count.
    EXPECT_TRUE(gReport->document(conn()).text().contains(QStringLiteral("Logged\t%1").arg(logged)))
        << gReport->document(conn()).text().toStdString();
  }
}

TEST_F(ReportLayer, GroupsTotalsAndHiddenColumnsPrintAsTheTemplateSays) {
  conn().executeScript(QStringLiteral("CREATE TABLE STATION.tbCharges (IdNum TEXT, Description TEXT, Amount REAL)"));
  for (const auto& [id, item, amount] : {std::tuple{"A1", "DIAPER NEWBORN", 144.0}, std::tuple{"A1", "VITAMIN K", 95.0},
                                         std::tuple{"A2", "PHOTOTHERAPY", 2400.0}, std::tuple{"A2", "CBC", 350.5}})
    conn().execute(QStringLiteral("INSERT INTO STATION..tbCharges VALUES (?, ?, ?)"), {id, item, amount});
  const QString path = write(QStringLiteral("Income.rpt"), R"(
[parameters]
ShowAmount: boolean
[query Q]
SELECT IdNum, Description, Amount FROM STATION..tbCharges ORDER BY IdNum, Description
[table Q]
group: Admission {IdNum}
column: Item | {Description} | 30
column: Amount | {Amount:money} | 10 | right | sum | if ?ShowAmount
)");
  // With ShowAmount true, the sorted rows give A1 a subtotal of 144 + 95 = 239.00 and A2 a
  // subtotal of 350.50 + 2,400 = 2,750.50. The total is 2,989.50, and money prints with thousands
  // separators and two decimals.
  OpenReport(path, {true});
  const reports::Document& doc = gReport->document(conn());
  const QString text = doc.text();
  EXPECT_TRUE(text.contains(QStringLiteral("Admission A1\nDIAPER NEWBORN\t144.00\nVITAMIN K\t95.00\nSubtotal\t239.00")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Admission A2\nCBC\t350.50\nPHOTOTHERAPY\t2,400.00\nSubtotal\t2,750.50")));
  EXPECT_TRUE(text.contains(QStringLiteral("Total\t2,989.50")));
  // groups() lists one entry per group heading, in print order.
  ASSERT_EQ(doc.groups().size(), 2);
  EXPECT_EQ(doc.groups()[1].label, QStringLiteral("Admission A2"));

  OpenReport(path, {false});
  // With ShowAmount false the Amount column is hidden, so no amount prints at all.
  EXPECT_FALSE(gReport->document(conn()).text().contains(QStringLiteral("144.00")));
}

TEST_F(ReportLayer, CountsPrintUnderEachGroupAndUnderTheTableAndAnEmptyTableSaysSo) {
  conn().executeScript(QStringLiteral("CREATE TABLE STATION.tbCharges (IdNum TEXT, Description TEXT)"));
  for (const auto& [id, item] :
       {std::pair{"A1", "DIAPER NEWBORN"}, std::pair{"A1", "VITAMIN K"}, std::pair{"A2", "PHOTOTHERAPY"}})
    conn().execute(QStringLiteral("INSERT INTO STATION..tbCharges VALUES (?, ?)"), {id, item});
  const char* kTables = R"(
[parameters]
Id: text
[query All]
SELECT IdNum, Description FROM STATION..tbCharges ORDER BY IdNum, Description
[query One]
SELECT Description FROM STATION..tbCharges WHERE IdNum = {?Id} ORDER BY Description
[table All]
group: Admission {IdNum}
count: Charges
column: Item | {Description}
[table One]
count: Charges
column: Item | {Description}
)";
  // With A1, the grouped table prints a count under each group (2, then 1) and "Total Charges: 3"
  // under the table. The ungrouped table prints only its own count of 2.
  OpenReport(write(QStringLiteral("Counts.rpt"), kTables), {"A1"});
  QString text = gReport->document(conn()).text();
  EXPECT_TRUE(text.contains(
      QStringLiteral("Admission A1\nDIAPER NEWBORN\nVITAMIN K\nCharges: 2\nAdmission A2\nPHOTOTHERAPY\nCharges: 1\n"
                     "Total Charges: 3\n")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Item\nDIAPER NEWBORN\nVITAMIN K\nCharges: 2"))) << text.toStdString();

  // A9 matches no row, so the second table prints its heads followed by "No records found." and no
  // zero count.
  OpenReport(write(QStringLiteral("Counts.rpt"), kTables), {"A9"});
  text = gReport->document(conn()).text();
  EXPECT_TRUE(text.contains(QStringLiteral("Item\nNo records found."))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Charges: 0")));
}

// A long report breaks into pages, each with the column heads and its
// number; the rows go on from page to page in order, each once, and each
// group is on the page that prints its heading. A page looked at before
// the others stays as it was while they are written.
TEST_F(ReportLayer, LongReportsBreakIntoPagesWithTheColumnHeadsRepeated) {
  conn().executeScript(QStringLiteral("CREATE TABLE STATION.tbMany (N INTEGER)"));
  // 300 rows. N / 50 uses integer division, so Fifty runs from 0 to 5 and gives six groups of 50.
  for (int i = 0; i < 300; ++i) conn().execute(QStringLiteral("INSERT INTO STATION..tbMany (N) VALUES (?)"), {i});
  OpenReport(write(QStringLiteral("Many.rpt"),
                   "[query Q]\nSELECT N, N / 50 AS Fifty FROM STATION..tbMany ORDER BY N\n[table Q]\n"
                   "group: Fifty {Fifty}\ncolumn: Number | {N}\n"),
             {});
  const reports::Document& doc = gReport->document(conn());
  const reports::Document::Page& first = doc.page(0);
  // The first page's lines are copied now, so the final comparison shows that building the later
  // pages left page 0 unchanged.
  const QStringList firstLines = first.lines;
  ASSERT_GT(doc.pageCount(), 2);
  // Only lines made entirely of digits are data rows, so the "Page p of n" lines and the headings
  // are skipped.
  static const QRegularExpression number(QStringLiteral("^\\d+$"));
  QStringList numbers;
  for (int p = 0; p < doc.pageCount(); ++p) {
    const QStringList& lines = doc.page(p).lines;
    EXPECT_TRUE(lines.contains(QStringLiteral("Number"))) << "page " << p;
    // Every page ends with its own number, counted from 1, and the total page count.
    EXPECT_EQ(lines.last(), QStringLiteral("Page %1 of %2").arg(p + 1).arg(doc.pageCount()));
    for (const QString& line : lines)
      if (number.match(line).hasMatch()) numbers.append(line);
  }
  QStringList all;
  for (int i = 0; i < 300; ++i) all.append(QString::number(i));
  // Collected page by page, the numbers must run 0 to 299 in order with each appearing exactly
  // once.
  EXPECT_EQ(numbers, all);
  EXPECT_EQ(first.lines, firstLines);

  ASSERT_EQ(doc.groups().size(), 6);
  for (int g = 0; g < 6; ++g) {
    const reports::Document::Group& group = doc.groups()[g];
    EXPECT_EQ(group.label, QStringLiteral("Fifty %1").arg(g));
    EXPECT_TRUE(doc.page(group.page).lines.contains(group.label)) << group.label.toStdString();
  }
  // With six groups spread over more than two pages, the last group must start after page 0.
  EXPECT_GT(doc.groups().last().page, 0);
  EXPECT_TRUE(doc.text().contains(QStringLiteral("\n299\n")));
}

// ---- showing --------------------------------------------------------------

TEST_F(ReportLayer, DirectPrintPrintsReleasesTheReportAndOpensNoWindow) {
  const QString path = write(QStringLiteral("Five.rpt"), kFiveFields);
  // A direct print is tried both with and without the medication sheet flag, and it must behave
  // the same in both cases.
  for (bool medicationSheet : {false, true}) {
    reports::clearPrintedReports();
    // Values go by position: Heading, From, Count, ShowAmount and Station. false prints as
    // "False".
    OpenReport(path, {"Direct", "12/12/2026", 1, false, "TAV"});
    ShowReport(true, QStringLiteral("not shown"), true, medicationSheet);
    EXPECT_FALSE(gReport);
    EXPECT_TRUE(viewers().isEmpty());
    EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
    ASSERT_EQ(reports::printedReports().size(), 1);
    const reports::PrintedReport& printed = reports::printedReports().first();
    EXPECT_EQ(printed.title, QStringLiteral("Test Report Direct"));
    EXPECT_EQ(printed.values, (QStringList{"Direct", "12/12/2026", "1", "False", "TAV"}));
    // One table row: admission 2612001 in room NB-101, tab-separated.
    EXPECT_TRUE(printed.text.contains(QStringLiteral("2612001\tNB-101")));
    QFile pdf(printed.destination);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << printed.destination.toStdString();
    // The print lands in a file that starts with the PDF signature.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
  }
  // One spooled print for each of the two rounds.
  EXPECT_EQ(spooled().size(), 2);
}

TEST_F(ReportLayer, TwoViewersOpenAtOnceEachKeepsItsReport) {
  const QString five = write(QStringLiteral("Five.rpt"), kFiveFields);
  OpenReport(five, {"First", {}, {}, {}, "TAV"});
  ShowReport(false, QStringLiteral("First"), false, false);
  OpenReport(five, {"Second", {}, {}, {}, "TAV"});
  ShowReport(true, QStringLiteral("Second"), false, false);
  QList<frmReportViewer*> open = viewers();
  ASSERT_EQ(open.size(), 2);
  EXPECT_EQ(open[0]->Caption(), QStringLiteral("First"));
  EXPECT_EQ(open[1]->Caption(), QStringLiteral("Second"));
  EXPECT_EQ(open[1]->report(), gReport);

  // Closing the first releases gReport, newer as it is; the second viewer
  // goes on showing its own report.
  open[0]->Unload();
  EXPECT_FALSE(gReport);
  open = viewers();
  ASSERT_EQ(open.size(), 1);
  ASSERT_TRUE(open[0]->report());
  EXPECT_EQ(open[0]->report()->title(), QStringLiteral("Test Report Second"));
  ASSERT_TRUE(open[0]->CRViewer1->document());
  EXPECT_GE(open[0]->CRViewer1->document()->pageCount(), 1);
}

TEST_F(ReportLayer, ViewerFollowsThePrintPermissionTheGroupTreeAndZooms) {
  const QString five = write(QStringLiteral("Five.rpt"), kFiveFields);
  for (bool allowed : {true, false}) {
    // The print permission comes from gAllowReportPrint. The first argument to ShowReport sets the
    // group tree, and in this test both take the same value.
    gAllowReportPrint = allowed;
    OpenReport(five, {"Z", {}, {}, {}, "TAV"});
    ShowReport(allowed, QString(), false, false);
    frmReportViewer* viewer = viewers().last();
    EXPECT_EQ(viewer->CRViewer1->enablePrintButton(), allowed);
    EXPECT_EQ(child<QToolButton>(*viewer, "cmdPrint")->isVisibleTo(viewer), allowed);
    EXPECT_EQ(viewer->CRViewer1->displayGroupTree(), allowed);
    // Every viewer opens at 125% zoom, with the generating indicator hidden.
    EXPECT_EQ(viewer->CRViewer1->zoom(), 125);
    EXPECT_FALSE(viewer->pctGenerate->isVisibleTo(viewer));
  }
}

TEST_F(ReportLayer, PrintingFromTheViewerSpoolsThePagesWithoutAPrinter) {
  OpenReport(write(QStringLiteral("Five.rpt"), kFiveFields), {"Viewer", {}, {}, {}, "TAV"});
  ShowReport(false, QString(), false, false);
  // Printing from the viewer's button adds one record and one spool entry, with no message box.
  clickButton(*viewers().last(), "cmdPrint");
  ASSERT_EQ(reports::printedReports().size(), 1);
  EXPECT_EQ(spooled().size(), 1);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  // The toolbar tells the nurse where the pages went.
  EXPECT_EQ(child<QLabel>(*viewers().last(), "lblPrinted")->text(),
            QStringLiteral("No printer on this workstation: saved as ") +
                QDir::toNativeSeparators(reports::printedReports()[0].destination));
}

TEST_F(ReportLayer, MedicationSheetTakesItsKeysAndOpensWholeOnTheScreen) {
  OpenReport(write(QStringLiteral("Five.rpt"), kFiveFields), {"Sheet", {}, {}, {}, "TAV"});
  bool closedByEsc = false;
  QString where;
  // ShowReport opens the sheet modally and does not return until it closes, so all checks on the
  // open sheet run inside this callback.
  ui::Modal::onNext("frmReportMedicationsheet", [&](QWidget& w) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(focused(w)->objectName(), QStringLiteral("scrPages")) << "the pages take the keys";
    EXPECT_LE(w.width(), 1350);
    EXPECT_LE(w.height(), 700);
    EXPECT_GE(w.width(), 600) << "a page's width shows";
    // The label is read after Ctrl+P and before Esc closes the sheet.
    pressKey(w, Qt::Key_P, Qt::ControlModifier);
    where = child<QLabel>(w, "lblPrinted")->text();
    pressKey(w, Qt::Key_Escape);
    closedByEsc = !w.isVisible();
  });
  ShowReport(false, QStringLiteral("Medication Sheet"), false, true);
  ASSERT_EQ(reports::printedReports().size(), 1);
  EXPECT_TRUE(where.endsWith(QDir::toNativeSeparators(reports::printedReports()[0].destination)))
      << where.toStdString();
  EXPECT_TRUE(closedByEsc);
  EXPECT_FALSE(gReport);
}

TEST_F(ReportLayer, MedicationSheetViewerIsModalAndReleasesTheReport) {
  OpenReport(write(QStringLiteral("Five.rpt"), kFiveFields), {"Sheet", {}, {}, {}, "TAV"});
  QString seen;
  bool printable = false;
  ui::Modal::onNext("frmReportMedicationsheet", [&](QWidget& w) {
    auto& sheet = static_cast<frmReportMedicationsheet&>(w);
    seen = sheet.Caption() + QLatin1Char('|') + sheet.report()->title();
    printable = sheet.CRViewer1->enablePrintButton();
  });
  gAllowReportPrint = false;  // the medication sheet always offers printing
  ShowReport(false, QStringLiteral("Medication Sheet"), false, true);
  EXPECT_EQ(seen, QStringLiteral("Medication Sheet|Test Report Sheet"));
  // The sheet offers printing even though the global permission was set to false.
  EXPECT_TRUE(printable);
  EXPECT_FALSE(gReport);
}

// The viewer a closed sheet leaves behind shows an empty report when it
// is asked again without a report opened; no error, and none stays open.
TEST_F(ReportLayer, TheMedicationSheetViewerWithNoReportOpenShowsAnEmptyOne) {
  OpenReport(write(QStringLiteral("Five.rpt"), kFiveFields), {"Sheet", {}, {}, {}, "TAV"});
  // An empty callback lets the sheet open and close. The report is released afterwards, as the
  // assertion below requires.
  ui::Modal::onNext("frmReportMedicationsheet", [](QWidget&) {});
  ShowReport(false, QStringLiteral("Medication Sheet"), false, true);
  ASSERT_FALSE(gReport);
  QString seen;
  ui::Modal::onNext("frmReportMedicationsheet", [&](QWidget& w) {
    auto& sheet = static_cast<frmReportMedicationsheet&>(w);
    // The sheet still holds a report, an empty one with no fields and an empty file name.
    ASSERT_TRUE(sheet.report());
    seen = sheet.Caption() + QLatin1Char('|') + QString::number(sheet.report()->parameterFieldCount()) +
           QLatin1Char('|') + sheet.report()->fileName();
    EXPECT_TRUE(sheet.CRViewer1->enablePrintButton());
  });
  ui::MessageBox::clearShown();
  ShowReport(false, QStringLiteral("Medication Sheet"), false, true);
  EXPECT_EQ(seen, QStringLiteral("Medication Sheet|0|"));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << ui::MessageBox::last().text.toStdString();
  EXPECT_FALSE(gReport);
  // The other ways still need a report.
  EXPECT_THROW(ShowReport(false, QString(), false, false), reports::Error);
  EXPECT_THROW(ShowReport(false, QString(), true, true), reports::Error);
}

// A closed viewer is kept, hidden, and shows the next report: whatever the
// nurse did with the first, the next shows exactly what a new viewer shows,
// in the modeless viewer and in the medication sheet alike.
class KeptReportViewer : public ReportLayer {
 protected:
  // One report to show: its template path, its values by position, whether the group tree is asked
  // for, and its caption.
  struct Shown {
    QString path;
    QList<QVariant> values;
    bool tree;
    const char* caption;
  };
  using Script = std::function<void(ui::Form&, reports::ReportView&)>;

  void SetUp() override {
    ReportLayer::SetUp();
    // 240 rows in four batches of 60, B0 to B3, give Many four groups and several pages, unlike
    // the one-page Five.
    conn().executeScript(QStringLiteral("CREATE TABLE STATION.tbMany (N INTEGER, Batch TEXT)"));
    for (int i = 0; i < 240; ++i)
      conn().execute(QStringLiteral("INSERT INTO STATION..tbMany (N, Batch) VALUES (?, ?)"),
                     {i, QStringLiteral("B%1").arg(i / 60)});
    many = {write(QStringLiteral("Many.rpt"),
                  "[report]\ntitle: Many\n[query Q]\nSELECT N, Batch FROM STATION..tbMany "
                  "ORDER BY N\n[table Q]\ngroup: Batch {Batch}\ncolumn: Number | {N}\n"),
            {},
            true,
            "Many"};
    five = {write(QStringLiteral("Five.rpt"), kFiveFields), {"Second", {}, {}, {}, "TAV"}, false, "Second"};
  }

  // Shows the report as the program does, runs the script on its window
  // while it is up, and gives the window.
  static ui::Form* show(bool sheet, const Shown& r, const Script& script) {
    // For the sheet, the script runs inside the modal callback, because ShowReport returns only
    // after the sheet closes. The sheet pointer is captured there and stays nullptr if the sheet
    // never showed. For the modeless viewer, the last loaded form is taken as the viewer.
    OpenReport(r.path, r.values);
    if (sheet) {
      ui::Form* shown = nullptr;
      ui::Modal::onNext("frmReportMedicationsheet", [&](QWidget& w) {
        auto& viewer = static_cast<frmReportMedicationsheet&>(w);
        shown = &viewer;
        QCoreApplication::processEvents();  // laid out as the nurse first sees it
        script(viewer, *viewer.CRViewer1);
      });
      ShowReport(r.tree, QLatin1String(r.caption), false, true);
      return shown;
    }
    ShowReport(r.tree, QLatin1String(r.caption), false, false);
    auto* viewer = qobject_cast<frmReportViewer*>(ui::Forms::loaded().last());
    if (!viewer) return nullptr;
    QCoreApplication::processEvents();
    script(*viewer, *viewer->CRViewer1);
    return viewer;
  }

  // Adds one summary line to the widget snapshot. It shows pages as -1 when there is no document,
  // and report as "none" when the view has no report source.
  static QStringList state(const ui::Form& w, const reports::ReportView& v) {
    QStringList lines = widgetSnapshot(w);
    lines << QStringLiteral("zoom=%1 pages=%2 tree=%3 print=%4 report=%5 visible=%6")
                 .arg(v.zoom())
                 .arg(v.document() ? v.document()->pageCount() : -1)
                 .arg(v.displayGroupTree())
                 .arg(v.enablePrintButton())
                 .arg(v.reportSource() ? v.reportSource()->title() : QStringLiteral("none"))
                 .arg(w.isVisible());
    return lines;
  }

  // Everything a nurse (or the program) may change in a viewer: zoomed,
  // paged to the last page, a group chosen in the tree, printed, resized,
  // the focus moved; then closed by its close button.
  static void meddleAndClose(ui::Form& w, reports::ReportView& v) {
    v.setZoom(200);
    v.showPage(v.document()->pageCount() - 1);
    if (auto* tree = w.findChild<QTreeWidget*>(QStringLiteral("tvwGroupTree")); tree && tree->topLevelItemCount()) {
      QTreeWidgetItem* last = tree->topLevelItem(tree->topLevelItemCount() - 1);
      tree->setCurrentItem(last);
      // setCurrentItem alone does not emit itemClicked, so the signal is emitted by hand to act
      // like a click on the last group.
      emit tree->itemClicked(last, 0);
      tree->setFocus();
    }
    clickButton(w, "cmdPrint");
    w.resize(640, 480);
    QCoreApplication::processEvents();
    // The window is closed rather than unloaded, which is the path that keeps it for the next
    // report.
    w.close();  // the close button
  }

  Shown many, five;
};

TEST_F(KeptReportViewer, TheNextReportShowsWhatANewViewerShows) {
  struct Case {
    const char* why;
    bool sheet;
    bool treeFirst;
  };
  const Case cases[] = {
      {"viewer: pages and a group tree, then one page without", false, true},
      {"viewer: one page, then pages and a group tree", false, false},
      {"medication sheet: pages and a group tree, then one page without", true, true},
      {"medication sheet: one page, then pages and a group tree", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case starts with no kept windows, so the first show gets a new viewer.
    ui::Forms::reset();
    QStringList fresh;
    // The script records the window's state and then unloads it.
    const auto look = [&](QStringList& into) {
      return [&into](ui::Form& w, reports::ReportView& v) {
        into = state(w, v);
        w.Unload();
      };
    };
    const Shown& firstShown = c.treeFirst ? many : five;
    const Shown& nextShown = c.treeFirst ? five : many;
    // The order is fixed. First the next report is shown in a new window to record what a new
    // viewer shows. Then the first report is shown and meddled with. Finally the next report is
    // shown again, which must reuse that same window and match the recorded state.
    show(c.sheet, nextShown, look(fresh));
    ui::Form* first = show(c.sheet, firstShown, meddleAndClose);
    // meddleAndClose printed exactly once. The list is cleared so the next case starts with no
    // prints.
    ASSERT_EQ(reports::printedReports().size(), 1u);
    reports::clearPrintedReports();
    QStringList kept;
    ui::Form* next = show(c.sheet, nextShown, look(kept));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(next, first) << "the window was kept";
    // An empty list of differences means the reused window matches the new one widget for widget.
    EXPECT_EQ(snapshotDifferences(fresh, kept), QStringList());
    EXPECT_FALSE(gReport);
  }
}

// Viewers open at once are each their own, kept or new, and a kept one
// holds no report while it waits.
TEST_F(KeptReportViewer, ViewersOpenAtOnceStayApart) {
  const auto openBoth = [&] {
    show(false, many, [](ui::Form&, reports::ReportView&) {});
    show(false, five, [](ui::Form&, reports::ReportView&) {});
    return viewers();
  };
  const QList<frmReportViewer*> made = openBoth();
  ASSERT_EQ(made.size(), 2);
  // Each viewer drops its report when unloaded, even though the window itself is kept.
  for (frmReportViewer* v : made) v->Unload();
  EXPECT_FALSE(made[0]->report());
  EXPECT_FALSE(made[1]->report());
  // Objects queued for deletion are deleted now. The viewers survive this, since both are found
  // again below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  const QList<frmReportViewer*> again = openBoth();
  ASSERT_EQ(again.size(), 2);
  EXPECT_NE(again[0], again[1]);
  EXPECT_TRUE(made.contains(again[0]) && made.contains(again[1])) << "both kept viewers are used again";
  EXPECT_EQ(again[0]->Caption(), QStringLiteral("Many"));
  EXPECT_EQ(again[0]->report()->title(), QStringLiteral("Many"));
  EXPECT_TRUE(again[0]->CRViewer1->displayGroupTree());
  EXPECT_EQ(again[1]->Caption(), QStringLiteral("Second"));
  EXPECT_EQ(again[1]->report()->title(), QStringLiteral("Test Report Second"));
  EXPECT_FALSE(again[1]->CRViewer1->displayGroupTree());
  // The viewer showing Five has no tree widget at all.
  EXPECT_EQ(again[1]->findChild<QTreeWidget*>(), nullptr);

  // A third viewer opened while two are showing is a new window with its own report.
  show(false, five, [](ui::Form&, reports::ReportView&) {});
  const QList<frmReportViewer*> three = viewers();
  ASSERT_EQ(three.size(), 3);
  EXPECT_FALSE(made.contains(three[2])) << "a third at once is a new one";
  EXPECT_NE(three[0]->report(), three[2]->report());
}

TEST_F(ReportLayer, AReportThatCannotBeFilledLeavesNoViewer) {
  OpenReport(write(QStringLiteral("Broken.rpt"), "[query Q]\nSELECT * FROM STATION..tbNoSuchTable\n[record Q]\nx\n"),
             {});
  // The missing table surfaces as db::Error. No viewer is left open and no sheet is shown.
  EXPECT_THROW(ShowReport(false, QString(), false, false), db::Error);
  EXPECT_TRUE(viewers().isEmpty());
  EXPECT_THROW(ShowReport(false, QString(), false, true), db::Error);
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
}

TEST_F(ReportLayer, AnAdmissionWithNoRowSaysNoRecordsFoundAndPrintsNothing) {
  // "records: Baby" makes the report depend on Baby's rows, and 2612009B has none. Each of the
  // three ways must therefore show one "No records found." box titled Notification with the
  // information icon, release the report, and print nothing.
  const QString path = write(QStringLiteral("Tag.rpt"), R"(
[report]
title: TAG
records: Baby
[parameters]
IdNum: text
[query Baby]
SELECT IdNum, RoomID FROM PATIENT_DATA..tbPatient WHERE IdNum = {?IdNum}
[record Baby]
Room | {RoomID}
)");
  struct Case {
    const char* how;
    bool directPrint;
    bool medicationSheet;
  };
  const Case cases[] = {{"viewer", false, false}, {"medication sheet", false, true}, {"direct print", true, false}};
  for (const Case& c : cases) {
    ui::MessageBox::clearShown();
    OpenReport(path, {"2612009B"});
    ShowReport(false, QString(), c.directPrint, c.medicationSheet);
    EXPECT_EQ(ui::MessageBox::shown(),
              (QList<ui::ShownMessage>{
                  {QStringLiteral("No records found."), QStringLiteral("Notification"), ui::Icon::Information}}))
        << c.how;
    EXPECT_FALSE(gReport) << c.how;
    EXPECT_TRUE(viewers().isEmpty()) << c.how;
  }
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
  EXPECT_TRUE(reports::printedReports().isEmpty());
  EXPECT_TRUE(spooled().isEmpty());

  // An admission that is there prints as ever.
  ui::MessageBox::clearShown();
  OpenReport(path, {"2612001"});
  // An admission that has a row prints its room through direct print, with no box.
  ShowReport(false, QString(), true, false);
  ASSERT_EQ(reports::printedReports().size(), 1);
  EXPECT_TRUE(reports::printedReports()[0].text.contains(QStringLiteral("Room\tNB-101")));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(ReportLayer, NumbersPrintInTheFormatTheirPlaceholderNames) {
  const QString path = write(QStringLiteral("Formats.rpt"),
                             "[parameters]\nN: number\n[text]\n{?N:decimal}|{?N:int}|{?N:money}|{?N:number}\n");
  // decimal always prints two places. int rounds, so 83.3333 becomes 83 and 1234.5 becomes 1235.
  // money adds thousands separators and two places. number prints the value as it stands.
  const std::pair<QVariant, const char*> cases[] = {
      {50, "50.00|50|50.00|50"},
      {83.3333, "83.33|83|83.33|83.3333"},
      {1234.5, "1234.50|1235|1,234.50|1234.5"},
      {0, "0.00|0|0.00|0"},
  };
  for (const auto& [value, printed] : cases) {
    OpenReport(path, {value});
    EXPECT_TRUE(gReport->document(conn()).text().contains(QLatin1String(printed)))
        << printed << "\n"
        << gReport->document(conn()).text().toStdString();
  }
}

// A table's cells and group headings print their fields, parameters and
// the report's own fields as the placeholders say, row by row: a stored
// date as the reports print one (the server's "no date" and a date stored
// in another shape included), a text that is no date as it stands, no
// date as nothing; a cell naming a field or parameter the report lacks
// refuses the report by that name.
TEST_F(ReportLayer, TableCellsPrintTheirPlaceholdersRowByRow) {
  // Each At value covers one case: a full timestamp, the 1900 date, text that is not a date, an
  // ISO form with T, a date alone, and, inserted below, NULL.
  conn().executeScript(QStringLiteral("CREATE TABLE STATION.tbCells (IdNum TEXT, At TEXT, Amount REAL)"));
  for (const auto& [id, at, amount] :
       {std::tuple{"A1", "2026-12-11 06:05:09", 1.5}, std::tuple{"A1", "2026-12-11 14:30:00", 2.0},
        std::tuple{"A2", "1900-01-01 00:00:00", 3.25}, std::tuple{"A2", "not yet", 4.0},
        std::tuple{"A3", "2026-12-11T14:30:00", 5.0}, std::tuple{"A3", "12/11/2026", 6.0}})
    conn().execute(QStringLiteral("INSERT INTO STATION..tbCells VALUES (?, ?, ?)"), {id, at, amount});
  conn().execute(QStringLiteral("INSERT INTO STATION..tbCells VALUES (?, NULL, 7.0)"), {"A3"});
  const char* kCells = R"(
[parameters]
Ward: text
[query Q]
SELECT IdNum, At, Amount FROM STATION..tbCells ORDER BY IdNum, Amount
[table Q]
group: {?Ward} / {IdNum}
column: When | {At:datetime} | 20
column: What | {IdNum}-{Amount} of {#HospitalName} ({?Ward:upper}) | 30
)";
  // Rows sort by IdNum and then Amount, so within A2 the 3.25 row comes before 4.00.
  OpenReport(write(QStringLiteral("Cells.rpt"), kCells), {QStringLiteral("Nursery")});
  const QString hospital = gCompany;
  const QString text = gReport->document(conn()).text();
  // {#HospitalName} prints gCompany and {?Ward:upper} prints NURSERY. A date alone prints at
  // 12:00:00 AM, and the NULL row's cell prints empty, so that line starts with a tab.
  const QStringList printed = {
      QStringLiteral("Nursery / A1"),
      QStringLiteral("12/11/2026 06:05:09 AM\tA1-1.50 of %1 (NURSERY)").arg(hospital),
      QStringLiteral("12/11/2026 02:30:00 PM\tA1-2.00 of %1 (NURSERY)").arg(hospital),
      QStringLiteral("Nursery / A2"),
      QStringLiteral("01/01/1900 12:00:00 AM\tA2-3.25 of %1 (NURSERY)").arg(hospital),
      QStringLiteral("not yet\tA2-4.00 of %1 (NURSERY)").arg(hospital),
      QStringLiteral("Nursery / A3"),
      QStringLiteral("12/11/2026 02:30:00 PM\tA3-5.00 of %1 (NURSERY)").arg(hospital),
      QStringLiteral("12/11/2026 12:00:00 AM\tA3-6.00 of %1 (NURSERY)").arg(hospital),
      QStringLiteral("\tA3-7.00 of %1 (NURSERY)").arg(hospital),
  };
  EXPECT_TRUE(text.contains(printed.join(QLatin1Char('\n')))) << text.toStdString();

  const std::pair<const char*, const char*> refused[] = {
      {"column: Who | {UserID} | 10", "The report Wrong.rpt prints an unknown field UserID."},
      {"column: Who | {?Nurse} | 10", "The report Wrong.rpt prints an unknown parameter field Nurse."},
  };
  for (const auto& [column, message] : refused) {
    SCOPED_TRACE(column);
    // The unknown name is appended as one more column. Opening succeeds, and the refusal comes
    // only when the report is filled.
    const QByteArray wrong = QByteArray(kCells) + column + "\n";
    OpenReport(write(QStringLiteral("Wrong.rpt"), wrong.constData()), {QStringLiteral("Nursery")});
    try {
      gReport->document(conn());
      ADD_FAILURE() << "the report was filled";
    } catch (const reports::Error& e) {
      EXPECT_EQ(e.message(), QLatin1String(message));
    }
  }
}

TEST_F(ReportLayer, ShortColumnsKeepTheirTextsOnOneLineWhileLongOnesWrap) {
  conn().executeScript(QStringLiteral("CREATE TABLE STATION.tbNotes (At TEXT, Note TEXT, Amount REAL)"));
  // The note repeats three times, which makes it long enough that it must wrap.
  const QString note = QStringLiteral("Fed 30 ml of formula milk, burped well, slept after the feeding; ").repeated(3);
  for (const char* at : {"2026-12-10 11:00:00", "2026-12-11 23:45:00"})
    conn().execute(QStringLiteral("INSERT INTO STATION..tbNotes VALUES (?, ?, 1234567.5)"), {at, note});
  // The shares would leave the date and the amount far too narrow.
  const QString path = write(QStringLiteral("Notes.rpt"), R"(
[query Q]
SELECT At, Note, Amount FROM STATION..tbNotes ORDER BY At
[table Q]
column: Date and Time | {At:datetime} | 2
column: Note | {Note} | 40
column: Amount | {Amount:money} | 2 | right | sum
)");
  OpenReport(path, {});
  const reports::Document& doc = gReport->document(conn());
  int dates = 0, notes = 0, amounts = 0;
  for (const reports::Document::Item& item : doc.page(0).items) {
    if (isDateTime(item.text)) {
      ++dates;
      EXPECT_EQ(reports::Document::lineCount(item), 1) << item.text.toStdString();
    } else if (item.text.contains(QStringLiteral(",234,567.50")) || item.text.contains(QStringLiteral("2,469,135"))) {
      ++amounts;
      EXPECT_EQ(reports::Document::lineCount(item), 1) << item.text.toStdString();
    } else if (item.text == note) {
      ++notes;
      EXPECT_GT(reports::Document::lineCount(item), 1) << "the note wraps to make the room";
    }
  }
  EXPECT_EQ(dates, 2);
  EXPECT_EQ(amounts, 3);  // two rows and the total
  EXPECT_EQ(notes, 2);
}

TEST_F(ReportLayer, TheWardsReportsPrintDatesAndTimesOnOneLine) {
  // The two procedures run first with station TAV and the date 12/12/2026. The reports below are
  // filled from the same database.
  conn().call(QStringLiteral("STATION..Nurse_dischargeList"), {QStringLiteral("TAV"), QStringLiteral("12/12/2026")});
  conn().call(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"),
              {QStringLiteral("2026/12/12"), QStringLiteral("TAV")});
  const QString folder = reports::ProgramFolder() + QStringLiteral("\\Reports\\");
  // Values go by position, in the order each report's fields expect.
  const std::pair<const char*, QVariantList> cases[] = {
      {"Monthly_Report.RPT", {gCompany, gAddress1, "MONTHLY NURSERY REPORT", "12/01/2026", "12/12/2026"}},
      {"NurseDischargeReport.rpt", {"NEONATAL ICU", gCompany, gAddress1}},
      {"CensusByStation_GAX.rpt", {"12/12/2026"}},
      {"Nurse_Station_Income_Detailed.RPT", {"12/01/2026", "12/12/2026", "TAV", true}},
      {"PatientDischargeNoticeStatus.RPT", {"TAV"}},
      {"List_of_RequestOrders.Rpt", {"2612001"}},
      {"Patient_Ledger.RPT",
       {gCompany, gAddress1, "", "PATIENT'S NURSERY LEDGER", "", "", "", "", "2612001", "26-0001", "", "", "",
        "26-0001", "2612001", "TAV"}},
  };
  for (const auto& [file, values] : cases) {
    OpenReport(folder + QLatin1String(file), values);
    const reports::Document& doc = gReport->document(conn());
    int seen = 0;
    for (int p = 0; p < doc.pageCount(); ++p)
      for (const reports::Document::Item& item : doc.page(p).items) {
        if (!isDateTime(item.text)) continue;
        ++seen;
        EXPECT_EQ(reports::Document::lineCount(item), 1) << file << ": " << item.text.toStdString() << " wraps";
      }
    // Every report must print at least one date and time, so a report that prints none cannot pass
    // without checking anything.
    EXPECT_GT(seen, 0) << file << " printed no date and time";
  }
}

TEST_F(ReportLayer, IncomeReportsHeadTheirDepartmentsByName) {
  const QString folder = reports::ProgramFolder() + QStringLiteral("\\Reports\\");
  const QVariantList period{"12/01/2026", "12/12/2026", "TAV", true};
  for (const char* file : {"Nurse_Station_Income_Detailed.RPT", "Nurse_Station_Income_Summary.RPT",
                           "ProcedureCountHOLQ.rpt", "IncomeReportHOLQ.rpt"}) {
    OpenReport(folder + QLatin1String(file), period);
    const reports::Document& doc = gReport->document(conn());
    const QString text = doc.text();
    EXPECT_TRUE(text.contains(QStringLiteral("WARD CHARGES"))) << file << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("PHARMACY"))) << file;
    // Group headings and department cells: names, never the bare code.
    for (const reports::Document::Group& g : doc.groups()) EXPECT_NE(g.label, QStringLiteral("NC")) << file;
    for (const reports::Block& b : doc.blocks()) {
      // indexOf gives -1 for a block without a Department caption, and such blocks are skipped.
      const int department = static_cast<int>(b.captions.indexOf(QStringLiteral("Department")));
      if (department < 0) continue;
      for (const reports::Block::Row& r : b.rows) {
        if (r.kind == reports::Block::Row::Kind::Data) {
          // value() returns an empty string when a row has fewer cells, so a short row is never
          // read out of range.
          EXPECT_NE(r.cells.value(department), QStringLiteral("NC")) << file;
        }
      }
    }
  }
}

TEST_F(ReportLayer, OccupancyRatesPrintWithTwoDecimalsEach) {
  conn().call(QStringLiteral("STATION..sp_Save_RoomOccupancy"), {QStringLiteral("12/12/2026")});
  // The report is filled for station TAV and the month given as "2026-12".
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\OccupancyReport.RPT"), {"TAV", "2026-12"});
  const reports::Document& doc = gReport->document(conn());
  static const QRegularExpression twoDecimals(QStringLiteral("^\\d+\\.\\d\\d$"));
  int rooms = 0;
  for (const reports::Block& b : doc.blocks()) {
    if (b.kind != reports::Block::Kind::Table) continue;
    for (const reports::Block::Row& r : b.rows) {
      if (r.kind != reports::Block::Row::Kind::Data) continue;
      ++rooms;
      // The last cell of each data row must have exactly two decimals, as in "85.71" but not
      // "85.7" or "85".
      EXPECT_TRUE(twoDecimals.match(r.cells.last()).hasMatch()) << r.cells.join(QLatin1Char('|')).toStdString();
    }
  }
  EXPECT_GE(rooms, 2);
}

// ---- export -----------------------------------------------------------------

TEST_F(ReportLayer, ExportDeclinedOrCancelledLeavesTheReportOpen) {
  OpenReport(write(QStringLiteral("Five.rpt"), kFiveFields), {"X", {}, {}, {}, "TAV"});
  // Answering No returns false and keeps the report open, and no file dialog is shown.
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  EXPECT_FALSE(AskExportReport(QStringLiteral("Income")));
  EXPECT_TRUE(gReport);
  EXPECT_EQ(
      ui::MessageBox::last().text,
      QStringLiteral("Do you want to export the file into excel format? Click YES to export, NO to view report."));
  EXPECT_EQ(ui::MessageBox::last().title, QStringLiteral("Export report?"));
  EXPECT_EQ(ui::MessageBox::last().buttons, ui::Buttons::YesNo);
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());

  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  QStringList filters;
  ui::Modal::onNext("dlgopen", [&](QWidget& w) {
    filters = static_cast<QFileDialog&>(w).nameFilters();
    // Cancelling the file dialog also returns false and keeps the report open.
    static_cast<QFileDialog&>(w).reject();
  });
  EXPECT_FALSE(AskExportReport(QStringLiteral("Income")));
  EXPECT_TRUE(gReport);
  EXPECT_EQ(filters, QStringList{QStringLiteral("Microsof Excel (*.xlsx)")});
}

TEST_F(ReportLayer, ExportAcceptedWritesASpreadsheetAndReleasesTheReport) {
  const QString five = write(QStringLiteral("Five.rpt"), kFiveFields);
  OpenReport(five, {"X", {}, {}, {}, "TAV"});
  const QString file = dir.filePath(QStringLiteral("income"));
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  ui::Modal::onNext("dlgopen", [&](QWidget& w) {
    auto& d = static_cast<QFileDialog&>(w);
    // The file is chosen without an extension. The spreadsheet is then written with ".xlsx" added.
    d.selectFile(file);
    static_cast<QDialog&>(d).accept();
  });
  EXPECT_TRUE(AskExportReport(QStringLiteral("Nursery Station Income Summary - 12/01/2026 - 12/12/2026")));
  EXPECT_FALSE(gReport);
  EXPECT_EQ(ui::MessageBox::last().text,
            QStringLiteral("Successfully exported report: Nursery Station Income Summary - 12/01/2026 - 12/12/2026"));
  EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Information);

  // A real workbook: a zip holding the worksheet and the patients' rows.
  QFile xlsx(file + QStringLiteral(".xlsx"));
  ASSERT_TRUE(xlsx.open(QIODevice::ReadOnly));
  const QByteArray bytes = xlsx.readAll();
  // An xlsx file is a zip archive, so it starts with the zip local header and names the first
  // worksheet's entry.
  EXPECT_TRUE(bytes.startsWith("PK\x03\x04"));
  EXPECT_TRUE(bytes.contains("xl/worksheets/sheet1.xml"));

  // The next export offers the same file name again.
  OpenReport(five, {"X", {}, {}, {}, "TAV"});
  QStringList offered;
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  ui::Modal::onNext("dlgopen", [&](QWidget& w) {
    offered = static_cast<QFileDialog&>(w).selectedFiles();
    static_cast<QFileDialog&>(w).reject();
  });
  EXPECT_FALSE(AskExportReport(QStringLiteral("again")));
  ASSERT_FALSE(offered.isEmpty());
  // The next file dialog offers the file exported last, with its extension.
  EXPECT_EQ(offered.first(), file + QStringLiteral(".xlsx"));
}

}  // namespace
