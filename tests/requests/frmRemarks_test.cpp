// The order-details dialog every pick of an exam shows: its answers, in the
// order row, the laboratory's STAT rule on the server's clock, the
// specimen choice, what the activation switches (STAT bypass, the doctor
// row at GAX), the reason the radiology orders need, and the admission's
// transplant and dialysis status written on every Enter and never on Esc.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <optional>

#include "components/clsCodeSearch.h"
#include "core/modSettings.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/Catalogs.h"
#include "orders/OrderDetailsStandIn.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/OrdersTabTest.h"
#include "patients/modPatientStatus.h"
#include "requests/frmRemarks.h"
#include "support/FaultSweep.h"
#include "support/KeyWalk.h"
#include "support/NurseTick.h"
#include "support/RealBoxes.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/Twips.h"

namespace {

namespace demo = hospitaldb::demo;
using ui::Icon;

// The STAT rule cases below run on these two days, one day apart. The exam without a flag turns
// STAT on either day once the time is past five, and on the Saturday at any hour in the table.
const QDate kFriday(2026, 12, 11);
const QDate kSaturday(2026, 12, 12);

// The dialog as the program installs it, over the chart of the demo's
// first baby (admission 2612001, no transplant or dialysis status on
// record) and the doctors' master file.
class Remarks : public OrdersTab {
 protected:
  // The base orders tab is set up first, so the chart and connection exist before the dialog is
  // installed and the code search is pointed at them.
  void SetUp() override {
    OrdersTab::SetUp();
    // dialog_ is emplaced over frmRemarks::ask and lives until TearDown, so each exam pick in
    // these tests goes through this dialog.
    dialog_.emplace(frmRemarks::ask);
    // The global search object is built anew for each test and pointed at this test's connection.
    // Initialize_Classes is called last, once the mode and connection are set, so doctor codes
    // typed in the dialog are found in the demo master file.
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->SearchMode = true;
    gCodeSearch->Connection = &conn();
    gCodeSearch->Initialize_Classes();
  }
  void TearDown() override {
    // Torn down in the reverse order of SetUp: the dialog first, then the orders tab it was
    // installed over.
    dialog_.reset();
    OrdersTab::TearDown();
  }

  // A hospital setting, as the hospital keeps it, read again.
  void setHospital(const char* field, const db::Value& value) {
    // The column name is spliced into the SQL text, and only the value is bound, so field must be
    // a literal column name from the test. The UPDATE has no WHERE and so sets every row.
    // LoadSettings then reads the hospital info again, so the next dialog sees the new value, e.g.
    // setHospital("ClientName", kGAX).
    conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(QLatin1String(field)), {value});
    LoadSettings();
  }

  // Shows the dialog as a pick does, runs the script while it shows and
  // returns its answer.
  static std::optional<OrderDetails> show(const QString& examId, const QString& deptId,
                                          const std::function<void(frmRemarks&)>& script) {
    // The script is registered before ask is called, because ask blocks while the dialog is modal.
    // An empty optional is what a cancelled dialog answers.
    script_(script);
    return frmRemarks::ask(examId, deptId);
  }
  static void script_(const std::function<void(frmRemarks&)>& script) {
    // The name picks the frmRemarks window, so the QWidget handed over is cast down to the dialog
    // for the script.
    ui::Modal::onNext(QStringLiteral("frmRemarks"), [script](QWidget& w) { script(static_cast<frmRemarks&>(w)); });
  }

  // Ticks the laboratory exam in the chart's catalog, the dialog scripted.
  void tickLab(frmFinal& chart, const char* code, const std::function<void(frmRemarks&)>& script) {
    // Only the first entry whose code matches is ticked, and the script is registered just before
    // the tick opens the dialog. With no match, no script is left registered and the test fails.
    ui::CheckList& lab = *OrdersPage::of(chart).lstListLaboratory;
    for (int i = 0; i < lab.ListCount(); ++i)
      if (LabEntryCode(lab.List(i)) == QLatin1String(code)) {
        script_(script);
        nurseTicks(lab, i, Qt::Checked);
        return;
      }
    ADD_FAILURE() << "no laboratory entry " << code;
  }
  // Unlike tickLab, this goes on past a match and unticks every entry with the code. A missing
  // code is passed over in silence, because cleanup should not fail twice.
  static void untickLab(frmFinal& chart, const char* code) {
    ui::CheckList& lab = *OrdersPage::of(chart).lstListLaboratory;
    for (int i = 0; i < lab.ListCount(); ++i)
      if (LabEntryCode(lab.List(i)) == QLatin1String(code)) nurseTicks(lab, i, Qt::Unchecked);
  }

