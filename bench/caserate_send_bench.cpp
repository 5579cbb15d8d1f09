// The case-rate order's final send of 40 diagnosis rows and 30 fee rows
// with a checklist, from the click on Send to the window closing (the
// confirmation answered, the re-validation typed, the diagnosis grid
// examined, the set and the order written in one transaction, the ticked
// items stored), against the same writes as bare statements in one
// transaction beside the same re-validation check. Opening the window and
// filling its grids are not timed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchChart.h"
#include "BenchServer.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "app/Startup.h"
#include "app/WindowList.h"
#include "chart/frmFinal.h"
#include "components/clsCodeSearch.h"
#include "components/clsPatientSearch.h"
#include "components/clsRequest.h"
#include "core/Globals.h"
#include "core/modValidation.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "hospitaldb/HospitalDb.h"
#include "hospitaldb/Subsystems.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowRegistry.h"

namespace {

const QString kHospNum = QStringLiteral("26-0001");
const QString kIdNum = QStringLiteral("2612001");
constexpr int kDiagnoses = 40;
constexpr int kFees = 30;
const char* const kCodes[] = {"P59.9", "P36.9", "Z38.0", "P22.1", "P05.9"};

db::Connection& signInForTheOrder() {
  // NURSERY_BENCH_SERVER: the same order on a database of its own beside
  // the one it names, made anew: the profiles' seeds add rows (the
  // checklist's among them, unique per admission and item) that a second
  // run in one database would add again.
  db::Connection& c = signInWardNurse(
      benchServer().isEmpty()
          ? hospitaldb::openInMemory()
          : hospitaldb::openDatabase(freshBenchDatabase(QStringLiteral("nursery_caserate_send_bench")), true));
  AfterSignIn();
  registerAllWindows();
  c.execute(QStringLiteral("DELETE FROM STATION..tbNurse_BillingCheckList WHERE IDNum = ?"), {kIdNum});
  c.execute(QStringLiteral("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?"), {kIdNum});
  hospitaldb::seedCaseRateRiqProfile(c);
  hospitaldb::seedCaseRateOrderRiqProfile(c);
  gPatientSearch = std::make_unique<clsPatientSearch>();
  gPatientSearch->InitConnection(&c, QString());
  gRequestBrowser = std::make_unique<clsRequest>();
  gCodeSearch = std::make_unique<clsCodeSearch>();
  gCodeSearch->SearchMode = true;
  gCodeSearch->Connection = &c;
  gCodeSearch->Initialize_Classes();
  gUseICDNurseDischarge = true;
  gIsAllowBillingCheckListEntry = true;
  ui::Modal::setTestMode(true);
  return c;
}

void openChart() {
  openChartAndWait(kHospNum, kIdNum);
}

QString code(int i) {
  return QLatin1String(kCodes[i % 5]);
}
bool withProcedure(int i) {
  return i % 4 == 3;
}
QString caseType(int i) {
  return i == 0 ? QStringLiteral("1") : i == 3 ? QStringLiteral("2") : QString();
}
QString feeCaseType(int i) {
  return i < 2 ? QStringLiteral("1") : i == 2 ? QStringLiteral("2") : QString();
}

void fillTheOrder(frmHBPSCaseRate& o) {
  ui::FlexGrid& icd = *o.mshflxICD;
  icd.setRows(kDiagnoses + 1);
  for (int i = 0; i < kDiagnoses; ++i) {
    const int r = i + 1;
    icd.setTextMatrix(r, 0, QStringLiteral("DIAGNOSIS %1").arg(i));
    icd.setTextMatrix(r, 1, code(i));
    icd.setTextMatrix(r, 2, withProcedure(i) ? QStringLiteral("54150") : QString());
    icd.setTextMatrix(r, 3, QStringLiteral("DESCRIPTION %1").arg(i));
    icd.setTextMatrix(r, 5, QStringLiteral("NEONATAL JAUNDICE"));
    if (!caseType(i).isEmpty())
      o.SetRowTag(r, caseType(i) == QLatin1String("1") ? frmHBPSCaseRate::CaseRateTag::First
                                                       : frmHBPSCaseRate::CaseRateTag::Second);
  }
  ui::FlexGrid* grids[] = {o.flxCaseRate1Dr, o.flxCaseRate2Dr, o.mshflxPF};
  const int rows[] = {2, 1, kFees - 3};
  int n = 0;
  for (int g = 0; g < 3; ++g) {
    grids[g]->setRows(rows[g] + 1);
    for (int r = 1; r <= rows[g]; ++r, ++n) {
      grids[g]->setTextMatrix(r, 0, QStringLiteral("D%1").arg(100 + n));
      grids[g]->setTextMatrix(r, 1, QStringLiteral("DOCTOR %1").arg(n));
      grids[g]->setTextMatrix(r, 2, QStringLiteral("1,500"));
    }
  }
  for (int row : {1, 2, 3}) {
    o.mshFlexCheckList->setCurrentCell(row, 2);
    emit o.mshFlexCheckList->Click();
  }
}

// Before every send (the recorded one, the window's and the bare's
// replays), untimed: the admission's order, check list and saved
// diagnoses, case-rate lines and fees cleared, so the window opens an empty
// order each time and every send writes the same rows. A send into a saved
// order also keeps the saved lines its grid does not show, and would grow
// from send to send.
void clearTheOrder(db::Connection& c) {
  for (const char* table : {"STATION..TBNURSEDISCHARGENOTICE", "STATION..tbNurse_BillingCheckList",
                            "PATIENT_DATA..TBPATIENTDIAGNOSIS", "STATION..tbPxICDRVS", "STATION..TBNURSEPROFFEES"})
    c.execute(QStringLiteral("DELETE FROM %1 WHERE IDNUM = ?").arg(QLatin1String(table)), {kIdNum});
}

bool sent(benchmark::State& state, db::Connection& c) {
  const db::Recordset rs =
      c.query(QStringLiteral("SELECT COUNT(*) AS n FROM STATION..tbPxICDRVS WHERE IDNUM = ?"), {kIdNum});
  const int stored = rs.first()["n"].toInt();
  if (stored == kDiagnoses && ui::MessageBox::shown().size() <= 1) return true;
  state.SkipWithError(QStringLiteral("the order was not sent whole (%1 of %2 diagnoses stored; %3 boxes, the last: %4)")
                          .arg(stored)
                          .arg(kDiagnoses)
                          .arg(ui::MessageBox::shown().size())
                          .arg(ui::MessageBox::last().text)
                          .toStdString()
                          .c_str());
  return false;
}

// The order filled, and Send's question and access code answered ahead.
void fillAndConfirm(frmHBPSCaseRate& o) {
  fillTheOrder(o);
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  ui::Modal::onNext(QStringLiteral("frmTransaction_UserValidation"), [](QWidget& v) {
    v.findChild<QLineEdit*>(QStringLiteral("txtUserID"))->setText(QStringLiteral("NURSE"));
    v.findChild<QLineEdit*>(QStringLiteral("txtAccessCode"))->setText(QStringLiteral("nurse123"));
    v.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  });
}

// One send through the window, untimed, its statements recorded: what
// the timed send sends each time.
std::vector<RecordedStatement> recordOneSend(db::Connection& c) {
  clearTheOrder(c);
  ui::MessageBox::clearShown();
  std::vector<RecordedStatement> seen;
  ui::Modal::onNext(QStringLiteral("frmHBPSCaseRate"), [&](QWidget& w) {
    frmHBPSCaseRate& o = static_cast<frmHBPSCaseRate&>(w);
    fillAndConfirm(o);
    seen = recordStatements(c, [&] { o.Command1[frmHBPSCaseRate::kSend]->click(); });
  });
  ui::WindowRegistry::show(QStringLiteral("frmHBPSCaseRate"));
  return seen;
}

void BM_CaseRateOrder_Send(benchmark::State& state) {
  db::Connection& c = signInForTheOrder();
  openChart();
  recordOneSend(c);  // untimed, as the bare's recording is
  // Only the clicks are counted: the untimed resets between sends are not
  // the window's.
  size_t statements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    clearTheOrder(c);
    ui::MessageBox::clearShown();
    ui::Modal::onNext(QStringLiteral("frmHBPSCaseRate"), [&state, &c, &statements](QWidget& w) {
      frmHBPSCaseRate& o = static_cast<frmHBPSCaseRate&>(w);
      fillAndConfirm(o);
      state.ResumeTiming();
      statements += countStatements(c, [&] { o.Command1[frmHBPSCaseRate::kSend]->click(); });
      state.PauseTiming();
    });
    ui::WindowRegistry::show(QStringLiteral("frmHBPSCaseRate"));
    state.ResumeTiming();
  }
  if (!sent(state, c)) return;
  state.counters["statements"] = state.iterations() > 0 ? double(statements) / double(state.iterations()) : 0;
  state.SetItemsProcessed(state.iterations() * (kDiagnoses + kFees));
  ui::Forms::reset();
  resetGlobals();
}

