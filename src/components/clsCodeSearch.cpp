/*
 * Looks up one master-file listing by its number, runs its statement on the shared connection and
 * fills the record that belongs to that listing. The listings sit in a static table; each exam
 * listing is built by ExamListing on one common statement pattern. SearchListing trims the text,
 * runs the listing's statement, and either takes an exact code match directly (SearchMode) or
 * hands the first rows and a re-query callback to frmCodeSearch. A take function copies the chosen
 * row into the matching member record, and exam records go into a map keyed by kind. Records
 * persist until the next pick of the same kind or until Initialize_Classes.
 */
#include "components/clsCodeSearch.h"

#include <array>
#include <stdexcept>
#include <string>

#include "components/frmCodeSearch.h"
#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"

// Every listing answers a search text by code or by name, both from their
// start, without regard to letter case; an empty text lists everything.
// The text is matched as typed: % and _ in it are no wildcards.
const clsCodeSearch::Listing* clsCodeSearch::listing(int kind) {
  using hospitaldb::sql::startsWith;
  // Every statement binds ?1, and Run always passes the trimmed search text in its place.
  const QString key = QStringLiteral("?1");
  // A function-local static, built on the first call only, so the returned pointers stay valid
  // until exit. Doctors, companies and the exams list only rows whose Status is 'A' or null;
  // diets, stations and dosages list every row. Only the other-revenues row sets bySection, so
  // only it binds ?2.
  static const std::array kListings = {
      Listing{
          kDoctors,
          QStringLiteral("Doctors"),
          QStringLiteral("SELECT DoctorID AS Code, LastName, FirstName, MiddleName, "
                         "TRIM(IFNULL(LastName, '') || ', ' || IFNULL(FirstName, '') || ' ' || IFNULL(MiddleName, '')) "
                         "AS DoctorName, Specialization "
                         "FROM BUILD_FILE..tbCoDoctor WHERE IFNULL(Status, 'A') = 'A' AND (") +
              startsWith(QStringLiteral("DoctorID"), key) + QStringLiteral(" OR ") +
              startsWith(QStringLiteral("LastName"), key) + QStringLiteral(" OR ") +
              startsWith(QStringLiteral("FirstName"), key) + QStringLiteral(" OR ") +
              startsWith(QStringLiteral("(LastName || ', ' || IFNULL(FirstName, ''))"), key) +
              QStringLiteral(") ORDER BY LastName, FirstName, DoctorID"),
          {{QStringLiteral("Code"), QStringLiteral("Code"), 900},
           {QStringLiteral("DoctorName"), QStringLiteral("Doctor"), 3600},
           {QStringLiteral("Specialization"), QStringLiteral("Specialization"), 3000}},
          &TakeDoctor},
      Listing{kCompanies,
              QStringLiteral("Companies"),
              QStringLiteral("SELECT AccountNum AS Code, Company AS CompanyName FROM BUILD_FILE..tbCoCompany "
                             "WHERE IFNULL(Status, 'A') = 'A' AND (") +
                  startsWith(QStringLiteral("AccountNum"), key) + QStringLiteral(" OR ") +
                  startsWith(QStringLiteral("Company"), key) + QStringLiteral(") ORDER BY Company, AccountNum"),
              {{QStringLiteral("Code"), QStringLiteral("Account No."), 1200},
               {QStringLiteral("CompanyName"), QStringLiteral("Company"), 5000}},
              &TakeCompany},
      Listing{kDiets,
              QStringLiteral("Diets"),
              QStringLiteral("SELECT DietID AS Code, Diet, Remarks FROM BUILD_FILE..tbCoDiet WHERE ") +
                  startsWith(QStringLiteral("DietID"), key) + QStringLiteral(" OR ") +
                  startsWith(QStringLiteral("Diet"), key) + QStringLiteral(" ORDER BY Diet, DietID"),
              {{QStringLiteral("Code"), QStringLiteral("Code"), 900},
               {QStringLiteral("Diet"), QStringLiteral("Diet"), 3000},
               {QStringLiteral("Remarks"), QStringLiteral("Remarks"), 4000}},
              &TakeDiet},
      Listing{kStations,
              QStringLiteral("Stations"),
              QStringLiteral("SELECT StationID AS Code, Station FROM BUILD_FILE..tbCoStation WHERE ") +
                  startsWith(QStringLiteral("StationID"), key) + QStringLiteral(" OR ") +
                  startsWith(QStringLiteral("Station"), key) + QStringLiteral(" ORDER BY Station, StationID"),
              {{QStringLiteral("Code"), QStringLiteral("Code"), 900},
               {QStringLiteral("Station"), QStringLiteral("Station"), 4000}},
              &TakeStation},
      Listing{kDosages,
              QStringLiteral("Dosages"),
              QStringLiteral("SELECT DosageID AS Code, Dosage, Frequency FROM BUILD_FILE..tbCoDosage WHERE ") +
                  startsWith(QStringLiteral("DosageID"), key) + QStringLiteral(" OR ") +
                  startsWith(QStringLiteral("Dosage"), key) + QStringLiteral(" ORDER BY Dosage, DosageID"),
              {{QStringLiteral("Code"), QStringLiteral("Code"), 900},
               {QStringLiteral("Dosage"), QStringLiteral("Dosage"), 3000},
               {QStringLiteral("Frequency"), QStringLiteral("Doses"), 900}},
              &TakeDosage},
      Listing{kOtherRevenues,
              QStringLiteral("Other Revenues"),
              QStringLiteral("SELECT OtherRevenueID AS Code, OtherRevenue, RateA, RateB, RateC, RateD, RateE, RateF, "
                             "RateG, RateH, FixRate FROM BUILD_FILE..TBCOOTHERREVENUE WHERE ") +
                  hospitaldb::sql::sameKey(QStringLiteral("RevenueID"), QStringLiteral("?2")) +
                  QStringLiteral(" AND (") + startsWith(QStringLiteral("OtherRevenueID"), key) +
                  QStringLiteral(" OR ") + startsWith(QStringLiteral("OtherRevenue"), key) +
                  QStringLiteral(") ORDER BY OtherRevenue, OtherRevenueID"),
              {{QStringLiteral("Code"), QStringLiteral("Code"), 900},
               {QStringLiteral("OtherRevenue"), QStringLiteral("Description"), 4500}},
              &TakeOtherRevenue,
              true},
      ExamListing(kXrayExams, "X-Ray Examinations", "tbCoXrayExam", "XrayExamID", false),
      ExamListing(kLabExams, "Laboratory Examinations", "tbCoLabExam", "LabExamID", true),
      ExamListing(kUltrasoundExams, "Ultrasound Examinations", "tbCoUltraExam", "UltraExamID", false),
      ExamListing(kHSExams, "Heart Station Examinations", "tbCoHSExam", "HSExamID", false),
      ExamListing(kPTExams, "Physical Therapy Examinations", "tbCoPTExam", "PTExamID", false),
      ExamListing(kRTSExams, "Pulmonary Examinations", "tbCoRTSExam", "RTSExamID", false),
      ExamListing(kNuclearExams, "Nuclear Medicine Examinations", "tbCoNucExam", "NucExamID", false),
      ExamListing(kCTExams, "CT Scan Examinations", "tbCoCTExam", "CTExamID", false),
  };
  // A linear scan over the fourteen rows; the kinds in the table are distinct, so at most one row
  // matches.
  for (const Listing& l : kListings)
    if (l.kind == kind) return &l;
  // For a number outside the table, such as 2, SearchListing turns this into a db::Error.
  return nullptr;
}

