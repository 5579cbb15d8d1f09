#include <functional>
#include <optional>

#include "core/SettingsGlobals.h"
#include "core/modSettings.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/Catalogs.h"
#include "orders/OrderDetailsStandIn.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/OrdersTabTest.h"
#include "support/NurseTick.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

namespace {

namespace demo = hospitaldb::demo;

// The two catalogs, with an exam of each that every check lets through,
// one that is restricted for cash-basis patients and the texts their
// refusals show.
struct Catalog {
  const char* department;
  const char* list;
  const char* name;  // as the refusals name the department
  const char* exam;
  const char* examCode;
  const char* restrictedExam;
  const char* restrictedCode;
  const char* price;  // of the exam, for the baby's room class A
};
const Catalog kXray{"XR", "lstListXray", "Xray", "Chest pa", "123", "Abdomen supine and upright", "125", " 223"};
const Catalog kUltrasound{"US",  "lstListUltra", "Ultrasound", "Cranial ultrasound", "201", "Whole abdomen ultrasound",
                          "203", " 301"};

const char* const kPatient = "DELA CRUZ, BABY BOY SANTOS";
const char* const kProcessedQuestionStart = "This Request has been PROCCESSED TODAY AT ";

enum class Box { Right, Closed, Cleared, FinalOrder, CashBasis, Pending, Restricted, Processed, Duplicate };

QString text(Box box, const Catalog& c) {
  const QString name = QLatin1String(c.name);
  switch (box) {
    case Box::Right:
      return "Sorry, you don't have access right to Request " + name + " Exams.";
    case Box::Closed:
      return "The patient's account has already been closed. \r\n\r\nIf you have transactions to make, please "
             "notify the Billing staff immediately for further instructions.";
    case Box::Cleared:
      return "Patient is already cleared by (" + name +
             " Department). If you have requests to make, notify the Billing staff immediately for further "
             "instructions.";
    case Box::FinalOrder:
      return QString("Final discharge order was already sent for ") + kPatient + ".";
    case Box::CashBasis:
      return "The patient's account has been placed under cash basis for ( " + name +
             " Charges ) by the Billing Officer. Please advise the patient/watcher to see the Billing staff "
             "immediately for further instructions.";
    case Box::Pending:
      return "The same exam had been requested at...12/11/2026 10:15:00 PM   and it is pending.";
    case Box::Restricted:
      return "Item/Exam is restricted for Cash Basis Patients! ";
    case Box::Processed:
      return QString(kProcessedQuestionStart) + "12/12/2026 08:40:00 AM! Do you wish to REPEAT it ?";
    case Box::Duplicate:
      return "Examination is already in the Orders List.";
  }
  return {};
}

// The X-ray and ultrasound catalogs of the chart's orders tab, ticked as a
// nurse ticks them, on the first baby in the house (nothing pending,
// nothing cleared, every department allowed to charge). The order-details
// dialog is a stand-in that answers as the nurse would, or is cancelled.
class RadiologyTicks : public OrdersTab {
 protected:
  void SetUp() override {
    OrdersTab::SetUp();
    standIn_.emplace(answeringDialog(
        {.stat = "Y",
         .remarks = "Crying baby",
         .reason = "Rule out pneumonia",
         .doctor = "D002",
         .specimen = "0",
         .portable = true},
        cancelDialog, [this](const QString& examId, const QString& deptId) { dialogs << examId + "/" + deptId; }));
  }
  void TearDown() override {
    standIn_.reset();
    OrdersTab::TearDown();
  }

  frmFinal& openTab() {
    chart = &openChart();
    ui::MessageBox::clearShown();
    return *chart;
  }
  ui::CheckList& list(const Catalog& c) {
    return QLatin1String(c.department) == QLatin1String("XR") ? *OrdersPage::of(*chart).lstListXray
                                                              : *OrdersPage::of(*chart).lstListUltra;
  }
  int at(const Catalog& c, const QString& description) {
    for (int i = 0; i < list(c).ListCount(); ++i)
      if (EntryDescription(list(c).List(i)) == description) return i;
    ADD_FAILURE() << "no entry " << description.toStdString();
    return -1;
  }
  // Ticks (or unticks) the entry as the nurse's click does: the list runs
  // its handler.
  void click(const Catalog& c, const QString& description, bool tick = true) {
    const int i = at(c, description);
    if (i >= 0) nurseTicks(list(c), i, tick ? Qt::Checked : Qt::Unchecked);
  }
  bool ticked(const Catalog& c, const QString& description) { return list(c).Selected(at(c, description)); }

