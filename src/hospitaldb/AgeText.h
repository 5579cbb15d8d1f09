#pragma once

#include <QDate>
#include <QString>

namespace hospitaldb {

// Age as the ward writes it: whole years from one year on, whole months
// from one month on, else days. Empty when either date is unknown or the
// birth is later than the day asked.
inline QString ageText(const QDate& born, const QDate& at) {
  if (!born.isValid() || !at.isValid() || at < born) return QString();
  int months = (at.year() - born.year()) * 12 + at.month() - born.month();
  if (at.day() < born.day()) --months;
  const auto unit = [](qint64 n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
  };
  if (months >= 12) return unit(months / 12, "yr", "yrs");
  if (months >= 1) return unit(months, "mo", "mos");
  return unit(born.daysTo(at), "day", "days");
}

}  // namespace hospitaldb
