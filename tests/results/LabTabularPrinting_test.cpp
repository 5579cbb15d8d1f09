// Printing the laboratory results from the tabular format as a nurse does
// it: "Print Tabular Format" at once, for a date range, or for one exam
// chosen in "Select Laboratory Exam"; the graph of an exam line; and what
// the nurse sees when a report cannot be opened.
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "components/clsCodeSearch.h"
#include "components/clsResults.h"
#include "hospitaldb/DemoHospital.h"
#include "pharmacy/frmReportMedicationsheet.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/frmReport.h"
#include "reports/frmReportViewer.h"
#include "results/ResultHooks.h"
#include "results/ResultPages.h"
#include "results/ResultsTest.h"
#include "results/frmSelectLabExam.h"
#include "support/KeyWalk.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using namespace hospitaldb;

// A report's values as given: "-" for a field given none.
QStringList given(const reports::Report& report) {
  QStringList out;
  for (int i = 0; i < report.parameterFieldCount(); ++i)
    out << (report.hasValue(i) ? report.value(i).toString() : QStringLiteral("-"));
  return out;
}

// What a print opened: the file, the viewer's title, the values of the
// report and of its two subreports, and whether the viewer was modal.
struct Printed {
  QString file;
  QString title;
  QStringList values;
  QStringList historical1;
  QStringList historical2;
  bool modal = false;
  bool overTheDialog = false;  // shown while the exam selection was still open

  static Printed of(reports::Report& report, const QString& title, bool modal) {
    return {report.fileName(),
            title,
            given(report),
            given(report.subreport(QStringLiteral("Historical1.rpt"))),
            given(report.subreport(QStringLiteral("Historical2.rpt"))),
            modal,
            ui::Forms::find<frmSelectLabExam>() != nullptr};
  }
};

const QDate kFrom(2026, 12, 10);
const QDate kTo(2026, 12, 12);
const QString kFromText = QStringLiteral("12/10/2026");
const QString kToText = QStringLiteral("12/12/2026");

class LabTabularPrinting : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    installResultHooks();
    gResultsBrowser = std::make_unique<clsResults>();
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->Connection = &conn();
    ASSERT_TRUE(reportsDir.isValid());
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
    ASSERT_TRUE(spool.isValid());
    reports::setSpoolFolder(spool.path());
    gAllowReportPrint = true;
  }
  void TearDown() override {
    Chart::TearDown();
    gCodeSearch.reset();
    reports::setProgramFolder(QString());
    reports::setSpoolFolder(QString());
  }

  // The station setup's two switches, as the hospital keeps them.
  void switches(bool historical, bool selection) {
    for (const auto& [key, on] : {std::pair{"HistoricalUseLabFormat", historical}, {"LabTabularSelection", selection}})
      conn().execute("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = ?", {on ? "1" : "0", key});
    Parameters().LoadParameters();
  }

  // The demo patient's chart on the laboratory sub-tab, the tabular format
  // shown, the header boxes as the test gives them.
  frmFinal& openTabular() {
    gReloadLaboratory = true;
    frmFinal& chart = open(demo::kLabTabularHospNum, demo::kLabTabularPatient, frmFinal::kResults);
    child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kLaboratory);
    ResultPages::of(chart).cmdTabular->click();
    EXPECT_TRUE(ResultPages::of(chart).cmdPrintTab->isEnabled());
    return chart;
  }

  static void dates(QWidget& prompt) {
    child<QDateEdit>(prompt, "dtpFrom")->setDate(kFrom);
    child<QDateEdit>(prompt, "dtpTo")->setDate(kTo);
    clickButton(prompt, "cmdOption_0");
  }

  // Clicks Print and says what was shown: a new modeless viewer, or the
  // modal one that the dialog's View opens (expected when `modal`).
  std::optional<Printed> print(frmFinal& chart, bool modal = false) {
    std::optional<Printed> seen;
    if (modal)
      ui::Modal::onNext("frmReportMedicationsheet", [&seen](QWidget& w) {
        auto& sheet = static_cast<frmReportMedicationsheet&>(w);
        seen = Printed::of(*sheet.report(), sheet.Caption(), true);
      });
    const qsizetype before = viewers().size();
    clickButton(chart, "cmdPrintTab");
    if (seen || viewers().size() == before) return seen;
    frmReportViewer& viewer = *viewers().last();
    return Printed::of(*viewer.report(), viewer.Caption(), false);
  }

  static int rowOf(const ui::FlexGrid& grid, const char* name) {
    for (int r = 1; r < grid.Rows(); ++r)
      if (grid.TextMatrix(r, 0) == QLatin1String(name)) return r;
    ADD_FAILURE() << "no line " << name;
    return 0;
  }
  static void clickLine(ui::FlexGrid& grid, int row) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, 0)).center());
  }

  QTemporaryDir reportsDir;
  QTemporaryDir spool;
};

