// Both discharge sheets by keyboard alone: each opens with the focus where
// the nurse starts (the list to pick from, else the instructions, not the
// read-only boxes before them), Enter on the list opens the patient, Alt
// and a letter chooses each of the three tabs, and the plan shows a
// baby's whole name.
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <functional>

#include "chart/ChartTest.h"
#include "discharge/DischargeSteps.h"
#include "discharge/HomeCarePlanPage.h"
#include "discharge/frmDCRInstructionMedicationSheet.h"
#include "discharge/frmDCRInstructionMedicationSheetNew.h"
#include "hospitaldb/Codes.h"
#include "support/KeyWalk.h"
#include "ui/FlexGrid.h"

namespace {

class SheetKeys : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    listTwoBabies(conn());
    gClientName = QLatin1String(codes::site::kRIQ);
  }
  static void openStructured(bool forPatient, const QString& idNum,
                             const std::function<void(frmDCRInstructionMedicationSheetNew&)>& script) {
    openSheet<frmDCRInstructionMedicationSheetNew>("frmDCRInstructionMedicationSheetNew", forPatient, idNum, script);
  }
};

TEST_F(SheetKeys, EachSheetOpensWhereTheNurseStarts) {
  openStructured(false, QString(), [](frmDCRInstructionMedicationSheetNew& w) {
    ASSERT_EQ(focused(w), w.mshFlexDcrList) << "the list to pick from";
    const QString first = w.mshFlexDcrList->TextMatrix(1, 1);
    pressKey(w, Qt::Key_Return);
    EXPECT_EQ(w.tabDcr->currentIndex(), 1);
    EXPECT_EQ(w.txtIDnum->text(), first);
    EXPECT_EQ(focused(w), w.txtDCRInstructions);
  });
  openStructured(true, QStringLiteral("2612001"),
                 [](frmDCRInstructionMedicationSheetNew& w) { EXPECT_EQ(focused(w), w.txtDCRInstructions); });
  // The older sheet on the chart's patient, as the chart's button opens it.
  open("26-0001", "2612001");
  openSheet<frmDCRInstructionMedicationSheet>("frmDCRInstructionMedicationSheet", true, QString(),
                                              [](frmDCRInstructionMedicationSheet& w) {
                                                ASSERT_EQ(w.tabDcr->currentIndex(), 1);
                                                EXPECT_EQ(focused(w), w.txtDCRInstructions);
                                              });
}

TEST_F(SheetKeys, AltAndALetterChoosesEachTab) {
  openStructured(false, QString(), [](frmDCRInstructionMedicationSheetNew& w) {
    pickListed(w, QStringLiteral("2612001"));
    const struct {
      Qt::Key letter;
      int tab;
    } steps[] = {{Qt::Key_H, 2}, {Qt::Key_E, 1}, {Qt::Key_H, 2}, {Qt::Key_T, 0}};
    for (const auto& s : steps) {
      pressKey(w, s.letter, Qt::AltModifier);
      EXPECT_EQ(w.tabDcr->currentIndex(), s.tab) << QKeySequence(s.letter).toString().toStdString();
    }
  });
}

// Alt and a letter no control of the sheet marks types nothing into the
// instructions.
TEST_F(SheetKeys, AltAndALetterNoControlMarksTypesNothingIntoTheInstructions) {
  openStructured(true, QStringLiteral("2612001"), [](frmDCRInstructionMedicationSheetNew& w) {
    ASSERT_EQ(focused(w), w.txtDCRInstructions);
    w.txtDCRInstructions->setPlainText(QStringLiteral("bathe daily"));
    w.txtDCRInstructions->moveCursor(QTextCursor::End);
    for (const Qt::Key letter : {Qt::Key_S, Qt::Key_Q, Qt::Key_Z}) pressKey(w, letter, Qt::AltModifier);
    EXPECT_EQ(w.txtDCRInstructions->toPlainText(), "bathe daily");
  });
}

TEST_F(SheetKeys, ThePlanShowsTheWholeName) {
  openStructured(true, QStringLiteral("2612001"), [](frmDCRInstructionMedicationSheetNew& w) {
    w.tabDcr->setCurrentIndex(2);
    QApplication::processEvents();
    const QLineEdit& name = *w.plan->txtName;
    ASSERT_EQ(name.text(), "DELA CRUZ, BABY BOY SANTOS");
    EXPECT_LE(name.fontMetrics().horizontalAdvance(name.text()) + 8, name.width());
  });
}

}  // namespace
