#include <optional>

#include "chart/ChartTest.h"
#include "core/PatientGlobals.h"
#include "core/SettingsGlobals.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/Catalogs.h"
#include "orders/OrderDetails.h"
#include "orders/OrderDetailsStandIn.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderHooks.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "support/NurseTick.h"
#include "support/RealBoxes.h"
#include "ui/CheckList.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

namespace {

namespace demo = hospitaldb::demo;

// The box texts are compared in full. Their times are those of the demo's pending request and of
// the processed request that SetUp moves.
const char* const kPendingMessage = "The same exam had been requested at...12/11/2026 10:15:00 PM   and it is pending.";
const char* const kProcessedQuestion =
    "This Request has been PROCCESSED TODAY AT 12/12/2026 08:40:00 AM! Do you wish to REPEAT it ?";
const char* const kDuplicateMessage = "Examination is already in the Orders List.";
const char* const kCashBasisMessage =
    "The patient's account has been placed under cash basis for ( Laboratory Charges ) by the Billing Officer. Please "
    "advise the patient/watcher to see the Billing staff immediately for further instructions.";

// The laboratory catalog of the chart's orders tab, ticked as a nurse ticks
// it, on the demo's first baby: the platelet count (13) still pending, the
// blood glucose (20) processed this morning. The order-details dialog is a
// stand-in that answers as the nurse would, or is cancelled with Escape.
class LabTick : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    installOrderHooks();
    // The demo dates its processed exam on the day it is made; here that
    // day is the test's.
    conn().execute(
        "UPDATE STATION..tbNurseCommunicationFile SET RequestDate = '2026-12-12 07:40:00', "
        "ProcessDate = '2026-12-12 08:40:00' WHERE IDNum = ? AND ItemID = ?",
        {demo::kLabRequestsPatient, demo::kProcessedTodayLabExam});
    // The nurse's answers: STAT, remarks, reason, requesting doctor, specimen and AM pick-up.
    // ATickedExamBecomesAnOrderRow finds each one in the row.
    standIn_.emplace(answeringDialog({.stat = "Y",
                                      .remarks = "After feeding",
                                      .reason = "Rule out sepsis",
                                      .doctor = "D001",
                                      .specimen = "SER",
                                      .amPickup = true},
                                     cancelDialog, [this](const QString& examId, const QString& deptId) {
                                       dialogs << examId + "/" + deptId;
                                       ordersWhileAsked << orderCodes().join(",");
                                     }));
  }
  void TearDown() override {
    standIn_.reset();
    Chart::TearDown();
  }
  std::optional<OrderDetailsStandIn> standIn_;

  // Drops the boxes shown while opening, so each test counts only those caused by its own ticks.
  frmFinal& openChart(const char* idNum = demo::kLabRequestsPatient, const char* hospNum = "26-0001") {
    chart = &open(hospNum, idNum);
    ui::MessageBox::clearShown();
    return *chart;
  }

  ui::CheckList& list() { return *OrdersPage::of(*chart).lstListLaboratory; }
  // The entry of the exam, by the description the nurse reads.
  int at(const char* description) {
    for (int i = 0; i < list().ListCount(); ++i)
      if (EntryDescription(list().List(i)) == QLatin1String(description)) return i;
    // An unknown description fails the test and gives -1, which makes tick do nothing.
    ADD_FAILURE() << "no entry " << description;
    return -1;
  }
  void tick(const char* description, Qt::CheckState state = Qt::Checked) {
    const int i = at(description);
    if (i >= 0) nurseTicks(list(), i, state);
  }
  void untick(const char* description) { tick(description, Qt::Unchecked); }
  bool ticked(const char* description) { return list().Selected(at(description)); }
  // Every ticked entry, by description.
  QStringList tickedEntries() {
    QStringList texts;
    for (int i = 0; i < list().ListCount(); ++i)
      if (list().Selected(i)) texts << EntryDescription(list().List(i));
    return texts;
  }

  // CODE of each data row of the orders grid ("" for the blank row).
  QStringList orderCodes() const {
    QStringList codes;
    const ui::FlexGrid& grid = *OrdersPage::of(*chart).mshflexOrders;
    // Codes are read untrimmed, so a padded code placed by hand reads back exactly as written.
    for (int r = 1; r < grid.Rows(); ++r) codes << grid.TextMatrix(r, OrderRow::CODE);
    return codes;
  }
  OrderRow orderRow(int row) const { return OrdersGrid(*OrdersPage::of(*chart).mshflexOrders).Row(row); }
  // "member/profile" per data row of the profile list.
  QStringList profileList() const {
    QStringList rows;
    const ui::FlexGrid& grid = *OrdersPage::of(*chart).mshflexProfileList;
    for (int r = 1; r < grid.Rows(); ++r) rows << grid.TextMatrix(r, 1) + "/" + grid.TextMatrix(r, 3);
    return rows;
  }
  // The texts of the boxes shown since the last call.
  static QStringList boxes() {
    QStringList texts;
    for (const ui::ShownMessage& m : ui::MessageBox::shown()) texts << m.text;
    // Clearing here lets successive calls count the boxes of separate ticks.
    ui::MessageBox::clearShown();
    return texts;
  }

  frmFinal* chart = nullptr;
  bool cancelDialog = false;
  QStringList dialogs;           // "examId/deptId" of each order-details dialog
  QStringList ordersWhileAsked;  // the orders grid's codes while each dialog was open
};

