// A typed number is taken only when the whole text is one plain number
// inside its field's range; otherwise the nurse is told why, the field
// named.
#include <gtest/gtest.h>

#include <string>

#include "core/TypedNumber.h"
#include "support/QtPrinters.h"

namespace {

// Built from a name alone. The cases below show that the name opens every refusal, and that a
// field whose lowest value is 0 refuses a negative with "cannot be negative" rather than naming
// the bound.
const NumberField kCounter{QStringLiteral("The charge slip number")};  // whole, 0 to 2,147,483,647
// The arguments are name, lowest, highest, then a flag. With the flag false the field takes
// fractions such as 1500.5 and .5, while a fraction just past the top, 32767.01, is refused as too
// large.
const NumberField kReading{QStringLiteral("The initial reading"), 0, 32767, false};
// A field whose lowest value is below zero names that bound in its refusal, as "cannot be less
// than -10".
const NumberField kSigned{QStringLiteral("The change"), -10, 10, true};
// Four hundred nines exceed the largest finite double (about 1.8e308, 309 digits), so this text
// checks that a number too long to convert is still reported as too large, not as not a number.
const std::string kBeyondAnyDouble(400, '9');

// The cases also fix the order of checks: the text must first be a plain decimal, then range is
// tested before wholeness, so 2147483647.5 and -99999999999999999999.5 report range, not fraction.
TEST(ReadTypedNumber, TakesOnlyAPlainNumberInsideItsFieldAndSaysWhyNot) {
  const struct {
    // Held by reference; the fields are namespace-level constants, so they outlive the table.
    const NumberField& field;
    const char* text;
    double value;  // when taken
    NumberFault fault;
    // The exact message expected. It is empty just when the fault is None, and every refused text
    // expects value 0.
    const char* refusal;
  } cases[] = {
      {kCounter, "1500", 1500, NumberFault::None, ""},
      {kCounter, "  1500\t", 1500, NumberFault::None, ""},  // blanks around
      {kCounter, "007", 7, NumberFault::None, ""},
      {kCounter, "+12", 12, NumberFault::None, ""},
      {kCounter, "12.", 12, NumberFault::None, ""},
      {kCounter, "12.000", 12, NumberFault::None, ""},  // a whole number written with decimals
      {kCounter, "", 0, NumberFault::None, ""},         // an empty box is 0
      {kCounter, "   ", 0, NumberFault::None, ""},
      {kCounter, "-0", 0, NumberFault::None, ""},
      {kCounter, "2147483647", 2147483647, NumberFault::None, ""},
      {kCounter, "2147483648", 0, NumberFault::TooLarge,
       "The charge slip number is too large. It can be at most 2,147,483,647."},
      {kCounter, "99999999999999999999", 0, NumberFault::TooLarge,
       "The charge slip number is too large. It can be at most 2,147,483,647."},
      {kCounter, kBeyondAnyDouble.c_str(), 0, NumberFault::TooLarge,
       "The charge slip number is too large. It can be at most 2,147,483,647."},
      {kCounter, "-5", 0, NumberFault::TooSmall, "The charge slip number cannot be negative."},
      {kCounter, "-99999999999999999999.5", 0, NumberFault::TooSmall, "The charge slip number cannot be negative."},
      {kCounter, "12.5", 0, NumberFault::NotWhole, "The charge slip number must be a whole number."},
      {kCounter, "2147483647.5", 0, NumberFault::TooLarge,  // out of range before not whole
       "The charge slip number is too large. It can be at most 2,147,483,647."},
      {kCounter, "2..5", 0, NumberFault::NotANumber, "The charge slip number is not a number."},
      {kCounter, "1e3", 0, NumberFault::NotANumber, "The charge slip number is not a number."},
      {kCounter, "1,500", 0, NumberFault::NotANumber, "The charge slip number is not a number."},
      {kCounter, "1/2", 0, NumberFault::NotANumber, "The charge slip number is not a number."},
      {kCounter, "12 3", 0, NumberFault::NotANumber, "The charge slip number is not a number."},
      {kCounter, ".", 0, NumberFault::NotANumber, "The charge slip number is not a number."},
      {kCounter, "-", 0, NumberFault::NotANumber, "The charge slip number is not a number."},
      {kCounter, "abc", 0, NumberFault::NotANumber, "The charge slip number is not a number."},
      {kCounter, "12abc", 0, NumberFault::NotANumber, "The charge slip number is not a number."},
      {kCounter, "inf", 0, NumberFault::NotANumber, "The charge slip number is not a number."},
      {kCounter, "\xd9\xa3", 0, NumberFault::NotANumber, "The charge slip number is not a number."},  // Arabic 3
      {kReading, "1500.5", 1500.5, NumberFault::None, ""},
      {kReading, ".5", 0.5, NumberFault::None, ""},
      {kReading, "32767", 32767, NumberFault::None, ""},
      {kReading, "32767.01", 0, NumberFault::TooLarge, "The initial reading is too large. It can be at most 32,767."},
      {kSigned, "-10", -10, NumberFault::None, ""},
      {kSigned, "-11", 0, NumberFault::TooSmall, "The change cannot be less than -10."},
  };
  for (const auto& c : cases) {
    // Labels each failure with the text under test, since one loop runs all the cases.
    SCOPED_TRACE(c.text);
    const TypedNumber read = ReadTypedNumber(QString::fromUtf8(c.text), c.field);
    EXPECT_EQ(read.fault, c.fault);
    EXPECT_EQ(read.taken(), c.fault == NumberFault::None);
    // Compared exactly as doubles; each expected value here, such as 1500.5 or 0.5, is exactly
    // representable, so no tolerance is needed.
    EXPECT_EQ(read.value, c.value);
    EXPECT_EQ(read.refusal, QString::fromUtf8(c.refusal));
  }
}

}  // namespace
