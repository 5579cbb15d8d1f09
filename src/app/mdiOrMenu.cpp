/*
 * Builds the program's main MDI window, with its menu bar, toolbar and drop-downs, four notify
 * buttons, an eight-panel status bar and a floating charge-slip counter, and drives start-up and
 * shutdown. MDIForm_Load takes a single-instance lock, loads the merlin character, signs in and
 * calls StartUpAfterSignIn. That sets up the connection, site menus and helper components and
 * starts Timer1, whose one tick opens the splash and patient list and starts the pollers. Menu and
 * button handlers open forms through ui::Forms, mostly modally, and stop and restart MainPollers
 * timers around them. MDIForm_Unload stops the timers and releases the global components before
 * the current user, which holds the shared connection.
 */
#include "app/mdiOrMenu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "app/ComponentWindows.h"
#include "app/ReportMenu.h"
#include "app/Startup.h"
#include "charges/frmChargeSlipVerification.h"
#include "charges/frmClaimBillSLip.h"
#include "charges/frmListPackage.h"
#include "charges/modChargeQueries.h"
#include "charges/modSlipNumbers.h"
#include "chart/frmFluid.h"
#include "components/HelperObjects.h"
#include "components/ICDCodeSearch.h"
#include "components/KeyPress.h"
#include "components/Labresultviewer.h"
#include "components/Patient.h"
#include "components/clsChargeSlip.h"
#include "components/clsCodeSearch.h"
#include "components/clsConfinement.h"
#include "components/clsConfinementResults.h"
#include "components/clsCurrentuser.h"
#include "components/clsDrug.h"
#include "components/clsIssuedMedicines.h"
#include "components/clsListDrugs.h"
#include "components/clsListGeneric.h"
#include "components/clsPatientSearch.h"
#include "components/clsRequest.h"
#include "components/clsResults.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmSplash.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/frmUserRights.h"
#include "core/modCoreQueries.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "discharge/frmCancelMaintainedRoom.h"
#include "discharge/frmClearPatient.h"
#include "discharge/frmDCRInstructionMedicationSheet.h"
#include "discharge/frmDCRInstructionMedicationSheetNew.h"
#include "discharge/frmDischargeComm.h"
#include "discharge/frmDischargeNotice.h"
#include "discharge/frmMaintainedRoom.h"
#include "discharge/modDischargeQueries.h"
#include "patients/NewbornCommands.h"
#include "patients/PatientRecordCommands.h"
#include "patients/frmSearch.h"
#include "receivables/frmRecievable.h"
#include "reports/ReportOutput.h"
#include "reports/frmStockMonitoring.h"
#include "reports/frmUserLogs.h"
#include "requests/frmReprintLabForm.h"
#include "results/clsLaboratoryTabularFormat.h"
#include "results/frmAutoPrint.h"
#include "results/modResultQueries.h"
#include "ui/Agent.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"

namespace {

// Panel 8's caption; the server's name follows it.
constexpr QLatin1String kServerPanel("Server Name");

// A function-local static, so setInstanceLockFile can set it before any window exists. Empty means
// AnotherCopyRunning uses a default file in the temp folder.
QString& instanceLockPath() {
  static QString path;
  return path;
}

// Resolves a path inside the program folder; used for the agent files, the background picture, the
// help file and the CF4 report folder.
QString programFile(const QString& relative) {
  return QDir(reports::ProgramFolder()).filePath(relative);
}

}  // namespace

// ---------------------------------------------------------------------------
// The window

mdiOrMenu::mdiOrMenu(const QString& databaseFolder, QWidget* parent)
    : QMainWindow(parent), databaseFolder_(databaseFolder) {
  setObjectName(QStringLiteral("mdiOrMenu"));
  setWindowTitle(QStringLiteral("Zedezu Qorvan - Nursery Room"));
  // Kept so the DCR notify button starts in the ordinary button colour while the other three get
  // dark fills.
  buttonFace_ = QApplication::palette().color(QPalette::Button);

  MDIArea = ui::make<QMdiArea>(this, QStringLiteral("MDIArea"));
  MDIArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MDIArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(MDIArea);

  BuildMenus();
  BuildToolbar();
  BuildNotifyButtons();
  BuildStatusBar();
  Timer1 = ui::make<QTimer>(this, QStringLiteral("Timer1"));
  // Timer1 ticks once, because its handler stops it first. This delays the splash and patient list
  // by a second after start-up.
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &mdiOrMenu::Timer1_Timer);

  Picture2 = ui::make<QFrame>(this, QStringLiteral("Picture2"));
  static_cast<QFrame*>(Picture2)->setFrameShape(QFrame::StyledPanel);
  // Both labels share the name lblCS, with index 0 as the fixed caption and index 1 as the counter
  // that ShowNextChargeSlip fills.
  lblCS[0] = ui::makeElement<QLabel>(Picture2, QStringLiteral("lblCS"), 0, QStringLiteral("Next Charge Slip #"));
  lblCS[1] = ui::makeElement<QLabel>(Picture2, QStringLiteral("lblCS"), 1);
  QFont counter = lblCS[1]->font();
  counter.setBold(true);
  counter.setPointSize(counter.pointSize() + 3);
  lblCS[1]->setFont(counter);
  lblCS[1]->setAlignment(Qt::AlignCenter);
  auto* cs = new QVBoxLayout(Picture2);
  cs->setContentsMargins(6, 2, 6, 2);
  cs->setSpacing(0);
  cs->addWidget(lblCS[0], 0, Qt::AlignCenter);
  cs->addWidget(lblCS[1]);
  // The box sits in no layout. PlacePicture2 places it by this fixed width, so it keeps to the
  // top-right corner.
  Picture2->setFixedSize(150, 44);

  Agent1 = new ui::Agent(this);
  connect(Agent1, &ui::Agent::DblClick, this, &mdiOrMenu::Agent1_DblClick);
  // MainPollers owns the timers (tmrComm, tmrChkDischarge, tmrNotice and others) that the handlers
  // below stop and restart.
  pollers_ = new MainPollers(*this);

  // Display changes: the work area of the screen the window is on.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    connect(screen, &QScreen::availableGeometryChanged, this, &mdiOrMenu::SysInfo1_DisplayChanged);

  resize(1100, 680);  // whole on a 1366x768 screen with its taskbar when not maximised
  // Registers this window as the main menu. The destructor clears that only while it still points
  // here.
  setMainMenu(this);
}

mdiOrMenu::~mdiOrMenu() {
  if (TheMainMenu() == this) setMainMenu(nullptr);
}

// A counter without a value leaves the label empty.
void mdiOrMenu::ShowNextChargeSlip(const QString& counter) {
  lblCS[1]->clear();
  lblCS[1]->setText(counter);
}

void mdiOrMenu::HideProgress() {
  ProgressBar1->hide();
}

