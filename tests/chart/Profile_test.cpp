// The chart's admission-profile tab as a nurse uses it: what it shows of
// the stored profile, the allergies and the admission history, the tick
// limits, Edit and its locks, and the save with its re-validation and its
// one transaction.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <map>

#include "chart/ChartTest.h"
#include "chart/ProfilePage.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/DemoHospital.h"
#include "support/FaultSweep.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/Modal.h"

namespace {

using hospitaldb::demo::kOutPatientProfileHospNum;
using hospitaldb::demo::kOutPatientVisit;
using hospitaldb::demo::kProfileHospNum;
using hospitaldb::demo::kProfilePatient;

// A baby in the house with an admission history and no profile yet.
constexpr const char* kNewHospNum = "26-0006";
constexpr const char* kNewPatient = "2612011";

const char* const kTextBoxes[] = {"txtBriefHistory", "txtSkin",          "txtHeadNeck",  "txtThorax", "txtAbdomen",
                                  "txtExtremeties",  "txtLympNodes",     "txtGenitalia", "txtRectal", "txtNeurological",
                                  "txtOtherPE",      "txtAllergyOthers", "txtFMOthers"};

ui::ShownMessage notice(const QString& text) {
  return {text, "Notification", ui::Icon::Information, ui::Buttons::OKOnly, 1};
}

ui::ShownMessage saveError(const QString& description) {
  return {"Error While Saving Patient Profile  " + description, QGuiApplication::applicationDisplayName(),
          ui::Icon::None, ui::Buttons::OKOnly, 1};
}

class Profile : public Chart {
 protected:
  // The chart opened on the profile tab, as the patient list opens it.
  ProfilePage& openTab(const char* hospNum = kProfileHospNum, const char* idNum = kProfilePatient) {
    frmFinal& c = open(hospNum, idNum, frmFinal::kProfile);
    makeActive(c);
    return *c.profilePage;
  }
  // The chart left and opened afresh on another admission.
  ProfilePage& reopenTab(const char* hospNum, const char* idNum) {
    chart().Unload();
    QCoreApplication::processEvents();
    return openTab(hospNum, idNum);
  }

  static frmFinal& chart() { return ui::Forms::get<frmFinal>(); }
  static QCheckBox* box(const QString& name) { return child<QCheckBox>(chart(), name.toLatin1().constData()); }
  static QPlainTextEdit* text(const char* name) { return child<QPlainTextEdit>(chart(), name); }
  static QPushButton* button(const char* name) { return child<QPushButton>(chart(), name); }

