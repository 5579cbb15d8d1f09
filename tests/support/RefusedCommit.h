#pragma once

#include <sqlite3.h>

#include <QString>

#include "db/Connection.h"

// While it lives, the engine itself refuses to commit a transaction that
// wrote to the table (given as DB.table): on the embedded engine a commit
// hook turns every commit of a write into a rollback; on the server a
// deferred constraint trigger raises at the commit, as a deferred
// constraint or a connection lost at the commit would. What the save did
// is rolled back by the engine, and its COMMIT fails with the engine's
// error.
class RefusedCommit {
 public:
  RefusedCommit(db::Connection& c, const QString& table) : c_(c), table_(table) {
    if (sqlite3* h = c_.handle()) {
      sqlite3_commit_hook(
          h, [](void*) { return 1; }, nullptr);
      return;
    }
    c_.executeScript(
        QStringLiteral("CREATE FUNCTION public.nursery_refuse_commit() RETURNS trigger LANGUAGE plpgsql AS "
                       "$$ BEGIN RAISE EXCEPTION 'The commit was refused.'; END $$;"
                       "CREATE CONSTRAINT TRIGGER nursery_refuse_commit AFTER INSERT OR UPDATE OR DELETE ON %1 "
                       "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION public.nursery_refuse_commit();")
            .arg(table_));
  }
  ~RefusedCommit() {
    if (sqlite3* h = c_.handle()) {
      sqlite3_commit_hook(h, nullptr, nullptr);
      return;
    }
    c_.executeScript(QStringLiteral("DROP TRIGGER nursery_refuse_commit ON %1;"
                                    "DROP FUNCTION public.nursery_refuse_commit();")
                         .arg(table_));
  }
  RefusedCommit(const RefusedCommit&) = delete;
  RefusedCommit& operator=(const RefusedCommit&) = delete;

 private:
  db::Connection& c_;
  QString table_;
};
