// A report's graph block: the points of its rows over time, what is left
// out and said under it, the band behind the line, the same graph on the
// page and in the spreadsheet.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "ReportTest.h"
#include "reports/Report.h"
#include "reports/ReportDocument.h"
#include "reports/ReportOutput.h"
#include "reports/ReportTemplate.h"

namespace {

// Three numbers on three days (the rows out of time order), "Positive"
// among them, and a kind of rows with no number at all.
const char* kGraph = R"(
[report]
title: Results of {?Which}

[parameters]
Which: text

[query Points]
SELECT Taken, Result, Normal, Exam FROM (
  SELECT '2026-12-11 06:00:00' AS Taken, '10.4' AS Result, '1.0 - 12.0' AS Normal, 'BILIRUBIN' AS Exam, 'numbers' AS Kind
  UNION ALL SELECT '2026-12-09 06:00:00', '15.1', '1.0 - 12.0', 'BILIRUBIN', 'numbers'
  UNION ALL SELECT '2026-12-10 18:00:00', 'Positive', '1.0 - 12.0', 'BILIRUBIN', 'numbers'
  UNION ALL SELECT '2026-12-10 06:00:00', ' 12.9 ', '1.0 - 12.0', 'BILIRUBIN', 'numbers'
  UNION ALL SELECT '2026-12-09 06:00:00', '< 0.5', '', 'CRP', 'none'
  UNION ALL SELECT '2026-12-10 06:00:00', '', '', 'CRP', 'none'
) t WHERE t.Kind = CAST({?Which} AS TEXT)

[graph Points]
caption: {Exam} by day
x: Taken | {Taken}
y: Result | {Result}
band: Normal range | {Normal}
)";

const reports::Block* graphOf(const reports::Document& doc) {
  for (const reports::Block& b : doc.blocks())
    if (b.kind == reports::Block::Kind::Graph) return &b;
  return nullptr;
}

class ReportGraph : public ReportTest {
 protected:
  reports::Report& open(const char* which) {
    QFile f(dir.filePath(QStringLiteral("Graph.rpt")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kGraph);
    f.close();
    report = reports::Report::open(dir.filePath(QStringLiteral("Graph.rpt")));
    report->addCurrentValue(0, QLatin1String(which));
    return *report;
  }

  // How many pixels of the first page, painted, are near this colour.
  int pixels(const reports::Document& doc, QColor colour) const {
    QImage page(612, 792, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    doc.paintPage(painter, 0);
    painter.end();
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) {
        const QColor c = page.pixelColor(x, y);
        if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                std::abs(c.blue() - colour.blue()) <
            12)
          ++n;
      }
    return n;
  }

  QTemporaryDir dir;
  std::shared_ptr<reports::Report> report;
};

TEST_F(ReportGraph, NumbersAreDrawnInTimeOrderTheOthersNamedUnderTheGraph) {
  const reports::Document& doc = open("numbers").document(conn());
  const reports::Block* graph = graphOf(doc);
  ASSERT_TRUE(graph);
  EXPECT_EQ(graph->lines, QStringList({"BILIRUBIN by day"}));
  QStringList drawn;
  for (const reports::GraphPoint& p : graph->points) drawn << p.xText + QLatin1Char('=') + p.yText;
  EXPECT_EQ(drawn,
            QStringList({"12/09/2026 06:00:00 AM=15.1", "12/10/2026 06:00:00 AM=12.9", "12/11/2026 06:00:00 AM=10.4"}));
  ASSERT_TRUE(graph->band);
  EXPECT_EQ(graph->band->low, 1.0);
  EXPECT_EQ(graph->band->high, 12.0);
  EXPECT_EQ(graph->notes, QStringList({"Not drawn, not a number: Positive"}));

  ASSERT_EQ(doc.page(0).plots.size(), 1);
  const QString text = doc.text();
  for (const char* shown :
       {"Shaded: Normal range 1.0 - 12.0", "Not drawn, not a number: Positive", "12/10/2026 06:00:00 AM\t12.9"})
    EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
  // The band, the line, and the point above the band in red.
  EXPECT_GT(pixels(doc, QColor(214, 238, 214)), 5000);
  EXPECT_GT(pixels(doc, QColor(20, 60, 160)), 100);
  EXPECT_GT(pixels(doc, QColor(200, 30, 30)), 10);
}

// No number among the rows, or no row at all: the report says there is
// nothing to draw, and draws nothing.
TEST_F(ReportGraph, WithoutANumberTheReportSaysThereIsNothingToDraw) {
  for (const char* which : {"none", "nothing"}) {
    SCOPED_TRACE(which);
    const reports::Document& doc = open(which).document(conn());
    const reports::Block* graph = graphOf(doc);
    ASSERT_TRUE(graph);
    EXPECT_TRUE(graph->points.isEmpty());
    EXPECT_EQ(graph->notes, QStringList({"Nothing to draw: no result is a number."}));
    EXPECT_TRUE(doc.page(0).plots.isEmpty());
    EXPECT_TRUE(doc.text().contains("Nothing to draw: no result is a number."));
    EXPECT_EQ(pixels(doc, QColor(20, 60, 160)), 0);
  }
}

