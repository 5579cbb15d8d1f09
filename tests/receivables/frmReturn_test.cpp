// The returns window: items picked from what the admission may still give
// back, quantities checked against it, lines posted as one credit memo (or
// sent to the pharmacy as return requests) in one transaction.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include "PostedItemsTest.h"
#include "components/Patient.h"
#include "components/clsDrug.h"
#include "components/clsIssuedMedicines.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "hospitaldb/DemoHospital.h"
#include "pharmacy/frmReportMedicationsheet.h"
#include "receivables/ReturnEntry.h"
#include "receivables/ReturnFormats.h"
#include "receivables/frmPendingReturnedItems.h"
#include "receivables/frmReturn.h"
#include "reports/Report.h"
#include "reports/ReportTest.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

namespace demo = hospitaldb::demo;
using Col = ReturnEntry::Column;

// The hash formats drop a zero whole part: 0 gives "." and ".00". The decimals form also drops a
// zero fraction, so 130 gives "130." and "130.00". A value of 1.005 becomes "1.01" in both, and
// negative values keep their sign.
TEST(ReturnFormats, HashPatternsWriteAsTheOldProgramsDid) {
  const struct {
    double value;
    const char* decimals;
    const char* cents;
  } cases[] = {{0, ".", ".00"},         {130, "130.", "130.00"},          {2.5, "2.5", "2.50"},   {0.25, ".25", ".25"},
               {1.005, "1.01", "1.01"}, {1234.567, "1234.57", "1234.57"}, {-2.5, "-2.5", "-2.50"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatHashDecimals(c.value), c.decimals);
    EXPECT_EQ(FormatHashCents(c.value), c.cents);
  }
}

// On top of the posted-items data, this fixture sets up the issued-medicines object and the
// patient search on the test connection and loads the parameters. It also validates the demo
// admission, because posting checks whether that account is closed.
class Returns : public receivables_test::PostedItemsTest {
 protected:
  void SetUp() override {
    PostedItemsTest::SetUp();
    // These global objects are used by the returns window, so they get the test connection before
    // the window opens.
    gIssuedMedicines = std::make_unique<clsIssuedMedicines>();
    gIssuedMedicines->Connection = &conn();
    Parameters().LoadParameters();
    // The chart's patient: the posting asks whether the account is closed.
    gPatientSearch = std::make_unique<clsPatientSearch>();
    ASSERT_TRUE(gPatientSearch->InitConnection(&conn(), gMTSServerName));
    ASSERT_TRUE(gPatientSearch->ValidateAdmission(QString::fromLatin1(demo::kPostedItemsPatient)));
  }

  void sendReturns() {
    // Turning NoDirectReturnSupplies on makes the window send return requests instead of posting
    // them. The parameters are reloaded so that the window sees the change.
    conn().execute("UPDATE STATION..tbNurseSetup SET value = '1' WHERE Field = 'NoDirectReturnSupplies'");
    Parameters().LoadParameters();
  }

  static void open(const QString& idNum, bool supplies, ui::ModalScript script) {
    frmReturn& w = ui::Forms::get<frmReturn>();
    w.setProperty("isCSRMode", supplies);
    w.setProperty("PatientID", idNum);
    // ReturnOrAdjustment is 1 in every test here.
    w.setProperty("ReturnOrAdjustment", 1);
    ui::Modal::onNext(QStringLiteral("frmReturn"), std::move(script));
    w.showModal();
  }
  static frmReturn& window(QWidget& w) { return static_cast<frmReturn&>(w); }
  static ui::FlexGrid& grid(QWidget& w) { return *child<ui::FlexGrid>(w, "flexMSEntry"); }
  static QString cell(QWidget& w, int row, int col) { return grid(w).TextMatrix(row, col); }
  static QString patInfo(QWidget& w, int i) { return window(w).lblPatInfo[size_t(i)]->text(); }

