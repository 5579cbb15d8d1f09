#include "charges/Windows.h"

#include <QPushButton>

#include "charges/frmCharge.h"
#include "charges/frmChargeSlipVerification.h"
#include "charges/frmClaimBillSLip.h"
#include "charges/frmListPackage.h"
#include "ui/WindowRegistry.h"

void registerChargeWindows() {
  using ui::registerWindow;
  using ui::Shown;
  registerWindow<frmChargeSlipVerification>(QStringLiteral("frmChargeSlipVerification"));
  registerWindow<frmClaimBillSLip>(QStringLiteral("frmClaimBillSLip"));
  // From the main menu it only shows the packages: no "Accept".
  registerWindow<frmListPackage>(QStringLiteral("frmListPackage"), Shown::Modal,
                                 [](frmListPackage& w) { w.cmdOption[1]->hide(); });
  // Beside the chart, as its "Post Charges" door opens it.
  registerWindow<frmCharge>(QStringLiteral("frmCharge"), Shown::Child);
}
