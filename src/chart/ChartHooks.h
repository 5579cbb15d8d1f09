#pragma once

#include <QString>
#include <functional>

class frmFinal;

// The parts of the chart that later subsystems build (the orders, the
// request windows, the results). The chart is theirs to plug into, never
// the other way round: each fills its hooks at start-up
// (app/LaterWindows.cpp), and the chart's member of the same name runs the
// hook. An empty hook does nothing, so the chart works before they exist.
struct ChartHooks {
  using Step = std::function<void(frmFinal&)>;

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
  // "View Clinical Summary" on the profile tab: prints the clinical summary.
  Step cmdViewSummary_Click;
  // Run when a chart closes, so that what a later subsystem keeps for the
  // open chart starts afresh with the next one.
  Step ChartClosed;
};

ChartHooks& chartHooks();