  // Shows the page of the inner tabs that holds the control.
  static void reveal(QWidget* control) {
    QTabWidget* tabs = chart().profilePage->tabPatientProfile;
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->widget(i)->isAncestorOf(control)) tabs->setCurrentIndex(i);
  }
  // A click on the box's tick, as the nurse gives it.
  static void click(const QString& name) {
    QCheckBox* b = box(name);
    reveal(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
  }
  static void clickAll(const QStringList& names) {
    for (const QString& name : names) click(name);
  }
  // The names of the ticked boxes of one list ("chkPH"), in index order.
  static QStringList ticked(const char* list, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
      if (box(QStringLiteral("%1_%2").arg(QLatin1String(list)).arg(i))->isChecked())
        names << QStringLiteral("%1_%2").arg(QLatin1String(list)).arg(i);
    return names;
  }
  static QStringList allTicked() {
    return ticked("chkAllergy", 12) + ticked("chkFH", 8) + ticked("chkPSH", 3) + ticked("chkPH", 18);
  }

  // Replaces the text of a box as the nurse types it.
  static void retype(QWidget* box, const QString& typed) {
    reveal(box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, typed);
  }
  static void retype(const char* name, const QString& typed) {
    retype(chart().findChild<QWidget*>(QLatin1String(name)), typed);
  }
  // Pastes the text at the end of the box (a pasted apostrophe is no key).
  static void paste(const char* name, const QString& pasted) {
    QWidget* b = chart().findChild<QWidget*>(QLatin1String(name));
    QGuiApplication::clipboard()->setText(pasted);
    reveal(b);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
  }

  static void edit() { clickButton(chart(), "cmdUpdate"); }
  static void save(const char* user = "NURSE") {
    queueRevalidationAs(user);
    clickButton(chart(), "cmdSaveprofile");
  }

  // The stored profile in the procedure's order of arguments; empty when
  // there is none. NULL reads "<null>".
  QStringList storedProfile(const char* hospNum, const char* idNum) {
    const db::Recordset rs = conn().query(
        "SELECT Hospnum, IDNum, BriefHistory, PEskin, PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes, "
        "PEgenitalia, PErectal, PEneurological, PH1, PH2, PH3, PH4, PSH1, PSH2, PSH3, FH1, FH2, FH3, FH4, TransDate, "
        "UserID, Others, PEOthers FROM STATION..tbNurseProfile WHERE Hospnum = ? AND IDNum = ?",
        {hospNum, idNum});
    return rs.empty() ? QStringList() : values(rs);
  }
  QStringList storedAllergies(const char* hospNum) {
    const db::Recordset rs = conn().query(
        "SELECT AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, Others FROM "
        "PATIENT_DATA..tbMasterAllergies "
        "WHERE Hospnum = ?",
        {hospNum});
    return rs.empty() ? QStringList() : values(rs);
  }
  // ADMDiagnosis, ChiefComplaint, BriefHistory, PhysicalExamination.
  QStringList storedHistory(const char* idNum) {
    const db::Recordset rs = conn().query(
        "SELECT ADMDiagnosis, ChiefComplaint, BriefHistory, PhysicalExamination FROM PATIENT_DATA..tbPatientHistory "
        "WHERE IdNum = ?",
        {idNum});
    return rs.empty() ? QStringList() : values(rs);
  }
  static QStringList values(const db::Recordset& rs) {
    QStringList cells;
    for (int c = 0; c < rs.FieldCount(); ++c)
      cells << (rs.at(0, c).isNull() ? QStringLiteral("<null>") : rs.at(0, c).toString());
    return cells;
  }
};

// ---- what the tab shows --------------------------------------------------------

TEST_F(Profile, ShowsTheStoredProfileWithEveryHistoryTextLockedUntilEdit) {
  ProfilePage& page = openTab();
  EXPECT_EQ(page.tabPatientProfile->currentIndex(), ProfilePage::kAdmittingInformation);
  EXPECT_EQ(allTicked(), QStringList({"chkAllergy_7", "chkAllergy_11", "chkFH_3", "chkFH_4", "chkPSH_0", "chkPH_11"}));
  EXPECT_EQ(text("txtAllergyOthers")->toPlainText(), "Adhesive tape (skin redness)");
  EXPECT_EQ(text("txtFMOthers")->toPlainText(), "Maternal grandmother asthmatic");
  EXPECT_EQ(text("txtSkin")->toPlainText(), "Pinkish, thin");
  EXPECT_EQ(text("txtNeurological")->toPlainText(), "Weak suck, good cry");
  // The admission history's texts, not the profile's.
  EXPECT_EQ(text("txtBriefHistory")->toPlainText(), hospitaldb::demo::kProfileBriefHistory);
  EXPECT_EQ(text("txtOtherPE")->toPlainText(), hospitaldb::demo::kProfilePhysicalExamination);
  EXPECT_EQ(chart().txtADMDiagnosis->text(), "PRETERM NEWBORN, 34 WEEKS");
  EXPECT_TRUE(page.isAncestorOf(chart().txtMannerOfAdmission)) << "the header load's boxes stand on the tab";

  EXPECT_FALSE(page.cmdSaveprofile->isEnabled());
  for (QLineEdit* b :
       {chart().txtMannerOfAdmission, chart().txtADMDiagnosis, chart().txtChiefComplaints, chart().txtImpression})
    EXPECT_TRUE(b->isReadOnly()) << b->objectName().toStdString();
  for (const char* name : kTextBoxes)
    EXPECT_EQ(text(name)->isReadOnly(), QLatin1String(name) == QLatin1String("txtBriefHistory")) << name;
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The history record of an in-patient gives the brief history and the
// other examination data whenever it is there, even empty; without it the
// profile's own texts show.
TEST_F(Profile, AnInPatientsBriefHistoryAndOtherExaminationComeFromTheAdmissionHistory) {
  conn().execute(
      "INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, BriefHistory, PEOthers) VALUES "
      "('26-0006', '2612011', 'Profile brief', 'Profile other PE'), "
      "('26-0001', '2612001', 'Profile brief', 'Profile other PE')");
  conn().execute("UPDATE PATIENT_DATA..tbPatientHistory SET BriefHistory = 'History brief' WHERE IdNum = '2612011'");
  conn().execute("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IdNum = '2612001'");
  const struct {
    const char* hospNum;
    const char* idNum;
    const char* brief;
    const char* otherPE;
  } cases[] = {
      {"26-0006", "2612011", "History brief", ""},  // the history's NULL reads as empty
      {"26-0001", "2612001", "Profile brief", "Profile other PE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idNum);
    reopenTab(c.hospNum, c.idNum);
    EXPECT_EQ(text("txtBriefHistory")->toPlainText(), c.brief);
    EXPECT_EQ(text("txtOtherPE")->toPlainText(), c.otherPE);
  }
}

// The allergies belong to the patient, the profile to the admission.
TEST_F(Profile, AllergiesFollowThePatientIntoANewAdmissionWhoseProfileStartsEmpty) {
  conn().execute(
      "INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, RoomID, AccountNum) "
      "VALUES ('2612020', '26-0007', '2026-12-12 08:00:00', 'NICU-2', '26-0007')");
  openTab(kProfileHospNum, "2612020");
  EXPECT_EQ(allTicked(), QStringList({"chkAllergy_7", "chkAllergy_11"}));
  EXPECT_EQ(text("txtAllergyOthers")->toPlainText(), "Adhesive tape (skin redness)");
  for (const char* name : kTextBoxes)
    if (QLatin1String(name) != QLatin1String("txtAllergyOthers")) {
      EXPECT_EQ(text(name)->toPlainText(), "") << name;
    }
}

TEST_F(Profile, AStoredNumberThatNamesNoBoxTicksNothingAndTheNextSaveDropsIt) {
  conn().execute(
      "INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, PH1, PH2, PH3, FH1, FH2, PSH1) VALUES "
      "('26-0006', '2612011', '19', '3', '0', '9', '2', '4')");
  conn().execute(
      "INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2) VALUES ('26-0006', 'X9', 'M2')");
  openTab(kNewHospNum, kNewPatient);
  EXPECT_EQ(allTicked(), QStringList({"chkAllergy_8", "chkFH_1", "chkPH_2"}));
  edit();
  save();
  const QStringList profile = storedProfile(kNewHospNum, kNewPatient);
  ASSERT_EQ(profile.size(), 27);
  EXPECT_EQ(profile.mid(12, 11), QStringList({"3", "", "", "", "", "", "", "2", "", "", ""}));
  EXPECT_EQ(storedAllergies(kNewHospNum), QStringList({"M2", "", "", "", "", ""}));
}

// A refused load is told, and the tab shows what it could read.
TEST_F(Profile, ARefreshThatFailsIsReported) {
  openTab();
  conn().failStatement(1);
  clickButton(chart(), "cmdProfileRefresh");
  EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>{injectedFailureBox()});
  ui::MessageBox::clearShown();
  conn().failStatement(2);  // the profile, after the allergies
  clickButton(chart(), "cmdProfileRefresh");
  EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>{injectedFailureBox()});
  EXPECT_EQ(allTicked(), QStringList({"chkAllergy_7", "chkAllergy_11"}));
}

// ---- tick limits -----------------------------------------------------------------

TEST_F(Profile, EachListTakesNoMoreTicksThanItHasSlots) {
  const struct {
    const char* list;
    int boxes;
    int limit;
    const char* refusal;  // nullptr: every box may be ticked
  } cases[] = {
      {"chkAllergy", 12, 5, "You may only choose five(5) allergies."},
      {"chkFH", 8, 4, "You may only choose four(4) items."},
      {"chkPH", 18, 4, "You may only choose four(4) items."},
      {"chkPSH", 3, 3, nullptr},
  };
  openTab(kNewHospNum, kNewPatient);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    ui::MessageBox::clearShown();
    // Ticked from the last box backwards: the limit counts boxes, not places.
    QStringList kept;
    for (int i = c.boxes - 1; i >= c.boxes - c.limit; --i) kept.prepend(QStringLiteral("%1_%2").arg(c.list).arg(i));
    clickAll(kept);
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    if (c.refusal) {
      click(QStringLiteral("%1_0").arg(c.list));
      EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>{notice(c.refusal)});
    }
    EXPECT_EQ(ticked(c.list, c.boxes), kept);
    // A box unticked frees its slot.
    click(kept.first());
    click(QStringLiteral("%1_0").arg(c.list));
    EXPECT_EQ(ticked(c.list, c.boxes).first(), QStringLiteral("%1_0").arg(c.list));
    EXPECT_EQ(ticked(c.list, c.boxes).size(), c.limit);
  }
}

