// The reprint of the laboratory request form: the list of the admission's
// laboratory requests from the ward, and the form of one print group
// printed again after a re-validation.
#include "chart/ChartTest.h"
#include "components/clsPatientSearch.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/OrderGlobals.h"
#include "pharmacy/frmReportMedicationsheet.h"
#include "reports/Report.h"
#include "reports/ReportTest.h"
#include "reports/frmReportViewer.h"
#include "requests/frmPrintRequestForm.h"
#include "requests/frmReprintLabForm.h"
#include "support/Revalidate.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

namespace demo = hospitaldb::demo;

// Fixture for the ward's reprint window: each test opens the window for one admission and scripts
// it, then checks what was staged in LABORATORY..tbLabRequestForm, spooled or shown.
class LabFormReprint : public ReportTest {
 protected:
  // A fresh global patient search is created for every test and connected, after the base SetUp,
  // to the test connection under gMTSServerName.
  void SetUp() override {
    ReportTest::SetUp();
    gPatientSearch = std::make_unique<clsPatientSearch>();
    gPatientSearch->InitConnection(&conn(), gMTSServerName);
  }

  // The window as the main menu opens it, for the admission given; the
  // script runs while it is shown.
  void openFor(const QString& idNum, const ui::ModalScript& script) {
    // The patient name and IdNum are set before showModal because the window builds its title and
    // list from them when shown, as the first test checks.
    frmReprintLabForm& window = ui::Forms::get<frmReprintLabForm>();
    window.setPxName(QStringLiteral("BAUTISTA, BABY BOY LIM"));
    window.setSetIDNum(idNum);
    // The script must be queued before showModal, which blocks; onNext runs it on the next showing
    // of the form with this name.
    ui::Modal::onNext(QStringLiteral("frmReprintLabForm"), script);
    window.showModal();
  }

  // Counts every staged row regardless of patient, so an expected 0 means nothing was staged for
  // anyone.
  int stagedRows() {
    return conn()
        .query(QStringLiteral("SELECT COUNT(*) AS N FROM LABORATORY..tbLabRequestForm"))
        .firstValue(QStringLiteral("N"))
        .toInt();
  }
  // Returns the admission's attending doctor as its code ("Code") or as "LAST, FIRST" with both
  // parts trimmed ("Name"); the LEFT JOIN keeps the patient row when no doctor record matches.
  QString attendingDoctor(const char* column) {
    return conn()
        .query(QStringLiteral("SELECT p.AttendingDr1 AS Code, TRIM(d.LastName) || ', ' || TRIM(d.FirstName) AS Name "
                              "FROM PATIENT_DATA..tbPatient p "
                              "LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = p.AttendingDr1 WHERE p.IdNum = ?"),
               {demo::kReprintLabPatient})
        .firstValue(QLatin1String(column))
        .toString();
  }

  // What the modal report window showed, printed from it.
  struct Shown {
    QString caption;
    QStringList values;
    QString text;
  };
  // Queues a script for the next report window, so it must be called before the click that opens
  // it; the lambda writes into `shown` by reference, so the caller's Shown must outlive the modal.
  static void printFromTheReportWindow(Shown& shown) {
    ui::Modal::onNext(QStringLiteral("frmReportMedicationsheet"), [&shown](QWidget& w) {
      clickButton(w, "cmdPrint");
      auto& viewer = static_cast<frmReportMedicationsheet&>(w);
      shown.caption = viewer.Caption();
      // Reads every parameter value the report holds, in index order; the reprint test expects 19
      // of them.
      for (int i = 0; i < viewer.report()->parameterFieldCount(); ++i) shown.values << viewer.report()->valueText(i);
      shown.text = viewer.report()->document(sqlConnection()).text();
    });
  }
};

