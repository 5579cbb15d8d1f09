#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

#include "db/Value.h"

// The display formats of the ward's windows and slips, and the number
// conversions the settings rely on. Windows format dates, times and money
// only through these, so that every screen and slip reads the same.

// "02:05 PM": two-digit hour of the 12-hour clock; empty when invalid.
QString FormatTime12(const QDateTime& time);
// "12/05/2026" (month/day/year); empty when invalid.
QString FormatDate(const QDate& date);
QString FormatDate(const QDateTime& dateTime);
// "12/05/2026 02:05:09 PM"; empty when invalid.
QString FormatDateTime(const QDateTime& dateTime);

// The date formats written as the ward's documents give them ("mm/dd/yyyy",
// "hh:mm:ss AM/PM", "mmmm dd, yyyy") in Qt's notation: "mm" is the month,
// or the minutes right after an hour or before seconds; "nn" the minutes;
// "AM/PM" (or "am/pm") the half of the day, with "hh" then on the 12-hour
// clock; other letters are quoted so they print as themselves.
//   VbDateFormat("mm/dd/yyyy hh:mm:ss AM/PM") == "MM/dd/yyyy hh:mm:ss AP"
QString VbDateFormat(QStringView vbFormat);
// A date or time in such a format, the same on every workstation ("AM",
// English month names); empty when invalid.
QString FormatVb(const QDateTime& value, QStringView vbFormat);
QString FormatVb(const QDate& value, QStringView vbFormat);
// A date as the hospital database stores it, in such a format: what
// FormatVb(db::parseDateTime(stored), vbFormat) gives, without reading the
// text through the local time zone (a list shows thousands).
QString FormatStoredVb(const QString& stored, QStringView vbFormat);
// Reads a text written in such a format back; invalid when it does not fit.
QDateTime ParseVb(const QString& text, QStringView vbFormat);

// A date as the hospital database stores it, shown as the grids show it:
// "12/05/2026 02:05:09 PM", or the date alone "12/05/2026". Blank for no
// date (NULL, blanks, the zero dates the server keeps for "none") and for
// text that is no date. Date and time are read apart: a list of thousands
// of rows must not convert each one through the local time zone.
QString FormatStoredDateTime(const db::Value& stored);
// The same for a stored date a grid already holds as text: read in place,
// not turned into a value and back.
QString FormatStoredDateTimeText(const QString& stored);
QString FormatStoredDate(const db::Value& stored);

// Has the C library read the workstation's time zone once, at start-up:
// unset, it looks at the zone file again for every date converted through
// local time, which a list of dates pays for on every row. A zone the
// workstation is given (TZ) stays as it is.
void ReadTimeZoneOnce();

// "#,##0.00": "1,234.50", "-12.00", "0.00"; rounded to centavos first.
QString FormatMoney(double amount);
// Rounds to centavos, a half centavo away from zero. The binary noise of a
// computed amount (1.005 held as 1.00499...) is cut first, so an amount
// that reads as a half centavo rounds as one.
double RoundCentavos(double amount);

// Whole-number conversions of setting texts: blanks around the number are
// allowed, a fraction rounds to the nearest whole number with a half going
// to the even neighbour (150.5 -> 150, 151.5 -> 152). Empty, non-numeric or
// out-of-range text gives 0 with *ok false.
qint16 ToInt16(const QString& text, bool* ok = nullptr);
qint32 ToInt32(const QString& text, bool* ok = nullptr);

// The number a typed text starts with, as the old entry checks read it:
// blanks, tabs and line breaks anywhere are skipped; an optional sign,
// digits with at most one decimal point and an exponent (E or D) make the
// number, and reading stops at the first other character ("120/80" ->
// 120, "37.5.1" -> 37.5). Empty or non-numeric text gives 0.
double LeadingNumber(QStringView text);
// The shortest plain text of a number, without the binary noise below the
// sixth decimal: "3200", "3.25", "3401.94"; no thousands separator, no
// leading blank.
QString ShortNumber(double value);
// A number as the old programs printed one: its shortest plain text after
// a blank when it is not negative ("<= 3" is written "<=" + " 3"), after
// its minus sign otherwise.
QString BlankSignedNumber(double value);
// Rounds to the given number of decimals, a half going to the even digit
// (2.345 -> 2.34, 2.355 -> 2.36). The binary noise of a typed or computed
// number (7.245 held as 7.24499...) is cut first, so a value that reads
// as a half rounds as one.
double RoundHalfEven(double value, int decimals);
// An amount typed into a box that takes a plain decimal number: digits
// with at most one decimal point and at least one digit, blanks around
// allowed ("2", "0.5", ".5", "3."). Nothing for an empty box, a fraction
// such as "1/2", a lone point or any other text.
std::optional<double> PlainDecimal(const QString& text);

// A stored value as text, as the case-rate lookups give it: NULL is empty,
// a number its plain decimal text without grouping or trailing zeros
// (ShortNumber: "2400", "2399.5"), a text as stored.
QString ValueText(const db::Value& value);
// "#,###": a whole number with thousands separators ("1,500",
// "-3,000"); zero, and anything that rounds to zero, is empty. Decimals
// round to the nearest whole number, a half away from zero (1,499.5 ->
// "1,500"); a number too large for a whole number, or none, is empty.
QString FormatThousands(double value);
// The number an amount shown as "#,###" stands for: every "," removed,
// then the number the text starts with (LeadingNumber; "2,000.00" ->
// 2000, "ABC" -> 0).
double AmountNumber(QStringView text);
