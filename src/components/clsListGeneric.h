#pragma once

#include "components/HelperObjects.h"
#include "components/ItemPicker.h"

// The picker of drugs by generic name (hospitals that order by generic).
class clsListGeneric : public ItemPicker {
 public:
  bool InitConnection(const QString& connectionString) override {
    if (!helperobjects::acceptsConnection(QStringLiteral("clsListGeneric"), connectionString)) return false;
    connectionString_ = connectionString;
    return true;
  }
};