  // The admission's stored status, "transplant/dialysis".
  QString storedStatus(const char* idNum = demo::kLabRequestsPatient) {
    // IFNULL turns a NULL column into '-'. A row with no status therefore reads "-/-", while "no
    // record" means no row exists. For example, transplantID 1 and dialysisID 2 read "1/2".
    const db::Recordset rs = conn().query(
        "SELECT IFNULL(transplantID, '-') AS t, IFNULL(dialysisID, '-') AS d FROM PATIENT_DATA..tbPatient2 "
        "WHERE IdNum = ?",
        {idNum});
    return rs.empty() ? QStringLiteral("no record")
                      : rs.firstValue("t").toString() + "/" + rs.firstValue("d").toString();
  }

  static void expectBox(const char* text, Icon icon) {
    // ASSERT_FALSE returns only from this helper and not from the test, so the checks after it are
    // skipped when no box was shown.
    ASSERT_FALSE(ui::MessageBox::shown().isEmpty());
    EXPECT_EQ(ui::MessageBox::last().text, QLatin1String(text));
    EXPECT_EQ(ui::MessageBox::last().icon, icon);
    EXPECT_EQ(ui::MessageBox::last().title, QLatin1String("Notification"));
    // The shown boxes are cleared once checked. A later shown().isEmpty() then checks only the
    // boxes that came after this one.
    ui::MessageBox::clearShown();
  }
  // The text typed line by line, Enter between the lines.
  static void typeLines(QWidget* box, const QStringList& lines) {
    // Return is pressed before each line but the first, so {"after feeding", "warm"} types "after
    // feeding\nwarm". The dialog answers that as "AFTER FEEDING\nWARM", as the first row case
    // expects.
    box->setFocus();
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(box, Qt::Key_Return);
      QTest::keyClicks(box, lines[i]);
    }
  }
  // The two option buttons are read through Option1, indexed by the dialog's kStat and kRoutine.
  static bool stat(const frmRemarks& w) { return w.Option1[frmRemarks::kStat]->isChecked(); }
  static bool routine(const frmRemarks& w) { return w.Option1[frmRemarks::kRoutine]->isChecked(); }

 private:
  // Kept in an optional so it can be built after the base fixture's SetUp and reset before its
  // TearDown.
  std::optional<OrderDetailsStandIn> dialog_;
};

// ---- the answers in the order row -------------------------------------------------

