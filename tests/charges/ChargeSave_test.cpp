// The charge window's Save: the records each kind of row leaves under one
// slip number, every refusal before anything is written, the question for
// rows that are not complete, the whole save in one transaction (a fault
// anywhere stores nothing and the window keeps its rows), workstations
// saving at once, the slip's own print lines and the reprint that stages
// them again.
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>

#include "ChargeWindowTest.h"
#include "charges/ChargeGlobals.h"
#include "charges/ChargeSave.h"
#include "charges/DuplicateItems.h"
#include "charges/frmListPackage.h"
#include "charges/modChargeSaveQueries.h"
#include "core/MainMenu.h"
#include "core/clsParameters.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/ReportTest.h"
#include "reports/frmReportViewer.h"
#include "support/AtOnce.h"
#include "support/ChargeLines.h"
#include "support/FaultSweep.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"

namespace {

using namespace charges_test;

// Every slip number the save hands out ends in this one character, so each slip check here is a
// "C" prefix plus this suffix.
const QString kSlipEnd = QString(QChar(0x00D1));
// The demo's counter is 1001 and C1001Ñ and C1002Ñ are used already.
const QString kFirstSlip = QStringLiteral("C1003") + QChar(0x00D1);

// A row as the lookups leave it in the grid.
using Row = ChargeLine;

// Cells run in the ChargeLine order: department, code, description, quantity, unit price, amount
// and so on. This medicine is the only row with a dosage ("OD"), and the save copies it into the
// stock card's DosageID. Its amount is 2 x 95 = 190.
const Row kMedicine{"PH", "M0001", "VITAMIN K 1MG/0.5ML AMPULE", "2", "95", "190", "20", "", "", "", "OD"};
// A stock row like the medicine, so it leaves a stock card record, here under RevenueID "CS".
const Row kSupply{"CS", "S0002", "COTTON BALLS", "1", "35", "35", "21"};
// The plain complete row that most cases use; its print line reads "NC001 1 850 NURSERY CARE PER
// DAY".
const Row kService{"NC", "NC001", "NURSERY CARE PER DAY", "1", "850", "850"};
const Row kDoctorsFee{"PF", "D002", "NEWBORN EXAMINATION", "1", "1500", "1500"};
// The tank item with pressure flag "0": the save opens a tank for it but writes no monitoring row.
const Row kTank{"OX", "OX001", "OXYGEN PER HOUR", "1", "80", "80", "", "0"};
// Flag "1" and tank "T-7" mark a pressure-read line; its amount is 5 x 80 = 400, and it adds a
// monitoring row to the open tank.
const Row kPressureOxygen{"OX", "OX001", "OXYGEN PER HOUR", "5", "80", "400", "", "1", "T-7"};
// The apostrophe in the description must reach the print line unchanged; the per-kind case checks
// this through printLines.
const Row kMeal{"NR", "NR002", "WATCHER'S MEAL", "1", "150", "150"};

// The main window's next-number label, as the save refreshes it.
struct NextNumberShown : MainMenu {
  QAction* Command(const QString&) const override { return nullptr; }
  void HideProgress() override {}
  void ShowNextChargeSlip(const QString& counter) override { shown = counter; }
  // Empty until the save reports a counter; afterwards it holds the last value passed.
  QString shown;
};

// ReportSurroundings supplies the report set-up, so saves that print a slip have their templates
// and viewer.
class ChargeSave : public ChargeWindow, protected ReportSurroundings {
 protected:
  // The base window goes first, then the reports. Printing is off by default so most saves open no
  // report, and tanks open and close with OX001 as the tank item, so kTank and kPressureOxygen
  // open a tank.
  void SetUp() override {
    ChargeWindow::SetUp();
    setUpReports();
    gStationID = QStringLiteral("TAVO");
    hospital("IsPrintChargeSlip", 0);
    hospital("isallowopenclosetank", 1);
    setup("TAVOOXTankItemCode", "OX001");
    setup("OnlyShowPackageCSlip", "0");
  }
  // Report viewers left open by printing saves are unloaded before the window fixture and the
  // reports are torn down.
  void TearDown() override {
    for (QWidget* w : ui::Forms::loaded())
      if (auto* v = qobject_cast<frmReportViewer*>(w)) v->Unload();
    ChargeWindow::TearDown();
    tearDownReports();
  }

  // The grid grows when row r is past its end, so a list longer than the grid still fits. The two
  // fixed values go to chargeLineCells for every row.
  static void put(frmCharge& w, int r, const Row& row) {
    if (w.mshflexEntry->Rows() <= r) w.mshflexEntry->setRows(r + 1);
    putChargeCells(*w.mshflexEntry, r, chargeLineCells(row, "2000", "1500"));
  }
  // List item i goes to grid row i + 1; row 0 is left as it is.
  static void rows(frmCharge& w, const std::vector<Row>& list) {
    for (int i = 0; i < int(list.size()); ++i) put(w, i + 1, list[size_t(i)]);
  }
  static QStringList codes(frmCharge& w) { return gridItemCodes(*w.mshflexEntry); }
  static void save(frmCharge& w) { saveConfirmed(w); }
  // The table and column names are formatted into the SQL text and only the slip is bound, so
  // callers pass literal names only.
  int count(const char* table, const char* slipColumn, const QString& slip) {
    return int(conn()
                   .query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                              .arg(QLatin1String(table), QLatin1String(slipColumn)),
                          {slip})
                   .at(0, 0)
                   .toInt());
  }
  // Each staged line becomes "item quantity amount description", in PrintID order. ShortNumber
  // writes 1.0 as "1", which gives lines such as "NC001 1 850 NURSERY CARE PER DAY". The
  // description is last, so section(' ', 3) returns all of it, spaces included.
  QStringList printLines(const QString& slip) {
    const db::Recordset rs = conn().query(
        "SELECT ItemID, Quantity, Amount, Description FROM STATION..tbNURChargePrint WHERE SlipNumber = ? "
        "ORDER BY PrintID",
        {slip});
    QStringList out;
    for (int r = 0; r < rs.RecordCount(); ++r)
      out << rs.at(r, 0).toString() + " " + ShortNumber(rs.at(r, 1).toDouble()) + " " +
                 ShortNumber(rs.at(r, 2).toDouble()) + " " + rs.at(r, 3).toString();
    return out;
  }
  // Reads the first row of the slip counter table as the next number.
  qint64 counter() { return conn().query("SELECT Chargeslip FROM STATION..tbNURChargeSlip").at(0, 0).toInt(); }
};

