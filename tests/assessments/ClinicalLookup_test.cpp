// The clinical assessment's Enter as the nurse meets it: each route of the
// item code with its price, flag and boxes; the remarks and specimen
// dialog every service and exam line passes; the quantity's limits, the
// Stat/Holiday surcharge and oxygen read by pressure; what a failing
// lookup leaves.
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "assessments/CashAssessmentTest.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "charges/ChargeGlobals.h"
#include "core/clsParameters.h"
#include "orders/OrderGlobals.h"
#include "support/KeyWalk.h"
#include "ui/EntryGrid.h"

namespace {

using namespace assessments_test;

// The demo exams' prices tell the letter apart: rate A is 100 and the
// exam's number, each next letter 10 more. The baby's NICU room is class A.

class ClinicalLookup : public CashAssessment {
 protected:
  void SetUp() override {
    CashAssessment::SetUp();
    setup("TAVOEnableCashAssessmentForAll", "1");
    // Every clinical department listed, whatever the account.
    hospital("IsAllowClinicalAssessmentWithoutValidation", 1);
    setup("TAVOClinicalAssessmentRateByAccomodation", "1");
    // A service of the pulmonary section, its price typed ("N").
    conn().execute(
        "INSERT INTO BUILD_FILE..TBCOOTHERREVENUE (OtherRevenueID, OtherRevenue, RevenueID, DepartmentID, "
        "Unrestricted, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, FixRate) VALUES "
        "('PA900', 'CHEST TAPPING', 'PA', 'TAVO', 1, 300, 310, 320, 330, 340, 350, 360, 370, 'N')");
  }

