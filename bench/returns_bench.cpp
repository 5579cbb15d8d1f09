// The posted-items list of an admission with 5,000 postings: the window's
// search (the patient read, the stock card listed through the drug object,
// the grid bound, the totals computed), against the bare statement that
// reads the same stock-card lines.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QToolButton>

#include "BenchApp.h"
#include "BenchSignIn.h"
#include "components/Patient.h"
#include "components/clsDrug.h"
#include "core/Globals.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/HospitalDb.h"
#include "receivables/frmListPosted.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

constexpr int kPostings = 5000;
const QString kPatient = QString::fromLatin1(hospitaldb::demo::kPostedItemsPatient);

// The demo's patient with returns, issued medicines day after day.
void signInToALongStay() {
  const QString server = qEnvironmentVariable("NURSERY_BENCH_SERVER");
  db::Connection& c =
      signInWardNurse(server.isEmpty() ? hospitaldb::openInMemory() : hospitaldb::openDatabase(server, true));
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
  for (auto _ : state) {
    window.txtFind->setText(kPatient);
    window.cmdFind->click();
    benchmark::DoNotOptimize(window.flexMSHList->Rows());
  }
  if (!listedEvery(state, window.flexMSHList->Rows() - 1)) return;
  state.SetItemsProcessed(state.iterations() * kPostings);
  ui::Forms::reset();
  resetGlobals();
}

// The stock-card lines of the admission with their item and user, read
// bare.
void BM_PostedList_BareStatement(benchmark::State& state) {
  signInToALongStay();
  db::Connection& c = *gCurrentUser->sqlConnection();
  const auto bare = [&c] {
    return c.query(
        QStringLiteral("SELECT s.SequenceNumber, s.TransDate, s.RefNum, s.CreditMemo, s.TransType, s.ItemId, "
                       "s.Quantity, s.Amount, s.UserID, s.LocationID, m.ItemName, m.Description, g.GenericName, "
                       "TRIM(IFNULL(e.LastName, '') || ', ' || IFNULL(e.FirstName, '')) AS UserName "
                       "FROM INVENTORY..tbInvStockCard s "
                       "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemId "
                       "LEFT JOIN INVENTORY..tbInvGeneric g ON g.GenericID = m.GenericID "
                       "LEFT JOIN BUILD_FILE..tbEmployee e ON e.EmployeeCode = s.UserID "
                       "WHERE s.IDNum = ? AND s.RevenueID IN (?, ?) "
                       "ORDER BY s.TransDate, s.SequenceNumber"),
        {kPatient, QStringLiteral("PH"), QStringLiteral("PC")});
  };
  for (auto _ : state) {
    const db::Recordset rs = bare();
    benchmark::DoNotOptimize(rs.RecordCount());
  }
  if (!listedEvery(state, bare().RecordCount())) return;
  state.SetItemsProcessed(state.iterations() * kPostings);
  resetGlobals();
}

BENCHMARK(BM_PostedList_Find)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostedList_BareStatement)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
