// The older sheet's saves and the home care plan both sheets share: a
// listed patient opened with its own sheet and plan, Save && Print with its
// nine values and the printed form, the plan saved and read back, and the
// plan search taking the typed text literally.
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "chart/ChartTest.h"
#include "discharge/DischargeSteps.h"
#include "discharge/HomeCarePlanPage.h"
#include "discharge/frmDCRInstructionMedicationSheet.h"
#include "discharge/frmDCRInstructionMedicationSheetNew.h"
#include "hospitaldb/Codes.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using OldSheet = frmDCRInstructionMedicationSheet;

// Each test starts with two listed babies, the site's client name and the report folder set, and a
// viewer that records every print in printed_ as "file: value|value|…".
class OlderSheet : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    listTwoBabies(conn());
    gClientName = QLatin1String(codes::site::kZUV);
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
    // Each print is recorded from gReport's first values and then gReport is reset. For example,
    // the sheet's form gives "DischargeInstructions_MedicationSheet.rpt: 2612002|ST. LUKE NURSERY
    // HOSPITAL|12 MAIN STREET|<name>".
    setMedicationSheetViewer([this](bool, const QString&) {
      QStringList values;
      // The sheet's form takes four values, the plan three.
      const int count = gReport->fileName().contains("HomeCarePlan") ? 3 : 4;
      for (int i = 0; i < count; ++i) values << gReport->valueText(i);
      // section('/', -1) keeps only the part after the last slash, so a recorded entry doesn't
      // depend on NURSERY_SOURCE_DIR.
      printed_ << gReport->fileName().section(QLatin1Char('/'), -1) + QStringLiteral(": ") +
                      values.join(QLatin1Char('|'));
      gReport.reset();
    });
  }
  void TearDown() override {
    // The viewer lambda captures this, so it is cleared before the fixture goes away; a later
    // print would otherwise write into a destroyed printed_.
    setMedicationSheetViewer({});
    reports::setProgramFolder(QString());
    Chart::TearDown();
  }
  // forPatient picks the sheet's mode, and idNum names the admission; both are passed to openSheet
  // together with the form's name and the script.
  template <class W>
  static void open(const char* name, bool forPatient, const QString& idNum, const std::function<void(W&)>& script) {
    openSheet<W>(name, forPatient, idNum, script);
  }
  // The five columns are joined with '|', and IFNULL turns each missing one into an empty field. A
  // plan with no doctor therefore reads "Normal newborn activity|HCP02||ANA MENDOZA|Baby's color".
  // When there is no row, the result is an empty string.
  QString plan(const QString& idNum) {
    const db::Recordset rs = conn().query(
        "SELECT ActivityLevel || '|' || IFNULL(DescriptionID, '') || '|' || IFNULL(DocName, '') || '|' || "
        "IFNULL(ReceivedBy, '') || '|' || IFNULL(WhatToObserve, '') FROM STATION..tbNurseHomeCarePlan WHERE IdNum = ?",
        {idNum});
    return rs.empty() ? QString() : rs.at(0, 0).toString();
  }
  QStringList printed_;
};

