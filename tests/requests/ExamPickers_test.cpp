#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

#include "chart/ChartDoors.h"
#include "core/PatientGlobals.h"
#include "core/SettingsGlobals.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/Catalogs.h"
#include "orders/OrderDetailsStandIn.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/OrdersTabTest.h"
#include "requests/frmExamPicker.h"
#include "support/NurseTick.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

namespace demo = hospitaldb::demo;

const char* const kRestrictedMessage = "Item/Exam is restricted for Cash Basis Patients! ";

// The seven pickers as the nurse meets them, and how each one's rows
// differ. Prices: the first baby lies in a room of class A (RateA is 100
// and the exam's number); the special-class baby is priced at F (150 and
// the number) where the rate letter rule applies, else at her room's A.
struct Picker {
  const char* window;
  const char* caption;
  const char* list;
  const char* department;
  const char* box;
  const char* closeButton;
  bool closeBox;
  const char* exam;
  const char* amount;         // nullptr: AMOUNT not written
  const char* specialAmount;  // the same exam for the baby priced at F
  bool stat;                  // the dialog's STAT answer is written
  bool requestingDoctor;
  const char* cashBasisFlag;   // the admission's flag of the department; nullptr: none
  const char* restrictedExam;  // refused at ZUV on cash basis; nullptr: no restriction test
};

const Picker kPickers[] = {
    {"frmAudio", "Audiometry Examinations", "lstListAudio", "AU", "txtAUDept", "cmdAUexit", false, "601", nullptr,
     nullptr, false, true, "OkeyAU", nullptr},
    {"frmCTfile", "CT Scan Examinations", "lstListCT", "CT", "txtCtdept", "cmdCTExit", false, "401", " 501", " 551",
     true, false, "OkeyCT", "402"},
    {"frmHeart", "Heart Station Examinations", "lstListHS", "HS", "txtHSDept", "cmdHSexit", false, "701", " 801",
     " 851", true, false, "OkeyHS", "702"},
    {"frmNuclear", "Nuclear Medicine Examinations", "lstListNuclear", "NU", "txtNUDept", "cmdNUexit", false, "801",
     " 901", " 951", true, false, "OkeyNU", nullptr},
    {"frmPTFile", "PTExaminations", "lstListPT", "PT", "txtPtDept", "cmdPTExit", false, "301", " 401", " 451", true,
     true, "OkeyPT", "302"},
    {"frmRTfile", "Pulmonary Examinations", "lstListRTS", "PA", "txtRTdept", "cmdRTExit", false, "501", " 601", " 651",
     true, false, "OkeyRTS", "503"},
    {"frmNeuRoExams", "Neurology Examinations", "lstListNeuro", "NE", "txtNEDept", "cmdNEexit", true, "901", " 1001",
     " 1001", true, false, nullptr, nullptr},
};

// The chart's orders tab with the program's exam pickers, their lists
// filled by the chart; the order-details dialog answers as a nurse would,
// or is cancelled.
class ExamPickers : public OrdersTab {
 protected:
  void SetUp() override {
    OrdersTab::SetUp();
    registerExamPickers();
    gPatientType = QStringLiteral("I");  // as the patient list leaves it
    standIn_.emplace(answeringDialog(
        {.stat = "Y", .remarks = "Sedated", .reason = "Rule out", .doctor = "D002", .specimen = "0", .amPickup = true},
        cancelDialog, [this](const QString& examId, const QString& deptId) { dialogs << deptId + " " + examId; }));
  }
  void TearDown() override {
    standIn_.reset();
    OrdersTab::TearDown();
  }

  void openFor(const char* hospNum, const char* idNum) {
    chart = &open(hospNum, idNum);
    ui::MessageBox::clearShown();
  }

  // The picker as the chart's other-departments list loads it.
  static frmExamPicker& picker(const char* window) {
    return dynamic_cast<frmExamPicker&>(LoadLaterWindow(QLatin1String(window)));
  }
  static frmExamPicker& picker(const Picker& p) { return picker(p.window); }
  // The entry of the exam in the picker's list.
  static int at(frmExamPicker& w, const char* code) {
    for (int i = 0; i < w.lstList->ListCount(); ++i)
      if (EntryCode(w.lstList->List(i)) == QLatin1String(code)) return i;
    ADD_FAILURE() << "no exam " << code << " in " << w.objectName().toStdString();
    return -1;
  }
  static void tick(frmExamPicker& w, const char* code, Qt::CheckState state = Qt::Checked) {
    const int i = at(w, code);
    if (i >= 0) nurseTicks(*w.lstList, i, state);
  }
  static void untick(frmExamPicker& w, const char* code) { tick(w, code, Qt::Unchecked); }
  static bool ticked(frmExamPicker& w, const char* code) { return w.lstList->Selected(at(w, code)); }