// The box is ticked by its key; Enter on the real box answers it and
// leaves the tick refused.
TEST_F(Profile, ARefusedTickAnsweredOnTheRealBoxStaysUnticked) {
  openTab(kNewHospNum, kNewPatient);
  clickAll({"chkFH_0", "chkFH_1", "chkFH_2", "chkFH_3"});
  RealMessageBoxes boxes;
  boxes.pressOnNext(Qt::Key_Return);
  box("chkFH_7")->setFocus();
  press(chart(), Qt::Key_Space);
  EXPECT_EQ(boxes.answered(), QStringList{"You may only choose four(4) items."});
  EXPECT_FALSE(box("chkFH_7")->isChecked());
  EXPECT_EQ(ticked("chkFH", 8).size(), 4);
  EXPECT_EQ(focusName(chart()), "chkFH_7");
}

// ---- Edit ------------------------------------------------------------------------------

// Edit unlocks the profile's texts; the admitting diagnosis and chief
// complaint only for an in-patient away from VOTRA.
TEST_F(Profile, EditUnlocksTheTextsAndTheAdmissionHistoryOnlyWhereItMayBeCorrected) {
  const struct {
    const char* hospNum;
    const char* idNum;
    const char* client;
    bool historyLocked;
  } cases[] = {
      {kProfileHospNum, kProfilePatient, "", false},
      {kProfileHospNum, kProfilePatient, codes::site::kVOTRA, true},
      {kOutPatientProfileHospNum, kOutPatientVisit, "", true},
      {kOutPatientProfileHospNum, "2612009b ", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.idNum) + " at " + c.client);
    gClientName = c.client;
    ProfilePage& page = reopenTab(c.hospNum, c.idNum);
    edit();
    EXPECT_TRUE(page.cmdSaveprofile->isEnabled());
    EXPECT_EQ(chart().txtADMDiagnosis->isReadOnly(), c.historyLocked);
    EXPECT_EQ(chart().txtChiefComplaints->isReadOnly(), c.historyLocked);
    EXPECT_TRUE(chart().txtImpression->isReadOnly());
    EXPECT_TRUE(chart().txtMannerOfAdmission->isReadOnly());
    for (const char* name : kTextBoxes) EXPECT_FALSE(text(name)->isReadOnly()) << name;
  }
}

