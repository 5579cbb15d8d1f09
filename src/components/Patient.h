#pragma once

#include <QString>

#include "components/HelperObjects.h"

// The patient information component (the patient's master record).
class Patient {
 public:
  // Takes the shared connection's connection string; True when ready.
  bool InitConnect(const QString& connectionString) {
    if (!helperobjects::acceptsConnection(QStringLiteral("Patient"), connectionString)) return false;
    connectionString_ = connectionString;
    return true;
  }
  QString connectionString() const { return connectionString_; }

 private:
  QString connectionString_;
};
