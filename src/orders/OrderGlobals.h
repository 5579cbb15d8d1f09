#pragma once

#include <QString>

#include "core/GlobalList.h"

// What the orders share with the windows that add and price an order: the
// order-details answers (STAT, remarks, reason, requesting doctor, specimen,
// AM pick-up, portable machine, and whether the dialog was cancelled; the
// transplant and dialysis identifiers are the patient's, core/PatientGlobals.h), the price of the order being added,
// the department of the request window being opened, the STAT bypass of
// the cash-basis rule, the two pieces of the pending-exam message and
// whether the last laboratory exam looked up has several specimens; the
// requesting doctor the save names (code "0": a doctor named by hand), and
// the answer of the unsent-orders message (true: YES); the laboratory
// request number and batch reference number of the last save (the
// reference number empty when that save made no laboratory batch).
#define NURSERY_ORDER_GLOBALS(X)     \
  X(QString, gRequestStat)           \
  X(QString, gRequestRemarks)        \
  X(QString, gRequestReason)         \
  X(QString, gRequestingDoctor)      \
  X(QString, gLabSpecimen)           \
  X(bool, gAMPickup)                 \
  X(bool, gPortable)                 \
  X(bool, gRemarksCancelled)         \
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
