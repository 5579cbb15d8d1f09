/*
 * Two threads, each on its own connection to one test database, save the same patient's two-row
 * pharmacy request batch fifteen times, each save in its own transaction, and collect the request
 * numbers each save returns. The test then checks that each save gave two numbers, that the second
 * leads to exactly one communication row with that workstation's user and remarks, and that each
 * number is named by exactly one billing note. Last, the request form is opened once per user to
 * check that it prints only that workstation's rows.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <atomic>
#include <thread>
#include <vector>

#include "chart/frmFinal.h"
#include "core/Globals.h"
#include "db/Connection.h"
#include "pharmacy/RequestForm.h"
#include "pharmacy/modPharmacyQueries.h"
#include "reports/Report.h"
#include "reports/ReportDocument.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "support/TestDatabase.h"

namespace {

// Two workstations saving requests of the same medicine for the same
// admission at the same moment: each save reads back the numbers the log
// gave its own rows, and its bypass notes name them.
TEST(PharmacyRequestsAtOnce, EachWorkstationReadsBackItsOwnRequests) {
  const testdb::Location hospital;
  constexpr int kSaves = 15;
  struct Result {
    std::vector<QStringList> numbers;
    QString error;
  };
  // Each thread writes only its own slot, so the results need no lock.
  Result results[2];
  std::atomic<int> ready{0};
  const auto workstation = [&](int i) {
    auto c = hospital.open();
    c->clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    PharmacyRequestBatch b;
    b.hospNum = "26-0001";
    b.idNum = "2612001";
    b.patientType = "I";
    b.stationId = "TAV";
    b.userId = i == 0 ? "NURSE" : "CLERK";
    b.serverTime = c->clock().now();
    b.bypassSupervisor = "SUPER";
    b.rows = {{"10021", "PARACETAMOL 100MG/ML DROPS", "OD", "1", "85", "", "0", "N"},
              {"M0005", "AMIKACIN 100MG/2ML VIAL", "BID", "2", "480", QStringLiteral("W%1").arg(i), "0", "Y"}};
    // Both threads spin here until the other has prepared its batch, so their saves overlap
    // instead of running one after the other.
    ++ready;
    while (ready < 2) std::this_thread::yield();
    // A db::Error ends that workstation's loop early; the message is kept and must be empty below.
    try {
      for (int n = 0; n < kSaves; ++n) {
        db::Transaction tx(*c);
        results[i].numbers.push_back(SendPharmacyRequests(*c, b));
        tx.commit();
      }
    } catch (const db::Error& e) {
      results[i].error = e.message();
    }
  };
  std::thread first(workstation, 0);
  std::thread second(workstation, 1);
  first.join();
  second.join();

  auto c = hospital.open();
  QSet<QString> all;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(results[i].error, "");
    ASSERT_EQ(int(results[i].numbers.size()), kSaves);
    for (const QStringList& numbers : results[i].numbers) {
      ASSERT_EQ(numbers.size(), 2);
      const db::Recordset rs =
          c->query("SELECT UserID, Remarks FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?", {numbers[1]});
      ASSERT_EQ(rs.RecordCount(), 1);
      EXPECT_EQ(rs.at(0, 0).toString(), i == 0 ? "NURSE" : "CLERK") << "its own request";
      EXPECT_EQ(rs.at(0, 1).toString(), QStringLiteral("W%1").arg(i));
      for (const QString& number : numbers) {
        EXPECT_EQ(
            c->query("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE RefNum = ?", {number}).at(0, 0).toInt(), 1)
            << "one note names it";
        all << number;
      }
    }
  }
  // Two numbers per save, fifteen saves, two workstations: 2 × 15 × 2 = 60 distinct numbers.
  EXPECT_EQ(all.size(), 4 * kSaves);

  // Each workstation's request form prints its own save's rows.
  reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
  ChartHeader chart;
  chart.idNum = QStringLiteral("2612001");
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    OpenReport(
        reports::ProgramFolder() + QStringLiteral("\\Reports\\PHCSRequest.RPT"),
        RequestFormValues(chart, {QStringLiteral("PH"), i == 0 ? "NURSE" : "CLERK", QString(), false, QString()}));
    const QString text = gReport->document(*c).text();
    EXPECT_TRUE(text.contains(QStringLiteral("W%1").arg(i))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("W%1").arg(1 - i)));
  }
  // The report and the program folder are process-wide, so they are cleared for the tests that
  // follow.
  gReport.reset();
  reports::setProgramFolder(QString());
}

}  // namespace