TEST_F(Remarks, TheAnswersGoIntoTheNextOrderRowThroughTheLaboratoryTick) {
  // storedBefore is "transplant/dialysis", or nullptr to store NULLs. cells lists only the columns
  // a case checks. storedAfter is read back through storedStatus.
  struct Case {
    const char* what;
    const char* exam;
    const char* site;
    const char* storedBefore;  // transplant, dialysis on record before the dialog
    std::function<void(frmRemarks&)> answer;
    std::vector<std::pair<OrderRow::Column, QString>> cells;
    const char* storedAfter;
  };
  // Each case with nothing stored before ends at "0/0", because Enter writes the status the boxes
  // show even when the nurse left them untouched.
  const Case cases[] = {
      {"routine, remarks over two lines in capitals",
       "12",
       "",
       nullptr,
       [](frmRemarks& w) {
         // Two lines in the remarks box become one cell, joined by a line break and in capitals.
         typeLines(w.txtRemarks, {"after feeding", "warm"});
       },
       {{OrderRow::STAT, "N"},
        {OrderRow::REMARKS, "AFTER FEEDING\nWARM"},
        {OrderRow::AMPICKUP, "0"},
        {OrderRow::SPECIMEN, "0"},
        {OrderRow::REASON, ""},
        {OrderRow::REQDOCTOR, ""}},
       "0/0"},
      {"stat writes its remark",
       "12",
       "",
       nullptr,
       [](frmRemarks& w) { clickButton(w, "Option1_1"); },
       {{OrderRow::STAT, "Y"}, {OrderRow::REMARKS, "STAT"}},
       "0/0"},
      {"the reason as typed, in capitals, without the apostrophe",
       "12",
       "",
       nullptr,
       [](frmRemarks& w) { typeLines(w.txtReason, {"r/o baby's sepsis "}); },
       {{OrderRow::REASON, "R/O BABYS SEPSIS "}, {OrderRow::STAT, "N"}},
       "0/0"},
      {"AM pick-up",
       "12",
       "",
       nullptr,
       [](frmRemarks& w) { clickButton(w, "chkAMPickUp"); },
       {{OrderRow::AMPICKUP, "1"}, {OrderRow::REMARKS, "In AM PICK UP"}, {OrderRow::STAT, "N"}},
       "0/0"},
      {"a specimen chosen from the list",
       demo::kThreeSpecimenLabExam,
       "",
       nullptr,
       [](frmRemarks& w) {
         // The three-specimen exam shows the list at opening. Row 2 is chosen and Click is emitted
         // as a mouse pick would, which answers the specimen code BCU.
         ASSERT_TRUE(w.Picture1->isVisible());
         w.mshflexSpecimen->setCurrentCell(2, 2);
         emit w.mshflexSpecimen->Click();
       },
       {{OrderRow::SPECIMEN, "BCU"}},
       "0/0"},
      {"transplant and dialysis from their lists",
       "12",
       "",
       nullptr,
       [](frmRemarks& w) {
         // The combos are set by their text. As the expected cells show, "Transplant" answers 1
         // and "Post-Dialysis" answers 2, stored as "1/2".
         w.cboTransplant->setCurrentText("Transplant");
         w.cboDialysis->setCurrentText("Post-Dialysis");
       },
       {{OrderRow::TRANSPLANT, "1"}, {OrderRow::DIALYSIS, "2"}},
       "1/2"},
      {"a status typed that is in neither list keeps the one on record",
       "12",
       "",
       "1/1",
       [](frmRemarks& w) {
         // Opening shows the stored "1/1" as the banner built it. Texts typed that are in neither
         // list leave both the row and the record at 1.
         EXPECT_EQ(w.cboTransplant->currentText(), "Transplant") << "the banner's status";
         EXPECT_EQ(w.cboDialysis->currentText(), "Pre-Dialysis");
         w.cboTransplant->setCurrentText("Kidney donor");
         w.cboDialysis->setCurrentText("Weekly");
       },
       {{OrderRow::TRANSPLANT, "1"}, {OrderRow::DIALYSIS, "1"}},
       "1/1"},
      {"at GAX a laboratory order has no doctor row: the doctor is emptied",
       "12",
       codes::site::kGAX,
       nullptr,
       [](frmRemarks& w) { EXPECT_FALSE(w.fraDoctor->isVisible()); },
       {{OrderRow::REQDOCTOR, ""}},
       "0/0"},
  };
  // One chart serves every case. Each case unticks its exam and asserts the grid empty, so the
  // next order lands in row 1 again.
  frmFinal& chart = openChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // "1/1" splits into {"1", "1"}. With nullptr the split is not used, and NULL values are
    // written instead.
    const QStringList status = QString::fromLatin1(c.storedBefore ? c.storedBefore : "").split('/');
    conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET transplantID = ?, dialysisID = ? WHERE IdNum = ?",
                   {c.storedBefore ? db::Value(status[0]) : db::Value(),
                    c.storedBefore ? db::Value(status[1]) : db::Value(), demo::kLabRequestsPatient});
    // The banner is built again after the UPDATE, so the dialog opens with the status just stored.
    BuildPatientBanner();
    // The site is set for each case, so the GAX case, which sets it, does not carry over into the
    // cases after it.
    setHospital("ClientName", QString::fromLatin1(c.site));
    // The flag proves the tick opened the dialog at all. Without it, a tick that never showed the
    // dialog would pass every check inside the script.
    bool shown = false;
    tickLab(chart, c.exam, [&](frmRemarks& w) {
      shown = true;
      c.answer(w);
      clickButton(w, "Command1");
      EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    // Row 1 is the order the tick added, because the grid was emptied after the case before.
    const OrderRow row = OrdersGrid(*OrdersPage::of(chart).mshflexOrders).Row(1);
    EXPECT_EQ(row[OrderRow::CODE], QLatin1String(c.exam));
    // Only the listed columns are compared. Every other column of the row is left unchecked.
    for (const auto& [column, text] : c.cells) EXPECT_EQ(row[column], text) << "column " << column;
    EXPECT_EQ(storedStatus(), QLatin1String(c.storedAfter));
    // The untick removes the order row, and the assertion after it stops the loop if it did not.
    untickLab(chart, c.exam);
    ASSERT_TRUE(OrdersGrid(*OrdersPage::of(chart).mshflexOrders).IsEmpty());
  }
}

