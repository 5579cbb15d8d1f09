#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

#include "app/WindowList.h"
#include "chart/ChartDoors.h"
#include "components/clsCodeSearch.h"
#include "core/Globals.h"
#include "core/PatientGlobals.h"
#include "core/SettingsGlobals.h"
#include "hospitaldb/Codes.h"
#include "orders/OrderDetailsStandIn.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/OrdersTabTest.h"
#include "requests/RequestEntryGrid.h"
#include "requests/frmRequest.h"
#include "support/EntryNurse.h"
#include "support/Revalidate.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using R = RequestEntry;
using ui::Answer;
using ui::Icon;

// The nurse at the request entry, with its buttons.
struct Nurse : EntryNurse {
  explicit Nurse(frmRequest& window) : EntryNurse(*window.mshflexEntry, *window.txtEntry), w(window) {}
  frmRequest& w;

  void click(int button) const { w.cmdOption[size_t(button)]->click(); }
  // Enter on every column the editor stops at until it is back on a code.
  void finishRow() const {
    for (int i = 0; i < 6 && w.mshflexEntry->Col() != R::CODE; ++i) press(Qt::Key_Return);
  }
};

class RequestEntryTest : public OrdersTab {
 protected:
  void SetUp() override {
    OrdersTab::SetUp();
    registerAllWindows();
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->SearchMode = true;  // an exact code is taken at once
    gCodeSearch->Connection = &conn();
    gPatientType = QStringLiteral("I");
    standIn_.emplace(answeringDialog(
        {.stat = "Y",
         .remarks = "Fasting\r\nsince 6",
         .reason = "Rule out sepsis",
         .doctor = "",
         .specimen = "SER",
         .amPickup = true,
         .portable = false},
        cancelDialog, [this](const QString& examId, const QString& deptId) { dialogs << deptId + " " + examId; }));
  }
  void TearDown() override {
    standIn_.reset();
    gCodeSearch.reset();
    OrdersTab::TearDown();
  }

  frmFinal& chartOf(const char* hospNum, const char* idNum) {
    chart = &open(hospNum, idNum);
    ui::MessageBox::clearShown();
    return *chart;
  }
  frmFinal& firstBaby() { return chartOf("26-0001", "2612001"); }

  // The entry for the department as its openers open it: the caption, the
  // department box, the department, then shown; `nurse` acts while it is
  // shown. It closes by its close box unless the nurse closed it.
  void entry(const char* department, const std::function<void(Nurse&)>& nurse) {
    if (!chart) firstBaby();
    ui::Modal::onNext("frmRequest", [&nurse](QWidget& w) {
      Nurse n{dynamic_cast<frmRequest&>(w)};
      nurse(n);
    });
    QWidget& window = LoadLaterWindow(QStringLiteral("frmRequest"));
    window.setProperty("Caption", QString::fromLatin1(department) + " Request Entry");
    SetControlText(window, QStringLiteral("txtDept"), QLatin1String(department));
    window.setProperty("Department", QLatin1String(department));
    ShowLaterWindow(QStringLiteral("frmRequest"));
  }

  // "DEPT CODE" of each data row of the chart's orders grid.
  QStringList orders() const {
    QStringList rows;
    const OrdersGrid grid(*OrdersPage::of(*chart).mshflexOrders);
    for (int r = 1; r <= grid.DataRows(); ++r) rows << grid.Row(r)[OrderRow::DEPT] + " " + grid.Row(r)[OrderRow::CODE];
    return rows;
  }
  QStringList chartProfileMembers() const {
    QStringList members;
    const ui::FlexGrid& list = *OrdersPage::of(*chart).mshflexProfileList;
    for (int r = 1; r < list.Rows(); ++r) members << list.TextMatrix(r, 1) + " of " + list.TextMatrix(r, 3);
    return members;
  }
  static void addOrder(frmFinal& chart, const char* department, const char* code) {
    OrderRow row;
    row[OrderRow::DEPT] = QLatin1String(department);
    row[OrderRow::CODE] = QLatin1String(code);
    row[OrderRow::DESCRIPTION] = QStringLiteral("ORDERED BEFORE");
    row[OrderRow::QTY] = QStringLiteral("1");
    OrdersGrid(*OrdersPage::of(chart).mshflexOrders).Add(row);
  }

