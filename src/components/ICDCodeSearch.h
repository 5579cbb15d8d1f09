#pragma once

namespace db {
class Connection;
}

// The ICD-10 code search; works on the shared connection it is given.
class ICDCodeSearch {
 public:
  db::Connection* ActiveConnection = nullptr;  // not owned
};
