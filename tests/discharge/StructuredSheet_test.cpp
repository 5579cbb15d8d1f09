// The structured discharge sheet as a nurse uses it: opened on its list or
// on the chart's patient, the saved sheet, diet and medicines loaded, the
// save's values (the changed flag and the sheet's number), the sheet and
// its medicines stored together or not at all, the printed sheet, and
// another patient opened from the list showing nothing of the last one.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "chart/ChartTest.h"
#include "discharge/DischargeSteps.h"
#include "discharge/HomeCarePlanPage.h"
#include "discharge/MedicationGrid.h"
#include "discharge/frmDCRInstructionMedicationSheetNew.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/DemoHospital.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using NewSheet = frmDCRInstructionMedicationSheetNew;

// What the medication-sheet viewer was handed.
struct ShownReport {
  QString file;
  QStringList values;
  QString caption;
  QString text;
};

class StructuredSheet : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    listTwoBabies(conn());
    gClientName = QLatin1String(codes::site::kRIQ);
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
    setMedicationSheetViewer([this](bool, const QString& caption) {
      ShownReport r{gReport->fileName(), {}, caption, gReport->document(conn()).text()};
      for (int i = 0; i < 3; ++i) r.values << gReport->valueText(i);
      reports_.append(r);
      gReport.reset();
    });
    // The sheet's save calls, argument by argument as the server got them.
    db::ProcedureRegistry& registry = conn().procedures();
    const QString name = QStringLiteral("STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet");
    const db::Procedure* real = registry.find(name);
    ASSERT_TRUE(real);
    const db::ProcedureBody body = real->body;
    registry.add(name, real->parameters, [this, body](db::Connection& c, const db::Params& a) {
      QStringList args;
      for (const db::Value& v : a) args << (v.isNull() ? QStringLiteral("<null>") : v.toString());
      sheetCalls_.append(args);
      return body(c, a);
    });
  }
  void TearDown() override {
    setMedicationSheetViewer({});
    reports::setProgramFolder(QString());
    Chart::TearDown();
  }

  // Opens the sheet in its mode, runs the script on it and closes it if
  // the script left it open.
  static void open(bool forPatient, const QString& idNum, const std::function<void(NewSheet&)>& script) {
    openSheet<NewSheet>("frmDCRInstructionMedicationSheetNew", forPatient, idNum, script);
  }
  QStringList medicines(const QString& idNum) {
    QStringList rows;
    for (const db::Row r : conn().query("SELECT Drug || '|' || Dose || '|' || Frequency || '|' || IFNULL(Remarks, '') "
                                        "FROM STATION..tbNurseDischargeMedications WHERE IDNum = ? ORDER BY Seq",
                                        {idNum}))
      rows << r[0].toString();
    return rows;
  }
  QString sheet(const QString& idNum) {
    const db::Recordset rs = conn().query(
        "SELECT Instructions || '|' || CheckUpTo || '|' || CheckUpInOn || '|' || IFNULL(Diet, '') "
        "|| '|' || UserID FROM STATION..tbNurseDischargeSheet WHERE IdNum = ?",
        {idNum});
    return rs.empty() ? QString() : rs.at(0, 0).toString();
  }

  QList<QStringList> sheetCalls_;
  QList<ShownReport> reports_;
};

