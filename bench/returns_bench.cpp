// The posted-items list of an admission with 5,000 postings: the window's
// search (the patient read, the stock card listed through the drug object,
// the grid bound, the totals computed), against the bare statement that
// reads the same stock-card lines.
//
// The returns window's Post of 30 lines in a catalogue of 20,000 items
// (the nurse re-validated, the credit memo taken, each line's stock-card
// return, log-book re-stamp, pharmacy file row, bill-adjustment note and
// slip line in one transaction, the slip shown: BM_Returns_Post30Lines)
// against the statements that click runs, replayed bare in one
// transaction (BM_Returns_BareStatements).
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <vector>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchCatalogue.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "app/LaterWindows.h"
#include "components/Patient.h"
#include "components/clsDrug.h"
#include "components/clsIssuedMedicines.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "hospitaldb/DemoHospital.h"
#include "receivables/ReturnEntry.h"
#include "receivables/frmListPosted.h"
#include "receivables/frmReturn.h"
#include "reports/ReportOutput.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

constexpr int kPostings = 5000;
const QString kPatient = QString::fromLatin1(hospitaldb::demo::kPostedItemsPatient);

// The demo's patient with returns, issued medicines day after day.
void signInToALongStay() {
  db::Connection& c = signInWardNurse();
  gDrug = std::make_unique<clsDrug>();
  gDrug->Connection = &c;
  gPatientInfo = std::make_unique<Patient>();
  gPatientInfo->Connection = &c;
  db::Transaction tx(c);
  c.execute(QStringLiteral("DELETE FROM INVENTORY..tbInvStockCard WHERE IDNum = ?"), {kPatient});
  const char* items[] = {"M0001", "M0003", "M0005"};
  for (int i = 0; i < kPostings; ++i) {
    const QString when = QStringLiteral("2026-%1-%2 %3:00:00")
                             .arg(1 + i / 500, 2, 10, QLatin1Char('0'))
                             .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                             .arg(i % 24, 2, 10, QLatin1Char('0'));
    c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (IDNum, HospNum, ItemId, RefNum, LocationID, "
                             "RevenueID, TransDate, Quantity, Amount, UserID) VALUES (?, '26-0120', ?, ?, '20', 'PH', "
                             "?, -1, 1250, 'NURSE')"),
              {kPatient, items[i % 3], QStringLiteral("RX-%1").arg(i / 4), when});
  }
  tx.commit();
}

bool listedEvery(benchmark::State& state, int rows) {
  if (rows == kPostings && ui::MessageBox::shown().isEmpty()) return true;
  const std::string why = QStringLiteral("the list showed %1 of the postings").arg(rows).toStdString();
  state.SkipWithError(why.c_str());
  return false;
}

void BM_PostedList_Find(benchmark::State& state) {
  signInToALongStay();
  frmListPosted& window = ui::Forms::get<frmListPosted>();
  {
    StatementCount count(state, *gCurrentUser->sqlConnection());
    for (auto _ : state) {
      window.txtFind->setText(kPatient);
      window.cmdFind->click();
      benchmark::DoNotOptimize(window.flexMSHList->Rows());
    }
  }
  if (!listedEvery(state, window.flexMSHList->Rows() - 1)) return;
  state.SetItemsProcessed(state.iterations() * kPostings);
  ui::Forms::reset();
  resetGlobals();
}

// The statements the window's find sends (all its reads), recorded from it
// and replayed bare.
void BM_PostedList_BareStatement(benchmark::State& state) {
  signInToALongStay();
  db::Connection& c = *gCurrentUser->sqlConnection();
  frmListPosted& window = ui::Forms::get<frmListPosted>();
  const std::vector<RecordedStatement> find = recordWarm(c, [&] {
    window.txtFind->setText(kPatient);
    window.cmdFind->click();
  });
  const int rows = window.flexMSHList->Rows() - 1;
  ui::Forms::reset();
  replayRecorded(state, c, find);
  if (!listedEvery(state, rows)) return;
  state.SetItemsProcessed(state.iterations() * kPostings);
  resetGlobals();
}