// The three paths, each with the header boxes' values trimmed, three empty
// texts before the blood type (here empty too), and the subreports given
// three values by the print for a range, four (the exam code last) by the
// dialog.
TEST_F(LabTabularPrinting, EachPathOpensItsReportWithItsValuesAndTitle) {
  const QStringList nine = {"26-0002", "REYES, BABY GIRL GARCIA", "F", "4 days", "SANTOS, MARIA", "", "", "", ""};
  const struct {
    const char* path;
    bool historical;
    bool selection;
    const char* file;
    const char* title;
    QStringList subreport;
    bool modal;
  } cases[] = {
      {"at once", false, true, "LabResultPrinting-Tabular.rpt", "LABORATORY Result", {"-", "-", "-", "-"}, false},
      {"for a range",
       true,
       false,
       "LabResultPrinting-Tabular.rpt",
       "LABORATORY Tabular Result",
       {"26-0002", kFromText, kToText, "-"},
       false},
      {"for every exam",
       true,
       true,
       "LabResultPrinting-Tabular.rpt",
       "LABORATORY Tabular Result",
       {"26-0002", kFromText, kToText, ""},
       true},
  };
  frmFinal& chart = openTabular();
  child<QLineEdit>(chart, "txtPno")->setText(" 26-0002 ");
  child<QLineEdit>(chart, "txtPatient")->setText("REYES, BABY GIRL GARCIA ");
  child<QLineEdit>(chart, "txtSex")->setText(" F");
  child<QLineEdit>(chart, "txtAge")->setText(" 4 days ");
  child<QLineEdit>(chart, "txtDoctor2")->setText("SANTOS, MARIA ");
  child<QLineEdit>(chart, "txtBloodType")->setText("   ");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    switches(c.historical, c.selection);
    ui::Modal::clear();
    if (c.historical) ui::Modal::onNext("frmReport", dates);
    if (c.selection && c.historical) {
      ui::Modal::onNext("frmSelectLabExam", [](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), "Select Laboratory Exam");
        clickButton(w, "cmdView");
      });
    }
    const std::optional<Printed> printed = print(chart, c.modal);
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->file, QLatin1String(c.file));
    EXPECT_EQ(printed->title, QLatin1String(c.title));
    EXPECT_EQ(printed->values, nine);
    EXPECT_EQ(printed->historical1, c.subreport);
    EXPECT_EQ(printed->historical2, c.subreport);
    EXPECT_EQ(printed->modal, c.modal);
    const QStringList shown = ui::Modal::shownLog();
    EXPECT_EQ(shown.contains("frmReport"), c.historical);
    if (c.historical) {
      EXPECT_EQ(ui::Forms::find<frmReport>(), nullptr);
    }
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    EXPECT_EQ(ui::Forms::find<frmSelectLabExam>(), nullptr) << "unloaded once it closed";
  }
}

// The prompt's caption, and the report's pages: the patient, the results by
// section, and the range's results and first and last values.
TEST_F(LabTabularPrinting, TheHistoricalPrintShowsTheRangeByDateAndEachExamsFirstAndLast) {
  switches(true, false);
  frmFinal& chart = openTabular();
  QString caption;
  ui::Modal::onNext("frmReport", [&caption](QWidget& w) {
    caption = w.windowTitle();
    dates(w);
  });
  ASSERT_TRUE(print(chart));
  EXPECT_EQ(caption, "Enter Report Date for Historical Laboratory Result");
  const QString text = viewers().last()->report()->document(conn()).text();
  for (const char* shown : {"LABORATORY RESULTS", "Results by Date", "Each Exam's First and Last Result", "12/10/2026",
                            "TOTAL BILIRUBIN", "every exam", "15.1", "10.4", "BLOOD BANK"})
    EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
  // The range starts on the 10th: the first day's hematocrit of 0.53 is in
  // the whole record above, the range has only the 11th's 0.51 as both first
  // and last.
  const QString range = text.mid(text.indexOf("Results by Date"));
  EXPECT_FALSE(range.contains("0.53"));
  EXPECT_TRUE(range.contains("0.51"));
}

