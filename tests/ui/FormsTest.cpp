/*
 * Tests the window registry in ui::Forms. get makes and loads one default instance per window
 * type, and find reports that instance without ever making one. create makes further instances
 * that loaded lists but find never returns. Unload, close buttons, UnloadAllForms and reset take
 * windows out again. Each TracedForm appends its Form_Load, Form_Activate and Form_Unload calls to
 * the shared events list, which SetUp clears, so every test can compare the exact order of
 * life-cycle calls. Later tests cover MDI child windows, modal showing, and windows kept for reuse
 * through setKeptWhenUnloaded and setKeptWhenCreated.
 */
#include "ui/Forms.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "support/UiTest.h"
#include "ui/Modal.h"

using ui::Forms;
using ui::Modal;

namespace {

// Shared by every TracedForm, including frmKept's reset entries. Some tests also clear it partway
// through, so an expectation sees only the calls made after the setup steps.
QStringList events;  // what the windows did, in order

// A window that notes its life cycle in `events`, and whose Form_Unload can
// be told to cancel or to fail.
class TracedForm : public ui::Form {
 public:
  explicit TracedForm(const char* name) {
    setObjectName(name);
    // One counter serves all TracedForm subclasses for the whole run, so serial tells two objects
    // of one type apart. A fresh window after unload gets a new serial, while a reused kept window
    // keeps its old one.
    static int made = 0;
    serial = ++made;
  }
  int serial;
  bool cancelUnload = false;
  bool failUnload = false;

 protected:
  void Form_Load() override { events << objectName() + " load"; }
  void Form_Activate() override { events << objectName() + " activate"; }
  // The call is recorded before it fails or cancels, so a failing or cancelling unload still
  // appears in events. When failUnload is set, the throw leaves cancel untouched.
  void Form_Unload(bool& cancel) override {
    events << objectName() + " unload";
    if (failUnload) throw std::runtime_error("lost connection");
    cancel = cancelUnload;
  }
};

class frmPatients : public TracedForm {
 public:
  frmPatients() : TracedForm("frmPatients") {}
};
class frmChart : public TracedForm {
 public:
  frmChart() : TracedForm("frmChart") {}
};
class frmVitalSigns : public TracedForm {
 public:
  frmVitalSigns() : TracedForm("frmVitalSigns") {}
};
class frmReportViewer : public TracedForm {
 public:
  frmReportViewer() : TracedForm("frmReportViewer") {}
};
// Derives from ui::Form rather than TracedForm, so its throwing Form_Load leaves no entry in
// events.
class frmBroken : public ui::Form {
 public:
  frmBroken() { setObjectName("frmBroken"); }

 protected:
  void Form_Load() override { throw std::runtime_error("no such table"); }
};

// Refuses to open, as a window does when its patient is no longer admitted.
class frmRefuses : public ui::Form {
 public:
  frmRefuses() { setObjectName("frmRefuses"); }

 protected:
  // Unloads from inside its own Form_Load. The test below expects get to return the object anyway,
  // left unloaded and impossible to show.
  void Form_Load() override { Unload(); }
};

class FormsTest : public UiTest {
 protected:
  // The base setup runs first. Clearing events here keeps one test's traced calls out of the next
  // test.
  void SetUp() override {
    UiTest::SetUp();
    events.clear();
  }
};

TEST_F(FormsTest, GetCreatesTheWindowOnceAndRunsFormLoadOnce) {
  // find only looks up; before the first get there is nothing to return.
  EXPECT_EQ(Forms::find<frmPatients>(), nullptr);
  frmPatients& first = Forms::get<frmPatients>();
  frmPatients& again = Forms::get<frmPatients>();

  EXPECT_EQ(&first, &again);
  EXPECT_EQ(Forms::find<frmPatients>(), &first);
  EXPECT_EQ(events, QStringList{"frmPatients load"});
  EXPECT_EQ(Forms::loaded(), QList<QWidget*>{&first});
}

TEST_F(FormsTest, AfterUnloadGetGivesAFreshWindow) {
  // The serial is read before Unload so that the next get can be shown to return a different
  // object, not the old one loaded again.
  const int before = Forms::get<frmPatients>().serial;
  Forms::get<frmPatients>().Unload();
  EXPECT_EQ(Forms::find<frmPatients>(), nullptr);
  EXPECT_TRUE(Forms::loaded().isEmpty());

  EXPECT_NE(Forms::get<frmPatients>().serial, before);
  EXPECT_EQ(events, QStringList({"frmPatients load", "frmPatients unload", "frmPatients load"}));
}

TEST_F(FormsTest, ACancelledUnloadKeepsTheWindowLoaded) {
  frmPatients& form = Forms::get<frmPatients>();
  form.cancelUnload = true;
  // Form_Unload runs and records its event, but because it cancels, the window stays registered
  // and loaded.
  form.Unload();
  EXPECT_EQ(Forms::find<frmPatients>(), &form);
  EXPECT_FALSE(form.isUnloaded());
}

TEST_F(FormsTest, TheCloseButtonUnloadsUnlessFormUnloadCancels) {
  frmPatients& form = Forms::get<frmPatients>();
  form.showChild();
  form.cancelUnload = true;
  // close goes through Form_Unload, so a cancel makes close return false and leaves the window
  // visible.
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());

