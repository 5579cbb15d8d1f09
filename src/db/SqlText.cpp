/*
 * Rewrites statement text written for the shared server into the embedded engine's dialect or the
 * server's own. Each pass walks the text word by word, copying quoted text and comments untouched
 * through copyQuoted. The server pass also numbers placeholders, appends implicit values after the
 * caller's, records each word's spelling and finishes with nullsOrderedAsEmbedded. learnSpellings
 * fills a process-wide Spellings table under its mutex, which spellingOf and columnSpelling read.
 */
#include "db/SqlText.h"

#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace db {

// Every pass below matches these names case-insensitively, so "station..x" is rewritten like
// "STATION..x".
const QStringList& hospitalDatabases() {
  static const QStringList names = {"STATION",  "PATIENT_DATA", "BUILD_FILE", "BILLING",    "INVENTORY",
                                    "MEDICARE", "SCHEDULE",     "RADIOLOGY",  "LABORATORY", "HEMODIALYSIS"};
  return names;
}

namespace {

bool isWordChar(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Length of "..", ".dbo." or ". dbo ." style separators at i, 0 when none.
int qualifierLength(const QString& s, int i) {
  // "STATION..x" gives 2 and "STATION.dbo.x" gives 5, with dbo in any case. "STATION.x" gives 0
  // and is copied unchanged.
  if (i >= s.size() || s[i] != QLatin1Char('.')) return 0;
  if (i + 1 < s.size() && s[i + 1] == QLatin1Char('.')) return 2;
  if (s.mid(i + 1, 4).compare(QLatin1String("dbo."), Qt::CaseInsensitive) == 0) return 5;
  return 0;
}

// A quoted text or name, or a comment, at i is copied as it stands and i
// moved past it; false when there is none. A comment's apostrophe opens no
// text.
bool copyQuoted(const QString& sql, int& i, QString& out) {
  const QChar c = sql[i];
  const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
  if ((c == QLatin1Char('-') && next == QLatin1Char('-')) || (c == QLatin1Char('/') && next == QLatin1Char('*'))) {
    const bool line = c == QLatin1Char('-');
    const qsizetype end = line ? sql.indexOf(QLatin1Char('\n'), i) : sql.indexOf(QLatin1String("*/"), i + 2);
    const int stop = end < 0 ? static_cast<int>(sql.size()) : static_cast<int>(end) + (line ? 0 : 2);
    out += QStringView(sql).mid(i, stop - i);
    i = stop;
    return true;
  }
  if (c != QLatin1Char('\'') && c != QLatin1Char('"')) return false;
  // A quote ends at the next identical quote character, so 'it''s' is copied as two adjacent
  // pieces, giving the same text.
  const int end = sql.indexOf(c, i + 1);
  const int stop = end < 0 ? static_cast<int>(sql.size()) : end + 1;
  out += QStringView(sql).mid(i, stop - i);
  i = stop;
  return true;
}

}  // namespace

QString translateSql(const QString& sql) {
  QString out;
  out.reserve(sql.size());
  const int n = static_cast<int>(sql.size());
  int i = 0;
  while (i < n) {
    const QChar c = sql[i];
    if (copyQuoted(sql, i, out)) continue;
    if (isWordChar(c) && (i == 0 || !isWordChar(sql[i - 1]))) {
      int j = i;
      while (j < n && isWordChar(sql[j])) ++j;
      const QString word = sql.mid(i, j - i);
      if (hospitalDatabases().contains(word, Qt::CaseInsensitive)) {
        const int q = qualifierLength(sql, j);
        if (q > 0) {
          out += word.toUpper();
          out += QLatin1Char('.');
          i = j + q;
          continue;
        }
      }
      if (word.compare(QLatin1String("ISNULL"), Qt::CaseInsensitive) == 0) {
        int k = j;
        while (k < n && sql[k].isSpace()) ++k;
        // ISNULL is renamed only when a parenthesis follows, so a column named IsNull is left as
        // written.
        if (k < n && sql[k] == QLatin1Char('(')) {
          out += QLatin1String("IFNULL");
          i = j;
          continue;
        }
      }
      out += word;
      i = j;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

namespace {

bool followedByParen(const QString& s, int j) {
  while (j < s.size() && s[j].isSpace()) ++j;
  return j < s.size() && s[j] == QLatin1Char('(');
}

// Index just past "(" and ")" with only blanks around them, or -1.
int emptyCallEnd(const QString& s, int j) {
  while (j < s.size() && s[j].isSpace()) ++j;
  if (j >= s.size() || s[j] != QLatin1Char('(')) return -1;
  ++j;
  while (j < s.size() && s[j].isSpace()) ++j;
  if (j >= s.size() || s[j] != QLatin1Char(')')) return -1;
  return j + 1;
}

bool wordIs(const QString& word, const char* name) {
  return word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// How many caller values a statement takes: "?" counted in order, "?N" by
// its highest number.
int countPlaceholders(const QString& sql) {
  int sequential = 0;
  int highest = 0;
  const int n = static_cast<int>(sql.size());
  for (int i = 0; i < n; ++i) {
    const QChar c = sql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      const int end = sql.indexOf(c, i + 1);
      // An unclosed quote ends the count at its opening.
      if (end < 0) break;
      i = end;
      continue;
    }
    if (c != QLatin1Char('?')) continue;
    int j = i + 1;
    while (j < n && sql[j].isDigit()) ++j;
    if (j > i + 1)
      highest = std::max(highest, sql.mid(i + 1, j - i - 1).toInt());
    else
      ++sequential;
    i = j - 1;
  }
  // Plain and numbered marks are counted separately and the larger count wins: "? ?" gives 2, "?1
  // ?3" gives 3, "? ?2" gives 2.
  return std::max(sequential, highest);
}

// Ends an ORDER BY list at its own depth.
bool endsOrderList(const QString& word) {
  static const QStringList words = {"LIMIT", "OFFSET", "FETCH", "FOR", "UNION", "EXCEPT", "INTERSECT"};
  return words.contains(word, Qt::CaseInsensitive);
}

// NULL sorts first in ascending order and last in descending order, as on
// the embedded engine and the hospital's other programs' server; the
// server's default is the other way round. Each key of every ORDER BY that
// names no NULLS order gets one.
QString nullsOrderedAsEmbedded(const QString& sql) {
  QString out;
  out.reserve(sql.size() + 32);
  const int n = static_cast<int>(sql.size());
  struct Key {
    int depth;
    bool hasNulls = false;
    bool descending = false;
  };
  std::vector<Key> open;  // ORDER BY lists being read, innermost last
  int depth = 0;
  // Trailing blanks are trimmed so the NULLS clause follows the key directly. The flags are then
  // reset for the list's next key.
  const auto closeKey = [&] {
    Key& k = open.back();
    while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
    if (!k.hasNulls) out += k.descending ? QStringLiteral(" NULLS LAST") : QStringLiteral(" NULLS FIRST");
    k.hasNulls = false;
    k.descending = false;
  };
  int i = 0;
  while (i < n) {
    const QChar c = sql[i];
    if (copyQuoted(sql, i, out)) continue;
    // A list is being read only when its ORDER BY stands at the current parenthesis depth. Commas
    // and parentheses inside a key such as f(a, b) are therefore passed over.
    const bool inList = !open.empty() && open.back().depth == depth;
    if (c == QLatin1Char('(')) {
      ++depth;
    } else if (c == QLatin1Char(')')) {
      // A parenthesis closing at the list's depth ends a subquery's ORDER BY: "(SELECT x FROM t
      // ORDER BY x)" becomes "(SELECT x FROM t ORDER BY x NULLS FIRST)".
      if (inList) {
        closeKey();
        open.pop_back();
      }
      --depth;
    } else if (c == QLatin1Char(',') && inList) {
      closeKey();
    } else if (c == QLatin1Char(';') && inList) {
      closeKey();
      open.pop_back();
    } else if (isWordChar(c) && (i == 0 || !isWordChar(sql[i - 1]))) {
      int j = i;
      while (j < n && isWordChar(sql[j])) ++j;
      const QString word = sql.mid(i, j - i);
      if (inList && endsOrderList(word)) {
        closeKey();
        open.pop_back();
        // closeKey trimmed the blank before the ending word, so it is put back: "ORDER BY a LIMIT
        // 5" becomes "ORDER BY a NULLS FIRST LIMIT 5".
        out += QLatin1Char(' ');
      } else if (inList && wordIs(word, "NULLS")) {
        open.back().hasNulls = true;
      } else if (inList && wordIs(word, "DESC")) {
        open.back().descending = true;
      } else if (wordIs(word, "BY") && out.trimmed().endsWith(QLatin1String("ORDER"), Qt::CaseInsensitive)) {
        out += word;
        i = j;
        open.push_back(Key{depth});
        continue;
      }
      out += word;
      i = j;
      continue;
    }
    out += c;
    ++i;
  }
  // Lists still open at the end get their last key closed: "ORDER BY a DESC, b" ends as "ORDER BY
  // a DESC NULLS LAST, b NULLS FIRST".
  while (!open.empty()) {
    closeKey();
    open.pop_back();
  }
  return out;
}

}  // namespace

ServerStatement translateForServer(const QString& sql) {
  ServerStatement st;
  // The caller's count comes from the untranslated text, so implicit values can be numbered after
  // it.
  st.placeholders = countPlaceholders(sql);
  QString out;
  out.reserve(sql.size() + 32);
  const int n = static_cast<int>(sql.size());
  int sequential = 0;
  int lastWordAt = -1;  // where the last word written starts in out
  QString lastWord;
  // Each kind gets one number however often it appears. With two caller values, GETDATE() twice
  // and HOST_NAME() once become $3, $3 and $4, and implicits holds Now then HostName.
  const auto implicit = [&](Implicit kind) {
    for (size_t k = 0; k < st.implicits.size(); ++k)
      if (st.implicits[k] == kind) return st.placeholders + static_cast<int>(k) + 1;
    st.implicits.push_back(kind);
    return st.placeholders + static_cast<int>(st.implicits.size());
  };
  const auto emitWord = [&](const QString& w) {
    lastWordAt = static_cast<int>(out.size());
    lastWord = w;
    out += w;
  };
  int i = 0;
  while (i < n) {
    const QChar c = sql[i];
    if (copyQuoted(sql, i, out)) continue;
    if (c == QLatin1Char('?')) {
      int j = i + 1;
      while (j < n && sql[j].isDigit()) ++j;
      out += QLatin1Char('$');
      // A numbered mark keeps its number, and plain marks are numbered in order: "? ? ?" becomes
      // "$1 $2 $3".
      out += j > i + 1 ? sql.mid(i + 1, j - i - 1) : QString::number(++sequential);
      i = j;
      continue;
    }
    if (!isWordChar(c) || (i > 0 && isWordChar(sql[i - 1]))) {
      out += c;
      ++i;
      continue;
    }
    int j = i;
    while (j < n && isWordChar(sql[j])) ++j;
    const QString word = sql.mid(i, j - i);
    // Only the first spelling of each non-numeric word is kept, keyed by its lower case.
    if (!word.front().isDigit()) {
      const QString lower = word.toLower();
      if (!st.spelling.contains(lower)) st.spelling.insert(lower, word);
    }
    if (hospitalDatabases().contains(word, Qt::CaseInsensitive)) {
      if (const int q = qualifierLength(sql, j); q > 0) {
        out += word.toUpper();
        out += QLatin1Char('.');
        i = j + q;
        continue;
      }
    }
    if ((wordIs(word, "ISNULL") || wordIs(word, "IFNULL")) && followedByParen(sql, j)) {
      emitWord(QStringLiteral("COALESCE"));
    } else if (wordIs(word, "instr") && followedByParen(sql, j)) {
      emitWord(QStringLiteral("public.nursery_instr"));
    } else if (const int end = emptyCallEnd(sql, j); end > 0 && wordIs(word, "GETDATE")) {
      emitWord(QStringLiteral("$") + QString::number(implicit(Implicit::Now)));
      j = end;
    } else if (end > 0 && wordIs(word, "HOST_NAME")) {
      emitWord(QStringLiteral("$") + QString::number(implicit(Implicit::HostName)));
      j = end;
    } else if (wordIs(word, "LIKE")) {
      const QString collate = QStringLiteral("COLLATE \"und-x-icu\" ");
      // After NOT, the collation goes in front of the NOT: "a NOT LIKE b" becomes "a COLLATE
      // "und-x-icu" NOT ILIKE b". Without NOT, "a LIKE b" becomes "a COLLATE "und-x-icu" ILIKE b".
      if (wordIs(lastWord, "NOT"))
        out.insert(lastWordAt, collate);
      else
        out += collate;
      emitWord(QStringLiteral("ILIKE"));
    } else if (wordIs(word, "COLLATE")) {
      int k = j;
      while (k < n && sql[k].isSpace()) ++k;
      int e = k;
      while (e < n && isWordChar(sql[e])) ++e;
      // Only NOCASE is replaced, together with its name. Any other collation is copied, and its
      // name then passes through the loop as an ordinary word.
      if (wordIs(sql.mid(k, e - k), "NOCASE")) {
        emitWord(QStringLiteral("COLLATE public.nursery_ci"));
        j = e;
      } else {
        emitWord(word);
      }
    } else if (wordIs(word, "REAL")) {
      emitWord(QStringLiteral("DOUBLE PRECISION"));
    } else {
      emitWord(word);
    }
    i = j;
  }
  st.text = nullsOrderedAsEmbedded(out).toUtf8();
  return st;
}

namespace {

// In words, the first spelling learnt from any script wins. columns holds each table's own column
// names, keyed by lower-case "db.table".
struct Spellings {
  QMutex mutex;
  QHash<QString, QString> words;
  QHash<QString, QHash<QString, QString>> columns;  // "db.table" -> column names
};

Spellings& spellings() {
  static Spellings s;
  return s;
}

}  // namespace

void learnSpellings(const QString& script) {
  // The server translation runs here only for its spelling map; its text is not used.
  const ServerStatement st = translateForServer(script);
  Spellings& s = spellings();
  const QMutexLocker lock(&s.mutex);
  for (auto it = st.spelling.cbegin(); it != st.spelling.cend(); ++it)
    if (!s.words.contains(it.key())) s.words.insert(it.key(), it.value());
  // Each table's own columns: one spelling of a name may differ from table
  // to table (IdNum, IDNum).
  static const QRegularExpression table(
      QStringLiteral("\\bCREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\.(\\w+)\\s*\\("),
      QRegularExpression::CaseInsensitiveOption);
  auto it = table.globalMatch(script);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    // The key is lower case to match columnSpelling's lookup; operator[] creates the table's entry
    // the first time it is seen.
    QHash<QString, QString>& columns = s.columns[(m.captured(1) + QLatin1Char('.') + m.captured(2)).toLower()];
    int depth = 1;
    bool atColumn = true;
    for (qsizetype i = m.capturedEnd(); i < script.size() && depth > 0; ++i) {
      const QChar c = script[i];
      if (c == QLatin1Char('(')) ++depth;
      if (c == QLatin1Char(')')) --depth;
      // Only a comma at the table's own depth starts a new item, so the commas in DECIMAL(10, 2)
      // or in a key list do not.
      if (c == QLatin1Char(',') && depth == 1) atColumn = true;
      if (!atColumn || !isWordChar(c)) continue;
      qsizetype j = i;
      while (j < script.size() && isWordChar(script[j])) ++j;
      const QString name = script.mid(i, j - i);
      static const QStringList constraints = {"PRIMARY", "UNIQUE", "CONSTRAINT", "FOREIGN", "CHECK"};
      // Each item's first word is its column unless it opens a table constraint. A later
      // definition of the same table replaces a spelling. "CREATE TABLE STATION.Beds (IdNum
      // INTEGER, PRIMARY KEY (IdNum))" maps only idnum to IdNum under station.beds.
      if (!constraints.contains(name, Qt::CaseInsensitive)) columns.insert(name.toLower(), name);
      atColumn = false;
      i = j - 1;
    }
  }
}

QString columnSpelling(const QString& table, const QString& lowerCaseName) {
  Spellings& s = spellings();
  const QMutexLocker lock(&s.mutex);
  const auto t = s.columns.constFind(table.toLower());
  // An unknown table or column gives a null QString rather than a spelling.
  if (t == s.columns.cend()) return {};
  return t->value(lowerCaseName);
}

QString spellingOf(const QString& lowerCaseName) {
  Spellings& s = spellings();
  const QMutexLocker lock(&s.mutex);
  // An unknown word comes back as given, already lower case.
  return s.words.value(lowerCaseName, lowerCaseName);
}

QString translateScriptForServer(const QString& script) {
  // Spellings are learnt from the script as written, before the rewrites below change its types.
  learnSpellings(script);
  QString s = script;
  // A case-blind text column is the key type whatever constraints stand
  // between its type and its collation: compared as the embedded engine
  // compares it, and joined to the other keys through their indexes.
  static const QRegularExpression keyText(
      QStringLiteral(
          "\\bTEXT((?:\\s+(?:NOT\\s+NULL|NULL|UNIQUE|PRIMARY\\s+KEY|DEFAULT\\s+(?:'(?:[^']|'')*'|[-+\\w.]+)))*)"
          "\\s+COLLATE\\s+NOCASE\\b"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression rowId(QStringLiteral("\\bINTEGER\\s+PRIMARY\\s+KEY\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression index(
      QStringLiteral("\\bCREATE\\s+(UNIQUE\\s+)?INDEX\\s+(\\w+)\\.(\\w+)\\s+ON\\s+(\\w+)"),
      QRegularExpression::CaseInsensitiveOption);
  // This runs before translateForServer, which would otherwise turn COLLATE NOCASE into the plain
  // case-blind collation. "IdNum TEXT NOT NULL COLLATE NOCASE" becomes "IdNum public.nursery_key
  // NOT NULL", keeping its constraints.
  s.replace(keyText, QStringLiteral("public.nursery_key\\1"));
  s.replace(rowId, QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"));
  // "CREATE UNIQUE INDEX STATION.ix ON Beds" becomes "CREATE UNIQUE INDEX ix ON STATION.Beds": the
  // table takes the schema the index named.
  s.replace(index, QStringLiteral("CREATE \\1INDEX \\3 ON \\2.\\4"));
  return QString::fromUtf8(translateForServer(s).text);
}

}  // namespace db
