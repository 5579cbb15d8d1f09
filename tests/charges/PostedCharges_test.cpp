// The charge window's posted charges: the list of what was posted to the
// admission in its colours, the row click, the revocation of each kind of
// line with its refusals in order, Close Tank, and the package rows'
// colours in the entry grid.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <atomic>
#include <vector>

#include "charges/ChargeWindowTest.h"
#include "charges/modPostedChargeQueries.h"
#include "core/Globals.h"
#include "reports/Report.h"
#include "reports/ReportTest.h"
#include "reports/frmReportViewer.h"
#include "support/AtOnce.h"
#include "support/FaultSweep.h"
#include "support/KeyWalk.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "support/TestDatabase.h"

namespace {

using namespace charges_test;

// The three marking colours; expectColour treats any other as unmarked, so the grid's own defaults
// need not be known.
const QColor kRed(255, 0, 0);
const QColor kLightGreen(0x80, 0xFF, 0x80);
const QColor kLightRed(0xFF, 0xC0, 0xC0);

// A colour the list or grid marks with; an invalid expectation means none
// of them (the grid's own colours).
bool marked(const QColor& c) {
  return c == kRed || c == kLightGreen || c == kLightRed;
}
void expectColour(const QColor& actual, const QColor& expected) {
  // An invalid expected colour asks only that none of the three marks is present.
  if (expected.isValid())
    EXPECT_EQ(actual, expected);
  else
    EXPECT_FALSE(marked(actual)) << actual.name().toStdString();
}

class PostedCharges : public ChargeWindow {
 public:
  void SetUp() override {
    ChargeWindow::SetUp();
    // Tank tracking and slip printing start on for every test; cases that need them off set them
    // again.
    hospital("isallowopenclosetank", 1);
    hospital("IsPrintChargeSlip", 1);
  }

  // Gives case lambdas that receive the fixture as PostedCharges& a way to run statements on the
  // same connection.
  db::Connection& db() { return conn(); }

  frmCharge& openPosted() {
    frmCharge& w = openCharges(demo::kPostedChargesHospNum, demo::kPostedChargesPatient);
    // Opening does not by itself fill the posted list; this listing does, and tests that change
    // data list again.
    w.ListPostedCharges();
    return w;
  }
  // The list's row of the slip and item (the first one, the posting).
  static int rowOf(frmCharge& w, const QString& slip, const QString& item) {
    // Scans from row 1; the first match is the posting, and a reversing line sits right after it.
    for (int r = 1; r < w.MSHFlexList->Rows(); ++r)
      if (w.MSHFlexList->TextMatrix(r, frmCharge::kPostedSlip) == slip &&
          w.MSHFlexList->TextMatrix(r, frmCharge::kPostedItem) == item)
        return r;
    ADD_FAILURE() << "no posted line " << slip.toStdString() << " " << item.toStdString();
    // On a miss the failure is recorded and row 1 returned, so the test goes on without indexing
    // past the grid.
    return 1;
  }
  // The re-validation answered, then the fault armed: what the dialog
  // reads is not the revocation's.
  static void revalidateThenArm(const char* user, const char* reason, const ArmFault& arm) {
    ui::Modal::onNext("frmTransaction_UserValidation", [=](QWidget& d) {
      const demo::User& u = demo::user(user);
      typeInto(d, "txtUserID", u.code);
      typeInto(d, "txtAccessCode", u.accessCode);
      // An empty reason types no remarks, as Close Tank's sweep passes.
      if (*reason) QTest::keyClicks(child<QPlainTextEdit>(d, "txtRemarks"), reason);
      pressEnter(d, "txtAccessCode");
      arm();
    });
  }
  static void choose(frmCharge& w, int row) {
    w.MSHFlexList->setCurrentCell(row, 1);
    // Emitting RowChosen enables the row's buttons, as the row-click cases check.
    emit w.MSHFlexList->RowChosen();
  }
  // Double-clicks the line, answering Yes to the confirmation; the
  // re-validation and supervisor answers are the caller's.
  static void revoke(frmCharge& w, const char* slip, const char* item) {
    choose(w, rowOf(w, slip, item));
    // Yes is queued before the double-click because the confirmation is the first question asked.
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    emit w.MSHFlexList->DblClick();
  }
  db::Recordset ward(const char* slip) {
    // Ordered by LogID, so row 0 is the posting and row 1 its reversal.
    return conn().query(
        "SELECT Quantity, Amount, DebitCredit, RoomID, SupervisorID, Remarks, UserID, ARCode "
        "FROM STATION..tbNurseLogBook WHERE IDNum = ? AND ReferenceNum = ? ORDER BY LogID",
        {demo::kPostedChargesPatient, slip});
  }
  db::Recordset stockCard(const char* slip) {
    // Ordered by SequenceNumber, so a return written by a revocation comes last.
    return conn().query(
        "SELECT Quantity, Amount, TransType, LocationID, DosageID, PackageID, RevenueID "
        "FROM INVENTORY..tbInvStockCard WHERE IDNum = ? AND RefNum = ? ORDER BY SequenceNumber",
        {demo::kPostedChargesPatient, slip});
  }
  db::Recordset notes() {
    return conn().query(
        "SELECT RevenueID, ItemID, Amount, Quantity, SupervisorID, RefNum, Remarks "
        "FROM BILLING..tbBillAdjustInfo WHERE IdNum = ?",
        {demo::kPostedChargesPatient});
  }
  // Status as text: "1" for an open tank and "0" for a closed one in these tests.
  QString tankStatus(const char* slip) {
    return conn()
        .query("SELECT Status FROM STATION..tbOpenCloseTank WHERE IDNum = ? AND RefNum = ?",
               {demo::kPostedChargesPatient, slip})
        .firstValue("Status")
        .toString();
  }
};

TEST_F(PostedCharges, TheListShowsEveryPostedLineInItsColours) {
  frmCharge& w = openPosted();
  ui::FlexGrid& list = *w.MSHFlexList;
  EXPECT_TRUE(list.isEnabled());
  EXPECT_TRUE(w.txtMessage->isHidden());
  // One heading row plus one row per posted line.
  EXPECT_EQ(list.Rows(), demo::kPostedLines + 1);
  const QStringList headings = {"Dept.", "Item. #", "Item   Description", "QTY", "Amount", "ChargeSlip #", ""};
  // Headings sit in columns 1 to 7, column 7's being empty.
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(list.TextMatrix(0, c), headings[c - 1]) << c;

  const int medicine = rowOf(w, demo::kPostedStockSlip, "M0001");
  EXPECT_EQ(list.TextMatrix(medicine, frmCharge::kPostedQuantity), "2");
  EXPECT_EQ(list.TextMatrix(medicine, frmCharge::kPostedAmount), "240");
  EXPECT_EQ(list.TextMatrix(medicine, frmCharge::kPostedLocation), "20");
  EXPECT_EQ(list.TextMatrix(medicine, frmCharge::kPostedUserName), "SANTOS, MARIA CRUZ");
  EXPECT_EQ(list.TextMatrix(medicine, frmCharge::kPostedDosage), "OD");
  EXPECT_EQ(list.TextMatrix(medicine, frmCharge::kPostedDate), "12/11/2026 08:00:00 AM");
  EXPECT_EQ(list.TextMatrix(rowOf(w, demo::kPostedPackageSlip, "NC001"), frmCharge::kPostedPackage), "NBP1");

  // Reversing lines in red text; tank lines the nurse posted in their
  // tank's colour; the rest untouched.
  struct Case {
    const char* slip;
    const char* item;
    int nth;  // 0 the posting, 1 the line after it
    QColor fore, back;
  } const cases[] = {
      {demo::kPostedRevokedSlip, "SV002", 0, QColor(), QColor()},
      {demo::kPostedRevokedSlip, "SV002", 1, kRed, QColor()},
      {demo::kPostedReturnedSlip, "M0003", 1, kRed, QColor()},
      {demo::kPostedOpenTankSlip, "OX002", 0, QColor(), kLightGreen},
      {demo::kPostedClosedTankSlip, "OX002", 0, QColor(), kRed},
      {demo::kPostedAutoTankSlip, "OX002", 0, QColor(), QColor()},
      {demo::kPostedServiceSlip, "SV001", 0, QColor(), QColor()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slip) + " " + c.item + " " + std::to_string(c.nth));
    // nth 1 reads the reversing line just after the posting.
    const int row = rowOf(w, c.slip, c.item) + c.nth;
    // Columns 0, 3 and 7 are sampled so the mark must cover the fixed column and both ends of the
    // row.
    for (int col : {0, 3, 7}) {
      expectColour(list.CellForeColor(row, col), c.fore);
      expectColour(list.CellBackColor(row, col), c.back);
    }
  }

