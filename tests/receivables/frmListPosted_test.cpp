// The posted-items list: an admission's issues, returns and adjustments
// with their totals, the list and drug profile printed, and the credit-memo
// and adjustment slips printed again from their staged lines.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "PostedItemsTest.h"
#include "components/Patient.h"
#include "components/clsDrug.h"
#include "core/Globals.h"
#include "hospitaldb/DemoHospital.h"
#include "pharmacy/frmReportMedicationsheet.h"
#include "receivables/frmListPosted.h"
#include "receivables/modCreditMemo.h"
#include "reports/Report.h"
#include "reports/ReportTest.h"
#include "support/KeyWalk.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

namespace demo = hospitaldb::demo;

// Opens frmListPosted as a modal window with its mode and admission set. The helpers read its grid
// flexMSHList and its total labels, capture what the report viewer showed, and query the lines
// staged in INVENTORY..tbPharmaCMPrint.
class ListPosted : public receivables_test::PostedItemsTest {
 protected:
  // The window as the returns window opens it; the script runs while it is
  // shown.
  static void open(const QString& idNum, bool supplies, ui::ModalScript script) {
    frmListPosted& w = ui::Forms::get<frmListPosted>();
    // isCSRMode selects supplies (true) or medicines (false). Both properties are set before
    // showModal so the window has them when it loads.
    w.setProperty("isCSRMode", supplies);
    w.setProperty("IdNum", idNum);
    // The script must be queued before showModal, which blocks until the window is closed.
    ui::Modal::onNext(QStringLiteral("frmListPosted"), std::move(script));
    w.showModal();
  }

  static ui::FlexGrid& grid(QWidget& w) { return *child<ui::FlexGrid>(w, "flexMSHList"); }
  static QString label(QWidget& w, const char* name) { return child<QLabel>(w, name)->text(); }
  static QStringList totals(QWidget& w) {
    // The order is posted, returned, adjusted, total, matching the expected lists in the cases
    // below.
    return {label(w, "lblTotalPosted"), label(w, "lblTotalReturn"), label(w, "lblAdjusted"), label(w, "lblTotal")};
  }
  static QStringList column(QWidget& w, int col) {
    QStringList texts;
    // Row 0 is the header, so data rows start at 1.
    for (int r = 1; r < grid(w).Rows(); ++r) texts << grid(w).TextMatrix(r, col);
    return texts;
  }
  static int rowOf(QWidget& w, const QString& transaction, const QString& ref) {
    for (int r = 1; r < grid(w).Rows(); ++r)
      if (grid(w).TextMatrix(r, frmListPosted::kTransaction) == transaction &&
          grid(w).TextMatrix(r, frmListPosted::kRefNum) == ref)
        return r;
    // Returns -1 when no row has both the transaction and the reference number.
    return -1;
  }
  static void clickRow(QWidget& w, int row) {
    ui::FlexGrid& g = grid(w);
    // Clicks column 3 of the row to make it current, and the current row decides whether cmdPrint
    // is enabled.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row, 3)).center());
  }

  // What the modal report window showed.
  struct Shown {
    QString caption;
    QStringList values;
    QString text;
    QString file;
  };
  static void expectReport(Shown& shown) {
    // Serves only the next frmReportMedicationsheet, so each report click needs its own
    // expectReport call first.
    ui::Modal::onNext(QStringLiteral("frmReportMedicationsheet"), [&shown](QWidget& v) {
      auto& viewer = static_cast<frmReportMedicationsheet&>(v);
      shown.caption = viewer.Caption();
      shown.file = viewer.report()->fileName();
      for (int i = 0; i < viewer.report()->parameterFieldCount(); ++i) shown.values << viewer.report()->valueText(i);
      // The document is rendered against the SQL connection so tests can search the printed text
      // for item names and memo numbers.
      shown.text = viewer.report()->document(sqlConnection()).text();
      // Unloading the viewer ends its modal session, so the click that opened it can return.
      viewer.Unload();
    });
  }