// Each mode opens where the nurse needs it, with the buttons the station
// setup allows; the chart's patient comes with the saved sheet, diet and
// medicines in their order, the date boxes holding the date alone.
TEST_F(StructuredSheet, OpensByModeWithTheSavedSheet) {
  struct Case {
    bool forPatient;
    bool printDrafts;  // AllowPrintHCPDraft
    int current;
    bool listEnabled, entryEnabled;
    bool printShown, draftShown;
  };
  const Case cases[] = {
      {false, false, 0, true, false, true, false},
      {true, false, 1, false, true, false, true},
      {true, true, 1, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.forPatient ? "patient" : "list") + (c.printDrafts ? " no drafts" : ""));
    conn().execute("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = 'AllowPrintHCPDraft'",
                   {c.printDrafts ? "1" : "0"});
    Parameters().LoadParameters();
    open(c.forPatient, "2612001", [&](NewSheet& w) {
      EXPECT_EQ(w.tabDcr->currentIndex(), c.current);
      EXPECT_EQ(w.tabDcr->isTabEnabled(0), c.listEnabled);
      EXPECT_EQ(w.tabDcr->isTabEnabled(1), c.entryEnabled);
      EXPECT_EQ(!w.lblExit[1]->isHidden(), c.printShown);
      EXPECT_EQ(!w.lblExit[2]->isHidden(), c.draftShown);
      EXPECT_EQ(!w.lblHomeCare[1]->isHidden(), c.printShown);
      EXPECT_EQ(!w.lblHomeCare[2]->isHidden(), c.draftShown);
      if (!c.forPatient) {
        EXPECT_GE(w.mshFlexDcrList->Rows(), 3);
        return;
      }
      EXPECT_EQ(w.txtIDnum->text(), "2612001");
      EXPECT_EQ(w.txtADMDate->text(), "12/08/2026");
      EXPECT_EQ(w.txtADMTime->text(), "06:55:00 AM");
      EXPECT_EQ(w.txtDCRInstructions->toPlainText(), "Breastfeed on demand; keep the cord dry");
      EXPECT_EQ(w.txtCheckUp->text(), "DR. SANTOS");
      EXPECT_EQ(w.dtpFollowUp->date(), QDate(2026, 12, 19));
      EXPECT_EQ(w.txtDiet->text(), "Breast milk on demand");
      EXPECT_EQ(w.loaded().transNum, 1);
      EXPECT_EQ(w.plan->txtDoc->text(), "DR. SANTOS") << "the sheet's follow-up doctor";
      EXPECT_EQ(w.plan->txtSearch->text(), "HEALTHY TERM NEWBORN");
      ASSERT_EQ(w.grdDrugs->Rows(), 3);
      EXPECT_EQ(w.grdDrugs->TextMatrix(1, 1), "VITAMIN D DROPS 400 IU");
      EXPECT_EQ(w.grdDrugs->TextMatrix(2, 1), "ZINC OXIDE OINTMENT");
    });
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The values the server gets: the changed flag True only when the
// instructions, the follow-up doctor or its date differ from the sheet as
// loaded, the loaded sheet's number (0 for a first sheet), the diet tenth;
// the medicines replaced in the grid's order.
TEST_F(StructuredSheet, TheSaveSendsItsValuesAndTheChangedFlag) {
  struct Case {
    const char* name;
    const char* idNum;
    std::function<void(NewSheet&)> edit;
    const char* changed;
    const char* transNum;
  };
  const Case cases[] = {
      {"unchanged", "2612001", [](NewSheet&) {}, "False", "1"},
      {"diet only", "2612001", [](NewSheet& w) { w.txtDiet->setText("Formula 60 mL every 3 hours"); }, "False", "1"},
      {"instructions", "2612001", [](NewSheet& w) { w.txtDCRInstructions->setPlainText("Keep the baby warm"); }, "True",
       "1"},
      {"follow-up date", "2612001", [](NewSheet& w) { w.dtpFollowUp->setDate(QDate(2026, 12, 21)); }, "True", "1"},
      {"first sheet", "2612002", [](NewSheet& w) { w.txtDCRInstructions->setPlainText("Bathe daily"); }, "True", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sheetCalls_.clear();
    open(true, c.idNum, [&](NewSheet& w) {
      c.edit(w);
      queueRevalidationAs("NURSE");
      clickButton(w, "lblExit_2");
      EXPECT_FALSE(w.isVisible()) << "a draft closes the sheet";
    });
    EXPECT_TRUE(boxShown("Discharge Instructions and Medications successfully saved."));
    ASSERT_EQ(sheetCalls_.size(), 1);
    const QStringList& a = sheetCalls_.first();
    ASSERT_EQ(a.size(), 10);
    EXPECT_EQ(a[0], c.idNum);
    EXPECT_EQ(a[2], "") << "no free-text medications";
    EXPECT_EQ(a[3], a[4]);
    EXPECT_EQ(a[7], c.changed);
    EXPECT_EQ(a[8], c.transNum);
  }
  // The date goes and comes back in one form: reopened unchanged, the sheet
  // sends False again.
  sheetCalls_.clear();
  open(true, "2612002", [&](NewSheet& w) {
    EXPECT_EQ(w.loaded().checkUpInOn, w.dtpFollowUp->date().toString("MM/dd/yyyy"));
    queueRevalidationAs("NURSE");
    clickButton(w, "lblExit_2");
  });
  ASSERT_EQ(sheetCalls_.size(), 1);
  EXPECT_EQ(sheetCalls_[0][7], "False");
  EXPECT_TRUE(sheet("2612001").startsWith("Keep the baby warm|DR. SANTOS|12/21/2026|Formula 60 mL every 3 hours|"))
      << sheet("2612001").toStdString();
  EXPECT_EQ(medicines("2612001"), QStringList({"VITAMIN D DROPS 400 IU|0.5 mL|Once a day|",
                                               "ZINC OXIDE OINTMENT|thin layer|Every diaper change|"}));
}

// Instructions of blanks alone are refused before the re-validation; a
// refused re-validation answered No saves nothing; an apostrophe from the
// database reaches it intact.
TEST_F(StructuredSheet, RefusalsSaveNothing) {
  const QString before = sheet("2612001");
  open(true, "2612001", [&](NewSheet& w) {
    w.txtDCRInstructions->setPlainText("   ");
    clickButton(w, "lblExit_2");
    EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"Please enter discharge instructions.", "Notification",
                                                        ui::Icon::Information, ui::Buttons::OKOnly, 1}));
    w.txtDCRInstructions->setPlainText("Mother's milk only");
    queueRevalidationCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    clickButton(w, "lblExit_2");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ui::MessageBox::last().title, "Confirmation");
  });
  EXPECT_TRUE(sheetCalls_.isEmpty());
  EXPECT_EQ(sheet("2612001"), before);
  open(true, "2612001", [&](NewSheet& w) {
    w.txtDCRInstructions->setPlainText("Mother's milk only");
    queueRevalidationAs("NURSE");
    clickButton(w, "lblExit_2");
  });
  EXPECT_TRUE(sheet("2612001").startsWith("Mother's milk only|"));
}

