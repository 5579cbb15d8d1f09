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
#define NURSERY_CHARGE_GLOBALS(X) X(QString, gRevenueLocation) X(bool, gSlipNumberTaken)

NURSERY_CHARGE_GLOBALS(NURSERY_DECLARE_GLOBAL)
