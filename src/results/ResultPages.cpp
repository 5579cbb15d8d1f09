/*
 * Keeps one ResultPages object per chart, as a direct child named "resultPages", and registers the
 * page builders with the chart's hooks. pagesOf creates the object on the first page build.
 * ResultPages::of only finds it and throws if it is missing. The ChartActivated hook looks it up
 * without creating it.
 */
#include "results/ResultPages.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>

#include "chart/ChartHooks.h"
#include "chart/frmFinal.h"
#include "core/Globals.h"
#include "core/clsParameters.h"

namespace {

const char* const kObjectName = "resultPages";

// The pages of a chart, made with its first result page.
ResultPages& pagesOf(frmFinal& chart) {
  // The first builder call creates the object. As a child of the chart, it is deleted with the
  // chart, and every later builder finds it by name.
  auto* pages = chart.findChild<ResultPages*>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly);
  return pages ? *pages : *new ResultPages(chart);
}

}  // namespace

ResultPages::ResultPages(frmFinal& chart) : QObject(&chart) {
  setObjectName(QLatin1String(kObjectName));
}

ResultPages& ResultPages::of(const frmFinal& chart) {
  auto* pages = chart.findChild<ResultPages*>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly);
  if (!pages) throw std::logic_error("The chart was made without its result pages.");
  return *pages;
}

void ResultPages::ShowViewButtons() {
  // Visibility follows gIsNursePrint for the X-ray, ultrasound and CT View buttons.
  for (const auto* array : {&cmdResultX, &cmdResultU, &cmdCTExit}) (*array)[kView]->setVisible(gIsNursePrint);
}

void ResultPages::ShowPulmonaryPrinting() {
  // A null fraPulmo means the pulmonary page has not been built yet. The setting is read again at
  // each activation, so the change happens on the first activation after it is enabled.
  if (!fraPulmo || !Parameters().EnablePulmoResultPrint()) return;
  cmdPulmo[kView]->show();
  lblHead[11]->hide();
  fraPulmo->hide();
  WidenPulmonaryList();
}

void installResultPages() {
  using Strip = ChartHooks::Strip;
  ChartHooks& hooks = chartHooks();
  // Each builder captures its tab, and BuildRadiologyPage picks that tab's controls.
  for (const int tab : {frmFinal::kXray, frmFinal::kUltrasound, frmFinal::kCT})
    hooks.AddPage(Strip::kResults, tab, [tab](frmFinal& chart) { return pagesOf(chart).BuildRadiologyPage(tab); });
  hooks.AddPage(Strip::kResults, frmFinal::kLaboratory,
                [](frmFinal& chart) { return pagesOf(chart).BuildLaboratoryPage(); });
  hooks.AddPage(Strip::kResults, frmFinal::kHeartStation,
                [](frmFinal& chart) { return pagesOf(chart).BuildHeartStationPage(); });
  for (const int tab : {frmFinal::kPT, frmFinal::kNuclear, frmFinal::kPulmonary, frmFinal::kNeuro})
    hooks.AddPage(Strip::kResults, tab,
                  [tab](frmFinal& chart) { return pagesOf(chart).BuildDepartmentResultPage(tab); });
  hooks.AddPage(Strip::kMain, frmFinal::kClinicalHistory,
                [](frmFinal& chart) { return pagesOf(chart).BuildClinicalHistoryPage(); });
  // Uses findChild rather than pagesOf, so activating a chart whose result pages were never built
  // creates nothing.
  hooks.ChartActivated = [](frmFinal& chart) {
    if (auto* pages = chart.findChild<ResultPages*>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly))
      pages->ShowPulmonaryPrinting();
  };
}
