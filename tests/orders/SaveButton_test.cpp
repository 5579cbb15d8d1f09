#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/WindowList.h"
#include "chart/RequestStatusPage.h"
#include "components/clsCodeSearch.h"
#include "core/Globals.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/OrdersTabTest.h"
#include "reports/Report.h"
#include "reports/ReportDocument.h"
#include "reports/ReportTest.h"
#include "reports/frmReportViewer.h"
#include "support/Revalidate.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

namespace demo = hospitaldb::demo;
using ui::Answer;
using ui::Icon;

// The orders tab's Save and the request-status tab's buttons, on the
// program's windows: the re-validation, the requesting doctor and the save
// that sends the orders.
class SaveButton : public OrdersTab, protected ReportSurroundings {
 protected:
  void SetUp() override {
    OrdersTab::SetUp();
    registerAllWindows();
    setUpReports();
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->SearchMode = true;
    gCodeSearch->Connection = &conn();
    gCodeSearch->Initialize_Classes();
  }
  void TearDown() override {
    OrdersTab::TearDown();
    tearDownReports();
  }

  // A babygram ordered in the grid, as the X-ray catalog writes it.
  static void order(frmFinal& chart, const char* code = "XR002", const char* description = "BABYGRAM") {
    OrderRow row;
    row[OrderRow::DEPT] = QStringLiteral("XR");
    row[OrderRow::CODE] = QLatin1String(code);
    row[OrderRow::DESCRIPTION] = QLatin1String(description);
    row[OrderRow::QTY] = QStringLiteral("1");
    row[OrderRow::AMOUNT] = QStringLiteral("450");
    row[OrderRow::STAT] = QStringLiteral("N");
    row[OrderRow::AMPICKUP] = QStringLiteral("0");
    row[OrderRow::PORTABLE] = QStringLiteral("1");
    OrdersGrid(*OrdersPage::of(chart).mshflexOrders).Add(row);
  }
  // The nurse names the requesting doctor by code; `then` runs after OK.
  static void queueDoctor(const char* code, const std::function<void()>& then = {}) {
    ui::Modal::onNext(QStringLiteral("frmRequestingDoctor"), [code, then](QWidget& w) {
      auto* box = child<QLineEdit>(w, "txtRequestingDoctor_1");
      box->setText(QLatin1String(code));
      box->setFocus();
      pressEnter(w, "txtRequestingDoctor_1");
      clickButton(w, "cmdOption");
      if (then) then();
    });
  }
  int sentRequests(const char* idNum) {
    return conn()
        .query("SELECT COUNT(*) AS n FROM STATION..tbNurseCommunicationFile WHERE IDNum = ?", {idNum})
        .firstValue("n")
        .toInt();
  }
  static bool ordersStay(frmFinal& chart) { return !OrdersGrid(*OrdersPage::of(chart).mshflexOrders).IsEmpty(); }
  static QStringList shownNames() { return ui::Modal::shownLog(); }
};

// The refusals in their order, each with its box: those of the account,
// the discharge order, the empty grid and the diagnosis keep the orders;
// the moved patient's drops them. None asks the nurse to re-validate.
TEST_F(SaveButton, RefusalsComeBeforeTheReValidation) {
  const struct {
    const char* name;
    const char* hospNum;
    const char* idNum;
    std::function<void()> arrange;  // before the chart opens
    bool withOrder;
    QString text;
    Icon icon;
    QString title;
    bool ordersKept;
  } cases[] = {
      {"account closed",
       "26-0005",
       demo::kAccountClosedPatient,
       {},
       true,
       "The patient's account has already been closed. \r\n\r\nIf you have transactions to make, please notify "
       "the Billing staff immediately for further instructions.",
       Icon::Exclamation,
       "Notification",
       true},
      {"final discharge order", "26-0007", demo::kFinalDischargeOrderPatient,
       [this] { conn().execute("UPDATE STATION..tbNursing_Settings SET NoRequestingAfterFinalNotice = 1"); }, true, "",
       Icon::Critical, "Notification", true},
      {"empty grid", "26-0001", "2612001", {}, false, "No data to save.", Icon::Information, "Notification", false},
      {"blank admitting diagnosis at YELD", "26-0001", "2612001",
       [this] {
         conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = 'YELD'");
         conn().execute("UPDATE PATIENT_DATA..tbPatientHistory SET ADMDiagnosis = NULL WHERE Idnum = '2612001'");
       },
       true, "Can't save request with a blank admitting diagnosis.", Icon::Critical, "Information", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.arrange) c.arrange();
    frmFinal& chart = open(c.hospNum, c.idNum);
    if (c.withOrder) order(chart);
    ui::MessageBox::clearShown();
    ui::Modal::clear();
    const int before = sentRequests(c.idNum);
    clickButton(chart, "cmdSave");
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    const QString text = c.text.isEmpty() ? "Final discharge order was already sent for " +
                                                child<QLineEdit>(chart, "txtPatient")->text() + "."
                                          : c.text;
    EXPECT_EQ(ui::MessageBox::last().text, text);
    EXPECT_EQ(ui::MessageBox::last().icon, c.icon);
    EXPECT_EQ(ui::MessageBox::last().title, c.title);
    EXPECT_EQ(ordersStay(chart), c.ordersKept);
    EXPECT_TRUE(shownNames().isEmpty());
    EXPECT_EQ(sentRequests(c.idNum), before);
    EXPECT_TRUE(OrdersPage::of(chart).cmdSave->isEnabled());
    chart.Unload();
    conn().execute("UPDATE STATION..tbNursing_Settings SET NoRequestingAfterFinalNotice = 0");
    conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = ?", {QString()});
  }
}

