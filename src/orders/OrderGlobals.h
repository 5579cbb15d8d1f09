#pragma once

#include <QString>

#include "core/GlobalList.h"

// The shared names of the orders and the request windows, each written in
// one place and read by windows of other subsystems. The dialogs answer
// their callers (orders/OrderDetails.h, orders/RequestDialogs.h); these
// only keep what others read:
// - gLabSpecimen, gLabHasSeveralSpecimens: the laboratory exam's default
//   specimen and whether it has several, as LoadLabSpecimens last found;
// - gRequestAmount: the price of the order being added;
// - gRequestDepartment: the department whose request window is being
//   opened, for the order-details dialog's doctor row (emptied by its Enter);
// - gStatBypass: a request window runs under a supervisor's STAT bypass of
//   the cash-basis rule (the pharmacy's and supplies' windows read it too);
// - gSameExamRequestedText, gExamStillPendingText: the two pieces of the
//   pending-exam message;
// - gRequestingDoctorCode, gRequestingDoctorName: the doctor the requesting
//   doctor dialog answered last (code "0": a doctor named by hand), which
//   other windows' saves send;
// - gMessageAnswerYes: the last answer of the YES/NO message window (true:
//   YES);
// - gLastRequestNum, gLastReferenceNo: the laboratory request number and
//   batch reference number of the last save (the reference number empty
//   when that save made no laboratory batch), which the reprints read.
#define NURSERY_ORDER_GLOBALS(X)     \
  X(QString, gLabSpecimen)           \
  X(QString, gRequestAmount)         \
  X(QString, gRequestDepartment)     \
  X(bool, gStatBypass)               \
  X(QString, gSameExamRequestedText) \
  X(QString, gExamStillPendingText)  \
  X(bool, gLabHasSeveralSpecimens)   \
  X(QString, gRequestingDoctorCode)  \
  X(QString, gRequestingDoctorName)  \
  X(bool, gMessageAnswerYes)         \
  X(QString, gLastRequestNum)        \
  X(QString, gLastReferenceNo)

NURSERY_ORDER_GLOBALS(NURSERY_DECLARE_GLOBAL)
