/*
 * Drives the patient list form (frmSearch) through GoogleTest and QTest against a database that
 * each test seeds itself, checking the grid, the shared patient globals, the main window's menu
 * actions and the message boxes the form records. The PatientList fixture clears the patient
 * tables, upserts rooms, a company and master rows, admits six inpatients and one outpatient
 * visit, sets billing and discharge stamps, extension flags and a kept room, and only then builds
 * a QMainWindow that registers itself as the main menu. Tests then open the form, click,
 * double-click, type and press keys on it, and read the results back. DemoWard checks an already
 * prepared ward through the same form and the status helpers.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <iostream>

#include "chart/frmFinal.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/MainMenu.h"
#include "core/clsParameters.h"
#include "patients/frmSearch.h"
#include "patients/modPatientStatus.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

// A ward of the test's own, on the 12th of December 2026 at 9:30, with the
// main window's patient menus in their designed state:
//   W-1 (station TAVO): AQUINO (cash basis, kept room), DELA CRUZ (personal
//        account), REYES (billed, and marked cash basis too)
//   W-2 (station TAV):  RAMOS (discharged today), BAUTISTA (discharged
//        yesterday: gone), SANTOS (an emergency visit, T006B)
//   MW-1 (medical ward): GONZALES, a woman, seen only in "All Patients".
class PatientList : public HospitalTest {
 protected:
  // The order matters: the base class supplies conn(), the search component must be connected
  // before any click reads from it, and the main window comes last so its menus exist when a form
  // opens.
  void SetUp() override {
    HospitalTest::SetUp();
    // Replaced for every test; AFailingClickIsReported resets it to reach the form's error path.
    gPatientSearch = std::make_unique<clsPatientSearch>();
    gPatientSearch->InitConnection(&conn(), gMTSServerName);
    Parameters().LoadParameters();
    // Only these five tables are emptied, so each test starts with no admissions, no extension
    // flags, no kept rooms and no transfer requests; room, company and master rows are upserted
    // instead.
    for (const char* table : {"PATIENT_DATA..tbPatient", "PATIENT_DATA..tbOutPatient", "PATIENT_DATA..tbPatient2",
                              "STATION..tbNurseMaintainedRoom", "STATION..tbRoomTransferRequest"})
      run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    // Upserts keep the seed repeatable. W-1 belongs to station TAVO, the station the first search
    // mode is labelled with, while MW-1 lies on another station, so its patient appears only under
    // "All Patients".
    run("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, StationID, RoomClassID, RoomRate) VALUES "
        "('W-1', 'TAVO', 'A', 5000), ('W-2', 'TAV', 'B', 2500), ('MW-1', 'MW', 'B', 2200) "
        "ON CONFLICT (RoomID) DO UPDATE SET StationID = excluded.StationID, RoomClassID = excluded.RoomClassID, "
        "RoomRate = excluded.RoomRate");
    // Gives account C0002 a company name, which a click on T003 is expected to copy into
    // gAccountCompany.
    run("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, Class) VALUES "
        "('C0002', 'BAYANIHAN SHIPPING LINES', '') "
        "ON CONFLICT (AccountNum) DO UPDATE SET Company = excluded.Company, Class = excluded.Class");
    // The account column sets up the personal-account rule: T001's account equals its hospital
    // number, T002's is blank and T003 uses the company account.
    admit("T001", "H001", "DELA CRUZ", "BABY BOY", "SANTOS", "M", "W-1", "H001", "2026-12-08 06:55:00");
    admit("T002", "H002", "REYES", "BABY GIRL", "GARCIA", "F", "W-1", "", "2026-12-09 14:20:00");
    admit("T003", "H003", "AQUINO", "BABY BOY", "REYES", "M", "W-1", "C0002", "2026-12-10 05:00:00");
    admit("T004", "H004", "RAMOS", "BABY GIRL", "CHAN", "F", "W-2", "H004", "2026-12-06 16:30:00");
    admit("T005", "H005", "BAUTISTA", "BABY BOY", "LIM", "M", "W-2", "H005", "2026-12-05 09:45:00");
    admit("T007", "H007", "GONZALES", "LOURDES", "PADILLA", "F", "MW-1", "H007", "2026-12-09 11:00:00");
    // A billing stamp makes T002 a billed row, drawn in kBilledColor and no longer shown as cash
    // basis.
    run("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 07:30:00' WHERE IdNum = 'T002'");
    // Discharged the same day, T004 stays in the station list; T005, discharged the day before,
    // does not appear in kStationList.
    run("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-12 08:15:00' WHERE IdNum = 'T004'");
    run("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-11 10:00:00' WHERE IdNum = 'T005'");
    // H006 gets only a master row and the outpatient visit T006B, never a tbPatient admission, yet
    // it still lists on W-2.
    run("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, Address) "
        "VALUES ('H006', 'SANTOS', 'BABY BOY', 'MATEO', 'M', '9 Kalaw St., Manila') "
        "ON CONFLICT (HospNum) DO UPDATE SET LastName = excluded.LastName, FirstName = excluded.FirstName, "
        "MiddleName = excluded.MiddleName, Sex = excluded.Sex, Address = excluded.Address");
    run("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmissionDate, RoomID, AccountNum) VALUES "
        "('T006B', 'H006', '2026-12-12 00:10:00', 'W-2', 'H006')");
    // The expectations tie these flags to the cash-basis columns: T003 with both flags 0 lists
    // CashBasis "1" naming nursery and pharmacy, T001 with both set lists "0", and T006B, with no
    // row here, lists "0".
    run("INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, OkeyTAVO, OkeyPH) VALUES "
        "('T001', 1, 1), ('T002', 0, 1), ('T003', 0, 0)");
    // An active kept-room record for T003 is what enables mnuMaintained on its click; T001 has
    // none, so that menu turns off again.
    run("INSERT INTO STATION..tbNurseMaintainedRoom (IDNum, OldRoomID, RecordStatus) VALUES ('T003', 'W-2', 'A')");
    buildMainWindow();
  }

  // Parameters bind in order to the "?" markers of the statement.
  void run(const QString& sql, const db::Params& params = {}) { conn().execute(sql, params); }
  // A string literal would otherwise have to convert to QString implicitly; this overload decodes
  // it as UTF-8 and forwards.
  void run(const char* sql, const db::Params& params = {}) { run(QString::fromUtf8(sql), params); }

  // Upserts the master row, then inserts the admission. The birth date reuses the admission
  // timestamp, so T001's Birthdate is expected to equal its admission day, and the address becomes
  // "<last name> Street, Pasig", which gCompleteAddress is checked against.
  void admit(const char* idNum, const char* hospNum, const char* last, const char* first, const char* middle,
             const char* sex, const char* room, const char* account, const char* admitted) {
    run("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, Address, BirthDate) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (HospNum) DO UPDATE SET LastName = excluded.LastName, FirstName = excluded.FirstName, "
        "MiddleName = excluded.MiddleName, Sex = excluded.Sex, Address = excluded.Address, "
        "BirthDate = excluded.BirthDate",
        {hospNum, last, first, middle, sex, QStringLiteral("%1 Street, Pasig").arg(last), admitted});
    run("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, RoomID, AccountNum) "
        "VALUES (?, ?, ?, ?, ?)",
        {idNum, hospNum, admitted, room, account});
  }

  // true writes "1" and false writes "0" to the station setup field; parameters are reloaded right
  // after so the cached values match the table before the form is opened.
  void setRoomTransferNotice(bool on) {
    run("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = 'DisableRoomTransferNotice'", {on ? "1" : "0"});
    Parameters().LoadParameters();
  }

  // The main window's menus the list switches, built as the main window
  // names them.
  struct MainWindow : QMainWindow, MainMenu {
    // Registering in the constructor and clearing in the destructor keeps the global main-menu
    // pointer valid only while this window exists.
    MainWindow() { setMainMenu(this); }
    ~MainWindow() override { setMainMenu(nullptr); }
    // Lookup goes by object name, which is why buildMainWindow names every menu and action.
    QAction* Command(const QString& name) const override { return findChild<QAction*>(name); }
    // Hides every progress bar under the window, which includes ProgressBar1.
    void HideProgress() override {
      for (QProgressBar* bar : findChildren<QProgressBar*>()) bar->hide();
    }
  };
  // Leaves the menus in their designed starting state: mnuLedger, mnuInfo and mnuRS disabled,
  // mnuNewBorn hidden and mnuMaintained's menu action disabled, so each test can see which of
  // these the form switches.
  void buildMainWindow() {
    main_ = std::make_unique<MainWindow>();
    main_->setObjectName("mdiOrMenu");
    // The QMenu and its menuAction get the same name, so findChild<QAction*> reaches a top-level
    // menu's action while findChild<QMenu*> still reaches the popup.
    const auto menu = [this](const char* name) {
      QMenu* m = main_->menuBar()->addMenu(QString::fromLatin1(name));
      m->setObjectName(name);
      m->menuAction()->setObjectName(name);
      return m;
    };
    const auto item = [](QMenu* m, const char* name) {
      QAction* a = m->addAction(QString::fromLatin1(name));
      a->setObjectName(name);
      return a;
    };
    QMenu* reports = menu("mnuReports");
    item(reports, "mnuLedger")->setEnabled(false);
    QMenu* inquiry = menu("mnuInquiry");
    item(inquiry, "mnuNewBorn")->setVisible(false);
    item(inquiry, "mnuInfo")->setEnabled(false);
    item(inquiry, "mnuCrib");
    item(inquiry, "mnuRS")->setEnabled(false);
    menu("mnuMaintained")->menuAction()->setEnabled(false);
    auto* bar = new QProgressBar(main_.get());
    bar->setObjectName("ProgressBar1");
    // Registered last, once every menu and the progress bar exist.
    ui::Forms::registerMain(main_.get());
  }
  QAction* menu(const char* name) { return main_->findChild<QAction*>(name); }

  // Waiting for exposure gives the grid its geometry, so the cell centres used for clicks are
  // real.
  frmSearch& open() {
    frmSearch& w = ui::Forms::get<frmSearch>();
    w.showChild();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    return w;
  }
  static ui::FlexGrid* grid(frmSearch& w) { return w.MSHFlexList; }
  // Starts at row 1 because row 0 holds the headings.
  static QStringList column(frmSearch& w, int col) {
    QStringList texts;
    for (int r = 1; r < w.MSHFlexList->Rows(); ++r) texts.append(w.MSHFlexList->TextMatrix(r, col));
    return texts;
  }
  // visualRect is in viewport coordinates, so every click built on this point goes to the
  // viewport, not the grid itself.
  static QPoint cellCenter(ui::FlexGrid* g, int row, int col = frmSearch::kNameCol) {
    return g->visualRect(g->model()->index(row, col)).center();
  }
  static void clickRow(frmSearch& w, int row) {
    QTest::mouseClick(w.MSHFlexList->viewport(), Qt::LeftButton, {}, cellCenter(w.MSHFlexList, row));
  }
  // The mouse's own sequence: press and release, then the double click and
  // its release.
  static void doubleClickRow(frmSearch& w, int row) {
    // The single click comes first so the row becomes current before the double click arrives, as
    // with a real mouse.
    QWidget* viewport = w.MSHFlexList->viewport();
    const QPoint at = cellCenter(w.MSHFlexList, row);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
  }
  // indexOf gives -1 for a missing id, which turns into row 0, the heading row; otherwise list
  // index 0 maps to grid row 1, so T003 first in kStationList gives row 1.
  static int rowOf(frmSearch& w, const QString& idNum) {
    return int(column(w, frmSearch::kIdNumCol).indexOf(idNum)) + 1;
  }
  // The chart once its deferred load has run.
  static frmFinal* loadedChart() {
    // Yields nullptr when no chart is open; otherwise it waits up to 2000 ms for the tab control
    // to become enabled.
    frmFinal* chart = ui::Forms::find<frmFinal>();
    if (chart) {
      EXPECT_TRUE(QTest::qWaitFor([chart] { return child<QTabWidget>(*chart, "tabSSTab1")->isEnabled(); }, 2000));
    }
    return chart;
  }
  // The order is fixed: index 10 is gReloadORSchedule and 11 is gReloadNeuro, the two the link
  // test expects false.
  static std::vector<bool> reloadFlags() {
    return {gReloadXray,       gReloadUltrasound,   gReloadCT, gReloadVitalSigns, gReloadClinicalHistory,
            gReloadLaboratory, gReloadHeartStation, gReloadPT, gReloadNuclear,    gReloadPulmonary,
            gReloadORSchedule, gReloadNeuro};
  }

  std::unique_ptr<MainWindow> main_;
};

// The station's list in last-name order; T005 (discharged before today) and T007 (another ward)
// are absent.
const QStringList kStationList = {"T003", "T001", "T004", "T002", "T006B"};

// ---- opening and searching -------------------------------------------------

TEST_F(PatientList, OpensOnTheStationsOwnPatients) {
  // The form opens in the station mode with an empty search, so "&Search" and the three links stay
  // disabled until a patient is chosen.
  frmSearch& w = open();
  EXPECT_EQ(w.windowTitle(), "Patient List");
  EXPECT_TRUE(child<QRadioButton>(w, "optSearchType_0")->isChecked());
  EXPECT_EQ(child<QRadioButton>(w, "optSearchType_0")->text(), "TAVO Patients");
  EXPECT_FALSE(child<QPushButton>(w, "Command1")->isEnabled());
  for (const char* link : {"lblProcedures_0", "lblProcedures_1", "lblProcedures_2"})
    EXPECT_FALSE(child<QPushButton>(w, link)->isEnabled()) << link;
  EXPECT_TRUE(child<QLabel>(w, "lblLegend_1")->isHidden());

  ui::FlexGrid* g = grid(w);
  EXPECT_EQ(g->Cols(), 11);
  QStringList headings;
  for (int c = 0; c < g->Cols(); ++c) headings.append(g->TextMatrix(0, c));
  // Two blank headings belong to the cash-basis columns and the first to the grid's own column 0.
  EXPECT_EQ(headings, QStringList({"", "Hospital #", "ADM. Num.", "Patient Name", "Admission Date", "Discharged Date",
                                   "Billing Date", "", "", "Room ID", "Birthdate"}));
  EXPECT_EQ(column(w, frmSearch::kIdNumCol), kStationList);
  EXPECT_EQ(column(w, frmSearch::kNameCol)[0], "AQUINO, BABY BOY REYES");
  // A width of 15 or less keeps the cash-basis flag out of sight even though the column exists.
  EXPECT_LE(g->ColWidth(frmSearch::kCashBasisCol), 15) << "the cash-basis columns stay out of sight";
  EXPECT_TRUE(g->isEnabled());
  // Opening enters the first row, T003, so the selected row is 1 and the patient type "I".
  EXPECT_EQ(gSelectedRow, 1);
  EXPECT_EQ(gPatientType, "I");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(PatientList, ListsShowServerStyleDatesAndBlankZeroDates) {
  // A zero date is expected to list as an empty string, not as a date.
  run("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '1900-01-01 00:00:00' WHERE IdNum = 'T001'");
  run("UPDATE PATIENT_DATA..tbPatient SET AdmissionDate = '2026-12-08 12:30:00' WHERE IdNum = 'T003'");
  // Calls the list query directly, bypassing the form, to check the formatting it returns.
  const db::Recordset rs = GetNurPatientList("C", "", "", "");
  const auto cell = [&](const char* idNum, const char* field) {
    for (const db::Row r : rs)
      if (r["IdNum"].toString() == idNum) return r[field].toString();
    return QStringLiteral("<missing>");
  };
  // Ten fields fill grid columns 1 to 10.
  EXPECT_EQ(rs.FieldCount(), 10) << "the grid's hidden column 0 is the grid's own";
  // Times come back on a 12-hour clock: 00:10 shows as 12:10:00 AM and 12:30 as 12:30:00 PM,
  // always with two-digit parts.
  EXPECT_EQ(cell("T006B", "AdmissionDate"), "12/12/2026 12:10:00 AM");
  EXPECT_EQ(cell("T003", "AdmissionDate"), "12/08/2026 12:30:00 PM");
  EXPECT_EQ(cell("T004", "DischargedDate"), "12/12/2026 08:15:00 AM");
  EXPECT_EQ(cell("T001", "BillingDate"), "");
  EXPECT_EQ(cell("T002", "BillingDate"), "12/12/2026 07:30:00 AM");
  EXPECT_EQ(cell("T001", "Birthdate"), "12/08/2026");
  EXPECT_EQ(cell("T003", "CashBasis"), "1");
  // The raw note keeps a trailing ", " that the form's legend later drops.
  EXPECT_EQ(cell("T003", "CashBasisNote"), "Cash Basis: NURSERY, PHARMACY, ");
  EXPECT_EQ(cell("T001", "CashBasis"), "0");
  EXPECT_EQ(cell("T006B", "CashBasis"), "0") << "a visit without an extension record";
  // An unknown mode letter is expected to raise db::Error rather than return an empty set.
  EXPECT_THROW(GetNurPatientList("X", "", "", ""), db::Error);
}

TEST_F(PatientList, SearchesByModeAndByOneCriterion) {
  struct Case {
    bool allPatients;
    const char* box;  // nullptr: no criterion
    const char* typed;
    QStringList expected;
  };
  // Case is folded and trailing spaces ignored, so "reyes   " still finds T002, and "re" matches
  // only as a prefix, so the other W-family name starting with R is not hit. A match outside the
  // station yields one blank row, hence {""}.
  const Case cases[] = {
      {false, "txtSearch_0", "re", {"T002"}},    {false, "txtSearch_0", "reyes   ", {"T002"}},
      {false, "txtSearch_1", "h004 ", {"T004"}}, {false, "txtSearch_2", "t006b  ", {"T006B"}},
      {false, "txtSearch_0", "gonz", {""}},  // not the station's: one blank row
      {true, "txtSearch_0", "GONZ", {"T007"}},   {true, nullptr, "", {"T003", "T001", "T007", "T004", "T002", "T006B"}},
      {false, nullptr, "", kStationList},
  };
  frmSearch& w = open();
  for (const Case& c : cases) {
    clickButton(w, c.allPatients ? "optSearchType_1" : "optSearchType_0");
    // Clearing all three boxes keeps the previous case's text from narrowing this search.
    for (QLineEdit* box : w.txtSearch) box->clear();
    if (c.box) {
      typeInto(w, c.box, c.typed);
      pressEnter(w, c.box);
    } else {
      pressEnter(w, "txtSearch_0");  // Enter searches even while "&Search" is disabled
    }
    EXPECT_EQ(column(w, frmSearch::kIdNumCol), c.expected) << (c.box ? c.box : "-") << " '" << c.typed << "'";
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(PatientList, TheSearchButtonsRunTheSearch) {
  frmSearch& w = open();
  typeInto(w, "txtSearch_0", "dela");
  // "&Search" turns on only while a box holds text.
  EXPECT_TRUE(child<QPushButton>(w, "Command1")->isEnabled());
  clickButton(w, "Command1");
  EXPECT_EQ(column(w, frmSearch::kIdNumCol), QStringList({"T001"}));
  w.txtSearch[0]->clear();
  EXPECT_FALSE(child<QPushButton>(w, "Command1")->isEnabled());
  // Command2 reloads the full station list regardless of the boxes.
  clickButton(w, "Command2");
  EXPECT_EQ(column(w, frmSearch::kIdNumCol), kStationList);
}

TEST_F(PatientList, TheLastNameBoxTakesCapitalsAndNoDigitsAndNoBoxTakesAnApostrophe) {
  frmSearch& w = open();
  // The last-name box drops digits and the apostrophe and upper-cases letters: "de1la cr'uz9"
  // becomes "DELA CRUZ".
  typeInto(w, "txtSearch_0", "de1la cr'uz9");
  EXPECT_EQ(w.txtSearch[0]->text(), "DELA CRUZ");
  // The id box keeps digits and lower case but still loses the apostrophe: "t0'01" becomes "t001".
  typeInto(w, "txtSearch_2", "t0'01");
  EXPECT_EQ(w.txtSearch[2]->text(), "t001");
}

TEST_F(PatientList, TheLastNameBoxCapitalisesEveryAlphabet) {
  const struct {
    const char* typed;
    const char* shown;
  } names[] = {{"peña", "PEÑA"}, {"núñez2", "NÚÑEZ"}, {"müller-ç", "MÜLLER-Ç"}, {"дмитрий", "ДМИТРИЙ"}};
  frmSearch& w = open();
  // typeKeys sends to the focus widget, so the window is made active and the box focused before
  // each name.
  makeActive(w);
  for (const auto& name : names) {
    SCOPED_TRACE(name.typed);
    w.txtSearch[0]->clear();
    w.txtSearch[0]->setFocus();
    typeKeys(w, QString::fromUtf8(name.typed));
    EXPECT_EQ(w.txtSearch[0]->text(), QString::fromUtf8(name.shown));
  }
}

TEST_F(PatientList, EnteringABoxEmptiesTheOtherTwo) {
  frmSearch& w = open();
  w.activateWindow();
  // Focus-in reaches the boxes only in an active window, and clearing the other boxes hangs on
  // that focus change.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::mouseClick(w.txtSearch[0], Qt::LeftButton);
  typeInto(w, "txtSearch_0", "DELA");
  QTest::mouseClick(w.txtSearch[1], Qt::LeftButton);
  EXPECT_TRUE(w.txtSearch[0]->text().isEmpty());
  typeInto(w, "txtSearch_1", "H004");
  pressEnter(w, "txtSearch_1");
  EXPECT_EQ(column(w, frmSearch::kIdNumCol), QStringList({"T004"}));
}

TEST_F(PatientList, AnEmptyResultLeavesOneBlankRowThatFindsNoRecord) {
  frmSearch& w = open();
  typeInto(w, "txtSearch_2", "NOSUCH");
  pressEnter(w, "txtSearch_2");
  // Two rows: the headings and one blank row, with the grid left enabled so a click can report the
  // empty result.
  EXPECT_EQ(grid(w)->Rows(), 2);
  EXPECT_TRUE(grid(w)->isEnabled());
  clickRow(w, 1);
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last().text, "No records found.");
  EXPECT_EQ(ui::MessageBox::last().title, "Notification");
  EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Information);
}

TEST_F(PatientList, ASingleRowWithoutHospitalNumberLeavesTheGridDisabled) {
  // A blank hospital number makes a single-row result disable the grid, unlike the blank row of an
  // empty search.
  run("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, RoomID) "
      "VALUES ('T010', '', '2026-12-11 08:00:00', 'W-1')");
  frmSearch& w = open();
  typeInto(w, "txtSearch_2", "T010");
  pressEnter(w, "txtSearch_2");
  EXPECT_EQ(grid(w)->Rows(), 2);
  EXPECT_FALSE(grid(w)->isEnabled());
}

// ---- colours, note and counter -------------------------------------------------

TEST_F(PatientList, BilledRowsAreBlueCashBasisRowsRedAndRowsAlternate) {
  frmSearch& w = open();
  ui::FlexGrid* g = grid(w);
  // Rows that are neither billed nor cash basis keep the palette's text colour.
  const QColor text = g->palette().color(QPalette::Text);
  const QColor white(255, 255, 255), lightBlue(197, 226, 254);
  struct Case {
    const char* idNum;
    QColor fore;
  };
  const Case cases[] = {{"T003", frmSearch::kCashBasisColor},
                        {"T001", text},
                        {"T002", frmSearch::kBilledColor},  // billed wins over cash basis
                        {"T006B", text}};
  for (const Case& c : cases) {
    const int row = rowOf(w, c.idNum);
    for (int col = 1; col < g->Cols(); ++col) {
      EXPECT_EQ(g->CellForeColor(row, col), c.fore) << c.idNum << " column " << col;
      // Backgrounds alternate by grid row: T003 on row 1 is white, T001 on row 2 light blue.
      EXPECT_EQ(g->CellBackColor(row, col), row % 2 == 1 ? white : lightBlue) << c.idNum << " column " << col;
    }
  }
  // T002 shows "0" in the cash-basis column despite its flags, because a billed row no longer
  // counts as cash basis.
  EXPECT_EQ(g->TextMatrix(rowOf(w, "T002"), frmSearch::kCashBasisCol), "0");
  EXPECT_EQ(g->TextMatrix(rowOf(w, "T003"), frmSearch::kCashBasisCol), "1");
}

TEST_F(PatientList, TheCashBasisNoteShowsForTheCurrentCashBasisRowOnly) {
  frmSearch& w = open();
  auto* note = child<QLabel>(w, "lblLegend_1");
  clickRow(w, rowOf(w, "T003"));
  EXPECT_TRUE(note->isVisible());
  // Against the raw field, the label loses the trailing ", ".
  EXPECT_EQ(note->text(), "Cash Basis: NURSERY, PHARMACY");
  clickRow(w, rowOf(w, "T002"));
  EXPECT_FALSE(note->isVisible()) << "a billed row is no longer cash basis";
  clickRow(w, rowOf(w, "T001"));
  EXPECT_FALSE(note->isVisible());
}

TEST_F(PatientList, TheRecordCounterShowsTheRowAmongAllRows) {
  // Twenty more patients on W-1, ids U000 to U019, make 25 rows; the padding keeps each id three
  // digits wide.
  for (int i = 0; i < 20; ++i)
    admit(qPrintable(QStringLiteral("U%1").arg(i, 3, 10, QLatin1Char('0'))),
          qPrintable(QStringLiteral("HU%1").arg(i, 3, 10, QLatin1Char('0'))), "ZAMORA", "BABY", "X", "M", "W-1", "",
          "2026-12-11 08:00:00");
  frmSearch& w = open();
  ASSERT_EQ(grid(w)->Rows() - 1, 25);
  clickRow(w, 3);
  // The last-name order puts T004 on row 3, so the counter reads "3  out of  25", two spaces on
  // each side of "out of".
  EXPECT_EQ(child<QLabel>(w, "lblRecNum")->text(), "3  out of  25");
  EXPECT_EQ(gHospNum, "H004");
  EXPECT_EQ(gSelectedRow, 3);
}

// ---- choosing a patient -----------------------------------------------------------

TEST_F(PatientList, AClickMakesThePatientCurrentAndEnablesThePatientMenus) {
  frmSearch& w = open();
  // T003 has a company account, a kept room and a W-1 room, so one click exercises the company
  // name, room class and rate lookups and every patient menu.
  clickRow(w, rowOf(w, "T003"));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(gHospNum, "H003");
  EXPECT_EQ(gIdNum, "T003");
  EXPECT_EQ(gPatientRow, 1);
  EXPECT_EQ(gSelectedRow, 1);
  EXPECT_EQ(gPatientName, "AQUINO, BABY BOY REYES");
  EXPECT_EQ(gCompleteAddress, "AQUINO Street, Pasig");
  EXPECT_EQ(gRoomID, "W-1");
  EXPECT_EQ(gRoomClassID, "A");
  EXPECT_EQ(gRoomRate, "5000");
  EXPECT_EQ(gAdmissionDate, "12/10/2026 05:00:00 AM");
  EXPECT_EQ(gDischargeDate, "");
  EXPECT_EQ(gAccountNumber, "C0002");
  EXPECT_EQ(gAccountCompany, "BAYANIHAN SHIPPING LINES");
  EXPECT_EQ(gPatientSearch->Admission().IDNumber(), "T003");
  for (const char* link : {"lblProcedures_0", "lblProcedures_1", "lblProcedures_2"})
    EXPECT_TRUE(child<QPushButton>(w, link)->isEnabled()) << link;
  for (const char* name : {"mnuInquiry", "mnuRS", "mnuInfo", "mnuLedger", "mnuCrib", "mnuMaintained"})
    EXPECT_TRUE(menu(name)->isEnabled()) << name;
  // mnuNewBorn stays hidden in the station mode even after a click.
  EXPECT_FALSE(menu("mnuNewBorn")->isVisible());

  clickRow(w, rowOf(w, "T001"));
  // Clicking another row re-evaluates mnuMaintained from that row's kept-room record.
  EXPECT_FALSE(menu("mnuMaintained")->isEnabled()) << "no kept room";
}

TEST_F(PatientList, ThePersonalAccountRule) {
  struct Case {
    const char* idNum;
    const char* accountNumber;
    const char* company;
    const char* dischargeDate;
  };
  // A personal account is reported with the hospital number and "PERSONAL" whether the account
  // equals the hospital number or is blank.
  const Case cases[] = {
      {"T001", "H001", "PERSONAL", ""},                        // account number = hospital number
      {"T002", "H002", "PERSONAL", ""},                        // blank account number
      {"T003", "C0002", "BAYANIHAN SHIPPING LINES", ""},       // a company account
      {"T004", "H004", "PERSONAL", "12/12/2026 08:15:00 AM"},  // discharged today
  };
  frmSearch& w = open();
  for (const Case& c : cases) {
    clickRow(w, rowOf(w, c.idNum));
    EXPECT_EQ(gAccountNumber, c.accountNumber) << c.idNum;
    EXPECT_EQ(gAccountCompany, c.company) << c.idNum;
    EXPECT_EQ(gDischargeDate, c.dischargeDate) << c.idNum;
  }
}

TEST_F(PatientList, AddNewBornIsOfferedOnlyForAWomanInAllPatients) {
  frmSearch& w = open();
  // T002 is a woman, yet the station mode never shows the new-born item.
  clickRow(w, rowOf(w, "T002"));
  EXPECT_FALSE(menu("mnuNewBorn")->isVisible()) << "never in the station's own list";
  clickButton(w, "optSearchType_1");
  // T007, a woman, is only reachable in "All Patients", where the item appears.
  clickRow(w, rowOf(w, "T007"));
  EXPECT_TRUE(menu("mnuNewBorn")->isVisible());
  clickRow(w, rowOf(w, "T001"));
  EXPECT_FALSE(menu("mnuNewBorn")->isVisible());
}

TEST_F(PatientList, ASearchDisablesInquiryAndRequestStatusUntilTheNextClick) {
  frmSearch& w = open();
  clickRow(w, 1);
  ASSERT_TRUE(menu("mnuInquiry")->isEnabled());
  // A search disables Inquiry and RS only; the reloaded list then enters its first row again,
  // T003.
  clickButton(w, "Command2");
  EXPECT_FALSE(menu("mnuInquiry")->isEnabled());
  EXPECT_FALSE(menu("mnuRS")->isEnabled());
  EXPECT_TRUE(menu("mnuInfo")->isEnabled()) << "the other menus keep their state";
  EXPECT_EQ(gSelectedRow, 1);
  EXPECT_EQ(gHospNum, "H003") << "the focused list enters its first row";
}

TEST_F(PatientList, ClosingTheListDisablesThePatientMenus) {
  frmSearch& w = open();
  clickRow(w, rowOf(w, "T003"));
  // Unload turns off every patient menu, whatever state the click left them in.
  w.Unload();
  for (const char* name : {"mnuInquiry", "mnuMaintained", "mnuInfo", "mnuLedger", "mnuRS", "mnuCrib"})
    EXPECT_FALSE(menu(name)->isEnabled()) << name;
}

TEST_F(PatientList, AModeChangeForgetsTheCurrentRowAndReloads) {
  frmSearch& w = open();
  clickRow(w, rowOf(w, "T003"));
  clickButton(w, "optSearchType_1");
  // "All Patients" holds the six admissions, T005 excluded; the links go off because no row has
  // been clicked in the new list.
  EXPECT_EQ(column(w, frmSearch::kIdNumCol).size(), 6);
  EXPECT_FALSE(child<QPushButton>(w, "lblProcedures_0")->isEnabled());
  EXPECT_EQ(gHospNum, "H003") << "the reloaded list enters its first row";
}

TEST_F(PatientList, NoShownColumnIsCutAndTheCashBasisColumnsStayHidden) {
  // A longer id is renamed in both tables so the id column must widen to fit it.
  run("UPDATE PATIENT_DATA..tbPatient SET IdNum = '2612009B' WHERE IdNum = 'T001'");
  run("UPDATE PATIENT_DATA..tbPatient2 SET IdNum = '2612009B' WHERE IdNum = 'T001'");
  frmSearch& w = open();
  w.optSearchType[frmSearch::kAllPatients]->click();
  ui::FlexGrid* g = grid(w);
  ASSERT_TRUE(column(w, frmSearch::kIdNumCol).contains("2612009B"));
  for (int c = 1; c < g->Cols(); ++c) {
    if (c == frmSearch::kCashBasisCol || c == frmSearch::kCashNoteCol) {
      EXPECT_TRUE(g->isColumnHidden(c)) << "column " << c;
      continue;
    }
    EXPECT_FALSE(g->isColumnHidden(c)) << "column " << c;
    // neededWidth is the grid's own measure of what a column's text requires.
    EXPECT_GE(g->columnWidth(c), g->neededWidth(c)) << g->TextMatrix(0, c).toStdString();
  }
}

// Inside the main window the list opens wide enough for its columns and
// stays whole in the window's area as that area shrinks and grows again.
TEST_F(PatientList, InTheMainWindowTheListShowsItsColumnsAndFollowsTheArea) {
  // The area is owned by the main window once set as its central widget.
  auto* area = new QMdiArea;
  main_->setCentralWidget(area);
  main_->resize(1600, 700);  // room for every column
  main_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
  // The form must learn of the area before open(), so it opens as a subwindow.
  ui::Forms::setMdiArea(area);
  frmSearch& w = open();
  QMdiSubWindow* sub = w.subWindow();
  ASSERT_NE(sub, nullptr);
  // Sums only visible columns, so the hidden cash-basis columns do not count.
  const auto columns = [&] {
    int width = 0;
    for (int c = 0; c < grid(w)->columnCount(); ++c)
      if (!grid(w)->isColumnHidden(c)) width += grid(w)->columnWidth(c);
    return width;
  };
  const auto check = [&](const char* when, bool allColumns) {
    SCOPED_TRACE(when);
    QApplication::processEvents();
    EXPECT_TRUE(area->viewport()->rect().contains(sub->geometry()))
        << "the list lies inside the area: " << sub->geometry().width() << "x" << sub->geometry().height() << " in "
        << area->viewport()->width() << "x" << area->viewport()->height();
    if (allColumns) {
      EXPECT_GE(grid(w)->viewport()->width(), columns()) << "every column in sight";
    }
  };
  check("opened", true);
  main_->resize(1000, 700);
  // At 1000 pixels the columns need not all fit; the subwindow must still stay inside the area.
  check("the main window made narrower", false);
  main_->resize(1600, 700);
  check("and wider again", true);
}

// ---- opening the chart ----------------------------------------------------------

// The nurse's way in without the mouse: the mode by the arrows, a name typed
// and Enter, the arrows to the patient, Enter to open the chart.
TEST_F(PatientList, APatientsChartOpensByKeysAlone) {
  frmSearch& w = open();
  makeActive(w);
  tabTo(w, "optSearchType_0");
  // Moving to the second radio button switches mode and reloads the list.
  press(w, Qt::Key_Down);  // "All Patients": the list reloads and the last-name box takes the focus
  EXPECT_TRUE(w.optSearchType[frmSearch::kAllPatients]->isChecked());
  EXPECT_EQ(focusName(w), "txtSearch_0");
  typeKeys(w, "r");
  // "r" in "All Patients" matches at least two last names, which the size check guards before
  // using found[1].
  press(w, Qt::Key_Return);
  EXPECT_EQ(focusName(w), "MSHFlexList") << "the search puts the nurse on its first patient";
  const QStringList found = column(w, frmSearch::kIdNumCol);
  ASSERT_GE(found.size(), 2);
  EXPECT_EQ(grid(w)->Row(), 1);
  press(w, Qt::Key_Down);
  EXPECT_EQ(gIdNum, found[1]) << "the arrows make the row current";
  // Enter on the grid opens the chart on the orders tab.
  press(w, Qt::Key_Return);
  frmFinal* chart = loadedChart();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(child<QLineEdit>(*chart, "txtId")->text(), found[1]);
  EXPECT_EQ(child<QTabWidget>(*chart, "tabSSTab1")->currentIndex(), frmFinal::kOrders);
}

TEST_F(PatientList, ADoubleClickOpensTheChartOfThatPatientWithItsBanner) {
  // The VIP flag on the extension record puts the tag into the chart's caption after ten spaces.
  run("UPDATE PATIENT_DATA..tbPatient2 SET VIP = 1 WHERE IdNum = 'T003'");
  frmSearch& w = open();
  doubleClickRow(w, rowOf(w, "T003"));
  frmFinal* chart = loadedChart();
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->isVisible());
  EXPECT_EQ(child<QLineEdit>(*chart, "txtPno")->text(), "H003");
  EXPECT_EQ(child<QLineEdit>(*chart, "txtId")->text(), "T003");
  EXPECT_EQ(child<QTabWidget>(*chart, "tabSSTab1")->currentIndex(), frmFinal::kOrders);
  EXPECT_EQ(child<QLineEdit>(*chart, "txtPatient")->text(), "AQUINO, BABY BOY REYES");
  EXPECT_EQ(chart->Caption(), "Clinical Procedure" + QString(10, ' ') + "( Patient is Tag As VIP PATIENT )");
  // Opening by double click sets every reload flag, so each chart tab loads on its first view.
  EXPECT_EQ(reloadFlags(), std::vector<bool>(12, true));
  EXPECT_EQ(gIdNum, "T003");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(PatientList, TheLinksOpenTheChartOnTheirTab) {
  struct Case {
    const char* link;
    int tab;
    bool* viewedFlag;  // cleared by viewing the tab
  };
  // The orders link has no flag to check; the other two expect their tab's flag cleared once that
  // tab is shown.
  const Case cases[] = {{"lblProcedures_0", frmFinal::kOrders, nullptr},
                        {"lblProcedures_1", frmFinal::kResults, &gReloadXray},
                        {"lblProcedures_2", frmFinal::kClinicalHistory, &gReloadClinicalHistory}};
  frmSearch& w = open();
  clickRow(w, rowOf(w, "T001"));
  for (const Case& c : cases) {
    // Closing any chart first makes each link open a fresh one.
    if (frmFinal* old = ui::Forms::find<frmFinal>()) old->Unload();
    clickButton(w, c.link);
    frmFinal* chart = loadedChart();
    ASSERT_NE(chart, nullptr) << c.link;
    EXPECT_EQ(child<QLineEdit>(*chart, "txtId")->text(), "T001") << c.link;
    EXPECT_EQ(child<QTabWidget>(*chart, "tabSSTab1")->currentIndex(), c.tab) << c.link;
    if (c.viewedFlag) {
      EXPECT_FALSE(*c.viewedFlag) << c.link;
      *c.viewedFlag = true;
    }
    std::vector<bool> expected(12, true);
    expected[10] = expected[11] = false;  // the links leave the schedule and the neurology results alone
    EXPECT_EQ(reloadFlags(), expected) << c.link << ": every other tab loads on its first view";
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(PatientList, EnterOnARowWhoseAdmissionIsGoneSaysSoAndStillOpensTheChart) {
  frmSearch& w = open();
  clickRow(w, rowOf(w, "T001"));
  // The admission disappears after the click, so Enter looks up a record that no longer exists.
  run("DELETE FROM PATIENT_DATA..tbPatient WHERE IdNum = 'T001'");
  QTest::keyClick(grid(w), Qt::Key_Return);
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last().text, "No records found.");
  // The lookup failure is reported, yet the chart still opens for the row's id.
  frmFinal* chart = loadedChart();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(child<QLineEdit>(*chart, "txtId")->text(), "T001");
}

TEST_F(PatientList, LeavingTheChartDisablesTheLinks) {
  frmSearch& w = open();
  doubleClickRow(w, rowOf(w, "T001"));
  frmFinal* chart = loadedChart();
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(w.lblProcedures[0]->isEnabled());
  // Exiting the chart must both close it and disable the three links on the list.
  clickButton(*chart, "cmdExit");
  EXPECT_EQ(ui::Forms::find<frmFinal>(), nullptr);
  for (QPushButton* link : w.lblProcedures) EXPECT_FALSE(link->isEnabled());
}

TEST_F(PatientList, APendingRoomTransferKeepsTheChartClosedWhenTheStationSaysSo) {
  // A pending ('P') transfer request is what blocks T001.
  run("INSERT INTO STATION..tbRoomTransferRequest (IDNUM, RoomID, recordstatus) VALUES ('T001', 'W-2', 'P')");
  setRoomTransferNotice(true);
  frmSearch& w = open();
  const int row = rowOf(w, "T001");
  clickRow(w, row);
  EXPECT_FALSE(menu("mnuInquiry")->isEnabled());
  const QString refusal =
      "Patient has a pending request for room transfer.\r\n\r\nPlease call Admitting department to process or "
      "cancel it.";

  // The double click, the X-ray link and the right click each meet the same refusal: three
  // messages and no chart.
  doubleClickRow(w, row);
  clickButton(w, "lblProcedures_1");
  QTest::mouseClick(grid(w)->viewport(), Qt::RightButton, {}, cellCenter(grid(w), row));
  ASSERT_EQ(ui::MessageBox::shown().size(), 3);
  for (const ui::ShownMessage& m : ui::MessageBox::shown()) {
    EXPECT_EQ(m.text, refusal);
    EXPECT_EQ(m.icon, ui::Icon::Information);
  }
  EXPECT_EQ(ui::Forms::find<frmFinal>(), nullptr);
  // The right click does not pop up the inquiry menu while the refusal stands.
  EXPECT_FALSE(main_->findChild<QMenu*>("mnuInquiry")->isVisible());

  // T003 has no request, so its click enables Inquiry again.
  clickRow(w, rowOf(w, "T003"));
  EXPECT_TRUE(menu("mnuInquiry")->isEnabled()) << "only the patient waiting for a transfer";
}

TEST_F(PatientList, WithoutTheStationSwitchNoTransferIsLookedUp) {
  setRoomTransferNotice(false);
  // Any lookup would now fail and show an error.
  run("DROP TABLE STATION.tbRoomTransferRequest");
  frmSearch& w = open();
  clickRow(w, rowOf(w, "T001"));
  EXPECT_TRUE(menu("mnuInquiry")->isEnabled());
  doubleClickRow(w, rowOf(w, "T001"));
  EXPECT_NE(loadedChart(), nullptr);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(PatientList, ARightClickOffersTheInquiryMenu) {
  frmSearch& w = open();
  QMenu* inquiry = main_->findChild<QMenu*>("mnuInquiry");
  QTest::mouseClick(grid(w)->viewport(), Qt::RightButton, {}, cellCenter(grid(w), 1));
  EXPECT_TRUE(inquiry->isVisible());
  // Hidden again so the popup does not stay open past the test.
  inquiry->hide();
}

// ---- failures ------------------------------------------------------------------------

TEST_F(PatientList, AFailingListIsReportedAndTheWindowStays) {
  frmSearch& w = open();
  // Arms the connection to fail a statement, so the next reload reports an error.
  conn().failStatement(1);
  clickButton(w, "Command2");
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("\r\n\r\nPlease notify your IT department."));
  // The grid's painting, switched off during a reload, must be back on after the failure.
  EXPECT_TRUE(grid(w)->updatesEnabled()) << "painting is switched back on";
  // The same button works again, so the failure left the form usable.
  clickButton(w, "Command2");
  EXPECT_EQ(column(w, frmSearch::kIdNumCol), kStationList);
}

TEST_F(PatientList, AFailingClickIsReported) {
  frmSearch& w = open();
  // With no search component a click must report it rather than crash, and the form stays
  // registered.
  gPatientSearch.reset();
  clickRow(w, 1);
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last().text,
            "The patient search component is not available.\r\n\r\nPlease notify your IT department.");
  EXPECT_EQ(ui::Forms::find<frmSearch>(), &w);
}

// ---- the demo ward ---------------------------------------------------------------------

class DemoWard : public HospitalTest {};

TEST_F(DemoWard, ShowsEveryColourAndCheck) {
  // DemoWard seeds nothing of its own; the test reads the ward the database already holds and only
  // connects the search component first.
  gPatientSearch = std::make_unique<clsPatientSearch>();
  gPatientSearch->InitConnection(&conn(), gMTSServerName);
  // The form is fetched but never shown; its grid is read directly.
  frmSearch& w = ui::Forms::get<frmSearch>();
  ui::FlexGrid* g = w.MSHFlexList;
  QHash<QString, int> rows;
  // Maps each listed id to its grid row, so the colours can be checked by id.
  for (int r = 1; r < g->Rows(); ++r) rows.insert(g->TextMatrix(r, frmSearch::kIdNumCol), r);
  ASSERT_TRUE(rows.contains("2612008") && rows.contains("2612011") && rows.contains("2612010") &&
              rows.contains("2612009B"));
  EXPECT_EQ(g->CellForeColor(rows["2612008"], 1), frmSearch::kBilledColor);
  EXPECT_EQ(g->CellForeColor(rows["2612011"], 1), frmSearch::kCashBasisColor);
  EXPECT_TRUE(IsCashBasisAccount("2612011"));
  EXPECT_TRUE(HasMaintainedRoom("2612011"));
  EXPECT_TRUE(HasPendingRoomTransfer("2612011"));
  EXPECT_TRUE(HasDischargeNotice("2612010"));
  // The second argument picks a department: a clear date exists for DT but not for PH.
  EXPECT_TRUE(GetDepartmentClearDate("2612010", "DT"));
  EXPECT_FALSE(GetDepartmentClearDate("2612010", "PH"));
  EXPECT_TRUE(IsSeniorPatient("2612013"));
  EXPECT_EQ(GetAdmissionPackage("2612009B", "O"), "NEWBORN HEARING SCREENING PACKAGE");
  // A senior patient in the database need not be in the station's list.
  EXPECT_FALSE(rows.contains("2612013")) << "the medical ward's patient is not the station's";
}

}  // namespace
