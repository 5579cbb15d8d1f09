#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace db {

// One field or parameter value. Text is kept as the engine's UTF-8 bytes and
// converted only when read, so loading large result sets stays cheap.
class Value {
 public:
  enum class Type { Null, Integer, Real, Text };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(qint64(b ? 1 : 0)) {}
  Value(int i) : v_(qint64(i)) {}
  Value(long i) : v_(qint64(i)) {}
  Value(long long i) : v_(qint64(i)) {}
  Value(double d) : v_(d) {}
  Value(const char* s) : v_(std::string(s ? s : "")) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(const QString& s) : v_(s.toStdString()) {}
  Value(const QDateTime& dt);  // ISO text, NULL when invalid
  Value(const QDate& d);       // ISO date text, NULL when invalid
  static Value fromVariant(const QVariant& v);

  Type type() const { return static_cast<Type>(v_.index()); }
  bool isNull() const { return v_.index() == 0; }

  // Conversions as the windows need them; NULL reads as empty text, 0 or false.
  QString toString() const;
  qint64 toInt() const;
  double toDouble() const;
  bool toBool() const;
  QDateTime toDateTime() const;  // from stored ISO text; invalid when NULL or unreadable
  QDate toDate() const;
  QVariant toVariant() const;

  // Raw access for the binding code.
  qint64 rawInt() const { return std::get<qint64>(v_); }
  double rawReal() const { return std::get<double>(v_); }
  const std::string& rawText() const { return std::get<std::string>(v_); }

  friend bool operator==(const Value& a, const Value& b);

 private:
  // Kept as small as the engine's own cell, so large results load fast.
  std::variant<std::monostate, qint64, double, std::string> v_;
};

using Params = std::vector<Value>;

// Stored date formats: ISO-8601 text, sortable and readable by SQLite's own
// date functions.
inline constexpr const char* kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr const char* kDateFormat = "yyyy-MM-dd";
QDateTime parseDateTime(const QString& text);

// The number the ASCII digits of text[at, at + count) write; -1 when one of
// them is no digit. For reading the fixed spellings of dates in place.
int readDigits(QStringView text, qsizetype at, qsizetype count);

// A date and time as the windows send it to the server, "12/05/2026 02:05:09
// PM" (leading zeros optional), or ISO text. Throws db::Error with the
// server's conversion message when it is neither.
QDateTime convertClientDateTime(const QString& text);

}  // namespace db
