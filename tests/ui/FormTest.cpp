#include "ui/Form.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "support/UiTest.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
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

TEST_F(FormTest, AControlsOwnKeyHandlerSeesWhatThePreviewLeftAndMayDropOrChangeIt) {
  frmEntry& form = ui::Forms::get<frmEntry>();
  QStringList seen;
  ui::setKeyPress(form.txtRemarks, [&seen](int& keyAscii) {
    seen << QString(QChar(keyAscii));
    if (keyAscii == 'x') keyAscii = 0;
    if (keyAscii == '1') keyAscii = '2';
  });
  typeInto(form, "txtRemarks", "a'x1");
  EXPECT_EQ(form.txtRemarks->text(), "a2");
  EXPECT_EQ(seen, QStringList({"a", "x", "1"})) << "the apostrophe the window dropped never reaches the control";

  form.setKeyPreview(false);  // the control's handler runs without the window's preview too
  typeInto(form, "txtRemarks", "x'");
  EXPECT_EQ(form.txtRemarks->text(), "a2'");

  ui::setKeyPress(form.txtRemarks, {});
  typeInto(form, "txtRemarks", "x");
  EXPECT_EQ(form.txtRemarks->text(), "a2'x");
}

TEST_F(FormTest, EnterMovesOnFromItsBoxAloneAndClicksNothing) {
  frmEntry& form = ui::Forms::get<frmEntry>();
  auto* next = ui::make<QLineEdit>(&form, "txtNext");
  auto* hidden = ui::make<QLineEdit>(&form, "txtHidden");
  auto* last = ui::make<QLineEdit>(&form, "txtLast");
  auto* save = ui::make<QPushButton>(&form, "cmdSave", "Save");
  int saves = 0;
  QObject::connect(save, &QPushButton::clicked, [&saves] { ++saves; });
  form.setDefaultButton(save);
  QWidget::setTabOrder(form.txtRemarks, hidden);
  QWidget::setTabOrder(hidden, next);
  QWidget::setTabOrder(next, last);
  form.show();
  hidden->hide();
  ui::enterMovesOn(form.txtRemarks);

  form.txtRemarks->setFocus();
  QTest::keyClick(form.txtRemarks, Qt::Key_Return);
  EXPECT_EQ(form.focusWidget(), next) << "a hidden box is passed over";
  QTest::keyClick(next, Qt::Key_Return);
  EXPECT_EQ(saves, 1) << "a box without the handler keeps the window's Enter";
  EXPECT_EQ(form.focusWidget(), next);
  Q_UNUSED(last);
}

// Alt and a letter is an access key, never typing: one no control marks
// types nothing into a box, a text area or an entry grid's editor (the
// editor's own filter sees keys before the window does), with or without
// Shift, even where the window's preview or the box's own handler would
// change the key; a letter the window's button marks presses it, and the
// box keeps its text.
TEST_F(FormTest, AltAndALetterNoControlMarksTypesNothingAnywhere) {
  frmEntry& form = ui::Forms::get<frmEntry>();
  form.upperCase = true;
  auto* notes = ui::make<QPlainTextEdit>(&form, "txtNotes");
  auto* grid = ui::make<ui::FlexGrid>(&form, "mshflexEntry");
  auto* editor = ui::make<QLineEdit>(&form, "txtEntry");
  auto* hint = ui::make<QLabel>(&form, "lblMessage");
  ui::EntryGridConfig config;
  config.formatString = QStringLiteral(" |<Code      |<Name        ");
  config.cols = 3;
  config.columns = {{}, {8, false, QStringLiteral("Type the code.")}, {20, false, {}}};
  config.keyFilter = [](int key) { return int(QChar(key).toUpper().unicode()); };
  auto* entry = new ui::EntryGrid(*grid, *editor, *hint, config);  // the grid's
  auto* save = ui::make<QPushButton>(&form, "cmdSave", "&Save");
  int saves = 0;
  QObject::connect(save, &QPushButton::clicked, [&saves] { ++saves; });
  ui::setKeyPress(form.txtRemarks, [](int& keyAscii) { keyAscii = QChar(keyAscii).toUpper().unicode(); });
  auto* layout = new QVBoxLayout(&form);
  for (QWidget* w : std::initializer_list<QWidget*>{form.txtRemarks, notes, grid, hint, save}) layout->addWidget(w);
  form.resize(600, 400);
  form.show();
  entry->FormatEntryGrid();
  ASSERT_TRUE(editor->isVisible());

  const auto text = [&](QWidget* box) {
    if (auto* area = qobject_cast<QPlainTextEdit*>(box)) return area->toPlainText();
    return static_cast<QLineEdit*>(box)->text();
  };
  const struct {
    const char* name;
    QWidget* box;
  } boxes[] = {{"a box the window and the box's handler preview", form.txtRemarks},
               {"a text area", notes},
               {"an entry grid's editor", editor}};
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.name);
    b.box->setFocus();
    QTest::keyClicks(b.box, "ab");
    const QString typed = text(b.box);
    ASSERT_FALSE(typed.isEmpty());
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier})
      for (const Qt::Key key : {Qt::Key_X, Qt::Key_D, Qt::Key_7}) QTest::keyClick(b.box, key, mods);
    EXPECT_EQ(text(b.box), typed) << "no letter typed";
    const int before = saves;
    QTest::keyClick(b.box, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(saves, before + 1) << "the letter Save marks presses it";
    EXPECT_EQ(text(b.box), typed);
  }
}

