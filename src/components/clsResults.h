#pragma once

#include "components/HelperObjects.h"

// The results browser: the patient's results as records. Shutdown
// terminates it before releasing it.
class clsResults {
 public:
  ~clsResults() { helperobjects::note(QStringLiteral("release clsResults")); }
  void Class_Terminate() { helperobjects::note(QStringLiteral("terminate clsResults")); }
};