  // "DEPT CODE" of each data row ("" for the blank row).
  QStringList orders() const {
    QStringList rows;
    const ui::FlexGrid& grid = *OrdersPage::of(*chart).mshflexOrders;
    for (int r = 1; r < grid.Rows(); ++r)
      rows << (grid.TextMatrix(r, OrderRow::DEPT) + " " + grid.TextMatrix(r, OrderRow::CODE)).trimmed();
    return rows;
  }
  OrderRow orderRow(int row) const { return OrdersGrid(*OrdersPage::of(*chart).mshflexOrders).Row(row); }
  static QStringList boxes() {
    QStringList texts;
    for (const ui::ShownMessage& m : ui::MessageBox::shown()) texts << m.text;
    ui::MessageBox::clearShown();
    return texts;
  }
  // A hospital or ward setting, changed where the program reads it.
  void setting(const char* sql) {
    conn().execute(sql);
    LoadSettings();
  }
  // A request of the exam the department has not taken yet, or took today.
  void pending(const Catalog& c, const char* code) {
    conn().execute(
        "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, RequestDate) "
        "VALUES (?, ?, ?, '2026-12-11 22:15:00')",
        {demo::kLabRequestsPatient, c.department, code});
  }
  void processedToday(const Catalog& c, const char* code) {
    conn().execute(
        "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, RequestDate, RecordStatus, "
        "ProcessDate) VALUES (?, ?, ?, '2026-12-12 07:40:00', 'X', '2026-12-12 08:40:00')",
        {demo::kLabRequestsPatient, c.department, code});
  }
  void flag(const Catalog& c, const db::Value& value) {
    conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = ? WHERE IdNum = ?")
                       .arg(QLatin1String(c.department) == QLatin1String("XR") ? "OkeyXray" : "OkeyUltra"),
                   {value, demo::kLabRequestsPatient});
  }

  std::optional<OrderDetailsStandIn> standIn_;
  frmFinal* chart = nullptr;
  bool cancelDialog = false;
  QStringList dialogs;  // "examId/deptId" of each order-details dialog
};

// Both catalogs write every column of the row the same way, the first order
// into the blank row 1 and the next appended.
TEST_F(RadiologyTicks, EachCatalogWritesTheWholeRowOfItsExam) {
  openTab();
  gTransplantID = "T-01";
  gDialysisID = "D-02";
  click(kXray, kXray.exam);
  standIn_.reset();
  // The second dialog leaves the portable machine off.
  standIn_.emplace([this](const QString& examId, const QString& deptId) {
    dialogs << examId + "/" + deptId;
    return OrderDetails{.stat = "N",
                        .remarks = "",
                        .reason = "Hydrocephalus",
                        .requestingDoctor = "D003",
                        .specimen = "0",
                        .amPickup = true,
                        .portable = false};
  });
  click(kUltrasound, kUltrasound.exam);

  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_EQ(dialogs, (QStringList{"/XR", "/US"})) << "the dialog is told the department alone";
  struct Expected {
    const Catalog& catalog;
    int row;
    const char* description;
    const char* stat;
    const char* remarks;
    const char* amPickup;
    const char* portable;
    const char* reason;
    const char* doctor;
  };
  const Expected rows[] = {
      {kXray, 1, "Chest pa", "Y", "Crying baby", "0", "1", "Rule out pneumonia", "D002"},
      {kUltrasound, 2, "Cranial ultrasound", "N", "", "1", "0", "Hydrocephalus", "D003"},
  };
  for (const Expected& e : rows) {
    SCOPED_TRACE(e.catalog.department);
    const int index = at(e.catalog, e.description);
    const OrderRow row = orderRow(e.row);
    const std::pair<OrderRow::Column, QString> cells[] = {
        {OrderRow::DEPT, e.catalog.department},
        {OrderRow::CODE, e.catalog.examCode},
        {OrderRow::DESCRIPTION, e.description},
        {OrderRow::QTY, "1"},
        {OrderRow::AMOUNT, e.catalog.price},
        {OrderRow::SECTION, ""},
        {OrderRow::STAT, e.stat},
        {OrderRow::REMARKS, e.remarks},
        {OrderRow::LIST, e.catalog.list},
        {OrderRow::STRING, list(e.catalog).List(index)},
        {OrderRow::INDEX, QString::number(index)},
        {OrderRow::SPECIMEN, "0"},
        {OrderRow::TRANSPLANT, "T-01"},
        {OrderRow::DIALYSIS, "D-02"},
        {OrderRow::AMPICKUP, e.amPickup},
        {OrderRow::PORTABLE, e.portable},
        {OrderRow::REASON, e.reason},
        {OrderRow::REQDOCTOR, e.doctor},
    };
    for (const auto& [column, value] : cells) EXPECT_EQ(row[column], value) << "column " << column;
    EXPECT_EQ(row[OrderRow::STRING].size(), 57) << "the entry's whole text, untrimmed";
    EXPECT_TRUE(ticked(e.catalog, e.description));
  }
  EXPECT_EQ(orders(), (QStringList{"XR 123", "US 201"}));
  EXPECT_EQ(OrdersPage::of(*chart).SelectedExamCode, "201");
}