// Refresh and the tab's reload drop what was not saved but keep the
// editing state.
TEST_F(Profile, RefreshDropsWhatWasNotSavedAndKeepsEditing) {
  ProfilePage& page = openTab();
  edit();
  clickAll({"chkAllergy_0", "chkPH_0"});
  retype("txtSkin", "Mottled");
  page.tabPatientProfile->setCurrentIndex(ProfilePage::kPhysicalExamination);
  clickButton(chart(), "cmdProfileRefresh");
  EXPECT_EQ(page.tabPatientProfile->currentIndex(), ProfilePage::kAdmittingInformation);
  EXPECT_EQ(allTicked(), QStringList({"chkAllergy_7", "chkAllergy_11", "chkFH_3", "chkFH_4", "chkPSH_0", "chkPH_11"}));
  EXPECT_EQ(text("txtSkin")->toPlainText(), "Pinkish, thin");
  EXPECT_TRUE(page.cmdSaveprofile->isEnabled());
  EXPECT_FALSE(text("txtSkin")->isReadOnly());
  EXPECT_FALSE(chart().txtADMDiagnosis->isReadOnly());
}

// The nurse looks at another tab and comes back: what she changed and has
// not saved is there as she left it. A profile she has not changed is read
// again on her return.
TEST_F(Profile, WhatWasChangedAndNotSavedStaysThroughAVisitToAnotherTab) {
  ProfilePage& page = openTab();
  edit();
  retype("txtSkin", "Mottled");
  click("chkAllergy_0");
  retype(chart().txtChiefComplaints, "POOR SUCK");
  chart().tabSSTab1->setCurrentIndex(frmFinal::kOrders);
  chart().tabSSTab1->setCurrentIndex(frmFinal::kProfile);
  EXPECT_EQ(text("txtSkin")->toPlainText(), "Mottled");
  EXPECT_TRUE(box("chkAllergy_0")->isChecked());
  EXPECT_EQ(chart().txtChiefComplaints->text(), "POOR SUCK");
  EXPECT_TRUE(page.cmdSaveprofile->isEnabled());
  EXPECT_EQ(storedProfile(kProfileHospNum, kProfilePatient)[3], "Pinkish, thin");

  save();
  EXPECT_EQ(storedProfile(kProfileHospNum, kProfilePatient)[3], "Mottled");
  conn().execute("UPDATE STATION..tbNurseProfile SET PEskin = 'Pink' WHERE Hospnum = ? AND IDNum = ?",
                 {kProfileHospNum, kProfilePatient});
  chart().tabSSTab1->setCurrentIndex(frmFinal::kOrders);
  chart().tabSSTab1->setCurrentIndex(frmFinal::kProfile);
  EXPECT_EQ(text("txtSkin")->toPlainText(), "Pink");
}

