#pragma once

namespace db {
class Connection;
}

// The ICD-10 code search; works on the shared connection it is given.
class ICDCodeSearch {
 public:
  db::Connection* ActiveConnection = nullptr;  // not owned

  // The component's own search and validation dialog (frmICDCodeSearch),
  // shown modally; the caller reads nothing back.
  void ValidateICDCode();
};
