#pragma once

#include <QString>
#include <QStringList>

namespace hospitaldb::sql {

// The server's trigram index of names searched anywhere in them: the
// columns joined by blanks (a missing one empty) and lower-cased by the
// root locale, one expression the index holds and the search states
// alike. A key is folded by foldedKey before it is matched against it.
inline QString foldedNames(const QStringList& columns) {
  QString joined;
  for (const QString& column : columns)
    joined += (joined.isEmpty() ? QString() : QStringLiteral(" || ' ' || ")) + QStringLiteral("IFNULL(CAST(") + column +
              QStringLiteral(" AS TEXT), '')");
  return QStringLiteral("lower((") + joined + QStringLiteral(") COLLATE \"und-x-icu\")");
}

inline QString foldedKey(const QString& placeholder) {
  return QStringLiteral("lower(CAST(") + placeholder + QStringLiteral(" AS TEXT) COLLATE \"und-x-icu\")");
}

}  // namespace hospitaldb::sql