TEST_F(LabTick, ATickedExamBecomesAnOrderRowWithTheDialogsAnswersAndItsPrice) {
  openChart();
  // The tick copies these globals into the row's TRANSPLANT and DIALYSIS columns.
  gTransplantID = "T-01";
  gDialysisID = "D-02";
  const int index = at("Complete blood count");
  tick("Complete blood count");

  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_EQ(dialogs, QStringList{"12/LB"});
  const OrderRow row = orderRow(1);
  const std::pair<OrderRow::Column, QString> cells[] = {
      {OrderRow::DEPT, "LB"},
      {OrderRow::CODE, "12"},
      {OrderRow::DESCRIPTION, "Complete blood count"},
      {OrderRow::QTY, "1"},
      {OrderRow::AMOUNT, " 112"},  // RateA: the baby's room is of class A
      {OrderRow::SECTION, "HE"},
      {OrderRow::STAT, "Y"},
      {OrderRow::REMARKS, "After feeding"},
      {OrderRow::LIST, "lstListLaboratory"},
      {OrderRow::STRING, list().List(index)},
      {OrderRow::INDEX, QString::number(index)},
      {OrderRow::SPECIMEN, "SER"},
      {OrderRow::TRANSPLANT, "T-01"},
      {OrderRow::DIALYSIS, "D-02"},
      {OrderRow::AMPICKUP, "1"},
      {OrderRow::PORTABLE, ""},
      {OrderRow::REASON, "Rule out sepsis"},
      {OrderRow::REQDOCTOR, "D001"},
  };
  for (const auto& [column, text] : cells) EXPECT_EQ(row[column], text) << "column " << column;
  EXPECT_EQ(row[OrderRow::STRING].size(), 59) << "the entry's whole text, untrimmed";
  EXPECT_EQ(gRequestAmount, " 112");
  EXPECT_TRUE(ticked("Complete blood count"));
  // The page remembers the last ticked exam's code and its entry's full text.
  EXPECT_EQ(OrdersPage::of(*chart).SelectedExamCode, "12");
  EXPECT_EQ(OrdersPage::of(*chart).SelectedExamText, list().List(index));
}

// Space ticks the current entry; Enter or Esc on the real box that
// refuses it closes the box and reaches neither the list nor the chart.
TEST_F(LabTick, SpaceTicksAndAKeyOnTheRefusalsRealBoxGoesNoFurther) {
  openChart();
  chart->activateWindow();
  list().setFocus();
  // The same refusal is met once with Enter and once with Esc; each key must stop at the box.
  for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
    SCOPED_TRACE(key);
    RealMessageBoxes real;
    // Makes the pending platelet count the current entry, so Space ticks it and the real pending
    // box appears.
    list().setListIndex(at("Platelet count"));
    // The key is pressed on the box that opens next, not on the list.
    real.pressOnNext(key);
    QTest::keyClick(&list(), Qt::Key_Space);
    EXPECT_EQ(real.answered(), QStringList{kPendingMessage});
    EXPECT_EQ(tickedEntries(), QStringList{});
    EXPECT_EQ(orderCodes(), QStringList{""});
    // Esc closed only the box; the chart is still shown.
    EXPECT_TRUE(chart->isVisible());
  }
  list().setListIndex(at("Complete blood count"));
  QTest::keyClick(&list(), Qt::Key_Space);
  EXPECT_EQ(orderCodes(), QStringList{"12"});
  EXPECT_EQ(tickedEntries(), QStringList{"Complete blood count"});
}