mdiOrMenu* mdiOrMenu::instance() {
  const QList<QWidget*> windows = ui::Forms::loaded();
  return windows.isEmpty() ? nullptr : qobject_cast<mdiOrMenu*>(windows.first());
}

void mdiOrMenu::setInstanceLockFile(const QString& path) {
  instanceLockPath() = path;
}

QString mdiOrMenu::Panel(int number) const {
  // Panels count from 1, as in the design. For example, Panel(8) reads StbEr[7], the server label,
  // while 0 or kPanels + 1 give an empty string.
  return number >= 1 && number <= kPanels ? StbEr[number - 1]->text() : QString();
}

QColor mdiOrMenu::BackColor(const QPushButton& button) {
  return ui::backColor(button);
}

// ---------------------------------------------------------------------------
// Menus, toolbar, status bar

QAction* mdiOrMenu::item(QMenu* menu, const char* name, const QString& caption) {
  auto* action = new QAction(caption, menu);
  action->setObjectName(QString::fromLatin1(name));
  menu->addAction(action);
  return action;
}

QMenu* mdiOrMenu::subMenu(QMenu* parent, const char* name, const QString& caption) {
  QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  // The submenu's title action gets the same name as the menu, so menuAction finds it and
  // ApplySiteMenus can hide the whole submenu.
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

QAction* mdiOrMenu::menuAction(const char* name) const {
  // findChild searches all descendants, so toolbar actions such as tbrEntry are found the same way
  // as menu items. An unknown name gives nullptr.
  return findChild<QAction*>(QString::fromLatin1(name));
}

void mdiOrMenu::onItem(const char* name, void (mdiOrMenu::*command)()) {
  // The item must already exist, which is why BuildMenus connects everything only after building
  // it.
  ui::connectGuarded(menuAction(name), &QAction::triggered, this, command);
}

void mdiOrMenu::BuildMenus() {
  menuBar()->setObjectName(QStringLiteral("MenuBar"));

  QMenu* file = subMenu(nullptr, "mnuFile", QStringLiteral("&File"));
  item(file, "mnuOpen", QStringLiteral("&Patient List"));
  // Hidden or disabled items stay built, because ApplySiteMenus, ShowNewBornRequestControls and
  // mnuRecvbles_Click change their state later by name.
  item(file, "mnuChargeSlip", QStringLiteral("Charge Slip Setting"))->setVisible(false);
  item(file, "mnuUserLog", QStringLiteral("User Logs"));
  item(file, "mnuUser", QStringLiteral("User Settings"));
  item(file, "mnuPackages", QStringLiteral("View Packages"))->setVisible(false);
  item(file, "mnuPSettings", QStringLiteral("Program Settings"));

  QMenu* reports = subMenu(nullptr, "mnuReports", QStringLiteral("R&eports"));
  item(reports, "mnuAudit", QStringLiteral("Audit Report"));
  item(reports, "mnuMonthly", QStringLiteral("Monthly Report"));
  item(reports, "mnuDiet", QStringLiteral("Diet List"));
  item(reports, "mnuCensus", QStringLiteral("Census Report"));
  item(reports, "mnuDischarge", QStringLiteral("Discharges for the Day"));
  item(reports, "mnuDetailed", QStringLiteral("Income Report (Detailed)"));
  item(reports, "mnuSummary", QStringLiteral("Income Report (Summary)"));
  // These submenus repeat the captions of the two plain items above. ApplySiteMenus shows either
  // the plain pair or these two submenus, following ShowNewFormatIncomeReport.
  QMenu* detailed = subMenu(reports, "mnuDetailedHOLQ", QStringLiteral("Income Report (Detailed)"));
  item(detailed, "HOLQIncomeFormatDetailed", QStringLiteral("New Format"));
  item(detailed, "mnuOldIncomeFormatDetailed", QStringLiteral("Old Format"));
  QMenu* summary = subMenu(reports, "mnuSummaryHOLQ", QStringLiteral("Income Report (Summary)"));
  item(summary, "HOLQIncomeSummary", QStringLiteral("New Format"));
  item(summary, "mnuOldIncomeSummary", QStringLiteral("Old Format"));
  item(reports, "mnuPriceList", QStringLiteral("Price List"))->setVisible(false);
  item(reports, "mnuLedger", QStringLiteral("Patient's Ledger"))->setEnabled(false);
  item(reports, "mnuAdmCenus", QStringLiteral("Admission Census"))->setVisible(false);
  item(reports, "mnuCash", QStringLiteral("Cash Basis"))->setVisible(false);
  item(reports, "mnuBorder", QStringLiteral("Borders List Report"))->setVisible(false);
  item(reports, "mnuNewBornRequests", QStringLiteral("New Born Admission Requests"))->setVisible(false);
  item(reports, "mnuDrugConsumption", QStringLiteral("Drug Consumption Report"))->setVisible(false);
  item(reports, "mnuInventoryMonitoring", QStringLiteral("Inventory Monitoring"))->setVisible(false);
  item(reports, "mnuStocksMonitoring", QStringLiteral("Stocks Monitoring"));
  item(reports, "mnuOccupancyReport", QStringLiteral("Occupancy Report"));

  QMenu* inquiry = subMenu(nullptr, "mnuInquiry", QStringLiteral("&Inquiry"));
  item(inquiry, "mnuNewBorn", QStringLiteral("Add New Born"))->setVisible(false);
  item(inquiry, "mnuApgar", QStringLiteral("Apgar Score"))->setVisible(false);
  item(inquiry, "mnuCF4", QStringLiteral("CF4 (Philhealth)"));
  item(inquiry, "mnuNewBornClassification", QStringLiteral("Classification of Newborns"))->setVisible(false);
  item(inquiry, "mnuFluidIO", QStringLiteral("Fluid Input and Ouptut"));
  item(inquiry, "mnuLabChemistry", QStringLiteral("Laboratory Chemistry Result"))->setVisible(false);
  item(inquiry, "mnuLabHematology", QStringLiteral("Laboratory Hematology Result"))->setVisible(false);
  item(inquiry, "mnuLabImmunoSerology", QStringLiteral("Laboratory Immuno/Serology Result"))->setVisible(false);
  item(inquiry, "mnuLabMicrobiology", QStringLiteral("Laboratory Microbiology Result"))->setVisible(false);
  item(inquiry, "mnuLabMicroscopic", QStringLiteral("Laboratory Microscopic Result"))->setVisible(false);
  item(inquiry, "mnuNewBornDiscInstructions", QStringLiteral("Newborn Discharge Instructions"))->setVisible(false);
  item(inquiry, "mnuMaturity", QStringLiteral("Newborn Maturity Rating"))->setVisible(false);
  item(inquiry, "mnuScreening", QStringLiteral("Newborn Screening Test Agreement Form"))->setVisible(false);
  item(inquiry, "mnuDischargeNoticeStatus", QStringLiteral("Patient Discharge Notice Status"));
  item(inquiry, "mnuInfo", QStringLiteral("Personal Info"))->setEnabled(false);
  item(inquiry, "mnuCrib", QStringLiteral("Print Crib Tag"));
  item(inquiry, "mnuPrintDSheet", QStringLiteral("Print Data Sheet"));
  item(inquiry, "mnuReprintLab", QStringLiteral("Reprint Laboratory Request Forms"))->setVisible(false);
  item(inquiry, "mnuRS", QStringLiteral("Request Status"))->setEnabled(false);

  // A bare action on the bar without a menu, so its objectName is set here rather than through
  // subMenu.
  auto* receivables = menuBar()->addAction(QStringLiteral("&Receivable Update"));
  receivables->setObjectName(QStringLiteral("mnuRecvbles"));

  QMenu* maintained = subMenu(nullptr, "mnuMaintained", QStringLiteral("&Maintained Room"));
  // The title is disabled, so its two items cannot be reached from the bar, although their
  // commands are connected below.
  maintained->menuAction()->setEnabled(false);
  item(maintained, "mnuChange", QStringLiteral("Change Maintained Room"));
  item(maintained, "mnuCancel", QStringLiteral("Cancel Maintained Room"));

  auto* build = menuBar()->addAction(QStringLiteral("&Build NURSERY Package"));
  build->setObjectName(QStringLiteral("mnuBuildFile"));
  build->setVisible(false);
  build->setEnabled(false);

  QMenu* windows = subMenu(nullptr, "mnuWindow", QStringLiteral("&Window"));
  // The separator is the one fixed entry. RefreshWindowList keeps it and rebuilds everything else
  // each time the menu is about to show.
  item(windows, "mnuWindowBar0", QString())->setSeparator(true);
  connect(windows, &QMenu::aboutToShow, this, &mdiOrMenu::RefreshWindowList);

  QMenu* exit = subMenu(nullptr, "mnuExit", QStringLiteral("&Exit"));
  item(exit, "mnuExitApps", QStringLiteral("Exit Application"));

  auto* notices = menuBar()->addAction(QStringLiteral("&List Discharge Notices"));
  notices->setObjectName(QStringLiteral("mnuListDischargeNotice"));
  auto* logbook = menuBar()->addAction(QStringLiteral("Nursery LogBook"));
  logbook->setObjectName(QStringLiteral("mnuLogbook"));
  logbook->setVisible(false);

  onItem("mnuOpen", &mdiOrMenu::mnuOpen_Click);
  onItem("mnuChargeSlip", &mdiOrMenu::mnuChargeSlip_Click);
  onItem("mnuUserLog", &mdiOrMenu::mnuUserLog_Click);
  onItem("mnuUser", &mdiOrMenu::mnuUser_Click);
  onItem("mnuPackages", &mdiOrMenu::mnuPackages_Click);
  onItem("mnuNewBornRequests", &mdiOrMenu::mnuNewBornRequests_Click);
  onItem("mnuStocksMonitoring", &mdiOrMenu::mnuStocksMonitoring_Click);
  onItem("mnuNewBorn", &mdiOrMenu::mnuNewBorn_Click);
  onItem("mnuCF4", &mdiOrMenu::mnuCF4_Click);
  onItem("mnuFluidIO", &mdiOrMenu::mnuFluidIO_Click);
  onItem("mnuReprintLab", &mdiOrMenu::mnuReprintLab_Click);
  onItem("mnuRecvbles", &mdiOrMenu::mnuRecvbles_Click);
  onItem("mnuChange", &mdiOrMenu::mnuChange_Click);
  onItem("mnuCancel", &mdiOrMenu::mnuCancel_Click);
  onItem("mnuListDischargeNotice", &mdiOrMenu::mnuListDischargeNotice_Click);
  onItem("mnuExitApps", &mdiOrMenu::mnuExitApps_Click);
  // Connects every report item built above by name; the names must match the table in ReportMenu.
  ConnectReportMenu(*this);
  ConnectPatientRecordActions(*this);
}

// A window's own caption names it in the list; its frame's title is only
// a copy made when it was first shown.
QString mdiOrMenu::WindowListTitle(const QMdiSubWindow& child) {
  const QWidget* window = child.widget();
  const QString own = window ? window->windowTitle() : QString();
  // The frame's title is the fallback when the inner widget is missing or has no caption.
  return own.isEmpty() ? child.windowTitle() : own;
}

void mdiOrMenu::RefreshWindowList() {
  QMenu* windows = findChild<QMenu*>(QStringLiteral("mnuWindow"));
  for (QAction* a : windows->actions())
    if (a->objectName() != QLatin1String("mnuWindowBar0")) {
      windows->removeAction(a);
      // Every entry except the separator is removed and deleted later, so repeated openings never
      // pile up old window entries.
      a->deleteLater();
    }
  int number = 0;
  for (QMdiSubWindow* child : MDIArea->subWindowList()) {
    if (!child->isVisible()) continue;  // an unloaded window on its way out
    // Numbers count only the windows listed. For example, three windows with the second one hidden
    // become "&1" and "&2".
    auto* a = windows->addAction(QStringLiteral("&%1 %2").arg(++number).arg(WindowListTitle(*child)));
    a->setCheckable(true);
    a->setChecked(child == MDIArea->activeSubWindow());
    // A window closed after the menu was built is skipped instead of being activated through a
    // dangling pointer.
    QPointer<QMdiSubWindow> guard(child);
    connect(a, &QAction::triggered, this, [this, guard] {
      if (guard) MDIArea->setActiveSubWindow(guard);
    });
  }
}

void mdiOrMenu::BuildToolbar() {
  Toolbar1 = new QToolBar(QStringLiteral("Toolbar1"), this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->setMovable(false);
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  Toolbar1->setEnabled(false);  // until the start-up timer has opened the patient list
  addToolBar(Qt::TopToolBarArea, Toolbar1);

  struct Button {
    const char* name;
    const char* key;
    QString caption;
    QString tip;
    QStyle::StandardPixmap icon;
  };
  const Button buttons[] = {
      {"tbrOpen", "Open", QStringLiteral("Patient List        "), QStringLiteral("Patient List"),
       QStyle::SP_FileDialogDetailedView},
      {"tbrEntry", "Entry", QStringLiteral("New Born Entry"), QString(), QStyle::SP_FileDialogNewFolder},
      {"tbrReport", "Report", QStringLiteral("View Reports"), QStringLiteral("Reports"),
       QStyle::SP_FileDialogContentsView},
      {"tbrExit", "Exit", QStringLiteral("Exit Application      "), QStringLiteral("Exit Application"),
       QStyle::SP_DialogCloseButton},
      {"tbrBuild", "Build", QStringLiteral("Build Nursery Packages"), QStringLiteral("Build Nursery Package"),
       QStyle::SP_DirIcon},
  };
  for (const Button& b : buttons) {
    QAction* a = Toolbar1->addAction(style()->standardIcon(b.icon), b.caption);
    a->setObjectName(QString::fromLatin1(b.name));
    a->setToolTip(b.tip.isEmpty() ? QString() : b.tip);
    a->setData(QString::fromLatin1(b.key));
    const QString key = QString::fromLatin1(b.key);
    // Each button sends its key. Toolbar1_ButtonClick acts only on Open, Entry and Exit, so Report
    // and Build get no command from here.
    ui::connectGuarded(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
  }

  struct Entry {
    const char* name;
    const char* key;
    QString text;
  };
  auto* reportMenu = new QMenu(Toolbar1);
  reportMenu->setObjectName(QStringLiteral("tbrReportMenu"));
  // Each key must appear in Toolbar1_ButtonMenuClick's table to run a report, so a new entry needs
  // a row there too.
  const Entry reportEntries[] = {
      {"tbrReportAudit", "Audit", QStringLiteral("Audit Report")},
      {"tbrReportMonth", "Month", QStringLiteral("Monthly Report")},
      {"tbrReportDiet", "Diet", QStringLiteral("Diet List")},
      {"tbrReportCensus", "Census", QStringLiteral("Census Report")},
      {"tbrReportDischarge", "Discharge", QStringLiteral("Discharges For the Day")},
  };
  auto* exitMenu = new QMenu(Toolbar1);
  exitMenu->setObjectName(QStringLiteral("tbrExitMenu"));
  const Entry exitEntries[] = {{"tbrExitExit", "Exit", QStringLiteral("Exit Application")}};
  // Generic, so the same code can take the five-entry and the one-entry arrays.
  const auto addEntries = [this](QMenu* menu, const auto& entries) {
    for (const Entry& e : entries) {
      QAction* a = menu->addAction(e.text);
      a->setObjectName(QString::fromLatin1(e.name));
      const QString key = QString::fromLatin1(e.key);
      ui::connectGuarded(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonMenuClick(key); });
    }
  };
  addEntries(reportMenu, reportEntries);
  addEntries(exitMenu, exitEntries);
  // "Report" has no command of its own: the whole button opens its list.
  // "Exit" asks before it closes; its arrow offers the closing without the
  // question.
  const std::tuple<const char*, QMenu*, QToolButton::ToolButtonPopupMode> dropDowns[] = {
      {"tbrReport", reportMenu, QToolButton::InstantPopup}, {"tbrExit", exitMenu, QToolButton::MenuButtonPopup}};
  for (const auto& [name, menu, mode] : dropDowns) {
    QAction* a = menuAction(name);
    a->setMenu(menu);
    // The popup mode is set only when the toolbar made a QToolButton for the action; otherwise the
    // default mode stays.
    if (auto* button = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(a))) button->setPopupMode(mode);
  }
  // "Build" has neither a command nor a list (its menu item is hidden and
  // disabled too): it is shown greyed rather than as a button that does
  // nothing.
  menuAction("tbrBuild")->setEnabled(false);
}

void mdiOrMenu::BuildNotifyButtons() {
  // The four buttons sit side by side on the toolbar at their designed
  // distances (twips from the first one's left edge).
  constexpr int kLeftTwips[] = {4800, 5800, 6600, 7440};
  constexpr int kWidth = ui::twipsToPixels(675);
  constexpr int kHeight = ui::twipsToPixels(585);
  fraNotify = ui::make<QWidget>(nullptr, QStringLiteral("fraNotify"));
  // Covers the offset from the first button to the last, 7440 - 4800 twips, plus one button's
  // width and 8 pixels of margin.
  fraNotify->setFixedSize(ui::twipsToPixels(kLeftTwips[3] - kLeftTwips[0]) + kWidth + 8, kHeight);
  Toolbar1->addSeparator();
  Toolbar1->addWidget(fraNotify);

  struct Notify {
    QPushButton** button;
    const char* name;
    QColor back;
    QString tip;
    QStyle::StandardPixmap icon;
  };
  const Notify notifiers[] = {
      {&cmdCommunication, "cmdCommunication", QColor(64, 64, 0),
       QStringLiteral("There are available verified result(s) for printing! Click to view the results...."),
       QStyle::SP_FileDialogInfoView},
      {&cmdDCRInstructionsMedicationSheet, "cmdDCRInstructionsMedicationSheet", buttonFace_,
       QStringLiteral("Discharge Instructions and Medications Sheet Entry"), QStyle::SP_FileIcon},
      {&cmdClaimSlip, "cmdClaimSlip", QColor(64, 0, 0),
       QStringLiteral("There are available Bill Claim Slip(s) ready for printing!"), QStyle::SP_DialogSaveButton},
      {&cmdDischarge, "cmdDischarge", QColor(64, 0, 0),
       QStringLiteral("There are available Patient(s) ready to be Discharge!"), QStyle::SP_ArrowRight},
  };
  // Each button is stored through its member pointer and starts hidden; nothing in this file shows
  // one again.
  for (int i = 0; i < 4; ++i) {
    const Notify& s = notifiers[i];
    auto* b = ui::make<QPushButton>(fraNotify, QString::fromLatin1(s.name));
    b->setGeometry(ui::twipsToPixels(kLeftTwips[i] - kLeftTwips[0]), 0, kWidth, kHeight);
    b->setIcon(style()->standardIcon(s.icon));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(s.tip);
    b->setAutoFillBackground(true);
    ui::setBackColor(*b, s.back);
    b->hide();
    *s.button = b;
  }
  // The DCR button starts disabled as well as hidden.
  cmdDCRInstructionsMedicationSheet->setEnabled(false);

  ui::connectGuarded(cmdDischarge, &QPushButton::clicked, this, &mdiOrMenu::cmdDischarge_Click);
  ui::connectGuarded(cmdClaimSlip, &QPushButton::clicked, this, &mdiOrMenu::cmdClaimSlip_Click);
  ui::connectGuarded(cmdCommunication, &QPushButton::clicked, this, &mdiOrMenu::cmdCommunication_Click);
  ui::connectGuarded(cmdDCRInstructionsMedicationSheet, &QPushButton::clicked, this,
                     &mdiOrMenu::cmdDCRInstructionsMedicationSheet_Click);
}

void mdiOrMenu::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StbErBar"));
  bar->setSizeGripEnabled(false);
  // Panel 1 names the station's users, panels 4 and 5 are spacers; 2, 3
  // and 6 to 8 are filled at start-up.
  const QString designed[kPanels] = {
      QStringLiteral("User"), QString(), QString(), QString(), QString(), QString(), QString(), kServerPanel};
  for (int i = 0; i < kPanels; ++i) {
    StbEr[i] = ui::make<QLabel>(bar, QStringLiteral("StbEr_%1").arg(i + 1), designed[i]);
    StbEr[i]->setFrameShape(QFrame::Panel);
    StbEr[i]->setFrameShadow(QFrame::Sunken);
    // Panel 3 (index 2), which holds the employee name, gets the widest minimum, and panel 4
    // (index 3) alone stretches.
    StbEr[i]->setMinimumWidth(i == 2 ? 220 : 70);
    bar->addPermanentWidget(StbEr[i], i == 3 ? 1 : 0);
  }
  // Placed left of the permanent panels and hidden until something shows it; HideProgress hides it
  // again.
  ProgressBar1 = ui::make<QProgressBar>(bar, QStringLiteral("ProgressBar1"));
  ProgressBar1->setMaximumWidth(160);
  ProgressBar1->hide();
  bar->addWidget(ProgressBar1);
}

