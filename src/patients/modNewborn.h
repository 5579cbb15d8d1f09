#pragma once

#include <QString>

// The weight rules of newborn registration. The nurse types the weight in
// pounds (kilograms at client site ZUV) or in grams; the entry window
// converts between the two boxes and the save sends one number and its
// unit.

// Grams in one unit of the first weight box: 453.5924 per pound, 1000 per
// kilogram at ZUV.
double GramsPerWeightUnit(const QString& clientName);

// Rounds to the given number of decimals, a half going to the even digit
// (2.345 -> 2.34, 2.355 -> 2.36). The binary noise of a typed or computed
// number (7.245 held as 7.24499...) is cut first, so a value that reads
// as a half rounds as one.
double RoundHalfEven(double value, int decimals);

// The shortest plain text of a number: "3200", "3.25", "3401.94"; no
// thousands separator, no leading blank.
QString ShortNumber(double value);

// A weight box's text as a number; throws std::invalid_argument when it is
// not one (the boxes let "/" and several dots through).
double WeightNumber(const QString& text);

// The two weight boxes after the "Convert" button: the first box's text
// (pounds or kilograms) when it holds any text is converted into grams,
// else the grams into the first box's unit; the converted box is emptied.
// Both empty: unchanged. Throws std::invalid_argument for a text that is
// not a number, with both boxes unchanged.
struct WeightBoxes {
  QString lbs;
  QString gms;
  bool operator==(const WeightBoxes&) const = default;
};
WeightBoxes ConvertWeight(const WeightBoxes& boxes, const QString& clientName);

// The weight a newborn request carries: the first box when it holds any
// text ("lb", or "kg" at ZUV), else the grams ("g"), rounded to two
// decimals; both empty gives an empty weight and unit.
struct NewbornWeight {
  QString weight;
  QString unit;
  bool operator==(const NewbornWeight&) const = default;
};
NewbornWeight WeightToSend(const WeightBoxes& boxes, const QString& clientName);
