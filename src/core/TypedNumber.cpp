/*
 * Turns a typed text into a number for one field, or into a refusal sentence. The text is trimmed
 * and must parse completely as a plain number. It is then checked against the field's least and
 * most values, and only then for wholeness. The first failing check sets the fault and its
 * sentence, and the value is left at 0.
 */
#include "core/TypedNumber.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double kHuge = std::numeric_limits<double>::infinity();

bool isDigit(QChar c) {
  return c.unicode() >= '0' && c.unicode() <= '9';
}

// The number of a plain number text, its sign and digits with at most one
// decimal point; nothing for any other text. A number too large for a
// double is infinite.
std::optional<double> plainNumber(const QString& text) {
  qsizetype i = 0;
  QString sign;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) sign = text[i++];
  QString whole;
  QString fraction;
  while (i < text.size() && isDigit(text[i])) whole += text[i++];
  if (i < text.size() && text[i] == u'.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) fraction += text[i++];
  }
  if (i < text.size() || (whole.isEmpty() && fraction.isEmpty())) return std::nullopt;
  // Fills an empty side with "0", so ".5" becomes "+0.5" minus the sign, that is "0.5", and "3."
  // becomes "3.0". A bare "-" has no digits and was already refused.
  const QString number = sign + (whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.') +
                         (fraction.isEmpty() ? QStringLiteral("0") : fraction);
  bool ok = false;
  const double value = QLocale::c().toDouble(number, &ok);
  // Only a text of hundreds of digits overflows a double. It becomes a signed infinity and so
  // fails the range check as TooLarge, or TooSmall if negative. "99999999999999999999" stays
  // finite (1e20) and fails the same way.
  if (!ok || !std::isfinite(value)) return sign == QLatin1String("-") ? -kHuge : kHuge;
  return value;
}

// A limit as a message shows it: "2,147,483,647", "0.5".
QString limitText(double limit) {
  // Built once. The shortest form prints 0.5 as "0.5" rather than "0.500000", and the grouping
  // adds the commas.
  static const QLocale grouped(QLocale::English, QLocale::UnitedStates);
  return grouped.toString(limit, 'f', QLocale::FloatingPointShortest);
}

TypedNumber refused(NumberFault fault, const QString& refusal) {
  return TypedNumber{0, fault, refusal};
}

}  // namespace

TypedNumber ReadTypedNumber(const QString& text, const NumberField& field) {
  const QString t = text.trimmed();
  const std::optional<double> number = t.isEmpty() ? std::optional<double>(0) : plainNumber(t);
  if (!number) return refused(NumberFault::NotANumber, field.name + QStringLiteral(" is not a number."));
  const double value = *number == 0 ? 0 : *number;  // no "-0"
  if (value < field.least)
    return refused(NumberFault::TooSmall, field.least == 0 ? field.name + QStringLiteral(" cannot be negative.")
                                                           : field.name + QStringLiteral(" cannot be less than ") +
                                                                 limitText(field.least) + QLatin1Char('.'));
  if (value > field.most)
    return refused(NumberFault::TooLarge, field.name + QStringLiteral(" is too large. It can be at most ") +
                                              limitText(field.most) + QLatin1Char('.'));
  // Checked after the range, so "2.5" in a whole-number field reads NotWhole only when 2.5 lies
  // inside the limits.
  if (field.whole && value != std::trunc(value))
    return refused(NumberFault::NotWhole, field.name + QStringLiteral(" must be a whole number."));
  return TypedNumber{value, NumberFault::None, QString()};
}