// The same rows written by bare statements, in one transaction, after the
// same check of the user.
void bareStatements(benchmark::State& state, bool checkUser) {
  db::Connection& c = signInForTheOrder();
  for (auto _ : state) {
    if (checkUser)
      benchmark::DoNotOptimize(CheckUserDepartmentAccess(QStringLiteral("NURSE"), QStringLiteral("nurse123")));
    db::Transaction tx(c);
    c.execute(QStringLiteral("DELETE FROM PATIENT_DATA..TBPATIENTDIAGNOSIS WHERE IDNUM = ?"), {kIdNum});
    for (int i = 0; i < kDiagnoses; ++i)
      c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, "
                               "PRIMARYDIAGNOSIS) VALUES (?, ?, ?, ?)"),
                {kIdNum, code(i), i + 1, i == 0 ? "Y" : "N"});
    c.execute(QStringLiteral("DELETE FROM STATION..tbPxICDRVS WHERE IDNUM = ?"), {kIdNum});
    for (int i = 0; i < kDiagnoses; ++i)
      c.execute(QStringLiteral("INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDESCRIPTION, "
                               "RVSDESCRIPTION) VALUES (?, ?, ?, ?, ?, ?)"),
                {kIdNum, caseType(i), withProcedure(i) ? QStringLiteral("54150") : QString(), code(i),
                 QStringLiteral("DIAGNOSIS %1").arg(i),
                 withProcedure(i) ? QStringLiteral("DESCRIPTION %1").arg(i) : QString()});
    for (const char* type : {"1", "2", ""})
      c.execute(QStringLiteral("DELETE FROM STATION..TBNURSEPROFFEES WHERE IDNUM = ? AND IFNULL(CASETYPE, '') = ?"),
                {kIdNum, type});
    for (int i = 0; i < kFees; ++i)
      c.execute(
          QStringLiteral("INSERT INTO STATION..TBNURSEPROFFEES (IDNUM, DoctorID, DoctorName, PF, ORDERNUMBER, "
                         "CASETYPE) VALUES (?, ?, ?, 1500, ?, ?)"),
          {kIdNum, QStringLiteral("D%1").arg(100 + i), QStringLiteral("DOCTOR %1").arg(i), i + 1, feeCaseType(i)});
    c.execute(QStringLiteral("INSERT INTO STATION..TBNURSEDISCHARGENOTICE AS o (IDNUM, RecordStatus, FinalDiagnosis) "
                             "VALUES (?, 'F', 'DIAGNOSES') ON CONFLICT (IDNUM) DO UPDATE SET "
                             "RecordStatus = excluded.RecordStatus, FinalDiagnosis = excluded.FinalDiagnosis "
                             "WHERE IFNULL(TRIM(o.RecordStatus), '') <> 'P'"),
              {kIdNum});
    c.execute(QStringLiteral("DELETE FROM STATION..tbNurse_BillingCheckList WHERE IDNum = ?"), {kIdNum});
    for (int item : {1, 2, 3})
      c.execute(QStringLiteral("INSERT INTO STATION..tbNurse_BillingCheckList (IDNum, ItemNo, UserID) "
                               "VALUES (?, ?, 'NURSE')"),
                {kIdNum, item});
    tx.commit();
  }
  if (!sent(state, c)) return;
  state.SetItemsProcessed(state.iterations() * (kDiagnoses + kFees));
  resetGlobals();
}

