// The receivable update's two lists, each against its bare procedure:
// - "Search Patient" listing 5,000 discharged candidates by a last name
//   (the procedure, the grid filled with its dates, every row coloured,
//   the cash-basis check once per unbilled row: BM_Receivables_Candidates)
//   against the list procedure alone (BM_Receivables_CandidatesBare);
// - the window's posted list of an admission with 2,000 posted charges
//   (the ledger procedure, the grid bound, headings, widths and dates:
//   BM_Receivables_PostedCharges) against the ledger procedure alone
//   (BM_Receivables_PostedChargesBare).
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/modSettings.h"
#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "receivables/frmRecievable.h"
#include "receivables/frmSearchRecievable.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

constexpr int kCandidates = 5000;
constexpr int kPostedLines = 2000;
const QString kLastName = QStringLiteral("BENCHMARK");
// The demo's discharged in-patient with posted charges.
const QString kAdmission = QStringLiteral("2611301");
const QString kHospNum = QStringLiteral("RV-0901");

db::Connection& signIn() {
  db::Connection& c = signInWardNurse();
  gStationID = QStringLiteral("TAVO");
  LoadSettings();
  return c;
}

// 5,000 discharged babies of one last name: every third billed, every
// fifth unbilled one held on cash basis.
void admitCandidates(db::Connection& c) {
  db::Transaction tx(c);
  // A server database keeps them from the benchmark before: each starts
  // from the same candidates.
  const db::Params ours = {QStringLiteral("BM-%")};
  c.execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IdNum IN "
                           "(SELECT IdNum FROM PATIENT_DATA..tbPatient WHERE HospNum LIKE ?)"),
            ours);
  c.execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient WHERE HospNum LIKE ?"), ours);
  c.execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbMaster WHERE HospNum LIKE ?"), ours);
  for (int i = 0; i < kCandidates; ++i) {
    const QString hospNum = QStringLiteral("BM-%1").arg(i, 5, 10, QLatin1Char('0'));
    const QString idNum = QStringLiteral("25%1").arg(i, 5, 10, QLatin1Char('0'));

    const QDateTime admitted = QDateTime(QDate(2025, 1, 1), QTime(8, 0)).addSecs(qint64(i) * 5400);
    const bool billed = i % 3 == 0;
    c.execute(
        QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, "
                       "BirthDate, AccountNum) VALUES (?, ?, ?, 'CRUZ', 'M', ?, ?)"),
        {hospNum, kLastName, QStringLiteral("BABY BOY %1").arg(i), admitted.toString(db::kDateTimeFormat), hospNum});
    c.execute(
        QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, DischargeDate, "
                       "BillingDate, RoomID, AccountNum) VALUES (?, ?, ?, ?, ?, 'NB-101', ?)"),
        {idNum, hospNum, admitted.toString(db::kDateTimeFormat), admitted.addDays(3).toString(db::kDateTimeFormat),
         billed ? db::Value(admitted.addDays(4).toString(db::kDateTimeFormat)) : db::Value(), hospNum});
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, OkeyTAVO) VALUES (?, ?)"),
              {idNum, !billed && i % 5 == 0 ? 0 : 1});
  }
  tx.commit();
}

// The demo's discharged in-patient with 2,000 lines: every 10th a
// medicine from stock, every 25th a reversal, the rest services.
void postTwoThousandLines(db::Connection& c) {
  db::Transaction tx(c);
  c.execute(QStringLiteral("DELETE FROM STATION..tbNurseLogBook WHERE IDNum = ?"), {kAdmission});
  c.execute(QStringLiteral("DELETE FROM INVENTORY..tbInvStockCard WHERE IDNum = ?"), {kAdmission});
  for (int i = 0; i < kPostedLines; ++i) {
    const QString slip = QStringLiteral("C%1").arg(200000 + i);
    const QString at =
        QDateTime(QDate(2026, 9, 1), QTime(8, 0)).addSecs(qint64(i) * 1800).toString(db::kDateTimeFormat);
    if (i % 10 == 0) {
      c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IDNum, ItemId, TransDate, RefNum, "
                               "Quantity, Amount, UserID, LocationID, RevenueID) "
                               "VALUES (?, ?, 'M0001', ?, ?, -1, 120, 'NURSE', '20', 'PH')"),
                {kHospNum, kAdmission, at, slip});
    } else {
      const bool reversal = i % 25 == 0;
      c.execute(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (IDNum, HospNum, ReferenceNum, RevenueID, ItemID, "
                               "Description, Quantity, Amount, TransDate, UserID, StationID, DebitCredit) "
                               "VALUES (?, ?, ?, 'SV', 'SV001', 'NEBULIZATION', ?, ?, ?, 'NURSE', 'TAVO', ?)"),
                {kAdmission, kHospNum, slip, reversal ? -1 : 1, reversal ? -100 : 100, at, reversal ? "C" : "D"});
    }
  }
  tx.commit();
}

void skip(benchmark::State& state, const QString& why) {
  const std::string text =
      (why + (ui::MessageBox::shown().isEmpty() ? QString() : QStringLiteral(": ") + ui::MessageBox::last().text))
          .toStdString();
  state.SkipWithError(text.c_str());
}

