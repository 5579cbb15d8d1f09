#include "patients/modNewborn.h"

#include <QLocale>
#include <cmath>
#include <stdexcept>

namespace {

bool IsKilogramSite(const QString& clientName) {
  return clientName == QLatin1String("ZUV");
}

}  // namespace

double GramsPerWeightUnit(const QString& clientName) {
  return IsKilogramSite(clientName) ? 1000.0 : 453.5924;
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

QString ShortNumber(double value) {
  QString text = QString::number(value, 'f', 6);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  return text;
}

double WeightNumber(const QString& text) {
  bool ok = false;
  const double value = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok) throw std::invalid_argument("The weight \"" + text.toStdString() + "\" is not a number.");
  return value;
}

WeightBoxes ConvertWeight(const WeightBoxes& boxes, const QString& clientName) {
  const double factor = GramsPerWeightUnit(clientName);
  if (!boxes.lbs.isEmpty()) return {QString(), ShortNumber(RoundHalfEven(WeightNumber(boxes.lbs) * factor, 2))};
  if (!boxes.gms.isEmpty()) return {ShortNumber(RoundHalfEven(WeightNumber(boxes.gms) / factor, 2)), QString()};
  return boxes;
}

NewbornWeight WeightToSend(const WeightBoxes& boxes, const QString& clientName) {
  if (!boxes.lbs.isEmpty())
    return {ShortNumber(RoundHalfEven(WeightNumber(boxes.lbs), 2)),
            IsKilogramSite(clientName) ? QStringLiteral("kg") : QStringLiteral("lb")};
  if (!boxes.gms.isEmpty()) return {ShortNumber(RoundHalfEven(WeightNumber(boxes.gms), 2)), QStringLiteral("g")};
  return {};
}
