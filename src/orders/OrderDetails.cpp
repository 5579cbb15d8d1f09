#include "orders/OrderDetails.h"

#include "orders/OrderGlobals.h"

namespace {

OrderDetailsDialog& installed() {
  static OrderDetailsDialog dialog;
  return dialog;
}

void confirmedWithNothingFilledIn() {
  gRequestStat = QStringLiteral("N");
  gRequestRemarks.clear();
  gRequestReason.clear();
  gRequestingDoctor.clear();
  gLabSpecimen = QStringLiteral("0");
  gAMPickup = false;
  gPortable = false;
  gRemarksCancelled = false;
}

}  // namespace

void setOrderDetailsDialog(OrderDetailsDialog dialog) {
  installed() = std::move(dialog);
}

OrderDetailsDialog currentOrderDetailsDialog() {
  return installed();
}

void ShowOrderDetails(const QString& examId, const QString& deptId) {
  if (installed())
    installed()(examId, deptId);
  else
    confirmedWithNothingFilledIn();
}
