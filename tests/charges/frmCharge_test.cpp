// The charge window as the nurse meets it from a patient's chart: what it
// shows as it opens under the hospital's settings, the department column,
// a medicine or supply looked up by code or by name, its checks in their
// order, its price, its dosage, where the editor goes next, and what a
// failure leaves behind.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "app/WindowList.h"
#include "charges/ChargeEntryGrid.h"
#include "charges/ChargeGlobals.h"
#include "charges/ChargeWindowTest.h"
#include "charges/frmCharge.h"
#include "chart/ChartTest.h"
#include "components/clsCodeSearch.h"
#include "components/clsDrug.h"
#include "components/clsListDrugs.h"
#include "core/Format.h"
#include "core/LaterWindows.h"
#include "core/modSettings.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/OrderHooks.h"
#include "orders/RequestGate.h"
#include "support/KeyWalk.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowRegistry.h"

namespace {

using namespace charges_test;

// ---- the window as it opens ------------------------------------------------------

TEST_F(ChargeWindow, OpensWithThePatientsHeaderItsDepartmentsAndOneBlankRow) {
  // The flag is set true first, so finding it false proves that loading the window clears it.
  gSlipNumberTaken = true;
  frmCharge& w = openCharges();
  EXPECT_EQ(w.windowTitle(), "POST CHARGES");
  EXPECT_EQ(w.txtId->text(), kOtherAdmission);
  // Cursor position 0 keeps the start of a long patient name or diagnosis in view.
  for (const char* box : {"txtPatient", "txtDiagnosis"})
    EXPECT_EQ(w.findChild<QLineEdit*>(box)->cursorPosition(), 0) << box << " shows the beginning of a long text";
  EXPECT_EQ(w.lblDeptCode->text(), "TAVO");
  EXPECT_FALSE(w.lvwDepartments->findItems("PH", Qt::MatchExactly).isEmpty());
  EXPECT_FALSE(gSlipNumberTaken) << "cleared as the window loads";
  // Two rows are the header and one blank entry row. Row numbers are right-aligned with a leading
  // space, as in " 1".
  EXPECT_EQ(w.mshflexEntry->Rows(), 2);
  EXPECT_EQ(cell(w, 1, C::RowNo), " 1");
  EXPECT_EQ(at(w), QPoint(C::DeptCode, 1));
  EXPECT_TRUE(w.txtEntry->isVisible());
  EXPECT_EQ(w.lblMessage->text(), "Type the Department Code.(See Department Codes for the list)");
  // EnteredFor stays empty until a row holds an item; later tests show it then returns the
  // window's admission.
  EXPECT_EQ(w.EnteredFor(), "") << "no row holds an entry";
  EXPECT_TRUE(w.MSHFlexList->isEnabled()) << "the vitamin K and diapers issued to the baby are listed";
  EXPECT_EQ(w.findChild<QLabel*>("lblNotYet"), nullptr) << "no line of a window still to come";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The settings are read as the window loads: they decide the price
// columns, the dosage column, the tank display and the fund button.
TEST_F(ChargeWindow, TheSettingsReadAtLoadDecideColumnsTanksAndTheFundButton) {
  // IsShowAmount 0 gives the price columns zero width. The dosage setting narrows the description
  // from about 4000 to 3000. Tanks swap lblNote for the oxygen legend and close-tank button. Only
  // site BRAQ shows the fund button, enabled when the loader reports a balance.
  const struct {
    const char* what;
    int showAmount;
    const char* dosage;
    int tanks;
    const char* site;
    bool hasFund;
  } cases[] = {
      {"amounts shown, tanks tracked", 1, "0", 1, "KEV", false},
      {"amounts hidden, dosage shown", 0, "1", 0, "KEV", false},
      {"the fund's site, a fund with a balance", 1, "0", 0, "BRAQ", true},
      {"the fund's site, no balance", 1, "0", 0, "BRAQ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hospital("IsShowAmount", c.showAmount);
    hospital("isallowopenclosetank", c.tanks);
    site(c.site);
    setup("TAVOShowDosagePostMedicines", c.dosage);
    QStringList askedFor;
    // The loader records its arguments, so an empty askedFor at other sites shows the fund is
    // never queried there.
    setCdfDetailsLoader([&](const QString& idNum, const QString& hospNum) {
      askedFor << idNum << hospNum;
      return c.hasFund;
    });
    frmCharge& w = openCharges();
    EXPECT_EQ(w.mshflexEntry->ColWidth(C::UnitPrice) > 0, c.showAmount == 1);
    EXPECT_EQ(w.mshflexEntry->ColWidth(C::Amount) > 0, c.showAmount == 1);
    EXPECT_NEAR(w.mshflexEntry->ColWidth(C::ItemDescription), QLatin1String(c.dosage) == "1" ? 3000 : 4000, 30)
        << "the dosage column takes its width from the description";
    EXPECT_EQ(w.lblNote->isVisible(), c.tanks == 0);
    EXPECT_EQ(w.frOxLegend->isVisible(), c.tanks == 1);
    EXPECT_EQ(w.cmdCloseTank->isVisible(), c.tanks == 1);
    const bool braq = QLatin1String(c.site) == "BRAQ";
    EXPECT_EQ(w.cmdCDF->isVisible(), braq);
    EXPECT_EQ(w.cmdCDF->isEnabled(), braq && c.hasFund);
    EXPECT_EQ(askedFor, braq ? QStringList({kOtherAdmission, kOtherHospNum}) : QStringList())
        << "the chart's patient, at the fund's site only";
    // Unloading lets the next case's openCharges load a fresh window under the new settings.
    w.Unload();
  }
}

TEST_F(ChargeWindow, AnApostropheIsNeverTypedAndF3DeletesTheRowAtOnce) {
  frmCharge& w = openCharges();
  // The apostrophe is filtered from the editor, leaving "PH".
  QTest::keyClicks(w.txtEntry, "P'H");
  EXPECT_EQ(w.txtEntry->text(), "PH");
  key(w, Qt::Key_Return);
  item(w, demo::kInStockDrug);
  ASSERT_EQ(cell(w, 1, C::ItemCode), demo::kInStockDrug);
  EXPECT_EQ(w.EnteredFor(), kOtherAdmission);
  // In the editor, and anywhere else in the window.
  for (QWidget* target : {static_cast<QWidget*>(w.txtEntry), static_cast<QWidget*>(w.Command1[frmCharge::kClose])}) {
    SCOPED_TRACE(target->objectName().toStdString());
    // The row is refilled on every pass because the previous pass blanked it.
    w.mshflexEntry->setTextMatrix(1, C::DeptCode, "PH");
    w.mshflexEntry->setTextMatrix(1, C::ItemCode, demo::kInStockDrug);
    w.mshflexEntry->setCurrentCell(1, C::Quantity);
    QTest::keyClick(target, Qt::Key_F3);
    // Queued events run before the row is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(w, 1, C::DeptCode), "") << "the first row blanked, no question";
    EXPECT_EQ(cell(w, 1, C::ItemCode), "");
    EXPECT_EQ(w.EnteredFor(), "");
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The nurse types from the moment the window shows, and leaves it by the
// keyboard: the editor has the focus, Enter takes each column, Alt+C
// closes, and the closed window holds no patient's rows.
TEST_F(ChargeWindow, ItIsWorkedByTheKeyboardAlone) {
  frmCharge& w = openCharges();
  // The window is made active so the focus checks see a real active window.
  makeActive(w);
  EXPECT_EQ(focusName(w), "txtEntry");
  typeKeys(w, "PH");
  press(w, Qt::Key_Return);
  // The pick is queued before "VIT" opens the item picker, which then returns this code.
  pick(demo::kInStockDrug);
  typeKeys(w, "VIT");
  press(w, Qt::Key_Return);
  EXPECT_EQ(cell(w, 1, C::ItemCode), demo::kInStockDrug);
  EXPECT_EQ(focusName(w), "txtEntry");
  EXPECT_EQ(at(w), QPoint(C::Quantity, 1));
  // Alt+C closes the window, and afterwards no frmCharge remains to be found.
  press(w, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(ui::Forms::find<frmCharge>(), nullptr);
}

// ---- the department column -------------------------------------------------------

TEST_F(ChargeWindow, TheDepartmentMustBeOneOfTheWindowsAndAChangeAsksBeforeItEmptiesTheRow) {
  frmCharge& w = openCharges();
  // An empty entry is refused like an unknown or overlong code, and the cursor stays on the
  // department cell.
  for (const char* typed : {"ZZ", "PHX", ""}) {
    SCOPED_TRACE(typed);
    ui::MessageBox::clearShown();
    w.txtEntry->clear();
    type(w, typed);
    EXPECT_EQ(lastText(), "Department code does not exist. Please refer to the list of department codes.");
    EXPECT_EQ(ui::MessageBox::last().title, "Notification.");
    EXPECT_EQ(cell(w, 1, C::DeptCode), "");
    EXPECT_EQ(at(w), QPoint(C::DeptCode, 1));
  }
  ui::MessageBox::clearShown();
  w.txtEntry->clear();
  medicine(w, demo::kInStockDrug);
  ASSERT_EQ(cell(w, 1, C::ItemDescription), demo::kInStockDrugName);

  // Back on the department: the same code asks nothing.
  w.mshflexEntry->setCurrentCell(1, C::DeptCode);
  w.txtEntry->clear();
  type(w, "PH");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(cell(w, 1, C::ItemCode), demo::kInStockDrug);

  w.mshflexEntry->setCurrentCell(1, C::DeptCode);
  w.txtEntry->clear();
  // Answering No keeps the department and item and hides the editor.
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  type(w, "CS");
  EXPECT_EQ(lastText(),
            QString("This will remove ") + demo::kInStockDrugName + ".\r\n\r\nAre you sure you want to continue?");
  EXPECT_EQ(cell(w, 1, C::DeptCode), "PH");
  EXPECT_EQ(cell(w, 1, C::ItemCode), demo::kInStockDrug);
  EXPECT_FALSE(w.txtEntry->isVisible());

  w.mshflexEntry->setCurrentCell(1, C::ItemCode);
  w.mshflexEntry->setCurrentCell(1, C::DeptCode);
  w.txtEntry->clear();
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  type(w, "CS");
  EXPECT_EQ(cell(w, 1, C::DeptCode), "CS");
  // Answering Yes keeps only the new department; every column from ItemCode onward is blanked.
  for (int c = C::ItemCode; c < C::kColumns; ++c) EXPECT_EQ(cell(w, 1, c), "") << "column " << c;
  EXPECT_EQ(at(w), QPoint(C::ItemCode, 1));
}

// ---- the stock branch ------------------------------------------------------------

// Each check refuses in its turn, with its message and what it leaves of
// the row; the item passes every check before it.
TEST_F(ChargeWindow, AStockItemMeetsItsChecksInOrder) {
  // A communication-file row for admission 2612003 and item M0007 is what the "posted today" cases
  // meet as an earlier posting of the same item.
  conn().execute(
      "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, RecordStatus, ProcessDate) "
      "VALUES (?, 'PH', ?, 'X', '2026-12-12 08:00:00')",
      {"2612003", "M0007"});
  struct Case {
    const char* what;
    const char* code;
    std::function<void(ChargeWindow&)> prepare;
    // Answer::OK serves as "no answer queued", since no question is expected.
    ui::Answer answer;  // to a question the check asks; OK: none
    const char* message;
    const char* title;
    ui::Icon icon;
    bool written;  // the item reached the row
  };
  // Setting AllowZeroOnHand to 1 makes the stock tested, so an out-of-stock item is refused. pnf
  // turns the formulary check on with CF4RequireStart empty. pnfNoByPass also forbids continuing
  // past it.
  const auto none = [](ChargeWindow&) {};
  const auto testStock = [](ChargeWindow& t) { t.hospital("AllowZeroOnHand", 1); };
  const auto pnf = [](ChargeWindow& t) {
    t.setup("CheckPNF", "1");
    t.setup("CF4RequireStart", "");
  };
  const auto pnfNoByPass = [pnf](ChargeWindow& t) {
    pnf(t);
    t.setup("NoPNFByPass", "1");
  };
  const Case cases[] = {
      {"no such code", "99999", none, ui::Answer::OK, "Item code does not exist.", "Notification",
       ui::Icon::Information, false},
      {"12AB is a code, not a name", "12AB", none, ui::Answer::OK, "Item code does not exist.", "Notification",
       ui::Icon::Information, false},
      {"inactive", demo::kInactiveDrug, none, ui::Answer::OK, "Record is inactive. Please check build file of items.",
       "Notification", ui::Icon::Exclamation, false},
      {"no stock, tested", demo::kOutOfStockDrug, testStock, ui::Answer::OK,
       "There is no stock left for ERYTHROMYCIN EYE OINTMENT 0.5%. The system can't process the specified item.",
       "Notification", ui::Icon::Critical, false},
      {"no stock, untested", demo::kOutOfStockDrug, none, ui::Answer::OK, nullptr, nullptr, ui::Icon::None, true},
      {"posted today, not repeated", "M0007", none, ui::Answer::No, nullptr, "Confirmation", ui::Icon::Critical, false},
      {"posted today, repeated", "M0007", none, ui::Answer::Yes, nullptr, "Confirmation", ui::Icon::Critical, true},
      {"off the formulary, no by-pass", demo::kOffPnfDrug, pnfNoByPass, ui::Answer::OK, "Item is not under PNF list.",
       "Notification", ui::Icon::Information, false},
      {"off the formulary, declined", demo::kOffPnfDrug, pnf, ui::Answer::No,
       "Item is not under PNF list. Would you like to continue?", "Confirmation", ui::Icon::Question, false},
      {"off the formulary, continued", demo::kOffPnfDrug, pnf, ui::Answer::Yes,
       "Item is not under PNF list. Would you like to continue?", "Confirmation", ui::Icon::Question, true},
      {"off the formulary, formulary not checked", demo::kOffPnfDrug, none, ui::Answer::OK, nullptr, nullptr,
       ui::Icon::None, true},
  };
  // A null title means no box is expected. A null message with a title leaves the text uncompared,
  // as for the posted-today question.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare(*this);
    // A PhilHealth member, to whom the formulary applies.
    frmCharge& w = openCharges("26-0003", "2612003");
    ui::MessageBox::clearShown();
    // The queued answer is given to the one question the check asks.
    if (c.answer != ui::Answer::OK) ui::MessageBox::setNextAnswer(c.answer);
    medicine(w, c.code);
    if (c.title) {
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      if (c.message) {
        EXPECT_EQ(lastText(), c.message);
      }
      EXPECT_EQ(ui::MessageBox::last().title, c.title);
      EXPECT_EQ(ui::MessageBox::last().icon, c.icon);
    } else {
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    }
    // An item that passes is written and the cursor moves to Quantity; one that is refused leaves
    // the cell empty and the cursor on ItemCode.
    EXPECT_EQ(cell(w, 1, C::ItemCode), c.written ? QString(c.code) : QString());
    EXPECT_EQ(cell(w, 1, C::DeptCode), "PH");
    EXPECT_EQ(at(w), QPoint(c.written ? C::Quantity : C::ItemCode, 1));
    w.Unload();
    // The settings are reset after each case, so only the next case's prepare turns a check on.
    hospital("AllowZeroOnHand", 0);
    setup("CheckPNF", "0");
    setup("NoPNFByPass", "0");
  }
}

TEST_F(ChargeWindow, TheSameItemTwiceUnderOneDepartmentIsRefused) {
  frmCharge& w = openCharges();
  medicine(w, demo::kInStockDrug);
  // Typing quantity 1 finishes the row, so the editor moves to the department of row 2.
  type(w, "1");  // the quantity: the row is finished
  ASSERT_EQ(at(w), QPoint(C::DeptCode, 2));
  medicine(w, demo::kInStockDrug);
  EXPECT_EQ(lastText(), "Can't charge the same Medicine/Supply.");
  EXPECT_EQ(cell(w, 2, C::ItemDescription), "");
  EXPECT_EQ(at(w), QPoint(C::ItemCode, 2));
}

// Letters, zero or nothing open the picker of the department's inventory;
// the code picked is searched as if typed, and no pick ends quietly.
// The picker is named by what the line's inventory keeps: a PH line's
// drugs and medicines, a CS line's supplies.
TEST_F(ChargeWindow, LettersZeroOrNothingOpenTheItemPicker) {
  frmCharge& w = openCharges();
  QString title;
  // "VIT", "0" and the empty entry each open the Drugs and Medicines picker. The queued empty pick
  // cancels it, writing nothing and showing no box.
  for (const char* typed : {"VIT", "0", ""}) {
    SCOPED_TRACE(typed);
    type(w, "PH");
    pick(QString(), &title);
    type(w, typed);
    EXPECT_EQ(title, "Drugs and Medicines");
    EXPECT_EQ(cell(w, 1, C::ItemCode), "");
    EXPECT_EQ(at(w), QPoint(C::ItemCode, 1));
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    w.mshflexEntry->setCurrentCell(1, C::DeptCode);
  }
  // The queued pick is the supply with an apostrophe in its name. A CS line opens the Supplies
  // picker, and the picked code brings its description and inventory location.
  pick(demo::kApostropheSupply, &title);
  w.txtEntry->clear();
  type(w, "CS");
  type(w, "MOTHER");
  EXPECT_EQ(title, "Supplies");
  EXPECT_EQ(cell(w, 1, C::ItemCode), demo::kApostropheSupply);
  EXPECT_EQ(cell(w, 1, C::ItemDescription), demo::kApostropheSupplyName);
  EXPECT_EQ(cell(w, 1, C::LocationID), demo::kSupplyInventory);
}

// The unit price is the selling price, or under the mark-up of an
// admission of type 9 the average cost, whose amount adds the mark-up.
TEST_F(ChargeWindow, PricesWithAndWithoutTheMarkUp) {
  // The selling price 95 serves everywhere except a mark-up admission at KEV with islistcost on.
  // There the unit price is the cost 60 and the amount adds the mark-up, 60 → 66. Site VORB and
  // islistcost 0 both fall back to 95.
  const struct {
    const char* what;
    const char* hospNum;
    const char* idNum;
    int listCost;
    const char* site;
    const char* unitPrice;
    const char* amount;
  } cases[] = {
      {"no mark-up admission", kOtherHospNum, kOtherAdmission, 1, "KEV", "95", "95"},
      {"mark-up admission, at cost", kMarkUpHospNum, demo::kMarkUpAdmission, 1, "KEV", "60", "66"},
      {"mark-up admission, cost not listed", kMarkUpHospNum, demo::kMarkUpAdmission, 0, "KEV", "95", "95"},
      {"mark-up admission at VORB", kMarkUpHospNum, demo::kMarkUpAdmission, 1, "VORB", "95", "95"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hospital("islistcost", c.listCost);
    site(c.site);
    frmCharge& w = openCharges(c.hospNum, c.idNum);
    medicine(w, demo::kInStockDrug);
    EXPECT_EQ(cell(w, 1, C::Quantity), "1");
    EXPECT_EQ(cell(w, 1, C::UnitPrice), c.unitPrice);
    EXPECT_EQ(cell(w, 1, C::Amount), c.amount);
    EXPECT_EQ(cell(w, 1, C::MinUnitPrice), c.unitPrice);
    EXPECT_EQ(cell(w, 1, C::LocationID), demo::kPharmacyInventory);
    EXPECT_EQ(cell(w, 1, C::ARCode), "AR-PH-1") << "the ward's code, whatever the station";
    w.Unload();
  }
  // AppendDrugDescCharge on the ward adds " IM/IV" to the charged drug's description.
  ward("AppendDrugDescCharge", 1);
  frmCharge& w = openCharges();
  medicine(w, demo::kInStockDrug);
  EXPECT_EQ(cell(w, 1, C::ItemDescription), QString(demo::kInStockDrugName) + " IM/IV");
}

// A pharmacy row asks its dosage where the setting says: its frequency is
// the quantity, tested against the stock; a row without one is refused.
TEST_F(ChargeWindow, APharmacyRowTakesItsDosage) {
  // Dosage BID sets the quantity to 2. Picking no dosage is refused with the item code kept. After
  // the stock is cut to 3, Q6 asks for more than that and is refused, emptying the item and
  // dosage.
  setup("TAVOShowDosagePostMedicines", "1");
  hospital("AllowZeroOnHand", 1);
  frmCharge& w = openCharges();
  medicine(w, demo::kInStockDrug, {"BID"});
  EXPECT_EQ(cell(w, 1, C::DosageID), "BID");
  EXPECT_EQ(cell(w, 1, C::Quantity), "2");
  EXPECT_EQ(at(w), QPoint(C::Quantity, 1));

  // None picked on a row without a dosage: the row stays as written.
  w.Unload();
  frmCharge& again = openCharges();
  // The empty string stands for closing the dosage picker with none picked.
  medicine(again, demo::kInStockDrug, {QString()});
  EXPECT_EQ(lastText(), QString("DOSAGE ID for ") + demo::kInStockDrugName +
                            " is empty. The system can't process the specified item.");
  EXPECT_EQ(cell(again, 1, C::ItemCode), demo::kInStockDrug);
  EXPECT_EQ(at(again), QPoint(C::ItemCode, 1));

  // More doses than the stock holds.
  again.Unload();
  conn().execute("UPDATE INVENTORY..tbInvStock SET OnHand = 3 WHERE ItemID = ?", {demo::kInStockDrug});
  frmCharge& third = openCharges();
  ui::MessageBox::clearShown();
  medicine(third, demo::kInStockDrug, {"Q6"});
  EXPECT_EQ(lastText(), QString("There is no stock left for ") + demo::kInStockDrugName +
                            ". The system can't process the specified item.");
  EXPECT_EQ(cell(third, 1, C::ItemCode), "");
  EXPECT_EQ(cell(third, 1, C::DosageID), "");
  EXPECT_EQ(at(third), QPoint(C::ItemCode, 1));

  // Supplies are never asked.
  third.Unload();
  frmCharge& supplies = openCharges();
  type(supplies, "CS");
  item(supplies, demo::kApostropheSupply);
  EXPECT_EQ(cell(supplies, 1, C::DosageID), "");
}

TEST_F(ChargeWindow, AZeroPriceEmptiesTheRowOnlyWhileAmountsAreHidden) {
  // A selling price of 0 is kept and shown while amounts are visible. While they are hidden, the
  // whole row, including RowNo, is emptied and the editor returns to the department.
  conn().execute("UPDATE INVENTORY..tbInvMaster SET SellingPrice = 0 WHERE ItemID = ?", {demo::kInStockDrug});
  for (const int shown : {0, 1}) {
    SCOPED_TRACE(shown);
    hospital("IsShowAmount", shown);
    frmCharge& w = openCharges();
    ui::MessageBox::clearShown();
    medicine(w, demo::kInStockDrug);
    if (shown) {
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
      EXPECT_EQ(cell(w, 1, C::UnitPrice), "0");
      EXPECT_EQ(at(w), QPoint(C::Quantity, 1));
    } else {
      EXPECT_EQ(lastText(),
                "Record(s) indicate that the amount of the item is zero(0)! \r\n"
                "Please contact EDP for further assistance.");
      for (int c = C::RowNo; c < C::kColumns; ++c) EXPECT_EQ(cell(w, 1, c), "") << "column " << c;
      EXPECT_EQ(at(w), QPoint(C::DeptCode, 1));
      EXPECT_TRUE(w.txtEntry->isVisible());
      EXPECT_EQ(w.txtEntry->text(), "");
    }
    w.Unload();
  }
}

// ---- moving on ---------------------------------------------------------------------

TEST_F(ChargeWindow, TheRowFinishesWhereTheSettingsSay) {
  // The unit-price cell is visited only when amounts are both shown and editable. Otherwise Enter
  // goes from Quantity straight to the next row's department.
  const struct {
    int showAmount;
    int editAmount;
    QList<QPoint> after;  // the current cell after each Enter from the item on
  } cases[] = {
      {0, 0, {{C::Quantity, 1}, {C::DeptCode, 2}}},
      {0, 1, {{C::Quantity, 1}, {C::DeptCode, 2}}},
      {1, 1, {{C::Quantity, 1}, {C::UnitPrice, 1}, {C::DeptCode, 2}}},
      {1, 0, {{C::Quantity, 1}, {C::DeptCode, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "shown " << c.showAmount << ", edited " << c.editAmount);
    hospital("IsShowAmount", c.showAmount);
    hospital("isAllowEditAmount", c.editAmount);
    frmCharge& w = openCharges();
    medicine(w, demo::kInStockDrug);
    EXPECT_EQ(at(w), c.after[0]);
    for (int i = 1; i < c.after.size(); ++i) {
      key(w, Qt::Key_Return);
      EXPECT_EQ(at(w), c.after[i]) << "Enter " << i;
    }
    // Three rows are the header, the finished row and the new blank row.
    EXPECT_EQ(w.mshflexEntry->Rows(), 3) << "the finished row grew a new one";
    EXPECT_EQ(cell(w, 2, C::RowNo), " 2");
    w.Unload();
  }
}

TEST_F(ChargeWindow, UpAndDownGoOnlyToACellThatCouldBeTyped) {
  frmCharge& w = openCharges();
  medicine(w, demo::kInStockDrug);
  key(w, Qt::Key_Return);
  ASSERT_EQ(at(w), QPoint(C::DeptCode, 2));
  // Arrows move only onto a cell that could be typed: never below the last row or above the first,
  // and never onto a row with no department.
  key(w, Qt::Key_Down);
  EXPECT_EQ(at(w), QPoint(C::DeptCode, 2)) << "below the last row";
  key(w, Qt::Key_Up);
  EXPECT_EQ(at(w), QPoint(C::DeptCode, 1));
  key(w, Qt::Key_Up);
  EXPECT_EQ(at(w), QPoint(C::DeptCode, 1)) << "above the first row";
  w.mshflexEntry->setCurrentCell(1, C::ItemCode);
  key(w, Qt::Key_Down);
  EXPECT_EQ(at(w), QPoint(C::ItemCode, 1)) << "the row below has no department";
  // Text typed into the editor is discarded when an arrow key moves away.
  QTest::keyClicks(w.txtEntry, "X");
  key(w, Qt::Key_Down);
  EXPECT_EQ(cell(w, 1, C::ItemCode), demo::kInStockDrug) << "the text is never written by the arrows";
}

// ---- the window's own patient ---------------------------------------------------

// The window prices and checks for the patient it was opened for, while
// the chart shows another one.
TEST_F(ChargeWindow, AnotherPatientsChartLeavesTheWindowsRowsPricedForItsOwnPatient) {
  // The window is opened for the mark-up admission, then the chart switches to another patient.
  // The window still prices at cost 60 with amount 66 for its own admission.
  hospital("islistcost", 1);
  frmCharge& w = openCharges(kMarkUpHospNum, demo::kMarkUpAdmission);
  frmFinal::OpenFor(kOtherHospNum, kOtherAdmission, frmFinal::kOrders);
  waitForLoad(*ui::Forms::find<frmFinal>());
  ASSERT_EQ(ui::Forms::find<frmFinal>()->AdmissionNumber(), kOtherAdmission);
  ASSERT_EQ(ui::Forms::find<frmCharge>(), &w);
  medicine(w, demo::kInStockDrug);
  EXPECT_EQ(cell(w, 1, C::UnitPrice), "60") << "the mark-up of the window's admission";
  EXPECT_EQ(cell(w, 1, C::Amount), "66");
  EXPECT_EQ(w.EnteredFor(), demo::kMarkUpAdmission);
}

// ---- the cash-basis restriction -------------------------------------------------

TEST_F(ChargeWindow, AtZuvARestrictedItemIsRefusedToACashBasisPatient) {
  // At ZUV with cash-basis posting allowed, the restricted drug is refused for this patient while
  // an unrestricted one passes with no box.
  site("ZUV");
  hospital("ISAllowTAVOPostChargesIfCashBasis", 1);
  frmCharge& w = openCharges("26-0006", demo::kWardCashBasisPatient);
  medicine(w, demo::kRestrictedDrug);
  EXPECT_EQ(lastText(), "This ITEM/SERVICE/EXAM is restricted for cash basis patients.");
  EXPECT_EQ(cell(w, 1, C::ItemCode), "");
  ui::MessageBox::clearShown();
  w.txtEntry->clear();
  item(w, demo::kInStockDrug);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(cell(w, 1, C::ItemCode), demo::kInStockDrug);
  key(w, Qt::Key_Return);

  // The check cannot be made: told, and the item refused; the rows stay.
  conn().execute("DROP TABLE INVENTORY..tbInvLocation");
  ui::MessageBox::clearShown();
  medicine(w, "M0003");
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(lastText().endsWith("Please notify your IT department.")) << lastText().toStdString();
  EXPECT_EQ(cell(w, 2, C::ItemCode), "");
  EXPECT_EQ(cell(w, 1, C::ItemCode), demo::kInStockDrug);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(ChargeWindow, AtZuvAnItemNotOnFileIsToldAndLetThroughToTheSearch) {
  site("ZUV");
  hospital("ISAllowTAVOPostChargesIfCashBasis", 1);
  frmCharge& w = openCharges("26-0006", demo::kWardCashBasisPatient);
  // The unknown code at ZUV shows two boxes: first one naming the code from the restriction check,
  // then the search's usual "does not exist".
  medicine(w, "99999");
  ASSERT_EQ(ui::MessageBox::shown().size(), 2);
  EXPECT_TRUE(ui::MessageBox::shown()[0].text.contains("99999"));
  EXPECT_EQ(lastText(), "Item code does not exist.");
}

// ---- a failure while a key is handled ----------------------------------------

TEST_F(ChargeWindow, ALookupThatFailsIsToldAndTheWindowKeepsItsRows) {
  frmCharge& w = openCharges();
  medicine(w, demo::kInStockDrug);
  key(w, Qt::Key_Return);
  // Dropping tbInvGeneric makes the item lookup throw. The error box is shown, and the window, row
  // 1 and its admission survive, with the cursor left on row 2's item code.
  conn().execute("DROP TABLE INVENTORY..tbInvGeneric");
  ui::MessageBox::clearShown();
  medicine(w, "M0003");
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(lastText().startsWith("Error While Posting Charges\r\nError No.: ")) << lastText().toStdString();
  EXPECT_EQ(ui::Forms::find<frmCharge>(), &w);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(cell(w, 1, C::ItemCode), demo::kInStockDrug);
  EXPECT_EQ(w.EnteredFor(), kOtherAdmission);
  EXPECT_EQ(at(w), QPoint(C::ItemCode, 2));
}

}  // namespace
