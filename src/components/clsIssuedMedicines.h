#pragma once

#include <QString>

#include "components/HelperObjects.h"

// The list of medicines issued to the patient.
class clsIssuedMedicines {
 public:
  // Takes the shared connection's connection string; True when ready.
  bool InitConnection(const QString& connectionString) {
    if (!helperobjects::acceptsConnection(QStringLiteral("clsIssuedMedicines"), connectionString)) return false;
    connectionString_ = connectionString;
    return true;
  }
  QString connectionString() const { return connectionString_; }

 private:
  QString connectionString_;
};