  // Without tank tracking no tank line is coloured.
  hospital("isallowopenclosetank", 0);
  // Listing again with tracking off must clear the open tank's green.
  w.ListPostedCharges();
  expectColour(list.CellBackColor(rowOf(w, demo::kPostedOpenTankSlip, "OX002"), 1), QColor());
}

// Each tank line takes the colour its own checks of the slip give (no
// record: none; an open tank: green; else red; a slip's key as billing
// wrote it, in any case), read in one statement however many lines.
TEST_F(PostedCharges, TankLinesAreColouredAsTheirOwnChecksWouldInOneRead) {
  frmCharge& w = openPosted();
  int statements = 0;
  // Counts every statement run on the connection.
  conn().setStatementObserver([&](const QString&, const db::Params&) { ++statements; });
  w.ListPostedCharges();
  // Statements of one listing over the demo lines alone.
  const int before = statements;

  enum class Tank { None, Open, Closed, ReopenedInOtherCase };
  const Tank kinds[] = {Tank::None, Tank::Open, Tank::Closed, Tank::ReopenedInOtherCase};
  std::vector<std::pair<QString, Tank>> added;
  // 24 slips, six of each tank kind in turn.
  for (int i = 0; i < 24; ++i) {
    // i + 40 padded to two digits: i = 0 gives C0000940 and i = 23 gives C0000963.
    const QString slip = QStringLiteral("C00009%1").arg(i + 40, 2, 10, QLatin1Char('0'));
    const Tank kind = kinds[i % 4];
    added.emplace_back(slip, kind);
    const char* columns =
        "IDNum, HospNum, ReferenceNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, "
        "StationID, RoomID, ARCode, PackageID, DebitCredit";
    conn().execute(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (LogID, %1, ChargeType, PatientType) "
                                  "SELECT ?, IDNum, HospNum, ?, RevenueID, ItemID, Description, Quantity, Amount, "
                                  "TransDate, UserID, StationID, RoomID, ARCode, PackageID, DebitCredit, ChargeType, "
                                  "PatientType FROM STATION..tbNurseLogBook WHERE LogID = 802")
                       .arg(QLatin1String(columns)),
                   {900 + i, slip});
    // The same line goes into the daily bill, read back from the log row just inserted.
    conn().execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IdNum, HospNum, RefNum, RevenueID, ItemID, "
                                  "Description, Quantity, Amount, TransDate, UserID, StationID, RoomID, ARCode, "
                                  "PackageID, DebitCredit) SELECT %1 FROM STATION..tbNurseLogBook WHERE LogID = ?")
                       .arg(QLatin1String(columns)),
                   {900 + i});
    const auto tank = [&](const QString& refNum, int status) {
      conn().execute(
          "INSERT INTO STATION..tbOpenCloseTank (StationID, HospNum, IDNum, ItemID, RefNum, Status) "
          "VALUES ('TAVO', ?, ?, 'OX002', ?, ?)",
          {demo::kPostedChargesHospNum, demo::kPostedChargesPatient, refNum, status});
    };
    if (kind == Tank::Open) tank(slip, 1);
    if (kind == Tank::Closed) tank(slip, 0);
    if (kind == Tank::ReopenedInOtherCase) {
      // A closed record keyed in lower case with a trailing space and an open one in lower case:
      // both must match the slip, and the line is expected green.
      tank(slip.toLower() + QStringLiteral(" "), 0);
      tank(slip.toLower(), 1);
    }
  }
  statements = 0;
  w.ListPostedCharges();
  conn().setStatementObserver({});
  // 24 more tank lines must cost no more statements than the listing before them.
  EXPECT_EQ(statements, before) << "no statement per tank line";

  for (const auto& [slip, kind] : added) {
    SCOPED_TRACE(slip.toStdString());
    const int row = rowOf(w, slip, "OX002");
    // None stays unmarked, Closed is red, and Open and the lower-case pair are green.
    const QColor expected = kind == Tank::None ? QColor() : kind == Tank::Closed ? kRed : kLightGreen;
    expectColour(w.MSHFlexList->CellBackColor(row, 3), expected);
    // The window's own per-slip checks must give the same colour as the single read.
    const QColor perLine = !w.HasTankRecord(slip, w.txtId->text())       ? QColor()
                           : w.IsTankClosed(slip, w.txtId->text(), true) ? kRed
                                                                         : kLightGreen;
    expectColour(w.MSHFlexList->CellBackColor(row, 3), perLine);
  }
  // The demo's own tank lines keep their colours.
  EXPECT_EQ(w.MSHFlexList->CellBackColor(rowOf(w, demo::kPostedOpenTankSlip, "OX002"), 1), kLightGreen);
  EXPECT_EQ(w.MSHFlexList->CellBackColor(rowOf(w, demo::kPostedClosedTankSlip, "OX002"), 1), kRed);

  // The tank read, the list's last statement, fails: no tank line is
  // coloured and the nurse is asked nothing.
  int last = 0;  // the statements of a listing, a procedure call counting one
  // Each round increments last and arms statement last + 1; the first listing that never reaches
  // it leaves the failure pending, so last ends as the listing's statement count.
  do {
    conn().failStatement(++last + 1);
    w.ListPostedCharges();
  } while (!conn().failurePending());
  // Disarms the failure left pending before the real run.
  conn().failStatement(0);
  // Failed listings in the loop may have shown messages; only the run below is judged.
  ui::MessageBox::clearShown();
  // Arms the listing's last statement, the tank read.
  conn().failStatement(last);
  w.ListPostedCharges();
  EXPECT_FALSE(conn().failurePending());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  // The lines still show: the demo lines, the 24 added and the heading.
  EXPECT_EQ(w.MSHFlexList->Rows(), demo::kPostedLines + 25);
  expectColour(w.MSHFlexList->CellBackColor(rowOf(w, demo::kPostedOpenTankSlip, "OX002"), 1), QColor());
}

