#include "orders/RadiologyTicks.h"

#include "chart/frmFinal.h"
#include "core/Globals.h"
#include "orders/Catalogs.h"
#include "orders/ExamChecks.h"
#include "orders/OrderDetails.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/RequestGate.h"
#include "orders/modOrderQueries.h"
#include "orders/modOrders.h"
#include "ui/CheckList.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// What the two catalogs differ in; their right, clearance and cash-basis
// texts are their rows of the gate's door table, named as the list.
struct RadiologyCatalog {
  ui::CheckList* OrdersPage::*list;
  const char* name;        // the list's name: its door and the rows' LIST
  const char* department;  // the gate, the checks, the dialog
};

constexpr RadiologyCatalog kXray{&OrdersPage::lstListXray, "lstListXray", "XR"};
constexpr RadiologyCatalog kUltrasound{&OrdersPage::lstListUltra, "lstListUltra", "US"};

// A refusal takes the tick back: the entry goes out and its text comes
// back unticked at its sorted place (the list does not run the tick).
void untickWhenTicked(frmFinal& chart, ui::CheckList& list, int index) {
  OrdersPage::of(chart).SelectedExamText = list.List(index);
  if (list.Selected(index)) list.Untick(index);
}

void catalogTick(frmFinal& chart, const RadiologyCatalog& catalog) {
  OrdersPage& page = OrdersPage::of(chart);
  ui::CheckList& list = *(page.*catalog.list);
  const int index = list.ListIndex();
  if (index < 0) return;
  const QString department = QLatin1String(catalog.department);

  page.SelectedExamCode.clear();
  bool cashBasisRoad = false;  // client site ZUV, the department on cash basis
  if (!PassTickGate(chart, QLatin1String(catalog.name), list, index, cashBasisRoad)) return;

  const QString entry = list.List(index);
  page.SelectedExamText = entry;
  page.SelectedExamCode = EntryLastFour(entry);
  const QString code = page.SelectedExamCode;
  if (!list.Selected(index)) {
    Remove_OrderRow(chart, department);
    return;
  }

  Is_ItemInOrders(chart, department);
  const QString idNum = chart.AdmissionNumber();
  if (ConfirmExamStatus(idNum, code, department)) {
    untickWhenTicked(chart, list, index);
    return;
  }
  if (cashBasisRoad && IsExamRestricted(department, code)) {
    ui::MessageBox::exclamation(QStringLiteral("Item/Exam is restricted for Cash Basis Patients! "),
                                QStringLiteral("Restricted"));
    untickWhenTicked(chart, list, index);
    return;
  }
  if (ConfirmExamProcessedToday(idNum, code, department)) {
    untickWhenTicked(chart, list, index);
    return;
  }
  if (page.ItemInOrders) {
    ui::MessageBox::exclamation(QStringLiteral("Examination is already in the Orders List."));
    untickWhenTicked(chart, list, index);
    return;
  }

  // These catalogs name no exam to the dialog: it asks for no specimen.
  const std::optional<OrderDetails> details = ShowOrderDetails(QString(), department);
  if (!details) {
    // The nurse withdrew the exam: the list shows only what the orders hold.
    untickWhenTicked(chart, list, index);
    return;
  }
  gRequestAmount.clear();
  gRequestAmount = GetExamAmount(EntryDepartment(entry), chart.Patient().priceRoomClass, EntryCode(entry));

  OrderRow row;
  row[OrderRow::DEPT] = EntryDepartment(entry);
  row[OrderRow::CODE] = EntryCode(entry);
  row[OrderRow::DESCRIPTION] = EntryDescription(entry);
  row[OrderRow::QTY] = QStringLiteral("1");
  row[OrderRow::AMOUNT] = gRequestAmount;
  row[OrderRow::LIST] = QLatin1String(catalog.name);
  row[OrderRow::STAT] = details->stat;
  row[OrderRow::REMARKS] = details->remarks;
  row[OrderRow::STRING] = entry;
  row[OrderRow::INDEX] = QString::number(index);
  row[OrderRow::SPECIMEN] = details->specimen;
  row[OrderRow::TRANSPLANT] = gTransplantID;
  row[OrderRow::DIALYSIS] = gDialysisID;
  row[OrderRow::AMPICKUP] = details->amPickup ? QStringLiteral("1") : QStringLiteral("0");
  row[OrderRow::PORTABLE] = details->portable ? QStringLiteral("1") : QStringLiteral("0");
  row[OrderRow::REASON] = details->reason;
  row[OrderRow::REQDOCTOR] = details->requestingDoctor;
  OrdersGrid(*page.mshflexOrders).Add(row);

  // On cash basis the order goes without its tick.
  if (cashBasisRoad) untickWhenTicked(chart, list, index);
}

}  // namespace

void ConnectRadiologyTicks(frmFinal& chart) {
  ui::connectTick(OrdersPage::of(chart).lstListXray, &chart, [&chart] { lstListXray_Click(chart); });
  ui::connectTick(OrdersPage::of(chart).lstListUltra, &chart, [&chart] { lstListUltra_Click(chart); });
}

void lstListXray_Click(frmFinal& chart) {
  catalogTick(chart, kXray);
}

void lstListUltra_Click(frmFinal& chart) {
  catalogTick(chart, kUltrasound);
}
