#include <gtest/gtest.h>

#include "db/Connection.h"
#include "hospitaldb/HospitalDb.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace {

class NewbornProcedures : public ::testing::Test {
 protected:
  void SetUp() override {
    conn_ = testdb::freshHospital();
    conn_->clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
  }

  // A request as the entry window sends it: 23 values.
  static db::Params request(const QString& last, const QString& first, const QString& born,
                            const QString& weight = "3250") {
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

  QString save(const db::Params& values) {
    return conn_->call("Station..sp_Save_NewBorn_Baby", values).at(0, "IDNum").toString();
  }

  int count() { return int(conn_->query("SELECT COUNT(*) FROM STATION..tbNewBornRegistration").at(0, 0).toInt()); }

  std::unique_ptr<db::Connection> conn_;
};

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
  const db::Recordset rs =
      conn_->query("SELECT LastName FROM STATION..tbNewBornRegistration WHERE LastName LIKE 'D''%'");
  EXPECT_EQ(rs.at(0, 0).toString(), "D'CRUZ") << "stored as typed";
}

TEST_F(NewbornProcedures, AnUnreadableBirthOrWeightStoresNothingAndAnEmptyWeightIsNone) {
  const int stored = count();
  EXPECT_THROW(save(request("CRUZ", "BABY", "yesterday")), db::Error);
  EXPECT_THROW(save(request("CRUZ", "BABY", "12/12/2026 07:05:09 AM", "7..5")), db::Error);
  EXPECT_EQ(count(), stored);
  const QString id = save(request("CRUZ", "BABY", "12/12/2026 07:05:09 AM", ""));
  EXPECT_TRUE(
      conn_->query("SELECT Weight FROM STATION..tbNewBornRegistration WHERE IDNum = ?", {id}).at(0, 0).isNull());
}

TEST_F(NewbornProcedures, TheMotherListGivesTheNamePartsInTheirColumns) {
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

}  // namespace