// ---- the records of each kind of row -----------------------------------------------

TEST_F(ChargeSave, EachKindOfRowLeavesItsRecordsUnderTheSlip) {
  struct Case {
    const char* name;
    Row row;
    const char* admission;
    // stock card, ward log, daily bill, out-patients' bill, print lines,
    // open tanks, monitoring rows
    std::array<int, 7> records;
  } cases[] = {
      {"medicine", kMedicine, kOtherAdmission, {1, 0, 0, 0, 1, 0, 0}},
      {"supply", kSupply, kOtherAdmission, {1, 0, 0, 0, 1, 0, 0}},
      {"service", kService, kOtherAdmission, {0, 1, 1, 0, 1, 0, 0}},
      {"doctor's fee", kDoctorsFee, kOtherAdmission, {0, 1, 1, 0, 1, 0, 0}},
      {"tank", kTank, kOtherAdmission, {0, 1, 1, 0, 1, 1, 0}},
      {"pressure-read oxygen of the tank item", kPressureOxygen, kOtherAdmission, {0, 1, 1, 0, 1, 1, 1}},
      {"meal named with an apostrophe", kMeal, kOtherAdmission, {0, 1, 1, 0, 1, 0, 0}},
      {"out-patient's service", kService, demo::kOutPatientVisit, {0, 1, 0, 1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every tank is closed first, so a tank opened by an earlier case does not refuse the next
    // case's tank row.
    conn().execute("UPDATE STATION..tbOpenCloseTank SET Status = 0");
    ui::MessageBox::clearShown();
    frmCharge& w = openCharges();
    // The admission is typed into the window itself, so the out-patient case posts under the
    // visit's number.
    w.txtId->setText(QString::fromLatin1(c.admission));
    put(w, 1, c.row);
    const qint64 before = counter();
    save(w);
    // The newest print line belongs to this save, because each saved row stages one.
    const QString slip = conn()
                             .query("SELECT SlipNumber FROM STATION..tbNURChargePrint ORDER BY PrintID DESC LIMIT 1")
                             .at(0, 0)
                             .toString();
    ASSERT_TRUE(slip.startsWith("C") && slip.endsWith(kSlipEnd)) << slip.toStdString();
    // These counts follow Case::records, so the comparison below is one array against another.
    const std::array<int, 7> records = {
        count("INVENTORY..tbInvStockCard", "RefNum", slip),
        count("STATION..tbNurseLogBook", "ReferenceNum", slip),
        count("BILLING..tbBillDailyBill", "RefNum", slip),
        count("BILLING..tbBillOPDailyOut", "RefNum", slip),
        count("STATION..tbNURChargePrint", "SlipNumber", slip),
        int(conn()
                .query("SELECT COUNT(*) FROM STATION..tbOpenCloseTank WHERE RefNum = ? AND Status = 1", {slip})
                .at(0, 0)
                .toInt()),
        count("STATION..tbOxygenMonitoring", "RefNum", slip)};
    EXPECT_EQ(records, c.records);
    EXPECT_GT(counter(), before);
    // Field 3 onward of the first print line is the description, checked against the row it came
    // from.
    EXPECT_EQ(printLines(slip).value(0).section(' ', 3), QString::fromUtf8(c.row.description));
    // After a save the grid holds one empty row again.
    EXPECT_EQ(codes(w), QStringList{""}) << "the grid is empty again";
    // The save leaves no slip number taken and Save enabled, so the next save can start.
    EXPECT_FALSE(gSlipNumberTaken);
    EXPECT_TRUE(w.Command1[frmCharge::kSave]->isEnabled());
    w.Unload();
  }
}

// One save of every kind of row: one number, one time on every record,
// the slip with every line, the tank open, the next number shown.
TEST_F(ChargeSave, OneSaveOfEveryKindPrintsOneSlipWithEveryLine) {
  // Printing is on and pre-printed forms allowed, so the save ends with the form question.
  hospital("IsPrintChargeSlip", 1);
  ward("TAVONoPreprinted", 0);
  NextNumberShown mainWindow;
  // The main window is removed right after the click, so no later test sees it.
  setMainMenu(&mainWindow);
  frmCharge& w = openCharges();
  rows(w, {kMedicine, kSupply, kService, kDoctorsFee, kPressureOxygen, kMeal});
  // Answers are used in the order the save asks: confirmation Yes, re-validation as NURSE, OK to
  // the tank box, then Yes to the pre-printed form.
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueRevalidationAs("NURSE");
  ui::MessageBox::setNextAnswer(ui::Answer::OK);   // the tank opened
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);  // the pre-printed form
  clickButton(w, "Command1_0");
  setMainMenu(nullptr);
  // The counter starts at 1001 and C1001 and C1002 are taken, so the save skips both, takes C1003
  // and shows 1004.
  EXPECT_EQ(mainWindow.shown, "1004");
  EXPECT_TRUE(boxShown("Oxygen tank successfully opened."));
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"Print Charge Slip! [YES] Preprinted Form [NO] Blank Paper",
                                                      "Confirmation", ui::Icon::Information, ui::Buttons::YesNo, 2}));
  EXPECT_EQ(printLines(kFirstSlip).size(), 6);
  EXPECT_EQ(counter(), 1004) << "the used numbers passed over for good";
  // UNION drops equal times, so one record across the three tables means every record carries the
  // same time.
  const db::Recordset times = conn().query(
      "SELECT TransDate FROM STATION..tbNurseLogBook WHERE ReferenceNum = ? UNION "
      "SELECT TransDate FROM INVENTORY..tbInvStockCard WHERE RefNum = ? UNION "
      "SELECT TransDate FROM BILLING..tbBillDailyBill WHERE RefNum = ?",
      {kFirstSlip, kFirstSlip, kFirstSlip});
  EXPECT_EQ(times.RecordCount(), 1) << "one server time for the whole save";
  const db::Recordset stock = conn().query(
      "SELECT Quantity, RevenueID, DosageID FROM INVENTORY..tbInvStockCard WHERE RefNum = ? ORDER BY SequenceNumber",
      {kFirstSlip});
  ASSERT_EQ(stock.RecordCount(), 2);
  // A medicine issue is stored as a negative quantity: 2 issued shows as -2. Rows are ordered by
  // SequenceNumber, so the supply comes second.
  EXPECT_EQ(stock.at(0, 0).toDouble(), -2);
  EXPECT_EQ(stock.at(0, 1).toString(), "PH");
  EXPECT_EQ(stock.at(0, 2).toString(), "OD");
  EXPECT_EQ(stock.at(1, 1).toString(), "CS");

  ASSERT_TRUE(gReport);
  // Yes to the form question selects the Charge_Slip_New template.
  EXPECT_TRUE(gReport->fileName().contains("Charge_Slip_New"));
  EXPECT_EQ(gReport->valueText(0), kFirstSlip);
  // Value 13 is the re-validated user's name with the "(NURSE) " prefix.
  EXPECT_EQ(gReport->valueText(13), "(NURSE) " + gValidatedUserName);
  EXPECT_EQ(gReport->valueText(15), "ORIGINAL COPY");
  EXPECT_EQ(gReport->valueText(8), gReport->valueText(9));
  // The rendered slip must hold every row's description and the slip number.
  const QString text = gReport->document(conn()).text();
  for (const Row& r : {kMedicine, kSupply, kService, kDoctorsFee, kPressureOxygen, kMeal})
    EXPECT_TRUE(text.contains(QString::fromUtf8(r.description))) << r.description;
  EXPECT_TRUE(text.contains(kFirstSlip));
}