  // The issued-items list's answer: the row of that slip and code, or none.
  static void queuePick(const QString& slip, const QString& code) {
    // The script looks for a row of grdList whose trimmed cells contain both the slip and the
    // code. If no row matches, Cancel closes the list without a pick, which the "NONE" line relies
    // on.
    ui::Modal::onNext(QStringLiteral("frmCodeSearch"), [=](QWidget& l) {
      auto* list = child<ui::FlexGrid>(l, "grdList");
      for (int r = 1; r < list->Rows(); ++r) {
        QStringList texts;
        for (int c = 0; c < list->Cols(); ++c) texts << list->TextMatrix(r, c).trimmed();
        if (texts.contains(slip) && texts.contains(code)) {
          list->setRow(r);
          clickButton(l, "cmdSelect");
          return;
        }
      }
      clickButton(l, "cmdCancel");
    });
  }
  // A line as the nurse makes it: "..." on the Code cell, the pick, the
  // quantity typed and Enter.
  static void line(QWidget& w, int row, const QString& slip, const QString& code, const QString& qty) {
    // The editor opens on the Code cell, and cmdEntry then opens the issued-items list whose
    // script was queued just before.
    grid(w).setCurrentCell(row, Col::kCode);
    queuePick(slip, code);
    clickButton(w, "cmdEntry");
    // With an empty quantity the editor is left on the quantity cell, for tests that type the
    // quantity themselves.
    if (qty.isEmpty()) return;
    auto* box = child<QLineEdit>(w, "txtEntry");
    // selectAll makes the typed quantity replace whatever the box holds.
    box->selectAll();
    QTest::keyClicks(box, qty);
    QTest::keyClick(box, Qt::Key_Return);
  }
  static QStringList row(QWidget& w, int r) {
    QStringList texts;
    // The order is slip, code, issued, returned, amount and unit amount, and the expected lists
    // below follow it.
    for (int c : {Col::kChargeSlip, Col::kCode, Col::kQtyIssued, Col::kQtyReturned, Col::kAmount, Col::kUnitAmount})
      texts << cell(w, r, c);
    return texts;
  }
  // Leaves the window, answering both closing questions.
  static void leave(QWidget& w, bool unsaved = false) {
    // The first Yes answers the leave question. A grid that still holds lines brings a second
    // question about unsaved entries, which is answered when unsaved is true.
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    if (unsaved) ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    clickButton(w, "cmdClose");
  }

  // The next credit memo number, read through the drug object's charge-slip counter.
  QString counter() { return gDrug->Drug.Chargeslip.CurrentCreditMemo(); }
  QStringList stockCardReturns() {
    QStringList out;
    for (const db::Row& r :
         conn().query("SELECT RefNum, ItemId, Quantity, Amount, CreditMemo, RevenueID, Remarks "
                      "FROM INVENTORY..tbInvStockCard WHERE IDNum = ? AND TransType = 'C' AND SequenceNumber > 210 "
                      "ORDER BY SequenceNumber",
                      {demo::kPostedItemsPatient}))
      out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                 .arg(r["RefNum"].toString(), r["ItemId"].toString())
                 .arg(r["Quantity"].toDouble())
                 .arg(r["Amount"].toDouble())
                 .arg(r["CreditMemo"].toString(), r["RevenueID"].toString(), r["Remarks"].toString());
    return out;
  }
  QStringList communication() {
    QStringList out;
    for (const db::Row& r : conn().query("SELECT ChargeSlip, ItemID, QtyReturned, CreditMemo, RecordStatus, Remarks "
                                         "FROM INVENTORY..TBPHARMACOMMUNICATION WHERE RequestDate >= '2026-12-12' "
                                         "ORDER BY RequestID"))
      out << QStringLiteral("%1 %2 %3 %4 [%5] %6")
                 .arg(r["ChargeSlip"].toString(), r["ItemID"].toString())
                 .arg(r["QtyReturned"].toDouble())
                 .arg(r["CreditMemo"].toString(), r["RecordStatus"].toString(), r["Remarks"].toString());
    return out;
  }
};

