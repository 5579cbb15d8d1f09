/*
 * Tests the db key-text rules and the engine's use of them. compareKeys and keyIdentity must agree
 * on which keys are equal, ignoring the case of every letter and trailing blanks. likeMatches must
 * handle the % and _ wildcards, an optional escape character and characters beyond 16 bits. A
 * db::Connection must give SQL LIKE and COLLATE NOCASE the same results. A file built directly
 * through sqlite3 must keep its case-blind unique key when opened through Connection.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>

#include "db/Connection.h"
#include "db/KeyText.h"
#include "support/QtPrinters.h"

namespace {

// Reduces a comparison result to -1, 0 or 1, so the expectations don't depend on its size; for
// example, -7 becomes -1.
int signOf(int n) {
  return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

TEST(KeyText, KeysCompareWithoutCaseForEveryLetterAndWithoutTrailingBlanks) {
  // Leading blanks and tabs count, while trailing spaces don't, so "abc\t" sorts after "abc".
  // Accents are not folded, so "pena" sorts before "peña". "_x" sorting before "ax" holds only if
  // letters compare as lower case, since '_' lies between 'Z' and 'a'.
  const struct {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"peña", "PEÑA", 0},      {"Peña", "peña", 0},  {"Ibáñez", "IBÁÑEZ", 0}, {"MUÑOZ  ", "muñoz", 0},
      {"Жанна", "ЖАННА", 0},    {"abc", "ABC   ", 0}, {"", "   ", 0},          {" abc", "abc", -1},
      {"Ibanez", "Ibáñez", -1}, {"pena", "peña", -1}, {"a", "B", -1},          {"ab", "a", 1},
      {"_x", "ax", -1},         {"ZZ", "ñ", -1},      {"abc\t", "abc", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    const QString a = QString::fromUtf8(c.a);
    const QString b = QString::fromUtf8(c.b);
    EXPECT_EQ(signOf(db::compareKeys(a, b)), c.order);
    // Swapping the operands must flip the sign, so the order stays consistent for sorting.
    EXPECT_EQ(signOf(db::compareKeys(b, a)), -c.order);
    // Hashed lookups find a key exactly where the comparison does.
    EXPECT_EQ(db::keyIdentity(a) == db::keyIdentity(b), c.order == 0);
  }
}

TEST(KeyText, LikeMatchesWildcardsEscapesAndEveryLettersCase) {
  // "%aab" against "aaaab" needs % to retry at later positions after a failed match. In "𝒜bc", _
  // takes the whole surrogate pair as one character.
  const struct {
    const char* pattern;
    const char* text;
    bool escaped;
    bool matches;
  } cases[] = {
      {"peñ%", "PEÑA", false, true},
      {"%ÁÑ%", "Ibáñez", false, true},
      {"pe_a", "PEÑA", false, true},
      {"pe_a", "PEÑÑA", false, false},
      {"%", "", false, true},
      {"_", "", false, false},
      {"a%b%c", "aXXbYYc", false, true},
      {"a%b%c", "aXXbYY", false, false},
      {"%aab", "aaaab", false, true},
      {"UNDER\\_%", "UNDER_SCORE", true, true},
      {"UNDER\\_%", "UNDERXSCORE", true, false},
      {"100\\%%", "100% DONE", true, true},
      {"100\\%%", "100XXDONE", true, false},
      {"a\\\\b%", "A\\B", true, true},
      {"a\\\\b%", "aXb", true, false},
      {"O'B%", "o'brien", false, true},
      {"abc\\", "abc", true, false},  // a lone escape at the end matches nothing
      {"𝒜%", "𝒜bc", false, true},     // beyond the 16-bit characters, _ is one character
      {"_bc", "𝒜bc", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.text);
    // Passing 0 as the escape makes a backslash an ordinary character.
    EXPECT_EQ(db::likeMatches(QString::fromUtf8(c.pattern), QString::fromUtf8(c.text), c.escaped ? U'\\' : 0),
              c.matches);
  }
}

// The statements' own LIKE and NOCASE, on the embedded engine's connection.
TEST(KeyText, TheEmbeddedEngineUsesThemForLikeAndNocase) {
  const auto conn = db::Connection::openInMemory();
  const struct {
    const char* expression;
    int value;
  } cases[] = {
      {"'PEÑA' LIKE 'peñ%'", 1},
      {"'Ibáñez' LIKE 'IBÁÑ%'", 1},
      {"'UNDERXSCORE' LIKE 'UNDER\\_%' ESCAPE '\\'", 0},
      {"'UNDER_SCORE' LIKE 'UNDER\\_%' ESCAPE '\\'", 1},
      {"'PEÑA' = 'peña  ' COLLATE NOCASE", 1},
      {"'PEÑA' = 'pena' COLLATE NOCASE", 0},
      {"'x' NOT LIKE 'X'", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    // The CASE wrapper turns each boolean expression into an integer 1 or 0 for comparison.
    EXPECT_EQ(conn->query(QStringLiteral("SELECT CASE WHEN %1 THEN 1 ELSE 0 END").arg(QString::fromUtf8(c.expression)))
                  .at(0, 0)
                  .toInt(),
              c.value);
  }
  // A NULL operand gives NULL, not 0.
  EXPECT_TRUE(conn->query(QStringLiteral("SELECT NULL LIKE 'a'")).at(0, 0).isNull());
  // An ESCAPE operand longer than one character is rejected and surfaces as db::Error.
  EXPECT_THROW(conn->query(QStringLiteral("SELECT 'a' LIKE 'a' ESCAPE 'xy'")), db::Error);
}

// A database file made before the collation folded every letter: its
// unique index on a NOCASE key still refuses the same key in another case.
TEST(KeyText, AUniqueIndexOfAnOlderFileRefusesTheKeyInAnotherCase) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    // The raw handle has only SQLite's built-in NOCASE, which folds ASCII letters alone, so the
    // stored index is built under that order.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QDir(dir.path()).filePath(QStringLiteral("STATION.db")).toUtf8().constData(), &raw),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE tbKeys (Name TEXT COLLATE NOCASE PRIMARY KEY);"
                           "INSERT INTO tbKeys VALUES ('PEÑA'), ('MUÑOZ'), ('ABAD');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
  }
  // The directory is opened through Connection, and STATION.db is then addressed by the STATION..
  // prefix.
  const auto conn = db::Connection::open(dir.path());
  for (const char* key : {"peña", "Muñoz", "abad "}) {
    SCOPED_TRACE(key);
    // Each key differs from a stored one only by case or a trailing blank, so the insert must fail
    // while an equality lookup still finds exactly that one row.
    EXPECT_THROW(
        conn->execute(QStringLiteral("INSERT INTO STATION..tbKeys (Name) VALUES (?)"), {QString::fromUtf8(key)}),
        db::Error);
    EXPECT_EQ(conn->query(QStringLiteral("SELECT Name FROM STATION..tbKeys WHERE Name = ?"), {QString::fromUtf8(key)})
                  .RecordCount(),
              1);
  }
  // Without the tilde, "PENA" is a distinct key, so it is accepted, giving four rows.
  conn->execute(QStringLiteral("INSERT INTO STATION..tbKeys (Name) VALUES (?)"), {QStringLiteral("PENA")});
  EXPECT_EQ(conn->query(QStringLiteral("SELECT Name FROM STATION..tbKeys ORDER BY Name")).RecordCount(), 4);
}

}  // namespace