// Esc and the close box are the nurse's cancel: the dialog answers
// nothing, so the tick adds no row and unticks the exam again (the list
// never shows as ordered what the orders do not hold), and nothing is
// written: the patient's status stays as it was.
TEST_F(Remarks, CancellingAnswersNothingAddsNoRowUnticksTheExamAndWritesNothing) {
  frmFinal& chart = openChart();
  // Reports whether the first entry with the code is ticked, and fails the test when no entry has
  // it.
  const auto labTicked = [&chart](const char* code) {
    const ui::CheckList& lab = *OrdersPage::of(chart).lstListLaboratory;
    for (int i = 0; i < lab.ListCount(); ++i)
      if (LabEntryCode(lab.List(i)) == QLatin1String(code)) return lab.Selected(i);
    ADD_FAILURE() << "no laboratory entry " << code;
    return false;
  };
  // Esc on the remarks box and closing the window are both tried with the same script.
  const std::pair<const char*, std::function<void(frmRemarks&)>> ways[] = {
      {"Esc", [](frmRemarks& w) { QTest::keyClick(w.txtRemarks, Qt::Key_Escape); }},
      {"the close box", [](frmRemarks& w) { w.close(); }},
  };
  for (const auto& [way, cancel] : ways) {
    SCOPED_TRACE(way);
    // The globals are set to something other than what the script chooses, so any write made on
    // cancel would show in them.
    gTransplantID = "1";
    gDialysisID = "2";
    // The snapshot covers both the cancelled tick and the direct show below, and is compared once
    // both have run.
    const QStringList before = snapshotDatabase(conn());
    // Reason, transplant and AM pick-up are all changed before cancelling. Any of them written on
    // cancel would change the globals or the database snapshot.
    const auto typeThenCancel = [&cancel](frmRemarks& w) {
      typeLines(w.txtReason, {"new reason"});
      w.cboTransplant->setCurrentText("Non-Transplant");
      clickButton(w, "chkAMPickUp");
      cancel(w);
      EXPECT_FALSE(w.isVisible());
    };
    tickLab(chart, "12", typeThenCancel);
    EXPECT_TRUE(OrdersGrid(*OrdersPage::of(chart).mshflexOrders).IsEmpty());
    EXPECT_FALSE(labTicked("12")) << "the tick was taken back";
    // The same script, shown without a tick, answers an empty optional.
    EXPECT_FALSE(show("12", "LB", typeThenCancel).has_value());
    EXPECT_EQ(gTransplantID, "1");
    EXPECT_EQ(gDialysisID, "2");
    EXPECT_EQ(snapshotDatabase(conn()), before);
  }
}

// ---- the laboratory's STAT rule ------------------------------------------------------

// The rule counts when AM pick-up is unticked: the exam's flag first, else
// Saturday or past five on the server's clock (exactly five is not past).
TEST_F(Remarks, TheStatRuleFollowsTheExamsFlagThenTheServersDayAndHour) {
  // routineEnabled and statEnabled are the option buttons' states after AM pick-up is ticked and
  // then unticked again.
  struct Case {
    const char* exam;
    QDate day;
    QTime time;
    bool stat;
    bool routineEnabled;
    bool statEnabled;
  };
  // Exam 12 carries neither flag, so for it the day and hour decide.
  const char* const none = "12";
  // Traced for exam 12: Friday 17:00:00 stays routine, while Friday 17:00:01 and Saturday 16:59:59
  // turn STAT. The flagged exams ignore the clock: the STAT exam disables Routine and the routine
  // exam disables Stat.
  const Case cases[] = {
      {demo::kStatLabExam, kFriday, QTime(9, 0), true, false, true},
      {demo::kStatLabExam, kSaturday, QTime(16, 59, 59), true, false, true},
      {demo::kStatLabExam, kFriday, QTime(17, 0, 0), true, false, true},
      {demo::kStatLabExam, kSaturday, QTime(17, 0, 1), true, false, true},
      {demo::kRoutineLabExam, kFriday, QTime(17, 0, 1), false, true, false},
      {demo::kRoutineLabExam, kSaturday, QTime(16, 59, 59), false, true, false},
      {demo::kRoutineLabExam, kSaturday, QTime(17, 0, 0), false, true, false},
      {demo::kRoutineLabExam, kFriday, QTime(9, 0), false, true, false},
      {none, kFriday, QTime(16, 59, 59), false, true, true},
      {none, kFriday, QTime(17, 0, 0), false, true, true},
      {none, kFriday, QTime(17, 0, 1), true, true, true},
      {none, kSaturday, QTime(16, 59, 59), true, true, true},
      {none, kSaturday, QTime(17, 0, 0), true, true, true},
      {none, kSaturday, QTime(17, 0, 1), true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        (c.exam + QStringLiteral(" ") + c.day.toString("ddd") + " " + c.time.toString("HH:mm:ss")).toStdString());
    // The dialog takes the day and hour from the server's clock, so setting the connection's clock
    // is what moves the rule.
    conn().clock().set(QDateTime(c.day, c.time));
    const std::optional<OrderDetails> answer = show(c.exam, "LB", [&c](frmRemarks& w) {
      // At opening Routine is chosen whatever the rule says. The rule shows only once AM pick-up
      // has been ticked and unticked.
      EXPECT_TRUE(routine(w)) << "the activation's preset replaced the rule's at opening";
      EXPECT_TRUE(w.Option1[frmRemarks::kStat]->isEnabled());
      // Ticking AM pick-up chooses Routine, disables Stat and writes its remark. Unticking it then
      // applies the rule.
      clickButton(w, "chkAMPickUp");
      EXPECT_TRUE(routine(w));
      EXPECT_FALSE(w.Option1[frmRemarks::kStat]->isEnabled());
      EXPECT_EQ(w.txtRemarks->toPlainText(), "In AM PICK UP");
      clickButton(w, "chkAMPickUp");
      EXPECT_EQ(stat(w), c.stat);
      EXPECT_EQ(routine(w), !c.stat);
      EXPECT_EQ(w.Option1[frmRemarks::kRoutine]->isEnabled(), c.routineEnabled);
      EXPECT_EQ(w.Option1[frmRemarks::kStat]->isEnabled(), c.statEnabled);
      EXPECT_EQ(w.txtRemarks->toPlainText(), c.stat ? "STAT" : "");
      clickButton(w, "Command1");
    });
    ASSERT_TRUE(answer);
    // Ticked twice, so the answer carries no AM pick-up.
    EXPECT_FALSE(answer->amPickup) << "the box was unticked again";
    EXPECT_EQ(answer->stat, c.stat ? "Y" : "N");
  }
}

