#pragma once

#include <QString>

#include "components/HelperObjects.h"
#include "db/Recordset.h"

namespace db {
class Connection;
}

// The results browser: the patient's results as records. Shutdown
// terminates it before releasing it.
class clsResults {
 public:
  ~clsResults() { helperobjects::note(QStringLiteral("release clsResults")); }
  void Class_Terminate() { helperobjects::note(QStringLiteral("terminate clsResults")); }

  // The admission's results of one kind: "1" X-ray, "2" ultrasound, "3" CT,
  // each examination of the radiology department's result table in the
  // order it was done, with the columns "TRANS. NO", "EXAM. NAME", "TRANS.
  // DATE", "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName"
  // (the reading doctor) and "Interpretation" (as its reader sees it, the
  // stored rich text turned to text). An examination not yet read has no
  // result date, doctor or interpretation. The maker's component opened a
  // connection of its own from the shared connection's text; ours reads
  // through the shared connection it is handed. Kind "4" gives the
  // verified laboratory results, one row per result line in the order they
  // came: RequestNum, Resultdate, LabExamID, LabExam, SectionName and
  // Reference (the charge slip). A kind it does not know
  // throws db::Error; so do database errors.
  db::Recordset GetResults(db::Connection& conn, const QString& idNum, const QString& kind);
};
