/*
 * Turns a lookup statement and a search text into one database call. A SELECT or WITH statement
 * becomes a parameterised query with one bound copy of the search text per ## marker. Anything
 * else is split at its first blank into a procedure name and an argument list, which
 * ProcedureArguments parses into bound values.
 */
#include "core/modLookup.h"

#include <QRegularExpression>

#include "core/modShared.h"
#include "db/Connection.h"

namespace {

const QString kPlaceholder = QStringLiteral("##");

// The arguments of a procedure statement: ## (the search text), 'text'
// (with '' for an apostrophe) or a number, separated by commas.
db::Params ProcedureArguments(const QString& list, const QString& searchText) {
  // Parses left to right: "'O''Neil', ##, 12, 2.5" gives O'Neil, the search text, the integer 12
  // and the double 2.5.
  db::Params args;
  const QString text = list.trimmed();
  if (text.isEmpty()) return args;
  qsizetype i = 0;
  while (true) {
    while (i < text.size() && text[i].isSpace()) ++i;
    if (i < text.size() && text[i] == QLatin1Char('\'')) {
      QString literal;
      ++i;
      for (;; ++i) {
        if (i >= text.size())
          throw db::Error(QStringLiteral("Unclosed quotation mark after the character string '%1'.").arg(literal));
        if (text[i] != QLatin1Char('\'')) {
          literal += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\'')) {
          literal += QLatin1Char('\'');
          ++i;
        } else {
          ++i;
          break;
        }
      }
      args.push_back(literal);
    } else {
      const qsizetype comma = text.indexOf(QLatin1Char(','), i);
      // A bare token runs to the next comma; an empty token, as between two commas, or any word
      // that is neither ## nor a number throws the server-style syntax error.
      const QString token = text.mid(i, comma < 0 ? -1 : comma - i).trimmed();
      i = comma < 0 ? text.size() : comma;
      bool isNumber = false;
      const double number = token.toDouble(&isNumber);
      if (token == kPlaceholder)
        args.push_back(searchText);
      else if (isNumber)
        args.push_back(number == qint64(number) ? db::Value(qint64(number)) : db::Value(number));
      else
        throw db::Error(QStringLiteral("Incorrect syntax near '%1'.").arg(token));
    }
    while (i < text.size() && text[i].isSpace()) ++i;
    if (i >= text.size()) break;
    if (text[i] != QLatin1Char(',')) throw db::Error(QStringLiteral("Incorrect syntax near '%1'.").arg(text.mid(i)));
    ++i;
  }
  return args;
}

}  // namespace

db::Recordset RunLookupStatement(const QString& statement, const QString& searchText) {
  QString sql = statement;
  // Done before trimming and before the SELECT test, so a quoted '##' in either kind of statement
  // is bound like a bare ## rather than compared as the literal text.
  sql.replace(QStringLiteral("'##'"), kPlaceholder);
  sql = sql.trimmed();
  static const QRegularExpression query(QStringLiteral("^(SELECT|WITH)\\b"), QRegularExpression::CaseInsensitiveOption);
  if (query.match(sql).hasMatch()) {
    const qsizetype n = sql.count(kPlaceholder);
    sql.replace(kPlaceholder, QStringLiteral("?"));
    return sqlConnection().query(sql, db::Params(size_t(n), db::Value(searchText)));
  }
  static const QRegularExpression blank(QStringLiteral("\\s"));
  const qsizetype gap = sql.indexOf(blank);
  const QString procedure = gap < 0 ? sql : sql.left(gap);
  const QString arguments = gap < 0 ? QString() : sql.mid(gap + 1);
  return sqlConnection().call(procedure, ProcedureArguments(arguments, searchText));
}
