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

#include "ReceivableWindowTest.h"
#include "core/Globals.h"
#include "receivables/frmRecievable.h"
#include "receivables/frmSearchRecievable.h"
#include "reports/Report.h"
#include "reports/ReportTest.h"
#include "support/FaultSweep.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"

namespace {

using namespace receivables_test;

TEST_F(ReceivableWindow, TheSearchListsDischargedAndBilledPatientsInTheirColours) {
  frmRecievable& w = openReceivable();
  const QColor text = QApplication::palette().color(QPalette::Text);
  struct Expect {
    bool inPatient;
    std::vector<std::pair<QString, QColor>> rows;  // admission, colour
  };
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
      for (int r = 1; r < s.MSHFlexList->Rows(); ++r) listed << entered(s, r, frmSearchRecievable::kIdNum);
      QStringList expected;
      for (const auto& [id, colour] : c.rows) expected << id;
      listed.sort();
      expected.sort();
      EXPECT_EQ(listed, expected);
      for (int r = 1; r < s.MSHFlexList->Rows(); ++r)
        for (const auto& [id, colour] : c.rows)
          if (entered(s, r, frmSearchRecievable::kIdNum) == id) {
            EXPECT_EQ(s.MSHFlexList->CellForeColor(r, 3), colour) << id.toStdString();
          }
      EXPECT_TRUE(s.ProgressBar1->isHidden());
    });
    w.Command1[frmRecievable::kSearchPatient]->click();
    EXPECT_FALSE(w.Patient().has_value());
  }
  // The key rules: digits never reach the last name, letters go up; a
  // typed wildcard is a letter like any other; switching the type empties
  // the list.
  ui::Modal::onNext("frmSearchRecievable", [](QWidget& d) {
    auto& s = static_cast<frmSearchRecievable&>(d);
    s.txtSearch[0]->setFocus();
    s.txtSearch[0]->clear();
    QTest::keyClicks(s.txtSearch[0], "v1il'l");
    EXPECT_EQ(s.txtSearch[0]->text(), "VILL");
    EXPECT_TRUE(s.Command1->isEnabled());
    s.txtSearch[0]->setText("V%");
    s.Command1->click();
    EXPECT_FALSE(s.MSHFlexList->isEnabled());
    EXPECT_EQ(s.MSHFlexList->Rows(), 2);
    s.optPatientType[1]->click();
    EXPECT_FALSE(s.MSHFlexList->isEnabled());
    s.Command2->click();
  });
  w.Command1[frmRecievable::kSearchPatient]->click();
  EXPECT_EQ(ui::Modal::pendingScripts(), 0);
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
    frmRecievable& w = openReceivable();
    pick(w, true, demo::kReceivablePatient);
    ASSERT_TRUE(w.Patient().has_value());
    ui::MessageBox::clearShown();
    pick(w, c.inPatient, c.idNum);
    if (*c.message) {
      EXPECT_EQ(lastText(), c.message);
      EXPECT_EQ(w.Patient()->idNum, demo::kReceivablePatient) << "the patient before stays";
      EXPECT_EQ(box(w, "txtId"), demo::kReceivablePatient);
    } else {
      ASSERT_TRUE(w.Patient().has_value());
      EXPECT_EQ(w.Patient()->idNum, c.idNum);
      EXPECT_EQ(w.Patient()->roomId, c.room);
      if (*c.company) {
        EXPECT_EQ(w.Patient()->company, c.company);
      }
      EXPECT_TRUE(w.Command1[frmRecievable::kSave]->isEnabled());
    }
    EXPECT_EQ(ui::Forms::get<frmSearchRecievable>().takeChoice(), std::nullopt);
    w.Unload();
  }
}