  frmFinal* chart = nullptr;
  bool cancelDialog = false;
  QStringList dialogs;  // "DEPT EXAM" of each showing of the order-details dialog

 private:
  std::optional<OrderDetailsStandIn> standIn_;
};

// Each department's code found in its own catalog (or its other revenues),
// priced at the room's class A (the exams' rate A is 100 and their
// number), with the order details copied in; the editor then stops at QTY
// only where the department counts and the exam allows more than one.
TEST_F(RequestEntryTest, EachDepartmentsCodeIsLookedUpPricedAndGivenItsOrderDetails) {
  struct Case {
    const char* department;
    const char* typed;
    const char* code;
    const char* description;
    const char* amount;
    const char* section;
    int next;  // the column the editor goes to after the code
  };
  const Case cases[] = {
      {"LB", "12", "12", "COMPLETE BLOOD COUNT", " 112", "HE", R::STAT},
      {"LB", "60", "60", "ARTERIAL BLOOD GAS", " 160", "CH", R::QTY},
      {"XR", "123", "123", "CHEST PA", " 223", "", R::STAT},
      {"US", "202", "202", "HIP ULTRASOUND", " 302", "", R::QTY},
      {"CT", "401", "401", "CT SCAN HEAD PLAIN", " 501", "", R::QTY},
      {"HS", "701", "701", "ECG 12 LEADS", " 801", "", R::STAT},
      {"PT", "301", "301", "CHEST PHYSIOTHERAPY", " 401", "", R::STAT},
      {"PA", "501", "501", "NEBULIZATION", " 601", "", R::STAT},
      {"NU", "801", "801", "THYROID SCAN", " 901", "", R::STAT},
      {"MI", "mi01", "MI01", "MRI BRAIN PLAIN", " 101", "", R::QTY},
      {"WC", "wc01", "WC01", "BREASTFEEDING COUNSELLING", " 101", "", R::STAT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.department + std::string(" ") + c.typed);
    dialogs.clear();
    entry(c.department, [&](Nurse& n) {
      EXPECT_EQ(n.editor(), QPoint(R::CODE, 1));
      n.enter(c.typed);
      EXPECT_EQ(n.cells(1, {R::CODE, R::DESCRIPTION, R::QTY, R::AMOUNT, R::SECTION, R::STAT}),
                QStringList({c.code, c.description, "1", c.amount, c.section, "Y"}));
      EXPECT_EQ(n.cells(1, {R::REMARKS, R::SPECIMEN, R::AMPICKUP, R::PORTABLE, R::REASON}),
                QStringList({"Fasting  since 6", "SER", "1", "0", "Rule out sepsis"}))
          << "line breaks become blanks";
      EXPECT_EQ(n.editor(), QPoint(c.next, 1));
      EXPECT_EQ(n.rows(), 2) << "a complete row brings the next";
      EXPECT_EQ(n.cell(2, 0), "2");
    });
    EXPECT_EQ(dialogs, QStringList{QString(c.department) + " " + c.code});
    EXPECT_TRUE(shownBoxes().isEmpty());
    EXPECT_TRUE(OrdersGrid(*OrdersPage::of(*chart).mshflexOrders).IsEmpty()) << "the close box hands nothing over";
  }
}

