// The laboratory request form: what the chart's form after a save and the
// reprint stage and print, position by position; the transplant and
// dialysis words; the print group; the form of a save made through the
// real save, with and without a laboratory batch reference.
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <tuple>

#include "chart/frmFinal.h"
#include "core/clsParameters.h"
#include "orders/LabRequestForm.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/OrdersTab.h"
#include "orders/OrdersTabTest.h"
#include "orders/SaveRequests.h"
#include "orders/modOrderQueries.h"
#include "reports/Report.h"
#include "reports/ReportTest.h"
#include "reports/frmReportViewer.h"
#include "reports/modReport.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

// The one save time shared by logged requests, built batches and the expected RequestDate and
// print group values.
const QDateTime kSavedAt(QDate(2026, 12, 12), QTime(9, 30, 0));

class LabRequestForm : public OrdersTab, protected ReportSurroundings {
 protected:
  void SetUp() override {
    OrdersTab::SetUp();
    setUpReports();
  }
  void TearDown() override {
    OrdersTab::TearDown();
    tearDownReports();
  }

  // Every staged row, each as its twelve values.
  QList<QStringList> staged() {
    QList<QStringList> rows;
    // The select order fixes the value positions the cases count from 1. Value 6 is RequestedBy, 7
    // Stat, 8 AccountNum, 10 DoctorID and 11 RequestDate. Ordering by FormRow returns rows in
    // staging order.
    const db::Recordset rs = conn().query(QStringLiteral(
        "SELECT FormKind, ExamID, SpecimenID, StagedBy, SectionID, RequestedBy, Stat, AccountNum, RequestNum, "
        "DoctorID, RequestDate, UserID FROM LABORATORY..tbLabRequestForm ORDER BY FormRow"));
    for (const db::Row& r : rs) {
      QStringList values;
      for (int c = 0; c < 12; ++c) values << r[c].toString();
      rows << values;
    }
    return rows;
  }
  // A NULL PRINTGROUP converts to an empty string, which is what the reprint case expects.
  QString printGroup(int requestNum) {
    return conn()
        .query(QStringLiteral("SELECT PRINTGROUP FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
               {requestNum})
        .firstValue(QStringLiteral("PRINTGROUP"))
        .toString();
  }
  // A laboratory request as a save writes it.
  void logRequest(int requestNum, const char* idNum, const char* code, const char* stat, const QDateTime& when) {
    conn().execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, "
                                  "ItemID, Description, Quantity, RequestDate, RecordStatus, UserID, StationID, "
                                  "SectionID, Stat, SpecimenID) VALUES (?, ?, 'LB', ?, 'EXAM', 1, ?, '', 'NURSE', "
                                  "'TAV', 'HE', ?, '')"),
                   {requestNum, idNum, code, when, stat});
  }
  // Reloads the parameters after the update so that code reading Parameters() sees the new value.
  void setSetup(const char* key, const char* value) {
    conn().execute(QStringLiteral("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = ?"), {value, key});
    Parameters().LoadParameters();
  }
  // The report viewer forms currently loaded. A save with laboratory orders should leave one; Esc
  // or a form with nothing to print should leave none.
  static QList<frmReportViewer*> viewers() {
    QList<frmReportViewer*> list;
    for (QWidget* w : ui::Forms::loaded())
      if (auto* v = qobject_cast<frmReportViewer*>(w)) list.append(v);
    return list;
  }
  static QStringList texts(const QVariantList& values) {
    QStringList out;
    for (const QVariant& v : values) out << v.toString();
    return out;
  }
  // Value text of each parameter field of the open report, or an empty list when gReport is null.
  static QStringList openReportValues() {
    QStringList values;
    if (gReport)
      for (int i = 0; i < gReport->parameterFieldCount(); ++i) values << gReport->valueText(i);
    return values;
  }
};

