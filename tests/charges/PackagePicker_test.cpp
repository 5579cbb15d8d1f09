// The package picker as the charge and receivable windows use it: items
// included or left out by the nurse or by the stock test, Accept's
// refusals, and what it copies into the caller's two grids.
#include <QLabel>
#include <QPushButton>

#include "charges/ChargeEntryGrid.h"
#include "charges/frmListPackage.h"
#include "core/SettingsGlobals.h"
#include "core/clsParameters.h"
#include "core/modSettings.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using C = ChargeEntry;
using P = frmListPackage;

class PackagePicker : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    source.setCols(C::kColumns);
    // Row 0 is the heading and row 1 a blank entry row; with no charge entered the copied rows
    // start in that blank row, so two included items leave Rows at 3.
    source.setRows(2);
    // Eight columns because the left-out rows are read back from columns 1 to 7.
    packageItems.setCols(8);
    packageItems.setRows(2);
  }
  void setup(const char* key, bool on) {
    // Deleting first keeps one row per field, so calling it again for the same key, as
    // SettingsHideTheTicksOrTheAmounts does, replaces the value instead of adding a second row.
    conn().execute("DELETE FROM STATION..tbNurseSetup WHERE Field = ?", {key});
    conn().execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')",
                   {key, on ? "1" : "0"});
  }
  void testStock(bool on) {
    // On writes 1 to AllowZeroOnHand; the shortage cases expect that value to make the picker
    // check stock while it loads the items.
    conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET AllowZeroOnHand = ?", {on ? 1 : 0});
  }
  // The picker on the caller's two grids, the package of that code chosen
  // by the keyboard.
  void pick(const QString& packageCode, const std::function<void(frmListPackage&)>& script) {
    frmListPackage& w = ui::Forms::get<frmListPackage>();
    // Both grids must be set before showModal, since Accept copies into them while the modal runs.
    w.SourceGrid = &source;
    w.PackageGrid = &packageItems;
    // The script runs once the picker's modal opens, and showModal below blocks until it closes,
    // so checks made after pick see the finished copy.
    ui::Modal::onNext(w.objectName(), [&w, packageCode, script](QWidget&) {
      makeActive(w);
      // Row 0 is the heading; if no row matches, the current cell stays where it was and Return
      // loads that package instead.
      for (int r = 1; r < w.mshflexPackage->Rows(); ++r)
        if (w.mshflexPackage->TextMatrix(r, 1) == packageCode) w.mshflexPackage->setCurrentCell(r, 1);
      // Return on the package list loads the chosen package's items and labels, which every script
      // reads.
      press(w, Qt::Key_Return);
      script(w);
      // A picker left open by the script, as after a refusal, is closed so showModal returns.
      if (w.isVisible()) press(w, Qt::Key_Escape);
    });
    w.showModal();
  }
  // Enter on the item of that code ticks or unticks it.
  static void toggle(frmListPackage& w, const QString& itemCode) {
    // If no row has the code, Return acts on whatever row is current.
    for (int r = 1; r < w.mshflexPackageItems->Rows(); ++r)
      if (w.mshflexPackageItems->TextMatrix(r, P::kCode) == itemCode) w.mshflexPackageItems->setCurrentCell(r, 2);
    // Focus on the items grid makes Return toggle the item instead of reloading the package list.
    w.mshflexPackageItems->setFocus();
    press(w, Qt::Key_Return);
  }
  static QString flagOf(frmListPackage& w, const QString& itemCode) {
    for (int r = 1; r < w.mshflexPackageItems->Rows(); ++r)
      if (w.mshflexPackageItems->TextMatrix(r, P::kCode) == itemCode)
        return w.mshflexPackageItems->TextMatrix(r, P::kFlag) + w.mshflexPackageItems->TextMatrix(r, P::kTick);
    // A value no flag column holds, so a missing item fails any flag comparison.
    return "missing";
  }
  QStringList row(const ui::FlexGrid& g, int r, std::initializer_list<int> cols) {
    QStringList out;
    // Texts come in the order of cols, ready to compare with a QStringList literal.
    for (int c : cols) out << g.TextMatrix(r, c);
    return out;
  }

  ui::FlexGrid source;
  ui::FlexGrid packageItems;
};