// A department's active exams by code or name; the laboratory's with
// their section.
clsCodeSearch::Listing clsCodeSearch::ExamListing(int kind, const char* caption, const char* table, const char* key,
                                                  bool laboratory) {
  using hospitaldb::sql::startsWith;
  // The key column serves as Code, as a search field and as the final sort key.
  const QString code = QLatin1String(key);
  // With laboratory set, %2 becomes "SectionCode AS LabSectionID, ", which gives "... Description,
  // SectionCode AS LabSectionID, RateA ..."; otherwise it is empty and the text reads
  // "Description, RateA".
  const QString statement =
      QStringLiteral(
          "SELECT %1 AS Code, Description, %2RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, FixRate "
          "FROM BUILD_FILE..%3 WHERE IFNULL(Status, 'A') = 'A' AND (")
          .arg(code, laboratory ? QStringLiteral("SectionCode AS LabSectionID, ") : QString(), QLatin1String(table)) +
      startsWith(code, QStringLiteral("?1")) + QStringLiteral(" OR ") +
      startsWith(QStringLiteral("Description"), QStringLiteral("?1")) + QStringLiteral(") ORDER BY Description, ") +
      code;
  // TakeExam takes its kind as a template argument, so this switch turns the runtime number into
  // the matching instantiation.
  void (*take)(clsCodeSearch&, const db::Recordset&, int) = nullptr;
  switch (kind) {
    case kCTExams:
      take = &TakeExam<kCTExams>;
      break;
    case kHSExams:
      take = &TakeExam<kHSExams>;
      break;
    case kLabExams:
      take = &TakeExam<kLabExams>;
      break;
    case kNuclearExams:
      take = &TakeExam<kNuclearExams>;
      break;
    case kPTExams:
      take = &TakeExam<kPTExams>;
      break;
    case kRTSExams:
      take = &TakeExam<kRTSExams>;
      break;
    case kUltrasoundExams:
      take = &TakeExam<kUltrasoundExams>;
      break;
    case kXrayExams:
      take = &TakeExam<kXrayExams>;
      break;
    default:
      // A number that is not an exam kind throws here instead of getting an exam statement.
      throw std::invalid_argument("No exam listing has the number " + std::to_string(kind) + ".");
  }
  // The lab's extra Section column shows the LabSectionID alias that only the laboratory statement
  // selects.
  QList<Column> columns = {{QStringLiteral("Code"), QStringLiteral("Code"), 900},
                           {QStringLiteral("Description"), QStringLiteral("Description"), 4500}};
  if (laboratory) columns.append({QStringLiteral("LabSectionID"), QStringLiteral("Section"), 900});
  return Listing{kind, QLatin1String(caption), statement, columns, take};
}