// The chart inside the main window: the menu bar's titles claim Alt and their
// letters too ("&File" against "Pro&File"), and a key two places claim does
// nothing but move the focus.
TEST_F(FormTest, AltAndALetterReachTheWindowsOwnControlBeforeTheMenuBar) {
  QMainWindow main;
  QMenu* file = main.menuBar()->addMenu("&File");
  file->addAction("Open");
  QMenu* exit = main.menuBar()->addMenu("&Exit");
  exit->addAction("Exit Application");
  main.menuBar()->addAction("&Build Package")->setVisible(false);
  auto* form = new frmEntry;
  main.setCentralWidget(form);
  auto* tabs = ui::make<QTabWidget>(form, "tabSSTab1");
  tabs->addTab(new QWidget, "&Orders");
  tabs->addTab(new QWidget, "Vita&L Signs");
  auto* profile = ui::make<QPushButton>(form, "cmdProfile", "Pro&File");
  auto* back = ui::make<QPushButton>(form, "cmdExit", "&Back to Patient List");
  auto* hiddenTwin = ui::make<QPushButton>(form, "cmdHidden", "&Build");
  auto* layout = new QVBoxLayout(form);
  for (QWidget* w : {static_cast<QWidget*>(form->txtRemarks), static_cast<QWidget*>(tabs),
                     static_cast<QWidget*>(profile), static_cast<QWidget*>(back)})
    layout->addWidget(w);
  hiddenTwin->hide();
  int profiles = 0, backs = 0;
  QObject::connect(profile, &QPushButton::clicked, [&profiles] { ++profiles; });
  QObject::connect(back, &QPushButton::clicked, [&backs] { ++backs; });
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  form->txtRemarks->setFocus();

  for (int round = 0; round < 2; ++round) {  // every time, not every other time
    QTest::keyClick(form->txtRemarks, Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
  }
  EXPECT_EQ(profiles, 2);
  EXPECT_EQ(backs, 2) << "a hidden menu title or button claims no key";
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);  // no control of the window has it
  EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
      << "the menu bar keeps the letters the window does not use";
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// A chart in small: a button above the tabs, pages with their own
// buttons and boxes, and a page holding tabs of its own.
class frmTabs : public ui::Form {
 public:
  frmTabs() {
    setObjectName("frmTabs");
    cmdSupply = ui::make<QPushButton>(this, "cmdSupply", "&Central Supply");
    tabs = ui::make<QTabWidget>(this, "tabs");
    auto* orders = page(tabs, "&Send Requests");
    txtOrder = ui::make<QLineEdit>(orders, "txtOrder");
    cmdSave = ui::make<QPushButton>(orders, "cmdSave", "&Save");
    auto* vitals = page(tabs, "Vita&L Signs");
    txtSystolic = ui::make<QLineEdit>(vitals, "txtSystolic");
    cmdSaveVitals = ui::make<QPushButton>(vitals, "cmdSaveVitals", "&Save");
    results = ui::make<QTabWidget>(nullptr, "results");
    tabs->addTab(results, "&View Results");
    txtXray = ui::make<QLineEdit>(page(results, "&X-ray"), "txtXray");
    txtLab = ui::make<QLineEdit>(page(results, "&Laboratory"), "txtLab");
    auto* summary = page(tabs, "&Clinical Summary");
    txtSummary = ui::make<QLineEdit>(summary, "txtSummary");
    txtSummary->setReadOnly(true);
    txtSummaryNote = ui::make<QLineEdit>(summary, "txtSummaryNote");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cmdSupply);
    layout->addWidget(tabs);
    for (QAbstractButton* b : {cmdSupply, cmdSave, cmdSaveVitals})
      QObject::connect(b, &QAbstractButton::clicked, [this, b] { clicked << b->objectName(); });
  }
  QPushButton* cmdSupply;
  QTabWidget* tabs;
  QTabWidget* results;
  QLineEdit* txtOrder;
  QPushButton* cmdSave;
  QLineEdit* txtSystolic;
  QPushButton* cmdSaveVitals;
  QLineEdit* txtXray;
  QLineEdit* txtLab;
  QLineEdit* txtSummary;
  QLineEdit* txtSummaryNote;
  QStringList clicked;

 private:
  static QWidget* page(QTabWidget* tabs, const char* title) {
    auto* page = new QWidget;
    new QVBoxLayout(page);
    tabs->addTab(page, title);
    return page;
  }
};