TEST_F(ReceivableWindow, TheHeaderShowsTheAdmissionOrTheVisitAndLeavesTheWardAlone) {
  const QStringList ward = wardPatient();
  frmRecievable& w = openReceivable();
  pick(w, true, demo::kReceivablePatient);
  EXPECT_EQ(box(w, "txtPatient"), "VILLANUEVA, BABY GIRL SANTOS");
  EXPECT_EQ(box(w, "txtPno"), demo::kReceivableHospNum);
  EXPECT_EQ(box(w, "txtRoom"), "NB-101");
  EXPECT_EQ(box(w, "txtAdiet"), "BREASTFEEDING");
  EXPECT_EQ(box(w, "txtDateDischarged"), "11/27/2026 10:00:00 AM");
  EXPECT_EQ(w.PatientTypeCode(), "I");
  EXPECT_EQ(w.MSHFlexList->Rows(), demo::kReceivablePostedLines + 1);
  EXPECT_TRUE(w.txtMessage->isHidden());
  EXPECT_EQ(wardPatient(), ward);

  // The ward's patient changes meanwhile; the window keeps its own.
  gIdNum = "2612002";
  gRoomClassID = "N";
  const QStringList wardNow = wardPatient();
  pick(w, false, demo::kReceivableVisit);
  EXPECT_EQ(box(w, "txtRoom"), "ER/OPD");
  EXPECT_EQ(box(w, "txtAdiet"), "") << "the diet of the admission before is gone";
  EXPECT_EQ(box(w, "txtDoctor2"), box(w, "txtDoctor1"));
  EXPECT_EQ(w.PatientTypeCode(), "O");
  EXPECT_EQ(w.Patient()->roomClassId, "A");
  EXPECT_EQ(w.MSHFlexList->Rows(), 2);
  EXPECT_EQ(wardPatient(), wardNow);
  w.Unload();
  EXPECT_EQ(gPatientSearch->Admission().IDNumber(), "2612002") << "the component is back on the ward's patient";
}

