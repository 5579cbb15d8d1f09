#include "db/Value.h"

#include <QLocale>
#include <cmath>

#include "db/Error.h"

namespace db {

Value::Value(const QDateTime& dt) {
  if (dt.isValid()) v_ = dt.toString(kDateTimeFormat).toStdString();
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

QDateTime convertClientDateTime(const QString& text) {
  const QString trimmed = text.trimmed();
  const QLocale c = QLocale::c();
  for (const char* form : {"MM/dd/yyyy hh:mm:ss AP", "M/d/yyyy h:mm:ss AP", "yyyy-MM-dd HH:mm:ss"}) {
    const QDateTime dt = c.toDateTime(trimmed, QLatin1String(form));
    if (dt.isValid()) return dt;
  }
  throw Error(QStringLiteral("Conversion failed when converting date and/or time from character string."));
}

}  // namespace db