TEST_F(PostedCharges, TheColumnsTakeTheirWidthsFromTheListsWidth) {
  for (const int showAmount : {1, 0}) {
    SCOPED_TRACE(showAmount);
    hospital("IsShowAmount", showAmount);
    // As wide as the ward's screens let a window be: the list shares its
    // row with the buttons and legend, and the test's own screen is
    // narrower than the ward's.
    frmCharge& w = openCharges(demo::kPostedChargesHospNum, demo::kPostedChargesPatient);
    // Resized before listing, since the widths are taken from the list's width when it is listed.
    w.resize(1350, w.height());
    w.ListPostedCharges();
    ui::FlexGrid& list = *w.MSHFlexList;
    // Pixel width converted to twips, the unit ColWidth uses.
    const int width = list.width() * ui::kTwipsPerPixel;
    // The dept width is the base of most others: for a list of 15000 twips, dept is 1000, column 2
    // 15000 / 13 = 1153, column 3 7500, column 4 750, and columns 5 and 6 2060 and 2160.
    const int dept = width / 15;
    // The grid keeps whole pixels.
    constexpr int kPixel = ui::kTwipsPerPixel;
    EXPECT_NEAR(list.ColWidth(1), dept, kPixel);
    EXPECT_NEAR(list.ColWidth(2), width / 13, kPixel);
    EXPECT_NEAR(list.ColWidth(3), std::nearbyint(dept * 7.5), kPixel);
    EXPECT_NEAR(list.ColWidth(4), width / 20, kPixel);
    // A hidden amount column must be exactly 0, hence no tolerance.
    EXPECT_NEAR(list.ColWidth(5), showAmount ? dept * 2 + 60 : 0, showAmount ? kPixel : 0);
    EXPECT_NEAR(list.ColWidth(6), dept * 2 + 160, kPixel);
    EXPECT_GE(list.ColWidth(7), 2000 - kPixel) << "wider where the posting's date needs it";
    // Unloaded so the next pass opens a window under the new IsShowAmount.
    w.Unload();
  }
}

TEST_F(PostedCharges, AnAdmissionWithoutChargesSaysSoAndNothingCanBeClicked) {
  // Removing the patient's log and stock card rows leaves nothing posted.
  conn().execute("DELETE FROM STATION..tbNurseLogBook WHERE IDNum = ?", {demo::kPostedChargesPatient});
  conn().execute("DELETE FROM INVENTORY..tbInvStockCard WHERE IDNum = ?", {demo::kPostedChargesPatient});
  frmCharge& w = openPosted();
  EXPECT_FALSE(w.MSHFlexList->isEnabled());
  EXPECT_FALSE(w.txtMessage->isHidden());
  EXPECT_EQ(w.txtMessage->text(), "No Charges Entered");
  // The heading and one empty row.
  EXPECT_EQ(w.MSHFlexList->Rows(), 2);
  for (QPushButton* b : {w.cmdOption[0], w.cmdOption[1], w.cmdCloseTank}) EXPECT_FALSE(b->isEnabled());
}

