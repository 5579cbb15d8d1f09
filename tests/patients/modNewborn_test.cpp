/*
 * Table-driven checks of the newborn weight helpers, which work on a pair of text boxes: the first
 * box holds pounds, or kilograms when the site is exactly "ZUV", and the second holds grams.
 * RoundHalfEven and ShortNumber shape the numbers that ConvertWeight writes back into the boxes
 * and that WeightToSend puts into the request. ConvertWeight and WeightToSend both throw
 * std::invalid_argument on text that is not a number.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "patients/modNewborn.h"
#include "support/QtPrinters.h"

namespace {

TEST(NewbornWeight, RoundsHalvesToTheEvenDigitAsTheNumbersReadInDecimal) {
  struct Case {
    double value;
    double rounded;
  } cases[] = {
      {7.256, 7.26},       {7.254, 7.25},    {7.245, 7.24}, {7.255, 7.26}, {2.345, 2.34}, {2.355, 2.36},
      {3401.943, 3401.94}, {6.613868, 6.61}, {0.005, 0.0},  {0.015, 0.02}, {3250, 3250},  {-1.235, -1.24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, 2), c.rounded);
  }
}

// No exponent and no trailing zeros: 3200 stays "3200" and zero is "0".
TEST(NewbornWeight, NumbersAreWrittenInTheirShortestPlainForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{3200, "3200"}, {3.25, "3.25"}, {3401.94, "3401.94"}, {6.6, "6.6"}, {0, "0"}, {12345.5, "12345.5"}};
  for (const Case& c : cases) EXPECT_EQ(ShortNumber(c.value), c.text);
}

// 7.5 lb becomes 3401.94 g and 3000 g becomes 6.61 lb, each rounded to two places and written by
// ShortNumber. When both boxes hold text, the first box is converted and the grams are
// overwritten.
TEST(NewbornWeight, ConvertFillsTheOtherBoxAndEmptiesTheOneConverted) {
  struct Case {
    const char* site;
    WeightBoxes before;
    WeightBoxes after;
  } cases[] = {
      {"", {"7.5", ""}, {"", "3401.94"}},
      {"", {"", "3000"}, {"6.61", ""}},
      {"", {"7.5", "1234"}, {"", "3401.94"}},  // the pounds box wins
      {"", {"", ""}, {"", ""}},
      {"ZUV", {"3.2", ""}, {"", "3200"}},
      {"ZUV", {"", "3250"}, {"3.25", ""}},
      {"ZUV ", {"1", ""}, {"", "453.59"}},  // only ZUV spelled exactly weighs in kilograms
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.site) + " " + c.before.lbs.toStdString() + "/" + c.before.gms.toStdString());
    const WeightBoxes after = ConvertWeight(c.before, QString::fromLatin1(c.site));
    EXPECT_EQ(after.lbs, c.after.lbs);
    EXPECT_EQ(after.gms, c.after.gms);
  }
}

// The first box, rounded to two places, goes out as lb or kg depending on the site. Only when that
// box is empty do the grams go out, also rounded, so 3250.456 is sent as 3250.46 g. Two empty
// boxes send an empty weight and an empty unit.
TEST(NewbornWeight, TheRequestCarriesTheFirstBoxWhenItHoldsTextElseTheGrams) {
  struct Case {
    const char* site;
    WeightBoxes boxes;
    NewbornWeight sent;
  } cases[] = {
      {"", {"7.256", ""}, {"7.26", "lb"}},         {"", {"7.256", "3300"}, {"7.26", "lb"}},
      {"", {"", "3250"}, {"3250", "g"}},           {"ZUV", {"3.2", ""}, {"3.2", "kg"}},
      {"ZUV", {"", "3250.456"}, {"3250.46", "g"}}, {"", {"", ""}, {"", ""}},
  };
  for (const Case& c : cases) {
    const NewbornWeight sent = WeightToSend(c.boxes, QString::fromLatin1(c.site));
    EXPECT_EQ(sent.weight, c.sent.weight);
    EXPECT_EQ(sent.unit, c.sent.unit);
  }
}

// Each bad text is put in the box each function reads: the first box for ConvertWeight, and the
// grams box, with the first box empty, for WeightToSend.
TEST(NewbornWeight, TextThatIsNoNumberIsRefused) {
  for (const char* text : {"7..5", "7/5", ".", "abc"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ConvertWeight({QString::fromLatin1(text), ""}, ""), std::invalid_argument);
    EXPECT_THROW(WeightToSend({"", QString::fromLatin1(text)}, ""), std::invalid_argument);
  }
}

}  // namespace
