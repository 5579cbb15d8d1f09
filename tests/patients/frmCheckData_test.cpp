/*
 * Checks the window that asks for missing admission data from a patient's chart. It loads the
 * stored admitting diagnosis, chief complaint and diet into its boxes. Its save writes the history
 * row, or makes it when missing; an emergency visit uses the outpatient history table. The saved
 * values are then copied into the chart. Each test queues a script through withWindow before the
 * modal window opens, so the checks after it see the database and the chart once the window has
 * closed. A failed statement is rolled back and leaves the window open, and without a chart
 * patient no window opens.
 */
#include <QLineEdit>

#include "patients/PatientRecordCommands.h"
#include "patients/PatientRecordTest.h"
#include "support/UiTest.h"

namespace {

class MissingAdmissionData : public PatientRecordTest {
 protected:
  static QString text(QWidget& w, const char* name) { return child<QLineEdit>(w, name)->text(); }
  // The window opens with the stored values in its boxes, so clearing first makes the typed text
  // replace them rather than join them.
  static void retype(QWidget& w, const char* name, const QString& text) {
    child<QLineEdit>(w, name)->clear();
    typeInto(w, name, text);
  }

  // The script must be queued before the window opens: the window is modal, so OpenCheckData
  // returns only after the script has run and the window has closed.
  void withWindow(ui::ModalScript script) {
    ui::Modal::onNext("frmCheckData", std::move(script));
    OpenCheckData();
  }

  // Reads the inpatient table unless another is named; an empty result gives "<no row>", and a
  // blank chief complaint leaves the text ending in "|", as in "NEONATAL JAUNDICE|".
  QString history(const QString& idNum, const QString& table = "tbPatientHistory") {
    const db::Recordset rs = conn().query(
        QStringLiteral("SELECT ADMDiagnosis, ChiefComplaint FROM PATIENT_DATA..%1 WHERE IDNum = ?").arg(table),
        {idNum});
    return rs.empty() ? QStringLiteral("<no row>") : rs.at(0, 0).toString() + "|" + rs.at(0, 1).toString();
  }
};

TEST_F(MissingAdmissionData, SavesTheHistoryAndCopiesItIntoTheChart) {
  frmFinal& chart = openChart("2612001");
  withWindow([](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Please Enter the Missing Information");
    EXPECT_EQ(text(w, "txtEntry_0"), "TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY");
    EXPECT_EQ(text(w, "txtEntry_1"), "For routine newborn care");
    EXPECT_EQ(text(w, "txtDiet_0"), "BREASTFEEDING");
    EXPECT_FALSE(child<QLineEdit>(w, "txtDiet_1")->isVisibleTo(&w));
    retype(w, "txtEntry_0", "TERM NEWBORN, LARGE FOR GESTATIONAL AGE");
    retype(w, "txtEntry_1", "Mother's request: newborn care");
    EXPECT_EQ(text(w, "txtEntry_1"), "Mothers request: newborn care") << "the apostrophe key is swallowed";
    clickButton(w, "cmdOption_0");
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(history("2612001"), "TERM NEWBORN, LARGE FOR GESTATIONAL AGE|Mothers request: newborn care");
  EXPECT_EQ(child<QLineEdit>(chart, "txtADMDiagnosis")->text(), "TERM NEWBORN, LARGE FOR GESTATIONAL AGE");
  EXPECT_EQ(child<QLineEdit>(chart, "txtDiagnosis")->text(), "TERM NEWBORN, LARGE FOR GESTATIONAL AGE");
  EXPECT_EQ(child<QLineEdit>(chart, "txtChiefComplaints")->text(), "Mothers request: newborn care");
  EXPECT_EQ(child<QLineEdit>(chart, "txtAdiet")->text(), "BREASTFEEDING");
  EXPECT_EQ(value("SELECT DietID FROM PATIENT_DATA..tbPatient2 WHERE IdNum = '2612001'"), "BF")
      << "the empty diet argument leaves the diet alone";

  // What the component's admission history shows next.
  gPatientSearch->Admission().Refresh();
  EXPECT_EQ(gPatientSearch->Admission().History().admittingdiagnosis, "TERM NEWBORN, LARGE FOR GESTATIONAL AGE");
  EXPECT_EQ(gPatientSearch->Admission().History().ChiefComplaint, "Mothers request: newborn care");
}

TEST_F(MissingAdmissionData, EmptyFieldsLoadEmptyAndAMissingHistoryRowIsMade) {
  // Without a history row both boxes load empty and the save has to insert the row.
  conn().execute("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = '2612002'");
  openChart("2612002");
  withWindow([](QWidget& w) {
    EXPECT_EQ(text(w, "txtEntry_0"), "");
    EXPECT_EQ(text(w, "txtEntry_1"), "");
    typeInto(w, "txtEntry_0", "NEONATAL JAUNDICE");
    clickButton(w, "cmdOption_0");
  });
  EXPECT_EQ(history("2612002"), "NEONATAL JAUNDICE|");
}

TEST_F(MissingAdmissionData, AnEmergencyVisitKeepsItsOwnHistory) {
  frmFinal& chart = openChart("2612009B");
  withWindow([](QWidget& w) {
    EXPECT_EQ(text(w, "txtEntry_0"), "");
    typeInto(w, "txtEntry_0", "NEONATAL JAUNDICE, FOR OBSERVATION");
    typeInto(w, "txtEntry_1", "Yellowish skin");
    clickButton(w, "cmdOption_0");
  });
  // The emergency visit's answers go to the outpatient history table, and no inpatient row is made
  // for it.
  EXPECT_EQ(history("2612009B", "tbOutPatientHistory"), "NEONATAL JAUNDICE, FOR OBSERVATION|Yellowish skin");
  EXPECT_EQ(history("2612009B"), "<no row>");
  EXPECT_EQ(child<QLineEdit>(chart, "txtChiefComplaints")->text(), "Yellowish skin");
  gPatientSearch->Admission().Refresh();
  EXPECT_EQ(gPatientSearch->Admission().History().admittingdiagnosis, "NEONATAL JAUNDICE, FOR OBSERVATION");
}

TEST_F(MissingAdmissionData, AFailedSaveIsRolledBackShownAndTheWindowStays) {
  frmFinal& chart = openChart("2612001");
  withWindow([this](QWidget& w) {
    retype(w, "txtEntry_0", "SEPSIS");
    // The save's first statement fails.
    conn().failStatement(1);
    clickButton(w, "cmdOption_0");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(text(w, "txtEntry_0"), "SEPSIS");
    EXPECT_EQ(conn().transactionDepth(), 0) << "no transaction is left open";
    // cmdOption_1 leaves the window without saving, so OpenCheckData can return.
    clickButton(w, "cmdOption_1");
  });
  // The stored history and the chart both still hold the seeded values.
  EXPECT_EQ(history("2612001"), "TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY|For routine newborn care");
  EXPECT_EQ(child<QLineEdit>(chart, "txtDiagnosis")->text(), "TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY");
  // Only the error box was shown, with no success message before it.
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
}

TEST_F(MissingAdmissionData, OnlyForAChartPatient) {
  // No chart was opened, so the command answers with a message and never shows a window.
  OpenCheckData();
  EXPECT_EQ(takeMessages(), QStringList{"Please select patient."});
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
}

}  // namespace
