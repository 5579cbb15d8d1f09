#include <QLineEdit>
#include <QPushButton>

#include "chart/ChartHooks.h"
#include "chart/RequestStatusPage.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/OrdersPage.h"
#include "orders/OrdersTabTest.h"
#include "orders/RequestStatus.h"
#include "support/Revalidate.h"
#include "ui/CheckList.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

namespace demo = hospitaldb::demo;
using ui::Answer;
using ui::Icon;

constexpr int kRevokedList = 0;
constexpr int kPendingList = 1;
constexpr int kProcessedList = 2;

QStringList column(const ui::FlexGrid& grid, int col) {
  QStringList texts;
  for (int r = 1; r < grid.Rows(); ++r) texts << grid.TextMatrix(r, col);
  return texts;
}
QStringList headings(const ui::FlexGrid& grid) {
  QStringList texts;
  for (int c = 0; c < grid.Cols(); ++c) texts << grid.TextMatrix(0, c);
  return texts;
}

// The request-status tab of the baby whose requests stand in every state
// (DemoHospital.h), on the ward's own station.
class RequestStatus : public OrdersTab {
 protected:
  void SetUp() override {
    OrdersTab::SetUp();
    gStationID = QLatin1String(demo::kRequestStatusStation);
  }
  frmFinal& openStatus(const char* hospNum = demo::kRequestStatusHospNum,
                       const char* idNum = demo::kRequestStatusPatient) {
    frmFinal& chart = open(hospNum, idNum, frmFinal::kRequestStatus);
    ui::MessageBox::clearShown();
    return chart;
  }
  ui::FlexGrid& list(frmFinal& chart, int index) { return *chart.RequestStatus().mshflexProcessed[index]; }
  // The waiting list's row of a request number; 0 when it is not listed.
  static int rowOf(const ui::FlexGrid& pending, int requestNum) {
    for (int r = 1; r < pending.Rows(); ++r)
      if (pending.TextMatrix(r, pending.Cols() - 1) == QString::number(requestNum)) return r;
    return 0;
  }
  // A double click on the waiting list's row of the request.
  void cancel(frmFinal& chart, int requestNum) {
    ui::FlexGrid& pending = list(chart, kPendingList);
    const int row = rowOf(pending, requestNum);
    ASSERT_GT(row, 0) << requestNum << " is not in the waiting list";
    pending.setCurrentCell(row, 1);
    emit pending.DblClick();
  }
  QString status(int requestNum) {
    return conn()
        .query("SELECT IFNULL(RecordStatus, '') AS S FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?",
               {requestNum})
        .firstValue("S")
        .toString();
  }
  void setWardSetting(const char* field, int value) {
    conn().execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET %1 = ?").arg(QLatin1String(field)), {value});
    conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(QLatin1String(field)), {value});
  }
  static void expectBox(const QString& text, Icon icon, const char* title = "Notification") {
    ASSERT_FALSE(ui::MessageBox::shown().isEmpty());
    EXPECT_EQ(ui::MessageBox::last().text, text);
    EXPECT_EQ(ui::MessageBox::last().icon, icon);
    EXPECT_EQ(ui::MessageBox::last().title, QLatin1String(title));
  }
};

