/*
 * Wires windows and lookups of later subsystems into the hooks that earlier subsystems call, by
 * handing functions and lambdas to their setters. Nothing opens here: each lambda runs only when
 * its subsystem calls the hook, and takes its window from ui::Forms at that moment.
 */
#include "app/LaterWindows.h"

#include <QPointer>

#include "assessments/frmCdfViewing.h"
#include "charges/modPricingLookups.h"
#include "chart/frmFinal.h"
#include "core/ChartWindow.h"
#include "core/LaterWindows.h"
#include "orders/OrderDetails.h"
#include "orders/OrderHooks.h"
#include "orders/RequestDialogs.h"
#include "pharmacy/frmReportMedicationsheet.h"
#include "receivables/frmCMRemarks.h"
#include "reports/modReport.h"
#include "requests/frmMessage.h"
#include "requests/frmRemarks.h"
#include "requests/frmRequestingDoctor.h"
#include "results/LabResultPrinting.h"
#include "results/ResultHooks.h"
#include "ui/Forms.h"

void installLaterWindows() {
  installOrderHooks();
  installResultHooks();
  installLabResultPrinting();
  setOrderDetailsDialog(frmRemarks::ask);
  setRequestingDoctorDialog(frmRequestingDoctor::ask);
  setSendOrdersQuestion(frmMessage::ask);
  setRoomClassificationLookup(GetRoomClassification);
  setCdfDetailsLoader(frmCdfViewing::Load);
  // The first lambda only looks for an open frmFinal and may give null; the second opens one for a
  // patient at a tab.
  setChartWindow([]() -> ChartWindow* { return ui::Forms::find<frmFinal>(); },
                 [](const QString& hospNum, const QString& idNum, int tab) { frmFinal::OpenFor(hospNum, idNum, tab); });
  setStandardRemarkPicker([] {
    // If the picker is destroyed during its modal wait, the QPointer turns null and the hook gives
    // an empty string.
    QPointer<frmCMRemarks> picker = &ui::Forms::get<frmCMRemarks>();
    picker->showModal();
    return picker ? picker->SelectedRemarks() : QString();
  });
  setMedicationSheetViewer([](bool showGroupTree, const QString& caption) {
    auto& sheet = ui::Forms::create<frmReportMedicationsheet>();
    sheet.setShowGroupTree(showGroupTree);
    sheet.setCaption(caption);
    sheet.showModal();
  });
}
