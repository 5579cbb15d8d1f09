#pragma once

#include <QString>

namespace db {
class Connection;
}

// What the last ICD-10 search was asked and found.
class clsICDInfo {
 public:
  bool isphilhealth = false;  // the active case rates count as codes too
  QString ICDCode;            // the code chosen; kept until the next search
};

// The ICD-10 code search; works on the shared connection it is given.
class ICDCodeSearch {
 public:
  db::Connection* ActiveConnection = nullptr;  // not owned
  clsICDInfo clsICD;

  // The search opened with no keyword (the chart's F10); the caller reads
  // nothing back.
  void ValidateICDCode();
  // A code typed whole is checked; any other text (an empty one too) opens
  // the search with it as the keyword. True when a code was chosen, which
  // clsICD.ICDCode then holds as the code tables spell it. The kind is
  // the list searched; "Diagnosis" is the only one.
  bool ValidateICDCode(const QString& text, const QString& kind);
};