// ---------------------------------------------------------------------------
// Start-up

bool mdiOrMenu::AnotherCopyRunning() {
  QString path = instanceLockPath();
  // The default lock file is in the temp folder and named after the USER environment variable.
  if (path.isEmpty()) path = QDir(QDir::tempPath()).filePath(QStringLiteral("nursery-%1.lock").arg(qgetenv("USER")));
  instanceLock_ = std::make_unique<QLockFile>(path);
  instanceLock_->setStaleLockTime(0);  // a copy that died leaves no lasting lock
  // tryLock(0) fails at once when another holder has the lock. A held lock stays in instanceLock_
  // until MDIForm_Unload resets it.
  if (instanceLock_->tryLock(0)) return false;
  // A failed lock object is dropped, so only a held lock is ever kept.
  instanceLock_.reset();
  return true;
}

bool mdiOrMenu::MDIForm_Load() {
  // Registered first, so the forms opened by the steps below find the main window and the MDI
  // area.
  ui::Forms::registerMain(this);
  ui::Forms::setMdiArea(MDIArea);
  try {
    if (AnotherCopyRunning()) {
      ui::MessageBox::information(QStringLiteral("Program is already loaded."));
      Unload();
      return false;
    }
    Agent1->Load(QStringLiteral("merlin"), programFile(QStringLiteral("merlin.acs")));

    // The window's native id is given to sign-in as the owner handle.
    if (!SignIn(databaseFolder_, static_cast<qint32>(winId()))) {
      Unload();
      return false;
    }
    if (!StartUpAfterSignIn()) {
      Unload();
      return false;
    }
  } catch (const ProgramEnded&) {
    // A component could not be made; the program has ended there and then,
    // without unloading any window.
    shutDown_ = true;
    return false;
  }
  // Set only after a full start-up, so changeEvent does not run MDIForm_Activate during a failed
  // or unfinished load.
  loaded_ = true;
  MDIForm_Activate();
  return true;
}