// The chart loads the lists with its patient: what waits (with its number
// last), what the departments processed and what was revoked, each in its
// grid with the request's texts and dates.
TEST_F(RequestStatus, ListsShowEachStandingOfTheRequests) {
  frmFinal& chart = openStatus();
  const ui::FlexGrid& pending = list(chart, kPendingList);
  EXPECT_TRUE(pending.isEnabled());
  EXPECT_EQ(headings(pending),
            QStringList({"", "ITEM DESCRIPTION", "QTY", "DEPT", "REQUEST DATE/TIME", "Code", "REQUESTED BY",
                         "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "REMARKS", ""}));
  for (const int request : {demo::kPendingXrayRequest, demo::kPendingLabRequest, demo::kOtherStationRequest})
    EXPECT_GT(rowOf(pending, request), 0) << request;
  EXPECT_EQ(rowOf(pending, demo::kProcessedRequest), 0);
  EXPECT_EQ(rowOf(pending, demo::kRevokedRequest), 0);
  const int babygram = rowOf(pending, demo::kPendingXrayRequest);
  EXPECT_EQ(pending.TextMatrix(babygram, 1), QLatin1String("BABYGRAM (CHEST AND ABDOMEN)"));
  EXPECT_EQ(pending.TextMatrix(babygram, 2), QLatin1String("1"));
  EXPECT_EQ(pending.TextMatrix(babygram, 3), QLatin1String("XR"));
  EXPECT_EQ(pending.TextMatrix(babygram, 4), QLatin1String("12/12/2026 07:30:00 AM"));
  EXPECT_EQ(pending.TextMatrix(babygram, 11), QLatin1String("Portable"));

  const ui::FlexGrid& processed = list(chart, kProcessedList);
  EXPECT_TRUE(processed.isEnabled());
  ASSERT_EQ(processed.Cols(), 12);
  EXPECT_EQ(column(processed, 1), QStringList({"BLOOD GLUCOSE", "PROBIOTIC DROPS 5ML", "DIAPER NEWBORN"}));
  EXPECT_EQ(processed.TextMatrix(1, 8), QLatin1String("MEDTECH A"));
  EXPECT_EQ(processed.TextMatrix(1, 10), QLatin1String("MEDTECH A"));

  const ui::FlexGrid& revoked = list(chart, kRevokedList);
  EXPECT_TRUE(revoked.isEnabled());
  EXPECT_EQ(column(revoked, 1), QStringList({"CHEST AP"}));
  EXPECT_EQ(revoked.TextMatrix(1, 7), QLatin1String("12/11/2026 09:10:00 PM"));
  EXPECT_EQ(revoked.TextMatrix(1, 8), QLatin1String("SUPER"));
  EXPECT_EQ(revoked.TextMatrix(1, 11), QLatin1String("Ordered twice"));
}

// Lists without rows keep their blank row and cannot be clicked; the
// revoked and processed lists take the short heading, and the assessments
// say none was entered.
TEST_F(RequestStatus, EmptyListsKeepABlankDisabledRow) {
  // The preterm baby has no request at all.
  frmFinal& chart = openStatus("26-0007", demo::kVitalSignsPatient);
  for (const int i : {kRevokedList, kPendingList, kProcessedList}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list(chart, i).Rows(), 2);
    EXPECT_FALSE(list(chart, i).isEnabled());
    EXPECT_TRUE(list(chart, i).TextMatrix(1, 1).isEmpty());
  }
  for (const int i : {kRevokedList, kProcessedList})
    EXPECT_EQ(headings(list(chart, i)), QStringList({"", "ITEM DESCRIPTION", "QTY", "DEPT", "DATE/TIME", "Code"}));
  EXPECT_EQ(list(chart, kPendingList).Cols(), 13);
  EXPECT_TRUE(chart.RequestStatus().txtMessage->isVisibleTo(chart.RequestStatus().txtMessage->parentWidget()));
  EXPECT_EQ(chart.RequestStatus().txtMessage->text(), QLatin1String("No Assessment Entered"));

  // Nothing revoked, something processed: only the revoked list is short.
  conn().execute(
      "UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = '', RevokeBy = NULL "
      "WHERE RequestNum = ?",
      {demo::kRevokedRequest});
  frmFinal& again = openStatus();
  again.Get_CanPenProc();
  EXPECT_EQ(list(again, kRevokedList).Cols(), 6);
  EXPECT_FALSE(list(again, kRevokedList).isEnabled());
  EXPECT_EQ(list(again, kProcessedList).Cols(), 12);
  EXPECT_TRUE(list(again, kProcessedList).isEnabled());
}

// The admission's clinical assessments, the amount shown only where the
// hospital shows amounts.
TEST_F(RequestStatus, ClinicalAssessmentsListTheAdmissionsAssessments) {
  for (const int showAmount : {1, 0}) {
    SCOPED_TRACE(showAmount);
    conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET IsShowAmount = ?", {showAmount});
    frmFinal& chart = openStatus("26-0006", demo::kClinicalAssessmentPatient);
    const ui::FlexGrid& assessments = *chart.RequestStatus().MSHFlexList;
    ASSERT_EQ(assessments.Cols(), 12);
    EXPECT_EQ(assessments.Rows(), 5);
    EXPECT_FALSE(chart.RequestStatus().txtMessage->isVisibleTo(chart.RequestStatus().txtMessage->parentWidget()));
    EXPECT_EQ(column(assessments, 6), QStringList({"NU498", "NU499", "NU500", "NU500"}));
    EXPECT_EQ(column(assessments, 3), QStringList({"SV", "NC", "LB", "XR"}));
    EXPECT_EQ(column(assessments, 11), QStringList({"REVOKED", "Given", "Pending", "Pending"}));
    EXPECT_EQ(assessments.ColWidth(5) > 0, showAmount == 1);
    for (const int hidden : {1, 2, 4, 6, 7, 10}) EXPECT_EQ(assessments.ColWidth(hidden), 0) << hidden;
    chart.Unload();
  }
}

// The pending list alone, laid out for the room transfer: no process or
// result columns, row 1 blank once nothing waits.
TEST_F(RequestStatus, ReloadPendingListsOnlyTheWaitingRequests) {
  frmFinal& chart = openStatus();
  chart.Reload_PendingRequests();
  const ui::FlexGrid& pending = list(chart, kPendingList);
  for (const int hidden : {7, 8, 9, 10}) EXPECT_EQ(pending.ColWidth(hidden), 0) << hidden;
  EXPECT_GT(rowOf(pending, demo::kPendingLabRequest), 0);
  conn().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE IDNum = ?",
                 {demo::kRequestStatusPatient});
  chart.Reload_PendingRequests();
  EXPECT_TRUE(pending.TextMatrix(1, 1).isEmpty());
  EXPECT_FALSE(pending.isEnabled());
}

// Whether a request may be cancelled, as the log stands: another station's
// only while the ward allows room transfers with pending requests (and
// then whatever its state), never one revoked or processed.
TEST_F(RequestStatus, CheckRequestRevokedRefusesWhatMayNotBeCancelled) {
  const struct {
    const char* name;
    int request;
    const char* station;  // the request's StationID, nullptr: as seeded
    const char* status;   // its RecordStatus, nullptr: as seeded
    bool allowTransfer;
    bool refused;
    QString message;
  } cases[] = {
      {"another station", demo::kOtherStationRequest, nullptr, nullptr, false, true,
       "You can't revoked item(s)/exam(s) requested from station: ER"},
      {"another station, allowed", demo::kOtherStationRequest, nullptr, nullptr, true, false, {}},
      {"another station's revoked, allowed", demo::kOtherStationRequest, nullptr, "R", true, false, {}},
      {"revoked", demo::kRevokedRequest, nullptr, nullptr, true, true,
       "Item(s)/exam(s) requested has been revoked By: SUPER at 12/11/2026 09:10:00 PM"},
      {"processed", demo::kProcessedRequest, nullptr, nullptr, false, true,
       "Item(s)/exam(s) requested has been processed By: MEDTECH A at "},
      {"waiting", demo::kPendingXrayRequest, nullptr, nullptr, false, false, {}},
      {"station with blanks", demo::kPendingXrayRequest, "TAV  ", nullptr, false, false, {}},
      {"no such request", 999999, nullptr, nullptr, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gIsAllowRoomTransferWithPendingRequest = c.allowTransfer;
    if (c.station)
      conn().execute("UPDATE STATION..tbNurseCommunicationFile SET StationID = ? WHERE RequestNum = ?",
                     {c.station, c.request});
    if (c.status)
      conn().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = ? WHERE RequestNum = ?",
                     {c.status, c.request});
    ui::MessageBox::clearShown();
    EXPECT_EQ(CheckRequestRevoked(QStringLiteral(" %1 ").arg(c.request)), c.refused);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
      continue;
    }
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_TRUE(ui::MessageBox::last().text.startsWith(c.message)) << ui::MessageBox::last().text.toStdString();
    EXPECT_EQ(ui::MessageBox::last().icon, Icon::Information);
    EXPECT_EQ(ui::MessageBox::last().title, QLatin1String("Notification"));
  }
}