// The spreadsheet has no graph: the points are its rows, the value a
// number; the band and the note follow.
TEST_F(ReportGraph, TheSpreadsheetGetsThePointsAsRows) {
  const reports::Document& doc = open("numbers").document(conn());
  QStringList rows;
  int row = -1;
  for (const reports::SheetCell& cell : reports::SpreadsheetCells(doc)) {
    const QString value = cell.number ? QString::number(*cell.number) : cell.text;
    if (cell.row != row)
      rows << value;
    else
      rows.last() += QLatin1Char('|') + value;
    row = cell.row;
  }
  const qsizetype at = rows.indexOf("BILIRUBIN by day");
  ASSERT_GE(at, 0) << rows.join('\n').toStdString();
  EXPECT_EQ(rows.mid(at, 7), QStringList({"BILIRUBIN by day", "Taken|Result", "12/09/2026 06:00:00 AM|15.1",
                                          "12/10/2026 06:00:00 AM|12.9", "12/11/2026 06:00:00 AM|10.4",
                                          "Normal range: 1.0 - 12.0", "Not drawn, not a number: Positive"}));
  const QString file = dir.filePath(QStringLiteral("graph.xlsx"));
  reports::ExportReportToExcel(*report, conn(), file);
  EXPECT_GT(QFile(file).size(), 1000);
}

TEST(GraphValues, NumbersRangesAndTimesAsAGraphReadsThem) {
  const struct {
    const char* text;
    std::optional<double> number;
  } numbers[] = {{"15.1", 15.1},
                 {" -2 ", -2.0},
                 {"0", 0.0},
                 {"Positive", std::nullopt},
                 {"< 0.5", std::nullopt},
                 {"15.1, 12.9", std::nullopt},
                 {"", std::nullopt},
                 {"nan", std::nullopt}};
  for (const auto& c : numbers) EXPECT_EQ(reports::graphNumber(QLatin1String(c.text)), c.number) << c.text;

  const struct {
    const char* text;
    bool band;
    double low, high;
  } ranges[] = {{"1.0 - 12.0", true, 1.0, 12.0},
                {"0-10", true, 0, 10},
                {" 140 - 220 ", true, 140, 220},
                {"< 10", false, 0, 0},
                {"12 - 1", false, 0, 0},
                {"Negative", false, 0, 0},
                {"", false, 0, 0},
                {"1.0 - 12.0 mg", false, 0, 0}};
  for (const auto& c : ranges) {
    const std::optional<reports::GraphBand> b = reports::graphBand(QLatin1String(c.text));
    ASSERT_EQ(b.has_value(), c.band) << c.text;
    if (b) {
      EXPECT_EQ(std::pair(b->low, b->high), std::pair(c.low, c.high)) << c.text;
    }
  }

  EXPECT_EQ(reports::graphTime("2026-12-09 15:30:00"), QDateTime(QDate(2026, 12, 9), QTime(15, 30)));
  EXPECT_EQ(reports::graphTime("12/09/2026 03:30:00 PM"), QDateTime(QDate(2026, 12, 9), QTime(15, 30)));
  EXPECT_EQ(reports::graphTime("12/09/2026"), QDateTime(QDate(2026, 12, 9), QTime(0, 0)));
  EXPECT_FALSE(reports::graphTime("yesterday").isValid());
}

TEST(GraphTemplate, AGraphNeedsItsQueryAndBothAxes) {
  for (const char* text :
       {"[query Q]\nSELECT 1 AS A\n[graph]\nx: {A}\ny: {A}\n", "[query Q]\nSELECT 1 AS A\n[graph Q]\nx: {A}\n",
        "[query Q]\nSELECT 1 AS A\n[graph Q]\nx: {A}\ny: Caption |\n",
        "[query Q]\nSELECT 1 AS A\n[graph Q]\nx: {A}\ny: {A}\ncolour: red\n"})
    EXPECT_THROW(reports::Template::parse(QLatin1String(text), "t.rpt"), reports::Error) << text;
  const reports::Template t =
      reports::Template::parse("[query Q]\nSELECT 1 AS A\n[graph Q]\nx: {A}\ny: Value | {A}\n", "t.rpt");
  ASSERT_EQ(t.main.sections.size(), 1);
  EXPECT_EQ(t.main.sections[0].y.caption, "Value");
  EXPECT_EQ(t.main.sections[0].x.caption, "");
}

}  // namespace
