#include "dischargeorder/Windows.h"

#include "dischargeorder/frmHBPS.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "ui/WindowRegistry.h"

void registerDischargeOrderWindows() {
  ui::registerWindow<frmHBPS>(QStringLiteral("frmHBPS"));
  ui::registerWindow<frmHBPSCaseRate>(QStringLiteral("frmHBPSCaseRate"));
}
