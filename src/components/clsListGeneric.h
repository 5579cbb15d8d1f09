#pragma once

#include "components/HelperObjects.h"
#include "components/ItemPicker.h"
#include "db/Recordset.h"

// The picker of drugs by generic name (hospitals that order by generic):
// the generic names with their classification.
class clsListGeneric : public ItemPicker {
 public:
  bool InitConnection(const QString& connectionString) override {
    if (!helperobjects::acceptsConnection(QStringLiteral("clsListGeneric"), connectionString)) return false;
    connectionString_ = connectionString;
    return true;
  }
  // The inventory changes nothing: a generic name is the hospital's.
  QString ShowList(const QString& typed, bool unused = false, const QString& inventory = QString()) override;

  // The rows the picker lists for the typed text (trimmed): Code,
  // GenericName, ClassificationName.
  static db::Recordset Generics(db::Connection& conn, const QString& typed);
};
