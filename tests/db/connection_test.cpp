/*
 * Tests db::Connection as the hospital programs use it. It covers server-style names and functions
 * translated for the engine, bound values, case-insensitive recordsets, transactions and procedure
 * savepoints, registered procedures, client date parsing, database files and their super-journals,
 * two connections on one database, and the statement and control observers. Most tests use
 * ConnectionTest, which opens a fresh database and creates a note table in STATION and an audit
 * table in PATIENT_DATA. Procedures are lambdas registered by name; failures come from
 * failStatement or from a body throwing db::Error. Where a raw SQLite handle exists,
 * sqlite3_get_autocommit proves no transaction was left open.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "db/Connection.h"
#include "db/ControlObserver.h"
#include "db/SqlText.h"
#include "db/SqliteEngine.h"
#include "support/FaultSweep.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace {

class ConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own fresh database, so counts start at zero. IdNum uses NOCASE collation,
    // which the key comparison test relies on; the script itself uses the engine's single-dot
    // DB.table spelling.
    c = testdb::fresh();
    c->executeScript(
        "CREATE TABLE STATION.tbNote (Id INTEGER PRIMARY KEY, IdNum TEXT COLLATE NOCASE, Remarks TEXT, Amount REAL);"
        "CREATE TABLE PATIENT_DATA.tbAudit (Id INTEGER PRIMARY KEY, IdNum TEXT, What TEXT);");
  }
  // The table name is spliced into the SQL text, so callers pass only fixed names.
  int count(const QString& table) {
    return static_cast<int>(c->query("SELECT COUNT(*) FROM " + table).at(0, 0).toInt());
  }
  std::unique_ptr<db::Connection> c;
};

// translateSql rewrites DB..table and DB.dbo.table as DB.table with the database name uppercased,
// and ISNULL as IFNULL. Quoted text, and names that merely contain a database name or ISNULL, stay
// untouched.
TEST(SqlText, ServerNamesBecomeEngineNames) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"SELECT * FROM STATION..tbNote", "SELECT * FROM STATION.tbNote"},
      {"select * from station..tbNote", "select * from STATION.tbNote"},
      {"SELECT * FROM Patient_Data.dbo.tbMaster", "SELECT * FROM PATIENT_DATA.tbMaster"},
      {"SELECT ISNULL(a, 0) FROM BUILD_FILE..x", "SELECT IFNULL(a, 0) FROM BUILD_FILE.x"},
      {"SELECT 'STATION..x', \"billing..y\" FROM t", "SELECT 'STATION..x', \"billing..y\" FROM t"},
      {"SELECT MYSTATION..x, ISNULLX(a) FROM t", "SELECT MYSTATION..x, ISNULLX(a) FROM t"},
  };
  for (const Case& k : cases) EXPECT_EQ(db::translateSql(k.in), QString(k.out)) << k.in;
}

TEST_F(ConnectionTest, ObjectsAreNamedAsTheServerNamesThemInAnyLetterCase) {
  c->execute("INSERT INTO Station..tbNote (IdNum, Remarks) VALUES (?, ?)", {"A1", "x"});
  EXPECT_EQ(c->query("SELECT Remarks FROM STATION..TBNOTE").at(0, 0).toString(), "x");
  EXPECT_EQ(c->query("SELECT Remarks FROM station.dbo.tbNote").at(0, 0).toString(), "x");
  // The column alias is looked up without case, so "V" finds the alias v.
  EXPECT_EQ(c->query("SELECT ISNULL(NULL, 'none') AS v").at(0, "V").toString(), "none");
}

TEST_F(ConnectionTest, ValuesAreStoredExactlyAsTyped) {
  // Quotes, an SQL-looking tail, padding, a non-ASCII letter and the empty string must all
  // round-trip unchanged.
  const QStringList texts = {"O'Brien", "He said \"stat\"", "'); DROP TABLE STATION..tbNote; --", "  padded  ", "Ñino",
                             ""};
  for (const QString& t : texts) c->execute("INSERT INTO STATION..tbNote (Remarks) VALUES (?)", {t});
  const db::Recordset rs = c->query("SELECT Remarks FROM STATION..tbNote ORDER BY Id");
  ASSERT_EQ(rs.RecordCount(), texts.size());
  for (int i = 0; i < texts.size(); ++i) EXPECT_EQ(rs.at(i, 0).toString(), texts[i]);
  // Text, even empty, is never NULL; only an explicit null is.
  EXPECT_FALSE(rs.at(texts.size() - 1, 0).isNull());
  // nullptr binds SQL NULL, the only way a NULL is stored here.
  c->execute("INSERT INTO STATION..tbNote (Remarks) VALUES (?)", {nullptr});
  EXPECT_TRUE(c->query("SELECT Remarks FROM STATION..tbNote ORDER BY Id DESC").at(0, 0).isNull());
  EXPECT_EQ(count("STATION..tbNote"), texts.size() + 1);
}

TEST_F(ConnectionTest, RecordsetKeepsNullsAndFindsFieldsWithoutRegardToCase) {
  c->execute("INSERT INTO STATION..tbNote (IdNum, Remarks, Amount) VALUES (?, ?, ?)", {"A1", nullptr, 12.5});
  const db::Recordset rs = c->query("SELECT IdNum, Remarks, Amount FROM STATION..tbNote");
  EXPECT_EQ(rs.FieldCount(), 3);
  // A NULL field reports isNull, yet still reads as an empty string through toString.
  EXPECT_TRUE(rs.first()["remarks"].isNull());
  EXPECT_EQ(rs.first()["REMARKS"].toString(), "");
  EXPECT_DOUBLE_EQ(rs.first()["amount"].toDouble(), 12.5);
  // An unknown field name throws instead of yielding a null value, and first() on an empty result
  // throws, so callers check RecordCount first.
  EXPECT_THROW(rs.first()["NoSuchField"], db::Error);
  EXPECT_TRUE(rs.firstValue("Remarks").isNull());
  EXPECT_THROW(c->query("SELECT * FROM STATION..tbNote WHERE 0").first(), db::Error);
}

TEST_F(ConnectionTest, KeyTextComparesWithoutLetterCase) {
  c->execute("INSERT INTO STATION..tbNote (IdNum) VALUES (?)", {"12345b"});
  EXPECT_EQ(c->query("SELECT COUNT(*) FROM STATION..tbNote WHERE IdNum = ?", {"12345B"}).at(0, 0).toInt(), 1);
}

TEST_F(ConnectionTest, WrongNumberOfValuesIsAnError) {
  // The number of values must match the placeholders exactly; both too few and too many throw.
  EXPECT_THROW(c->execute("INSERT INTO STATION..tbNote (IdNum) VALUES (?)", {}), db::Error);
  EXPECT_THROW(c->execute("INSERT INTO STATION..tbNote (IdNum) VALUES (?)", {"a", "b"}), db::Error);
}

TEST_F(ConnectionTest, EngineErrorsCarryTheEngineMessage) {
  try {
    c->query("SELECT * FROM STATION..tbMissing");
    FAIL() << "expected an error";
  } catch (const db::Error& e) {
    // The message wording differs per engine, so the test looks for the words each engine uses.
    const char* engineWords = c->dialect() == db::Dialect::Sqlite ? "no such table" : "does not exist";
    EXPECT_TRUE(e.message().contains(engineWords)) << e.message().toStdString();
  }
}

TEST_F(ConnectionTest, SaveRollsBackCompletelyWhenAnyStatementFails) {
  c->execute("INSERT INTO STATION..tbNote (IdNum, Remarks) VALUES ('A1', 'before')");
  auto save = [&] {
    db::Transaction tx(*c);
    c->execute("UPDATE STATION..tbNote SET Remarks = 'after'");
    c->execute("INSERT INTO PATIENT_DATA..tbAudit (IdNum, What) VALUES ('A1', 'changed')");
    c->execute("INSERT INTO STATION..tbNote (IdNum, Remarks) VALUES ('A2', 'new')");
    tx.commit();
  };
  // Each pass fails a different one of the save's three statements. After every failure the
  // update, the audit row and the new note are all gone, and no transaction stays open.
  for (int failing = 1; failing <= 3; ++failing) {
    c->failStatement(failing);
    EXPECT_THROW(save(), db::Error) << "statement " << failing;
    EXPECT_EQ(c->query("SELECT Remarks FROM STATION..tbNote WHERE IdNum = 'A1'").at(0, 0).toString(), "before");
    EXPECT_EQ(count("STATION..tbNote"), 1);
    EXPECT_EQ(count("PATIENT_DATA..tbAudit"), 0);
    EXPECT_EQ(c->transactionDepth(), 0);
  }
  // Without a fault the same save stores the new note and the audit row.
  save();
  EXPECT_EQ(count("STATION..tbNote"), 2);
  EXPECT_EQ(count("PATIENT_DATA..tbAudit"), 1);
}

TEST_F(ConnectionTest, InnerTransactionRollsBackAloneInsideAnOuterOne) {
  db::Transaction outer(*c);
  c->execute("INSERT INTO STATION..tbNote (IdNum) VALUES ('kept')");
  {
    // The inner Transaction is destroyed uncommitted and undoes only its own insert; the outer
    // commit keeps the first insert.
    db::Transaction inner(*c);
    c->execute("INSERT INTO STATION..tbNote (IdNum) VALUES ('dropped')");
  }
  outer.commit();
  const db::Recordset rs = c->query("SELECT IdNum FROM STATION..tbNote");
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.at(0, 0).toString(), "kept");
}

TEST_F(ConnectionTest, ProcedureRunsInsideTheCallersTransaction) {
  // The body runs on the same connection, so its insert joins the caller's open transaction and
  // lastInsertRowId sees it.
  c->procedures().add("STATION..sp_AddNote", {"@IdNum", "@Remarks"}, [](db::Connection& conn, const db::Params& a) {
    conn.execute("INSERT INTO STATION..tbNote (IdNum, Remarks) VALUES (?, ?)", {a[0], a[1]});
    db::Recordset id({"Id"});
    id.addRow({conn.lastInsertRowId()});
    return id;
  });
  {
    db::Transaction tx(*c);
    EXPECT_EQ(c->call("STATION..sp_AddNote", {"A1", "x"}).first()["Id"].toInt(), 1);
  }  // not committed
  EXPECT_EQ(count("STATION..tbNote"), 0);
  // The call name folds case, and a missing trailing argument binds NULL, so Remarks is stored as
  // NULL.
  c->call("station..SP_ADDNOTE", {"A1"});
  EXPECT_TRUE(c->query("SELECT Remarks FROM STATION..tbNote").at(0, 0).isNull()) << "missing arguments are NULL";
}

TEST_F(ConnectionTest, FailingProcedureLeavesNothingOfItsOwnWorkButKeepsTheCallers) {
  c->procedures().add("sp_HalfDone", {}, [](db::Connection& conn, const db::Params&) -> db::Recordset {
    conn.execute("INSERT INTO STATION..tbNote (IdNum) VALUES ('proc')");
    throw db::Error("Cannot insert the value NULL");
  });
  db::Transaction tx(*c);
  c->execute("INSERT INTO STATION..tbNote (IdNum) VALUES ('caller')");
  // The procedure's own insert is undone before the error reaches the caller, whose transaction
  // stays usable for the commit.
  EXPECT_THROW(c->call("STATION..sp_HalfDone"), db::Error);
  tx.commit();
  const db::Recordset rs = c->query("SELECT IdNum FROM STATION..tbNote");
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.at(0, 0).toString(), "caller");
}

// Procedures called row by row, each calling another that fails on some
// rows and is caught: every row keeps its own work and loses only its failed
// inner part, however often the same savepoints are made and undone.
TEST_F(ConnectionTest, ProceduresCalledRowByRowUndoOnlyTheirOwnFailedPart) {
  c->procedures().add("STATION..sp_Inner", {"@IdNum"}, [](db::Connection& conn, const db::Params& a) {
    conn.execute("INSERT INTO STATION..tbNote (IdNum, Remarks) VALUES (?, 'inner')", {a[0]});
    // Ids divisible by 3 (3, 6, 9, 12) make the inner call fail after its insert.
    if (a[0].toString().toInt() % 3 == 0) throw db::Error("refused");
    return db::Recordset();
  });
  c->procedures().add("STATION..sp_Outer", {"@IdNum"}, [](db::Connection& conn, const db::Params& a) {
    conn.execute("INSERT INTO STATION..tbNote (IdNum, Remarks) VALUES (?, 'outer')", {a[0]});
    try {
      conn.call("STATION..sp_Inner", {a[0]});
    } catch (const db::Error&) {
    }
    return db::Recordset();
  });
  db::Transaction tx(*c);
  // Every call reuses the same procedure names inside one transaction, so savepoints are made and
  // undone twelve times over.
  for (int i = 1; i <= 12; ++i) c->call("STATION..sp_Outer", {QString::number(i)});
  tx.commit();
  // 12 outer inserts plus inner inserts for the 8 ids not divisible by 3 give 20 rows, and none of
  // the failed ids keeps an inner row.
  EXPECT_EQ(count("STATION..tbNote"), 12 + 8);
  EXPECT_EQ(c->query("SELECT COUNT(*) FROM STATION..tbNote WHERE Remarks = 'inner' AND IdNum IN ('3', '6', '9', '12')")
                .at(0, 0)
                .toInt(),
            0);
}

// Procedures three deep, called row by row inside a save and one by one
// outside any: whichever fails (a statement the database refuses, a body
// that gives up, a caller after its callee finished) loses its own work and
// its callees', never its caller's, and the next row's savepoints, made
// again under the same names, undo no more than their own.
TEST_F(ConnectionTest, NestedProceduresLoseOnlyTheirOwnWorkWhicheverFails) {
  // The fail kind travels to every level as @Fail; its number also names the row id, with None 0
  // up to Outer 4.
  enum Fail { None, LeafStatement, LeafBody, MiddleAfterLeaf, Outer };
  const auto note = [](db::Connection& conn, const db::Value& id, const char* what) {
    conn.execute("INSERT INTO STATION..tbNote (IdNum, Remarks) VALUES (?, ?)", {id, QString::fromLatin1(what)});
  };
  c->procedures().add("STATION..sp_Leaf", {"@IdNum", "@Fail"}, [note](db::Connection& conn, const db::Params& a) {
    note(conn, a[0], "leaf");
    if (a[1].toInt() == LeafStatement) {  // a duplicate key: on the server it spoils the transaction
      // Reinserting the current highest Id breaks the primary key, so the engine itself refuses
      // the statement.
      const db::Value last = conn.query("SELECT MAX(Id) FROM STATION..tbNote").at(0, 0);
      conn.execute("INSERT INTO STATION..tbNote (Id, IdNum) VALUES (?, ?)", {last, a[0]});
    }
    if (a[1].toInt() == LeafBody) throw db::Error("refused");
    return db::Recordset();
  });
  c->procedures().add("STATION..sp_Middle", {"@IdNum", "@Fail"}, [note](db::Connection& conn, const db::Params& a) {
    note(conn, a[0], "middle");
    try {
      conn.call("STATION..sp_Leaf", {a[0], a[1]});
    } catch (const db::Error&) {
    }
    // This runs after a caught leaf failure, showing the middle's savepoint survived the leaf's
    // rollback.
    note(conn, a[0], "middle after");
    {
      // An uncommitted Transaction inside a procedure is undone when it closes, so "dropped"
      // appears in no expected list.
      db::Transaction dropped(conn);
      note(conn, a[0], "dropped");
    }
    // Failing after the leaf finished also discards the leaf's work and the middle's later rows.
    if (a[1].toInt() == MiddleAfterLeaf) throw db::Error("refused");
    return db::Recordset();
  });
  c->procedures().add("STATION..sp_Outer", {"@IdNum", "@Fail"}, [note](db::Connection& conn, const db::Params& a) {
    note(conn, a[0], "outer");
    try {
      conn.call("STATION..sp_Middle", {a[0], a[1]});
    } catch (const db::Error&) {
    }
    note(conn, a[0], "outer after");
    if (a[1].toInt() == Outer) throw db::Error("refused");
    return db::Recordset();
  });
  const struct {
    Fail fail;
    QStringList kept;
  } cases[] = {
      {None, {"outer", "middle", "leaf", "middle after", "outer after"}},
      {LeafStatement, {"outer", "middle", "middle after", "outer after"}},
      {LeafBody, {"outer", "middle", "middle after", "outer after"}},
      {MiddleAfterLeaf, {"outer", "outer after"}},
      {Outer, {}},
  };
  // Only the Outer case may let an error escape; every deeper failure is caught by its caller.
  const auto callRow = [&](const QString& id, Fail fail) {
    try {
      c->call("STATION..sp_Outer", {id, static_cast<int>(fail)});
    } catch (const db::Error&) {
      EXPECT_EQ(fail, Outer) << id.toStdString();
    }
  };
  const auto check = [&](const QString& prefix) {
    for (int round = 0; round < 2; ++round)
      for (const auto& k : cases) {
        // Ids encode prefix, round and fail kind. For example, T1-3 is the second round's
        // MiddleAfterLeaf row, so each row's notes can be picked out alone.
        const QString id = QStringLiteral("%1%2-%3").arg(prefix).arg(round).arg(k.fail);
        const db::Recordset rs = c->query("SELECT Remarks FROM STATION..tbNote WHERE IdNum = ? ORDER BY Id", {id});
        QStringList kept;
        for (int r = 0; r < rs.RecordCount(); ++r) kept << rs.at(r, 0).toString();
        EXPECT_EQ(kept, k.kept) << id.toStdString();
      }
  };
  {
    // The first pass runs every case twice inside one save, so the second round remakes savepoints
    // under names already used and undone.
    db::Transaction tx(*c);
    for (int round = 0; round < 2; ++round)
      for (const auto& k : cases) callRow(QStringLiteral("T%1-%2").arg(round).arg(k.fail), k.fail);
    tx.commit();
  }
  check("T");
  // The second pass calls each row with no save open. Each call, even one that throws, must leave
  // depth 0 and autocommit on.
  for (int round = 0; round < 2; ++round)
    for (const auto& k : cases) {
      callRow(QStringLiteral("A%1-%2").arg(round).arg(k.fail), k.fail);
      EXPECT_EQ(c->transactionDepth(), 0);
      if (c->handle()) EXPECT_NE(sqlite3_get_autocommit(c->handle()), 0) << "a transaction was left open";
    }
  check("A");
}

// A script that begins with a savepoint runs whole, every statement of it.
TEST_F(ConnectionTest, AScriptBeginningWithASavepointRunsWhole) {
  db::Transaction tx(*c);
  // The script's own SAVEPOINT and RELEASE sit inside the Transaction, and every statement must
  // run, not just the first.
  c->executeScript(
      "SAVEPOINT script; INSERT INTO STATION.tbNote (IdNum) VALUES ('first'); "
      "INSERT INTO STATION.tbNote (IdNum) VALUES ('second'); RELEASE script");
  tx.commit();
  EXPECT_EQ(count("STATION..tbNote"), 2);
  if (c->handle()) EXPECT_NE(sqlite3_get_autocommit(c->handle()), 0) << "a transaction was left open";
}

// A read inside a save reads the save's own rows. One that fails fails
// alone: the save goes on and keeps its work, as after any failed
// procedure (on the server only a savepoint keeps the save's transaction
// usable after a failed statement).
TEST_F(ConnectionTest, AReadInsideASaveSeesItsRowsAndAFailedReadLeavesTheSaveWhole) {
  c->procedures().addReading("STATION..sp_CountNotes", {}, [](db::Connection& conn, const db::Params&) {
    return conn.query("SELECT COUNT(*) AS Notes FROM STATION..tbNote");
  });
  c->procedures().addReading("STATION..sp_BrokenRead", {}, [](db::Connection& conn, const db::Params&) {
    return conn.query("SELECT Missing FROM STATION..tbNote");
  });
  db::Transaction tx(*c);
  c->execute("INSERT INTO STATION..tbNote (IdNum) VALUES ('caller')");
  // The count of 1 is the caller's uncommitted insert, visible because the read shares the save's
  // transaction.
  EXPECT_EQ(c->call("STATION..sp_CountNotes").at(0, 0).toInt(), 1);
  try {
    c->call("STATION..sp_BrokenRead");
    ADD_FAILURE() << "the read did not fail";
  } catch (const db::Error& e) {
    // The error's statement names the procedure first, so a failed read can be traced to its call.
    EXPECT_TRUE(e.statement().startsWith("STATION..sp_BrokenRead")) << e.statement().toStdString();
  }
  // The insert and commit after the failed read still succeed, keeping both rows.
  c->execute("INSERT INTO STATION..tbNote (IdNum) VALUES ('after')");
  tx.commit();
  EXPECT_EQ(count("STATION..tbNote"), 2);
}

// A read of several statements outside a save reads them in one snapshot
// of its own and ends it whether it answers or fails: the save after it is
// a save of its own, stored when it commits.
TEST_F(ConnectionTest, AReadOfSeveralStatementsEndsItsSnapshotWhetherItAnswersOrFails) {
  c->procedures().addReading(
      "STATION..sp_NotesTwice", {"@Fail"},
      [](db::Connection& conn, const db::Params& a) {
        conn.query("SELECT COUNT(*) FROM STATION..tbNote");
        if (a[0].toInt() == 1) conn.query("SELECT Missing FROM STATION..tbNote");
        return conn.query("SELECT COUNT(*) AS Notes FROM STATION..tbNote");
      },
      db::Statements::Several);
  for (const int fail : {0, 1}) {
    SCOPED_TRACE(fail ? "failing" : "answering");
    if (fail)
      EXPECT_THROW(c->call("STATION..sp_NotesTwice", {fail}), db::Error);
    else
      EXPECT_EQ(c->call("STATION..sp_NotesTwice", {fail}).at(0, 0).toInt(), 0);
    EXPECT_EQ(c->transactionDepth(), 0);
    if (c->handle()) EXPECT_NE(sqlite3_get_autocommit(c->handle()), 0) << "a transaction was left open";
    db::Transaction tx(*c);
    c->execute("INSERT INTO STATION..tbNote (IdNum) VALUES ('saved')");
    tx.commit();
  }
  EXPECT_EQ(count("STATION..tbNote"), 2);
}

TEST_F(ConnectionTest, RegistryAnswersParameterCountsByName) {
  auto none = [](db::Connection&, const db::Params&) { return db::Recordset(); };
  c->procedures().add("STATION..sp_Nurse_Update_Patient_Doctors", {"@a", "@b", "@c"}, none);
  c->procedures().add("BILLING..sp_Other", {"@a"}, none);
  // paramCount compares database and procedure names without case, and gives 0 for a name
  // registered only under another database.
  EXPECT_EQ(c->procedures().paramCount("STATION", "sp_Nurse_Update_Patient_Doctors"), 3);
  EXPECT_EQ(c->procedures().paramCount("station", "SP_NURSE_UPDATE_PATIENT_DOCTORS"), 3);
  EXPECT_EQ(c->procedures().paramCount("BILLING", "sp_Other"), 1);
  EXPECT_EQ(c->procedures().paramCount("STATION", "sp_Other"), 0);
  EXPECT_NO_THROW(c->call("STATION..sp_Nurse_Update_Patient_Doctors", {1, 2, 3}));
  // An older signature registered over the newer one answers its own count,
  // also to a caller that called the newer one before.
  c->procedures().add("STATION..sp_Nurse_Update_Patient_Doctors", {"@a", "@b"}, none);
  EXPECT_EQ(c->procedures().paramCount("STATION", "sp_Nurse_Update_Patient_Doctors"), 2);
  // Once the two-parameter signature replaces the three-parameter one, three arguments are too
  // many and throw.
  EXPECT_THROW(c->call("STATION..sp_Nurse_Update_Patient_Doctors", {1, 2, 3}), db::Error);
  EXPECT_THROW(c->call("STATION..sp_Unknown"), db::Error);
  EXPECT_NO_THROW(c->call("BILLING..sp_Other", {1}));
  // remove accepts the DB.dbo.name spelling in any case and reports whether a procedure was
  // removed.
  ASSERT_TRUE(c->procedures().remove("billing.dbo.SP_OTHER"));
  EXPECT_THROW(c->call("BILLING..sp_Other", {1}), db::Error);
}

// A date and time a window sends reads as the locale's parser reads it,
// whatever spelling, and binds as ISO text; anything else is the server's
// conversion error.
TEST(ClientDateTime, ReadsEverySpellingTheWindowsSendAndRefusesTheRest) {
  // 2:05:09 PM on 5 December 2026 is the shared answer of the first four spellings.
  const QDateTime pm(QDate(2026, 12, 5), QTime(14, 5, 9));
  const struct {
    const char* text;
    QDateTime expected;
  } cases[] = {
      {"12/05/2026 02:05:09 PM", pm},
      {"  12/05/2026 02:05:09 PM ", pm},
      {"12/5/2026 2:05:09 PM", pm},
      {"2026-12-05 14:05:09", pm},
      {"12/05/2026 12:00:00 AM", QDateTime(QDate(2026, 12, 5), QTime(0, 0))},
      {"12/05/2026 12:30:00 PM", QDateTime(QDate(2026, 12, 5), QTime(12, 30))},
      {"12/05/2026 11:59:59 PM", QDateTime(QDate(2026, 12, 5), QTime(23, 59, 59))},
      {"02/29/2028 01:00:00 AM", QDateTime(QDate(2028, 2, 29), QTime(1, 0))},
      {"2026-01-31 00:00:00", QDateTime(QDate(2026, 1, 31), QTime(0, 0))},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(db::convertClientDateTime(QString::fromLatin1(c.text)), c.expected) << c.text;
    // Read twice in a row (a save's rows), the answer is the same.
    EXPECT_EQ(db::convertClientDateTime(QString::fromLatin1(c.text)), c.expected) << c.text;
  }
  // A value binds as yyyy-MM-dd HH:mm:ss text with a 24-hour clock, so 02 PM becomes 14.
  EXPECT_EQ(db::Value(db::convertClientDateTime("12/05/2026 02:05:09 PM")).toString(), "2026-12-05 14:05:09");
  EXPECT_EQ(db::Value(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))).toString(), "2026-01-02 03:04:05");
  // A year below 1000 keeps four digits: 826 becomes 0826. An invalid QDateTime binds as NULL.
  EXPECT_EQ(db::Value(QDateTime(QDate(826, 1, 2), QTime(3, 4, 5))).toString(), "0826-01-02 03:04:05");
  EXPECT_TRUE(db::Value(QDateTime()).isNull());
  for (const char* refused :
       {"02/30/2026 01:00:00 PM", "13/05/2026 01:00:00 PM", "12/05/2026 13:00:00 PM", "12/05/2026 01:60:00 PM",
        "2026-02-30 10:00:00", "2026-12-05 24:00:00", "12/05/2026 0x:00:00 PM", "", "tomorrow"}) {
    EXPECT_THROW(db::convertClientDateTime(QString::fromLatin1(refused)), db::Error) << refused;
    // A refused text after an accepted one is still refused.
    db::convertClientDateTime("12/05/2026 02:05:09 PM");
    EXPECT_THROW(db::convertClientDateTime(QString::fromLatin1(refused)), db::Error) << refused;
  }
}

TEST_F(ConnectionTest, ServerClockAndHostNameComeFromTheServerSide) {
  // GETDATE() and HOST_NAME() in SQL return the connection's clock and host name. Advancing 45
  // seconds from 23:59:30 on 1 March crosses midnight to 00:00:15 on 2 March.
  c->clock().set(QDateTime(QDate(2026, 3, 1), QTime(23, 59, 30)));
  c->setHostName("WARD-PC1");
  c->execute("INSERT INTO STATION..tbNote (IdNum, Remarks) VALUES (HOST_NAME(), GETDATE())");
  c->clock().advance(45);
  const db::Recordset rs = c->query("SELECT IdNum, Remarks, GETDATE() AS Now FROM STATION..tbNote");
  EXPECT_EQ(rs.first()["IdNum"].toString(), "WARD-PC1");
  // A datetime stored through GETDATE() reads back as ISO text.
  EXPECT_EQ(rs.first()["Remarks"].toString(), "2026-03-01 23:59:30");
  EXPECT_EQ(rs.first()["Now"].toDateTime(), QDateTime(QDate(2026, 3, 2), QTime(0, 0, 15)));
}

TEST(ConnectionFiles, TenDatabasesAreFilesThatKeepTheirRows) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    // Each database is its own .db file in the folder, named as databaseNames() lists them, and
    // rows survive closing and reopening.
    auto c = db::Connection::open(dir.path());
    c->executeScript("CREATE TABLE BILLING.tbBill (IdNum TEXT); CREATE TABLE STATION.tbNote (IdNum TEXT);");
    db::Transaction tx(*c);
    c->execute("INSERT INTO BILLING..tbBill VALUES ('A1')");
    c->execute("INSERT INTO STATION..tbNote VALUES ('A1')");
    tx.commit();
    // A rollback journal rather than WAL is what lets a commit over several files use a
    // super-journal, which the file tests below exercise. Synchronous FULL reads back as 2.
    EXPECT_EQ(c->query("PRAGMA STATION.journal_mode").at(0, 0).toString(), "delete");
    EXPECT_EQ(c->query("PRAGMA BILLING.synchronous").at(0, 0).toInt(), 2) << "FULL";
  }
  for (const QString& name : db::Connection::databaseNames())
    EXPECT_TRUE(QDir(dir.path()).exists(name + ".db")) << name.toStdString();
  auto again = db::Connection::open(dir.path());
  EXPECT_EQ(again->query("SELECT COUNT(*) FROM BILLING..tbBill").at(0, 0).toInt(), 1);
  EXPECT_EQ(again->query("SELECT COUNT(*) FROM STATION..tbNote").at(0, 0).toInt(), 1);
}

// A text holding a NUL character: the server's text holds none and a C
// string ends at it, so the part after it was dropped on the server while
// the save said it was done. Both engines refuse it before anything runs.
TEST_F(ConnectionTest, ATextHoldingANulIsRefusedAndNothingOfTheSaveIsStored) {
  QString typed = QStringLiteral("Feeding well");
  // An embedded U+0000 sits inside otherwise ordinary text.
  typed += QChar(u'\0');
  typed += QStringLiteral(" then vomited");
  c->procedures().add("STATION..sp_Note", {"@Remarks"}, [](db::Connection& conn, const db::Params& a) {
    conn.execute("INSERT INTO STATION..tbNote (IdNum, Remarks) VALUES ('A1', ?)", {a[0]});
    return db::Recordset();
  });
  struct Case {
    const char* what;
    std::function<void()> run;
  } cases[] = {
      {"a statement", [&] { c->execute("INSERT INTO STATION..tbNote (IdNum, Remarks) VALUES ('A1', ?)", {typed}); }},
      {"a procedure", [&] { c->call("STATION..sp_Note", {typed}); }},
      {"a save",
       [&] {
         db::Transaction tx(*c);
         c->execute("INSERT INTO PATIENT_DATA..tbAudit (IdNum, What) VALUES ('A1', 'note')");
         c->execute("INSERT INTO STATION..tbNote (IdNum, Remarks) VALUES ('A1', ?)", {typed});
         tx.commit();
       }},
      {"a search", [&] { c->query("SELECT Id FROM STATION..tbNote WHERE Remarks = ?", {typed}); }},
  };
  for (const Case& k : cases) {
    try {
      k.run();
      ADD_FAILURE() << k.what << ": stored or searched without a word";
    } catch (const db::Error& e) {
      EXPECT_TRUE(e.message().contains("NUL")) << k.what << ": " << e.message().toStdString();
    }
  }
  // None of the four attempts stores anything, not even the audit row written before the failing
  // insert in the save.
  EXPECT_EQ(count("STATION..tbNote"), 0);
  EXPECT_EQ(count("PATIENT_DATA..tbAudit"), 0) << "the save went whole";
}

// The error statement is the SQL with its placeholders, or the procedure name prefixed to the
// failing inner statement. The bound id 2612001 must appear in neither.
TEST_F(ConnectionTest, AFailureNamesTheStatementOrProcedureButNeverAValue) {
  c->procedures().add("STATION..sp_Broken", {"@IdNum"}, [](db::Connection& conn, const db::Params& a) {
    conn.execute("INSERT INTO STATION..tbMissing (IdNum) VALUES (?)", {a[0]});
    return db::Recordset();
  });
  struct Case {
    const char* what;
    std::function<void()> run;
    QString statement;
  } cases[] = {
      {"engine error", [&] { c->query("SELECT Secret FROM STATION..tbNote WHERE IdNum = ?", {"2612001"}); },
       "SELECT Secret FROM STATION..tbNote WHERE IdNum = ?"},
      {"inside a procedure", [&] { c->call("STATION..sp_Broken", {"2612001"}); },
       "STATION..sp_Broken: INSERT INTO STATION..tbMissing (IdNum) VALUES (?)"},
      {"injected",
       [&] {
         c->failStatement(1);
         c->execute("UPDATE STATION..tbNote SET Remarks = ? WHERE IdNum = ?", {"x", "2612001"});
       },
       "UPDATE STATION..tbNote SET Remarks = ? WHERE IdNum = ?"},
      {"unknown procedure", [&] { c->call("STATION..sp_Nowhere", {"2612001"}); }, "STATION..sp_Nowhere"},
  };
  for (const Case& k : cases) {
    try {
      k.run();
      ADD_FAILURE() << k.what << ": expected an error";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.statement(), k.statement) << k.what;
      EXPECT_FALSE(e.statement().contains("2612001")) << k.what;
    }
  }
}

TEST_F(ConnectionTest, AFaultSweepFindsEveryStatementOfASaveAndAHalfSave) {
  c->execute("INSERT INTO STATION..tbNote (IdNum, Remarks) VALUES ('A1', 'before')");
  // atomic chooses whether both statements run in one Transaction. Without it, a failing second
  // statement leaves the first's update behind.
  auto save = [&](bool atomic) {
    return [&, atomic] {
      try {
        std::optional<db::Transaction> tx;
        if (atomic) tx.emplace(*c);
        c->execute("UPDATE STATION..tbNote SET Remarks = 'after'");
        c->execute("INSERT INTO PATIENT_DATA..tbAudit (IdNum, What) VALUES ('A1', 'changed')");
        if (tx) tx->commit();
      } catch (const db::Error&) {
      }
    };
  };
  int failedRuns = 0;
  const FaultSweepResult sound = sweepFaults(
      *c, [] {}, save(true), [&](int) { ++failedRuns; });
  // The sweep reports two statements, runs the callback once for each failed run, and finds no run
  // that left a change.
  EXPECT_EQ(sound.statements, 2);
  EXPECT_EQ(failedRuns, 2);
  EXPECT_TRUE(sound.failures.isEmpty()) << sound.failures.join("; ").toStdString();

  // Restores the starting rows before the non-atomic sweep.
  c->execute("UPDATE STATION..tbNote SET Remarks = 'before'");
  c->execute("DELETE FROM PATIENT_DATA..tbAudit");
  const FaultSweepResult half = sweepFaults(
      *c, [] {}, save(false), [](int) {});
  // Only the second statement's failure leaves a change, the first update, so it alone is
  // reported.
  EXPECT_EQ(half.failures, QStringList{"statement 2 failed and the database was changed"});
}

// The super-journal of a commit spanning several files is made through the
// engine's own VFS, owner-only as every other file whatever the umask.
TEST(ConnectionFiles, ACommitsSuperJournalIsOwnerOnlyWhateverTheUmask) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto c = db::Connection::open(dir.path());
  for (const char* schema : {"main", "STATION", "BILLING"}) {
    sqlite3_vfs* used = nullptr;
    // Every attached schema must be opened through the private VFS, so the super-journal of a
    // commit spanning them goes through it too.
    ASSERT_EQ(sqlite3_file_control(c->handle(), schema, SQLITE_FCNTL_VFS_POINTER, &used), SQLITE_OK);
    EXPECT_STREQ(used->zName, db::kPrivateVfs) << schema;
  }
  sqlite3_vfs* vfs = sqlite3_vfs_find(db::kPrivateVfs);
  const QByteArray path = QDir(dir.path()).filePath("nursery.db-mj0A1B2C9D3").toUtf8();
  // These are the flags SQLite passes when it creates a super-journal.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE | SQLITE_OPEN_SUPER_JOURNAL;
  std::vector<char> storage(static_cast<size_t>(vfs->szOsFile));
  auto* file = reinterpret_cast<sqlite3_file*>(storage.data());
  // With umask 0, group and other bits would pass unless the VFS itself restricts them.
  const mode_t umask = ::umask(0);
  const int opened = vfs->xOpen(vfs, path.constData(), file, flags, nullptr);
  ::umask(umask);
  ASSERT_EQ(opened, SQLITE_OK);
  file->pMethods->xClose(file);
  // Masking out the owner and current-user read and write bits must leave nothing.
  EXPECT_EQ(QFile::permissions(QString::fromUtf8(path)) &
                ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser),
            0);
  // SQLITE_OPEN_EXCLUSIVE on an existing path must fail, so a super-journal never reuses a file.
  EXPECT_NE(vfs->xOpen(vfs, path.constData(), file, flags, nullptr), SQLITE_OK) << "never an existing file";
}

// A kill can leave super-journals behind (69 after 161 kills). A start
// removes those no journal is left of, and keeps one a journal still has.
TEST(ConnectionFiles, AStartRemovesTheSuperJournalsNoJournalNeeds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  db::Connection::open(dir.path());
  const QDir folder(dir.path());
  // Writes a fake super-journal holding NUL-terminated journal paths, readable by others, so the
  // later check also shows the start tightening its permissions.
  const auto leave = [&](const QString& name, const QByteArray& journals) {
    QFile f(folder.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(journals);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  };
  const QByteArray station = folder.filePath("STATION.db-journal").toUtf8();
  const QByteArray other = folder.filePath("elsewhere.db-journal").toUtf8();
  // This one names journals that do not exist, so nothing needs it and it is removed.
  leave("nursery.db-mj00000A9B1", station + '\0' + folder.filePath("BILLING.db-journal").toUtf8() + '\0');
  leave("nursery.db-mj00000B9C2", QByteArray());  // killed while it was written
  // This one names elsewhere.db-journal, created just below, so a journal still points at it and
  // it is kept.
  leave("nursery.db-mj00000C9D3", station + '\0' + other + '\0');
  QFile(QString::fromUtf8(other)).open(QIODevice::WriteOnly);

  db::Connection::open(dir.path());
  EXPECT_EQ(folder.entryList({"nursery.db-mj*"}, QDir::Files), QStringList{"nursery.db-mj00000C9D3"});
  // The kept file also loses its read-by-others bit.
  EXPECT_EQ(QFile::permissions(folder.filePath("nursery.db-mj00000C9D3")) & QFileDevice::ReadOther, 0);
}

// Killed at the moment of commit, with the files written and their journals
// naming the super-journal: the next start rolls the whole save back and
// leaves no journal behind.
TEST(ConnectionFiles, ASaveKilledAtItsCommitIsRolledBackWholeAtTheNextStart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    auto c = db::Connection::open(dir.path());
    c->executeScript("CREATE TABLE BILLING.tbBill (IdNum TEXT); CREATE TABLE STATION.tbNote (IdNum TEXT);");
  }
  // The commit runs in a forked child so it can die at the commit point without ending the test
  // process.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The process ends where SQLite deletes the super-journal, its commit point.
    sqlite3_vfs* vfs = sqlite3_vfs_find(db::kPrivateVfs);
    // The real xDelete is kept in a static because the capture-less lambda that replaces it cannot
    // capture it.
    static decltype(vfs->xDelete) remove = vfs->xDelete;
    vfs->xDelete = [](sqlite3_vfs* self, const char* name, int syncDir) -> int {
      // Exit status 0 means the child reached the super-journal's deletion; any other path falls
      // through to exit 1.
      if (QByteArray(name).contains("-mj")) _exit(0);
      return remove(self, name, syncDir);
    };
    try {
      auto c = db::Connection::open(dir.path());
      db::Transaction tx(*c);
      c->execute("INSERT INTO BILLING..tbBill VALUES ('A1')");
      c->execute("INSERT INTO STATION..tbNote VALUES ('A1')");
      tx.commit();
    } catch (...) {
    }
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the commit made no super-journal";
  const QDir folder(dir.path());
  // Exactly one super-journal survived the kill.
  ASSERT_EQ(folder.entryList({"nursery.db-mj*"}, QDir::Files).size(), 1);

  // Reopening must roll back both files and remove the super-journal and both journals, leaving
  // neither table with its row.
  auto again = db::Connection::open(dir.path());
  EXPECT_TRUE(folder.entryList({"*-mj*", "*-journal"}, QDir::Files).isEmpty())
      << folder.entryList(QDir::Files).join(", ").toStdString();
  EXPECT_EQ(again->query("SELECT COUNT(*) FROM BILLING..tbBill").at(0, 0).toInt(), 0);
  EXPECT_EQ(again->query("SELECT COUNT(*) FROM STATION..tbNote").at(0, 0).toInt(), 0);
}

// Two workstations on one database: the second save waits for the first to
// commit, then runs whole; their rows never interleave.
TEST(TwoConnections, ASecondSaveWaitsForTheFirstAndNothingInterleaves) {
  const testdb::Location hospital;
  auto first = hospital.openBare();
  auto second = hospital.openBare();
  first->executeScript("CREATE TABLE STATION.tbLog (Id INTEGER PRIMARY KEY, Station TEXT, Seen INTEGER)");

  db::Transaction tx(*first);
  first->execute("INSERT INTO STATION..tbLog (Station, Seen) VALUES ('first', 0)");
  std::atomic<bool> secondDone = false;
  std::thread other([&] {
    db::Transaction tx2(*second);  // waits here for the first save
    const auto seen = second->query("SELECT COUNT(*) FROM STATION..tbLog").at(0, 0).toInt();
    second->execute("INSERT INTO STATION..tbLog (Station, Seen) VALUES ('second', ?)", {seen});
    second->execute("INSERT INTO STATION..tbLog (Station, Seen) VALUES ('second', ?)", {seen});
    tx2.commit();
    secondDone = true;
  });
  // 150 ms gives the other thread time to reach its Transaction; had it not waited, secondDone
  // would already be set.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_FALSE(secondDone) << "the second save did not wait";
  // The first save writes again after the other thread started, so interleaving would put a
  // "second" row between the "first" rows.
  first->execute("INSERT INTO STATION..tbLog (Station, Seen) VALUES ('first', 0)");
  tx.commit();
  other.join();
  const db::Recordset rs = first->query("SELECT Station, Seen FROM STATION..tbLog ORDER BY Id");
  ASSERT_EQ(rs.RecordCount(), 4);
  const QStringList order = {rs.at(0, 0).toString(), rs.at(1, 0).toString(), rs.at(2, 0).toString(),
                             rs.at(3, 0).toString()};
  EXPECT_EQ(order, (QStringList{"first", "first", "second", "second"}));
  // Seen is 2 because the second save counted both first rows, so it began only after the first
  // commit.
  EXPECT_EQ(rs.at(2, 1).toInt(), 2) << "the second save saw the whole first one";
}

}  // namespace

namespace {

// What the observers saw, one line each: statements as they are,
// the connection's own commands in capitals without their serial numbers.
std::vector<QString> watchEverything(db::Connection& c, const std::function<void()>& work) {
  std::vector<QString> seen;
  // Records each statement's SQL text only; parameters are ignored here.
  c.setStatementObserver([&seen](const QString& sql, const db::Params&) { seen.push_back(sql); });
  db::setControlObserver(c, [&seen](db::Control kind, const QByteArray& command) {
    switch (kind) {
      case db::Control::BeginWrite:
        seen.push_back("<begin>");
        break;
      case db::Control::BeginRead:
        seen.push_back("<begin read>");
        break;
      case db::Control::Commit:
        seen.push_back("<commit>");
        break;
      case db::Control::Rollback:
        seen.push_back("<rollback>");
        break;
      case db::Control::Command:
        // Strips a trailing underscore and digits, so a command ending in _12 loses that suffix
        // and runs compare equal.
        seen.push_back(QString::fromUtf8(command).remove(QRegularExpression("_[0-9]+$")));
        break;
      case db::Control::ReadOnlyRead:
        seen.push_back("<read only>");
        break;
    }
  });
  work();
  // Observers are cleared before returning because they capture the local vector by reference, and
  // later statements would otherwise write into a vector that no longer exists.
  c.setStatementObserver(nullptr);
  db::setControlObserver(c, nullptr);
  return seen;
}

}  // namespace

// A benchmark replays a save from what the observers saw: they see every
// statement the engine is sent, the savepoints of procedures and inner
// transactions and the outer transaction's start and end included, and
// sending that again does the same work.
TEST_F(ConnectionTest, TheObserversSeeEveryStatementAndCommandASaveSendsInOrder) {
  c->procedures().add("STATION..sp_AddNote", {"@IdNum"}, [](db::Connection& conn, const db::Params& a) {
    conn.execute("INSERT INTO STATION..tbNote (IdNum) VALUES (?)", {a[0]});
    return db::Recordset();
  });
  c->procedures().add("sp_HalfDone", {}, [](db::Connection& conn, const db::Params&) -> db::Recordset {
    conn.execute("INSERT INTO STATION..tbNote (IdNum) VALUES ('proc')");
    throw db::Error("Cannot insert the value NULL");
  });
  const auto save = [&] {
    db::Transaction tx(*c);
    c->call("STATION..sp_AddNote", {"A1"});
    EXPECT_THROW(c->call("sp_HalfDone"), db::Error);
    {
      db::Transaction inner(*c);
      c->execute("INSERT INTO STATION..tbNote (IdNum) VALUES ('inner')");
    }  // rolled back alone
    c->queryReadOnly("SELECT COUNT(*) FROM STATION..tbNote");
    tx.commit();
  };
  const std::vector<QString> seen = watchEverything(*c, save);
  // Each procedure call is wrapped in SAVEPOINT proc and RELEASE, and the failed one adds ROLLBACK
  // TO before its release. The inner Transaction uses SAVEPOINT trans the same way, and the
  // read-only query is announced just before its statement.
  const std::vector<QString> expected = {
      "<begin>",
      "SAVEPOINT proc",
      "INSERT INTO STATION..tbNote (IdNum) VALUES (?)",
      "RELEASE proc",
      "SAVEPOINT proc",
      "INSERT INTO STATION..tbNote (IdNum) VALUES ('proc')",
      "ROLLBACK TO proc",
      "RELEASE proc",
      "SAVEPOINT trans",
      "INSERT INTO STATION..tbNote (IdNum) VALUES ('inner')",
      "ROLLBACK TO trans",
      "RELEASE trans",
      "<read only>",
      "SELECT COUNT(*) FROM STATION..tbNote",
      "<commit>",
  };
  EXPECT_EQ(seen, expected);
  // Only A1 survives; the procedure's row and the inner row were rolled back.
  ASSERT_EQ(count("STATION..tbNote"), 1);

  // Sent again as seen, the same statements store the same rows.
  std::vector<std::pair<db::Control, QByteArray>> controls;
  std::vector<std::pair<QString, db::Params>> statements;
  std::vector<bool> isControl;
  // This second recording keeps parameters and the order of controls against statements, so the
  // save can be sent again.
  c->setStatementObserver([&](const QString& sql, const db::Params& p) {
    statements.emplace_back(sql, p);
    isControl.push_back(false);
  });
  db::setControlObserver(*c, [&](db::Control kind, const QByteArray& command) {
    controls.emplace_back(kind, command);
    isControl.push_back(true);
  });
  save();
  c->setStatementObserver(nullptr);
  db::setControlObserver(*c, nullptr);
  // The replay sends each command as the connection sent it, not as a
  // statement of its own, and a read marked read-only read-only again:
  // watched in turn, it is seen as the save was.
  const auto replay = [&] {
    size_t s = 0, k = 0;
    bool readOnly = false;
    for (const bool control : isControl) {
      if (control) {
        // A ReadOnlyRead control applies to the next statement only, so the flag is reset after
        // each statement.
        readOnly = controls[k].first == db::Control::ReadOnlyRead;
        // sendControl sends the command as a control of the same kind, so the observer sees it as
        // it saw the save.
        db::sendControl(*c, controls[k].first, controls[k].second);
        ++k;
      } else {
        if (readOnly)
          c->queryReadOnly(statements[s].first, statements[s].second);
        else
          c->query(statements[s].first, statements[s].second);
        readOnly = false;
        ++s;
      }
    }
  };
  const std::vector<QString> replayed = watchEverything(*c, replay);
  EXPECT_EQ(replayed, expected);
  EXPECT_EQ(c->transactionDepth(), 0);
  if (c->handle()) EXPECT_NE(sqlite3_get_autocommit(c->handle()), 0) << "a transaction was left open";
  const db::Recordset rs = c->query("SELECT IdNum FROM STATION..tbNote ORDER BY Id");
  // There are three A1 rows: one from the first save, one from the second recorded run and one
  // from the replay.
  ASSERT_EQ(rs.RecordCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rs.at(i, 0).toString(), "A1");
}

// A read of several statements outside a save is one snapshot: its start
// and end reach the observer too.
TEST_F(ConnectionTest, TheObserverSeesTheSnapshotOfAReadOfSeveralStatements) {
  c->procedures().addReading(
      "STATION..sp_NotesTwice", {},
      [](db::Connection& conn, const db::Params&) {
        conn.query("SELECT COUNT(*) FROM STATION..tbNote");
        return conn.query("SELECT COUNT(*) AS Notes FROM STATION..tbNote");
      },
      db::Statements::Several);
  const std::vector<QString> seen = watchEverything(*c, [&] { c->call("STATION..sp_NotesTwice"); });
  // A Several read outside a save opens a read snapshot and ends it with a plain COMMIT command,
  // not the commit control a save sends.
  const std::vector<QString> expected = {"<begin read>", "SELECT COUNT(*) FROM STATION..tbNote",
                                         "SELECT COUNT(*) AS Notes FROM STATION..tbNote", "COMMIT"};
  EXPECT_EQ(seen, expected);
}
