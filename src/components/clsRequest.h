#pragma once

#include "components/HelperObjects.h"

// The request browser: the patient's requests as records. Shutdown
// terminates it before releasing it.
class clsRequest {
 public:
  ~clsRequest() { helperobjects::note(QStringLiteral("release clsRequest")); }
  void Class_Terminate() { helperobjects::note(QStringLiteral("terminate clsRequest")); }
};
