#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>

#include "app/Pollers.h"
#include "core/MainMenu.h"

class QAction;
class QLabel;
class QLockFile;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolBar;
class QToolButton;
namespace ui {
class Agent;
class AgentCharacter;
}  // namespace ui

// The main window of the nurses' station: an MDI window with the station's
// menus, toolbar and status bar. Its load is the program's start-up (one
// running copy, sign-in, settings, station code, the sign-in row of the
// station log, menus by client site and station setup, the maker's
// components and their connection); one second later Timer1 shows the
// splash, opens the patient list and starts the pollers. Closing it is the
// program's shutdown.
//
// The pollers (app/Pollers.h) watch the shared database for work other
// departments leave for the ward and show it on four hidden blinking
// toolbar buttons and through two assistant characters ("genie":
// discharges; "merlin": discharge notices).
//
// The toolbar's "View Reports" opens its list wherever it is clicked;
// "Build Nursery Packages", which has no command, is greyed. The "&Window"
// menu lists the open child windows by their captions.
//
// Menu items are QActions named as the menu design names them
// (mnuFile ... mnuLogbook); a sub-menu's QMenu and its menu action carry
// the same name. Toolbar buttons are the actions tbrOpen, tbrEntry,
// tbrReport, tbrExit and tbrBuild; their drop-down entries tbrReportAudit,
// tbrReportMonth, tbrReportDiet, tbrReportCensus, tbrReportDischarge and
// tbrExitExit. Status-bar panels are the labels StbEr_1 ... StbEr_8.
class mdiOrMenu : public QMainWindow, public MainMenu {
  Q_OBJECT

 public:
  static constexpr int kPanels = 8;
  // Minutes past a discharge row's "Good Up To" from which the genie speaks.
  static constexpr int kGenieMinutes = 20;

  // The database folder goes to the sign-in component; empty: its default.
  explicit mdiOrMenu(const QString& databaseFolder = QString(), QWidget* parent = nullptr);
  ~mdiOrMenu() override;

  QAction* Command(const QString& name) const override { return findChild<QAction*>(name); }
  void HideProgress() override;
  void ShowNextChargeSlip(const QString& counter) override;

  // The running main window, or nullptr.
  static mdiOrMenu* instance();
  // Where the running copy of this workstation notes itself (a lock file);
  // empty: the default in the temporary folder.
  static void setInstanceLockFile(const QString& path);

  // The start-up. True when the nurse signed in and the window runs; false
  // when the program ends (another copy runs, no sign-in, a start-up step
  // failed): the window has then shut down and is not shown.
  bool MDIForm_Load();
  // The refresh that runs whenever the main window becomes active: the next
  // charge-slip number, the place of its box and the toolbar's "Entry".
  void MDIForm_Activate();
  // Closes the main window, which shuts the program down.
  void Unload();
  bool isShutDown() const { return shutDown_; }

  // A display change: the active window is fitted into the work area.
  void SysInfo1_DisplayChanged();
  static void FitIntoWorkArea(QWidget& window, const QRect& workArea);

  // Operations other windows call.
  void ShowNewBornRequestControls();
  void ShowCTInquiry();
  void ShowUltrasoundInquiry();
  void ShowXrayInquiry();
  void ShowLabResultsViewer();
  QString HelpFile() const { return helpFile_; }
  QString Panel(int number) const;  // status-bar panel 1 to 8

  // Panel 8: the server the connection works on now (after a failover,
  // the standby that took over).
  void ShowServerName();
  // The start-up's one-shot continuation.
  void Timer1_Timer();
  void Agent1_DblClick(const QString& characterName);
  MainPollers& polls() const { return *pollers_; }

  // A button's back colour as the blinkers paint it.
  static QColor BackColor(const QPushButton& button);

  QMdiArea* MDIArea;
  QLabel* StbEr[kPanels];  // panel n is StbEr[n - 1]
  QProgressBar* ProgressBar1;
  QToolBar* Toolbar1;
  QWidget* Picture2;
  QLabel* lblCS[2];
  ui::Agent* Agent1;
  QWidget* fraNotify;  // holds the four blinking buttons on the toolbar
  QPushButton* cmdCommunication;
  QPushButton* cmdDCRInstructionsMedicationSheet;
  QPushButton* cmdClaimSlip;
  QPushButton* cmdDischarge;

  QTimer* Timer1;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void BuildStatusBar();
  void BuildNotifyButtons();
  QAction* item(QMenu* menu, const char* name, const QString& caption);
  QMenu* subMenu(QMenu* parent, const char* name, const QString& caption);
  QAction* menuAction(const char* name) const;
  void onItem(const char* name, void (mdiOrMenu::*command)());

  bool AnotherCopyRunning();
  bool StartUpAfterSignIn();
  void ApplySiteMenus();
  void CreateComponents();
  void HandOverConnection();
  void MDIForm_Unload();
  void PlacePicture2();
  void RefreshWindowList();
  static QString WindowListTitle(const QMdiSubWindow& child);

  // Commands.
  void mnuOpen_Click();
  void mnuChargeSlip_Click();
  void mnuUserLog_Click();
  void mnuUser_Click();
  void mnuPackages_Click();
  void mnuNewBornRequests_Click();
  void mnuStocksMonitoring_Click();
  void mnuNewBorn_Click();
  void mnuCF4_Click();
  void mnuFluidIO_Click();
  void mnuReprintLab_Click();
  void mnuRecvbles_Click();
  void mnuChange_Click();
  void mnuCancel_Click();
  void mnuListDischargeNotice_Click();
  void mnuExitApps_Click();
  void Toolbar1_ButtonClick(const QString& key);
  void Toolbar1_ButtonMenuClick(const QString& key);

  void cmdDischarge_Click();
  void cmdClaimSlip_Click();
  void cmdCommunication_Click();
  void cmdDCRInstructionsMedicationSheet_Click();

  // Re-validates the user and tests the right of the validated user;
  // refused: the message. True when granted.
  bool ValidatedRight(const QString& rightCode, const QString& refusal);
  // The current patient's admission made the component's current one
  // again after a window that may have changed it; true when it ran.
  bool RefreshCurrentAdmission();

  QString databaseFolder_;
  QString helpFile_;
  std::unique_ptr<QLockFile> instanceLock_;
  bool shutDown_ = false;
  bool loaded_ = false;
  QColor buttonFace_;
  MainPollers* pollers_;
  // The activation's refresh is shown once, as a poll's failure is: its box
  // would itself bring the window back to the front and run it again.
  MainPollers::Gate activationGate_;
};
