// Saving, sending and revoking the case-rate discharge order, and its
// billing checklist, as the nurse does them from the chart: the checks in
// their order, the rows and the order record each button stores (in its
// own order of statements), the refusals of an order Billing processed
// meanwhile, and a failure at any statement leaving the admission's set,
// checklist and order record as they were with the window open.
#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTest>

#include "app/WindowList.h"
#include "chart/ChartTest.h"
#include "core/Format.h"
#include "core/frmTransaction_UserValidation.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "dischargeorder/modCaseRateSaveQueries.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/dischargeorder/DischargeOrderArguments.h"
#include "support/KeyWalk.h"
#include "support/QtPrinters.h"
#include "support/RealBoxes.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowRegistry.h"

namespace {

namespace demo = hospitaldb::demo;

// The baby without an order (her demo order is removed), whose chart opens
// the case-rate window.
const char* const kOrderHospNum = "26-0001";
// Every helper query and every cleanup statement binds this as its only parameter, so what a test
// reads, deletes or compares is this admission's rows alone.
const char* const kOrderIdNum = demo::kCaseRateDoctorsPatient;

// A diagnosis-grid row: hidden ICD description, ICD, RVS, description,
// case rate, tag (1 first, 2 second, 0 none).
struct DxRow {
  // Written to grid column 0; fillDiagnoses puts the fields into columns 0 to 5 in declaration
  // order, with an empty column 4 between description and caseRate.
  const char* icdDescription;
  const char* icd;
  const char* rvs;
  const char* description;
  const char* caseRate;
  // Only 1 and 2 lead to a SetRowTag call; 0 calls nothing, so the row keeps whatever tag the
  // window gave it.
  int tag;
};
// One doctor row of a fee grid. fillFees writes id, name and amount into columns 0, 1 and 2, and
// the amount is typed as the window shows it, with thousands separators.
struct FeeRow {
  const char* id;
  const char* name;
  const char* amount;
};

// The lines are split by CRLF; OrderMessage turns the window's LF back into CRLF, so this compares
// equal to what the window shows.
const QString kSaved = QStringLiteral(
    "Discharge order successfully saved! \r\n\r\n"
    "Please click 'Send Final Discharge Order to Billing' when ready.");

// Each test opens the window through openOrder, drives it from the script, then reads the
// admission's tables back through the query helpers below. SetUp and the tests set the global
// settings; the tests compare what the click stored.
class CaseRateSave : public Chart {
 public:
  // The admission's discharge notice is deleted, so each test starts without an order. ICD coding
  // and the Save button are switched on, and a test that needs either off sets it afterwards.
  void SetUp() override {
    Chart::SetUp();
    registerAllWindows();
    hospitaldb::seedCaseRateRiqProfile(conn());
    hospitaldb::seedCaseRateOrderRiqProfile(conn());
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?", {kOrderIdNum});
    gUseICDNurseDischarge = true;
    gEnableSaveButtonDischargeOrder = true;
  }
  // Removes the observer recordWrites may have installed, so a test that fails before clickWrites
  // does not keep recording into the next test.
  void TearDown() override {
    conn().setStatementObserver({});
    Chart::TearDown();
  }

  // The script runs from the hook that Modal::onNext registers for the case-rate window, and show
  // is called only after that, so the hook is in place when the window appears. shown catches a
  // window that never opened.
  void openOrder(ui::ModalScript script) {
    // A chart left open on another patient is unloaded, so open() loads the chart of this
    // admission, and patientName() reads this patient.
    if (frmFinal* other = ui::Forms::find<frmFinal>(); other && other->Patient().idNum != kOrderIdNum) other->Unload();
    open(kOrderHospNum, kOrderIdNum);
    // Boxes shown while the chart opened are dropped, so MessageBox::shown() inside the script
    // holds only what the window and its buttons showed.
    ui::MessageBox::clearShown();
    bool shown = false;
    ui::Modal::onNext(QStringLiteral("frmHBPSCaseRate"), [&](QWidget& w) {
      shown = true;
      script(w);
      // What a refused or failed click did not ask for is not asked any more.
      ui::Modal::clear();
      // Only a window still visible after the script, for example after a refusal, gets the
      // Command1_2 click; a window that Save, Send or Revoke closed is not touched.
      if (w.isVisible()) clickButton(w, "Command1_2");
    });
    ui::WindowRegistry::show(QStringLiteral("frmHBPSCaseRate"));
    EXPECT_TRUE(shown);
  }
  // Replaces any discharge notice of the admission with one row of the given RecordStatus and
  // fixed dates, diagnosis and remarks. The tests pass S, F and P, the states that the buttons and
  // loading react to.
  void setOrder(const char* status) {
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?", {kOrderIdNum});
    conn().execute(
        "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, FinalDiagnosis, "
        "Remarks, Noticedate, UserID) VALUES (?, ?, '2026-12-11 08:15:00', '2026-12-11', 'TERM NEWBORN', "
        "'FOR HOME', '2026-12-11 16:05:00', 'NURSE')",
        {kOrderIdNum, status});
  }
  // The modal hook hands over a plain QWidget. The cast holds only because openOrder registers its
  // hook for frmHBPSCaseRate.
  static frmHBPSCaseRate& order(QWidget& w) { return static_cast<frmHBPSCaseRate&>(w); }

  // The ICD grid is resized to one header row plus one row per entry, which drops what the window
  // had loaded beyond that, and each entry is then written from row 1 on. Four entries give five
  // rows, with data in rows 1 to 4.
  static void fillDiagnoses(frmHBPSCaseRate& o, std::initializer_list<DxRow> rows) {
    ui::FlexGrid& grid = *o.mshflxICD;
    grid.setRows(int(rows.size()) + 1);
    int r = 1;
    for (const DxRow& d : rows) {
      const char* cells[] = {d.icdDescription, d.icd, d.rvs, d.description, "", d.caseRate};
      for (int c = 0; c < 6; ++c) grid.setTextMatrix(r, c, QString::fromUtf8(cells[c]));
      // The ternary maps 1 to First and 2 to Second; any other non-zero tag also becomes Second.
      if (d.tag)
        o.SetRowTag(r, d.tag == 1 ? frmHBPSCaseRate::CaseRateTag::First : frmHBPSCaseRate::CaseRateTag::Second);
      ++r;
    }
  }
  // At least two rows are kept, so an empty list still leaves one blank data row. Three fees give
  // four rows; none gives two.
  static void fillFees(ui::FlexGrid& grid, std::initializer_list<FeeRow> rows) {
    grid.setRows(std::max<int>(2, int(rows.size()) + 1));
    // Row 1 is blanked before the loop, so an empty list leaves it empty instead of holding what
    // the window loaded into it.
    for (int c = 0; c < 3; ++c) grid.setTextMatrix(1, c, QString());
    int r = 1;
    for (const FeeRow& f : rows) {
      grid.setTextMatrix(r, 0, QString::fromUtf8(f.id));
      grid.setTextMatrix(r, 1, QString::fromUtf8(f.name));
      grid.setTextMatrix(r, 2, QString::fromUtf8(f.amount));
      ++r;
    }
  }
  // The small set the save tests store: rows 1 and 3 coded, row 2 empty,
  // a procedure with an ICD code and one without; fees on rows 1 and 3 of
  // the other doctors, row 2 without an ID; apostrophes in a doctor's name
  // and a description.
  static void fillSet(frmHBPSCaseRate& o) {
    // Row 1 is tagged first and row 3 second. Row 4 has an RVS but no ICD, and its case rate text
    // is the "No case rate." that the checks read as no case rate in any letter case.
    fillDiagnoses(o, {{"", "P59.9", "", "BREAST MILK JAUNDICE", "NEONATAL JAUNDICE", 1},
                      {"", "", "", "", "", 0},
                      {"SINGLETON, BORN IN HOSPITAL", "Z38.0", "54150", "NEWBORN'S CIRCUMCISION", "CIRCUMCISION", 2},
                      {"EXCHANGE TRANSFUSION", "", "36450", "EXCHANGE TRANSFUSION, BLOOD", "No case rate.", 0}});
    // One first-case-rate doctor and none for the second case rate. Of the three other-doctor
    // rows, row 2 has no ID and is not stored, so the stored ORDERNUMBERs of that grid are 1 and
    // 3, each the row's place in its grid.
    fillFees(*o.flxCaseRate1Dr, {{"D002", "LIM, GRACE TAN", "12,500"}});
    fillFees(*o.flxCaseRate2Dr, {});
    fillFees(*o.mshflxPF, {{"D003", "O'BRIEN, MIGUEL", "1,500"}, {"", "", "900"}, {"0", "DELA CRUZ, ANA", ""}});
    o.txtRemarks->setPlainText("FOR HOME");
  }