// A cancellation the nurse confirms and re-validates for: the request is
// revoked by her with her reason, leaves the waiting list for the revoked
// one, and the station log is not written.
TEST_F(RequestStatus, ConfirmedCancellationRevokesTheRequest) {
  frmFinal& chart = openStatus();
  const int logRows = conn().query("SELECT COUNT(*) AS n FROM STATION..tbStationLogs").firstValue("n").toInt();
  ui::MessageBox::setNextAnswer(Answer::Yes);
  queueRevalidationAs("NURSE", "Doctor cancelled the order");
  cancel(chart, demo::kPendingXrayRequest);
  EXPECT_EQ(ui::MessageBox::shown().first().text,
            QLatin1String("Are you sure you want to cancel BABYGRAM (CHEST AND ABDOMEN)?"));
  EXPECT_EQ(ui::MessageBox::shown().first().icon, Icon::Question);
  EXPECT_EQ(ui::MessageBox::shown().first().title, QLatin1String("Confirmation"));

  const db::Recordset row = conn().query(
      "SELECT RecordStatus, RevokeBy, RevokeDate, RevokeReason "
      "FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?",
      {demo::kPendingXrayRequest});
  EXPECT_EQ(row.firstValue("RecordStatus").toString(), QLatin1String("R"));
  EXPECT_EQ(row.firstValue("RevokeBy").toString(), QLatin1String("NURSE"));
  EXPECT_EQ(row.firstValue("RevokeDate").toString(), QLatin1String("2026-12-12 09:30:00"));
  EXPECT_EQ(row.firstValue("RevokeReason").toString(), QLatin1String("Doctor cancelled the order"));
  EXPECT_EQ(rowOf(list(chart, kPendingList), demo::kPendingXrayRequest), 0);
  EXPECT_TRUE(column(list(chart, kRevokedList), 1).contains("BABYGRAM (CHEST AND ABDOMEN)"));
  EXPECT_EQ(conn().query("SELECT COUNT(*) AS n FROM STATION..tbStationLogs").firstValue("n").toInt(), logRows);
}