TEST_F(LabTick, TheFirstOrderFillsRowOneAndTheNextAreAppended) {
  openChart();
  tick("Bilirubin total");
  EXPECT_EQ(orderCodes(), QStringList{"21"});
  setOrderDetailsDialog({});  // the stand-in: STAT "N", no AM pick-up
  tick("Arterial blood gas");
  tick("Complete blood count");
  EXPECT_EQ(orderCodes(), (QStringList{"21", "60", "12"}));
  EXPECT_EQ(orderRow(2)[OrderRow::QTY], "1") << "the tick always orders one unit";
  EXPECT_EQ(orderRow(2)[OrderRow::STAT], "N");
  EXPECT_EQ(orderRow(2)[OrderRow::AMPICKUP], "0");
  // The index is the entry's position, which stays fixed while rows are added.
  EXPECT_EQ(orderRow(3)[OrderRow::INDEX].toInt(), at("Complete blood count"));
  // Ticked entries come back in list order, not in tick order.
  EXPECT_EQ(tickedEntries(), (QStringList{"Arterial blood gas", "Bilirubin total", "Complete blood count"}));
}

TEST_F(LabTick, ThePriceIsThatOfThePatientsRoomClassOrNone) {
  // The second baby lies in a room of class B.
  openChart("2612002", "26-0002");
  tick("Bilirubin total");
  // The class B rate, padded with a leading space like class A's.
  EXPECT_EQ(orderRow(1)[OrderRow::AMOUNT], " 131");
  // No rate on record: the row goes without an amount.
  conn().execute("UPDATE BUILD_FILE..tbCoLabExam SET RateB = NULL WHERE LabExamID = '22'");
  tick("Bilirubin direct");
  EXPECT_EQ(orderRow(2)[OrderRow::AMOUNT], "");
  EXPECT_EQ(gRequestAmount, "");
  // The exam is still ordered, just without an amount.
  EXPECT_EQ(orderCodes(), (QStringList{"21", "22"}));
}

TEST_F(LabTick, UntickingWithdrawsTheExamsRow) {
  openChart();
  tick("Bilirubin total");
  tick("Complete blood count");
  untick("Bilirubin total");
  EXPECT_EQ(orderCodes(), QStringList{"12"});
  untick("Complete blood count");
  EXPECT_EQ(orderCodes(), QStringList{""}) << "the grid keeps its one blank row";
  // Every data column is emptied, not only CODE.
  for (int c = 1; c < OrderRow::kColumns; ++c) EXPECT_EQ(orderRow(1).cells[c], "") << "column " << c;
  EXPECT_EQ(dialogs.size(), 2) << "a withdrawal asks nothing";
  EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(LabTick, APendingExamIsRefusedFirst) {
  // The platelet count is pending; make it also processed today and
  // already in the orders (as the request entry leaves a row): only the
  // pending message is shown.
  openChart();
  // A second request for 13 with a process date on the test's day, so that the processed question
  // could also apply.
  conn().execute(
      "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, RequestDate, "
      "RecordStatus, ProcessDate) VALUES (?, 'LB', '13', '2026-12-12 06:00:00', 'X', "
      "'2026-12-12 07:00:00')",
      {demo::kLabRequestsPatient});
  // A row for 13 with no INDEX, as the request entry leaves it, so the duplicate check could also
  // apply. The tick must stop at the pending check.
  OrderRow fromRequestEntry;
  fromRequestEntry[OrderRow::DEPT] = "LB";
  fromRequestEntry[OrderRow::CODE] = "13";
  OrdersGrid(*OrdersPage::of(*chart).mshflexOrders).Add(fromRequestEntry);

  tick("Platelet count");
  const QList<ui::ShownMessage> shown = ui::MessageBox::shown();
  ASSERT_EQ(shown.size(), 1);
  // Titled Confirmation, with no icon and an OK button only.
  EXPECT_EQ(shown[0], (ui::ShownMessage{kPendingMessage, "Confirmation", ui::Icon::None, ui::Buttons::OKOnly, 1}));
  EXPECT_FALSE(ticked("Platelet count"));
  EXPECT_EQ(orderCodes(), QStringList{"13"});
  EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(LabTick, AnExamProcessedTodayIsOrderedAgainOnlyWhenTheNurseRepeatsIt) {
  openChart();
  // The No answer leaves the exam unticked and adds no row; the Yes below orders it.
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  tick("Blood glucose");
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{kProcessedQuestion, "Confirmation ", ui::Icon::Critical, ui::Buttons::YesNo, 1}));
  EXPECT_EQ(boxes().size(), 1);
  EXPECT_FALSE(ticked("Blood glucose"));
  EXPECT_EQ(orderCodes(), QStringList{""});

  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  tick("Blood glucose");
  EXPECT_EQ(boxes(), QStringList{kProcessedQuestion});
  EXPECT_TRUE(ticked("Blood glucose"));
  EXPECT_EQ(orderCodes(), QStringList{"20"});
}

