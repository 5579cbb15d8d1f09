#pragma once

#include <QString>
#include <functional>
#include <optional>

// The answers of the order-details dialog for one exam, copied into the
// order row the pick writes. The transplant and dialysis status are the
// patient's (core/PatientGlobals.h), which the dialog stores at once.
struct OrderDetails {
  QString stat = QStringLiteral("N");  // "Y": STAT
  QString remarks;
  QString reason;
  // The doctor row's code: asked at client site GAX for the heart station.
  QString requestingDoctor;
  QString specimen = QStringLiteral("0");  // "0": none needed
  bool amPickup = false;
  bool portable = false;
};

// The order-details dialog that every pick of an exam shows before the
// order row is written. The request windows bring the dialog and install it
// here; until then it answers as a confirmed dialog with nothing filled in
// (OrderDetails as made). Nothing: the nurse cancelled, and no row is added.
using OrderDetailsDialog = std::function<std::optional<OrderDetails>(const QString& examId, const QString& deptId)>;
void setOrderDetailsDialog(OrderDetailsDialog dialog);
// The dialog installed now (empty: the stand-in above), for whoever puts
// another in its place for a while and gives it back.
OrderDetailsDialog currentOrderDetailsDialog();
std::optional<OrderDetails> ShowOrderDetails(const QString& examId, const QString& deptId);
