// The final description dialogs of the case-rate order and its message
// window: the descriptions a code offers, OK writing the order's current
// diagnosis row (BRAQ keeps its own columns), Cancel leaving it, empty
// descriptions refused.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/WindowList.h"
#include "chart/ChartTest.h"
#include "dischargeorder/frmCustomMessage.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "dischargeorder/frmSpecificDiagnosis.h"
#include "dischargeorder/frmSpecificProcedure.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"
#include "support/KeyWalk.h"
#include "support/QtPrinters.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowRegistry.h"

namespace {

// Collects column 0 of every row from 1 down, skipping the header row 0; a grid with only its
// header gives an empty list, and one blank row gives {""}.
QStringList listedDescriptions(const ui::FlexGrid& list) {
  QStringList out;
  for (int r = 1; r < list.Rows(); ++r) out << list.TextMatrix(r, 0);
  return out;
}

class CaseRateDialogs : public Chart {
 public:
  // The base chart setup runs first, then the windows are registered and the case-rate RIQ profile
  // is seeded into conn().
  void SetUp() override {
    Chart::SetUp();
    registerAllWindows();
    hospitaldb::seedCaseRateRiqProfile(conn());
  }
  // The order opened on the chart's baby, with a diagnosis row and a
  // procedure row; `script` runs in it.
  void inOrder(const std::function<void(frmHBPSCaseRate&)>& script) {
    // The order shown below reads this chart's patient, and gUseICDNurseDischarge is set before it
    // opens.
    open("26-0001", hospitaldb::demo::kCaseRateDoctorsPatient);
    gUseICDNurseDischarge = true;
    // Cleared so that MessageBox::last() in a script can only return a message raised during this
    // opening.
    ui::MessageBox::clearShown();
    bool shown = false;
    ui::Modal::onNext(QStringLiteral("frmHBPSCaseRate"), [&](QWidget& w) {
      shown = true;
      auto& order = static_cast<frmHBPSCaseRate&>(w);
      ui::FlexGrid& icd = *order.mshflxICD;
      icd.setTextMatrix(1, 1, "P36.9");
      icd.setTextMatrix(1, 3, "BACTERIAL SEPSIS OF NEWBORN, UNSPECIFIED");
      icd.setTextMatrix(2, 1, "P07.3");
      icd.setTextMatrix(2, 2, "54150");
      icd.setTextMatrix(2, 3, "CIRCUMCISION, USING CLAMP OR OTHER DEVICE");
      icd.setTextMatrix(2, 4, "12");
      script(order);
      order.Unload();
    });
    ui::WindowRegistry::show(QStringLiteral("frmHBPSCaseRate"));
    // Stays false if showing the order never reached the handler.
    EXPECT_TRUE(shown);
  }
};

TEST_F(CaseRateDialogs, SubDescriptionsAreTheKeptOnesElseThePartsOfTheDescription) {
  struct Case {
    const char* why;
    const char* code;
    const char* description;
    qint16 mode;
    bool result;
    QStringList list;
  };
  // Mode 34 with a code that has kept descriptions lists them and ignores the text; otherwise the
  // text is split on ';' and trimmed, so "SINGLETON ; BORN IN HOSPITAL;  LIVE BORN" gives three
  // rows and true. A single part gives false: with mode 34 the blank row stays, with mode 0 the
  // part is listed.
  const Case cases[] = {
      {"kept ones in their order, whatever the text",
       "P36.9",
       "A; B",
       34,
       true,
       {"LATE ONSET NEONATAL SEPSIS", "EARLY ONSET NEONATAL SEPSIS"}},
      {"the parts, trimmed",
       "Z38.0",
       "SINGLETON ; BORN IN HOSPITAL;  LIVE BORN",
       34,
       true,
       {"SINGLETON", "BORN IN HOSPITAL", "LIVE BORN"}},
      {"one part from the ICD entry: the blank row stays", "Z38.0", "SINGLETON, BORN IN HOSPITAL", 34, false, {""}},
      {"one part when splitting: it is listed",
       "Z38.0",
       "SINGLETON, BORN IN HOSPITAL",
       0,
       false,
       {"SINGLETON, BORN IN HOSPITAL"}},
      {"nothing to split: the blank row stays", "Z38.0", "", 0, false, {""}},
      {"the code is taken trimmed", " P59.9 ", "", 34, true, {"BREAST MILK JAUNDICE"}},
  };
  // Each case reads the dialog that PickSubDescription filled, then unloads it so its rows do not
  // carry into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    QString description = QLatin1String(c.description);
    QString code = QLatin1String(c.code);
    qint16 mode = c.mode;
    EXPECT_EQ(PickSubDescription(description, code, mode), c.result);
    const ui::FlexGrid& list = *ui::Forms::get<frmSpecificDiagnosis>().flxDiagnoses;
    // The header row reads "Description" whatever the case lists.
    EXPECT_EQ(list.TextMatrix(0, 0), "Description");
    EXPECT_EQ(listedDescriptions(list), c.list);
    ui::Forms::get<frmSpecificDiagnosis>().Unload();
  }
}