// Two exams, a STAT blood count and a routine bilirubin, with a distinct
// value in every place a caller could take one from.
LabFormBatch twoExams(LabFormCaller caller) {
  LabFormBatch b;
  b.caller = caller;
  b.userId = QStringLiteral("NURSE");
  b.hospNum = QStringLiteral("26-0001");
  b.idNum = QStringLiteral("2612001");
  b.patientName = QStringLiteral("SANTOS, BABY GIRL");
  b.age = QStringLiteral("2 days");
  b.sex = QStringLiteral("F");
  b.room = QStringLiteral("NB-101");
  b.accommodation = QStringLiteral("NURSERY WARD");
  // The accounts and the reference are padded, so the trimmed values expected in the staged rows
  // and the report prove that staging trims them.
  b.admissionAccount = QStringLiteral(" ADM-77 ");
  b.patientAccount = QStringLiteral(" PAT-55 ");
  b.requestingDoctorCode = QStringLiteral("D002");
  b.requestingDoctorName = QStringLiteral("LIM, GRACE");
  b.attendingDoctorCode = QStringLiteral("D003");
  b.attendingDoctorName = QStringLiteral("SANTOS, MIGUEL");
  b.savedAt = kSavedAt;
  b.transplantID = QStringLiteral("1");
  b.dialysisID = QStringLiteral("2");
  b.referenceNo = QStringLiteral(" LB-0042 ");
  b.printGroup = QStringLiteral("GROUP-1");
  // Each exam gives request number, exam code, specimen, section, stat flag, ProcessBy and request
  // date. STAT comes first and routine second, so a heading taken from the last exam reads
  // ROUTINE.
  b.exams = {{"9301", "12", "WB", "HE", "Y", "MEDTECH A", QDateTime(QDate(2026, 12, 11), QTime(6, 0))},
             {"9302", "21", "SER", "CH", "N", "MEDTECH B", QDateTime(QDate(2026, 12, 11), QTime(7, 15, 5))}};
  return b;
}

