// The charge window's rows past the item: services priced by the
// patient's rate letter, doctors' fees at a standard rate or through the
// fee picker, the doctors' meals, oxygen by tank pressure, then the
// quantity, the Stat/Holiday surcharge, the unit price a supervisor
// approves and the amount.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "charges/ChargeGlobals.h"
#include "charges/ChargeWindowTest.h"
#include "charges/frmDoctorsFee.h"
#include "support/ChargeLines.h"
#include "support/Revalidate.h"
#include "ui/Forms.h"

namespace {

using namespace charges_test;

const char* const kHmoHospNum = "26-0120";

class ChargeRow : public ChargeWindow {
 protected:
  // The room's class letter, which prices the window's patient.
  void roomClass(frmCharge& w, const char* letter) {
    conn().execute("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = ? WHERE RoomID = ?", {letter, w.txtRoom->text()});
  }
  // A service or other revenue typed by its code under the department.
  static void service(frmCharge& w, const char* dept, const char* code) {
    type(w, dept);
    type(w, code);
  }
  static double number(frmCharge& w, int col) { return LeadingNumber(cell(w, 1, col)); }
};

// ---- the services -----------------------------------------------------------------

// A service is priced at the rate of the letter the window's own patient
// is priced at; a letter without a rate leaves no earlier price behind.
TEST_F(ChargeRow, AServiceIsPricedByTheRateLetterOfTheWindowsPatient) {
  const struct {
    const char* letter;
    const char* price;
  } cases[] = {{"A", "100"}, {"B", "110"}, {"C", "120"}, {"D", "130"}, {"E", "140"},
               {"F", "150"}, {"G", "160"}, {"H", "170"}, {"Z", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letter);
    frmCharge& w = openCharges();
    // Another service first, priced at A, then the nebulization over it on
    // the same row once the patient is priced at the case's letter.
    roomClass(w, "A");
    service(w, "SV", "SV002");
    ASSERT_EQ(cell(w, 1, C::UnitPrice), "800");
    roomClass(w, c.letter);
    w.mshflexEntry->setCurrentCell(1, C::ItemCode);
    w.entry->EnterCell();
    type(w, "SV001");
    EXPECT_EQ(cell(w, 1, C::ItemCode), "SV001");
    EXPECT_EQ(cell(w, 1, C::ItemDescription), "NEBULIZATION");
    EXPECT_EQ(cell(w, 1, C::UnitPrice), c.price);
    EXPECT_EQ(cell(w, 1, C::MinUnitPrice), c.price);
    EXPECT_EQ(cell(w, 1, C::Quantity), "1");
    EXPECT_EQ(cell(w, 1, C::Amount), QLatin1String(c.price).isEmpty() ? "0" : c.price);
    EXPECT_EQ(gPatientType, "I");
    w.Unload();
  }
}

// The health plan's patient is priced at "H": the service's RateH, or the
// plan's rate for the room's class where the station says so.
TEST_F(ChargeRow, AHealthPlansPatientIsPricedAtTheHMORate) {
  setup("EnableTAVOHMORate", "1");
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyTAVO = 1 WHERE IdNum = ?", {demo::kHmoPatient});
  for (const char* byRoomClass : {"0", "1"}) {
    SCOPED_TRACE(byRoomClass);
    setup("TAVOHMORateByRoomClass", byRoomClass);
    frmCharge& w = openCharges(kHmoHospNum, demo::kHmoPatient);
    roomClass(w, "B");
    service(w, "SV", "SV001");
    EXPECT_EQ(cell(w, 1, C::UnitPrice), QLatin1String(byRoomClass) == "1" ? "95" : "170");
    w.Unload();
  }
}

// The refusals of the service column, each with its message, and what each
// leaves in the row.
TEST_F(ChargeRow, TheServiceColumnRefusesDuplicatesAndASecondOxygenTank) {
  hospital("isallowopenclosetank", 1);
  frmCharge& w = openCharges("26-0007", demo::kOpenTankPatient);
  service(w, "SV", "SV001");
  type(w, "1");
  ASSERT_EQ(at(w), QPoint(C::DeptCode, 2));
  service(w, "SV", "SV001");
  EXPECT_EQ(lastText(), "Can't charge the same service.");
  EXPECT_EQ(cell(w, 2, C::ItemCode), "") << "nothing written";

  w.mshflexEntry->setCurrentCell(2, C::DeptCode);
  w.entry->EnterCell();
  service(w, "OX", "OX002");
  EXPECT_EQ(lastText(), "Sorry, patient still has an open oxygen tank.");
  EXPECT_EQ(ui::MessageBox::last().title, "Warning");
  EXPECT_EQ(cell(w, 2, C::ItemCode), "OX002") << "code and name stay";
  EXPECT_EQ(cell(w, 2, C::UnitPrice), "");

  // Another oxygen item is charged while the tank is open.
  ui::MessageBox::clearShown();
  w.mshflexEntry->setCurrentCell(2, C::ItemCode);
  w.entry->EnterCell();
  type(w, "OX001");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_NE(cell(w, 2, C::UnitPrice), "");
}

// ---- doctors' fees ---------------------------------------------------------------

// A doctor with listed fees is priced through the picker; one with
// standard rates only at the rate of the room's class or the visit's rate
// type; one with neither is refused where no amount is shown.
TEST_F(ChargeRow, ADoctorsFeeComesFromThePickerOrTheStandardRate) {
  struct Case {
    const char* what;
    const char* doctor;
    const char* hospNum;
    const char* idNum;
    int showAmount;
    const char* price;
  } const cases[] = {
      {"listed fees", "D002", kOtherHospNum, kOtherAdmission, 1, "800"},
      {"standard rate, in-patient (class A)", demo::kDoctorWithStandardRates, kOtherHospNum, kOtherAdmission, 1,
       "1000"},
      {"standard rate, out-patient", demo::kDoctorWithStandardRates, "26-0009", demo::kOutPatientVisit, 1, "600"},
      {"neither, amounts shown", "D001", kOtherHospNum, kOtherAdmission, 1, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hospital("IsShowAmount", c.showAmount);
    frmCharge& w = openCharges(c.hospNum, c.idNum);
    if (QLatin1String(c.idNum) == kOtherAdmission) roomClass(w, "A");
    QStringList listed;
    if (QLatin1String(c.doctor) == "D002")
      ui::Modal::onNext("frmDoctorsFee", [&listed](QWidget& d) {
        auto* grid = child<ui::FlexGrid>(d, "mshFlexDoctorsFee");
        for (int r = 1; r < grid->Rows(); ++r) listed << grid->TextMatrix(r, 1);
        EXPECT_EQ(child<QLabel>(d, "lblDoctor")->text(), "List of Professional Fees of LIM, GRACE");
        grid->setCurrentCell(1, 1);
        QTest::keyClick(grid, Qt::Key_Return);
      });
    type(w, "PF");
    type(w, c.doctor);
    EXPECT_EQ(cell(w, 1, C::ItemCode), c.doctor);
    EXPECT_EQ(cell(w, 1, C::Quantity), "1");
    EXPECT_EQ(cell(w, 1, C::UnitPrice), c.price);
    EXPECT_EQ(cell(w, 1, C::Amount), c.price);
    EXPECT_EQ(cell(w, 1, C::MinUnitPrice), c.price);
    EXPECT_EQ(cell(w, 1, C::ARCode), "") << "a doctor's fee carries no receivable code";
    if (QLatin1String(c.doctor) == "D002") {
      // Sorted by description; the fee no longer in use is not offered.
      EXPECT_EQ(listed, QStringList({"CONSULTATION", "NEWBORN EXAMINATION", "NEWBORN EXAMINATION"}));
    }
    w.Unload();
  }

  // A doctor without any fee, amounts hidden: refused and the row emptied.
  hospital("IsShowAmount", 0);
  frmCharge& w = openCharges();
  type(w, "PF");
  type(w, "D001");
  EXPECT_EQ(lastText(),
            "No Record(s) found in the Doctor's Fee table! \r\nPlease contact IT Department for further "
            "assistance.");
  EXPECT_EQ(cell(w, 1, C::DeptCode), "");
  EXPECT_EQ(cell(w, 1, C::ItemCode), "");
  EXPECT_EQ(at(w), QPoint(C::DeptCode, 1));
}

// Closed without a choice, the picker hands back the fee chosen last.
TEST_F(ChargeRow, TheFeePickerClosedWithoutAChoiceKeepsTheLastFee) {
  frmCharge& w = openCharges();
  ui::Modal::onNext("frmDoctorsFee", [](QWidget& d) {
    auto* grid = child<ui::FlexGrid>(d, "mshFlexDoctorsFee");
    grid->setCurrentCell(1, 1);
    emit grid->DblClick();
  });
  type(w, "PF");
  type(w, "D002");
  EXPECT_EQ(cell(w, 1, C::UnitPrice), "800");
  type(w, "1");
  type(w, "800");  // a doctor's fee may be typed
  ui::Modal::onNext("frmDoctorsFee", [](QWidget&) {});
  type(w, "PF");
  type(w, "D002");
  EXPECT_EQ(cell(w, 2, C::UnitPrice), "800") << "the same doctor may be charged again";
}

// At ZUV a doctor is no service: a cash-basis patient's doctor's fee goes on
// without any box, and a restricted service is refused.
TEST_F(ChargeRow, AtZUVADoctorsFeeIsNotLookedUpAmongTheServices) {
  site("ZUV");
  hospital("IsShowAmount", 1);
  hospital("ISAllowTAVOPostChargesIfCashBasis", 1);
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyTAVO = 0 WHERE IdNum = ?", {kOtherAdmission});
  frmCharge& w = openCharges();
  ui::MessageBox::clearShown();
  ui::Modal::onNext("frmDoctorsFee", [](QWidget& d) {
    auto* grid = child<ui::FlexGrid>(d, "mshFlexDoctorsFee");
    grid->setCurrentCell(1, 1);
    emit grid->DblClick();
  });
  type(w, "PF");
  type(w, "D002");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << lastText().toStdString();
  EXPECT_EQ(cell(w, 1, C::UnitPrice), "800");

  // A restricted service is refused with the restriction's message.
  type(w, "1");
  type(w, "800");
  service(w, "SV", "SV002");
  EXPECT_EQ(lastText(), "This ITEM/SERVICE/EXAM is restricted for cash basis patients.");
  EXPECT_EQ(cell(w, 2, C::ItemCode), "");
}

// ---- the meals --------------------------------------------------------------------

// The doctors' meals of a meal row: shown as the row holds them, cleared,
// handed back and added to the amount after every later recomputation.
TEST_F(ChargeRow, DoctorsMealsAreAskedAfterTheQuantityAndAddedToTheAmount) {
  setup("ShowNRMealDoctors", "1");
  hospital("isAllowEditAmount", 1);
  frmCharge& w = openCharges();
  roomClass(w, "A");
  service(w, "NR", "NR002");
  EXPECT_EQ(cell(w, 1, C::Amount), "150");
  QString shownAmount, shownRemarks, shownProcedure;
  ui::Modal::onNext("frmMeals", [&](QWidget& d) {
    shownAmount = child<QLineEdit>(d, "txtAmount")->text();
    shownRemarks = child<QLineEdit>(d, "txtRemarks")->text();
    shownProcedure = child<QLabel>(d, "lblProcedure")->text();
    typeInto(d, "txtAmount", "15x0");  // the letter is not taken
    typeInto(d, "txtRemarks", "2 doctors");
    clickButton(d, "cmdOK");
  });
  type(w, "2");
  EXPECT_EQ(shownAmount, "0");
  EXPECT_EQ(shownRemarks, "");
  EXPECT_EQ(shownProcedure, "Procedure: WATCHER'S MEAL");
  EXPECT_EQ(cell(w, 1, C::DoctorMealAmount), "150");
  EXPECT_EQ(cell(w, 1, C::DoctorMealRemarks), "2 doctors");
  EXPECT_EQ(cell(w, 1, C::Amount), "450") << "2 x 150 and the doctors' 150";
  EXPECT_DOUBLE_EQ(w.MealAmount(), 150);

  // The unit price changed: the meals are added again.
  ASSERT_EQ(at(w), QPoint(C::UnitPrice, 1));
  type(w, "200");
  EXPECT_EQ(cell(w, 1, C::Amount), "550");

  // Opened again, the dialog shows the row's values; Clear empties them.
  w.mshflexEntry->setCurrentCell(1, C::Quantity);
  w.entry->EnterCell();
  ui::Modal::onNext("frmMeals", [&](QWidget& d) {
    shownAmount = child<QLineEdit>(d, "txtAmount")->text();
    shownRemarks = child<QLineEdit>(d, "txtRemarks")->text();
    auto* clear = child<QCheckBox>(d, "chkClear");
    clear->click();
    EXPECT_FALSE(clear->isChecked());
    EXPECT_EQ(child<QLineEdit>(d, "txtAmount")->text(), "0");
    EXPECT_EQ(child<QLineEdit>(d, "txtRemarks")->text(), "");
    clickButton(d, "cmdOK");
  });
  type(w, "1");
  EXPECT_EQ(shownAmount, "150");
  EXPECT_EQ(shownRemarks, "2 doctors");
  EXPECT_EQ(cell(w, 1, C::DoctorMealAmount), "0");
  EXPECT_EQ(cell(w, 1, C::Amount), "200");
}

// ---- the quantity -----------------------------------------------------------------

// The quantity column, every department and answer in one table: the
// amount as a multiple of the row's unit price p.
TEST_F(ChargeRow, TheQuantityColumnComputesTheAmountByDepartmentAndAnswer) {
  struct Case {
    const char* what;
    const char* dept;
    const char* item;   // a code; a medicine is picked
    const char* typed;  // the quantity typed
    const char* psi;    // "" no question; "Y"/"N" the answer
    const char* tank;   // the dialog: tank, initial, last ("" Close)
    const char* initial;
    const char* last;
    int computation;      // gPSIOxygenComputationType
    int stat;             // -1: not asked; 0 No; 1 Yes (25 percent)
    const char* patient;  // "markup": the mark-up admission
    const char* site;
    const char* quantity;  // expected in column 4
    double times;          // amount = times x p
    const char* psiFlag;   // column 11
    const char* refused;   // the message, "" none
  } const cases[] = {
      {"pressure read, 250 consumed", "OX", "OX001", "9", "Y", "101", "1000", "750", 0, -1, "", "KEV", "250", 2.5, "1",
       ""},
      {"pressure read, 50 consumed: one unit", "OX", "OX001", "9", "Y", "101", "1000", "950", 0, -1, "", "KEV", "50", 1,
       "1", ""},
      {"pressure read, by quantity", "OX", "OX001", "9", "Y", "101", "1000", "750", 1, -1, "", "KEV", "250", 250, "1",
       ""},
      {"dialog closed", "OX", "OX001", "9", "Y", "", "", "", 0, -1, "", "KEV", "1", 1, "0", ""},
      {"dialog closed, by quantity", "OX", "OX001", "9", "Y", "", "", "", 1, -1, "", "KEV", "1", 1, "0", ""},
      {"pressure read, Stat No keeps it", "OX", "OX001", "9", "Y", "101", "1000", "750", 0, 0, "", "KEV", "250", 2.5,
       "1", ""},
      {"pressure read, Stat Yes adds a quarter unit", "OX", "OX001", "9", "Y", "101", "1000", "750", 0, 1, "", "KEV",
       "250", 2.75, "1", ""},
      {"oxygen not read, 1.5 as typed", "OX", "OX001", "1.5", "N", "", "", "", 0, -1, "", "KEV", "1.5", 1.5, "0", ""},
      {"oxygen not read, 0 as typed", "OX", "OX001", "0", "N", "", "", "", 0, -1, "", "KEV", "0", 0, "0", ""},
      {"oxygen not read, no number", "OX", "OX001", "1/2", "N", "", "", "", 0, -1, "", "KEV", "1", 1, "",
       "The quantity is not a number."},
      {"oxygen not read, more than a quantity holds", "OX", "OX001", "99999999999999999999", "N", "", "", "", 0, -1, "",
       "KEV", "1", 1, "", "The quantity is too large. It can be at most 2,147,483,647."},
      {"a service, 3", "SV", "SV001", "3", "", "", "", "", 0, -1, "", "KEV", "3", 3, "", ""},
      {"a service, 007 as typed", "SV", "SV001", "007", "", "", "", "", 0, -1, "", "KEV", "007", 7, "", ""},
      {"a service, 3, Stat Yes", "SV", "SV001", "3", "", "", "", "", 0, 1, "", "KEV", "3", 3.25, "", ""},
      {"a service, 3, Stat No", "SV", "SV001", "3", "", "", "", "", 0, 0, "", "KEV", "3", 3, "", ""},
      {"2.5 is no whole number", "SV", "SV001", "2.5", "", "", "", "", 0, -1, "", "KEV", "1", 1, "",
       "You are only allowed to enter whole number for quantity."},
      {"zero", "SV", "SV001", "0", "", "", "", "", 0, -1, "", "KEV", "1", 1, "",
       "Quantity should be greater than zero(0)."},
      {"nothing", "SV", "SV001", "", "", "", "", "", 0, -1, "", "KEV", "1", 1, "",
       "Quantity should be greater than zero(0)."},
      {"more than a quantity holds", "SV", "SV001", "99999999999999999999", "", "", "", "", 0, -1, "", "KEV", "1", 1,
       "", "The quantity is too large. It can be at most 2,147,483,647."},
      {"a medicine above its stock", "PH", "M0001", "60", "", "", "", "", 0, -1, "", "KEV", "", 1, "",
       "Stock is not enough for the quantity entered. Remaining stock is: 50"},
      {"a medicine within its stock", "PH", "M0001", "50", "", "", "", "", 0, -1, "", "KEV", "50", 50, "", ""},
      {"the mark-up on the line", "PH", "M0001", "2", "", "", "", "", 0, -1, "markup", "KEV", "2", 2.2, "", ""},
      {"the mark-up, Stat Yes", "PH", "M0001", "2", "", "", "", "", 0, 1, "markup", "KEV", "2", 2.45, "", ""},
      {"no mark-up at VORB", "PH", "M0001", "2", "", "", "", "", 0, -1, "markup", "VORB", "2", 2, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    site(c.site);
    hospital("PSIOxygenComputationType", c.computation);
    hospital("isstat", c.stat >= 0 ? 1 : 0);
    hospital("CashStatRate", 25);
    hospital("AllowZeroOnHand", 1);
    hospital("islistcost", 1);
    const bool markUp = QLatin1String(c.patient) == "markup";
    frmCharge& w = markUp ? openCharges(kMarkUpHospNum, demo::kMarkUpAdmission) : openCharges();
    if (QLatin1String(c.dept) == "PH")
      medicine(w, c.item);
    else
      service(w, c.dept, c.item);
    ASSERT_EQ(at(w), QPoint(C::Quantity, 1));
    const double p = number(w, C::UnitPrice);
    ASSERT_GT(p, 0);
    ui::MessageBox::clearShown();
    if (QLatin1String(c.psi) == "Y") {
      ui::MessageBox::setNextAnswer(ui::Answer::Yes);
      readings(c.tank, c.initial, c.last);
    } else if (QLatin1String(c.psi) == "N") {
      ui::MessageBox::setNextAnswer(ui::Answer::No);
    }
    if (c.stat >= 0) ui::MessageBox::setNextAnswer(c.stat ? ui::Answer::Yes : ui::Answer::No);
    w.txtEntry->clear();
    type(w, c.typed);
    if (*c.refused) {
      EXPECT_EQ(lastText(), c.refused);
      EXPECT_EQ(at(w), QPoint(C::Quantity, 1)) << "the editor stays on the quantity";
      EXPECT_EQ(cell(w, 1, C::Quantity), c.quantity);
    } else {
      EXPECT_EQ(cell(w, 1, C::Quantity), c.quantity);
      EXPECT_NEAR(number(w, C::Amount), c.times * p, 0.005);
      EXPECT_EQ(cell(w, 1, C::PSIFlagOrApprover), c.psiFlag);
      if (QLatin1String(c.psiFlag) == "1") {
        EXPECT_EQ(cell(w, 1, C::PSIInitialReading), c.initial);
        EXPECT_EQ(cell(w, 1, C::PSILastReading), c.last);
        EXPECT_EQ(cell(w, 1, C::PSITankNo), c.tank);
      } else {
        EXPECT_EQ(cell(w, 1, C::PSITankNo), "");
      }
      if (c.stat >= 0) {
        EXPECT_EQ(gStatHoliday, c.stat ? "Y" : "N");
      }
      EXPECT_EQ(at(w), QPoint(C::DeptCode, 2)) << "the unit price is not typed: on to the next row";
    }
    EXPECT_EQ(ui::Modal::pendingScripts(), 0);
    w.Unload();
  }
}

// A quantity changed on an earlier row is tested against that row's own
// item, not the one looked up last.
TEST_F(ChargeRow, AQuantityIsTestedAgainstTheStockOfItsOwnRow) {
  hospital("AllowZeroOnHand", 1);
  frmCharge& w = openCharges();
  medicine(w, "M0003");  // 20 in stock
  type(w, "1");
  medicine(w, "M0001");  // 50 in stock
  type(w, "1");
  w.mshflexEntry->setCurrentCell(1, C::Quantity);
  w.entry->EnterCell();
  type(w, "30");
  EXPECT_EQ(lastText(), "Stock is not enough for the quantity entered. Remaining stock is: 20");
  EXPECT_EQ(cell(w, 1, C::Quantity), "");
  type(w, "20");
  EXPECT_EQ(cell(w, 1, C::Quantity), "20");
}

// ---- the unit price and the amount --------------------------------------------------

TEST_F(ChargeRow, ATypedUnitPriceIsFlooredAndAChangeNeedsASupervisor) {
  hospital("isAllowEditAmount", 1);
  struct Case {
    const char* what;
    const char* supervised;  // the station's flag
    const char* typed;
    const char* answer;  // "SUPER", "cancel" or "" (not asked)
    const char* price;   // column 5 after
    const char* amount;
    const char* approver;  // column 11
    bool movedOn;
    const char* message;
  } const cases[] = {
      {"below the listed price", "0", "90", "", "100", "200", "", false, "Unit Price should be greater >= 100"},
      {"with its comma", "0", "1,500", "", "1500", "3000", "", true, ""},
      {"supervised, approved", "1", "1,500", "SUPER", "1500", "3000", "SUPER", true, ""},
      {"supervised, refused", "1", "1500", "cancel", "100", "200", "", false, ""},
      {"supervised, the listed price", "1", "100", "", "100", "200", "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setup("TAVOSupervisorEditAmountPostCharge", c.supervised);
    frmCharge& w = openCharges();
    roomClass(w, "A");
    service(w, "SV", "SV001");
    type(w, "2");
    ASSERT_EQ(at(w), QPoint(C::UnitPrice, 1));
    ui::MessageBox::clearShown();
    ui::Modal::clear();
    if (QLatin1String(c.answer) == "SUPER") queueSupervisorApprovalAs("SUPER");
    if (QLatin1String(c.answer) == "cancel") queueSupervisorCancel();
    type(w, c.typed);
    EXPECT_EQ(cell(w, 1, C::UnitPrice), c.price);
    EXPECT_EQ(cell(w, 1, C::Amount), c.amount);
    EXPECT_EQ(cell(w, 1, C::PSIFlagOrApprover), c.approver);
    EXPECT_EQ(ui::Modal::shownLog().contains("frmSupervisorAccessCode"), *c.answer != '\0');
    if (c.movedOn) {
      EXPECT_EQ(at(w), QPoint(C::DeptCode, 2));
    } else {
      EXPECT_EQ(at(w), QPoint(C::UnitPrice, 1));
      EXPECT_EQ(w.txtEntry->text(), "100") << "the listed price is offered again";
    }
    if (*c.message) {
      EXPECT_EQ(lastText(), c.message);
    }
    w.Unload();
  }
}

// A doctor's fee is never put to a supervisor.
TEST_F(ChargeRow, ADoctorsFeeUnitPriceNeedsNoSupervisor) {
  hospital("isAllowEditAmount", 1);
  setup("TAVOSupervisorEditAmountPostCharge", "1");
  frmCharge& w = openCharges();
  roomClass(w, "A");
  type(w, "PF");
  type(w, demo::kDoctorWithStandardRates);
  type(w, "1");
  type(w, "1500");
  EXPECT_EQ(cell(w, 1, C::UnitPrice), "1500");
  EXPECT_FALSE(ui::Modal::shownLog().contains("frmSupervisorAccessCode"));
}

// The amount column, when Enter reaches it: at least quantity x unit price;
// on a row without a price it sets the unit price.
TEST_F(ChargeRow, AnAmountIsAtLeastQuantityTimesUnitPrice) {
  const struct {
    const char* price;
    const char* typed;
    const char* amount;
    const char* unitPrice;
    const char* message;
  } cases[] = {
      {"100", "99.99", "100", "100", "Total amount should be greater than or equal to QTY * Unit Price."},
      {"100", "100", "100", "100", ""},
      {"100", "150", "150", "100", ""},
      {"100", "0", "100", "100", "Amount should be greater than zero(0)."},
      {"0", "80", "80", "80", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.price) + " " + c.typed);
    frmCharge& w = openCharges();
    roomClass(w, "A");
    service(w, "SV", "SV001");
    type(w, "1");
    w.mshflexEntry->setTextMatrix(1, C::UnitPrice, c.price);
    w.mshflexEntry->setTextMatrix(1, C::Amount, QStringLiteral("100"));
    w.mshflexEntry->setCurrentCell(1, C::Amount);
    ui::MessageBox::clearShown();
    w.txtEntry->setText(c.typed);
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
    EXPECT_EQ(cell(w, 1, C::Amount), c.amount);
    EXPECT_EQ(cell(w, 1, C::UnitPrice), c.unitPrice);
    EXPECT_EQ(lastText(), c.message);
    w.Unload();
  }
}

// A service with no rate for the patient's letter (NC001 has rate A
// alone), amounts shown: the line is priced by what the nurse types.
// From the quantity the editor stops on the unit price where the row's
// price is typed, else on the Amount, which is otherwise never typed; the
// line ends there and saves at the price typed or the amount's share.
// A line its lookup priced still ends at its quantity.
TEST_F(ChargeRow, AServiceWithoutARateStopsOnThePriceOrTheAmount) {
  hospital("IsPrintChargeSlip", 0);
  const struct {
    int editAmount;
    int stopsAt;
    const char* typed;
  } cases[] = {{0, C::Amount, "1700"}, {1, C::UnitPrice, "850"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.editAmount);
    hospital("isAllowEditAmount", c.editAmount);
    frmCharge& w = openCharges();
    roomClass(w, "B");
    ui::MessageBox::clearShown();
    service(w, "NC", "NC001");
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << lastText().toStdString();
    EXPECT_EQ(number(w, C::UnitPrice), 0);
    EXPECT_EQ(at(w), QPoint(C::Quantity, 1));
    type(w, "2");
    ASSERT_EQ(at(w), QPoint(c.stopsAt, 1)) << "the editor stops where the line is priced";
    EXPECT_TRUE(w.txtEntry->isVisible());
    if (c.stopsAt == C::Amount) {
      type(w, "0");
      EXPECT_EQ(lastText(), "Amount should be greater than zero(0).");
      EXPECT_EQ(at(w), QPoint(C::Amount, 1));
      ui::MessageBox::clearShown();
    }
    type(w, c.typed);
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << lastText().toStdString();
    EXPECT_EQ(cell(w, 1, C::UnitPrice), "850");
    EXPECT_EQ(cell(w, 1, C::Amount), "1700");
    EXPECT_EQ(at(w), QPoint(C::DeptCode, 2)) << "the line ends where it was priced";

    roomClass(w, "A");
    service(w, "SV", "SV001");
    type(w, "1");
    EXPECT_EQ(at(w), c.editAmount ? QPoint(C::UnitPrice, 2) : QPoint(C::DeptCode, 3));
    if (c.editAmount) type(w, "100");

    saveConfirmed(w);
    const db::Recordset posted = conn().query(
        "SELECT Quantity, Amount FROM STATION..tbNurseLogBook WHERE IDNum = ? AND ItemID = 'NC001'", {kOtherAdmission});
    ASSERT_EQ(posted.RecordCount(), 1) << lastText().toStdString();
    EXPECT_EQ(posted.row(0)["Quantity"].toDouble(), 2);
    EXPECT_EQ(posted.row(0)["Amount"].toDouble(), 1700);
    conn().execute("DELETE FROM STATION..tbNurseLogBook WHERE IDNum = ? AND ItemID = 'NC001'", {kOtherAdmission});
    w.Unload();
  }
}

}  // namespace
