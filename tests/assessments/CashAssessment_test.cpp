// The cash assessment as the nurse meets it from a patient's chart: what
// it shows as it opens, the twins' grid rules, each step of the item
// lookup with its refusals, the quantity with oxygen read by pressure and
// the Stat/Holiday surcharge, where the editor goes next, the row limit
// and F3, the patient a chart door hands over, and what a failure leaves.
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

#include "assessments/CashAssessmentTest.h"
#include "assessments/modAssessmentQueries.h"
#include "charges/ChargeGlobals.h"
#include "support/KeyWalk.h"
#include "ui/EntryGrid.h"
#include "ui/WindowRegistry.h"

namespace {

using namespace assessments_test;

// ---- the window as it opens ------------------------------------------------------

TEST_F(CashAssessment, OpensWithTheHandedHeaderItsDepartmentsAndOneNumberedRow) {
  // Set beforehand so the test can see that loading the window clears it; a false value afterwards
  // proves the load reset it.
  gSlipNumberTaken = true;
  frmCashAssessment& w = openCash();
  EXPECT_EQ(w.windowTitle(), "Cash Assessment Entry");
  EXPECT_EQ(w.txtId->text(), demo::kWardCashBasisPatient);
  EXPECT_EQ(w.lblDeptCode->text(), "TAVO");
  EXPECT_FALSE(w.lvwDepartments->findItems("CS", Qt::MatchExactly).isEmpty());
  EXPECT_FALSE(gSlipNumberTaken) << "cleared as the window loads";
  // Two rows: the heading row and the single numbered entry row the window starts with.
  EXPECT_EQ(w.mshflexEntry->Rows(), 2);
  EXPECT_EQ(w.mshflexEntry->Cols(), A::kCashColumns);
  // The row number is written with a leading blank, so the test compares against " 1" and not "1".
  EXPECT_EQ(cell(w, 1, A::RowNo), " 1");
  // The editor starts on the first row's department cell. at() returns (column, row), so the
  // QPoint lists the column first.
  EXPECT_EQ(at(w), QPoint(A::DeptCode, 1));
  EXPECT_TRUE(w.txtEntry->isVisible());
  EXPECT_EQ(w.lblMessage->text(), "Enter Department Code.");
  EXPECT_EQ(w.fraList->title(), "List of Cash Assessment Entered");
  EXPECT_EQ(w.Command1[AssessmentEntryForm::kIgnore]->text(), "&Ignore All");
  EXPECT_EQ(w.txtMessage->text(), "No Assessment Entered");
  EXPECT_TRUE(w.MSHFlexList->isEnabled()) << "the baby's assessments are listed";
  EXPECT_FALSE(w.cmdCDF->isEnabled()) << "the cash-basis baby has no fund";
  EXPECT_FALSE(w.PSIEntryMode());
  EXPECT_EQ(w.Copies().idNum, demo::kWardCashBasisPatient);
  EXPECT_EQ(w.Copies().patientType, "I");
  // Opening the window must not raise any message box; an empty shown() list proves it.
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// On the ward the window opens in the work area over the maximised chart,
// which the work area puts back to its normal size and draws nothing of
// while it switches: the list of assessments entered, filled meanwhile,
// draws its lines once the window shows.
TEST_F(CashAssessment, TheListDrawsItsLinesOverTheMaximisedChart) {
  QMainWindow main;
  auto* area = new QMdiArea;
  main.setCentralWidget(area);
  // The main window gets a fixed on-screen size so the maximised chart and the list inside the
  // assessment window have real room to lay out in.
  main.setGeometry(0, 30, 1366, 700);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ui::Forms::setMdiArea(area);
  // The guard clears the work area however the test ends, including an early return from an
  // ASSERT, so later tests open their windows without it.
  const auto noArea = qScopeGuard([] { ui::Forms::setMdiArea(nullptr); });
  frmFinal& chart = open(kCashHospNum, demo::kWardCashBasisPatient);
  // The chart is maximised before the door is clicked, so the assessment window opens over a
  // maximised sub-window and the work area has to switch it back.
  chart.subWindow()->showMaximized();
  clickButton(chart, ("cmdNextPatient_" + std::to_string(frmFinal::kCashAssessment)).c_str());
  frmCashAssessment* w = ui::Forms::find<frmCashAssessment>();
  ASSERT_NE(w, nullptr);
  // Pending events run here so the window's show and the work area's resizing are finished before
  // the list is measured.
  QApplication::processEvents();

  ui::FlexGrid& list = *w->MSHFlexList;
  EXPECT_TRUE(list.isVisible());
  EXPECT_TRUE(list.isEnabled());
  // Five rows are expected: one heading row and four assessment lines for this baby.
  EXPECT_EQ(list.Rows(), 5) << "the baby's four lines under the heading";
  // The viewport must be tall enough for the heading and two lines; a zero-height list would fail
  // this even while reporting itself visible.
  EXPECT_GE(list.viewport()->height(), list.rowHeight(0) + 2 * list.rowHeight(1)) << "room for lines";
  EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.model()->index(1, 1))));
  // The streamed message describes the failure case: with updates disabled, the list paints
  // nothing.
  EXPECT_TRUE(list.updatesEnabled()) << "the list draws nothing";
  // What the nurse sees: the lines are painted.
  struct Paints : QObject {
    // Counts every Paint event the viewport receives while the filter is installed.
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      count += e->type() == QEvent::Paint;
      // Returning false passes each event on, so the list still paints normally while it is being
      // counted.
      return false;
    }
  } paints;
  list.viewport()->installEventFilter(&paints);
  // update() only schedules a paint; qWait runs the event loop long enough for that paint to be
  // delivered and counted.
  list.viewport()->update();
  QTest::qWait(50);
  EXPECT_GT(paints.count, 0) << "the list was not painted";
  w->Unload();
  chart.Unload();
}

