/*
 * Registers each pharmacy window with the window registry under its object name, so it can be
 * opened by name. Most entries are window classes registered by type. frmReportMedicationsheet is
 * not a class: its entry is a callback that opens the stock monitoring report with a single value,
 * "FM", and shows it modally. Each call of that entry opens the report anew.
 */
#include "pharmacy/Windows.h"

#include "pharmacy/frmAdministeredMeds.h"
#include "pharmacy/frmCSREntry.h"
#include "pharmacy/frmMedQuantity.h"
#include "pharmacy/frmPHEntry.h"
#include "pharmacy/frmPharmacyRequest.h"
#include "pharmacy/frmRequestReprint.h"
#include "pharmacy/frmTranscription.h"
#include "pharmacy/frmTranscriptionStatus.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/WindowRegistry.h"

void registerPharmacyWindows() {
  // A new viewer per report: opened on the stock monitoring of the
  // medicines, as the stock monitoring window opens it.
  ui::registerWindow(QStringLiteral("frmReportMedicationsheet"), ui::Shown::Modal, [] {
    // The report takes one value, passed as it stands.
    OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\StockMonitoring.RPT"), {QStringLiteral("FM")});
    ShowReport(false, QStringLiteral("Stocks Monitoring"), false, true);
  });
  ui::registerWindow<frmPharmacyRequest>(QStringLiteral("frmPharmacyRequest"));
  ui::registerWindow<frmPHEntry>(QStringLiteral("frmPHEntry"));
  ui::registerWindow<frmCSREntry>(QStringLiteral("frmCSREntry"));
  ui::registerWindow<frmAdministeredMeds>(QStringLiteral("frmAdministeredMeds"));
  ui::registerWindow<frmMedQuantity>(QStringLiteral("frmMedQuantity"));
  ui::registerWindow<frmRequestReprint>(QStringLiteral("frmRequestReprint"));
  ui::registerWindow<frmTranscription>(QStringLiteral("frmTranscription"));
  ui::registerWindow<frmTranscriptionStatus>(QStringLiteral("frmTranscriptionStatus"));
}