TEST_F(LabFormReprint, ListsTheWardsLaboratoryRequestsNewestFirstWithTheirType) {
  openFor(demo::kReprintLabPatient, [](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "mshflexLabList");
    EXPECT_EQ(w.windowTitle(), "List of Requested Laboratory Exams - BAUTISTA, BABY BOY LIM");
    ASSERT_EQ(grid->Cols(), 12);
    QStringList headers;
    for (int c = 0; c < 12; ++c) headers << grid->TextMatrix(0, c);
    EXPECT_EQ(headers, QStringList({"", "Code", "Description", "Request Date", "Requested By", "Section", "Type",
                                    "Specimen", "", "", "", "Remarks"}));
    // Columns 0, 8, 9 and 10 have blank headers and zero width, so they carry data the nurse does
    // not see, such as the print group and chargeslip.
    for (int hidden : {0, 8, 9, 10}) EXPECT_EQ(grid->ColWidth(hidden), 0) << hidden;
    // Five rows: the header, three requests newest first, and one trailing blank row.
    ASSERT_EQ(grid->Rows(), 5);
    EXPECT_TRUE(grid->isEnabled());
    struct Row {
      const char* code;
      const char* type;
      const char* specimen;
      const char* chargeslip;
    };
    const Row rows[] = {
        {"20", "ROUTINE", "Serum", "LB-0002"}, {"12", "STAT", "", "LB-0001"}, {"21", "ROUTINE", "", "LB-0001"}};
    for (int r = 0; r < 3; ++r) {
      SCOPED_TRACE(r + 1);
      EXPECT_EQ(grid->TextMatrix(r + 1, frmReprintLabForm::kCode), rows[r].code);
      EXPECT_EQ(grid->TextMatrix(r + 1, frmReprintLabForm::kType), rows[r].type);
      EXPECT_EQ(grid->TextMatrix(r + 1, frmReprintLabForm::kSpecimen), rows[r].specimen);
      EXPECT_EQ(grid->TextMatrix(r + 1, frmReprintLabForm::kChargeslip), rows[r].chargeslip);
      EXPECT_EQ(grid->TextMatrix(r + 1, frmReprintLabForm::kRequestedBy), "NURSE");
    }
    // The STAT blood count (code 12) carries the print group that the later reprint test reaches
    // through the bilirubin row.
    EXPECT_EQ(grid->TextMatrix(2, frmReprintLabForm::kPrintGroup), demo::kReprintGroup);
    // The blank row after the last request is the current one: reprinting
    // at once tells the nurse that nothing was chosen, and asks nothing.
    EXPECT_EQ(grid->Row(), 4);
    // cmdOption_0 reprints and cmdOption_1 closes the window.
    clickButton(w, "cmdOption_0");
    EXPECT_EQ(ui::MessageBox::last(),
              (ui::ShownMessage{"No laboratory exams was selected.", "Notification", ui::Icon::Information}));
    EXPECT_TRUE(w.isVisible());
    clickButton(w, "cmdOption_1");
  });
  // Only the list window appears in the log, so no re-validation was asked for the empty choice.
  EXPECT_EQ(ui::Modal::shownLog(), QStringList({"frmReprintLabForm"}));
}

// An out-patient visit with no ward requests leaves just the header and the blank row, with the
// grid disabled.
TEST_F(LabFormReprint, AnAdmissionWithoutRequestsFromTheWardHasNothingToReprint) {
  openFor(demo::kOutPatientVisit, [](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "mshflexLabList");
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_FALSE(grid->isEnabled());
    clickButton(w, "cmdOption_0");
    EXPECT_EQ(ui::MessageBox::last().text, "No laboratory exams was selected.");
    clickButton(w, "cmdOption_1");
  });
  EXPECT_EQ(stagedRows(), 0);
}

