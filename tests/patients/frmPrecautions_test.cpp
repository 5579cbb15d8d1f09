/*
 * Tests the precautions window opened from the chart. A single button, cmdBtn_1, first turns the
 * read-only text box to editing and then saves. Saving asks for confirmation and for user
 * re-validation before it writes the text and a station log row. stored reads the Precautions
 * column back, showing NULL and a missing row as distinct markers, and it can read either the
 * inpatient or the outpatient history table. The edit and save helpers give the click order the
 * window expects: the first click enables editing, and the second click saves once a Yes answer
 * and a re-validation have been queued.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "patients/PatientRecordCommands.h"
#include "patients/PatientRecordTest.h"
#include "patients/modPatientRecord.h"
#include "support/UiTest.h"

namespace {

class PrecautionsWindow : public PatientRecordTest {
 protected:
  QString stored(const QString& table = "tbPatientHistory", const QString& idNum = "2612003") {
    // IFNULL maps a NULL column to '<null>', and an empty recordset gives '<no row>', so an empty
    // saved text, a NULL and an absent row all compare differently; the table name goes in through
    // arg because it cannot be a bound parameter.
    const db::Recordset rs = conn().query(
        QStringLiteral("SELECT IFNULL(Precautions, '<null>') FROM PATIENT_DATA..%1 WHERE IDNum = ?").arg(table),
        {idNum});
    return rs.empty() ? QStringLiteral("<no row>") : rs.at(0, 0).toString();
  }

  // Opens the window from the chart's button and runs the script on it.
  void withWindow(ui::ModalScript script) {
    ui::Modal::onNext("frmPrecautions", std::move(script));
    OpenPrecautions();
  }

  static QPlainTextEdit* box(QWidget& w) { return child<QPlainTextEdit>(w, "txtPrecautions"); }

  // The first click on cmdBtn_1 switches the box to editing; select-all and Delete clear the old
  // text so the typed text replaces it, and an empty argument leaves the box empty.
  static void edit(QWidget& w, const QString& text) {
    clickButton(w, "cmdBtn_1");
    box(w)->selectAll();
    QTest::keyClick(box(w), Qt::Key_Delete);
    QTest::keyClicks(box(w), text);
  }

  // "Save", answering the confirmation and the re-validation.
  static void save(QWidget& w, const QString& user = "SUPER") {
    // The Yes answer and the re-validation are queued before the click, because that click raises
    // the confirmation and then the validation window.
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs(user);
    clickButton(w, "cmdBtn_1");
  }
};

TEST_F(PrecautionsWindow, EditConfirmRevalidateAndSaveWithItsLogRow) {
  openChart("2612003");
  withWindow([](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Precautions Entry");
    auto* button = child<QPushButton>(w, "cmdBtn_1");
    EXPECT_EQ(box(w)->toPlainText(), "Fall risk");
    EXPECT_TRUE(box(w)->isReadOnly());
    EXPECT_EQ(button->text(), "Edit");

    // Edit turns the button caption into Save and makes the box writable.
    edit(w, "Contact isolation; mother's MRSA screen pending");
    EXPECT_FALSE(box(w)->isReadOnly());
    EXPECT_EQ(button->text(), "Save");

    save(w);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(stored(), "Contact isolation; mother's MRSA screen pending") << "the apostrophe is kept";
  EXPECT_EQ(stationLog(),
            QStringList{"2612003|UPDATE PRECAUTIONS: Contact isolation; mother's MRSA screen pending|SUPER|TAV"});
  // Exactly two boxes are shown: the Yes/No confirmation and the success notice; the re-validation
  // adds none.
  const QList<ui::ShownMessage> boxes = ui::MessageBox::shown();
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[0], (ui::ShownMessage{"You are about to save the changes made. Do you want to continue?",
                                        "Confirmation", ui::Icon::Information, ui::Buttons::YesNo, 1}));
  EXPECT_EQ(boxes[1], (ui::ShownMessage{"Successfully updated precautions for the patient.", "Notification",
                                        ui::Icon::Information, ui::Buttons::OKOnly, 1}));
}

TEST_F(PrecautionsWindow, AnEmptyTextIsSavedAsEmptyText) {
  openChart("2612003");
  withWindow([](QWidget& w) {
    // The empty text is stored as an empty string, not NULL, because stored would otherwise read
    // '<null>'.
    edit(w, "");
    save(w, "NURSE");
  });
  EXPECT_EQ(stored(), "");
  EXPECT_EQ(GetPrecautions("2612003"), "") << "the chart's button stops blinking";
  EXPECT_EQ(stationLog(), QStringList{"2612003|UPDATE PRECAUTIONS: |NURSE|TAV"});
}

// The log names the user as the user table holds the ID, whatever case and
// blanks were typed in the re-validation.
TEST_F(PrecautionsWindow, TheLogRecordsTheValidatedUserAsTheUserTableHoldsIt) {
  openChart("2612003");
  // Each case types the ID in a different case or with blanks, and the log row and
  // gValidatedUserID must hold the form in the user table; for example, ' nurse ' logs NURSE.
  const struct {
    const char* typed;
    const char* code;
    const char* logged;
  } cases[] = {{"super", "super123", "SUPER"}, {" nurse ", "nurse123", "NURSE"}, {"Clerk", "clerk123", "CLERK"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Captured by reference so that the script sees the loop's current case.
    withWindow([&](QWidget& w) {
      edit(w, "Isolation");
      ui::MessageBox::setNextAnswer(ui::Answer::Yes);
      queueRevalidation(c.typed, c.code);
      clickButton(w, "cmdBtn_1");
      EXPECT_TRUE(w.isHidden());
    });
    EXPECT_EQ(stationLog().last(), QStringLiteral("2612003|UPDATE PRECAUTIONS: Isolation|%1|TAV").arg(c.logged));
    EXPECT_EQ(gValidatedUserID, c.logged);
  }
}

TEST_F(PrecautionsWindow, NoAtTheConfirmationOrARefusedValidationKeepsEditing) {
  openChart("2612003");
  withWindow([](QWidget& w) {
    edit(w, "Isolation");
    // A No at the confirmation keeps the text, the Save caption and the writable box.
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    clickButton(w, "cmdBtn_1");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(box(w)->toPlainText(), "Isolation");
    EXPECT_EQ(child<QPushButton>(w, "cmdBtn_1")->text(), "Save");
    EXPECT_FALSE(box(w)->isReadOnly());

    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    // A cancelled re-validation after a Yes also leaves the window editing.
    queueRevalidationCancel();
    clickButton(w, "cmdBtn_1");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(box(w)->toPlainText(), "Isolation");
    EXPECT_EQ(child<QPushButton>(w, "cmdBtn_1")->text(), "Save");

    clickButton(w, "cmdBtn_0");
    EXPECT_TRUE(w.isHidden()) << "Close saves nothing";
  });
  EXPECT_EQ(stored(), "Fall risk");
  EXPECT_TRUE(stationLog().isEmpty());
}

// A history row that is missing is made, so the text is really stored when
// the nurse is told so.
TEST_F(PrecautionsWindow, AnAdmissionWithoutAHistoryRowGetsOne) {
  // The history row is removed first, so the box opens empty and the save has to create the row.
  conn().execute("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = '2612001'");
  openChart("2612001");
  withWindow([](QWidget& w) {
    EXPECT_EQ(box(w)->toPlainText(), "");
    edit(w, "Breastfeeding only");
    save(w);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(stored("tbPatientHistory", "2612001"), "Breastfeeding only");
  EXPECT_EQ(stationLog(), QStringList{"2612001|UPDATE PRECAUTIONS: Breastfeeding only|SUPER|TAV"});
  EXPECT_EQ(ui::MessageBox::last().text, "Successfully updated precautions for the patient.");
}

TEST_F(PrecautionsWindow, AnOutPatientVisitUsesTheOutPatientHistory) {
  conn().execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum) VALUES ('ER0001B', '26-0001')");
  conn().execute("INSERT INTO PATIENT_DATA..tbOutPatientHistory (IDNum, Precautions) VALUES ('ER0001B', 'Droplet')");
  // The chart as the patient list leaves it for an emergency visit.
  frmFinal& chart = ui::Forms::get<frmFinal>();
  // The chart's number and ID boxes are set directly; with this visit's ID the window reads and
  // writes the outpatient history, and the inpatient table gains no row.
  child<QLineEdit>(chart, "txtPno")->setText("26-0001");
  child<QLineEdit>(chart, "txtId")->setText("ER0001B");
  withWindow([](QWidget& w) {
    EXPECT_EQ(box(w)->toPlainText(), "Droplet");
    edit(w, "Droplet and contact");
    save(w);
  });
  EXPECT_EQ(stored("tbOutPatientHistory", "ER0001B"), "Droplet and contact");
  EXPECT_EQ(stored("tbPatientHistory", "ER0001B"), "<no row>");
}

TEST_F(PrecautionsWindow, AFailedSaveChangesNothingAndKeepsTheWindowEditing) {
  openChart("2612003");
  withWindow([this](QWidget& w) {
    edit(w, "Isolation");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    // The re-validation is scripted inline so the failure is armed only after validation; per the
    // count, statement 2 is the log row.
    ui::Modal::onNext("frmTransaction_UserValidation", [this](QWidget& v) {
      typeInto(v, "txtUserID", "SUPER");
      typeInto(v, "txtAccessCode", "super123");
      pressEnter(v, "txtAccessCode");
      conn().failStatement(2);  // the log row, after the update
    });
    clickButton(w, "cmdBtn_1");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(box(w)->toPlainText(), "Isolation");
    EXPECT_EQ(child<QPushButton>(w, "cmdBtn_1")->text(), "Save");
    clickButton(w, "cmdBtn_0");
  });
  EXPECT_EQ(stored(), "Fall risk") << "the update went back with its log row";
  EXPECT_TRUE(stationLog().isEmpty());
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
  // None of the shown boxes may carry the success text, so a failure is never also reported as
  // saved.
  for (const ui::ShownMessage& m : ui::MessageBox::shown())
    EXPECT_NE(m.text, "Successfully updated precautions for the patient.");
}

TEST_F(PrecautionsWindow, AnAdmissionThatDoesNotExistIsNotReportedAsSaved) {
  frmFinal& chart = ui::Forms::get<frmFinal>();
  // Only the chart's ID box is set, to an admission number that has no row.
  child<QLineEdit>(chart, "txtId")->setText("2699999");
  withWindow([](QWidget& w) {
    edit(w, "Isolation");
    save(w);
    // After the save the window stays open, no history row is created for the unknown admission,
    // and the last message starts with the not-found text.
    EXPECT_TRUE(w.isVisible());
    clickButton(w, "cmdBtn_0");
  });
  EXPECT_EQ(stored("tbPatientHistory", "2699999"), "<no row>");
  EXPECT_TRUE(stationLog().isEmpty());
  EXPECT_TRUE(ui::MessageBox::last().text.startsWith("Admission number 2699999 was not found"));
}

TEST_F(PrecautionsWindow, WithoutAChartPatientTheButtonRefuses) {
  OpenPrecautions();  // no chart at all
  ui::Forms::get<frmFinal>();
  OpenPrecautions();  // a chart without an admission
  EXPECT_EQ(takeMessages(), QStringList({"Please select patient.", "Please select patient."}));
  // Both refusals happen before any window is shown.
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
}

}  // namespace