TEST_F(Returns, LoadingShowsTheHeaderTheNextNumberAndAnEmptyGrid) {
  // Read before opening, because the window shows this number as its credit memo label.
  const QString next = counter();
  open(demo::kPostedItemsPatient, false, [&](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Post Returned Medicines");
    EXPECT_EQ(child<QPushButton>(w, "cmdPosted")->text(), "List of Posted Medicines");
    EXPECT_EQ(patInfo(w, frmReturn::kAdmissionNo), QStringLiteral(" ") + demo::kPostedItemsPatient);
    EXPECT_EQ(patInfo(w, frmReturn::kHospitalNo), QStringLiteral(" ") + demo::kPostedItemsHospNum);
    EXPECT_EQ(patInfo(w, frmReturn::kCreditMemo), QStringLiteral(" ") + next);
    EXPECT_EQ(patInfo(w, frmReturn::kTotal), " 0.00");
    // The grid has 30 blank lines plus the header, and 12 columns.
    EXPECT_EQ(grid(w).Rows(), 31);
    EXPECT_EQ(grid(w).Cols(), 12);
    EXPECT_TRUE(grid(w).isEnabled());
    EXPECT_FALSE(child<QPushButton>(w, "cmdPrintSave")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(w, "cmdClearRow")->isEnabled());
    // Revoke stays hidden while returns are posted directly; after sendReturns it is shown.
    EXPECT_TRUE(child<QPushButton>(w, "cmdRevoke")->isHidden());
    leave(w);
  });
  // An admission number that does not exist leaves the grid disabled and shows no memo number.
  open("0000000", true, [&](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Post Returned Supplies");
    EXPECT_FALSE(grid(w).isEnabled()) << "no such admission";
    EXPECT_EQ(patInfo(w, frmReturn::kCreditMemo).trimmed(), QString());
    leave(w);
  });
}

// The pick and the quantity, as a nurse meets them line after line.
TEST_F(Returns, PicksAndQuantitiesFollowWhatIsStillReturnable) {
  open(demo::kPostedItemsPatient, false, [&](QWidget& w) {
    // M0001 of RX-0101: 2 issued, 1 already returned.
    line(w, 1, "RX-0101", "M0001", "");
    // With no quantity yet, the amount shows "." and the unit price of 130 shows as "130." in the
    // hash format.
    EXPECT_EQ(row(w, 1), (QStringList{"RX-0101", "M0001", "1", "", ".", "130."}));
    EXPECT_EQ(grid(w).Col(), Col::kQtyReturned) << "the editor moves on to the quantity";
    auto* box = child<QLineEdit>(w, "txtEntry");
    QTest::keyClicks(box, "2");
    QTest::keyClick(box, Qt::Key_Return);
    // 2 exceeds the 1 still returnable (2 issued, 1 returned), so the cell stays empty.
    EXPECT_EQ(ui::MessageBox::last().text, "Quantity returned is greater than quantity issued.");
    EXPECT_EQ(cell(w, 1, Col::kQtyReturned), "");
    box->clear();
    QTest::keyClicks(box, "1x");
    EXPECT_EQ(box->text(), "1") << "only digits and the point";
    QTest::keyClick(box, Qt::Key_Return);
    // 1 × 130 gives an amount of 130.00 and a total of 130.00, and the current row moves to 2 for
    // the next line.
    EXPECT_EQ(row(w, 1), (QStringList{"RX-0101", "M0001", "1", "1", "130.00", "130."}));
    EXPECT_EQ(patInfo(w, frmReturn::kTotal), " 130.00");
    EXPECT_EQ(grid(w).Row(), 2);
    EXPECT_TRUE(child<QPushButton>(w, "cmdPrintSave")->isEnabled());

    // The same issue again: refused, naming the first line.
    ui::MessageBox::clearShown();
    line(w, 2, "RX-0101", "M0001", "");
    EXPECT_TRUE(boxShown("Drug code is already in line  1."));
    EXPECT_EQ(cell(w, 2, Col::kDescription), "");

    // The same item's other issue is a line of its own; M0005: 3 issued,
    // 1 returned, so 2 is the most.
    line(w, 3, "RX-0101", "M0005", "2");
    // 2 × 240 gives 480.00, so the total becomes 130 + 480 = 610.00.
    EXPECT_EQ(row(w, 3), (QStringList{"RX-0101", "M0005", "2", "2", "480.00", "240."}));
    EXPECT_EQ(patInfo(w, frmReturn::kTotal), " 610.00");

    // Committing the Code of the filled line keeps its own slip, issued
    // quantity and price, though the last pick was an item of another slip
    // (one that never issued M0001).
    line(w, 4, "RX-0102", demo::kLongDescriptionItem, "");
    ui::MessageBox::clearShown();
    grid(w).setCurrentCell(1, Col::kCode);
    box->setText("M0001");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(row(w, 1), (QStringList{"RX-0101", "M0001", "1", "1", "130.00", "130."}));
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << ui::MessageBox::last().text.toStdString();

    // An admission's list closed without a pick leaves the line empty.
    line(w, 5, "NONE", "NONE", "");
    EXPECT_EQ(cell(w, 5, Col::kCode), "");

    // The spinner: up from the box's value, never below 0.
    grid(w).setCurrentCell(6, Col::kQtyReturned);
    box->setText("1.6");
    // 1.6 steps up to 3, not to 2.6.
    child<QToolButton>(w, "UpDownUp")->click();
    EXPECT_EQ(box->text(), "3");
    box->setText("0");
    child<QToolButton>(w, "UpDownDown")->click();
    // Stepping down from 0 stays at 0.
    EXPECT_EQ(box->text(), "0");
    // The grid still holds lines, so leaving also asks the unsaved-entry question.
    leave(w, true);
  });
}