TEST_F(PostedCharges, ARowClickEnablesCloseTankReprintAndRevoke) {
  struct Case {
    const char* what;
    const char* slip;
    const char* item;
    int tanks, printSlips;
    bool closeTank, reprint;
  } const cases[] = {
      {"an open tank", demo::kPostedOpenTankSlip, "OX002", 1, 1, true, true},
      {"a closed tank", demo::kPostedClosedTankSlip, "OX002", 1, 1, true, true},
      {"the oxygen billing's own line", demo::kPostedAutoTankSlip, "OX002", 1, 1, false, true},
      {"a tank without tank tracking", demo::kPostedOpenTankSlip, "OX002", 0, 1, false, true},
      {"a service, slips not printed", demo::kPostedServiceSlip, "SV001", 1, 0, false, false},
      {"a medicine", demo::kPostedStockSlip, "M0001", 1, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case sets both settings, so one case's values never carry into the next.
    hospital("isallowopenclosetank", c.tanks);
    hospital("IsPrintChargeSlip", c.printSlips);
    frmCharge& w = openPosted();
    choose(w, rowOf(w, c.slip, c.item));
    EXPECT_EQ(w.cmdCloseTank->isEnabled(), c.closeTank);
    EXPECT_EQ(w.cmdOption[0]->isEnabled(), c.reprint);
    EXPECT_TRUE(w.cmdOption[1]->isEnabled());
    // Unloaded so the next case opens a fresh window under its own settings.
    w.Unload();
  }
  // Column 8 is compared as it stands: "AUTO " is no oxygen billing line.
  conn().execute("UPDATE STATION..tbNurseLogBook SET UserID = 'AUTO ' WHERE ReferenceNum = ?",
                 {demo::kPostedAutoTankSlip});
  frmCharge& w = openPosted();
  choose(w, rowOf(w, demo::kPostedAutoTankSlip, "OX002"));
  // With the trailing space the line no longer counts as the oxygen billing's, so Close Tank is
  // enabled for it.
  EXPECT_TRUE(w.cmdCloseTank->isEnabled());
}

// Whatever lists the posted charges again (the window's activation once
// Reprint's viewer is closed and the nurse is back on it; a revocation),
// the line chosen stays chosen with its buttons: Revoke acts on it, never
// on the first line.
class PostedChargesReprint : public PostedCharges, protected ReportSurroundings {
 protected:
  void SetUp() override {
    PostedCharges::SetUp();
    setUpReports();
  }
  void TearDown() override {
    // Any report viewer left open is unloaded so it does not carry into the next test.
    for (QWidget* w : ui::Forms::loaded())
      if (auto* v = qobject_cast<frmReportViewer*>(w)) v->Unload();
    tearDownReports();
    PostedCharges::TearDown();
  }
};

TEST_F(PostedChargesReprint, TheLineChosenStaysChosenAfterAReprintForTheRevoke) {
  frmCharge& w = openPosted();
  makeActive(w);
  const int service = rowOf(w, demo::kPostedServiceSlip, "SV001");
  // Past row 1, so a relist that fell back to the first line would be caught.
  ASSERT_GT(service, 1);
  choose(w, service);
  clickButton(w, "cmdOption_0");
  frmReportViewer* viewer = nullptr;
  for (QWidget* shown : ui::Forms::loaded())
    if (auto* v = qobject_cast<frmReportViewer*>(shown)) viewer = v;
  ASSERT_NE(viewer, nullptr);
  // valueText(0) shows which slip the report was printed for.
  EXPECT_EQ(gReport->valueText(0), demo::kPostedServiceSlip);
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer)) << "the nurse reads the slip";
  // rowsInserted on the list's model shows whether the activation refilled the list.
  QSignalSpy reloaded(w.MSHFlexList->model(), &QAbstractItemModel::rowsInserted);
  viewer->Unload();
  makeActive(w);
  ASSERT_GT(reloaded.count(), 0) << "the activation listed the charges again";
  EXPECT_EQ(w.MSHFlexList->currentRow(), service);
  EXPECT_TRUE(w.cmdOption[0]->isEnabled());
  EXPECT_TRUE(w.cmdOption[1]->isEnabled());

  // Queued before the click: the re-validation, then Yes to the confirmation.
  queueRevalidationAs("SUPER", "Ordered twice");
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  clickButton(w, "cmdOption_1");
  // The posting and its reversal.
  EXPECT_EQ(ward(demo::kPostedServiceSlip).RecordCount(), 2) << "the line chosen is revoked";
  // One reversing line added to the list.
  EXPECT_EQ(w.MSHFlexList->Rows(), demo::kPostedLines + 2) << "and no other";
  EXPECT_EQ(w.MSHFlexList->currentRow(), service) << "it stays chosen, listed again";
}

// Reprint, Revoke and Close Tank answer letters of their own from the
// list (Alt+P, Alt+O, Alt+T), each acting on the line chosen; a No to
// the question stops Revoke and Close Tank.
TEST_F(PostedChargesReprint, TheListsButtonsAnswerTheirAccessKeys) {
  frmCharge& w = openPosted();
  makeActive(w);
  const int tank = rowOf(w, demo::kPostedOpenTankSlip, "OX002");
  choose(w, tank);
  const struct {
    Qt::Key key;
    QPushButton* button;
  } cases[] = {{Qt::Key_P, w.cmdOption[0]}, {Qt::Key_O, w.cmdOption[1]}, {Qt::Key_T, w.cmdCloseTank}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button->objectName().toStdString());
    QSignalSpy clicked(c.button, &QPushButton::clicked);
    makeActive(w);
    w.MSHFlexList->setFocus();
    // Reprint asks nothing; Revoke and Close Tank get No, so nothing is written.
    if (c.button != w.cmdOption[0]) ui::MessageBox::setNextAnswer(ui::Answer::No);
    press(w, c.key, Qt::AltModifier);
    EXPECT_EQ(clicked.count(), 1);
    // Each button leaves the chosen line where it was.
    EXPECT_EQ(w.MSHFlexList->currentRow(), tank);
  }
  EXPECT_EQ(gReport->valueText(0), demo::kPostedOpenTankSlip) << "the slip reprinted";
  EXPECT_EQ(ward(demo::kPostedOpenTankSlip).RecordCount(), 1) << "nothing revoked";
  EXPECT_EQ(tankStatus(demo::kPostedOpenTankSlip), "1") << "the tank still open";
}

