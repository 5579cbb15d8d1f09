/*
 * Checks that resetGlobals puts every shared variable named in the X-macro lists back to its
 * start-up value and releases the objects held, including variables from a subsystem's own list,
 * and that setCurrentPatient and currentPatient keep the patient variables and the changed signal
 * in step. Each test begins and ends with resetGlobals and helperobjects::reset, so one test's
 * values and helper notes never reach the next.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "components/HelperObjects.h"
#include "components/clsRequest.h"
#include "core/CurrentPatient.h"
#include "core/Globals.h"
#include "core/clsParameters.h"

namespace {

// A value other than the start-up one, for every kind of shared variable
// that can be made without a database; the objects are checked on their
// own below.
void change(bool& v) {
  v = true;
}
void change(qint16& v) {
  v = 7;
}
void change(double& v) {
  v = 1.5;
}
void change(QString& v) {
  v = QStringLiteral("changed");
}
void change(QDateTime& v) {
  v = QDateTime(QDate(2026, 12, 12), QTime(9, 30));
}
// Any other type, such as an object or a smart pointer, falls to this no-op, so CHANGE_GLOBAL can
// expand for every list entry whatever its type.
template <typename T>
void change(T&) {}

// Compares with a value-initialised T: false, 0, 0.0, an empty QString or a null QDateTime.
template <typename T>
bool atStart(const T& v) {
  return v == T{};
}
// The smart-pointer overloads are more specialised than the generic one, so they are chosen for
// held objects and test only that nothing is held.
template <typename T>
bool atStart(const std::unique_ptr<T>& p) {
  return !p;
}
template <typename T>
bool atStart(const std::shared_ptr<T>& p) {
  return !p;
}

// Both macros ignore the list's extra columns; EXPECT_AT_START streams the variable's name so a
// failure says which one stayed changed.
#define CHANGE_GLOBAL(type, name, ...) change(name);
#define EXPECT_AT_START(type, name, ...) EXPECT_TRUE(atStart(name)) << #name;
// Only the lists named here are swept by the first test; a list left out is never checked.
#define EVERY_SHARED_LIST(X)       \
  NURSERY_SESSION_GLOBALS(X)       \
  NURSERY_COMPONENT_GLOBALS(X)     \
  NURSERY_HOSPITAL_SETTINGS(X)     \
  NURSERY_WARD_SETTINGS(X)         \
  NURSERY_STATION_SETUP_GLOBALS(X) \
  NURSERY_CURRENT_PATIENT(X)       \
  NURSERY_PATIENT_LIST_GLOBALS(X)  \
  NURSERY_OPEN_CHART_GLOBALS(X)    \
  NURSERY_REPORT_GLOBALS(X)        \
  NURSERY_WINDOW_GLOBALS(X)

// A later subsystem's own list, kept and reset the way chart/ChartGlobals.h
// would keep its own.
#define TEST_SUBSYSTEM_GLOBALS(X) \
  X(bool, gTestSubsystemFlag)     \
  X(QString, gTestSubsystemText)  \
  X(std::unique_ptr<clsRequest>, gTestSubsystemBrowser)

// Defines the three test variables and hooks them into the reset; the tests below expect
// resetGlobals to reach them like the core lists.
TEST_SUBSYSTEM_GLOBALS(NURSERY_DEFINE_GLOBAL)
NURSERY_RESET_WITH_GLOBALS(TEST_SUBSYSTEM_GLOBALS);

class Globals : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGlobals();
    helperobjects::reset();
  }
  void TearDown() override {
    resetGlobals();
    helperobjects::reset();
  }
};

TEST_F(Globals, ResetPutsEveryListedVariableBack) {
  EVERY_SHARED_LIST(CHANGE_GLOBAL)
  TEST_SUBSYSTEM_GLOBALS(CHANGE_GLOBAL)
  ASSERT_FALSE(atStart(gNoRequestingAfterFinalNotice)) << "the values were changed";
  resetGlobals();
  EVERY_SHARED_LIST(EXPECT_AT_START)
  TEST_SUBSYSTEM_GLOBALS(EXPECT_AT_START)
}

TEST_F(Globals, ResetReleasesTheObjectsHeld) {
  // Called for its effect of creating gParameters, which the reset must clear again.
  Parameters();
  gRequestBrowser = std::make_unique<clsRequest>();
  gTestSubsystemBrowser = std::make_unique<clsRequest>();
  resetGlobals();
  EXPECT_EQ(gParameters, nullptr);
  EXPECT_EQ(gRequestBrowser, nullptr);
  EXPECT_EQ(gTestSubsystemBrowser, nullptr);
  // One note per released clsRequest, one from each browser; releasing gParameters adds no note.
  EXPECT_EQ(helperobjects::notes(), QStringList({"release clsRequest", "release clsRequest"}));
}

#undef CHANGE_GLOBAL
#undef EXPECT_AT_START
#undef EVERY_SHARED_LIST

// AccountNumber reuses hospNum, so the test can tell that field came from the selection.
PatientSelection patient(const QString& hospNum, const QString& idNum) {
  PatientSelection p;
  p.HospNum = hospNum;
  p.IdNum = idNum;
  p.PatientName = QStringLiteral("DELA CRUZ, BABY BOY SANTOS");
  p.CompleteAddress = QStringLiteral("45 Rizal Ave., Manila");
  p.RoomID = QStringLiteral("NB-101");
  p.AdmissionDate = QStringLiteral("12/08/2026 06:55:00 AM");
  p.DischargeDate = QString();
  p.AccountNumber = hospNum;
  p.AccountCompany = QStringLiteral("PERSONAL");
  p.RoomClassID = QStringLiteral("NB");
  p.RoomRate = QStringLiteral("1500");
  p.PatientType = QStringLiteral("I");
  return p;
}

TEST_F(Globals, ChoosingAPatientSetsItsVariablesAndSaysSoOnlyWhenItChanges) {
  // Counts every changed emission from here on; the first selection makes it 1.
  QSignalSpy changed(&CurrentPatient::notifier(), &CurrentPatient::changed);
  const PatientSelection first = patient(QStringLiteral("26-0001"), QStringLiteral("2612001"));
  setCurrentPatient(first);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(gHospNum, "26-0001");
  EXPECT_EQ(gIdNum, "2612001");
  EXPECT_EQ(gPatientName, "DELA CRUZ, BABY BOY SANTOS");
  EXPECT_EQ(gCompleteAddress, "45 Rizal Ave., Manila");
  EXPECT_EQ(gRoomID, "NB-101");
  EXPECT_EQ(gAdmissionDate, "12/08/2026 06:55:00 AM");
  EXPECT_EQ(gDischargeDate, "");
  EXPECT_EQ(gAccountNumber, "26-0001");
  EXPECT_EQ(gAccountCompany, "PERSONAL");
  EXPECT_EQ(gRoomClassID, "NB");
  EXPECT_EQ(gRoomRate, "1500");
  EXPECT_EQ(gPatientType, "I");
  EXPECT_TRUE(currentPatient() == first);

  // An identical selection emits nothing, so the count stays at 1.
  setCurrentPatient(first);
  EXPECT_EQ(changed.count(), 1) << "the same patient again is no change";

  // Same HospNum but a different IdNum counts as a change, so the comparison covers IdNum too.
  setCurrentPatient(patient(QStringLiteral("26-0001"), QStringLiteral("2612009")));
  EXPECT_EQ(changed.count(), 2) << "another admission of the same patient is";
  EXPECT_EQ(gIdNum, "2612009");
}

// currentPatient is built from the globals, so values assigned straight to them show up and unset
// fields read empty.
TEST_F(Globals, TheCurrentPatientReadsWhatWasAssignedDirectly) {
  gHospNum = QStringLiteral("26-0003");
  gRoomID = QStringLiteral("NB-OBS");
  PatientSelection p = currentPatient();
  EXPECT_EQ(p.HospNum, "26-0003");
  EXPECT_EQ(p.RoomID, "NB-OBS");
  EXPECT_EQ(p.IdNum, "");

  // A window that changes one field keeps the rest as they are.
  QSignalSpy changed(&CurrentPatient::notifier(), &CurrentPatient::changed);
  p.IdNum = QStringLiteral("2612003");
  // One signal, since IdNum differs from the empty value read before.
  setCurrentPatient(p);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(gIdNum, "2612003");
  EXPECT_EQ(gHospNum, "26-0003");
  EXPECT_EQ(gRoomID, "NB-OBS");
}

}  // namespace
