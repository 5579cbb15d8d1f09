// Every window of the program, opened as the program opens it on the
// ward's 1366x768 screen with a patient chosen, must open whole and show
// every caption, label, button text, date and grid column uncut, on every
// tab (see WindowFit.h for what counts). One case per registered window;
// each fault is one failure naming the window and the control.
//
// With NURSERY_SCREENSHOTS set to a folder, each case also saves what the
// screen shows as <window>.png there (scripts/screenshots.sh).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "WardScreen.h"
#include "WindowFit.h"
#include "app/WindowList.h"
#include "chart/frmFinal.h"
#include "core/MainWindowTest.h"
#include "patients/frmSearch.h"
#include "reports/ReportOutput.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/WindowRegistry.h"

namespace {

std::vector<std::string> registeredWindows() {
  registerAllWindows();
  std::vector<std::string> names;
  for (const QString& name : ui::WindowRegistry::names()) names.push_back(name.toStdString());
  return names;
}

// Windows that work on the patient whose chart is open.
bool worksOnTheChart(const QString& name) {
  return name == QLatin1String("frmPrecautions") || name == QLatin1String("frmPostDiet") ||
         name == QLatin1String("frmCheckData") || name == QLatin1String("frmDoctors") ||
         name == QLatin1String("frmPHEntry") || name == QLatin1String("frmCSREntry") ||
         name == QLatin1String("frmAdministeredMeds") || name == QLatin1String("frmHBPS") ||
         name == QLatin1String("frmTranscription") || name == QLatin1String("frmTranscriptionStatus") ||
         name == QLatin1String("frmDischargeMenu") || name == QLatin1String("frmHBPSCaseRate");
}

// Lets layouts, one-shot loads and deferred resizes finish.
void settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QTest::qWait(20);
  }
}

// True when a tab control lies on a page of another one inside `root`.
bool onAPageUnder(const QWidget* tabs, const QWidget& root) {
  for (const QWidget* w = tabs->parentWidget(); w && w != &root; w = w->parentWidget())
    if (qobject_cast<const QTabWidget*>(w)) return true;
  return false;
}

// The faults `check` finds with each other tab of the tab controls under
// `root` shown in turn, and on each page those of the tab controls it
// holds (a chart tab's own tabs).
QStringList onEveryOtherTab(QWidget& root, const std::function<QStringList()>& check) {
  QList<QTabWidget*> outer;
  if (auto* own = qobject_cast<QTabWidget*>(&root)) {
    outer << own;
  } else {
    for (QTabWidget* tabs : root.findChildren<QTabWidget*>())
      if (!onAPageUnder(tabs, root)) outer << tabs;
  }
  QStringList faults;
  for (QTabWidget* tabs : outer) {
    if (!tabs->isVisible()) continue;
    const int opened = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i)) continue;
      if (i != opened) {
        tabs->setCurrentIndex(i);
        settle();
        faults += check();
      }
      faults += onEveryOtherTab(*tabs->widget(i), check);
    }
    tabs->setCurrentIndex(opened);
    settle();
  }
  return faults;
}

// The faults `check` finds with each tab of each tab control shown in turn
// (the tab the window opened on last), each fault once.
QStringList onEveryTab(QWidget& window, const std::function<QStringList()>& check) {
  QStringList faults = check() + onEveryOtherTab(window, check);
  faults.removeDuplicates();
  return faults;
}

// What the screen shows: the main window and, over it, the window shown
// modally, each under a title bar as tall as the ward's (the offscreen
// frame has none); the taskbar at the bottom.
void saveScreenshot(const QString& name, QWidget& main, QWidget* modal) {
  const QString folder = qEnvironmentVariable("NURSERY_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QImage screen(kWardScreen, QImage::Format_RGB32);
  screen.fill(QColor(0, 99, 177));
  QPainter p(&screen);
  const auto paintWindow = [&p](QWidget& w, const QRect& titleBar) {
    p.fillRect(titleBar.adjusted(0, 0, 0, w.height() + 1), QColor(120, 120, 120));
    p.fillRect(titleBar, QColor(205, 232, 255));
    p.setPen(Qt::black);
    p.drawText(titleBar.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, w.windowTitle());
    p.drawPixmap(titleBar.bottomLeft() + QPoint(titleBar.width() > w.width() ? 1 : 0, 1), w.grab());
  };
  paintWindow(main, QRect(0, 0, main.width(), kMaximisedTitleBar));
  // move() places a window's frame, so its title bar starts where the
  // offscreen frame does.
  if (modal) paintWindow(*modal, QRect(modal->frameGeometry().topLeft(), QSize(modal->width() + 2, kTitleBar)));
  p.fillRect(QRect(0, kWorkArea.bottom() + 1, kWardScreen.width(), kWardScreen.height() - kWorkArea.height()),
             QColor(32, 32, 32));
  p.end();
  QDir().mkpath(folder);
  screen.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

class Ward : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));  // the report templates
    registerAllWindows();
  }

  // The ward as the nurse has it: the main window filling the work area,
  // the patient list it opens, the first patient in it chosen.
  void openWard() {
    start();
    // Maximised, as the program shows it: the work area less the title bar.
    w().setGeometry(kWorkArea.adjusted(0, kMaximisedTitleBar, 0, 0));
    settle();

    frmSearch* list = ui::Forms::find<frmSearch>();
    ASSERT_NE(list, nullptr) << "the start-up opens the patient list";
    ui::FlexGrid* grid = list->MSHFlexList;
    ASSERT_GT(grid->Rows(), 1) << "the demo ward has patients";
    grid->scrollToTop();
    const QPoint at = grid->visualRect(grid->model()->index(1, frmSearch::kNameCol)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    ASSERT_FALSE(gIdNum.isEmpty()) << "a click on the list chooses the patient";
  }

  void openChart() {
    frmSearch* list = ui::Forms::find<frmSearch>();
    ASSERT_NE(list, nullptr);
    list->lblProcedures[0]->click();
    frmFinal* chart = ui::Forms::find<frmFinal>();
    ASSERT_NE(chart, nullptr) << "the patient list opens the chart";
    ASSERT_TRUE(QTest::qWaitFor([chart] { return child<QTabWidget>(*chart, "tabSSTab1")->isEnabled(); }))
        << "the chart loads";
  }

  // The newest loaded window of that name.
  static QWidget* loadedWindow(const QString& name) {
    const QList<QWidget*> windows = ui::Forms::loaded();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
      if (*it && (*it)->objectName() == name) return *it;
    return nullptr;
  }

  static void report(const QStringList& faults) {
    for (const QString& fault : faults) ADD_FAILURE() << fault.toStdString();
  }
};