// The clinical twin opens modally from its own door, on its own grid.
TEST_F(CashAssessment, TheClinicalTwinOpensFromItsDoorOnItsOwnGrid) {
  // Sets the same setup switch that the second-patient test later turns on before opening the
  // windows.
  setup("TAVOEnableCashAssessmentForAll", "1");
  frmFinal& chart = open(kCashHospNum, demo::kWardCashBasisPatient);
  bool seen = false;
  // The clinical window is modal, so its checks run inside the callback registered for its next
  // showing, not after the click returns.
  ui::Modal::onNext("frmAssessmentClinical", [&](QWidget& shown) {
    auto& w = static_cast<frmAssessmentClinical&>(shown);
    seen = true;
    EXPECT_EQ(w.windowTitle(), "Assessment Entry For Clinical Departments");
    EXPECT_EQ(w.fraList->title(), "List of Assessments Entered");
    EXPECT_EQ(w.Command1[AssessmentEntryForm::kIgnore]->text(), "&Ignore");
    EXPECT_EQ(w.mshflexEntry->Cols(), A::kClinicalColumns);
    EXPECT_EQ(cell(w, 1, A::RowNo), " 1");
    EXPECT_EQ(w.Copies().idNum, demo::kWardCashBasisPatient);
    // The cash-basis baby has no fund, so the CDF button stays disabled in this window as well.
    EXPECT_FALSE(w.cmdCDF->isEnabled());
    w.Unload();
  });
  clickButton(chart, ("cmdNextPatient_" + std::to_string(frmFinal::kClinicalAssessment)).c_str());
  // If the modal never opened, the callback never ran and `seen` stays false.
  EXPECT_TRUE(seen);
}

// Which cells get the editor and which rows are complete, twin by twin.
TEST_F(CashAssessment, TheTwinsDifferInTheirUnitPriceEditorAndCompleteRows) {
  // Each case fills row 1 directly and records, for each twin, whether the unit price gets the
  // editor and whether the row counts as complete.
  struct Case {
    const char* what;
    const char* dept;
    const char* flag;  // the row's fixed-rate flag
    const char* price;
    const char* amount;
    bool cashEditor, clinicalEditor;  // the unit price gets the editor
    bool cashComplete, clinicalComplete;
  };
  // Compare cash and clinical: a fixed price (flag "Y") is typed only in the clinical twin, and a
  // zero price completes only a clinical row. With no price, neither twin's row is complete.
  const Case cases[] = {
      {"a fixed price", "SV", "Y", "100", "100", false, true, true, true},
      {"an open price", "SV", "N", "100", "100", true, true, true, true},
      {"a doctor's fee", "PF", "", "800", "800", true, true, true, true},
      {"a zero price", "SV", "Y", "0", "0", false, true, false, true},
      {"no price", "SV", "Y", "", "", false, true, false, false},
  };
  for (const bool cash : {true, false}) {
    // Both twins are handled through their shared base class, so the same cases run first on the
    // cash window and then on the clinical one.
    AssessmentEntryForm* w = cash ? static_cast<AssessmentEntryForm*>(&ui::Forms::get<frmCashAssessment>())
                                  : static_cast<AssessmentEntryForm*>(&ui::Forms::get<frmAssessmentClinical>());
    w->show();
    // The fixed-rate flag sits in a different column in each twin, so the case's flag is written
    // to the column this twin reads.
    const int flagCol = cash ? A::CashFixRateFlag : A::ClinicalFixRateFlag;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (cash ? ", cash" : ", clinical"));
      auto* g = w->mshflexEntry;
      g->setTextMatrix(1, A::DeptCode, c.dept);
      g->setTextMatrix(1, A::ItemCode, "X1");
      g->setTextMatrix(1, A::ItemDescription, "AN ITEM");
      g->setTextMatrix(1, A::Quantity, "1");
      g->setTextMatrix(1, A::UnitPrice, c.price);
      g->setTextMatrix(1, A::Amount, c.amount);
      g->setTextMatrix(1, flagCol, c.flag);
      g->setCurrentCell(1, A::UnitPrice);
      // EnterCell applies the cell rules to the current cell; the editor's visibility afterwards
      // shows whether the unit price may be typed.
      w->entry->EnterCell();
      EXPECT_EQ(w->txtEntry->isVisible(), cash ? c.cashEditor : c.clinicalEditor);
      EXPECT_EQ(w->entry->CompleteRow(1), cash ? c.cashComplete : c.clinicalComplete);
      // The description and the amount are never typed.
      for (const int col : {int(A::ItemDescription), int(A::Amount)}) {
        g->setCurrentCell(1, col);
        EXPECT_FALSE(w->txtEntry->isVisible()) << "column " << col;
      }
    }
    // Unloaded at the end of each twin's pass, so the next pass and later tests get a fresh
    // window.
    w->Unload();
  }
}

// ---- the department column -------------------------------------------------------

TEST_F(CashAssessment, TheDepartmentIsOneOfTheListExactlyAndAChangeAsksFirst) {
  frmCashAssessment& w = openCash();
  // "C" is a prefix of the listed "CS". It is still refused, which shows the code must match a
  // list entry exactly.
  for (const char* wrong : {"ZZ", "C"}) {
    SCOPED_TRACE(wrong);
    ui::MessageBox::clearShown();
    retype(w, wrong);
    // Exactly one notification per wrong code. After it the cell is blank and the editor stays on
    // the department.
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    const ui::ShownMessage box = ui::MessageBox::last();
    EXPECT_EQ(box.text, "Department code does not exist! Please refer to the list of department codes.");
    EXPECT_EQ(box.title, "Notification.");
    EXPECT_EQ(box.icon, ui::Icon::Information);
    EXPECT_EQ(cell(w, 1, A::DeptCode), "");
    EXPECT_EQ(at(w), QPoint(A::DeptCode, 1));
  }
  // With blanks around it the code is taken as typed, and the item column
  // then looks nothing up.
  retype(w, " CS");
  EXPECT_EQ(cell(w, 1, A::DeptCode), " CS");
  EXPECT_EQ(at(w), QPoint(A::ItemCode, 1));
  type(w, demo::kTypedSupply);
  EXPECT_EQ(cell(w, 1, A::ItemCode), "");

  // A described row asks before it is emptied; No keeps it.
  w.mshflexEntry->setCurrentCell(1, A::DeptCode);
  retype(w, "CS");
  type(w, demo::kTypedSupply);
  ASSERT_EQ(cell(w, 1, A::ItemDescription), demo::kTypedSupplyName);
  // Each pass moves back to the department cell, because retype() ends with Enter and the editor
  // moves on.
  w.mshflexEntry->setCurrentCell(1, A::DeptCode);
  // No comes first and keeps the row; the Yes that follows empties it, so the checks after the
  // loop see the Yes result.
  for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    ui::MessageBox::setNextAnswer(answer);
    retype(w, "NS");
    EXPECT_EQ(ui::MessageBox::last().text,
              QString("This will remove ") + demo::kTypedSupplyName + ".\r\n\r\nAre you sure you want to continue?");
    EXPECT_EQ(ui::MessageBox::last().title, "Confirmation");
    EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Question);
    w.mshflexEntry->setCurrentCell(1, A::DeptCode);
  }
  EXPECT_EQ(cell(w, 1, A::DeptCode), "NS");
  EXPECT_EQ(cell(w, 1, A::RowNo), " 1");
  // The loop assumes every column from ItemCode through CashFixRateFlag lies between those two
  // enum values; all must be blank after the Yes.
  for (int c = A::ItemCode; c <= A::CashFixRateFlag; ++c) EXPECT_EQ(cell(w, 1, c), "") << "column " << c;
}