// Ticking AM pick-up over a chosen Stat selects Routine, whose own click
// then empties the remark the pick-up wrote.
TEST_F(Remarks, AmPickUpOverStatSelectsRoutineAndItsClickEmptiesTheRemarks) {
  // The STAT remark is replaced by the pick-up's Routine, whose click empties the remark. The
  // answer is "N", with empty remarks and AM pick-up set.
  const std::optional<OrderDetails> answer = show("12", "LB", [](frmRemarks& w) {
    clickButton(w, "Option1_1");
    EXPECT_EQ(w.txtRemarks->toPlainText(), "STAT");
    clickButton(w, "chkAMPickUp");
    EXPECT_TRUE(routine(w));
    EXPECT_EQ(w.txtRemarks->toPlainText(), "");
    clickButton(w, "Command1");
  });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->stat, "N");
  EXPECT_EQ(answer->remarks, "");
  EXPECT_TRUE(answer->amPickup);
}

// ---- the specimen ------------------------------------------------------------------

TEST_F(Remarks, ASpecimenIsNoneOnePreselectedOrChosenFromTheList) {
  // None needed.
  std::optional<OrderDetails> answer = show("12", "LB", [](frmRemarks& w) {
    // Exam 12 needs no specimen: the label reads "None", the global holds "0" and the list stays
    // shut.
    EXPECT_EQ(w.lblSpecimen[1]->text(), "None");
    EXPECT_EQ(gLabSpecimen, "0");
    EXPECT_FALSE(w.Picture1->isVisible());
    clickButton(w, "Command1");
  });
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->specimen, "0");

  // The only one, taken at once.
  answer = show(demo::kOneSpecimenLabExam, "LB", [](frmRemarks& w) {
    // The single specimen is taken at opening, so the specimen button has no list to open.
    EXPECT_EQ(w.lblSpecimen[1]->text(), "Serum");
    EXPECT_EQ(gLabSpecimen, "SER");
    EXPECT_FALSE(w.Picture1->isVisible());
    clickButton(w, "cmdSpecimen");
    EXPECT_FALSE(w.Picture1->isVisible()) << "one specimen: the list never opens";
    clickButton(w, "Command1");
  });
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->specimen, "SER");

  // Several: the list opens with the dialog and again on an Enter without
  // a choice.
  bool closed = false;
  answer = show(demo::kThreeSpecimenLabExam, "LB", [&closed](frmRemarks& w) {
    ASSERT_TRUE(w.Picture1->isVisible());
    EXPECT_TRUE(w.lblSpecimen[1]->text().isEmpty());
    ui::FlexGrid& list = *w.mshflexSpecimen;
    // The header row plus three specimens make 4 rows. Columns 0 and 1 have zero width and are
    // hidden, yet column 1 holds the code, e.g. "CSF" in row 3.
    EXPECT_EQ(list.TextMatrix(0, 2), "List of Specimens");
    ASSERT_EQ(list.Rows(), 4);
    EXPECT_EQ(list.TextMatrix(1, 2), "Blood, peripheral vein");
    EXPECT_EQ(list.TextMatrix(3, 1), "CSF");
    EXPECT_EQ(list.ColWidth(0), 0);
    EXPECT_EQ(list.ColWidth(1), 0);
    // A click near the window's lower left corner, on the window itself and not on the list.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(2, w.height() - 2));
    EXPECT_FALSE(w.Picture1->isVisible()) << "a click on the window puts the list away";
    clickButton(w, "Command1");
    // Enter with no specimen chosen is refused, and the list opens again for the choice.
    expectBox("Please select specimen.", Icon::Exclamation);
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(w.Picture1->isVisible());
    // Row 3 is picked as a mouse click would pick it, and the answer carries its code, CSF.
    list.setCurrentCell(3, 2);
    emit list.Click();
    EXPECT_FALSE(w.Picture1->isVisible());
    EXPECT_EQ(w.lblSpecimen[1]->text(), "Cerebrospinal fluid");
    clickButton(w, "Command1");
    // Captured here, because the dialog's state can only be read while the script runs.
    closed = !w.isVisible();
  });
  EXPECT_TRUE(closed);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->specimen, "CSF");

  // Another department needs none, and cannot choose one.
  answer = show(QString(), "XR", [](frmRemarks& w) {
    // With no exam and department XR, the specimen controls are disabled and AM pick-up is hidden.
    // Portable is offered instead and is answered.
    EXPECT_FALSE(w.cmdSpecimen->isEnabled());
    EXPECT_FALSE(w.lblSpecimen[1]->isEnabled());
    EXPECT_FALSE(w.chkAMPickUp->isVisible());
    EXPECT_TRUE(w.chkPortable->isVisible());
    clickButton(w, "chkPortable");
    clickButton(w, "Command1");
  });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->specimen, "0");
  EXPECT_TRUE(answer->portable);
}