// The steps that end a cancellation before anything is revoked, each with
// its message, and whether the lists were read again afterwards.
TEST_F(RequestStatus, CancellationStopsAtEachRefusal) {
  const QString labRefusal =
      "Sorry, cancellation of laboratory requests was disabled by your administrator.\r\n\r\n"
      "Please notify the laboratory department to do the cancellation instead.";
  const struct {
    const char* name;
    int request;
    bool disableLab;
    const char* rights;  // nullptr: the nurse's own
    QList<Answer> answers;
    int validations;  // re-validations refused
    QString lastText;
    Icon icon;
    const char* title;
    bool reloaded;
  } cases[] = {
      {"laboratory cancellation disabled",
       demo::kPendingLabRequest,
       true,
       nullptr,
       {},
       0,
       labRefusal,
       Icon::Information,
       "Notification",
       false},
      {"no right to cancel",
       demo::kPendingXrayRequest,
       false,
       "|1|",
       {},
       0,
       "Sorry, you don't have access right to Cancel Requested Exams.",
       Icon::Information,
       "Notification",
       false},
      {"another station's request",
       demo::kOtherStationRequest,
       false,
       nullptr,
       {},
       0,
       "You can't revoked item(s)/exam(s) requested from station: ER",
       Icon::Information,
       "Notification",
       true},
      {"nurse answers No",
       demo::kPendingXrayRequest,
       false,
       nullptr,
       {Answer::No},
       0,
       "Are you sure you want to cancel BABYGRAM (CHEST AND ABDOMEN)?",
       Icon::Question,
       "Confirmation",
       true},
      {"re-validation refused twice, then No",
       demo::kPendingLabRequest,
       false,
       nullptr,
       {Answer::Yes, Answer::Yes, Answer::No},
       2,
       "Request was not cancelled! \r\nAre you sure you want to cancel ARTERIAL BLOOD GAS?",
       Icon::Question,
       "Confirmation",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    conn().execute("DELETE FROM STATION..tbNurseSetup WHERE Field = 'DisableLBCancellation'");
    if (c.disableLab) setUp("DisableLBCancellation", "1");
    Parameters().LoadParameters();
    conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'NURSE'",
                   {c.rights ? c.rights : "|1|2|3|4|5|6|9|10|11|12|13|16|17|18|19|21"});
    frmFinal& chart = openStatus();
    // A request the department takes meanwhile shows only when the lists
    // are read again.
    conn().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE RequestNum = 9003");
    for (const Answer a : c.answers) ui::MessageBox::setNextAnswer(a);
    for (int i = 0; i < c.validations; ++i) queueRevalidationCancel();
    cancel(chart, c.request);
    expectBox(c.lastText, c.icon, c.title);
    EXPECT_EQ(ui::Modal::shownLog().count("frmTransaction_UserValidation"), c.validations);
    EXPECT_NE(status(c.request), QLatin1String("R"));
    EXPECT_EQ(rowOf(list(chart, kPendingList), 9003) == 0, c.reloaded);
    conn().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = '' WHERE RequestNum = 9003");
    chart.Unload();
    ui::Modal::clear();
    ui::MessageBox::clearShown();
  }
}