TEST_F(LabTick, AnExamAlreadyInTheOrdersIsRefusedAfterTheProcessedQuestion) {
  openChart();
  tick("Bilirubin total");
  tick("Complete blood count");
  // The blood glucose ordered through the request entry stands in row 1 of
  // three rows; its catalog entry is not ticked.
  ui::FlexGrid& grid = *OrdersPage::of(*chart).mshflexOrders;
  // Rows 1 and 2 are copied one row down, starting from the bottom so nothing is overwritten. Row
  // 1 is then blanked and given the padded code " 20 " with no INDEX.
  grid.setRows(4);
  for (int r = 3; r > 1; --r)
    for (int c = 1; c < OrderRow::kColumns; ++c) grid.setTextMatrix(r, c, grid.TextMatrix(r - 1, c));
  for (int c = 1; c < OrderRow::kColumns; ++c) grid.setTextMatrix(1, c, QString());
  grid.setTextMatrix(1, OrderRow::DEPT, "LB");
  grid.setTextMatrix(1, OrderRow::CODE, " 20 ");
  // Forgets the dialogs of the two earlier ticks, so the check after the refusal sees none.
  dialogs.clear();

  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  tick("Blood glucose");
  // The processed question comes first, answered Yes, then the duplicate refusal. The padded " 20
  // " still matched, so codes are compared trimmed.
  EXPECT_EQ(boxes(), (QStringList{kProcessedQuestion, kDuplicateMessage}));
  EXPECT_FALSE(ticked("Blood glucose"));
  // Records that the exam was found among the orders.
  EXPECT_TRUE(OrdersPage::of(*chart).ItemInOrders);
  EXPECT_EQ(orderCodes(), (QStringList{" 20 ", "21", "12"}));
  EXPECT_TRUE(dialogs.isEmpty());

  // Without the processed request only the duplicate message remains.
  conn().execute(
      "UPDATE STATION..tbNurseCommunicationFile SET ProcessDate = '2026-12-11 08:40:00' "
      "WHERE IDNum = ? AND ItemID = '20'",
      {demo::kLabRequestsPatient});
  tick("Blood glucose");
  // The duplicate refusal alone: titled Notification, with an exclamation icon.
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{kDuplicateMessage, "Notification", ui::Icon::Exclamation, ui::Buttons::OKOnly, 1}));
  EXPECT_EQ(boxes().size(), 1);
}