  // Runs sql with the admission ID as its one parameter and joins each row's cells with '|',
  // writing null as <null>, so a whole table compares as a string list. A PF stored from "12,500"
  // reads back as 12500.
  QStringList rowsOf(const char* sql) {
    const db::Recordset rs = conn().query(QLatin1String(sql), {kOrderIdNum});
    QStringList out;
    for (int r = 0; r < rs.RecordCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < rs.FieldCount(); ++c)
        cells << (rs.at(r, c).isNull() ? QStringLiteral("<null>") : ValueText(rs.at(r, c)));
      out << cells.join(QLatin1Char('|'));
    }
    return out;
  }
  // The descending CASETYPE puts the case-rate doctor, type '1', ahead of the others in the
  // expectations, and ORDERNUMBER orders the rows within each group.
  QStringList fees() {
    return rowsOf(
        "SELECT DoctorID, DoctorName, PF, ORDERNUMBER, CASETYPE FROM STATION..TBNURSEPROFFEES "
        "WHERE IDNUM = ? ORDER BY CASETYPE DESC, ORDERNUMBER");
  }
  QStringList diagnoses() {
    return rowsOf(
        "SELECT DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS FROM PATIENT_DATA..TBPATIENTDIAGNOSIS "
        "WHERE IDNUM = ? ORDER BY ORDERNUMBER");
  }
  QStringList caseRateLines() {
    return rowsOf(
        "SELECT CASETYPE, RVS, ICD, ICDDESCRIPTION, RVSDESCRIPTION FROM STATION..tbPxICDRVS "
        "WHERE IDNUM = ? ORDER BY LineID");
  }
  QStringList checkList() {
    return rowsOf("SELECT ItemNo, UserID FROM STATION..tbNurse_BillingCheckList WHERE IDNum = ? ORDER BY ItemNo");
  }
  // StationID comes last, and this query is last in everything(). The processed-order test relies
  // on that when it rewrites the first character of the last string, which is RecordStatus.
  QStringList orderRecord() {
    return rowsOf(
        "SELECT RecordStatus, UserID, OrderedDate, BillUpTo, FinalDiagnosis, procedures, medicalfees, "
        "Remarks, PatientName, PatientType, StationID FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?");
  }
  // What the admission keeps, for "nothing changed".
  QStringList everything() { return fees() + diagnoses() + caseRateLines() + checkList() + orderRecord(); }

  // The writes to the admission's set and record, and the clock's reads, in
  // their order; repeats of one statement in a row count once.
  void recordWrites() {
    // Starts an empty list and observes every statement. A read with "GETDATE() AS Tdate" counts
    // as clock. An INSERT, DELETE or UPDATE naming one of five tables becomes the verb's first
    // letter and a short name, so DELETE FROM STATION..TBNURSEPROFFEES records "D fees".
    writes_.clear();
    conn().setStatementObserver([this](const QString& sql, const db::Params&) {
      QString label;
      if (sql.contains(QLatin1String("GETDATE() AS Tdate"))) {
        label = QStringLiteral("clock");
      } else {
        // The checklist name carries a trailing blank, so it matches only where a blank follows
        // the table name in the statement. Matching ignores case, and when a statement names two
        // listed tables, the later one in this list gives the label.
        const char* tables[][2] = {{"TBNURSEPROFFEES", "fees"},
                                   {"TBPATIENTDIAGNOSIS", "diagnoses"},
                                   {"tbPxICDRVS", "lines"},
                                   {"TBNURSEDISCHARGENOTICE", "order"},
                                   {"tbNurse_BillingCheckList ", "checklist"}};
        // The verb is the text before the first blank. A SELECT, or any statement that does not
        // start with one of the three verbs, is dropped unless it is the clock read.
        const QString verb = sql.section(QLatin1Char(' '), 0, 0).toUpper();
        if (verb != QLatin1String("INSERT") && verb != QLatin1String("DELETE") && verb != QLatin1String("UPDATE"))
          return;
        for (const auto& t : tables)
          if (sql.contains(QLatin1String(t[0]), Qt::CaseInsensitive))
            label = verb.left(1) + QLatin1Char(' ') + QLatin1String(t[1]);
      }
      if (!label.isEmpty() && (writes_.isEmpty() || writes_.last() != label)) writes_ << label;
    });
  }
  // The writes of the click, without the clock the chart reads once the
  // window has closed.
  QStringList clickWrites() {
    conn().setStatementObserver({});
    QStringList writes = writes_;
    while (!writes.isEmpty() && writes.last() == QLatin1String("clock")) writes.removeLast();
    return writes;
  }
  // Filled only while the observer from recordWrites is installed; clickWrites reads it and
  // removes the observer.
  QStringList writes_;

  // The code of the demo user the re-validation is answered as. The tests expect it in UserID, in
  // the checklist rows and in RevokedBy.
  static QString nurse() { return demo::user(QStringLiteral("NURSE")).code; }
  // Reads the open chart, so it needs a frmFinal loaded, which openOrder has done by the time the
  // tests call it.
  QString patientName() { return ui::Forms::find<frmFinal>()->Patient().patientName.trimmed(); }
};

// The message window's text, when the click shows it.
struct OrderMessage {
  // Cleared by expect and filled only if the message window appears, so an empty text after a
  // click means the window was not shown.
  QString text;
  // Must be called before the click. It handles only the next frmCustomMessage, reading its text
  // and pressing Command1 so the click goes on past it.
  void expect() {
    text.clear();
    ui::Modal::onNext(QStringLiteral("frmCustomMessage"), [this](QWidget& m) {
      // The box shows each line break of the text as one.
      text = child<QPlainTextEdit>(m, "txtMessage")->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
      clickButton(m, "Command1");
    });
  }
};

// The test checks Save's writes in their order, the message and the closed window inside the
// script, then the stored rows once the window has gone.
TEST_F(CaseRateSave, SaveStoresTheSetThenTheOrderAndSaysSo) {
  openOrder([this](QWidget& w) {
    frmHBPSCaseRate& o = order(w);
    fillSet(o);
    // Answers the re-validation as the demo nurse, which is why UserID in the order record equals
    // nurse().
    queueRevalidationAs("NURSE");
    OrderMessage message;
    message.expect();
    recordWrites();
    clickButton(w, "Command1_0");
    EXPECT_EQ(clickWrites(), (QStringList{"clock", "D fees", "I fees", "D fees", "I fees", "D diagnoses", "I diagnoses",
                                          "D lines", "I lines", "I order"}));
    // The streamed text is printed only when the comparison fails.
    EXPECT_EQ(message.text, kSaved) << "Send is still enabled";
    EXPECT_FALSE(w.isVisible());
  });
  // Amounts are stored without separators, so 12,500 becomes 12500. The other doctor without an
  // amount keeps a null PF, and the row without an ID is missing.
  EXPECT_EQ(fees(), (QStringList{"D002|LIM, GRACE TAN|12500|1|1", "D003|O'BRIEN, MIGUEL|1500|1|",
                                 "0|DELA CRUZ, ANA|<null>|3|"}));
  // Only rows with an ICD become diagnoses, numbered 1 and 2 in grid order; the empty row 2 and
  // the uncoded row 4 are skipped. P59.9, the first and first-tagged row, is the primary one.
  EXPECT_EQ(diagnoses(), (QStringList{"P59.9|1|Y", "Z38.0|2|N"}));
  // Each non-empty grid row gives one line, and CASETYPE comes from its tag. With an RVS, column 0
  // goes to ICDDESCRIPTION and column 3 to RVSDESCRIPTION; without one, as on row 1, column 3 is
  // the ICD description and RVSDESCRIPTION stays empty.
  EXPECT_EQ(caseRateLines(), (QStringList{"1||P59.9|BREAST MILK JAUNDICE|",
                                          "2|54150|Z38.0|SINGLETON, BORN IN HOSPITAL|NEWBORN'S CIRCUMCISION",
                                          "|36450||EXCHANGE TRANSFUSION|EXCHANGE TRANSFUSION, BLOOD"}));
  // In medicalfees, 15 blanks separate each doctor's name from the amount as shown, and lines are
  // joined by CRLF. The case-rate doctor comes first, a doctor without an amount ends in the
  // blanks, and the row without an ID is absent.
  const QString blanks(15, QLatin1Char(' '));
  // FinalDiagnosis joins the ICD descriptions of the coded rows with "; ". procedures lists each
  // RVS row as description(RVS), joined the same way.
  EXPECT_EQ(orderRecord(),
            QStringList{"S|" + nurse() +
                        "|2026-12-12 09:30:00|2026-12-12|BREAST MILK JAUNDICE; SINGLETON, BORN IN "
                        "HOSPITAL|NEWBORN'S CIRCUMCISION(54150); EXCHANGE TRANSFUSION, BLOOD(36450)|LIM, GRACE TAN" +
                        blanks + "12,500\r\nO'BRIEN, MIGUEL" + blanks + "1,500\r\nDELA CRUZ, ANA" + blanks +
                        "|FOR HOME|" + patientName() + "|I|<null>"});
  EXPECT_TRUE(checkList().isEmpty()) << "a preliminary order keeps no checklist";
}

