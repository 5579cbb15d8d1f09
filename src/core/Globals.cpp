#include "core/Globals.h"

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

SharedGlobals::SharedGlobals() = default;
SharedGlobals::~SharedGlobals() = default;
SharedGlobals& SharedGlobals::operator=(SharedGlobals&&) = default;

void resetGlobals() {
  gShared = SharedGlobals();
}