TEST_F(LabTick, ATickedProfileTakesItsOrderedMembersOutOnceItsOrderIsConfirmed) {
  openChart();
  tick("Complete blood count");
  tick("Bilirubin total");
  tick("C-reactive protein");
  // Forgets the three member ticks, so only the profile's tick is examined.
  dialogs.clear();
  ordersWhileAsked.clear();

  // The orders are 12, 21 and 45, where 12 and 45 are members of 41. The one message names 12, the
  // first ordered member. Once the dialog is confirmed, both members leave, 41 is appended after
  // 21, the members' entries are unticked, and the profile's INDEX still points at its entry.
  tick("Sepsis workup");
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{"The Exam COMPLETE BLOOD COUNT in the ORDER LIST is included in this Profile(SEPSIS "
                              "WORKUP)",
                              "Notification", ui::Icon::Exclamation, ui::Buttons::OKOnly, 1}));
  EXPECT_EQ(boxes().size(), 1) << "one message, the first member found";
  EXPECT_EQ(ordersWhileAsked, QStringList{"12,21,45"}) << "the members stay while the dialog is open";
  EXPECT_EQ(orderCodes(), (QStringList{"21", "41"}));
  EXPECT_EQ(tickedEntries(), (QStringList{"Bilirubin total", "Sepsis workup"}));
  EXPECT_EQ(orderRow(2)[OrderRow::INDEX].toInt(), at("Sepsis workup"));
  EXPECT_EQ(profileList(), (QStringList{"45/41", "12/41"}));
}

TEST_F(LabTick, EscapeInTheDialogOfAProfileLeavesTheOrdersAndTheProfileListAsTheyWere) {
  openChart();
  tick("Complete blood count");
  cancelDialog = true;
  tick("Sepsis workup");
  EXPECT_EQ(boxes().size(), 1) << "the member named before the dialog";
  EXPECT_EQ(orderCodes(), QStringList{"12"}) << "the ordered member keeps its row";
  EXPECT_EQ(tickedEntries(), QStringList{"Complete blood count"}) << "the profile's entry is unticked again";
  EXPECT_EQ(profileList(), QStringList{"/"}) << "the profile's members are no longer listed";

  // So a member is ordered as any exam, and the profile withdrawn finds nothing.
  cancelDialog = false;
  tick("C-reactive protein");
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_EQ(orderCodes(), (QStringList{"12", "45"}));
  // Withdrawing a profile that was never ordered leaves both member rows.
  untick("Sepsis workup");
  EXPECT_EQ(orderCodes(), (QStringList{"12", "45"}));
}

// The list and the orders agree: an exam the nurse withdrew in the dialog
// is neither ordered nor shown ticked, and ticking it again asks again.
TEST_F(LabTick, EscapeInTheDialogAddsNoRowAndUnticksTheEntry) {
  openChart();
  tick("Bilirubin total");
  cancelDialog = true;
  tick("Complete blood count");
  // The first exam's dialog, then the cancelled one; both were opened.
  EXPECT_EQ(dialogs, (QStringList{"21/LB", "12/LB"}));
  EXPECT_EQ(orderCodes(), QStringList{"21"});
  EXPECT_EQ(tickedEntries(), QStringList{"Bilirubin total"});
  EXPECT_TRUE(boxes().isEmpty());

  cancelDialog = false;
  tick("Complete blood count");
  // The new tick opened a third dialog.
  EXPECT_EQ(dialogs.size(), 3);
  EXPECT_EQ(orderCodes(), (QStringList{"21", "12"}));
  EXPECT_EQ(tickedEntries(), (QStringList{"Bilirubin total", "Complete blood count"}));
}

TEST_F(LabTick, AMemberOfAProfileAlreadyOrderedIsRefused) {
  openChart();
  // Lists 22 and 21, sorted by name.
  tick("Newborn jaundice panel");
  EXPECT_EQ(profileList(), (QStringList{"22/40", "21/40"}));
  // Bilirubin total is a listed member, so its tick is refused with the exam and profile names,
  // and no dialog opens for it.
  tick("Bilirubin total");
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{"This Exam BILIRUBIN TOTAL is included in this Profile(NEWBORN JAUNDICE PANEL)",
                              "Notification", ui::Icon::Exclamation, ui::Buttons::OKOnly, 1}));
  EXPECT_EQ(boxes().size(), 1);
  EXPECT_FALSE(ticked("Bilirubin total"));
  EXPECT_EQ(orderCodes(), QStringList{"40"});
  EXPECT_EQ(dialogs, QStringList{"40/LB"});
}

TEST_F(LabTick, AWithdrawnProfileTakesOnlyItsOwnMembersOutOfTheProfileList) {
  openChart();
  tick("Newborn jaundice panel");
  tick("Sepsis workup");
  // Only the rows of 40 leave the list. Bilirubin total is no longer listed, so it can be ordered
  // without a box.
  untick("Newborn jaundice panel");
  EXPECT_EQ(profileList(), (QStringList{"45/41", "12/41"}));
  EXPECT_EQ(orderCodes(), QStringList{"41"});
  tick("Bilirubin total");
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_EQ(orderCodes(), (QStringList{"41", "21"}));
}

