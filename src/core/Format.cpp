#include "core/Format.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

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
// The server's "no date" values.
bool isNoDate(const QString& text) {
  return text.startsWith(QLatin1String("1900-01-01")) || text.startsWith(QLatin1String("1899-12-30"));
}

std::pair<QDate, QTime> storedDateTime(const QString& stored) {
  const QString text = stored.trimmed();
  if (text.isEmpty() || isNoDate(text)) return {};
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

// A stored date in the shape the databases give it, "yyyy-MM-dd" or
// "yyyy-MM-dd HH:mm:ss", read without parsing: a list of a year of hourly
// readings shows thousands. Any other shape, and a day or time that is
// none, answers nothing and takes the general way.
struct CanonicalDateTime {
  int year, month, day, hour, minute, second;
};

template <class Char>
std::optional<CanonicalDateTime> readCanonical(const Char* text, qsizetype size) {
  if (size != 10 && size != 19) return std::nullopt;
  const auto at = [text](int i) { return char16_t(text[i]); };
  if (at(4) != u'-' || at(7) != u'-') return std::nullopt;
  if (size == 19 && (at(10) != u' ' || at(13) != u':' || at(16) != u':')) return std::nullopt;
  const auto number = [&at](int from, int length) {
    int value = 0;
    for (int i = from; i < from + length; ++i) {
      const char16_t c = at(i);
      if (c < u'0' || c > u'9') return -1;
      value = value * 10 + (c - u'0');
    }
    return value;
  };
  CanonicalDateTime d{number(0, 4), number(5, 2), number(8, 2), 0, 0, 0};
  if (size == 19) {
    d.hour = number(11, 2);
    d.minute = number(14, 2);
    d.second = number(17, 2);
  }
  // A field that is not all ASCII digits reads as -1, which QDate would take
  // for a year before Christ.
  if (d.year < 0 || !QDate::isValid(d.year, d.month, d.day) || !QTime::isValid(d.hour, d.minute, d.second))
    return std::nullopt;
  return d;
}

// The stored date as its text, read from the engine's own bytes where it
// holds text (no conversion of the whole text first).
std::optional<CanonicalDateTime> readCanonical(const db::Value& stored) {
  if (stored.type() != db::Value::Type::Text) return std::nullopt;
  const std::string& raw = stored.rawText();
  return readCanonical(raw.data(), qsizetype(raw.size()));
}

bool isNoDate(const CanonicalDateTime& d) {
  return (d.year == 1900 && d.month == 1 && d.day == 1) || (d.year == 1899 && d.month == 12 && d.day == 30);
}

// Writes `value` as `digits` decimal digits.
QChar* writeDigits(QChar* out, int value, int digits) {
  for (int i = digits - 1; i >= 0; --i, value /= 10) out[i] = QChar(u'0' + value % 10);
  return out + digits;
}

// "MM/dd/yyyy" of a year from 1 to 9999, written in place.
QChar* writeDate(QChar* out, int year, int month, int day) {
  out = writeDigits(out, month, 2);
  *out++ = u'/';
  out = writeDigits(out, day, 2);
  *out++ = u'/';
  return writeDigits(out, year, 4);
}

QString canonicalDate(const CanonicalDateTime& d) {
  QString out(10, Qt::Uninitialized);
  writeDate(out.data(), d.year, d.month, d.day);
  return out;
}

// "MM/dd/yyyy hh:mm:ss AP": a dose list formats two a row.
QString canonicalDateTime(const CanonicalDateTime& d) {
  QString out(22, Qt::Uninitialized);
  QChar* o = writeDate(out.data(), d.year, d.month, d.day);
  *o++ = u' ';
  o = writeDigits(o, d.hour % 12 == 0 ? 12 : d.hour % 12, 2);
  *o++ = u':';
  o = writeDigits(o, d.minute, 2);
  *o++ = u':';
  o = writeDigits(o, d.second, 2);
  *o++ = u' ';
  *o++ = d.hour < 12 ? u'A' : u'P';
  *o++ = u'M';
  return out;
}

// Any other shape of stored date and time, parsed.
QString generalDateTime(const QString& stored) {
  const auto [date, time] = storedDateTime(stored);
  if (!date.isValid()) return QString();
  return FormatDate(date) + QLatin1Char(' ') + cLocale().toString(time, QStringLiteral("hh:mm:ss AP"));
}

}  // namespace

