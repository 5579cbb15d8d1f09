#pragma once

#include <QString>

#include "core/GlobalList.h"

// The shared names of charging that windows of other subsystems read:
// - gRevenueLocation: the inventory location of the department the last
//   successful GetRevenueLocation asked about (a failed one leaves it as it
//   was); the charge windows put it into a stock row and search the drug
//   object's items there.
// - gSlipNumberTaken: a charge-slip number has been drawn for the save
//   under way; the charge window clears it when it loads.
// - gPSIConsumed: the pressure the pressure-reading dialog measured as
//   consumed, 0 when it was left without a reading. A full-width integer: a
//   big tank's pressures pass 32767.
// - gStatHoliday: "Y" or "N", the last answer to "Is it Stat/Holiday?".
#define NURSERY_CHARGE_GLOBALS(X) \
  X(QString, gRevenueLocation) X(bool, gSlipNumberTaken) X(qint64, gPSIConsumed) X(QString, gStatHoliday)

NURSERY_CHARGE_GLOBALS(NURSERY_DECLARE_GLOBAL)
