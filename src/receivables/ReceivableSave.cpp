/*
 * Posts the charge slip, then clears the admission's late-charges flag, both inside the caller's
 * transaction.
 */
#include "receivables/ReceivableSave.h"

#include "receivables/modReceivableQueries.h"

PostedSlip PostReceivableSlip(db::Connection& conn, const ChargeSlipBatch& batch) {
  PostedSlip posted = PostChargeSlip(conn, batch);
  ClearLateCharges(conn, batch.idNum);
  return posted;
}