// A fault at any statement of the save: neither the sheet nor any medicine
// row is stored, one error box is shown, the sheet stays open with what the
// nurse typed.
TEST_F(StructuredSheet, TheSheetAndItsMedicinesAreSavedWhole) {
  SaveSweep sweep;
  open(true, "2612001", [&](NewSheet& w) {
    w.txtDCRInstructions->setPlainText("Keep the baby warm");
    w.grdDrugs->setTextMatrix(2, 3, "Twice a day");
    sweep = sweepSave(
        conn(), [] { ui::MessageBox::clearShown(); },
        [&](const ArmFault& arm) {
          armAfterRevalidation(arm);
          clickButton(w, "lblExit_2");
        },
        [&](int n) {
          SCOPED_TRACE(n);
          ASSERT_EQ(ui::MessageBox::shown().size(), 1);
          EXPECT_EQ(ui::MessageBox::last().text, injectedFailureBox().text);
          EXPECT_TRUE(w.isVisible());
          EXPECT_EQ(w.txtDCRInstructions->toPlainText(), "Keep the baby warm");
          EXPECT_EQ(conn().transactionDepth(), 0);
        },
        [] { return boxShown("Discharge Instructions and Medications successfully saved."); });
  });
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_GE(sweep.result.statements, 4) << "the sheet, the delete and two medicines";
  EXPECT_TRUE(sheet("2612001").startsWith("Keep the baby warm|"));
  EXPECT_EQ(medicines("2612001")[1], "ZINC OXIDE OINTMENT|thin layer|Twice a day|");
}

