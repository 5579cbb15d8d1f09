#include "core/Globals.h"

#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "core/clsParameters.h"

SharedGlobals::SharedGlobals() = default;
SharedGlobals::~SharedGlobals() = default;
SharedGlobals& SharedGlobals::operator=(SharedGlobals&&) = default;

void resetGlobals() { gShared = SharedGlobals(); }
