#include "charges/Windows.h"

#include <QPushButton>

#include "charges/frmCharge.h"
#include "charges/frmChargeSlipVerification.h"
#include "charges/frmClaimBillSLip.h"
#include "charges/frmDoctorsFee.h"
#include "charges/frmListPackage.h"
#include "charges/frmMeals.h"
#include "charges/frmPSIReading.h"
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
  // Asked from an entry grid's row: the pressure readings, a doctor's
  // fees, the doctors' meals.
  registerWindow<frmPSIReading>(QStringLiteral("frmPSIReading"), Shown::Modal);
  registerWindow<frmDoctorsFee>(QStringLiteral("frmDoctorsFee"), Shown::Modal);
  registerWindow<frmMeals>(QStringLiteral("frmMeals"), Shown::Modal);
}