// The rate letter: the room class for the laboratory, X-ray, ultrasound and
// other revenues, the admission's price type for the others; a letter that
// is not one of A to H writes no amount. The health plans' rate replaces
// it when HMO pricing is on: RateH, or the agreed rate by room class (0
// when none was agreed).
TEST_F(RequestEntryTest, TheAmountIsTheRateOfTheLetterOrTheHealthPlansRate) {
  struct Case {
    const char* idNum;
    const char* hospNum;
    const char* roomClass;  // nullptr: as the chart set it
    const char* hmo;        // nullptr: off; "H": RateH; "S": by room class
    const char* department;
    const char* code;
    const char* amount;
  };
  const Case cases[] = {
      {"2612001", "26-0001", "B", nullptr, "XR", "123", " 233"},
      {"2612001", "26-0001", "B", nullptr, "MI", "MI02", " 112"},
      {"2612001", "26-0001", "", nullptr, "LB", "12", ""},
      {"2612001", "26-0001", "Z", nullptr, "US", "201", ""},
      {"2612001", "26-0001", "Z", nullptr, "CT", "401", " 501"},      // by the admission, not the room class
      {"2612003", "26-0003", nullptr, nullptr, "CT", "401", " 551"},  // special class: F
      {"2612003", "26-0003", nullptr, nullptr, "XR", "123", " 223"},  // the room's A
      {"2612013", "26-0120", nullptr, "H", "XR", "123", " 293"},
      {"2612013", "26-0120", nullptr, "S", "XR", "123", " 180"},
      {"2612013", "26-0120", nullptr, "S", "XR", "124", " 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.idNum) + " " + c.department + " " + c.code);
    conn().execute("DELETE FROM STATION..tbNurseSetup WHERE Field IN ('EnableTAVOHMORate', 'TAVOHMORateByRoomClass')");
    if (c.hmo) {
      setUp("EnableTAVOHMORate", "1");
      if (*c.hmo == 'S') setUp("TAVOHMORateByRoomClass", "1");
    }
    Parameters().LoadParameters();
    chartOf(c.hospNum, c.idNum);
    if (c.roomClass) gRoomClassID = QLatin1String(c.roomClass);
    entry(c.department, [&](Nurse& n) {
      n.enter(c.code);
      EXPECT_EQ(n.cell(1, R::CODE), c.code);
      EXPECT_EQ(n.cell(1, R::AMOUNT), c.amount);
    });
    ui::Forms::reset();
    chart = nullptr;
  }
  shownBoxes();
}

// A code nothing matches changes nothing and says so; the editor keeps
// the text for the nurse to correct.
TEST_F(RequestEntryTest, ACodeNothingMatchesChangesNothingAndSaysSo) {
  const QString nothing = QStringLiteral("No examination matches the code or name entered.");
  entry("LB", [&](Nurse& n) {
    for (const char* typed : {"NOSUCH", "C%"}) {  // a typed wildcard matches literally
      SCOPED_TRACE(typed);
      n.retype(QLatin1String(typed));
      EXPECT_EQ(n.cells(1, {R::CODE, R::DESCRIPTION, R::QTY, R::AMOUNT}), QStringList({"", "", "", ""}));
      EXPECT_EQ(n.editor(), QPoint(R::CODE, 1));
      EXPECT_EQ(n.w.txtEntry->text(), QLatin1String(typed));
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(ui::MessageBox::last().text, nothing);
      EXPECT_EQ(ui::MessageBox::last().icon, Icon::Information);
      ui::MessageBox::clearShown();
    }
  });
  EXPECT_TRUE(dialogs.isEmpty());
}

// The picker of the exams a text matches, closed without a pick, was the
// nurse's own choice: nothing is said.
TEST_F(RequestEntryTest, APickerClosedWithoutAPickSaysNothing) {
  bool listed = false;
  ui::Modal::onNext("frmCodeSearch", [&listed](QWidget& picker) {
    listed = true;
    child<QPushButton>(picker, "cmdCancel")->click();
  });
  entry("LB", [](Nurse& n) {
    n.enter("C");
    EXPECT_EQ(n.cell(1, R::CODE), "");
    EXPECT_EQ(n.editor(), QPoint(R::CODE, 1));
  });
  EXPECT_TRUE(listed) << "exams begin with C";
  EXPECT_TRUE(shownBoxes().isEmpty());
}

// The refusals of a code, each with its box: the row is emptied and the
// editor stays on the code (emptied for a duplicate and an exam already
// ordered). A processed exam repeated is no refusal.
TEST_F(RequestEntryTest, RefusedCodesEmptyTheRowAndKeepTheEditorOnTheCode) {
  struct Case {
    const char* name;
    const char* department;
    const char* code;
    std::optional<Answer> answer;  // to the box the check asks
    const char* message;           // the start of the refusal's box; nullptr: accepted
    bool editorEmptied;
  };
  const Case cases[] = {
      {"duplicate", "LB", "12", {}, "Can't request the same examination.", true},
      {"in the orders", "XR", "124", {}, "Examination is already in the Orders List.", true},
      {"pending", "LB", "13", {}, "The same exam had been requested at...", false},
      {"processed today, not repeated", "LB", "20", Answer::No, "This Request has been PROCCESSED TODAY AT ", false},
      {"processed today, repeated", "LB", "20", Answer::Yes, nullptr, false},
  };
  // The demo dates its processed exam on the day it is made; here that day
  // is the test's.
  conn().execute(
      "UPDATE STATION..tbNurseCommunicationFile SET RequestDate = '2026-12-12 07:40:00', "
      "ProcessDate = '2026-12-12 08:40:00' WHERE IDNum = '2612001' AND ItemID = '20'");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    firstBaby();
    addOrder(*chart, "XR", "124");
    entry(c.department, [&](Nurse& n) {
      const int row = QLatin1String(c.name) == QLatin1String("duplicate") ? 2 : 1;
      if (row == 2) {
        n.enter("12");
        n.finishRow();
      }
      shownBoxes();
      if (c.answer) ui::MessageBox::setNextAnswer(*c.answer);
      n.enter(c.code);
      const QStringList shown = shownBoxes();
      if (!c.message) {
        EXPECT_EQ(n.cell(row, R::CODE), c.code);
        EXPECT_EQ(shown.size(), 1);
        return;
      }
      ASSERT_EQ(shown.size(), 1);
      EXPECT_TRUE(shown[0].startsWith(QLatin1String(c.message))) << shown[0].toStdString();
      for (int col = 0; col < R::kColumns; ++col) EXPECT_EQ(n.cell(row, col), "") << "column " << col;
      EXPECT_EQ(n.editor(), QPoint(R::CODE, row));
      EXPECT_EQ(n.w.txtEntry->text(), c.editorEmptied ? "" : c.code);
    });
    EXPECT_EQ(orders(), QStringList{"XR 124"});
    ui::Forms::reset();
    chart = nullptr;
  }
}

