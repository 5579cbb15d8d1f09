// The receivable update's Save: every refusal before anything is written,
// the question for lines that are not complete, the records of one save
// of every kind of line for an admission and a visit (one "C…Ñ" number,
// the late-charges flag cleared, the slip printed on the pre-printed
// form), a fault at any statement storing nothing, and workstations
// saving at once.
#include <QPushButton>
#include <QSet>

#include "ReceivableWindowTest.h"
#include "charges/ChargeGlobals.h"
#include "charges/modSlipNumbers.h"
#include "core/MainMenu.h"
#include "receivables/ReceivableSave.h"
#include "reports/Report.h"
#include "support/AtOnce.h"
#include "support/ChargeLines.h"
#include "support/FaultSweep.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/EntryGrid.h"

namespace {

using namespace receivables_test;

const QString kSlipEnd = QString(QChar(0x00D1));
// The demo's counter is 1001 and C1001Ñ and C1002Ñ are used already.
const QString kFirstSlip = QStringLiteral("C1003") + QChar(0x00D1);

// A line as the lookups leave it in the grid.
using Line = ChargeLine;

const Line kMedicine{"PH", "M0001", "VITAMIN K 1MG/0.5ML AMPULE", "2", "95", "190", "20", "", "", "", "OD", "AR-PH-3"};
const Line kSupply{"CS", "S0002", "COTTON BALLS", "1", "35", "35", "21", "", "", "NBP2"};
const Line kService{"SV", "SV001", "NEBULIZATION", "1", "100", "100"};
const Line kDoctorsFee{"PF", "D004", "TAN, ROBERTO", "1", "1000", "1000"};
const Line kPressureOxygen{"OX", "OX001", "OXYGEN PER HOUR", "250", "80", "200", "", "1", "102"};

struct NextNumberShown : MainMenu {
  QAction* Command(const QString&) const override { return nullptr; }
  void HideProgress() override {}
  void ShowNextChargeSlip(const QString& counter) override { shown = counter; }
  QString shown;
};

class ReceivableSave : public ReceivableWindow {
 protected:
  void SetUp() override {
    ReceivableWindow::SetUp();
    hospital("IsPrintChargeSlip", 0);
  }

  frmRecievable& openFor(const char* idNum = demo::kReceivablePatient) {
    frmRecievable& w = openReceivable();
    pick(w, !QLatin1String(idNum).endsWith('B'), QString::fromLatin1(idNum));
    ui::MessageBox::clearShown();
    return w;
  }
  // The lines in the grid, with the empty row a complete last line adds.
  static void lines(frmRecievable& w, const std::vector<Line>& list) {
    w.mshflexEntry->setRows(int(list.size()) + 2);
    for (int r = 1; r <= int(list.size()); ++r) {
      const Line& l = list[size_t(r - 1)];
      ChargeCells cells = chargeLineCells(l, "1500", "1250");
      cells.emplace_back(C::ARCode, l.arCode);
      putChargeCells(*w.mshflexEntry, r, cells);
    }
  }
  static QStringList codes(frmRecievable& w) { return gridItemCodes(*w.mshflexEntry); }
  static void save(frmRecievable& w) { saveConfirmed(w); }
  int count(const char* table, const char* slipColumn, const QString& slip) {
    return conn()
        .query(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(slipColumn)),
            {slip})
        .at(0, 0)
        .toInt();
  }
  qint64 counter() { return conn().query("SELECT Chargeslip FROM STATION..tbNURChargeSlip").at(0, 0).toInt(); }
  int lateCharges(const char* table, const char* idNum) {
    return conn()
        .query(QStringLiteral("SELECT LateCharges FROM PATIENT_DATA..%1 WHERE IdNum = ?").arg(QLatin1String(table)),
               {idNum})
        .at(0, 0)
        .toInt();
  }
};