// Departments number their exams alike: an X-ray and an ultrasound exam of
// the same code are two orders, and each untick takes out its own row.
TEST_F(RadiologyTicks, AnXrayAndAnUltrasoundExamOfOneCodeAreTwoOrders) {
  conn().execute(
      "INSERT INTO BUILD_FILE..tbCoUltraExam (UltraExamID, Description, Status, Common, Unrestricted, RateA) "
      "VALUES ('123', 'NEONATAL CHEST ULTRASOUND', 'A', 'Y', 1, 650)");
  openTab();
  click(kXray, "Chest pa");
  click(kUltrasound, "Neonatal chest ultrasound");
  EXPECT_TRUE(boxes().isEmpty()) << "neither is refused as already ordered";
  EXPECT_EQ(orders(), (QStringList{"XR 123", "US 123"}));
  EXPECT_EQ(orderRow(2)[OrderRow::AMOUNT], " 650");

  click(kUltrasound, "Neonatal chest ultrasound", false);
  EXPECT_EQ(orders(), QStringList{"XR 123"});
  click(kUltrasound, "Neonatal chest ultrasound");
  click(kXray, "Chest pa", false);
  EXPECT_EQ(orders(), QStringList{"US 123"});
  EXPECT_TRUE(ticked(kUltrasound, "Neonatal chest ultrasound"));
  EXPECT_FALSE(ticked(kXray, "Chest pa"));
}

// Every click ends in one state of the entry and the orders grid; each case
// runs on both catalogs.
class RadiologyTickStates;
struct TickCase {
  const char* name;
  // Put the patient, the ward or the grid in the case's state; `untick`
  // clicks after the exam was ordered.
  std::function<void(RadiologyTickStates&, const Catalog&)> arrange;
  bool untick;
  bool restrictedExam;
  std::vector<Box> boxes;
  bool tickedAfter;
  bool rowAfter;     // the exam has its row in the grid
  bool dialogShown;  // on the tick that is judged
};

void PrintTo(const TickCase& c, std::ostream* os) {
  *os << c.name;
}

class RadiologyTickStates : public RadiologyTicks,
                            public ::testing::WithParamInterface<std::tuple<const Catalog*, TickCase>> {
 public:
  // The fixture's helpers, for the cases' arrangements.
  using RadiologyTicks::cancelDialog;
  using RadiologyTicks::chart;
  using RadiologyTicks::conn;
  using RadiologyTicks::flag;
  using RadiologyTicks::pending;
  using RadiologyTicks::processedToday;
  using RadiologyTicks::setting;
};

const char* const kZuv = "UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = 'ZUV'";

