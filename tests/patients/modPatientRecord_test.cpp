/*
 * Checks the patient-record helpers: pure functions for age, display dates, apostrophes and the
 * header text of a looked-up patient, then GetPrecautions against the test database. HeaderOf
 * takes the current date as a parameter, so its age comes from CompletedYears on that date rather
 * than from the clock. The Precautions fixture runs on HospitalTest's seed rows, and its error
 * case arms a failure of the first statement to reach the path that shows a message box.
 */
#include <gtest/gtest.h>

#include "components/clsPatientSearch.h"
#include "patients/PatientLookup.h"
#include "patients/modPatientRecord.h"
#include "support/HospitalTest.h"
#include "ui/MessageBox.h"

namespace {

// A birthday counts from its own day: someone born 2020-06-15 is 5 on 2026-06-14 and 6 the next
// day. A leap-day birth turns a year older on 1 March in a common year. A date before the birth,
// or an invalid birth date, gives 0.
TEST(CompletedYears, CountsABirthdayOnlyOnceItHasCome) {
  struct Case {
    QDate born;
    QDate on;
    int years;
  } cases[] = {
      {QDate(2020, 6, 15), QDate(2026, 6, 14), 5},   // the day before the birthday
      {QDate(2020, 6, 15), QDate(2026, 6, 15), 6},   // on the birthday
      {QDate(2020, 6, 15), QDate(2026, 12, 31), 6},  // late in the year
      {QDate(2025, 12, 31), QDate(2026, 1, 1), 0},   // a new year is no birthday
      {QDate(2026, 12, 8), QDate(2026, 12, 12), 0},  // a newborn
      {QDate(2024, 2, 29), QDate(2025, 2, 28), 0},   // born on a leap day ...
      {QDate(2024, 2, 29), QDate(2025, 3, 1), 1},    // ... has the birthday on 1 March
      {QDate(2024, 2, 29), QDate(2028, 2, 29), 4},
      {QDate(2026, 12, 12), QDate(2026, 12, 11), 0},  // a day before the birth
      {QDate(), QDate(2026, 12, 12), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompletedYears(c.born, c.on), c.years)
        << c.born.toString().toStdString() << " on " << c.on.toString().toStdString();
}

// ISO text is rewritten as MM/dd/yyyy hh:mm:ss AP, and a date alone gets midnight. Blank text
// gives an empty cell, and text that is no date passes through unchanged.
TEST(DisplayDateTime, ShowsListCellsInTheDisplayForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026-12-08 06:55:00", "12/08/2026 06:55:00 AM"},
      {"12/08/2026 06:55:00 PM", "12/08/2026 06:55:00 PM"},
      {"12/08/2026", "12/08/2026 12:00:00 AM"},
      {"", ""},
      {"   ", ""},
      {"not a date", "not a date"},
  };
  for (const auto& [cell, shown] : cases) EXPECT_EQ(DisplayDateTime(cell), shown) << cell;
}

TEST(BacktickApostrophes, ReplacesEveryApostrophe) {
  EXPECT_EQ(BacktickApostrophes("Mother's milk, baby's cup"), "Mother`s milk, baby`s cup");
  EXPECT_EQ(BacktickApostrophes("none"), "none");
}

TEST(HeaderOf, ShowsTheLookedUpPatient) {
  clsPatient p;
  p.HospitalNumber = "26-0001";
  p.Lastname = " DELA CRUZ ";
  p.FirstName = "BABY BOY ";
  p.MiddleName = "SANTOS";
  p.Sex = "M";
  p.BirthDate = QDateTime(QDate(2020, 12, 13), QTime(6, 40));
  p.BloodType = "O+";
  p.Address.HouseStreet = "45 Rizal Ave.";
  p.Address.Barangay = "Brgy. 1";
  p.Address.Town = "Manila";
  p.Address.Province = "Metro Manila";

  // Name parts are trimmed and joined with ", ". The age is "5" on 2026-12-12 because the sixth
  // birthday falls on the 13th, and "6" from that day on.
  PatientHeaderText h = HeaderOf(p, QDate(2026, 12, 12));
  EXPECT_EQ(h.patientName, "DELA CRUZ, BABY BOY, SANTOS");
  EXPECT_EQ(h.address[2], "Manila, Metro Manila");
  EXPECT_EQ(h.birthDate, "12/13/2020");
  EXPECT_EQ(h.age, "5") << "the day before the sixth birthday";
  EXPECT_EQ(HeaderOf(p, QDate(2026, 12, 13)).age, "6");
  EXPECT_EQ(h.sex, "M");

  p.MiddleName.clear();
  p.Sex = "U";
  p.BirthDate = QDateTime();
  h = HeaderOf(p, QDate(2026, 12, 12));
  EXPECT_EQ(h.patientName, "DELA CRUZ, BABY BOY") << "no middle-name part";
  EXPECT_EQ(h.sex, "F") << "any sex other than M";
  EXPECT_EQ(h.birthDate, "");
  EXPECT_EQ(h.age, "");

  // A 1900-01-01 birth date is shown as no date, like a null one.
  p.BirthDate = QDateTime(QDate(1900, 1, 1), QTime(0, 0));  // the server's zero date
  EXPECT_EQ(HeaderOf(p, QDate(2026, 12, 12)).birthDate, "");
}

class Precautions : public HospitalTest {};

// The history table is chosen by the last character as passed, which sends ER0001B to the
// out-patient history. The number itself is trimmed before the query, so a trailing blank changes
// the table but not the number matched, and the lookup then finds nothing.
TEST_F(Precautions, AreReadFromTheHistoryOfTheAdmissionsKind) {
  conn().execute("INSERT INTO PATIENT_DATA..tbOutPatientHistory (IDNum, Precautions) VALUES ('ER0001B', 'Isolation')");
  conn().execute("UPDATE PATIENT_DATA..tbPatientHistory SET Precautions = NULL WHERE IDNum = '2612001'");
  EXPECT_EQ(GetPrecautions("2612003"), "Fall risk");
  EXPECT_EQ(GetPrecautions(" 2612003 "), "Fall risk") << "the number is trimmed for the query";
  EXPECT_EQ(GetPrecautions("ER0001B"), "Isolation") << "an out-patient visit";
  EXPECT_EQ(GetPrecautions("ER0001B "), "") << "the last character as passed decides the table";
  EXPECT_EQ(GetPrecautions("2612001"), "") << "NULL";
  EXPECT_EQ(GetPrecautions("2699999"), "") << "no history row";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// A failing read is reported in one box ending with the IT-department notice, and the result is
// empty text.
TEST_F(Precautions, AReadErrorIsShownAndGivesEmptyText) {
  conn().failStatement(1);
  EXPECT_EQ(GetPrecautions("2612003"), "");
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
}

}  // namespace
