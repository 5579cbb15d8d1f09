// The case-rate discharge order opened for an admission with 40 saved
// diagnosis rows (each with its saved case-rate line, the first two
// tagged), 20 posted procedures and 30 saved professional fees: the load
// as the chart's button runs it (the fee grids, the posted procedures,
// the diagnosis grid restored with its lookups, the search buttons, the
// totals), against the restore's own statements run bare for the same
// rows, and against the statements the restore runs now that each kind of
// look-up reads every row's code at once.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchChart.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "app/Startup.h"
#include "chart/frmFinal.h"
#include "components/clsPatientSearch.h"
#include "components/clsRequest.h"
#include "core/Globals.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "dischargeorder/modCaseRateDiagnosisQueries.h"
#include "dischargeorder/modCaseRateFeeQueries.h"
#include "dischargeorder/modCaseRateQueries.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/HospitalDb.h"
#include "hospitaldb/Subsystems.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

constexpr int kDiagnoses = 40;
constexpr int kProcedures = 20;
constexpr int kFees = 30;
const QString kIdNum = QString::fromLatin1(hospitaldb::demo::kCaseRateDoctorsPatient);

// The demo's case-rate codes by turns, each row a code of its own.
QString diagnosisCode(int i) {
  return QStringLiteral("P%1.%2").arg(10 + i / 10).arg(i % 10);
}

QString procedureCode(int i) {
  return QStringLiteral("9%1").arg(1000 + i);
}

db::Connection& signInWithASavedSet() {
  db::Connection& c = signInForTheChart();
  db::Transaction tx(c);
  hospitaldb::seedCaseRateRiqProfile(c);
  c.execute(QStringLiteral("DELETE FROM BILLING..tbBillDailyBill WHERE IdNum = ?"), {kIdNum});
  // A server database keeps them from the benchmark before: each starts
  // from the same set.
  c.execute(QStringLiteral("DELETE FROM PATIENT_DATA..TBPATIENTDIAGNOSIS WHERE IDNUM = ?"), {kIdNum});
  c.execute(QStringLiteral("DELETE FROM STATION..tbPxICDRVS WHERE IDNUM = ?"), {kIdNum});
  c.execute(QStringLiteral("DELETE FROM STATION..TBNURSEPROFFEES WHERE IDNUM = ?"), {kIdNum});
  for (int i = 0; i < kDiagnoses; ++i) {
    const QString code = diagnosisCode(i);
    c.execute(QStringLiteral("DELETE FROM BUILD_FILE..tbICDDiagMain WHERE Code = ?"), {code});
    c.execute(QStringLiteral("DELETE FROM MEDICARE..tbMed_MedicalCaseRates WHERE ICDCode = ?"), {code});
    c.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbICDDiagMain (Code, Description) VALUES (?, ?)"),
              {code, QStringLiteral("DIAGNOSIS %1").arg(i)});
    c.execute(QStringLiteral("INSERT INTO MEDICARE..tbMed_MedicalCaseRates (ICDCode, PackageID, Description, "
                             "Status) VALUES (?, ?, ?, '1')"),
              {code, i % 2 ? QStringLiteral("P001") : QStringLiteral("P003"), QStringLiteral("CASE RATE %1").arg(i)});
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, "
                             "PRIMARYDIAGNOSIS) VALUES (?, ?, ?, ?)"),
              {kIdNum, code, i + 1, i == 0 ? "1" : "0"});
    c.execute(QStringLiteral("INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDESCRIPTION, "
                             "RVSDESCRIPTION) VALUES (?, ?, '', ?, ?, '')"),
              {kIdNum, i < 2 ? QString::number(i + 1) : QString(), code, QStringLiteral("FINAL %1").arg(i)});
  }
  for (int i = 0; i < kProcedures; ++i) {
    const QString code = procedureCode(i);
    c.execute(QStringLiteral("DELETE FROM MEDICARE..tbMedRVS WHERE node_key = ?"), {code});
    c.execute(QStringLiteral("INSERT INTO MEDICARE..tbMedRVS (node_key, Description, Unit) VALUES (?, ?, 10)"),
              {code, QStringLiteral("PROCEDURE %1").arg(i)});
    c.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum, RevenueID, ItemID, Description, "
                             "Quantity, Amount, TransDate, UserID, StationID) VALUES (?, ?, 'DR', ?, ?, 1, 2500, ?, "
                             "'NURSE', 'TAVO')"),
              {kIdNum, QStringLiteral("OR%1").arg(i), code, QStringLiteral("PROCEDURE %1").arg(i),
               QStringLiteral("2026-12-10 %1:00:00").arg(i % 24, 2, 10, QLatin1Char('0'))});
  }
  for (int i = 0; i < kFees; ++i)
    c.execute(QStringLiteral("INSERT INTO STATION..TBNURSEPROFFEES (IDNUM, DoctorID, DoctorName, PF, ORDERNUMBER, "
                             "CASETYPE) VALUES (?, ?, ?, 1000, ?, ?)"),
              {kIdNum, QStringLiteral("X%1").arg(i), QStringLiteral("DOCTOR %1").arg(i), i,
               i == 0   ? QStringLiteral("1")
               : i == 1 ? QStringLiteral("2")
                        : QString()});
  tx.commit();
  gUseICDNurseDischarge = true;
  return c;
}

void openChart() {
  openChartAndWait(QStringLiteral("26-0001"), kIdNum);
}

