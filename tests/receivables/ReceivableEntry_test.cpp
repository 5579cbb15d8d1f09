// The receivable update's entry grid driven by keys: where the editor goes
// from each column, what each column refuses, the three lookups (stock
// items priced for an admission or a visit, services by every rate letter
// of the receivable patient, doctors' fees), the stock test of the row's
// own item and the oxygen read by tank pressure.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ReceivableWindowTest.h"
#include "charges/ChargeGlobals.h"
#include "support/ChargeLines.h"
#include "ui/EntryGrid.h"

namespace {

using namespace receivables_test;

class ReceivableEntry : public ReceivableWindow {
 protected:
  frmRecievable& openFor(const char* idNum = demo::kReceivablePatient,
                         const char* lastName = demo::kReceivableLastName) {
    frmRecievable& w = openReceivable();
    queuePick(!QLatin1String(idNum).endsWith('B'), QString::fromLatin1(lastName), QString::fromLatin1(idNum));
    w.Command1[frmRecievable::kSearchPatient]->click();
    ui::MessageBox::clearShown();
    return w;
  }
  static void type(frmRecievable& w, const QString& text) {
    w.txtEntry->selectAll();
    QTest::keyClicks(w.txtEntry, text);
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
  }
  static void key(frmRecievable& w, Qt::Key k) { QTest::keyClick(w.txtEntry, k); }
  static QString cell(frmRecievable& w, int row, int col) { return w.mshflexEntry->TextMatrix(row, col); }
  // The cell the editor stands on, as (column, row); (-1, -1) when hidden.
  static QPoint editor(frmRecievable& w) {
    if (!w.txtEntry->isVisible()) return {-1, -1};
    return {w.mshflexEntry->Col(), w.mshflexEntry->Row()};
  }
  // A stock item typed under its department: a code that starts with
  // letters is chosen from the supply list it opens.
  // The supply or dosage list's answer: the row of the code, or none ("").
  static void chosen(const QString& code) { ChargeWindow::pick(code); }
  static void stock(frmRecievable& w, const char* dept, const QString& code) {
    type(w, dept);
    if (LeadingNumber(code) <= 0) chosen(code);
    type(w, code);
  }
  void roomClass(const char* letter) {
    conn().execute("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = ? WHERE RoomID = 'NB-101'", {letter});
  }
};

// The department sets which columns the editor passes over, for the rows
// that follow too: with amounts typed, the amount and not the unit price;
// without, neither but a doctor's fee's unit price. The row ends at the
// amount only where it is typed.
TEST_F(ReceivableEntry, TheDepartmentDecidesWhereTheEditorGoes) {
  struct Case {
    const char* what;
    int editAmount;
    const char* dept;
    const char* item;
    QPoint afterItem;
    QStringList thenTyped;
    QPoint atEnd;
    const char* amount;
  } cases[] = {
      {"a service, amounts fixed", 0, "SV", "SV001", {C::Quantity, 1}, {"2"}, {C::DeptCode, 2}, "200"},
      {"a service, amounts typed", 1, "SV", "SV001", {C::Quantity, 1}, {"2", "250"}, {C::DeptCode, 2}, "250"},
      {"a doctor's fee, amounts fixed",
       0,
       "PF",
       demo::kDoctorWithStandardRates,
       {C::Quantity, 1},
       {"1"},
       {C::DeptCode, 2},
       "1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hospital("isAllowEditAmount", c.editAmount);
    roomClass("A");
    frmRecievable& w = openFor();
    type(w, c.dept);
    EXPECT_EQ(editor(w), QPoint(C::ItemCode, 1));
    type(w, c.item);
    EXPECT_EQ(editor(w), c.afterItem);
    for (const QString& text : c.thenTyped) type(w, text);
    EXPECT_EQ(editor(w), c.atEnd);
    EXPECT_EQ(cell(w, 1, C::Amount), c.amount);
    EXPECT_EQ(w.mshflexEntry->Rows(), 3) << "a complete row adds the next";
    EXPECT_EQ(cell(w, 2, C::RowNo), " 2");
    EXPECT_TRUE(w.Entry().ExcemptCol(C::ItemDescription));
    EXPECT_EQ(w.Entry().ExcemptCol(C::Amount), c.editAmount == 0);
    EXPECT_EQ(w.Entry().ExcemptCol(C::UnitPrice), c.editAmount == 1 || QLatin1String(c.dept) == "SV");
    w.Unload();
  }
}

// Each column's refusal says why and leaves what the table of the grid
// says; nothing else of the row changes.
TEST_F(ReceivableEntry, EachColumnRefusesWhatItMust) {
  hospital("isAllowEditAmount", 1);
  roomClass("A");
  frmRecievable& w = openFor();

  type(w, "ZZ");
  EXPECT_EQ(lastText(), "Department code does not exist.");
  EXPECT_EQ(cell(w, 1, C::DeptCode), "ZZ") << "the typed code stays";
  EXPECT_EQ(editor(w), QPoint(C::DeptCode, 1));

  type(w, "SV");
  type(w, "SV001");
  struct Case {
    const char* typed;
    const char* message;
    const char* quantity;
    const char* amount;
    bool editorShown;
  } quantities[] = {
      {"0", "Quantity should be greater than zero(0).", "1", "100", false},
      {"1.5", "You are only allowed to enter whole number for quantity.", "1", "100", false},
      {"99999999999999999999", "The quantity is too large. It can be at most 2,147,483,647.", "1", "100", false},
  };
  for (const Case& c : quantities) {
    SCOPED_TRACE(c.typed);
    w.mshflexEntry->setCurrentCell(1, C::Quantity);
    type(w, c.typed);
    EXPECT_EQ(lastText(), c.message);
    EXPECT_EQ(cell(w, 1, C::Quantity), c.quantity);
    EXPECT_EQ(cell(w, 1, C::Amount), c.amount);
    EXPECT_EQ(w.txtEntry->isVisible(), c.editorShown);
  }

  w.mshflexEntry->setCurrentCell(1, C::Quantity);
  type(w, "2");
  EXPECT_EQ(editor(w), QPoint(C::Amount, 1));
  const Case amounts[] = {
      {"0", "Amount should be greater than zero(0).", "2", "200", true},
      {"199.99", "Total Amount should be greater than or equal to QTY * Unit Price.", "2", "200", true},
  };
  for (const Case& c : amounts) {
    SCOPED_TRACE(c.typed);
    ui::MessageBox::clearShown();
    type(w, c.typed);
    EXPECT_EQ(lastText(), c.message);
    EXPECT_EQ(cell(w, 1, C::Amount), c.amount);
    EXPECT_EQ(editor(w), QPoint(C::Amount, 1));
  }
  // An amount that rounds to the floor's centavo counts as the floor
  // ("#####.##"), and is kept as typed.
  ui::MessageBox::clearShown();
  type(w, "199.995");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(cell(w, 1, C::Amount), "199.995");

  // A unit price below the one found goes back to it.
  w.mshflexEntry->setCurrentCell(1, C::UnitPrice);
  w.txtEntry->show();
  QTest::keyClicks(w.txtEntry, "90");
  QTest::keyClick(w.txtEntry, Qt::Key_Return);
  EXPECT_EQ(lastText(), "Unit Price should be greater >= 100");
  EXPECT_EQ(cell(w, 1, C::UnitPrice), "100");
  EXPECT_EQ(w.txtEntry->text(), "100");
}

// A changed department over an item asks first; No puts the old one back.
TEST_F(ReceivableEntry, ChangingTheDepartmentOfAnItemAsksFirst) {
  roomClass("A");
  frmRecievable& w = openFor();
  type(w, "SV");
  type(w, "SV001");
  type(w, "1");
  for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    w.mshflexEntry->setCurrentCell(1, C::DeptCode);
    ui::MessageBox::setNextAnswer(answer);
    type(w, "OX");
    EXPECT_EQ(lastText(), "This will remove NEBULIZATION.\r\n\r\nAre you sure you want to continue?");
    EXPECT_EQ(cell(w, 1, C::DeptCode), answer == ui::Answer::No ? "SV" : "OX");
    EXPECT_EQ(cell(w, 1, C::ItemCode), answer == ui::Answer::No ? "SV001" : "");
  }
}

// A stock item is priced for the receivable account's kind (an admission
// at the in-patient price, a visit at the out-patient one), whatever the
// ward's own patient is; the refused items leave the row as it was.
TEST_F(ReceivableEntry, StockItemsArePricedForTheReceivablePatient) {
  hospital("AllowZeroOnHand", 1);
  struct Case {
    const char* what;
    const char* idNum;
    const char* code;
    const char* message;  // empty: taken
    const char* price;
  } cases[] = {
      {"admission", demo::kReceivablePatient, demo::kInStockDrug, "", "95"},
      {"visit", demo::kReceivableVisit, demo::kInStockDrug, "", "110"},
      {"unknown code", demo::kReceivablePatient, "99999", "Code does not exist.", ""},
      {"inactive", demo::kReceivablePatient, demo::kInactiveDrug,
       "Record is inactive. Please check build file of items.", ""},
      {"out of stock", demo::kReceivablePatient, demo::kOutOfStockDrug,
       "ERYTHROMYCIN EYE OINTMENT 0.5% has no stocks left. The system can't process the specified item.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmRecievable& w = openFor(c.idNum);
    stock(w, "PH", c.code);
    if (*c.message) {
      EXPECT_EQ(lastText(), c.message);
      EXPECT_EQ(cell(w, 1, C::ItemCode), "");
      EXPECT_EQ(editor(w), QPoint(C::ItemCode, 1));
    } else {
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << lastText().toStdString();
      EXPECT_EQ(w.mshflexEntry->TextMatrix(1, C::ItemCode), c.code);
      EXPECT_EQ(cell(w, 1, C::Quantity), "1");
      EXPECT_EQ(cell(w, 1, C::UnitPrice), c.price);
      EXPECT_EQ(cell(w, 1, C::Amount), c.price);
      EXPECT_EQ(cell(w, 1, C::MinUnitPrice), c.price);
      EXPECT_EQ(cell(w, 1, C::LocationID), demo::kPharmacyInventory);
      EXPECT_EQ(cell(w, 1, C::ARCode), "AR-PH-3") << "the late charge's code";
      EXPECT_EQ(editor(w), QPoint(C::Quantity, 1));
    }
    w.Unload();
  }
}

// The same item twice in one department is refused; the dosage list gives
// a medicine its dosage and quantity, or refuses it by its own name.
TEST_F(ReceivableEntry, DuplicatesAndDosagesOfStockItems) {
  setup("TAVOShowDosagePostMedicines", "1");
  frmRecievable& w = openFor();
  type(w, "PH");
  chosen(demo::kInStockDrug);
  chosen("BID");
  type(w, demo::kInStockDrug);
  EXPECT_EQ(cell(w, 1, C::DosageID), "BID");
  EXPECT_EQ(cell(w, 1, C::Quantity), "2");
  EXPECT_EQ(cell(w, 1, C::Amount), "190");
  type(w, "2");
  stock(w, "PH", demo::kInStockDrug);
  EXPECT_EQ(lastText(), "Can't charge the same Medicine/Supply.");
  EXPECT_EQ(cell(w, 2, C::ItemDescription), "");

  ui::MessageBox::clearShown();
  w.mshflexEntry->setCurrentCell(2, C::ItemCode);
  chosen("M0003");
  chosen("");
  type(w, "M0003");
  EXPECT_EQ(lastText(),
            "DOSAGE ID for HEPATITIS B VACCINE 0.5ML is empty. The system can't process the specified item.");
  EXPECT_EQ(editor(w), QPoint(C::ItemCode, 2));
}

// Every rate letter of the receivable patient's room prices a service;
// the ward's own patient (rate letter "W") plays no part. A letter outside
// A to H leaves no price: amounts hidden, the row is reset.
TEST_F(ReceivableEntry, ServicesArePricedByTheReceivablePatientsRateLetter) {
  const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(letters[i]);
    roomClass(letters[i]);
    frmRecievable& w = openFor();
    type(w, "SV");
    type(w, "SV001");
    EXPECT_EQ(cell(w, 1, C::UnitPrice), QString::number(100 + 10 * i));
    EXPECT_EQ(cell(w, 1, C::Amount), QString::number(100 + 10 * i));
    EXPECT_EQ(editor(w), QPoint(C::Quantity, 1));
    w.Unload();
  }

  // A letter without a rate leaves no price in the row, not even one
  // typed there before.
  roomClass("X");
  frmRecievable& w = openFor();
  type(w, "SV");
  w.mshflexEntry->setTextMatrix(1, C::UnitPrice, QStringLiteral("500"));
  type(w, "SV001");
  EXPECT_EQ(cell(w, 1, C::UnitPrice), "") << "amounts shown: the price is typed";
  w.Unload();

  hospital("IsShowAmount", 0);
  frmRecievable& hidden = openFor();
  type(hidden, "SV");
  type(hidden, "SV001");
  EXPECT_EQ(lastText(),
            "Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance.");
  EXPECT_EQ(cell(hidden, 1, C::DeptCode), "");
  EXPECT_EQ(cell(hidden, 1, C::ItemCode), "");
  EXPECT_EQ(editor(hidden), QPoint(C::DeptCode, 1));
}

// A service with no rate for the receivable patient's letter (NC001 has
// rate A alone) is priced by its amount where amounts are shown: from the
// quantity the editor stops on the Amount, whether amounts are typed or
// not, refuses nothing there as it refuses any line's, and the line then
// ends and saves at the amount typed, its unit price the amount's share.
TEST_F(ReceivableEntry, AServiceWithoutARateIsPricedByTheAmountTyped) {
  for (const int editAmount : {0, 1}) {
    SCOPED_TRACE(editAmount);
    hospital("isAllowEditAmount", editAmount);
    hospital("IsPrintChargeSlip", 0);
    roomClass("B");
    frmRecievable& w = openFor();
    type(w, "NC");
    type(w, "NC001");
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << lastText().toStdString();
    EXPECT_EQ(LeadingNumber(cell(w, 1, C::UnitPrice)), 0);
    EXPECT_EQ(editor(w), QPoint(C::Quantity, 1));
    type(w, "2");
    EXPECT_EQ(editor(w), QPoint(C::Amount, 1)) << "the editor stops on the amount";
    type(w, "0");
    EXPECT_EQ(lastText(), "Amount should be greater than zero(0).");
    EXPECT_EQ(editor(w), QPoint(C::Amount, 1));
    ui::MessageBox::clearShown();
    type(w, "1700");
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << lastText().toStdString();
    EXPECT_EQ(cell(w, 1, C::Amount), "1700");
    EXPECT_EQ(cell(w, 1, C::UnitPrice), "850");
    EXPECT_EQ(editor(w), QPoint(C::DeptCode, 2)) << "the line ends at its amount";
    EXPECT_EQ(w.mshflexEntry->Rows(), 3);

    // The next line, priced by its lookup, ends at its quantity again.
    type(w, "SV");
    type(w, "SV001");
    type(w, "1");
    EXPECT_EQ(editor(w), editAmount ? QPoint(C::Amount, 2) : QPoint(C::DeptCode, 3));
    if (editAmount) type(w, "110");

    saveConfirmed(w);
    const db::Recordset posted =
        conn().query("SELECT Quantity, Amount FROM STATION..tbNurseLogBook WHERE IDNum = ? AND ItemID = 'NC001'",
                     {demo::kReceivablePatient});
    ASSERT_EQ(posted.RecordCount(), 1) << lastText().toStdString();
    EXPECT_EQ(posted.row(0)["Quantity"].toDouble(), 2);
    EXPECT_EQ(posted.row(0)["Amount"].toDouble(), 1700);
    conn().execute("DELETE FROM STATION..tbNurseLogBook WHERE IDNum = ? AND ItemID = 'NC001'",
                   {demo::kReceivablePatient});
    w.Unload();
  }
}

// A health plan's patient is priced under "H": its own rate, or by room
// class where the station says so; a visit always at the own rate.
TEST_F(ReceivableEntry, AHealthPlansPatientTakesRateH) {
  setup("EnableTAVOHMORate", "1");
  conn().execute("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = 'I0002' WHERE IdNum = ?",
                 {demo::kReceivableVisit});
  struct Case {
    const char* idNum;
    const char* lastName;
    const char* byRoomClass;
    const char* price;
  } cases[] = {
      {demo::kReceivableHmoPatient, demo::kReceivableHmoLastName, "0", "170"},
      {demo::kReceivableHmoPatient, demo::kReceivableHmoLastName, "1", "95"},
      {demo::kReceivableVisit, demo::kReceivableLastName, "1", "170"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.idNum) + " " + c.byRoomClass);
    setup("TAVOHMORateByRoomClass", c.byRoomClass);
    frmRecievable& w = openFor(c.idNum, c.lastName);
    type(w, "SV");
    type(w, "SV001");
    EXPECT_EQ(cell(w, 1, C::UnitPrice), c.price);
    w.Unload();
  }
}

