#pragma once

#include <QString>
#include <functional>

// The order-details dialog that every pick of an exam shows before the
// order row is written (STAT, remarks, reason, specimen, requesting
// doctor). The request windows bring the dialog and install it here; until
// then it answers as a confirmed dialog with nothing filled in: STAT "N",
// no remarks, reason or doctor, specimen "0", no AM pick-up. It leaves its
// answers in the order globals (orders/OrderGlobals.h) and sets
// gRemarksCancelled when the nurse cancelled.
using OrderDetailsDialog = std::function<void(const QString& examId, const QString& deptId)>;
void setOrderDetailsDialog(OrderDetailsDialog dialog);
// The dialog installed now (empty: the stand-in above), for whoever puts
// another in its place for a while and gives it back.
OrderDetailsDialog currentOrderDetailsDialog();
void ShowOrderDetails(const QString& examId, const QString& deptId);