// A prompt closed without dates, Cancel in the dialog, No to the graph:
// nothing printed and nothing said.
TEST_F(LabTabularPrinting, ClosingWithoutChoosingPrintsNothingAndSaysNothing) {
  frmFinal& chart = openTabular();
  switches(true, true);
  ui::Modal::onNext("frmReport", [](QWidget& w) { clickButton(w, "cmdOption_1"); });
  EXPECT_FALSE(print(chart));
  ui::Modal::onNext("frmReport", dates);
  ui::Modal::onNext("frmSelectLabExam", [](QWidget& w) { pressKey(w, Qt::Key_C, Qt::AltModifier); });
  EXPECT_FALSE(print(chart));
  EXPECT_EQ(ui::Forms::find<frmSelectLabExam>(), nullptr);

  ui::FlexGrid& grid = *ResultPages::of(chart).mshflexLabTabular;
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  clickLine(grid, rowOf(grid, " TOTAL BILIRUBIN"));
  EXPECT_EQ(ui::MessageBox::last().text, "View Graph?");
  EXPECT_TRUE(viewers().isEmpty());
  EXPECT_FALSE(gReport && gReport->fileName().contains("Graph"));
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
}

// A section heading and an exam without a normal value ask nothing; an exam
// line with one asks, and Yes opens its graph for the admission; Return on
// the line asks as a click does, the arrow keys do not.
TEST_F(LabTabularPrinting, AnExamLineWithANormalValueOffersItsGraph) {
  frmFinal& chart = openTabular();
  ui::FlexGrid& grid = *ResultPages::of(chart).mshflexLabTabular;
  for (const char* silent : {"BLOOD BANK", " BLOOD TYPING", "BLOOD CHEMISTRY"}) {
    clickLine(grid, rowOf(grid, silent));
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << silent;
  }
  QTest::keyClick(&grid, Qt::Key_Down);
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "the arrow keys ask nothing";

  child<QLineEdit>(chart, "txtId")->setText(QStringLiteral(" %1 ").arg(demo::kLabTabularPatient));
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  clickLine(grid, rowOf(grid, " TOTAL BILIRUBIN"));
  const ui::ShownMessage asked = ui::MessageBox::last();
  EXPECT_EQ(asked.text, "View Graph?");
  EXPECT_EQ(asked.title, "Confirmation");
  EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(asked.icon, ui::Icon::None);
  ASSERT_EQ(viewers().size(), 1);
  frmReportViewer& viewer = *viewers()[0];
  EXPECT_EQ(viewer.report()->fileName(), "LaboratoryResult_InTabularFormat_Graph.rpt");
  EXPECT_EQ(given(*viewer.report()), QStringList({demo::kLabTabularPatient, "21"}));
  const reports::Document& doc = viewer.report()->document(conn());
  const auto graph = std::find_if(doc.blocks().begin(), doc.blocks().end(),
                                  [](const reports::Block& b) { return b.kind == reports::Block::Kind::Graph; });
  ASSERT_NE(graph, doc.blocks().end());
  QStringList values;
  for (const reports::GraphPoint& p : graph->points) values << p.yText;
  EXPECT_TRUE(values.size() >= 3 && values.contains("15.1") && values.contains("12.9") && values.contains("10.4"))
      << values.join(", ").toStdString();
  ASSERT_TRUE(graph->band);
  EXPECT_EQ(graph->band->low, 1.0);
  EXPECT_EQ(graph->band->high, 12.0);

  grid.setFocus();
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  QTest::keyClick(&grid, Qt::Key_Return);
  EXPECT_EQ(ui::MessageBox::shown().size(), 2) << "Return asks as a click does";
}