// A quantity that is no number is refused by name: the cell used to keep
// "2..5" while a credit memo for 2 was posted.
TEST_F(Returns, AQuantityThatIsNoNumberIsRefusedAndNothingIsPosted) {
  const QString number = counter();
  const struct {
    const char* typed;
    bool byKeys;  // else pasted: the box's keys let no "-" through
    const char* refusal;
  } cases[] = {
      {"2..5", true, "The quantity returned is not a number."},
      {"1.5.", true, "The quantity returned is not a number."},
      {"-1", false, "The quantity returned cannot be negative."},
  };
  open(demo::kPostedItemsPatient, false, [&](QWidget& w) {
    line(w, 1, "RX-0101", "M0005", "");
    auto* box = child<QLineEdit>(w, "txtEntry");
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      ui::MessageBox::clearShown();
      box->clear();
      // Typed keys go through the box's key filter; "-1" is set directly because the filter lets
      // no minus sign through.
      if (c.byKeys)
        QTest::keyClicks(box, c.typed);
      else
        box->setText(c.typed);
      // Checks that the box really holds the text, so the refusal comes from the quantity check
      // and not from the key filter.
      ASSERT_EQ(box->text(), c.typed);
      QTest::keyClick(box, Qt::Key_Return);
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(ui::MessageBox::last().text, c.refusal);
      EXPECT_EQ(ui::MessageBox::last().title, "Notification");
      // A refused quantity leaves the returned cell empty and the amount showing ".".
      EXPECT_EQ(row(w, 1), (QStringList{"RX-0101", "M0005", "2", "", ".", "240."})) << "the line as it was";
      EXPECT_EQ(grid(w).Col(), Col::kQtyReturned);
      EXPECT_EQ(w.focusWidget(), box) << "the box keeps the focus";
      EXPECT_FALSE(child<QPushButton>(w, "cmdPrintSave")->isEnabled());
    }
    leave(w);
  });
  // After leaving, no record was stored and the memo number was not used.
  EXPECT_EQ(stockCardReturns(), QStringList());
  EXPECT_EQ(communication(), QStringList());
  EXPECT_EQ(counter(), number);
}