  form.cancelUnload = false;
  // The spy is attached only now, so the count of 1 belongs to the close that is not cancelled.
  QSignalSpy unloaded(&form, &ui::Form::unloaded);
  EXPECT_TRUE(form.close());
  EXPECT_EQ(unloaded.count(), 1);
  EXPECT_EQ(Forms::find<frmPatients>(), nullptr);
}

TEST_F(FormsTest, CreateGivesANewWindowEveryCallListedButNotTheDefault) {
  frmReportViewer& a = Forms::create<frmReportViewer>();
  frmReportViewer& b = Forms::create<frmReportViewer>();
  EXPECT_NE(&a, &b);
  // Instances from create are never the default instance, so find still gives null while loaded
  // lists both, in creation order.
  EXPECT_EQ(Forms::find<frmReportViewer>(), nullptr);
  EXPECT_EQ(Forms::loaded(), (QList<QWidget*>{&a, &b}));
  EXPECT_EQ(events, QStringList({"frmReportViewer load", "frmReportViewer load"}));
}

TEST_F(FormsTest, TheMainWindowIsListedFirstAndTheOthersInLoadOrder) {
  frmPatients& patients = Forms::get<frmPatients>();
  QMainWindow main;
  // main is registered after patients was loaded, yet loaded still lists main first, followed by
  // the others in load order.
  Forms::registerMain(&main);
  frmChart& chart = Forms::get<frmChart>();
  EXPECT_EQ(Forms::loaded(), (QList<QWidget*>{&main, &patients, &chart}));
}

TEST_F(FormsTest, UnloadAllFormsGoesNewestFirstLeavesTheMainWindowAndGoesOnPastAnError) {
  QMainWindow main;
  Forms::registerMain(&main);
  Forms::get<frmPatients>();
  // The middle window throws from Form_Unload, to show that UnloadAllForms goes on to the older
  // windows.
  Forms::get<frmChart>().failUnload = true;
  Forms::get<frmVitalSigns>();
  // The load events are dropped so that only the unload order is compared.
  events.clear();

  // The expected order is newest first: vital signs, then chart, then patients. The registered
  // main window is not unloaded.
  Forms::UnloadAllForms();

  EXPECT_EQ(events, QStringList({"frmVitalSigns unload", "frmChart unload", "frmPatients unload"}));
  // The window whose Form_Unload failed stays, as the old platform left it.
  EXPECT_EQ(Forms::loaded(), (QList<QWidget*>{&main, Forms::find<frmChart>()}));
}

TEST_F(FormsTest, AWindowWhoseFormLoadFailsIsNotLoaded) {
  // The exception from Form_Load passes out of get, and the window that failed is not registered.
  EXPECT_THROW(Forms::get<frmBroken>(), std::runtime_error);
  EXPECT_EQ(Forms::find<frmBroken>(), nullptr);
  EXPECT_TRUE(Forms::loaded().isEmpty());
}

TEST_F(FormsTest, AWindowThatUnloadsItselfInFormLoadIsNeverShown) {
  frmRefuses& form = Forms::get<frmRefuses>();
  EXPECT_TRUE(form.isUnloaded());
  EXPECT_EQ(Forms::find<frmRefuses>(), nullptr);
  // Both show calls are expected to do nothing on an unloaded window, so it stays hidden and Modal
  // logs nothing.
  form.showModal();
  form.showChild();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(Modal::shownLog().isEmpty());
}

TEST_F(FormsTest, FormActivateRunsWhenTheWindowIsShown) {
  frmPatients& form = Forms::get<frmPatients>();
  form.showChild();
  form.showChild();  // already shown and active: not again
  EXPECT_EQ(events, QStringList({"frmPatients load", "frmPatients activate"}));
  // Hiding and then showing again counts as a new activation, which makes two in all.
  form.hide();
  form.showChild();
  EXPECT_EQ(events.count("frmPatients activate"), 2);
}

