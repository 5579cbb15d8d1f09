#pragma once

#include <QString>

#include "components/HelperObjects.h"

// The drug object and its stock card.
class clsDrug {
 public:
  // Takes the shared connection's connection string; True when ready.
  bool InitConnect(const QString& connectionString) {
    if (!helperobjects::acceptsConnection(QStringLiteral("clsDrug"), connectionString)) return false;
    connectionString_ = connectionString;
    return true;
  }
  QString connectionString() const { return connectionString_; }

 private:
  QString connectionString_;
};