// The quantity of an exam that allows more: refused outside 1 to its
// maximum with the maximum named, the editor back on QTY; the amount is
// the quantity times the price of one, however often it is typed. Where
// the exam allows one, the department's own words.
TEST_F(RequestEntryTest, TheQuantityStaysWithinTheMaximumAndPricesFromTheUnitPrice) {
  struct Case {
    const char* department;
    const char* code;
    const char* unit;
    const char* refusal;
  };
  const Case cases[] = {
      {"LB", "60", "160", "Quantity should be > 0 and <= 5."},
      {"XR", "126", "226", "Quantity should be > 0 and <= 3."},
      {"US", "202", "302", "Quantity should be > 0 and <= 3."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.department);
    entry(c.department, [&](Nurse& n) {
      n.enter(c.code);
      ASSERT_EQ(n.editor(), QPoint(R::QTY, 1));
      for (const char* wrong : {"0", "9", "/"}) {
        n.retype(wrong);
        EXPECT_EQ(shownBoxes(), QStringList{c.refusal}) << wrong;
        EXPECT_EQ(n.editor(), QPoint(R::QTY, 1));
        EXPECT_EQ(n.cell(1, R::QTY), "1");
      }
      // Within the maximum by the number it starts with, but no number.
      n.retype("2/");
      EXPECT_EQ(shownBoxes(), QStringList{"The quantity is not a number."});
      EXPECT_EQ(n.editor(), QPoint(R::QTY, 1));
      EXPECT_EQ(n.cell(1, R::QTY), "1");
      n.retype("2");
      EXPECT_EQ(n.cell(1, R::QTY), "2");
      EXPECT_EQ(n.cell(1, R::AMOUNT), " " + QString::number(2 * QString(c.unit).toInt()));
      EXPECT_EQ(n.editor(), QPoint(R::STAT, 1));
      n.press(Qt::Key_Home);
      n.retype("3");
      EXPECT_EQ(n.cell(1, R::AMOUNT), " " + QString::number(3 * QString(c.unit).toInt())) << "not 2 x 3 x the price";
    });
  }
  // CT and MRI set no maximum: a typed quantity is kept and priced, and
  // what is no quantity leaves the row as it was, said when it is no
  // number.
  const std::pair<const char*, const char*> unlimited[] = {{"CT", "401"}, {"MI", "MI01"}};
  for (const auto& [department, code] : unlimited) {
    SCOPED_TRACE(department);
    entry(department, [&](Nurse& n) {
      n.enter(code);
      ASSERT_EQ(n.editor(), QPoint(R::QTY, 1));
      const QString unitPrice = n.cell(1, R::AMOUNT);
      n.retype("0");
      EXPECT_EQ(n.cell(1, R::QTY), "1");
      EXPECT_EQ(n.cell(1, R::AMOUNT), unitPrice);
      n.press(Qt::Key_Home);
      ASSERT_EQ(n.editor(), QPoint(R::QTY, 1));
      n.retype("2/");
      EXPECT_EQ(shownBoxes(), QStringList{"The quantity is not a number."});
      EXPECT_EQ(n.editor(), QPoint(R::QTY, 1));
      EXPECT_EQ(n.cell(1, R::QTY), "1");
      EXPECT_EQ(n.cell(1, R::AMOUNT), unitPrice);
      n.retype("2");
      EXPECT_EQ(n.cell(1, R::QTY), "2");
      EXPECT_EQ(n.cell(1, R::AMOUNT), " " + QString::number(2 * unitPrice.trimmed().toInt()));
      EXPECT_TRUE(shownBoxes().isEmpty());
    });
  }
  // An exam of one whose QTY the exam of another row left open.
  const std::pair<const char*, const char*> ones[] = {
      {"LB", "You may only enter one(1) as quantity for this procedure."},
      {"XR", "You can only enter one(1) as quantity for this procedure."}};
  for (const auto& one : ones) {
    const char* department = one.first;
    const char* message = one.second;
    SCOPED_TRACE(department);
    entry(department, [&](Nurse& n) {
      n.enter(QLatin1String(department) == QLatin1String("LB") ? "12" : "123");
      n.finishRow();
      n.enter(QLatin1String(department) == QLatin1String("LB") ? "60" : "126");
      n.press(Qt::Key_Up);
      ASSERT_EQ(n.editor(), QPoint(R::QTY, 1));
      n.retype("2");
      EXPECT_EQ(shownBoxes(), QStringList{message});
      EXPECT_EQ(n.cell(1, R::QTY), "1");
    });
  }
}