TEST_F(LabTabularPrinting, TheDialogOpensOnAllExamsAndPicksOneExamToPrint) {
  switches(true, true);
  frmFinal& chart = openTabular();
  ui::Modal::onNext("frmReport", dates);
  ui::Modal::onNext("frmSelectLabExam", [](QWidget& w) {
    auto* all = child<QCheckBox>(w, "chkAllExams");
    auto* code = child<QLineEdit>(w, "txtCode");
    auto* name = child<QLineEdit>(w, "txtExam");
    auto* search = child<QToolButton>(w, "cmdSearchExam");
    EXPECT_EQ(all->text(), "View All Exams");
    EXPECT_TRUE(all->isChecked());
    EXPECT_EQ(child<QWidget>(w, "Label1_0")->property("text").toString(), "Exam Code: ");
    EXPECT_EQ(child<QWidget>(w, "Label1_1")->property("text").toString(), "Exam Name: ");
    for (QWidget* box : {static_cast<QWidget*>(code), static_cast<QWidget*>(name), static_cast<QWidget*>(search)})
      EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_TRUE(code->text().isEmpty() && name->text().isEmpty());
    EXPECT_EQ(child<QPushButton>(w, "cmdView")->text(), "&View");
    EXPECT_EQ(child<QPushButton>(w, "cmdCancel")->text(), "&Cancel");
    EXPECT_EQ(focused(w)->objectName(), "cmdView") << "View is first";
    EXPECT_EQ(tabWalk(w, child<QWidget>(w, "cmdView")), QStringList({"cmdView", "cmdCancel", "chkAllExams"}));

    // Untick, search by Alt+S, pick.
    all->setFocus();
    QTest::keyClick(all, Qt::Key_Space);
    EXPECT_FALSE(all->isChecked());
    EXPECT_TRUE(code->isEnabled() && name->isEnabled() && search->isEnabled());
    QTest::keyClicks(code, "  BILIRUBIN T");
    ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) {
      EXPECT_EQ(child<QLineEdit>(picker, "txtSearch")->text(), "BILIRUBIN T") << "searched trimmed";
      clickButton(picker, "cmdSelect");
    });
    pressKey(w, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(code->text(), "21");
    EXPECT_EQ(name->text(), "BILIRUBIN TOTAL");

    // Ticked again: the code emptied, the name kept but greyed.
    QTest::keyClick(all, Qt::Key_Space);
    EXPECT_TRUE(code->text().isEmpty());
    EXPECT_EQ(name->text(), "BILIRUBIN TOTAL");
    EXPECT_FALSE(name->isEnabled());
    // Untick and pick again for the print.
    QTest::keyClick(all, Qt::Key_Space);
    ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) { clickButton(picker, "cmdSelect"); });
    code->setFocus();
    QTest::keyClicks(code, "21");
    pressKey(w, Qt::Key_F3);
    EXPECT_EQ(code->text(), "21");
    pressKey(w, Qt::Key_V, Qt::AltModifier);
  });
  const std::optional<Printed> printed = print(chart, true);
  ASSERT_TRUE(printed);
  EXPECT_TRUE(printed->modal);
  EXPECT_TRUE(printed->overTheDialog);
  EXPECT_EQ(ui::Forms::find<frmSelectLabExam>(), nullptr) << "closed once the viewer was";
  EXPECT_EQ(printed->historical1, QStringList({demo::kLabTabularHospNum, kFromText, kToText, "21"}));
  EXPECT_EQ(printed->historical2, printed->historical1);
}

// A code typed with blanks is searched trimmed, but goes to the subreports
// as typed when no search was made; an empty unticked code goes as empty.
TEST_F(LabTabularPrinting, ATypedCodeReachesTheSubreportsAsTyped) {
  switches(true, true);
  frmFinal& chart = openTabular();
  for (const char* typed : {" 21 ", ""}) {
    SCOPED_TRACE(typed);
    ui::Modal::onNext("frmReport", dates);
    ui::Modal::onNext("frmSelectLabExam", [typed](QWidget& w) {
      clickButton(w, "chkAllExams");
      QTest::keyClicks(child<QLineEdit>(w, "txtCode"), QLatin1String(typed));
      clickButton(w, "cmdView");
    });
    const std::optional<Printed> printed = print(chart, true);
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->historical1.value(3), QLatin1String(typed));
    EXPECT_EQ(printed->historical2.value(3), QLatin1String(typed));
  }
}

// A report file that is not there: each handler tells the nurse, and the
// dialog stays open after its View failed (Cancel then closes it).
TEST_F(LabTabularPrinting, AMissingReportFileIsShownAndTheDialogStaysOpen) {
  frmFinal& chart = openTabular();
  reports::setProgramFolder(reportsDir.path());  // no report in it
  switches(false, false);
  EXPECT_FALSE(print(chart));
  EXPECT_TRUE(notified("LabResultPrinting-Tabular.rpt"));

  ui::MessageBox::clearShown();
  switches(true, false);
  ui::Modal::onNext("frmReport", dates);
  EXPECT_FALSE(print(chart));
  EXPECT_TRUE(notified("LabResultPrinting-Tabular.RPT"));

  ui::MessageBox::clearShown();
  ui::FlexGrid& grid = *ResultPages::of(chart).mshflexLabTabular;
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  clickLine(grid, rowOf(grid, " TOTAL BILIRUBIN"));
  ASSERT_EQ(ui::MessageBox::shown().size(), 2);
  EXPECT_TRUE(ui::MessageBox::shown()[1].text.contains("LaboratoryResult_InTabularFormat_Graph.rpt"));
  EXPECT_TRUE(viewers().isEmpty());

  ui::MessageBox::clearShown();
  switches(true, true);
  bool stayed = false;
  ui::Modal::onNext("frmReport", dates);
  ui::Modal::onNext("frmSelectLabExam", [&stayed](QWidget& w) {
    clickButton(w, "cmdView");
    EXPECT_TRUE(notified("LabResultPrinting-Tabular.RPT"));
    stayed = w.isVisible() && ui::Forms::find<frmSelectLabExam>() == &w;
    clickButton(w, "cmdCancel");
  });
  EXPECT_FALSE(print(chart));
  EXPECT_TRUE(stayed);
}

}  // namespace