// A chart whose button opens the vital signs modally.
class frmChartWithButton : public TracedForm {
 public:
  frmChartWithButton() : TracedForm("frmChartWithButton") {
    cmdVitalSigns = ui::make<QPushButton>(this, "cmdVitalSigns");
    // The lambda looks up the default vital signs window at click time, so its Form_Load runs
    // inside the click.
    connect(cmdVitalSigns, &QPushButton::clicked, this, [] { Forms::get<frmVitalSigns>().showModal(); });
  }
  QPushButton* cmdVitalSigns;
};

TEST_F(FormsTest, FormActivateRunsAgainWhenAModalWindowItOpenedCloses) {
  frmChartWithButton& chart = Forms::get<frmChartWithButton>();
  chart.showChild();
  // With an empty handler set for the next modal frmVitalSigns, the expected events show that
  // window loaded, activated and unloaded, and then the chart activated again.
  Modal::onNext("frmVitalSigns", [](QWidget&) {});
  clickButton(chart, "cmdVitalSigns");
  EXPECT_EQ(events, QStringList({"frmChartWithButton load", "frmChartWithButton activate", "frmVitalSigns load",
                                 "frmVitalSigns activate", "frmVitalSigns unload", "frmChartWithButton activate"}));
}

TEST_F(FormsTest, AChildWindowIsActivatedWithItsSubwindow) {
  QMainWindow main;
  auto* area = new QMdiArea;
  main.setCentralWidget(area);
  main.show();
  // From here on, showChild places each form in its own subwindow of this area.
  Forms::setMdiArea(area);
  frmPatients& patients = Forms::get<frmPatients>();
  frmChart& chart = Forms::get<frmChart>();
  patients.showChild();
  chart.showChild();
  events.clear();

  // Activating the same subwindow twice gives one activate event; switching to the chart then
  // gives the chart's.
  area->setActiveSubWindow(patients.subWindow());
  area->setActiveSubWindow(patients.subWindow());
  area->setActiveSubWindow(chart.subWindow());
  EXPECT_EQ(events, QStringList({"frmPatients activate", "frmChart activate"}));
}

TEST_F(FormsTest, AChildWindowLivesInOneSubwindowOfTheMdiArea) {
  QMainWindow main;
  auto* area = new QMdiArea;
  main.setCentralWidget(area);
  main.show();
  Forms::registerMain(&main);
  Forms::setMdiArea(area);

  frmChart& chart = Forms::get<frmChart>();
  chart.setCaption("Patient Chart");
  chart.showChild();
  QMdiSubWindow* sub = chart.subWindow();
  ASSERT_NE(sub, nullptr);
  // A second showChild must reuse the same subwindow, which leaves exactly one subwindow in the
  // area.
  chart.showChild();
  EXPECT_EQ(chart.subWindow(), sub);
  EXPECT_EQ(area->subWindowList(), QList<QMdiSubWindow*>{sub});
  EXPECT_EQ(sub->windowTitle(), "Patient Chart");
  // Changing the caption after the window is shown also retitles the subwindow, and Caption reads
  // the new text back.
  chart.setCaption("Chart - Baby Girl Reyes");
  EXPECT_EQ(sub->windowTitle(), "Chart - Baby Girl Reyes");
  EXPECT_EQ(chart.Caption(), "Chart - Baby Girl Reyes");
  // A window already living as an MDI child cannot also be shown modally; the test expects
  // std::logic_error.
  EXPECT_THROW(chart.showModal(), std::logic_error);

  sub->close();  // the subwindow's close button
  // Closing the subwindow runs Form_Unload and takes the form out of find.
  EXPECT_TRUE(events.contains("frmChart unload"));
  EXPECT_EQ(Forms::find<frmChart>(), nullptr);
}