// ---- refusals --------------------------------------------------------------------

TEST_F(ChargeSave, EveryRefusalComesBeforeAnythingIsWritten) {
  // Shared by the two cases that have nothing to save.
  const QString blank = QStringLiteral("Can't save a blank data. Please enter charges first.");
  Row medicineWithoutDosage = kMedicine;
  medicineWithoutDosage.dosage = "";
  Row longerDescription = kService;
  longerDescription.description = "NURSERY CARE PER DAY, ISOLATION";
  Row noQuantity = kSupply;
  noQuantity.qty = "";
  // A row with only a department set; the rest are blank.
  Row onlyDepartment;
  onlyDepartment.dept = "NC";
  struct Case {
    const char* name;
    std::vector<Row> rows;
    // Queued in order before Save is clicked; an empty list means the refusal comes before the
    // confirmation.
    std::vector<ui::Answer> answers;  // the confirmation's
    bool revalidates;
    QString message;
  } cases[] = {
      {"a blank grid", {Row{}}, {}, false, blank},
      {"departments without descriptions", {onlyDepartment, onlyDepartment}, {}, false, blank},
      {"a description without quantity",
       {kService, noQuantity},
       {},
       false,
       "Please enter quantity to request for COTTON BALLS."},
      {"the same code with a longer description",
       {kService, longerDescription},
       {},
       false,
       "Please double-check list for duplicate items."},
      {"No to the confirmation",
       {kService},
       {ui::Answer::No},
       false,
       "Please verify that the items entered are true and correct. \n\rDo you want to proceed in saving these "
       "charges?"},
      {"a pharmacy row without its dosage below a complete row",
       {kService, medicineWithoutDosage},
       {ui::Answer::Yes},
       true,
       "DOSAGE ID for VITAMIN K 1MG/0.5ML AMPULE is empty. The system can't process the specified item."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::MessageBox::clearShown();
    frmCharge& w = openCharges();
    rows(w, c.rows);
    // Taken before the click, so any write, the counter included, breaks the match below.
    const QStringList before = snapshotDatabase(conn());
    const QStringList grid = codes(w);
    for (ui::Answer a : c.answers) ui::MessageBox::setNextAnswer(a);
    // Re-validation is queued only where the refusal comes after the confirmation, as the missing
    // dosage does.
    if (c.revalidates) queueRevalidationAs("NURSE");
    clickButton(w, "Command1_0");
    EXPECT_EQ(ui::MessageBox::last().text, c.message);
    EXPECT_EQ(snapshotDatabase(conn()), before) << "nothing stored, the counter as it was";
    EXPECT_EQ(codes(w), grid) << "the rows stay";
    EXPECT_FALSE(gSlipNumberTaken);
    EXPECT_TRUE(w.Command1[frmCharge::kSave]->isEnabled());
    w.Unload();
  }
}

// A tank another workstation opened after the row was entered: checked
// again inside the save, which then stores nothing.
TEST_F(ChargeSave, ATankOpenedMeanwhileStopsTheWholeSave) {
  frmCharge& w = openCharges();
  rows(w, {kService, kTank});
  // Inserted after the rows are put, so no check made while the rows were entered could see it;
  // only a check inside the save finds it.
  conn().execute(
      "INSERT INTO STATION..tbOpenCloseTank (StationID, IDNum, ItemID, RefNum, Status) "
      "VALUES ('TAVO', ?, 'OX001', 'C0999', 1)",
      {kOtherAdmission});
  const QStringList before = snapshotDatabase(conn());
  save(w);
  // The refusal comes as a critical box with OK only.
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"Sorry, patient still has an open oxygen tank.", "Warning",
                                                      ui::Icon::Critical, ui::Buttons::OKOnly, 1}));
  // The snapshot still holds the inserted tank, so equality means the save added and changed
  // nothing.
  EXPECT_EQ(snapshotDatabase(conn()), before);
  EXPECT_EQ(codes(w), (QStringList{"NC001", "OX001"}));
  EXPECT_FALSE(gSlipNumberTaken);
  EXPECT_TRUE(w.Command1[frmCharge::kSave]->isEnabled());
}

