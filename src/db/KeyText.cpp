/*
 * Gives the embedded engine key comparison and LIKE with Qt's case folding. registerKeyText
 * installs them on a handle in place of SQLite's own NOCASE collation and like function, and adds
 * keygrams. Comparison and identity ignore trailing spaces, so "ab  " and "AB" are one key. The
 * collation and keyIdentity fold ASCII themselves and hand everything from the first non-ASCII
 * character to compareKeys or foldedKeyText. keyGrams yields each distinct one- and two-character
 * folded piece, and keygrams returns them as a JSON array for json_each.
 */
#include "db/KeyText.h"

#include <sqlite3.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>
#include <QString>
#include <algorithm>
#include <vector>

#include "db/Error.h"

namespace db {
namespace {

// Only spaces are dropped, not tabs; an all-blank text becomes empty.
QStringView withoutTrailingBlanks(QStringView s) {
  qsizetype end = s.size();
  while (end > 0 && s[end - 1] == QLatin1Char(' ')) --end;
  return s.left(end);
}

int sign(qsizetype n) {
  return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

// The collation on the stored UTF-8. Keys are mostly ASCII: those compare
// byte by byte with A-Z folded, which orders them as Qt's folding does, and
// the first byte outside ASCII hands the rest to compareKeys.
int compareKeysUtf8(void*, int n1, const void* p1, int n2, const void* p2) {
  const auto* a = static_cast<const unsigned char*>(p1);
  const auto* b = static_cast<const unsigned char*>(p2);
  while (n1 > 0 && a[n1 - 1] == ' ') --n1;
  while (n2 > 0 && b[n2 - 1] == ' ') --n2;
  const int n = std::min(n1, n2);
  // Every byte before i is equal ASCII on both sides, so i starts a character in both texts.
  for (int i = 0; i < n; ++i) {
    unsigned ca = a[i];
    unsigned cb = b[i];
    // A byte of 0x80 or more starts a multibyte UTF-8 sequence, so the remainders are decoded and
    // compared folded.
    if (ca >= 0x80 || cb >= 0x80)
      return compareKeys(QString::fromUtf8(reinterpret_cast<const char*>(a + i), n1 - i),
                         QString::fromUtf8(reinterpret_cast<const char*>(b + i), n2 - i));
    if (ca >= 'A' && ca <= 'Z') ca += 'a' - 'A';
    if (cb >= 'A' && cb <= 'Z') cb += 'a' - 'A';
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // The common part is equal, so the shorter key sorts first: "ab" against "ABC" gives -1.
  return sign(qsizetype(n1) - n2);
}

QString textOf(sqlite3_value* v) {
  const auto* raw = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return QString::fromUtf8(raw, sqlite3_value_bytes(v));
}

// X LIKE Y [ESCAPE Z] calls like(Y, X[, Z]).
void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  for (int i = 0; i < argc; ++i)
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  // argv[0] is the pattern; its byte length is checked against the handle's pattern limit, which
  // passing -1 only reads.
  if (sqlite3_value_bytes(argv[0]) >
      sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1))
    return sqlite3_result_error(ctx, "LIKE or GLOB pattern too complex", -1);
  char32_t escape = 0;
  if (argc == 3) {
    const QList<uint> e = textOf(argv[2]).toUcs4();
    // Counted in code points, so a character outside the BMP counts as one.
    if (e.size() != 1) return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
    escape = e[0];
  }
  sqlite3_result_int(ctx, likeMatches(textOf(argv[0]), textOf(argv[1]), escape) ? 1 : 0);
}

// keygrams(text, ...) as a JSON array, for json_each.
void keyGramsFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  QStringList texts;
  for (int i = 0; i < argc; ++i)
    if (sqlite3_value_type(argv[i]) != SQLITE_NULL) texts << textOf(argv[i]);
  QJsonArray grams;
  for (const QString& gram : keyGrams(texts)) grams.append(gram);
  const QByteArray json = QJsonDocument(grams).toJson(QJsonDocument::Compact);
  // SQLITE_TRANSIENT makes SQLite copy the text, because the local buffer is freed on return.
  sqlite3_result_text(ctx, json.constData(), int(json.size()), SQLITE_TRANSIENT);
}

}  // namespace