  // "DEPT CODE" per data row of the orders grid (" " for the blank row).
  QStringList orders() const {
    QStringList rows;
    const OrdersGrid grid(*OrdersPage::of(*chart).mshflexOrders);
    for (int r = 1; r <= grid.DataRows(); ++r) rows << grid.Row(r)[OrderRow::DEPT] + " " + grid.Row(r)[OrderRow::CODE];
    return rows;
  }
  OrderRow row(int r) const { return OrdersGrid(*OrdersPage::of(*chart).mshflexOrders).Row(r); }
  int othersEntry(const char* department) const {
    for (int i = 0; i < OrdersPage::of(*chart).lstListOthers->ListCount(); ++i)
      if (DepartmentEntryCode(OrdersPage::of(*chart).lstListOthers->List(i)) == QLatin1String(department)) return i;
    ADD_FAILURE() << "no department " << department;
    return -1;
  }

  frmFinal* chart = nullptr;
  std::optional<OrderDetailsStandIn> standIn_;
  bool cancelDialog = false;
  QStringList dialogs;  // "DEPT CODE" of each order-details dialog
};

TEST_F(ExamPickers, EachPickerIsItsDepartmentsWindowAndWritesItsRowItsWay) {
  openFor("26-0001", "2612001");
  gTransplantID = "T-01";
  gDialysisID = "D-02";
  // What an earlier order left in the blank row goes with it.
  ui::FlexGrid& grid = *OrdersPage::of(*chart).mshflexOrders;
  grid.setTextMatrix(1, OrderRow::AMOUNT, " 999");
  grid.setTextMatrix(1, OrderRow::PORTABLE, "1");
  int rows = 0;
  for (const Picker& p : kPickers) {
    SCOPED_TRACE(p.window);
    frmExamPicker& w = picker(p);
    EXPECT_EQ(w.objectName(), p.window);
    EXPECT_EQ(w.Caption(), p.caption);
    EXPECT_EQ(child<ui::CheckList>(w, p.list), w.lstList);
    EXPECT_EQ(child<QLineEdit>(w, p.box), w.txtDept);
    EXPECT_EQ(child<QPushButton>(w, p.closeButton)->text(), "&Close");
    EXPECT_EQ(bool(w.windowFlags() & Qt::WindowCloseButtonHint), p.closeBox);
    EXPECT_FALSE(w.isVisible()) << "the chart loads its picker unseen";
    ASSERT_GT(w.lstList->ListCount(), 1) << "the chart fills the list";
    for (int i = 0; i < w.lstList->ListCount(); ++i) EXPECT_EQ(EntryDepartment(w.lstList->List(i)), p.department);

    gRequestAmount = "untouched";
    const int index = at(w, p.exam);
    tick(w, p.exam);
    ASSERT_EQ(grid.Rows() - 1, ++rows) << "the first fills row 1, each next is appended";
    const OrderRow r = row(rows);
    const std::pair<OrderRow::Column, QString> cells[] = {
        {OrderRow::DEPT, p.department},
        {OrderRow::CODE, p.exam},
        {OrderRow::DESCRIPTION, EntryDescription(w.lstList->List(index))},
        {OrderRow::QTY, "1"},
        {OrderRow::AMOUNT, p.amount ? p.amount : ""},
        {OrderRow::SECTION, ""},
        {OrderRow::STAT, p.stat ? "Y" : ""},
        {OrderRow::REMARKS, "Sedated"},
        {OrderRow::LIST, p.list},
        {OrderRow::STRING, w.lstList->List(index)},
        {OrderRow::INDEX, QString::number(index)},
        {OrderRow::SPECIMEN, "0"},
        {OrderRow::TRANSPLANT, "T-01"},
        {OrderRow::DIALYSIS, "D-02"},
        {OrderRow::AMPICKUP, "1"},
        {OrderRow::PORTABLE, ""},
        {OrderRow::REASON, "Rule out"},
        {OrderRow::REQDOCTOR, p.requestingDoctor ? "D002" : ""},
    };
    for (const auto& [column, text] : cells) EXPECT_EQ(r[column], text) << "column " << column;
    EXPECT_EQ(r[OrderRow::STRING].size(), 57) << "the item's whole text";
    EXPECT_EQ(grid.TextMatrix(rows, 0), "");
    EXPECT_EQ(gRequestAmount, p.amount ? p.amount : "untouched");
    EXPECT_TRUE(ticked(w, p.exam));
    EXPECT_EQ(dialogs.last(), QStringLiteral("%1 %2").arg(p.department, p.exam));
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Rate F from the department's catalog for a patient priced at F, the
// room class's price otherwise; neurology always the room class's.
TEST_F(ExamPickers, APatientPricedAtFPaysRateFOfTheCatalogWhereThePickerFollowsTheRateLetter) {
  openFor("26-0003", demo::kSpecialPricePatient);
  for (const Picker& p : kPickers) {
    SCOPED_TRACE(p.window);
    tick(picker(p), p.exam);
    EXPECT_EQ(orders().last(), QStringLiteral("%1 %2").arg(p.department, p.exam));
    EXPECT_EQ(row(orders().size())[OrderRow::AMOUNT], p.specialAmount ? p.specialAmount : "");
  }
  // A catalog row without a rate F, or no row at all: no price.
  conn().execute("UPDATE BUILD_FILE..tbCoCTExam SET RateF = NULL WHERE CTExamID = '402'");
  conn().execute("DELETE FROM BUILD_FILE..tbCoHSExam WHERE HSExamID = '702'");
  gRequestAmount = " 1";
  tick(picker("frmCTfile"), "402");
  tick(picker("frmHeart"), "702");
  EXPECT_EQ(orders().mid(7), (QStringList{"CT 402", "HS 702"}));
  EXPECT_EQ(row(8)[OrderRow::AMOUNT], "");
  EXPECT_EQ(row(9)[OrderRow::AMOUNT], "");
  EXPECT_EQ(gRequestAmount, "");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(ExamPickers, UntickingTakesTheItemsOwnRowOutAndACancelledDialogLeavesNeitherRowNorTick) {
  openFor("26-0001", "2612001");
  frmExamPicker& ct = picker("frmCTfile");
  tick(ct, "401");
  // The list shows only what the orders hold.
  cancelDialog = true;
  tick(ct, "402");
  EXPECT_EQ(orders(), QStringList{"CT 401"});
  EXPECT_FALSE(ticked(ct, "402"));
  untick(ct, "402");
  EXPECT_EQ(orders(), QStringList{"CT 401"});
  EXPECT_EQ(dialogs, (QStringList{"CT 401", "CT 402"})) << "an untick asks nothing";

  untick(ct, "401");
  EXPECT_EQ(orders(), QStringList{" "}) << "the grid keeps its one row, blank";
  for (int c = 0; c < OrderRow::kColumns; ++c)
    EXPECT_EQ(OrdersPage::of(*chart).mshflexOrders->TextMatrix(1, c), "") << c;
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The picker knows its row by the item's whole text in STRING: the
// request entry's row of the same exam names no item.
TEST_F(ExamPickers, AnItemWhoseRowIsInTheOrdersAddsNothingAndStaysTicked) {
  openFor("26-0001", "2612001");
  frmExamPicker& hs = picker("frmHeart");
  OrderRow laboratory;
  laboratory[OrderRow::DEPT] = "LB";
  laboratory[OrderRow::CODE] = "12";
  OrderRow ecg;
  ecg[OrderRow::DEPT] = "HS";
  ecg[OrderRow::CODE] = "701";
  ecg[OrderRow::LIST] = "lstListHS";
  ecg[OrderRow::STRING] = hs.lstList->List(at(hs, "701"));
  OrderRow fromRequestEntry;
  fromRequestEntry[OrderRow::DEPT] = "HS";
  fromRequestEntry[OrderRow::CODE] = "702";
  OrdersGrid grid(*OrdersPage::of(*chart).mshflexOrders);
  for (const OrderRow& o : {laboratory, ecg, fromRequestEntry}) grid.Add(o);

  tick(hs, "701");
  EXPECT_EQ(orders(), (QStringList{"LB 12", "HS 701", "HS 702"}));
  EXPECT_TRUE(ticked(hs, "701"));
  EXPECT_TRUE(dialogs.isEmpty());
  tick(hs, "702");
  EXPECT_EQ(orders(), (QStringList{"LB 12", "HS 701", "HS 702", "HS 702"}));
  // The untick takes out the row of its own item only.
  untick(hs, "702");
  EXPECT_EQ(orders(), (QStringList{"LB 12", "HS 701", "HS 702"}));
  EXPECT_EQ(row(3)[OrderRow::STRING], "");
}

TEST_F(ExamPickers, AtZuvACashBasisPatientIsRefusedTheExamsTheDepartmentRestricts) {
  openFor("26-0001", "2612001");
  gClientName = codes::site::kZUV;
  conn().execute(
      "UPDATE PATIENT_DATA..tbPatient2 SET OkeyCT = 0, OkeyHS = 0, OkeyPT = 0, OkeyRTS = 0, OkeyNU = 0, OkeyAU = 0 "
      "WHERE IdNum = '2612001'");
  for (const Picker& p : kPickers) {
    SCOPED_TRACE(p.window);
    frmExamPicker& w = picker(p);
    const QStringList before = orders();
    if (p.restrictedExam) {
      tick(w, p.restrictedExam);
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(ui::MessageBox::last(),
                (ui::ShownMessage{kRestrictedMessage, "Restricted", ui::Icon::Exclamation, ui::Buttons::OKOnly, 1}));
      EXPECT_FALSE(ticked(w, p.restrictedExam));
      EXPECT_EQ(orders(), before);
      EXPECT_TRUE(dialogs.isEmpty());
      ui::MessageBox::clearShown();
    }
    // An exam the catalog allows, and every exam of a department that
    // restricts none, is ordered.
    tick(w, p.exam);
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    EXPECT_EQ(orders().last(), QStringLiteral("%1 %2").arg(p.department, p.exam));
    dialogs.clear();
  }
}

// The heart station's 2D echo has no Unrestricted flag: restricted, but
// only at ZUV, for an account the billing office put on cash basis.
TEST_F(ExamPickers, TheRestrictionHoldsOnlyAtZuvForACashBasisFlagThatIsFalse) {
  openFor("26-0001", "2612001");
  struct Case {
    const char* site;
    const char* okeyHS;  // "NULL": the flag holds no value
    bool refused;
  };
  const Case cases[] = {
      {codes::site::kZUV, "0", true},
      {codes::site::kZUV, "NULL", false},
      {codes::site::kZUV, "1", false},
      {"", "0", false},
  };
  frmExamPicker& hs = picker("frmHeart");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.site) + " " + c.okeyHS);
    gClientName = c.site;
    conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyHS = ? WHERE IdNum = '2612001'",
                   {QLatin1String(c.okeyHS) == QLatin1String("NULL") ? db::Value() : db::Value(c.okeyHS)});
    tick(hs, "702");
    EXPECT_EQ(ui::MessageBox::shown().size(), c.refused ? 1 : 0);
    EXPECT_EQ(orders(), QStringList{c.refused ? " " : "HS 702"});
    EXPECT_EQ(ticked(hs, "702"), !c.refused);
    untick(hs, "702");
    ui::MessageBox::clearShown();
  }
}

