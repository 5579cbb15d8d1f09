/*
 * Puts the results subsystem into the chart's hooks. It first registers the page builders, then
 * sets each hook to a lambda that forwards to the matching function of the results files.
 * ResultsLoaded connects the controls of every results sub-tab and then sets which radiology View
 * buttons show. Each lambda receives the chart, so any number of charts share the same hooks.
 */
#include "results/ResultHooks.h"

#include "chart/ChartHooks.h"
#include "chart/frmFinal.h"
#include "results/ClinicalHistory.h"
#include "results/DepartmentResults.h"
#include "results/HeartStationResults.h"
#include "results/LaboratoryResults.h"
#include "results/RadiologyResults.h"
#include "results/ResultPages.h"

void installResultHooks() {
  // The page builders create the ResultPages object. ResultsLoaded relies on it already existing,
  // because ResultPages::of throws when it is missing.
  installResultPages();
  ChartHooks& hooks = chartHooks();
  hooks.ResultsLoaded = [](frmFinal& chart) {
    ConnectRadiologyResults(chart);
    ConnectLaboratoryResults(chart);
    ConnectDepartmentResults(chart);
    ConnectHeartStationResults(chart);
    // Runs after the connections are made; View's visibility follows gIsNursePrint.
    ResultPages::of(chart).ShowViewButtons();
  };
  hooks.Load_XrayResults = [](frmFinal& chart) { Load_XrayResults(chart); };
  hooks.Load_UltraResults = [](frmFinal& chart) { Load_UltraResults(chart); };
  hooks.Load_CTResults = [](frmFinal& chart) { Load_CTResults(chart); };
  hooks.Load_LabResults = [](frmFinal& chart) { Load_LabResults(chart); };
  hooks.Get_HeartResults = [](frmFinal& chart) { Get_HeartResults(chart); };
  hooks.Get_PTResults = [](frmFinal& chart) { Get_PTResults(chart); };
  hooks.Get_NuclearResults = [](frmFinal& chart) { Get_NuclearResults(chart); };
  hooks.Get_PulmoResults = [](frmFinal& chart) { Get_PulmoResults(chart); };
  hooks.Get_NeuroResults = [](frmFinal& chart) { Get_NeuroResults(chart); };
  hooks.ClinicalHistoryLoaded = [](frmFinal& chart) { ConnectClinicalHistory(chart); };
  hooks.Load_ClinicalHistory = [](frmFinal& chart) { Load_ClinicalHistory(chart); };
  hooks.cmdViewSummary_Click = [](frmFinal& chart) { cmdViewSummary_Click(chart); };
}
