#pragma once

#include <QString>

// Three master-list lookups. Each first tries the typed text with an exact
// statement: one record found is taken at once; none is told to the nurse;
// several open the lookup dialog frmSearcher to choose from. True when a
// record was found or chosen; Code and Description then hold it and keep
// it until the next successful lookup.
class clssearcher {
 public:
  bool SearchAdmissionType(const QString& text);
  bool SearchVessel(const QString& text);
  // A blank text opens the dialog with every hospital.
  bool SearchHospital(const QString& text);

  QString Code() const { return code_; }
  QString Description() const { return description_; }

 private:
  struct Lookup;
  bool Search(const Lookup& lookup, const QString& text);
  bool Choose(const Lookup& lookup, const QString& text);

  QString code_;
  QString description_;
};