// A report opened over the maximised chart, with the patient list older
// than both: closing the report brings back the chart, maximised, not the
// list. A window the nurse has left for another brings nothing back.
TEST_F(FormsTest, ClosingAChildWindowBringsBackTheOneItWasOpenedFromAsItWas) {
  QMainWindow main;
  auto* area = new QMdiArea;
  main.setCentralWidget(area);
  main.resize(1000, 700);
  main.show();
  // Waits until the main window is exposed before the subwindow activation and maximised-state
  // checks below.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  Forms::setMdiArea(area);
  frmPatients& patients = Forms::get<frmPatients>();
  frmChart& chart = Forms::get<frmChart>();
  patients.showChild();
  chart.showChild();
  chart.subWindow()->showMaximized();

  // First case: the report opens while the maximised chart is active. Unloading it makes the chart
  // active again, still maximised.
  Forms::get<frmReportViewer>().showChild();
  Forms::find<frmReportViewer>()->Unload();
  EXPECT_EQ(area->activeSubWindow(), chart.subWindow());
  EXPECT_TRUE(chart.subWindow()->isMaximized());

  // Second case: the chart is made normal, and the patient list is activated after the viewer
  // opens. Unloading the viewer then leaves the list active and does not maximise the chart again.
  chart.subWindow()->showNormal();
  frmReportViewer& viewer = Forms::get<frmReportViewer>();
  viewer.showChild();
  area->setActiveSubWindow(patients.subWindow());
  viewer.Unload();
  EXPECT_EQ(area->activeSubWindow(), patients.subWindow());
  EXPECT_FALSE(chart.subWindow()->isMaximized());
}

TEST_F(FormsTest, ResetUnloadsEvenAWindowThatRefuses) {
  Forms::get<frmPatients>().cancelUnload = true;
  // reset unloads the window even though its Form_Unload would cancel.
  Forms::reset();
  EXPECT_TRUE(Forms::loaded().isEmpty());
  EXPECT_EQ(Forms::find<frmPatients>(), nullptr);
}

}  // namespace

// A window kept between openings: made once, put back as new and loaded
// again at each opening.
class frmKept : public TracedForm {
 public:
  frmKept() : TracedForm("frmKept") {
    // Kept means Unload hides the object for later reuse instead of deleting it. This size is what
    // the test expects back after a reopening, even though the window is resized while open.
    setKeptWhenUnloaded(true);
    resize(300, 200);
  }
  bool failLoad = false;

 protected:
  void Form_Load() override {
    TracedForm::Form_Load();
    if (failLoad) throw std::runtime_error("no such table");
  }
  // Per the expected events, Form_Reset runs between the unload and the next Form_Load.
  void Form_Reset() override { events << "frmKept reset"; }
};

TEST_F(FormsTest, AKeptWindowIsUnloadedLikeAnyOtherThenResetAndLoadedAgainOnItsControls) {
  frmKept& form = Forms::get<frmKept>();
  QPointer<frmKept> kept(&form);
  const int serial = form.serial;
  int waited = 0;
  // Counts unloaded signals. The test expects this connection not to fire for the second opening's
  // Unload.
  QObject::connect(&form, &ui::Form::unloaded, [&waited] { ++waited; });
  form.showChild();
  form.resize(500, 400);
  form.Unload();
  // Runs any pending deleteLater calls now, so the QPointer check below proves the kept window was
  // not scheduled for deletion.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(kept) << "kept, not deleted";
  EXPECT_TRUE(form.isUnloaded());
  EXPECT_TRUE(form.isHidden());
  EXPECT_EQ(waited, 1);
  EXPECT_EQ(Forms::find<frmKept>(), nullptr) << "openers test find to know whether it is open";
  EXPECT_TRUE(Forms::loaded().isEmpty());

  frmKept& again = Forms::get<frmKept>();
  EXPECT_EQ(&again, &form);
  EXPECT_EQ(again.serial, serial);
  EXPECT_FALSE(again.isUnloaded());
  EXPECT_EQ(Forms::find<frmKept>(), &form);
  EXPECT_EQ(Forms::loaded(), QList<QWidget*>{&form});
  EXPECT_EQ(form.size(), QSize(300, 200)) << "sized as its constructor made it";
  EXPECT_EQ(events,
            QStringList({"frmKept load", "frmKept activate", "frmKept unload", "frmKept reset", "frmKept load"}));
  form.Unload();
  EXPECT_EQ(waited, 1) << "what waited for the first opening's unload went with it";
}

TEST_F(FormsTest, AKeptChildWindowLeavesItsSubwindowAndComesBackInANewOne) {
  QMainWindow main;
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  main.show();
  Forms::registerMain(&main);
  Forms::setMdiArea(area);
  frmKept& form = Forms::get<frmKept>();
  form.showChild();
  QPointer<QMdiSubWindow> first = form.subWindow();
  ASSERT_TRUE(first);
  // Closing the subwindow of a kept window deletes the subwindow but not the form. The next
  // showChild then gives the form a new subwindow and reparents it into it.
  first->close();  // the subwindow's close button
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first) << "its subwindow goes";
  EXPECT_EQ(form.subWindow(), nullptr);
  ASSERT_EQ(&Forms::get<frmKept>(), &form);
  form.showChild();
  ASSERT_TRUE(form.subWindow());
  EXPECT_EQ(area->subWindowList(), QList<QMdiSubWindow*>{form.subWindow()});
  EXPECT_EQ(form.parentWidget(), form.subWindow());
  EXPECT_TRUE(form.isVisible());
}

