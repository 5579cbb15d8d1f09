#pragma once

#include <QString>

#include "db/Recordset.h"

namespace db {
class Connection;
}

// The laboratory result viewer: shows the exams of a patient's open result
// set. The caller sets the connection, the patient and the result set, then
// calls Show_Results.
class Labresultviewer {
 public:
  db::Connection* sqlConnection = nullptr;  // not owned
  QString HospitalNumber;
  QString IDNumber;
  QString RoomNumber;
  db::Recordset Recordset;

  // Shows the result set modally (frmLabResultViewer); returns when closed.
  void Show_Results();
};