// The department's code is compared as the log keeps it: a laboratory
// request logged in small letters is not held back by the switch.
TEST_F(RequestStatus, LaboratorySwitchComparesTheDepartmentWithLetterCase) {
  setUp("DisableLBCancellation", "1");
  conn().execute("UPDATE STATION..tbNurseCommunicationFile SET RevenueID = 'lb' WHERE RequestNum = ?",
                 {demo::kPendingLabRequest});
  frmFinal& chart = openStatus();
  ui::MessageBox::setNextAnswer(Answer::No);
  cancel(chart, demo::kPendingLabRequest);
  EXPECT_EQ(ui::MessageBox::last().text, QLatin1String("Are you sure you want to cancel ARTERIAL BLOOD GAS?"));
}

// A revocation that fails is told in the cancellation's own words and
// leaves the request as it stands; the lists are not read again.
TEST_F(RequestStatus, FailedRevocationIsToldAndLeavesTheListsAlone) {
  frmFinal& chart = openStatus();
  ui::MessageBox::setNextAnswer(Answer::Yes);
  const demo::User& nurse = demo::user("NURSE");
  // The department takes the request while the nurse re-validates: the
  // revocation finds it no longer waiting.
  ui::Modal::onNext(QStringLiteral("frmTransaction_UserValidation"), [&](QWidget& w) {
    conn().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE RequestNum = ?",
                   {demo::kPendingXrayRequest});
    typeInto(w, "txtUserID", nurse.code);
    typeInto(w, "txtAccessCode", nurse.accessCode);
    typeInto(w, "txtRemarks", QStringLiteral("Wrong exam"));
    pressEnter(w, "txtAccessCode");
  });
  cancel(chart, demo::kPendingXrayRequest);
  ASSERT_FALSE(ui::MessageBox::shown().isEmpty());
  EXPECT_TRUE(ui::MessageBox::last().text.startsWith("Error while cancelling request. "))
      << ui::MessageBox::last().text.toStdString();
  EXPECT_EQ(ui::MessageBox::last().icon, Icon::Information);
  EXPECT_EQ(ui::MessageBox::last().title, QLatin1String("Warning"));
  EXPECT_EQ(status(demo::kPendingXrayRequest), QLatin1String("X"));
  EXPECT_GT(rowOf(list(chart, kPendingList), demo::kPendingXrayRequest), 0);
}