// STAT takes Y or N in either case; anything else is refused with a box,
// the cell keeps its letter and the editor still moves on to REMARKS,
// whose Enter finishes the row.
TEST_F(RequestEntryTest, StatTakesYOrNAndRemarksFinishTheRow) {
  entry("XR", [](Nurse& n) {
    n.enter("123");
    ASSERT_EQ(n.editor(), QPoint(R::STAT, 1));
    n.retype("n");
    EXPECT_EQ(n.cell(1, R::STAT), "N");
    n.press(Qt::Key_Home);
    n.retype("x");
    EXPECT_EQ(shownBoxes(), QStringList{"Please enter Y (STAT) or N (Routine)."});
    EXPECT_EQ(n.cell(1, R::STAT), "N");
    EXPECT_EQ(n.editor(), QPoint(R::REMARKS, 1));
    n.retype("portable 'please'");
    EXPECT_EQ(n.cell(1, R::REMARKS), "PORTABLE PLEASE") << "capitals, no apostrophe";
    EXPECT_EQ(n.editor(), QPoint(R::CODE, 2));
    n.press(Qt::Key_Up);
    EXPECT_EQ(n.editor(), QPoint(R::CODE, 1));
    n.press(Qt::Key_Home);
    EXPECT_EQ(n.editor(), QPoint(R::CODE, 1));
    n.press(Qt::Key_End);
    n.press(Qt::Key_End);
    n.press(Qt::Key_End);
    EXPECT_EQ(n.editor(), QPoint(R::REMARKS, 1)) << "End stops on REMARKS";
    n.press(Qt::Key_Down);
    EXPECT_EQ(n.w.mshflexEntry->Row(), 2);
    EXPECT_EQ(n.editor(), QPoint(-1, -1)) << "no editor right of an empty code";
  });
}

// Under the supervisor's STAT bypass the editor never stops on STAT and
// a new row starts as STAT.
TEST_F(RequestEntryTest, UnderTheStatBypassStatIsNotTyped) {
  gStatBypass = true;
  entry("PT", [](Nurse& n) {
    n.enter("301");
    EXPECT_EQ(n.editor(), QPoint(R::REMARKS, 1));
  });
  gStatBypass = false;
}