class WindowSizes : public Ward, public ::testing::WithParamInterface<std::string> {};

TEST_P(WindowSizes, OpensWholeWithEveryTextUncut) {
  const QString name = QString::fromStdString(GetParam());
  const ui::RegisteredWindow* registered = ui::WindowRegistry::find(name);
  ASSERT_NE(registered, nullptr);
  ASSERT_NO_FATAL_FAILURE(openWard());
  if (worksOnTheChart(name)) {
    ASSERT_NO_FATAL_FAILURE(openChart());
  }

  if (registered->shown == ui::Shown::Modal) {
    bool shown = false;
    ui::Modal::onNext(name, [&](QWidget& dialog) {
      shown = true;
      settle();
      saveScreenshot(name, w(), &dialog);
      report(onEveryTab(dialog, [&] { return windowfit::modalWindowFaults(dialog, kWorkArea, &w()); }));
    });
    ASSERT_TRUE(ui::WindowRegistry::open(name));
    EXPECT_TRUE(shown) << name.toStdString() << " was not shown";
    return;
  }

  ASSERT_TRUE(ui::WindowRegistry::open(name));
  settle();
  auto* form = qobject_cast<ui::Form*>(loadedWindow(name));
  ASSERT_NE(form, nullptr) << name.toStdString() << " was not loaded";
  ASSERT_TRUE(form->isVisible()) << name.toStdString() << " was not shown";
  ASSERT_NE(form->subWindow(), nullptr) << name.toStdString() << " is not a child of the main window";
  EXPECT_EQ(form->subWindow()->mdiArea(), w().MDIArea);
  saveScreenshot(name, w(), nullptr);
  report(onEveryTab(*form, [form] { return windowfit::childWindowFaults(*form, *form->subWindow()); }));
}

INSTANTIATE_TEST_SUITE_P(Registered, WindowSizes, ::testing::ValuesIn(registeredWindows()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// Every window class of the program is in the registry, so that the cases
// above cover it: the classes derived from ui::Form in the sources, less
// the bases that other windows share.
TEST(WindowRegistryCoverage, EveryWindowClassIsRegistered) {
  static const QRegularExpression kClass(QStringLiteral(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+))"));
  QHash<QString, QString> baseOf;
  QDirIterator files(QStringLiteral(NURSERY_SOURCE_DIR "/src"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                     QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    for (const QRegularExpressionMatch& m : kClass.globalMatch(QString::fromUtf8(file.readAll())))
      baseOf.insert(m.captured(1), m.captured(2));
  }
  const auto isWindowClass = [&baseOf](QString name) {
    for (int depth = 0; depth < 8 && baseOf.contains(name); ++depth) {
      name = baseOf.value(name);
      if (name == QLatin1String("ui::Form")) return true;
    }
    return false;
  };
  const QList<QString> bases = baseOf.values();
  registerAllWindows();
  QStringList missing;
  for (auto it = baseOf.cbegin(); it != baseOf.cend(); ++it)
    if (isWindowClass(it.key()) && !bases.contains(it.key()) && !ui::WindowRegistry::find(it.key()))
      missing << it.key();
  EXPECT_TRUE(missing.isEmpty()) << "not registered: " << missing.join(", ").toStdString();
  EXPECT_GE(ui::WindowRegistry::names().size(), 40);
}

// The main window itself, on the work area: its toolbar, status bar and
// notification buttons.
using MainWindowOnTheWorkArea = Ward;

TEST_F(MainWindowOnTheWorkArea, ShowsEveryTextUncut) {
  ASSERT_NO_FATAL_FAILURE(openWard());
  report(windowfit::controlFaults(w(), w().rect()));
  saveScreenshot(QStringLiteral("mdiOrMenu"), w(), nullptr);
}

}  // namespace