constexpr int kReturnLines = 30;
const char* const kReturnItems[] = {"M0001", "M0003", "M0005"};

QString returnSlip(int line) {
  return QStringLiteral("RX-9%1").arg(line, 3, 10, QLatin1Char('0'));
}

// The demo's patient with returns, with 30 issues on slips of their own,
// each so large that every posting finds it still returnable, in a
// hospital's whole catalogue (each line's item is looked up in it).
db::Connection& signInWithThirtyIssues() {
  db::Connection& c = signInWardNurse();
  addCatalogue(c);
  gStationID = QStringLiteral("TAVO");
  gDrug = std::make_unique<clsDrug>();
  gDrug->Connection = &c;
  gPatientInfo = std::make_unique<Patient>();
  gPatientInfo->Connection = &c;
  gIssuedMedicines = std::make_unique<clsIssuedMedicines>();
  gIssuedMedicines->Connection = &c;
  Parameters().LoadParameters();
  reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));  // the slip's template
  // The chart's patient: Post asks whether the account is closed.
  gPatientSearch = std::make_unique<clsPatientSearch>();
  gPatientSearch->InitConnection(&c, gMTSServerName);
  gPatientSearch->ValidateAdmission(kPatient);
  db::Transaction tx(c);
  // The issues and returns of the benchmark before (a server database
  // keeps them): each benchmark counts only its own postings.
  for (int i = 0; i < kReturnLines; ++i)
    c.execute(QStringLiteral("DELETE FROM INVENTORY..tbInvStockCard WHERE IDNum = ? AND RefNum = ?"),
              {kPatient, returnSlip(i)});
  for (int i = 0; i < kReturnLines; ++i)
    c.execute(
        QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (IDNum, HospNum, ItemId, RefNum, LocationID, "
                       "RevenueID, TransDate, Quantity, Amount, UserID) VALUES (?, ?, ?, ?, '20', 'PH', "
                       "'2026-12-10 08:00:00', -1000000, 130000000, 'NURSE')"),
        {kPatient, QString::fromLatin1(hospitaldb::demo::kPostedItemsHospNum), kReturnItems[i % 3], returnSlip(i)});
  tx.commit();
  return c;
}

// The grid as the nurse leaves it before Post: every line picked from its
// slip and one of each returned.
void enterThirtyLines(frmReturn& w) {
  using Col = ReturnEntry::Column;
  ui::FlexGrid& g = *w.flexMSEntry;
  for (int i = 0; i < kReturnLines; ++i) {
    const int row = i + 1;
    g.setTextMatrix(row, Col::kChargeSlip, returnSlip(i));
    g.setTextMatrix(row, Col::kCode, QString::fromLatin1(kReturnItems[i % 3]));
    g.setTextMatrix(row, Col::kDescription, QStringLiteral("RETURNED ITEM %1").arg(row));
    g.setTextMatrix(row, Col::kQtyIssued, QStringLiteral("1000000"));
    g.setTextMatrix(row, Col::kQtyReturned, QStringLiteral("1"));
    g.setTextMatrix(row, Col::kUnitAmount, QStringLiteral("130."));
    g.setTextMatrix(row, Col::kAmount, QStringLiteral("130.00"));
  }
  w.cmdPrintSave->setEnabled(true);
}

// The nurse re-validates with her reason; the slip is shown and closed.
void answerThePosting() {
  ui::Modal::onNext(QStringLiteral("frmTransaction_UserValidation"), [](QWidget& d) {
    d.findChild<QLineEdit*>(QStringLiteral("txtUserID"))->setText(QStringLiteral("NURSE"));
    d.findChild<QLineEdit*>(QStringLiteral("txtAccessCode"))->setText(QStringLiteral("nurse123"));
    d.findChild<QPlainTextEdit*>(QStringLiteral("txtRemarks"))->setPlainText(QStringLiteral("UNUSED"));
    d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  });
  ui::Modal::onNext(QStringLiteral("frmReportMedicationsheet"), [](QWidget& viewer) { viewer.close(); });
}

