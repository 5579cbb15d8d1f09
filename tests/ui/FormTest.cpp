#include "ui/Form.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "support/UiTest.h"
#include "ui/Forms.h"

namespace {

// An entry window as most are: key preview on, apostrophes swallowed.
class frmEntry : public ui::Form {
 public:
  frmEntry() {
    setObjectName("frmEntry");
    setKeyPreview(true);
    txtRemarks = ui::make<QLineEdit>(this, "txtRemarks");
    txtQty = ui::make<QSpinBox>(this, "txtQty");
  }
  QLineEdit* txtRemarks;
  QSpinBox* txtQty;
  QStringList previewed;  // objectName of the control of each key previewed
  bool upperCase = false;
  bool swallowF2 = false;
  int f2Seen = 0;

 protected:
  void Form_KeyDown(QWidget*, int& keyCode, Qt::KeyboardModifiers) override {
    if (keyCode != Qt::Key_F2) return;
    ++f2Seen;
    if (swallowF2) keyCode = 0;
  }
  void Form_KeyPress(QWidget* control, int& keyAscii) override {
    previewed << control->objectName();
    ui::swallowApostrophe(keyAscii);
    if (upperCase && keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 'a' - 'A';
  }
};

class FormTest : public UiTest {};

TEST_F(FormTest, KeyPreviewSwallowsAnApostropheTypedIntoATextBox) {
  frmEntry& form = ui::Forms::get<frmEntry>();
  typeInto(form, "txtRemarks", "O'Brien's");
  EXPECT_EQ(form.txtRemarks->text(), "OBriens");
  EXPECT_EQ(form.previewed.size(), 9);  // each key previewed once
  EXPECT_EQ(form.previewed.first(), "txtRemarks");
}

TEST_F(FormTest, WithoutKeyPreviewTheControlGetsEveryKey) {
  frmEntry& form = ui::Forms::get<frmEntry>();
  form.setKeyPreview(false);
  typeInto(form, "txtRemarks", "O'Brien");
  EXPECT_EQ(form.txtRemarks->text(), "O'Brien");
  EXPECT_TRUE(form.previewed.isEmpty());
}

TEST_F(FormTest, KeyPreviewSeesControlsMadeAfterTheWindow) {
  frmEntry& form = ui::Forms::get<frmEntry>();
  auto* frame = ui::make<QGroupBox>(&form, "fraDiet");
  ui::make<QLineEdit>(frame, "txtDiet");
  typeInto(form, "txtDiet", "NPO'");
  EXPECT_EQ(child<QLineEdit>(form, "txtDiet")->text(), "NPO");
}

TEST_F(FormTest, FormKeyPressCanTypeAnotherCharacter) {
  frmEntry& form = ui::Forms::get<frmEntry>();
  form.upperCase = true;
  typeInto(form, "txtRemarks", "stat");
  EXPECT_EQ(form.txtRemarks->text(), "STAT");
}

TEST_F(FormTest, FormKeyDownSwallowsAKeyBySettingItsCodeToZero) {
  frmEntry& form = ui::Forms::get<frmEntry>();
  form.swallowF2 = true;
  QTest::keyClick(form.txtRemarks, Qt::Key_F2);
  EXPECT_EQ(form.f2Seen, 1);
}

TEST_F(FormTest, AKeyTheControlIgnoresIsPreviewedOnce) {
  frmEntry& form = ui::Forms::get<frmEntry>();
  QTest::keyClick(form.txtRemarks, Qt::Key_F2);  // a line edit passes F2 on to its parents
  EXPECT_EQ(form.f2Seen, 1);
}

TEST_F(FormTest, AKeyTypedIntoASpinBoxBelongsToTheSpinBox) {
  frmEntry& form = ui::Forms::get<frmEntry>();
  form.txtQty->show();
  QTest::keyClicks(form.txtQty, "1'2");
  EXPECT_EQ(form.txtQty->value(), 12);
  EXPECT_EQ(form.previewed, QStringList({"txtQty", "txtQty", "txtQty"}));
}

TEST_F(FormTest, ControlArrayElementsAreNamedWithTheirIndex) {
  EXPECT_EQ(ui::arrayName("cmdButton", 0), "cmdButton_0");
  EXPECT_EQ(ui::arrayName("cmdButton", 12), "cmdButton_12");
  QWidget window;
  QPushButton* button = ui::makeElement<QPushButton>(&window, "cmdButton", 3, "&Save");
  EXPECT_EQ(button->objectName(), "cmdButton_3");
  EXPECT_EQ(button->text(), "&Save");
  EXPECT_EQ(button->parentWidget(), &window);
}

struct KeyCase {
  int typed;
  int expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << "key " << c.typed;
}

class SwallowApostropheTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SwallowApostropheTest, OnlyTheApostropheIsSwallowed) {
  int key = GetParam().typed;
  ui::swallowApostrophe(key);
  EXPECT_EQ(key, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, SwallowApostropheTest,
                         ::testing::Values(KeyCase{'\'', 0}, KeyCase{'"', '"'}, KeyCase{'`', '`'}, KeyCase{'a', 'a'},
                                           KeyCase{13, 13}, KeyCase{0, 0}));

}  // namespace
