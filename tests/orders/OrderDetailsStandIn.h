#pragma once

#include <QString>
#include <functional>
#include <utility>

#include "orders/OrderDetails.h"

// A stand-in for the order-details dialog while the object lives; the
// dialog installed before comes back after, so no test leaves another
// test a dialog it did not expect.
class OrderDetailsStandIn {
 public:
  explicit OrderDetailsStandIn(OrderDetailsDialog standIn) : previous_(currentOrderDetailsDialog()) {
    setOrderDetailsDialog(std::move(standIn));
  }
  ~OrderDetailsStandIn() { setOrderDetailsDialog(previous_); }
  OrderDetailsStandIn(const OrderDetailsStandIn&) = delete;
  OrderDetailsStandIn& operator=(const OrderDetailsStandIn&) = delete;

 private:
  OrderDetailsDialog previous_;
};

// What a stand-in nurse answers in the order-details dialog.
struct OrderDetailsAnswers {
  QString stat;
  QString remarks;
  QString reason;
  QString doctor;
  QString specimen;
  bool amPickup = false;
  bool portable = false;
};

// A dialog that tells `shown` of each showing, is cancelled with Escape
// while `cancel` is set, and otherwise confirms these answers.
inline OrderDetailsDialog answeringDialog(OrderDetailsAnswers answers, const bool& cancel,
                                          std::function<void(const QString& examId, const QString& deptId)> shown) {
  return [answers = std::move(answers), &cancel, shown = std::move(shown)](
             const QString& examId, const QString& deptId) -> std::optional<OrderDetails> {
    if (shown) shown(examId, deptId);
    if (cancel) return std::nullopt;
    return OrderDetails{.stat = answers.stat,
                        .remarks = answers.remarks,
                        .reason = answers.reason,
                        .requestingDoctor = answers.doctor,
                        .specimen = answers.specimen,
                        .amPickup = answers.amPickup,
                        .portable = answers.portable};
  };
}