// Save && Print stores, prints the sheet's template with the admission,
// the hospital and its address, then loads the window again; the plan's
// Save && Print prints the plan with its own order of values.
TEST_F(StructuredSheet, PrintsTheSheetAndThePlan) {
  gCompany = QStringLiteral("ST. LUKE NURSERY HOSPITAL");
  gAddress1 = QStringLiteral("12 MAIN STREET");
  open(false, QString(), [&](NewSheet& w) {
    pickListed(w, "2612001");
    EXPECT_EQ(w.tabDcr->currentIndex(), 1);
    queueRevalidationAs("NURSE");
    clickButton(w, "lblExit_1");
    EXPECT_EQ(w.tabDcr->currentIndex(), 0) << "back on the list";
    EXPECT_FALSE(w.tabDcr->isTabEnabled(1));
  });
  ASSERT_EQ(reports_.size(), 1);
  EXPECT_TRUE(reports_[0].file.endsWith("DischargeInstructions_MedicationSheetNew.rpt"));
  EXPECT_EQ(reports_[0].values.mid(0, 3), QStringList({"2612001", "ST. LUKE NURSERY HOSPITAL", "12 MAIN STREET"}));
  EXPECT_TRUE(reports_[0].text.contains("ZINC OXIDE OINTMENT"));
  EXPECT_TRUE(reports_[0].text.contains("Breast milk on demand"));

  open(false, QString(), [&](NewSheet& w) {
    pickListed(w, "2612001");
    w.tabDcr->setCurrentIndex(2);
    w.plan->txtReceivedBy->setText("MRS. DELA CRUZ");
    queueRevalidationAs("NURSE");
    clickButton(w, "lblHomeCare_1");
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_EQ(reports_.size(), 2);
  EXPECT_TRUE(reports_[1].file.endsWith("NurseHomeCarePlan.RPT"));
  EXPECT_EQ(reports_[1].values.mid(0, 3), QStringList({"ST. LUKE NURSERY HOSPITAL", "12 MAIN STREET", "2612001"}));
  EXPECT_EQ(reports_[1].caption, "Home Care Plan");
  EXPECT_TRUE(reports_[1].text.contains("Fever, poor feeding, yellow skin"));
}

// Opening another patient from the list leaves nothing of the last one:
// the follow-up, final diagnosis, diet and plan are the new patient's (or
// empty), the dates the server's.
TEST_F(StructuredSheet, AnotherListedPatientShowsNothingOfTheLast) {
  open(false, QString(), [&](NewSheet& w) {
    pickListed(w, "2612001");
    EXPECT_EQ(w.txtCheckUp->text(), "DR. SANTOS");
    EXPECT_EQ(w.plan->txtActivityLevel->toPlainText(), "Normal newborn activity");
    w.tabDcr->setCurrentIndex(0);
    EXPECT_FALSE(w.tabDcr->isTabEnabled(1));
    // A row entered anywhere is highlighted from column 1 in its colour.
    w.mshFlexDcrList->setCurrentCell(1, 3);
    EXPECT_EQ(w.mshFlexDcrList->Col(), 1);
    EXPECT_EQ(w.mshFlexDcrList->palette().color(QPalette::HighlightedText), w.mshFlexDcrList->CellForeColor(1, 1));
    pickListed(w, "2612002");
    EXPECT_EQ(w.txtIDnum->text(), "2612002");
    EXPECT_EQ(w.txtCheckUp->text(), "");
    EXPECT_EQ(w.txtDiet->text(), "");
    EXPECT_EQ(w.txtDCRInstructions->toPlainText(), "");
    EXPECT_EQ(w.dtpFollowUp->date(), QDate(2026, 12, 12));
    EXPECT_EQ(w.loaded().transNum, 0);
    EXPECT_EQ(w.plan->txtAdmNum->text(), "2612002");
    EXPECT_EQ(w.plan->txtActivityLevel->toPlainText(), "");
    EXPECT_EQ(w.plan->txtDoc->text(), "");
    EXPECT_EQ(w.plan->dtDocDate->date(), QDate(2026, 12, 12));
    EXPECT_EQ(w.grdDrugs->Rows(), 2);
    EXPECT_EQ(w.grdDrugs->TextMatrix(1, 1), "");
  });
}

}  // namespace