// ---- the item column ---------------------------------------------------------------

TEST_F(CashAssessment, AStockItemMeetsItsChecksInOrderAndIsPriced) {
  // One case for each step of the item lookup, listed in the order the checks run, with the
  // message or price each one should produce.
  struct Case {
    const char* what;
    const char* dept;
    const char* code;  // letters open the item list, which picks `picked`
    const char* picked;
    bool testStock;  // AllowZeroOnHand
    const char* siteName;
    const char* message;  // nullptr: none
    ui::Icon icon;
    const char* price;  // written unit price; nullptr: the row stays without the item
    const char* flag;   // the fixed-rate flag written
  };
  // AllowZeroOnHand decides whether the out-of-stock supply is refused (true) or priced at 30
  // (false).
  const Case cases[] = {
      {"no such code", "CS", "99999", nullptr, false, "", "Code does not exist.", ui::Icon::Information, nullptr, ""},
      {"inactive", "CS", demo::kInactiveSupply, nullptr, false, "",
       "Record is inactive. Please check build file of items.", ui::Icon::Exclamation, nullptr, ""},
      {"no stock, tested", "CS", demo::kOutOfStockSupply, nullptr, true, "",
       "SURGICAL GLOVES 6.5 has no stocks left. The system can't process the specified item.", ui::Icon::Critical,
       nullptr, ""},
      {"no stock, untested", "CS", demo::kOutOfStockSupply, nullptr, false, "", nullptr, ui::Icon::None, "30", ""},
      {"typed, in stock", "CS", demo::kTypedSupply, nullptr, true, "", nullptr, ui::Icon::None, "12.5", ""},
      {"picked from the list", "CS", "GAUZE", demo::kTypedSupply, false, "", nullptr, ui::Icon::None, "12.5", "Y"},
      {"the list picks nothing", "CS", "GAUZE", "", false, "", nullptr, ui::Icon::None, nullptr, ""},
      {"a package, by the patient's letter A", "CS", demo::kCashPackage, nullptr, false, "", nullptr, ui::Icon::None,
       "500", ""},
      {"the pharmacy at TOXAB: the out-patients' price", "PH", "VIT", demo::kInStockDrug, false, "TOXAB", nullptr,
       ui::Icon::None, "110", "Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the pharmacy case names a site; every other case runs with an empty site name.
    site(c.siteName);
    // Set before the window opens, in case the window reads the setting only when it loads.
    hospital("AllowZeroOnHand", c.testStock ? 1 : 0);
    frmCashAssessment& w = openCash();
    type(w, c.dept);
    // The pick is registered before the letters are typed, because letters open the item list and
    // the answer must already be waiting.
    if (c.picked) pick(c.picked);
    // Clears messages left from typing the department, so only the item lookup's message is
    // counted.
    ui::MessageBox::clearShown();
    type(w, c.code);
    if (c.message) {
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(ui::MessageBox::last().text, c.message);
      EXPECT_EQ(ui::MessageBox::last().title, "Notification");
      EXPECT_EQ(ui::MessageBox::last().icon, c.icon);
    } else {
      // On failure the streamed text shows which unexpected message appeared.
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << lastText().toStdString();
    }
    // A priced item fills quantity 1 with an amount equal to its price and sends the editor to the
    // quantity; a refused one leaves the item blank and keeps the editor there.
    if (c.price) {
      EXPECT_EQ(cell(w, 1, A::UnitPrice), c.price);
      EXPECT_EQ(cell(w, 1, A::Quantity), "1");
      EXPECT_EQ(cell(w, 1, A::Amount), c.price);
      EXPECT_EQ(cell(w, 1, A::CashFixRateFlag), c.flag);
      EXPECT_EQ(at(w), QPoint(A::Quantity, 1));
    } else {
      EXPECT_EQ(cell(w, 1, A::ItemCode), "");
      EXPECT_EQ(at(w), QPoint(A::ItemCode, 1)) << "the editor stays on the item";
    }
    w.Unload();
  }
}

// With the package table's flag setting on, a listed item still carries
// its own fixed price, never another record's flag.
TEST_F(CashAssessment, AListedItemCarriesAFixedPriceWhateverTheFlagSetting) {
  // With the package table's flag setting on, an item picked from the list must still carry "Y".
  setup("TAVUseBFileFixRate", "1");
  frmCashAssessment& w = openCash();
  type(w, "CS");
  pick(demo::kTypedSupply);
  type(w, "GAUZE");
  EXPECT_EQ(cell(w, 1, A::CashFixRateFlag), "Y");
}

// Letters A to E read their own rates, with surrounding blanks trimmed: " C " gives 400. F, H,
// lowercase "b", an empty letter and an unknown package all give an empty string.
TEST_F(CashAssessment, ThePackagePriceIsReadByLetterAToEOnly) {
  const struct {
    const char* package;
    const char* letter;
    const char* price;
  } cases[] = {{demo::kCashPackage, "A", "500"}, {demo::kCashPackage, " C ", "400"},
               {demo::kCashPackage, "E", "300"}, {demo::kCashPackage, "F", ""},
               {demo::kCashPackage, "H", ""},    {demo::kCashPackage, "b", ""},
               {demo::kCashPackage, "", ""},     {"99999P", "A", ""},
               {"30010p ", "B", "450"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.package) + "/" + c.letter);
    EXPECT_EQ(GetPackageRate(c.package, c.letter), c.price);
  }
  // Clears rate D in the table so the next call shows that a null rate also comes back empty.
  conn().execute("UPDATE INVENTORY..tbInvPackage SET RateD = NULL WHERE PackageID = ?", {demo::kCashPackage});
  EXPECT_EQ(GetPackageRate(demo::kCashPackage, "D"), "") << "a rate not on record";
}