// Send is checked the same way as Save: its writes in order, its one confirmation box, then the
// stored status, notice time and checklist.
TEST_F(CaseRateSave, SendStoresTheSetAroundASecondClockReadThenTheOrderAndTheChecklist) {
  // Checklist entry is switched on, and item 7 is stored as done by another user before the window
  // opens, so the click on row 7 unticks an item that came done.
  gIsAllowBillingCheckListEntry = true;
  conn().execute("INSERT INTO STATION..tbNurse_BillingCheckList (IDNum, ItemNo, UserID) VALUES (?, 7, 'OLD')",
                 {kOrderIdNum});
  openOrder([this](QWidget& w) {
    frmHBPSCaseRate& o = order(w);
    fillSet(o);
    // Items 1 and 3 ticked; 7 came done and is unticked.
    for (int row : {1, 3, 7}) {
      // The click reads the current cell, so the cell is set to column 2 of the row before each
      // Click is emitted.
      o.mshFlexCheckList->setCurrentCell(row, 2);
      emit o.mshFlexCheckList->Click();
    }
    // Answers the Send confirmation, which the test expects to be the only box the click shows.
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE");
    recordWrites();
    // The clock is set just before the click, and the query after the window expects this time as
    // Noticedate.
    conn().clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 45, 0)));
    clickButton(w, "Command1_1");
    // Send writes diagnoses and lines between two clock reads, then the fee grids, the order, and
    // lastly deletes and reinserts the checklist.
    EXPECT_EQ(clickWrites(),
              (QStringList{"clock", "D diagnoses", "I diagnoses", "D lines", "I lines", "clock", "D fees", "I fees",
                           "D fees", "I fees", "I order", "D checklist", "I checklist"}));
    EXPECT_EQ(ui::MessageBox::shown().size(), 1) << "no message of success";
    EXPECT_EQ(ui::MessageBox::last(),
              (ui::ShownMessage{"Are you sure you want to Send Final Discharge Order to the Billing department?",
                                "Notification.", ui::Icon::Question, ui::Buttons::YesNo, 2}));
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(rowsOf("SELECT RecordStatus, Noticedate, FinalDiagnosis FROM STATION..TBNURSEDISCHARGENOTICE "
                   "WHERE IDNUM = ?"),
            QStringList{"F|2026-12-12 09:45:00|BREAST MILK JAUNDICE; SINGLETON, BORN IN HOSPITAL"});
  EXPECT_EQ(diagnoses(), (QStringList{"P59.9|1|Y", "Z38.0|2|N"}));
  EXPECT_EQ(fees().size(), 3);
  // Only the ticked items 1 and 3 remain, each with the nurse's code. The other user's item 7 is
  // gone, because Send deletes the checklist before inserting.
  EXPECT_EQ(checkList(), (QStringList{"1|" + nurse(), "3|" + nurse()}));
}

// With coding off, Send stores the typed diagnosis as FinalDiagnosis, and the admission's stored
// diagnosis row is expected to stay as it was.
TEST_F(CaseRateSave, WithoutICDCodingTheTypedDiagnosisGoesAndTheDiagnosisTablesStay) {
  gUseICDNurseDischarge = false;
  conn().execute(
      "INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS) "
      "VALUES (?, 'P36.9', 1, 'Y')",
      {kOrderIdNum});
  openOrder([](QWidget& w) {
    frmHBPSCaseRate& o = order(w);
    fillFees(*o.flxCaseRate1Dr, {{"D002", "LIM, GRACE TAN", "3,000"}});
    // An empty other-doctors grid leaves only the case-rate doctor to be stored.
    fillFees(*o.mshflxPF, {});
    o.txtMedDiagnosis->setPlainText("DOWN'S SYNDROME");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE");
    clickButton(w, "Command1_1");
  });
  // The diagnosis inserted before opening is unchanged, so Send with coding off leaves
  // TBPATIENTDIAGNOSIS alone.
  EXPECT_EQ(diagnoses(), QStringList{"P36.9|1|Y"});
  // procedures stays empty here, since the ICD grid is not filled in this test.
  EXPECT_EQ(rowsOf("SELECT FinalDiagnosis, procedures FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?"),
            QStringList{"DOWN'S SYNDROME|"})
      << "stored as typed, apostrophe whole";
  // 3,000 is stored as 3000 with CASETYPE 1; there are no other doctors.
  EXPECT_EQ(fees(), QStringList{"D002|LIM, GRACE TAN|3000|1|1"});
}

TEST_F(CaseRateSave, ICDCodingWithAnEmptyGridClearsTheAdmissionsDiagnoses) {
  conn().execute(
      "INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS) "
      "VALUES (?, 'P36.9', 1, 'Y')",
      {kOrderIdNum});
  // One stored diagnosis and one stored line, which the opening loads back into the grid.
  conn().execute("INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, ICD) VALUES (?, '1', 'P36.9')", {kOrderIdNum});
  openOrder([](QWidget& w) {
    // The opening restores the stored rows; the nurse empties the grid.
    ui::FlexGrid& grid = *order(w).mshflxICD;
    // Every cell of every data row is blanked, and the row count is kept, so the grid has rows but
    // none with content.
    for (int r = 1; r < grid.Rows(); ++r)
      for (int c = 0; c < grid.columnCount(); ++c) grid.setTextMatrix(r, c, QString());
    OrderMessage message;
    message.expect();
    queueRevalidationAs("NURSE");
    clickButton(w, "Command1_0");
  });
  EXPECT_TRUE(diagnoses().isEmpty());
  EXPECT_TRUE(caseRateLines().isEmpty());
  // Expected as an empty string; a null would have been read back as <null>.
  EXPECT_EQ(rowsOf("SELECT FinalDiagnosis FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?"), QStringList{""});
}