// ---- Save --------------------------------------------------------------------------------

// Every value reaches its argument: the slots in index order whatever the
// order of ticking, the texts untrimmed in the profile and trimmed in the
// admission history, pasted apostrophes as they are.
TEST_F(Profile, SavesEveryValueInItsPlaceInOneSaveAndReloadsTheHeader) {
  ProfilePage& page = openTab(kNewHospNum, kNewPatient);
  edit();
  clickAll({"chkAllergy_10", "chkAllergy_1"});  // "Pollens", then "Eggs"
  clickAll({"chkPH_14", "chkPH_0", "chkPH_8"});
  clickAll({"chkPSH_2", "chkPSH_0"});
  clickAll({"chkFH_7", "chkFH_1", "chkFH_5", "chkFH_0"});
  const std::pair<const char*, QString> typed[] = {
      {"txtBriefHistory", "  Born by cesarean section  "},
      {"txtSkin", "Pink"},
      {"txtHeadNeck", "AF flat"},
      {"txtThorax", "Clear breath sounds"},
      {"txtAbdomen", "Soft"},
      {"txtExtremeties", "Warm"},
      {"txtLympNodes", "Not palpable"},
      {"txtGenitalia", "Grossly male"},
      {"txtRectal", "Patent"},
      {"txtNeurological", "Good suck"},
      {"txtFMOthers", "Asthma, maternal side"},
      {"txtOtherPE", " Weight 2.1 kg "},
      {"txtAllergyOthers", "Latex"},
  };
  for (const auto& [name, value] : typed) retype(name, value);
  paste("txtSkin", " (mother's side)");
  paste("txtAllergyOthers", " 'tape'");
  retype(chart().txtADMDiagnosis, "  SEPSIS, RULED OUT ");
  retype(chart().txtChiefComplaints, "Poor suck");
  save();

  EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>{notice("Patient Profile Successfully Updated.")});
  EXPECT_EQ(storedProfile(kNewHospNum, kNewPatient), QStringList({"26-0006",
                                                                  "2612011",
                                                                  "  Born by cesarean section  ",
                                                                  "Pink (mother's side)",
                                                                  "AF flat",
                                                                  "Clear breath sounds",
                                                                  "Soft",
                                                                  "Warm",
                                                                  "Not palpable",
                                                                  "Grossly male",
                                                                  "Patent",
                                                                  "Good suck",
                                                                  "1",
                                                                  "9",
                                                                  "15",
                                                                  "",
                                                                  "1",
                                                                  "3",
                                                                  "",
                                                                  "1",
                                                                  "2",
                                                                  "6",
                                                                  "8",
                                                                  "2026-12-12 09:30:00",
                                                                  "NURSE",
                                                                  "Asthma, maternal side",
                                                                  " Weight 2.1 kg "}));
  EXPECT_EQ(storedAllergies(kNewHospNum), QStringList({"F2", "O1", "", "", "", "Latex 'tape'"}));
  EXPECT_EQ(storedHistory(kNewPatient),
            QStringList({"SEPSIS, RULED OUT", "Poor suck", "Born by cesarean section", "Weight 2.1 kg"}));

  // Saved: the header read again, every text locked until the next Edit.
  EXPECT_EQ(chart().txtDiagnosis->text(), "SEPSIS, RULED OUT");
  EXPECT_FALSE(page.cmdSaveprofile->isEnabled());
  for (const char* name : kTextBoxes) EXPECT_TRUE(text(name)->isReadOnly()) << name;
  EXPECT_TRUE(chart().txtADMDiagnosis->isReadOnly());
  EXPECT_TRUE(chart().txtChiefComplaints->isReadOnly());
  EXPECT_TRUE(box("chkPSH_1")->isEnabled()) << "the ticks are never locked";

  // A second save writes over the first.
  edit();
  clickAll({"chkAllergy_10", "chkPH_14"});
  save("SUPER");
  EXPECT_EQ(storedAllergies(kNewHospNum), QStringList({"F2", "", "", "", "", "Latex 'tape'"}));
  const QStringList again = storedProfile(kNewHospNum, kNewPatient);
  EXPECT_EQ(again.mid(12, 4), QStringList({"1", "9", "", ""}));
  EXPECT_EQ(again[24], "SUPER");
}

