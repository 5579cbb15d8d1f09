#include "hospitaldb/SharedTables.h"

#include <QStringList>
#include <initializer_list>

#include "hospitaldb/SchemaTools.h"

namespace hospitaldb {
namespace {

// CREATE TABLE IF NOT EXISTS database.table with the columns in order, then
// each column after the first added when an older table lacks it. The first
// column is the key the table was always made with. The names are our own
// constants, never values from outside.
void ensureTable(db::Connection& conn, const char* database, const char* table,
                 std::initializer_list<ColumnDecl> columns) {
  QStringList definitions;
  for (const ColumnDecl& c : columns)
    definitions << QString::fromLatin1(c.name) + QLatin1Char(' ') + QString::fromLatin1(c.declaration);
  conn.executeScript(
      QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 (\n  %3\n);")
          .arg(QString::fromLatin1(database), QString::fromLatin1(table), definitions.join(QStringLiteral(",\n  "))));
  for (auto it = columns.begin() + 1; it != columns.end(); ++it)
    addColumnIfMissing(conn, QString::fromLatin1(database), QString::fromLatin1(table), QString::fromLatin1(it->name),
                       QString::fromLatin1(it->declaration));
}

}  // namespace

void ensureRoomTable(db::Connection& conn) {
  ensureTable(conn, "BUILD_FILE", "tbCoRoom",
              {{"RoomID", "TEXT PRIMARY KEY COLLATE NOCASE"},
               {"StationID", "TEXT COLLATE NOCASE"},
               {"RoomClassID", "TEXT"},
               {"RoomRate", "REAL"},
               {"Beds", "INTEGER NOT NULL DEFAULT 1"},
               {"AccomodationID", "TEXT COLLATE NOCASE"}});
}

void ensureDietTable(db::Connection& conn) {
  ensureTable(conn, "BUILD_FILE", "tbCoDiet",
              {{"DietID", "TEXT PRIMARY KEY COLLATE NOCASE"}, {"Diet", "TEXT"}, {"Remarks", "TEXT"}});
}

void ensureDoctorTable(db::Connection& conn) {
  ensureTable(conn, "BUILD_FILE", "tbCoDoctor",
              {{"DoctorID", "TEXT PRIMARY KEY COLLATE NOCASE"},
               {"LastName", "TEXT COLLATE NOCASE"},
               {"FirstName", "TEXT COLLATE NOCASE"},
               {"MiddleName", "TEXT COLLATE NOCASE"},
               {"Specialization", "TEXT"},
               {"Status", "TEXT"}});
}

void ensureCompanyTable(db::Connection& conn) {
  ensureTable(conn, "BUILD_FILE", "tbCoCompany",
              {{"AccountNum", "TEXT PRIMARY KEY COLLATE NOCASE"},
               {"Company", "TEXT COLLATE NOCASE"},
               {"Class", "TEXT"},
               {"Status", "TEXT"}});
}

void ensureAdmPackageTable(db::Connection& conn) {
  ensureTable(conn, "BUILD_FILE", "tbCoADmPackage",
              {{"PackageID", "TEXT PRIMARY KEY COLLATE NOCASE"},
               {"Package", "TEXT"},
               {"GrossAmount", "REAL"},
               {"Status", "TEXT"}});
}

// The admission's extension record. The Okey flags are the billing office's
// permission for a department to charge the account; a cleared flag puts the
// account on cash basis for that department (OkeyTAVO: the ward). Rows that
// the billing office has not marked allow charges.
void ensurePatient2Table(db::Connection& conn) {
  ensureTable(conn, "PATIENT_DATA", "tbPatient2",
              {{"IdNum", "TEXT PRIMARY KEY COLLATE NOCASE"},
               {"DietID", "TEXT COLLATE NOCASE"},
               {"DietRemarks", "TEXT"},
               {"transplantID", "TEXT"},
               {"dialysisID", "TEXT"},
               {"PackageID", "TEXT COLLATE NOCASE"},
               {"VIP", "INTEGER"},
               {"OkeyTAVO", "INTEGER DEFAULT 1"},
               {"OkeyLab", "INTEGER DEFAULT 1"},
               {"OkeyXray", "INTEGER DEFAULT 1"},
               {"OkeyUltra", "INTEGER DEFAULT 1"},
               {"OkeyPH", "INTEGER DEFAULT 1"},
               {"OkeyCS", "INTEGER DEFAULT 1"},
               {"OkeyCT", "INTEGER DEFAULT 1"},
               {"OkeyPT", "INTEGER DEFAULT 1"},
               {"OkeyHS", "INTEGER DEFAULT 1"},
               {"OkeyRTS", "INTEGER DEFAULT 1"},
               {"OkeyNU", "INTEGER DEFAULT 1"},
               {"OkeyAU", "INTEGER DEFAULT 1"}});
}

void ensureHistoryTables(db::Connection& conn) {
  for (const char* history : {"tbPatientHistory", "tbOutPatientHistory"})
    ensureTable(conn, "PATIENT_DATA", history,
                {{"IdNum", "TEXT PRIMARY KEY COLLATE NOCASE"},
                 {"ADMDiagnosis", "TEXT"},
                 {"ChiefComplaint", "TEXT"},
                 {"FinalDiagnosis", "TEXT"},
                 {"Procedures", "TEXT"},
                 {"AdmittingImpression", "TEXT"},
                 {"Height", "TEXT"},
                 {"Weight", "TEXT"},
                 {"Precautions", "TEXT"}});
}

// The patient's daily bill: one row per charge posted to the account.
void ensureDailyBillTable(db::Connection& conn) {
  ensureTable(conn, "BILLING", "tbBillDailyBill",
              {{"IdNum", "TEXT COLLATE NOCASE"},
               {"RefNum", "TEXT COLLATE NOCASE"},
               {"RevenueID", "TEXT COLLATE NOCASE"},
               {"ItemID", "TEXT COLLATE NOCASE"},
               {"Description", "TEXT"},
               {"Quantity", "REAL"},
               {"Amount", "REAL"},
               {"TransDate", "TEXT"},
               {"UserID", "TEXT COLLATE NOCASE"},
               {"StationID", "TEXT COLLATE NOCASE"}});
}

void ensureLabResultTable(db::Connection& conn) {
  ensureTable(conn, "LABORATORY", "tbLabResult",
              {{"IdNum", "TEXT COLLATE NOCASE"},
               {"RequestNum", "TEXT"},
               {"SectionID", "TEXT COLLATE NOCASE"},
               {"ExamName", "TEXT"},
               {"Result", "TEXT"},
               {"Unit", "TEXT"},
               {"NormalValues", "TEXT"},
               {"ResultDate", "TEXT"},
               {"VerifiedBy", "TEXT"},
               // Set when the ward has printed the verified result.
               {"PrintedDate", "TEXT"}});
}

// One discharge order per admission. Status: S preliminary, F final, P
// processing sheet printed by billing, R revoked, Y forwarded.
void ensureDischargeOrderTable(db::Connection& conn) {
  ensureTable(conn, "STATION", "TBNURSEDISCHARGENOTICE",
              {{"IDNUM", "TEXT PRIMARY KEY COLLATE NOCASE"},
               {"RecordStatus", "TEXT"},
               {"OrderedDate", "TEXT"},
               {"BillUpTo", "TEXT"},
               {"OperationDate", "TEXT"},
               {"procedures", "TEXT"},
               {"FinalDiagnosis", "TEXT"},
               {"medicalfees", "TEXT"},
               {"Remarks", "TEXT"},
               {"Noticedate", "TEXT"},
               {"UserID", "TEXT COLLATE NOCASE"},
               // Set by Billing with status "P" when it prints the processing
               // sheet: the bill is good up to that moment, and the patient
               // may go.
               {"ProcessedDate", "TEXT"}});
}

}  // namespace hospitaldb