// The keyboard reaches the list from Enter and takes a row with Enter,
// and a key pressed on the real box of an Enter without a choice only
// closes the box.
TEST_F(Remarks, TheKeyboardChoosesTheSpecimenAndAKeyOnTheBoxGoesNoFurther) {
  const std::optional<OrderDetails> answer = show(demo::kThreeSpecimenLabExam, "LB", [](frmRemarks& w) {
    // The window is made active so the focus widget is real. At opening, the focus is on Enter.
    makeActive(w);
    EXPECT_EQ(QApplication::focusWidget(), w.Command1) << "Enter has the focus";
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
      makeActive(w);
      w.Command1->setFocus();
      // Within this scope real message boxes are shown: pressOnNext presses the key on the next
      // box, and answered lists the texts of the boxes so closed. Return and Esc on the box both
      // close it, and neither reaches the dialog.
      RealMessageBoxes real;
      real.pressOnNext(key);
      QTest::keyClick(w.Command1, Qt::Key_Return);
      EXPECT_EQ(real.answered(), QStringList{"Please select specimen."});
      EXPECT_TRUE(w.isVisible()) << "the box took the key";
    }
    makeActive(w);
    w.Command1->setFocus();
    // While the list is open, Tab from Enter reaches the specimen grid.
    QTest::keyClick(w.Command1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.mshflexSpecimen);
    w.mshflexSpecimen->setCurrentCell(1, 2);
    // From row 1, Down moves to row 2, and Return takes it as a click would: specimen BCU.
    QTest::keyClick(w.mshflexSpecimen, Qt::Key_Down);
    QTest::keyClick(w.mshflexSpecimen, Qt::Key_Return);
    EXPECT_EQ(w.lblSpecimen[1]->text(), "Blood, umbilical catheter");
    EXPECT_FALSE(w.Picture1->isVisible());
    w.Command1->setFocus();
    QTest::keyClick(w.Command1, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(answer) << "Enter answered";
  EXPECT_EQ(answer->specimen, "BCU");
}

// ---- what the activation switches ----------------------------------------------------

TEST_F(Remarks, UnderTheStatBypassStatIsLockedYetAmPickUpStillSelectsRoutine) {
  // With the bypass, the dialog opens on STAT with both options locked. AM pick-up still switches
  // it to Routine, so the answer is "N".
  gStatBypass = true;
  const std::optional<OrderDetails> answer = show("12", "LB", [](frmRemarks& w) {
    EXPECT_TRUE(stat(w));
    EXPECT_EQ(w.txtRemarks->toPlainText(), "STAT");
    EXPECT_FALSE(w.Option1[frmRemarks::kRoutine]->isEnabled());
    EXPECT_FALSE(w.Option1[frmRemarks::kStat]->isEnabled());
    clickButton(w, "chkAMPickUp");
    EXPECT_TRUE(routine(w));
    clickButton(w, "Command1");
  });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->stat, "N");
  EXPECT_TRUE(answer->amPickup);
}

// At GAX a heart-station order asks the doctor: the taller window uncovers
// his row, Enter answers the code. Elsewhere, or for another department, the
// row stays covered and no doctor is answered.
TEST_F(Remarks, TheDoctorRowIsAskedAtGaxForTheHeartStationOnly) {
  struct Case {
    const char* site;
    const char* requestDepartment;
    const char* dept;
    bool doctorRow;
    const char* doctorAfter;
  };
  // Only the first case uncovers the doctor row: GAX, with HS as both the request department and
  // the dept argument. An empty request department with dept HS, another department, or another
  // site all leave it covered.
  const Case cases[] = {
      {codes::site::kGAX, "HS", "HS", true, "D003"},
      {codes::site::kGAX, "", "HS", false, ""},
      {codes::site::kGAX, "CT", "CT", false, ""},
      {codes::site::kRIQ, "HS", "HS", false, ""},
      {"", "HS", "HS", false, ""},
  };
  // The height of the last case of each kind is kept and compared after the loop.
  int shortHeight = 0;
  int tallHeight = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.site) + "/" + c.requestDepartment + "/" + c.dept);
    setHospital("ClientName", QString::fromLatin1(c.site));
    gRequestDepartment = c.requestDepartment;
    const std::optional<OrderDetails> answer = show(QString(), c.dept, [&](frmRemarks& w) {
      QLineEdit* code = w.txtRequestingDoctor[frmRemarks::kDoctorCode];
      EXPECT_EQ(w.fraDoctor->isVisible(), c.doctorRow);
      EXPECT_EQ(code->isEnabled(), c.doctorRow);
      EXPECT_EQ(w.cmdReqDoc->isEnabled(), c.doctorRow);
      (c.doctorRow ? tallHeight : shortHeight) = w.height();
      if (c.doctorRow) {
        code->setFocus();
        // A typed code in small letters is looked up, and the box then holds the master file's
        // code and name.
        QTest::keyClicks(code, "d003");
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_EQ(code->text(), "D003");
        EXPECT_EQ(w.txtRequestingDoctor[frmRemarks::kDoctorName]->text(), "SANTOS, MIGUEL");
      }
      clickButton(w, "Command1");
    });
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->requestingDoctor, QLatin1String(c.doctorAfter));
    // Enter empties the request department in every case, so it cannot carry over into the next
    // order.
    EXPECT_EQ(gRequestDepartment, "") << "Enter empties it";
  }
  // The twip constants are converted to pixels. Each window is at least as tall as its constant,
  // and the window with the doctor row is the taller.
  EXPECT_GE(shortHeight, ui::twipsToPixels(frmRemarks::kHeightTwips));
  EXPECT_GE(tallHeight, ui::twipsToPixels(frmRemarks::kDoctorRowHeightTwips));
  EXPECT_GT(tallHeight, shortHeight);
}

