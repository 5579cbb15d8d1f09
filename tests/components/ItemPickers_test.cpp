#include <QLineEdit>

#include "components/clsListDrugs.h"
#include "components/clsListGeneric.h"
#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "support/KeyWalk.h"
#include "support/TestDatabase.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/Modal.h"

namespace {

namespace demo = hospitaldb::demo;

class ItemPickers : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    conn_ = testdb::freshHospital();
    drugs_.Connection = supplies_.Connection = generics_.Connection = conn_.get();
    supplies_.DrugsORCSR = false;
  }

  static QStringList codes(QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "grdList");
    QStringList texts;
    for (int r = 1; r < grid->Rows(); ++r) texts.append(grid->TextMatrix(r, 1));
    return texts;
  }

  // The picker's script: checks the list, then picks the row (from 1) or,
  // with 0, closes without a pick.
  void expectList(const char* caption, const QStringList& listed, int pickRow) {
    ui::Modal::onNext("frmCodeSearch", [=](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), caption);
      EXPECT_EQ(codes(w), listed);
      if (pickRow == 0) {
        clickButton(w, "cmdCancel");
        return;
      }
      child<ui::FlexGrid>(w, "grdList")->setRow(pickRow);
      clickButton(w, "cmdSelect");
    });
  }

  std::unique_ptr<db::Connection> conn_;
  clsListDrugs drugs_;
  clsListDrugs supplies_;
  clsListGeneric generics_;
};

// Each picker lists the records whose name or code starts with the typed
// text, by name, and answers the code picked or "" when closed.
TEST_F(ItemPickers, ThePickersListByTheTypedTextAndAnswerThePick) {
  const struct {
    const char* what;
    ItemPicker& picker;
    const char* typed;
    const char* inventory;
    const char* caption;
    QStringList listed;
    int pickRow;
    const char* answer;
  } cases[] = {
      {"drugs of the pharmacy", drugs_, "vitamin", "", "Drugs and Medicines", {"M0007", "M0001"}, 2, "M0001"},
      {"by code, blanks trimmed",
       drugs_,
       " m000 ",
       "",
       "Drugs and Medicines",
       {"M0005", "M0004", "M0002", "M0003", "M0006", "M0007", "M0001"},
       1,
       "M0005"},
      // The charge windows name the inventory of the line's revenue, and
      // the list is named by what that inventory keeps.
      {"central supply's inventory", drugs_, "d", "21", "Supplies", {"S0001"}, 1, "S0001"},
      {"the pharmacy's inventory in the supply picker",
       supplies_,
       "vitamin",
       "20",
       "Drugs and Medicines",
       {"M0007", "M0001"},
       2,
       "M0001"},
      {"supplies of central supply",
       supplies_,
       "",
       "",
       "Supplies",
       {"S0002", "S0001", "30001", "30004", "S0004", "30010P", "30003", "30002", "S0003"},
       0,
       ""},
      {"an apostrophe typed", supplies_, "mother's", "", "Supplies", {"S0004"}, 1, "S0004"},
      {"generic names", generics_, "", "", "Generic Names", {"G002", "501", "G001"}, 3, "G001"},
      {"a generic by its start", generics_, "phy", "", "Generic Names", {"G001"}, 1, "G001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expectList(c.caption, c.listed, c.pickRow);
    EXPECT_EQ(c.picker.ShowList(c.typed, false, c.inventory), QLatin1String(c.answer));
    EXPECT_EQ(ui::Modal::pendingScripts(), 0);
  }
}

// A typed % or _ is no wildcard; what matches nothing opens an empty list
// to type again in, where a new search finds the item by keys alone.
TEST_F(ItemPickers, TypedKeysMatchLiterallyAndTheListCanBeSearchedAgain) {
  for (const char* typed : {"%", "_", "VITAMIN%", "' OR '1'='1"}) {
    SCOPED_TRACE(typed);
    expectList("Drugs and Medicines", {}, 0);
    EXPECT_EQ(drugs_.ShowList(typed), "");
  }
  ui::Modal::onNext("frmCodeSearch", [](QWidget& w) {
    EXPECT_EQ(codes(w), QStringList());
    auto* box = child<QLineEdit>(w, "txtSearch");
    box->setFocus();
    box->clear();
    typeHere(w, "probio");
    pressKey(w, Qt::Key_Return);
    EXPECT_EQ(codes(w), QStringList({demo::kOffPnfDrug}));
    pressKey(w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(drugs_.ShowList("zzz"), demo::kOffPnfDrug);
}

// By keys alone: Down from the search box into the list, Down again, Enter
// picks; every column shows its heading and texts whole, the window within
// the screen.
TEST_F(ItemPickers, TheItemPickerWorksByKeysAloneAndShowsItsColumnsWhole) {
  ui::Modal::onNext("frmCodeSearch", [](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "grdList");
    for (int col = 1; col < grid->Cols(); ++col)
      EXPECT_GE(grid->columnWidth(col), grid->neededWidth(col)) << grid->TextMatrix(0, col).toStdString();
    EXPECT_LE(w.width(), 1350);
    EXPECT_LE(w.height(), 700);
    child<QWidget>(w, "txtSearch")->setFocus();
    pressKey(w, Qt::Key_Down);
    EXPECT_EQ(focused(w), grid);
    pressKey(w, Qt::Key_Down);
    pressKey(w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(supplies_.ShowList(""), "S0001") << "the second supply by name";
}

TEST_F(ItemPickers, APickerWithoutAConnectionFails) {
  clsListDrugs unconnected;
  EXPECT_THROW(unconnected.ShowList("a"), db::Error);
}

}  // namespace