// A saved line whose procedure is no longer posted to the admission cannot
// come back into the grid. Save and Send store it again, with its case rate
// and its place in the procedures text: beside the diagnosis row that shows
// its diagnosis, or on its own. Its tag yields only to a row the nurse has
// given the same tag.
TEST_F(CaseRateSave, ASavedLineTheGridCannotShowIsStoredAgain) {
  // Lines in the CASETYPE|RVS|ICD|ICDDESCRIPTION|RVSDESCRIPTION layout of caseRateLines, used both
  // to seed tbPxICDRVS and to compare what is stored afterwards.
  const QString jaundice = QStringLiteral("||P59.9|BREAST MILK JAUNDICE|");
  const QString singleton = QStringLiteral("||Z38.0|SINGLETON, BORN IN HOSPITAL|");
  // An RVS-only line tagged second. Its procedure is not posted to the admission, so the grid
  // never shows it.
  const QString circumcision = QStringLiteral("2|54150|||CIRCUMCISION, NEWBORN");
  struct Case {
    const char* why;
    const char* button;
    QStringList saved;  // CASETYPE|RVS|ICD|ICDDESCRIPTION|RVSDESCRIPTION
    std::function<void(frmHBPSCaseRate&)> nurse;
    QStringList stored;
  };
  // In the third case the nurse tags jaundice second, so the stored circumcision line yields its
  // tag 2 and is stored with an empty CASETYPE, while jaundice is stored as 2.
  const Case cases[] = {
      {"a second case rate on a procedure alone, sent",
       "Command1_1",
       {jaundice, singleton, circumcision},
       [](frmHBPSCaseRate&) {},
       {jaundice, singleton, circumcision}},
      {"a diagnosis saved with its procedure, saved",
       "Command1_0",
       {"1|54150|P59.9|BREAST MILK JAUNDICE|CIRCUMCISION, NEWBORN", singleton},
       [](frmHBPSCaseRate&) {},
       {"1|54150|P59.9|BREAST MILK JAUNDICE|CIRCUMCISION, NEWBORN", singleton}},
      {"the nurse tags a diagnosis second, sent",
       "Command1_1",
       {jaundice, singleton, circumcision},
       [](frmHBPSCaseRate& o) { o.SetRowTag(1, frmHBPSCaseRate::CaseRateTag::Second); },
       {"2||P59.9|BREAST MILK JAUNDICE|", singleton, "|54150|||CIRCUMCISION, NEWBORN"}},
  };
  // Each case resets the order to S, clears diagnoses and lines, and seeds its own rows, so no
  // case depends on what the one before stored.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    setOrder("S");
    for (const char* sql : {"DELETE FROM PATIENT_DATA..TBPATIENTDIAGNOSIS WHERE IDNUM = ?",
                            "DELETE FROM STATION..tbPxICDRVS WHERE IDNUM = ?"})
      conn().execute(QLatin1String(sql), {kOrderIdNum});
    conn().execute(
        "INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS) "
        "VALUES (?, 'P59.9', 1, 'Y'), (?, 'Z38.0', 2, 'N')",
        {kOrderIdNum, kOrderIdNum});
    // An empty field between bars is inserted as an empty string, not as null.
    for (const QString& line : c.saved) {
      const QStringList v = line.split(QLatin1Char('|'));
      conn().execute(
          "INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDESCRIPTION, RVSDESCRIPTION) "
          "VALUES (?, ?, ?, ?, ?, ?)",
          {kOrderIdNum, v[0], v[1], v[2], v[3], v[4]});
    }
    // Stops this case if the seed did not store the lines as written.
    ASSERT_EQ(caseRateLines(), c.saved);
    openOrder([&](QWidget& w) {
      frmHBPSCaseRate& o = order(w);
      // Even in the second case, where the saved line has RVS 54150, row 1 shows P59.9 with an
      // empty RVS column.
      EXPECT_EQ(o.mshflxICD->TextMatrix(1, 1) + "|" + o.mshflxICD->TextMatrix(1, 2), "P59.9|")
          << "the procedure is not posted: the diagnosis shows alone";
      // Row 3 has an empty RVS column: no grid row shows the unposted procedure.
      EXPECT_EQ(o.mshflxICD->TextMatrix(3, 2), "");
      // What the nurse does differs by case; in the first two cases the lambda does nothing.
      c.nurse(o);
      OrderMessage message;
      // Save shows the message window, and Send asks for confirmation first; each is prepared
      // before the click.
      if (QLatin1String(c.button) == QLatin1String("Command1_0"))
        message.expect();
      else
        ui::MessageBox::setNextAnswer(ui::Answer::Yes);
      queueRevalidationAs("NURSE");
      clickButton(w, c.button);
      EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(caseRateLines(), c.stored);
    EXPECT_EQ(diagnoses(), (QStringList{"P59.9|1|Y", "Z38.0|2|N"}));
    // Save leaves the order S and Send leaves it F. In every case the procedures text still holds
    // the unposted procedure as description(RVS).
    const QString status = QLatin1String(c.button) == QLatin1String("Command1_0") ? "S" : "F";
    EXPECT_EQ(rowsOf("SELECT RecordStatus, FinalDiagnosis, procedures FROM STATION..TBNURSEDISCHARGENOTICE "
                     "WHERE IDNUM = ?"),
              QStringList{status + "|BREAST MILK JAUNDICE; SINGLETON, BORN IN HOSPITAL|CIRCUMCISION, NEWBORN(54150)"});
  }
}

// The checks of Save and Send, in their order: where each refusal is shown
// (a box or the message window), its text, icon and title; a click that
// passes them reaches the re-validation.
TEST_F(CaseRateSave, TheChecksRefuseInTheirOrder) {
  // Revalidation means every check passed and the click reached the re-validation; Box is a
  // message box, and Window is the message window.
  enum Where { Revalidation, Box, Window };
  struct Case {
    const char* why;
    int button;
    std::function<void()> settings;
    std::function<void(frmHBPSCaseRate&)> entries;
    Where where;
    QString text;
    ui::Icon icon = ui::Icon::Information;
    QString title = QStringLiteral("Notification");
  };
  // Two rows: the first with its code, tag and case rate, and the second untagged, without a case
  // rate.
  const auto coded = [](const char* first, const char* second, int tag, const char* caseRate = "NEONATAL JAUNDICE") {
    return [=](frmHBPSCaseRate& o) {
      fillDiagnoses(o, {{"", first, "", "FIRST", caseRate, tag}, {"", second, "", "SECOND", "", 0}});
    };
  };
  // The minimums are set straight on the window's fields, in place of what loading gave them.
  const auto fees = [](const char* first, const char* second, int firstMinimum, int secondMinimum) {
    return [=](frmHBPSCaseRate& o) {
      fillDiagnoses(o, {{"", "P59.9", "", "JAUNDICE", "NEONATAL JAUNDICE", 1}});
      fillFees(*o.flxCaseRate1Dr, {{"D002", "LIM, GRACE TAN", first}});
      fillFees(*o.flxCaseRate2Dr, {{"D004", "TAN, ROSA UY", second}});
      fillFees(*o.mshflxPF, {});
      o.FirstCaseRatePF = firstMinimum;
      o.SecondCaseRatePF = secondMinimum;
    };
  };
  const auto clearDiag = [] { gisClearFinalDiag = true; };
  const auto tagRequired = [] {
    gisClearFinalDiag = true;
    gRequireCaseRateTag = true;
  };
  const auto feesRequired = [] { gRequireNurseMedicalFee = true; };
  const auto several = [] {
    gRequireNurseMedicalFee = true;
    gMultipleDxNurseCaseRate = true;
  };
  const QString invalid = QStringLiteral("P99.9 is an invalid ICD. Please double-check the code.");
  const QString noDiagnosis =
      QStringLiteral("Patient's final diagnosis must be entered before sending discharge order.");
  // With a minimum of 12500, 12,499 is refused and 12,500 passes, because the refusal is for an
  // amount less than the minimum.
  const Case cases[] = {
      {"Save: the first coded row's code is refused in a box", 0, [] {}, coded("P99.9", "P59.9", 1), Box, invalid},
      {"Send: the same in the message window", 1, [] {}, coded("P99.9", "P59.9", 1), Window, invalid},
      {"only the first coded row is looked up", 0, [] {}, coded("P59.9", "P99.9", 1), Revalidation, {}},
      {"no coded row, the diagnosis required", 1, clearDiag, coded("", "", 0), Window, noDiagnosis},
      {"a case rate without the first tag", 0, tagRequired, coded("P59.9", "", 2), Box,
       "Please tag PHIC First Case Rate.", ui::Icon::Information, "Notification."},
      {"\"NO CASE RATE.\" in any case is no case rate",
       1,
       tagRequired,
       coded("P59.9", "", 0, "NO CASE RATE."),
       Revalidation,
       {}},
      {"the tag is demanded only with the diagnosis required",
       1,
       [] { gRequireCaseRateTag = true; },
       coded("P59.9", "", 0),
       Revalidation,
       {}},
      {"fees required and none given", 0, feesRequired, fees("", "0", 0, 0), Window,
       "Professional fees must be entered before sending discharge order."},
      {"case rate 1 below its minimum", 1, feesRequired, fees("12,499", "", 12500, 0), Window,
       "The total amount for 'Case Rate 1 Doctor' must not be less than 12,500."},
      {"case rate 1 at its minimum passes", 0, feesRequired, fees("12,500", "", 12500, 0), Revalidation, {}},
      {"case rate 2 below its minimum, several doctors", 1, several, fees("12,500", "1,999", 12500, 2000), Window,
       "The total amount for 'Case Rate 2 Doctors' must not be less than 2,000."},
  };
  // The four settings are cleared for each case, since a case's settings lambda only switches them
  // on and nothing else resets them between cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    for (bool* setting :
         {&gisClearFinalDiag, &gRequireCaseRateTag, &gRequireNurseMedicalFee, &gMultipleDxNurseCaseRate})
      *setting = false;
    c.settings();
    openOrder([&](QWidget& w) {
      frmHBPSCaseRate& o = order(w);
      c.entries(o);
      OrderMessage message;
      if (c.where == Window) message.expect();
      // To reach the re-validation without storing anything: Send first needs Yes to its
      // confirmation, the re-validation is cancelled, and No to the box that follows ends the
      // click.
      if (c.where == Revalidation) {
        if (c.button == 1) ui::MessageBox::setNextAnswer(ui::Answer::Yes);
        queueRevalidationCancel();
        ui::MessageBox::setNextAnswer(ui::Answer::No);
      }
      clickButton(w, c.button == 0 ? "Command1_0" : "Command1_1");
      EXPECT_TRUE(w.isVisible());
      switch (c.where) {
        case Window:
          EXPECT_EQ(message.text, c.text);
          EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
          break;
        case Box:
          ASSERT_EQ(ui::MessageBox::shown().size(), 1);
          EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{c.text, c.title, c.icon, ui::Buttons::OKOnly, 1}));
          break;
        case Revalidation:
          // The box after a cancelled re-validation differs between Save and Send; the text shows
          // which button reached it.
          EXPECT_EQ(ui::MessageBox::last().text,
                    c.button == 0 ? "You have entered invalid user information.\r\nAre you sure you want to save "
                                    "Discharge Order?"
                                  : "You have entered invalid user information! Selected transaction(s) will not be "
                                    "saved! \r\nAre you sure you want to Send Final Discharge Order to the Billing "
                                    "department?");
          break;
      }
    });
    // Whatever each case ends in, no order and no diagnoses are stored.
    EXPECT_TRUE(orderRecord().isEmpty());
    EXPECT_TRUE(diagnoses().isEmpty());
  }
}

