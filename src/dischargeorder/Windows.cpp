/*
 * Registers the five discharge-order windows with the window registry, each under a name spelled
 * exactly as its class, so a window can be created from that name.
 */
#include "dischargeorder/Windows.h"

#include "dischargeorder/frmCustomMessage.h"
#include "dischargeorder/frmHBPS.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "dischargeorder/frmSpecificDiagnosis.h"
#include "dischargeorder/frmSpecificProcedure.h"
#include "ui/WindowRegistry.h"

void registerDischargeOrderWindows() {
  ui::registerWindow<frmHBPS>(QStringLiteral("frmHBPS"));
  ui::registerWindow<frmHBPSCaseRate>(QStringLiteral("frmHBPSCaseRate"));
  ui::registerWindow<frmSpecificDiagnosis>(QStringLiteral("frmSpecificDiagnosis"));
  ui::registerWindow<frmSpecificProcedure>(QStringLiteral("frmSpecificProcedure"));
  ui::registerWindow<frmCustomMessage>(QStringLiteral("frmCustomMessage"));
}