  // The staged lines of one credit memo: description | quantity | amount |
  // charge slip | issued.
  QStringList printLines(const QString& user, const QString& refNum) {
    QStringList lines;
    for (const db::Row& r :
         conn().query("SELECT Description, Quantity, Amount, ChargeSlip, QtyIssued "
                      "FROM INVENTORY..tbPharmaCMPrint WHERE UserID = ? AND IdNum = ? AND RefNum = ? "
                      "ORDER BY PrintID",
                      {user, demo::kPostedItemsPatient, refNum}))
      lines << QStringLiteral("%1 | %2 | %3 | %4 | %5")
                   .arg(r["Description"].toString(), QString::number(r["Quantity"].toDouble()),
                        QString::number(r["Amount"].toDouble()), r["ChargeSlip"].toString(),
                        QString::number(r["QtyIssued"].toInt()));
    return lines;
  }
  int printRows() {
    // Counts the staged lines of every user and memo.
    return conn().query("SELECT COUNT(*) AS N FROM INVENTORY..tbPharmaCMPrint").firstValue("N").toInt();
  }
};

TEST_F(ListPosted, OpenedForAnAdmissionListsItsPostingsByModeWithTheirTotals) {
  struct Case {
    bool supplies;
    const char* caption;
    const char* nameHeading;
    QStringList transactions;
    QStringList refs;
    QStringList totals;  // posted, returned, adjusted, total
  };
  // For medicines, 2,690.00 posted minus 370.00 returned minus 460.00 adjusted gives 1,860.00. For
  // supplies, 1,070.00 − 48.00 − 0.00 gives 1,022.00.
  const Case cases[] = {
      {false,
       "List of Posted Medicines",
       "Drug Name",
       {"ISSUED", "ISSUED", "ISSUED", "ISSUED", "Returned", "Returned", "ADJUSTED"},
       {"RX-0101", "RX-0101", "RX-0102", "RX-0102", demo::kMedicineCreditMemo, demo::kMedicineCreditMemo, "RX-0102"},
       {"2,690.00", "370.00", "460.00", "1,860.00"}},
      {true,
       "List of Posted Supplies",
       "Supply Name",
       {"ISSUED", "ISSUED", "Returned"},
       {"RX-0201", "RX-0201", demo::kSupplyCreditMemo},
       {"1,070.00", "48.00", "0.00", "1,022.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    open(demo::kPostedItemsPatient, c.supplies, [&c](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), c.caption);
      EXPECT_EQ(child<QGroupBox>(w, "fraList")->title(), c.caption);
      EXPECT_FALSE(child<QLineEdit>(w, "txtFind")->isEnabled());
      EXPECT_EQ(child<QLineEdit>(w, "txtFind")->text().trimmed(), demo::kPostedItemsPatient);
      EXPECT_EQ(label(w, "lblPatInfo_0"), QString(" ") + demo::kPostedItemsPatient);
      EXPECT_EQ(label(w, "lblPatInfo_1"), " 26-0120");
      EXPECT_EQ(label(w, "lblPatInfo_3"), " GONZALES, LOURDES PADILLA");
      EXPECT_EQ(label(w, "lblPatInfo_5").left(9), " MW-401 -");
      EXPECT_EQ(label(w, "lblPatInfo_7"), " F");
      EXPECT_EQ(grid(w).TextMatrix(0, 3), c.nameHeading);
      EXPECT_EQ(column(w, frmListPosted::kTransaction), c.transactions);
      EXPECT_EQ(column(w, frmListPosted::kRefNum), c.refs);
      EXPECT_EQ(totals(w), c.totals);
      EXPECT_EQ(label(w, "lblDiscount"), "") << "never filled";
      // Columns 12 and 13 are hidden with width 0.
      for (int hidden : {12, 13}) EXPECT_EQ(grid(w).ColWidth(hidden), 0) << hidden;
      // The pharmacy discounts this senior citizen; the box only shows it.
      EXPECT_TRUE(child<QCheckBox>(w, "chkSenior")->isChecked());
      EXPECT_FALSE(child<QCheckBox>(w, "chkSenior")->isEnabled());
      // After loading, the first data row is the current one.
      EXPECT_EQ(grid(w).Row(), 1);
      // Escape on the window closes it and ends the modal session.
      QTest::keyClick(&w, Qt::Key_Escape);
      EXPECT_TRUE(w.isHidden());
    });
  }
}

