#include "db/Connection.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The server's first databases made only some of the case-blind text
// columns the key type: one written with a constraint between its type and
// its collation (TEXT NOT NULL COLLATE NOCASE) became text under the
// case-blind collation, where a trailing blank counts and a join to a key
// column cannot use that column's index. Each such column becomes the key
// type, found from the server's catalog, a table altered once for all its
// columns; its indexes are rebuilt by the server. The embedded engine
// compares every case-blind column one way already. A table holding two
// keys that differ only by a trailing blank (written there by another
// program) cannot take the key type; it is left as it was rather than
// keep the ward from opening its database.
void makeCaseBlindColumnsKeys(db::Connection& conn) {
  if (conn.dialect() != db::Dialect::Postgres) return;
  conn.executeScript(QStringLiteral(R"sql(
DO $keys$
DECLARE
  t record;
BEGIN
  FOR t IN
    SELECT format('ALTER TABLE %I.%I %s', n.nspname, c.relname,
                  string_agg(format('ALTER COLUMN %I TYPE public.nursery_key', a.attname), ', ')) AS alter_table
    FROM pg_catalog.pg_attribute a
    JOIN pg_catalog.pg_class c ON c.oid = a.attrelid
    JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
    JOIN pg_catalog.pg_collation k ON k.oid = a.attcollation
    WHERE c.relkind = 'r' AND c.relpersistence = 'p' AND a.attnum > 0 AND NOT a.attisdropped
      AND a.atttypid = 'pg_catalog.text'::pg_catalog.regtype
      AND k.collname = 'nursery_ci' AND k.collnamespace = 'public'::pg_catalog.regnamespace
    GROUP BY n.nspname, c.relname
  LOOP
    BEGIN
      EXECUTE t.alter_table;
    EXCEPTION WHEN unique_violation THEN
      RAISE WARNING 'left as case-blind text: %', t.alter_table;
    END;
  END LOOP;
END
$keys$;
)sql"));
}

}  // namespace hospitaldb