// Closed, a picker unticks the department's entry in the chart's list and
// hides; shown again it holds the exams ticked before. Neurology's close
// box closes it the same way.
TEST_F(ExamPickers, CloseUnticksTheChartsEntryAndTheNextShowingKeepsTheTicks) {
  openFor("26-0001", "2612001");
  ui::CheckList& others = *OrdersPage::of(*chart).lstListOthers;
  const auto show = [&](const char* window, const char* box, const char* department,
                        const std::function<void(QWidget&)>& script) {
    const int entry = othersEntry(department);
    others.setSelected(entry, true);  // as the nurse's click leaves it
    SetControlText(LoadLaterWindow(QLatin1String(window)), QLatin1String(box), others.List(entry));
    ui::Modal::onNext(QLatin1String(window), script);
    ShowLaterWindow(QLatin1String(window));
  };
  others.setSelected(othersEntry("NU"), true);  // another department's entry stays ticked
  const int departments = others.ListCount();
  frmExamPicker* ct = &picker("frmCTfile");

  show("frmCTfile", "txtCtdept", "CT", [](QWidget& w) {
    auto& picker = dynamic_cast<frmExamPicker&>(w);
    EXPECT_TRUE(picker.isVisible());
    tick(picker, "401");
    child<QPushButton>(w, "cmdCTExit")->click();
    EXPECT_FALSE(picker.isVisible());
  });
  EXPECT_EQ(ui::Forms::find<frmCTfile>(), ct) << "hidden, not unloaded";
  EXPECT_EQ(others.ListCount(), departments) << "the entry came back once";
  EXPECT_EQ(ticks(others), QList<int>{othersEntry("NU")});
  EXPECT_EQ(orders(), QStringList{"CT 401"});

  show("frmCTfile", "txtCtdept", "CT", [](QWidget& w) {
    auto& picker = dynamic_cast<frmExamPicker&>(w);
    EXPECT_TRUE(ticked(picker, "401"));
    tick(picker, "402");
    child<QPushButton>(w, "cmdCTExit")->click();
  });
  EXPECT_EQ(ticks(others), QList<int>{othersEntry("NU")});
  EXPECT_EQ(orders(), (QStringList{"CT 401", "CT 402"}));

  frmExamPicker* neuro = &picker("frmNeuRoExams");
  show("frmNeuRoExams", "txtNEDept", "NE", [](QWidget& w) {
    tick(dynamic_cast<frmExamPicker&>(w), "901");
    w.close();  // the close box
  });
  show("frmNeuRoExams", "txtNEDept", "NE", [](QWidget& w) {
    EXPECT_TRUE(ticked(dynamic_cast<frmExamPicker&>(w), "901"));
    QTest::keyClick(&w, Qt::Key_Escape);
  });
  EXPECT_EQ(ui::Forms::find<frmNeuRoExams>(), neuro);
  EXPECT_FALSE(neuro->isVisible());
  EXPECT_EQ(ticks(others), QList<int>{othersEntry("NU")});
  EXPECT_EQ(orders(), (QStringList{"CT 401", "CT 402", "NE 901"}));
  EXPECT_TRUE(ui::Modal::unscripted().isEmpty());
}