// Each refusal is told before the nurse is asked anything else (the
// dosage after the re-validation) and writes nothing; the dosage names the
// refused line's own item.
TEST_F(ReceivableSave, EveryRefusalComesBeforeAnythingIsWritten) {
  Line undosed = kMedicine;
  undosed.code = "M0003";
  undosed.description = "LACTOBACILLUS 10MCG";
  undosed.dosage = "";
  Line noQuantity = kService;
  noQuantity.qty = "";
  Line longer = kService;
  longer.description = "NEBULIZATION PER SESSION";
  struct Case {
    const char* what;
    std::vector<Line> lines;
    QString message;
    bool revalidated;
  } cases[] = {
      {"no line", {}, "Can't save a blank charge! Enter a charge first.", false},
      {"a line without quantity", {kService, noQuantity}, "Please enter quantity to request for NEBULIZATION.", false},
      {"no item", {Line{"SV"}}, "Can't save a blank charge! Please enter charges first.", false},
      {"the same service twice",
       {kService, kDoctorsFee, longer},
       "Please double-check list for duplicate items.",
       false},
      {"a medicine without dosage after one with",
       {kMedicine, undosed},
       "DOSAGE ID for LACTOBACILLUS 10MCG is empty. The system can't process the specified item.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmRecievable& w = openFor();
    lines(w, c.lines);
    if (c.lines.empty()) w.mshflexEntry->setRows(2);
    const QStringList before = snapshotDatabase(conn());
    if (c.revalidated)
      save(w);
    else
      clickButton(w, "Command1_0");
    EXPECT_EQ(lastText(), c.message);
    EXPECT_EQ(snapshotDatabase(conn()), before);
    EXPECT_TRUE(w.Command1[frmRecievable::kSave]->isEnabled());
    ui::MessageBox::clearShown();
    w.Unload();
  }
}

// F3 on the blank row under the only line leaves one row: it is the
// line, not nothing, and it is saved.
TEST_F(ReceivableSave, TheOnlyLineIsSavedWithNoBlankRowUnderIt) {
  frmRecievable& w = openFor();
  lines(w, {kService});
  w.mshflexEntry->setRows(2);
  save(w);
  EXPECT_NE(lastText(), "Can't save a blank charge! Enter a charge first.");
  EXPECT_EQ(count("STATION..tbNurseLogBook", "ReferenceNum", kFirstSlip), 1);
}

// Lines that are not complete are named; No stores nothing, Yes posts the
// complete ones and keeps the others for the nurse. With nothing complete
// the save is refused.
TEST_F(ReceivableSave, IncompleteLinesAreNamedAndTheNurseDecides) {
  Line unpriced = kDoctorsFee;
  unpriced.price = "0";
  unpriced.amount = "0";
  frmRecievable& w = openFor();
  lines(w, {unpriced});
  clickButton(w, "Command1_0");
  EXPECT_EQ(lastText(), "No charge is complete. Please check the amount of TAN, ROBERTO.");

  lines(w, {kService, unpriced});
  const QStringList before = snapshotDatabase(conn());
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  clickButton(w, "Command1_0");
  EXPECT_EQ(lastText(),
            "These charges are incomplete and will not be posted: TAN, ROBERTO.\r\nDo you want to post the complete "
            "charges?");
  EXPECT_EQ(snapshotDatabase(conn()), before);

  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  save(w);
  EXPECT_EQ(count("STATION..tbNurseLogBook", "ReferenceNum", kFirstSlip), 1);
  EXPECT_EQ(codes(w), QStringList{"D004"}) << "the incomplete line stays";
}

// One save of every kind of line: one number, the stock issues and their
// print lines, the postings under the ward's code "TAV", the oxygen record
// under the station, the package items left out, the late-charges flag,
// the slip on the pre-printed form with the receivable patient's record,
// the posted list and the next number.
TEST_F(ReceivableSave, OneSaveOfEveryKindOfLine) {
  hospital("IsPrintChargeSlip", 1);
  ward("TAVONoPreprinted", 1);  // the receivable slip is pre-printed all the same
  NextNumberShown mainWindow;
  setMainMenu(&mainWindow);
  frmRecievable& w = openFor();
  lines(w, {kMedicine, kSupply, kService, kDoctorsFee, kPressureOxygen});
  w.mshflexPackageItems->setRows(2);
  const char* const unused[] = {"", "S0003", "CS", "DIAPER", "2", "12", "21", "NBP2"};
  for (int c = 0; c < 8; ++c) w.mshflexPackageItems->setTextMatrix(1, c, unused[c]);
  save(w);
  setMainMenu(nullptr);

  EXPECT_EQ(mainWindow.shown, "1004");
  const db::Recordset stock = conn().query(
      "SELECT ItemId, Quantity, RevenueID, DosageID, PatientType, PackageID FROM INVENTORY..tbInvStockCard "
      "WHERE RefNum = ? ORDER BY SequenceNumber",
      {kFirstSlip});
  ASSERT_EQ(stock.RecordCount(), 2);
  EXPECT_EQ(stock.at(0, 0).toString(), "M0001");
  EXPECT_EQ(stock.at(0, 2).toString(), "PH");
  EXPECT_EQ(stock.at(0, 3).toString(), "OD");
  EXPECT_EQ(stock.at(0, 4).toString(), "I");
  EXPECT_EQ(stock.at(1, 2).toString(), "CS");
  EXPECT_EQ(stock.at(1, 5).toString(), "NBP2");
  const db::Recordset posted = conn().query(
      "SELECT ItemID, StationID, PatientType, RoomID FROM STATION..tbNurseLogBook WHERE ReferenceNum = ? "
      "ORDER BY ItemID",
      {kFirstSlip});
  ASSERT_EQ(posted.RecordCount(), 3);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(posted.at(r, 1).toString(), "TAV");
    EXPECT_EQ(posted.at(r, 2).toString(), "I");
    EXPECT_EQ(posted.at(r, 3).toString(), "NB-101") << "the receivable patient's room";
  }
  EXPECT_EQ(count("STATION..tbNURChargePrint", "SlipNumber", kFirstSlip), 5);
  EXPECT_EQ(count("STATION..tbOxygenMonitoring", "RefNum", kFirstSlip), 1);
  EXPECT_EQ(conn()
                .query("SELECT StationID FROM STATION..tbOxygenMonitoring WHERE RefNum = ?", {kFirstSlip})
                .at(0, 0)
                .toString(),
            "TAVO");
  EXPECT_EQ(count("STATION..tbNURPackageItemsUnused", "RefNum", kFirstSlip), 1);
  EXPECT_EQ(lateCharges("tbPatient", demo::kReceivablePatient), 0);
  EXPECT_EQ(counter(), 1004);

  EXPECT_EQ(codes(w), QStringList{""}) << "the grid is empty again";
  EXPECT_EQ(w.mshflexPackageItems->TextMatrix(1, 1), "");
  EXPECT_FALSE(gSlipNumberTaken);
  EXPECT_TRUE(w.Command1[frmRecievable::kSave]->isEnabled());
  int listed = 0;
  for (int r = 1; r < w.MSHFlexList->Rows(); ++r)
    listed += w.MSHFlexList->TextMatrix(r, frmRecievable::kPostedSlip) == kFirstSlip;
  EXPECT_EQ(listed, 5);

  ASSERT_TRUE(gReport);
  EXPECT_TRUE(gReport->fileName().contains("Charge_Slip_New"));
  EXPECT_EQ(gReport->valueText(0), kFirstSlip);
  EXPECT_EQ(gReport->valueText(5), w.Patient()->company);
  EXPECT_EQ(gReport->valueText(13), "(NURSE) " + gValidatedUserName);
  EXPECT_EQ(gReport->valueText(15), "ORIGINAL COPY");
  EXPECT_EQ(wardPatient()[5], "W") << "the ward's rate letter untouched";
}