// Escape in the order details withdraws the exam: the row is emptied, the
// editor stays on its code, the next exam asks afresh and takes only its
// own answers; a profile withdrawn leaves no member behind.
TEST_F(RequestEntryTest, CancelledOrderDetailsLeaveNothingOfTheExam) {
  entry("LB", [this](Nurse& n) {
    cancelDialog = true;
    n.enter("40");
    for (int col = 0; col < R::kColumns; ++col) EXPECT_EQ(n.cell(1, col), "") << "column " << col;
    EXPECT_EQ(n.editor(), QPoint(R::CODE, 1));
    EXPECT_EQ(n.w.mshflexProfileList->TextMatrix(1, 1), "");
    cancelDialog = false;
    n.retype("12");
    EXPECT_EQ(n.cell(1, R::CODE), "12");
    EXPECT_EQ(n.cell(1, R::REASON), "Rule out sepsis");
    n.finishRow();
    n.click(frmRequest::kAccept);
  });
  EXPECT_EQ(dialogs, QStringList({"LB 40", "LB 12"}));
  EXPECT_EQ(orders(), QStringList{"LB 12"});
  EXPECT_TRUE(chartProfileMembers() == QStringList{" of "}) << chartProfileMembers().join(", ").toStdString();
}

// A profile covers exams: one typed before it leaves this grid once the
// profile's details are given; one in the chart's orders leaves them only
// at Accept, so Exit keeps it. A member typed after its profile is
// refused.
TEST_F(RequestEntryTest, AProfileTakesItsMembersOutOnlyWhenItsRowIsConfirmed) {
  firstBaby();
  addOrder(*chart, "LB", "21");
  for (const bool accept : {false, true}) {
    SCOPED_TRACE(accept ? "Accept" : "Exit");
    dialogs.clear();
    entry("LB", [&](Nurse& n) {
      n.enter("22");
      n.finishRow();
      n.enter("40");
      const QStringList shown = shownBoxes();
      ASSERT_EQ(shown.size(), 1);
      EXPECT_TRUE(shown[0].startsWith("The Exam BILIRUBIN")) << shown[0].toStdString();
      EXPECT_EQ(n.cell(1, R::CODE), "40") << "the member's row went";
      EXPECT_EQ(n.cell(1, R::REASON), "Rule out sepsis") << "the profile has its details";
      n.finishRow();
      n.enter("22");
      EXPECT_TRUE(shownBoxes().value(0).startsWith("This Exam BILIRUBIN DIRECT is included in this Profile("));
      EXPECT_EQ(n.cell(2, R::CODE), "");
      n.click(accept ? frmRequest::kAccept : frmRequest::kExit);
    });
    EXPECT_EQ(dialogs, QStringList({"LB 22", "LB 40"}));
    if (!accept) {
      EXPECT_EQ(orders(), QStringList{"LB 21"});
      EXPECT_EQ(chartProfileMembers(), QStringList{" of "});
    } else {
      EXPECT_EQ(orders(), QStringList{"LB 40"});
      QStringList members = chartProfileMembers();
      members.sort();
      EXPECT_EQ(members, QStringList({"21 of 40", "22 of 40"}));
    }
  }
}