TEST_F(Returns, DeleteRowAndClosingAsk) {
  open(demo::kPostedItemsPatient, false, [&](QWidget& w) {
    line(w, 1, "RX-0101", "M0005", "1");
    grid(w).setCurrentCell(1, Col::kRemarks);
    EXPECT_TRUE(child<QPushButton>(w, "cmdClearRow")->isEnabled());
    // No keeps the line; Yes then clears every cell and the total drops to 0.00.
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    clickButton(w, "cmdClearRow");
    EXPECT_EQ(cell(w, 1, Col::kCode), "M0005");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    clickButton(w, "cmdClearRow");
    EXPECT_EQ(ui::MessageBox::last().text, "Are you sure to delete the item?");
    EXPECT_EQ(row(w, 1), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(patInfo(w, frmReturn::kTotal), " 0.00");

    line(w, 1, "RX-0101", "M0005", "1");
    // Leaving with a line: both questions, No to the second keeps it open.
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    clickButton(w, "cmdClose");
    EXPECT_EQ(ui::MessageBox::last().text, "You have unsaved entry.  Do you wish to exit?");
    EXPECT_TRUE(w.isVisible());
    leave(w, true);
  });
}

// Alt and a letter is the window's wherever the editor is: Alt+C asks to
// close and types no "C" into the cell, on every column the editor comes
// over; Alt+P from the editor posts the lines.
TEST_F(Returns, AccessKeysReachTheWindowWhileTheEditorHasTheFocus) {
  open(demo::kPostedItemsPatient, false, [&](QWidget& w) {
    line(w, 1, "RX-0101", "M0001", "1");
    auto* box = child<QLineEdit>(w, "txtEntry");
    // These are the three columns the editor comes over: code, quantity and remarks.
    for (int col : {Col::kCode, Col::kQtyReturned, Col::kRemarks}) {
      SCOPED_TRACE(col);
      grid(w).setCurrentCell(1, col);
      ASSERT_TRUE(box->isVisible());
      const QString before = box->text();
      ui::MessageBox::clearShown();
      ui::MessageBox::setNextAnswer(ui::Answer::No);
      QTest::keyClick(box, Qt::Key_C, Qt::AltModifier);
      EXPECT_TRUE(boxShown("Are you sure to leave this window?"));
      EXPECT_EQ(box->text(), before);
      EXPECT_TRUE(w.isVisible());
    }
    grid(w).setCurrentCell(2, Col::kCode);
    ASSERT_TRUE(box->isVisible());
    // Answers the posting's user check as NURSE with the remark "UNUSED".
    queueRevalidationAs("NURSE", "UNUSED");
    // The slip opens after the posting; the script closes it so that the key press returns.
    ui::Modal::onNext(QStringLiteral("frmReportMedicationsheet"),
                      [](QWidget& v) { static_cast<frmReportMedicationsheet&>(v).Unload(); });
    QTest::keyClick(box, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(cell(w, 1, Col::kCode), "") << "posted: the lines start again";
    leave(w);
  });
  EXPECT_EQ(stockCardReturns().size(), 1);
}

// One posting: the stock card, the pharmacy's file, the bill-adjustment
// notes and the slip's lines under one new number; the slip shows them.
TEST_F(Returns, APostingWritesEveryRecordOnceUnderOneNumber) {
  // The counter before posting; every record must carry this number.
  const QString number = counter();
  QStringList slipValues;
  QString slipText;
  open(demo::kPostedItemsPatient, false, [&](QWidget& w) {
    line(w, 1, "RX-0101", "M0001", "1");
    line(w, 2, "RX-0101", "M0005", "2");
    queueRevalidationAs("NURSE", "UNUSED");
    // Captures the slip's parameter values and text before closing it.
    ui::Modal::onNext(QStringLiteral("frmReportMedicationsheet"), [&](QWidget& v) {
      auto& viewer = static_cast<frmReportMedicationsheet&>(v);
      for (int i = 0; i < viewer.report()->parameterFieldCount(); ++i) slipValues << viewer.report()->valueText(i);
      slipText = viewer.report()->document(sqlConnection()).text();
      viewer.Unload();
    });
    clickButton(w, "cmdPrintSave");
    // After the posting, the label moves on to the next number.
    EXPECT_EQ(patInfo(w, frmReturn::kCreditMemo), QStringLiteral(" ") + counter());
    EXPECT_EQ(cell(w, 1, Col::kCode), "");
    leave(w);
  });
  // One posting uses exactly one number.
  EXPECT_EQ(counter().toLongLong(), number.toLongLong() + 1);
  // Each row reads reference, item, quantity, amount, memo number, revenue "PC" and remark. For
  // example, 1 × 130 gives 130 and 2 × 240 gives 480.
  EXPECT_EQ(stockCardReturns(), (QStringList{QStringLiteral("RX-0101 M0001 1 130 %1 PC UNUSED").arg(number),
                                             QStringLiteral("RX-0101 M0005 2 480 %1 PC UNUSED").arg(number)}));
  // Directly posted lines have status P in the pharmacy's file, while sent requests below have an
  // empty status.
  EXPECT_EQ(communication(), (QStringList{QStringLiteral("RX-0101 M0001 1 %1 [P] UNUSED").arg(number),
                                          QStringLiteral("RX-0101 M0005 2 %1 [P] UNUSED").arg(number)}));
  EXPECT_EQ(conn()
                .query("SELECT COUNT(*) AS N FROM BILLING..tbBillAdjustInfo WHERE RefNum = ? AND Remarks = 'UNUSED'",
                       {number})
                .firstValue("N")
                .toInt(),
            2);
  // The slip has eleven parameters.
  ASSERT_EQ(slipValues.size(), 11);
  EXPECT_EQ(slipValues.at(4), "INITIAL");
  EXPECT_EQ(slipValues.at(7), number);
  EXPECT_EQ(slipValues.at(10), "UNUSED");
  EXPECT_TRUE(slipText.contains("130")) << slipText.toStdString();
  EXPECT_EQ(conn()
                .query("SELECT COUNT(*) AS N FROM INVENTORY..tbPharmaCMPrint WHERE RefNum = ?", {number})
                .firstValue("N")
                .toInt(),
            2)
      << "the slip's lines staged";
}

// Returns sent to the pharmacy: only pending requests, still numbered; the
// item cannot be picked again while its request waits.
TEST_F(Returns, SendingLeavesPendingRequestsOnly) {
  sendReturns();
  // The number read before sending; the request is stored under it.
  const QString number = counter();
  open(demo::kPostedItemsPatient, false, [&](QWidget& w) {
    // In send mode the button reads "&Send" and Revoke is shown.
    EXPECT_EQ(child<QPushButton>(w, "cmdPrintSave")->text(), "&Send");
    EXPECT_FALSE(child<QPushButton>(w, "cmdRevoke")->isHidden());
    line(w, 1, "RX-0101", "M0005", "1");
    queueRevalidationAs("NURSE", "WRONG ITEM");
    clickButton(w, "cmdPrintSave");
    leave(w);
  });
  // Sending writes no stock-card credit. It stores the request with an empty status and its
  // remark, and still uses up a number.
  EXPECT_EQ(stockCardReturns(), QStringList());
  EXPECT_EQ(communication(), (QStringList{QStringLiteral("RX-0101 M0005 1 %1 [] WRONG ITEM").arg(number)}));
  EXPECT_EQ(counter().toLongLong(), number.toLongLong() + 1);
}

// A failure at any statement of the posting: nothing stored, the number
// not consumed, the lines and the number label kept, the error shown.
TEST_F(Returns, AFailedPostingStoresNothingAndKeepsTheLines) {
  const QString number = counter();
  open(demo::kPostedItemsPatient, false, [&](QWidget& w) {
    line(w, 1, "RX-0101", "M0001", "1");
    line(w, 2, "RX-0102", demo::kLongDescriptionItem, "1");
    const QStringList kept = row(w, 1);
    bool slipShown = false;
    // Set once outside the sweep, because the slip opens only on the run that completes.
    ui::Modal::onNext(QStringLiteral("frmReportMedicationsheet"), [&slipShown](QWidget& v) {
      slipShown = true;
      static_cast<ui::Form&>(v).Unload();
    });
    const SaveSweep sweep = sweepSave(
        conn(), [] { ui::MessageBox::clearShown(); },
        [&](const ArmFault& arm) {
          const demo::User& nurse = demo::user("NURSE");
          ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& d) {
            typeInto(d, "txtUserID", nurse.code);
            typeInto(d, "txtAccessCode", nurse.accessCode);
            QTest::keyClicks(child<QPlainTextEdit>(d, "txtRemarks"), "UNUSED");
            pressEnter(d, "txtAccessCode");
            // The fault is armed only after the user check has been answered, so only the
            // posting's own statements are made to fail.
            arm();
          });
          clickButton(w, "cmdPrintSave");
        },
        [&](int n) {
          SCOPED_TRACE(n);
          // After a failed run, the line, the memo label and the error box must match the state
          // before the posting.
          EXPECT_EQ(row(w, 1), kept);
          EXPECT_EQ(patInfo(w, frmReturn::kCreditMemo), QStringLiteral(" ") + number);
          EXPECT_EQ(ui::MessageBox::last().text, injectedFailureBox().text);
        },
        // The slip is the posting's report: what fails after it (the window
        // loading again) is no longer the posting.
        [&] { return slipShown; });
    EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
    leave(w);
  });
  // The completed run leaves two stock-card lines and moves the counter by one.
  EXPECT_EQ(stockCardReturns().size(), 2) << "the complete run";
  EXPECT_EQ(counter().toLongLong(), number.toLongLong() + 1);
}

