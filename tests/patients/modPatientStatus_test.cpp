/*
 * Runs the patient-status checks against the test database, seeding rows that make each check true
 * and rows that make it false. It also covers the chart banner that BuildPatientBanner writes into
 * the open frmFinal caption. Most checks let a database error reach the caller as db::Error;
 * HasPendingRoomTransfer alone shows its own box and answers no. PatientBanner builds on the
 * PatientStatus fixture, seeding packages, patient masters and admissions for each test, then
 * drives the banner itself by writing txtId and the caption with the chart's timer stopped. The
 * banner also sets the transplant and dialysis globals, which the tests read back after each run.
 */
#include "patients/modPatientStatus.h"
#include <QLineEdit>
#include <QTimer>

#include "chart/frmFinal.h"
#include "core/Globals.h"
#include "support/HospitalTest.h"
#include "support/UiTest.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

// Each check against rows that make it true and rows that make it false.
// Admission numbers reach the checks as boxes hold them: with blanks
// around them or in another letter case.
class PatientStatus : public HospitalTest {
 protected:
  // Shorthand for every seeding statement on the fixture's connection; the parameters bind to the
  // ? markers in order.
  void run(const char* sql, const db::Params& params = {}) { conn().execute(QString::fromUtf8(sql), params); }
};

TEST_F(PatientStatus, DischargeNoticeCountsOnlyFinalAndProcessedOrders) {
  struct Case {
    const char* status;
    bool notice;
  };
  // Only F and P count, in any letter case and with trailing blanks trimmed. The row is deleted
  // and reinserted for each case, so exactly one order decides each answer.
  const Case cases[] = {{"F", true}, {"P", true}, {"f ", true}, {"S", false}, {"R", false}, {"Y", false}, {"", false}};
  for (const Case& c : cases) {
    run("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = 'T-1'");
    run("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES ('T-1', ?)", {c.status});
    EXPECT_EQ(HasDischargeNotice(" t-1 "), c.notice) << "status '" << c.status << "'";
  }
  EXPECT_FALSE(HasDischargeNotice("T-2")) << "no order at all";
}

TEST_F(PatientStatus, CashBasisFollowsTheWardsFlagOfTheAdmissionExtension) {
  // OkeyTAVO of 0 or NULL means cash basis and 1 does not. An admission without a tbPatient2 row
  // is not cash basis either.
  run("INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, OkeyTAVO) VALUES ('T-0', 0), ('T-1', 1), ('T-N', NULL)");
  EXPECT_TRUE(IsCashBasisAccount("T-0"));
  EXPECT_TRUE(IsCashBasisAccount(" t-n ")) << "a flag never set keeps the ward's charges off";
  EXPECT_FALSE(IsCashBasisAccount("T-1"));
  EXPECT_FALSE(IsCashBasisAccount("T-X")) << "no extension record";
}

TEST_F(PatientStatus, ADepartmentHasClearedTheAdmissionOnlyWithAClearDate) {
  // Only a non-empty ClearDate counts as cleared: NULL and an empty string both answer false. Both
  // the admission number and the department code are trimmed and matched in any letter case.
  run("INSERT INTO BILLING..tbBillDeptClearance (IdNum, DepartmentID, ClearDate) VALUES "
      "('T-1', 'DT', '2026-12-12 08:00:00'), ('T-1', 'PH', NULL), ('T-1', 'LB', '')");
  EXPECT_TRUE(GetDepartmentClearDate(" t-1", "dt "));
  EXPECT_FALSE(GetDepartmentClearDate("T-1", "PH"));
  EXPECT_FALSE(GetDepartmentClearDate("T-1", "LB"));
  EXPECT_FALSE(GetDepartmentClearDate("T-1", "XR")) << "no row for the department";
}

TEST_F(PatientStatus, MaintainedRoomIsOnlyTheOneStillKept) {
  // The room row is upserted, so the maintained-room procedure's join finds station TAV and rate
  // 3500 whether or not the seed already holds T-R1.
  run("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, StationID, RoomClassID, RoomRate) VALUES ('T-R1', 'TAV', 'A', 3500) "
      "ON CONFLICT (RoomID) DO UPDATE SET StationID = excluded.StationID, RoomClassID = excluded.RoomClassID, "
      "RoomRate = excluded.RoomRate");
  run("INSERT INTO STATION..tbNurseMaintainedRoom (IDNum, OldRoomID, RecordStatus) VALUES "
      "('T-1', 'T-R1', 'A'), ('T-2', 'T-R1', 'R'), ('T-3', 'T-R1', 'C')");
  // Only status A counts as still kept; rows with R or C, and no row at all, give false.
  EXPECT_TRUE(HasMaintainedRoom("t-1 "));
  EXPECT_FALSE(HasMaintainedRoom("T-2"));
  EXPECT_FALSE(HasMaintainedRoom("T-3"));
  EXPECT_FALSE(HasMaintainedRoom("T-4"));
  // The procedure's first row carries the old room joined with its station code and its rate from
  // tbCoRoom.
  const db::Recordset rs = conn().call("STATION..sp_Nurse_Check_Maintained_Room", {"T-1"});
  const db::Row kept = rs.first();
  EXPECT_EQ(kept["OldRoomID"].toString(), "T-R1");
  EXPECT_EQ(kept["Station"].toString(), "TAV");
  EXPECT_EQ(kept["RoomRate"].toDouble(), 3500);
}

