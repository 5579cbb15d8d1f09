#include "orders/LabTick.h"

#include <QScopeGuard>

#include "chart/frmFinal.h"
#include "core/Globals.h"
#include "orders/Catalogs.h"
#include "orders/ExamChecks.h"
#include "orders/LabProfiles.h"
#include "orders/OrderDetails.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/RequestGate.h"
#include "orders/modOrderQueries.h"
#include "orders/modOrders.h"
#include "ui/CheckList.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

const char* const kLaboratory = "LB";

// A refusal takes the tick back: the entry goes out and its text comes
// back unticked at its sorted place (the list does not run the tick).
void untickWhenTicked(ui::CheckList& list, int index) {
  if (list.Selected(index)) list.Untick(index);
}

}  // namespace

void ConnectLabTick(frmFinal& chart) {
  ui::connectTick(OrdersPage::of(chart).lstListLaboratory, &chart, [&chart] { lstListLaboratory_Click(chart); });
}

void lstListLaboratory_Click(frmFinal& chart) {
  OrdersPage& page = OrdersPage::of(chart);
  ui::CheckList& list = *page.lstListLaboratory;
  ui::FlexGrid& profiles = *page.mshflexProfileList;
  const int index = list.ListIndex();
  if (index < 0) return;

  page.SelectedExamCode.clear();
  bool restricted = false;  // client site ZUV, the laboratory on cash basis
  if (!PassTickGate(chart, QStringLiteral("lstListLaboratory"), list, index, restricted)) return;

  const QString entry = list.List(index);
  page.SelectedExamText = entry;
  page.SelectedExamCode = EntryLastFour(entry);
  const QString code = page.SelectedExamCode;

  if (!list.Selected(index)) {
    ClearOrderRow(code, profiles);
    Remove_OrderRow(chart, QLatin1String(kLaboratory));
    return;
  }

  Is_ItemInOrders(chart, QLatin1String(kLaboratory));
  const QString idNum = chart.AdmissionNumber();
  if (ConfirmExamStatus(idNum, code, QLatin1String(kLaboratory))) {
    untickWhenTicked(list, index);
    return;
  }
  if (restricted && IsLabExamRestricted(code)) {
    ui::MessageBox::exclamation(QStringLiteral("Item/Exam is restricted for Cash Basis Patients! "),
                                QStringLiteral("Restricted"));
    return;  // the entry stays ticked, without a row
  }
  if (ConfirmExamProcessedToday(idNum, code, QLatin1String(kLaboratory))) {
    untickWhenTicked(list, index);
    return;
  }
  if (page.ItemInOrders) {
    ui::MessageBox::exclamation(QStringLiteral("Examination is already in the Orders List."));
    untickWhenTicked(list, index);
    return;
  }

  // A profile: its members are listed now, and those already ordered are
  // named; they leave the orders only once the profile's own order is
  // confirmed and priced below. Until its row is in the grid, any way out
  // (the dialog cancelled, an error) takes its members out of the profile
  // list again, so that they are not refused as members of a profile that
  // was never ordered.
  const bool isProfile = LoadLabProfiles(code, profiles);
  auto unlistMembers = qScopeGuard([&] {
    if (isProfile) ClearOrderRow(code, profiles);
  });
  bool membersOrdered = false;
  if (isProfile) {
    membersOrdered = CheckExamInProfile(profiles, *page.mshflexOrders, OrderRow::CODE);
  } else if (CheckProfileHasExam(code, profiles)) {
    untickWhenTicked(list, index);
    return;
  }

  const QString examId = LabEntryCode(entry);
  const std::optional<OrderDetails> details = ShowOrderDetails(examId, QLatin1String(kLaboratory));
  if (!details) {
    // The nurse withdrew the exam: the list shows only what the orders hold.
    untickWhenTicked(list, index);
    return;
  }
  const QString department = EntryDepartment(entry);
  gRequestAmount = GetExamAmount(department, chart.Patient().priceRoomClass, examId);
  if (membersOrdered) UpdateProfileRows(profiles, *page.mshflexOrders, OrderRow::CODE, &list);

  OrderRow row;
  row[OrderRow::DEPT] = department;
  row[OrderRow::CODE] = examId;
  row[OrderRow::DESCRIPTION] = EntryDescription(entry);
  row[OrderRow::QTY] = QStringLiteral("1");
  row[OrderRow::AMOUNT] = gRequestAmount;
  row[OrderRow::SECTION] = EntrySection(entry);
  row[OrderRow::STAT] = details->stat;
  row[OrderRow::REMARKS] = details->remarks;
  row[OrderRow::LIST] = QStringLiteral("lstListLaboratory");
  row[OrderRow::STRING] = entry;
  row[OrderRow::INDEX] = QString::number(index);
  row[OrderRow::SPECIMEN] = details->specimen;
  row[OrderRow::TRANSPLANT] = gTransplantID;
  row[OrderRow::DIALYSIS] = gDialysisID;
  row[OrderRow::AMPICKUP] = details->amPickup ? QStringLiteral("1") : QStringLiteral("0");
  row[OrderRow::REASON] = details->reason;
  row[OrderRow::REQDOCTOR] = details->requestingDoctor;
  OrdersGrid(*page.mshflexOrders).Add(row);
  unlistMembers.dismiss();

  // On cash basis the order goes without its tick.
  if (restricted) untickWhenTicked(list, index);
}
