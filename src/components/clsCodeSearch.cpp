#include "components/clsCodeSearch.h"

#include <array>

#include "components/frmCodeSearch.h"
#include "db/Connection.h"

// Every listing answers a search text by code or by name, both from their
// start, without regard to letter case; an empty text lists everything.
const clsCodeSearch::Listing* clsCodeSearch::listing(int kind) {
  static const std::array kListings = {
      Listing{
          kDoctors,
          QStringLiteral("Doctors"),
          QStringLiteral("SELECT DoctorID AS Code, LastName, FirstName, MiddleName, "
                         "TRIM(IFNULL(LastName, '') || ', ' || IFNULL(FirstName, '') || ' ' || IFNULL(MiddleName, '')) "
                         "AS DoctorName, Specialization "
                         "FROM BUILD_FILE..tbCoDoctor WHERE IFNULL(Status, 'A') = 'A' "
                         "AND (DoctorID LIKE ?1 || '%' OR LastName LIKE ?1 || '%' OR FirstName LIKE ?1 || '%' "
                         "OR (LastName || ', ' || IFNULL(FirstName, '')) LIKE ?1 || '%') "
                         "ORDER BY LastName, FirstName, DoctorID"),
          {{QStringLiteral("Code"), QStringLiteral("Code"), 900},
           {QStringLiteral("DoctorName"), QStringLiteral("Doctor"), 3600},
           {QStringLiteral("Specialization"), QStringLiteral("Specialization"), 3000}},
          &TakeDoctor},
      Listing{
          kCompanies,
          QStringLiteral("Companies"),
          QStringLiteral("SELECT AccountNum AS Code, Company AS CompanyName FROM BUILD_FILE..tbCoCompany "
                         "WHERE IFNULL(Status, 'A') = 'A' AND (AccountNum LIKE ?1 || '%' OR Company LIKE ?1 || '%') "
                         "ORDER BY Company, AccountNum"),
          {{QStringLiteral("Code"), QStringLiteral("Account No."), 1200},
           {QStringLiteral("CompanyName"), QStringLiteral("Company"), 5000}},
          &TakeCompany},
      Listing{kDiets,
              QStringLiteral("Diets"),
              QStringLiteral("SELECT DietID AS Code, Diet, Remarks FROM BUILD_FILE..tbCoDiet "
                             "WHERE DietID LIKE ?1 || '%' OR Diet LIKE ?1 || '%' ORDER BY Diet, DietID"),
              {{QStringLiteral("Code"), QStringLiteral("Code"), 900},
               {QStringLiteral("Diet"), QStringLiteral("Diet"), 3000},
               {QStringLiteral("Remarks"), QStringLiteral("Remarks"), 4000}},
              &TakeDiet},
  };
  for (const Listing& l : kListings)
    if (l.kind == kind) return &l;
  return nullptr;
}

void clsCodeSearch::TakeDoctor(clsCodeSearch& self, const db::Recordset& rs, int row) {
  self.doctor_ = {rs.at(row, QStringLiteral("Code")).toString(), rs.at(row, QStringLiteral("LastName")).toString(),
                  rs.at(row, QStringLiteral("FirstName")).toString(),
                  rs.at(row, QStringLiteral("MiddleName")).toString()};
}

void clsCodeSearch::TakeCompany(clsCodeSearch& self, const db::Recordset& rs, int row) {
  self.company_ = {rs.at(row, QStringLiteral("Code")).toString(), rs.at(row, QStringLiteral("CompanyName")).toString()};
}

void clsCodeSearch::TakeDiet(clsCodeSearch& self, const db::Recordset& rs, int row) {
  self.diet_ = {rs.at(row, QStringLiteral("Code")).toString(), rs.at(row, QStringLiteral("Diet")).toString(),
                rs.at(row, QStringLiteral("Remarks")).toString()};
}

void clsCodeSearch::Initialize_Classes() {
  doctor_ = {};
  company_ = {};
  diet_ = {};
}

db::Connection& clsCodeSearch::connection() const {
  if (!Connection) throw db::Error(QStringLiteral("The code search component has no connection."));
  return *Connection;
}

db::Recordset clsCodeSearch::Run(const Listing& listing, const QString& searchText) const {
  return connection().query(listing.statement, {searchText.trimmed()});
}

bool clsCodeSearch::SearchListing(const QString& searchText, int kind) {
  const Listing* l = listing(kind);
  if (!l) throw db::Error(QStringLiteral("The code search has no listing %1.").arg(kind));
  const db::Recordset rows = Run(*l, searchText);
  if (rows.empty()) return false;

  if (SearchMode) {
    const QString code = searchText.trimmed();
    int exact = -1;
    for (int r = 0; r < rows.RecordCount(); ++r)
      if (!code.isEmpty() && rows.at(r, QStringLiteral("Code")).toString().compare(code, Qt::CaseInsensitive) == 0)
        exact = exact < 0 ? r : -2;
    if (exact >= 0) {
      l->take(*this, rows, exact);
      return true;
    }
  }

  const Listing listingCopy = *l;
  const std::optional<frmCodeSearch::Pick> pick = frmCodeSearch::ask(
      l->caption, l->columns, [this, listingCopy](const QString& text) { return Run(listingCopy, text); }, searchText,
      rows);
  if (!pick) return false;
  l->take(*this, pick->records, pick->row);
  return true;
}