// By keys alone: the lines typed into the grid and Alt+S; the slip holds
// the typed lines.
TEST_F(ReceivableSave, ANurseSavesByTheKeyboardAlone) {
  conn().execute("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = 'A' WHERE RoomID = 'NB-101'");
  frmRecievable& w = openFor();
  const auto typed = [&](const char* text) {
    QTest::keyClicks(w.txtEntry, text);
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
  };
  for (const char* text : {"sv", "SV001", "2", "pf", demo::kDoctorWithStandardRates, "1"}) typed(text);
  ASSERT_EQ(w.mshflexEntry->Rows(), 4) << lastText().toStdString();
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueRevalidationAs("NURSE");
  QTest::keyClick(w.txtEntry, Qt::Key_S, Qt::AltModifier);
  const db::Recordset posted = conn().query(
      "SELECT ItemID, Quantity, Amount FROM STATION..tbNurseLogBook WHERE ReferenceNum = ? ORDER BY ItemID",
      {kFirstSlip});
  ASSERT_EQ(posted.RecordCount(), 2) << lastText().toStdString();
  EXPECT_EQ(posted.at(0, 0).toString(), demo::kDoctorWithStandardRates);
  EXPECT_EQ(posted.at(0, 2).toDouble(), 1000);
  EXPECT_EQ(posted.at(1, 1).toDouble(), 2);
  EXPECT_EQ(posted.at(1, 2).toDouble(), 200);
  EXPECT_EQ(w.mshflexEntry->Rows(), 2) << "the grid is empty again";
}

