#pragma once

#include "components/HelperObjects.h"
#include "components/ItemPicker.h"

// The picker of drugs or supplies by brand name.
class clsListDrugs : public ItemPicker {
 public:
  bool InitConnection(const QString& connectionString) override {
    if (!helperobjects::acceptsConnection(QStringLiteral("clsListDrugs"), connectionString)) return false;
    connectionString_ = connectionString;
    return true;
  }
};
