#pragma once

#include <QString>

#include "core/GlobalList.h"

// What the chart's header load sets for the windows opened from the chart:
// the room class that prices its orders ("H" or "S" and the room class for
// an HMO patient), the patient's PhilHealth membership and admission type,
// the code of the first attending doctor and the patient's address.
#define NURSERY_CHART_GLOBALS(X) \
  X(QString, gPriceRoomClass)    \
  X(QString, gMembership)        \
  X(QString, gAdmType)           \
  X(QString, gAttendingDoctor1)  \
  X(QString, gPatientAddress)

NURSERY_CHART_GLOBALS(NURSERY_DECLARE_GLOBAL)