// The list's second patient shows its own sheet and plan, nothing of the
// first's; Save && Print sends the older sheet's nine values, prints its
// form with the patient's name and goes back to the list.
TEST_F(OlderSheet, AListedPatientIsSavedAndPrinted) {
  // The company and the address become the form's second and third values, checked in printed_
  // below.
  gCompany = QStringLiteral("ST. LUKE NURSERY HOSPITAL");
  gAddress1 = QStringLiteral("12 MAIN STREET");
  open<OldSheet>("frmDCRInstructionMedicationSheet", false, QString(), [&](OldSheet& w) {
    pickListed(w, "2612001");
    EXPECT_EQ(w.txtCheckInOn->text(), "12/19/2026");
    EXPECT_EQ(w.plan->txtActivityLevel->toPlainText(), "Normal newborn activity");
    // Going back to the list tab disables the entry tab until a patient is picked again.
    w.tabDcr->setCurrentIndex(0);
    EXPECT_FALSE(w.tabDcr->isTabEnabled(1));
    pickListed(w, "2612002");
    EXPECT_EQ(w.tabDcr->currentIndex(), 1);
    // The object name is streamed into the failure message so a failing box can be identified.
    for (QLineEdit* b : {w.txtCheckUp, w.txtCheckInOn}) EXPECT_EQ(b->text(), "") << b->objectName().toStdString();
    EXPECT_EQ(w.txtDCRInstructions->toPlainText(), "");
    EXPECT_EQ(w.plan->txtAdmNum->text(), "2612002");
    EXPECT_EQ(w.plan->txtActivityLevel->toPlainText(), "");
    EXPECT_EQ(w.plan->txtDoc->text(), "");

    w.txtDCRInstructions->setPlainText("Bathe daily");
    // With no medications yet, the save is refused with the notice and nothing is stored.
    clickButton(w, "lblExit_1");
    EXPECT_EQ(ui::MessageBox::last().text, "Please enter discharge instructions and discharge medications.");
    w.txtDCRMedications->setPlainText("None");
    w.txtCheckUp->setText("DR. LIM");
    queueRevalidationAs("NURSE");
    clickButton(w, "lblExit_1");
    // After Save && Print, the sheet is loaded again on its list tab.
    EXPECT_EQ(w.tabDcr->currentIndex(), 0) << "loaded again on its list";
  });
  EXPECT_TRUE(boxShown("Discharge Instructions and Medications successfully saved."));
  const db::Recordset saved = conn().query(
      "SELECT Instructions, Medications, CheckUpTo, CheckUpInOn FROM STATION..tbNurseDischargeSheet WHERE IdNum = ?",
      {"2612002"});
  ASSERT_EQ(saved.RecordCount(), 1);
  EXPECT_EQ(saved.at(0, 0).toString(), "Bathe daily");
  EXPECT_EQ(saved.at(0, 2).toString(), "DR. LIM");
  // An empty CheckUpInOn shows that the first patient's follow-up date (12/19/2026) was not
  // carried into the second patient's save.
  EXPECT_EQ(saved.at(0, 3).toString(), "") << "nothing of the first patient's follow-up";
  ASSERT_EQ(printed_.size(), 1);
  // startsWith is used because the fourth value, the patient's name, is only checked to be
  // non-empty.
  EXPECT_TRUE(
      printed_[0].startsWith("DischargeInstructions_MedicationSheet.rpt: 2612002|ST. LUKE NURSERY HOSPITAL|"
                             "12 MAIN STREET|"))
      << printed_[0].toStdString();
  EXPECT_FALSE(printed_[0].endsWith("|")) << "the patient's name";
}

