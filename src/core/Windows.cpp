/*
 * Registers the shared-service windows under the names they are opened by, each as its form type.
 */
#include "core/Windows.h"

#include "core/clssearcher.h"
#include "core/frmLocation.h"
#include "core/frmSearcher.h"
#include "core/frmSplash.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/frmUser.h"
#include "core/frmUserRights.h"
#include "ui/WindowRegistry.h"

void registerCoreWindows() {
  using ui::registerWindow;
  registerWindow<frmSplash>(QStringLiteral("frmSplash"));
  registerWindow<frmTransaction_UserValidation>(QStringLiteral("frmTransaction_UserValidation"));
  registerWindow<frmSupervisorAccessCode>(QStringLiteral("frmSupervisorAccessCode"));
  registerWindow<frmUserRights>(QStringLiteral("frmUserRights"));
  registerWindow<frmUser>(QStringLiteral("frmUser"));
  registerWindow<frmLocation>(QStringLiteral("frmLocation"));
  // The hospital lookup: a blank text lists every hospital.
  registerWindow(QStringLiteral("frmSearcher"), ui::Shown::Modal, [] { clssearcher().SearchHospital(QString()); });
}
