/*
 * Turns a typed quantity into the refusal to show, empty when accepted; both checks end with the
 * same bounded number reader, whose refusal covers any number too large.
 */
#include "charges/EntryQuantity.h"

#include "core/Format.h"
#include "core/TypedNumber.h"
#include "core/modShared.h"

namespace {

const NumberField kQuantity{QStringLiteral("The quantity"), 0, kLongMost, false};

}  // namespace

QString WholeQuantityRefusal(const QString& text) {
  if (LeadingNumber(text) <= 0) return QStringLiteral("Quantity should be greater than zero(0).");
  if (!IsAllDigits(text)) return QStringLiteral("You are only allowed to enter whole number for quantity.");
  return ReadTypedNumber(text, kQuantity).refusal;
}

QString OxygenQuantityRefusal(const QString& text) {
  return ReadTypedNumber(text, kQuantity).refusal;
}