// A row holding an item that is not complete (a package item of amount 0)
// is named: Yes posts the others and keeps it, No stores nothing.
TEST_F(ChargeSave, IncompleteRowsAreNamedAndTheNurseDecides) {
  // Amount "0" with no price, inside package NBP2: the incomplete item the save names.
  const Row hearing{"NC", "NC004", "HEARING SCREENING", "1", "", "0", "", "", "", "NBP2"};
  const QString question = QStringLiteral(
      "These charges are incomplete and will not be posted: HEARING SCREENING.\r\n"
      "Do you want to post the complete charges?");
  {
    SCOPED_TRACE("No");
    frmCharge& w = openCharges();
    rows(w, {kService, hearing});
    const QStringList before = snapshotDatabase(conn());
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    clickButton(w, "Command1_0");
    // No leaves the database as it was and keeps both rows.
    EXPECT_EQ(ui::MessageBox::last().text, question);
    EXPECT_EQ(snapshotDatabase(conn()), before);
    EXPECT_EQ(codes(w), (QStringList{"NC001", "NC004"}));
    w.Unload();
  }
  {
    SCOPED_TRACE("Yes");
    ui::MessageBox::clearShown();
    frmCharge& w = openCharges();
    // The incomplete row goes first here, so a refusal on it could not hide the complete row's
    // posting.
    rows(w, {hearing, kService});
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    save(w);
    EXPECT_EQ(ui::MessageBox::shown().at(0).text, question);
    EXPECT_EQ(printLines(kFirstSlip), QStringList{"NC001 1 850 NURSERY CARE PER DAY"});
    // After the save only the incomplete row is left, with its package code.
    EXPECT_EQ(codes(w), QStringList{"NC004"}) << "the incomplete row stays for the nurse";
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, C::PackageCode), "NBP2");
    w.Unload();
  }
  {
    SCOPED_TRACE("nothing complete");
    ui::MessageBox::clearShown();
    frmCharge& w = openCharges();
    rows(w, {hearing});
    const QStringList before = snapshotDatabase(conn());
    // With nothing complete there is no question, only a refusal that names the item.
    clickButton(w, "Command1_0");
    EXPECT_EQ(ui::MessageBox::last().text, "No charge is complete. Please check the amount of HEARING SCREENING.");
    EXPECT_EQ(snapshotDatabase(conn()), before);
  }
}

// ---- one transaction ----------------------------------------------------------------

TEST_F(ChargeSave, AFaultAnywhereStoresNothingAndTheWindowKeepsItsRows) {
  // Pre-printed forms are suppressed, so the run asks no form question.
  ward("TAVONoPreprinted", 1);
  hospital("isAllowEditAmount", 1);
  // The supervisor-approved fee adds a log record and the packaged supply tags its stock issue, so
  // the sweep covers both writes.
  Row approved = kDoctorsFee;
  approved.psiOrApprover = "SUPER";
  Row packaged = kSupply;
  packaged.package = "NBP2";
  frmCharge& w = openCharges();
  rows(w, {kMedicine, packaged, approved, kPressureOxygen});
  const QStringList grid = codes(w);
  // The first callback holds what must be true after any run that stores nothing: rows kept, no
  // slip taken, Save enabled. The second reports whether the tank-opened box was shown.
  const SaveSweep sweep = sweepConfirmedSave(
      conn(), w, "Command1_0",
      [&] {
        EXPECT_EQ(codes(w), grid);
        EXPECT_FALSE(gSlipNumberTaken);
        EXPECT_TRUE(w.Command1[frmCharge::kSave]->isEnabled());
      },
      [] { return boxShown(QStringLiteral("Oxygen tank successfully opened.")); });
  ui::MessageBox::clearShown();  // the complete run leaves the re-validation's spare answer
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  // More than ten statements are run, so the sweep covers many points in the save.
  EXPECT_GT(sweep.result.statements, 10);
  EXPECT_EQ(count("INVENTORY..tbInvStockCard", "PackageID", "NBP2"), 1) << "the complete run: the stock issue tagged";
  EXPECT_EQ(count("STATION..tbNURSupervisorTransaction", "SupervisorID", "SUPER"), 1);
}

// The slip cannot be printed (its template is missing): the posting
// stands, the grid is cleared, and the nurse is told.
TEST_F(ChargeSave, AnErrorAfterTheCommitLeavesThePostingAndTheClearedGrid) {
  hospital("IsPrintChargeSlip", 1);
  ward("TAVONoPreprinted", 1);
  // An empty temporary folder as the program folder means the report template cannot be found.
  QTemporaryDir noReports;
  reports::setProgramFolder(noReports.path());
  frmCharge& w = openCharges();
  rows(w, {kService});
  save(w);
  // With pre-printed forms suppressed the blank-form template is used, and the error names it.
  EXPECT_TRUE(ui::MessageBox::last().text.contains("Charge_Slip_BlankForm.RPT")) << lastText().toStdString();
  // The posting was committed before the print failed, so its lines and log record stay and the
  // grid is cleared.
  EXPECT_EQ(printLines(kFirstSlip), QStringList{"NC001 1 850 NURSERY CARE PER DAY"});
  EXPECT_EQ(count("STATION..tbNurseLogBook", "ReferenceNum", kFirstSlip), 1);
  EXPECT_EQ(codes(w), QStringList{""});
  EXPECT_TRUE(w.Command1[frmCharge::kSave]->isEnabled());
}