// The pending requests: a request the pharmacy took up after the list was
// read is not revoked and nothing is logged; a pending one is, with its
// reason in the station log.
TEST_F(Returns, ARevokeChangesOnlyARequestStillPending) {
  // Two requests are sent first, so the pending list shows them after the demo's own two.
  sendReturns();
  open(demo::kPostedItemsPatient, false, [&](QWidget& w) {
    line(w, 1, "RX-0101", "M0005", "1");
    line(w, 2, "RX-0101", "M0001", "1");
    queueRevalidationAs("NURSE", "WRONG ITEM");
    clickButton(w, "cmdPrintSave");
    leave(w);
  });
  const auto logRows = [&] {
    return conn()
        .query("SELECT COUNT(*) AS N FROM STATION..tbStationLogs WHERE Remarks LIKE 'REVOKED POST RETURN%'")
        .firstValue("N")
        .toInt();
  };
  const auto status = [&](const char* item) {
    return conn()
        .query("SELECT RecordStatus FROM INVENTORY..TBPHARMACOMMUNICATION WHERE ItemID = ?", {item})
        .firstValue("RecordStatus")
        .toString();
  };
  frmPendingReturnedItems& p = ui::Forms::get<frmPendingReturnedItems>();
  p.setProperty("IdNum", QStringLiteral(" 2612 013 "));
  p.setProperty("PName", QStringLiteral(" DELA CRUZ"));
  ui::Modal::onNext(QStringLiteral("frmPendingReturnedItems"), [&](QWidget& w) {
    auto* g = child<ui::FlexGrid>(w, "grdPending");
    // The demo's pending supply and revoked medicine, then the two sent.
    ASSERT_EQ(g->Rows(), 5);
    EXPECT_EQ(g->TextMatrix(1, frmPendingReturnedItems::kStatus), "PENDING");
    // Pending rows are drawn in black and revoked ones in red.
    EXPECT_EQ(g->CellForeColor(1, 1), QColor(Qt::black));
    EXPECT_EQ(g->TextMatrix(2, frmPendingReturnedItems::kStatus), "REVOKED");
    EXPECT_EQ(g->CellForeColor(2, 1), QColor(Qt::red));
    EXPECT_EQ(g->TextMatrix(3, frmPendingReturnedItems::kCode), "M0005");
    EXPECT_EQ(g->TextMatrix(4, frmPendingReturnedItems::kCode), "M0001");
    g->setRow(2);
    clickButton(w, "cmdRevoke");
    // A request that is already revoked cannot be revoked again.
    EXPECT_EQ(ui::MessageBox::last().text, "Sorry, you can't revoke this item. It's no longer pending.");
    // The pharmacy takes M0001's request while the list shows it pending.
    conn().execute("UPDATE INVENTORY..TBPHARMACOMMUNICATION SET RecordStatus = 'S' WHERE ItemID = 'M0001'");
    g->setRow(4);
    queueRevalidationAs("NURSE", "CHANGED MIND");
    clickButton(w, "cmdRevoke");
    // The status is read again when Revoke is clicked, so a request the pharmacy took after the
    // list was read is refused.
    EXPECT_EQ(ui::MessageBox::last().text, "Sorry, you can't revoke this item. It's no longer pending.");
    EXPECT_EQ(status("M0001"), "S");
    EXPECT_EQ(logRows(), 0);
    // After the refusal the list is read again, and the row now shows in red.
    EXPECT_EQ(g->CellForeColor(4, 1), QColor(Qt::red)) << "the list read again";

    g->setRow(3);
    queueRevalidationAs("NURSE", "CHANGED MIND");
    clickButton(w, "cmdRevoke");
    EXPECT_TRUE(ui::MessageBox::last().text.startsWith("You have successfully revoked "))
        << ui::MessageBox::last().text.toStdString();
    // A pending request becomes 'R', one log row is written, and the row reads REVOKED.
    EXPECT_EQ(status("M0005"), "R");
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(g->TextMatrix(3, frmPendingReturnedItems::kStatus), "REVOKED");
    static_cast<ui::Form&>(w).Unload();
  });
  p.showModal();
}