// F3 deletes the current row without a question; on the first row it
// empties it whole. A profile's row deleted by F3 or by Delete takes its
// members along, so Accept hands none over. Delete asks first, and says so
// on a row without entries.
TEST_F(RequestEntryTest, DeletingARowTakesAProfilesMembersAlong) {
  entry("LB", [](Nurse& n) {
    n.enter("60");
    n.finishRow();
    n.enter("40");
    n.finishRow();
    n.enter("41");
    n.finishRow();
    ASSERT_EQ(n.rows(), 4);
    n.press(Qt::Key_Up);
    n.press(Qt::Key_Up);
    ASSERT_EQ(n.editor(), QPoint(R::CODE, 2));
    n.press(Qt::Key_F3);
    EXPECT_EQ(n.rows(), 3);
    EXPECT_EQ(n.cell(2, R::CODE), "41");
    EXPECT_EQ(n.editor(), QPoint(R::CODE, 3)) << "the editor goes to the last row";
    // Delete on the sepsis workup's row: asked, then gone with its members.
    n.press(Qt::Key_Up);
    ui::MessageBox::setNextAnswer(Answer::No);
    n.click(frmRequest::kDelete);
    EXPECT_EQ(n.rows(), 3);
    ui::MessageBox::setNextAnswer(Answer::Yes);
    n.click(frmRequest::kDelete);
    EXPECT_EQ(n.rows(), 2);
    EXPECT_EQ(n.editor(), QPoint(-1, -1));
    EXPECT_EQ(shownBoxes(),
              QStringList({"Are you sure to delete the request?", "Are you sure to delete the request?"}));
    n.w.mshflexEntry->setCurrentCell(2, R::CODE);
    n.click(frmRequest::kDelete);
    EXPECT_EQ(shownBoxes(), QStringList{"Row cannot be deleted because there are no entries yet."});
    EXPECT_EQ(n.cell(2, 0), "2");
    // F3 on the first row empties all of it, its details included.
    n.w.mshflexEntry->setCurrentCell(1, R::CODE);
    n.press(Qt::Key_F3);
    for (int col = 1; col < R::kColumns; ++col) EXPECT_EQ(n.cell(1, col), "") << "column " << col;
    EXPECT_EQ(n.editor(), QPoint(R::CODE, 2));
    n.enter("21");
    n.finishRow();
    n.click(frmRequest::kAccept);
  });
  ui::MessageBox::clearShown();
  EXPECT_EQ(orders(), QStringList{"LB 21"});
  EXPECT_EQ(chartProfileMembers(), QStringList{" of "});
}

// At client site ZUV an account on cash basis for the department is
// refused the items its catalog restricts (a flag not set restricts too);
// for the other revenues both the MRI's and the centre for women's flags
// count, whatever the department.
TEST_F(RequestEntryTest, AtZuvCashBasisAccountsAreRefusedRestrictedItems) {
  struct Case {
    const char* flags;  // tbPatient2's flags set
    const char* department;
    const char* code;
    bool refused;
  };
  const Case cases[] = {
      {"OkeyXray = 0", "XR", "125", true},
      {"OkeyXray = 0", "XR", "123", false},
      {"OkeyXray = 1", "XR", "125", false},
      {"OkeyLab = 0", "LB", "50", true},
      {"OkeyUltra = 0", "US", "204", true},
      {"OkeyMRI = 0, OkeyMammo = 1", "MI", "MI02", true},
      {"OkeyMRI = 1, OkeyMammo = 0", "MI", "MI02", true},
      {"OkeyMRI = 1, OkeyMammo = 0", "WC", "WC02", true},
      {"OkeyMRI = 0, OkeyMammo = 0", "WC", "WC01", false},
      {"OkeyMRI = 1, OkeyMammo = 1", "MI", "MI02", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flags) + " " + c.code);
    conn().execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyXray = 1, OkeyLab = 1, OkeyUltra = 1, "
                       "OkeyMRI = 1, OkeyMammo = 1 WHERE IdNum = '2612001'"));
    conn().execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 WHERE IdNum = '2612001'").arg(QLatin1String(c.flags)));
    firstBaby();
    ChartAdmission(*chart).Refresh();                // as the opener's gate leaves the flags
    gClientName = QLatin1String(codes::site::kZUV);  // after the chart's load of the settings
    entry(c.department, [&](Nurse& n) {
      n.enter(c.code);
      EXPECT_EQ(n.cell(1, R::CODE), c.refused ? "" : c.code);
      EXPECT_EQ(n.cell(1, R::DESCRIPTION).isEmpty(), c.refused);
    });
    if (c.refused) {
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(ui::MessageBox::last().text, "Item/Exam is restricted for Cash Basis Patients! ");
      EXPECT_EQ(ui::MessageBox::last().title, "Restricted");
      EXPECT_EQ(ui::MessageBox::last().icon, Icon::Exclamation);
    } else {
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    }
    ui::MessageBox::clearShown();
    ui::Forms::reset();
    chart = nullptr;
  }
}