  // The remarks dialog's answer: the specimen picked from its list (none:
  // what it holds), the remarks typed, Ok.
  static void remarks(const char* specimen = "", const char* text = "") {
    ui::Modal::onNext("frmClinicalAssessmentRemarks", [=](QWidget& d) {
      if (*specimen) pickSpecimen(d, specimen);
      QTest::keyClicks(child<QPlainTextEdit>(d, "txtRemarks"), QString::fromUtf8(text));
      clickButton(d, "cmdOption");
    });
  }
  static void pickSpecimen(QWidget& d, const char* code) {
    auto* list = child<ui::FlexGrid>(d, "mshflexSpecimen");
    for (int r = 1; r < list->Rows(); ++r)
      if (list->TextMatrix(r, 1) == QLatin1String(code)) {
        list->setRow(r);
        emit list->Click();
        return;
      }
    ADD_FAILURE() << "no specimen " << code;
  }
  // Row 1 empty again, the editor on its department.
  static void freshRow(AssessmentEntryForm& w) {
    w.mshflexEntry->setRows(2);
    for (int c = 0; c < A::kClinicalColumns; ++c) w.mshflexEntry->setTextMatrix(1, c, QString());
    w.mshflexEntry->setCurrentCell(1, A::DeptCode);
    w.entry->EnterCell();
  }
  static QStringList boxes() {
    QStringList texts;
    for (const ui::ShownMessage& m : ui::MessageBox::shown()) texts << m.text;
    return texts;
  }
};

const char* const kZeroPrice =
    "Record(s) indicate that the amount of the item is zero(0)! \r\nPlease contact EDP for further assistance.";

TEST_F(ClinicalLookup, EachRouteFindsPricesAndFlagsItsLine) {
  conn().execute("UPDATE BUILD_FILE..tbCoRevenueCode SET LocationID = NULL WHERE RevenueID = 'PH'");
  const db::Recordset medicine = conn().query(
      "SELECT ItemName, SellingPrice FROM INVENTORY..tbInvMaster WHERE ItemID = ?", {demo::kTypedMedicine});
  const QString medicineName = medicine.at(0, 0).toString();
  const QString medicinePrice = ShortNumber(medicine.at(0, 1).toDouble());
  enum Portable { Unasked, Yes, No };
  struct Case {
    const char* what;
    const char* dept;
    QString typed;
    bool byRoom;         // the letter by the patient's accommodation
    const char* letter;  // the ward's letter otherwise
    const char* site;
    Portable portable;
    bool remarksDialog;
    QString description, price, flag;
    QStringList messages;
  };
  const QString none;
  // clang-format off
  const Case cases[] = {
      {"a laboratory exam by the room's letter",
       "LB", "20", true, "A", "", Unasked, true, "BLOOD GLUCOSE", "120", "Y", {}},
      {"by the ward's letter",
       "LB", "20", false, "C", "", Unasked, true, "BLOOD GLUCOSE", "140", "Y", {}},
      {"QELTO's in-patient laboratory at rate B",
       "LB", "20", false, "C", "QELTO", Unasked, true, "BLOOD GLUCOSE", "130", "Y", {}},
      {"QELTO's CT by the room even with the ward's letter",
       "CT", "401", false, "C", "QELTO", Unasked, true, "CT SCAN HEAD PLAIN", "501", "Y", {}},
      {"a CT elsewhere by the ward's letter",
       "CT", "401", false, "C", "", Unasked, true, "CT SCAN HEAD PLAIN", "521", "Y", {}},
      {"an X-ray on the portable machine",
       "XR", "123", true, "A", "", Yes, true, "CHEST PA", "323", "Y", {"Use Portable Machine?"}},
      {"an X-ray without it",
       "XR", "123", true, "A", "", No, true, "CHEST PA", "223", "Y", {"Use Portable Machine?"}},
      {"a letter outside A to H: the line goes",
       "LB", "20", false, "Z", "", Unasked, true, none, none, none, {kZeroPrice}},
      {"a service of the section",
       "PA", "PA900", true, "A", "", Unasked, true, "CHEST TAPPING", "300", "Y", {}},
      {"an exam found nowhere",
       "LB", "99999", true, "A", "", Unasked, false, none, none, none, {}},
      {"a department with no route looks nothing up",
       "AU", "601", true, "A", "", Unasked, false, none, none, none, {}},
      {"a stock item by its code keeps the flag",
       "CS", demo::kTypedSupply, true, "A", "", Unasked, false, demo::kTypedSupplyName, "12.5", none, {}},
      {"a pharmacy code where pharmacy keeps no location",
       "PH", demo::kTypedMedicine, true, "A", "", Unasked, true, medicineName, medicinePrice, "Y", {}},
      {"a pharmacy code not on file",
       "PH", "99999", true, "A", "", Unasked, false, none, none, none, {"Code does not exist."}},
      {"a doctor is never charged here",
       "PF", "D001", true, "A", "", Unasked, false, none, none, none, {kZeroPrice}},
  };
  // clang-format on
  withClinical([&](frmAssessmentClinical& w) {
    // The doctors' fees as a department the window may charge.
    w.lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{"PF"}));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      setup("TAVOClinicalAssessmentRateByAccomodation", c.byRoom ? "1" : "0");
      setup("TAVOClinicalAssessmentRate", c.letter);
      site(c.site);
      freshRow(w);
      retype(w, c.dept);
      ASSERT_EQ(at(w), QPoint(A::ItemCode, 1));
      ui::MessageBox::clearShown();
      if (c.portable != Unasked) ui::MessageBox::setNextAnswer(c.portable == Yes ? ui::Answer::Yes : ui::Answer::No);
      if (c.remarksDialog) remarks();
      retype(w, c.typed);
      EXPECT_EQ(ui::Modal::pendingScripts(), 0);
      EXPECT_EQ(boxes(), c.messages);
      EXPECT_EQ(cell(w, 1, A::ItemDescription), c.description);
      EXPECT_EQ(cell(w, 1, A::UnitPrice), c.price);
      EXPECT_EQ(cell(w, 1, A::ClinicalFixRateFlag), c.flag);
      if (!c.price.isEmpty()) {
        EXPECT_EQ(cell(w, 1, A::Quantity), "1");
        EXPECT_EQ(cell(w, 1, A::Amount), c.price);
      }
    }
  });
}

