/*
 * Checks WindowRegistry, which keeps windows by name with a Shown mode and an opener callback.
 * open(name) creates the window through Forms, runs the opener, then shows it modally through
 * Modal or as a child in the MDI area. load, loaded and show split creating from showing, so that
 * another window can set members in between. The registry is static state, so the fixture clears
 * it after every test, before the base teardown runs.
 */
#include "ui/WindowRegistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "support/UiTest.h"
#include "ui/Modal.h"

using ui::Forms;
using ui::Modal;
using ui::Shown;
using ui::WindowRegistry;

namespace {

// The object name equals the registered name, which is the key that Modal::onNext scripts match.
class frmRegistryProbe : public ui::Form {
 public:
  frmRegistryProbe() { setObjectName(QStringLiteral("frmRegistryProbe")); }
};

class WindowRegistryTest : public UiTest {
 protected:
  void TearDown() override {
    WindowRegistry::clear();
    UiTest::TearDown();
  }
};

// The opener runs before the modal showing, so the script already sees the caption it set.
TEST_F(WindowRegistryTest, OpensTheOneInstanceModallyAfterItsOpenerPreparedIt) {
  ui::registerWindow<frmRegistryProbe>(QStringLiteral("frmRegistryProbe"), Shown::Modal,
                                       [](frmRegistryProbe& w) { w.setCaption(QStringLiteral("Prepared")); });
  bool theLoadedOne = false;
  QString captionSeen;
  Modal::onNext(QStringLiteral("frmRegistryProbe"), [&](QWidget& w) {
    // Confirms the shown window is the same instance that Forms holds, not a second copy.
    theLoadedOne = &w == Forms::find<frmRegistryProbe>();
    captionSeen = w.windowTitle();
  });

  ASSERT_TRUE(WindowRegistry::open(QStringLiteral("frmRegistryProbe")));
  EXPECT_TRUE(theLoadedOne);
  EXPECT_EQ(captionSeen, "Prepared");
  EXPECT_EQ(Modal::shownLog(), QStringList{"frmRegistryProbe"});
}

TEST_F(WindowRegistryTest, OpensAChildWindowInTheMdiArea) {
  QMdiArea area;
  // With an MDI area set, a Child window goes into it as a subwindow and never passes through
  // Modal, so the shown log stays empty.
  Forms::setMdiArea(&area);
  ui::registerWindow<frmRegistryProbe>(QStringLiteral("frmRegistryProbe"), Shown::Child);

  ASSERT_TRUE(WindowRegistry::open(QStringLiteral("frmRegistryProbe")));
  frmRegistryProbe* w = Forms::find<frmRegistryProbe>();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->subWindow(), nullptr);
  EXPECT_EQ(w->subWindow()->mdiArea(), &area);
  EXPECT_TRUE(Modal::shownLog().isEmpty());
  Forms::reset();  // before the area goes
}

TEST_F(WindowRegistryTest, KnowsWindowsByNameInTheOrderAddedAndARegisteredNameIsReplacedInPlace) {
  QStringList opened;
  for (const char* name : {"frmA", "frmB", "frmC"})
    ui::registerWindow(QString::fromLatin1(name), Shown::Modal, [&opened, name] { opened << name; });
  ui::registerWindow(QStringLiteral("frmB"), Shown::Child, [&opened] { opened << "frmB again"; });

  EXPECT_EQ(WindowRegistry::names(), (QStringList{"frmA", "frmB", "frmC"}));
  ASSERT_NE(WindowRegistry::find(QStringLiteral("frmB")), nullptr);
  EXPECT_EQ(WindowRegistry::find(QStringLiteral("frmB"))->shown, Shown::Child);
  EXPECT_TRUE(WindowRegistry::open(QStringLiteral("frmB")));
  // An unknown name is not an error: open returns false and find returns null.
  EXPECT_FALSE(WindowRegistry::open(QStringLiteral("frmNone")));
  EXPECT_EQ(WindowRegistry::find(QStringLiteral("frmNone")), nullptr);
  EXPECT_EQ(opened, QStringList{"frmB again"});
}

// An earlier window opens a later one by name: loaded unseen, its members
// set, then shown as registered, without the registered opener's own
// preparation. A window its own component shows cannot be loaded so.
TEST_F(WindowRegistryTest, LoadsAWindowUnseenForItsOpenerToSetThenShowsItAsRegistered) {
  // Stays false to prove that show() displays the loaded window without running the registered
  // opener.
  bool prepared = false;
  ui::registerWindow<frmRegistryProbe>(QStringLiteral("frmRegistryProbe"), Shown::Modal,
                                       [&prepared](frmRegistryProbe&) { prepared = true; });
  // Registered with only a callback and no window type, so load has nothing to create and returns
  // null, and show returns false.
  ui::registerWindow(QStringLiteral("frmComponent"), Shown::Modal, [] {});
  EXPECT_EQ(WindowRegistry::loaded(QStringLiteral("frmRegistryProbe")), nullptr) << "asking creates nothing";

  QWidget* w = WindowRegistry::load(QStringLiteral("frmRegistryProbe"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w, Forms::find<frmRegistryProbe>());
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(WindowRegistry::loaded(QStringLiteral("frmRegistryProbe")), w);
  // QObject::setProperty returns true only for a declared property, so this also checks that the
  // form declares Caption.
  ASSERT_TRUE(w->setProperty("Caption", QStringLiteral("Set by name")));
  QString captionSeen;
  Modal::onNext(QStringLiteral("frmRegistryProbe"), [&](QWidget& shown) { captionSeen = shown.windowTitle(); });
  // Shows the instance that was already loaded, in its registered mode. The script therefore sees
  // the caption set by name.
  EXPECT_TRUE(WindowRegistry::show(QStringLiteral("frmRegistryProbe")));
  EXPECT_EQ(captionSeen, "Set by name");
  EXPECT_FALSE(prepared);

  EXPECT_EQ(WindowRegistry::load(QStringLiteral("frmComponent")), nullptr);
  EXPECT_FALSE(WindowRegistry::show(QStringLiteral("frmComponent")));
  EXPECT_EQ(WindowRegistry::load(QStringLiteral("frmNone")), nullptr);
}

}  // namespace
