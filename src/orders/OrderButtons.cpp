/*
 * Handles the orders page's Save, Delete, View and pending-request buttons, which
 * ConnectOrderButtons wires to the chart. cmdSave_Click runs a chain of refusals (closed account,
 * discharge notice, empty grid, blank admitting diagnosis at one site, a moved patient), then asks
 * for user validation until it succeeds or the nurse gives up, asks for the requesting doctor and
 * hands the orders to Save_Requests. A successful save, an abandoned one or a moved patient all
 * end in startAfresh; a failed save keeps the orders. SaveButtonBack re-enables Save on every way
 * out.
 */
#include "orders/OrderButtons.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "chart/RequestStatusPage.h"
#include "chart/frmFinal.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "hospitaldb/Codes.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/RequestDialogs.h"
#include "orders/SaveRequests.h"
#include "orders/modOrderQueries.h"
#include "orders/modOrders.h"
#include "patients/modPatientStatus.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowRegistry.h"

namespace {

// The exam pickers the save closes; they come back with fresh lists when
// the tab is initialised again. One not loaded (or not yet made) is passed
// over.
void unloadExamPickers() {
  // WindowRegistry::loaded gives null for a picker that is not loaded, which is then skipped.
  for (const char* name : {"frmPTFile", "frmCTfile", "frmRTfile", "frmAudio", "frmNuclear"})
    if (QWidget* picker = ui::WindowRegistry::loaded(QLatin1String(name))) ui::Forms::unload(picker);
}

// The orders are dropped: the lists reloaded, the pickers closed, the tab
// initialised again.
void startAfresh(frmFinal& chart, bool reloadLists) {
  // Only the moved-patient path passes false, keeping the lists as they are.
  if (reloadLists) chart.Get_CanPenProc();
  unloadExamPickers();
  chart.Form_Initialize();
}

// An admission without a history row has no diagnosis either: it is
// refused as blank.
bool blankAdmittingDiagnosis(const QString& idNum) {
  const std::optional<QString> diagnosis = GetAdmittingDiagnosis(idNum);
  // An empty optional means no history row; both it and an empty text count as blank.
  return !diagnosis || diagnosis->isEmpty();
}

// Save is enabled again however the save ends, an error included.
class SaveButtonBack {
 public:
  explicit SaveButtonBack(QPushButton* button) : button_(button) {}
  ~SaveButtonBack() {
    if (button_) button_->setEnabled(true);
  }
  SaveButtonBack(const SaveButtonBack&) = delete;
  SaveButtonBack& operator=(const SaveButtonBack&) = delete;

 private:
  // A QPointer turns null if the button is destroyed first, so the destructor then touches
  // nothing.
  QPointer<QPushButton> button_;
};

}  // namespace

void cmdSave_Click(frmFinal& chart) {
  OrdersPage& page = OrdersPage::of(chart);
  const QString idNum = chart.AdmissionNumber();
  chart.UseChartPatient();
  if (IsAccountClosed()) return;
  // This refusal applies only while the global flag is set.
  if (gNoRequestingAfterFinalNotice && HasDischargeNotice(idNum)) {
    ui::MessageBox::show(QStringLiteral("Final discharge order was already sent for ") + chart.Header().patientName +
                             QStringLiteral("."),
                         ui::Buttons::OKOnly, ui::Icon::Critical, QStringLiteral("Notification"));
    return;
  }
  if (OrdersGrid(*page.mshflexOrders).IsEmpty()) {
    ui::MessageBox::show(QStringLiteral("No data to save."), ui::Buttons::OKOnly, ui::Icon::Information,
                         QStringLiteral("Notification"));
    return;
  }
  if (gClientName == QLatin1String(codes::site::kYELD) && blankAdmittingDiagnosis(idNum)) {
    ui::MessageBox::show(QStringLiteral("Can't save request with a blank admitting diagnosis."), ui::Buttons::OKOnly,
                         ui::Icon::Critical, QStringLiteral("Information"));
    return;
  }
  Check_PatientRoom(chart);
  // page.PatientMoved is read right after Check_PatientRoom; when set, the orders are dropped
  // without reloading the lists.
  if (page.PatientMoved) {
    startAfresh(chart, false);
    return;
  }
  std::optional<Validation> user;
  // Each failed validation asks the nurse again: Yes repeats the validation, any other answer
  // drops the orders.
  while (!(user = frmTransaction_UserValidation::ask())) {
    if (ui::MessageBox::show(QStringLiteral("Entered request(s) will not be save! ") + QStringLiteral("\r\n") +
                                 QStringLiteral("Do you want to save and send the request(s)?"),
                             ui::Buttons::YesNo, ui::Icon::Information,
                             QStringLiteral("Confirmation")) != ui::Answer::Yes) {
      // This exit also re-enables Save as it returns.
      SaveButtonBack back(page.cmdSave);
      startAfresh(chart, true);
      return;
    }
  }
  // Made before Save is disabled, so an exception from AskRequestingDoctor or Save_Requests still
  // enables it again.
  SaveButtonBack back(page.cmdSave);
  // Disabled while the save runs so that the same orders cannot be submitted twice.
  page.cmdSave->setEnabled(false);
  const RequestingDoctor doctor = AskRequestingDoctor();
  // A save that rolled back has told the nurse why; her orders stay for
  // another try.
  if (!Save_Requests(chart, user->userId, doctor)) return;
  startAfresh(chart, true);
}

void cmdDelete_Click(frmFinal& chart) {
  // Delete does exactly what a double-click on the orders grid does.
  mshflexOrders_DblClick(chart);
}

void cmdView_Click(frmFinal& chart, int index) {
  // Only index 0 reloads the lists; any other index does nothing.
  if (index == 0) chart.Get_CanPenProc();
}

void imgPendingRequest_Click(frmFinal& chart, int index) {
  Q_UNUSED(chart);
  const bool thisStation = index == 0;
  // Index 0 passes this station's ID; any other index passes an empty string for all stations.
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\List_Of_All_PendingRequest_ByAll_Station.Rpt"),
             {thisStation ? gStationID : QString()});
  ShowReport(false,
             thisStation ? QStringLiteral("List of All Pending Requests By Station")
                         : QStringLiteral("List of All Pending Requests By All Station"),
             false, false);
}

void ConnectOrderButtons(frmFinal& chart) {
  RequestStatusPage& status = chart.RequestStatus();
  ui::connectGuarded(OrdersPage::of(chart).cmdSave, &QPushButton::clicked, &chart, [&chart] { chart.cmdSave_Click(); });
  ui::connectGuarded(status.cmdView[0], &QPushButton::clicked, &chart, [&chart] { cmdView_Click(chart, 0); });
  // The index is captured by value, so each icon's handler gets its own index.
  for (int i = 0; i < int(status.imgPendingRequest.size()); ++i)
    ui::connectGuarded(status.imgPendingRequest[i], &QToolButton::clicked, &chart,
                       [&chart, i] { imgPendingRequest_Click(chart, i); });
}