TEST_F(CaseRateDialogs, TheDiagnosisDialogWritesTheCurrentRow) {
  struct Case {
    const char* site;
    int row;
    bool descriptionWritten;  // column 3
  };
  // Column 0 always receives the final text; column 3 is written for DUJ only on row 1, and at
  // BRAQ on row 2 as well.
  for (const Case& c : {Case{"DUJ", 1, true}, Case{"DUJ", 2, false}, Case{"BRAQ", 2, true}}) {
    SCOPED_TRACE(testing::Message() << c.site << " row " << c.row);
    gClientName = QLatin1String(c.site);
    inOrder([&](frmHBPSCaseRate& order) {
      ui::FlexGrid& icd = *order.mshflxICD;
      // Kept so that the unwritten case can be checked against the seeded text.
      const QString before = icd.TextMatrix(c.row, 3);
      // The dialog writes to the order's current row, so that row must be chosen before the dialog
      // opens.
      icd.setCurrentCell(c.row, 1);
      frmSpecificDiagnosis& dialog = ui::Forms::get<frmSpecificDiagnosis>();
      dialog.txtICD->setText("P36.9");
      QString description = "BACTERIAL SEPSIS";
      QString code = "P36.9";
      dialog.SplitDiagnosis(description, code);
      ui::Modal::onNext(QStringLiteral("frmSpecificDiagnosis"), [](QWidget& w) {
        auto& d = static_cast<frmSpecificDiagnosis&>(w);
        // The final box stays disabled until a description is picked, so the first OK meets an
        // empty text and is refused.
        EXPECT_FALSE(d.txtFinal->isEnabled()) << "a description is picked first";
        clickButton(w, "cmdOk");
        EXPECT_EQ(ui::MessageBox::last().text, "Please provide description of final diagnosis.");
        d.flxDiagnoses->setFocus();
        // Row 2 holds the second kept description for P36.9, "EARLY ONSET NEONATAL SEPSIS".
        d.flxDiagnoses->setCurrentCell(2, 0);
        QTest::keyClick(d.flxDiagnoses, Qt::Key_Return);
        EXPECT_TRUE(d.txtFinal->isEnabled());
        EXPECT_EQ(d.txtFinal->text(), "EARLY ONSET NEONATAL SEPSIS");
        QTest::keyClicks(d.txtFinal, " x");
        clickButton(w, "cmdOk");
      });
      dialog.showModal();
      // The typed " x" reaches the grid as " X", because upper-casing is on unless
      // DisableAutoUCaseHBPS is set.
      EXPECT_EQ(icd.TextMatrix(c.row, 0), "EARLY ONSET NEONATAL SEPSIS X");
      EXPECT_EQ(icd.TextMatrix(c.row, 3), c.descriptionWritten ? "EARLY ONSET NEONATAL SEPSIS X" : before);
      EXPECT_FALSE(order.blnCancelled);
    });
  }
}