// Code "0" is a doctor named by hand: the name box opens and must be
// filled; a code the master file lacks is told and keeps the focus.
TEST_F(Remarks, TheDoctorCodeZeroNeedsANameAndAnUnknownCodeIsTold) {
  setHospital("ClientName", QString::fromLatin1(codes::site::kGAX));
  gRequestDepartment = "HS";
  const std::optional<OrderDetails> answer = show(QString(), "HS", [](frmRemarks& w) {
    QLineEdit* code = w.txtRequestingDoctor[frmRemarks::kDoctorCode];
    QLineEdit* name = w.txtRequestingDoctor[frmRemarks::kDoctorName];
    makeActive(w);
    code->setFocus();
    // An unknown code keeps the focus in the code box, and the search button tells the same
    // missing code in the same words.
    QTest::keyClicks(code, "D999");
    QTest::keyClick(code, Qt::Key_Return);
    expectBox("Doctor code does not exist.", Icon::Information);
    EXPECT_EQ(QApplication::focusWidget(), code);
    clickButton(w, "cmdReqDoc");
    expectBox("Doctor code does not exist.", Icon::Information);

    // Code "0" opens the name box and moves the focus into it. The typed name is put in capitals
    // without the apostrophe.
    code->clear();
    QTest::keyClicks(code, "0");
    QTest::keyClick(code, Qt::Key_Return);
    expectBox("Please enter name of requesting Doctor.", Icon::Exclamation);
    ASSERT_TRUE(name->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), name);
    QTest::keyClicks(name, "dr. o'hara");
    EXPECT_EQ(name->text(), "DR. OHARA");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), name) << "Enter moves on";
    // expectBox cleared the earlier boxes, so this checks that the name's Enter showed none.
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    clickButton(w, "Command1");
  });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->requestingDoctor, "0");
}

// ---- the reason ----------------------------------------------------------------------

TEST_F(Remarks, TheRadiologyOrdersNeedAReasonWhereTheHospitalAsksForOne) {
  struct Case {
    const char* site;
    bool setting;
  };
  // RIQ with the setting off, no site with the setting on, and no site with the setting off. Only
  // the last asks for no reason.
  const Case asking[] = {{codes::site::kRIQ, false}, {"", true}, {"", false}};
  const char* departments[] = {"MR", "MI", "CT", "US", "XR", "LB", "HS", "PT"};
  for (const Case& a : asking) {
    setHospital("ClientName", QString::fromLatin1(a.site));
    setHospital("blnRequireRadioReason", a.setting ? 1 : 0);
    for (const char* dept : departments) {
      // A reason is required when the setting is on or a site is named, and only for the five
      // radiology departments. For example, no site with the setting off requires none, while RIQ
      // with XR does.
      const bool required = (a.setting || *a.site) && QByteArray("MR MI CT US XR").contains(dept);
      SCOPED_TRACE(std::string(a.site) + (a.setting ? "+setting " : " ") + dept);
      show("12", dept, [required](frmRemarks& w) {
        makeActive(w);
        // A reason of spaces only counts as none. The Critical box is shown and the focus goes
        // back to the reason.
        w.txtReason->setPlainText("   ");
        clickButton(w, "Command1");
        if (required) {
          expectBox("Please enter reason of procedure.", Icon::Critical);
          EXPECT_TRUE(w.isVisible());
          EXPECT_EQ(QApplication::focusWidget(), w.txtReason);
          w.txtReason->setPlainText("FRACTURE");
          clickButton(w, "Command1");
        }
        EXPECT_FALSE(w.isVisible());
      });
      // expectBox already cleared the refusal, so an empty list means no other box was shown.
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    }
  }
}

