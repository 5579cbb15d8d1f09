/*
 * Holds the installed order-details dialog in one function-local static, through which every exam
 * pick goes.
 */
#include "orders/OrderDetails.h"

namespace {

OrderDetailsDialog& installed() {
  static OrderDetailsDialog dialog;
  return dialog;
}

}  // namespace

void setOrderDetailsDialog(OrderDetailsDialog dialog) {
  installed() = std::move(dialog);
}

OrderDetailsDialog currentOrderDetailsDialog() {
  return installed();
}

std::optional<OrderDetails> ShowOrderDetails(const QString& examId, const QString& deptId) {
  // With no dialog installed it answers a confirmed, default OrderDetails rather than nothing.
  if (installed()) return installed()(examId, deptId);
  return OrderDetails{};
}
