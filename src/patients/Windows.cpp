#include "patients/Windows.h"

#include "core/Globals.h"
#include "patients/PatientRecordCommands.h"
#include "patients/frmChart.h"
#include "patients/frmCheckData.h"
#include "patients/frmInfo.h"
#include "patients/frmNewBornEntry.h"
#include "patients/frmNewBornRequests.h"
#include "patients/frmPatientIndex.h"
#include "patients/frmPostDiet.h"
#include "patients/frmPrecautions.h"
#include "patients/frmSearch.h"
#include "patients/frmSearchCurrentPatients.h"
#include "patients/frmSettings.h"
#include "patients/frmXray.h"
#include "ui/WindowRegistry.h"

void registerPatientWindows() {
  using ui::registerWindow;
  using ui::Shown;
  registerWindow<frmSearch>(QStringLiteral("frmSearch"), Shown::Child);
  registerWindow<frmInfo>(QStringLiteral("frmInfo"));
  registerWindow<frmPatientIndex>(QStringLiteral("frmPatientIndex"));
  registerWindow<frmSettings>(QStringLiteral("frmSettings"));
  registerWindow(QStringLiteral("frmXray"), Shown::Modal, [] { ShowXrayInquiry(); });
  // The chart's windows work on the admission of the open chart; open it first.
  registerWindow<frmPrecautions>(QStringLiteral("frmPrecautions"));
  registerWindow<frmPostDiet>(QStringLiteral("frmPostDiet"));
  registerWindow<frmCheckData>(QStringLiteral("frmCheckData"));
  registerWindow<frmNewBornEntry>(QStringLiteral("frmNewBornEntry"));
  // The mother search of the newborn entry, for the current patient's surname.
  registerWindow<frmSearchCurrentPatients>(
      QStringLiteral("frmSearchCurrentPatients"), Shown::Modal,
      [](frmSearchCurrentPatients& w) { w.setSearchKey(gPatientName.section(QLatin1Char(','), 0, 0).trimmed()); });
  registerWindow<frmNewBornRequests>(QStringLiteral("frmNewBornRequests"));
  // No command opens it; it is shown as the chart it lays out would be.
  registerWindow<frmChart>(QStringLiteral("frmChart"), Shown::Child);
}
