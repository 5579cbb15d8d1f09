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

namespace {

// The pieces of the names of the request `row`, read from `from`: on the
// server cut from the names as its LIKE folds them.
QString serverNamePieces(const QString& row, const QString& from) {
  const auto folded = [&](const char* column) {
    return sql::foldedNames({row + QLatin1Char('.') + QLatin1String(column)});
  };
  return QStringLiteral(
             "SELECT DISTINCT v.Kind, substr(v.Name, i, w), @row.IDNum FROM @from "
             "(VALUES ('N', @last), ('N', @first), ('N', @middle), ('M', @mother)) v(Kind, Name) "
             "CROSS JOIN generate_series(1, 2) w CROSS JOIN LATERAL generate_series(1, length(v.Name) - w + 1) i")
      .replace(QStringLiteral("@last"), folded("LastName"))
      .replace(QStringLiteral("@first"), folded("FirstName"))
      .replace(QStringLiteral("@middle"), folded("MiddleName"))
      .replace(QStringLiteral("@mother"), folded("NameOfMother"))
      .replace(QStringLiteral("@row"), row)
      .replace(QStringLiteral("@from"), from);
}

// The same on the embedded engine, by the program's own folding.
QString embeddedNamePieces(const QString& row, const QString& from) {
  return QStringLiteral(
             "SELECT 'N', g.value, @row.IDNum FROM @fromjson_each(keygrams(@row.LastName, @row.FirstName, "
             "@row.MiddleName)) g UNION SELECT 'M', g.value, @row.IDNum FROM "
             "@fromjson_each(keygrams(@row.NameOfMother)) g")
      .replace(QStringLiteral("@row"), row)
      .replace(QStringLiteral("@from"), from);
}

}  // namespace

// A key of one or two characters has no trigram: its requests are found
// through the pieces of one and two characters of each request's names,
// kept by triggers beside the requests (Kind N for the baby's names, M for
// the mother's) and read by the request number, the highest first, a page
// at a time. The pieces are folded as each engine's LIKE folds letter case:
// on the server lower() under the collation its LIKE compares by, on the
// embedded engine the program's own folding (db/KeyText.h).
void addShortNameSearches(db::Connection& conn) {
  const bool server = conn.dialect() == db::Dialect::Postgres;
  // Read by the highest number first: the server reads its index
  // backwards with NULLs first, where the statement (as the other engine)
  // puts them last, so its index keeps them first.
  const QString table = server ? QStringLiteral(R"sql(
CREATE TABLE STATION.tbNewBornNameGrams (
  Kind TEXT NOT NULL,
  Gram TEXT NOT NULL,
  IDNum TEXT COLLATE NOCASE NOT NULL
);
CREATE UNIQUE INDEX STATION.uxNewBornNameGrams ON tbNewBornNameGrams(Kind, Gram, IDNum NULLS FIRST);
)sql")
                               : QStringLiteral(R"sql(
CREATE TABLE STATION.tbNewBornNameGrams (
  Kind TEXT NOT NULL,
  Gram TEXT NOT NULL,
  IDNum TEXT COLLATE NOCASE NOT NULL,
  PRIMARY KEY (Kind, Gram, IDNum)
) WITHOUT ROWID;
)sql");
  const QString triggers = server ? QStringLiteral(R"sql(
CREATE FUNCTION STATION.trNewBornNameGrams() RETURNS trigger LANGUAGE plpgsql AS $body$
BEGIN
  IF TG_OP <> 'INSERT' THEN
    DELETE FROM STATION.tbNewBornNameGrams WHERE IDNum = OLD.IDNum;
  END IF;
  IF TG_OP <> 'DELETE' THEN
    INSERT INTO STATION.tbNewBornNameGrams (Kind, Gram, IDNum) @new;
  END IF;
  RETURN NULL;
END
$body$;
CREATE TRIGGER trNewBornNameGrams
  AFTER INSERT OR DELETE OR UPDATE OF IDNum, LastName, FirstName, MiddleName, NameOfMother
  ON STATION.tbNewBornRegistration FOR EACH ROW EXECUTE FUNCTION STATION.trNewBornNameGrams();
)sql")
                                  : QStringLiteral(R"sql(
CREATE TRIGGER STATION.trNewBornNameGramsInsert AFTER INSERT ON tbNewBornRegistration BEGIN
  INSERT INTO tbNewBornNameGrams (Kind, Gram, IDNum) @new;
END;
CREATE TRIGGER STATION.trNewBornNameGramsDelete AFTER DELETE ON tbNewBornRegistration BEGIN
  DELETE FROM tbNewBornNameGrams WHERE IDNum = old.IDNum;
END;
CREATE TRIGGER STATION.trNewBornNameGramsUpdate
  AFTER UPDATE OF IDNum, LastName, FirstName, MiddleName, NameOfMother ON tbNewBornRegistration BEGIN
  DELETE FROM tbNewBornNameGrams WHERE IDNum = old.IDNum;
  INSERT INTO tbNewBornNameGrams (Kind, Gram, IDNum) @new;
END;
)sql");
  const auto pieces = server ? serverNamePieces : embeddedNamePieces;
  const QString all =
      pieces(QStringLiteral("r"), server ? QStringLiteral("STATION.tbNewBornRegistration r CROSS JOIN LATERAL")
                                         : QStringLiteral("STATION.tbNewBornRegistration r, "));
  QString script = table + QStringLiteral(R"sql(
CREATE INDEX STATION.ixNewBornNameGramsRequest ON tbNewBornNameGrams(IDNum);
INSERT INTO STATION.tbNewBornNameGrams (Kind, Gram, IDNum) @all;
)sql") + triggers;
  script.replace(QStringLiteral("@all"), all)
      .replace(QStringLiteral("@new"), pieces(server ? QStringLiteral("NEW") : QStringLiteral("new"), QString()));
  conn.executeScript(script);
}

}  // namespace hospitaldb
