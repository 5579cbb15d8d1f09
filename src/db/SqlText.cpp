#include "db/SqlText.h"

#include <QStringList>

namespace db {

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
  if (i >= s.size() || s[i] != QLatin1Char('.')) return 0;
  if (i + 1 < s.size() && s[i + 1] == QLatin1Char('.')) return 2;
  if (s.mid(i + 1, 4).compare(QLatin1String("dbo."), Qt::CaseInsensitive) == 0) return 5;
  return 0;
}

}  // namespace

QString translateSql(const QString& sql) {
  QString out;
  out.reserve(sql.size());
  const int n = static_cast<int>(sql.size());
  int i = 0;
  while (i < n) {
    const QChar c = sql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      const int end = sql.indexOf(c, i + 1);
      const int stop = end < 0 ? n : end + 1;
      out += QStringView(sql).mid(i, stop - i);
      i = stop;
      continue;
    }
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

}  // namespace db