// The leftover global names another patient's doctor, so the form's doctor (values[14]) must come
// from the staged rows, not from this global.
TEST_F(LabFormReprint, ReprintsTheChosenRequestsGroupAfterTheNurseRevalidates) {
  // A name another window left behind, of another patient's doctor.
  gRequestingDoctorName = QStringLiteral("NAVARRO, PAOLO");
  Shown shown;
  openFor(demo::kReprintLabPatient, [&](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "mshflexLabList");
    // Choosing the bilirubin reprints its whole group: exams 12 and 21, both on chargeslip
    // LB-0001.
    grid->setRow(3);  // the routine bilirubin, in the STAT blood count's group
    // The re-validation answer is queued before the click so that the prompt it opens is answered
    // as SUPER.
    queueRevalidationAs("SUPER");
    printFromTheReportWindow(shown);
    clickButton(w, "cmdOption_0");
    EXPECT_TRUE(w.isVisible()) << "open for further reprints";
    clickButton(w, "cmdOption_1");
  });
  EXPECT_EQ(shown.caption, "REPRINT LABORATORY REQUEST FORM");
  // Index 9 holds the group's reference, 11 the first exam's type, 16 the re-validated user and 18
  // a "D" marker that the chart's reprint leaves empty.
  ASSERT_EQ(shown.values.size(), 19);
  EXPECT_EQ(shown.values[3], demo::kReprintLabPatient);
  EXPECT_EQ(shown.values[4], "BAUTISTA, BABY BOY LIM");
  EXPECT_FALSE(shown.values[7].isEmpty()) << "the admission's room";
  EXPECT_EQ(shown.values[9], demo::kReprintGroupReference);
  EXPECT_EQ(shown.values[11], "STAT") << "the group's first exam";
  EXPECT_EQ(shown.values[12], "Non_Transplant");
  EXPECT_EQ(shown.values[13], "None");
  EXPECT_EQ(shown.values[14], attendingDoctor("Name")) << "the staged doctor's own name";
  EXPECT_EQ(shown.values[16], "SUPER");
  EXPECT_EQ(shown.values[17], "CH") << "the section of the exam staged last";
  EXPECT_EQ(shown.values[18], "D");
  EXPECT_TRUE(shown.text.contains(QStringLiteral("COMPLETE BLOOD COUNT")));
  EXPECT_TRUE(shown.text.contains(QStringLiteral("BILIRUBIN TOTAL")));
  EXPECT_FALSE(shown.text.contains(QStringLiteral("BLOOD GLUCOSE"))) << "another group";
  // The print from the report window produces exactly one spooled job.
  EXPECT_EQ(spooled().size(), 1);

  // Both exams staged for the re-validated user, with the first exam's
  // STAT flag, the attending doctor and each exam's own request time.
  const db::Recordset rs = conn().query(
      QStringLiteral("SELECT ExamID, Stat, DoctorID, RequestDate, StagedBy, UserID FROM LABORATORY..tbLabRequestForm "
                     "ORDER BY FormRow"));
  // Row order by FormRow matches the list's order within the group; both rows get Stat "Y" because
  // the group's first exam, 12, is STAT, even though 21 is ROUTINE.
  ASSERT_EQ(rs.RecordCount(), 2);
  const QString doctor = attendingDoctor("Code");
  int i = 0;
  for (const char* exam : {"12", "21"}) {
    const db::Row r = rs.row(i++);
    EXPECT_EQ(r["ExamID"].toString(), exam);
    EXPECT_EQ(r["Stat"].toString(), "Y");
    EXPECT_EQ(r["DoctorID"].toString(), doctor);
    EXPECT_EQ(r["RequestDate"].toString(), demo::kReprintGroupRequested);
    EXPECT_EQ(r["StagedBy"].toString(), "SUPER");
    EXPECT_EQ(r["UserID"].toString(), "SUPER");
  }
  // The print groups are read, never written.
  EXPECT_EQ(
      conn()
          .query(QStringLiteral("SELECT COUNT(*) AS N FROM STATION..tbNurseCommunicationFile WHERE PRINTGROUP = ?"),
                 {demo::kReprintGroup})
          .firstValue(QStringLiteral("N"))
          .toInt(),
      2);
}

TEST_F(LabFormReprint, ARefusedRevalidationReprintsNothing) {
  openFor(demo::kReprintLabPatient, [&](QWidget& w) {
    child<ui::FlexGrid>(w, "mshflexLabList")->setRow(1);
    queueRevalidationCancel();
    clickButton(w, "cmdOption_0");
    EXPECT_TRUE(w.isVisible());
    clickButton(w, "cmdOption_1");
  });
  // The re-validation window was shown and cancelled, and the list stays open; nothing is staged
  // or printed.
  EXPECT_EQ(ui::Modal::shownLog(), QStringList({"frmReprintLabForm", "frmTransaction_UserValidation"}));
  EXPECT_EQ(stagedRows(), 0);
  EXPECT_TRUE(spooled().isEmpty());
}