TEST_F(PatientStatus, PendingRoomTransferIsARequestStillWaiting) {
  run("INSERT INTO STATION..tbRoomTransferRequest (IDNUM, RoomID, recordstatus) VALUES "
      "('T-1', 'NB-201', 'P'), ('T-2', 'NB-201', 'Y')");
  EXPECT_TRUE(HasPendingRoomTransfer("T-1   ")) << "the box's trailing blanks do not count";
  EXPECT_TRUE(HasPendingRoomTransfer("t-1"));
  // A request with status Y no longer counts as waiting, and neither does an admission with no
  // request.
  EXPECT_FALSE(HasPendingRoomTransfer("T-2"));
  EXPECT_FALSE(HasPendingRoomTransfer("T-3"));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(PatientStatus, PendingRoomTransferShowsItsOwnErrorAndAnswersNo) {
  // The first statement fails: the check shows the error, with the IT notice after a blank line,
  // and answers false instead of throwing.
  conn().failStatement(1);
  EXPECT_FALSE(HasPendingRoomTransfer("2612011"));
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("\r\n\r\nPlease notify your IT department."));
}

TEST_F(PatientStatus, TheOtherChecksPassDatabaseErrorsToTheCaller) {
  // Each check runs with its first statement armed to fail. Each must throw db::Error and show no
  // box, leaving the message to the caller.
  const std::function<void()> checks[] = {
      [] { HasMaintainedRoom("2612011"); },  [] { GetDepartmentClearDate("2612011", "LB"); },
      [] { IsCashBasisAccount("2612011"); }, [] { GetAdmissionPackage("2612011", "I"); },
      [] { IsSeniorPatient("2612011"); },    [] { HasDischargeNotice("2612011"); },
      [] { IsCompanyClassS("C0002"); },
  };
  for (const auto& check : checks) {
    conn().failStatement(1);
    EXPECT_THROW(check(), db::Error);
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(PatientStatus, AdmissionPackageComesFromTheAdmissionOrTheVisit) {
  run("INSERT INTO BUILD_FILE..tbCoADmPackage (PackageID, Package) VALUES ('PK1', 'PHOTOTHERAPY PACKAGE'), "
      "('PK2', 'ER OBSERVATION PACKAGE')");
  run("INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, PackageID) VALUES ('T-1', 'PK1'), ('T-3', NULL)");
  run("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, PackageID) VALUES ('T-2B', 'H-2', 'PK2')");
  EXPECT_EQ(GetAdmissionPackage(" T-1 ", " I "), "PHOTOTHERAPY PACKAGE");
  EXPECT_EQ(GetAdmissionPackage("T-2B", "O"), "ER OBSERVATION PACKAGE");
  EXPECT_EQ(GetAdmissionPackage("T-2B", "X"), "ER OBSERVATION PACKAGE") << "any kind but I reads the visits";
  EXPECT_EQ(GetAdmissionPackage("T-2B", "I"), "");
  EXPECT_EQ(GetAdmissionPackage("T-3", "I"), "") << "no package";
  EXPECT_EQ(GetAdmissionPackage("T-4", "I"), "") << "no record";
}

TEST_F(PatientStatus, ASeniorCitizenIsSixtyOnTheDayOfAdmission) {
  // Born 1966-12-12 and admitted 2026-12-12 is exactly 60 on the admission date and counts; born a
  // day later is 59 and does not. A visit number, in any letter case, is found through
  // tbOutPatient.
  run("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, BirthDate) VALUES "
      "('H-60', 'SIXTY', '1966-12-12 00:00:00'), ('H-59', 'FIFTYNINE', '1966-12-13 00:00:00')");
  run("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate) VALUES "
      "('T-60', 'H-60', '2026-12-12 08:00:00'), ('T-59', 'H-59', '2026-12-12 08:00:00')");
  run("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmissionDate) VALUES "
      "('T-61B', 'H-60', '2026-12-12 08:00:00')");
  EXPECT_TRUE(IsSeniorPatient("T-60"));
  EXPECT_TRUE(IsSeniorPatient("t-61b"));
  EXPECT_FALSE(IsSeniorPatient("T-59"));
  EXPECT_FALSE(IsSeniorPatient("T-00"));
}

TEST_F(PatientStatus, CompanyClassSIsTheEmployeesMedicineAccount) {
  // Class S counts in any letter case and with blanks trimmed. An empty class, a NULL class or an
  // unknown account is false.
  run("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, Class) VALUES "
      "('K-1', 'A', 'S'), ('K-2', 'B', 's '), ('K-3', 'C', ''), ('K-4', 'D', NULL) "
      "ON CONFLICT (AccountNum) DO UPDATE SET Company = excluded.Company, Class = excluded.Class");
  EXPECT_TRUE(IsCompanyClassS("K-1"));
  EXPECT_TRUE(IsCompanyClassS(" k-2 "));
  EXPECT_FALSE(IsCompanyClassS("K-3"));
  EXPECT_FALSE(IsCompanyClassS("K-4"));
  EXPECT_FALSE(IsCompanyClassS("K-5"));
}

TEST(SplitCommaText, SplitsAtTheFirstTwoCommas) {
  struct Case {
    const char* text;
    const char* first;
    const char* second;
    const char* third;
  };
  // Each part is trimmed, and the third takes all text after the second comma, later commas
  // included. Every output starts as "x", so a case also proves that a part with no text is
  // cleared rather than left alone.
  const Case cases[] = {
      {"DELA CRUZ,  JUAN ,  P ", "DELA CRUZ", "JUAN", "P"},
      {"  26-0001  ", "26-0001", "", ""},
      {"SANTOS, MARIA", "SANTOS", "MARIA", ""},
      {"A, B, C, D", "A", "B", "C, D"},
      {"", "", "", ""},
      {",,", "", "", ""},
  };
  for (const Case& c : cases) {
    QString first = "x", second = "x", third = "x";
    SplitCommaText(c.text, first, second, third);
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(second, c.second) << c.text;
    EXPECT_EQ(third, c.third) << c.text;
  }
}

TEST(TrimmedLength, CountsWithoutTheBlanksAround) {
  EXPECT_EQ(TrimmedLength("  AB  "), 2);
  EXPECT_EQ(TrimmedLength("    "), 0);
  EXPECT_EQ(TrimmedLength(""), 0);
  EXPECT_EQ(TrimmedLength(" A B "), 3);
  // 40000 is beyond the 32767 that a signed 16-bit count can hold.
  EXPECT_EQ(TrimmedLength(QString(40000, 'x')), 40000) << "no 16-bit overflow";
}

// ---- the chart's banner ---------------------------------------------------

class PatientBanner : public PatientStatus {
 protected:
  // Seeds an executive package whose description ends in a blank, an admission package, a patient
  // born 2026-12-10, another born 1950, and three admissions. T-9 never gets a tbPatient2 row.
  void SetUp() override {
    PatientStatus::SetUp();
    run("INSERT INTO BUILD_FILE..tbExecPackageCode (PackageID, Description) VALUES ('X1', 'EXECUTIVE CARE ')");
    run("INSERT INTO BUILD_FILE..tbCoADmPackage (PackageID, Package) VALUES ('A1', 'NEWBORN PACKAGE')");
    run("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, BirthDate) VALUES "
        "('H-1', 'YOUNG', '2026-12-10 00:00:00'), ('H-2', 'ELDER', '1950-01-01 00:00:00')");
    run("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate) VALUES "
        "('T-1', 'H-1', '2026-12-10 01:00:00'), ('T-2', 'H-2', '2026-12-10 01:00:00'), "
        "('T-9', 'H-1', '2026-12-10 01:00:00')");
    chart_ = &ui::Forms::get<frmFinal>();
    child<QTimer>(*chart_, "Timer1")->stop();  // the test writes the box and runs the banner itself
  }
  // Writes the admission number and a starting title, runs the banner and returns the caption it
  // left. Callers pass a title to see what the banner keeps of it.
  QString bannerFor(const char* idNum, const char* title = "Clinical Procedure") {
    child<QLineEdit>(*chart_, "txtId")->setText(idNum);
    chart_->setCaption(title);
    BuildPatientBanner();
    return chart_->Caption();
  }
  // Upserts the admission extension, so each call replaces that admission's package, VIP flag and
  // codes from the call before.
  void extension(const char* idNum, const db::Value& package, bool vip, const char* transplant, const char* dialysis) {
    run("INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, PackageID, VIP, transplantID, dialysisID) "
        "VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (IdNum) DO UPDATE SET PackageID = excluded.PackageID, VIP = excluded.VIP, "
        "transplantID = excluded.transplantID, dialysisID = excluded.dialysisID",
        {idNum, package, vip, transplant, dialysis});
  }
  frmFinal* chart_ = nullptr;
};

// With no package the title stays. An executive package replaces the title with its trimmed
// description, and VIP appends ten blanks and a tag. T-2's patient, born 1950, adds the senior tag
// after the VIP tag. An admission package is written straight after whatever title was there.
TEST_F(PatientBanner, TitleCarriesTheExecutivePackageTheVipTagAndTheSeniorTag) {
  extension("T-1", db::Value(), false, "0", "0");
  EXPECT_EQ(bannerFor("T-1"), "Clinical Procedure");
  extension("T-1", "X1", false, "0", "0");
  EXPECT_EQ(bannerFor(" T-1 "), "Executive Package Type : EXECUTIVE CARE");
  extension("T-1", db::Value(), true, "0", "0");
  const QString tenBlanks(10, ' ');
  EXPECT_EQ(bannerFor("T-1"), "Clinical Procedure" + tenBlanks + "( Patient is Tag As VIP PATIENT )");
  extension("T-2", "X1", true, "0", "0");
  EXPECT_EQ(bannerFor("T-2"), "Executive Package Type : EXECUTIVE CARE" + tenBlanks +
                                  "( Patient is Tag As VIP PATIENT ) ( Patient is Senior Citizen )");
  extension("T-1", "A1", false, "0", "0");
  EXPECT_EQ(bannerFor("T-1", "Package Type : NEWBORN PACKAGE"),
            "Package Type : NEWBORN PACKAGEExecutive Package Type : NEWBORN PACKAGE");
}

// Even with a trailing blank, the visit number reads its package through tbOutPatient and appends
// it to the title.
TEST_F(PatientBanner, AVisitTakesItsPackageFromTheOutPatientVisits) {
  run("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, PackageID) VALUES ('T-5B', 'H-1', 'A1')");
  extension("T-5B", db::Value(), false, "0", "0");
  EXPECT_EQ(bannerFor("T-5B "), "Clinical ProcedureExecutive Package Type : NEWBORN PACKAGE");
}

TEST_F(PatientBanner, TransplantAndDialysisCodesBecomeTheirWords) {
  struct Case {
    const char* transplant;
    const char* dialysis;
    const char* transplantType;
    const char* dialysisType;
  };
  // Transplant 1 reads Transplant and anything else reads Non_Transplant. Dialysis 0, 1 and 2 read
  // None, Pre-Dialysis and Post-Dialysis. An unknown code keeps the previous case's words, while
  // the ID globals still take the new code.
  const Case cases[] = {
      {"0", "0", "Non_Transplant", "None"},
      {"1", "1", "Transplant", "Pre-Dialysis"},
      {"0", "2", "Non_Transplant", "Post-Dialysis"},
      {"9", "7", "Non_Transplant", "Post-Dialysis"},  // unknown codes keep the words
  };
  for (const Case& c : cases) {
    extension("T-1", db::Value(), false, c.transplant, c.dialysis);
    bannerFor("T-1");
    EXPECT_EQ(gTransplantID, c.transplant);
    EXPECT_EQ(gDialysisID, c.dialysis);
    EXPECT_EQ(gTransplantType, c.transplantType) << c.transplant;
    EXPECT_EQ(gDialysisType, c.dialysisType) << c.dialysis;
  }
  // NULL codes become ID "0" and the dialysis word None.
  run("UPDATE PATIENT_DATA..tbPatient2 SET transplantID = NULL, dialysisID = NULL WHERE IdNum = 'T-1'");
  bannerFor("T-1");
  EXPECT_EQ(gTransplantID, "0");
  EXPECT_EQ(gDialysisType, "None");
}

TEST_F(PatientBanner, AnAdmissionWithoutExtensionChangesNothing) {
  // Preset globals show that an admission with no tbPatient2 row leaves both them and the caption
  // untouched. After Unload, BuildPatientBanner must return without a loaded chart.
  gTransplantID = "1";
  gDialysisType = "Pre-Dialysis";
  EXPECT_EQ(bannerFor("T-9", "Package Type : X"), "Package Type : X");
  EXPECT_EQ(gTransplantID, "1");
  EXPECT_EQ(gDialysisType, "Pre-Dialysis");
  chart_->Unload();
  EXPECT_NO_THROW(BuildPatientBanner()) << "no chart loaded";
}

}  // namespace
