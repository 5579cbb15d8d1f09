// The laboratory results by section, exam and day: the layout on its own
// (small fixtures), the grid it fills, the two procedures behind it on the
// demo hospital.
#include <gtest/gtest.h>

#include <QPalette>

#include "db/Connection.h"
#include "db/Recordset.h"
#include "hospitaldb/DemoHospital.h"
#include "results/clsLaboratoryTabularFormat.h"
#include "support/HospitalTest.h"
#include "ui/FlexGrid.h"

namespace {

using namespace hospitaldb;

// One NormalValues row; nullptr is NULL.
struct Row {
  const char* section;
  const char* exam;
  const char* normal;
  const char* date;
  const char* result;
  const char* id;
};

db::Value cell(const char* text) {
  return text ? db::Value(text) : db::Value();
}

db::Recordset span(int maxcol, const char* start) {
  db::Recordset rs(QStringList{"maxcol", "StartDate"});
  rs.addRow({maxcol, cell(start)});
  return rs;
}

db::Recordset noSpan() {
  return db::Recordset(QStringList{"maxcol", "StartDate"});
}

db::Recordset results(std::initializer_list<Row> rows) {
  db::Recordset rs(QStringList{"Section", "Exam", "NormalValue", "Resultdate", "result", "LabExamID"});
  for (const Row& r : rows)
    rs.addRow({cell(r.section), cell(r.exam), cell(r.normal), cell(r.date), cell(r.result), cell(r.id)});
  return rs;
}

// The table as the grid shows it: one "|"-joined text per grid row.
QStringList shown(const LabTabular& t) {
  QStringList rows;
  for (int r = 0; r < t.rows(); ++r) {
    QStringList cells;
    for (int c = 0; c < t.columns(); ++c) cells << t.text(r, c);
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

// The columns from 2 on that the grid hides.
QList<int> hidden(const LabTabular& t) {
  QList<int> cols;
  for (int c = 2; c < t.columns(); ++c)
    if (!t.columnHasText(c)) cols << c;
  return cols;
}

const QString kHeader = QStringLiteral("             EXAMINATION|NORMAL VALUES");

struct LayoutCase {
  const char* name;
  db::Recordset span;
  db::Recordset rows;
  QStringList grid;
  QList<int> hiddenColumns;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

class LabTabularLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LabTabularLayout, LaysTheResultsOutBySectionExamAndDay) {
  const LayoutCase& c = GetParam();
  const LabTabular t = LayOutLabResults(c.span, c.rows);
  EXPECT_EQ(shown(t), c.grid);
  EXPECT_EQ(hidden(t), c.hiddenColumns);
  // The chart's test for an exam line: row 2, column 0.
  EXPECT_EQ(!t.text(2, 0).isEmpty(), c.grid.size() > 2 && !c.grid[2].startsWith(QLatin1Char('|')));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabTabularLayout,
    ::testing::Values(
        // No result: the header and two blank rows, no header text, every
        // day column and the identifier hidden.
        LayoutCase{"NoRows", span(2, "2026-12-09"), results({}), {"||||", "||||", "||||"}, {2, 3, 4}},
        LayoutCase{"NoRowsNoSpan", noSpan(), results({}), {"||", "||", "||"}, {2}},
        // The result stands in its day's column; the empty days are hidden.
        LayoutCase{"OneSectionOneExam",
                   span(3, "2026-12-09"),
                   results({{"HEMATOLOGY", "HEMOGLOBIN", "140 - 220", "2026-12-10 06:00:00", " 178 ", "121"}}),
                   {kHeader + "|12/09/26|12/10/26|12/11/26|", "HEMATOLOGY|||||", " HEMOGLOBIN|140 - 220||178||121"},
                   {2, 4}},
        // Two results of a day share the cell; the normal value is
        // written again trimmed.
        LayoutCase{
            "SameDayJoined",
            span(1, "2026-12-11"),
            results({{"BLOOD CHEMISTRY", "TOTAL BILIRUBIN", "1.0 - 12.0 ", "2026-12-11 06:00:00", "15.1", "21"},
                     {"BLOOD CHEMISTRY", "TOTAL BILIRUBIN", "1.0 - 12.0 ", "2026-12-11 18:00:00", "12.9", "21"}}),
            {kHeader + "|12/11/26|", "BLOOD CHEMISTRY|||", " TOTAL BILIRUBIN|1.0 - 12.0|15.1, 12.9|21"},
            {}},
        // An exam interrupted by another one of its section opens a second
        // line; a day without it stays blank in its line.
        LayoutCase{"InterruptedExam",
                   span(3, "2026-12-09"),
                   results({{"HEMATOLOGY", "HEMOGLOBIN", "140 - 220", "2026-12-09 15:30:00", "178", "121"},
                            {"HEMATOLOGY", "HEMATOCRIT", "0.42 - 0.65", "2026-12-09 15:30:00", "0.53", "122"},
                            {"HEMATOLOGY", "HEMOGLOBIN", "140 - 220", "2026-12-11 06:00:00", "170", "121"}}),
                   {kHeader + "|12/09/26|12/10/26|12/11/26|", "HEMATOLOGY|||||", " HEMOGLOBIN|140 - 220|178|||121",
                    " HEMATOCRIT|0.42 - 0.65|0.53|||122", " HEMOGLOBIN|140 - 220|||170|121"},
                   {3}},
        // Each section's heading follows the last exam of the one before;
        // an exam named as the previous section's last one is a new line.
        LayoutCase{"ThreeSections",
                   span(2, "2026-12-09"),
                   results({{"BLOOD BANK", "BLOOD TYPING", "", "2026-12-09 16:10:00", "O POSITIVE", "80"},
                            {"BLOOD CHEMISTRY", "BLOOD TYPING", "", "2026-12-10 06:00:00", "O", "80"},
                            {"BLOOD CHEMISTRY", "DIRECT BILIRUBIN", "0.0 - 0.6", "2026-12-10 06:00:00", "0.6", "22"},
                            {"SEROLOGY", "C-REACTIVE PROTEIN", "0 - 10", "2026-12-09 06:00:00", "< 6", "45"}}),
                   {kHeader + "|12/09/26|12/10/26|", "BLOOD BANK||||", " BLOOD TYPING||O POSITIVE||80",
                    "BLOOD CHEMISTRY||||", " BLOOD TYPING|||O|80", " DIRECT BILIRUBIN|0.0 - 0.6||0.6|22",
                    "SEROLOGY||||", " C-REACTIVE PROTEIN|0 - 10|< 6||45"},
                   {}},
        // Blanks around a section's name do not make another section;
        // blanks around an exam's name make another exam.
        LayoutCase{"BlanksAroundNames",
                   span(1, "2026-12-09"),
                   results({{"HEMATOLOGY", "HEMOGLOBIN", "", "2026-12-09 06:00:00", "178", "121"},
                            {" HEMATOLOGY  ", "HEMOGLOBIN ", "", "2026-12-09 06:00:00", "180", "121"}}),
                   {kHeader + "|12/09/26|", "HEMATOLOGY|||", " HEMOGLOBIN||178|121", " HEMOGLOBIN ||180|121"},
                   {}},
        // The laboratory's "no date" as the first day: no day heading, no
        // result placed, every day column hidden; the exams still show.
        LayoutCase{"NoDateStart1900",
                   span(2, "1900-01-01"),
                   results({{"HEMATOLOGY", "HEMOGLOBIN", "140 - 220", "1900-01-01 00:00:00", "178", "121"}}),
                   {kHeader + "|||", "HEMATOLOGY||||", " HEMOGLOBIN|140 - 220|||121"},
                   {2, 3}},
        LayoutCase{"NoDateStart2000",
                   span(1, "2000-01-01"),
                   results({{"HEMATOLOGY", "HEMOGLOBIN", "140 - 220", "2000-01-01 08:00:00", "178", "121"}}),
                   {kHeader + "||", "HEMATOLOGY|||", " HEMOGLOBIN|140 - 220||121"},
                   {2}},
        // No day column at all: names and normal values.
        LayoutCase{"NoDayColumns",
                   span(0, "2026-12-09"),
                   results({{"HEMATOLOGY", "HEMOGLOBIN", "140 - 220", "2026-12-09 06:00:00", "178", "121"}}),
                   {kHeader + "|", "HEMATOLOGY||", " HEMOGLOBIN|140 - 220|121"},
                   {}},
        // Days run on from the first one across a leap day and a year's
        // end; the day after 12/31/99 is 01/01/00 of the next century, not
        // the laboratory's "no date".
        LayoutCase{"DaysAcrossLeapDayAndYears",
                   span(3, "2028-02-28"),
                   results({{"HEMATOLOGY", "HEMOGLOBIN", "", "2028-03-01 06:00:00", "170", "121"}}),
                   {kHeader + "|02/28/28|02/29/28|03/01/28|", "HEMATOLOGY|||||", " HEMOGLOBIN||||170|121"},
                   {2, 3}},
        LayoutCase{"DaysIntoANewCentury",
                   span(2, "2099-12-31"),
                   results({{"HEMATOLOGY", "HEMOGLOBIN", "", "2100-01-01 06:00:00", "170", "121"}}),
                   {kHeader + "|12/31/99|01/01/00|", "HEMATOLOGY||||", " HEMOGLOBIN|||170|121"},
                   {2}},
        // A result without a date, one outside the days and NULL fields
        // place nothing; the exam line still shows.
        LayoutCase{"ResultsWithoutADay",
                   span(1, "2026-12-09"),
                   results({{"HEMATOLOGY", "HEMOGLOBIN", nullptr, nullptr, "178", "121"},
                            {"HEMATOLOGY", "HEMOGLOBIN", nullptr, "2026-12-08 23:59:00", "175", "121"},
                            {"HEMATOLOGY", "HEMOGLOBIN", nullptr, "2026-12-10 00:00:00", "172", "121"},
                            {"HEMATOLOGY", "PLATELET COUNT", nullptr, "2026-12-09 06:00:00", nullptr, nullptr}}),
                   {kHeader + "|12/09/26|", "HEMATOLOGY|||", " HEMOGLOBIN|||121", " PLATELET COUNT|||"},
                   {2}}),
    [](const ::testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

TEST(LabTabularDays, AnUnreasonableDayCountIsRefusedWithAMessage) {
  const db::Recordset rows = results({{"HEMATOLOGY", "HEMOGLOBIN", "", "2026-12-09 06:00:00", "178", "121"}});
  for (const int days : {-1, kMaxLabTabularDays + 1, 46000, 70000}) {
    try {
      LayOutLabResults(span(days, "1900-01-01"), rows);
      ADD_FAILURE() << days << " days were laid out";
    } catch (const LabTabularRefused& e) {
      EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QString::number(days)), -1) << e.what();
    }
  }
  // A long stay is laid out whole, past what 16 bits counted.
  const LabTabular t = LayOutLabResults(span(kMaxLabTabularDays, "2020-01-01"), rows);
  EXPECT_EQ(t.columns(), kMaxLabTabularDays + 3);
  EXPECT_EQ(t.text(0, kMaxLabTabularDays + 1), QStringLiteral("01/07/30"));
}

// The grid the chart shows, filled from the table.
class LabTabularGrid : public UiTest {
 protected:
  ui::FlexGrid grid;
};

TEST_F(LabTabularGrid, HoldsTheTableWithTheFormatsWidthsAndColour) {
  const LabTabular t = LayOutLabResults(
      span(3, "2026-12-09"), results({{"HEMATOLOGY", "HEMOGLOBIN", "140 - 220", "2026-12-09 06:00:00", "178", "121"},
                                      {"HEMATOLOGY", "HEMOGLOBIN", "140 - 220", "2026-12-11 06:00:00", "170", "121"}}));
  FillLabTabularGrid(t, grid);
  ASSERT_EQ(grid.Rows(), 3);
  ASSERT_EQ(grid.Cols(), 6);
  EXPECT_EQ(grid.FixedCols(), 2);
  EXPECT_EQ(grid.FixedRows(), 1);
  for (int r = 0; r < t.rows(); ++r)
    for (int c = 0; c < t.columns(); ++c) EXPECT_EQ(grid.TextMatrix(r, c), t.text(r, c)) << r << "," << c;
  EXPECT_NEAR(grid.ColWidth(0), 3500, 15);
  EXPECT_NEAR(grid.ColWidth(1), 2000, 15);
  EXPECT_GE(grid.ColWidth(2), 795);
  EXPECT_EQ(grid.ColWidth(3), 0);  // no result that day
  EXPECT_GE(grid.ColWidth(4), 795);
  EXPECT_EQ(grid.ColWidth(5), 0);  // the exam's identifier, for the graph
  EXPECT_EQ(grid.TextMatrix(2, 5), QStringLiteral("121"));
  EXPECT_EQ(grid.CellBackColor(2, 2), QColor(255, 192, 192));
  EXPECT_EQ(grid.CellBackColor(1, 4), QColor(255, 192, 192));
}

TEST_F(LabTabularGrid, ANewLoadKeepsNothingOfTheLastOne) {
  FillLabTabularGrid(LayOutLabResults(span(2, "2026-12-09"),
                                      results({{"HEMATOLOGY", "HEMOGLOBIN", "", "2026-12-09 06:00:00", "178", "121"},
                                               {"SEROLOGY", "CRP", "", "2026-12-10 06:00:00", "< 6", "45"}})),
                     grid);
  FillLabTabularGrid(LayOutLabResults(span(1, "2026-12-12"), results({})), grid);
  ASSERT_EQ(grid.Rows(), 3);
  ASSERT_EQ(grid.Cols(), 4);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.TextMatrix(r, c), QString()) << r << "," << c;
  EXPECT_EQ(grid.ColWidth(2), 0);
  EXPECT_EQ(grid.ColWidth(3), 0);
}

// A long stay of many exams: more lines than 16 bits counted, every line
// in its place.
TEST_F(LabTabularGrid, LinesPastSixteenBitsArePlaced) {
  db::Recordset rows(QStringList{"Section", "Exam", "NormalValue", "Resultdate", "result", "LabExamID"});
  constexpr int kExams = 33000;
  for (int i = 0; i < kExams; ++i)
    rows.addRow({"BLOOD CHEMISTRY", QStringLiteral("EXAM %1").arg(i), "", "2026-12-09 06:00:00", QString::number(i),
                 QString::number(i)});
  const LabTabular t = LayOutLabResults(span(1, "2026-12-09"), rows);
  FillLabTabularGrid(t, grid);
  ASSERT_EQ(grid.Rows(), kExams + 2);
  EXPECT_EQ(grid.TextMatrix(kExams + 1, 0), QStringLiteral(" EXAM 32999"));
  EXPECT_EQ(grid.TextMatrix(kExams + 1, 2), QStringLiteral("32999"));
  EXPECT_EQ(grid.TextMatrix(kExams + 1, 3), QStringLiteral("32999"));
}

// The two procedures and the class on the demo hospital.
class LabTabularProcedures : public HospitalTest {
 protected:
  db::Recordset maxCol(const char* idNum) {
    return conn().call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"), {idNum});
  }
  void addResult(const char* idNum, const char* date, const char* verifiedBy) {
    conn().execute(
        "INSERT INTO LABORATORY..tbLabResult (IdNum, RequestNum, SectionID, LabExamID, ExamName, "
        "Result, NormalValues, ResultDate, VerifiedBy, PrintedDate) VALUES (?, 'T-1', 'HE', '121', "
        "'HEMOGLOBIN', '150', '140 - 220', ?, ?, '2026-12-12 09:00:00')",
        {idNum, cell(date), cell(verifiedBy)});
  }
};

TEST_F(LabTabularProcedures, MaxColSpansTheVerifiedDatedResults) {
  const db::Recordset demo = maxCol(demo::kLabTabularPatient);
  ASSERT_EQ(demo.RecordCount(), 1);
  EXPECT_EQ(demo.first()["maxcol"].toInt(), demo::kLabTabularDays);
  EXPECT_EQ(demo.first()["StartDate"].toDate(), QDate(2026, 12, 9));
  // An admission number sent with trailing blanks is the same admission.
  EXPECT_EQ(maxCol("2612002  ").first()["maxcol"].toInt(), demo::kLabTabularDays);

  // A result not verified, one without a date and the "no date" count for
  // nothing; no dated result gives no row.
  EXPECT_EQ(maxCol("2612001").RecordCount(), 0);
  addResult("2612001", "2026-12-20 06:00:00", nullptr);
  addResult("2612001", nullptr, "MEDTECH A");
  addResult("2612001", "1900-01-01 00:00:00", "MEDTECH A");
  EXPECT_EQ(maxCol("2612001").RecordCount(), 0);
  addResult("2612001", "2026-12-10 23:00:00", "MEDTECH A");
  addResult("2612001", "2026-12-12 01:00:00", "MEDTECH A");
  const db::Recordset two = maxCol("2612001");
  ASSERT_EQ(two.RecordCount(), 1);
  EXPECT_EQ(two.first()["maxcol"].toInt(), 3);
  EXPECT_EQ(two.first()["StartDate"].toDate(), QDate(2026, 12, 10));
}

TEST_F(LabTabularProcedures, TheDemoPatientsTableBySectionExamAndDay) {
  clsLaboratoryTabularFormat format;
  format.setAdmissionNumber(QStringLiteral(" 2612002 "));
  const LabTabular t = format.Table();
  EXPECT_EQ(shown(t), QStringList({
                          kHeader + "|12/09/26|12/10/26|12/11/26|12/12/26|",
                          "BLOOD BANK||||||",
                          " BLOOD TYPING||O POSITIVE||||80",
                          "BLOOD CHEMISTRY||||||",
                          " DIRECT BILIRUBIN|0.0 - 0.6||0.6|0.7||22",
                          QStringLiteral(" TOTAL BILIRUBIN|1.0 - 12.0||14.2|") + demo::kLabTabularSameDay + "|10.4|21",
                          "HEMATOLOGY||||||",
                          " HEMATOCRIT|0.42 - 0.65|0.53||0.51||122",
                          " HEMOGLOBIN|140 - 220|178||170||121",
                          " PLATELET COUNT|150 - 450|250||||13",
                          " WBC COUNT|9.0 - 30.0|14.5||||123",
                          "SEROLOGY||||||",
                          " C-REACTIVE PROTEIN|0 - 10||||< 6|45",
                      }));
  EXPECT_EQ(hidden(t), QList<int>{});
}

TEST_F(LabTabularProcedures, AnAdmissionWithoutResultsGivesTheEmptyTable) {
  clsLaboratoryTabularFormat format;
  format.setAdmissionNumber(QStringLiteral("2612001"));
  const LabTabular t = format.Table();
  EXPECT_TRUE(t.noResults);
  EXPECT_EQ(t.columns(), 3);
  EXPECT_EQ(t.rows(), 3);
}

}  // namespace
