#pragma once

#include <QString>

#include "core/GlobalList.h"

// What one window hands the next: the pickers' answers, and the way a
// window is asked to open.
#define NURSERY_WINDOW_GLOBALS(X)                                                                  \
  X(QString, gPickedEmployeeCode)                                                                  \
  X(QString, gPickedEmployeeName)                                                                  \
  X(QString, gInventoryLocationID)                                                                 \
  X(QString, gInventoryLocationName)                                                               \
  X(QString, gXrayInquiryMode)           /* "XR", "US" or "CT": the list the exam inquiry shows */ \
  X(bool, gOpenDischargeSheetForPatient) /* the discharge sheet opens on the chart's patient */    \
  X(qint16, gCaseRateMenuAction)         /* the case-rate tag menu's choice; 5 none */

NURSERY_WINDOW_GLOBALS(NURSERY_DECLARE_GLOBAL)