// Stock items, exams and pharmacy codes never take another record's flag;
// a service takes its own.
TEST_F(ClinicalLookup, UnderTheFlagSettingEachLineCarriesItsOwnFlag) {
  setup("TAVUseBFileFixRate", "1");
  conn().execute("UPDATE BUILD_FILE..tbCoRevenueCode SET LocationID = NULL WHERE RevenueID = 'PH'");
  withClinical([&](frmAssessmentClinical& w) {
    // The service with an open price is found first, so its record is the
    // code search's last one.
    type(w, "PA");
    remarks();
    type(w, "PA900");
    EXPECT_EQ(cell(w, 1, A::ClinicalFixRateFlag), "N") << "the service's own";
    freshRow(w);
    const struct {
      const char* dept;
      const char* typed;
      const char* flag;
    } lines[] = {{"LB", demo::kOpenPriceLabExam, "N"}, {"LB", "20", "Y"}, {"PH", demo::kTypedMedicine, "Y"}};
    for (const auto& l : lines) {
      SCOPED_TRACE(l.typed);
      freshRow(w);
      retype(w, l.dept);
      remarks();
      retype(w, l.typed);
      EXPECT_EQ(cell(w, 1, A::ClinicalFixRateFlag), l.flag);
    }
    // A stock item picked from the list carries "Y", whatever the heart
    // station's record holds.
    freshRow(w);
    retype(w, "CS");
    pick(demo::kTypedSupply);
    retype(w, "GAUZE");
    EXPECT_EQ(cell(w, 1, A::ItemCode), demo::kTypedSupply);
    EXPECT_EQ(cell(w, 1, A::ClinicalFixRateFlag), "Y");
  });
}

TEST_F(ClinicalLookup, TheSameExamTwiceAndADoctorAreRefused) {
  withClinical([&](frmAssessmentClinical& w) {
    type(w, "XR");
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    remarks();
    type(w, "123");
    type(w, "1");
    ASSERT_EQ(at(w), QPoint(A::DeptCode, 2));
    type(w, "XR");
    ui::MessageBox::clearShown();
    type(w, "123");
    EXPECT_EQ(boxes(), QStringList{"Can't charge the same exam."});
    EXPECT_EQ(cell(w, 2, A::ItemDescription), "");
  });
}

// ---- the remarks and specimen dialog ---------------------------------------------

TEST_F(ClinicalLookup, TheRemarksDialogTakesTheSpecimenTheExamNeeds) {
  struct Case {
    const char* what;
    const char* dept;
    const char* exam;
    bool frame, list;
    const char* shown;  // the specimen's description as the dialog opens
    const char* pick;
    const char* specimen;
  };
  const Case cases[] = {
      {"an X-ray: no specimen at all", "XR", "123", false, false, "", "", ""},
      {"an exam without a specimen", "LB", "12", true, false, "None", "", "0"},
      {"an exam with one", "LB", "20", true, false, "Serum", "", "SER"},
      {"an exam with three: the list opens", "LB", "50", true, true, "", "BCU", "BCU"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool frame = false, list = false;
    QString shown;
    QStringList refusals;
    ui::Modal::onNext("frmClinicalAssessmentRemarks", [&](QWidget& d) {
      auto& dialog = static_cast<frmClinicalAssessmentRemarks&>(d);
      frame = dialog.fraSpecimen->isVisible();
      list = dialog.Picture1->isVisible();
      shown = dialog.lblSpecimen[1]->text();
      if (*c.pick) {
        // Ok and the close box before a pick are refused alike, and the
        // list opens again.
        clickButton(d, "cmdOption");
        d.close();
        for (const ui::ShownMessage& m : ui::MessageBox::shown())
          if (m.text == QLatin1String("Please select specimen.")) refusals << m.title;
        EXPECT_TRUE(dialog.Picture1->isVisible());
        EXPECT_TRUE(d.isVisible());
        pickSpecimen(d, c.pick);
        EXPECT_EQ(dialog.lblSpecimen[1]->text(), "Blood, umbilical catheter");
      }
      // The "..." button shows no list for an exam with one specimen.
      if (frame) {
        clickButton(d, "cmdSpecimen");
        EXPECT_EQ(dialog.Picture1->isVisible(), list);
        if (dialog.Picture1->isVisible()) pickSpecimen(d, c.pick);
      }
      QTest::keyClicks(dialog.txtRemarks, "it's fasting");
      QTest::keyClick(dialog.txtRemarks, Qt::Key_Return);
      QTest::keyClicks(dialog.txtRemarks, "since 6 ");
      clickButton(d, "cmdOption");
    });
    ui::MessageBox::clearShown();
    const ClinicalLineNotes notes = frmClinicalAssessmentRemarks::ask(c.exam, c.dept);
    EXPECT_EQ(frame, c.frame);
    EXPECT_EQ(list, c.list);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(notes.specimen, c.specimen);
    EXPECT_EQ(notes.remarks, "it`s fasting  since 6") << "a line break typed is two blanks";
    if (*c.pick) {
      EXPECT_EQ(refusals, QStringList({"Notification", "Notification"}));
    }
  }
}

TEST_F(ClinicalLookup, TheCloseBoxKeepsTheSpecimenHeldAndNoRemarks) {
  for (const char* exam : {"20", "123"}) {
    SCOPED_TRACE(exam);
    ui::Modal::onNext("frmClinicalAssessmentRemarks", [](QWidget& d) {
      QTest::keyClicks(child<QPlainTextEdit>(d, "txtRemarks"), "never sent");
      d.close();
    });
    const bool lab = QLatin1String(exam) == QLatin1String("20");
    const ClinicalLineNotes notes = frmClinicalAssessmentRemarks::ask(exam, lab ? "LB" : "XR");
    EXPECT_EQ(notes.specimen, lab ? "SER" : "");
    EXPECT_EQ(notes.remarks, "");
  }
}

// The specimen list takes the keyboard as it opens; Enter picks, Tab and
// Enter reach Ok; Esc on a line still without a specimen is refused.
TEST_F(ClinicalLookup, TheRemarksDialogIsWorkedByTheKeyboardAlone) {
  ui::Modal::onNext("frmClinicalAssessmentRemarks", [](QWidget& d) {
    makeActive(d);
    EXPECT_EQ(focusName(d), "mshflexSpecimen");
    ui::MessageBox::setNextAnswer(ui::Answer::OK);
    press(d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(ui::MessageBox::last().text, "Please select specimen.");
    makeActive(d);
    child<ui::FlexGrid>(d, "mshflexSpecimen")->setFocus();
    press(d, Qt::Key_Down);
    press(d, Qt::Key_Return);
    EXPECT_EQ(focusName(d), "txtRemarks");
    typeKeys(d, "warm");
    press(d, Qt::Key_Tab);
    EXPECT_EQ(focusName(d), "cmdOption");
    press(d, Qt::Key_Return);
  });
  const ClinicalLineNotes notes = frmClinicalAssessmentRemarks::ask("50", "LB");
  EXPECT_EQ(notes.specimen, "BCU");
  EXPECT_EQ(notes.remarks, "warm");
}

TEST_F(ClinicalLookup, RemarksAreCleanedForTheSlip) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"   \r\n  ", ""},
      {"  it's  ", "it`s"},
      {"one\r\ntwo", "one  two"},
      {"one\ntwo", "one  two"},      // the box's own line break
      {"one\n\ntwo", "one    two"},  // an empty line between
      {"one\ntwo\rthree", "one  two three"},
  };
  for (const auto& [typed, cleaned] : cases) EXPECT_EQ(CleanClinicalRemarks(typed), cleaned) << typed;
}