// The posting procedure as the receivables call it too: their patient
// type and department are stored as sent; a quantity that is no number is
// refused with the server's message and leaves nothing.
TEST_F(ChargeSave, ThePostingProcedureTakesTheReceivablesValuesAndRefusesNonNumbers) {
  hospitaldb::PostedCharge charge;
  charge.hospNum = "26-0001";
  charge.idNum = kOtherAdmission;
  charge.itemId = "NC001";
  charge.amount = "850";
  charge.quantity = "1";
  // Sent as month/day/year text; the log stores it as a date-time.
  charge.transDate = "12/14/2026 08:15:00 AM";
  charge.revenueId = "NC";
  charge.chargeType = "X";
  charge.userId = "NURSE";
  charge.description = "NURSERY CARE PER DAY";
  charge.patientType = "O";
  charge.debitCredit = "D";
  charge.roomId = "NICU-1";
  charge.stationId = "NC";
  // Sent as a single space.
  charge.supervisorId = " ";
  charge.refNum = "C2000" + kSlipEnd;
  charge.arCode = "AR-NC";
  charge.remarks = "";
  charge.packageId = "";
  {
    // The call runs inside a committed transaction, the same way the save calls it.
    db::Transaction tx(conn());
    AppendCharging(conn(), charge);
    tx.commit();
  }
  const db::Recordset log = conn().query(
      "SELECT PatientType, StationID, TransDate, Quantity, PackageID FROM STATION..tbNurseLogBook "
      "WHERE ReferenceNum = ?",
      {charge.refNum});
  ASSERT_EQ(log.RecordCount(), 1);
  EXPECT_EQ(log.at(0, 0).toString(), "O");
  EXPECT_EQ(log.at(0, 1).toString(), "NC");
  EXPECT_EQ(log.at(0, 2).toString(), "2026-12-14 08:15:00");
  EXPECT_EQ(log.at(0, 3).toDouble(), 1);
  // The empty package id is stored as NULL, not as an empty string.
  EXPECT_TRUE(log.at(0, 4).isNull());
  EXPECT_EQ(printLines(charge.refNum.toString()), QStringList{"NC001 1 850 NURSERY CARE PER DAY"});

  charge.refNum = "C2001" + kSlipEnd;
  // A new slip keeps this call apart from the first; the non-numeric quantity makes the server
  // raise db::Error.
  charge.quantity = "ONE";
  const QStringList before = snapshotDatabase(conn());
  db::Transaction tx(conn());
  EXPECT_THROW(AppendCharging(conn(), charge), db::Error);
  // Rolled back, so the snapshot compare shows the failed call wrote nothing.
  tx.rollback();
  EXPECT_EQ(snapshotDatabase(conn()), before);
}

// ---- what is logged and what is left out -----------------------------------------------

// Only a price a supervisor allowed is logged, under the window's own
// admission; oxygen rows carry their pressure flag in the same column.
TEST_F(ChargeSave, OnlyApprovedPricesAreLoggedWithTheirApprover) {
  hospital("isAllowEditAmount", 1);
  Row approved = kDoctorsFee;
  approved.psiOrApprover = "SUPER";
  approved.price = "1600";
  approved.amount = "1600";
  frmCharge& w = openCharges();
  // The pressure-oxygen row keeps its flag "1" in the approver column, yet only the fee's "SUPER"
  // is logged.
  rows(w, {approved, kPressureOxygen, kService});
  save(w);
  const db::Recordset log = conn().query(
      "SELECT IdNum, ItemID, SupervisorID, OldValue, NewValue, UserID, TransactionName "
      "FROM STATION..tbNURSupervisorTransaction");
  ASSERT_EQ(log.RecordCount(), 1);
  // Logged under the window's admission, not an id taken from the row.
  EXPECT_EQ(log.at(0, 0).toString(), kOtherAdmission);
  EXPECT_EQ(log.at(0, 1).toString(), "D002");
  EXPECT_EQ(log.at(0, 2).toString(), "SUPER");
  EXPECT_EQ(log.at(0, 3).toString(), "1600") << "the minimum column as the fixture set it";
  EXPECT_EQ(log.at(0, 5).toString(), "NURSE");
  EXPECT_EQ(log.at(0, 6).toString(), "Editing of Unit Price");
}

// The items left out of a package are recorded once: the package-items
// grid is laid out empty when the window loads again after a save, and by
// Ignore All.
TEST_F(ChargeSave, LeftOutPackageItemsAreRecordedOnce) {
  Row packaged = kService;
  packaged.package = "NBP2";
  frmCharge& w = openCharges();
  // The fill loops below assume these eight columns.
  ASSERT_EQ(w.mshflexPackageItems->Cols(), 8);
  // The package item left out, in the package grid's column order: item, revenue, description,
  // quantity, price, location, package.
  const QStringList leftOut = {"", "S0003", "CS", "UMBILICAL CORD CLAMP", "2", "25", "21", "NBP2"};
  for (int c = 0; c < 8; ++c) w.mshflexPackageItems->setTextMatrix(1, c, leftOut[c]);
  rows(w, {packaged});
  save(w);
  const db::Recordset unused = conn().query(
      "SELECT IdNum, PackageID, ItemID, RevenueID, Quantity, UnitPrice, LocationID, UserID, RefNum "
      "FROM STATION..tbNURPackageItemsUnused");
  ASSERT_EQ(unused.RecordCount(), 1);
  EXPECT_EQ(unused.at(0, 1).toString(), "NBP2");
  EXPECT_EQ(unused.at(0, 2).toString(), "S0003");
  EXPECT_EQ(unused.at(0, 6).toString(), "21");
  EXPECT_EQ(unused.at(0, 8).toString(), kFirstSlip);
  // After the save the package grid is laid out empty, so the next save has nothing left to
  // record.
  EXPECT_EQ(w.mshflexPackageItems->TextMatrix(1, 1), "");

  Row packagedAgain = kDoctorsFee;
  packagedAgain.package = "NBP2";
  rows(w, {packagedAgain});
  save(w);
  // A second packaged save adds no record, because the grid was emptied.
  EXPECT_EQ(conn().query("SELECT COUNT(*) FROM STATION..tbNURPackageItemsUnused").at(0, 0).toInt(), 1);

  for (int c = 0; c < 8; ++c) w.mshflexPackageItems->setTextMatrix(1, c, leftOut[c]);
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  // Command1_5 is Ignore All; Yes confirms it and the package grid is cleared.
  clickButton(w, "Command1_5");
  EXPECT_EQ(w.mshflexPackageItems->TextMatrix(1, 1), "") << "Ignore All forgets them too";
}