// The form printed again from the exams the laboratory charged under the
// chart's last batch, for the patient of the open chart.
class PrintRequestForm : public Chart, protected ReportSurroundings {
 protected:
  // The chart is set up before the report surroundings.
  void SetUp() override {
    Chart::SetUp();
    setUpReports();
  }
  void TearDown() override {
    Chart::TearDown();
    tearDownReports();
  }
  // Returns the first loaded report viewer, or nullptr; tests use it to tell whether any form was
  // shown.
  static frmReportViewer* viewer() {
    for (QWidget* w : ui::Forms::loaded())
      if (auto* v = qobject_cast<frmReportViewer*>(w)) return v;
    return nullptr;
  }
};

TEST_F(PrintRequestForm, ReprintStagesTheBatchsChargedExamsAndShowsTheForm) {
  open("26-0003", demo::kReprintLabPatient);
  // The reference carries spaces, yet the form shows "LB-0001", so the batch number is matched and
  // printed trimmed.
  gLastReferenceNo = QStringLiteral(" LB-0001 ");
  ui::Modal::onNext(QStringLiteral("frmPrintRequestForm"), [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Printing of Request Form");
    // In this window cmdOption_1 prints, and the window hides afterwards.
    clickButton(w, "cmdOption_1");
    EXPECT_TRUE(w.isHidden());
  });
  ui::Forms::get<frmPrintRequestForm>().showModal();
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());

  const db::Recordset rs = conn().query(QStringLiteral(
      "SELECT ExamID, Stat, RequestedBy, UserID, RequestDate FROM LABORATORY..tbLabRequestForm ORDER BY FormRow"));
  ASSERT_EQ(rs.RecordCount(), 2);
  EXPECT_EQ(rs.row(0)["ExamID"].toString(), "12");
  EXPECT_EQ(rs.row(1)["ExamID"].toString(), "21");
  for (int i = 0; i < 2; ++i) {
    // This path stores the STAT flag as the word "STAT", where the ward's reprint stores "Y".
    EXPECT_EQ(rs.row(i)["Stat"].toString(), "STAT") << "the first exam's flag, in words";
    EXPECT_EQ(rs.row(i)["RequestedBy"].toString(), "NURSE");
    EXPECT_EQ(rs.row(i)["UserID"].toString(), gCurrentUser->EmployeeCode());
    EXPECT_EQ(rs.row(i)["RequestDate"].toString(), demo::kReprintGroupRequested);
  }
  frmReportViewer* shown = viewer();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Caption(), "REPRINT LABORATORY REQUEST FORM");
  QStringList values;
  for (int i = 0; i < 19; ++i) values << shown->report()->valueText(i);
  // Indexes 2 to 4 hold the chart number, the IdNum and the patient name as the chart's txtPatient
  // box shows it.
  EXPECT_EQ(values.mid(2, 3),
            QStringList({"26-0003", demo::kReprintLabPatient, box(ui::Forms::get<frmFinal>(), "txtPatient")}));
  EXPECT_EQ(values[9], "LB-0001");
  EXPECT_EQ(values[11], "STAT");
  EXPECT_EQ(values[14], box(ui::Forms::get<frmFinal>(), "txtDoctor2"));
  EXPECT_EQ(values[18], QString()) << "no reprint marker";
}

TEST_F(PrintRequestForm, OkClosesAndABatchWithoutChargedExamsPrintsNothing) {
  open("26-0003", demo::kReprintLabPatient);
  gLastReferenceNo = QStringLiteral("LB-9999");
  // The window is opened twice, once per button; both close it, and with LB-9999 having no charged
  // exams neither stages rows nor shows a viewer.
  for (const char* button : {"cmdOption_0", "cmdOption_1"}) {
    ui::Modal::onNext(QStringLiteral("frmPrintRequestForm"), [button](QWidget& w) {
      clickButton(w, button);
      EXPECT_TRUE(w.isHidden());
    });
    ui::Forms::get<frmPrintRequestForm>().showModal();
  }
  EXPECT_EQ(
      conn().query(QStringLiteral("SELECT COUNT(*) AS N FROM LABORATORY..tbLabRequestForm")).firstValue("N").toInt(),
      0);
  EXPECT_FALSE(viewer());
}

}  // namespace