// The dialog's answers reach the line's hidden columns; the next line's
// dialog starts empty.
TEST_F(ClinicalLookup, TheLineCarriesItsSpecimenAndRemarks) {
  withClinical([&](frmAssessmentClinical& w) {
    type(w, "LB");
    remarks("CSF", "from the LP");
    type(w, "50");
    EXPECT_EQ(cell(w, 1, A::LabSpecimen), "CSF");
    EXPECT_EQ(cell(w, 1, A::LineRemarks), "from the LP");
    type(w, "1");
    type(w, "XR");
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    remarks();
    type(w, "124");
    EXPECT_EQ(cell(w, 2, A::LabSpecimen), "");
    EXPECT_EQ(cell(w, 2, A::LineRemarks), "");
  });
}

// ---- the quantity and the unit price ----------------------------------------------

TEST_F(ClinicalLookup, AQuantityIsAWholeNumberWithinTheLaboratorysLimit) {
  struct Case {
    const char* exam;
    const char* typed;
    const char* message;  // empty: taken
    const char* quantity;
    const char* amount;
  };
  const Case cases[] = {
      {"20", "2", "Quantity should be > 0 and <=  1.", "1", "120"},
      {"20", "0", "Quantity should be > 0 and <=  1.", "1", "120"},
      {"60", "2.5", "You are only allowed to enter whole number for quantity.", "1", "160"},
      {"60", "3", "", "3", "480"},
  };
  withClinical([&](frmAssessmentClinical& w) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.exam) + " x " + c.typed);
      freshRow(w);
      retype(w, "LB");
      remarks();
      retype(w, c.exam);
      ui::MessageBox::clearShown();
      retype(w, c.typed);
      EXPECT_EQ(boxes(), *c.message ? QStringList{c.message} : QStringList{});
      EXPECT_EQ(cell(w, 1, A::Quantity), c.quantity);
      EXPECT_EQ(cell(w, 1, A::Amount), c.amount);
      if (*c.message) {
        EXPECT_FALSE(w.txtEntry->isVisible());
      }
    }
    freshRow(w);
    retype(w, "XR");
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    remarks();
    retype(w, "123");
    ui::MessageBox::clearShown();
    retype(w, "0");
    EXPECT_EQ(boxes(), QStringList{"Quantity should be greater than zero(0)."});
    ui::MessageBox::clearShown();
    retype(w, "99999999999999999999");
    EXPECT_EQ(boxes(), QStringList{"The quantity is too large. It can be at most 2,147,483,647."});
  });
}