TEST_F(PostedCharges, TheRevocationRefusesInItsOrderAndWritesNothing) {
  struct Case {
    const char* what;
    std::function<void(PostedCharges&)> given;
    const char* slip;
    const char* item;
    std::function<void()> answers;  // after Yes to the confirmation
    const char* message;
    bool reprintAfter;  // Reprint stays on: refused before the package rules passed
  } const cases[] = {
      {"the account is closed",
       [](PostedCharges& t) {
         // A billing date on the patient marks the account closed.
         t.db().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 08:00:00' WHERE IdNum = ?",
                        {demo::kPostedChargesPatient});
       },
       demo::kPostedServiceSlip, "SV001", [] {}, "The patient's account has already been closed. ", true},
      {"package items are locked",
       [](PostedCharges& t) {
         t.setup("NoPackageItemExclude", "1");
         LoadSettings();
       },
       demo::kPostedPackageSlip, "NC001", [] {}, "Sorry, you are not allowed to revoke package items.", true},
      {"a package of amount 0 at TOXAB",
       [](PostedCharges& t) {
         t.site("TOXAB");
         // Zero amount on the package line; the case expects TOXAB to take that as already
         // revoked.
         t.db().execute("UPDATE STATION..tbNurseLogBook SET Amount = 0 WHERE ItemID = 'NC001'");
       },
       demo::kPostedPackageSlip, "NC001", [] {}, "Sorry, this package is already revoked.", true},
      {"nothing is left of the line", [](PostedCharges&) {}, demo::kPostedRevokedSlip, "SV002", [] {},
       "Can't revoke this charge. The Total Amount is already zero.", false},
      {"a returned medicine", [](PostedCharges&) {}, demo::kPostedReturnedSlip, "M0003", [] {},
       "Can't revoke this charge. The Total Amount is already zero.", false},
      {"the nurse answers No", [](PostedCharges&) {}, demo::kPostedServiceSlip, "SV001",
       [] { ui::MessageBox::clearShown(), ui::MessageBox::setNextAnswer(ui::Answer::No); },
       "Are you sure you want to revoke NEBULIZATION?", false},
      {"the re-validation is left, then given up", [](PostedCharges&) {}, demo::kPostedServiceSlip, "SV001",
       [] {
         queueRevalidationCancel();
         ui::MessageBox::setNextAnswer(ui::Answer::No);
       },
       "Selected charges will not be revoked! \r\nAre you sure you want to revoke this charge?", false},
      {"the re-validated nurse lacks right 22", [](PostedCharges&) {}, demo::kPostedServiceSlip, "SV001",
       [] { queueRevalidationAs("NURSE", "Wrong item"); }, "Sorry, you don't have access right to revoke charges.",
       false},
      {"the signed-in nurse lacks right 38 at TOXAB", [](PostedCharges& t) { t.site("TOXAB"); },
       demo::kPostedPackageSlip, "NC001", [] { queueRevalidationAs("SUPER", "Wrong item"); },
       "Sorry, you are not allowed to revoke packages.", false},
      {"the supervisor refuses, then given up",
       [](PostedCharges& t) { t.hospital("IsAllowSupervisorCodeForCancellationOfCharges", 1); },
       demo::kPostedServiceSlip, "SV001",
       [] {
         queueRevalidationAs("SUPER", "Wrong item");
         queueSupervisorCancel();
         ui::MessageBox::setNextAnswer(ui::Answer::No);
       },
       "Selected charge(s) will not be cancelled! \r\nAre you sure you want to revoke NEBULIZATION?", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmCharge& w = openPosted();
    c.given(*this);
    w.ListPostedCharges();
    choose(w, rowOf(w, c.slip, c.item));
    const QStringList before = snapshotDatabase(conn());
    ui::MessageBox::clearShown();
    // The confirmation's Yes where it is asked, unless the case answers it.
    if (!c.reprintAfter && QString::fromUtf8(c.message).startsWith("Can't") == false &&
        std::string(c.what) != "the nurse answers No")
      ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    // The case's answers are queued after the Yes, in the order the dialogs come.
    c.answers();
    emit w.MSHFlexList->DblClick();
    EXPECT_TRUE(lastText().startsWith(c.message)) << lastText().toStdString();
    // A full snapshot before and after shows the refusal wrote nothing.
    EXPECT_EQ(snapshotDatabase(conn()), before);
    EXPECT_EQ(w.cmdOption[0]->isEnabled(), c.reprintAfter);
    EXPECT_TRUE(w.cmdOption[1]->isEnabled());
    w.Unload();
    ui::MessageBox::clearShown();
    // Undoes what any case changed, so every pass starts from the same data and settings.
    conn().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL WHERE IdNum = ?",
                   {demo::kPostedChargesPatient});
    conn().execute("UPDATE STATION..tbNurseLogBook SET Amount = 850 WHERE ItemID = 'NC001' AND IDNum = ?",
                   {demo::kPostedChargesPatient});
    site(demo::kClientSite);
    setup("NoPackageItemExclude", "0");
    hospital("IsAllowSupervisorCodeForCancellationOfCharges", 0);
  }
}