// Row 1 takes the supply; typing the same code on row 2 raises the message and leaves row 2 with
// no description.
TEST_F(CashAssessment, TheSameItemOrServiceTwiceIsRefusedTheSameDoctorIsNot) {
  frmCashAssessment& w = openCash();
  type(w, "CS");
  type(w, demo::kTypedSupply);
  type(w, "1");
  type(w, "CS");
  type(w, demo::kTypedSupply);
  EXPECT_EQ(ui::MessageBox::last().text, "Can't charge the same Medicine/Supply.");
  EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Information);
  EXPECT_EQ(cell(w, 2, A::ItemDescription), "");

  // The same code under another department is another item.
  w.mshflexEntry->setCurrentCell(2, A::DeptCode);
  retype(w, "SV");
  retype(w, "SV001");
  type(w, "1");
  ASSERT_EQ(cell(w, 2, A::ItemCode), "SV001");
  type(w, "SV");
  ui::MessageBox::clearShown();
  // Messages are cleared just before the repeat, so lastText() reports the refusal for the
  // repeated service and nothing earlier.
  type(w, "SV001");
  EXPECT_EQ(lastText(), "Can't charge the same Service.");
  EXPECT_EQ(cell(w, 3, A::ItemCode), "");

  // Two doctor's-fee rows with the same doctor are both accepted. firstFee() is registered each
  // time because this doctor's lookup opens the fee picker.
  w.mshflexEntry->setCurrentCell(3, A::DeptCode);
  for (int i = 0; i < 2; ++i) {
    firstFee();
    retype(w, "PF");
    retype(w, demo::kDoctorWithFees);
    type(w, "1");
    // A doctor's fee allows its unit price to be typed, so Enter moves on to the next row's
    // department.
    retype(w, "800");  // a doctor's fee may be typed
  }
  EXPECT_EQ(cell(w, 3, A::ItemCode), demo::kDoctorWithFees);
  EXPECT_EQ(cell(w, 4, A::ItemCode), demo::kDoctorWithFees);
}

TEST_F(CashAssessment, ADoctorsFeeComesFromThePickerOrTheRateTable) {
  struct Case {
    const char* what;
    const char* doctor;
    int showAmount;
    const char* hospNum;
    const char* idNum;
    const char* price;  // nullptr: refused, the row emptied
  };
  // A doctor with listed fees goes through the picker, and the picker's first fee (800) is used
  // even when amounts are hidden. A doctor with standard rates is priced from the rate table by
  // letter (1000) or by visit (600).
  const Case cases[] = {
      {"listed fees: the picker", demo::kDoctorWithFees, 1, kCashHospNum, demo::kWardCashBasisPatient, "800"},
      {"listed fees, amounts hidden", demo::kDoctorWithFees, 0, kCashHospNum, demo::kWardCashBasisPatient, "800"},
      {"standard rate by the room's letter A", demo::kDoctorWithStandardRates, 1, kCashHospNum,
       demo::kWardCashBasisPatient, "1000"},
      {"standard rate of a visit", demo::kDoctorWithStandardRates, 1, "26-0009", demo::kOutPatientVisit, "600"},
      {"no fee, amounts hidden", demo::kDoctorWithoutFees, 0, kCashHospNum, demo::kWardCashBasisPatient, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hospital("IsShowAmount", c.showAmount);
    frmCashAssessment& w = openCash(c.hospNum, c.idNum);
    // The picker is only answered for the doctor with listed fees; the other doctors never open
    // it.
    if (QLatin1String(c.doctor) == demo::kDoctorWithFees) firstFee();
    type(w, "PF");
    ui::MessageBox::clearShown();
    type(w, c.doctor);
    if (c.price) {
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << lastText().toStdString();
      EXPECT_EQ(cell(w, 1, A::ItemCode), c.doctor);
      EXPECT_EQ(cell(w, 1, A::Quantity), "1");
      EXPECT_EQ(cell(w, 1, A::UnitPrice), c.price);
      EXPECT_EQ(cell(w, 1, A::Amount), c.price);
    } else {
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(lastText(),
                "No Record(s) found in the Doctor's Fee table! \r\nPlease contact EDP for further assistance.");
      EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Critical);
      // A refused fee empties the whole row, including its number, and sends the editor back to
      // the department with an empty editor.
      for (int col = A::RowNo; col <= A::CashFixRateFlag; ++col) EXPECT_EQ(cell(w, 1, col), "") << col;
      EXPECT_EQ(at(w), QPoint(A::DeptCode, 1));
      EXPECT_EQ(w.txtEntry->text(), "");
    }
    w.Unload();
  }
}

TEST_F(CashAssessment, AServiceIsPricedByTheRateLetterAndAZeroPriceEmptiesTheRowWhenHidden) {
  struct Case {
    const char* what;
    const char* room;  // the header's room box
    const char* letter;
    const char* price;
  };
  // The row's room class letter decides the service's price. The room box reading ER/OPD overrides
  // a letter H with A's price of 100, and a letter with no rate gives an empty price.
  const Case cases[] = {{"the room's letter B", nullptr, "B", "110"},
                        {"letter H", nullptr, "H", "170"},
                        {"ER/OPD is A", "ER/OPD", "H", "100"},
                        {"no letter: no price", nullptr, "Z", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmCashAssessment& w = openCash();
    // Runs after the window has opened, yet the expected prices follow the letter written here, so
    // the service lookup reads the room's class when it runs.
    conn().execute("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = ? WHERE RoomID = 'NICU-2'", {c.letter});
    if (c.room) w.txtRoom->setText(c.room);
    type(w, "SV");
    type(w, "SV001");
    EXPECT_EQ(cell(w, 1, A::ItemDescription), "NEBULIZATION");
    EXPECT_EQ(cell(w, 1, A::UnitPrice), c.price);
    EXPECT_EQ(at(w), QPoint(A::Quantity, 1));
    w.Unload();
  }
  // With amounts hidden, a zero-priced item is refused with a critical message and its row
  // emptied, number included.
  hospital("IsShowAmount", 0);
  frmCashAssessment& w = openCash();
  type(w, "NR");
  type(w, "NR001");  // the extra meal costs nothing
  EXPECT_EQ(lastText(),
            "Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance.");
  EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Critical);
  EXPECT_EQ(cell(w, 1, A::RowNo), "");
  EXPECT_EQ(cell(w, 1, A::ItemCode), "");
  EXPECT_EQ(at(w), QPoint(A::DeptCode, 1));
}

