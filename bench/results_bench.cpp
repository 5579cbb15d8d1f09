// The chart's laboratory results by day for a long stay: 60 days of 80
// exams in five sections, one result of each exam a day (4,800 rows). The
// tabular format filled into its grid, and laid out without a grid, each
// against the statements its load sent (its two procedures'), recorded
// from the window's own load and replayed bare on the same connection.
// With NURSERY_BENCH_SERVER set, the hospital is a database of its own
// beside the one it names, made anew.
#include <benchmark/benchmark.h>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchServer.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "db/Recordset.h"
#include "hospitaldb/HospitalDb.h"
#include "results/clsLaboratoryTabularFormat.h"
#include "ui/FlexGrid.h"

namespace {

const QString kIdNum = QStringLiteral("2612001");
constexpr int kDays = 60;
constexpr int kExams = 80;
const char* const kSections[] = {"CH", "HE", "IM", "MI", "CM"};

// The demo hospital with a nurse signed in and the baby's long stay.
db::Connection& signInWithALongStay() {
  db::Connection& c =
      signInWardNurse(benchServer().isEmpty() ? hospitaldb::openInMemory()
                                              : hospitaldb::openDatabase(
                                                    freshBenchDatabase(QStringLiteral("nursery_results_bench")), true));
  db::Transaction tx(c);
  const QDate first(2026, 10, 14);
  for (int day = 0; day < kDays; ++day) {
    const QString at = first.addDays(day).toString(Qt::ISODate) + QStringLiteral(" 06:00:00");
    for (int exam = 0; exam < kExams; ++exam)
      c.execute(QStringLiteral("INSERT INTO LABORATORY..tbLabResult (IdNum, RequestNum, SectionID, LabExamID, "
                               "ExamName, Result, NormalValues, ResultDate, VerifiedBy, PrintedDate) VALUES "
                               "(?, ?, ?, ?, ?, ?, '10 - 20', ?, 'MEDTECH', ?)"),
                {kIdNum, QStringLiteral("B-%1").arg(day), kSections[exam % std::size(kSections)],
                 QString::number(1000 + exam), QStringLiteral("EXAM %1").arg(exam, 2, 10, QLatin1Char('0')),
                 QString::number(10 + (day + exam) % 11), at, at});
  }
  tx.commit();
  return c;
}

bool complete(benchmark::State& state, const LabTabular& table) {
  if (table.dayCount == kDays && table.lines.size() == size_t(kExams + std::size(kSections))) return true;
  state.SkipWithError("the tabular format did not lay the stay out");
  return false;
}

bool filled(benchmark::State& state, const ui::FlexGrid& grid) {
  if (grid.Rows() == 1 + kExams + int(std::size(kSections))) return true;
  state.SkipWithError("the grid is not filled");
  return false;
}

void BM_LabTabular_Grid(benchmark::State& state) {
  db::Connection& c = signInWithALongStay();
  clsLaboratoryTabularFormat format;
  format.setAdmissionNumber(kIdNum);
  ui::FlexGrid grid;
  format.Load_Results(grid);
  {
    StatementCount count(state, c);
    for (auto _ : state) format.Load_Results(grid);
  }
  filled(state, grid);
  resetGlobals();
}

void BM_LabTabular_Table(benchmark::State& state) {
  db::Connection& c = signInWithALongStay();
  clsLaboratoryTabularFormat format;
  format.setAdmissionNumber(kIdNum);
  LabTabular table;
  {
    StatementCount count(state, c);
    for (auto _ : state) table = format.Table();
  }
  complete(state, table);
  resetGlobals();
}

// The statements the grid's load sends, recorded from it and replayed.
void BM_LabTabular_BareProcedures(benchmark::State& state) {
  db::Connection& c = signInWithALongStay();
  clsLaboratoryTabularFormat format;
  format.setAdmissionNumber(kIdNum);
  ui::FlexGrid grid;
  const std::vector<RecordedStatement> load = recordWarm(c, [&] { format.Load_Results(grid); });
  if (!filled(state, grid)) return;
  replayRecorded(state, c, load);
  resetGlobals();
}

// The two parts of the load on their own: the layout of the procedures'
// rows, and the grid filled from the table.
void BM_LabTabular_LayoutOnly(benchmark::State& state) {
  db::Connection& c = signInWithALongStay();
  const db::Recordset span = c.call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"), {kIdNum});
  const db::Recordset rows = c.call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues"), {kIdNum});
  LabTabular table;
  for (auto _ : state) table = LayOutLabResults(span, rows);
  complete(state, table);
  resetGlobals();
}

void BM_LabTabular_FillOnly(benchmark::State& state) {
  signInWithALongStay();
  clsLaboratoryTabularFormat format;
  format.setAdmissionNumber(kIdNum);
  const LabTabular table = format.Table();
  ui::FlexGrid grid;
  for (auto _ : state) FillLabTabularGrid(table, grid);
  complete(state, table);
  resetGlobals();
}

BENCHMARK(BM_LabTabular_Grid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabTabular_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabTabular_BareProcedures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabTabular_LayoutOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabTabular_FillOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter(
      {{"BM_LabTabular_Grid", "BM_LabTabular_BareProcedures", "tabular grid against its procedures"},
       {"BM_LabTabular_Table", "BM_LabTabular_BareProcedures", "tabular layout against its procedures"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