std::vector<TickCase> tickCases() {
  using T = RadiologyTickStates;
  const auto nothing = [](T&, const Catalog&) {};
  const auto noRight = [](T& t, const Catalog&) {
    t.conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|3|9' WHERE EmployeeID = 'NURSE'");
  };
  const auto cleared = [](T& t, const Catalog& c) {
    t.conn().execute(
        "INSERT INTO BILLING..tbBillDeptClearance (IdNum, DepartmentID, ClearDate) VALUES (?, ?, "
        "'2026-12-12 08:00:00')",
        {demo::kLabRequestsPatient, c.department});
  };
  const auto finalOrder = [](T& t, const Catalog&) {
    t.conn().execute(
        "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES (?, 'F') ON CONFLICT (IDNUM) DO "
        "UPDATE SET RecordStatus = excluded.RecordStatus",
        {demo::kLabRequestsPatient});
    t.setting("UPDATE STATION..tbNursing_Settings SET NoRequestingAfterFinalNotice = 1");
  };
  const auto closed = [](T& t, const Catalog&) {
    t.conn().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 09:00:00' WHERE IdNum = ?",
                     {demo::kLabRequestsPatient});
  };
  const auto cashBasis = [](T& t, const Catalog& c) { t.flag(c, 0); };
  const auto emptyFlag = [](T& t, const Catalog& c) { t.flag(c, db::Value()); };
  const auto zuvCashBasis = [](T& t, const Catalog& c) {
    t.flag(c, 0);
    t.setting(kZuv);
  };
  return {
      {"RefusedForWantOfTheRight", noRight, false, false, {Box::Right}, false, false, false},
      {"AClosedAccountKeepsTheTick", closed, false, false, {Box::Closed}, true, false, false},
      {"RefusedAsCleared", cleared, false, false, {Box::Cleared}, false, false, false},
      {"RefusedAfterAFinalDischargeOrder", finalOrder, false, false, {Box::FinalOrder}, false, false, false},
      {"RefusedOnCashBasisOutsideZuv", cashBasis, false, false, {Box::CashBasis}, false, false, false},
      {"AnEmptyFlagIsCashBasis", emptyFlag, false, false, {Box::CashBasis}, false, false, false},
      {"RefusedWhilePending",
       [](T& t, const Catalog& c) {
         t.pending(c, c.examCode);
         t.processedToday(c, c.examCode);  // never asked: the pending request refuses first
       },
       false,
       false,
       {Box::Pending},
       false,
       false,
       false},
      {"RestrictedAtZuvOnCashBasis", zuvCashBasis, false, true, {Box::CashBasis, Box::Restricted}, false, false, false},
      {"PendingBeforeRestricted",
       [zuvCashBasis](T& t, const Catalog& c) {
         zuvCashBasis(t, c);
         t.pending(c, c.restrictedCode);
       },
       false,
       true,
       {Box::CashBasis, Box::Pending},
       false,
       false,
       false},
      {"ProcessedTodayAndNotRepeated",
       [](T& t, const Catalog& c) {
         t.processedToday(c, c.examCode);
         ui::MessageBox::setNextAnswer(ui::Answer::No);
       },
       false,
       false,
       {Box::Processed},
       false,
       false,
       false},
      {"ProcessedTodayAndRepeated",
       [](T& t, const Catalog& c) {
         t.processedToday(c, c.examCode);
         ui::MessageBox::setNextAnswer(ui::Answer::Yes);
       },
       false,
       false,
       {Box::Processed},
       true,
       true,
       true},
      {"AlreadyInTheOrders",
       [](T& t, const Catalog& c) {
         // As the request entry leaves it: in the grid, its entry unticked.
         OrderRow row;
         row[OrderRow::DEPT] = c.department;
         row[OrderRow::CODE] = QString(" ") + c.examCode;
         OrdersGrid(*OrdersPage::of(*t.chart).mshflexOrders).Add(row);
         t.processedToday(c, c.examCode);
         ui::MessageBox::setNextAnswer(ui::Answer::Yes);
       },
       false,
       false,
       {Box::Processed, Box::Duplicate},
       false,
       true,
       false},
      // The list never shows as ordered an exam the orders do not hold.
      {"DialogCancelledUnticksTheEntry",
       [](T& t, const Catalog&) { t.cancelDialog = true; },
       false,
       false,
       {},
       false,
       false,
       true},
      {"Added", nothing, false, false, {}, true, true, true},
      {"AddedAtZuvOnCashBasisWithoutItsTick", zuvCashBasis, false, false, {Box::CashBasis}, false, true, true},
      {"UntickWithdrawsTheRow", nothing, true, false, {}, false, false, false},
      {"UntickAtZuvOnCashBasisWithdrawsTheRow", zuvCashBasis, true, false, {Box::CashBasis}, false, false, false},
      {"UntickStoppedByTheGateKeepsTheRow", cleared, true, false, {Box::Cleared}, false, true, false},
      {"UntickOnCashBasisOutsideZuvKeepsTheRow", cashBasis, true, false, {Box::CashBasis}, false, true, false},
  };
}