void mdiOrMenu::ShowServerName() {
  const clsParameters& setup = Parameters();
  // Panel 8. ServerLabel replaces the server name with a label when the setup hides the address.
  StbEr[7]->setText(ServerLabel(kServerPanel, sqlConnection().serverName(), setup.HideServerIP(), setup.LiveServer(),
                                setup.TestServer()));
}

// The steps after the nurse signed in. Without the server clock, the
// settings or the components no window can work, so a failure is shown and
// the program ends.
bool mdiOrMenu::StartUpAfterSignIn() {
  try {
    AfterSignIn();  // signed in, station name, server clock, settings, station code, log row
    // The server clock timer starts only after AfterSignIn has read the server clock.
    pollers_->tmrServerTime->start();
    const QString picture = programFile(QStringLiteral("Main Menu1.jpg"));
    // A missing picture leaves the MDI area's default background.
    if (QFileInfo::exists(picture)) MDIArea->setBackground(QPixmap(picture));

    // Panels 2 and 3 show the user's initial and name, and panel 1 keeps its designed "User".
    StbEr[1]->setText(gCurrentUser->Initial());
    StbEr[2]->setText(gCurrentUser->EmployeeName());
    pollers_->ShowServerClock();
    ShowServerName();
    const clsParameters& setup = Parameters();

    db::Connection& conn = sqlConnection();
    // Set on the shared connection before HandOverConnection gives it to the components.
    conn.CommandTimeout = 120;
    conn.CursorLocation = codes::kUseClientCursors;
    helpFile_ = programFile(QStringLiteral("Reports/ICU.Hlp"));
    setWindowTitle(QStringLiteral("Zedezu Qorvan - Nursery Room ") + AppVersion());
    // At site ZUV the discharge poll starts here; Timer1_Timer starts it again on its tick at
    // every site.
    if (gClientName == QLatin1String(codes::site::kZUV)) pollers_->tmrChkDischarge->start();

    // ApplySiteMenus and the rest read settings that AfterSignIn loaded. The components must exist
    // before HandOverConnection and InitWithDB use them.
    ApplySiteMenus();
    SetIncomeExportFlag();
    ShowNewBornRequestControls();

    CreateComponents();
    // gCF4 points into the current user's classes, which is why MDIForm_Unload clears it before
    // releasing gCurrentUser.
    if (setup.ShowCF4()) gCF4 = &gCurrentUser->QORVANClasses().clsCF4();
    HandOverConnection();
    gCurrentUser->QORVANClasses().UseClasses = true;
    gCurrentUser->QORVANClasses().InitWithDB();

    gGenieLoaded = false;
    Timer1->start();
    return true;
  } catch (const ProgramEnded&) {
    // Rethrown so MDIForm_Load sees that the program has ended and skips the unload. Other errors
    // are only shown here.
    throw;
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

void mdiOrMenu::ApplySiteMenus() {
  // Every name passed must be an action built in BuildMenus or BuildToolbar.
  const auto show = [this](std::initializer_list<const char*> names, bool visible) {
    for (const char* name : names) menuAction(name)->setVisible(visible);
  };
  using namespace codes;
  // These site tests only turn items on. The setup flags below set their own items either way.
  if (gClientName == QLatin1String(site::kGAX)) show({"mnuLogbook", "mnuPackages"}, true);
  if (gClientName == QLatin1String(site::kDUJ)) {
    pollers_->tmrComm->start();
    pollers_->tmrButton->start();
  }
  if (gClientName == QLatin1String(site::kBUREL))
    show({"mnuApgar", "mnuScreening", "mnuNewBornClassification", "mnuNewBornDiscInstructions", "mnuMaturity",
          "mnuLabChemistry", "mnuLabHematology", "mnuLabMicrobiology", "mnuLabMicroscopic", "mnuLabImmunoSerology"},
         true);
  if (gClientName == QLatin1String(site::kJV)) show({"mnuDrugConsumption", "mnuInventoryMonitoring"}, true);
  const clsParameters& setup = Parameters();
  show({"mnuReprintLab"}, setup.ShowReprintLab());
  // Exactly one pair of income entries is visible: the submenus when the new format is on,
  // otherwise the plain items.
  show({"mnuDetailedHOLQ", "mnuSummaryHOLQ"}, setup.ShowNewFormatIncomeReport());
  show({"mnuDetailed", "mnuSummary"}, !setup.ShowNewFormatIncomeReport());
  show({"mnuCF4"}, setup.ShowCF4());
  show({"mnuStocksMonitoring"}, setup.ShowStocksMonitoring());
  if (gClientName == QLatin1String(site::kTOXAB)) show({"mnuPriceList"}, true);
}

void mdiOrMenu::ShowNewBornRequestControls() {
  // MDIForm_Activate sets tbrEntry again from HideNewEntryButton, which overrides this value on
  // every activation.
  menuAction("tbrEntry")->setVisible(gisAllowNewBornEntry);
  menuAction("mnuNewBornRequests")->setVisible(gisAllowNewBornEntry);
}

void mdiOrMenu::CreateComponents() {
  const auto id = [](const char* name) { return HelperClassId(QString::fromLatin1(name)); };
  // gDrugList is the generic list or the drug list, depending on gBygeneric, while gSupplyList is
  // always a clsListDrugs.
  if (gBygeneric)
    gDrugList = CreateHelperObject<clsListGeneric>(id("clsListGeneric"));
  else
    gDrugList = CreateHelperObject<clsListDrugs>(id("clsListDrugs"));
  gPatientSearch = CreateHelperObject<clsPatientSearch>(id("clsPatientSearch"));
  gDrug = CreateHelperObject<clsDrug>(id("clsDrug"));
  gSupplyList = CreateHelperObject<clsListDrugs>(id("clsListDrugs"));
  gLabResultViewer = CreateHelperObject<Labresultviewer>(id("Labresultviewer"));
  gKeyPress = CreateHelperObject<KeyPress>(id("KeyPress"));
  gCodeSearch = CreateHelperObject<clsCodeSearch>(id("clsCodeSearch"));
  gICDCodeSearch = CreateHelperObject<ICDCodeSearch>(id("ICDCodeSearch"));
  gRequestBrowser = CreateHelperObject<clsRequest>(id("clsRequest"));
  gResultsBrowser = CreateHelperObject<clsResults>(id("clsResults"));
  gConfinementResults = CreateHelperObject<clsConfinementResults>(id("clsConfinementResults"));
  gConfinementBrowser = CreateHelperObject<clsConfinement>(id("clsConfinement"));
  gChargeSlipList = CreateHelperObject<clsChargeSlip>(id("clsChargeSlip"));
  gIssuedMedicines = CreateHelperObject<clsIssuedMedicines>(id("clsIssuedMedicines"));
  gPatientInfo = CreateHelperObject<Patient>(id("Patient"));
}

// Each component after the patient search gets the connection only when
// the one before took it; the first refusal ends the hand-over silently.
void mdiOrMenu::HandOverConnection() {
  db::Connection& conn = sqlConnection();
  gICDCodeSearch->ActiveConnection = &conn;
  // Initialize_Classes runs after MTS_Server and SearchMode are set and before the connection is
  // given.
  gCodeSearch->MTS_Server = gMTSServerName;
  gCodeSearch->SearchMode = true;
  gCodeSearch->Initialize_Classes();
  gCodeSearch->Connection = &conn;
  gCodeSearch->CompanyName = gCompany;
  gDrug->Connection = &conn;
  gPatientInfo->Connection = &conn;
  gIssuedMedicines->Connection = &conn;
  gDrugList->Connection = &conn;
  gSupplyList->Connection = &conn;

  // A refusal returns with no message, so the components after it keep only the plain Connection
  // assignments above.
  if (!gPatientSearch->InitConnection(&conn, gMTSServerName)) return;
  if (!gDrug->InitConnect(conn.ConnectionString())) return;
  if (!gDrugList->InitConnection(conn.ConnectionString())) return;
  if (!gPatientInfo->InitConnect(conn.ConnectionString())) return;
  if (!gIssuedMedicines->InitConnection(conn.ConnectionString())) return;
  if (!gChargeSlipList->InitConnection(conn.ConnectionString())) return;
  // With "by generic" the drug picker and the supply picker are different
  // components, and the supply picker needs its own connection.
  if (gBygeneric && !gSupplyList->InitConnection(conn.ConnectionString())) return;
  // Reached only when every init above succeeded.
  gSupplyList->DrugsORCSR = false;
}

void mdiOrMenu::Timer1_Timer() {
  ui::guarded([this] {
    // Stopped first, because the modal splash below runs an event loop in which the timer would
    // fire again every second.
    Timer1->stop();
    pollers_->tmrChkDischarge->start();
    pollers_->tmrChkClaimSlip->start();
    pollers_->tmrDCRInstructions->start();
    // The patient list opens as an MDI child only after the modal splash closes; the toolbar is
    // then enabled.
    ui::Forms::get<frmSplash>().showModal();
    ui::Forms::get<frmSearch>().showChild();
    Toolbar1->setEnabled(true);
    // gGenieLoaded keeps the genie character from loading twice. MDIForm_Unload unloads it only
    // when this flag is set.
    if (pollers_->tmrChkDischarge->isActive() && !gGenieLoaded) {
      Agent1->Load(QStringLiteral("genie"), programFile(QStringLiteral("genie.acs")));
      gGenieLoaded = true;
    }
  });
}

// ---------------------------------------------------------------------------
// Activation, work area, shutdown

void mdiOrMenu::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Each activation after a completed load refreshes the counter, the picture's place and
  // tbrEntry. Activation during shutdown is ignored.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_ && !shutDown_) MDIForm_Activate();
}

// F10 that no window took opens the first menu of the bar, from which the
// arrows reach the others (Alt alone, Qt's own, marks the bar's first title).
void mdiOrMenu::keyPressEvent(QKeyEvent* event) {
  // The keypad modifier is ignored, so F10 with Shift, Ctrl or Alt falls through to Qt.
  if (event->key() == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    for (QAction* title : menuBar()->actions())
      if (title->isVisible() && title->isEnabled()) {
        menuBar()->setActiveAction(title);
        event->accept();
        return;
      }
  }
  QMainWindow::keyPressEvent(event);
}

void mdiOrMenu::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PlacePicture2();
}

