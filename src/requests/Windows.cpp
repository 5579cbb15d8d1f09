#include "requests/Windows.h"

#include "core/Globals.h"
#include "requests/frmNotificationforHemodialysis.h"
#include "requests/frmReprintLabForm.h"
#include "requests/frmRequest.h"
#include "ui/WindowRegistry.h"

void registerRequestWindows() {
  ui::registerWindow<frmReprintLabForm>(QStringLiteral("frmReprintLabForm"), ui::Shown::Modal,
                                        [](frmReprintLabForm& w) {
                                          w.setPxName(gPatientName);
                                          w.setSetIDNum(gIdNum);
                                        });
  ui::registerWindow<frmRequest>(QStringLiteral("frmRequest"));
  ui::registerWindow<frmNotificationforHemodialysis>(QStringLiteral("frmNotificationforHemodialysis"));
}
