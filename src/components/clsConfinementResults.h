#pragma once

#include <QString>

#include "components/HelperObjects.h"
#include "db/Recordset.h"

namespace db {
class Connection;
}

// The confinement-results browser: what one admission or visit was given and
// what the radiology department read for it. Shutdown terminates it before
// releasing it.
class clsConfinementResults {
 public:
  ~clsConfinementResults() { helperobjects::note(QStringLiteral("release clsConfinementResults")); }
  void Class_Terminate() { helperobjects::note(QStringLiteral("terminate clsConfinementResults")); }

  // The kinds of records, as the type text of GetConfinementResults.
  static constexpr const char* kMedications = "1";
  static constexpr const char* kXray = "2";
  static constexpr const char* kUltrasound = "3";
  static constexpr const char* kCTScan = "4";

  // The records of one kind for the admission number, oldest first:
  //  medications: "TransDate" ("mm/dd/yyyy", NULL when the charge has no
  //  date), "Drug Name", "Dosage", "Quantity" (as stored, NULL kept) - the
  //  charges of the departments whose stock is a pharmacy's;
  //  readings: "Examination", "Exam. Date" ("mm/dd/yyyy hh:mm AM/PM"),
  //  "Interpretation" - the examinations the department has read.
  // Another type gives no records. As clsConfinement, it reads the shared
  // connection itself. Errors reach the caller.
  db::Recordset GetConfinementResults(db::Connection& connection, const QString& admissionNumber, const QString& type);
};