void mdiOrMenu::PlacePicture2() {
  // Pinned to the top-right corner just under the menu bar. raise keeps it above the MDI area,
  // which is its sibling.
  Picture2->move(width() - Picture2->width(), menuBar()->height() + 2);
  Picture2->raise();
}

void mdiOrMenu::MDIForm_Activate() {
  pollers_->Poll(activationGate_, [this] {
    GetNextChargeSlip();
    PlacePicture2();
    // Runs on every activation, overriding the visibility ShowNewBornRequestControls set at
    // start-up.
    menuAction("tbrEntry")->setVisible(!Parameters().HideNewEntryButton());
  });
}

void mdiOrMenu::SysInfo1_DisplayChanged() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // The active window, which may be a dialog rather than this one, is the window refitted.
  QWidget* active = QApplication::activeWindow();
  if (!screen || !active) return;
  FitIntoWorkArea(*active, screen->availableGeometry());
}

void mdiOrMenu::FitIntoWorkArea(QWidget& window, const QRect& workArea) {
  // Only shrinks. For example, a frame 1200 wide in a work area 1000 wide moves to the area's left
  // edge with width 1000, while a frame that fits keeps its place.
  QRect frame = window.geometry();
  if (workArea.width() < frame.width()) {
    frame.setLeft(workArea.left());
    frame.setWidth(workArea.width());
  }
  if (workArea.height() < frame.height()) {
    frame.setTop(workArea.top());
    frame.setHeight(workArea.height());
  }
  if (frame != window.geometry()) window.setGeometry(frame);
}