// A fee below zero, too large or no number at all is refused where the
// amount is entered, however it came into the box (a paste passes the
// keys' filter), and again before Save or Send store anything, however it
// came into the cell.
TEST_F(CaseRateSave, AnAmountThatIsNoFeeIsRefusedAndNothingIsStored) {
  // Taken once, before any case; every case must leave the tables equal to it.
  const QStringList before = everything();
  const struct {
    const char* amount;
    const char* why;
  } cases[] = {
      {"-500", "cannot be negative."},
      {"9999999999", "is too large. It can be at most 999,999,999."},
      {"12A", "is not a number."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    openOrder([&](QWidget& w) {
      frmHBPSCaseRate& o = order(w);
      fillSet(o);
      ui::FlexGrid& grid = *o.mshflxPF;
      // Clicking a cell of the amount column is expected to show the txtEntry editor for that
      // cell.
      grid.setCurrentCell(1, 2);
      emit grid.Click();
      ASSERT_TRUE(o.txtEntry->isVisible());
      // The amount goes in through the clipboard, since a paste is not held back by the filter on
      // keys.
      QGuiApplication::clipboard()->setText(QLatin1String(c.amount));
      o.txtEntry->selectAll();
      o.txtEntry->paste();
      const QString pasted = o.txtEntry->text();  // with its thousands shown
      // The box shows separators, so they are removed before comparing: 9999999999 shows as
      // 9,999,999,999.
      ASSERT_EQ(QString(pasted).remove(QLatin1Char(',')), c.amount);
      // Return tries to put the amount into the cell, and the one box that follows is the refusal.
      QTest::keyClick(o.txtEntry, Qt::Key_Return);
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{QStringLiteral("The amount ") + c.why, "Notification",
                                                          ui::Icon::Information, ui::Buttons::OKOnly, 1}));
      EXPECT_EQ(grid.TextMatrix(1, 2), "") << "the cell takes no such amount";
      EXPECT_EQ(o.txtEntry->text(), pasted) << "the box keeps it to be put right";

      // The bad amount is now written straight into the cell, past the editor, and the current
      // cell moves away, so the check before storing must find the amount and move back to it.
      grid.setTextMatrix(1, 2, QLatin1String(c.amount));
      grid.setCurrentCell(2, 0);
      for (const char* button : {"Command1_0", "Command1_1"}) {
        ui::MessageBox::clearShown();
        clickButton(w, button);
        ASSERT_EQ(ui::MessageBox::shown().size(), 1) << button << ": refused before the re-validation";
        EXPECT_EQ(ui::MessageBox::last().text, QStringLiteral("The amount for O'BRIEN, MIGUEL ") + c.why);
        EXPECT_TRUE(w.isVisible());
        // The point takes column and row in that order, so (2, 1) is the amount column of the row
        // with the bad amount.
        EXPECT_EQ(QPoint(grid.Col(), grid.Row()), QPoint(2, 1)) << "the amount is shown";
      }
    });
    // Neither button, for any amount, stored or removed anything.
    EXPECT_EQ(everything(), before);
  }
}

// The statement takes no such fee either: a cell changed behind the
// window's checks fails the save whole.
TEST_F(CaseRateSave, TheFeeStatementRefusesAnAmountThatIsNoFee) {
  // The statement is called directly, outside the window, while the transaction object stays alive
  // for the whole test.
  db::Transaction tx(conn());
  // A negative amount, one above 999,999,999 written with separators, and one that is no number.
  for (const char* amount : {"-500", "9,999,999,999", "12A"}) {
    SCOPED_TRACE(amount);
    try {
      InsertProfessionalFee(kOrderIdNum, "D003", "O'BRIEN, MIGUEL", QLatin1String(amount), 1, QString());
      ADD_FAILURE() << "stored";
    } catch (const db::Error& e) {
      EXPECT_TRUE(e.message().startsWith("The amount for O'BRIEN, MIGUEL ")) << e.message().toStdString();
    }
  }
  // The upper bound itself is accepted with its separators and is stored as 999999999.
  InsertProfessionalFee(kOrderIdNum, "D003", "O'BRIEN, MIGUEL", "999,999,999", 1, QString());
  EXPECT_TRUE(fees().contains("D003|O'BRIEN, MIGUEL|999999999|1|")) << fees().join('\n').toStdString();
}

TEST_F(CaseRateSave, EscOrEnterOnARealRefusalLeavesTheWindowWithItsEntries) {
  gisClearFinalDiag = true;
  gRequireCaseRateTag = true;
  // Each key is tried against a real box, one run per key.
  for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
    SCOPED_TRACE(key);
    // Boxes are shown for real, and pressOnNext sends the key to the next one, so the test checks
    // what Esc or Enter does to the refusal.
    RealMessageBoxes boxes;
    openOrder([&](QWidget& w) {
      // The row is tagged second only, so with the diagnosis and the tag required, Save is refused
      // for want of the first tag.
      fillDiagnoses(order(w), {{"", "P59.9", "", "JAUNDICE", "NEONATAL JAUNDICE", 2}});
      boxes.pressOnNext(key);
      clickButton(w, "Command1_0");
      // Exactly the one refusal was answered; neither key went on to a save.
      EXPECT_EQ(boxes.answered(), QStringList{"Please tag PHIC First Case Rate."});
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(order(w).mshflxICD->TextMatrix(1, 1), "P59.9");
    });
  }
  EXPECT_TRUE(orderRecord().isEmpty());
}

