/*
 * Exercises the newborn admission request procedure and the mother list on a fresh hospital
 * database whose clock is fixed, so numbers and entry times can be predicted. request() builds the
 * 23 values the procedure takes, save() calls it directly on the fixture's connection, and
 * saveIn() wraps the call in a transaction. The second fixture opens two connections on one shared
 * Location from two threads. It shows that the same baby saved at once is stored a single time and
 * that numbers handed out in parallel never repeat.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <atomic>
#include <thread>

#include "db/Connection.h"
#include "hospitaldb/HospitalDb.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace {

// A request as the entry window sends it: 23 values.
db::Params request(const QString& last, const QString& first, const QString& born, const QString& weight = "3250") {
  // The unit value after the weight is "g" only when a weight is given, so an empty weight goes
  // with an empty unit.
  return {"NBI",
          last,
          first,
          "",
          "F",
          weight,
          born,
          "D001",
          "D002",
          "TERM NEWBORN",
          "CRUZ, ANA",
          "",
          "SANTOS, MARIA CRUZ",
          "X",
          weight.isEmpty() ? "" : "g",
          "",
          "49",
          "33",
          "2612101",
          "32",
          "31",
          "P",
          ""};
}

// Saved as the entry window saves it: in a transaction of its own.
QString saveIn(db::Connection& conn, const db::Params& values) {
  // commit() is reached only when the call returned; a throw leaves the function before it.
  db::Transaction tx(conn);
  const QString idNum = conn.call("Station..sp_Save_NewBorn_Baby", values).at(0, "IDNum").toString();
  tx.commit();
  return idNum;
}

class NewbornProcedures : public ::testing::Test {
 protected:
  void SetUp() override {
    conn_ = testdb::freshHospital();
    conn_->clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
  }

  QString save(const db::Params& values) {
    return conn_->call("Station..sp_Save_NewBorn_Baby", values).at(0, "IDNum").toString();
  }

  int count() { return int(conn_->query("SELECT COUNT(*) FROM STATION..tbNewBornRegistration").at(0, 0).toInt()); }

  std::unique_ptr<db::Connection> conn_;
};

// Worked case: the highest number with this month's prefix is 2612950, so the two saves get
// 2612951 and 2612952. 2611999 carries the previous month's prefix and is passed over. The PM
// birth time is stored in 24-hour form, and DateEntered comes from the fixed clock.
TEST_F(NewbornProcedures, ARequestIsStoredPendingUnderTheMonthsNextNumber) {
  conn_->execute("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum) VALUES ('2612950', '26-0101')");
  conn_->execute("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum) VALUES ('2611999', '26-0101')");
  const QString first = save(request("CRUZ", "BABY GIRL", "12/12/2026 07:05:09 AM"));
  const QString second = save(request("CRUZ", "BABY BOY", "12/12/2026 07:09:00 PM"));
  EXPECT_EQ(first.toStdString(), "2612951") << "after the month's last admission";
  EXPECT_EQ(second.toStdString(), "2612952") << "after the request just numbered";
  const db::Recordset rs = conn_->query("SELECT * FROM STATION..tbNewBornRegistration WHERE IDNum = ?", {second});
  EXPECT_EQ(rs.at(0, "AdmissionDateTime").toString(), "2026-12-12 19:09:00");
  EXPECT_EQ(rs.at(0, "Status").toString(), "P");
  EXPECT_EQ(rs.at(0, "RegistrationType").toString(), "X");
  EXPECT_EQ(rs.at(0, "DateEntered").toString(), "2026-12-12 09:30:00");
  EXPECT_TRUE(rs.at(0, "RoomID").isNull()) << "23 values: no room";

  // Moving the clock into the next month changes the prefix and restarts the sequence at 001.
  conn_->clock().set(QDateTime(QDate(2027, 1, 2), QTime(1, 0)));
  EXPECT_EQ(save(request("CRUZ", "BABY", "01/02/2027 12:30:00 AM")).toStdString(), "2701001")
      << "a new month starts again";
}

TEST_F(NewbornProcedures, TheSameBabyMotherAndBirthDateIsRefusedInsideTheSave) {
  save(request("D'CRUZ", "BABY GIRL", "12/12/2026 07:05:09 AM"));
  const int stored = count();
  EXPECT_THROW(save(request("d'cruz ", "baby girl", "12/12/2026 11:59:00 PM")), db::Error)
      << "letter case, trailing blanks and the time of day do not make another baby";
  EXPECT_EQ(count(), stored);
  EXPECT_NO_THROW(save(request("D'CRUZ", "BABY GIRL", "12/11/2026 11:59:00 PM"))) << "another day";
  // The doubled quote is the SQL literal's apostrophe, so this picks rows whose last name begins
  // with D'.
  const db::Recordset rs =
      conn_->query("SELECT LastName FROM STATION..tbNewBornRegistration WHERE LastName LIKE 'D''%'");
  EXPECT_EQ(rs.at(0, 0).toString(), "D'CRUZ") << "stored as typed";
}

TEST_F(NewbornProcedures, AnUnreadableBirthOrWeightStoresNothingAndAnEmptyWeightIsNone) {
  const int stored = count();
  EXPECT_THROW(save(request("CRUZ", "BABY", "yesterday")), db::Error);
  EXPECT_THROW(save(request("CRUZ", "BABY", "12/12/2026 07:05:09 AM", "7..5")), db::Error);
  EXPECT_EQ(count(), stored);
  // An empty weight is accepted and stored as NULL rather than as zero.
  const QString id = save(request("CRUZ", "BABY", "12/12/2026 07:05:09 AM", ""));
  EXPECT_TRUE(
      conn_->query("SELECT Weight FROM STATION..tbNewBornRegistration WHERE IDNum = ?", {id}).at(0, 0).isNull());
}

TEST_F(NewbornProcedures, AWeightNoBabyCanHaveIsRefusedAndNothingStored) {
  const int stored = count();
  // Each value is refused on its own, and the count is checked after each one, so no refused
  // weight leaves a row behind; 0.5 afterwards shows that a small positive weight passes.
  for (const char* weight : {"-100", "0", "-0", "inf", "-inf", "nan", "1e400"}) {
    SCOPED_TRACE(weight);
    EXPECT_THROW(save(request("CRUZ", "BABY", "12/12/2026 07:05:09 AM", weight)), db::Error);
    EXPECT_EQ(count(), stored);
  }
  EXPECT_NO_THROW(save(request("CRUZ", "BABY", "12/12/2026 07:05:09 AM", "0.5")));
}

TEST_F(NewbornProcedures, TheMotherListGivesTheNamePartsInTheirColumns) {
  // These search arguments give exactly one mother. Columns 4 and 5 hold the name parts that
  // column 2 shows joined, and the kind "X" is refused.
  const db::Recordset rs = conn_->call("STATION..sp_Get_Current_PatientList", {"M", "GAR"});
  ASSERT_EQ(rs.RecordCount(), 1);
  ASSERT_GE(rs.FieldCount(), 6);
  EXPECT_EQ(rs.at(0, 0).toString(), "26-0102");
  EXPECT_EQ(rs.at(0, 1).toString(), "2612102");
  EXPECT_EQ(rs.at(0, 2).toString(), "GARCIA, LIZA MORALES");
  EXPECT_EQ(rs.at(0, 3).toString(), "12/10/2026 01:25 PM");
  EXPECT_EQ(rs.at(0, 4).toString(), "MORALES");
  EXPECT_EQ(rs.at(0, 5).toString(), "GARCIA");
  EXPECT_THROW(conn_->call("STATION..sp_Get_Current_PatientList", {"X", ""}), db::Error);
}

// Two workstations on one hospital database, saving at the same moment.
class NewbornRequestsAtOnce : public ::testing::Test {
 protected:
  static void at(db::Connection& c) { c.clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30))); }
  // Each thread opens its own connection on this one Location, so the two saves reach the same
  // database as separate sessions.
  testdb::Location hospital;
};

TEST_F(NewbornRequestsAtOnce, TheSameBabyFromTwoWorkstationsIsStoredOnceAndTheOtherIsRefused) {
  std::atomic<int> ready{0};
  QString errors[2];
  bool saved[2] = {false, false};
  const auto nurse = [&](int i) {
    auto c = hospital.open();
    at(*c);
    // Both threads spin until each has its connection, so the saves start as close together as the
    // threads allow.
    ++ready;
    while (ready < 2) std::this_thread::yield();
    // Each slot of saved and errors is written by one thread only and read after both joins.
    try {
      saveIn(*c, request("REYES", "BABY BOY", "12/12/2026 06:40:00 AM"));
      saved[i] = true;
    } catch (const db::Error& e) {
      errors[i] = e.message();
    }
  };
  std::thread first(nurse, 0);
  std::thread second(nurse, 1);
  first.join();
  second.join();
  EXPECT_NE(saved[0], saved[1]) << "exactly one is stored";
  // The message checked is the one from whichever nurse's save was not stored.
  EXPECT_EQ(errors[saved[0] ? 1 : 0], "A previous admission request was already sent for REYES, BABY BOY.");
  auto c = hospital.open();
  EXPECT_EQ(c->query("SELECT COUNT(*) FROM STATION..tbNewBornRegistration WHERE LastName = 'REYES' AND "
                     "FirstName = 'BABY BOY'")
                .at(0, 0)
                .toInt(),
            1);
}

TEST_F(NewbornRequestsAtOnce, AdmissionNumbersTakenAtOnceNeverRepeat) {
  constexpr int kEach = 1000;
  QStringList taken[2];
  const auto nurse = [&](int i) {
    auto c = hospital.open();
    at(*c);
    // Names differ per thread and per loop, so no save is a duplicate and any repeated number
    // could come only from the numbering.
    for (int n = 0; n < kEach; ++n)
      taken[i] << saveIn(
          *c, request(QStringLiteral("WS%1").arg(i), QStringLiteral("BABY %1").arg(n), "12/12/2026 06:40:00 AM"));
  };
  std::thread first(nurse, 0);
  std::thread second(nurse, 1);
  first.join();
  second.join();
  QSet<QString> distinct;
  for (const QStringList& numbers : taken)
    for (const QString& n : numbers) distinct.insert(n);
  // 2000 distinct numbers means no number was handed out twice; each one carries the prefix of the
  // fixed clock's month.
  EXPECT_EQ(distinct.size(), 2 * kEach);
  for (const QString& n : std::as_const(distinct)) EXPECT_TRUE(n.startsWith("2612")) << n.toStdString();
}

}  // namespace
