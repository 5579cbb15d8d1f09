#include "core/Globals.h"

#include <vector>

#include "components/ICDCodeSearch.h"
#include "components/ItemPicker.h"
#include "components/KeyPress.h"
#include "components/Labresultviewer.h"
#include "components/Patient.h"
#include "components/clsChargeSlip.h"
#include "components/clsCodeSearch.h"
#include "components/clsConfinement.h"
#include "components/clsConfinementResults.h"
#include "components/clsCurrentuser.h"
#include "components/clsDrug.h"
#include "components/clsIssuedMedicines.h"
#include "components/clsListDrugs.h"
#include "components/clsPatientSearch.h"
#include "components/clsRequest.h"
#include "components/clsResults.h"
#include "core/clsParameters.h"

NURSERY_SESSION_GLOBALS(NURSERY_DEFINE_GLOBAL)
NURSERY_COMPONENT_GLOBALS(NURSERY_DEFINE_GLOBAL)
NURSERY_HOSPITAL_SETTINGS(NURSERY_DEFINE_GLOBAL)
NURSERY_WARD_SETTINGS(NURSERY_DEFINE_GLOBAL)
NURSERY_STATION_SETUP_GLOBALS(NURSERY_DEFINE_GLOBAL)
NURSERY_CURRENT_PATIENT(NURSERY_DEFINE_GLOBAL)
NURSERY_PATIENT_LIST_GLOBALS(NURSERY_DEFINE_GLOBAL)
NURSERY_OPEN_CHART_GLOBALS(NURSERY_DEFINE_GLOBAL)
NURSERY_REPORT_GLOBALS(NURSERY_DEFINE_GLOBAL)
NURSERY_WINDOW_GLOBALS(NURSERY_DEFINE_GLOBAL)

namespace {

// A function-local list, so that registrations made while the program's
// statics are constructed find it in place.
std::vector<void (*)()>& subsystemResets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

globals::ResetRegistration::ResetRegistration(void (*reset)()) {
  subsystemResets().push_back(reset);
}

void resetGlobals() {
  // The subsystems' own variables first: they build on the shared ones,
  // never the reverse.
  for (auto reset = subsystemResets().rbegin(); reset != subsystemResets().rend(); ++reset) (*reset)();
  // The signed-in user goes first and the components after it, as they
  // always have.
  NURSERY_SESSION_GLOBALS(NURSERY_RESET_GLOBAL)
  NURSERY_COMPONENT_GLOBALS(NURSERY_RESET_GLOBAL)
  NURSERY_HOSPITAL_SETTINGS(NURSERY_RESET_GLOBAL)
  NURSERY_WARD_SETTINGS(NURSERY_RESET_GLOBAL)
  NURSERY_STATION_SETUP_GLOBALS(NURSERY_RESET_GLOBAL)
  NURSERY_CURRENT_PATIENT(NURSERY_RESET_GLOBAL)
  NURSERY_PATIENT_LIST_GLOBALS(NURSERY_RESET_GLOBAL)
  NURSERY_OPEN_CHART_GLOBALS(NURSERY_RESET_GLOBAL)
  NURSERY_REPORT_GLOBALS(NURSERY_RESET_GLOBAL)
  NURSERY_WINDOW_GLOBALS(NURSERY_RESET_GLOBAL)
}
