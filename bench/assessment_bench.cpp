// The assessments' heavy paths against their bare statements: the patient
// fund worked out over 10,000 bill transactions (LoadCDFDetails), a cash
// assessment of 50 lines saved in one transaction with its number and
// slip, and the cash window's list of a patient with 2,000 lines.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "assessments/frmCashAssessment.h"
#include "assessments/frmCdfViewing.h"
#include "assessments/modAssessmentQueries.h"
#include "core/Globals.h"
#include "core/modSettings.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/HospitalDb.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

namespace demo = hospitaldb::demo;

// Eight transaction kinds cycle through the bill, so each kind gets 1,250 of these 10,000 rows;
// the count also scales the items processed per iteration.
constexpr int kFundRows = 10000;
constexpr int kSavedLines = 50;
constexpr int kListedLines = 2000;

// Sets the station and loads the settings only after signInWardNurse, which calls resetGlobals
// first and would otherwise wipe them; it also skips the VACUUM ANALYZE that the parameterless
// signInWardNurse runs on a server.
db::Connection& signIn() {
  const QString server = qEnvironmentVariable("NURSERY_BENCH_SERVER");
  db::Connection& c =
      signInWardNurse(server.isEmpty() ? hospitaldb::openInMemory() : hospitaldb::openDatabase(server, true));
  gStationID = QStringLiteral("TAVO");
  LoadSettings();
  return c;
}

// The fund baby's bill: 10,000 transactions of every kind the computation
// tells apart.
db::Connection& signInToALongBill() {
  db::Connection& c = signIn();
  // Each row is revenue, item, DrCr and LGRP. Row i takes kinds[i % 8]: i = 12 gives index 4,
  // {"ZZ", "ZZ1", "P", "D"}, with amount 100 + 12 % 50 = 112.
  const char* const kinds[][4] = {{"XR", "123", "D", ""},  {"CP", "CDF", "C", ""},  {"SS", "SS2", "C", ""},
                                  {"Z1", "DISC", "C", ""}, {"ZZ", "ZZ1", "P", "D"}, {"ZZ", "ZZ2", "C", "D"},
                                  {"MD", "DR01", "D", ""}, {"LB", "12", "D", ""}};
  db::Transaction tx(c);
  // Clearing the patient's transactions inside the same transaction as the inserts means a kept
  // server database ends up with exactly these 10,000 rows after the one commit.
  c.execute(QStringLiteral("DELETE FROM BILLING..tbParsPatientTransaction WHERE IdNum = ?"), {demo::kFundPatient});
  for (int i = 0; i < kFundRows; ++i) {
    const auto& k = kinds[i % std::size(kinds)];
    c.execute(QStringLiteral("INSERT INTO BILLING..tbParsPatientTransaction (IdNum, RevenueID, ItemID, DrCr, LGRP, "
                             "Amount) VALUES (?, ?, ?, ?, ?, ?)"),
              {demo::kFundPatient, k[0], k[1], k[2], k[3], double(100 + i % 50)});
  }
  tx.commit();
  return c;
}

// The inner block ends the StatementCount, taking its observers off and writing its per-iteration
// counter, before the forms and globals are reset.
void BM_Fund_LoadCDFDetails(benchmark::State& state) {
  signInToALongBill();
  const QString idNum = QString::fromLatin1(demo::kFundPatient);
  const QString hospNum = QString::fromLatin1(demo::kFundHospNum);
  bool offered = false;
  {
    StatementCount count(state, *gCurrentUser->sqlConnection());
    for (auto _ : state) {
      // Only the last iteration's answer is kept; it is checked once after the timed loop, outside
      // the timing.
      offered = frmCdfViewing::Load(idNum, hospNum);
      benchmark::DoNotOptimize(offered);
    }
  }
  if (!offered) state.SkipWithError("the fund baby's fund was not offered");
  state.SetItemsProcessed(state.iterations() * kFundRows);
  ui::Forms::reset();
  resetGlobals();
}

// The statements the fund's load sends (its four reads), recorded from it
// and replayed bare.
void BM_Fund_BareProcedure(benchmark::State& state) {
  db::Connection& c = signInToALongBill();
  const QString idNum = QString::fromLatin1(demo::kFundPatient);
  const QString hospNum = QString::fromLatin1(demo::kFundHospNum);
  bool offered = false;
  // recordWarm runs the load twice and keeps only the second run's statements; both runs set
  // `offered`, so the check below tests the warmed one.
  const std::vector<RecordedStatement> load = recordWarm(c, [&] { offered = frmCdfViewing::Load(idNum, hospNum); });
  // The window the recorded loads made is dropped before the timed replay, which needs only the
  // connection.
  ui::Forms::reset();
  replayRecorded(state, c, load);
  if (!offered) state.SkipWithError("the fund baby's fund was not offered");
  state.SetItemsProcessed(state.iterations() * kFundRows);
  resetGlobals();
}

// Fifty identical service lines of eleven cells each, for the cash-basis patient, with the slip
// staged.
AssessmentSave fiftyLines() {
  AssessmentSave save;
  save.hospNum = QStringLiteral("26-0006");
  save.idNum = QString::fromLatin1(demo::kWardCashBasisPatient);
  save.patientName = QStringLiteral("AQUINO, BABY BOY REYES");
  save.savedAt = QStringLiteral("12/12/2026 09:30:00 AM");
  save.userId = QStringLiteral("NURSE");
  save.stationId = QStringLiteral("TAVO");
  save.stageSlip = true;
  for (int i = 0; i < kSavedLines; ++i)
    save.rows.push_back({QStringLiteral("SV"), QStringLiteral("SV001"), QStringLiteral("1"), QStringLiteral("100"),
                         QString(), QString(), QString(), QString(), QString(), QString(),
                         QStringLiteral("NEBULIZATION")});
  return save;
}

