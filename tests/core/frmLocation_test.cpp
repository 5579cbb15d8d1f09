/*
 * Drives the location picker through ui::Modal: a callback registered with onNext runs inside the
 * next showing of the form and acts on it. Once the modal call returns, the test reads the answer
 * from gInventoryLocationID and gInventoryLocationName, or from the optional that frmLocation::ask
 * returns. The callback must be registered before the form is shown, since showing blocks until
 * the form is hidden. Every path that selects nothing leaves both globals empty.
 */
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "core/Globals.h"
#include "core/frmLocation.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

class LocationPicker : public HospitalTest {
 protected:
  // Returns only after the form is hidden, by which time the callback has run and the globals hold
  // the answer.
  static void show() { ui::Forms::get<frmLocation>().showModal(); }
  // Reads the entries of the location box in list order, so tests check the order as well as the
  // names.
  static QStringList entries(QWidget& w) {
    auto* box = child<QComboBox>(w, "cboLocation");
    QStringList all;
    for (int i = 0; i < box->count(); ++i) all.append(box->itemText(i));
    return all;
  }
};

TEST_F(LocationPicker, ListsTheWardsActiveStockLocationsAndAnswersTheChosenOne) {
  ui::Modal::onNext("frmLocation", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Locations");
    // Index 1 below is therefore CENTRAL SUPPLY, whose id in this data is 21.
    EXPECT_EQ(entries(w), QStringList({"PHARMACY", "CENTRAL SUPPLY", "NURSERY STOCK ROOM"}));
    child<QComboBox>(w, "cboLocation")->setCurrentIndex(1);
    clickButton(w, "cmdCommand_1");
    EXPECT_TRUE(w.isHidden());
  });
  show();
  EXPECT_EQ(gInventoryLocationID, "21");
  EXPECT_EQ(gInventoryLocationName, "CENTRAL SUPPLY");
}

// By keys alone: the arrows go along the locations, Enter selects the one
// shown, Esc cancels; Tab goes round the box and the two buttons.
TEST_F(LocationPicker, ArrowsChooseEnterSelectsEscCancels) {
  ui::Modal::onNext("frmLocation", [](QWidget& w) {
    EXPECT_EQ(tabWalk(w, child<QWidget>(w, "cboLocation")),
              QStringList({"cboLocation", "cmdCommand_1", "cmdCommand_0"}));
    child<QWidget>(w, "cboLocation")->setFocus();
    // From the first entry, two Down presses reach the third, NURSERY STOCK ROOM; one Up then
    // returns to CENTRAL SUPPLY, which Enter selects.
    pressKey(w, Qt::Key_Down);
    pressKey(w, Qt::Key_Down);
    EXPECT_EQ(child<QComboBox>(w, "cboLocation")->currentText(), "NURSERY STOCK ROOM");
    pressKey(w, Qt::Key_Up);
    pressKey(w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden());
  });
  show();
  EXPECT_EQ(gInventoryLocationName, "CENTRAL SUPPLY");
  EXPECT_EQ(gInventoryLocationID, "21");

  ui::Modal::onNext("frmLocation", [](QWidget& w) {
    pressKey(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  show();
  EXPECT_EQ(gInventoryLocationID, QString());
}

TEST_F(LocationPicker, ATypedNameMustBeOneOfTheList) {
  ui::Modal::onNext("frmLocation", [](QWidget& w) {
    auto* box = child<QComboBox>(w, "cboLocation");
    auto* select = child<QPushButton>(w, "cmdCommand_1");
    // Select stays disabled until the typed text equals a listed name. A part such as STOCK is not
    // enough, while lowercase still matches and sets the list's own spelling as the answer.
    box->setEditText(QString());
    EXPECT_FALSE(select->isEnabled()) << "no location chosen";
    select->click();
    EXPECT_TRUE(w.isVisible()) << "Select does nothing without a location";
    QTest::keyClicks(box, "STOCK");
    EXPECT_FALSE(select->isEnabled());
    box->setEditText(QString());
    QTest::keyClicks(box, "nursery stock room");
    EXPECT_TRUE(select->isEnabled());
    select->click();
  });
  show();
  EXPECT_EQ(gInventoryLocationID, "30");
  EXPECT_EQ(gInventoryLocationName, "NURSERY STOCK ROOM");
}

TEST_F(LocationPicker, WithNoLocationsThereIsNothingToSelect) {
  // Removing these rows empties the list; the form then offers nothing to select and shows no
  // message box.
  conn().execute("DELETE FROM BUILD_FILE..tbCoRevenueCode");
  ui::Modal::onNext("frmLocation", [](QWidget& w) {
    EXPECT_TRUE(entries(w).isEmpty());
    EXPECT_FALSE(child<QPushButton>(w, "cmdCommand_1")->isEnabled());
    clickButton(w, "cmdCommand_0");
  });
  show();
  EXPECT_EQ(gInventoryLocationID, QString());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(LocationPicker, CancelOrCloseLeavesNoEarlierAnswer) {
  for (bool useCancel : {true, false}) {
    // Sets an earlier answer so the test can see that both Cancel and the path without Cancel
    // clear it.
    gInventoryLocationID = "20";
    gInventoryLocationName = "PHARMACY";
    ui::Modal::onNext("frmLocation", [&](QWidget& w) {
      if (useCancel) clickButton(w, "cmdCommand_0");
    });
    show();
    EXPECT_EQ(gInventoryLocationID, QString());
    EXPECT_EQ(gInventoryLocationName, QString());
  }
}

TEST_F(LocationPicker, AskAnswersTheSelectedLocationOrNothing) {
  ui::Modal::onNext("frmLocation", [](QWidget& w) {
    child<QComboBox>(w, "cboLocation")->setCurrentIndex(2);
    pressKey(w, Qt::Key_Return);
  });
  // ask() gives the chosen id and name in an optional instead of the globals, and no value when
  // Escape ends the form.
  const std::optional<frmLocation::Location> chosen = frmLocation::ask();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->id, "30");
  EXPECT_EQ(chosen->name, "NURSERY STOCK ROOM");

  ui::Modal::onNext("frmLocation", [](QWidget& w) { pressKey(w, Qt::Key_Escape); });
  EXPECT_FALSE(frmLocation::ask().has_value());
}

}  // namespace