// ---- quantity, oxygen and Stat/Holiday ---------------------------------------------------

TEST_F(CashAssessment, AQuantityIsAWholeNumberAboveZero) {
  // Zero, blank, fractions and values past the int range are each refused with their own message,
  // and the quantity keeps its 1. "-3" arrives as "3" and is taken.
  const struct {
    const char* typed;
    const char* message;  // nullptr: taken
  } cases[] = {{"0", "Quantity should be greater than zero(0)."},
               {"", "Quantity should be greater than zero(0)."},
               {"2.5", "You are only allowed to enter whole number for quantity."},
               {"1/2", "You are only allowed to enter whole number for quantity."},
               {"99999999999999999999", "The quantity is too large. It can be at most 2,147,483,647."},
               {"-3", nullptr},  // the minus never reaches the editor
               {"3", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    frmCashAssessment& w = openCash();
    type(w, "SV");
    type(w, "SV001");
    ui::MessageBox::clearShown();
    retype(w, c.typed);
    if (c.message) {
      EXPECT_EQ(lastText(), c.message);
      EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Information);
      EXPECT_EQ(at(w), QPoint(A::Quantity, 1));
      EXPECT_EQ(cell(w, 1, A::Quantity), "1");
    } else {
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
      // 3 at SV001's unit price of 100 gives the amount 300.
      EXPECT_EQ(cell(w, 1, A::Quantity), "3");
      EXPECT_EQ(cell(w, 1, A::Amount), "300");
    }
    w.Unload();
  }
}

// The stock test reads the row's own item at its department's location,
// not whichever item another row looked up last.
TEST_F(CashAssessment, TheStockTestReadsTheRowsOwnItem) {
  // Turns the stock test on, so a quantity larger than the stock on hand is refused.
  hospital("AllowZeroOnHand", 1);
  frmCashAssessment& w = openCash();
  type(w, "CS");
  type(w, demo::kTypedSupply);  // 100 in stock
  type(w, "1");
  type(w, "CS");
  type(w, demo::kCashPackage);  // 10 in stock, looked up last
  type(w, "1");
  // Four rows: heading, the supply, the package and one blank row.
  ASSERT_EQ(w.mshflexEntry->Rows(), 4);

  w.mshflexEntry->setCurrentCell(1, A::Quantity);
  ui::MessageBox::clearShown();
  // 80 is within the supply's 100. Judging it against the package, which was looked up last and
  // has only 10, would refuse it.
  retype(w, "80");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << lastText().toStdString();
  EXPECT_EQ(cell(w, 1, A::Quantity), "80");

  w.mshflexEntry->setCurrentCell(2, A::Quantity);
  // 11 exceeds the package's 10. The cell is cleared and the editor stays there, while row 1 keeps
  // its 80.
  retype(w, "11");
  EXPECT_EQ(lastText(), "Stock is not enough for the quantity entered. Remaining stock is: 10");
  EXPECT_EQ(cell(w, 2, A::Quantity), "");
  EXPECT_EQ(at(w), QPoint(A::Quantity, 2));
  EXPECT_EQ(cell(w, 1, A::Quantity), "80");
}

