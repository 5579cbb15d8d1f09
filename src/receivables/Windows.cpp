/*
 * Registers each receivables window class with the window registry under its own class name, so
 * the window can be opened by that name.
 */
#include "receivables/Windows.h"

#include "receivables/frmCMRemarks.h"
#include "receivables/frmListPosted.h"
#include "receivables/frmPendingReturnedItems.h"
#include "receivables/frmRecievable.h"
#include "receivables/frmReturn.h"
#include "receivables/frmSearchRecievable.h"
#include "ui/WindowRegistry.h"

void registerReceivableWindows() {
  using ui::registerWindow;
  using ui::Shown;
  // Only the receivable window is registered as Shown::Child; the others take registerWindow's
  // default way of showing.
  registerWindow<frmRecievable>(QStringLiteral("frmRecievable"), Shown::Child);
  registerWindow<frmCMRemarks>(QStringLiteral("frmCMRemarks"));
  registerWindow<frmReturn>(QStringLiteral("frmReturn"));
  registerWindow<frmListPosted>(QStringLiteral("frmListPosted"));
  registerWindow<frmPendingReturnedItems>(QStringLiteral("frmPendingReturnedItems"));

  registerWindow<frmSearchRecievable>(QStringLiteral("frmSearchRecievable"));
}
