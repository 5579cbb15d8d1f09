#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The chart's radiology lists: each is an admission's results of one
// department, found through an index on the admission (the tables keep the
// whole hospital's history). The ultrasound result is shown with the form
// its exam is written on (FormType of the ultrasound exam master).
void addRadiologyResultLists(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE BUILD_FILE.tbCoUltraExam ADD COLUMN FormType TEXT;
CREATE INDEX RADIOLOGY.ixXRResultIdNum ON tbXRResult(IdNum);
CREATE INDEX RADIOLOGY.ixUlResultIdNum ON tbUlResult(IdNum);
CREATE INDEX RADIOLOGY.ixCTResultIdNum ON tbCTResult(IdNum);
)sql"));
}

}  // namespace hospitaldb
