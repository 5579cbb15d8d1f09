#include "core/Format.h"

#include <QFile>
#include <QLocale>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Month and day names never appear in these formats; the C locale keeps
// "AM"/"PM" the same on every workstation.
const QLocale& cLocale() {
  static const QLocale locale = QLocale::c();
  return locale;
}

double roundHalfEven(double x) {
  const double nearest = std::round(x);  // a half goes away from zero here
  if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
  return nearest;
}

template <typename Int>
Int toWhole(const QString& text, bool* ok) {
  bool parsed = false;
  const double value = text.trimmed().toDouble(&parsed);
  double whole = 0;
  if (parsed && std::isfinite(value)) whole = roundHalfEven(value);
  const bool fits = parsed && std::isfinite(value) && whole >= static_cast<double>(std::numeric_limits<Int>::min()) &&
                    whole <= static_cast<double>(std::numeric_limits<Int>::max());
  if (ok) *ok = fits;
  return fits ? static_cast<Int>(whole) : Int(0);
}

// The date and time of a stored date text; an invalid date when it holds
// none.
std::pair<QDate, QTime> storedDateTime(const db::Value& stored) {
  const QString text = stored.toString().trimmed();
  if (text.isEmpty() || text.startsWith(QLatin1String("1900-01-01")) || text.startsWith(QLatin1String("1899-12-30")))
    return {};
  QDate date = QDate::fromString(text.left(10), Qt::ISODate);
  QTime time(0, 0);
  if (date.isValid() && text.size() > 10) time = QTime::fromString(text.mid(11), Qt::ISODateWithMs);
  if (!date.isValid() || !time.isValid()) {
    const QDateTime dt = db::parseDateTime(text);
    date = dt.date();
    time = dt.time();
  }
  return {date, time};
}

}  // namespace

QString FormatStoredDateTime(const db::Value& stored) {
  const auto [date, time] = storedDateTime(stored);
  if (!date.isValid()) return QString();
  return FormatDate(date) + QLatin1Char(' ') + cLocale().toString(time, QStringLiteral("hh:mm:ss AP"));
}

QString FormatStoredDate(const db::Value& stored) {
  return FormatDate(storedDateTime(stored).first);
}

void ReadTimeZoneOnce() {
  if (!qEnvironmentVariableIsSet("TZ") && QFile::exists(QStringLiteral("/etc/localtime")))
    qputenv("TZ", ":/etc/localtime");
}

QString FormatTime12(const QDateTime& time) {
  if (!time.isValid()) return QString();
  return cLocale().toString(time, QStringLiteral("hh:mm AP"));
}

QString FormatDate(const QDate& date) {
  if (!date.isValid()) return QString();
  return cLocale().toString(date, QStringLiteral("MM/dd/yyyy"));
}

QString FormatDate(const QDateTime& dateTime) {
  return dateTime.isValid() ? FormatDate(dateTime.date()) : QString();
}

QString FormatDateTime(const QDateTime& dateTime) {
  if (!dateTime.isValid()) return QString();
  return cLocale().toString(dateTime, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

double RoundCentavos(double amount) {
  if (!std::isfinite(amount)) return amount;
  // Fifteen significant digits are what a double holds exactly; reading the
  // centavos back at that precision drops the representation error.
  const double centavos = QString::number(amount * 100.0, 'g', 15).toDouble();
  const double rounded = std::round(centavos) / 100.0;
  return rounded == 0 ? 0.0 : rounded;  // no "-0.00"
}

QString FormatMoney(double amount) {
  static const QLocale grouped(QLocale::English, QLocale::UnitedStates);
  return grouped.toString(RoundCentavos(amount), 'f', 2);
}

qint16 ToInt16(const QString& text, bool* ok) {
  return toWhole<qint16>(text, ok);
}

qint32 ToInt32(const QString& text, bool* ok) {
  return toWhole<qint32>(text, ok);
}