// Oxygen at 80 a unit (letter A): read by pressure, by the hundred or as
// one unit below it; Stat/Holiday adds one unit's surcharge (30%) to the
// amount worked out, and No leaves it.
TEST_F(CashAssessment, OxygenByPressureAndTheStatSurchargeKeepTheAmountWorkedOut) {
  struct Case {
    const char* what;
    const char* psi;  // "Y", "N"
    const char* initial;
    const char* last;  // nullptr: the dialog closed
    int computation;
    int stat;  // -1: not asked, 0 No, 1 Yes
    const char* typed;
    const char* quantity;
    const char* amount;
    const char* flag;  // column 11
  };
  // At 80 a unit read per hundred: 250 consumed gives 2.5 × 80 = 200, and 50 consumed still counts
  // as one unit, 80. Read by quantity, 250 × 80 = 20000. Stat Yes adds 30% of one unit, 24: 224
  // and 104. Not read: 1.5 × 80 = 120, and 2 × 80 + 24 = 184.
  const Case cases[] = {
      {"250 consumed", "Y", "1000", "750", 0, -1, "1", "250", "200", "1"},
      {"50 consumed: one unit", "Y", "1000", "950", 0, -1, "1", "50", "80", "1"},
      {"250 consumed, by quantity", "Y", "1000", "750", 1, -1, "1", "250", "20000", "1"},
      {"dialog closed", "Y", nullptr, nullptr, 0, -1, "1", "1", "80", "0"},
      {"250 consumed, Stat No", "Y", "1000", "750", 0, 0, "1", "250", "200", "1"},
      {"250 consumed, Stat Yes", "Y", "1000", "750", 0, 1, "1", "250", "224", "1"},
      {"50 consumed, Stat Yes", "Y", "1000", "950", 0, 1, "1", "50", "104", "1"},
      {"not read: any quantity", "N", nullptr, nullptr, 0, -1, "1.5", "1.5", "120", "0"},
      {"not read, Stat Yes", "N", nullptr, nullptr, 0, 1, "2", "2", "184", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 0 reads oxygen by the hundred and 1 by quantity, as the "by quantity" case shows.
    hospital("PSIOxygenComputationType", c.computation);
    // Stat is only asked when this setting is on, so cases with -1 turn it off.
    hospital("isstat", c.stat >= 0 ? 1 : 0);
    hospital("CashStatRate", 30);
    frmCashAssessment& w = openCash();
    type(w, "OX");
    type(w, demo::kOpenPriceOxygen);
    ASSERT_EQ(cell(w, 1, A::UnitPrice), "80");
    ui::MessageBox::clearShown();
    const bool psi = QLatin1String(c.psi) == "Y";
    // The first queued answer goes to the pressure question, and Yes makes the window ask for
    // readings.
    ui::MessageBox::setNextAnswer(psi ? ui::Answer::Yes : ui::Answer::No);
    // With no last reading, the readings dialog gets an empty answer, which the cases call "dialog
    // closed"; the quantity then stays as typed.
    if (psi) readings(c.last ? "101" : "", c.initial, c.last);
    // A second answer is queued for the Stat/Holiday question that follows.
    if (c.stat >= 0) ui::MessageBox::setNextAnswer(c.stat ? ui::Answer::Yes : ui::Answer::No);
    retype(w, c.typed);
    // value(0) gives a default message if nothing was shown, so the text check fails instead of
    // the test crashing.
    const ui::ShownMessage asked = ui::MessageBox::shown().value(0);
    EXPECT_EQ(asked.text, "Is this a PSI Oxygen?");
    EXPECT_EQ(asked.title, "Confirmation");
    EXPECT_EQ(asked.defaultButton, 2) << "No by default";
    if (c.stat >= 0) {
      EXPECT_EQ(ui::MessageBox::last().text, "Is it Stat/Holiday?");
      EXPECT_EQ(gStatHoliday, c.stat ? "Y" : "N");
    }
    EXPECT_EQ(cell(w, 1, A::Quantity), c.quantity);
    EXPECT_EQ(cell(w, 1, A::Amount), c.amount);
    // The flag is "1" when the reading was taken from pressure, and "0" when the dialog was closed
    // or the answer was No.
    EXPECT_EQ(cell(w, 1, A::PSIFlagOrApprover), c.flag);
    EXPECT_EQ(cell(w, 1, A::UnitPrice), "80") << "the plain unit price";
    EXPECT_EQ(w.PSIEntryMode(), psi);
    w.Unload();
  }
}

// After a Yes to the pressure question, a unit price typed on any row is
// passed over until an oxygen is answered No.
TEST_F(CashAssessment, APressureReadOxygenHoldsEveryTypedUnitPrice) {
  // Allows every unit price to be typed, so the test can show that pressure mode still holds the
  // typed price back.
  hospital("isAllowEditAmount", 1);
  frmCashAssessment& w = openCash();
  type(w, "OX");
  type(w, demo::kOpenPriceOxygen);
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  readings("101", "1000", "750");
  type(w, "1");
  ASSERT_EQ(at(w), QPoint(A::UnitPrice, 1));
  // An empty Enter keeps the oxygen's price and moves on to the next row.
  type(w, "");
  type(w, "SV");
  type(w, "SV001");
  type(w, "2");
  ASSERT_EQ(at(w), QPoint(A::UnitPrice, 2));
  retype(w, "500");
  // 500 is ignored while pressure mode is on: the price stays 100 and the amount is 2 × 100 = 200.
  EXPECT_EQ(cell(w, 2, A::UnitPrice), "100") << "passed over";
  EXPECT_EQ(cell(w, 2, A::Amount), "200");

  w.mshflexEntry->setCurrentCell(1, A::Quantity);
  // Answering No to the pressure question again on row 1 ends pressure mode for the whole window.
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  retype(w, "1");
  w.mshflexEntry->setCurrentCell(2, A::UnitPrice);
  retype(w, "500");
  EXPECT_EQ(cell(w, 2, A::UnitPrice), "500");
  // Now the typed price is taken: 2 × 500 = 1000.
  EXPECT_EQ(cell(w, 2, A::Amount), "1000");
  ui::MessageBox::clearShown();
  w.mshflexEntry->setCurrentCell(2, A::UnitPrice);
  // A zero unit price is refused and the previous 500 stays.
  retype(w, "0");
  EXPECT_EQ(lastText(), "Unit price should be greater than zero(0).");
  EXPECT_EQ(cell(w, 2, A::UnitPrice), "500");
}

// With the flag setting on, oxygen not read by pressure takes its own
// service's fixed-rate flag: the oxygen per hour's price may be typed.
TEST_F(CashAssessment, OxygenNotReadTakesItsServicesFlagUnderTheSetting) {
  for (const char* setting : {"0", "1"}) {
    SCOPED_TRACE(setting);
    setup("TAVUseBFileFixRate", setting);
    frmCashAssessment& w = openCash();
    type(w, "OX");
    type(w, demo::kOpenPriceOxygen);
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    type(w, "1");
    const bool open = QLatin1String(setting) == "1";
    // With the setting off the oxygen keeps "Y". With it on, the oxygen's own service flag "N" is
    // written and its price can be typed.
    EXPECT_EQ(cell(w, 1, A::CashFixRateFlag), open ? "N" : "Y");
    w.Unload();
  }
}

// ---- moving on, Up and Down ------------------------------------------------------

TEST_F(CashAssessment, TheRowFinishesWhereTheSettingsSay) {
  struct Case {
    const char* what;
    int showAmount, allowEdit;
    const char* dept;
    const char* code;
    QPoint after;  // where the editor goes after the quantity
  };
  // A typed price, either because the setting allows it or because the row is a doctor's fee,
  // moves the editor to the unit price after the quantity. Otherwise the editor goes to the next
  // row's department.
  const Case cases[] = {
      {"amounts hidden", 0, 0, "SV", "SV001", {A::DeptCode, 2}},
      {"a fixed price", 1, 0, "SV", "SV001", {A::DeptCode, 2}},
      {"every price typed", 1, 1, "SV", "SV001", {A::UnitPrice, 1}},
      {"a doctor's fee", 1, 0, "PF", demo::kDoctorWithStandardRates, {A::UnitPrice, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hospital("IsShowAmount", c.showAmount);
    hospital("isAllowEditAmount", c.allowEdit);
    frmCashAssessment& w = openCash();
    type(w, c.dept);
    type(w, c.code);
    ASSERT_EQ(at(w), QPoint(A::Quantity, 1));
    type(w, "1");
    EXPECT_EQ(at(w), c.after);
    // Completing the quantity adds one blank row, giving heading, entry and blank.
    EXPECT_EQ(w.mshflexEntry->Rows(), 3) << "the complete row added one";
    if (c.after.x() == A::UnitPrice) {
      // 1 × 250 = 250. The row is then finished and the editor goes to row 2.
      retype(w, "250");
      EXPECT_EQ(cell(w, 1, A::Amount), "250");
      EXPECT_EQ(at(w), QPoint(A::DeptCode, 2));
    }
    w.Unload();
  }
}

TEST_F(CashAssessment, UpAndDownGoOnlyToACellThatCouldBeTyped) {
  frmCashAssessment& w = openCash();
  type(w, "SV");
  type(w, "SV001");
  type(w, "1");  // row 2 is blank now
  ASSERT_EQ(at(w), QPoint(A::DeptCode, 2));
  // Row 2 is the last row, so Down does not move the editor.
  key(w, Qt::Key_Down);
  EXPECT_EQ(at(w), QPoint(A::DeptCode, 2)) << "the last row";
  key(w, Qt::Key_Up);
  EXPECT_EQ(at(w), QPoint(A::DeptCode, 1));
  key(w, Qt::Key_Up);
  EXPECT_EQ(at(w), QPoint(A::DeptCode, 1)) << "the first row";

  w.mshflexEntry->setCurrentCell(1, A::Quantity);
  key(w, Qt::Key_Down);
  // Down from a quantity needs a department on the row below; row 2 has none yet.
  EXPECT_EQ(at(w), QPoint(A::Quantity, 1)) << "row 2 has no department";
  w.mshflexEntry->setCurrentCell(2, A::DeptCode);
  // Row 2 now has a department, so its item cell can be typed and Down reaches it, but its
  // quantity still cannot be typed until there is a description.
  type(w, "SV");  // a department, no description yet
  w.mshflexEntry->setCurrentCell(1, A::ItemCode);
  key(w, Qt::Key_Down);
  EXPECT_EQ(at(w), QPoint(A::ItemCode, 2));
  w.mshflexEntry->setCurrentCell(1, A::Quantity);
  key(w, Qt::Key_Down);
  EXPECT_EQ(at(w), QPoint(A::Quantity, 1)) << "row 2 has no description";
}

// From a doctor's fee's unit price, Down goes to another row's unit price
// only where it may be typed: another doctor's fee, or every row when the
// setting allows it.
TEST_F(CashAssessment, FromAUnitPriceDownGoesOnlyToAPriceThatIsTyped) {
  for (const int allowEdit : {0, 1}) {
    SCOPED_TRACE(allowEdit);
    hospital("isAllowEditAmount", allowEdit);
    frmCashAssessment& w = openCash();
    type(w, "PF");
    type(w, demo::kDoctorWithStandardRates);
    type(w, "1");
    // An empty Enter keeps the doctor's standard rate and moves the editor on.
    type(w, "");  // the doctor's rate stands
    type(w, "SV");
    type(w, "SV001");
    type(w, "1");
    // With editing allowed, the service's unit price also gets the editor, so one more Enter is
    // needed to reach row 3.
    if (allowEdit) type(w, "");
    ASSERT_EQ(at(w), QPoint(A::DeptCode, 3));
    w.mshflexEntry->setCurrentCell(1, A::UnitPrice);
    key(w, Qt::Key_Down);
    // Down only reaches row 2's unit price when that price may be typed; otherwise the editor
    // stays on row 1.
    EXPECT_EQ(at(w), allowEdit ? QPoint(A::UnitPrice, 2) : QPoint(A::UnitPrice, 1));
    w.Unload();
  }
}

// ---- the row limit and F3 --------------------------------------------------------------

// The limit counts the heading row: with 3, a fourth line is never added;
// with 0 there is none.
TEST_F(CashAssessment, RowsStopAtTheLimit) {
  struct Line {
    const char* dept;
    const char* code;
  };
  const Line lines[] = {{"SV", "SV001"}, {"SV", "SV002"}, {"CS", demo::kTypedSupply}, {"CS", demo::kCashPackage}};
  for (const int limit : {3, 0}) {
    SCOPED_TRACE(limit);
    // The limit counts the heading row: with 3, the grid stops at four rows, heading plus three
    // lines. 0 means no limit.
    ward("AssessmentMaxItems", limit);
    frmCashAssessment& w = openCash();
    QList<int> rows;
    for (const Line& line : lines) {
      type(w, line.dept);
      type(w, line.code);
      type(w, "1");
      rows << w.mshflexEntry->Rows();
    }
    // With limit 3 the rows grow 3, 4, then stay at 4, because the third and fourth lines are
    // entered on the last row in turn. With 0 they grow by one per line.
    EXPECT_EQ(rows, limit == 3 ? QList<int>({3, 4, 4, 4}) : QList<int>({3, 4, 5, 6}));
    if (limit == 3) {
      EXPECT_EQ(cell(w, 3, A::ItemCode), demo::kCashPackage) << "the last line entered over the third";
      EXPECT_EQ(at(w), QPoint(A::DeptCode, 3));
    }
    w.Unload();
  }
}

TEST_F(CashAssessment, F3BlanksTheOnlyRowOrRemovesOneAndNeverRenumbers) {
  hospital("IsShowAmount", 1);
  frmCashAssessment& w = openCash();
  type(w, "SV");
  type(w, "SV001");
  // Pending events run after F3 so the removal is finished before the grid is checked.
  QTest::keyClick(w.txtEntry, Qt::Key_F3);
  QCoreApplication::processEvents();
  EXPECT_EQ(cell(w, 1, A::RowNo), "") << "the number blanked too";
  EXPECT_EQ(cell(w, 1, A::ItemCode), "");
  // Blanking the only row also clears the patient the entries were for.
  EXPECT_EQ(w.EnteredFor(), "");

  // Three rows numbered 1, 2, 3 (the first one's number gone with F3):
  // deleting row 2 leaves 3 shown and the next row is numbered 3 again.
  w.mshflexEntry->setCurrentCell(1, A::DeptCode);
  for (const char* code : {"SV001", "SV002", demo::kOpenPriceOxygen}) {
    retype(w, QLatin1String(code).startsWith(QLatin1String("OX")) ? "OX" : "SV");
    retype(w, code);
    // The oxygen asks the pressure question at its quantity, so a No is queued before the quantity
    // is typed.
    if (QLatin1String(code).startsWith(QLatin1String("OX"))) ui::MessageBox::setNextAnswer(ui::Answer::No);
    retype(w, "1");
  }
  // Heading, three lines and one blank row.
  ASSERT_EQ(w.mshflexEntry->Rows(), 5);
  EXPECT_EQ(cell(w, 2, A::RowNo), " 2");
  EXPECT_EQ(cell(w, 3, A::RowNo), " 3");
  EXPECT_EQ(cell(w, 4, A::RowNo), " 4");
  w.mshflexEntry->setCurrentCell(2, A::Quantity);
  // F3 is sent to the Exit button to show the key works from anywhere in the window, not only from
  // the editor.
  QTest::keyClick(w.Command1[AssessmentEntryForm::kExit], Qt::Key_F3);  // anywhere in the window
  QCoreApplication::processEvents();
  ASSERT_EQ(w.mshflexEntry->Rows(), 4);
  EXPECT_EQ(cell(w, 2, A::ItemCode), demo::kOpenPriceOxygen);
  // The oxygen moves up to row 2 but keeps its " 3", and the row counter stays at 3.
  EXPECT_EQ(cell(w, 2, A::RowNo), " 3") << "never renumbered";
  EXPECT_EQ(w.entry->RowCounter(), 3);
  EXPECT_EQ(at(w), QPoint(A::DeptCode, 3));
  EXPECT_EQ(w.EnteredFor(), demo::kWardCashBasisPatient);
}

// ---- the patient handed over ------------------------------------------------------

// A chart door hands the open, empty window a second patient: the
// window's copies and its fund follow the new patient, and the shared
// variables the patient list rewrites later change nothing.
TEST_F(CashAssessment, ADoorHandsTheOpenWindowASecondPatientAndItsCopiesFollow) {
  setup("TAVOEnableCashAssessmentForAll", "1");
  // Opens the first patient's window with no fund, so the CDF button starts disabled.
  frmCashAssessment& w = openCash();
  ASSERT_EQ(w.Copies().idNum, demo::kWardCashBasisPatient);
  EXPECT_EQ(w.Copies().roomClassID, "A");
  EXPECT_FALSE(w.cmdCDF->isEnabled());

  // openCash unloads the first chart and opens the second patient's. The door hands the same
  // window the new header instead of opening another.
  frmCashAssessment& again = openCash(demo::kFundHospNum, demo::kFundPatient);
  ASSERT_EQ(&again, &w) << "the same window, handed a new header";
  EXPECT_EQ(w.txtId->text(), demo::kFundPatient);
  EXPECT_EQ(w.Copies().idNum, demo::kFundPatient);
  EXPECT_EQ(w.Copies().hospNum, demo::kFundHospNum);
  const frmFinal* chart = ui::Forms::find<frmFinal>();
  ASSERT_NE(chart, nullptr);
  // The window's copies of letter, membership and admission type must match the new chart's
  // patient.
  EXPECT_EQ(w.Copies().roomClassID, chart->Patient().roomClassID);
  EXPECT_EQ(w.Copies().membership, chart->Patient().membership);
  EXPECT_EQ(w.Copies().admType, chart->Patient().admType);
  EXPECT_TRUE(w.cmdCDF->isEnabled()) << "the second patient has a fund";

  // The patient list moves on; the window keeps its patient's letter.
  const QString letter = w.Copies().roomClassID;
  ASSERT_FALSE(letter.isEmpty());
  // Writes different values into the shared globals. The package price below must still follow the
  // letter the window copied.
  gRoomClassID = QStringLiteral("E");
  gIdNum = QStringLiteral("2612001");
  type(w, "CS");
  type(w, demo::kCashPackage);
  // The expected price is computed from the copied letter, so the test holds whatever that letter
  // is.
  EXPECT_EQ(cell(w, 1, A::UnitPrice), GetPackageRate(demo::kCashPackage, letter));
  EXPECT_EQ(w.Copies().idNum, demo::kFundPatient);
}

// ---- keyboard and failures ---------------------------------------------------------

TEST_F(CashAssessment, ItIsWorkedByTheKeyboardAlone) {
  frmCashAssessment& w = openCash();
  makeActive(w);
  // Once the window is made active, keyboard focus starts in the grid's editor.
  EXPECT_EQ(focusName(w), "txtEntry");
  typeKeys(w, "CS");
  press(w, Qt::Key_Return);
  // The pick is registered before the letters are typed, because the letters open the item list
  // and the pick answers it.
  pick(demo::kTypedSupply);
  typeKeys(w, "GAUZE");
  press(w, Qt::Key_Return);
  EXPECT_EQ(cell(w, 1, A::ItemCode), demo::kTypedSupply);
  EXPECT_EQ(focusName(w), "txtEntry");
  // Backspace clears the editor's quantity of 1, and 2 is typed in its place: 2 × 12.5 = 25.
  press(w, Qt::Key_Backspace);
  typeKeys(w, "2");
  press(w, Qt::Key_Return);
  EXPECT_EQ(cell(w, 1, A::Amount), "25");
  EXPECT_EQ(at(w), QPoint(A::DeptCode, 2));
  // Alt+X closes the window, so looking it up again finds nothing.
  press(w, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(ui::Forms::find<frmCashAssessment>(), nullptr);
}

TEST_F(CashAssessment, ALookupThatFailsIsToldAndTheRowStays) {
  frmCashAssessment& w = openCash();
  type(w, "CS");
  type(w, demo::kTypedSupply);
  type(w, "1");
  // Dropping the package table makes the next package lookup fail inside the database.
  conn().execute("DROP TABLE INVENTORY..tbInvPackage");
  type(w, "CS");
  ui::MessageBox::clearShown();
  type(w, demo::kCashPackage);
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  // Only the end of the failure message is fixed; the text before it varies.
  EXPECT_TRUE(lastText().endsWith("\r\n\r\nPlease notify your IT department.")) << lastText().toStdString();
  EXPECT_EQ(ui::MessageBox::last().title, "Notification");
  // The failure leaves the window open with row 1 and row 2's department intact, still entered for
  // the same patient.
  EXPECT_EQ(ui::Forms::find<frmCashAssessment>(), &w);
  EXPECT_EQ(cell(w, 1, A::ItemCode), demo::kTypedSupply);
  EXPECT_EQ(cell(w, 2, A::DeptCode), "CS");
  EXPECT_EQ(w.EnteredFor(), demo::kWardCashBasisPatient);
}

}  // namespace
