#pragma once

#include <QString>

namespace db {
class Connection;
}

// The PhilHealth claim form 4 component, handed out by the current user's
// class holder (QORVANClasses.clsCF4). The caller sets the admission and the
// texts of the entry, then calls ShowEntry.
class clsCF4 {
 public:
  db::Connection* ActiveConnection = nullptr;  // not owned

  QString IdNum;
  QString StationID;
  QString Title;
  bool ShowPrint = false;
  QString HospitalName;
  QString HospitalAddress;
  QString ReportPath;
  QString EmployeeCode;

  // Shows the claim form 4 entry of the admission modally (frmCF4Entry,
  // captioned with Title); returns when it is closed.
  void ShowEntry();
  // True when the admission (IdNum) meets the claim form 4 requirements;
  // otherwise the component names what is still missing in its own box
  // and answers False. A failed read throws.
  bool ValidateRequirements();
};
