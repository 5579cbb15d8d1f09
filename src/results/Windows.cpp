/*
 * Registers frmAutoPrint and frmSelectLabExam with the window registry under their class names.
 */
#include "results/Windows.h"

#include "results/frmAutoPrint.h"
#include "results/frmSelectLabExam.h"
#include "ui/WindowRegistry.h"

void registerResultWindows() {
  ui::registerWindow<frmAutoPrint>(QStringLiteral("frmAutoPrint"));
  ui::registerWindow<frmSelectLabExam>(QStringLiteral("frmSelectLabExam"));
}