TEST_F(LabTick, AtZuvTheLaboratoryOnCashBasisStillOrdersAnUnrestrictedExamWithoutItsTick) {
  openChart();
  // Billing puts the laboratory on cash basis while the chart is open.
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0 WHERE IdNum = ?", {demo::kLabRequestsPatient});
  // With site code kZUV, the cash-basis box is shown, but an unrestricted exam is still ordered.
  gClientName = codes::site::kZUV;

  tick("Complete blood count");
  EXPECT_EQ(boxes(), QStringList{kCashBasisMessage});
  EXPECT_EQ(orderCodes(), QStringList{"12"});
  EXPECT_FALSE(ticked("Complete blood count")) << "the order goes without its tick";

  // The blood culture is restricted for cash-basis patients.
  tick("Blood culture");
  const QList<ui::ShownMessage> shown = ui::MessageBox::shown();
  // The cash-basis box first, then the restriction refusal.
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[1], (ui::ShownMessage{"Item/Exam is restricted for Cash Basis Patients! ", "Restricted",
                                        ui::Icon::Exclamation, ui::Buttons::OKOnly, 1}));
  ui::MessageBox::clearShown();
  EXPECT_TRUE(ticked("Blood culture")) << "ticked, without a row";
  EXPECT_EQ(orderCodes(), QStringList{"12"});

  // The pending check comes before the restriction, the processed one
  // after it.
  tick("Platelet count");
  EXPECT_EQ(boxes(), (QStringList{kCashBasisMessage, kPendingMessage}));
  EXPECT_FALSE(ticked("Platelet count"));
  // Makes blood glucose restricted. Its tick shows the cash-basis and restriction boxes and never
  // reaches the processed question.
  conn().execute("UPDATE BUILD_FILE..tbCoLabExam SET Unrestricted = 0 WHERE LabExamID = '20'");
  tick("Blood glucose");
  EXPECT_EQ(boxes().size(), 2) << "restricted: no processed question";
  // Across all four ticks, only the blood count reached the dialog.
  EXPECT_EQ(dialogs, QStringList{"12/LB"});
}