QString FormatStoredDateTime(const db::Value& stored) {
  if (const std::optional<CanonicalDateTime> quick = readCanonical(stored))
    return isNoDate(*quick) ? QString() : canonicalDateTime(*quick);
  return generalDateTime(stored.toString());
}

QString FormatStoredDateTimeText(const QString& stored) {
  if (const std::optional<CanonicalDateTime> quick =
          readCanonical(reinterpret_cast<const char16_t*>(stored.utf16()), stored.size()))
    return isNoDate(*quick) ? QString() : canonicalDateTime(*quick);
  return generalDateTime(stored);
}

QString FormatStoredDate(const db::Value& stored) {
  if (const std::optional<CanonicalDateTime> quick = readCanonical(stored))
    return isNoDate(*quick) ? QString() : canonicalDate(*quick);
  return FormatDate(storedDateTime(stored.toString()).first);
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
  if (date.year() >= 1 && date.year() <= 9999) return canonicalDate({date.year(), date.month(), date.day(), 0, 0, 0});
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

namespace {

// English month and day names and "AM"/"PM", as the old formats print them
// whatever the workstation's language.
const QLocale& englishLocale() {
  static const QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

bool isLetterRun(QChar c) {
  return c.isLetter();
}

}  // namespace

QString VbDateFormat(QStringView vb) {
  struct Run {
    QString text;  // the letters of one run, as written
    QChar letter;  // its letter in lower case; null for literal text
  };
  std::vector<Run> runs;
  const bool twelveHour = vb.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive);
  for (qsizetype i = 0; i < vb.size();) {
    if (vb.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
      runs.push_back({vb.mid(i, 5).toString(), QLatin1Char('@')});
      i += 5;
      continue;
    }
    const QChar c = vb[i];
    if (c == QLatin1Char('"')) {  // text in double quotes prints as it stands
      const qsizetype end = vb.indexOf(QLatin1Char('"'), i + 1);
      const qsizetype stop = end < 0 ? vb.size() : end;
      QString literal = vb.mid(i + 1, stop - i - 1).toString();
      literal.replace(QLatin1Char('\''), QLatin1String("''"));
      runs.push_back({QLatin1Char('\'') + literal + QLatin1Char('\''), QChar()});
      i = stop + 1;
      continue;
    }
    qsizetype j = i + 1;
    if (isLetterRun(c))
      while (j < vb.size() && vb[j].toLower() == c.toLower()) ++j;
    runs.push_back({vb.mid(i, j - i).toString(), isLetterRun(c) ? c.toLower() : QChar()});
    i = j;
  }
  // The nearest letter run before and after a run, for telling minutes from
  // months.
  const auto neighbour = [&runs](size_t from, int step) -> QChar {
    for (auto k = qsizetype(from) + step; k >= 0 && k < qsizetype(runs.size()); k += step)
      if (!runs[size_t(k)].letter.isNull()) return runs[size_t(k)].letter;
    return QChar();
  };
  QString qt;
  QString letters;  // letters that are no field, quoted together
  for (size_t k = 0; k < runs.size(); ++k) {
    const Run& r = runs[k];
    const auto n = r.text.size();
    const bool field = QStringView(u"@mnhdys").contains(r.letter) || r.letter.isNull();
    if (!field) {
      letters += r.text;
      continue;
    }
    if (!letters.isEmpty()) qt += QLatin1Char('\'') + std::exchange(letters, QString()) + QLatin1Char('\'');
    switch (r.letter.unicode()) {
      case '@':
        qt += r.text.at(0).isUpper() ? QStringLiteral("AP") : QStringLiteral("ap");
        break;
      case 'm':
        if (n <= 2 && (neighbour(k, -1) == QLatin1Char('h') || neighbour(k, 1) == QLatin1Char('s')))
          qt += QString(n, QLatin1Char('m'));
        else
          qt += QString(n, QLatin1Char('M'));
        break;
      case 'n':
        qt += QString(qMin<qsizetype>(n, 2), QLatin1Char('m'));
        break;
      case 'h':
        qt += QString(qMin<qsizetype>(n, 2), twelveHour ? QLatin1Char('h') : QLatin1Char('H'));
        break;
      case 'd':
      case 'y':
      case 's':
        qt += QString(r.text).toLower();
        break;
      case 0:
        qt += r.text;  // separators and blanks print as they are
        break;
      default:
        break;
    }
  }
  if (!letters.isEmpty()) qt += QLatin1Char('\'') + letters + QLatin1Char('\'');
  return qt;
}

namespace {

// One piece of a translated format: a field written as digits, the half of
// the day, or text that prints as it stands.
struct Piece {
  enum Kind : char { Text, Day, Month, Year, Hour12, Hour24, Minute, Second, HalfUpper, HalfLower };
  Kind kind;
  int width = 0;  // digits: 1 as the number is, 2 padded; a year's 2 or 4
  QString text;   // of Text
};
using Pieces = std::vector<Piece>;

// Text in single quotes as QLocale reads it: '' is a quote, in the text or
// outside it. `i` is on the opening quote and ends past the closing one.
QString quotedText(QStringView format, qsizetype& i) {
  ++i;
  if (i == format.size()) return QString();
  if (format[i] == u'\'') {
    ++i;
    return QStringLiteral("'");
  }
  QString text;
  while (i < format.size()) {
    if (format[i] == u'\'') {
      if (i + 1 < format.size() && format[i + 1] == u'\'') {
        text += u'\'';
        i += 2;
        continue;
      }
      break;
    }
    text += format[i++];
  }
  if (i < format.size()) ++i;
  return text;
}

// A Qt format of the fields the lists show (day, month, year, hours,
// minutes, seconds, AM/PM, quoted text, separators) made into pieces that
// write a date without reading the format again, as QLocale does for every
// date. Nothing for any other format (names of months or days, fractions of
// a second, a letter of no field): QLocale writes those.
std::optional<Pieces> compiledFormat(QStringView qt) {
  // As QLocale tells it: an "a" or "A" outside quotes puts "h" on the 12-hour clock.
  bool twelveHour = false;
  for (qsizetype i = 0; i < qt.size();) {
    if (qt[i] == u'\'') {
      quotedText(qt, i);
      continue;
    }
    if (qt[i] == u'a' || qt[i] == u'A') twelveHour = true;
    ++i;
  }
  Pieces pieces;
  const auto text = [&pieces](const QString& t) {
    if (!pieces.empty() && pieces.back().kind == Piece::Text)
      pieces.back().text += t;
    else
      pieces.push_back({Piece::Text, 0, t});
  };
  for (qsizetype i = 0; i < qt.size();) {
    const QChar c = qt[i];
    if (c == u'\'') {
      text(quotedText(qt, i));
      continue;
    }
    qsizetype run = 1;
    while (i + run < qt.size() && qt[i + run] == c) ++run;
    Piece::Kind kind;
    switch (c.unicode()) {
      case 'd':
        kind = Piece::Day;
        break;
      case 'M':
        kind = Piece::Month;
        break;
      case 'h':
        kind = twelveHour ? Piece::Hour12 : Piece::Hour24;
        break;
      case 'H':
        kind = Piece::Hour24;
        break;
      case 'm':
        kind = Piece::Minute;
        break;
      case 's':
        kind = Piece::Second;
        break;
      case 'y':
        if (run != 2 && run != 4) return std::nullopt;
        pieces.push_back({Piece::Year, int(run), {}});
        i += run;
        continue;
      case 'A':
      case 'a': {
        const QChar p = c == u'A' ? u'P' : u'p';
        if (i + 1 >= qt.size() || qt[i + 1] != p) return std::nullopt;
        pieces.push_back({c == u'A' ? Piece::HalfUpper : Piece::HalfLower, 0, {}});
        i += 2;
        continue;
      }
      default:
        if (c.isLetter()) return std::nullopt;
        text(QString(c));
        ++i;
        continue;
    }
    if (run > 2) return std::nullopt;
    pieces.push_back({kind, int(run), {}});
    i += run;
  }
  return pieces;
}

char16_t* writeDigits(char16_t* out, int value, int width) {
  if (width >= 4) {
    *out++ = char16_t(u'0' + value / 1000 % 10);
    *out++ = char16_t(u'0' + value / 100 % 10);
  }
  if (value >= 10 || width >= 2) *out++ = char16_t(u'0' + value / 10 % 10);
  *out++ = char16_t(u'0' + value % 10);
  return out;
}

// The date written by its pieces, as QLocale writes it in English. Years
// of four digits only (the other fields are numbers under 100).
QString writeDate(const Pieces& pieces, int year, int month, int day, int hour, int minute, int second) {
  qsizetype most = 0;
  for (const Piece& p : pieces) most += p.kind == Piece::Text ? p.text.size() : 4;
  QString out(most, Qt::Uninitialized);
  char16_t* const start = reinterpret_cast<char16_t*>(out.data());
  char16_t* at = start;
  for (const Piece& p : pieces) switch (p.kind) {
      case Piece::Text:
        at = std::copy_n(reinterpret_cast<const char16_t*>(p.text.constData()), p.text.size(), at);
        break;
      case Piece::Day:
        at = writeDigits(at, day, p.width);
        break;
      case Piece::Month:
        at = writeDigits(at, month, p.width);
        break;
      case Piece::Year:
        at = writeDigits(at, p.width == 4 ? year : year % 100, p.width);
        break;
      case Piece::Hour12:
        at = writeDigits(at, hour % 12 == 0 ? 12 : hour % 12, p.width);
        break;
      case Piece::Hour24:
        at = writeDigits(at, hour, p.width);
        break;
      case Piece::Minute:
        at = writeDigits(at, minute, p.width);
        break;
      case Piece::Second:
        at = writeDigits(at, second, p.width);
        break;
      case Piece::HalfUpper:
      case Piece::HalfLower:
        *at++ = hour < 12 ? (p.kind == Piece::HalfUpper ? u'A' : u'a') : (p.kind == Piece::HalfUpper ? u'P' : u'p');
        *at++ = p.kind == Piece::HalfUpper ? u'M' : u'm';
        break;
    }
  out.truncate(at - start);
  return out;
}

// An old format translated once, with its pieces when it has them: a list
// formats every date cell with one of a handful of formats. Each thread
// keeps its own few, so no lock is needed; past the limit the oldest is
// forgotten. The entry holds until the thread's next translation.
struct Translated {
  QString vb;
  QString qt;
  std::optional<Pieces> pieces;
  bool dateOnly = false;  // no field of the time: a date alone is written by the pieces too
};

const Translated& translated(QStringView vbFormat) {
  constexpr size_t kLimit = 32;
  thread_local std::vector<Translated> entries;
  thread_local size_t next = 0;                  // the slot to reuse once full
  if (entries.empty()) entries.reserve(kLimit);  // an entry stays where it is until its slot is reused
  for (const Translated& e : entries)
    if (QStringView(e.vb) == vbFormat) return e;
  QString qt = VbDateFormat(vbFormat);
  std::optional<Pieces> pieces = compiledFormat(qt);
  const bool dateOnly =
      pieces && std::all_of(pieces->begin(), pieces->end(), [](const Piece& p) {
        return p.kind == Piece::Text || p.kind == Piece::Day || p.kind == Piece::Month || p.kind == Piece::Year;
      });
  Translated made{vbFormat.toString(), std::move(qt), std::move(pieces), dateOnly};
  if (entries.size() < kLimit) {
    entries.push_back(std::move(made));
    return entries.back();
  }
  Translated& slot = entries[next];
  next = (next + 1) % kLimit;
  slot = std::move(made);
  return slot;
}

bool fourDigitYear(int year) {
  return year >= 1000 && year <= 9999;
}

}  // namespace

QString FormatVb(const QDateTime& value, QStringView vbFormat) {
  if (!value.isValid()) return QString();
  const Translated& format = translated(vbFormat);
  const QDate date = value.date();
  if (format.pieces && fourDigitYear(date.year())) {
    const QTime time = value.time();
    return writeDate(*format.pieces, date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
  }
  return englishLocale().toString(value, format.qt);
}

QString FormatVb(const QDate& value, QStringView vbFormat) {
  if (!value.isValid()) return QString();
  const Translated& format = translated(vbFormat);
  // QLocale writes the letters of a time field as they stand for a date alone.
  if (format.pieces && format.dateOnly && fourDigitYear(value.year()))
    return writeDate(*format.pieces, value.year(), value.month(), value.day(), 0, 0, 0);
  return englishLocale().toString(value, format.qt);
}

QString FormatStoredVb(const QString& stored, QStringView vbFormat) {
  // The shapes stored dates take, "yyyy-MM-dd HH:mm:ss" (or with a "T")
  // and "yyyy-MM-dd", are read field by field; any other goes the general way.
  const QStringView t(stored);
  if (t.size() == 10 && t[4] == u'-' && t[7] == u'-') {  // a date alone is its midnight
    const int year = db::readDigits(t, 0, 4), month = db::readDigits(t, 5, 2), day = db::readDigits(t, 8, 2);
    const Translated& format = translated(vbFormat);
    if (format.pieces && fourDigitYear(year) && QDate::isValid(year, month, day))
      return writeDate(*format.pieces, year, month, day, 0, 0, 0);
  } else if (t.size() == 19 && t[4] == u'-' && t[7] == u'-' && (t[10] == u' ' || t[10] == u'T') && t[13] == u':' &&
             t[16] == u':') {
    const int year = db::readDigits(t, 0, 4), month = db::readDigits(t, 5, 2), day = db::readDigits(t, 8, 2);
    const int hour = db::readDigits(t, 11, 2), minute = db::readDigits(t, 14, 2), second = db::readDigits(t, 17, 2);
    const Translated& format = translated(vbFormat);
    if (format.pieces && fourDigitYear(year) && QDate::isValid(year, month, day) &&
        QTime::isValid(hour, minute, second))
      return writeDate(*format.pieces, year, month, day, hour, minute, second);
  }
  return FormatVb(db::parseDateTime(stored), vbFormat);
}

QDateTime ParseVb(const QString& text, QStringView vbFormat) {
  return englishLocale().toDateTime(text.trimmed(), translated(vbFormat).qt);
}

QString ShortNumber(double value) {
  QString text = QString::number(value, 'f', 6);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  return text;
}

QString BlankSignedNumber(double value) {
  const QString text = ShortNumber(value);
  return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
}

double RoundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Cut the binary noise below the sixth decimal of the scaled value.
  const double scaled = std::round(value * scale * 1e6) / 1e6;
  const double floor = std::floor(scaled);
  const double fraction = scaled - floor;
  double whole = floor;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) whole = floor + 1;
  return whole / scale;
}