TEST_F(LabRequestForm, EachCallerStagesAndPrintsItsOwnValues) {
  // The requests the two exams refer to, so the chart save has rows on which to stamp its print
  // group.
  logRequest(9301, "2612001", "12", "Y", kSavedAt);
  logRequest(9302, "2612001", "21", "N", kSavedAt);
  // These globals supply the first two report values.
  gAddress1 = QStringLiteral("12 Mabini Street");
  gPhoneNum = QStringLiteral("8123-4567");
  struct Case {
    LabFormCaller caller;
    QList<QStringList> rows;
    QStringList report;
    QString caption;
    QString groupAfter;  // the requests' print group after the staging
  };
  const Case cases[] = {
      {LabFormCaller::ChartSave,
       // Value 6 the user, 7 each exam's flag, 8 the admission's account,
       // 10 the requesting doctor, 11 the save's time.
       {{"NS", "12", "WB", "NURSE", "HE", "NURSE", "Y", "ADM-77", "9301", "D002", "2026-12-12 09:30:00", "NURSE"},
        {"NS", "21", "SER", "NURSE", "CH", "NURSE", "N", "ADM-77", "9302", "D002", "2026-12-12 09:30:00", "NURSE"}},
       {"12 Mabini Street", "8123-4567", "26-0001", "2612001", "SANTOS, BABY GIRL", "2 days", "F", "NB-101",
        "NURSERY WARD", "LB-0042", "", "ROUTINE", "Transplant", "Post-Dialysis", "LIM, GRACE", "In-Patient", "NURSE",
        "CH"},
       "LABORATORY REQUEST FORM",
       "GROUP-1"},
      {LabFormCaller::Reprint,
       // Value 6 the exam's ProcessBy, 7 the first exam's flag on every
       // row, 8 the patient record's account, 10 the attending doctor, 11
       // the exam's request date; the marker "D" as value 19.
       {{"NS", "12", "WB", "NURSE", "HE", "MEDTECH A", "Y", "PAT-55", "9301", "D003", "2026-12-11 06:00:00", "NURSE"},
        {"NS", "21", "SER", "NURSE", "CH", "MEDTECH B", "Y", "PAT-55", "9302", "D003", "2026-12-11 07:15:05", "NURSE"}},
       {"12 Mabini Street", "8123-4567", "26-0001", "2612001", "SANTOS, BABY GIRL", "2 days", "F", "NB-101",
        "NURSERY WARD", "LB-0042", "", "STAT", "Transplant", "Post-Dialysis", "SANTOS, MIGUEL", "In-Patient", "NURSE",
        "CH", "D"},
       "REPRINT LABORATORY REQUEST FORM",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(LabFormCaption(c.caller).toStdString());
    // Print groups are cleared before each case, so the reprint's empty group cannot be the chart
    // save's stamp left over.
    conn().execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET PRINTGROUP = NULL"));
    const LabFormBatch batch = twoExams(c.caller);
    StageLabForm(batch);
    EXPECT_EQ(staged(), c.rows);
    // The chart save heads ROUTINE because the last staged exam has Stat N. The reprint copies the
    // first exam's Y onto every row and heads STAT.
    EXPECT_EQ(texts(LabFormReportValues(batch)), c.report);
    EXPECT_EQ(LabFormCaption(c.caller), c.caption);
    // The reprint reads print groups and never writes one.
    EXPECT_EQ(printGroup(9301), c.groupAfter);
    EXPECT_EQ(printGroup(9302), c.groupAfter);
  }
}

TEST_F(LabRequestForm, TheWordsComeFromEachStagingsOwnIdentifiers) {
  struct Case {
    const char* transplant;
    const char* dialysis;
    const char* transplantWord;
    const char* dialysisWord;
  };
  // In this order: an identifier without a word follows a staging that
  // had words, and must not print them for the next patient.
  const Case cases[] = {
      {"1", "2", "Transplant", "Post-Dialysis"},
      {"0", "1", "Non_Transplant", "Pre-Dialysis"},
      {" 0 ", "0", "Non_Transplant", "None"},
      {"1", "3", "Transplant", ""},
      {"", "", "", ""},
      {"2", "1", "", "Pre-Dialysis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.transplant) + "/" + c.dialysis);
    LabFormBatch batch = twoExams(LabFormCaller::ChartSave);
    // Identifiers are trimmed, so " 0 " reads as 0. Report values 12 and 13 (from 0) hold the
    // words. An identifier without a word, such as transplant 2 or dialysis 3, gives an empty
    // word.
    batch.transplantID = QLatin1String(c.transplant);
    batch.dialysisID = QLatin1String(c.dialysis);
    StageLabForm(batch);
    const QStringList values = texts(LabFormReportValues(batch));
    EXPECT_EQ(values[12], QLatin1String(c.transplantWord));
    EXPECT_EQ(values[13], QLatin1String(c.dialysisWord));
  }
}

TEST_F(LabRequestForm, TheDoctorNameIsTheMasterFilesNameOfTheCode) {
  // The lookup trims and ignores case, so " d002 " finds D002. An unknown or empty code gives a
  // null string.
  EXPECT_EQ(LabFormDoctorName(QStringLiteral(" d002 ")), QStringLiteral("LIM, GRACE"));
  EXPECT_EQ(LabFormDoctorName(QStringLiteral("D999")), QString());
  EXPECT_EQ(LabFormDoctorName(QString()), QString());
}

// The form of a real save: the chart's grid with a STAT and a routine
// laboratory order, sent with direct laboratory charging off, after an
// earlier save had left a reference number behind.
class LabFormOfASave : public LabRequestForm {
 protected:
  void SetUp() override {
    LabRequestForm::SetUp();
    conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsLBDirectCharging = 0"));
  }
  // The orders tab made afresh (its settings read again), the two orders
  // entered and sent.
  void saveTwoLabOrders(frmFinal& chart) {
    // Run on each call, so a second save in the same test picks up changed settings such as
    // TAVOShowReprintLab.
    Form_Initialize(chart);
    OrdersGrid grid(*OrdersPage::of(chart).mshflexOrders);
    // A STAT blood count in section HE, then a routine bilirubin in CH. Specimen "0" reaches the
    // staged row as SpecimenID.
    for (const auto& [code, stat, section] : {std::tuple{"12", "Y", "HE"}, std::tuple{"21", "N", "CH"}}) {
      OrderRow row;
      row[OrderRow::DEPT] = QStringLiteral("LB");
      row[OrderRow::CODE] = QLatin1String(code);
      row[OrderRow::DESCRIPTION] = QStringLiteral("EXAM ") + QLatin1String(code);
      row[OrderRow::QTY] = QStringLiteral("1");
      row[OrderRow::AMOUNT] = QStringLiteral("350");
      row[OrderRow::SECTION] = QLatin1String(section);
      row[OrderRow::STAT] = QLatin1String(stat);
      row[OrderRow::SPECIMEN] = QStringLiteral("0");
      grid.Add(row);
    }
    gValidatedUserID = QStringLiteral("NURSE");
    // A stale reference that PrintsThisSavesRequestsAndNoEarlierBatch proves never reaches report
    // value 9.
    gLastReferenceNo = QStringLiteral("LB-0001");  // an earlier save's batch
    EXPECT_TRUE(Save_Requests(chart, QStringLiteral("NURSE"), {QStringLiteral("D002"), QStringLiteral("LIM, GRACE")}));
  }
  // The requests the save just wrote, in order.
  QStringList savedRequestNums() {
    QStringList nums;
    // Only this patient's requests stamped with the save time are counted, ordered by number, so
    // nums[0] goes with the blood count staged first.
    for (const db::Row& r : conn().query(QStringLiteral("SELECT RequestNum FROM STATION..tbNurseCommunicationFile "
                                                        "WHERE IDNum = '2612001' AND RequestDate = ? "
                                                        "ORDER BY RequestNum"),
                                         {kSavedAt}))
      nums << r[0].toString();
    return nums;
  }
};

TEST_F(LabFormOfASave, PrintsThisSavesRequestsAndNoEarlierBatch) {
  saveTwoLabOrders(openChart());
  const QStringList nums = savedRequestNums();
  ASSERT_EQ(nums.size(), 2);
  const QList<QStringList> rows = staged();
  ASSERT_EQ(rows.size(), 2);
  // The staged account comes from the open admission's account, trimmed, not from any value the
  // test sets.
  const QString account = gPatientSearch->Admission().Account().AccountNumber.trimmed();
  EXPECT_FALSE(account.isEmpty());
  EXPECT_EQ(rows[0], (QStringList{"NS", "12", "0", "NURSE", "HE", "NURSE", "Y", account, nums[0], "D002",
                                  "2026-12-12 09:30:00", "NURSE"}));
  EXPECT_EQ(rows[1][1], "21");
  EXPECT_EQ(rows[1][6], "N");
  EXPECT_EQ(rows[1][8], nums[1]);

  ASSERT_EQ(viewers().size(), 1);
  EXPECT_EQ(viewers()[0]->Caption(), QStringLiteral("LABORATORY REQUEST FORM"));
  const QStringList values = openReportValues();
  ASSERT_EQ(values.size(), 19);  // the template's fields; the chart sends eighteen
  EXPECT_EQ(values.mid(2, 2), (QStringList{"26-0001", "2612001"}));
  EXPECT_EQ(values[9], QString()) << "this save made no batch: never the earlier save's reference";
  EXPECT_EQ(values[11], "ROUTINE") << "the heading follows the exam staged last";
  EXPECT_EQ(values[14], "LIM, GRACE");
  EXPECT_EQ(values[16], "NURSE");
  EXPECT_EQ(values[17], "CH");
  EXPECT_EQ(values[18], QString());
  // The rendered text shows the catalog name beside the request number and code, separated by
  // tabs, although the grid's description was "EXAM 12".
  const QString text = gReport->document(conn()).text();
  EXPECT_TRUE(text.contains(nums[0] + QStringLiteral("\t12\tCOMPLETE BLOOD COUNT"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("BILIRUBIN TOTAL")));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());

  // The nurse prints it from the viewer: a PDF without a printer.
  clickButton(*viewers()[0], "cmdPrint");
  EXPECT_EQ(spooled().size(), 1);
}

// The form closed by Esc: the chart the nurse saved from comes back to
// the front, maximised as she had it, not the window opened before it.
TEST_F(LabFormOfASave, EscOnTheFormBringsBackTheChartAsItWas) {
  // A real main window with an MDI area, shown and exposed, so activation and the maximised state
  // behave as they do on screen.
  QMainWindow main;
  auto* area = new QMdiArea;
  main.setCentralWidget(area);
  main.resize(1366, 698);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ui::Forms::setMdiArea(area);
  // An earlier child form. After Esc it must not be the one that becomes active.
  auto& older = ui::Forms::create<ui::Form>();
  older.setObjectName(QStringLiteral("frmSearch"));
  older.showChild();
  frmFinal& chart = openChart();
  // The chart must be maximised before the save, so the final check shows that the state survived
  // the viewer.
  ASSERT_TRUE(QTest::qWaitFor([&chart] { return chart.subWindow()->isMaximized(); }));

  saveTwoLabOrders(chart);
  ASSERT_EQ(viewers().size(), 1);
  frmReportViewer* form = viewers()[0];
  ASSERT_EQ(area->activeSubWindow(), form->subWindow());
  // The key goes to the focused widget when there is one, as a real keypress would.
  QTest::keyClick(form->focusWidget() ? form->focusWidget() : form, Qt::Key_Escape);
  EXPECT_TRUE(viewers().isEmpty());
  EXPECT_EQ(area->activeSubWindow(), chart.subWindow());
  EXPECT_TRUE(chart.subWindow()->isMaximized());
}

TEST_F(LabFormOfASave, StampsThePrintGroupOnlyWhileReprintsAreOffered) {
  frmFinal& chart = openChart();
  // Off first, then on, in one chart. Each round's requests are deleted and its viewers unloaded,
  // so the next round finds only its own requests.
  for (const char* on : {"0", "1"}) {
    SCOPED_TRACE(on);
    setSetup("TAVOShowReprintLab", on);
    saveTwoLabOrders(chart);
    // With reprints offered, the group is the patient's ID, the user and the save time run
    // together; with them off, no group is written.
    const QString expected = *on == '1' ? QStringLiteral("2612001NURSE12/12/2026 9:30:00 AM") : QString();
    for (const QString& num : savedRequestNums()) EXPECT_EQ(printGroup(num.toInt()), expected) << num.toStdString();
    conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseCommunicationFile WHERE RequestDate = ?"), {kSavedAt});
    for (frmReportViewer* v : viewers()) v->Unload();
  }
}

TEST_F(LabRequestForm, WithoutTheSavesRequestsTheNurseIsToldAndNothingPrints) {
  frmFinal& chart = openChart();
  gValidatedUserID = QStringLiteral("NURSE");
  gServerTime = kSavedAt;
  logRequest(9301, "2612001", "12", "Y", kSavedAt.addSecs(-60));  // an earlier save's
  ui::MessageBox::clearShown();
  // The only logged request is a minute older than gServerTime, and the form does not take it as
  // one of this save's.
  Save_LabRequestForm(chart, QStringLiteral("NURSE"), QStringLiteral("LB-0001"), {});
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(
      ui::MessageBox::last().text,
      QStringLiteral("No laboratory request form to print: the laboratory requests of this save were not found."));
  EXPECT_TRUE(staged().isEmpty());
  EXPECT_TRUE(viewers().isEmpty());
  // No report object is left behind either.
  EXPECT_FALSE(gReport);
}

TEST_F(LabRequestForm, AFailedStagingLeavesTheUsersEarlierFormAndNoPrintGroup) {
  frmFinal& chart = openChart();
  setSetup("TAVOShowReprintLab", "1");
  gValidatedUserID = QStringLiteral("NURSE");
  gServerTime = kSavedAt;
  logRequest(9301, "2612001", "12", "Y", kSavedAt);
  logRequest(9302, "2612001", "21", "N", kSavedAt);
  // Runs before each attempt: no print group, and a staging table holding only an earlier form of
  // this user (exam 99), which a failed attempt must leave in place.
  const auto prepare = [&] {
    conn().execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET PRINTGROUP = NULL"));
    conn().execute(QStringLiteral("DELETE FROM LABORATORY..tbLabRequestForm"));
    conn().execute(
        QStringLiteral("INSERT INTO LABORATORY..tbLabRequestForm (FormKind, ExamID, UserID) "
                       "VALUES ('NS', '99', 'NURSE')"));
    for (frmReportViewer* v : viewers()) v->Unload();
    ui::MessageBox::clearShown();
  };
  // The save runs through prepare and the armed action. The third callback checks that a failing
  // attempt opened no viewer; the last one recognises a finished attempt by its two staged rows.
  const SaveSweep sweep = sweepSave(
      conn(), prepare,
      [&](const ArmFault& arm) {
        arm();
        try {
          Save_LabRequestForm(chart, QStringLiteral("NURSE"), QString(), {});
        } catch (const db::Error&) {
          // The save's handler shows it; the requests stay committed.
        }
      },
      [&](int n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(viewers().isEmpty());
      },
      [&] { return staged().size() == 2; });
  // The final state is a finished staging: two rows in place of the earlier one, and the print
  // group stamped because reprints are offered.
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_EQ(staged().size(), 2);
  EXPECT_EQ(printGroup(9301), QStringLiteral("2612001NURSE12/12/2026 9:30:00 AM"));
}

}  // namespace