// The statements the window's send sends (the user check, the procedures'
// and the transaction's), recorded from it and replayed bare. The user
// check is replayed through its procedure with the values the window sent
// (proceduresReplayedWhole): its key derivation sends no statement but is
// the database's own work, as a stored procedure's on a server, so the bare
// does it too.
void BM_CaseRateOrder_BareStatements(benchmark::State& state) {
  db::Connection& c = signInForTheOrder();
  openChart();
  const std::vector<RecordedStatement> send = recordOneSend(c);
  if (!sent(state, c)) return;
  ui::Forms::reset();
  // As between the window's sends, the order is cleared untimed, and the
  // replays are counted as the clicks are.
  size_t statements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    clearTheOrder(c);
    state.ResumeTiming();
    statements += countStatements(c, [&] { replayOnce(c, send); });
  }
  state.counters["statements"] = state.iterations() > 0 ? double(statements) / double(state.iterations()) : 0;
  if (!sent(state, c)) return;
  state.SetItemsProcessed(state.iterations() * (kDiagnoses + kFees));
  resetGlobals();
}

// The writes alone: what the user check costs beside them.
void BM_CaseRateOrder_BareWritesOnly(benchmark::State& state) {
  bareStatements(state, false);
}

BENCHMARK(BM_CaseRateOrder_Send)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaseRateOrder_BareStatements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaseRateOrder_BareWritesOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter("BM_CaseRateOrder_Send", "BM_CaseRateOrder_BareStatements",
                         "case-rate send against its bare statements");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