TEST_F(ListPosted, TotalsCountTransactionsInAnyLetterCaseAndAmountsWithCommas) {
  struct Line {
    const char* transaction;
    const char* amount;
  };
  struct Case {
    const char* name;
    std::vector<Line> lines;
    QStringList totals;  // posted, returned, adjusted, total
  };
  // Worked example: "issued" 100 plus " Issued " 50.50 gives 150.50 posted, and 20 is adjusted, so
  // the total is 130.50. Letter case and surrounding blanks do not change how the totals count a
  // transaction.
  const Case cases[] = {
      {"issued and adjusted in any case",
       {{"issued", "100"}, {" Issued ", "50.50"}, {"adjusted", "20"}},
       {"150.50", "0.00", "20.00", "130.50"}},
      {"returned in any case, and any other text",
       {{"ISSUED", "500"}, {"returned", "30"}, {"RETURNED", "5"}, {"REVOKED", "1"}},
       {"500.00", "36.00", "0.00", "464.00"}},
      {"thousands commas",
       {{"ISSUED", "1,250.00"}, {"ADJUSTED", "1,000.25"}},
       {"1,250.00", "0.00", "1,000.25", "249.75"}},
      {"amounts that are no number count 0",
       {{"ISSUED", "N/A"}, {"ISSUED", ""}, {"Returned", "abc"}},
       {"0.00", "0.00", "0.00", "0.00"}},
      {"more taken back than posted", {{"ISSUED", "10"}, {"Returned", "25"}}, {"10.00", "25.00", "0.00", "-15.00"}},
  };
  // An empty admission number opens the window with no postings, so each case can fill the grid by
  // hand.
  open("", false, [&cases](QWidget& w) {
    auto& list = static_cast<frmListPosted&>(w);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Sets one header row plus one row per line, which also drops the previous case's lines.
      grid(w).setRows(int(c.lines.size()) + 1);
      for (int i = 0; i < int(c.lines.size()); ++i) {
        grid(w).setTextMatrix(i + 1, frmListPosted::kTransaction, c.lines[i].transaction);
        grid(w).setTextMatrix(i + 1, frmListPosted::kAmount, c.lines[i].amount);
      }
      // The totals are recomputed from the grid's transaction and amount columns alone, with no
      // database read.
      list.ComputePostedTotals();
      EXPECT_EQ(totals(w), c.totals);
    }
    // The reprint takes exactly "Returned" (blanks aside), whatever the
    // totals count as returned.
    const struct {
      const char* transaction;
      bool reprint;
    } reprints[] = {{"returned", false}, {"RETURNED", false}, {" Returned ", true}, {"ISSUED", false}};
    grid(w).setRows(2);
    for (const auto& r : reprints) {
      SCOPED_TRACE(r.transaction);
      grid(w).setTextMatrix(1, frmListPosted::kTransaction, r.transaction);
      clickRow(w, 1);
      EXPECT_EQ(child<QPushButton>(w, "cmdPrint")->isEnabled(), r.reprint);
    }
    // Unload ends the modal session so that open can return.
    list.Unload();
  });
}