// ---- the admission's status --------------------------------------------------------

// Every Enter writes the status the boxes leave, also when the nurse
// changed nothing: the banner's own text for "0" is in neither list, so
// the status held is written back over what another station stored.
TEST_F(Remarks, EveryEnterWritesTheStatusAndTheBannerReadsItBack) {
  frmFinal& chart = openChart();
  // The banner was built from the empty record, so the dialog opens on its text for "0".
  EXPECT_EQ(gTransplantType, "Non_Transplant");
  // The status is stored after the banner was built. The dialog still opens on the banner's status
  // and writes "0/0" over this "1/2".
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET transplantID = '1', dialysisID = '2' WHERE IdNum = ?",
                 {demo::kLabRequestsPatient});
  show("12", "LB", [](frmRemarks& w) {
    EXPECT_EQ(w.cboTransplant->currentText(), "Non_Transplant");
    EXPECT_EQ(w.cboDialysis->currentText(), "None");
    clickButton(w, "Command1");
  });
  EXPECT_EQ(storedStatus(), "0/0");

  // A second Enter writes the dialysis choice, and the banner reads it back into the globals.
  show(QString(), "CT", [](frmRemarks& w) {
    w.cboDialysis->setCurrentText("Pre-Dialysis");
    clickButton(w, "Command1");
  });
  EXPECT_EQ(storedStatus(), "0/1");
  EXPECT_EQ(gDialysisID, "1");
  EXPECT_EQ(gDialysisType, "Pre-Dialysis") << "read back by the banner";
  EXPECT_EQ(chart.AdmissionNumber(), demo::kLabRequestsPatient);
}

// A failure of the write or of the banner read shows the error box and
// keeps the dialog open with what was typed; nothing is answered, and the
// patient's status and the database stay as they were until an Enter gets
// through.
TEST_F(Remarks, AFailingEnterKeepsTheDialogOpenAndReportsNothing) {
  openChart();
  // run counts the sweep's runs, and the other captures carry each run's outcome out of the script
  // to the checks.
  int run = 0;
  bool open = false;
  QString typed;
  std::optional<OrderDetails> answer;
  const FaultSweepResult sweep = sweepFaults(
      conn(),
      [&] {
        ++run;
        // Each run starts from a status of "0" and no boxes shown, so each run's checks see only
        // its own effects.
        gTransplantID = "0";
        gDialysisID = "0";
        ui::MessageBox::clearShown();
      },
      [&] {
        // The statement to fail is set only after the boxes are filled, just before Enter. The
        // chosen failure therefore falls on what Enter runs, and not on what the dialog runs as it
        // opens.
        const int failing = run;
        conn().failStatement(0);
        answer = show(QString(), "XR", [&](frmRemarks& w) {
          clickButton(w, "Option1_1");
          w.txtReason->setPlainText("R/O FRACTURE");
          w.cboTransplant->setCurrentText("Transplant");
          conn().failStatement(failing);
          clickButton(w, "Command1");
          open = w.isVisible();
          // What was typed is read after the failed Enter, to show the dialog kept it. Esc then
          // leaves, so the run answers nothing.
          typed = w.txtReason->toPlainText() + "|" + w.cboTransplant->currentText();
          if (open) QTest::keyClick(w.Command1, Qt::Key_Escape);
        });
      },
      [&](int n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(open);
        EXPECT_EQ(typed, "R/O FRACTURE|Transplant");
        // Exactly one box is shown per failing run, the error box ending in the notice.
        ASSERT_EQ(ui::MessageBox::shown().size(), 1);
        EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
        EXPECT_FALSE(answer) << "the nurse left with Esc";
        EXPECT_EQ(gTransplantID, "0");
      });
  // After the sweep the Enter got through: the dialog closed, and STAT, the reason and the
  // transplant were answered, then stored as "1/0" in both the globals and the database.
  EXPECT_TRUE(sweep.failures.isEmpty()) << sweep.failures.join('\n').toStdString();
  EXPECT_GE(sweep.statements, 3) << "the write and the banner's reads";
  EXPECT_FALSE(open);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->stat, "Y");
  EXPECT_EQ(answer->reason, "R/O FRACTURE");
  EXPECT_EQ(gTransplantID, "1");
  EXPECT_EQ(storedStatus(), "1/0");
}

}  // namespace
