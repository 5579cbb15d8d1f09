/*
 * Revokes one posted line for the window that calls it. RevokePostedLine asks and checks first,
 * then in one transaction either returns a stock line (ReturnStockLine) or reverses a posting
 * (ReversePosting), choosing by whether the line has a location. It shares globals with the
 * dialogs it opens: gSupervisorID, which the supervisor dialog fills and which is cleared when no
 * code is asked for, and gServerTime, which both writes read after GetServerDateTime.
 * ReadPostedLine builds the PostedLine that this takes from the list's columns.
 */
#include "charges/ChargeRevoke.h"

#include <optional>
#include <stdexcept>

#include "charges/ChargeEntryForm.h"
#include "charges/modChargeSaveQueries.h"
#include "charges/modPostedChargeQueries.h"
#include "charges/modPricingLookups.h"
#include "components/clsDrug.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/orders/RequestArguments.h"
#include "orders/modOrderQueries.h"
#include "ui/MessageBox.h"

namespace {

// Right "22": the user may cancel charges.
const QString kCancelChargesRight = QStringLiteral("22");

bool answeredYes(const QString& text, ui::Icon icon) {
  return ui::MessageBox::show(text, ui::Buttons::YesNo, icon, QStringLiteral("Confirmation")) == ui::Answer::Yes;
}

void refuse(const QString& text, ui::Icon icon) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

// Throwing when gDrug is missing leaves the transaction's commit unreached.
void ReturnStockLine(db::Connection& conn, const PostedLine& line, const RevokeAccount& account, const QString& userId,
                     const QString& supervisor, const QString& reason) {
  if (!gDrug) throw std::logic_error("The drug object is not available.");
  // A location whose inventory type is "C" returns to revenue CS; any other type returns to PH.
  const QString revenue =
      GetLocationInventoryType(line.location) == QLatin1String("C") ? QStringLiteral("CS") : QStringLiteral("PH");
  StockCardLine card;
  card.HospNum = account.hospNum;
  card.IdNum = account.idNum;
  card.ItemCode = line.item;
  card.TransDate = gServerTime;
  card.RefNum = line.slip;
  // The quantity and amount are negated: a line of "2" for "150.00" goes back as -2 and -150.
  card.Quantity = -LeadingNumber(line.quantity);
  card.Amount = -LeadingNumber(line.amount);
  card.UserID = userId;
  card.DosageID = line.dosage;
  card.LocationID = line.location;
  card.RoomID = account.stockRoom;
  card.RevenueID = revenue;
  card.StockCardRevenueID = revenue;
  card.Kind = QStringLiteral("D");
  card.PatientType = account.patientType;
  gDrug->Drug.AppendStockCard(card);

  hospitaldb::BillAdjustNote note;
  note.idNum = account.idNum.trimmed();
  note.revenueId = revenue;
  note.itemId = line.item.trimmed();
  note.amount = -LeadingNumber(line.amount);
  note.supervisorId = supervisor;
  note.quantity = -LeadingNumber(line.quantity);
  note.refNum = line.slip;
  note.remarks = reason;
  AppendBillAdjustInfo(conn, note);

  const QString package = line.package.trimmed();
  // The stock-card line just appended carries no package yet; it is looked up by admission, item
  // and slip and tagged, and nothing is tagged when none is found.
  if (!package.isEmpty())
    if (const auto returned = FindUntaggedStockCardLine(conn, account.idNum, line.item, line.slip))
      TagStockCardPackage(conn, *returned, package);
}

void ReversePosting(db::Connection& conn, const PostedLine& line, const RevokeAccount& account, const QString& userId,
                    const QString& supervisor, const QString& reason) {
  ChargeRevocation r;
  r.hospNum = account.hospNum;
  r.idNum = account.idNum;
  r.itemId = line.item;
  // Amount and quantity go as the list shows them, with no sign change here.
  r.amount = line.amount;
  r.quantity = line.quantity;
  // The receivable dates the reversal by the posting's own time; the ward uses the server's time
  // as formatted.
  r.revokedAt = account.reversalAtPostingTime ? line.postedAt.trimmed() : FormatDateTime(gServerTime);
  r.revenueId = line.dept;
  r.userId = userId;
  r.patientType = account.patientType;
  r.roomId = account.postingRoom;
  r.slip = line.slip;
  r.arCode = GetARCode(line.dept, account.arWard, account.arKind);
  r.supervisorId = supervisor;
  r.remarks = reason;
  UpdateCharging(conn, r);
}

}  // namespace