TEST_F(PackagePicker, AcceptCopiesIncludedItemsAsChargeRowsAndLeftOutItemsAsUnused) {
  pick("NBP1", [&](frmListPackage& w) {
    EXPECT_EQ(w.lblInfo[1]->text(), "NORMAL NEWBORN PACKAGE(NBP1)");
    EXPECT_EQ(w.lblInfo[2]->text(), "Gross: 6500");
    // Three Enters leave NC001 left out: out, back in, out again.
    toggle(w, "NC001");
    EXPECT_EQ(flagOf(w, "NC001"), "2" + P::LeftOutMark());
    toggle(w, "NC001");
    EXPECT_EQ(flagOf(w, "NC001"), "1" + P::IncludedMark()) << "a second Enter takes it back";
    toggle(w, "NC001");
    clickButton(w, "cmdOption_1");
    EXPECT_FALSE(w.isVisible()) << "a completed Accept closes the picker";
  });
  // The heading plus the two included items; the left-out NC001 went to the other grid.
  ASSERT_EQ(source.Rows(), 3);
  const std::initializer_list<int> cols = {C::RowNo,    C::DeptCode,         C::ItemCode,    C::ItemDescription,
                                           C::Quantity, C::UnitPrice,        C::Amount,      C::LocationID,
                                           C::ARCode,   C::PackageUnitPrice, C::PackageCode, C::DosageID};
  EXPECT_EQ(row(source, 1, cols),
            (QStringList{" 1", "CS", "S0001", "DIAPER NEWBORN", "12", "12", "144", "30", "", "12", "NBP1", ""}));
  EXPECT_EQ(row(source, 2, cols), (QStringList{" 2", "PH", "M0001", "VITAMIN K 1MG/0.5ML AMPULE", "1", "95", "95", "30",
                                               "", "95", "NBP1", "STAT"}));
  ASSERT_EQ(packageItems.Rows(), 2);
  // The one left-out row keeps quantity 2, amount 850 and the package code, with column 6 empty.
  EXPECT_EQ(row(packageItems, 1, {1, 2, 3, 4, 5, 6, 7}),
            (QStringList{"NC001", "NC", "NURSERY CARE PER DAY", "2", "850", "", "NBP1"}));
}

// The picker's two buttons by their access keys, from the items list:
// Alt+C closes without copying, Alt+A accepts the package.
TEST_F(PackagePicker, AltAAcceptsAndAltCCloses) {
  const struct {
    Qt::Key key;
    // Nothing is toggled, so Alt+A copies all three items: row 1 filled and two rows appended,
    // Rows 4.
    int rowsCopied;
  } cases[] = {{Qt::Key_C, 0}, {Qt::Key_A, 3}};  // the package's three items
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rowsCopied);
    // Each pass starts from a heading and a blank row so the second pass is not counted on top of
    // the first.
    source.setRows(2);
    for (int col = 0; col < source.Cols(); ++col) source.setTextMatrix(1, col, QString());
    pick("NBP1", [&](frmListPackage& w) {
      EXPECT_EQ(w.cmdOption[0]->text(), "&Close");
      EXPECT_EQ(w.cmdOption[1]->text(), "&Accept ");
      w.mshflexPackageItems->setFocus();
      press(w, c.key, Qt::AltModifier);
      EXPECT_FALSE(w.isVisible());
    });
    // A blank package code in row 1 means nothing was copied; otherwise every row after the
    // heading is a copied one, 4 - 1 = 3 for Alt+A.
    EXPECT_EQ(source.TextMatrix(1, C::PackageCode).isEmpty() ? 0 : source.Rows() - 1, c.rowsCopied);
  }
}

TEST_F(PackagePicker, RowsGoAfterTheChargesAlreadyEnteredAndTheirBlankRow) {
  source.setRows(3);
  // Row 1 holds an entered charge and row 2 is the blank entry row, so OPD1's single item must
  // land after both.
  source.setTextMatrix(1, C::DeptCode, "PH");
  source.setTextMatrix(1, C::ItemCode, "M0005");
  pick("OPD1", [&](frmListPackage& w) { clickButton(w, "cmdOption_1"); });
  ASSERT_EQ(source.Rows(), 4);
  EXPECT_EQ(source.TextMatrix(2, C::ItemCode), "") << "the blank entry row stays where it is";
  EXPECT_EQ(row(source, 3, {C::RowNo, C::ItemCode, C::PackageCode}), (QStringList{" 3", "NC004", "OPD1"}));
}

TEST_F(PackagePicker, AcceptRefusesInTheOrderOfItsChecks) {
  // Cases follow the order of Accept's checks; each sets only what its own check needs, such as
  // OPD1 already in row 1 with DontMixPackages off, or NBP1 there with it on.
  struct Case {
    const char* name;
    bool dontMix;
    const char* row1Dept;
    const char* row1Package;
    bool leaveAllOut;
    const char* message;
    ui::Icon icon;
  } cases[] = {
      {"every item left out", false, "", "", true, "Please select package items.", ui::Icon::Critical},
      {"mixed with charges", true, "PH", "", false, "Please don't mix non-package and package items.",
       ui::Icon::Information},
      {"the same package again", false, "NC", "OPD1", false, "Package was previously added to the list of charges.",
       ui::Icon::Information},
      {"a second package", true, "NC", "NBP1", false, "Please don't mix two or more packages in a single chargeslip.",
       ui::Icon::Information},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setup("DontMixPackages", c.dontMix);
    // Reloads the parameters so the DontMixPackages row just written takes effect.
    Parameters().LoadParameters();
    source.setRows(2);
    source.setTextMatrix(1, C::DeptCode, c.row1Dept);
    source.setTextMatrix(1, C::PackageCode, c.row1Package);
    // Cleared so the count below sees only this pass's messages.
    ui::MessageBox::clearShown();
    pick("OPD1", [&](frmListPackage& w) {
      // OPD1 holds the one item NC004, so leaving it out leaves nothing included.
      if (c.leaveAllOut) toggle(w, "NC004");
      clickButton(w, "cmdOption_1");
      EXPECT_TRUE(w.isVisible()) << "the picker stays open";
    });
    // Exactly one message: the first failing check stops Accept before later ones run.
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_EQ(ui::MessageBox::last().text, c.message);
    EXPECT_EQ(ui::MessageBox::last().icon, c.icon);
    EXPECT_EQ(source.Rows(), 2) << "nothing copied";
  }
}

