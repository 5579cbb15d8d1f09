/*
 * Drives the procedure logbook window and the nursery chart through their widgets. The tests check
 * what a hospital number or a name lookup fills in, which message boxes appear, and which patient
 * the global search component points at after closing. Each test hands a script to withLogbook.
 * withLogbook registers the script for the next frmPatientIndex window, activates that window so
 * focus behaves as it does for a user, and then triggers the menu item that opens it. Database
 * rows and the server clock are changed through the fixture's connection before the window opens.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "patients/PatientRecordCommands.h"
#include "patients/PatientRecordTest.h"
#include "patients/frmChart.h"

namespace {

// Fixture with small accessors over named child widgets: text reads a line edit and grid returns
// the admission list grid, so each test asserts by widget name alone.
class ProcedureLogbook : public PatientRecordTest {
 protected:
  static QString text(QWidget& w, const char* name) { return child<QLineEdit>(w, name)->text(); }
  static ui::FlexGrid* grid(QWidget& w) { return child<ui::FlexGrid>(w, "grdAdmissionList"); }

  // Focus goes to the box and the box is cleared first, so a second call in the same script
  // replaces the previous key instead of appending to it; Enter then starts the lookup.
  static void lookUp(QWidget& w, const QString& typed) {
    auto* box = child<QLineEdit>(w, "txtHospNum");
    box->setFocus();
    box->clear();
    typeInto(w, "txtHospNum", typed);
    pressEnter(w, "txtHospNum");
  }

  // Opens the logbook from the menu; the script works on the active window,
  // so that the focus moves as it does for the nurse.
  void withLogbook(ui::ModalScript script) {
    // The script is registered before the menu fires so it is in place when the window is shown;
    // asserting that the window became active makes later focus checks, such as the grid holding
    // focus, meaningful.
    ui::Modal::onNext("frmPatientIndex", [script = std::move(script)](QWidget& w) {
      w.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
      script(w);
    });
    menu("mnuLogbook")->trigger();
  }
};

TEST_F(ProcedureLogbook, AHospitalNumberShowsThePatientAndThePostedProcedures) {
  withLogbook([](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Update Patient Operating Procedure");
    EXPECT_FALSE(child<QTabWidget>(w, "tabAdmissions")->isTabVisible(1));
    lookUp(w, "26-0001");
    EXPECT_EQ(text(w, "txtHospNum"), "26-0001");
    EXPECT_EQ(text(w, "txtPatientName"), "DELA CRUZ, BABY BOY, SANTOS");
    EXPECT_EQ(text(w, "txtBirthDate"), "12/08/2026");
    EXPECT_EQ(text(w, "txtAge"), "0");
    EXPECT_EQ(text(w, "txtSex"), "M");
    EXPECT_EQ(text(w, "txtFileNumber"), "");

    ui::FlexGrid* g = grid(w);
    EXPECT_TRUE(g->isEnabled());
    // ASSERT rather than EXPECT on the row count, so the TextMatrix reads below never index past
    // the grid: row 0 is the heading, and rows 1 and 2 are the two procedures.
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 4), "NEWBORN RESUSCITATION");
    EXPECT_EQ(g->TextMatrix(2, 4), "CIRCUMCISION");
    EXPECT_EQ(g->ColWidth(4), 4005) << "4000 twips, to the pixel";
    EXPECT_EQ(g->ColWidth(6), 0) << "the seventh column is hidden";
    EXPECT_EQ(w.focusWidget(), g);
  });
  // Checked after the window has closed: a found patient with procedures raises no message box at
  // all.
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(ProcedureLogbook, ANameFindsThePatientAndNoProceduresIsSaid) {
  withLogbook([](QWidget& w) {
    // A lower-case, surname-first name is accepted as the key, and the box is then expected to
    // show the hospital number that was found.
    lookUp(w, "aquino, baby boy");
    EXPECT_EQ(text(w, "txtHospNum"), "26-0006");
    EXPECT_EQ(text(w, "txtPatientName"), "AQUINO, BABY BOY, REYES");
    EXPECT_EQ(text(w, "txtAddress_0"), "5 Sampaguita St.");
    EXPECT_EQ(text(w, "txtAddress_1"), "Concepcion");
    EXPECT_EQ(text(w, "txtAddress_2"), "Marikina, Metro Manila");
    EXPECT_EQ(text(w, "txtBloodType"), "A+");
    // With no procedures the grid keeps only its heading row and is disabled, and the notice comes
    // as a critical, OK-only box.
    EXPECT_FALSE(grid(w)->isEnabled());
    EXPECT_EQ(grid(w)->Rows(), 1);
    EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"This patient has no operating procedure record on file.",
                                                        "Notification", ui::Icon::Critical, ui::Buttons::OKOnly, 1}));
  });
}

TEST_F(ProcedureLogbook, LeavingTheBoxLooksUpOnceAndTheButtonsDoNot) {
  withLogbook([](QWidget& w) {
    auto* box = child<QLineEdit>(w, "txtHospNum");
    box->setFocus();
    EXPECT_TRUE(child<QLabel>(w, "Label3")->text().startsWith("Guideline: Enter hospital #"));
    typeInto(w, "txtHospNum", "26-0003");
    // Tab rather than Enter: leaving the box after changing its text also starts a lookup.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(text(w, "txtPatientName"), "BAUTISTA, BABY BOY, LIM");
    EXPECT_EQ(child<QLabel>(w, "Label3")->text(), "") << "no guideline outside the box";
    EXPECT_EQ(grid(w)->Rows(), 2);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);  // unchanged: no second lookup
    EXPECT_EQ(ui::MessageBox::shown().size(), 0);
  });
}

TEST_F(ProcedureLogbook, AnUnknownPatientKeepsTheFocusAndWhatWasShown) {
  withLogbook([](QWidget& w) {
    lookUp(w, "26-0001");
    // A key that matches nobody leaves the previous patient's fields and grid untouched, while the
    // typed text stays in the box.
    lookUp(w, "ZZZ, NOBODY");
    EXPECT_EQ(text(w, "txtHospNum"), "ZZZ, NOBODY");
    EXPECT_EQ(text(w, "txtPatientName"), "DELA CRUZ, BABY BOY, SANTOS");
    EXPECT_EQ(grid(w)->Rows(), 3);
    EXPECT_TRUE(child<QLineEdit>(w, "txtHospNum")->hasFocus());
    EXPECT_TRUE(child<QLabel>(w, "Label3")->text().startsWith("Guideline: Enter hospital #"));

    // processEvents lets any queued focus change run before focus is checked, so a deferred
    // refusal to leave the box is observed.
    QTest::keyClick(child<QLineEdit>(w, "txtHospNum"), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(child<QLineEdit>(w, "txtHospNum")->hasFocus()) << "leaving is refused too";
  });
}

// The age is counted in completed years at the server's date.
TEST_F(ProcedureLogbook, TheAgeChangesOnTheBirthdayNotOnNewYear) {
  // The birthday is in mid-June. The day before it gives 30, the birthday itself gives 31, and the
  // first day of that year still gives 30, so a plain year difference would be wrong in two of the
  // three cases.
  const std::pair<QDate, const char*> days[] = {
      {QDate(2026, 6, 13), "30"}, {QDate(2026, 6, 14), "31"}, {QDate(2026, 1, 1), "30"}};
  for (const auto& [day, age] : days) {
    // Each pass sets the clock before it opens a new window, so the lookup in that window counts
    // the age against that day.
    conn().clock().set(QDateTime(day, QTime(9, 0)));
    withLogbook([age](QWidget& w) {
      lookUp(w, "26-0106");
      EXPECT_EQ(text(w, "txtBirthDate"), "06/14/1995");
      EXPECT_EQ(text(w, "txtAge"), age);
    });
  }
}

TEST_F(ProcedureLogbook, NoBirthDateShowsNeitherDateNorAge) {
  // The row is changed directly in the database before the window opens; an empty birth date must
  // leave the age empty too, not show zero.
  conn().execute("UPDATE PATIENT_DATA..tbMaster SET BirthDate = NULL, Sex = 'U' WHERE HospNum = '26-0002'");
  withLogbook([](QWidget& w) {
    lookUp(w, "26-0002");
    EXPECT_EQ(text(w, "txtBirthDate"), "");
    EXPECT_EQ(text(w, "txtAge"), "");
    EXPECT_EQ(text(w, "txtSex"), "F");
  });
}

TEST_F(ProcedureLogbook, ClosingPointsTheComponentBackAtTheCurrentPatient) {
  // A current admission is chosen first. The lookup inside the window repoints the shared search
  // component, and closing must point it back.
  choosePatient("2612003");
  withLogbook([](QWidget& w) {
    lookUp(w, "26-0006");
    // While the window is open, the search component follows the patient that was looked up.
    EXPECT_EQ(gPatientSearch->PatientMaster().HospitalNumber, "26-0006");
    QTest::keyClick(child<QLineEdit>(w, "txtHospNum"), Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(gPatientSearch->PatientMaster().HospitalNumber, "26-0003");
  EXPECT_EQ(gPatientSearch->Admission().IDNumber(), "2612003");

  choosePatient("2612009B");  // an emergency visit
  // This time the window is closed by the button rather than by Escape; the restored visit is read
  // back through the out-patient class.
  withLogbook([](QWidget& w) { clickButton(w, "cmdClose"); });
  EXPECT_EQ(gPatientSearch->PatientClass().clsOutPatient.IDNumber(), "2612009B");
  EXPECT_EQ(takeMessages(), QStringList{"This patient has no operating procedure record on file."})
      << "only the lookup's box: the visit was found again";
}

TEST_F(ProcedureLogbook, WithoutACurrentPatientNothingIsRestored) {
  withLogbook([](QWidget& w) {
    lookUp(w, "26-0001");
    clickButton(w, "cmdClose");
  });
  // There is no current admission before opening, so closing restores nothing and shows no box,
  // and the component stays on the last patient looked up.
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(gPatientSearch->PatientMaster().HospitalNumber, "26-0001");
}

TEST_F(ProcedureLogbook, ACurrentAdmissionThatIsGoneIsReported) {
  choosePatient("2612003");
  // After choosing, the global admission number is pointed at one the database lacks, so the
  // restore on close cannot find it.
  gIdNum = "2699999";
  withLogbook([](QWidget& w) { clickButton(w, "cmdClose"); });
  EXPECT_EQ(takeMessages(), QStringList{"No records found."});
}

// Reuses the logbook fixture's text helper for the nursery chart window.
class NurseryChart : public ProcedureLogbook {};

TEST_F(NurseryChart, EnterFillsTheHeaderAndNothingElse) {
  ui::Modal::onNext("frmChart", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Nursery Chart");
    child<QLineEdit>(w, "txtHospNum")->setFocus();
    typeInto(w, "txtHospNum", "26-0005");
    pressEnter(w, "txtHospNum");
    EXPECT_EQ(text(w, "txtPatientName"), "SANTOS, BABY GIRL, VILLAR");
    EXPECT_EQ(text(w, "txtBloodType"), "O+");
    EXPECT_EQ(text(w, "txtSex"), "F");
    clickButton(w, "cmdSave");
    clickButton(w, "cmdExit");
    EXPECT_TRUE(w.isVisible()) << "the buttons have no action";
  });
  // The chart is shown directly as a modal form rather than from a menu; the empty station log
  // afterwards shows that the Save click wrote no log row.
  ui::Forms::get<frmChart>().showModal();
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_TRUE(stationLog().isEmpty());
}

}  // namespace