TEST_F(CaseRateDialogs, TheProcedureDialogWritesTheDescriptionOrAtBRAQTheUnits) {
  for (const char* site : {"DUJ", "BRAQ"}) {
    SCOPED_TRACE(site);
    gClientName = QLatin1String(site);
    inOrder([&](frmHBPSCaseRate& order) {
      ui::FlexGrid& icd = *order.mshflxICD;
      icd.setCurrentCell(2, 1);
      frmSpecificProcedure& dialog = ui::Forms::get<frmSpecificProcedure>();
      dialog.txtRVS->setText("54150");
      // Two spaces count as empty, so the first OK is refused.
      dialog.txtProcedure->setText("  ");
      ui::Modal::onNext(QStringLiteral("frmSpecificProcedure"), [](QWidget& w) {
        clickButton(w, "cmdOk");
        EXPECT_EQ(ui::MessageBox::last().text, "Please enter the Final RVS Description.");
        auto& d = static_cast<frmSpecificProcedure&>(w);
        d.txtProcedure->clear();
        QTest::keyClicks(d.txtProcedure, "circumcision");
        clickButton(w, "cmdOk");
      });
      dialog.showModal();
      const bool braq = QLatin1String(site) == QLatin1String("BRAQ");
      // At BRAQ the catalogue description in column 3 is kept and the typed text goes to column 4
      // in place of "12"; elsewhere column 3 takes it and column 4 keeps "12".
      EXPECT_EQ(icd.TextMatrix(2, 3), braq ? "CIRCUMCISION, USING CLAMP OR OTHER DEVICE" : "CIRCUMCISION");
      EXPECT_EQ(icd.TextMatrix(2, 4), braq ? "CIRCUMCISION" : "12");
    });
  }
}

TEST_F(CaseRateDialogs, CancelLeavesTheRowAndTellsTheOrder) {
  // With upper-casing disabled, "typed" stays in lower case in both dialogs.
  setUp("DisableAutoUCaseHBPS", "1");
  inOrder([](frmHBPSCaseRate& order) {
    ui::FlexGrid& icd = *order.mshflxICD;
    icd.setCurrentCell(1, 1);
    for (const char* name : {"frmSpecificDiagnosis", "frmSpecificProcedure"}) {
      SCOPED_TRACE(name);
      // Reset so that each dialog's Escape is shown to set the flag on its own.
      order.blnCancelled = false;
      ui::Modal::onNext(QLatin1String(name), [](QWidget& w) {
        auto* box = w.findChild<QLineEdit*>(w.objectName() == "frmSpecificDiagnosis" ? "txtFinal" : "txtProcedure");
        // Enabled by hand because the diagnosis box opens disabled until a pick.
        box->setEnabled(true);
        QTest::keyClicks(box, "typed");
        EXPECT_EQ(box->text(), "typed") << "the dialogs follow the setting";
        press(w, Qt::Key_Escape);
      });
      if (QLatin1String(name) == QLatin1String("frmSpecificDiagnosis"))
        ui::Forms::get<frmSpecificDiagnosis>().showModal();
      else
        ui::Forms::get<frmSpecificProcedure>().showModal();
      EXPECT_TRUE(order.blnCancelled);
      // Row 1 keeps an empty column 0 and its seeded description after both dialogs are cancelled.
      EXPECT_EQ(icd.TextMatrix(1, 0), "");
      EXPECT_EQ(icd.TextMatrix(1, 3), "BACTERIAL SEPSIS OF NEWBORN, UNSPECIFIED");
    }
  });
}

TEST_F(CaseRateDialogs, TheMessageWindowShowsItsTextUntilOK) {
  bool shown = false;
  ui::Modal::onNext(QStringLiteral("frmCustomMessage"), [&](QWidget& w) {
    shown = true;
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtMessage")->toPlainText(), "Tag a first case rate.");
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtMessage")->focusPolicy(), Qt::NoFocus);
    press(w, Qt::Key_Return);
  });
  QString text = "Tag a first case rate.";
  ShowCustomMessage(text);
  EXPECT_TRUE(shown);
  // Once OK closes it, no frmCustomMessage instance remains.
  EXPECT_EQ(ui::Forms::find<frmCustomMessage>(), nullptr);
}

}  // namespace