// A doctor without fees on file takes the standard rate of the receivable
// patient's room or visit; one with fees is chosen from the picker; one
// with neither, amounts hidden, empties the row.
TEST_F(ReceivableEntry, DoctorsFeesByRateOrPicker) {
  roomClass("A");
  conn().execute("UPDATE PATIENT_DATA..tbOutPatient SET RateType = 'OPD' WHERE IdNum = ?", {demo::kReceivableVisit});
  struct Case {
    const char* what;
    const char* idNum;
    const char* doctor;
    const char* price;
  } cases[] = {
      {"standard rate, admission", demo::kReceivablePatient, demo::kDoctorWithStandardRates, "1000"},
      {"standard rate, visit", demo::kReceivableVisit, demo::kDoctorWithStandardRates, "600"},
      {"listed fees", demo::kReceivablePatient, demo::kDoctorWithFees, "1200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmRecievable& w = openFor(c.idNum);
    if (QLatin1String(c.doctor) == demo::kDoctorWithFees)
      ui::Modal::onNext("frmDoctorsFee", [](QWidget& d) {
        auto* grid = child<ui::FlexGrid>(d, "mshFlexDoctorsFee");
        for (int r = 1; r < grid->Rows(); ++r)
          if (LeadingNumber(grid->TextMatrix(r, 2).remove(',')) == 1200) grid->setCurrentCell(r, 1);
        QTest::keyClick(grid, Qt::Key_Return);
      });
    type(w, "PF");
    type(w, c.doctor);
    EXPECT_EQ(cell(w, 1, C::ItemCode), c.doctor);
    EXPECT_EQ(cell(w, 1, C::UnitPrice), c.price);
    EXPECT_EQ(cell(w, 1, C::Amount), c.price);
    EXPECT_EQ(cell(w, 1, C::ARCode), "");
    w.Unload();
  }

  hospital("IsShowAmount", 0);
  frmRecievable& w = openFor();
  type(w, "PF");
  type(w, demo::kDoctorWithoutFees);
  EXPECT_EQ(lastText(), "No Record(s) found in the Doctor's Fee table! \r\nPlease contact EDP for further assistance.");
  EXPECT_EQ(cell(w, 1, C::DeptCode), "");
  EXPECT_EQ(editor(w), QPoint(C::DeptCode, 1));
}

// The quantity is tested against the stock of the row's own item, even
// when another row's item was looked up last.
TEST_F(ReceivableEntry, TheQuantityIsTestedAgainstTheRowsOwnItem) {
  hospital("AllowZeroOnHand", 1);
  frmRecievable& w = openFor();
  stock(w, "PH", demo::kInStockDrug);  // 50 on hand
  type(w, "1");
  stock(w, "CS", "S0001");  // 288 on hand, looked up last
  type(w, "1");
  w.mshflexEntry->setCurrentCell(1, C::Quantity);
  type(w, "60");
  EXPECT_EQ(lastText(), "Stock is not enough for the quantity entered. Remaining stock is: 50");
  EXPECT_EQ(cell(w, 1, C::Quantity), "");
  EXPECT_EQ(editor(w), QPoint(C::Quantity, 1));
  ui::MessageBox::clearShown();
  type(w, "40");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(cell(w, 1, C::Amount), "3800");
  w.mshflexEntry->setCurrentCell(2, C::Quantity);
  type(w, "60");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << lastText().toStdString();
  EXPECT_EQ(cell(w, 2, C::Quantity), "60");
}

// Oxygen: any quantity when it is not read by pressure; read by pressure,
// the pressure consumed is the quantity and prices the line by the hundred.
TEST_F(ReceivableEntry, OxygenIsChargedByTheQuantityOrByTankPressure) {
  roomClass("A");
  frmRecievable& w = openFor();
  type(w, "OX");
  type(w, "OX001");
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  type(w, "3");
  EXPECT_EQ(cell(w, 1, C::Amount), "240");
  EXPECT_EQ(cell(w, 1, C::PSIFlagOrApprover), "0");

  w.mshflexEntry->setCurrentCell(1, C::Quantity);
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  ui::Modal::onNext("frmPSIReading", [](QWidget& d) {
    typeInto(d, "txtTank", "102");
    pressEnter(d, "txtTank");
    typeInto(d, "txtLastReading", "1250");
    pressEnter(d, "txtLastReading");
    clickButton(d, "lblExit_1");
  });
  type(w, "9");
  EXPECT_EQ(cell(w, 1, C::PSIFlagOrApprover), "1");
  EXPECT_EQ(cell(w, 1, C::PSITankNo), "102");
  EXPECT_EQ(cell(w, 1, C::Quantity), "250");
  EXPECT_EQ(cell(w, 1, C::Amount), "200") << "80 by the hundred of 250";
}

// F3 blanks the first row whole, its number too, and removes any other
// row without renumbering the rest.
TEST_F(ReceivableEntry, F3DeletesWithoutAsking) {
  roomClass("A");
  frmRecievable& w = openFor();
  for (const char* code : {"SV001", "SV002"}) {
    type(w, "SV");
    type(w, code);
    type(w, "1");
  }
  w.mshflexEntry->setCurrentCell(1, C::DeptCode);
  key(w, Qt::Key_F3);
  EXPECT_EQ(cell(w, 1, C::RowNo), "");
  EXPECT_EQ(cell(w, 1, C::ItemCode), "");
  EXPECT_EQ(w.mshflexEntry->Rows(), 4);
  w.mshflexEntry->setCurrentCell(2, C::DeptCode);
  key(w, Qt::Key_F3);
  EXPECT_EQ(w.mshflexEntry->Rows(), 3);
  EXPECT_EQ(cell(w, 2, C::RowNo), " 3") << "the number stays";
  EXPECT_EQ(editor(w), QPoint(C::DeptCode, 2));
}

}  // namespace
