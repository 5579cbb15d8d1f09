#pragma once

#include <QString>
#include <array>
#include <functional>

class QWidget;
class frmFinal;

// The parts of the chart that later subsystems build (the orders, the
// request windows, the results). The chart is theirs to plug into, never
// the other way round: each fills its hooks at start-up
// (app/LaterWindows.cpp), and the chart's member of the same name runs the
// hook. An empty hook does nothing, so the chart works before they exist.
struct ChartHooks {
  using Step = std::function<void(frmFinal&)>;

  // The pages later subsystems own. Each builds its page's widgets when a
  // chart is made, and the chart puts the page in its place: a main tab
  // (frmFinal::MainTab) or a sub-tab of the results (frmFinal::ResultTab).
  // A place without one holds an empty page.
  enum class Strip { kMain, kResults };
  using PageBuilder = std::function<QWidget*(frmFinal&)>;
  void AddPage(Strip strip, int tab, PageBuilder build);
  // The builder of a place (empty when none was added).
  const PageBuilder& Page(Strip strip, int tab) const;
  std::array<PageBuilder, 8> mainPages;
  std::array<PageBuilder, 9> resultPages;

  // Orders: re-initialisation of the orders tab, the request-status lists,
  // the pending list alone, the cash-basis switches of the catalogs, the
  // save of the orders, the central-supply door.
  Step Form_Initialize;
  Step Get_CanPenProc;
  Step Reload_PendingRequests;
  Step Set_CashBasisFlags;
  Step cmdSave_Click;
  Step CSR;
  // Run once when the chart loads, before Form_Initialize: connects the
  // orders tab's lists and buttons.
  Step ChartLoaded;
  // The department request gate with the row of the named door of its door
  // table; `pass` opens the door's window. True when it was opened.
  std::function<bool(frmFinal&, const QString& door, const std::function<void()>& pass)> CheckDepartmentRequest;
  // The unsent-orders message: true when the nurse answers YES (send them).
  std::function<bool(frmFinal&)> AskToSendOrders;
  // True when the orders page holds orders not yet sent.
  std::function<bool(const frmFinal&)> HasUnsentOrders;

  // Results and clinical history, one loader per sub-tab. ResultsLoaded
  // and ClinicalHistoryLoaded run once when the chart loads, after
  // ChartLoaded: they connect the result sub-tabs' and the clinical-history
  // tab's controls.
  Step ResultsLoaded;
  Step ClinicalHistoryLoaded;
  Step Load_XrayResults;
  Step Load_UltraResults;
  Step Load_CTResults;
  Step Load_LabResults;
  Step Get_HeartResults;
  Step Get_PTResults;
  Step Get_NuclearResults;
  Step Get_PulmoResults;
  Step Get_NeuroResults;
  Step Load_ClinicalHistory;
  // Run at every activation of the chart, after its own part.
  Step ChartActivated;
  // "View Clinical Summary" on the profile tab: prints the clinical summary.
  Step cmdViewSummary_Click;
  // Run when a chart closes, so that what a later subsystem keeps for the
  // open chart starts afresh with the next one.
  Step ChartClosed;
};

ChartHooks& chartHooks();
