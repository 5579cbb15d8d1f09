// Revoking the case-rate order: the admission's saved fees (and in ICD
// mode its coded diagnoses and case-rate lines) go with Billing's
// revocation in one transaction, so a refused revocation (an order Billing
// has processed meanwhile) leaves the saved set and the order as they were
// and the window open, the error shown.
#include <QString>

#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "dischargeorder/modCaseRateSaveQueries.h"
#include "dischargeorder/modDischargeOrder.h"
#include "ui/MessageBox.h"

void frmHBPSCaseRate::cmdRevoke_Click() {
  const QString question = QStringLiteral("Are you sure you want to REVOKE the Discharge Order?");
  if (ui::MessageBox::show(QStringLiteral("Revoking discharge order will also delete entered final diagnosis and "
                                          "professional fees. ") +
                               QStringLiteral("\r\n\r\n") + question,
                           ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Notification.")) != ui::Answer::Yes)
    return;
  std::optional<Validation> user;
  // Cancellation mode every time: the dialog asks the reason.
  while (!(user = frmTransaction_UserValidation::ask(1))) {
    if (ui::MessageBox::show(
            QStringLiteral("You have entered invalid user information! ") + QStringLiteral("\r\n") + question,
            ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Notification.")) != ui::Answer::Yes)
      return;
  }

  const QString idNum = IdNum();
  db::Transaction tx(sqlConnection());
  DeleteAllProfessionalFees(idNum);
  if (gUseICDNurseDischarge) {
    DeletePatientDiagnoses(idNum);
    DeleteCaseRateLines(idNum);
  }
  RevokeDischargeOrder(idNum, user->userId, user->remarks);
  tx.commit();

  ui::MessageBox::show(QStringLiteral("Discharge order was successfully revoked."), ui::Buttons::OKOnly,
                       ui::Icon::Information, QStringLiteral("Notification"));
  Unload();
}