std::optional<double> PlainDecimal(const QString& text) {
  const QString t = text.trimmed();
  int digits = 0;
  int points = 0;
  for (const QChar c : t) {
    if (c.unicode() >= '0' && c.unicode() <= '9')
      ++digits;
    else if (c == QLatin1Char('.'))
      ++points;
    else
      return std::nullopt;
  }
  if (digits == 0 || points > 1) return std::nullopt;
  return QLocale::c().toDouble(t.startsWith(QLatin1Char('.')) ? QLatin1Char('0') + t : t);
}

double LeadingNumber(QStringView text) {
  QString number;
  qsizetype i = 0;
  // The next character that is not a blank, tab or line break; null at the end.
  const auto next = [&text, &i]() -> QChar {
    while (i < text.size() && QStringView(u" \t\r\n").contains(text[i])) ++i;
    return i < text.size() ? text[i] : QChar();
  };
  const auto digits = [&] {
    bool any = false;
    for (QChar c = next(); c.isDigit() && c.unicode() < 128; c = next()) {
      number += c;
      any = true;
      ++i;
    }
    return any;
  };
  if (const QChar sign = next(); sign == u'+' || sign == u'-') {
    number += sign;
    ++i;
  }
  bool mantissa = digits();
  if (next() == u'.') {
    number += u'.';
    ++i;
    mantissa = digits() || mantissa;
  }
  if (!mantissa) return 0;
  if (const QChar e = next(); e == u'e' || e == u'E' || e == u'd' || e == u'D') {
    const QString before = number;
    const qsizetype at = i++;
    number += u'e';
    if (const QChar sign = next(); sign == u'+' || sign == u'-') {
      number += sign;
      ++i;
    }
    if (!digits()) {  // no exponent after all
      number = before;
      i = at;
    }
  }
  bool ok = false;
  const double value = number.toDouble(&ok);
  return ok && std::isfinite(value) ? value : 0;
}