void mdiOrMenu::Unload() {
  // shutDown_ makes MDIForm_Unload run once: the close() that follows reaches closeEvent, which
  // then skips it.
  if (!shutDown_) MDIForm_Unload();
  close();
}

void mdiOrMenu::closeEvent(QCloseEvent* event) {
  if (!shutDown_) MDIForm_Unload();
  event->accept();
}

void mdiOrMenu::mnuExitApps_Click() {
  Unload();
}

void mdiOrMenu::MDIForm_Unload() {
  shutDown_ = true;
  for (QTimer* t : findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) t->stop();
  // The four browsers get Class_Terminate only after a sign-in; without one they are just
  // released.
  if (gLoggedIn) {
    if (gResultsBrowser) gResultsBrowser->Class_Terminate();
    gResultsBrowser.reset();
    if (gRequestBrowser) gRequestBrowser->Class_Terminate();
    gRequestBrowser.reset();
    if (gConfinementBrowser) gConfinementBrowser->Class_Terminate();
    gConfinementBrowser.reset();
    if (gConfinementResults) gConfinementResults->Class_Terminate();
    gConfinementResults.reset();
  }
  gPatientSearch.reset();
  gDrug.reset();
  gDrugList.reset();
  gSupplyList.reset();
  gKeyPress.reset();
  gCodeSearch.reset();
  gLabResultViewer.reset();
  gLabTabular.reset();
  gICDCodeSearch.reset();
  gPatientInfo.reset();
  gIssuedMedicines.reset();
  gChargeSlipList.reset();
  if (gParameters && gParameters->ShowCF4()) gCF4 = nullptr;
  ui::Forms::UnloadAllForms();
  // The windows above may still save as they unload; the current-user
  // component, and with it the shared connection, goes after them.
  gCF4 = nullptr;
  gCurrentUser.reset();
  if (gGenieLoaded) {
    Agent1->Unload(QStringLiteral("Genie"));
    gGenieLoaded = false;
  }
  // The instance lock goes last, so a new copy can take it only after this one has released its
  // components.
  instanceLock_.reset();
}