TEST_F(CaseRateSave, TheTypedDiagnosisIsRequiredWithoutICDCoding) {
  gUseICDNurseDischarge = false;
  gisClearFinalDiag = true;
  openOrder([](QWidget& w) {
    // The window is made active so the refusal can move focus into the text box, which the last
    // check reads.
    makeActive(w);
    OrderMessage message;
    message.expect();
    // Blanks alone count as no diagnosis.
    order(w).txtMedDiagnosis->setPlainText("   ");
    clickButton(w, "Command1_0");
    EXPECT_EQ(message.text, "Patient's final diagnosis must be entered before sending discharge order.");
    EXPECT_TRUE(order(w).txtMedDiagnosis->hasFocus());
  });
}

// Save on an order already sent: what the buttons read at load decide.
TEST_F(CaseRateSave, SaveOnASentOrderFollowsTheButtonsAndTheComputedClaim) {
  // The client name and the Save button are set here, since the refusals below depend on them.
  gClientName = "RIQ";
  gEnableSaveButtonDischargeOrder = true;
  const QString refused = QStringLiteral(
      "Sorry, transaction will not proceed. Discharge notice was already processed. Please contact the Billing "
      "department.");
  // Processed: refused before the grid is looked at.
  setOrder("P");
  openOrder([&](QWidget& w) {
    // The grid holds a code that the checks would refuse, but the processed order is refused
    // first, so only one box appears.
    fillDiagnoses(order(w), {{"", "P99.9", "", "X", "", 0}});
    clickButton(w, "Command1_0");
    EXPECT_EQ(ui::MessageBox::last(),
              (ui::ShownMessage{refused, "Warning", ui::Icon::Critical, ui::Buttons::OKOnly, 1}));
    EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  });
  // Final with Billing's claim computed.
  setOrder("F");
  // A row with ComputedDate stands for the claim Billing computed for this admission.
  conn().execute("INSERT INTO MEDICARE..TBMEDACTUAL (IDNUM, ComputedDate) VALUES (?, '2026-12-12 08:00:00')",
                 {kOrderIdNum});
  openOrder([&](QWidget& w) {
    clickButton(w, "Command1_0");
    EXPECT_EQ(
        ui::MessageBox::last(),
        (ui::ShownMessage{"Sorry, transaction will not proceed. PhilHealth benefits of " + patientName().toUpper() +
                              " was already computed. Please contact the Billing department.",
                          "Warning", ui::Icon::Critical, ui::Buttons::OKOnly, 1}));
  });
  // Final without a claim: rewritten as preliminary, the window closing
  // without a message (Send is disabled).
  conn().execute("DELETE FROM MEDICARE..TBMEDACTUAL WHERE IDNUM = ?", {kOrderIdNum});
  // With the claim row gone, Save rewrites the F order as S, and the window closes with no box at
  // all.
  openOrder([&](QWidget& w) {
    queueRevalidationAs("NURSE");
    clickButton(w, "Command1_0");
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  });
  EXPECT_EQ(rowsOf("SELECT RecordStatus FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?"), QStringList{"S"});
}

// With the tank setting on and an open tank row, Send is refused only after the re-validation.
TEST_F(CaseRateSave, AnOpenTankStopsTheSendAfterTheRevalidation) {
  gisallowopenclosetank = true;
  conn().execute("INSERT INTO STATION..tbOpenCloseTank (IDNum, RefNum, Status) VALUES (?, 'C9', 1)", {kOrderIdNum});
  openOrder([](QWidget& w) {
    fillSet(order(w));
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE");
    clickButton(w, "Command1_1");
    // No script is left queued, so the re-validation was answered before the tank refusal.
    EXPECT_EQ(ui::Modal::pendingScripts(), 0) << "the re-validation came first";
    EXPECT_EQ(ui::MessageBox::last(),
              (ui::ShownMessage{"You can't send discharge order right now, please turn- off the tank first.",
                                "Notification", ui::Icon::Critical, ui::Buttons::OKOnly, 1}));
    EXPECT_TRUE(w.isVisible());
  });
  // Nothing was stored, because the admission had no order and no rows before the click.
  EXPECT_TRUE(everything().isEmpty());
}

// Billing processed the order after the window opened: the procedures
// refuse, nothing of the click stays, the window stays open.
TEST_F(CaseRateSave, AnOrderProcessedAfterOpeningRefusesSaveSendAndRevoke) {
  gClientName = "RIQ";
  const QString processed = QString::fromLatin1(hospitaldb::kOrderProcessedMessage) +
                            QStringLiteral("\r\n\r\nPlease notify your IT department.");
  // Each button is tried on an order whose rows are rebuilt, so that the before-image is the same
  // for each.
  for (const char* button : {"Command1_0", "Command1_1", "cmdRevoke"}) {
    SCOPED_TRACE(button);
    setOrder("F");
    conn().execute("DELETE FROM STATION..TBNURSEPROFFEES WHERE IDNUM = ?", {kOrderIdNum});
    conn().execute(
        "INSERT INTO STATION..TBNURSEPROFFEES (IDNUM, DoctorID, DoctorName, PF, ORDERNUMBER, CASETYPE) "
        "VALUES (?, 'D002', 'LIM, GRACE TAN', 3000, 1, '1')",
        {kOrderIdNum});
    const QStringList before = everything();
    openOrder([&](QWidget& w) {
      fillSet(order(w));
      // Send is enabled by hand, so its click reaches the refusal on this F order.
      order(w).Command1[frmHBPSCaseRate::kSend]->setEnabled(true);
      // The order turns processed after the window has loaded it, so only the statements at click
      // time can see it.
      conn().execute("UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = 'P' WHERE IDNUM = ?", {kOrderIdNum});
      ui::MessageBox::setNextAnswer(ui::Answer::Yes);
      const bool revoke = QLatin1String(button) == QLatin1String("cmdRevoke");
      // Revoke takes a reason in the re-validation; Save and Send take none.
      queueRevalidationAs("NURSE", revoke ? QStringLiteral("WRONG PATIENT") : QString());
      clickButton(w, button);
      EXPECT_EQ(ui::MessageBox::last(),
                (ui::ShownMessage{processed, "Notification", ui::Icon::Information, ui::Buttons::OKOnly, 1}));
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(order(w).mshflxICD->TextMatrix(1, 1), "P59.9") << "the entries stay";
    });
    // Expected is the before-image with only the order's status letter, the first character of its
    // last string, changed to P by the test's own UPDATE.
    QStringList after = before;
    after.last().replace(0, 1, QStringLiteral("P"));
    EXPECT_EQ(everything(), after);
  }
}

TEST_F(CaseRateSave, RevokeDeletesTheSetByICDModeWithBillingsRevocation) {
  for (const bool icd : {false, true}) {
    SCOPED_TRACE(icd);
    gUseICDNurseDischarge = icd;
    setOrder("F");
    // A case-rate doctor and one other doctor; Revoke is expected to delete both.
    conn().execute(
        "INSERT INTO STATION..TBNURSEPROFFEES (IDNUM, DoctorID, DoctorName, PF, ORDERNUMBER, CASETYPE) "
        "VALUES (?, 'D002', 'LIM', 3000, 1, '1'), (?, 'D003', 'SANTOS', 10, 1, NULL)",
        {kOrderIdNum, kOrderIdNum});
    conn().execute(
        "INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, "
        "PRIMARYDIAGNOSIS) VALUES (?, 'P59.9', 1, 'Y')",
        {kOrderIdNum});
    conn().execute("INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, ICD) VALUES (?, '1', 'P59.9')", {kOrderIdNum});
    openOrder([&](QWidget& w) {
      ui::MessageBox::setNextAnswer(ui::Answer::Yes);
      queueRevalidationAs("NURSE", "WRONG PATIENT");
      clickButton(w, "cmdRevoke");
      EXPECT_EQ(ui::MessageBox::shown().first(),
                (ui::ShownMessage{"Revoking discharge order will also delete entered final diagnosis and professional "
                                  "fees. \r\n\r\nAre you sure you want to REVOKE the Discharge Order?",
                                  "Notification.", ui::Icon::Question, ui::Buttons::YesNo, 1}));
      EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"Discharge order was successfully revoked.", "Notification",
                                                          ui::Icon::Information, ui::Buttons::OKOnly, 1}));
      EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(fees().isEmpty());
    // Diagnoses and lines are deleted only with coding on: 0 rows when icd is true, the 1 seeded
    // row when it is false.
    EXPECT_EQ(diagnoses().size(), icd ? 0 : 1);
    EXPECT_EQ(caseRateLines().size(), icd ? 0 : 1);
    // The order stays, marked R, with the nurse as revoker and the reason given in the
    // re-validation.
    EXPECT_EQ(rowsOf("SELECT RecordStatus, RevokedBy, RevokeRemarks FROM STATION..TBNURSEDISCHARGENOTICE "
                     "WHERE IDNUM = ?"),
              QStringList{"R|" + nurse() + "|WRONG PATIENT"});
    // Removes what Revoke left with coding off, so the next run seeds into empty tables.
    conn().execute("DELETE FROM PATIENT_DATA..TBPATIENTDIAGNOSIS WHERE IDNUM = ?", {kOrderIdNum});
    conn().execute("DELETE FROM STATION..tbPxICDRVS WHERE IDNUM = ?", {kOrderIdNum});
  }
}