// At any other site the diagnosis is not read: a blank one saves.
TEST_F(SaveButton, BlankDiagnosisElsewhereIsNoRefusal) {
  conn().execute("UPDATE PATIENT_DATA..tbPatientHistory SET ADMDiagnosis = NULL WHERE Idnum = '2612001'");
  frmFinal& chart = openChart();
  order(chart);
  const int before = sentRequests("2612001");
  queueRevalidationAs("NURSE");
  queueDoctor("D003");
  clickButton(chart, "cmdSave");
  EXPECT_EQ(sentRequests("2612001"), before + 1);
}

// A patient moved since the chart showed his room: the move is told, the
// orders are dropped and nothing is sent.
TEST_F(SaveButton, MovedPatientDropsTheOrders) {
  frmFinal& chart = openChart();
  order(chart);
  const int before = sentRequests("2612001");
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'NB-103' WHERE IdNum = '2612001'");
  ui::MessageBox::clearShown();
  clickButton(chart, "cmdSave");
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.startsWith("Patient is transfered to room NB-103  -"));
  EXPECT_FALSE(ordersStay(chart));
  EXPECT_TRUE(shownNames().isEmpty());
  EXPECT_EQ(sentRequests("2612001"), before);
}

// Refused twice, the nurse tries again each time; the third time she is
// accepted, names the doctor, and the orders go out: the waiting list
// shows them, the grid is empty again and Save can be pressed.
TEST_F(SaveButton, ReValidationIsAskedUntilAcceptedThenTheOrdersGo) {
  frmFinal& chart = openChart();
  order(chart);
  order(chart, "XR001", "CHEST AP");
  const int before = sentRequests("2612001");
  queueRevalidationCancel();
  queueRevalidationCancel();
  queueRevalidationAs("NURSE");
  ui::MessageBox::setNextAnswer(Answer::Yes);
  ui::MessageBox::setNextAnswer(Answer::Yes);
  bool disabledWhileSaving = false;
  queueDoctor("D003", [&] { disabledWhileSaving = !OrdersPage::of(chart).cmdSave->isEnabled(); });
  ui::MessageBox::clearShown();
  clickButton(chart, "cmdSave");

  EXPECT_EQ(shownNames(), QStringList({"frmTransaction_UserValidation", "frmTransaction_UserValidation",
                                       "frmTransaction_UserValidation", "frmRequestingDoctor"}));
  ASSERT_GE(ui::MessageBox::shown().size(), 2);
  const ui::ShownMessage question = ui::MessageBox::shown().first();
  EXPECT_EQ(question.text, QLatin1String("Entered request(s) will not be save! \r\nDo you want to save and send the "
                                         "request(s)?"));
  EXPECT_EQ(question.icon, Icon::Information);
  EXPECT_EQ(question.title, QLatin1String("Confirmation"));
  EXPECT_TRUE(disabledWhileSaving);
  EXPECT_EQ(sentRequests("2612001"), before + 2);
  EXPECT_EQ(conn()
                .query("SELECT COUNT(*) AS n FROM STATION..tbNurseCommunicationFile WHERE IDNum = '2612001' "
                       "AND DoctorID = 'D003' AND UserID = 'NURSE'")
                .firstValue("n")
                .toInt(),
            2);
  EXPECT_FALSE(ordersStay(chart));
  EXPECT_TRUE(OrdersPage::of(chart).cmdSave->isEnabled());
  const ui::FlexGrid& pending = *chart.RequestStatus().mshflexProcessed[1];
  QStringList waiting;
  for (int r = 1; r < pending.Rows(); ++r) waiting << pending.TextMatrix(r, 1);
  EXPECT_TRUE(waiting.contains("BABYGRAM"));
  EXPECT_TRUE(waiting.contains("CHEST AP"));
}