class AccessKeys : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = std::make_unique<frmTabs>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override {
    form.reset();
    UiTest::TearDown();
  }
  void alt(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); }
  // The control with the focus; a tab bar as "bar of" its tab control.
  static QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "(none)";
    if (qobject_cast<QTabBar*>(focus)) return "bar of " + focus->parentWidget()->objectName();
    return focus->objectName();
  }
  std::unique_ptr<frmTabs> form;
};

// Where two controls in view mark a letter, each Alt and the letter moves
// the focus to the next of them, the page's own first, and presses or
// chooses none; Space then chooses a tab the focus is on. A tab title
// counts as a control in view, a control of a hidden page does not.
TEST_F(AccessKeys, ALetterTwoControlsInViewShareMovesTheFocusBetweenThemAndActivatesNone) {
  const struct {
    const char* name;
    int tab;
    Qt::Key key;
    QStringList focus;  // after each press
    int chosenBySpace;  // the tab of `tabs` or `results` Space chooses at the end; -1: none
  } cases[] = {
      {"a button above the tabs and a tab title", 0, Qt::Key_C, {"cmdSupply", "bar of tabs", "cmdSupply"}, -1},
      {"the page's own button and another tab's title",
       1,
       Qt::Key_S,
       {"cmdSaveVitals", "bar of tabs", "cmdSaveVitals", "bar of tabs"},
       0},
      {"a title of the tabs in the page and one of the tabs around it",
       2,
       Qt::Key_L,
       {"bar of results", "bar of tabs", "bar of results"},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->tabs->setCurrentIndex(c.tab);
    form->results->setCurrentIndex(0);
    form->clicked.clear();
    form->setFocus();  // the window itself: a place no letter names
    QStringList seen;
    for (int i = 0; i < c.focus.size(); ++i) {
      alt(c.key);
      seen << focusName();
    }
    EXPECT_EQ(seen, c.focus);
    EXPECT_TRUE(form->clicked.isEmpty()) << "nothing is pressed on the way";
    EXPECT_EQ(form->tabs->currentIndex(), c.tab) << "nothing is chosen on the way";
    EXPECT_EQ(form->results->currentIndex(), 0);
    if (c.chosenBySpace < 0) continue;
    QTabWidget* owner = qobject_cast<QTabWidget*>(QApplication::focusWidget()->parentWidget());
    ASSERT_NE(owner, nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(owner->currentIndex(), c.chosenBySpace);
  }
}

// A letter one control in view holds: a button is pressed, a tab chosen
// with its page's first field taking the keys. The title of the tab in
// view chooses nothing new and so competes with no control; the controls
// of hidden pages are not in view.
TEST_F(AccessKeys, ALetterOneControlInViewHoldsActivatesIt) {
  const struct {
    const char* name;
    int tab;
    Qt::Key key;
    QStringList clicked;
    int tabAfter;
    const char* focus;
  } cases[] = {
      {"the page's button, over the title of its own tab", 0, Qt::Key_S, {"cmdSave"}, 0, "cmdSave"},
      {"a tab whose title shares the letter with a hidden page's tab", 0, Qt::Key_L, {}, 1, "txtSystolic"},
      {"a tab from the tabs inside a page", 2, Qt::Key_X, {}, 2, "txtXray"},
      {"a tab whose page starts with a box that cannot be changed", 1, Qt::Key_C, {}, 3, "txtSummaryNote"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->tabs->setCurrentIndex(c.tab);
    form->results->setCurrentIndex(1);
    form->clicked.clear();
    form->cmdSupply->setEnabled(c.key != Qt::Key_C);
    form->cmdSupply->setFocus();
    alt(c.key);
    EXPECT_EQ(form->clicked, c.clicked);
    EXPECT_EQ(form->tabs->currentIndex(), c.tabAfter);
    EXPECT_EQ(focusName(), c.focus);
  }
}

// After a change of tab the page's first field takes the keys, wherever the
// focus was; a nurse moving along the titles with the arrows stays on them.
TEST_F(AccessKeys, AfterAChangeOfTabThePagesFirstFieldTakesTheKeys) {
  form->cmdSupply->setFocus();
  form->tabs->setCurrentIndex(1);
  EXPECT_EQ(focusName(), "txtSystolic");
  QTest::keyClicks(QApplication::focusWidget(), "80");
  EXPECT_EQ(form->txtSystolic->text(), "80");

  form->tabs->tabBar()->setFocus();
  QTest::keyClick(form->tabs->tabBar(), Qt::Key_Right);
  EXPECT_EQ(form->tabs->currentIndex(), 2);
  EXPECT_EQ(focusName(), "bar of tabs");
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