void BM_Receivables_Candidates(benchmark::State& state) {
  db::Connection& c = signIn();
  admitCandidates(c);
  frmSearchRecievable& search = ui::Forms::get<frmSearchRecievable>();
  search.show();
  search.optPatientType[0]->click();
  search.txtSearch[0]->setText(kLastName);
  {
    StatementCount count(state, c);
    for (auto _ : state) {
      search.Command1->click();
      benchmark::DoNotOptimize(search.MSHFlexList->Rows());
    }
  }
  const int rows = search.MSHFlexList->Rows() - 1;
  const bool coloured = search.MSHFlexList->CellForeColor(1, frmSearchRecievable::kName) ==
                        frmSearchRecievable::kBilledColor;  // the first candidate is billed
  if (rows != kCandidates || !coloured || !ui::MessageBox::shown().isEmpty())
    return skip(state, QStringLiteral("the search listed %1 candidates, coloured: %2").arg(rows).arg(coloured));
  state.SetItemsProcessed(state.iterations() * kCandidates);
  ui::Forms::reset();
  resetGlobals();
}

// The statements the search sends (the list and every call per row),
// recorded from the window's own search and replayed bare.
void BM_Receivables_CandidatesBare(benchmark::State& state) {
  db::Connection& c = signIn();
  admitCandidates(c);
  frmSearchRecievable& search = ui::Forms::get<frmSearchRecievable>();
  search.show();
  search.optPatientType[0]->click();
  search.txtSearch[0]->setText(kLastName);
  const std::vector<RecordedStatement> find = recordWarm(c, [&] { search.Command1->click(); });
  const int rows = search.MSHFlexList->Rows() - 1;
  ui::Forms::reset();
  replayRecorded(state, c, find);
  if (rows != kCandidates) return skip(state, QStringLiteral("the search gave %1 candidates").arg(rows));
  state.SetItemsProcessed(state.iterations() * kCandidates);
  resetGlobals();
}

// The receivable window with the admission chosen through its search, as
// the nurse chooses it: by admission number, the row double-clicked.
frmRecievable& chooseTheAdmission() {
  ui::Modal::setTestMode(true);
  gPatientSearch = std::make_unique<clsPatientSearch>();
  gPatientSearch->InitConnection(gCurrentUser->sqlConnection(), gMTSServerName);
  frmRecievable& w = ui::Forms::get<frmRecievable>();
  w.show();
  ui::Modal::onNext(QStringLiteral("frmSearchRecievable"), [](QWidget& d) {
    auto& s = static_cast<frmSearchRecievable&>(d);
    s.optPatientType[0]->click();
    s.txtSearch[2]->setText(kAdmission);
    s.Command1->click();
    s.MSHFlexList->setCurrentCell(1, 1);
    emit s.MSHFlexList->DblClick();
    if (s.isVisible()) s.Command2->click();
  });
  w.Command1[frmRecievable::kSearchPatient]->click();
  return w;
}

void BM_Receivables_PostedCharges(benchmark::State& state) {
  db::Connection& c = signIn();
  postTwoThousandLines(c);
  frmRecievable& w = chooseTheAdmission();
  if (!w.Patient() || w.Patient()->idNum != kAdmission)
    return skip(state, QStringLiteral("the search did not choose the admission"));
  {
    StatementCount count(state, c);
    for (auto _ : state) {
      w.ListPostedCharges();
      benchmark::DoNotOptimize(w.MSHFlexList->Rows());
    }
  }
  const int rows = w.MSHFlexList->Rows() - 1;
  if (rows != kPostedLines || !ui::MessageBox::shown().isEmpty())
    return skip(state, QStringLiteral("the list showed %1 posted lines").arg(rows));
  state.SetItemsProcessed(state.iterations() * kPostedLines);
  ui::Modal::clear();
  ui::Forms::reset();
  gPatientSearch.reset();
  resetGlobals();
}

// The statements the window's list sends, recorded from it, replayed bare.
void BM_Receivables_PostedChargesBare(benchmark::State& state) {
  db::Connection& c = signIn();
  postTwoThousandLines(c);
  frmRecievable& w = chooseTheAdmission();
  if (!w.Patient() || w.Patient()->idNum != kAdmission)
    return skip(state, QStringLiteral("the search did not choose the admission"));
  const std::vector<RecordedStatement> list = recordWarm(c, [&] { w.ListPostedCharges(); });
  const int rows = w.MSHFlexList->Rows() - 1;
  ui::Modal::clear();
  ui::Forms::reset();
  gPatientSearch.reset();
  replayRecorded(state, c, list);
  if (rows != kPostedLines) return skip(state, QStringLiteral("the list showed %1 posted lines").arg(rows));
  state.SetItemsProcessed(state.iterations() * kPostedLines);
  resetGlobals();
}

BENCHMARK(BM_Receivables_Candidates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Receivables_CandidatesBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Receivables_PostedCharges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Receivables_PostedChargesBare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter({{"BM_Receivables_Candidates", "BM_Receivables_CandidatesBare",
                           "listing 5,000 receivable candidates against the list procedure"},
                          {"BM_Receivables_PostedCharges", "BM_Receivables_PostedChargesBare",
                           "the receivable window's 2,000 posted charges against the ledger procedure"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