namespace {

// Reads the eight rate columns by name, which works only for statements that select them: the exam
// and other-revenue listings.
clsRates ratesOf(const db::Recordset& rs, int row) {
  const auto rate = [&](const char* field) { return rs.at(row, QLatin1String(field)).toDouble(); };
  return {rate("RateA"), rate("RateB"), rate("RateC"), rate("RateD"),
          rate("RateE"), rate("RateF"), rate("RateG"), rate("RateH")};
}

}  // namespace

// "C" gives index 2 and therefore RateC. "c", "AB" and "" give no value, because the check is
// exact and case-sensitive.
std::optional<double> clsRates::Rate(const QString& letter) const {
  const double rates[] = {RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH};
  if (letter.size() != 1 || letter[0] < QLatin1Char('A') || letter[0] > QLatin1Char('H')) return std::nullopt;
  return rates[letter[0].unicode() - 'A'];
}

template <int Kind>
void clsCodeSearch::TakeExam(clsCodeSearch& self, const db::Recordset& rs, int row) {
  // Starts from an empty record, so no field from an earlier pick carries over and LabSectionID
  // stays empty outside the laboratory.
  clsExamRecord record;
  // Assigns only the clsRates base part of the record; the text fields are set below.
  static_cast<clsRates&>(record) = ratesOf(rs, row);
  record.ResultCode = rs.at(row, QStringLiteral("Code")).toString();
  record.Description = rs.at(row, QStringLiteral("Description")).toString();
  // Kind is fixed at compile time, and only the laboratory statement has a LabSectionID column to
  // read.
  if (Kind == kLabExams) record.LabSectionID = rs.at(row, QStringLiteral("LabSectionID")).toString();
  record.FixRate = rs.at(row, QStringLiteral("FixRate")).toString();
  // Replaces the record of this kind only; the other exam kinds keep theirs.
  self.exams_[Kind] = record;
}

const clsExamRecord& clsCodeSearch::ExamRecord(int kind) const {
  // Before a kind's first pick, the caller gets this shared empty record. A reference into exams_
  // becomes invalid once Initialize_Classes clears the map.
  static const clsExamRecord none;
  const auto it = exams_.find(kind);
  return it == exams_.end() ? none : it->second;
}

// Takes the name in parts; the joined DoctorName column is used only for display in the picker.
void clsCodeSearch::TakeDoctor(clsCodeSearch& self, const db::Recordset& rs, int row) {
  self.doctor_ = {rs.at(row, QStringLiteral("Code")).toString(), rs.at(row, QStringLiteral("LastName")).toString(),
                  rs.at(row, QStringLiteral("FirstName")).toString(),
                  rs.at(row, QStringLiteral("MiddleName")).toString()};
}