// Kept windows go with everything else: the tests' reset, the program's
// closing, and a failed load; a window made by create is never kept.
TEST_F(FormsTest, KeptWindowsAreDeletedByResetUnloadAllAndAFailedLoad) {
  // Opens the default frmKept and unloads it, leaving it kept but hidden. It returns a guard that
  // becomes null once the object is deleted.
  const auto keptAndUnloaded = [] {
    frmKept& form = Forms::get<frmKept>();
    form.Unload();
    return QPointer<frmKept>(&form);
  };
  QPointer<frmKept> form = keptAndUnloaded();
  Forms::UnloadAllForms();
  EXPECT_FALSE(form) << "the program's closing deletes it";

  form = keptAndUnloaded();
  Forms::reset();
  EXPECT_FALSE(form) << "the tests' reset deletes it";

  // A kept window whose reload throws from Form_Load is deleted, and the next get builds a new
  // one.
  form = keptAndUnloaded();
  form->failLoad = true;
  EXPECT_THROW(Forms::get<frmKept>(), std::runtime_error);
  EXPECT_FALSE(form) << "a failed load drops it, as it drops a new one";
  EXPECT_NE(&Forms::get<frmKept>(), nullptr) << "and the next opening makes a new one";

  // Keeping applies only to the default instance. A frmKept made by create is deleted after Unload
  // once deferred deletes run.
  QPointer<frmKept> made(&Forms::create<frmKept>());
  made->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(made);
}

// A window made anew for each use whose made instances are kept: those
// open at once are each their own, and the next ones made take the kept.
class frmKeptViewer : public TracedForm {
 public:
  // Kept when created: instances from create survive Unload, and later create calls take them
  // again before making new ones.
  frmKeptViewer() : TracedForm("frmKeptViewer") { setKeptWhenCreated(true); }

 protected:
  // Logs the serial, so the test can see which kept instance was reset.
  void Form_Reset() override { events << QStringLiteral("reset %1").arg(serial); }
};

TEST_F(FormsTest, MadeWindowsThatAreKeptAreTakenAgainByTheNextOnesMade) {
  frmKeptViewer& first = Forms::create<frmKeptViewer>();
  frmKeptViewer& second = Forms::create<frmKeptViewer>();
  ASSERT_NE(&first, &second);
  EXPECT_EQ(Forms::loaded(), (QList<QWidget*>{&first, &second}));
  first.Unload();
  second.Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Forms::loaded().isEmpty());
  EXPECT_EQ(Forms::find<frmKeptViewer>(), nullptr);

  // The default instance is no made one: get makes its own.
  frmKeptViewer& byGet = Forms::get<frmKeptViewer>();
  EXPECT_NE(&byGet, &first);
  EXPECT_NE(&byGet, &second);
  byGet.Unload();

  events.clear();
  frmKeptViewer& again = Forms::create<frmKeptViewer>();
  frmKeptViewer& againToo = Forms::create<frmKeptViewer>();
  const QSet<QWidget*> kept{&first, &second};
  EXPECT_NE(&again, &againToo);
  // The two windows just made are exactly the two kept ones, in either order. Each one is reset
  // and then loaded.
  EXPECT_EQ((QSet<QWidget*>{&again, &againToo}), kept);
  EXPECT_FALSE(again.isUnloaded());
  EXPECT_EQ(events, QStringList({QStringLiteral("reset %1").arg(again.serial), "frmKeptViewer load",
                                 QStringLiteral("reset %1").arg(againToo.serial), "frmKeptViewer load"}));
  // With both kept instances in use, a third create has to make a new object.
  frmKeptViewer& third = Forms::create<frmKeptViewer>();
  EXPECT_FALSE(kept.contains(&third)) << "none kept is left: a new one";
  EXPECT_EQ(Forms::loaded().size(), 3);

  // Unloading third puts it among the kept ones. UnloadAllForms must then delete it along with the
  // others.
  QPointer<frmKeptViewer> waiting(&third);
  third.Unload();
  Forms::UnloadAllForms();
  EXPECT_FALSE(waiting) << "the program's closing deletes the kept ones";
  QPointer<frmKeptViewer> made(&Forms::create<frmKeptViewer>());
  made->Unload();
  Forms::reset();
  EXPECT_FALSE(made) << "the tests' reset deletes them";
}