// The plan filled from a plan text, saved and read back in each sheet; a
// plan text's apostrophe is stored intact.
TEST_F(OlderSheet, ThePlanIsSavedAndReadBackInBothSheets) {
  // The doubled quote in the SQL literal stores "Baby's color". The test then checks it in the
  // saved plan and in the reopened sheet.
  conn().execute("UPDATE STATION..tbHCPInterpretation SET WhatToObserve = 'Baby''s color' WHERE Code = 'HCP02'");
  // The search window must list exactly one plan text for "NEWBORN W". Return on row 1 copies it
  // into the plan.
  const auto pickJaundice = [](QWidget& s) {
    auto* grid = child<ui::FlexGrid>(s, "grdDispWindow");
    ASSERT_EQ(grid->Rows(), 2) << "one plan text starts so";
    grid->setCurrentCell(1, 2);
    QTest::keyClick(grid, Qt::Key_Return);
  };
  const auto fill = [&](HomeCarePlanPage& p) {
    p.txtSearch->clear();
    QTest::keyClicks(p.txtSearch, "newborn w");
    EXPECT_EQ(p.txtSearch->text(), "NEWBORN W") << "typed upper-cased";
    // The handler is queued before Return opens the search window.
    ui::Modal::onNext("frmSearchHCP", pickJaundice);
    QTest::keyClick(p.txtSearch, Qt::Key_Return);
    EXPECT_EQ(p.txtDescID->text(), "HCP02");
    p.txtReceivedBy->setText("ANA MENDOZA");
  };
  // The older sheet stays open after its save.
  Chart::open("26-0002", "2612002");
  // forPatient with an empty idNum opens the sheet on the chart's patient, 2612002, opened just
  // above.
  open<OldSheet>("frmDCRInstructionMedicationSheet", true, QString(), [&](OldSheet& w) {
    EXPECT_EQ(w.plan->txtAdmNum->text(), "2612002");
    w.tabDcr->setCurrentIndex(2);
    fill(*w.plan);
    queueRevalidationAs("NURSE");
    clickButton(*w.plan, "cmdSave");
    EXPECT_TRUE(w.isVisible());
  });
  EXPECT_EQ(ui::MessageBox::last().text, "Home care plan successfully saved.");
  EXPECT_EQ(plan("2612002"), "Normal newborn activity|HCP02||ANA MENDOZA|Baby's color");
  open<OldSheet>("frmDCRInstructionMedicationSheet", true, QString(), [&](OldSheet& w) {
    EXPECT_EQ(w.plan->txtObserve->toPlainText(), "Baby's color");
    EXPECT_EQ(w.plan->txtSearch->text(), "NEWBORN WITH JAUNDICE");
  });
  ui::Forms::get<frmFinal>().Unload();

  using NewerSheet = frmDCRInstructionMedicationSheetNew;
  open<NewerSheet>("frmDCRInstructionMedicationSheetNew", true, "2612003", [&](NewerSheet& w) {
    w.tabDcr->setCurrentIndex(2);
    EXPECT_EQ(w.plan->txtAdmNum->text(), "2612003");
    fill(*w.plan);
    queueRevalidationAs("NURSE");
    // On the newer sheet, lblHomeCare_2 is the plan's save button.
    clickButton(*w.plan, "lblHomeCare_2");
    EXPECT_FALSE(w.isVisible()) << "the structured sheet closes after its plan's save";
  });
  // startsWith leaves the observation field unchecked for this patient.
  EXPECT_TRUE(plan("2612003").startsWith("Normal newborn activity|HCP02||ANA MENDOZA|"));
  open<NewerSheet>("frmDCRInstructionMedicationSheetNew", true, "2612003",
                   [&](NewerSheet& w) { EXPECT_EQ(w.plan->txtReceivedBy->text(), "ANA MENDOZA"); });
}

// The search takes the typed text as the start of the description: % and _
// are themselves, an inactive text is never offered, an empty text lists
// every active one.
TEST_F(OlderSheet, ThePlanSearchTakesItsTextLiterally) {
  // typed is what is put in the search box, and codes are the codes the search grid lists, in row
  // order.
  struct Case {
    const char* typed;
    QStringList codes;
  };
  // With literal matching, "HEALTHY 100%" finds only HCP04, while "HEALTHY 1_0", "HEALTHY _" and
  // "%" find nothing. "HEALTHY" finds two codes, and the empty text lists all three active ones.
  const Case cases[] = {
      {"HEALTHY 100%", {"HCP04"}},
      {"HEALTHY 1_0", {}},
      {"HEALTHY _", {}},
      {"%", {}},
      {"HEALTHY", {"HCP04", "HCP01"}},
      {"", {"HCP04", "HCP01", "HCP02"}},
  };
  // The flag is set once before the loop, so every open in the loop is in list mode.
  gOpenDischargeSheetForPatient = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    QStringList found;
    // Codes are read from column 1, rows 1 onward, only while the grid is enabled, so a search
    // with no matches adds nothing. Cancel then closes the window.
    ui::Modal::onNext("frmSearchHCP", [&](QWidget& s) {
      auto* grid = child<ui::FlexGrid>(s, "grdDispWindow");
      if (grid->isEnabled())
        for (int row = 1; row < grid->Rows(); ++row) found << grid->TextMatrix(row, 1);
      clickButton(s, "cmdCancel");
    });
    open<OldSheet>("frmDCRInstructionMedicationSheet", false, QString(), [&](OldSheet& w) {
      pickListed(w, "2612002");
      w.tabDcr->setCurrentIndex(2);
      w.plan->txtSearch->setText(QString::fromUtf8(c.typed));
      QTest::keyClick(w.plan->txtSearch, Qt::Key_Return);
      // Because the search was cancelled, the description code stays empty.
      EXPECT_EQ(w.plan->txtDescID->text(), "") << "cancelled: nothing copied";
    });
    // The lists are compared in order, so the grid's row order matters as well as its contents.
    EXPECT_EQ(found, c.codes);
  }
}

}  // namespace