// ---------------------------------------------------------------------------
// Buttons and characters

bool mdiOrMenu::RefreshCurrentAdmission() {
  const QString idNum = gIdNum.trimmed();
  // False when no patient is current, when the search component is gone, or when the admission
  // does not validate; only true refreshes it.
  if (idNum.isEmpty() || !gPatientSearch || !gPatientSearch->ValidateAdmission(idNum)) return false;
  gPatientSearch->Admission().Refresh();
  return true;
}

void mdiOrMenu::cmdDischarge_Click() {
  if (!HasUserRight(QLatin1String(codes::right::kDischarge))) {
    ui::MessageBox::information(QStringLiteral("Sorry, you have no user rights to discharge patients."));
    return;
  }
  ui::Forms::get<frmDischargeComm>().showModal();
  // The admission is refreshed after the window closes; the result is not used.
  RefreshCurrentAdmission();
}

void mdiOrMenu::Agent1_DblClick(const QString& characterName) {
  ui::guarded([&] {
    // Names compare case-insensitively. merlin opens the discharge notices, genie the discharge
    // window, and any other name does nothing.
    if (characterName.compare(QLatin1String("merlin"), Qt::CaseInsensitive) == 0) {
      mnuListDischargeNotice_Click();
      return;
    }
    if (characterName.compare(QLatin1String("genie"), Qt::CaseInsensitive) != 0) return;
    if (!HasUserRight(QLatin1String(codes::right::kDischarge))) {
      ui::MessageBox::information(QStringLiteral("Sorry, you have no user rights to discharge patients."));
      return;
    }
    // Genie is hidden and the discharge poll is stopped while the window is open.
    pollers_->StopAndHide("genie");
    pollers_->tmrChkDischarge->stop();
    // An inner guard, so an error in the window still lets the poll restart below.
    ui::guarded([this] {
      ui::Forms::get<frmDischargeComm>().showModal();
      // After a refresh the poll runs at once, and it runs again below either way.
      if (RefreshCurrentAdmission()) pollers_->tmrChkDischarge_Timer();
    });
    // The discharge poll comes back whatever happened in the window.
    pollers_->tmrChkDischarge->start();
    pollers_->tmrChkDischarge_Timer();
  });
}

void mdiOrMenu::cmdClaimSlip_Click() {
  ui::Forms::get<frmClaimBillSLip>().showModal();
  RefreshCurrentAdmission();
}

// The poll and the blink stop while the window is open and come back
// whatever happened in it.
void mdiOrMenu::cmdCommunication_Click() {
  pollers_->tmrButton->stop();
  pollers_->tmrComm->stop();
  ui::guarded([] { ui::Forms::get<frmAutoPrint>().showModal(); });
  pollers_->tmrComm->start();
  pollers_->tmrButton->start();
  // One poll runs at once rather than waiting for the next tick.
  pollers_->tmrComm_Timer();
}

void mdiOrMenu::cmdDCRInstructionsMedicationSheet_Click() {
  // tmrDCRInsMeds is stopped before the sheet opens; afterwards the instructions poll runs once
  // directly.
  pollers_->tmrDCRInsMeds->stop();
  ui::guarded([] {
    gOpenDischargeSheetForPatient = false;
    if (Parameters().NewDischargeMedication())
      ui::Forms::get<frmDCRInstructionMedicationSheetNew>().showModal();
    else
      ui::Forms::get<frmDCRInstructionMedicationSheet>().showModal();
  });
  pollers_->tmrDCRInstructions_Timer();
}

// ---------------------------------------------------------------------------
// Menu commands

bool mdiOrMenu::ValidatedRight(const QString& rightCode, const QString& refusal) {
  const std::optional<Validation> user = frmTransaction_UserValidation::ask();
  // The validated user only, so a refused validation (no user) never
  // borrows the signed-in user's rights.
  if (HasUserRight(rightCode, user ? user->userId : QString(), codes::RightOf::GivenOnly)) return true;
  ui::MessageBox::information(refusal);
  return false;
}

void mdiOrMenu::mnuOpen_Click() {
  ui::Forms::get<frmSearch>().showChild();
}

