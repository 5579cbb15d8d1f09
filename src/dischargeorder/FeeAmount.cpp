/*
 * Strips a fee cell's thousands commas and reads it as a number from zero to 999999999.
 */
#include "dischargeorder/FeeAmount.h"

TypedNumber ReadFeeAmount(const QString& cell, const QString& field) {
  constexpr double kMostFee = 999999999;
  return ReadTypedNumber(QString(cell).remove(QLatin1Char(',')), NumberField{field, 0, kMostFee, false});
}