// A medicine goes back to stock with the billing's note; revoking it again
// is refused.
TEST_F(PostedCharges, AStockLineIsReturnedToStockWithItsNote) {
  frmCharge& w = openPosted();
  queueRevalidationAs("SUPER", "Wrong item issued");
  revoke(w, demo::kPostedStockSlip, "M0001");
  // Every queued modal script was used, so each dialog came as expected.
  EXPECT_TRUE(ui::Modal::pendingScripts() == 0);

  const db::Recordset card = stockCard(demo::kPostedStockSlip);
  // The return is the last of three card rows in sequence order.
  ASSERT_EQ(card.RecordCount(), 3);
  const db::Row back = card.row(2);
  EXPECT_EQ(back["Quantity"].toDouble(), 2);  // the stock moves back in
  // Quantity 2 back reverses the amount as -240.
  EXPECT_EQ(back["Amount"].toDouble(), -240);
  EXPECT_EQ(back["TransType"].toString(), "D");
  EXPECT_EQ(back["LocationID"].toString(), "20");
  EXPECT_EQ(back["DosageID"].toString(), "OD");
  EXPECT_EQ(back["RevenueID"].toString(), "PH");
  EXPECT_TRUE(back["PackageID"].isNull());
  const db::Recordset n = notes();
  ASSERT_EQ(n.RecordCount(), 1);
  EXPECT_EQ(n.firstValue("RevenueID").toString(), "PH");
  EXPECT_EQ(n.firstValue("ItemID").toString(), "M0001");
  EXPECT_EQ(n.firstValue("Amount").toDouble(), -240);
  // The note's quantity is -2, the reverse of the stock moved back.
  EXPECT_EQ(n.firstValue("Quantity").toDouble(), -2);
  EXPECT_EQ(n.firstValue("RefNum").toString(), demo::kPostedStockSlip);
  EXPECT_EQ(n.firstValue("Remarks").toString(), "Wrong item issued");
  EXPECT_EQ(ward(demo::kPostedStockSlip).RecordCount(), 0);  // never through the ward log

  // The red reversing line shows; the line cannot be revoked again.
  ASSERT_EQ(w.MSHFlexList->Rows(), demo::kPostedLines + 2);
  // The reversing line is appended as the last row.
  const int reversing = w.MSHFlexList->Rows() - 1;
  EXPECT_EQ(w.MSHFlexList->TextMatrix(reversing, frmCharge::kPostedQuantity), "-2");
  EXPECT_EQ(w.MSHFlexList->CellForeColor(reversing, 1), kRed);
  ui::MessageBox::clearShown();
  choose(w, rowOf(w, demo::kPostedStockSlip, "M0001"));
  emit w.MSHFlexList->DblClick();
  EXPECT_EQ(lastText(), "Can't revoke this charge. The Total Amount is already zero.");
  // No further card row was written.
  EXPECT_EQ(stockCard(demo::kPostedStockSlip).RecordCount(), 3);
}

TEST_F(PostedCharges, APackagesStockLineGetsItsPackageBack) {
  frmCharge& w = openPosted();
  queueRevalidationAs("SUPER", "Not given");
  revoke(w, demo::kPostedPackageSlip, "M0001");
  const db::Recordset card = stockCard(demo::kPostedPackageSlip);
  ASSERT_EQ(card.RecordCount(), 2);
  // The return on the second card row keeps the posting's package ID and STAT dosage.
  EXPECT_EQ(card.row(1)["PackageID"].toString(), demo::kPostedPackage);
  EXPECT_EQ(card.row(1)["DosageID"].toString(), "STAT");
}

// A service is reversed in the ward log and the bill, booked to the
// window's own admission and room, with the reason typed at re-validation
// even when a supervisor approved.
TEST_F(PostedCharges, AServiceIsReversedWithTheReasonTyped) {
  // With supervisor code on, a supervisor approval follows the re-validation.
  hospital("IsAllowSupervisorCodeForCancellationOfCharges", 1);
  frmCharge& w = openPosted();
  // The patient search now holds another patient.
  ASSERT_TRUE(gPatientSearch->ValidateAdmission(kOtherAdmission));
  queueRevalidationAs("SUPER", "Ordered twice");
  queueSupervisorApprovalAs("SUPER");
  revoke(w, demo::kPostedServiceSlip, "SV001");
  EXPECT_TRUE(ui::Modal::pendingScripts() == 0);

  const db::Recordset log = ward(demo::kPostedServiceSlip);
  ASSERT_EQ(log.RecordCount(), 2);
  // row(1) is the reversal, after the posting.
  const db::Row r = log.row(1);
  EXPECT_EQ(r["Quantity"].toDouble(), -1);
  EXPECT_EQ(r["Amount"].toDouble(), -100);
  EXPECT_EQ(r["DebitCredit"].toString(), "C");
  EXPECT_EQ(r["RoomID"].toString(), "NICU-1");
  EXPECT_EQ(r["SupervisorID"].toString(), "SUPER");
  EXPECT_EQ(r["Remarks"].toString(), "Ordered twice");
  // The re-validated user is recorded as the reversal's user.
  EXPECT_EQ(r["UserID"].toString(), "SUPER");
  // The ward's reversal is dated by the clock at the revocation, not by
  // the posting (the receivable update's is).
  const db::Value reversedAt =
      conn()
          .query("SELECT TransDate FROM STATION..tbNurseLogBook WHERE IDNum = ? AND ReferenceNum = ? AND Quantity < 0",
                 {demo::kPostedChargesPatient, demo::kPostedServiceSlip})
          .firstValue("TransDate");
  // Milliseconds are dropped from the server time, matching a stamp stored to the second.
  EXPECT_EQ(reversedAt.toDateTime(), gServerTime.addMSecs(-gServerTime.time().msec()));
  const db::Recordset bill = conn().query(
      "SELECT SUM(Amount) AS Total, COUNT(*) AS Lines FROM BILLING..tbBillDailyBill "
      "WHERE IdNum = ? AND RefNum = ?",
      {demo::kPostedChargesPatient, demo::kPostedServiceSlip});
  // Posting and reversal sum to 0 over two lines.
  EXPECT_EQ(bill.firstValue("Total").toDouble(), 0);
  EXPECT_EQ(bill.firstValue("Lines").toInt(), 2);
  EXPECT_EQ(notes().RecordCount(), 0);  // no note for a ward-log line
  EXPECT_EQ(stockCard(demo::kPostedServiceSlip).RecordCount(), 0);
  // RemainingTotal returns an optional; here it holds 0.
  EXPECT_EQ(*RemainingTotal(conn(), demo::kPostedChargesPatient, "SV001", demo::kPostedServiceSlip, "SV"), 0);
  EXPECT_EQ(w.MSHFlexList->Rows(), demo::kPostedLines + 2);
}