// Every unit carries the surcharge; a price typed after a Yes too.
TEST_F(ClinicalLookup, TheStatSurchargeIsOnEveryUnit) {
  hospital("isstat", 1);
  hospital("CashStatRate", 30);
  hospital("isAllowEditAmount", 1);
  withClinical([&](frmAssessmentClinical& w) {
    for (const bool stat : {false, true}) {
      SCOPED_TRACE(stat);
      freshRow(w);
      retype(w, "LB");
      remarks();
      retype(w, "60");
      ui::MessageBox::setNextAnswer(stat ? ui::Answer::Yes : ui::Answer::No);
      retype(w, "2");
      EXPECT_EQ(cell(w, 1, A::UnitPrice), "160");
      EXPECT_EQ(cell(w, 1, A::Amount), stat ? "416" : "320");
      EXPECT_EQ(gStatHoliday, stat ? "Y" : "N");
      // The price typed afterwards follows the last answer.
      w.mshflexEntry->setCurrentCell(1, A::UnitPrice);
      w.entry->EnterCell();
      retype(w, "100");
      EXPECT_EQ(cell(w, 1, A::UnitPrice), "100");
      EXPECT_EQ(cell(w, 1, A::Amount), stat ? "260" : "200");
    }
  });
}

// Oxygen is charged by the hundred of pressure consumed; a reading closed
// without saving leaves the quantity empty and the row no reading; the
// surcharge goes on the amount worked out.
TEST_F(ClinicalLookup, OxygenByPressureKeepsTheAmountWorkedOut) {
  hospital("isstat", 1);
  hospital("CashStatRate", 30);
  struct Case {
    const char* what;
    const char* tank;
    const char* initial;
    const char* last;
    bool stat;
    const char* quantity;
    const char* flag;
    const char* amount;
  };
  // OX001 is 80 under rate A.
  const Case cases[] = {
      {"under a hundred: one unit", "T-71", "2000", "1940", false, " 60", "1", "80"},
      {"by the hundred", "T-72", "2000", "1750", false, " 250", "1", "200"},
      {"by the hundred, Stat", "T-73", "2000", "1750", true, " 250", "1", "260"},
      {"closed without saving", "", "", "", false, "", "0", "80"},
  };
  withClinical([&](frmAssessmentClinical& w) {
    w.lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{"OX"}));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      freshRow(w);
      retype(w, "OX");
      remarks();
      retype(w, "OX001");
      ASSERT_EQ(cell(w, 1, A::UnitPrice), "80");
      ui::MessageBox::setNextAnswer(ui::Answer::Yes);
      readings(c.tank, c.initial, c.last);
      ui::MessageBox::setNextAnswer(c.stat ? ui::Answer::Yes : ui::Answer::No);
      retype(w, "5");
      EXPECT_EQ(cell(w, 1, A::Quantity), c.quantity);
      EXPECT_EQ(cell(w, 1, A::PSIFlagOrApprover), c.flag);
      EXPECT_EQ(cell(w, 1, A::Amount), c.amount);
      EXPECT_TRUE(w.PSIEntryMode());
    }
  });
}

TEST_F(ClinicalLookup, ALookupThatFailsIsToldAndTheRowStays) {
  withClinical([&](frmAssessmentClinical& w) {
    type(w, "XR");
    conn().execute("DROP TABLE BUILD_FILE..tbCoXrayExam");
    ui::MessageBox::clearShown();
    type(w, "123");
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_TRUE(lastText().endsWith("\r\n\r\nPlease notify your IT department.")) << lastText().toStdString();
    EXPECT_EQ(cell(w, 1, A::DeptCode), "XR");
    EXPECT_EQ(at(w), QPoint(A::ItemCode, 1));
    EXPECT_EQ(ui::Forms::find<frmAssessmentClinical>(), &w);
  });
}

}  // namespace
