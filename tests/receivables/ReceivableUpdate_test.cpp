// The receivable update: the search of discharged and billed patients with
// its colours and refusals, the header of an admission and of a visit, the
// posted list with its reprint and revoke, and a change of patient. The
// ward's own current patient is never touched.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <map>

#include "ReceivableWindowTest.h"
#include "core/Globals.h"
#include "receivables/frmRecievable.h"
#include "receivables/frmSearchRecievable.h"
#include "receivables/modReceivableQueries.h"
#include "reports/Report.h"
#include "reports/ReportTest.h"
#include "support/FaultSweep.h"
#include "support/KeyWalk.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"

namespace {

using namespace receivables_test;

// Both patient types are searched under the demo last name with a picker script that picks
// nothing: its empty number matches no row, so the script closes the picker and the window is left
// with no patient.
TEST_F(ReceivableWindow, TheSearchListsDischargedAndBilledPatientsInTheirColours) {
  frmRecievable& w = openReceivable();
  // A row with no mark keeps the palette's ordinary text colour, so that colour is read here
  // rather than assumed.
  const QColor text = QApplication::palette().color(QPalette::Text);
  struct Expect {
    bool inPatient;
    std::vector<std::pair<QString, QColor>> rows;  // admission, colour
  };
  // Each case pairs a patient type with the numbers its search must list and the foreground each
  // must show; in-patients expect four admissions, out-patients two visits.
  const Expect cases[] = {
      {true,
       {{demo::kReceivablePatient, text},
        {demo::kReceivableBilledPatient, frmSearchRecievable::kBilledColor},
        {demo::kReceivableCashBasisPatient, frmSearchRecievable::kCashBasisColor},
        {demo::kReceivableInvoicedPatient, frmSearchRecievable::kBilledColor}}},
      {false, {{demo::kReceivableVisit, text}, {demo::kReceivableBilledVisit, frmSearchRecievable::kBilledColor}}},
  };
  for (const Expect& c : cases) {
    SCOPED_TRACE(c.inPatient);
    queuePick(c.inPatient, demo::kReceivableLastName, QString(), [&](frmSearchRecievable& s) {
      QStringList listed;
      // Row 0 is the heading, so the listed numbers are read from row 1 on.
      for (int r = 1; r < s.MSHFlexList->Rows(); ++r) listed << entered(s, r, frmSearchRecievable::kIdNum);
      QStringList expected;
      for (const auto& [id, colour] : c.rows) expected << id;
      // Both lists are sorted so the search may list in any order while a missing, extra or
      // repeated number still fails.
      listed.sort();
      expected.sort();
      EXPECT_EQ(listed, expected);
      // Each listed row is matched to its expected pair by number, and the colour of column 3 is
      // compared.
      for (int r = 1; r < s.MSHFlexList->Rows(); ++r)
        for (const auto& [id, colour] : c.rows)
          if (entered(s, r, frmSearchRecievable::kIdNum) == id) {
            EXPECT_EQ(s.MSHFlexList->CellForeColor(r, 3), colour) << id.toStdString();
          }
      // The progress bar is hidden again once the search has filled the list.
      EXPECT_TRUE(s.ProgressBar1->isHidden());
    });
    // The click opens the picker modally, which runs the script queued just above.
    w.Command1[frmRecievable::kSearchPatient]->click();
    EXPECT_FALSE(w.Patient().has_value());
  }
  // The key rules: digits never reach the last name, letters go up; a
  // typed wildcard is a letter like any other; switching the type empties
  // the list.
  ui::Modal::onNext("frmSearchRecievable", [](QWidget& d) {
    // The dialog handed to the script is the picker, so the cast gives its boxes and list.
    auto& s = static_cast<frmSearchRecievable&>(d);
    s.txtSearch[0]->setFocus();
    s.txtSearch[0]->clear();
    // Worked through the key handling, "v1il'l" keeps V, I, L, L upper-cased and drops the digit
    // and the apostrophe, leaving "VILL".
    QTest::keyClicks(s.txtSearch[0], "v1il'l");
    EXPECT_EQ(s.txtSearch[0]->text(), "VILL");
    EXPECT_TRUE(s.Command1->isEnabled());
    // setText skips the key handling, so the wildcard goes into the box as typed.
    s.txtSearch[0]->setText("V%");
    s.Command1->click();
    EXPECT_FALSE(s.MSHFlexList->isEnabled());
    // Two rows are the heading and a single result, and the list is still left disabled.
    EXPECT_EQ(s.MSHFlexList->Rows(), 2);
    // Switching to the other patient type must leave the list disabled again.
    s.optPatientType[1]->click();
    EXPECT_FALSE(s.MSHFlexList->isEnabled());
    // Command2 closes the picker without a choice.
    s.Command2->click();
  });
  w.Command1[frmRecievable::kSearchPatient]->click();
  // No script left pending proves the picker really opened and ran this one.
  EXPECT_EQ(ui::Modal::pendingScripts(), 0);
  w.Unload();
}

// Every row takes the colour of the per-row rule (a billing date is blue;
// else the cash-basis check of its number is red), read with the list in
// one statement however many rows it holds.
TEST_F(ReceivableWindow, TheSearchColoursEachRowAsItsOwnCheckWouldInOneStatement) {
  // How a number's tbPatient2 row is written: none at all, a null OkeyTAVO, 0 for cash-basis, or 1
  // for charged.
  enum class Flag { NoRecord, Null, CashBasis, Charged };
  struct Row {
    bool inPatient;
    const char* idNum;
    // For 2699007B the key is lower-cased with a trailing space, yet the expected colour stays
    // cash-basis, so the search must find it just as the per-row check does.
    const char* extensionKey;  // the key of its tbPatient2 row as billing wrote it
    bool billed;
    Flag flag;
    QColor colour;
  };
  const QColor text = QApplication::palette().color(QPalette::Text);
  // A billing date wins over every flag: 2699001 is cash-basis but billed and expects the billed
  // colour, while null, charged or no record unbilled keep the text colour.
  const Row table[] = {
      {true, "2699001", "2699001", true, Flag::CashBasis, frmSearchRecievable::kBilledColor},
      {true, "2699002", "2699002", true, Flag::Charged, frmSearchRecievable::kBilledColor},
      {true, "2699003", "2699003", false, Flag::CashBasis, frmSearchRecievable::kCashBasisColor},
      {true, "2699004", "2699004", false, Flag::Null, text},
      {true, "2699005", "2699005", false, Flag::Charged, text},
      {true, "2699006", "2699006", false, Flag::NoRecord, text},
      {false, "2699007B", "2699007b ", false, Flag::CashBasis, frmSearchRecievable::kCashBasisColor},
      {false, "2699008B", "2699008B", true, Flag::CashBasis, frmSearchRecievable::kBilledColor},
      {false, "2699009B", "2699009B", false, Flag::Charged, text},
  };
  // n numbers the inserted patients so each gets its own hospital number; the first is "ZM-001",
  // from 1 padded to three digits.
  int n = 0;
  // Inserts a master record and an admission or visit row; a billed one gets a billing date, an
  // unbilled one a null.
  const auto admit = [&](bool inPatient, const QString& idNum, bool billed) {
    const QString hospNum = QStringLiteral("ZM-%1").arg(++n, 3, 10, QLatin1Char('0'));
    conn().execute(
        "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) "
        "VALUES (?, 'ZAMORA', ?, 'CRUZ')",
        {hospNum, QStringLiteral("BABY %1").arg(n)});
    conn().execute(QStringLiteral("INSERT INTO PATIENT_DATA..%1 (IdNum, HospNum, AdmissionDate, DischargeDate, "
                                  "BillingDate) VALUES (?, ?, '2026-11-20 03:30:00', '2026-11-27 10:00:00', ?)")
                       .arg(QLatin1String(inPatient ? "tbPatient" : "tbOutPatient")),
                   {idNum, hospNum, billed ? db::Value(QStringLiteral("2026-11-28 08:00:00")) : db::Value()});
  };
  for (const Row& r : table) {
    admit(r.inPatient, r.idNum, r.billed);
    // NoRecord rows get no tbPatient2 row at all.
    if (r.flag == Flag::NoRecord) continue;
    const db::Value okey = r.flag == Flag::Null ? db::Value() : db::Value(r.flag == Flag::CashBasis ? 0 : 1);
    conn().execute("INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, OkeyTAVO) VALUES (?, ?)",
                   {QString::fromLatin1(r.extensionKey), okey});
  }

  // The window is opened only after all rows are written, so its searches see them.
  frmRecievable& w = openReceivable();
  // Lists ZAMORA's admissions or visits; answers the statements it ran and
  // each listed number's colour.
  const auto search = [&](bool inPatient) {
    int statements = 0;
    std::map<QString, QColor> colours;
    ui::Modal::onNext("frmSearchRecievable", [&](QWidget& d) {
      auto& s = static_cast<frmSearchRecievable&>(d);
      s.optPatientType[inPatient ? 0 : 1]->click();
      s.txtSearch[0]->setFocus();
      s.txtSearch[0]->setText("ZAMORA");
      // The observer counts only the statements the Return key runs, and is cleared right after so
      // closing the picker adds none.
      conn().setStatementObserver([&](const QString&, const db::Params&) { ++statements; });
      QTest::keyClick(s.txtSearch[0], Qt::Key_Return);
      conn().setStatementObserver({});
      // Colours are keyed by number; a number listed twice would collapse into one entry, which
      // the size check below then catches.
      for (int r = 1; r < s.MSHFlexList->Rows(); ++r)
        colours[entered(s, r, frmSearchRecievable::kIdNum)] = s.MSHFlexList->CellForeColor(r, 3);
      s.Command2->click();
    });
    // Opening the picker runs the script above; no pending script afterwards shows it did run.
    w.Command1[frmRecievable::kSearchPatient]->click();
    EXPECT_EQ(ui::Modal::pendingScripts(), 0);
    return std::pair(statements, colours);
  };

  // The statement count per type is kept to compare with the search after forty more rows are
  // added.
  std::map<bool, int> statements;
  for (const bool inPatient : {true, false}) {
    SCOPED_TRACE(inPatient);
    const auto [ran, colours] = search(inPatient);
    statements[inPatient] = ran;
    // However many rows are listed, the search may run at most two statements.
    EXPECT_LE(ran, 2);
    int listed = 0;
    for (const Row& r : table) {
      if (r.inPatient != inPatient) continue;
      ++listed;
      SCOPED_TRACE(r.idNum);
      // Without its number in the list there is no colour to compare, so this row's checks stop
      // here.
      ASSERT_TRUE(colours.count(r.idNum));
      // The colour each row would get from its own check: billed first, else IsCashBasisPatient
      // with "I" or "O".
      const QColor perRow = r.billed                                             ? frmSearchRecievable::kBilledColor
                            : IsCashBasisPatient(r.idNum, inPatient ? "I" : "O") ? frmSearchRecievable::kCashBasisColor
                                                                                 : text;
      EXPECT_EQ(colours.at(r.idNum), perRow);
      // The listed colour must equal both the per-row check and the table's fixed colour, so the
      // two also agree with each other.
      EXPECT_EQ(colours.at(r.idNum), r.colour);
    }
    // The search lists exactly this type's table rows and nothing more under the name.
    EXPECT_EQ(int(colours.size()), listed);
  }

  // Forty more unbilled cash-basis admissions: no more statements.
  for (int i = 0; i < 40; ++i) {
    // The numbers run from 2699500 to 2699539: "26995" followed by i padded to two digits, so i =
    // 39 gives 2699539.
    const QString idNum = QStringLiteral("26995%1").arg(i, 2, 10, QLatin1Char('0'));
    admit(true, idNum, false);
    // OkeyTAVO 0 and no billing date make every one of these cash-basis.
    conn().execute("INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, OkeyTAVO) VALUES (?, 0)", {idNum});
  }
  const auto [ran, colours] = search(true);
  // Forty more rows must not add a single statement.
  EXPECT_EQ(ran, statements[true]);
  // 46 is the six in-patient table rows plus the forty just added.
  EXPECT_EQ(colours.size(), 46u);
  EXPECT_EQ(colours.at("2699539"), frmSearchRecievable::kCashBasisColor);
  w.Unload();
}

// Only a selection that passed every check reaches the window; a failed
// attempt after a good one hands back nothing.
TEST_F(ReceivableWindow, TheSelectionHandsBackOnlyAnAcceptedPatient) {
  struct Case {
    bool inPatient;
    const char* idNum;
    const char* message;  // empty: accepted
    const char* company;
    const char* room;
  };
  // One accepted admission, one refused for being invoiced, and one accepted visit whose company
  // is checked too.
  const Case cases[] = {
      {true, demo::kReceivablePatient, "", "", "NB-101"},
      {true, demo::kReceivableInvoicedPatient,
       "Record indicates that the Patient's Account was already been invoiced ! \r\n Please contact Accounts "
       "Receivable Section.",
       "", ""},
      {false, demo::kReceivableVisit, "", "PERSONAL", "OPD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idNum);
    // Each case starts from a fresh window on an accepted patient, so a refusal can be seen to
    // keep it.
    frmRecievable& w = openReceivable();
    pick(w, true, demo::kReceivablePatient);
    ASSERT_TRUE(w.Patient().has_value());
    // The shown messages are cleared so lastText reflects the second pick only.
    ui::MessageBox::clearShown();
    pick(w, c.inPatient, c.idNum);
    // A non-empty message means this pick must be refused.
    if (*c.message) {
      EXPECT_EQ(lastText(), c.message);
      EXPECT_EQ(w.Patient()->idNum, demo::kReceivablePatient) << "the patient before stays";
      EXPECT_EQ(box(w, "txtId"), demo::kReceivablePatient);
    } else {
      ASSERT_TRUE(w.Patient().has_value());
      EXPECT_EQ(w.Patient()->idNum, c.idNum);
      EXPECT_EQ(w.Patient()->roomId, c.room);
      // The company is compared only where the case names one.
      if (*c.company) {
        EXPECT_EQ(w.Patient()->company, c.company);
      }
      EXPECT_TRUE(w.Command1[frmRecievable::kSave]->isEnabled());
    }
    // After either outcome the picker holds no choice left for the window to take.
    EXPECT_EQ(ui::Forms::get<frmSearchRecievable>().takeChoice(), std::nullopt);
    w.Unload();
  }
}

TEST_F(ReceivableWindow, TheHeaderShowsTheAdmissionOrTheVisitAndLeavesTheWardAlone) {
  // The ward's globals are captured before the window opens, to prove the pick leaves them as they
  // were.
  const QStringList ward = wardPatient();
  frmRecievable& w = openReceivable();
  pick(w, true, demo::kReceivablePatient);
  EXPECT_EQ(box(w, "txtPatient"), "VILLANUEVA, BABY GIRL SANTOS");
  EXPECT_EQ(box(w, "txtPno"), demo::kReceivableHospNum);
  EXPECT_EQ(box(w, "txtRoom"), "NB-101");
  EXPECT_EQ(box(w, "txtAdiet"), "BREASTFEEDING");
  EXPECT_EQ(box(w, "txtDateDischarged"), "11/27/2026 10:00:00 AM");
  EXPECT_EQ(w.PatientTypeCode(), "I");
  // The posted list holds a heading plus the demo's posted lines.
  EXPECT_EQ(w.MSHFlexList->Rows(), demo::kReceivablePostedLines + 1);
  EXPECT_TRUE(w.txtMessage->isHidden());
  EXPECT_EQ(wardPatient(), ward);

  // The ward's patient changes meanwhile; the window keeps its own.
  gIdNum = "2612002";
  gRoomClassID = "N";
  const QStringList wardNow = wardPatient();
  pick(w, false, demo::kReceivableVisit);
  EXPECT_EQ(box(w, "txtRoom"), "ER/OPD");
  // Header boxes the visit has no value for are emptied rather than left from the admission.
  EXPECT_EQ(box(w, "txtAdiet"), "") << "the diet of the admission before is gone";
  EXPECT_EQ(box(w, "txtDoctor2"), box(w, "txtDoctor1"));
  EXPECT_EQ(w.PatientTypeCode(), "O");
  // The room class comes from the visit, not from the "N" just set on the ward.
  EXPECT_EQ(w.Patient()->roomClassId, "A");
  // The visit has a single posted line under the heading.
  EXPECT_EQ(w.MSHFlexList->Rows(), 2);
  EXPECT_EQ(wardPatient(), wardNow);
  w.Unload();
  // After Unload the shared patient search points at the ward's patient set above.
  EXPECT_EQ(gPatientSearch->Admission().IDNumber(), "2612002") << "the component is back on the ward's patient";
}

TEST_F(ReceivableWindow, AReprintPrintsTheRowsSlipOnEitherForm) {
  // With the station's setting off, a reprint asks which form to print on.
  ward("TAVONoPreprinted", 0);
  frmRecievable& w = openReceivable();
  pick(w, true, demo::kReceivablePatient);
  choose(w, rowOf(w, demo::kReceivableServiceSlip, "SV001"));
  ASSERT_TRUE(w.cmdOption[frmRecievable::kReprint]->isEnabled());
  // Yes picks the preprinted form and No the blank paper; both answers are tried on the same line.
  for (const ui::Answer form : {ui::Answer::Yes, ui::Answer::No}) {
    ui::MessageBox::setNextAnswer(form);
    w.cmdOption[frmRecievable::kReprint]->click();
    EXPECT_EQ(ui::MessageBox::last().text, "Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper");
    ASSERT_TRUE(gReport);
    const bool blank = form == ui::Answer::No;
    EXPECT_TRUE(gReport->fileName().contains(blank ? "Charge_Slip_BlankForm" : "Charge_Slip_New"));
    // Report values 0, 7, 8 and 15 carry the slip, the admission, the posting time and the reprint
    // mark.
    EXPECT_EQ(gReport->valueText(0), demo::kReceivableServiceSlip);
    EXPECT_EQ(gReport->valueText(7), demo::kReceivablePatient);
    EXPECT_EQ(gReport->valueText(8), "11/26/2026 08:10:00 AM");
    EXPECT_EQ(gReport->valueText(15), "REPRINTED COPY");
    if (blank) {
      // Only the blank form's value 13 is checked for its "(NURSE) " prefix.
      EXPECT_TRUE(gReport->valueText(13).startsWith("(NURSE) ")) << gReport->valueText(13).toStdString();
    }
  }
  // The station that prints on blank paper only is not asked.
  ward("TAVONoPreprinted", 1);
  ui::MessageBox::clearShown();
  w.cmdOption[frmRecievable::kReprint]->click();
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_TRUE(gReport->fileName().contains("Charge_Slip_BlankForm"));
  // With printing turned off hospital-wide, the button is enabled by hand so the click reaches the
  // refusal.
  hospital("IsPrintChargeSlip", 0);
  w.cmdOption[frmRecievable::kReprint]->setEnabled(true);
  w.cmdOption[frmRecievable::kReprint]->click();
  EXPECT_EQ(lastText(), "Sorry, printing is disabled. Please notify your IT department.");
  w.Unload();
}

// The refusals write nothing; a service is reversed on the ward log with
// the reason typed and the header's room, a medicine returned to stock
// with its note; a failure anywhere leaves nothing and the list as it was.
TEST_F(ReceivableWindow, ARevokeIsRefusedOrReversesTheLineWhole) {
  frmRecievable& w = openReceivable();
  pick(w, true, demo::kReceivablePatient);
  // The database snapshot taken before the three refusals must match afterwards, proving none of
  // them wrote anything.
  const QStringList before = snapshotDatabase(conn());
  // A line whose total is already zero is refused at once.
  choose(w, rowOf(w, demo::kReceivableRevokedSlip, "SV002"));
  emit w.MSHFlexList->DblClick();
  EXPECT_EQ(lastText(), "Can't cancel these Charges. The Total Amount is already zero.");
  choose(w, rowOf(w, demo::kReceivableServiceSlip, "SV001"));
  // No at the confirmation ends the revoke before anything is written.
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  emit w.MSHFlexList->DblClick();
  // A clerk revalidates and is refused for lacking the right to cancel charges.
  queueRevalidationAs("CLERK", "Wrong item");
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  emit w.MSHFlexList->DblClick();
  EXPECT_EQ(lastText(), "Sorry, you don't have access right to Cancel Charge(s).");
  EXPECT_EQ(snapshotDatabase(conn()), before);
  w.Unload();

  struct Case {
    const char* slip;
    const char* item;
    // whole tells whether the line's reversal is complete in the database.
    std::function<bool(db::Connection&)> whole;
  };
  const Case cases[] = {
      {demo::kReceivableServiceSlip, "SV001",
       [](db::Connection& c) {
         // The service must have two log rows, the second the reversal: quantity -1, the header's
         // room, the typed reason and the supervisor.
         const db::Recordset r = c.query(
             "SELECT Quantity, RoomID, Remarks, SupervisorID, PatientType FROM STATION..tbNurseLogBook "
             "WHERE IDNum = ? AND ReferenceNum = ? ORDER BY LogID",
             {demo::kReceivablePatient, demo::kReceivableServiceSlip});
         return r.RecordCount() == 2 && r.row(1)["Quantity"].toDouble() == -1 &&
                r.row(1)["RoomID"].toString() == "NB-101" && r.row(1)["Remarks"].toString() == "Wrong item" &&
                r.row(1)["SupervisorID"].toString() == "SUPER";
       }},
      {demo::kReceivableStockSlip, "M0001",
       [](db::Connection& c) {
         // The medicine must have a second stock-card line of type "D" and one bill note of -240
         // with the reason.
         const db::Recordset card = c.query(
             "SELECT Quantity, TransType FROM INVENTORY..tbInvStockCard WHERE IDNum = ? AND RefNum = ? "
             "ORDER BY SequenceNumber",
             {demo::kReceivablePatient, demo::kReceivableStockSlip});
         const db::Recordset note = c.query("SELECT Amount, Remarks FROM BILLING..tbBillAdjustInfo WHERE RefNum = ?",
                                            {demo::kReceivableStockSlip});
         return card.RecordCount() == 2 && card.row(1)["TransType"].toString() == "D" && note.RecordCount() == 1 &&
                note.row(0)["Amount"].toDouble() == -240 && note.row(0)["Remarks"].toString() == "Wrong item";
       }},
  };
  // Allowing the supervisor code brings up the supervisor dialog after the user validation.
  hospital("IsAllowSupervisorCodeForCancellationOfCharges", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slip);
    frmRecievable* win = nullptr;
    int rowsBefore = 0;
    // Each sweep run reopens the window, picks the patient and selects the line afresh, unloading
    // the window before it.
    const auto prepare = [&] {
      if (win) win->Unload();
      win = &openReceivable();
      pick(*win, true, demo::kReceivablePatient);
      rowsBefore = win->MSHFlexList->Rows();
      choose(*win, rowOf(*win, c.slip, c.item));
      ui::MessageBox::clearShown();
    };
    // The sweep runs the revoke with a fault armed at one point after another; after each failure
    // it expects the IT message and the row count from before, and whole tells a finished
    // reversal.
    const SaveSweep sweep = sweepSave(
        conn(), prepare,
        [&](const ArmFault& arm) {
          ui::MessageBox::setNextAnswer(ui::Answer::Yes);
          // The user validation is answered with the supervisor's credentials and the typed
          // reason.
          ui::Modal::onNext("frmTransaction_UserValidation", [=](QWidget& d) {
            const demo::User& u = demo::user("SUPER");
            typeInto(d, "txtUserID", u.code);
            typeInto(d, "txtAccessCode", u.accessCode);
            QTest::keyClicks(child<QPlainTextEdit>(d, "txtRemarks"), "Wrong item");
            pressEnter(d, "txtAccessCode");
          });
          ui::Modal::onNext("frmSupervisorAccessCode", [=](QWidget& d) {
            const demo::User& u = demo::user("SUPER");
            typeInto(d, "txtUserID", u.code);
            typeInto(d, "txtAccessCode", u.accessCode);
            pressEnter(d, "txtAccessCode");
            // The fault is armed only once both dialogs are answered, so it falls on the
            // reversal's writes.
            arm();
          });
          emit win->MSHFlexList->DblClick();
        },
        [&](int n) {
          SCOPED_TRACE(n);
          EXPECT_TRUE(lastText().contains("Please notify your IT department.")) << lastText().toStdString();
          EXPECT_EQ(win->MSHFlexList->Rows(), rowsBefore) << "the list stays";
        },
        [&] { return c.whole(conn()); });
    EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
    // After the sweep the reversal must be there in full.
    EXPECT_TRUE(c.whole(conn()));
    if (win) win->Unload();
  }
}

// The entry grid laid out anew for the chosen patient still shows every
// heading whole, the dosage's too where dosages are shown.
TEST_F(ReceivableWindow, TheEntryGridShowsItsHeadingsWholeForTheChosenPatient) {
  // The dosage setting adds the dosage column, whose heading must fit as well.
  setup("TAVOShowDosagePostMedicines", "1");
  frmRecievable& w = openReceivable();
  pick(w, true, demo::kReceivablePatient);
  for (int c = C::RowNo; c < C::kColumns; ++c) {
    // A column two pixels wide or less is a hidden working column and is not checked.
    if (w.mshflexEntry->columnWidth(c) <= 2) continue;  // a working column, out of sight
    EXPECT_GE(w.mshflexEntry->columnWidth(c), w.mshflexEntry->neededWidth(c))
        << w.mshflexEntry->TextMatrix(0, c).toStdString();
  }
  w.Unload();
}

// A reversed late charge is dated by the posting it reverses, in the ward
// log and in the bill alike, not by the time of the revoke.
TEST_F(ReceivableWindow, ARevokedServiceIsDatedByItsPosting) {
  frmRecievable& w = openReceivable();
  pick(w, true, demo::kReceivablePatient);
  choose(w, rowOf(w, demo::kReceivableServiceSlip, "SV001"));
  // The chosen line shows its posting time, the date the reversal must carry.
  EXPECT_EQ(w.MSHFlexList->TextMatrix(w.MSHFlexList->Row(), frmRecievable::kPostedDate), "11/26/2026 08:10:00 AM");
  queueRevalidationAs("SUPER", "Wrong item");
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  emit w.MSHFlexList->DblClick();
  const QDateTime posting(QDate(2026, 11, 26), QTime(8, 10));
  const struct {
    const char* table;
    const char* slipColumn;
  } records[] = {{"STATION..tbNurseLogBook", "ReferenceNum"}, {"BILLING..tbBillDailyBill", "RefNum"}};
  for (const auto& record : records) {
    SCOPED_TRACE(record.table);
    // Ordering by quantity puts the reversal's -1 first.
    const db::Recordset lines =
        conn().query(QStringLiteral("SELECT Quantity, TransDate FROM %1 WHERE IDNum = ? AND %2 = ? ORDER BY Quantity")
                         .arg(QLatin1String(record.table), QLatin1String(record.slipColumn)),
                     {demo::kReceivablePatient, demo::kReceivableServiceSlip});
    // On a wrong count, the last message shows why the revoke stopped.
    ASSERT_EQ(lines.RecordCount(), 2) << lastText().toStdString();
    EXPECT_EQ(lines.row(0)["Quantity"].toDouble(), -1);
    // Both the reversal and the original are dated at the posting, not at the time of the revoke.
    EXPECT_EQ(lines.row(0)["TransDate"].toDateTime(), posting);
    EXPECT_EQ(lines.row(1)["TransDate"].toDateTime(), posting);
  }
  w.Unload();
}

// Refresh and a revoke list the charges again: the line chosen stays
// chosen with Reprint and Revoke, and Revoke acts on it, never on the
// first line.
TEST_F(ReceivableWindow, TheLineChosenStaysChosenThroughARefreshForTheRevoke) {
  frmRecievable& w = openReceivable();
  pick(w, true, demo::kReceivablePatient);
  // The service line must sit below the first line, or a revoke of the first line would pass
  // unnoticed.
  const int service = rowOf(w, demo::kReceivableServiceSlip, "SV001");
  ASSERT_GT(service, 1);
  choose(w, service);
  // A spy on inserted rows proves the refresh reloads the list rather than leaving it as it was.
  QSignalSpy reloaded(w.MSHFlexList->model(), &QAbstractItemModel::rowsInserted);
  w.Command1[frmRecievable::kRefresh]->click();
  ASSERT_GT(reloaded.count(), 0);
  EXPECT_EQ(w.MSHFlexList->currentRow(), service);
  EXPECT_TRUE(w.cmdOption[frmRecievable::kRevoke]->isEnabled());

  const int lines = w.MSHFlexList->Rows();
  queueRevalidationAs("SUPER", "Wrong item");
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  w.cmdOption[frmRecievable::kRevoke]->click();
  // Two log rows for the chosen slip are its posting and its reversal.
  EXPECT_EQ(conn()
                .query("SELECT COUNT(*) AS N FROM STATION..tbNurseLogBook WHERE IDNum = ? AND ReferenceNum = ?",
                       {demo::kReceivablePatient, demo::kReceivableServiceSlip})
                .firstValue("N")
                .toInt(),
            2)
      << "the line chosen is reversed";
  // The revoke adds one row and reverses no other line.
  EXPECT_EQ(w.MSHFlexList->Rows(), lines + 1) << "and no other";
  EXPECT_EQ(w.MSHFlexList->currentRow(), service);
  w.Unload();
}

// Alt+P is Search Patient wherever the focus is, the entry grid's editor
// included, and a second Alt+P searches again for another patient.
TEST_F(ReceivableWindow, AltPSearchesForThePatient) {
  frmRecievable& w = openReceivable();
  // The window is made active so the Alt+P shortcut reaches it.
  makeActive(w);
  // The ampersand before P makes Alt+P the button's mnemonic.
  EXPECT_EQ(w.Command1[frmRecievable::kSearchPatient]->text(), "Search &Patient");
  queuePick(true, demo::kReceivableLastName, demo::kReceivablePatient);
  // The key goes to whatever holds the focus, or to the window when nothing does.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(w.txtId->text().trimmed(), demo::kReceivablePatient);
  makeActive(w);
  // The second Alt+P comes from the entry grid, to show the mnemonic still works there.
  w.mshflexEntry->setFocus();
  bool shown = false;
  // This script only records that the picker opened, then closes it.
  ui::Modal::onNext("frmSearchRecievable", [&shown](QWidget& d) {
    shown = true;
    d.close();
  });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(shown) << "from the entry grid";
  w.Unload();
}

// Lines, package items and a clicked row belong to the patient they were
// for: the nurse is asked, No keeps everything, and a new patient starts
// clean with its own list.
TEST_F(ReceivableWindow, AnotherPatientStartsWithItsOwnListAndNoLines) {
  frmRecievable& w = openReceivable();
  pick(w, true, demo::kReceivablePatient);
  choose(w, rowOf(w, demo::kReceivableServiceSlip, "SV001"));
  // A typed line and a package item belong to the current patient, so changing patient must ask
  // first.
  w.mshflexEntry->setTextMatrix(1, C::DeptCode, "SV");
  w.mshflexEntry->setTextMatrix(1, C::ItemCode, "SV001");
  w.mshflexPackageItems->setTextMatrix(1, 1, "M0001");

  // No at the prompt keeps the line, the package item and the patient.
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  w.Command1[frmRecievable::kSearchPatient]->click();
  EXPECT_EQ(lastText(), "Entered data will be cleared. Do you want to continue?");
  EXPECT_EQ(w.mshflexEntry->TextMatrix(1, C::ItemCode), "SV001");
  EXPECT_EQ(box(w, "txtId"), demo::kReceivablePatient);

  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  // The Yes answers the clearing prompt the pick's click raises, before the picker opens.
  pick(w, false, demo::kReceivableVisit);
  EXPECT_EQ(box(w, "txtId"), demo::kReceivableVisit);
  EXPECT_EQ(w.mshflexEntry->TextMatrix(1, C::ItemCode), "");
  EXPECT_EQ(w.mshflexPackageItems->TextMatrix(1, 1), "");
  EXPECT_FALSE(w.cmdOption[frmRecievable::kReprint]->isEnabled());
  EXPECT_FALSE(w.cmdOption[frmRecievable::kRevoke]->isEnabled());
  // No row is current, so a line chosen in the old list does not carry over.
  EXPECT_EQ(w.MSHFlexList->currentRow(), -1) << "no line of the other list is chosen in this one";
  // Row 1 shows the visit's own posted slip.
  EXPECT_EQ(w.MSHFlexList->TextMatrix(1, frmRecievable::kPostedSlip), "C0001304");
  w.Unload();
}

}  // namespace