TEST_F(PostedCharges, RevokingATankLineClosesItsTank) {
  frmCharge& w = openPosted();
  queueRevalidationAs("SUPER", "Wrong patient");
  revoke(w, demo::kPostedOpenTankSlip, "OX002");
  EXPECT_EQ(tankStatus(demo::kPostedOpenTankSlip), "0");
  EXPECT_EQ(conn()
                .query("SELECT CloseBy, ClosingTime FROM STATION..tbOpenCloseTank WHERE RefNum = ?",
                       {demo::kPostedOpenTankSlip})
                .firstValue("CloseBy")
                .toString(),
            "SUPER");
  EXPECT_EQ(ward(demo::kPostedOpenTankSlip).RecordCount(), 2);
  // After the relist the tank line shows the closed tank's red.
  EXPECT_EQ(w.MSHFlexList->CellBackColor(rowOf(w, demo::kPostedOpenTankSlip, "OX002"), 1), kRed);
}

// Another workstation revokes the line while this nurse confirms: the
// check made again under the write lock refuses, and nothing is written.
TEST_F(PostedCharges, ALineRevokedMeanwhileIsRefused) {
  frmCharge& w = openPosted();
  choose(w, rowOf(w, demo::kPostedServiceSlip, "SV001"));
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  // The other workstation's reversal runs inside the re-validation script, after the nurse's Yes
  // and before the window writes, so only the check repeated under the lock can see it.
  ui::Modal::onNext("frmTransaction_UserValidation", [this](QWidget& d) {
    ChargeRevocation other;
    other.hospNum = demo::kPostedChargesHospNum;
    other.idNum = demo::kPostedChargesPatient;
    other.itemId = "SV001";
    other.amount = "100";
    other.quantity = "1";
    other.revokedAt = "12/12/2026 09:29:00 AM";
    other.revenueId = "SV";
    other.userId = "SUPER";
    other.slip = demo::kPostedServiceSlip;
    UpdateCharging(conn(), other);
    const hospitaldb::demo::User& u = hospitaldb::demo::user("SUPER");
    typeInto(d, "txtUserID", u.code);
    typeInto(d, "txtAccessCode", u.accessCode);
    QTest::keyClicks(child<QPlainTextEdit>(d, "txtRemarks"), "Twice");
    pressEnter(d, "txtAccessCode");
  });
  emit w.MSHFlexList->DblClick();
  EXPECT_EQ(lastText(), "Can't revoke this charge. The Total Amount is already zero.");
  // The posting and the other workstation's reversal only.
  EXPECT_EQ(ward(demo::kPostedServiceSlip).RecordCount(), 2);
}

