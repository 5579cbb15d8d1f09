#pragma once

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