// After the timed runs: the rows, diagnoses and fees counted when the
// restore was whole, else the run marked failed.
void countRestored(benchmark::State& state, int coded, int procedures) {
  if (coded == kDiagnoses && procedures == kProcedures && ui::MessageBox::shown().isEmpty()) {
    state.SetItemsProcessed(state.iterations() * (kDiagnoses + kProcedures + kFees));
    return;
  }
  state.SkipWithError(QStringLiteral("the window showed %1 diagnoses and %2 procedures")
                          .arg(coded)
                          .arg(procedures)
                          .toStdString()
                          .c_str());
}

// Opens the window and closes it again; answers the rows coded and those
// with a procedure.
std::pair<int, int> openAndClose(bool timed, benchmark::State* state) {
  frmHBPSCaseRate& window = ui::Forms::get<frmHBPSCaseRate>();
  if (timed) state->PauseTiming();
  int coded = 0;
  int procedures = 0;
  for (int r = 1; r < window.mshflxICD->Rows(); ++r) {
    coded += window.mshflxICD->TextMatrix(r, 1).isEmpty() ? 0 : 1;
    procedures += window.mshflxICD->TextMatrix(r, 2).isEmpty() ? 0 : 1;
  }
  window.Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (timed) state->ResumeTiming();
  return {coded, procedures};
}

// What the window's open sends the engine, recorded from a second open.
std::vector<RecordedStatement> recordOpen() {
  db::Connection& c = *gCurrentUser->sqlConnection();
  openAndClose(false, nullptr);
  std::vector<RecordedStatement> open;
  c.setStatementObserver([&open](const QString& sql, const db::Params& params) {
    open.push_back({sql, params, false, db::Control::Command, {}});
  });
  db::setControlObserver(c, [&open](db::Control kind, const QByteArray& command) {
    open.push_back({QString(), {}, true, kind, command});
  });
  ui::Forms::get<frmHBPSCaseRate>();
  c.setStatementObserver(nullptr);
  db::setControlObserver(c, nullptr);
  openAndClose(false, nullptr);
  return open;
}

void BM_CaseRate_OpenWindow(benchmark::State& state) {
  signInWithASavedSet();
  openChart();
  // Counted from one open (the closing between the timed opens sends
  // statements of its own, untimed).
  const double statements = double(recordOpen().size());
  int coded = 0;
  int procedures = 0;
  for (auto _ : state) {
    frmHBPSCaseRate& window = ui::Forms::get<frmHBPSCaseRate>();
    // What the opening posted runs here, timed, as the event loop would run
    // it; left to pile up, it slowed every later opening.
    QCoreApplication::processEvents();
    state.PauseTiming();
    coded = 0;
    procedures = 0;
    for (int r = 1; r < window.mshflxICD->Rows(); ++r) {
      coded += window.mshflxICD->TextMatrix(r, 1).isEmpty() ? 0 : 1;
      procedures += window.mshflxICD->TextMatrix(r, 2).isEmpty() ? 0 : 1;
    }
    window.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  countRestored(state, coded, procedures);
  state.counters["statements"] = statements;
  ui::Forms::reset();
  resetGlobals();
}

// The statements the window's open sends, recorded from it, replayed bare.
void BM_CaseRate_BareQueries(benchmark::State& state) {
  signInWithASavedSet();
  openChart();
  const std::vector<RecordedStatement> open = recordOpen();
  const auto [coded, procedures] = openAndClose(false, nullptr);
  replayRecorded(state, *gCurrentUser->sqlConnection(), open);
  state.counters["statements"] = double(open.size());
  countRestored(state, coded, procedures);
  ui::Forms::reset();
  resetGlobals();
}

// The statements the restore runs, bare: the posted procedures, the saved
// diagnoses, the admission's saved lines, the case rates of the rows'
// codes, the packages of the procedures, the packages named, the saved
// fees. (The window reads the lines and the packages once more for the
// procedures' own rows.)
void BM_CaseRate_RestoreStatements(benchmark::State& state) {
  signInWithASavedSet();
  int coded = 0;
  int procedures = 0;
  for (auto _ : state) {
    const db::Recordset posted = GetCurrentPostedProcedures(kIdNum);
    const db::Recordset saved = GetSavedDiagnoses(kIdNum);
    QStringList icd;
    QStringList rvs;
    for (int r = 0; r < saved.RecordCount(); ++r) icd << saved.at(r, 0).toString().trimmed();
    for (int r = 0; r < posted.RecordCount(); ++r) rvs << posted.at(r, 0).toString();
    benchmark::DoNotOptimize(GetSavedCaseRateLines(kIdNum).RecordCount());
    QStringList packages{QString()};
    for (const db::Recordset& named : {GetCaseRateRows(icd), GetRVSPackageRows(rvs)})
      for (int r = 0; r < named.RecordCount(); ++r) packages << named.at(r, QStringLiteral("PackageID")).toString();
    benchmark::DoNotOptimize(GetMedPackageRows(packages).RecordCount());
    for (const char* caseType : {"", "1", "2"})
      benchmark::DoNotOptimize(GetSavedProfessionalFees(kIdNum, QLatin1String(caseType)).RecordCount());
    coded = saved.RecordCount();
    procedures = posted.RecordCount();
  }
  countRestored(state, coded, procedures);
  resetGlobals();
}

BENCHMARK(BM_CaseRate_OpenWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaseRate_BareQueries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaseRate_RestoreStatements)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter(
      {{"BM_CaseRate_OpenWindow", "BM_CaseRate_BareQueries", "case-rate order opened, against its reads"},
       {"BM_CaseRate_OpenWindow", "BM_CaseRate_RestoreStatements", "case-rate order opened, against its statements"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