QString ValueText(const db::Value& value) {
  switch (value.type()) {
    case db::Value::Type::Null:
      return QString();
    case db::Value::Type::Integer:
      return QString::number(value.rawInt());
    case db::Value::Type::Real:
      return ShortNumber(value.rawReal());
    case db::Value::Type::Text:
      break;
  }
  return value.toString();
}

QString FormatThousands(double value) {
  const double whole = std::round(value);
  // 2^63: the first whole number a qint64 cannot hold.
  if (!std::isfinite(whole) || std::fabs(whole) >= 9223372036854775808.0 || whole == 0) return QString();
  const qint64 n = static_cast<qint64>(whole);
  // Written from the last digit back into one buffer: the lists and the
  // case-rate order format many amounts, and a text grown by inserts is
  // allocated again at each.
  quint64 rest = n < 0 ? -static_cast<quint64>(n) : static_cast<quint64>(n);
  char16_t text[32];  // 20 digits, 6 commas and the sign at most
  qsizetype at = std::size(text);
  for (int digits = 0; digits == 0 || rest != 0; ++digits, rest /= 10) {
    if (digits > 0 && digits % 3 == 0) text[--at] = u',';
    text[--at] = char16_t(u'0' + rest % 10);
  }
  if (n < 0) text[--at] = u'-';
  return QString(reinterpret_cast<const QChar*>(text + at), qsizetype(std::size(text)) - at);
}

namespace {

// An amount as the lists write it ("1,250.00", "-12.5", blanks anywhere)
// read in place: what LeadingNumber reads of it once the commas are gone,
// without making the text again. Nothing for any other text (an exponent,
// a point without digits on both sides, letters after the number).
std::optional<double> plainAmount(QStringView text) {
  char number[40];
  int length = 0;
  bool digitBefore = false, point = false, digitAfter = false, sign = false;
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u',') continue;
    if (length >= int(sizeof number)) return std::nullopt;
    if (c >= u'0' && c <= u'9') {
      (point ? digitAfter : digitBefore) = true;
      number[length++] = char(c);
    } else if (c == u'.' && !point && digitBefore) {
      point = true;
      number[length++] = '.';
    } else if ((c == u'-' || c == u'+') && !sign && !digitBefore && !point) {
      sign = true;
      if (c == u'-') number[length++] = '-';
    } else {
      return std::nullopt;
    }
  }
  if (!digitBefore || (point && !digitAfter)) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(number, number + length, value);
  if (error != std::errc() || end != number + length || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

double AmountNumber(QStringView text) {
  if (const std::optional<double> plain = plainAmount(text)) return *plain;
  return LeadingNumber(text.toString().remove(QLatin1Char(',')));
}
