#include "results/ResultHooks.h"

#include "chart/ChartHooks.h"
#include "chart/frmFinal.h"
#include "results/ClinicalHistory.h"
#include "results/LaboratoryResults.h"
#include "results/RadiologyResults.h"

void installResultHooks() {
  ChartHooks& hooks = chartHooks();
  hooks.ResultsLoaded = [](frmFinal& chart) {
    ConnectRadiologyResults(chart);
    ConnectLaboratoryResults(chart);
  };
  hooks.Load_XrayResults = [](frmFinal& chart) { Load_XrayResults(chart); };
  hooks.Load_UltraResults = [](frmFinal& chart) { Load_UltraResults(chart); };
  hooks.Load_CTResults = [](frmFinal& chart) { Load_CTResults(chart); };
  hooks.Load_LabResults = [](frmFinal& chart) { Load_LabResults(chart); };
  hooks.ClinicalHistoryLoaded = [](frmFinal& chart) { ConnectClinicalHistory(chart); };
  hooks.Load_ClinicalHistory = [](frmFinal& chart) { Load_ClinicalHistory(chart); };
  hooks.cmdViewSummary_Click = [](frmFinal& chart) { cmdViewSummary_Click(chart); };
}
