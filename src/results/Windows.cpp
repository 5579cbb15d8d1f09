#include "results/Windows.h"

#include "results/frmAutoPrint.h"
#include "ui/WindowRegistry.h"

void registerResultWindows() {
  ui::registerWindow<frmAutoPrint>(QStringLiteral("frmAutoPrint"));
}
