#pragma once

#include <QString>

// A number a nurse types into a field, read strictly. The old entry checks
// took the number a text starts with ("2..5" as 2) and passed on whatever
// a conversion made of a number too large for its field (a counter of
// 99999999999999999999 became a negative number); a field read here takes
// the text only when the whole of it is one plain number inside the
// field's range, and otherwise says why in a sentence naming the field.

// The largest number of the hospital's 32-bit whole-number fields (the
// slip counters; the quantities, which are counted in whole numbers).
inline constexpr double kLongMost = 2147483647;

struct NumberField {
  // How a sentence names the field: "The charge slip number".
  QString name;
  double least = 0;
  double most = kLongMost;
  // Whole numbers only; otherwise any number of decimals.
  bool whole = true;
};

enum class NumberFault { None, NotANumber, TooSmall, TooLarge, NotWhole };

struct TypedNumber {
  double value = 0;  // the number typed; 0 when refused
  NumberFault fault = NumberFault::None;
  QString refusal;  // why it was refused, naming the field; empty when taken
  bool taken() const { return fault == NumberFault::None; }
};

// Reads a typed text for a field. Blanks around the number are allowed,
// and a text of blanks alone is 0, as the old programs read an empty box.
// A number is an optional sign and digits with at most one decimal point
// ("12", "-3", "0.5", ".5", "3."); an exponent, a thousands separator or
// any other character makes the text no number ("1e3", "1,500", "2..5",
// "1/2", "12 3"). The faults are tested in the order of NumberFault: a
// number out of range is said to be so before it is said not to be whole.
//   ReadTypedNumber("99999999999999999999", {"The charge slip number"})
//     .refusal == "The charge slip number is too large. It can be at most 2,147,483,647."
TypedNumber ReadTypedNumber(const QString& text, const NumberField& field);
