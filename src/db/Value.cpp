#include "db/Value.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <optional>

#include "db/Error.h"

namespace db {

namespace {

// "yyyy-MM-dd HH:mm:ss" of a four-digit year, written without the format
// parser: every date and time a save binds passes here.
bool writeIsoDateTime(const QDate& d, const QTime& t, std::string& out) {
  if (d.year() < 1000 || d.year() > 9999) return false;
  char text[20];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                t.second());
  out.assign(text, 19);
  return true;
}

}  // namespace

Value::Value(const QDateTime& dt) {
  if (!dt.isValid()) return;
  std::string text;
  if (writeIsoDateTime(dt.date(), dt.time(), text))
    v_ = std::move(text);
  else
    v_ = dt.toString(kDateTimeFormat).toStdString();
}

Value::Value(const QDate& d) {
  if (d.isValid()) v_ = d.toString(kDateFormat).toStdString();
}

Value Value::fromVariant(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return Value();
  switch (v.typeId()) {
    case QMetaType::Bool:
      return Value(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return Value(static_cast<long long>(v.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
      return Value(v.toDouble());
    case QMetaType::QDateTime:
      return Value(v.toDateTime());
    case QMetaType::QDate:
      return Value(v.toDate());
    default:
      return Value(v.toString());
  }
}

QString Value::toString() const {
  switch (type()) {
    case Type::Null:
      return QString();
    case Type::Integer:
      return QString::number(rawInt());
    case Type::Real: {
      // Whole numbers print without a fraction, as the server's text
      // conversion does for money and counters.
      const double r = rawReal();
      if (std::isfinite(r) && r == std::floor(r) && std::fabs(r) < 1e15) return QString::number(static_cast<qint64>(r));
      return QString::number(r, 'g', 15);
    }
    case Type::Text:
      return QString::fromUtf8(rawText().data(), static_cast<qsizetype>(rawText().size()));
  }
  return QString();
}

qint64 Value::toInt() const {
  switch (type()) {
    case Type::Integer:
      return rawInt();
    case Type::Real:
      return static_cast<qint64>(std::llround(rawReal()));
    case Type::Text:
      return static_cast<qint64>(std::llround(toString().trimmed().toDouble()));
    default:
      return 0;
  }
}

double Value::toDouble() const {
  switch (type()) {
    case Type::Integer:
      return static_cast<double>(rawInt());
    case Type::Real:
      return rawReal();
    case Type::Text:
      return toString().trimmed().toDouble();
    default:
      return 0;
  }
}

bool Value::toBool() const {
  switch (type()) {
    case Type::Integer:
      return rawInt() != 0;
    case Type::Real:
      return rawReal() != 0;
    case Type::Text: {
      const QString t = toString().trimmed();
      return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t.toDouble() != 0;
    }
    default:
      return false;
  }
}

QDateTime parseDateTime(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return QDateTime();
  QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
  if (!dt.isValid()) dt = QDateTime::fromString(t, Qt::ISODate);
  if (!dt.isValid()) dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
  if (!dt.isValid()) dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!dt.isValid()) dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm"));
  if (!dt.isValid()) {
    const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
  }
  return dt;
}

QDateTime Value::toDateTime() const {
  if (type() != Type::Text) return QDateTime();
  return parseDateTime(toString());
}

QDate Value::toDate() const {
  return toDateTime().date();
}

QVariant Value::toVariant() const {
  switch (type()) {
    case Type::Integer:
      return QVariant(rawInt());
    case Type::Real:
      return QVariant(rawReal());
    case Type::Text:
      return QVariant(toString());
    default:
      return QVariant();
  }
}

bool operator==(const Value& a, const Value& b) {
  return a.v_ == b.v_;
}

int readDigits(QStringView t, qsizetype at, qsizetype count) {
  int n = 0;
  for (qsizetype i = at; i < at + count; ++i) {
    const char16_t c = t[i].unicode();
    if (c < u'0' || c > u'9') return -1;
    n = n * 10 + (c - u'0');
  }
  return n;
}

namespace {

// The two spellings the windows send nearly always, read without the
// locale's parser (which cost a save of fifty rows a quarter of its time):
// "MM/dd/yyyy hh:mm:ss AM" (or PM) and "yyyy-MM-dd HH:mm:ss". Anything
// else, and any value that is no day of the calendar or time of the local
// clock, is left to the parser, which answers as it always did.
std::optional<QDateTime> readPlainSpelling(QStringView t) {
  // Where each field's digits stand in the spelling, and their number.
  struct Field {
    qsizetype at, count;
  };
  struct Spelling {
    Field year, month, day;
  };
  static constexpr Spelling kUs{{6, 4}, {0, 2}, {3, 2}}, kIso{{0, 4}, {5, 2}, {8, 2}};
  const bool us = t.size() == 22 && t[2] == u'/' && t[5] == u'/' && t[10] == u' ' && t[13] == u':' && t[16] == u':' &&
                  t[19] == u' ' && (t[20] == u'A' || t[20] == u'P') && t[21] == u'M';
  const bool iso = t.size() == 19 && t[4] == u'-' && t[7] == u'-' && t[10] == u' ' && t[13] == u':' && t[16] == u':';
  if (!us && !iso) return std::nullopt;
  const Spelling& s = us ? kUs : kIso;
  const int year = readDigits(t, s.year.at, s.year.count), month = readDigits(t, s.month.at, s.month.count),
            day = readDigits(t, s.day.at, s.day.count);
  int hour = readDigits(t, 11, 2);
  const int minute = readDigits(t, 14, 2), second = readDigits(t, 17, 2);
  if (us) {
    if (hour < 1 || hour > 12) return std::nullopt;
    hour = hour % 12 + (t[20] == u'P' ? 12 : 0);
  }
  if (year < 1000 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  const QDate date(year, month, day);
  const QTime time(hour, minute, second);
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  QDateTime dt(date, time);
  if (!dt.isValid() || dt.date() != date || dt.time() != time) return std::nullopt;  // skipped by the local clock
  return dt;
}

}  // namespace

QDateTime convertClientDateTime(const QString& text) {
  const QString trimmed = text.trimmed();
  // A save stamps each of its rows with one time: the last answer is kept.
  thread_local QString lastText;
  thread_local QDateTime lastAnswer;
  if (!lastText.isNull() && trimmed == lastText) return lastAnswer;
  std::optional<QDateTime> dt = readPlainSpelling(trimmed);
  if (!dt) {
    const QLocale c = QLocale::c();
    for (const char* form : {"MM/dd/yyyy hh:mm:ss AP", "M/d/yyyy h:mm:ss AP", "yyyy-MM-dd HH:mm:ss"})
      if (const QDateTime parsed = c.toDateTime(trimmed, QLatin1String(form)); parsed.isValid()) {
        dt = parsed;
        break;
      }
  }
  if (!dt) throw Error(QStringLiteral("Conversion failed when converting date and/or time from character string."));
  lastText = trimmed;
  lastAnswer = *dt;
  return *dt;
}

}  // namespace db
