/*
 * Tests the main window's patient-information command and its three examination inquiries. Each
 * test picks a patient with `choosePatient` or sets the globals directly. It then registers a
 * script with `ui::Modal::onNext` that runs inside the next modal form of that name while it is
 * shown, and triggers the command. The information tests read the labels of `frmInfo` and check
 * the refusal when no patient is current. The inquiry tests open the shared `frmXray` form through
 * the X-ray, ultrasound and CT commands, each of which sets `gXrayInquiryMode` before the form is
 * bound. They check the grid's columns and rows, the interpretation box a row click fills,
 * rich-text readings, empty and unknown cases, and a failing query.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "patients/PatientRecordCommands.h"
#include "patients/PatientRecordTest.h"
#include "patients/frmSearchCurrentPatients.h"
#include "patients/frmXray.h"

namespace {

class PatientInformation : public PatientRecordTest {
 protected:
  // Reads the text of a named `QLabel` inside the shown form.
  static QString label(QWidget& w, const char* name) { return child<QLabel>(w, name)->text(); }

  // The mother search of newborn registration, searching once.
  void runMotherSearch() {
    // This search is the one newborn registration uses. Running it empties the current patient,
    // which is what the refusal test needs.
    auto& search = ui::Forms::get<frmSearchCurrentPatients>();
    search.setSearchKey("DELA CRUZ");
    // The hook must be registered before `showModal`, because `showModal` does not return until
    // the form is closed. `Command1` runs the search once and closes it.
    ui::Modal::onNext("frmSearchCurrentPatients", [](QWidget& w) { clickButton(w, "Command1"); });
    search.showModal();
  }
};

TEST_F(PatientInformation, ShowsThePatientChosenInTheList) {
  choosePatient("2612003");
  // These expectations run inside the modal form while it is shown. The test body resumes only
  // after the form closes.
  ui::Modal::onNext("frmInfo", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Patient Information");
    EXPECT_EQ(label(w, "lblInfo_0"), "26-0003");
    EXPECT_EQ(label(w, "lblInfo_1"), "2612003");
    EXPECT_EQ(label(w, "lblPatient"), "BAUTISTA, BABY BOY LIM");
    EXPECT_EQ(label(w, "lblInfo_2"), "12/10/2026 11:30:00 PM");
    EXPECT_EQ(label(w, "lblInfo_3"), "NICU-1");
    // The label's text, trailing space included, is compared exactly, so a change to the form's
    // caption fails here.
    EXPECT_EQ(label(w, "lblHopital_2"), "Admission Date ");
  });
  // The menu action is triggered rather than its handler called, so the check also depends on the
  // action being enabled.
  menu("mnuInfo")->trigger();
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(PatientInformation, RefusesWhenNoPatientIsCurrent) {
  // The handler is called directly because, with nothing chosen, the menu may not be usable. This
  // produces the first of the two refusals.
  mnuInfo_Click();  // nothing chosen yet
  choosePatient("2612003");
  ASSERT_TRUE(menu("mnuInfo")->isEnabled());
  runMotherSearch();  // empties the current patient; the menu stays enabled
  menu("mnuInfo")->trigger();
  // Both refusals carry the same text: one before any patient was chosen, one after the search
  // emptied the current patient.
  EXPECT_EQ(takeMessages(), QStringList({"Please select patient.", "Please select patient."}));
  // The log holds only the search form, which proves `frmInfo` never opened in either case.
  EXPECT_EQ(ui::Modal::shownLog(), QStringList{"frmSearchCurrentPatients"});
}

class ExamInquiry : public PatientRecordTest {
 protected:
  static ui::FlexGrid* grid(QWidget& w) { return child<ui::FlexGrid>(w, "mshflexXray"); }
  static QString interpretation(QWidget& w) { return child<QPlainTextEdit>(w, "txtXrayInterp")->toPlainText(); }
  // The current cell is set and a real click is sent at the cell's centre. This reaches the form
  // whether it reacts to the cell moving or to the mouse.
  static void clickRow(QWidget& w, int row) {
    ui::FlexGrid* g = grid(w);
    g->setCurrentCell(row, 2);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 2)).center());
  }
};

TEST_F(ExamInquiry, ListsTheReadExaminationsOfEachDepartment) {
  struct Case {
    const char* admission;
    // A pointer to the main window's command member lets one loop drive all three inquiries
    // through the same form.
    void (mdiOrMenu::*command)();
    const char* caption;
    const char* mode;
    const char* number;
    const char* exam;
    const char* interpretation;
  } cases[] = {
      {"2612003", &mdiOrMenu::ShowXrayInquiry, "Xray Examination Inquiry", "XR", "X-7001", "CHEST AP",
       "Hazy lung fields, more on the right, consistent with transient tachypnea of the newborn."},
      {"2612002", &mdiOrMenu::ShowUltrasoundInquiry, "Ultrasound Examination Inquiry", "US", "U-8001",
       "CRANIAL ULTRASOUND", "No intraventricular hemorrhage. Ventricles are of normal size."},
      {"2612003", &mdiOrMenu::ShowCTInquiry, "Ct-Scan Examination Inquiry", "CT", "C-9001", "CT SCAN, HEAD (PLAIN)",
       "No acute intracranial findings."},
  };
  // The loop reuses one modal hook name for every case, since all three inquiries open `frmXray`.
  for (const Case& c : cases) {
    choosePatient(c.admission);
    ui::Modal::onNext("frmXray", [&c](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), c.caption);
      ui::FlexGrid* g = grid(w);
      ASSERT_EQ(g->Cols(), 9);
      // Two rows means the header plus the one examination that has a reading.
      ASSERT_EQ(g->Rows(), 2) << "one examination with a result (an unread one is left out)";
      EXPECT_EQ(g->TextMatrix(1, 1), c.number);
      EXPECT_EQ(g->TextMatrix(1, 2), c.exam);
      EXPECT_EQ(g->TextMatrix(1, 5), "AQUINO") << "the reading doctor";
      EXPECT_EQ(g->TextMatrix(0, 8), "Interpretation");
      // The width is the 3000 set for the column plus 15 twips, one pixel's worth at the usual 15
      // twips per pixel.
      EXPECT_EQ(g->ColWidth(2), 3015) << "the first column's 1 twip (one pixel) and 3000";
      EXPECT_FALSE(child<QPushButton>(w, "cmdOption_0")->isVisibleTo(&w)) << "no printing";
      clickRow(w, 1);
      EXPECT_EQ(interpretation(w), c.interpretation);
      // `cmdOption_1` closes the form, so the next case's `onNext` hook is free to catch a new
      // showing.
      clickButton(w, "cmdOption_1");
      EXPECT_TRUE(w.isHidden());
    });
    (main_.get()->*c.command)();  // the main window's inquiry operations
    // Each command leaves its mode code in the global after the form closes, so a later direct
    // `showModal` reuses the last mode.
    EXPECT_EQ(gXrayInquiryMode, c.mode);
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The radiology department writes its readings as rich text: the list and
// the box show the text a reader sees, not the document's codes.
TEST_F(ExamInquiry, RichTextReadingsShowAsText) {
  choosePatient("2612001");
  ui::Modal::onNext("frmXray", [](QWidget& w) {
    ui::FlexGrid* g = grid(w);
    // The row is found by examination number, because its position among this patient's readings
    // is not fixed.
    int row = 0;
    for (int r = 1; r < g->Rows(); ++r)
      if (g->TextMatrix(r, 1) == "X-7201") row = r;
    ASSERT_GT(row, 0);
    EXPECT_TRUE(g->TextMatrix(row, 8).startsWith("CHEST AP (SUPINE)")) << g->TextMatrix(row, 8).toStdString();
    clickRow(w, row);
    EXPECT_TRUE(interpretation(w).startsWith("CHEST AP (SUPINE)"));
    // No rich-text control word reaches the box, so both the grid cell and the box hold the
    // converted plain text.
    EXPECT_FALSE(interpretation(w).contains("\\rtf"));
    clickButton(w, "cmdOption_1");
  });
  main_->ShowXrayInquiry();
}

TEST_F(ExamInquiry, APatientWithoutResultsShowsTheHeaderOnly) {
  choosePatient("2612004");
  ui::Modal::onNext("frmXray", [](QWidget& w) {
    // One row is the header alone. Clicking row 0 selects the header and leaves the box empty.
    EXPECT_EQ(grid(w)->Rows(), 1);
    clickRow(w, 0);
    EXPECT_EQ(interpretation(w), "");
  });
  ShowXrayInquiry();
}

TEST_F(ExamInquiry, AnUnknownModeLeavesAnUnboundGrid) {
  // The globals are set directly, bypassing the commands, to reach the form with a mode none of
  // them sets.
  gHospNum = "26-0003";
  gXrayInquiryMode = "MR";
  ui::Modal::onNext("frmXray", [](QWidget& w) {
    EXPECT_EQ(grid(w)->Cols(), 9);
    // With an unknown mode the grid keeps its nine columns and one blank data row, so the form
    // still opens.
    EXPECT_EQ(grid(w)->Rows(), 2);
    child<QPlainTextEdit>(w, "txtXrayInterp")->setPlainText("left over");
    clickRow(w, 1);
    EXPECT_EQ(interpretation(w), "") << "the blank row empties the box";
  });
  ui::Forms::get<frmXray>().showModal();
}

TEST_F(ExamInquiry, AListThatCannotBeReadIsShown) {
  choosePatient("2612003");
  // Statements are counted from this call on, so the first one run by the inquiry fails.
  conn().failStatement(1);
  // The form still opens, with the same blank-row grid an unknown mode gives.
  ui::Modal::onNext("frmXray", [](QWidget& w) { EXPECT_EQ(grid(w)->Rows(), 2); });
  ShowCTInquiry();
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  // Exactly one message is raised, and it ends with the IT notice the failure handler appends.
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
}

TEST_F(ExamInquiry, RefusesWhenNoPatientIsCurrent) {
  ShowXrayInquiry();
  ShowUltrasoundInquiry();
  ShowCTInquiry();
  // Each command refuses on its own, so three commands give three identical messages. The empty
  // log shows no form opened.
  EXPECT_EQ(takeMessages(), QStringList(3, "Please select patient."));
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
}

}  // namespace