TEST_F(ReceivableWindow, AReprintPrintsTheRowsSlipOnEitherForm) {
  ward("TAVONoPreprinted", 0);
  frmRecievable& w = openReceivable();
  pick(w, true, demo::kReceivablePatient);
  choose(w, rowOf(w, demo::kReceivableServiceSlip, "SV001"));
  ASSERT_TRUE(w.cmdOption[frmRecievable::kReprint]->isEnabled());
  for (const ui::Answer form : {ui::Answer::Yes, ui::Answer::No}) {
    ui::MessageBox::setNextAnswer(form);
    w.cmdOption[frmRecievable::kReprint]->click();
    EXPECT_EQ(ui::MessageBox::last().text, "Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper");
    ASSERT_TRUE(gReport);
    const bool blank = form == ui::Answer::No;
    EXPECT_TRUE(gReport->fileName().contains(blank ? "Charge_Slip_BlankForm" : "Charge_Slip_New"));
    EXPECT_EQ(gReport->valueText(0), demo::kReceivableServiceSlip);
    EXPECT_EQ(gReport->valueText(7), demo::kReceivablePatient);
    EXPECT_EQ(gReport->valueText(8), "11/26/2026 08:10:00 AM");
    EXPECT_EQ(gReport->valueText(15), "REPRINTED COPY");
    if (blank) {
      EXPECT_TRUE(gReport->valueText(13).startsWith("(NURSE) ")) << gReport->valueText(13).toStdString();
    }
  }
  // The station that prints on blank paper only is not asked.
  ward("TAVONoPreprinted", 1);
  ui::MessageBox::clearShown();
  w.cmdOption[frmRecievable::kReprint]->click();
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_TRUE(gReport->fileName().contains("Charge_Slip_BlankForm"));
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
  const QStringList before = snapshotDatabase(conn());
  choose(w, rowOf(w, demo::kReceivableRevokedSlip, "SV002"));
  emit w.MSHFlexList->DblClick();
  EXPECT_EQ(lastText(), "Can't cancel these Charges. The Total Amount is already zero.");
  choose(w, rowOf(w, demo::kReceivableServiceSlip, "SV001"));
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  emit w.MSHFlexList->DblClick();
  queueRevalidationAs("CLERK", "Wrong item");
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  emit w.MSHFlexList->DblClick();
  EXPECT_EQ(lastText(), "Sorry, you don't have access right to Cancel Charge(s).");
  EXPECT_EQ(snapshotDatabase(conn()), before);
  w.Unload();

  struct Case {
    const char* slip;
    const char* item;
    std::function<bool(db::Connection&)> whole;
  };
  const Case cases[] = {
      {demo::kReceivableServiceSlip, "SV001",
       [](db::Connection& c) {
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
  hospital("IsAllowSupervisorCodeForCancellationOfCharges", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slip);
    frmRecievable* win = nullptr;
    int rowsBefore = 0;
    const auto prepare = [&] {
      if (win) win->Unload();
      win = &openReceivable();
      pick(*win, true, demo::kReceivablePatient);
      rowsBefore = win->MSHFlexList->Rows();
      choose(*win, rowOf(*win, c.slip, c.item));
      ui::MessageBox::clearShown();
    };
    const SaveSweep sweep = sweepSave(
        conn(), prepare,
        [&](const ArmFault& arm) {
          ui::MessageBox::setNextAnswer(ui::Answer::Yes);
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
    EXPECT_TRUE(c.whole(conn()));
    if (win) win->Unload();
  }
}

// Refresh and a revoke list the charges again: the line chosen stays
// chosen with Reprint and Revoke, and Revoke acts on it, never on the
// first line.
TEST_F(ReceivableWindow, TheLineChosenStaysChosenThroughARefreshForTheRevoke) {
  frmRecievable& w = openReceivable();
  pick(w, true, demo::kReceivablePatient);
  const int service = rowOf(w, demo::kReceivableServiceSlip, "SV001");
  ASSERT_GT(service, 1);
  choose(w, service);
  QSignalSpy reloaded(w.MSHFlexList->model(), &QAbstractItemModel::rowsInserted);
  w.Command1[frmRecievable::kRefresh]->click();
  ASSERT_GT(reloaded.count(), 0);
  EXPECT_EQ(w.MSHFlexList->currentRow(), service);
  EXPECT_TRUE(w.cmdOption[frmRecievable::kRevoke]->isEnabled());

  const int lines = w.MSHFlexList->Rows();
  queueRevalidationAs("SUPER", "Wrong item");
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  w.cmdOption[frmRecievable::kRevoke]->click();
  EXPECT_EQ(conn()
                .query("SELECT COUNT(*) AS N FROM STATION..tbNurseLogBook WHERE IDNum = ? AND ReferenceNum = ?",
                       {demo::kReceivablePatient, demo::kReceivableServiceSlip})
                .firstValue("N")
                .toInt(),
            2)
      << "the line chosen is reversed";
  EXPECT_EQ(w.MSHFlexList->Rows(), lines + 1) << "and no other";
  EXPECT_EQ(w.MSHFlexList->currentRow(), service);
  w.Unload();
}

// Lines, package items and a clicked row belong to the patient they were
// for: the nurse is asked, No keeps everything, and a new patient starts
// clean with its own list.
TEST_F(ReceivableWindow, AnotherPatientStartsWithItsOwnListAndNoLines) {
  frmRecievable& w = openReceivable();
  pick(w, true, demo::kReceivablePatient);
  choose(w, rowOf(w, demo::kReceivableServiceSlip, "SV001"));
  w.mshflexEntry->setTextMatrix(1, C::DeptCode, "SV");
  w.mshflexEntry->setTextMatrix(1, C::ItemCode, "SV001");
  w.mshflexPackageItems->setTextMatrix(1, 1, "M0001");

  ui::MessageBox::setNextAnswer(ui::Answer::No);
  w.Command1[frmRecievable::kSearchPatient]->click();
  EXPECT_EQ(lastText(), "Entered data will be cleared. Do you want to continue?");
  EXPECT_EQ(w.mshflexEntry->TextMatrix(1, C::ItemCode), "SV001");
  EXPECT_EQ(box(w, "txtId"), demo::kReceivablePatient);

  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  pick(w, false, demo::kReceivableVisit);
  EXPECT_EQ(box(w, "txtId"), demo::kReceivableVisit);
  EXPECT_EQ(w.mshflexEntry->TextMatrix(1, C::ItemCode), "");
  EXPECT_EQ(w.mshflexPackageItems->TextMatrix(1, 1), "");
  EXPECT_FALSE(w.cmdOption[frmRecievable::kReprint]->isEnabled());
  EXPECT_FALSE(w.cmdOption[frmRecievable::kRevoke]->isEnabled());
  EXPECT_EQ(w.MSHFlexList->currentRow(), -1) << "no line of the other list is chosen in this one";
  EXPECT_EQ(w.MSHFlexList->TextMatrix(1, frmRecievable::kPostedSlip), "C0001304");
  w.Unload();
}

}  // namespace