// The chart's double click on an order row (and its Delete button) unticks
// the item in the picker that added it, while that picker is hidden.
TEST_F(ExamPickers, TheChartsRemovalOfARowUnticksThePickersItem) {
  openFor("26-0001", "2612001");
  frmExamPicker& pt = picker("frmPTFile");
  frmExamPicker& ct = picker("frmCTfile");
  tick(pt, "301");
  tick(ct, "401");
  ui::FlexGrid& grid = *OrdersPage::of(*chart).mshflexOrders;
  grid.scrollToTop();
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {},
                     grid.visualRect(grid.model()->index(1, OrderRow::DESCRIPTION)).center());
  EXPECT_EQ(orders(), QStringList{"CT 401"});
  EXPECT_FALSE(ticked(pt, "301"));
  EXPECT_TRUE(ticked(ct, "401"));
  EXPECT_FALSE(pt.isVisible());
  grid.setRow(1);
  OrdersPage::of(*chart).cmdDelete->click();
  EXPECT_EQ(orders(), QStringList{" "});
  EXPECT_FALSE(ticked(ct, "401"));
  // Ticked again, the exam is ordered again.
  tick(pt, "301");
  EXPECT_EQ(orders(), QStringList{"PT 301"});
}

// Any statement of a tick that fails (the checks, the rate letter, the
// price) shows the error box; the grid stays as it was and the item as the
// nurse left it.
TEST_F(ExamPickers, AFailedStatementOnTheWayIsShownAndLeavesTheGridAndTheTickAsTheyWere) {
  openFor("26-0001", "2612001");
  frmExamPicker& ct = picker("frmCTfile");
  tick(ct, "401");
  ui::MessageBox::clearShown();
  int failures = 0;
  for (int n = 1;; ++n) {
    ASSERT_LT(n, 20);
    conn().failStatement(n);
    tick(ct, "402");
    conn().failStatement(0);
    if (orders().size() == 2) break;
    ++failures;
    ASSERT_EQ(ui::MessageBox::shown().size(), 1) << n;
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department.")) << n;
    EXPECT_EQ(orders(), QStringList{"CT 401"}) << n;
    EXPECT_FALSE(ticked(ct, "402")) << "the list is left as the nurse found it: " << n;
    EXPECT_TRUE(ticked(ct, "401")) << n;
    ui::MessageBox::clearShown();
  }
  // The two checks, the rate letter, the room's class and, last, the price.
  EXPECT_GE(failures, 5);
  EXPECT_EQ(orders(), (QStringList{"CT 401", "CT 402"}));
  EXPECT_EQ(row(2)[OrderRow::AMOUNT], " 502");
}

}  // namespace
