#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// A package item's dosage, which the charge row it becomes carries.
void addPackageItemDosage(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE BUILD_FILE.tbCoADmPackageItems ADD COLUMN DosageID TEXT COLLATE NOCASE;
)sql"));
}

}  // namespace hospitaldb