TEST_F(Profile, ASaveWithNothingTickedStoresEmptySlots) {
  openTab(kNewHospNum, kNewPatient);
  edit();
  save();
  EXPECT_EQ(storedAllergies(kNewHospNum), QStringList({"", "", "", "", "", ""}));
  const QStringList profile = storedProfile(kNewHospNum, kNewPatient);
  ASSERT_EQ(profile.size(), 27);
  EXPECT_EQ(profile.mid(12, 11), QStringList(11, QString()));
}

// An out-patient visit's history is not the admission history: it is
// neither shown nor written, even where a record of that number exists.
TEST_F(Profile, AnOutPatientVisitLeavesTheAdmissionHistoryAlone) {
  conn().execute(
      "INSERT INTO PATIENT_DATA..tbPatientHistory (IdNum, ADMDiagnosis, ChiefComplaint, BriefHistory, "
      "PhysicalExamination) VALUES ('2612009B', 'D', 'C', 'History brief', 'History PE')");
  openTab(kOutPatientProfileHospNum, kOutPatientVisit);
  EXPECT_EQ(text("txtBriefHistory")->toPlainText(), "Brought in for feeding difficulty");
  EXPECT_EQ(text("txtOtherPE")->toPlainText(), "Weight 3.1 kg");
  EXPECT_EQ(allTicked(), QStringList({"chkAllergy_1", "chkFH_4"}));
  edit();
  retype("txtBriefHistory", "Feeding difficulty, resolved");
  save();
  EXPECT_EQ(storedHistory(kOutPatientVisit), QStringList({"D", "C", "History brief", "History PE"}));
  EXPECT_EQ(storedProfile(kOutPatientProfileHospNum, kOutPatientVisit)[2], "Feeding difficulty, resolved");
  EXPECT_EQ(ui::MessageBox::last(), notice("Patient Profile Successfully Updated."));
}

// At VOTRA the nurse cannot change the two history texts, but the save
// still writes back what the chart shows of them.
TEST_F(Profile, AtVotraAnInPatientSaveWritesTheShownDiagnosisAndComplaintBack) {
  gClientName = codes::site::kVOTRA;
  openTab();
  conn().execute(
      "UPDATE PATIENT_DATA..tbPatientHistory SET ADMDiagnosis = 'CHANGED ELSEWHERE', ChiefComplaint = 'ELSEWHERE' "
      "WHERE IdNum = ?",
      {kProfilePatient});
  edit();
  save();
  EXPECT_EQ(storedHistory(kProfilePatient).mid(0, 2), QStringList({"PRETERM NEWBORN, 34 WEEKS", "LOW BIRTH WEIGHT"}));
}