TEST_F(ListPosted, ASecondFindWithNoPostingsShowsZeroTotalsAndPrintsThem) {
  open("", false, [](QWidget& w) {
    auto* find = child<QLineEdit>(w, "txtFind");
    // Opened without a number, the find box is enabled and the grid holds only its blank row.
    EXPECT_TRUE(find->isEnabled()) << "waits for a typed number";
    EXPECT_EQ(grid(w).Rows(), 2);
    // By keyboard: the number typed where the window starts, then Enter.
    EXPECT_EQ(focused(w), find);
    typeHere(w, QString(demo::kPostedItemsPatient));
    // Enter in the find box runs the search for the number just typed.
    pressKey(w, Qt::Key_Return);
    EXPECT_EQ(totals(w), QStringList({"2,690.00", "370.00", "460.00", "1,860.00"}));
    EXPECT_FALSE(child<QToolButton>(w, "cmdFind")->isEnabled());
    EXPECT_EQ(focused(w), &grid(w)) << "the list takes the focus";

    // A number that is no admission keeps what the window shows.
    find->clear();
    typeInto(w, "txtFind", "nosuch");
    // The find box turns typed letters into upper case.
    EXPECT_EQ(find->text(), "NOSUCH") << "typed letters go in upper case";
    EXPECT_TRUE(child<QToolButton>(w, "cmdFind")->isEnabled());
    pressEnter(w, "txtFind");
    EXPECT_EQ(ui::MessageBox::last().text, "Patient number not found.");
    EXPECT_EQ(label(w, "lblPatInfo_1"), " 26-0120");
    // The grid still has 8 rows: the header and the seven postings of the earlier find.
    EXPECT_EQ(grid(w).Rows(), 8);

    // A baby with nothing from the pharmacy: the previous totals go.
    find->clear();
    typeInto(w, "txtFind", QString(demo::kNotesPatient));
    pressEnter(w, "txtFind");
    EXPECT_EQ(label(w, "lblPatInfo_0"), QString(" ") + demo::kNotesPatient);
    EXPECT_EQ(grid(w).Rows(), 2);
    EXPECT_EQ(grid(w).TextMatrix(1, frmListPosted::kTransaction), "");
    // The new admission's totals are all zero and replace the earlier ones, and the senior box is
    // cleared.
    EXPECT_EQ(totals(w), QStringList({"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_FALSE(child<QCheckBox>(w, "chkSenior")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(w, "chkSenior")->isEnabled());

    Shown shown;
    expectReport(shown);
    clickButton(w, "cdmPrintPosted");
    EXPECT_EQ(shown.caption, "List of Posted Medicines");
    // The first five report values are the admission number followed by four zeros.
    EXPECT_EQ(shown.values.mid(0, 5), QStringList({demo::kNotesPatient, "0", "0", "0", "0"}));
    static_cast<frmListPosted&>(w).Unload();
  });
}

TEST_F(ListPosted, PrintsTheListAndTheDrugProfileInTheReportWindow) {
  open(demo::kPostedItemsPatient, true, [](QWidget& w) {
    Shown list;
    expectReport(list);
    clickButton(w, "cdmPrintPosted");
    EXPECT_EQ(list.caption, "List of Posted Medicines") << "in supplies mode too";
    // The values are the admission number, then 1070 and 48 with no commas or decimals, then two
    // zeros, the company name and the first address line.
    EXPECT_EQ(list.values, QStringList({demo::kPostedItemsPatient, "1070", "48", "0", "0", gCompany, gAddress1}));
    EXPECT_TRUE(list.text.contains("MOTHER'S BREAST PUMP KIT"));
    EXPECT_TRUE(list.text.contains(demo::kSupplyCreditMemo));

    Shown profile;
    expectReport(profile);
    clickButton(w, "cmdDrugProfile");
    EXPECT_EQ(profile.caption, "Drug Profile");
    // The profile has seven parameters, and the admission number appears at both 0 and 3.
    ASSERT_EQ(profile.values.size(), 7);
    EXPECT_EQ(profile.values[0], demo::kPostedItemsPatient);
    EXPECT_EQ(profile.values[1], "GONZALES, LOURDES PADILLA");
    EXPECT_EQ(profile.values[3], demo::kPostedItemsPatient);
    EXPECT_EQ(profile.values[5], "26-0120");
    EXPECT_TRUE(profile.text.contains("MULTIVITAMINS WITH IRON SYRUP"));
    static_cast<frmListPosted&>(w).Unload();
  });
}

TEST_F(ListPosted, ReprintsACreditMemoFromLinesStagedUnderTheSignedInUser) {
  open(demo::kPostedItemsPatient, false, [this](QWidget& w) {
    auto* reprint = child<QPushButton>(w, "cmdPrint");
    clickRow(w, rowOf(w, "ISSUED", "RX-0101"));
    // An ISSUED line leaves the reprint disabled.
    EXPECT_FALSE(reprint->isEnabled()) << "only a returned line";
    // Another user's staged lines of the same memo stay as they are.
    conn().execute("INSERT INTO INVENTORY..tbPharmaCMPrint (UserID, IdNum, RefNum, Description) VALUES (?, ?, ?, ?)",
                   {"SUPER", demo::kPostedItemsPatient, demo::kMedicineCreditMemo, "SUPER'S LINE"});
    clickRow(w, rowOf(w, "Returned", demo::kMedicineCreditMemo));
    ASSERT_TRUE(reprint->isEnabled());

    Shown slip;
    expectReport(slip);
    clickButton(w, "cmdPrint");
    EXPECT_EQ(slip.caption, "Reprint Credit Memo Slip");
    EXPECT_EQ(slip.file, "CMSlip.rpt");
    EXPECT_EQ(slip.values, QStringList({"GONZALES, LOURDES PADILLA", demo::kPostedItemsPatient, "MW-401", "26-0120",
                                        "SANTOS, MARIA CRUZ", "NURSE", "NURSE", demo::kMedicineCreditMemo, gCompany,
                                        gAddress1, demo::kMedicineCreditMemoRemarks}));
    // The NURSE lines come from the memo's stock-card lines. Each has quantity 1, its amount, its
    // charge slip and an issued quantity of 0.
    EXPECT_EQ(printLines("NURSE", demo::kMedicineCreditMemo),
              QStringList({"AMIKACIN 100MG/2ML VIAL  (INJECTABLE) | 1 | 240 | RX-0101 | 0",
                           "PHYTOMENADIONE IM/IV (VITAMIN K 1MG/0.5ML AMPULE) | 1 | 130 | RX-0101 | 0"}));
    EXPECT_EQ(printLines("SUPER", demo::kMedicineCreditMemo).size(), 1);
    EXPECT_TRUE(slip.text.contains("AMIKACIN 100MG/2ML VIAL  (INJECTABLE)"));
    // The report reads only its own user's lines, so SUPER's staged line stays out of the slip.
    EXPECT_FALSE(slip.text.contains("SUPER'S LINE")) << "the slip reads its own user's lines";
    EXPECT_TRUE(reprint->isEnabled());

    // Printed again: the user's lines are replaced, not added to.
    Shown again;
    expectReport(again);
    clickButton(w, "cmdPrint");
    // Still 2 lines after the second print: the user's lines for the memo are erased before they
    // are staged again.
    EXPECT_EQ(printLines("NURSE", demo::kMedicineCreditMemo).size(), 2);
    static_cast<frmListPosted&>(w).Unload();
  });
}

// Finding the admission again keeps the line chosen with Reprint CM;
// another admission's list has no line chosen and Reprint CM waits.
TEST_F(ListPosted, FindingTheAdmissionAgainKeepsTheLineChosen) {
  open(QString(), false, [](QWidget& w) {
    auto* find = child<QLineEdit>(w, "txtFind");
    auto* reprint = child<QPushButton>(w, "cmdPrint");
    QTest::keyClicks(find, demo::kPostedItemsPatient);
    QTest::keyClick(find, Qt::Key_Return);
    // The returned line lies below row 1, so keeping it chosen can be told apart from a reset to
    // the first row.
    const int returned = rowOf(w, "Returned", demo::kMedicineCreditMemo);
    ASSERT_GT(returned, 1);
    clickRow(w, returned);
    ASSERT_TRUE(reprint->isEnabled());
    // Enter again with the same number reloads the same admission, and the current row stays on
    // the returned line.
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(grid(w).currentRow(), returned);
    EXPECT_TRUE(reprint->isEnabled());

    find->clear();
    QTest::keyClicks(find, demo::kReceivablePatient);
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(label(w, "lblPatInfo_0").trimmed(), demo::kReceivablePatient);
    // A different admission leaves no current row (-1), so the reprint is disabled.
    EXPECT_EQ(grid(w).currentRow(), -1);
    EXPECT_FALSE(reprint->isEnabled());
    static_cast<frmListPosted&>(w).Unload();
  });
}

TEST_F(ListPosted, ReprintsAnAdjustmentSlipFromTheProgramFolder) {
  open(demo::kPostedItemsPatient, false, [this](QWidget& w) {
    Shown slip;
    expectReport(slip);
    // Calls GetChargeRecords directly with kAdjustmentSlip instead of going through a grid click.
    static_cast<frmListPosted&>(w).GetChargeRecords(demo::kPostedItemsPatient, demo::kAdjustedSlip,
                                                    frmListPosted::kAdjustmentSlip);
    EXPECT_EQ(slip.caption, "Reprint Adjustment Slip");
    EXPECT_EQ(slip.file, "AdjustSlip_2.rpt");
    // The slip has ten parameters, with the user at 6 and the slip number at 7.
    EXPECT_EQ(slip.values.size(), 10);
    EXPECT_EQ(slip.values[6], "NURSE");
    EXPECT_EQ(slip.values[7], demo::kAdjustedSlip);
    EXPECT_EQ(printLines("NURSE", demo::kAdjustedSlip),
              QStringList({"HEPATITIS B VACCINE 0.5ML 10MCG | 1 | -460 | RX-0102 | 0"}));
    static_cast<frmListPosted&>(w).Unload();
  });
}

TEST_F(ListPosted, AMemoWithoutLinesShowsNoSlipAndOneWithoutFoundItemsPrintsEmpty) {
  open(demo::kPostedItemsPatient, true, [this](QWidget& w) {
    auto& list = static_cast<frmListPosted&>(w);
    // No stock-card line of that number: no slip (an unscripted window
    // would fail the test) and the print table untouched.
    conn().execute("INSERT INTO INVENTORY..tbPharmaCMPrint (UserID, IdNum, RefNum, Description) VALUES (?, ?, ?, ?)",
                   {"NURSE", demo::kPostedItemsPatient, "CM-999999", "KEPT"});
    // No stock-card line has this number, so no report opens; a viewer with no queued script would
    // fail the test.
    list.GetChargeRecords(demo::kPostedItemsPatient, "CM-999999", frmListPosted::kCreditMemoSlip);
    // The existing NURSE line stays, because the erase and the staging happen only when lines are
    // found.
    EXPECT_EQ(printLines("NURSE", "CM-999999"), QStringList({"KEPT | 0 | 0 |  | 0"}));

    // The medicines' memo looked up among the supplies: none of its items is
    // there, and the slip still prints, without lines.
    Shown slip;
    expectReport(slip);
    // The window is in supplies mode, so none of the medicines' memo items is found there. The
    // slip still prints, but nothing is staged.
    list.GetChargeRecords(demo::kPostedItemsPatient, demo::kMedicineCreditMemo, frmListPosted::kCreditMemoSlip);
    EXPECT_EQ(slip.caption, "Reprint Credit Memo Slip");
    EXPECT_TRUE(printLines("NURSE", demo::kMedicineCreditMemo).isEmpty());
    list.Unload();
  });
}

TEST_F(ListPosted, AFailingReprintIsShownWithItsSourceAndStagesNothing) {
  open(demo::kPostedItemsPatient, false, [this](QWidget& w) {
    const int row = rowOf(w, "Returned", demo::kMedicineCreditMemo);
    Shown slip;
    // sweepSave fails each statement of the reprint in turn. The first lambda resets state before
    // each run, the second arms the fault and clicks Print, the third checks the state after a
    // failure, and the last reports whether a run completed.
    const SaveSweep sweep = sweepSave(
        conn(),
        [&] {
          ui::MessageBox::clearShown();
          clickRow(w, row);
        },
        [&](const ArmFault& arm) {
          slip = {};
          // A new viewer script is queued only when the previous one has been used, so runs that
          // fail before the viewer opens do not pile up scripts.
          if (ui::Modal::pendingScripts() == 0) expectReport(slip);
          arm();
          clickButton(w, "cmdPrint");
        },
        [&](int n) {
          SCOPED_TRACE(n);
          ASSERT_EQ(ui::MessageBox::shown().size(), 1);
          EXPECT_TRUE(ui::MessageBox::last().text.startsWith("Injected failure"));
          EXPECT_TRUE(ui::MessageBox::last().text.contains("frmListPosted.GetChargeRecords"));
          EXPECT_TRUE(w.isVisible());
          EXPECT_TRUE(child<QPushButton>(w, "cmdPrint")->isEnabled());
          EXPECT_EQ(grid(w).TextMatrix(row, frmListPosted::kRefNum), demo::kMedicineCreditMemo);
        },
        [&] { return !slip.caption.isEmpty(); });
    EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
    // More than three statements were swept, so the reprint does several database steps.
    EXPECT_GT(sweep.result.statements, 3);
    // The final, complete run of the sweep has staged the memo's two lines.
    EXPECT_EQ(printLines("NURSE", demo::kMedicineCreditMemo).size(), 2) << "the complete run";
    static_cast<frmListPosted&>(w).Unload();
  });
}

TEST_F(ListPosted, AFailingFindIsShownAndKeepsWhatTheWindowShowed) {
  open("", false, [this](QWidget& w) {
    typeInto(w, "txtFind", QString(demo::kPostedItemsPatient));
    pressEnter(w, "txtFind");
    const QStringList before = totals(w);
    // Each statement of the next search fails in turn until one completes.
    bool completed = false;
    // The loop tries at most 30 statement numbers, starting from 1.
    for (int n = 1; n <= 30 && !completed; ++n) {
      SCOPED_TRACE(n);
      ui::MessageBox::clearShown();
      child<QLineEdit>(w, "txtFind")->clear();
      typeInto(w, "txtFind", QString(demo::kNotesPatient));
      conn().failStatement(n);
      pressEnter(w, "txtFind");
      // A failure still pending after the search means it used fewer than n statements, so this
      // run finished without a fault.
      completed = conn().failurePending();
      // failStatement(0) disarms the fault so that later statements run normally.
      conn().failStatement(0);
      if (completed) break;
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_TRUE(ui::MessageBox::last().text.startsWith("Injected failure"));
      EXPECT_EQ(label(w, "lblPatInfo_1"), " 26-0120");
      // A failing search keeps the previous admission's header, totals and eight rows.
      EXPECT_EQ(totals(w), before);
      EXPECT_EQ(grid(w).Rows(), 8);
    }
    ASSERT_TRUE(completed);
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    EXPECT_EQ(label(w, "lblPatInfo_0"), QString(" ") + demo::kNotesPatient);
    static_cast<frmListPosted&>(w).Unload();
  });
}

TEST_F(ListPosted, TheRowUnderThePointerShowsItsTooltipAndTheCurrentCellItsColours) {
  open(demo::kPostedItemsPatient, false, [](QWidget& w) {
    ui::FlexGrid& g = grid(w);
    const int row = rowOf(w, "Returned", demo::kMedicineCreditMemo);
    QTest::mouseMove(g.viewport(), g.visualRect(g.model()->index(row, 2)).center());
    // The hovered row's tooltip comes from its kTooltip column.
    EXPECT_EQ(g.toolTip(), g.TextMatrix(row, frmListPosted::kTooltip));
    EXPECT_TRUE(g.toolTip().contains("RX-0101"));

    g.setFocus();
    g.setCurrentCell(2, 1);
    // The current cell is painted in the palette's ToolTipBase colour and goes back to Base once
    // the current cell moves away.
    EXPECT_EQ(g.CellBackColor(2, 1), g.palette().color(QPalette::ToolTipBase));
    g.setCurrentCell(3, 1);
    EXPECT_EQ(g.CellBackColor(2, 1), g.palette().color(QPalette::Base)) << "the cell left";
    EXPECT_EQ(g.CellBackColor(3, 1), g.palette().color(QPalette::ToolTipBase));
    static_cast<frmListPosted&>(w).Unload();
  });
}

// The slip lines every credit memo prints, from the item the drug object
// holds: the description rule, the quantity without its sign, no issued
// quantity, and the description cut to what a line holds.
TEST_F(ListPosted, CreditMemoLinesDescribeTheHeldItem) {
  struct Case {
    const char* item;
    const char* location;
    double quantity;
    const char* stored;
  };
  // The long item's description is its name followed by the long text; staged lines are cut to 90
  // characters.
  const QString longLine = QStringLiteral("MULTIVITAMINS WITH IRON SYRUP ") + demo::kLongDescription;
  const Case cases[] = {
      {"M0001", "20", -2, "PHYTOMENADIONE IM/IV (VITAMIN K 1MG/0.5ML AMPULE)"},
      {"M0003", "20", 1, "HEPATITIS B VACCINE 0.5ML 10MCG"},
      {"M0005", "20", 3, "AMIKACIN 100MG/2ML VIAL  (INJECTABLE)"},
      {"S0001", "21", -4, "DIAPER NEWBORN "},
  };
  int slip = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // BuildCreditMemoLine reads the item the drug object currently holds, so each case first
    // searches for it at its location: "20" for medicines and "21" for supplies.
    ASSERT_TRUE(gDrug->Drug.SearchDrug(c.item, c.location));
    const CreditMemoLine line = BuildCreditMemoLine(gDrug->Drug, c.quantity, 12.5, "RX-9");
    EXPECT_EQ(line.description, c.stored);
    // A negative quantity is stored as its absolute value, so -2 becomes 2.
    EXPECT_EQ(line.quantity, std::abs(c.quantity));
    EXPECT_EQ(line.qtyIssued, 0);
    // Each case gets its own memo number (CM-1, CM-2 and so on) so that its staged line can be
    // read back alone.
    AppendCreditMemo("NURSE", QStringLiteral("CM-%1").arg(++slip), line, demo::kPostedItemsPatient);
    EXPECT_EQ(printLines("NURSE", QStringLiteral("CM-%1").arg(slip)),
              QStringList({QStringLiteral("%1 | %2 | 12.5 | RX-9 | 0").arg(c.stored).arg(std::abs(c.quantity))}));
  }
  ASSERT_TRUE(gDrug->Drug.SearchDrug(demo::kLongDescriptionItem, "20"));
  const CreditMemoLine line = BuildCreditMemoLine(gDrug->Drug, 1, 1250, "RX-0102");
  // The built line keeps the full trimmed description; only the staged line is cut to 90
  // characters.
  EXPECT_EQ(line.description, longLine.trimmed());
  AppendCreditMemo("NURSE", "CM-LONG", line, demo::kPostedItemsPatient);
  EXPECT_EQ(printLines("NURSE", "CM-LONG"), QStringList({longLine.left(90) + " | 1 | 1250 | RX-0102 | 0"}));

  // Keys longer than the procedures' parameters are cut to 10 characters,
  // as the erase finds them again.
  AppendCreditMemo("NURSE", "CM-0000000001", line, demo::kPostedItemsPatient);
  // "CM-0000000001" is stored as its first 10 characters, "CM-0000000".
  EXPECT_EQ(printLines("NURSE", "CM-0000000").size(), 1);
  EraseCreditMemo("NURSE", demo::kPostedItemsPatient, "CM-0000000001");
  // The erase cuts the key the same way, so it finds the line and removes it.
  EXPECT_TRUE(printLines("NURSE", "CM-0000000").isEmpty());
}

}  // namespace