// Each save rolled back, so every iteration saves into the same tables.
void saveAndRollBack(db::Connection& c, const AssessmentSave& save) {
  db::Transaction tx(c);
  const QString number = SaveAssessment(c, save);
  benchmark::DoNotOptimize(number.size());
}

// Rolling each save back keeps the tables the same size from one iteration to the next, so later
// saves are not slowed by earlier ones.
void BM_Assessment_Save50Lines(benchmark::State& state) {
  db::Connection& c = signIn();
  const AssessmentSave save = fiftyLines();
  {
    StatementCount count(state, c);  // ends before the sign-out below
    for (auto _ : state) saveAndRollBack(c, save);
  }
  state.SetItemsProcessed(state.iterations() * kSavedLines);
  resetGlobals();
}

// The statements the save sends (the counter, the staging DELETE, the
// lines and the staged slip, with the transaction rolled back), recorded
// from it and replayed bare.
void BM_Assessment_Save50BareStatements(benchmark::State& state) {
  db::Connection& c = signIn();
  const AssessmentSave save = fiftyLines();
  // The recording holds the save's own transaction commands, so replayRecorded sends them as
  // recorded and each bare iteration rolls back as well.
  replayRecorded(state, c, recordWarm(c, [&] { saveAndRollBack(c, save); }));
  state.SetItemsProcessed(state.iterations() * kSavedLines);
  resetGlobals();
}

// The cash-basis baby with 2,000 assessment lines.
db::Connection& signInToManyAssessments() {
  db::Connection& c = signIn();
  db::Transaction tx(c);
  // A server database keeps them from the benchmark before: every run
  // lists the same 2,000.
  for (int n = 0; n < kListedLines / 5; ++n)
    c.execute(QStringLiteral("DELETE FROM BILLING..tbCashAssessment WHERE IdNum = ? AND RefNum = ?"),
              {demo::kWardCashBasisPatient, QStringLiteral("NU%1").arg(90000 + n)});
  // Line i goes under NU(90000 + i / 5) at ten-minute steps from 1 October 08:00: i = 7 gives
  // NU90001 at 09:10.
  for (int i = 0; i < kListedLines; ++i)
    c.execute(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (RefNum, IdNum, HospNum, PatientName, "
                             "DepartmentID, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID) "
                             "VALUES (?, ?, '26-0006', 'AQUINO, BABY BOY REYES', 'NU', 'SV', 'SV001', "
                             "'NEBULIZATION', 1, 100, ?, 'NURSE')"),
              {QStringLiteral("NU%1").arg(90000 + i / 5), demo::kWardCashBasisPatient,
               QDateTime(QDate(2026, 10, 1), QTime(8, 0)).addSecs(i * 600).toString(db::kDateTimeFormat)});
  tx.commit();
  return c;
}

void BM_AssessmentList_IntoGrid(benchmark::State& state) {
  signInToManyAssessments();
  frmCashAssessment& window = ui::Forms::get<frmCashAssessment>();
  // The patient number is typed once; each timed click of the refresh button reads the list again.
  window.txtId->setText(QString::fromLatin1(demo::kWardCashBasisPatient));
  {
    StatementCount count(state, *gCurrentUser->sqlConnection());
    for (auto _ : state) {
      window.Command1[AssessmentEntryForm::kRefresh]->click();
      benchmark::DoNotOptimize(window.MSHFlexList->Rows());
    }
  }
  // The grid's rows less one must reach 2,000, and no message box may have been shown; otherwise
  // the run is marked failed.
  if (window.MSHFlexList->Rows() - 1 < kListedLines || !ui::MessageBox::shown().isEmpty())
    state.SkipWithError("the list did not show the baby's lines");
  state.SetItemsProcessed(state.iterations() * kListedLines);
  ui::Forms::reset();
  resetGlobals();
}

// The statements the window's refresh sends, recorded from it, replayed
// bare.
void BM_AssessmentList_BareProcedure(benchmark::State& state) {
  db::Connection& c = signInToManyAssessments();
  frmCashAssessment& window = ui::Forms::get<frmCashAssessment>();
  window.txtId->setText(QString::fromLatin1(demo::kWardCashBasisPatient));
  const std::vector<RecordedStatement> refresh =
      recordWarm(c, [&] { window.Command1[AssessmentEntryForm::kRefresh]->click(); });
  // The grid's row count is read before the forms are reset, since the window goes with them.
  const int rows = window.MSHFlexList->Rows() - 1;
  ui::Forms::reset();
  replayRecorded(state, c, refresh);
  if (rows < kListedLines) state.SkipWithError("the window did not list the baby's lines");
  state.SetItemsProcessed(state.iterations() * kListedLines);
  resetGlobals();
}

BENCHMARK(BM_Fund_LoadCDFDetails)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fund_BareProcedure)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Assessment_Save50Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Assessment_Save50BareStatements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssessmentList_IntoGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssessmentList_BareProcedure)->Unit(benchmark::kMillisecond);

}  // namespace

// BenchApp must come first, so the allocator settings, display and benchmark flags are fixed
// before anything runs.
int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  // Each pair names a window benchmark, its bare replay and the label printed with their time
  // ratio and statement counts.
  RatioReporter reporter({
      {"BM_Fund_LoadCDFDetails", "BM_Fund_BareProcedure", "the fund over 10,000 transactions"},
      {"BM_Assessment_Save50Lines", "BM_Assessment_Save50BareStatements", "saving 50 assessment lines"},
      {"BM_AssessmentList_IntoGrid", "BM_AssessmentList_BareProcedure", "the cash list of 2,000 lines"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