// Refresh keeps the request chosen, so that Revoke acts on it and not on
// the first line; once it is no longer listed no request is chosen and
// Revoke waits for one.
TEST_F(Returns, ARefreshKeepsTheRequestChosenForRevoke) {
  sendReturns();
  open(demo::kPostedItemsPatient, false, [&](QWidget& w) {
    line(w, 1, "RX-0101", "M0005", "1");
    line(w, 2, "RX-0101", "M0001", "1");
    queueRevalidationAs("NURSE", "WRONG ITEM");
    clickButton(w, "cmdPrintSave");
    leave(w);
  });
  // Lists each item's status for the admission, so the states before and after can be compared.
  const auto statuses = [&] {
    QStringList out;
    for (const db::Row& r : conn().query(
             "SELECT ItemID, RecordStatus FROM INVENTORY..TBPHARMACOMMUNICATION WHERE IDNum = ? ORDER BY ItemID",
             {demo::kPostedItemsPatient}))
      out << r["ItemID"].toString() + QLatin1Char(' ') + r["RecordStatus"].toString();
    return out;
  };
  const QStringList before = statuses();
  frmPendingReturnedItems& p = ui::Forms::get<frmPendingReturnedItems>();
  p.setProperty("IdNum", QString::fromLatin1(demo::kPostedItemsPatient));
  ui::Modal::onNext(QStringLiteral("frmPendingReturnedItems"), [&](QWidget& w) {
    auto* g = child<ui::FlexGrid>(w, "grdPending");
    auto* revoke = child<QPushButton>(w, "cmdRevoke");
    // Clicks column 3 of the row to choose it.
    const auto clickLine = [g](int row) {
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 3)).center());
    };
    ASSERT_EQ(g->TextMatrix(3, frmPendingReturnedItems::kCode), "M0005");
    clickLine(3);
    // Refresh reads the list again but keeps row 3 current.
    clickButton(w, "cmdRefresh");
    EXPECT_EQ(g->currentRow(), 3);
    queueRevalidationAs("NURSE", "CHANGED MIND");
    clickButton(w, "cmdRevoke");
    EXPECT_EQ(ui::MessageBox::last().text,
              "You have successfully revoked " + g->TextMatrix(3, frmPendingReturnedItems::kDescription) + ".");
    EXPECT_EQ(g->currentRow(), 3) << "the revoked request, listed again";

    conn().execute("DELETE FROM INVENTORY..TBPHARMACOMMUNICATION WHERE ItemID = 'M0001'");
    clickLine(4);
    clickButton(w, "cmdRefresh");
    // A refresh after the chosen request was deleted leaves no current row and disables Revoke.
    EXPECT_EQ(g->currentRow(), -1);
    EXPECT_FALSE(revoke->isEnabled());
    clickLine(1);
    EXPECT_TRUE(revoke->isEnabled()) << "a request chosen again";
    static_cast<ui::Form&>(w).Unload();
  });
  p.showModal();
  // Expected statuses: M0001 removed, M0005 now 'R', and every other request unchanged.
  QStringList after = before;
  after.removeIf([](const QString& s) { return s.startsWith("M0001"); });
  after.replaceInStrings(QRegularExpression("^M0005 .*"), "M0005 R");
  EXPECT_EQ(statuses(), after) << "only the request chosen was revoked";
}

}  // namespace
