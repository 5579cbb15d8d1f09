#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The laboratory results by section, exam and day: each result line names
// the laboratory's code of its exam (what the chart's graph of an exam
// asks for), and the sections have their names, which the ward's lists
// show and colour by.
void addLabTabularTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE LABORATORY.tbLabResult ADD COLUMN LabExamID TEXT COLLATE NOCASE;

CREATE TABLE BUILD_FILE.tbCoLabSection (
  SectionCode TEXT PRIMARY KEY COLLATE NOCASE,
  SectionName TEXT
);
)sql"));
}

}  // namespace hospitaldb
