#include "chart/Windows.h"

#include <QLabel>
#include <QPushButton>

#include "chart/frmDoctors.h"
#include "chart/frmFinal.h"
#include "chart/frmFluid.h"
#include "chart/frmHtWt.h"
#include "chart/frmScheduleRequestStatus.h"
#include "core/Globals.h"
#include "patients/frmSearch.h"
#include "ui/WindowRegistry.h"

void registerChartWindows() {
  using ui::registerWindow;
  using ui::Shown;
  // Opened by the patient list's first link, on its current row, the way
  // the nurse opens it.
  registerWindow(QStringLiteral("frmFinal"), Shown::Child,
                 [] { ui::Forms::get<frmSearch>().lblProcedures[0]->click(); });
  registerWindow<frmFluid>(QStringLiteral("frmFluid"), Shown::Modal, [](frmFluid& w) {
    w.lblID->setText(gHospNum);
    w.lblPatient->setText(gPatientName);
  });
  // Opened by the chart's action button, over the chart of the patient
  // list's current row.
  registerWindow(QStringLiteral("frmHtWt"), Shown::Modal, [] {
    ui::Forms::get<frmSearch>().lblProcedures[0]->click();
    if (frmFinal* chart = ui::Forms::find<frmFinal>()) frmHtWt::OpenFromChart(*chart);
  });
  // Opened by the chart's "Show All Doctors", for the chart's patient.
  registerWindow(QStringLiteral("frmDoctors"), Shown::Modal, [] {
    if (frmFinal* chart = ui::Forms::find<frmFinal>()) chart->cmdShowdoctor->click();
  });
  registerWindow<frmScheduleRequestStatus>(QStringLiteral("frmScheduleRequestStatus"), Shown::Modal);
}
