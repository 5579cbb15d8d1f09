// User Logs on a hospital of 2,000 admissions: the nurse views a month of
// one kind of logged transaction (258 rows). The View's report (template
// read, filled and laid out on pages) against its two statements replayed
// bare on the same connection: the report's own cost, and a check that it
// runs no query and measures no text per row more than it needs; and the
// whole View (the report shown in the medication-sheet viewer and closed)
// against the same statements. With NURSERY_BENCH_SERVER set, the hospital is a
// database of its own beside the one it names (made anew).
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <map>
#include <vector>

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
#include "reports/ReportTemplate.h"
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

void BM_UserLogs_View(benchmark::State& state) {
  signInToAHospitalWithHistory();
  frmUserLogs& w = openUserLogs();
  for (auto _ : state) {
    ui::Modal::onNext(QStringLiteral("frmReportMedicationsheet"), [](QWidget& viewer) { viewer.close(); });
    w.lblSearch->click();
  }
  if (!ui::MessageBox::shown().isEmpty() ||
      ui::Modal::shownLog().count(QStringLiteral("frmReportMedicationsheet")) == 0)
    state.SkipWithError(qPrintable(QStringLiteral("the report was not shown: ") + ui::MessageBox::last().text));
  ui::Modal::clear();
  w.Unload();
}

// The View's report alone, as the window opens it and the viewer fills it:
// the template read, its two statements run, the rows filled and laid out
// on pages.
void BM_UserLogs_Report(benchmark::State& state) {
  db::Connection& c = signInToAHospitalWithHistory();
  int pages = 0;
  for (auto _ : state) {
    OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\NurseLogs.RPT"),
               {gHospNum, gAddress1, kLetter, FormatDate(kStart), FormatDate(kEnd), QString(), QString()});
    pages = gReport->document(c).pageCount();
  }
  gReport.reset();
  state.counters["pages"] = pages;
}

// The template's two statements as the report runs them: each {?Name}
// bound, {?Date:nextday} as the day after.
struct Statement {
  QString sql;
  db::Params params;
};

std::vector<Statement> reportStatements() {
  const reports::Template t =
      reports::Template::load(reports::resolveFilePath(QStringLiteral(NURSERY_SOURCE_DIR "/reports/NurseLogs.RPT")));
  const std::map<QString, db::Value> values{
      {QStringLiteral("HospNum"), gHospNum},
      {QStringLiteral("Address"), gAddress1},
      {QStringLiteral("Letter"), kLetter},
      {QStringLiteral("StartDate"), kStart.toString(Qt::ISODate)},
      {QStringLiteral("EndDate"), kEnd.toString(Qt::ISODate)},
      {QStringLiteral("EmployeeCode"), QString()},
      {QStringLiteral("Spare"), QString()},
  };
  static const QRegularExpression placeholder(QStringLiteral("\\{\\?([A-Za-z_]+)(?::([a-z]+))?\\}"));
  std::vector<Statement> statements;
  for (const reports::Query& q : t.main.queries) {
    Statement s;
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(q.sql); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      s.sql += q.sql.mid(last, m.capturedStart() - last) + QLatin1Char('?');
      last = m.capturedEnd();
      s.params.push_back(m.captured(2) == QLatin1String("nextday") ? db::Value(kEnd.addDays(1).toString(Qt::ISODate))
                                                                   : values.at(m.captured(1)));
    }
    s.sql += q.sql.mid(last);
    statements.push_back(s);
  }
  return statements;
}

void BM_UserLogs_Bare(benchmark::State& state) {
  db::Connection& c = signInToAHospitalWithHistory();
  const std::vector<Statement> statements = reportStatements();
  int rows = 0;
  for (auto _ : state) {
    rows = 0;
    for (const Statement& s : statements) rows += c.queryReadOnly(s.sql, s.params).RecordCount();
  }
  state.counters["statements"] = double(statements.size());
  state.counters["rows"] = double(rows);
}

BENCHMARK(BM_UserLogs_View)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserLogs_Report)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserLogs_Bare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  // The viewer waits for no nurse: each view's script closes it.
  ui::Modal::setTestMode(true);
  installLaterWindows();
  RatioReporter reporter({{"BM_UserLogs_Report", "BM_UserLogs_Bare", "User Logs' report against its two statements"},
                          {"BM_UserLogs_View", "BM_UserLogs_Bare", "the whole view, viewer included"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  ui::Forms::reset();
  resetGlobals();
  return 0;
}