TEST_F(CaseRateSave, RevokeAsksAgainInCancellationModeAfterAWrongUser) {
  setOrder("F");
  openOrder([&](QWidget& w) {
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    // The first re-validation gets values that it refuses, which brings the box that asks again.
    queueRevalidation(nurse(), "WRONG", "WRONG PATIENT");
    // The queued answers in order: OK closes the refusal, and Yes asks again.
    ui::MessageBox::setNextAnswer(ui::Answer::OK);
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    int mode = -1;
    // The second validation window is only looked at, its mode read, and then unloaded without an
    // answer.
    ui::Modal::onNext(QStringLiteral("frmTransaction_UserValidation"), [&](QWidget& v) {
      mode = static_cast<frmTransaction_UserValidation&>(v).PostOrCancel();
      ui::Forms::unload(&v);
    });
    // No to the box that follows ends the click with the order unrevoked.
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    clickButton(w, "cmdRevoke");
    // The second window opens in the mode that PostOrCancel reports as 1.
    EXPECT_EQ(mode, 1);
    EXPECT_TRUE(
        boxShown("You have entered invalid user information! \r\nAre you sure you want to REVOKE the "
                 "Discharge Order?"));
    EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Information);
    EXPECT_TRUE(w.isVisible()) << "No after the second refusal ends the click";
  });
  // The order is still F.
  EXPECT_EQ(rowsOf("SELECT RecordStatus FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?"), QStringList{"F"});
}

// A failure at any statement of a click leaves the admission's set,
// checklist and order record as they were, the error shown and the
// window open with its entries.
TEST_F(CaseRateSave, EveryFailureOfSaveSendOrRevokeLeavesEverythingAsItWas) {
  gIsAllowBillingCheckListEntry = true;
  gClientName = "RIQ";
  struct Case {
    const char* button;
    const char* status;
    bool confirms;
  };
  // Save runs on an S order without confirmation, Send on an S order with one, and Revoke on an F
  // order with one.
  for (const Case& c : {Case{"Command1_0", "S", false}, Case{"Command1_1", "S", true}, Case{"cmdRevoke", "F", true}}) {
    SCOPED_TRACE(c.button);
    setOrder(c.status);
    conn().execute("DELETE FROM STATION..TBNURSEPROFFEES WHERE IDNUM = ?", {kOrderIdNum});
    conn().execute(
        "INSERT INTO STATION..TBNURSEPROFFEES (IDNUM, DoctorID, DoctorName, PF, ORDERNUMBER, CASETYPE) "
        "VALUES (?, 'D009', 'OLD, FEE', 100, 1, '')",
        {kOrderIdNum});
    // The insert is ignored when item 6 is already stored, for example from the loop's previous
    // button.
    conn().execute(
        "INSERT INTO STATION..tbNurse_BillingCheckList (IDNum, ItemNo, UserID) VALUES (?, 6, 'OLD') "
        "ON CONFLICT DO NOTHING",
        {kOrderIdNum});
    // A saved line the grid cannot show, which the save stores again.
    conn().execute("DELETE FROM STATION..tbPxICDRVS WHERE IDNUM = ?", {kOrderIdNum});
    // An RVS-only line whose procedure is not posted, so the click must store it again from what
    // was saved.
    conn().execute(
        "INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDESCRIPTION, RVSDESCRIPTION) "
        "VALUES (?, '2', '99999', '', '', 'A PROCEDURE NO LONGER POSTED')",
        {kOrderIdNum});
    const QStringList before = everything();
    bool closed = false;
    // The run lambda gets an ArmFault and arms it behind the re-validation. Each numbered check
    // must find everything() unchanged, and the last lambda tells the sweep that a run closed the
    // window.
    const SaveSweep sweep = sweepSave(
        conn(), [] { ui::MessageBox::clearShown(); },
        [&](const ArmFault& arm) {
          openOrder([&](QWidget& w) {
            frmHBPSCaseRate& o = order(w);
            fillSet(o);
            // Item 1 is toggled before the click, so a failed click can be checked to keep the
            // toggled state.
            o.mshFlexCheckList->setCurrentCell(1, 2);
            emit o.mshFlexCheckList->Click();
            // Column 4 holds the item's state after the toggle; a failed click must leave it as it
            // is.
            const QString clicked = o.mshFlexCheckList->TextMatrix(1, 4);
            ui::MessageBox::clearShown();
            OrderMessage message;
            if (QLatin1String(c.button) == QLatin1String("Command1_0")) message.expect();
            if (c.confirms) ui::MessageBox::setNextAnswer(ui::Answer::Yes);
            const bool revoke = QLatin1String(c.button) == QLatin1String("cmdRevoke");
            queueRevalidationAs("NURSE", revoke ? QStringLiteral("WRONG PATIENT") : QString());
            armBehindRevalidation(arm);
            clickButton(w, c.button);
            // A window that closed means the click stored; a window still open means the armed
            // failure stopped it.
            closed = !w.isVisible();
            if (!closed) {
              // The error box is the injected failure's, and the grids keep the values fillSet put
              // in them.
              EXPECT_TRUE(boxShown(injectedFailureBox().text));
              EXPECT_EQ(o.mshflxICD->TextMatrix(3, 3), "NEWBORN'S CIRCUMCISION");
              EXPECT_EQ(o.mshflxPF->TextMatrix(1, 1), "O'BRIEN, MIGUEL");
              EXPECT_EQ(o.mshFlexCheckList->TextMatrix(1, 4), clicked);
            }
          });
        },
        [&](int n) {
          SCOPED_TRACE(n);
          EXPECT_EQ(everything(), before);
        },
        // Closed: stored; what fails after it is the chart's.
        [&] { return closed; });
    // No numbered run left a change behind.
    EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
    ui::MessageBox::clearShown();
    // The unarmed run did store, so the checks above compared against a click that really writes.
    EXPECT_NE(everything(), before) << "the complete run stored";
  }
}

// The billing checklist: states and remarks at load, clicks, and the
// setting off.

struct CheckState {
  // A checklist row, its state text in column 4, and the picture number kept in the UserRole of
  // the item in column 1.
  int row;
  QString state;
  int picture;
};

