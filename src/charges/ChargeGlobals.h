#pragma once

#include <QString>

#include "core/GlobalList.h"

// The shared names of charging that windows of other subsystems read:
// - gRevenueLocation: the inventory location of the department the last
//   successful GetRevenueLocation asked about (a failed one leaves it as it
//   was); the charge windows put it into a stock row and search the drug
//   object's items there.
#define NURSERY_CHARGE_GLOBALS(X) X(QString, gRevenueLocation)

NURSERY_CHARGE_GLOBALS(NURSERY_DECLARE_GLOBAL)
