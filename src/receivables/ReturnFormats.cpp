/*
 * Turns amounts into the returns window's two pattern texts: both round through RoundCentavos to
 * two fixed decimals and then drop a lone zero before the point.
 */
#include "receivables/ReturnFormats.h"

#include <cmath>

#include "core/Format.h"

namespace {

// The sign is set aside first, so -0.5 ("-0.50") still loses its zero and becomes "-.50".
QString withoutLeadingZero(QString text) {
  const bool negative = text.startsWith(QLatin1Char('-'));
  if (negative) text.remove(0, 1);
  if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
  return negative ? QLatin1Char('-') + text : text;
}

}  // namespace

QString FormatHashDecimals(double value) {
  QString text = QString::number(RoundCentavos(value), 'f', 2);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  return withoutLeadingZero(text);
}

QString FormatHashCents(double value) {
  return withoutLeadingZero(QString::number(RoundCentavos(value), 'f', 2));
}