TEST_F(LabTick, ElsewhereTheLaboratoryOnCashBasisRefusesTheTick) {
  openChart();
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0 WHERE IdNum = ?", {demo::kLabRequestsPatient});
  gClientName = codes::site::kKEV;
  gIsAllowByPassClinicalDepartmentCashBasis = true;  // no bypass is offered on this door all the same
  tick("Complete blood count");
  EXPECT_EQ(boxes(), QStringList{kCashBasisMessage});
  EXPECT_FALSE(ticked("Complete blood count"));
  // No row, and no dialog.
  EXPECT_EQ(orderCodes(), QStringList{""});
  EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(LabTick, TheGatesRefusalsUntickAndLeaveTheOrdersAlone) {
  // The nurse's rights, kept so they can be restored after each case.
  const QString rights = conn()
                             .query("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = 'NURSE'")
                             .at(0, 0)
                             .toString();
  struct Case {
    const char* name;
    std::function<void(db::Connection&)> arrange;
    const char* message;
  };
  // Each case arranges one refusal after bilirubin total is already ordered. The refusal then
  // meets both a new tick and an untick.
  const Case cases[] = {
      {"no right",
       [](db::Connection& c) {
         // A rights string without the right to request laboratory exams.
         c.execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|2|3' WHERE EmployeeID = 'NURSE'");
       },
       "Sorry, you don't have access right to Request Laboratory Exams."},
      {"cleared by the laboratory",
       [](db::Connection& c) {
         c.execute(
             "INSERT INTO BILLING..tbBillDeptClearance (IdNum, DepartmentID, ClearDate) "
             "VALUES (?, 'LB', '2026-12-12 08:00:00')",
             {demo::kLabRequestsPatient});
       },
       "Patient is already cleared by (Laboratory Department). If you have requests to make, notify the Billing "
       "staff immediately for further instructions."},
      {"final discharge order",
       [](db::Connection& c) {
         // The flag makes a final discharge notice block requests. The upsert makes the notice
         // final whether or not a row already exists.
         gNoRequestingAfterFinalNotice = true;
         c.execute(
             "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES (?, 'F') ON CONFLICT (IDNUM) DO "
             "UPDATE SET RecordStatus = excluded.RecordStatus",
             {demo::kLabRequestsPatient});
       },
       "Final discharge order was already sent for DELA CRUZ, BABY BOY SANTOS."},
  };
  openChart();
  for (const Case& c : cases) {
    // Resets the tab, so each case starts without the previous case's bilirubin row and ticks.
    chart->Form_Initialize();  // the tab as after a save
    tick("Bilirubin total");
    c.arrange(conn());
    tick("Complete blood count");
    untick("Bilirubin total");
    // The same refusal is shown for the tick and for the untick.
    EXPECT_EQ(boxes(), (QStringList{c.message, c.message})) << c.name;
    EXPECT_FALSE(ticked("Complete blood count")) << c.name;
    EXPECT_FALSE(ticked("Bilirubin total")) << c.name;
    EXPECT_EQ(orderCodes(), QStringList{"21"}) << c.name << ": a refused withdrawal leaves the row";
    // Only the bilirubin tick made before arranging opened a dialog.
    EXPECT_EQ(dialogs.size(), 1) << c.name;
    dialogs.clear();
    // Undoes every gate, whichever one this case set, so the next case meets only its own.
    gNoRequestingAfterFinalNotice = false;
    conn().execute("DELETE FROM BILLING..tbBillDeptClearance WHERE IdNum = ?", {demo::kLabRequestsPatient});
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?", {demo::kLabRequestsPatient});
    conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'NURSE'", {rights});
  }
}

TEST_F(LabTick, AClosedAccountKeepsTheStateTheClickGave) {
  openChart();
  tick("Bilirubin total");
  // A billing date marks the account as closed.
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 09:00:00' WHERE IdNum = ?",
                 {demo::kLabRequestsPatient});
  tick("Complete blood count");
  untick("Bilirubin total");
  const QList<ui::ShownMessage> shown = ui::MessageBox::shown();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[0].text.startsWith("The patient's account has already been closed. "));
  // The untick meets the same box as the tick. Unlike the gate refusals above, the state the click
  // gave is kept.
  EXPECT_EQ(shown[1], shown[0]);
  EXPECT_TRUE(ticked("Complete blood count")) << "ticked, without a row";
  EXPECT_FALSE(ticked("Bilirubin total")) << "unticked, its row kept";
  EXPECT_EQ(orderCodes(), QStringList{"21"});
}

TEST_F(LabTick, ADatabaseErrorOnTheWayIsShownAndLeavesNoRowAndNoListedMember) {
  openChart();
  tick("Complete blood count");
  ui::MessageBox::clearShown();
  // The n-th statement of the profile's tick fails, for every n until the
  // tick runs through: the gate's reads, the checks, the profile's
  // members, the price.
  int failures = 0;
  // Fails statement n of the profile's tick and disarms right after. The loop ends once a tick
  // gets through and changes the orders; n stays below 40.
  for (int n = 1; orderCodes() == QStringList{"12"}; ++n) {
    ASSERT_LT(n, 40);
    conn().failStatement(n);
    tick("Sepsis workup");
    conn().failStatement(0);
    if (orderCodes() != QStringList{"12"}) break;
    ++failures;
    ASSERT_FALSE(ui::MessageBox::shown().isEmpty()) << n;
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department.")) << n;
    // A failed tick lists no member and leaves the blood count both ordered and ticked.
    EXPECT_EQ(profileList(), QStringList{"/"}) << n;
    EXPECT_TRUE(ticked("Complete blood count")) << n;
    ui::MessageBox::clearShown();
    // Clears the profile's tick, so the next attempt is again a tick from unticked.
    list().setSelected(at("Sepsis workup"), false);
  }
  EXPECT_GE(failures, 5);
  // The tick that got through took 12 out and added 41.
  EXPECT_EQ(orderCodes(), QStringList{"41"}) << "the tick that ran through";
  EXPECT_EQ(profileList(), (QStringList{"45/41", "12/41"}));
}

}  // namespace