// The Code alias holds AccountNum.
void clsCodeSearch::TakeCompany(clsCodeSearch& self, const db::Recordset& rs, int row) {
  self.company_ = {rs.at(row, QStringLiteral("Code")).toString(), rs.at(row, QStringLiteral("CompanyName")).toString()};
}

void clsCodeSearch::TakeDiet(clsCodeSearch& self, const db::Recordset& rs, int row) {
  self.diet_ = {rs.at(row, QStringLiteral("Code")).toString(), rs.at(row, QStringLiteral("Diet")).toString(),
                rs.at(row, QStringLiteral("Remarks")).toString()};
}

void clsCodeSearch::TakeStation(clsCodeSearch& self, const db::Recordset& rs, int row) {
  self.station_ = {rs.at(row, QStringLiteral("Code")).toString(), rs.at(row, QStringLiteral("Station")).toString()};
}

void clsCodeSearch::TakeDosage(clsCodeSearch& self, const db::Recordset& rs, int row) {
  // The Frequency column is read as a number, the dose count.
  self.dosage_ = {rs.at(row, QStringLiteral("Code")).toString(), rs.at(row, QStringLiteral("Dosage")).toString(),
                  rs.at(row, QStringLiteral("Frequency")).toDouble()};
}

void clsCodeSearch::TakeOtherRevenue(clsCodeSearch& self, const db::Recordset& rs, int row) {
  self.otherRevenue_ = {ratesOf(rs, row), rs.at(row, QStringLiteral("Code")).toString(),
                        rs.at(row, QStringLiteral("OtherRevenue")).toString(),
                        rs.at(row, QStringLiteral("FixRate")).toString()};
}

// Resets only the picked records; SearchMode, the connection, OtherSectionID and FoundNothing keep
// their values.
void clsCodeSearch::Initialize_Classes() {
  doctor_ = {};
  company_ = {};
  diet_ = {};
  station_ = {};
  dosage_ = {};
  otherRevenue_ = {};
  exams_.clear();
}

db::Connection& clsCodeSearch::connection() const {
  // Reaches SearchListing's caller as a db::Error when no connection was set.
  if (!Connection) throw db::Error(QStringLiteral("The code search component has no connection."));
  return *Connection;
}

db::Recordset clsCodeSearch::Run(const Listing& listing, const QString& searchText) const {
  // A by-section listing also binds ?2 to the trimmed OtherSectionID.
  if (listing.bySection) return connection().query(listing.statement, {searchText.trimmed(), OtherSectionID.trimmed()});
  return connection().query(listing.statement, {searchText.trimmed()});
}

bool clsCodeSearch::SearchListing(const QString& searchText, int kind) {
  const Listing* l = listing(kind);
  if (!l) throw db::Error(QStringLiteral("The code search has no listing %1.").arg(kind));
  // Cleared before the query, so a query that throws leaves false and not the previous answer.
  foundNothing_ = false;
  const db::Recordset rows = Run(*l, searchText);
  // No rows means no picker at all: the call returns false and FoundNothing reports true.
  foundNothing_ = rows.empty();
  if (foundNothing_) return false;

  if (SearchMode) {
    const QString code = searchText.trimmed();
    // exact is -1 for no match, the row index for one match, and -2 for more than one. Text "d01"
    // against a single row with code "D01" takes that row; two "D01" rows give -2 and the picker
    // opens. Empty text never matches a code.
    int exact = -1;
    for (int r = 0; r < rows.RecordCount(); ++r)
      if (!code.isEmpty() && rows.at(r, QStringLiteral("Code")).toString().compare(code, Qt::CaseInsensitive) == 0)
        exact = exact < 0 ? r : -2;
    if (exact >= 0) {
      l->take(*this, rows, exact);
      return true;
    }
  }

  // The callback holds its own copy of the listing and this, and reruns the same statement for
  // whatever other text the picker asks for.
  const Listing listingCopy = *l;
  const std::optional<frmCodeSearch::Pick> pick = frmCodeSearch::ask(
      l->caption, l->columns, [this, listingCopy](const QString& text) { return Run(listingCopy, text); }, searchText,
      rows);
  // Closing without a pick returns false with the record unchanged, and FoundNothing stays false.
  if (!pick) return false;
  // The chosen row indexes pick->records, which may come from a later query than rows.
  l->take(*this, pick->records, pick->row);
  return true;
}
