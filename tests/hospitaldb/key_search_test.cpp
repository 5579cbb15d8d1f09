/*
 * Checks, for each of three column declarations, that a case-blind text column matches keys the
 * same way through plain equality and through the hospitaldb::sql fragments sameKey, startsWith
 * and contains. Each test gets a fresh database from testdb::fresh(). SetUp creates tbKeys with
 * the declaration under test and fills it with fourteen names. names() runs a WHERE condition with
 * the key bound as its one parameter and returns the matched names as a set, which is compared
 * with the expected set.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace {

namespace sql = hospitaldb::sql;

// Key text on a key column, the same on both engines: equality and the
// prefix and substring searches fold every letter's case, ignore trailing
// blanks, and take the typed key literally. A case-blind column is a key
// column whatever constraints its declaration carries.
class KeySearch : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    conn_->executeScript(
        QStringLiteral("CREATE TABLE STATION.tbKeys (Id INTEGER PRIMARY KEY, Name %1)").arg(QLatin1String(GetParam())));
    int id = 0;
    // The rows pair look-alikes: three spellings that differ only in case, PENA whose N is not Ñ,
    // names holding %, _ and a backslash next to twins with X in their place, a name with an
    // apostrophe, and ABAD stored with two trailing blanks.
    for (const char* name : {"PEÑA", "Peña", "peña", "PENA", "IBÁÑEZ", "Ibáñez", "ABAD  ", "UNDER_SCORE", "UNDERXSCORE",
                             "100% DONE", "100XXDONE", "A\\B", "AXB", "O'BRIEN"})
      conn_->execute(QStringLiteral("INSERT INTO STATION..tbKeys (Id, Name) VALUES (?, ?)"),
                     {++id, QString::fromUtf8(name)});
  }

  QSet<QString> names(const QString& condition, const QString& key) { return names(condition, db::Params{key}); }
  QSet<QString> names(const QString& condition, const db::Params& values) {
    QSet<QString> out;
    // Names are trimmed on the way out, so the stored "ABAD  " is compared as ABAD.
    for (const db::Row r : conn_->query(QStringLiteral("SELECT Name FROM STATION..tbKeys WHERE ") + condition, values))
      out.insert(r[0].toString().trimmed());
    return out;
  }

  std::unique_ptr<db::Connection> conn_ = testdb::fresh();
};

// Builds an expected set from UTF-8 literals, since several names carry non-ASCII letters.
QSet<QString> set(std::initializer_list<const char*> names) {
  QSet<QString> out;
  for (const char* n : names) out.insert(QString::fromUtf8(n));
  return out;
}

const QSet<QString> kPenas = set({"PEÑA", "Peña", "peña"});

TEST_P(KeySearch, EqualKeysFoldEveryLetterAndIgnoreTrailingBlanks) {
  const struct {
    const char* key;
    QSet<QString> found;
  } cases[] = {
      {"peña", kPenas},
      {"PEÑA  ", kPenas},
      {"pena", set({"PENA"})},
      {"ibáñez", set({"IBÁÑEZ", "Ibáñez"})},
      {"abad", set({"ABAD"})},
      {" ABAD", {}},  // a leading blank counts
      {"", {}},
      {"%", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const QString key = QString::fromUtf8(c.key);
    // Both forms must give the same set. "PEÑA  " finds all three Peña rows through case folding
    // and trailing-blank trimming, while "%" finds none because equality gives it no wildcard
    // meaning.
    EXPECT_EQ(names(QStringLiteral("Name = ?"), key), c.found);
    EXPECT_EQ(names(sql::sameKey(QStringLiteral("Name"), QStringLiteral("?")), key), c.found);
  }
}

TEST_P(KeySearch, TypedKeysAreLiteralPrefixesAndSubstrings) {
  const struct {
    const char* key;
    QSet<QString> starting;
    QSet<QString> containing;
  } cases[] = {
      {"peñ", kPenas, kPenas},
      {"PEÑ", kPenas, kPenas},
      {"ibáñ", set({"IBÁÑEZ", "Ibáñez"}), set({"IBÁÑEZ", "Ibáñez"})},
      {"ÁÑ", {}, set({"IBÁÑEZ", "Ibáñez"})},
      {"%", {}, set({"100% DONE"})},
      {"_", {}, set({"UNDER_SCORE"})},
      {"UNDER_", set({"UNDER_SCORE"}), set({"UNDER_SCORE"})},
      {"100%", set({"100% DONE"}), set({"100% DONE"})},
      {"a\\b", set({"A\\B"}), set({"A\\B"})},
      {"\\", {}, set({"A\\B"})},
      {"o'b", set({"O'BRIEN"}), set({"O'BRIEN"})},
      {"abad", set({"ABAD"}), set({"ABAD"})},
      {"x%", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const QString key = QString::fromUtf8(c.key);
    // A typed % or _ matches only itself: "_" finds UNDER_SCORE but not UNDERXSCORE. "ÁÑ" lies
    // inside IBÁÑEZ but starts no name, so only contains finds it.
    EXPECT_EQ(names(sql::startsWith(QStringLiteral("Name"), QStringLiteral("?")), key), c.starting);
    EXPECT_EQ(names(sql::contains(QStringLiteral("Name"), QStringLiteral("?")), key), c.containing);
  }
  // An empty key is every row's start.
  EXPECT_EQ(names(sql::startsWith(QStringLiteral("Name"), QStringLiteral("?")), QStringLiteral("")).size(), 14);
}

INSTANTIATE_TEST_SUITE_P(Declarations, KeySearch,
                         ::testing::Values("TEXT COLLATE NOCASE", "TEXT NOT NULL COLLATE NOCASE",
                                           "TEXT NOT NULL DEFAULT '' COLLATE NOCASE"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Keeps only letters so that the declaration becomes a valid test name;
                           // "TEXT NOT NULL COLLATE NOCASE" gives TEXTNOTNULLCOLLATENOCASE.
                           QString name = QString::fromLatin1(info.param);
                           name.remove(QRegularExpression(QStringLiteral("[^A-Za-z]")));
                           return name.toStdString();
                         });

}  // namespace