// Refused, then No: the orders are dropped without a save, and the lists
// are read again.
TEST_F(SaveButton, DeclinedReValidationDropsTheOrders) {
  frmFinal& chart = openChart();
  order(chart);
  const int before = sentRequests("2612001");
  // The laboratory takes the waiting platelet count meanwhile.
  conn().execute(
      "UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE IDNum = '2612001' "
      "AND ItemID = ?",
      {demo::kPendingLabExam});
  queueRevalidationCancel();
  ui::MessageBox::setNextAnswer(Answer::No);
  clickButton(chart, "cmdSave");
  EXPECT_EQ(shownNames(), QStringList({"frmTransaction_UserValidation"}));
  EXPECT_EQ(sentRequests("2612001"), before);
  EXPECT_FALSE(ordersStay(chart));
  EXPECT_TRUE(OrdersPage::of(chart).cmdSave->isEnabled());
  const ui::FlexGrid& pending = *chart.RequestStatus().mshflexProcessed[1];
  for (int r = 1; r < pending.Rows(); ++r) EXPECT_NE(pending.TextMatrix(r, 1), QLatin1String("PLATELET COUNT"));
}

// A save that rolls back has told why; the nurse's orders stay for another
// try and Save is enabled again.
TEST_F(SaveButton, FailedSaveKeepsTheOrdersAndSave) {
  frmFinal& chart = openChart();
  order(chart);
  const int before = sentRequests("2612001");
  queueRevalidationAs("NURSE");
  // The first statement after the doctor is named is the save's.
  queueDoctor("D003", [this] { conn().failStatement(1); });
  ui::MessageBox::clearShown();
  clickButton(chart, "cmdSave");
  ASSERT_FALSE(ui::MessageBox::shown().isEmpty());
  EXPECT_TRUE(ui::MessageBox::last().text.startsWith("Error While Saving Request  "));
  EXPECT_EQ(sentRequests("2612001"), before);
  EXPECT_TRUE(ordersStay(chart));
  EXPECT_EQ(OrdersGrid(*OrdersPage::of(chart).mshflexOrders).Row(1)[OrderRow::CODE], QLatin1String("XR002"));
  EXPECT_TRUE(OrdersPage::of(chart).cmdSave->isEnabled());
}

// The exit asks through the unsent-orders message; NO leaves the orders
// unsent.
TEST_F(SaveButton, ExitWithUnsentOrdersAsksThroughTheMessageWindow) {
  frmFinal& chart = openChart();
  order(chart);
  const int before = sentRequests("2612001");
  gMessageAnswerYes = true;  // an earlier showing's answer
  ui::Modal::onNext(QStringLiteral("frmMessage"), [](QWidget& w) { clickButton(w, "cmdOption_1"); });
  ui::MessageBox::setNextAnswer(Answer::No);  // "Do you want to exit?"
  clickButton(chart, "cmdExit");
  EXPECT_EQ(shownNames(), QStringList({"frmMessage"}));
  EXPECT_EQ(sentRequests("2612001"), before);
  EXPECT_EQ(ui::MessageBox::last().text, QLatin1String("Do you want to exit?"));
}

// The pending-request reports: this station's, and every station's.
TEST_F(SaveButton, PendingRequestReportsTakeTheStationOrNone) {
  frmFinal& chart = open(demo::kRequestStatusHospNum, demo::kRequestStatusPatient, frmFinal::kRequestStatus);
  const struct {
    int index;
    QString station;
    QString caption;
    bool otherStation;
  } cases[] = {{0, "TAV", "List of All Pending Requests By Station", false},
               {1, "", "List of All Pending Requests By All Station", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    chart.RequestStatus().imgPendingRequest[c.index]->click();
    ASSERT_TRUE(gReport);
    EXPECT_EQ(gReport->fileName().toLower(), QLatin1String("list_of_all_pendingrequest_byall_station.rpt"));
    EXPECT_EQ(gReport->value(0).toString(), c.station);
    frmReportViewer* viewer = nullptr;
    for (QWidget* w : ui::Forms::loaded())
      if (auto* v = qobject_cast<frmReportViewer*>(w)) viewer = v;
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->windowTitle(), c.caption);
    const QString text = gReport->document(conn()).text();
    EXPECT_TRUE(text.contains(QString::number(demo::kPendingXrayRequest)));
    EXPECT_EQ(text.contains(QString::number(demo::kOtherStationRequest)), c.otherStation);
    EXPECT_FALSE(text.contains(QString::number(demo::kProcessedRequest))) << "processed";
    EXPECT_FALSE(text.contains(QString::number(demo::kRevokedRequest))) << "revoked";
    viewer->Unload();
  }
}

// Refresh reads the lists again.
TEST_F(SaveButton, RefreshReloadsTheLists) {
  frmFinal& chart = open(demo::kRequestStatusHospNum, demo::kRequestStatusPatient, frmFinal::kRequestStatus);
  conn().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE IDNum = ?",
                 {demo::kRequestStatusPatient});
  clickButton(chart, "cmdView_0");
  EXPECT_TRUE(chart.RequestStatus().mshflexProcessed[1]->TextMatrix(1, 1).isEmpty());
  EXPECT_FALSE(chart.RequestStatus().mshflexProcessed[1]->isEnabled());
}

}  // namespace