// Loading is checked for the grid's layout, each item's state and picture, and what a pending item
// writes into empty remarks.
TEST_F(CaseRateSave, TheChecklistLoadsItsStatesAndPutsAPendingItemInEmptyRemarks) {
  gIsAllowBillingCheckListEntry = true;
  conn().execute("INSERT INTO STATION..tbNurse_BillingCheckList (IDNum, ItemNo, UserID) VALUES (?, 2, 'NURSE')",
                 {kOrderIdNum});
  openOrder([](QWidget& w) {
    const ui::FlexGrid& grid = *order(w).mshFlexCheckList;
    // A header row and one row for each of the seven active items.
    ASSERT_EQ(grid.Rows(), 8) << "the active items";
    EXPECT_EQ(grid.TextMatrix(0, 2), "Item");
    // Columns 3 and 4 have zero width, so the state the tests read in column 4 is not shown.
    EXPECT_EQ(grid.ColWidth(3), 0);
    EXPECT_EQ(grid.ColWidth(4), 0);
    // State 2 goes with picture 2, 1 with 3, and 0 with 1; item 2, stored as done, loads as 2.
    const CheckState expected[] = {{1, "1", 3}, {2, "2", 2}, {3, "1", 3}, {4, "1", 3},
                                   {5, "1", 3}, {6, "0", 1}, {7, "0", 1}};
    for (const CheckState& e : expected) {
      SCOPED_TRACE(e.row);
      EXPECT_EQ(grid.TextMatrix(e.row, 4), e.state);
      EXPECT_EQ(grid.item(e.row, 1)->data(Qt::UserRole).toInt(), e.picture);
    }
    // Items 4 and 5 pending: only the first reaches the empty remarks.
    EXPECT_EQ(order(w).txtRemarks->toPlainText(), "NEWBORN SCREENING RESULT TO FOLLOW");
  });
  // Once an order is saved, loading keeps its remarks and does not put a pending item in them.
  setOrder("S");
  openOrder([](QWidget& w) { EXPECT_EQ(order(w).txtRemarks->toPlainText(), "FOR HOME") << "kept as saved"; });
}

TEST_F(CaseRateSave, ChecklistClicksTickUntickAndMoveTheRemarks) {
  gIsAllowBillingCheckListEntry = true;
  struct Click {
    const char* why;
    int row;
    QString remarksBefore;  // "-": as the click before left them
    QString state;
    int picture;
    QString remarks;
  };
  // The clicks run in order on one window; "-" keeps the remarks the previous click left. Ticking
  // item 3 on "BIRTH CERTIFICATE X BIRTH CERTIFICATE birth certificate" removes both exact
  // matches, leaving " X  birth certificate", which the expectation shows without its leading
  // blank.
  const Click clicks[] = {
      {"ticking pending item 4 takes it out of the remarks", 4, "-", "2", 2, ""},
      {"unticking it with empty remarks gives the description alone", 4, "-", "1", 3,
       "NEWBORN SCREENING RESULT TO FOLLOW"},
      {"ticking item 3 removes every occurrence, exactly", 3, "BIRTH CERTIFICATE X BIRTH CERTIFICATE birth certificate",
       "2", 2, "X  birth certificate"},
      {"unticking appends after a blank", 3, "-", "1", 3, "X  birth certificate BIRTH CERTIFICATE"},
      {"ticking again", 3, "-", "2", 2, "X  birth certificate"},
      {"appended even when already there", 3, "BIRTH CERTIFICATE", "1", 3, "BIRTH CERTIFICATE BIRTH CERTIFICATE"},
      {"item 6, neither, becomes pending without the remarks", 6, "FOR HOME", "1", 3, "FOR HOME"},
      {"then done", 6, "-", "2", 2, "FOR HOME"},
  };
  openOrder([&](QWidget& w) {
    frmHBPSCaseRate& o = order(w);
    for (const Click& c : clicks) {
      SCOPED_TRACE(c.why);
      if (c.remarksBefore != QLatin1String("-")) o.txtRemarks->setPlainText(c.remarksBefore);
      o.mshFlexCheckList->setCurrentCell(c.row, 2);
      emit o.mshFlexCheckList->Click();
      EXPECT_EQ(o.mshFlexCheckList->TextMatrix(c.row, 4), c.state);
      EXPECT_EQ(o.mshFlexCheckList->item(c.row, 1)->data(Qt::UserRole).toInt(), c.picture);
      EXPECT_EQ(o.txtRemarks->toPlainText(), c.remarks);
      // After every click the current column is 1.
      EXPECT_EQ(o.mshFlexCheckList->Col(), 1);
    }
  });
}

TEST_F(CaseRateSave, TheChecklistTicksBySpaceFromTheKeyboard) {
  gIsAllowBillingCheckListEntry = true;
  openOrder([](QWidget& w) {
    frmHBPSCaseRate& o = order(w);
    makeActive(w);
    o.mshFlexCheckList->setFocus();
    o.mshFlexCheckList->setCurrentCell(6, 2);
    // Space toggles item 6 from 0 to 1; Down moves to row 7, and the second Space toggles that
    // item alone.
    QTest::keyClick(o.mshFlexCheckList, Qt::Key_Space);
    EXPECT_EQ(o.mshFlexCheckList->TextMatrix(6, 4), "1");
    QTest::keyClick(o.mshFlexCheckList, Qt::Key_Down);
    QTest::keyClick(o.mshFlexCheckList, Qt::Key_Space);
    EXPECT_EQ(o.mshFlexCheckList->TextMatrix(7, 4), "1");
    EXPECT_EQ(o.mshFlexCheckList->TextMatrix(6, 4), "1");
  });
}

// The checklist setting is not switched on here, so the stored item of another user must stay.
TEST_F(CaseRateSave, WithTheChecklistOffNothingIsReadOrWritten) {
  conn().execute("INSERT INTO STATION..tbNurse_BillingCheckList (IDNum, ItemNo, UserID) VALUES (?, 2, 'OLD')",
                 {kOrderIdNum});
  openOrder([this](QWidget& w) {
    frmHBPSCaseRate& o = order(w);
    EXPECT_FALSE(o.mshFlexCheckList->isEnabled());
    // With the checklist off, the grid is disabled and has 11 rows and 2 columns.
    EXPECT_EQ(o.mshFlexCheckList->Rows(), 11);
    EXPECT_EQ(o.mshFlexCheckList->Cols(), 2);
    fillSet(o);
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE");
    recordWrites();
    clickButton(w, "Command1_1");
    // Send recorded no delete of the checklist.
    EXPECT_FALSE(writes_.contains("D checklist"));
    EXPECT_FALSE(w.isVisible());
  });
  // The item stored before opening is still there.
  EXPECT_EQ(checkList(), QStringList{"2|OLD"});
}

// Saved, then opened again: the fees, remarks, diagnoses and tags are as
// they were left.
TEST_F(CaseRateSave, ASavedOrderReopensAsItWasLeft) {
  openOrder([](QWidget& w) {
    frmHBPSCaseRate& o = order(w);
    fillSet(o);
    OrderMessage message;
    message.expect();
    queueRevalidationAs("NURSE");
    clickButton(w, "Command1_0");
  });
  openOrder([](QWidget& w) {
    frmHBPSCaseRate& o = order(w);
    // Stored as 12500, the amount is shown with its separator again.
    EXPECT_EQ(o.flxCaseRate1Dr->TextMatrix(1, 0), "D002");
    EXPECT_EQ(o.flxCaseRate1Dr->TextMatrix(1, 2), "12,500");
    QStringList other;
    for (int r = 1; r < o.mshflxPF->Rows(); ++r)
      other << o.mshflxPF->TextMatrix(r, 0) + "|" + o.mshflxPF->TextMatrix(r, 1) + "|" + o.mshflxPF->TextMatrix(r, 2);
    // The row without an ID was never stored, so the reopened grid has two rows; the doctor
    // without an amount shows an empty cell.
    EXPECT_EQ(other, (QStringList{"D003|O'BRIEN, MIGUEL|1,500", "0|DELA CRUZ, ANA|"}));
    EXPECT_EQ(o.txtRemarks->toPlainText(), "FOR HOME");
    QStringList coded;
    for (int r = 1; r < o.mshflxICD->Rows(); ++r) {
      const QString icd = o.mshflxICD->TextMatrix(r, 1);
      // Only coded rows are compared, so blank rows of the loaded grid do not count.
      if (icd.isEmpty()) continue;
      const auto tag = o.CaseRateTagOfRow(r);
      coded << icd + "|" + o.mshflxICD->TextMatrix(r, 2) + "|" +
                   (tag == frmHBPSCaseRate::CaseRateTag::First    ? "1"
                    : tag == frmHBPSCaseRate::CaseRateTag::Second ? "2"
                                                                  : "-");
    }
    // 54150 is not posted to this admission, so its line comes back as the
    // diagnosis alone, untagged.
    EXPECT_EQ(coded, (QStringList{"P59.9||1", "Z38.0||-"})) << "the diagnoses in their order, with their tags";
  });
}

}  // namespace