RevokeOutcome RevokePostedLine(const PostedLine& line, const RevokeAccount& account, const RevokeTexts& texts,
                               const RevokeHooks& hooks) {
  db::Connection& conn = sqlConnection();
  // Only a known remaining total of zero or less counts as spent; when RemainingTotal gives no
  // value, the line is taken to have something left.
  const auto nothingLeft = [&] {
    const std::optional<double> left = RemainingTotal(conn, account.idNum, line.item, line.slip, line.dept);
    return left && *left <= 0;
  };
  if (nothingLeft()) {
    refuse(texts.nothingLeft, ui::Icon::Critical);
    return RevokeOutcome::Refused;
  }
  if (!answeredYes(texts.confirm, ui::Icon::Question)) return RevokeOutcome::Refused;
  std::optional<Validation> nurse;
  // ask(1) is repeated until it gives a validation, and each failure asks whether to try again.
  while (!(nurse = frmTransaction_UserValidation::ask(1))) {
    if (!answeredYes(texts.notRevalidated, ui::Icon::Information)) return RevokeOutcome::Refused;
  }
  // The reason typed at re-validation goes with the revocation, whatever
  // the supervisor dialog leaves behind.
  const QString reason = nurse->remarks.trimmed();
  // The right is checked for the user who re-validated, not for the user logged in.
  if (!HasUserRight(kCancelChargesRight, nurse->userId)) {
    refuse(texts.noRight, ui::Icon::Information);
    return RevokeOutcome::Refused;
  }
  if (hooks.userAllowed && !hooks.userAllowed(nurse->userId)) return RevokeOutcome::Refused;
  if (gIsAllowSupervisorCodeForCancellationOfCharges) {
    frmSupervisorAccessCode::ask();
    while (gSupervisorID.trimmed().isEmpty()) {
      if (!answeredYes(texts.noSupervisor, ui::Icon::Information)) return RevokeOutcome::Refused;
      frmSupervisorAccessCode::ask();
    }
  } else {
    // Cleared so that a code left by an earlier dialog is not stored with this revocation.
    gSupervisorID.clear();
  }
  const QString supervisor = gSupervisorID.trimmed();

  db::Transaction tx(conn);
  // Checked a second time inside the transaction, so a line spent since the list was read ends as
  // NothingLeft rather than Refused.
  if (nothingLeft()) {
    tx.rollback();
    refuse(texts.nothingLeft, ui::Icon::Critical);
    return RevokeOutcome::NothingLeft;
  }
  // Called after the checks and before the writes, which read gServerTime.
  GetServerDateTime();
  if (!line.location.trimmed().isEmpty())
    ReturnStockLine(conn, line, account, nurse->userId, supervisor, reason);
  else
    ReversePosting(conn, line, account, nurse->userId, supervisor, reason);
  // The window's own writes run in the same transaction, before the commit.
  if (hooks.afterReversal) hooks.afterReversal(conn, nurse->userId);
  tx.commit();
  return RevokeOutcome::Revoked;
}

PostedLine ReadPostedLine(const std::function<QString(int column)>& posted) {
  // The braces follow PostedLine's field order, so kPostedDate fills postedAt, the last field.
  return {posted(ChargeEntryForm::kPostedDept),        posted(ChargeEntryForm::kPostedItem),
          posted(ChargeEntryForm::kPostedDescription), posted(ChargeEntryForm::kPostedQuantity),
          posted(ChargeEntryForm::kPostedAmount),      posted(ChargeEntryForm::kPostedSlip),
          posted(ChargeEntryForm::kPostedLocation),    posted(ChargeEntryForm::kPostedPackage).trimmed(),
          posted(ChargeEntryForm::kPostedDosage),      posted(ChargeEntryForm::kPostedDate)};
}