void mdiOrMenu::mnuChargeSlip_Click() {
  if (ValidatedRight(QLatin1String(codes::right::kChargeSlipSetting),
                     QStringLiteral("Sorry, you don't have access right for Charge Slip Setting.")))
    ui::Forms::get<frmChargeSlipVerification>().showModal();
}

void mdiOrMenu::mnuUserLog_Click() {
  ui::Forms::get<frmUserLogs>().showModal();
}

void mdiOrMenu::mnuUser_Click() {
  // Whatever checkusersettings returns decides; false always shows the password warning.
  if (gCurrentUser->checkusersettings())
    ui::Forms::get<frmUserRights>().showModal();
  else
    ui::MessageBox::critical(QStringLiteral("Invalid Password."), QStringLiteral("Warning"));
}

void mdiOrMenu::mnuPackages_Click() {
  frmListPackage& list = ui::Forms::get<frmListPackage>();
  // The second option button is hidden before the list shows.
  list.cmdOption[1]->hide();
  list.showModal();
}

void mdiOrMenu::mnuNewBornRequests_Click() {
  OpenNewBornRequests();
}

void mdiOrMenu::mnuStocksMonitoring_Click() {
  ui::Forms::get<frmStockMonitoring>().showModal();
}

void mdiOrMenu::mnuNewBorn_Click() {
  AddNewBorn();
}

void mdiOrMenu::mnuCF4_Click() {
  clsCF4& cf4 = CF4ForCurrentPatient();
  cf4.ShowPrint = Parameters().NursePrintCF4();
  cf4.ReportPath = programFile(QStringLiteral("Reports"));
  cf4.ShowEntry();
}

void mdiOrMenu::mnuFluidIO_Click() {
  // Whatever row is current in the patient list (loaded first if needed).
  const ui::FlexGrid* list = ui::Forms::get<frmSearch>().MSHFlexList;
  const int row = list->Row();
  frmFluid& sheet = ui::Forms::get<frmFluid>();
  // Column 1 becomes the id label, and columns 2 to 4 are joined as "col2, col3 col4" into the
  // patient label.
  sheet.lblID->setText(list->TextMatrix(row, 1));
  sheet.lblPatient->setText(list->TextMatrix(row, 2) + QStringLiteral(", ") + list->TextMatrix(row, 3) +
                            QStringLiteral(" ") + list->TextMatrix(row, 4));
  sheet.showModal();
}

void mdiOrMenu::mnuReprintLab_Click() {
  // A blank after trimming stops here with a prompt, before the reprint form loads.
  if (gIdNum.trimmed().isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please select patient."));
    return;
  }
  frmReprintLabForm& reprint = ui::Forms::get<frmReprintLabForm>();
  reprint.setPxName(gPatientName);
  reprint.setSetIDNum(gIdNum);
  reprint.showModal();
}

void mdiOrMenu::mnuRecvbles_Click() {
  // Set before the right test, so it stays set even when the user is refused.
  gAllowReportPrint = true;
  if (!HasUserRight(QLatin1String(codes::right::kReceivableEntry))) {
    ui::MessageBox::information(QStringLiteral("Sorry, you don't have access right for Receivable Entry."));
    return;
  }
  // These four items are disabled here, and nothing in this file enables them again.
  for (const char* name : {"mnuInfo", "mnuLedger", "mnuRS", "mnuCrib"}) menuAction(name)->setEnabled(false);
  ui::Forms::get<frmRecievable>().showChild();
}

void mdiOrMenu::mnuChange_Click() {
  ui::Forms::get<frmMaintainedRoom>().showModal();
}

void mdiOrMenu::mnuCancel_Click() {
  ui::Forms::get<frmCancelMaintainedRoom>().showModal();
}

void mdiOrMenu::mnuListDischargeNotice_Click() {
  ui::guarded([this] {
    // Both notice timers and merlin stop while the list is open.
    pollers_->tmrNotice->stop();
    pollers_->tmrMerlin->stop();
    pollers_->StopAndHide("merlin");
    QPointer<frmDischargeNotice> list = &ui::Forms::get<frmDischargeNotice>();
    // However the list is closed, the notice poll is on again.
    connect(list, &ui::Form::unloaded, this, [this] {
      if (!shutDown_) pollers_->tmrNotice->start();
    });
    list->showModal();
    // The QPointer is null when the list was deleted while modal. Only a valid choice opens
    // frmClearPatient for its IdNum.
    if (list && list->Valid()) {
      const QString idNum = list->IdNum();
      frmClearPatient& clear = ui::Forms::get<frmClearPatient>();
      clear.setIdNum(idNum);
      clear.showModal();
    }
  });
  // The count runs again whatever happened in the list.
  pollers_->tmrNotice_Timer();
}

void mdiOrMenu::Toolbar1_ButtonClick(const QString& key) {
  if (key == QLatin1String("Open")) {
    mnuOpen_Click();
  } else if (key == QLatin1String("Entry")) {
    OpenNewBornEntry();
  } else if (key == QLatin1String("Exit")) {
    // Only a Yes unloads; the arrow's Exit entry goes to mnuExitApps_Click without asking.
    if (ui::MessageBox::show(QStringLiteral("Do wish to Exit?"), ui::Buttons::YesNo, ui::Icon::Critical,
                             QStringLiteral("Message")) == ui::Answer::Yes)
      Unload();
  }
}

void mdiOrMenu::Toolbar1_ButtonMenuClick(const QString& key) {
  // Maps the toolbar report keys to ReportMenu names; a key not found here falls through to the
  // Exit test.
  static const std::pair<const char*, const char*> kReports[] = {{"Audit", "mnuAudit"},
                                                                 {"Month", "mnuMonthly"},
                                                                 {"Diet", "mnuDiet"},
                                                                 {"Census", "mnuCensus"},
                                                                 {"Discharge", "mnuDischarge"}};
  for (const auto& [entry, menu] : kReports)
    if (key == QLatin1String(entry)) {
      RunReportCommand(QString::fromLatin1(menu));
      return;
    }
  if (key == QLatin1String("Exit")) mnuExitApps_Click();
}

// ---------------------------------------------------------------------------
// Operations with no menu entry

void mdiOrMenu::ShowCTInquiry() {
  ::ShowCTInquiry();
}

// The :: prefix calls the free function. Without it the call would resolve to this member and
// recurse.
void mdiOrMenu::ShowUltrasoundInquiry() {
  ::ShowUltrasoundInquiry();
}

void mdiOrMenu::ShowXrayInquiry() {
  ::ShowXrayInquiry();
}

void mdiOrMenu::ShowLabResultsViewer() {
  ui::guarded([] {
    // Exams are read by gHospNum; an empty set shows nothing and opens no viewer.
    const db::Recordset exams = GetPatientLabExams(gHospNum);
    if (!exams.empty()) ShowLabResults(*gLabResultViewer, exams);
  });
}
