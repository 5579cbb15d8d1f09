#pragma once

#include <QString>

#include "components/HelperObjects.h"

// The list of the patient's charge slips.
class clsChargeSlip {
 public:
  // Takes the shared connection's connection string; True when ready.
  bool InitConnection(const QString& connectionString) {
    if (!helperobjects::acceptsConnection(QStringLiteral("clsChargeSlip"), connectionString)) return false;
    connectionString_ = connectionString;
    return true;
  }
  QString connectionString() const { return connectionString_; }

 private:
  QString connectionString_;
};