TEST_P(RadiologyTickStates, EndsAsTheStateTableSays) {
  const Catalog& c = *std::get<0>(GetParam());
  const TickCase& tc = std::get<1>(GetParam());
  openTab();
  const QString exam = tc.restrictedExam ? c.restrictedExam : c.exam;
  const QString code = tc.restrictedExam ? c.restrictedCode : c.examCode;
  if (tc.untick) {
    click(c, exam);
    ASSERT_EQ(orders(), QStringList{QString(c.department) + " " + code});
    dialogs.clear();
  }
  tc.arrange(*this, c);
  const QStringList before = orders();
  click(c, exam, !tc.untick);

  QStringList expected;
  for (const Box b : tc.boxes) expected << text(b, c);
  EXPECT_EQ(boxes(), expected);
  EXPECT_EQ(ticked(c, exam), tc.tickedAfter);
  EXPECT_EQ(OrdersGrid(*OrdersPage::of(*chart).mshflexOrders).FindOrder(c.department, code) > 0, tc.rowAfter);
  if (!tc.untick && !(tc.rowAfter && tc.dialogShown)) {
    EXPECT_EQ(orders(), before) << "the grid is unchanged";
  }
  EXPECT_EQ(dialogs.size(), tc.dialogShown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(BothCatalogs, RadiologyTickStates,
                         ::testing::Combine(::testing::Values(&kXray, &kUltrasound), ::testing::ValuesIn(tickCases())),
                         [](const ::testing::TestParamInfo<RadiologyTickStates::ParamType>& p) {
                           return std::string(std::get<0>(p.param)->department) + "_" + std::get<1>(p.param).name;
                         });

// At ZUV an exam ordered on cash basis shows unticked; ticking it again is
// refused as already ordered.
TEST_F(RadiologyTicks, AtZuvAnExamOrderedOnCashBasisIsNotOrderedTwice) {
  openTab();
  flag(kXray, 0);  // billing holds the X-ray charges while the chart is open
  setting(kZuv);
  click(kXray, kXray.exam);
  click(kXray, kXray.exam);
  EXPECT_EQ(boxes(),
            (QStringList{text(Box::CashBasis, kXray), text(Box::CashBasis, kXray), text(Box::Duplicate, kXray)}));
  EXPECT_EQ(orders(), QStringList{"XR 123"});
  EXPECT_FALSE(ticked(kXray, kXray.exam));
  EXPECT_EQ(dialogs.size(), 1);
}

// A database error on the way is shown in the error box and leaves the
// grid and the other ticks as they were; the failed exam gets no row.
TEST_F(RadiologyTicks, ADatabaseErrorOnTheWayLeavesTheGridAndTheTicks) {
  openTab();
  click(kUltrasound, kUltrasound.exam);
  ui::MessageBox::clearShown();
  int failures = 0;
  for (int n = 1;; ++n) {
    ASSERT_LT(n, 40);
    conn().failStatement(n);
    click(kXray, kXray.exam);
    conn().failStatement(0);
    if (orders() != QStringList{"US 201"}) break;
    ++failures;
    ASSERT_FALSE(ui::MessageBox::shown().isEmpty()) << n;
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department.")) << n;
    EXPECT_TRUE(ticked(kUltrasound, kUltrasound.exam)) << n;
    EXPECT_FALSE(ticked(kXray, kXray.exam)) << "the list is left as the nurse found it: " << n;
    ui::MessageBox::clearShown();
  }
  EXPECT_GE(failures, 5) << "the gate's reads, the checks and the price";
  EXPECT_EQ(orders(), (QStringList{"US 201", "XR 123"})) << "the tick that ran through";
}

}  // namespace