// The admission's cash-basis flags, one at a time held (0), clear (1) or
// never set (NULL): a held department's catalog is shut and the clinical
// assessment opens; a clear one's catalog and search button are open, and
// the pharmacy and supplies buttons only ever open.
TEST_F(RequestStatus, CashBasisFlagsSwitchTheRequestControls) {
  const char* const flags[] = {"OkeyLab", "OkeyXray", "OkeyUltra", "OkeyPH",  "OkeyCS",
                               "OkeyCT",  "OkeyPT",   "OkeyHS",    "OkeyRTS", "OkeyNU"};
  frmFinal& chart = openChart();
  ui::CheckList* const lists[] = {OrdersPage::of(chart).lstListLaboratory, OrdersPage::of(chart).lstListXray,
                                  OrdersPage::of(chart).lstListUltra};
  QPushButton* const more[] = {OrdersPage::of(chart).cmdLabMore, OrdersPage::of(chart).cmdXrayMore,
                               OrdersPage::of(chart).cmdUltraMore};
  QPushButton* const doors[] = {door(chart, frmFinal::kPharmacy), door(chart, frmFinal::kCentralSupply)};
  QPushButton* const assessment = door(chart, frmFinal::kClinicalAssessment);
  for (int f = 0; f < int(std::size(flags)); ++f) {
    for (const QVariant& value : {QVariant(0), QVariant(1), QVariant()}) {
      SCOPED_TRACE(std::string(flags[f]) + " = " + value.toString().toStdString());
      conn().execute(
          "UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 1, OkeyXray = 1, OkeyUltra = 1, OkeyPH = 1, "
          "OkeyCS = 1, OkeyCT = 1, OkeyPT = 1, OkeyHS = 1, OkeyRTS = 1, OkeyNU = 1, OkeyAU = 1 "
          "WHERE IdNum = '2612001'");
      conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = ? WHERE IdNum = '2612001'")
                         .arg(QLatin1String(flags[f])),
                     {db::Value::fromVariant(value)});
      // What an earlier patient left: everything shut.
      for (QWidget* w :
           {static_cast<QWidget*>(lists[0]), static_cast<QWidget*>(lists[1]), static_cast<QWidget*>(lists[2]),
            static_cast<QWidget*>(more[0]), static_cast<QWidget*>(more[1]), static_cast<QWidget*>(more[2]),
            static_cast<QWidget*>(doors[0]), static_cast<QWidget*>(doors[1])})
        w->setEnabled(false);
      chart.Load_Patient();
      const bool held = value == QVariant(0);
      for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(lists[d]->isEnabled(), !(held && f == d)) << d;
        EXPECT_EQ(more[d]->isEnabled(), !(held && f == d)) << d;
      }
      for (int d = 0; d < 2; ++d) EXPECT_EQ(doors[d]->isEnabled(), !(held && f == 3 + d)) << d;
      EXPECT_EQ(assessment->isEnabled(), held);
    }
  }
}

// With clinical assessments allowed without the admission's validation the
// flags are not read: the assessment opens and the catalogs stay as they
// were, the gate refusing a held department at the moment of ordering.
TEST_F(RequestStatus, AssessmentsWithoutValidationLeaveTheCatalogsAlone) {
  conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowClinicalAssessmentWithoutValidation = 1");
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0, OkeyXray = 1 WHERE IdNum = '2612001'");
  frmFinal& chart = openChart();
  EXPECT_TRUE(OrdersPage::of(chart).lstListLaboratory->isEnabled());
  OrdersPage::of(chart).lstListXray->setEnabled(false);
  chart.Load_Patient();
  EXPECT_TRUE(OrdersPage::of(chart).lstListLaboratory->isEnabled());
  EXPECT_FALSE(OrdersPage::of(chart).lstListXray->isEnabled());
  EXPECT_TRUE(door(chart, frmFinal::kClinicalAssessment)->isEnabled());
}

}  // namespace
