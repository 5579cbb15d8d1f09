/*
 * Tests clsPatientSearch's lookups of admissions, patients, out-patient visits and rooms against a
 * fresh demo hospital database with its clock fixed. The fixture hands over the connection through
 * InitConnection. Each Validate call returns whether the code was found and, if so, replaces the
 * object read back through Admission, PatientMaster or Room; a miss keeps the one held before. The
 * admission object can also reload itself with Refresh and write a discharge inside a caller's
 * transaction.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "components/clsPatientSearch.h"
#include "db/Connection.h"
#include "hospitaldb/HospitalDb.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"
#include "ui/Forms.h"
#include "ui/Modal.h"

namespace {

// The demo hospital on the 12th of December 2026, 9:30, with the component
// handed the connection as the start-up hands it over.
class PatientSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    conn_ = testdb::freshHospital();
    // The ages expected below are computed against this fixed moment and would shift with a real
    // clock.
    conn_->clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 0)));
    // InitConnection returns false for a null connection, so a bad setup stops the test here.
    ASSERT_TRUE(search_.InitConnection(conn_.get(), "NURSERY-DB"));
  }
  db::Connection& conn() { return *conn_; }

  std::unique_ptr<db::Connection> conn_;
  clsPatientSearch search_;
};

// One validation fills everything the ward reads: room, station, account, history, doctors,
// patient and the per-department billing flags.
TEST_F(PatientSearch, AnAdmissionCarriesEverythingTheWardReadsOfIt) {
  ASSERT_TRUE(search_.ValidateAdmission("2612011"));
  const clsAdmission& a = search_.Admission();
  EXPECT_EQ(a.IDNumber(), "2612011");
  EXPECT_EQ(a.HospitalNumber(), "26-0006");
  EXPECT_EQ(a.AdmissionDate(), QDateTime(QDate(2026, 12, 10), QTime(5, 0)));
  EXPECT_FALSE(a.DischargeDate().isValid());
  EXPECT_FALSE(a.BillingDate().isValid());
  EXPECT_EQ(a.Room().RoomID, "NICU-2");
  EXPECT_EQ(a.Room().RoomClassID, "A");
  EXPECT_EQ(a.RoomRate(), 5000);
  EXPECT_EQ(a.Room().Station.Code, "TAVO");
  EXPECT_EQ(a.Room().Station.Description, "NEONATAL ICU");
  EXPECT_EQ(a.Room().Accomodation.Description, "NEONATAL INTENSIVE CARE");
  EXPECT_EQ(a.Account().AccountNumber, "C0002");
  EXPECT_EQ(a.Account().Company, "BAYANIHAN SHIPPING LINES");
  EXPECT_EQ(a.History().admittingdiagnosis, "NEONATAL SEPSIS, SUSPECT");
  EXPECT_EQ(a.History().ChiefComplaint, "POOR SUCK, FEVER");
  EXPECT_EQ(a.AttendingDoctor1().Code, "D003");
  EXPECT_EQ(a.AttendingDoctor1().CompleteName, "SANTOS, MIGUEL CRUZ");
  EXPECT_EQ(a.AttendingDoctor2().CompleteName, "NAVARRO, PAOLO DIAZ");
  EXPECT_EQ(a.AdmittingDoctor().CompleteName, "LIM, GRACE TAN");
  EXPECT_EQ(a.ReferringDoctor().Code, "D001");
  EXPECT_FALSE(a.ReferringDoctor().CompleteName.isEmpty());
  EXPECT_EQ(a.HowAdmitted().Description, "INBORN");
  EXPECT_EQ(a.Patient().Lastname, "AQUINO");
  EXPECT_EQ(a.Patient().Sex, "M");
  EXPECT_EQ(a.Patient().CivilStatus.Description, "SINGLE");
  EXPECT_EQ(a.Age(), "2 days");
  // Pharmacy charges held back by billing, laboratory allowed, the other
  // departments allowed by default.
  EXPECT_EQ(a.OkeyPH(), std::optional<bool>(false));
  EXPECT_EQ(a.OkeyLab(), std::optional<bool>(true));
  EXPECT_EQ(a.OkeyXray(), std::optional<bool>(true));
}

TEST_F(PatientSearch, AdmissionNumbersMatchAsTheServerMatchesThem) {
  // Admission numbers are trimmed and matched in any case; blank or unknown numbers return false
  // and keep the admission held.
  EXPECT_TRUE(search_.ValidateAdmission("  2612011   "));
  EXPECT_EQ(search_.Admission().IDNumber(), "2612011");
  EXPECT_TRUE(search_.ValidateAdmission("2612009b"));
  EXPECT_EQ(search_.Admission().IDNumber(), "2612009B");
  EXPECT_FALSE(search_.ValidateAdmission("2699999"));
  EXPECT_FALSE(search_.ValidateAdmission("   "));
  EXPECT_EQ(search_.Admission().IDNumber(), "2612009B") << "a failed validation keeps the current admission";
}

TEST_F(PatientSearch, AVisitNumberEndingInBIsReadFromTheOutPatientVisits) {
  // The B suffix reads the out-patient visits, and a visit with no extension record leaves OkeyPH
  // empty rather than false.
  ASSERT_TRUE(search_.ValidateAdmission("2612009B"));
  const clsAdmission& a = search_.Admission();
  EXPECT_EQ(a.HospitalNumber(), "26-0008");
  EXPECT_EQ(a.Room().RoomID, "NB-OBS");
  EXPECT_EQ(a.AttendingDoctor1().CompleteName, "SANTOS, MIGUEL CRUZ");
  EXPECT_EQ(a.Patient().FirstName, "BABY BOY");
  EXPECT_FALSE(a.OkeyPH().has_value()) << "a visit without an extension record has no flags";
}

TEST_F(PatientSearch, RefreshShowsWhatBillingChangedSinceTheValidation) {
  ASSERT_TRUE(search_.ValidateAdmission("2612011"));
  // The rows change behind the object, and the held BillingDate stays invalid until Refresh reads
  // them again.
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 09:00:00' WHERE IdNum = '2612011'");
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0 WHERE IdNum = '2612011'");
  EXPECT_FALSE(search_.Admission().BillingDate().isValid());
  search_.Admission().Refresh();
  EXPECT_EQ(search_.Admission().BillingDate(), QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
  EXPECT_EQ(search_.Admission().OkeyLab(), std::optional<bool>(false));

  // Each of these three stored values reads back as an invalid billing date after Refresh.
  for (const char* open : {"1900-01-01 00:00:00", "", "1899-12-30 00:00:00"}) {
    conn().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IdNum = '2612011'", {open});
    search_.Admission().Refresh();
    EXPECT_FALSE(search_.Admission().BillingDate().isValid()) << open;
  }
}

TEST_F(PatientSearch, DischargeWritesTheAdmissionOnceAndInsideTheCallersTransaction) {
  ASSERT_TRUE(search_.ValidateAdmission("2612011"));
  clsAdmission& a = search_.Admission();
  {
    db::Transaction tx(conn());
    // The transaction ends at the brace without a commit, so the discharge is discarded.
    EXPECT_TRUE(a.DischargePatient("2612011", "12/12/2026 10:15:00 AM", "1", "2", "NURSE", "", "D006"));
  }  // not committed
  a.Refresh();
  EXPECT_FALSE(a.DischargeDate().isValid()) << "the caller's rollback takes the discharge back";

  // The trailing space in the number still matches; the date text gives 10:15, the last argument
  // becomes attending doctor 1, and the blank room argument keeps the room.
  EXPECT_TRUE(a.DischargePatient("2612011 ", "12/12/2026 10:15:00 AM", "1", "2", "NURSE", "", "D006"));
  EXPECT_EQ(a.DischargeDate(), QDateTime(QDate(2026, 12, 12), QTime(10, 15)));
  EXPECT_EQ(a.AttendingDoctor1().Code, "D006");
  EXPECT_EQ(a.Room().RoomID, "NICU-2") << "a blank room keeps the admission's room";
  const db::Recordset rs =
      conn().query("SELECT ResultID, DispositionID, DischargedBy FROM PATIENT_DATA..tbPatient WHERE IdNum = '2612011'");
  const db::Row r = rs.first();
  EXPECT_EQ(r["ResultID"].toString(), "1");
  EXPECT_EQ(r["DispositionID"].toString(), "2");
  EXPECT_EQ(r["DischargedBy"].toString(), "NURSE");

  // A second discharge of the same admission and a discharge of an unknown one return false, and a
  // date that cannot be read throws.
  EXPECT_FALSE(a.DischargePatient("2612011", "12/12/2026 11:00:00 AM", "1", "2", "NURSE", "", ""))
      << "a discharged admission is not discharged again";
  EXPECT_FALSE(a.DischargePatient("2699999", "12/12/2026 11:00:00 AM", "1", "2", "NURSE", "", ""));
  EXPECT_THROW(a.DischargePatient("2612008", "tomorrow", "1", "2", "NURSE", "", ""), db::Error);
}

TEST_F(PatientSearch, APatientIsFoundByNumberOrByTheThreePiecesOfATypedName) {
  // Hospital numbers are trimmed, and the age comes from the fixed clock.
  EXPECT_TRUE(search_.ValidatePatient(" 26-0106 "));
  EXPECT_EQ(search_.PatientMaster().FirstName, "CRISTINA");
  EXPECT_EQ(search_.PatientMaster().Address.CompleteAddress, "5 Sampaguita St., Marikina");
  EXPECT_EQ(search_.PatientMaster().Age, "31 yrs");
  EXPECT_FALSE(search_.ValidatePatient("26-9999"));
  EXPECT_EQ(search_.PatientMaster().HospitalNumber, "26-0106") << "a failed lookup keeps the current patient";

  // A single piece may be a hospital number or a last name; with two or three pieces, each must
  // match as last, first and middle name, in any letter case.
  struct Case {
    const char* first;
    const char* second;
    const char* third;
    const char* found;  // nullptr: not found
  };
  const Case cases[] = {
      {"26-0120", "", "", "26-0120"},              // a hospital number alone
      {"gonzales", "", "", "26-0120"},             // a last name alone, any case
      {"Aquino", "cristina", "", "26-0106"},       // last and first name
      {"AQUINO", "BABY BOY", "REYES", "26-0006"},  // all three
      {"AQUINO", "BABY BOY", "SANTOS", nullptr},   // wrong middle name
      {"", "", "", nullptr},
  };
  for (const Case& c : cases) {
    // Only found cases check the hospital number, since a miss keeps the patient from the case
    // before.
    EXPECT_EQ(search_.ValidatePatient(c.first, c.second, c.third), c.found != nullptr) << c.first << c.second;
    if (c.found) {
      EXPECT_EQ(search_.PatientMaster().HospitalNumber, c.found) << c.first << c.second;
    }
  }
}

TEST_F(PatientSearch, AgeIsCountedInDaysThenMonthsThenYears) {
  struct Case {
    const char* born;
    const char* age;
  };
  // Counted from the fixed morning: a birth late the evening before, only hours earlier, is
  // already 1 day, so days go by calendar date; a day short of a month is 29 days, a full month 1
  // mo, a day short of a year 11 mos.
  const Case cases[] = {
      {"2026-12-12 06:00:00", "0 days"}, {"2026-12-11 23:00:00", "1 day"},  {"2026-11-13 00:00:00", "29 days"},
      {"2026-11-12 00:00:00", "1 mo"},   {"2026-10-01 00:00:00", "2 mos"},  {"2025-12-13 00:00:00", "11 mos"},
      {"2025-12-12 00:00:00", "1 yr"},   {"1995-06-14 00:00:00", "31 yrs"},
  };
  for (const Case& c : cases) {
    // The same patient's birth date is rewritten for each case before it is looked up again.
    conn().execute("UPDATE PATIENT_DATA..tbMaster SET BirthDate = ? WHERE HospNum = '26-0005'", {c.born});
    ASSERT_TRUE(search_.ValidatePatient("26-0005"));
    EXPECT_EQ(search_.PatientMaster().Age, c.age) << c.born;
  }
}

TEST_F(PatientSearch, AnOutPatientVisitOpensWithItsTwoNumbersInEitherOrder) {
  clsOutPatient& visit = search_.PatientClass().clsOutPatient;
  EXPECT_TRUE(visit.OpenOutPatient("2612009B", "26-0008"));
  EXPECT_EQ(visit.Doctor1().CompleteName, "SANTOS, MIGUEL CRUZ");
  EXPECT_EQ(visit.Patient().Lastname, "CRUZ");
  EXPECT_EQ(visit.Account().AccountNumber, "26-0008");
  // The two numbers may come in either order and the visit number in any case; a visit paired with
  // another patient's number fails.
  EXPECT_TRUE(visit.OpenOutPatient("26-0008", "2612009b"));
  EXPECT_EQ(visit.IDNumber(), "2612009B");
  EXPECT_FALSE(visit.OpenOutPatient("2612009B", "26-0001")) << "the visit belongs to another patient";
}

TEST_F(PatientSearch, ARoomIsFoundByItsCode) {
  // Room codes are trimmed and matched in any case; a miss keeps the room held.
  EXPECT_TRUE(search_.ValidateRoom(" nicu-2 "));
  EXPECT_EQ(search_.Room().RoomID, "NICU-2");
  EXPECT_EQ(search_.Room().RoomRate, 5000);
  EXPECT_EQ(search_.Room().Station.Code, "TAVO");
  EXPECT_EQ(search_.Room().Station.Description, "NEONATAL ICU");
  EXPECT_FALSE(search_.ValidateRoom("NO-SUCH-ROOM"));
  EXPECT_EQ(search_.Room().RoomID, "NICU-2");
}

// A blank code opens the room picker: a room picked is the room, the picker
// closed without one is none.
TEST_F(PatientSearch, ABlankRoomCodeOpensThePicker) {
  ui::Modal::onNext("frmCodeSearch", [](QWidget& w) {
    auto* box = w.findChild<QLineEdit*>("txtSearch");
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "NB-2");
    QTest::keyClick(box, Qt::Key_Return);  // narrowed to the one room
    QTest::keyClick(box, Qt::Key_Return);  // and picked
  });
  // A blank code opens the picker, and the queued handler narrows the list and picks, so the
  // result is true.
  EXPECT_TRUE(search_.ValidateRoom(""));
  EXPECT_EQ(search_.Room().RoomID, "NB-201");
  // Escape closes the picker without a room: the whitespace code returns false and NB-201 stays.
  ui::Modal::onNext("frmCodeSearch", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); });
  EXPECT_FALSE(search_.ValidateRoom("  "));
  EXPECT_EQ(search_.Room().RoomID, "NB-201");
}

TEST(PatientSearchWithoutConnection, EveryLookupFailsLoudly) {
  clsPatientSearch search;
  // InitConnection refuses a null connection, and every lookup afterwards throws db::Error rather
  // than returning false.
  EXPECT_FALSE(search.InitConnection(nullptr, ""));
  EXPECT_THROW(search.ValidateAdmission("2612011"), db::Error);
  EXPECT_THROW(search.ValidatePatient("26-0001"), db::Error);
  EXPECT_THROW(search.ValidateRoom("NB-101"), db::Error);
}

}  // namespace