// The re-validation is asked again while the nurse answers Yes; No gives
// up with nothing written and Save still on.
TEST_F(Profile, ARefusedRevalidationAsksAgainAndNoWritesNothing) {
  const ui::ShownMessage question{
      "Unable to continue this transaction! \r\nAre you sure you want to update the Patient Profile?", "Confirmation",
      ui::Icon::Information, ui::Buttons::YesNo, 1};
  ProfilePage& page = openTab(kNewHospNum, kNewPatient);
  edit();
  click("chkPH_3");
  const QStringList before = snapshotDatabase(conn());
  queueRevalidationCancel();
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueRevalidationCancel();
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  clickButton(chart(), "cmdSaveprofile");
  EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>({question, question}));
  EXPECT_EQ(snapshotDatabase(conn()), before);
  EXPECT_TRUE(page.cmdSaveprofile->isEnabled());
  EXPECT_FALSE(text("txtSkin")->isReadOnly());

  ui::MessageBox::clearShown();
  queueRevalidationCancel();
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueRevalidationAs("SUPER");
  clickButton(chart(), "cmdSaveprofile");
  EXPECT_EQ(ui::MessageBox::shown(),
            QList<ui::ShownMessage>({question, notice("Patient Profile Successfully Updated.")}));
  const QStringList stored = storedProfile(kNewHospNum, kNewPatient);
  ASSERT_EQ(stored.size(), 27);
  EXPECT_EQ(stored[12], "4");
  EXPECT_EQ(stored[24], "SUPER");
}

// Each statement of the save failing in turn: nothing stored, the tab's
// own error box, the texts as the nurse left them; Save goes off once the
// profile is written, and Edit turns it on again.
TEST_F(Profile, ASaveThatFailsAnywhereStoresNothing) {
  ProfilePage& page = openTab();
  edit();
  click("chkPH_0");
  retype("txtBriefHistory", "Transferred from the delivery room");
  retype(chart().txtADMDiagnosis, "PRETERM, 33 WEEKS");
  std::map<int, bool> saveOnAfter;  // by failing statement
  const SaveSweep sweep = sweepSave(
      conn(),
      [&] {
        ui::MessageBox::clearShown();
        if (!page.cmdSaveprofile->isEnabled()) edit();
      },
      [&](const ArmFault& arm) {
        ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& w) {
          typeInto(w, "txtUserID", "NURSE");
          typeInto(w, "txtAccessCode", "nurse123");
          pressEnter(w, "txtAccessCode");
          arm();
        });
        clickButton(chart(), "cmdSaveprofile");
      },
      [&](int n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ui::MessageBox::shown(),
                  QList<ui::ShownMessage>{saveError("Injected failure: the connection was lost.")});
        saveOnAfter[n] = page.cmdSaveprofile->isEnabled();
        EXPECT_EQ(text("txtBriefHistory")->toPlainText(), "Transferred from the delivery room");
        EXPECT_FALSE(text("txtBriefHistory")->isReadOnly());
        EXPECT_TRUE(box("chkPH_0")->isChecked());
      },
      [] { return boxShown("Patient Profile Successfully Updated."); });
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  // The admission history is the last statement before the commit, the
  // header's reload the first after it.
  ASSERT_GT(sweep.failedAfterReport, 1);
  const int history = sweep.failedAfterReport - 1;
  EXPECT_EQ(saveOnAfter.size(), size_t(history));
  for (const auto& [n, on] : saveOnAfter) EXPECT_EQ(on, n < history) << "statement " << n;
  EXPECT_EQ(storedHistory(kProfilePatient),
            QStringList({"PRETERM, 33 WEEKS", "LOW BIRTH WEIGHT", "Transferred from the delivery room",
                         hospitaldb::demo::kProfilePhysicalExamination}));
  EXPECT_EQ(storedProfile(kProfileHospNum, kProfilePatient).mid(12, 4), QStringList({"1", "12", "", ""}));
}