// ---- the slip's lines and the reprint -----------------------------------------------

TEST_F(ChargeSave, PackagesPrintWholeOrItemisedAndOnlyTheSlipsOwnLinesAreTouched) {
  Row packageService = kService;
  packageService.package = "NBP2";
  const Row packageStock{"CS", "S0003", "UMBILICAL CORD CLAMP", "2", "25", "50", "21", "", "", "NBP2"};
  // Another slip's line is inserted first; at the end it must be unchanged. The doubled quote is
  // the SQL escape for the apostrophe.
  conn().execute(
      "INSERT INTO STATION..tbNURChargePrint (SlipNumber, ItemID, Amount, Quantity, Description) "
      "VALUES ('C0500N', 'X1', 1, 1, 'ANOTHER WORKSTATION''S LINE')");
  struct Case {
    const char* onlyShowPackage;
    QString slip;
    QStringList lines;
  } cases[] = {
      {"0",
       kFirstSlip,
       {"NR002 1 150 WATCHER'S MEAL", "NC001 1 850 NURSERY CARE PER DAY", "S0003 2 50 UMBILICAL CORD CLAMP"}},
      {"1", QStringLiteral("C1004") + kSlipEnd, {"NR002 1 150 WATCHER'S MEAL", "NC001 1 850 NURSERY CARE PER DAY"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.onlyShowPackage);
    setup("OnlyShowPackageCSlip", c.onlyShowPackage);
    frmCharge& w = openCharges();
    rows(w, {kMeal, packageService, packageStock});
    save(w);
    // With only the package shown, the slip's lines are staged again: the package's own line
    // replaces its items.
    if (QLatin1String(c.onlyShowPackage) == QLatin1String("1")) {
      // Restaged: the package's lines in place of its items.
      EXPECT_EQ(printLines(c.slip),
                (QStringList{"NR002 1 150 WATCHER'S MEAL", "NBP2 1 900 PREMATURE NEWBORN PACKAGE"}));
    } else {
      EXPECT_EQ(printLines(c.slip), c.lines);
    }
    // Either way the stock issue is posted once and tagged with the package, so the print choice
    // does not change the posting.
    EXPECT_EQ(count("INVENTORY..tbInvStockCard", "RefNum", c.slip), 1);
    EXPECT_EQ(
        conn().query("SELECT PackageID FROM INVENTORY..tbInvStockCard WHERE RefNum = ?", {c.slip}).at(0, 0).toString(),
        "NBP2");
    w.Unload();
  }
  EXPECT_EQ(printLines("C0500N"), QStringList{"X1 1 1 ANOTHER WORKSTATION'S LINE"});
}

// The nurse who posted a slip and reprints it from the list is named one
// way on it: as the sign-in and the re-validation name her.
TEST_F(ChargeSave, AReprintNamesItsUserOneWay) {
  hospital("IsPrintChargeSlip", 1);
  ward("TAVONoPreprinted", 1);
  frmCharge& w = openCharges();
  rows(w, {kMeal});
  save(w);
  int row = 0;
  // Looks for the posted list's row whose slip column holds the slip just saved; the last match
  // wins.
  for (int r = 1; r < w.MSHFlexList->Rows(); ++r)
    if (w.MSHFlexList->TextMatrix(r, frmCharge::kPostedSlip) == kFirstSlip) row = r;
  ASSERT_GT(row, 0);
  w.ReprintPostedSlip(row);
  ASSERT_TRUE(gReport);
  EXPECT_EQ(gReport->valueText(15), "REPRINTED COPY");
  // Values 12 to 14 all name the same nurse, 13 with the "(NURSE) " prefix, so the sign-in and the
  // posting name agree.
  EXPECT_EQ(gReport->valueText(12), "SANTOS, MARIA CRUZ") << "the signed-in nurse";
  EXPECT_EQ(gReport->valueText(13), "(NURSE) SANTOS, MARIA CRUZ") << "the nurse who posted";
  EXPECT_EQ(gReport->valueText(14), "SANTOS, MARIA CRUZ");
}

// The reprint replaces the slip's lines with what was posted under it,
// never adds to them, and prints the posting's time and user.
TEST_F(ChargeSave, AReprintStagesTheSlipAgainAndAsksForTheForm) {
  hospital("IsPrintChargeSlip", 1);
  ward("TAVONoPreprinted", 1);
  frmCharge& w = openCharges();
  rows(w, {kMeal, kMedicine});
  save(w);
  const QStringList saved = printLines(kFirstSlip);
  ASSERT_EQ(saved.size(), 2);
  // One staged line is deleted, so a reprint that appended would leave a different count than one
  // that restages.
  conn().execute("DELETE FROM STATION..tbNURChargePrint WHERE SlipNumber = ? AND ItemID = 'NR002'", {kFirstSlip});
  // Pre-printed forms are allowed again, so each reprint asks which form to use.
  ward("TAVONoPreprinted", 0);
  for (const ui::Answer form : {ui::Answer::Yes, ui::Answer::No}) {
    ui::MessageBox::clearShown();
    ui::MessageBox::setNextAnswer(form);
    // The time, user id and posting name are passed in; values 8 and 13 come from them, not from
    // the save.
    w.ReprintChargeSlip(kFirstSlip, "2026-12-14 09:30:00", "NURSE", "POSTING NURSE");
    EXPECT_EQ(ui::MessageBox::last().text, "Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper");
    // The reprint question's default is button 2.
    EXPECT_EQ(ui::MessageBox::last().defaultButton, 2);
    EXPECT_EQ(printLines(kFirstSlip).size(), 2) << "replaced, never appended";
    ASSERT_TRUE(gReport);
    EXPECT_TRUE(gReport->fileName().contains(form == ui::Answer::Yes ? "Charge_Slip_New" : "Charge_Slip_BlankForm"));
    EXPECT_EQ(gReport->valueText(8), "12/14/2026 09:30:00 AM");
    EXPECT_EQ(gReport->valueText(13), "(NURSE) POSTING NURSE");
    EXPECT_EQ(gReport->valueText(15), "REPRINTED COPY");
    EXPECT_TRUE(gReport->document(conn()).text().contains("WATCHER'S MEAL"));
  }
  // The posted list's row, as its Reprint button hands it over.
  w.MSHFlexList->setCols(12);
  w.MSHFlexList->setRows(2);
  const std::pair<int, QString> listed[] = {
      {6, kFirstSlip}, {7, "2026-12-14 10:00:00"}, {8, "NURSE"}, {10, "POSTING NURSE"}};
  for (const auto& [col, text] : listed) w.MSHFlexList->setTextMatrix(1, col, text);
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  w.ReprintPostedSlip(1);
  ASSERT_TRUE(gReport);
  EXPECT_EQ(gReport->valueText(0), kFirstSlip);
  // The list's time shows up as value 9, reformatted to month/day/year with AM/PM.
  EXPECT_EQ(gReport->valueText(9), "12/14/2026 10:00:00 AM");
  EXPECT_EQ(gReport->valueText(14), "POSTING NURSE");
}

// ---- workstations at once ------------------------------------------------------------

// Two workstations post a tank for the same baby and a service for
// another at the same moment: distinct numbers, each slip its own lines,
// one tank open.
TEST(ChargeSaveAtOnce, WorkstationsGetTheirOwnNumbersLinesAndOneTank) {
  const testdb::Location hospital;
  // Builds a full-width row with only the seven cells the batch needs; every other cell is empty.
  const auto rowOf = [](const Row& r) {
    QStringList cells;
    for (int c = 0; c < C::kColumns; ++c) cells << QString();
    cells[C::DeptCode] = r.dept;
    cells[C::ItemCode] = r.code;
    cells[C::ItemDescription] = QString::fromUtf8(r.description);
    cells[C::Quantity] = r.qty;
    cells[C::UnitPrice] = r.price;
    cells[C::Amount] = r.amount;
    cells[C::PSIFlagOrApprover] = r.psiOrApprover;
    return cells;
  };
  const auto batchFor = [&](const char* admission, const Row& row) {
    ChargeSlipBatch b;
    b.hospNum = QStringLiteral("26-0001");
    b.idNum = QString::fromLatin1(admission);
    b.userId = QStringLiteral("NURSE");
    b.department = b.stationId = QStringLiteral("TAVO");
    b.savedAt = QDateTime(QDate(2026, 12, 14), QTime(8, 0));
    b.numberForm.prefix = QStringLiteral("C");
    b.numberForm.suffix = kSlipEnd;
    // passUsed makes the numbering skip numbers that are already taken; the last checks show C1001
    // and C1002 are never handed out.
    b.numberForm.passUsed = true;
    b.rows = {rowOf(row), rowOf(kService)};
    // Tank handling is on, so workers 0 and 1, both posting the tank for one admission, compete
    // for the same tank.
    b.openCloseTank = true;
    b.tankItemCode = QStringLiteral("OX001");
    return b;
  };
  QString slips[4];
  bool refused[4] = {};
  const auto errors = atOnce(hospital, 4, [&](int i, db::Connection& c) {
    // Workers 0 and 1 post the tank and a service for one baby; workers 2 and 3 post a meal and a
    // service for another.
    const ChargeSlipBatch batch = i < 2 ? batchFor(kOtherAdmission, kTank) : batchFor("2612003", kMeal);
    db::Transaction tx(c);
    try {
      slips[i] = PostChargeSlip(c, batch).slip;
      tx.commit();
    } catch (const TankStillOpen&) {
      refused[i] = true;
    }
  });
  // Each worker's entry is empty, meaning no error other than the tank refusal occurred.
  ASSERT_EQ(errors, (std::vector<QString>{"", "", "", ""}));
  // Exactly one of the two tank posts is refused.
  EXPECT_EQ(int(refused[0]) + int(refused[1]), 1) << "one tank for the baby";
  EXPECT_FALSE(refused[2] || refused[3]);
  auto c = hospital.open();
  EXPECT_EQ(c->query("SELECT COUNT(*) FROM STATION..tbOpenCloseTank WHERE IDNum = ? AND Status = 1", {kOtherAdmission})
                .at(0, 0)
                .toInt(),
            1);
  QSet<QString> distinct;
  for (int i = 0; i < 4; ++i) {
    if (refused[i]) continue;
    distinct << slips[i];
    const db::Recordset lines =
        c->query("SELECT ItemID FROM STATION..tbNURChargePrint WHERE SlipNumber = ? ORDER BY PrintID", {slips[i]});
    ASSERT_EQ(lines.RecordCount(), 2) << slips[i].toStdString();
    EXPECT_EQ(lines.at(0, 0).toString(), i < 2 ? "OX001" : "NR002");
  }
  // Three unrefused posts give three distinct slips, so no two workers share a number.
  EXPECT_EQ(distinct.size(), 3);
  EXPECT_FALSE(distinct.contains("C1001" + kSlipEnd) || distinct.contains("C1002" + kSlipEnd));
  // No log record is left without a reference number.
  EXPECT_EQ(c->query("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE ReferenceNum = ''").at(0, 0).toInt(), 0);
}

// ---- duplicates --------------------------------------------------------------------

TEST(DuplicateItems, RowsAreComparedWithRowsNotAcrossTheirJoint) {
  struct Case {
    const char* name;
    // Each row's department, item and description, in grid order from row 1.
    std::vector<std::array<const char*, 3>> rows;  // department, item, description
    bool duplicate;
  } cases[] = {
      {"the same row twice", {{"NC", "NC001", "CARE"}, {"NC", "NC001", "CARE"}}, true},
      {"the same code with a longer description", {{"NC", "NC001", "CARE"}, {"NC", "NC001", "CARE PER DAY"}}, true},
      {"blanks around a key do not count", {{"NC ", " NC001", "CARE "}, {"NC", "NC001", "CARE"}}, true},
      {"a key only across the joint of two rows", {{"PH", "M1", "X"}, {"CS", "S1", "Y"}, {"XC", "SS", ""}}, false},
      {"letter case counts", {{"NC", "NC001", "CARE"}, {"NC", "NC001", "care"}}, false},
      {"blank rows never count", {{"", "", ""}, {"", "", ""}, {"NC", "NC001", "CARE"}}, false},
      {"different items", {{"NC", "NC001", "CARE"}, {"NC", "NC002", "CARE"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::FlexGrid grid;
    grid.setCols(C::kColumns);
    grid.setRows(int(c.rows.size()) + 1);
    for (int r = 0; r < int(c.rows.size()); ++r) {
      grid.setTextMatrix(r + 1, C::DeptCode, c.rows[size_t(r)][0]);
      grid.setTextMatrix(r + 1, C::ItemCode, c.rows[size_t(r)][1]);
      grid.setTextMatrix(r + 1, C::ItemDescription, c.rows[size_t(r)][2]);
    }
    // The row count passed is the number of filled rows; row 0 is not counted.
    EXPECT_EQ(HasDuplicateItems(grid, int(c.rows.size())), c.duplicate);
  }
}

// ---- the other buttons ----------------------------------------------------------------

TEST_F(ChargeSave, CloseAsksBeforeLeaving) {
  frmCharge& w = openCharges();
  // No keeps the window open; Yes unloads it, so it can no longer be found.
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  clickButton(w, "Command1_2");
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"Are you sure you want to leave Post Charges?", "Confirmation",
                                                      ui::Icon::Question, ui::Buttons::YesNo, 1}));
  EXPECT_TRUE(w.isVisible());
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  clickButton(w, "Command1_2");
  EXPECT_FALSE(ui::Forms::find<frmCharge>());
}

// The package picker is handed both grids; with packages only for tagged
// patients, an untagged baby's window never opens it.
TEST_F(ChargeSave, ThePackageButtonOpensThePickerOnTheWindowsGrids) {
  {
    frmCharge& w = openCharges();
    bool opened = false;
    // The picker is checked to get the window's entry and package grids, then closed with
    // cmdOption_0.
    ui::Modal::onNext("frmListPackage", [&](QWidget& picker) {
      auto& list = static_cast<frmListPackage&>(picker);
      opened = list.SourceGrid == w.mshflexEntry && list.PackageGrid == w.mshflexPackageItems;
      clickButton(picker, "cmdOption_0");
    });
    clickButton(w, "Command1_1");
    EXPECT_TRUE(opened);
    // While the picker was open the window's in-cell editor was hidden.
    EXPECT_FALSE(w.txtEntry->isVisible());
    w.Unload();
  }
  // With packages only for tagged patients, the untagged baby's window refuses before any picker
  // opens.
  setup("DisablePackageIfNotTagged", "1");
  frmCharge& w = openCharges();
  clickButton(w, "Command1_1");
  EXPECT_EQ(ui::MessageBox::last().text,
            "Sorry, no package was tagged for this patient.\r\n\r\nPlease call the Admitting Department.");
  EXPECT_FALSE(ui::Forms::find<frmListPackage>());
}

TEST_F(ChargeSave, DeleteRemovesTheRowAfterAskingUnlessItIsAPackagesOrEmpty) {
  // Package items may not be excluded, so Delete on a packaged row is refused with a pointer to
  // Ignore All.
  setup("NoPackageItemExclude", "1");
  Row packaged = kSupply;
  packaged.package = "NBP2";
  frmCharge& w = openCharges();
  rows(w, {kService, packaged, kMeal});
  w.mshflexEntry->setCurrentCell(2, C::DeptCode);
  clickButton(w, "Command1_4");
  EXPECT_EQ(ui::MessageBox::last().text,
            "Sorry, you are not allowed to exclude package items.\r\n\r\nIf you want to clear the grid, please use "
            "Ignore All button.");
  w.mshflexEntry->setCurrentCell(1, C::DeptCode);
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  clickButton(w, "Command1_4");
  EXPECT_EQ(ui::MessageBox::last().text, "Are you sure to delete NURSERY CARE PER DAY?");
  // After the first row is deleted the rows below move up, and RowNo is renumbered by position.
  EXPECT_EQ(codes(w).mid(0, 2), (QStringList{"S0002", "NR002"}));
  EXPECT_FALSE(codes(w).contains("NC001"));
  EXPECT_EQ(w.mshflexEntry->TextMatrix(2, C::RowNo).trimmed(), "2") << "rows renumber by position";
}

}  // namespace
