#include "chart/Windows.h"

#include <QLabel>
#include <QPushButton>

#include "chart/frmFinal.h"
#include "chart/frmFluid.h"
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
  registerWindow<frmScheduleRequestStatus>(QStringLiteral("frmScheduleRequestStatus"), Shown::Modal);
}
