#pragma once

#include "components/HelperObjects.h"

// The confinement-results browser: results of an earlier admission. Shutdown
// terminates it before releasing it.
class clsConfinementResults {
 public:
  ~clsConfinementResults() { helperobjects::note(QStringLiteral("release clsConfinementResults")); }
  void Class_Terminate() { helperobjects::note(QStringLiteral("terminate clsConfinementResults")); }
};
