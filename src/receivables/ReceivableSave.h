#pragma once

#include "charges/ChargeSave.h"

namespace db {
class Connection;
}

// The writes of one receivable save inside the caller's transaction: the
// slip as the charge posting writes it (its number drawn, the stock
// issues and postings with their print lines, the oxygen readings and the
// package items left out), then the patient's late-charges flag cleared.
// The database's error reaches the caller, who rolls back.
PostedSlip PostReceivableSlip(db::Connection& conn, const ChargeSlipBatch& batch);
