/*
 * Each public search resolves typed text through one shared path. It builds its Lookup once, then
 * Search runs the exact statement. A single record is taken at once, no record is reported, and
 * anything else goes to Choose, which opens frmSearcher with the dialog statement. code_ and
 * description_ change only when a record is taken or chosen. Any exception thrown while searching,
 * including one from the dialog, is shown and answered with false.
 */
#include "core/clssearcher.h"

#include "core/frmSearcher.h"
#include "core/modLookup.h"
#include "core/modShared.h"
#include "hospitaldb/SqlFragments.h"
#include "ui/MessageBox.h"

// Filled by aggregate initialization in field order. dialogStatement gives the description column
// first and the code second, as frmSearcher reads them. blankOpensDialog skips the exact statement
// for blank text.
struct clssearcher::Lookup {
  QString exactStatement;
  QString codeField;
  QString descriptionField;
  QString notFound;
  QString caption;
  QString dialogStatement;
  bool blankOpensDialog = false;
};

namespace {

const QString kInvalidCode = QStringLiteral("Invalid code.");

// The typed text as the start of the column, % and _ being no wildcards.
QString typedStart(const char* column) {
  // "##" is the placeholder RunLookupStatement binds to the typed text, so the condition compares
  // against the bound value.
  return hospitaldb::sql::startsWith(QLatin1String(column), QStringLiteral("##"));
}

}  // namespace

bool clssearcher::SearchAdmissionType(const QString& text) {
  // Static, so it is built on the first call and shared by every clssearcher. The same procedure
  // serves both the exact check and the dialog, and a blank text still goes through the exact
  // check.
  static const Lookup lookup{QStringLiteral("Patient_Data..sp_Adm_SearchAdmissionType ##"),
                             QStringLiteral("Code"),
                             QStringLiteral("Description"),
                             kInvalidCode,
                             QStringLiteral("Admission Types"),
                             QStringLiteral("Patient_Data..sp_Adm_SearchAdmissionType ##")};
  return Search(lookup, text);
}

// The vessel list is short: the dialog always shows every vessel.
bool clssearcher::SearchVessel(const QString& text) {
  static const Lookup lookup{
      QStringLiteral("SELECT vesselcode,vesselname FROM BUILD_FILE..tbCoVessel WHERE ") + typedStart("vesselname"),
      QStringLiteral("vesselcode"),
      QStringLiteral("vesselname"),
      kInvalidCode,
      QStringLiteral("Vessels"),
      QStringLiteral("SELECT vesselname,vesselcode FROM BUILD_FILE..tbCoVessel ORDER BY vesselcode")};
  return Search(lookup, text);
}

bool clssearcher::SearchHospital(const QString& text) {
  static const Lookup lookup{QStringLiteral("SELECT HospitalID,HospitalName FROM BUILD_FILE..tbcoHospital WHERE ") +
                                 typedStart("HospitalName"),
                             QStringLiteral("HospitalID"),
                             QStringLiteral("HospitalName"),
                             QStringLiteral("No record found."),
                             QStringLiteral("Hospitals"),
                             QStringLiteral("SELECT HospitalName,HospitalID FROM BUILD_FILE..tbcoHospital WHERE ") +
                                 typedStart("HospitalName") + QStringLiteral(" ORDER BY HospitalName"),
                             true};
  return Search(lookup, text);
}

bool clssearcher::Search(const Lookup& lookup, const QString& text) {
  try {
    // Trimmed, so "  " counts as blank; the dialog then opens with an empty text, not the spaces.
    if (lookup.blankOpensDialog && text.trimmed().isEmpty()) return Choose(lookup, QString());
    const db::Recordset rs = RunLookupStatement(lookup.exactStatement, text);
    // Exactly one record: two or more fall through to the dialog, which starts from the typed
    // text.
    if (rs.RecordCount() == 1) {
      code_ = rs.at(0, lookup.codeField).toString();
      description_ = rs.at(0, lookup.descriptionField).toString();
      return true;
    }
    if (rs.empty()) {
      ui::MessageBox::critical(lookup.notFound);
      return false;
    }
    return Choose(lookup, text);
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

bool clssearcher::Choose(const Lookup& lookup, const QString& text) {
  // Nothing comes back when the dialog was cancelled or its list could not be read; the earlier
  // code and description stay.
  const std::optional<frmSearcher::Choice> choice = frmSearcher::ask(lookup.caption, text, lookup.dialogStatement);
  if (!choice) return false;
  code_ = choice->code;
  description_ = choice->description;
  return true;
}