// A look-up that fails on the way is shown in the error box and leaves the
// row as it was: no half-priced exam, no order details asked.
TEST_F(RequestEntryTest, AFailedPriceLookupShowsTheErrorAndAddsNoRow) {
  setUp("EnableTAVOHMORate", "1");
  setUp("TAVOHMORateByRoomClass", "1");
  chartOf("26-0120", "2612013");
  conn().execute("DROP TABLE BUILD_FILE..tbCoHMORate");
  entry("XR", [](Nurse& n) {
    n.enter("123");
    for (int col = 0; col < R::kColumns; ++col) EXPECT_EQ(n.cell(1, col), col == 0 ? "1" : "") << "column " << col;
    EXPECT_EQ(n.editor(), QPoint(R::CODE, 1));
    n.click(frmRequest::kAccept);
  });
  EXPECT_EQ(ui::MessageBox::last().icon, Icon::Information);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
  EXPECT_TRUE(dialogs.isEmpty());
  EXPECT_TRUE(OrdersGrid(*OrdersPage::of(*chart).mshflexOrders).IsEmpty());
}

// Accept: every row with a code becomes one order, the first into the
// orders grid's blank row, with the department box's code and the entry's
// columns. Exit hands nothing over.
TEST_F(RequestEntryTest, AcceptHandsTheRowsToTheChartsOrdersAndExitNothing) {
  for (const bool accept : {false, true}) {
    SCOPED_TRACE(accept ? "Accept" : "Exit");
    firstBaby();
    entry("XR", [&](Nurse& n) {
      n.enter("123");
      n.finishRow();
      n.enter("NOSUCH");
      n.retype("126");
      n.retype("2");
      n.finishRow();
      // By the buttons' access keys, typed where the nurse types the codes.
      QTest::keyClick(n.w.txtEntry, accept ? Qt::Key_A : Qt::Key_E, Qt::AltModifier);
      EXPECT_TRUE(n.w.isHidden());
    });
    if (!accept) {
      EXPECT_TRUE(OrdersGrid(*OrdersPage::of(*chart).mshflexOrders).IsEmpty());
      ui::Forms::reset();
      chart = nullptr;
      continue;
    }
    ASSERT_EQ(orders(), QStringList({"XR 123", "XR 126"}));
    const OrderRow second = OrdersGrid(*OrdersPage::of(*chart).mshflexOrders).Row(2);
    EXPECT_EQ(second[OrderRow::DESCRIPTION], "SKULL AP AND LATERAL");
    EXPECT_EQ(second[OrderRow::QTY], "2");
    EXPECT_EQ(second[OrderRow::AMOUNT], " 452");
    EXPECT_EQ(second[OrderRow::STAT], "Y");
    EXPECT_EQ(second[OrderRow::REMARKS], "Fasting  since 6");
    EXPECT_EQ(second[OrderRow::SPECIMEN], "SER");
    EXPECT_EQ(second[OrderRow::AMPICKUP], "1");
    EXPECT_EQ(second[OrderRow::PORTABLE], "0");
    EXPECT_EQ(second[OrderRow::REASON], "Rule out sepsis");
    for (const OrderRow::Column col : {OrderRow::LIST, OrderRow::STRING, OrderRow::INDEX, OrderRow::REQDOCTOR})
      EXPECT_EQ(second[col], "") << "column " << col;
  }
}

// The whole road: the chart's "Search Xray Exams" button opens the entry
// for X-ray, the nurse types an exam and accepts, and the chart's Save
// sends it as a request of the baby.
TEST_F(RequestEntryTest, AnExamEnteredAndAcceptedIsSentByTheChartsSave) {
  firstBaby();
  ui::Modal::onNext("frmRequest", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Xray Request Entry");
    Nurse n{dynamic_cast<frmRequest&>(w)};
    n.enter("124");
    n.finishRow();
    n.click(frmRequest::kAccept);
  });
  OrdersPage::of(*chart).cmdXrayMore->click();
  ASSERT_EQ(orders(), QStringList{"XR 124"});
  queueRevalidationAs("NURSE");
  queueRequestingDoctor(QStringLiteral("D003"));
  clickButton(*chart, "cmdSave");
  const db::Recordset sent = conn().query(
      "SELECT ItemID, Quantity, Amount FROM STATION..tbNurseCommunicationFile WHERE IDNum = '2612001' "
      "AND RevenueID = 'XR' AND ItemID = '124'");
  ASSERT_EQ(sent.RecordCount(), 1);
  EXPECT_EQ(sent.at(0, "Amount").toDouble(), 224);
  EXPECT_TRUE(OrdersGrid(*OrdersPage::of(*chart).mshflexOrders).IsEmpty());
}

}  // namespace
