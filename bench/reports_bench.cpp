// Rendering a report of 1,000 rows to PDF: filling it from the database,
// laying it out on pages and writing the file, as a print without a
// printer does.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "db/Connection.h"
#include "reports/Report.h"

namespace {

// The rows are spread over 20 rooms (i % 20), so each Room group holds 50 rows.
constexpr int kRows = 1000;

// Station is the only parameter, so it is the one index 0 fills below.
const char* kTemplate = R"(
[report]
title: Charges of the Period

[parameters]
Station: text

[query Rows]
SELECT IdNum, PatientName, RoomID, TransDate, Amount, Remarks FROM STATION..tbRows
 WHERE StationID = {?Station} ORDER BY RoomID, IdNum

[table Rows]
group: Room {RoomID}
count: Charges
column: Adm. No. | {IdNum} | 8
column: Patient Name | {PatientName} | 24
column: Date | {TransDate:datetime} | 14
column: Remarks | {Remarks} | 20
column: Amount | {Amount:money} | 10 | right | sum
)";

std::unique_ptr<db::Connection> makeRows() {
  auto c = db::Connection::openInMemory();
  c->executeScript(
      "CREATE TABLE STATION.tbRows (IdNum TEXT, PatientName TEXT, RoomID TEXT, TransDate TEXT, Amount REAL, "
      "Remarks TEXT, StationID TEXT)");
  db::Transaction tx(*c);
  // Every row has StationID 'TAV', matching the parameter. Amount is i × 1.25, up to 1,248.75.
  // Dates run through days 01–28, and Remarks is empty when i % 3 is 0.
  for (int i = 0; i < kRows; ++i)
    c->execute("INSERT INTO STATION..tbRows VALUES (?, ?, ?, ?, ?, ?, 'TAV')",
               {QString::number(2600000 + i), QStringLiteral("DELA CRUZ, BABY BOY %1").arg(i),
                QStringLiteral("NB-%1").arg(100 + i % 20),
                QStringLiteral("2026-12-%1 08:30:00").arg(1 + i % 28, 2, 10, QLatin1Char('0')), i * 1.25,
                i % 3 ? QStringLiteral("Every 2 to 3 hours, then as the doctor orders") : QString()});
  tx.commit();
  return c;
}

void BM_Report_1000RowsToPdf(benchmark::State& state) {
  auto c = makeRows();
  // The template and the PDF live in a directory that is removed when the benchmark ends.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Charges.rpt"));
  {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(kTemplate);
  }
  const QString pdf = dir.filePath(QStringLiteral("Charges.pdf"));
  int pages = 0;
  // Each iteration reopens the template and rebuilds the document, so parsing, the query, layout
  // and writing are all timed.
  for (auto _ : state) {
    auto report = reports::Report::open(path);
    report->addCurrentValue(0, QStringLiteral("TAV"));
    const reports::Document& doc = report->document(*c);
    doc.writePdf(pdf, report->title());
    // The counter keeps the page count of the last iteration.
    pages = doc.pageCount();
  }
  state.counters["pages"] = pages;
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Report_1000RowsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Benchmark flags are parsed after the GUI application has taken its own arguments.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
