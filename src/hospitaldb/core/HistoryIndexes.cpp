#include "db/Connection.h"
#include "hospitaldb/NameSearch.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The lists that search every row the hospital ever had find them through
// an index of their own, so that they cost what the rows found cost.
//
// A text anywhere in a newborn request's names: on the server a trigram
// index over the names as the search folds them; on the embedded engine a
// trigram full-text table over the same columns. The other departments'
// programs write the requests too, so triggers keep that table current, not
// the program. The table reads its texts from the requests by rowid, which
// nothing here changes (no VACUUM runs on the embedded files).
//
// The lists of everything ever sent are read a page at a time, newest
// first, from an index in that order: the discharge notices by their date
// and number, the station's OR requests by their number. The server reads
// an index backwards with its NULLs first, where the statements (as the
// other engine) put them last: its indexes keep NULLs first, so that read
// backwards they come last.
void addHistorySearches(db::Connection& conn) {
  if (conn.dialect() == db::Dialect::Postgres) {
    conn.executeScript(
        QStringLiteral(R"sql(
CREATE INDEX STATION.ixDischargeNoticeDate ON tbDischargeNotice(Noticedate NULLS FIRST, NoticeID NULLS FIRST);
DROP INDEX SCHEDULE.ixORScheduleRequestStation;
CREATE INDEX SCHEDULE.ixORScheduleRequestStation ON tbORScheduleRequest(StationID, RequestNum NULLS FIRST);
CREATE EXTENSION IF NOT EXISTS pg_trgm WITH SCHEMA public;
@names
@mother
)sql")
            .replace(QStringLiteral("@names"),
                     QStringLiteral("CREATE INDEX STATION.ixNewBornNameTrigram ON tbNewBornRegistration "
                                    "USING gin ((%1) public.gin_trgm_ops);")
                         .arg(sql::foldedNames(
                             {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName")})))
            .replace(QStringLiteral("@mother"),
                     QStringLiteral("CREATE INDEX STATION.ixNewBornMotherTrigram ON tbNewBornRegistration "
                                    "USING gin ((%1) public.gin_trgm_ops);")
                         .arg(sql::foldedNames({QStringLiteral("NameOfMother")}))));
    return;
  }
  conn.executeScript(QStringLiteral(R"sql(
CREATE INDEX STATION.ixDischargeNoticeDate ON tbDischargeNotice(Noticedate, NoticeID);
CREATE VIRTUAL TABLE STATION.tbNewBornNameSearch USING fts5(
  LastName, FirstName, MiddleName, NameOfMother,
  content='tbNewBornRegistration', content_rowid='rowid', tokenize='trigram');
INSERT INTO STATION.tbNewBornNameSearch (tbNewBornNameSearch) VALUES ('rebuild');
CREATE TRIGGER STATION.trNewBornNameSearchInsert AFTER INSERT ON tbNewBornRegistration BEGIN
  INSERT INTO tbNewBornNameSearch (rowid, LastName, FirstName, MiddleName, NameOfMother)
  VALUES (new.rowid, new.LastName, new.FirstName, new.MiddleName, new.NameOfMother);
END;
CREATE TRIGGER STATION.trNewBornNameSearchDelete AFTER DELETE ON tbNewBornRegistration BEGIN
  INSERT INTO tbNewBornNameSearch (tbNewBornNameSearch, rowid, LastName, FirstName, MiddleName, NameOfMother)
  VALUES ('delete', old.rowid, old.LastName, old.FirstName, old.MiddleName, old.NameOfMother);
END;
CREATE TRIGGER STATION.trNewBornNameSearchUpdate AFTER UPDATE ON tbNewBornRegistration BEGIN
  INSERT INTO tbNewBornNameSearch (tbNewBornNameSearch, rowid, LastName, FirstName, MiddleName, NameOfMother)
  VALUES ('delete', old.rowid, old.LastName, old.FirstName, old.MiddleName, old.NameOfMother);
  INSERT INTO tbNewBornNameSearch (rowid, LastName, FirstName, MiddleName, NameOfMother)
  VALUES (new.rowid, new.LastName, new.FirstName, new.MiddleName, new.NameOfMother);
END;
)sql"));
}

}  // namespace hospitaldb
