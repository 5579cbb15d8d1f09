// User Logs on a hospital of 2,000 admissions: the nurse views a month of
// one kind of logged transaction (258 rows). The whole View (the report
// shown in the medication-sheet viewer and closed) against the statements
// it sent, recorded from the window's own View and replayed bare on the
// same connection; and the View's report alone (template read, filled and
// laid out on pages) against the statements it sent, recorded the same
// way: the report's own cost, and a check that it runs no query and
// measures no text per row more than it needs. With NURSERY_BENCH_SERVER set, the hospital is a
// database of its own beside the one it names (made anew).
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QPushButton>
#include <vector>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchServer.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "app/LaterWindows.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "db/Connection.h"
#include "hospitaldb/HospitalDb.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/frmUserLogs.h"
#include "reports/modReport.h"
#include "support/WardHistory.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

constexpr int kAdmissions = 2000;
const QDate kStart(2026, 11, 12);
const QDate kEnd(2026, 12, 12);
const QString kType = QStringLiteral("Change Diet");
const QString kLetter = QStringLiteral("B");

db::Connection& signInToAHospitalWithHistory() {
  static db::Connection* signedIn = nullptr;
  if (signedIn) return *signedIn;
  auto hospital = benchServer().isEmpty()
                      ? hospitaldb::openInMemory()
                      : hospitaldb::openDatabase(freshBenchDatabase(QStringLiteral("nursery_userlogs_bench")), true);
  hospital->clock().set(QDateTime(kEnd, QTime(9, 30)));
  addWardHistory(*hospital, kAdmissions);
  db::Connection& c = signInWardNurse(std::move(hospital));
  reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
  gHospNum = QStringLiteral("26-0001");
  signedIn = &c;
  return c;
}

// The window as the nurse leaves it before clicking View.
frmUserLogs& openUserLogs() {
  frmUserLogs& w = ui::Forms::get<frmUserLogs>();
  w.show();
  w.cboTransactions->setEditText(kType);
  w.dtpStartDate->setDate(kStart);
  w.dtpEndDate->setDate(kEnd);
  return w;
}

// One View: the report shown in the viewer, which its script closes; then
// what the program's event loop does after the click: the events the View
// posted delivered and the closed viewer deleted. Left pending, every
// viewer of the run stayed alive and the posted events piled up, and each
// View cost more than the one before (6 ms over 10 Views, 29 ms over 230).
void view(frmUserLogs& w) {
  ui::Modal::onNext(QStringLiteral("frmReportMedicationsheet"), [](QWidget& viewer) { viewer.close(); });
  w.lblSearch->click();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool shown(benchmark::State& state) {
  if (ui::MessageBox::shown().isEmpty() && ui::Modal::shownLog().count(QStringLiteral("frmReportMedicationsheet")) > 0)
    return true;
  state.SkipWithError(qPrintable(QStringLiteral("the report was not shown: ") + ui::MessageBox::last().text));
  return false;
}

void BM_UserLogs_View(benchmark::State& state) {
  db::Connection& c = signInToAHospitalWithHistory();
  frmUserLogs& w = openUserLogs();
  view(w);
  {
    StatementCount count(state, c);
    for (auto _ : state) view(w);
  }
  shown(state);
  ui::Modal::clear();
  w.Unload();
}

// The statements a View after the first sends, recorded from the window's
// View and replayed bare.
void BM_UserLogs_Bare(benchmark::State& state) {
  db::Connection& c = signInToAHospitalWithHistory();
  frmUserLogs& w = openUserLogs();
  const std::vector<RecordedStatement> seen = recordWarm(c, [&] { view(w); });
  const bool ok = shown(state);
  ui::Modal::clear();
  w.Unload();
  if (ok) replayRecorded(state, c, seen);
}

// The View's report alone, as the window opens it and the viewer fills it:
// the template read, its two statements run, the rows filled and laid out
// on pages.
int reportPages(db::Connection& c) {
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\NurseLogs.RPT"),
             {gHospNum, gAddress1, kLetter, FormatDate(kStart), FormatDate(kEnd), QString(), QString()});
  return gReport->document(c).pageCount();
}

void BM_UserLogs_Report(benchmark::State& state) {
  db::Connection& c = signInToAHospitalWithHistory();
  int pages = reportPages(c);
  {
    StatementCount count(state, c);
    for (auto _ : state) pages = reportPages(c);
  }
  gReport.reset();
  state.counters["pages"] = pages;
}

// The statements the report alone sends, recorded from it and replayed.
void BM_UserLogs_ReportBare(benchmark::State& state) {
  db::Connection& c = signInToAHospitalWithHistory();
  int pages = 0;
  const std::vector<RecordedStatement> seen = recordWarm(c, [&] { pages = reportPages(c); });
  gReport.reset();
  replayRecorded(state, c, seen);
  state.counters["pages"] = pages;
}

BENCHMARK(BM_UserLogs_View)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserLogs_Report)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserLogs_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserLogs_ReportBare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  // The viewer waits for no nurse: each view's script closes it.
  ui::Modal::setTestMode(true);
  installLaterWindows();
  RatioReporter reporter(
      {{"BM_UserLogs_View", "BM_UserLogs_Bare", "the whole view, viewer included"},
       {"BM_UserLogs_Report", "BM_UserLogs_ReportBare", "User Logs' report against its statements"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  ui::Forms::reset();
  resetGlobals();
  return 0;
}