QString foldedKeyText(QStringView text) {
  return text.toString().toCaseFolded();
}

QStringList keyGrams(const QStringList& texts) {
  QStringList grams;
  QSet<QString> seen;
  for (const QString& text : texts) {
    const QList<uint> t = foldedKeyText(text).toUcs4();
    // For example, "Ab" gives a, b and ab, in that order. Pieces are cut from code points, so a
    // surrogate pair is never split.
    for (qsizetype width = 1; width <= 2; ++width)
      for (qsizetype i = 0; i + width <= t.size(); ++i) {
        const QString gram = QString::fromUcs4(reinterpret_cast<const char32_t*>(t.constData() + i), width);
        if (!seen.contains(gram)) {
          seen.insert(gram);
          grams << gram;
        }
      }
  }
  return grams;
}

int compareKeys(QStringView a, QStringView b) {
  return sign(withoutTrailingBlanks(a).compare(withoutTrailingBlanks(b), Qt::CaseInsensitive));
}

QString keyIdentity(QStringView text) {
  const QStringView kept = withoutTrailingBlanks(text);
  QString key(kept.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < kept.size(); ++i) {
    const char16_t c = kept[i].unicode();
    // Beyond ASCII the comparison folds code point by code point.
    if (c >= 0x80) return foldedKeyText(kept);
    key[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
  }
  return key;
}

bool likeMatches(QStringView pattern, QStringView text, char32_t escape) {
  // The pattern as tokens: a character to match, or one of the wildcards.
  enum Kind { kChar, kOne, kRun };
  struct Token {
    Kind kind;
    char32_t ch;
  };
  // Both texts are folded before the pattern is tokenized, so a literal character matches in any
  // case.
  const QList<uint> p = pattern.toString().toCaseFolded().toUcs4();
  const QList<uint> t = text.toString().toCaseFolded().toUcs4();
  if (escape) escape = QChar::toCaseFolded(escape);
  std::vector<Token> tokens;
  tokens.reserve(size_t(p.size()));
  for (qsizetype i = 0; i < p.size(); ++i) {
    if (escape && p[i] == escape) {
      // An escape as the last character of the pattern matches nothing.
      if (++i == p.size()) return false;
      tokens.push_back({kChar, p[i]});
    } else if (p[i] == '%') {
      tokens.push_back({kRun, 0});
    } else if (p[i] == '_') {
      tokens.push_back({kOne, 0});
    } else {
      tokens.push_back({kChar, p[i]});
    }
  }
  // Left to right; on a mismatch after a %, that % takes one character more.
  size_t k = 0;
  qsizetype j = 0;
  size_t runAt = tokens.size();
  qsizetype runFrom = 0;
  // Only the latest % is remembered. Take "a%c" on "abc": a matches, % is noted at text 1, c fails
  // on b, % takes b, and c matches.
  while (j < t.size()) {
    if (k < tokens.size() && (tokens[k].kind == kOne || (tokens[k].kind == kChar && tokens[k].ch == t[j]))) {
      ++k;
      ++j;
    } else if (k < tokens.size() && tokens[k].kind == kRun) {
      runAt = k++;
      runFrom = j;
    } else if (runAt < tokens.size()) {
      k = runAt + 1;
      j = ++runFrom;
    } else {
      return false;
    }
  }
  while (k < tokens.size() && tokens[k].kind == kRun) ++k;
  return k == tokens.size();
}

void registerKeyText(sqlite3* db) {
  constexpr int kText = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  // The first registration that fails throws with the handle's message; the ones before it stay in
  // place.
  if (sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, compareKeysUtf8, nullptr) != SQLITE_OK ||
      sqlite3_create_function_v2(db, "like", 2, kText, nullptr, likeFunction, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_create_function_v2(db, "like", 3, kText, nullptr, likeFunction, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_create_function_v2(db, "keygrams", -1, kText | SQLITE_INNOCUOUS, nullptr, keyGramsFunction, nullptr,
                                 nullptr, nullptr) != SQLITE_OK)
    throw Error(QString::fromUtf8(sqlite3_errmsg(db)));
}

}  // namespace db