// The database may refuse the commit itself (a deferred check): the nurse
// is told so, not that the profile was saved, and nothing is stored.
TEST_F(Profile, ACommitThatFailsIsReportedAndNotAsSaved) {
  if (conn().dialect() == db::Dialect::Postgres) {
    conn().executeScript(
        "CREATE FUNCTION station.refuse_commit() RETURNS trigger LANGUAGE plpgsql AS "
        "$$ BEGIN RAISE EXCEPTION 'The commit was refused.'; END $$;"
        "CREATE CONSTRAINT TRIGGER refuse_commit AFTER INSERT OR UPDATE ON station.tbnurseprofile "
        "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION station.refuse_commit();");
  } else {
    conn().execute("PRAGMA foreign_keys = ON");
    conn().executeScript(
        "CREATE TABLE STATION.tbCommitKey (k TEXT PRIMARY KEY, note TEXT);"
        "CREATE TABLE STATION.tbCommitGate (k TEXT REFERENCES tbCommitKey(k) DEFERRABLE INITIALLY DEFERRED, "
        "note TEXT);"
        "CREATE TRIGGER STATION.trCommitGate AFTER INSERT ON tbNurseProfile "
        "BEGIN INSERT INTO tbCommitGate (k, note) VALUES ('none', 'refused'); END;");
  }
  ProfilePage& page = openTab(kNewHospNum, kNewPatient);
  edit();
  click("chkAllergy_0");
  const QStringList before = snapshotDatabase(conn());
  save();
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  const ui::ShownMessage shown = ui::MessageBox::last();
  EXPECT_TRUE(shown.text.startsWith("Error While Saving Patient Profile  ")) << shown.text.toStdString();
  EXPECT_EQ(shown.title, QGuiApplication::applicationDisplayName());
  EXPECT_EQ(shown.icon, ui::Icon::None);
  EXPECT_EQ(snapshotDatabase(conn()), before);
  EXPECT_EQ(conn().transactionDepth(), 0);
  EXPECT_FALSE(page.cmdSaveprofile->isEnabled()) << "the profile was written before the commit";
  EXPECT_FALSE(text("txtSkin")->isReadOnly()) << "not locked as saved";
}

// ---- keys ----------------------------------------------------------------------------------

// By keyboard alone: Tab through the page as it reads, Enter in "Lymp Nodes"
// moves on, Alt+E edits, and Enter on Save saves.
TEST_F(Profile, TheNurseWorksTheTabByKeyboard) {
  ProfilePage& page = openTab(kNewHospNum, kNewPatient);
  // The page's controls Tab visits, in order, from the inner tabs round.
  QWidget* innerTabs = page.tabPatientProfile->focusProxy();
  innerTabs->setFocus(Qt::TabFocusReason);
  QStringList order{"tabPatientProfile"};
  for (int i = 0; i < 200; ++i) {
    press(chart(), Qt::Key_Tab);
    QWidget* at = chart().focusWidget();
    if (at == innerTabs) break;
    if (at && page.isAncestorOf(at)) order << at->objectName();
  }
  QStringList expected{"tabPatientProfile", "txtMannerOfAdmission", "txtADMDiagnosis", "txtChiefComplaints",
                       "txtImpression"};
  for (int i = 0; i < 12; ++i) expected << QStringLiteral("chkAllergy_%1").arg(i);
  expected << "txtAllergyOthers";
  for (int i = 0; i < 8; ++i) expected << QStringLiteral("chkFH_%1").arg(i);
  expected << "txtFMOthers";
  for (int i = 0; i < 3; ++i) expected << QStringLiteral("chkPSH_%1").arg(i);
  for (int i = 0; i < 18; ++i) expected << QStringLiteral("chkPH_%1").arg(i);
  expected << "txtBriefHistory"
           << "cmdUpdate"
           << "cmdProfileRefresh";
  EXPECT_EQ(order, expected);

  press(chart(), Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(page.cmdSaveprofile->isEnabled());
  page.tabPatientProfile->setCurrentIndex(ProfilePage::kPhysicalExamination);
  text("txtLympNodes")->setFocus();
  typeHere(chart(), "Not palpable");
  press(chart(), Qt::Key_Return);
  EXPECT_EQ(focusName(chart()), "txtGenitalia");
  EXPECT_EQ(text("txtLympNodes")->toPlainText(), "Not palpable");
  press(chart(), Qt::Key_Tab);
  EXPECT_EQ(focusName(chart()), "txtRectal");

  // "&Save" shares its letter with the chart's "&Send Requests": Tab to it.
  press(chart(), Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(focusName(chart()), "cmdUpdate");
  press(chart(), Qt::Key_Tab);
  EXPECT_EQ(focusName(chart()), "cmdSaveprofile");
  queueRevalidationAs("NURSE");
  press(chart(), Qt::Key_Return);
  EXPECT_EQ(ui::MessageBox::last(), notice("Patient Profile Successfully Updated."));
  EXPECT_EQ(storedProfile(kNewHospNum, kNewPatient)[8], "Not palpable");
}

}  // namespace
