/*
 * Drives the stock-monitoring and user-logs report windows through ui::Modal scripts, each
 * registered with onNext before showModal, because the shown window blocks until its script closes
 * it. captureSheet queues one more script, for the medication-sheet viewer that a successful view
 * opens, and copies its caption, report file, parameter values and rendered text into a Sheet that
 * the test checks once showModal returns. Every fixture derives from ReportTest, so the server
 * clock and settings are read and any print lands as a PDF in the test's own spool folder.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ReportTest.h"
#include "pharmacy/frmReportMedicationsheet.h"
#include "reports/Report.h"
#include "reports/frmStockMonitoring.h"
#include "reports/frmUserLogs.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

// What the medication-sheet viewer showed.
struct Sheet {
  QString caption;
  QString file;
  // One text per parameter field, in field order, so tests can check positions directly, such as
  // index 2 for the log letter.
  QStringList values;
  QString text;
};

// With print, the nurse also prints it from the viewer.
void captureSheet(Sheet& sheet, bool print = false) {
  // The script runs the next time the viewer is shown modally. Sheet is captured by reference, so
  // it must outlive the showModal that opens the viewer.
  ui::Modal::onNext("frmReportMedicationsheet", [&sheet, print](QWidget& w) {
    // The print happens before anything is read, while the viewer is still open.
    if (print) clickButton(w, "cmdPrint");
    auto& viewer = static_cast<frmReportMedicationsheet&>(w);
    sheet.caption = viewer.Caption();
    sheet.file = viewer.report()->fileName();
    for (int i = 0; i < viewer.report()->parameterFieldCount(); ++i) sheet.values.append(viewer.report()->valueText(i));
    // The report filled from the database, with its columns tab-separated, so tests can search for
    // a whole row as one string.
    sheet.text = viewer.report()->document(sqlConnection()).text();
  });
}

class StockMonitoring : public ReportTest {};

TEST_F(StockMonitoring, ViewWithoutARevenueAsksForOneAndStaysOpen) {
  bool open = false;
  ui::Modal::onNext("frmStockMonitoring", [&](QWidget& w) {
    // cmdBtn_0 views and cmdBtn_1 closes. With no revenue option ticked, viewing only shows the
    // notification, and open records that the window is still up before the close.
    clickButton(w, "cmdBtn_0");
    open = w.isVisible();
    clickButton(w, "cmdBtn_1");
  });
  ui::Forms::get<frmStockMonitoring>().showModal();
  EXPECT_TRUE(open);
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{QStringLiteral("Please select revenue to view stock monitoring."),
                                                      QStringLiteral("Notification"), ui::Icon::Information}));
  EXPECT_EQ(ui::Modal::shownLog(), QStringList{QStringLiteral("frmStockMonitoring")});
  // find returns null, so closing unloaded the form rather than hiding it.
  EXPECT_FALSE(ui::Forms::find<frmStockMonitoring>());
}

TEST_F(StockMonitoring, ViewPassesTheRevenueOfTheChosenOptionAndCloses) {
  struct Case {
    const char* option;
    const char* revenue;
    const char* row;
  };
  // The chosen option's revenue code is the report's only parameter, and row is a tab-separated
  // stock line expected in the rendered text.
  const Case cases[] = {{"optLocations_0", "FM", "M0003\tHEPATITIS B VACCINE 0.5ML\tVIAL\t22\t3\t19"},
                        {"optLocations_1", "FF", "S0001\tDIAPER NEWBORN\tPC\t304\t25\t279"}};
  for (const Case& c : cases) {
    Sheet sheet;
    captureSheet(sheet);
    ui::Modal::onNext("frmStockMonitoring", [&](QWidget& w) {
      // Both options start unticked on every showing, including the second case after the first
      // closed the form.
      EXPECT_FALSE(child<QRadioButton>(w, "optLocations_0")->isChecked());
      EXPECT_FALSE(child<QRadioButton>(w, "optLocations_1")->isChecked());
      child<QRadioButton>(w, c.option)->click();
      clickButton(w, "cmdBtn_0");
      EXPECT_FALSE(ui::Forms::find<frmStockMonitoring>()) << "the window closes once the report was viewed";
    });
    ui::Forms::get<frmStockMonitoring>().showModal();
    EXPECT_EQ(sheet.caption, QStringLiteral("Stocks Monitoring"));
    EXPECT_EQ(sheet.file, QStringLiteral("StockMonitoring.RPT"));
    EXPECT_EQ(sheet.values, QStringList{QLatin1String(c.revenue)});
    EXPECT_TRUE(sheet.text.contains(QLatin1String(c.row))) << sheet.text.toStdString();
  }
}

class UserLogs : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // Set after sign-in, so it becomes the report's first parameter, "26-0002".
    gHospNum = QStringLiteral("26-0002");
  }
  // Always 1 to 12 December 2026, which reach the report as 12/01/2026 and 12/12/2026.
  static void setPeriod(QWidget& w, const char* from, const char* to) {
    child<QDateEdit>(w, from)->setDate(QDate(2026, 12, 1));
    child<QDateEdit>(w, to)->setDate(QDate(2026, 12, 12));
  }
};

TEST_F(UserLogs, OpensOnTheServersDateInTheTransactionMode) {
  // With the server clock at 15 December, every picker opens on that date.
  conn().clock().set(QDateTime(QDate(2026, 12, 15), QTime(7, 0)));
  ui::Modal::onNext("frmUserLogs", [](QWidget& w) {
    for (const char* name : {"dtpStartDate", "dtpEndDate", "dtpStartUser", "dtpEndUser"})
      EXPECT_EQ(child<QDateEdit>(w, name)->date(), QDate(2026, 12, 15)) << name;
    EXPECT_TRUE(child<QRadioButton>(w, "Option1_0")->isChecked());
    EXPECT_TRUE(child<QGroupBox>(w, "fTransactions")->isVisibleTo(&w));
    auto* user = child<QGroupBox>(w, "fUser");
    EXPECT_FALSE(user->isEnabled());
    // fUser starts disabled and placed beyond the window's right edge; Option1_1 enables it, moves
    // it to where fTransactions stood, and hides that group.
    EXPECT_GE(user->x(), w.width());

    child<QRadioButton>(w, "Option1_1")->click();
    EXPECT_FALSE(child<QGroupBox>(w, "fTransactions")->isVisibleTo(&w));
    EXPECT_TRUE(user->isEnabled());
    EXPECT_EQ(user->x(), child<QGroupBox>(w, "fTransactions")->x());
  });
  ui::Forms::get<frmUserLogs>().showModal();
}

TEST_F(UserLogs, TransactionTypesMapToTheirLettersWhateverTheCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"Cancel Request", "A"},
      {"change diet", "B"},
      {"CHANGE HEIGHT AND WEIGHT", "C"},
      {"Edit Patient Profile", "D"},
      {"New Born Entry", "G"},
      {"Revoke Discharge Order", "E"},
      {"Revoke New Born Admission Request", "H"},
      {"Send Request", "F"},
      {"Change Room", ""},
  };
  // Matching ignores letter case. A type with no letter, such as Change Room, gives an empty
  // string.
  for (const auto& [type, letter] : cases)
    EXPECT_EQ(frmUserLogs::TransactionLetter(QLatin1String(type)), QLatin1String(letter)) << type;
}

TEST_F(UserLogs, ViewByTransactionPrintsThatKindOfLogRows) {
  Sheet sheet;
  captureSheet(sheet, true);
  ui::Modal::onNext("frmUserLogs", [](QWidget& w) {
    clickButton(w, "lblSearch");  // no type chosen yet
    auto* type = child<QComboBox>(w, "cboTransactions");
    type->setEditText(QStringLiteral("change diet"));
    setPeriod(w, "dtpStartDate", "dtpEndDate");
    // This search opens the viewer, whose script prints. The logs window stays open until
    // lblClose.
    clickButton(w, "lblSearch");
    EXPECT_TRUE(w.isVisible());
    clickButton(w, "lblClose");
  });
  ui::Forms::get<frmUserLogs>().showModal();
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::shown()[0].text, QStringLiteral("Please select transaction type."));
  EXPECT_EQ(sheet.caption, QStringLiteral("Nurse Log"));
  EXPECT_EQ(sheet.file, QStringLiteral("NurseLogs.RPT"));
  // In order: hospital number, address, log letter, start date, end date, and two fields that stay
  // empty in transaction mode. In employee mode the sixth holds the employee code.
  EXPECT_EQ(sheet.values, (QStringList{"26-0002", gAddress1, "B", "12/01/2026", "12/12/2026", "", ""}));
  EXPECT_TRUE(sheet.text.contains(QStringLiteral("Transaction\tCHANGE DIET")));
  EXPECT_TRUE(sheet.text.contains(QStringLiteral("2612001\tOLDDIET:FORMULA MILK")));
  EXPECT_TRUE(sheet.text.contains(QStringLiteral("2612002\tOLDDIET:BREASTFEEDING")));
  EXPECT_FALSE(sheet.text.contains(QStringLiteral("OLDH:"))) << "only the chosen kind";
  // Once the viewer has closed, no global report is left behind.
  EXPECT_FALSE(gReport);
  // Printed without a printer: the pages went to a PDF with the same rows.
  ASSERT_EQ(reports::printedReports().size(), 1);
  EXPECT_TRUE(QFile::exists(reports::printedReports()[0].destination));
  // One PDF in the spool folder shows the print went to a file rather than to a printer.
  EXPECT_EQ(spooled().size(), 1);
  EXPECT_TRUE(reports::printedReports()[0].text.contains(QStringLiteral("2612001\tOLDDIET:FORMULA MILK")));
}

TEST_F(UserLogs, ViewByEmployeeNeedsAnEmployeeAndPrintsTheirRows) {
  Sheet sheet;
  ui::Modal::onNext("frmUserLogs", [&](QWidget& w) {
    child<QRadioButton>(w, "Option1_1")->click();
    clickButton(w, "lblViewUser");  // nobody chosen
    // A picker closed without a choice empties the employee.
    ui::Modal::onNext("frmUser", [](QWidget& picker) { clickButton(picker, "cmdClose"); });
    // The picker closes without a choice, so the next lblViewUser again finds no employee. That
    // gives the second of the two identical messages checked below.
    clickButton(w, "cmdSearch");
    clickButton(w, "lblViewUser");
    ui::Modal::onNext("frmUser", [](QWidget& picker) {
      typeInto(picker, "txtEmployeeID", QStringLiteral("CLERK"));
      pressEnter(picker, "txtEmployeeID");
      // Enter in the ID box searches, and Enter on the grid picks its current row, which puts
      // CLERK into txtCode.
      pressEnter(picker, "grdUsers");
    });
    clickButton(w, "cmdSearch");
    EXPECT_EQ(child<QLineEdit>(w, "txtCode")->text(), QStringLiteral("CLERK"));
    setPeriod(w, "dtpStartUser", "dtpEndUser");
    // Queued only now, so neither refused view can use up the viewer script.
    captureSheet(sheet);
    clickButton(w, "lblViewUser");
    EXPECT_TRUE(child<QGroupBox>(w, "fUser")->isEnabled()) << "the user mode stays";
    clickButton(w, "lblClose");
  });
  ui::Forms::get<frmUserLogs>().showModal();
  ASSERT_EQ(ui::MessageBox::shown().size(), 2);
  for (const ui::ShownMessage& m : ui::MessageBox::shown())
    EXPECT_EQ(m, (ui::ShownMessage{QStringLiteral("Please select employee."), QStringLiteral("Notification"),
                                   ui::Icon::Information}));
  ASSERT_EQ(sheet.values.size(), 7);
  // V is the letter of employee mode, and index 5 holds the chosen employee code.
  EXPECT_EQ(sheet.values[2], QStringLiteral("V"));
  EXPECT_EQ(sheet.values[5], QStringLiteral("CLERK"));
  EXPECT_EQ(sheet.values[6], QString());
  EXPECT_TRUE(sheet.text.contains(QStringLiteral("Employee\tDELA CRUZ, JOSE")));
  EXPECT_TRUE(sheet.text.contains(QStringLiteral("OLDDIET:BREASTFEEDING"))) << sheet.text.toStdString();
  EXPECT_FALSE(sheet.text.contains(QStringLiteral("OLDDIET:FORMULA MILK"))) << "another nurse's row";
}

TEST_F(UserLogs, RequestsSentAndCancelledHaveTheirOwnLetters) {
  for (const auto& [type, row] : {std::pair{"Send Request", "SEND REQUEST: LB COMPLETE BLOOD COUNT"},
                                  std::pair{"Cancel Request", "CANCEL REQUEST: XR CHEST AP"}}) {
    Sheet sheet;
    captureSheet(sheet);
    // No lblClose here: the script ends once the view has run.
    ui::Modal::onNext("frmUserLogs", [type](QWidget& w) {
      child<QComboBox>(w, "cboTransactions")->setEditText(QLatin1String(type));
      setPeriod(w, "dtpStartDate", "dtpEndDate");
      clickButton(w, "lblSearch");
    });
    ui::Forms::get<frmUserLogs>().showModal();
    // Each request kind writes its own row text, so finding the row proves its letter chose that
    // kind.
    EXPECT_TRUE(sheet.text.contains(QLatin1String(row))) << type << "\n" << sheet.text.toStdString();
  }
}

}  // namespace