// Runs `work` inside the returns window, opened as the pharmacy menu opens
// it for the admission, and leaves it again.
void insideTheReturnsWindow(const std::function<void(frmReturn&)>& work) {
  ui::Modal::setTestMode(true);
  installLaterWindows();  // the slip's viewer, as the program hands it over
  frmReturn& w = ui::Forms::get<frmReturn>();
  w.setProperty("isCSRMode", false);
  w.setProperty("PatientID", kPatient);
  w.setProperty("ReturnOrAdjustment", 1);
  ui::Modal::onNext(QStringLiteral("frmReturn"), [&work](QWidget& shown) {
    auto& window = static_cast<frmReturn&>(shown);
    work(window);
    window.Unload();
  });
  w.showModal();
}

int stockCardReturns(db::Connection& c) {
  return c
      .query(QStringLiteral("SELECT COUNT(*) AS N FROM INVENTORY..tbInvStockCard WHERE IDNum = ? AND TransType = 'C' "
                            "AND RefNum BETWEEN ? AND ?"),
             {kPatient, returnSlip(0), returnSlip(kReturnLines - 1)})
      .firstValue("N")
      .toInt();
}

bool postedEvery(benchmark::State& state, db::Connection& c, int postings) {
  const int lines = stockCardReturns(c);
  if (lines == postings * kReturnLines && ui::MessageBox::shown().isEmpty()) return true;
  const std::string why = QStringLiteral("%1 postings left %2 return lines (%3)")
                              .arg(postings)
                              .arg(lines)
                              .arg(ui::MessageBox::shown().isEmpty() ? QString() : ui::MessageBox::last().text)
                              .toStdString();
  state.SkipWithError(why.c_str());
  return false;
}

void BM_Returns_Post30Lines(benchmark::State& state) {
  db::Connection& c = signInWithThirtyIssues();
  int postings = 0;
  insideTheReturnsWindow([&](frmReturn& w) {
    StatementCount count(state, c);
    for (auto _ : state) {
      state.PauseTiming();
      enterThirtyLines(w);
      answerThePosting();
      state.ResumeTiming();
      w.cmdPrintSave->click();
      ++postings;
    }
  });
  if (!postedEvery(state, c, postings)) return;
  state.SetItemsProcessed(state.iterations() * kReturnLines);
  ui::Modal::clear();
  ui::Forms::reset();
  resetGlobals();
}

// The statements one Post sends (the access-code check, the procedures'
// and the slip's, with the transaction and its savepoints), recorded from
// the window's own Post and replayed as they were sent. The access-code
// check is replayed through its procedure with the values the window sent
// (proceduresReplayedWhole): its key derivation sends no statement but is
// the database's own work, as a stored procedure's on a server, so the bare
// does it too.
void BM_Returns_BareStatements(benchmark::State& state) {
  db::Connection& c = signInWithThirtyIssues();
  std::vector<RecordedStatement> seen;
  insideTheReturnsWindow([&](frmReturn& w) {
    enterThirtyLines(w);
    answerThePosting();
    seen = recordStatements(c, [&w] { w.cmdPrintSave->click(); });
  });
  if (!postedEvery(state, c, 1)) return;
  replayInOneTransaction(state, c, seen);
  state.SetItemsProcessed(state.iterations() * kReturnLines);
  ui::Modal::clear();
  ui::Forms::reset();
  resetGlobals();
}

BENCHMARK(BM_PostedList_Find)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostedList_BareStatement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Returns_Post30Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Returns_BareStatements)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter(
      {{"BM_PostedList_Find", "BM_PostedList_BareStatement",
        "the posted-items list of 5,000 postings against its statement"},
       {"BM_Returns_Post30Lines", "BM_Returns_BareStatements", "posting 30 return lines against its statements"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
