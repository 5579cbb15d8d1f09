#pragma once

#include "components/HelperObjects.h"

// The confinement browser: the patient's earlier admissions. Shutdown
// terminates it before releasing it.
class clsConfinement {
 public:
  ~clsConfinement() { helperobjects::note(QStringLiteral("release clsConfinement")); }
  void Class_Terminate() { helperobjects::note(QStringLiteral("terminate clsConfinement")); }
};
