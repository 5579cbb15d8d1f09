#pragma once

#include <QDateTime>
#include <QString>

#include "components/HelperObjects.h"
#include "db/Recordset.h"

namespace db {
class Connection;
}

// The confinement browser: the patient's admissions and out-patient visits.
// Shutdown terminates it before releasing it.
class clsConfinement {
 public:
  ~clsConfinement() { helperobjects::note(QStringLiteral("release clsConfinement")); }
  void Class_Terminate() { helperobjects::note(QStringLiteral("terminate clsConfinement")); }

  // The confinements of the patient of that hospital number admitted up to
  // and including admissionDate (all of them when it is invalid), the
  // newest first, as text: "Admision No.", "Admision Date/Time" and
  // "Discharged Date/Time" ("mm/dd/yyyy hh:mm:ss AM/PM", blank while
  // admitted) and "Room". The maker's browser took the shared connection's
  // connection string and reached the same database; ours reads the shared
  // connection itself. Errors reach the caller.
  db::Recordset GetConfinementPeriod(db::Connection& connection, const QString& hospitalNumber,
                                     const QDateTime& admissionDate);
};