// A visit: the out-patient's type on the stock card and the posting, its
// late charges cleared on the visit.
TEST_F(ReceivableSave, AVisitsLinesAreTheOutPatients) {
  frmRecievable& w = openFor(demo::kReceivableVisit);
  lines(w, {kMedicine, kService});
  save(w);
  EXPECT_EQ(conn()
                .query("SELECT PatientType FROM INVENTORY..tbInvStockCard WHERE RefNum = ?", {kFirstSlip})
                .at(0, 0)
                .toString(),
            "O");
  EXPECT_EQ(conn()
                .query("SELECT PatientType FROM STATION..tbNurseLogBook WHERE ReferenceNum = ?", {kFirstSlip})
                .at(0, 0)
                .toString(),
            "O");
  EXPECT_EQ(count("BILLING..tbBillOPDailyOut", "RefNum", kFirstSlip), 1);
  EXPECT_EQ(lateCharges("tbOutPatient", demo::kReceivableVisit), 0);
  EXPECT_EQ(lateCharges("tbPatient", demo::kReceivablePatient), 1);
}

// A fault at any statement from the click on: nothing stored, the counter
// as it was, the grid and its package items kept, the error told.
TEST_F(ReceivableSave, AFaultAnywhereStoresNothingAndTheGridStays) {
  frmRecievable& w = openFor();
  lines(w, {kMedicine, kSupply, kService, kPressureOxygen});
  w.mshflexPackageItems->setRows(2);
  w.mshflexPackageItems->setTextMatrix(1, 1, "S0003");
  w.mshflexPackageItems->setTextMatrix(1, 7, "NBP2");
  const QStringList grid = codes(w);
  const SaveSweep sweep = sweepConfirmedSave(
      conn(), w, "Command1_0",
      [&] {
        EXPECT_EQ(codes(w), grid);
        EXPECT_EQ(w.mshflexPackageItems->TextMatrix(1, 1), "S0003");
        EXPECT_FALSE(gSlipNumberTaken);
        EXPECT_TRUE(w.Command1[frmRecievable::kSave]->isEnabled());
      },
      // The window tells nothing on success; an emptied grid is its report.
      [&] { return codes(w) != grid; });
  ui::MessageBox::clearShown();
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_GT(sweep.result.statements, 10);
  EXPECT_EQ(count("INVENTORY..tbInvStockCard", "RefNum", kFirstSlip), 2) << "the complete run";
  EXPECT_EQ(lateCharges("tbPatient", demo::kReceivablePatient), 0);
}

// Two workstations saving at once each draw their own number and keep
// their own print lines.
TEST(ReceivableSaveAtOnce, WorkstationsGetTheirOwnSlipsAndLines) {
  const testdb::Location hospital;
  const auto batchFor = [](const char* item) {
    ChargeSlipBatch b;
    b.hospNum = QString::fromLatin1(demo::kReceivableHospNum);
    b.idNum = QString::fromLatin1(demo::kReceivablePatient);
    b.room = QStringLiteral("NB-101");
    b.userId = QStringLiteral("NURSE");
    b.department = QStringLiteral("TAV");
    b.stationId = QStringLiteral("TAVO");
    b.savedAt = QDateTime(QDate(2026, 12, 14), QTime(8, 0));
    b.numberForm.prefix = QStringLiteral("C");
    b.numberForm.suffix = kSlipEnd;
    b.numberForm.passUsed = true;
    QStringList cells;
    for (int c = 0; c < C::kColumns; ++c) cells << QString();
    cells[C::DeptCode] = QStringLiteral("SV");
    cells[C::ItemCode] = QString::fromLatin1(item);
    cells[C::ItemDescription] = QStringLiteral("SERVICE ") + item;
    cells[C::Quantity] = QStringLiteral("1");
    cells[C::UnitPrice] = cells[C::Amount] = QStringLiteral("100");
    b.rows = {cells};
    return b;
  };
  QString slips[2];
  const char* const items[] = {"SV001", "SV002"};
  const auto errors = atOnce(hospital, 2, [&](int i, db::Connection& c) {
    db::Transaction tx(c);
    slips[i] = PostReceivableSlip(c, batchFor(items[i])).slip;
    tx.commit();
  });
  ASSERT_EQ(errors, (std::vector<QString>{"", ""}));
  EXPECT_NE(slips[0], slips[1]);
  auto c = hospital.open();
  for (int i = 0; i < 2; ++i) {
    const db::Recordset printed =
        c->query("SELECT ItemID FROM STATION..tbNURChargePrint WHERE SlipNumber = ?", {slips[i]});
    ASSERT_EQ(printed.RecordCount(), 1) << slips[i].toStdString();
    EXPECT_EQ(printed.at(0, 0).toString(), items[i]);
  }
}

}  // namespace