// With the stock test on, an item above the stock of its revenue's
// location is left out at loading and cannot be ticked back; with
// incomplete packages refused, the whole package cannot be accepted.
TEST_F(PackagePicker, AnItemShortOfStockIsLeftOut) {
  // Without the stock test the clamp stays included; with it the clamp gets flag 2, and refusing
  // incomplete packages then also disables Accept.
  struct Case {
    bool stockTested;
    bool dontAllowIncomplete;
    const char* clampFlag;
    bool acceptEnabled;
  } cases[] = {{false, false, "1", true}, {true, false, "2", true}, {true, true, "2", false}};
  for (const Case& c : cases) {
    // Labels the pass by its two flags, as "10" for stock tested with incomplete packages allowed.
    SCOPED_TRACE(std::to_string(c.stockTested) + std::to_string(c.dontAllowIncomplete));
    testStock(c.stockTested);
    setup("TAVODontAllowINCPackage", c.dontAllowIncomplete);
    ui::MessageBox::clearShown();
    pick("NBP2", [&](frmListPackage& w) {
      EXPECT_EQ(w.mshflexPackageItems->TextMatrix(0, P::kCode), "Code");
      EXPECT_EQ(flagOf(w, "S0003").left(1), c.clampFlag);
      EXPECT_EQ(flagOf(w, "S0002").left(1), "1") << "in stock";
      EXPECT_EQ(flagOf(w, "NC001").left(1), "1") << "a service is never stock-tested";
      EXPECT_EQ(w.cmdOption[1]->isEnabled(), c.acceptEnabled);
      if (c.stockTested) {
        // The shortage message is shown while the items load, before the script does anything.
        EXPECT_EQ(ui::MessageBox::last().text,
                  "There is no stock left for UMBILICAL CORD CLAMP. The item will not be included in the request.");
        EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Critical);
        // The toggle takes the same path as the nurse's Enter, and the flag must still read 2
        // afterwards.
        toggle(w, "S0003");
        EXPECT_EQ(flagOf(w, "S0003").left(1), "2") << "a click cannot include it";
      } else {
        EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
      }
    });
  }
}

TEST_F(PackagePicker, SettingsHideTheTicksOrTheAmounts) {
  setup("NoPackageItemExclude", true);
  setup("HidePackageItemPrice", true);
  pick("NBP1", [&](frmListPackage& w) {
    // Width 0 hides the tick and amount columns.
    EXPECT_EQ(w.mshflexPackageItems->ColWidth(P::kTick), 0);
    EXPECT_EQ(w.mshflexPackageItems->ColWidth(P::kAmount), 0);
    toggle(w, "NC001");
    EXPECT_EQ(flagOf(w, "NC001").left(1), "1") << "no item is left out";
  });
  setup("NoPackageItemExclude", false);
  setup("HidePackageItemPrice", false);
  pick("NBP1", [&](frmListPackage& w) {
    EXPECT_GT(w.mshflexPackageItems->ColWidth(P::kTick), 0);
    EXPECT_GT(w.mshflexPackageItems->ColWidth(P::kAmount), 0);
  });
}

// The unit price is the line's amount over its quantity; an item without
// a quantity has none, and its package is refused by name.
TEST_F(PackagePicker, UnitPricesAndAnItemWithoutQuantity) {
  // Quantity 4 and amount 300 give 300 / 4 = 75 as both unit price and package unit price.
  conn().execute("UPDATE BUILD_FILE..tbCoADmPackageItems SET Quantity = 4, Amount = 300 WHERE PackageID = 'OPD1'");
  pick("OPD1", [&](frmListPackage& w) { clickButton(w, "cmdOption_1"); });
  EXPECT_EQ(row(source, 1, {C::UnitPrice, C::PackageUnitPrice}), (QStringList{"75", "75"}));

  source.setRows(2);
  // Blanks row 1 so the refused pick can be judged by an empty item code.
  for (int c = 0; c < C::kColumns; ++c) source.setTextMatrix(1, c, "");
  // Quantity 0 leaves no unit price to derive; Accept refuses and the picker stays open.
  conn().execute("UPDATE BUILD_FILE..tbCoADmPackageItems SET Quantity = 0 WHERE PackageID = 'OPD1'");
  ui::MessageBox::clearShown();
  pick("OPD1", [&](frmListPackage& w) {
    clickButton(w, "cmdOption_1");
    EXPECT_TRUE(w.isVisible());
  });
  EXPECT_TRUE(ui::MessageBox::last().text.contains("HEARING SCREENING")) << ui::MessageBox::last().text.toStdString();
  EXPECT_EQ(source.TextMatrix(1, C::ItemCode), "");
}

}  // namespace