// A failure at any statement of the revocation leaves nothing of it,
// shows the error, and the window stays with its list.
TEST_F(PostedCharges, ARevocationThatFailsLeavesNothing) {
  struct Case {
    const char* slip;
    const char* item;
    std::function<bool(PostedCharges&)> whole;  // every record of the revocation stored
  } const cases[] = {
      {demo::kPostedPackageSlip, "M0001",
       [](PostedCharges& t) {
         // Whole means two card rows, the return keeping its package, and one note.
         const db::Recordset card = t.stockCard(demo::kPostedPackageSlip);
         return card.RecordCount() == 2 && card.row(1)["PackageID"].toString() == demo::kPostedPackage &&
                t.notes().RecordCount() == 1;
       }},
      {demo::kPostedOpenTankSlip, "OX002",
       [](PostedCharges& t) {
         // Whole means posting plus reversal in the ward log and the tank closed.
         return t.ward(demo::kPostedOpenTankSlip).RecordCount() == 2 && t.tankStatus(demo::kPostedOpenTankSlip) == "0";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slip);
    frmCharge* w = nullptr;
    // Each sweep run needs a fresh window with the line chosen and no earlier messages.
    const auto prepare = [&] {
      if (w) w->Unload();
      w = &openPosted();
      choose(*w, rowOf(*w, c.slip, c.item));
      ui::MessageBox::clearShown();
    };
    const SaveSweep sweep = sweepSave(
        conn(), prepare,
        [&](const ArmFault& arm) {
          revalidateThenArm("SUPER", "Wrong item", arm);
          ui::MessageBox::setNextAnswer(ui::Answer::Yes);
          emit w->MSHFlexList->DblClick();
        },
        [&](int n) {
          SCOPED_TRACE(n);
          EXPECT_TRUE(ui::Forms::find<frmCharge>() != nullptr);
          EXPECT_TRUE(lastText().contains("Please notify your IT department.")) << lastText().toStdString();
        },
        [&] { return c.whole(*this); });
    EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
    // After the sweep the revocation is stored once, whole.
    EXPECT_TRUE(c.whole(*this));
    if (w) w->Unload();
  }
}

TEST_F(PostedCharges, CloseTankClosesTheSelectedTankOnce) {
  frmCharge& w = openPosted();
  // Refusals: not a tank, a closed tank, No.
  choose(w, rowOf(w, demo::kPostedServiceSlip, "SV001"));
  // A click on the disabled button does nothing.
  QTest::mouseClick(w.cmdCloseTank, Qt::LeftButton);  // disabled: nothing
  // Enabled by hand to reach the handler's own refusal for a line that is not a tank.
  w.cmdCloseTank->setEnabled(true);
  w.cmdCloseTank->click();
  EXPECT_EQ(lastText(), "Please select oxygen tank to close.");
  choose(w, rowOf(w, demo::kPostedClosedTankSlip, "OX002"));
  w.cmdCloseTank->click();
  EXPECT_EQ(lastText(), "Sorry, this tank is already closed.");
  choose(w, rowOf(w, demo::kPostedOpenTankSlip, "OX002"));
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  w.cmdCloseTank->click();
  // The confirmation's default is button 2; the No stops Close Tank.
  EXPECT_EQ(ui::MessageBox::last().defaultButton, 2);
  // This Yes reaches the re-validation, which is cancelled: the tank stays open and nothing is
  // computed.
  queueRevalidationCancel();
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  w.cmdCloseTank->click();
  EXPECT_EQ(tankStatus(demo::kPostedOpenTankSlip), "1");
  EXPECT_EQ(conn().query("SELECT 1 FROM STATION..tbPipeOxygenComputation").RecordCount(), 0);

  // NURSE is enough to close a tank.
  queueRevalidationAs("NURSE");
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  w.cmdCloseTank->click();
  EXPECT_EQ(lastText(), "Tank successfully closed.");
  EXPECT_EQ(tankStatus(demo::kPostedOpenTankSlip), "0");
  // Closing writes a pipe oxygen row for the patient.
  EXPECT_EQ(conn().query("SELECT IDNum FROM STATION..tbPipeOxygenComputation").firstValue("IDNum").toString(),
            demo::kPostedChargesPatient);
  // Disabled after closing, as the chosen line now shows a closed tank.
  EXPECT_FALSE(w.cmdCloseTank->isEnabled());
  EXPECT_EQ(w.MSHFlexList->CellBackColor(rowOf(w, demo::kPostedOpenTankSlip, "OX002"), 1), kRed);
}

TEST_F(PostedCharges, CloseTankThatFailsLeavesTheTankOpenAndNothingComputed) {
  frmCharge* w = nullptr;
  const auto prepare = [&] {
    if (w) w->Unload();
    w = &openPosted();
    choose(*w, rowOf(*w, demo::kPostedOpenTankSlip, "OX002"));
    ui::MessageBox::clearShown();
  };
  const SaveSweep sweep = sweepSave(
      conn(), prepare,
      [&](const ArmFault& arm) {
        revalidateThenArm("NURSE", "", arm);
        ui::MessageBox::setNextAnswer(ui::Answer::Yes);
        w->cmdCloseTank->click();
      },
      [&](int n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(lastText().contains("Please notify your IT department.")) << lastText().toStdString();
      },
      [&] { return boxShown("Tank successfully closed."); });
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  // The final run closed the tank.
  EXPECT_EQ(tankStatus(demo::kPostedOpenTankSlip), "0");
  if (w) w->Unload();
}

TEST_F(PostedCharges, PackageRowsAreLightRedAndTheirPricesCanBeHidden) {
  for (const char* hide : {"0", "1"}) {
    SCOPED_TRACE(hide);
    setup("HidePackageItemPrice", hide);
    LoadSettings();
    frmCharge& w = openPosted();
    ui::FlexGrid& grid = *w.mshflexEntry;
    // Row 1 holds a package item, row 2 an ordinary charge.
    grid.setRows(3);
    grid.setTextMatrix(1, C::ItemCode, "NC001");
    grid.setTextMatrix(1, C::PackageCode, "NBP1");
    grid.setTextMatrix(2, C::ItemCode, "SV001");
    w.ColourPackageRows();
    // Every column from 1 is light red on the package row; column 0 is left alone.
    for (int col = 1; col < grid.Cols(); ++col) EXPECT_EQ(grid.CellBackColor(1, col), kLightRed) << col;
    expectColour(grid.CellBackColor(1, 0), QColor());
    expectColour(grid.CellBackColor(2, 1), QColor());
    // Hiding prices paints their text in the background colour, light red on light red.
    const QColor hidden = std::string(hide) == "1" ? kLightRed : QColor();
    expectColour(grid.CellForeColor(1, C::UnitPrice), hidden);
    expectColour(grid.CellForeColor(1, C::Amount), hidden);
    expectColour(grid.CellForeColor(1, C::ItemCode), QColor());
    expectColour(grid.CellForeColor(2, C::Amount), QColor());
    w.Unload();
  }
}

}  // namespace

namespace {

// Two workstations revoke the same line at the same moment, each checking
// what is left of it inside its own transaction as the window does: the
// ward's write lock lets one reverse it, and the other finds nothing left.
TEST(PostedChargesAtOnce, OfTwoWorkstationsRevokingOneLineOneIsRefused) {
  // A separate database location that both workers open.
  const testdb::Location hospital;
  std::atomic<int> revoked{0};
  // atOnce runs two workers together, each on its own connection, and returns one error text per
  // worker.
  const auto errors = atOnce(hospital, 2, [&](int i, db::Connection& c) {
    // The check and the write share one transaction, as the window's revocation does.
    db::Transaction tx(c);
    const std::optional<double> left =
        RemainingTotal(c, demo::kPostedChargesPatient, "SV001", demo::kPostedServiceSlip, "SV");
    // The worker that finds nothing left writes nothing.
    if (!left || *left <= 0) return;
    ChargeRevocation r;
    r.hospNum = demo::kPostedChargesHospNum;
    r.idNum = demo::kPostedChargesPatient;
    r.itemId = "SV001";
    r.amount = "100";
    r.quantity = "1";
    // i gives each worker its own time, 09:30 or 09:31.
    r.revokedAt = QStringLiteral("12/12/2026 09:3%1:00 AM").arg(i);
    r.revenueId = "SV";
    r.userId = "SUPER";
    r.slip = demo::kPostedServiceSlip;
    UpdateCharging(c, r);
    tx.commit();
    ++revoked;
  });
  // Empty texts: neither worker failed; one simply found nothing left.
  EXPECT_EQ(errors, (std::vector<QString>{"", ""}));
  EXPECT_EQ(revoked, 1);
  auto c = hospital.open();
  // After both, nothing remains of the line.
  EXPECT_EQ(*RemainingTotal(*c, demo::kPostedChargesPatient, "SV001", demo::kPostedServiceSlip, "SV"), 0);
}

}  // namespace
