/*
 * Tests pin the text helpers of core/Format: twelve-hour times and month/day/year dates, stored
 * date text as grids show it, money and centavo rounding, and setting text read as 16- and 32-bit
 * integers. They also cover turning VB-style date formats into Qt patterns for FormatVb and
 * ParseVb, and the readers of leading numbers, amounts and plain decimals. Most tests loop over a
 * table of inputs and expected text, streaming the input into the failure message. Several compare
 * against QLocale or LeadingNumber on the same input, so the helper must agree with that reference
 * exactly, not just look right.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include <QLocale>

#include "core/Format.h"
#include "support/QtPrinters.h"

namespace {

// Builds a local date-time; seconds default to zero for the cases that do not need them.
QDateTime at(int y, int mo, int d, int h, int mi, int s = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

TEST(FormatTime12, ShowsTwoDigitTwelveHourClockWithAmPm) {
  struct Case {
    QDateTime time;
    QString shown;
  } cases[] = {
      {at(2026, 12, 12, 14, 5), "02:05 PM"},      {at(2026, 12, 12, 9, 30), "09:30 AM"},
      {at(2026, 12, 12, 0, 0), "12:00 AM"},                                               // midnight
      {at(2026, 12, 12, 0, 59), "12:59 AM"},      {at(2026, 12, 12, 12, 0), "12:00 PM"},  // noon
      {at(2026, 12, 12, 23, 59, 59), "11:59 PM"}, {QDateTime(), ""},
  };
  // Hour 0 shows as 12 AM and hour 12 as 12 PM; for example 14:05 reads "02:05 PM". An invalid
  // QDateTime prints as empty text.
  for (const Case& c : cases) EXPECT_EQ(FormatTime12(c.time), c.shown) << c.time.toString(Qt::ISODate).toStdString();
}

TEST(FormatDate, ShowsMonthDayYearWithLeadingZeros) {
  EXPECT_EQ(FormatDate(QDate(2026, 1, 5)), "01/05/2026");
  EXPECT_EQ(FormatDate(QDate(2026, 12, 31)), "12/31/2026");
  EXPECT_EQ(FormatDate(at(2026, 2, 3, 23, 59)), "02/03/2026");
  // Invalid dates and date-times both print as empty text instead of a placeholder.
  EXPECT_EQ(FormatDate(QDate()), "");
  EXPECT_EQ(FormatDate(QDateTime()), "");
  // Early and far years keep four digits, as the locale writes them.
  for (const QDate& d : {QDate(1, 1, 1), QDate(99, 7, 4), QDate(999, 12, 31), QDate(1752, 9, 14), QDate(9999, 12, 31),
                         QDate(-44, 3, 15), QDate(10000, 1, 1)})
    EXPECT_EQ(FormatDate(d), QLocale::c().toString(d, "MM/dd/yyyy")) << d.toString(Qt::ISODate).toStdString();
}

TEST(FormatDateTime, ShowsDateAndTwelveHourTimeWithSeconds) {
  EXPECT_EQ(FormatDateTime(at(2026, 12, 5, 14, 5, 9)), "12/05/2026 02:05:09 PM");
  EXPECT_EQ(FormatDateTime(at(2026, 1, 1, 0, 0, 0)), "01/01/2026 12:00:00 AM");
  EXPECT_EQ(FormatDateTime(QDateTime()), "");
}

TEST(FormatStoredDateTime, ShowsStoredDatesAsTheGridsShowThem) {
  const struct {
    db::Value stored;
    QString dateTime;
    QString date;
  } cases[] = {
      {"2026-12-08 06:55:00", "12/08/2026 06:55:00 AM", "12/08/2026"},
      {"2026-12-08 13:05:09", "12/08/2026 01:05:09 PM", "12/08/2026"},
      {"2026-12-08 00:10:00", "12/08/2026 12:10:00 AM", "12/08/2026"},
      {"2026-12-08 12:30:00", "12/08/2026 12:30:00 PM", "12/08/2026"},
      {"2026-12-08 12:00:00.250", "12/08/2026 12:00:00 PM", "12/08/2026"},
      {"2026-12-08", "12/08/2026 12:00:00 AM", "12/08/2026"},
      {"0099-07-04 18:00:00", "07/04/0099 06:00:00 PM", "07/04/0099"},
      {"2026-13-08", "", ""},
      {"2026-12-08 12:60:00", "12/08/2026 12:00:00 AM", "12/08/2026"},
      {"2026-12-08 07:30", "12/08/2026 07:30:00 AM", "12/08/2026"},
      {"2026-12-8 07:30:00", "", ""},
      {"1900-01-01", "", ""},
      {"1899-12-30 10:00:00", "", ""},
      {"٢026-12-08 07:30:00", "", ""},  // another script's digit is none of ours
      {20261208, "", ""},
      {"2026-12-08T07:30:00", "12/08/2026 07:30:00 AM", "12/08/2026"},
      {" 2026-12-08 07:30:00 ", "12/08/2026 07:30:00 AM", "12/08/2026"},
      {"2026-12-08 23:59:59", "12/08/2026 11:59:59 PM", "12/08/2026"},
      {"2028-02-29 09:00:00", "02/29/2028 09:00:00 AM", "02/29/2028"},
      {"2026-02-30 09:00:00", "", ""},
      // A time that is none leaves the day, at midnight.
      {"2026-12-08 24:00:00", "12/08/2026 12:00:00 AM", "12/08/2026"},
      {"2026-12-08 07:3x:00", "12/08/2026 12:00:00 AM", "12/08/2026"},
      {"1900-01-01 00:00:00", "", ""},
      {"1900-01-01 08:15:00", "", ""},
      {"1899-12-30", "", ""},
      {"   ", "", ""},
      {"not a date", "", ""},
      {db::Value(), "", ""},
  };
  // Every row goes through three helpers: the value itself, its toString text as a grid would hold
  // it, and the date-only form. A row that is blank in one is blank in all.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatStoredDateTime(c.stored), c.dateTime) << c.stored.toString().toStdString();
    // A grid's text of the date shows as the value does.
    EXPECT_EQ(FormatStoredDateTimeText(c.stored.toString()), c.dateTime) << c.stored.toString().toStdString();
    EXPECT_EQ(FormatStoredDate(c.stored), c.date) << c.stored.toString().toStdString();
  }
}

TEST(FormatMoney, GroupsThousandsAndShowsTwoDecimals) {
  struct Case {
    double amount;
    QString shown;
  } cases[] = {
      {0, "0.00"},
      {5, "5.00"},
      {1234.5, "1,234.50"},
      {1234567.891, "1,234,567.89"},
      {999.995, "1,000.00"},  // rounding carries into a new group
      {-1234.5, "-1,234.50"},
      {-0.001, "0.00"},  // no "-0.00" on a slip
      {1.005, "1.01"},   // held as 1.00499..., reads as a half centavo
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMoney(c.amount), c.shown) << c.amount;
}

// Halves round away from zero even when the double is stored just below the half: 2.675 is held
// slightly under it and still gives 2.68.
TEST(RoundCentavos, RoundsHalfCentavoAwayFromZero) {
  struct Case {
    double amount;
    double rounded;
  } cases[] = {
      {0.125, 0.13},      {0.124, 0.12},     {1.005, 1.01},           {2.675, 2.68}, {-2.675, -2.68},
      {10.0 / 3.0, 3.33}, {0.1 + 0.2, 0.30}, {123456.785, 123456.79}, {-0.004, 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundCentavos(c.amount), c.rounded) << c.amount;
  // -0.004 must round to positive zero, not -0.0, which EXPECT_DOUBLE_EQ alone would accept.
  EXPECT_FALSE(std::signbit(RoundCentavos(-0.004)));
}

// Fractions of exactly one half go to the even neighbour: 150.5 gives 150 and 151.5 gives 152.
// 32767.5 rounds to 32768, which no longer fits, so it fails with 0.
TEST(ToInt16, ConvertsSettingTextWithBankersRounding) {
  struct Case {
    QString text;
    bool ok;
    qint16 value;
  } cases[] = {
      {"180", true, 180},       {" 180 ", true, 180},  // blanks around the digits
      {"-50", true, -50},       {"150.5", true, 150},  // half to the even neighbour
      {"151.5", true, 152},     {"0.5", true, 0},      {"-2.5", true, -2},
      {"150.49", true, 150},    {"150.51", true, 151}, {"32767", true, 32767},
      {"-32768", true, -32768}, {"32767.5", false, 0},  // rounds past the limit
      {"40000", false, 0},      {"", false, 0},        {"   ", false, 0},
      {"abc", false, 0},        {"12abc", false, 0},   {"1 2", false, 0},
      {"inf", false, 0},        {"nan", false, 0},
  };
  for (const Case& c : cases) {
    // ok starts as the opposite of the expected flag, so the check proves the call actually wrote
    // it.
    bool ok = !c.ok;
    EXPECT_EQ(ToInt16(c.text, &ok), c.value) << c.text.toStdString();
    EXPECT_EQ(ok, c.ok) << c.text.toStdString();
  }
}

TEST(ToInt32, TakesValuesBeyondSixteenBitsAndRejectsOverflow) {
  struct Case {
    QString text;
    bool ok;
    qint32 value;
  } cases[] = {
      {"40000", true, 40000},           {"150.5", true, 150},     {"151.5", true, 152},
      {"2147483647", true, 2147483647}, {"2147483648", false, 0}, {"x100", false, 0},
  };
  for (const Case& c : cases) {
    bool ok = !c.ok;
    EXPECT_EQ(ToInt32(c.text, &ok), c.value) << c.text.toStdString();
    EXPECT_EQ(ok, c.ok) << c.text.toStdString();
  }
  // The flag pointer may be left out.
  EXPECT_EQ(ToInt32("77"), 77);  // ok is optional
}

// "mm" is read as minutes only after hours or before seconds, "n" always means minutes, and "hh"
// becomes "HH" when no AM/PM marker is present.
TEST(VbDateFormat, MapsTheDocumentsFormatsToQt) {
  const struct {
    const char* vb;
    const char* qt;
  } cases[] = {
      {"mm/dd/yyyy", "MM/dd/yyyy"},
      {"hh:mm:ss AM/PM", "hh:mm:ss AP"},
      {"mm/dd/yyyy hh:mm:ss AM/PM", "MM/dd/yyyy hh:mm:ss AP"},
      {"hh:mm am/pm", "hh:mm ap"},
      {"hh:nn", "HH:mm"},  // no AM/PM: the 24-hour clock
      {"mm:ss", "mm:ss"},  // minutes before seconds
      {"mmmm dd, yyyy", "MMMM dd, yyyy"},
      {"MM/DD/YYYY", "MM/dd/yyyy"},  // the old formats ignore letter case
      {"yyyymmdd", "yyyyMMdd"},
      {"dd-mmm-yy", "dd-MMM-yy"},
      {"\"Date\" mm", "'Date' MM"},      // quoted text prints as it stands
      {"mm/dd at hh", "MM/dd 'at' HH"},  // and so do letters that are no field
  };
  for (const auto& c : cases) EXPECT_EQ(VbDateFormat(QString::fromLatin1(c.vb)), QString::fromLatin1(c.qt)) << c.vb;
}

TEST(VbDateFormat, FormatsAndReadsBackTheSameEverywhere) {
  const QDateTime at(QDate(2026, 3, 7), QTime(14, 5, 9));
  EXPECT_EQ(FormatVb(at, u"mm/dd/yyyy hh:mm:ss AM/PM"), QStringLiteral("03/07/2026 02:05:09 PM"));
  // Month names come out in English, as the locale the next tests compare with writes them.
  EXPECT_EQ(FormatVb(at.date(), u"mmmm dd, yyyy"), QStringLiteral("March 07, 2026"));
  EXPECT_EQ(FormatVb(at, u"hh:mm:ss AM/PM"), QStringLiteral("02:05:09 PM"));
  EXPECT_EQ(ParseVb(QStringLiteral("03/07/2026 02:05:09 PM"), u"mm/dd/yyyy hh:mm:ss AM/PM"), at);
  // "12:00:00 AM" reads back as midnight, hour 0.
  EXPECT_EQ(ParseVb(QStringLiteral("12:00:00 AM"), u"hh:mm:ss AM/PM").time(), QTime(0, 0));
  // A month of 13 gives an invalid date-time, not a wrapped date.
  EXPECT_FALSE(ParseVb(QStringLiteral("13/40/2026"), u"mm/dd/yyyy").isValid());
  EXPECT_TRUE(FormatVb(QDateTime(), u"mm/dd/yyyy").isEmpty());
}

// Every format the windows, slips and saves use, in turn and again, prints
// and reads back as it always has: formats told apart only by letter case
// or a blank at either end each keep their own way.
TEST(VbDateFormat, EveryFormatInUsePrintsAndReadsBackItsOwnWay) {
  const QDateTime afternoon(QDate(2026, 3, 7), QTime(14, 5, 9));
  const QDateTime midnight(QDate(2026, 12, 25), QTime(0, 0, 0));
  const struct {
    const char16_t* vb;
    const char* afternoon;
    const char* midnight;
    bool readsBack;  // holds the whole date and time
  } cases[] = {
      {u"mm/dd/yyyy hh:mm:ss AM/PM", "03/07/2026 02:05:09 PM", "12/25/2026 12:00:00 AM", true},
      {u"MM/dd/yyyy hh:mm:ss AM/PM", "03/07/2026 02:05:09 PM", "12/25/2026 12:00:00 AM", true},
      {u"m/d/yyyy h:mm:ss AM/PM", "3/7/2026 2:05:09 PM", "12/25/2026 12:00:00 AM", true},
      {u"mm/dd/yyyy hh:mm AM/PM", "03/07/2026 02:05 PM", "12/25/2026 12:00 AM", false},
      {u"hh:mm:ss AM/PM", "02:05:09 PM", "12:00:00 AM", false},
      {u" hh:mm:ss AM/PM", " 02:05:09 PM", " 12:00:00 AM", false},
      {u"mm/dd/yyyy", "03/07/2026", "12/25/2026", false},
      {u"mm/dd/yyyy ", "03/07/2026 ", "12/25/2026 ", false},
      {u"MM/DD/YYYY", "03/07/2026", "12/25/2026", false},
      {u"mm/dd/yy", "03/07/26", "12/25/26", false},
      {u"yyyy/mm/dd", "2026/03/07", "2026/12/25", false},
      {u"mmmm dd, yyyy", "March 07, 2026", "December 25, 2026", false},
  };
  // Three rounds run each format again after all the others, so a result kept from one format must
  // not show up for another.
  for (int round = 0; round < 3; ++round)
    for (const auto& c : cases) {
      const QStringView vb(c.vb);
      SCOPED_TRACE(vb.toString().toStdString());
      EXPECT_EQ(FormatVb(afternoon, vb), QString::fromLatin1(c.afternoon));
      EXPECT_EQ(FormatVb(midnight, vb), QString::fromLatin1(c.midnight));
      // The date-only overload is tried only where the expected text has no time fields, marked
      // here by the absence of a colon.
      if (!QString::fromLatin1(c.midnight).contains(QLatin1Char(':')))
        EXPECT_EQ(FormatVb(midnight.date(), vb), QString::fromLatin1(c.midnight));
      // Only formats that hold the whole date and time are parsed back and compared with the
      // original value.
      if (c.readsBack) {
        EXPECT_EQ(ParseVb(QString::fromLatin1(c.afternoon), vb), afternoon);
        EXPECT_EQ(ParseVb(QString::fromLatin1(c.midnight), vb), midnight);
      }
    }
}

// The fields a list shows are written without QLocale reading the format
// for every date: every format, with quotes, names and clocks of both
// kinds, prints as QLocale prints it, at every hour that can differ.
TEST(VbDateFormat, PrintsEveryFormatAsTheLocaleDoes) {
  // The US English locale is the reference every format is checked against.
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const char16_t* const formats[] = {
      u"mm/dd/yyyy hh:mm:ss AM/PM",
      u"m/d/yyyy h:mm:ss AM/PM",
      u"mm/dd/yyyy hh:mm am/pm",
      u"hh:nn",
      u"h:n:s",
      u"mm:ss",
      u"yyyymmdd",
      u"mm/dd/yy",
      u"dd-mmm-yy",
      u"mmmm dd, yyyy",
      u"\"Date\" mm",
      u"\"it's\" mm/dd",
      u"\"''\" dd",
      u"mm/dd at hh",
      u"yyy/m",
      u"d.m.yyyy hh:mm:ss",
      u"hh:mm:ss.000 AM/PM",
      u" hh:mm:ss AM/PM ",
  };
  const QDateTime times[] = {
      at(2026, 3, 7, 14, 5, 9),     at(2026, 12, 25, 0, 0, 0), at(2026, 1, 1, 12, 0, 0),
      at(2026, 10, 31, 23, 59, 59), at(2026, 7, 4, 11, 30, 5), at(1999, 2, 9, 1, 2, 3),
  };
  for (const char16_t* vb : formats)
    for (const QDateTime& t : times) {
      const QString qt = VbDateFormat(QStringView(vb));
      SCOPED_TRACE(QString::fromUtf16(vb).toStdString() + " at " + t.toString(Qt::ISODate).toStdString());
      // Both overloads, date-time and date-only, must print what QLocale prints for the translated
      // pattern.
      EXPECT_EQ(FormatVb(t, vb), english.toString(t, qt));
      EXPECT_EQ(FormatVb(t.date(), vb), english.toString(t.date(), qt));
    }
}

// A stored date shows in a list's format as it does read through the
// local clock, whatever shape the text has: the shapes the database stores
// are written field by field, the others read as before.
TEST(FormatStoredVb, ShowsStoredTextsAsTheirDateDoes) {
  const char* const stored[] = {
      "2026-12-08 06:55:00",
      "2026-12-08 13:05:09",
      "2026-12-08 00:10:00",
      "2026-12-08 12:00:00",
      "2026-12-08 23:59:59",
      "2026-12-08T07:30:00",
      "2026-12-08",
      "2028-02-29 09:00:00",
      "2026-02-30 09:00:00",
      "2026-02-30",
      "2026-12-08 24:00:00",
      "2026-12-08 07:3x:00",
      "2026-12-08 12:00:00.250",
      " 2026-12-08 07:30:00 ",
      "1900-01-01 00:00:00",
      "0999-05-01 10:00:00",
      "2026-13-01",
      "2026-12-08 07:30",
      "",
      "   ",
      "not a date",
      "2026/12/08 07:30:00",
  };
  const char16_t* const formats[] = {u"mm/dd/yyyy hh:mm:ss AM/PM", u"MM/DD/YYYY", u"hh:nn", u"mmmm dd, yyyy"};
  for (const char16_t* vb : formats)
    for (const char* text : stored) {
      SCOPED_TRACE(QString::fromUtf16(vb).toStdString() + " of '" + text + "'");
      // The reference is FormatVb on db::parseDateTime of the same text, so shapes the fast path
      // does not handle must fall back to exactly that result.
      EXPECT_EQ(FormatStoredVb(QString::fromLatin1(text), vb),
                FormatVb(db::parseDateTime(QString::fromLatin1(text)), vb));
    }
  EXPECT_EQ(FormatStoredVb(QStringLiteral("2026-12-12 08:05:00"), u"mm/dd/yyyy hh:mm:ss AM/PM"),
            QStringLiteral("12/12/2026 08:05:00 AM"));
  EXPECT_EQ(FormatStoredVb(QStringLiteral("2026-12-12 00:00:00"), u"mm/dd/yyyy hh:mm:ss AM/PM"),
            QStringLiteral("12/12/2026 12:00:00 AM"));
  EXPECT_EQ(FormatStoredVb(QStringLiteral("2026-12-12"), u"mm/dd/yyyy hh:mm:ss AM/PM"),
            QStringLiteral("12/12/2026 12:00:00 AM"));
  // A day that does not exist prints as empty text.
  EXPECT_EQ(FormatStoredVb(QStringLiteral("2026-02-30 08:00:00"), u"mm/dd/yyyy"), QString());
}

// More formats than are kept, used in turn and on several threads at once,
// still each print their own way.
TEST(VbDateFormat, ManyFormatsInTurnOnSeveralThreadsEachPrintTheirOwn) {
  const QDateTime at(QDate(2026, 3, 7), QTime(14, 5, 9));
  // Atomic, because the five workers count mismatches at the same time.
  std::atomic<int> wrong{0};
  const auto work = [&at, &wrong](int thread) {
    for (int round = 0; round < 3; ++round)
      for (int i = 0; i < 50; ++i) {
        // Every thread and index gives its own quoted format; for thread 2 and index 7, "\"2-7\"
        // mm/dd" must print "2-7 03/07".
        const QString vb = QStringLiteral("\"%1-%2\" mm/dd").arg(thread).arg(i);
        if (FormatVb(at, vb) != QStringLiteral("%1-%2 03/07").arg(thread).arg(i)) ++wrong;
        if (FormatVb(at.date(), u"yyyy") != QLatin1String("2026")) ++wrong;
      }
  };
  std::vector<std::thread> threads;
  for (int t = 1; t <= 4; ++t) threads.emplace_back(work, t);
  // The calling thread works as thread 0 alongside the four started ones before joining them.
  work(0);
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
}

// A list's amounts are read without making their text again: every amount
// reads to the very number LeadingNumber reads once the commas are gone.
TEST(AmountNumber, ReadsAsLeadingNumberWithoutTheCommas) {
  const char16_t* const texts[] = {
      u"1,250.00",
      u"-1,250.75",
      u"0.10",
      u"0.1",
      u"123,456,789,012.345",
      u"  7,5",
      u"+3",
      u"- 4",
      u"1 2.5",
      u"5.",
      u".5",
      u"1e3",
      u"12 PHP",
      u"\uff11\uff12",
      u"0.30000000000000004",
      u"9,999,999.99",
      u"-0",
      u"00012.50",
      u"1234567890123456789012345678901234567890123.5",
      u"+-5",
      u"5-",
      u"",
      u",",
      u"-.5",
      u"1.2.3",
  };
  for (const char16_t* text : texts) {
    const QString t = QString::fromUtf16(text);
    // The reference is LeadingNumber on the same text with every comma removed; AmountNumber reads
    // the text as it stands.
    const double read = AmountNumber(t), leading = LeadingNumber(QString(t).remove(QLatin1Char(',')));
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is compared separately for cases
    // such as "-0".
    EXPECT_EQ(std::signbit(read), std::signbit(leading)) << t.toStdString();
    EXPECT_EQ(read, leading) << t.toStdString();
  }
}

// Blanks anywhere are skipped; digits of another script are no number.
TEST(LeadingNumber, ReadsTheNumberATextStartsWith) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"120", 120},    {"120/80", 120},  {"37.5", 37.5}, {"37.5.1", 37.5}, {".5", 0.5},         {"5.", 5},
      {" 1 2 0", 120}, {"\t98\r\n", 98}, {"-3", -3},     {"+7", 7},        {"1e2", 100},        {"2D1", 20},
      {"1e", 1},       {"1e+", 1},       {"36abc", 36},  {"", 0},          {"   ", 0},          {"/80", 0},
      {"abc", 0},      {".", 0},         {"-", 0},       {"1e999", 0},     {"\u0661\u0662", 0},
  };
  // Blanks are skipped, and D works as an exponent letter like e: "2D1" reads 2×10¹ = 20. An
  // incomplete exponent such as "1e" keeps the 1, and "1e999" overflows to 0.
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(PlainDecimal, TakesDigitsWithOnePointAndNothingElse) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"2", 2},
      {"0.5", 0.5},
      {".5", 0.5},
      {"3.", 3},
      {" 1.25 ", 1.25},
      {"0", 0},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {".", std::nullopt},
      {"1/2", std::nullopt},
      {"1.2.3", std::nullopt},
      {"-1", std::nullopt},
      {"1e2", std::nullopt},
      {"1 2", std::nullopt},
      {"\u0661", std::nullopt},
  };
  // Only digits with at most one point are accepted; a sign, an exponent, an inner blank or a
  // second point all give nullopt.
  for (const auto& c : cases) EXPECT_EQ(PlainDecimal(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(BlankSignedNumber, PutsABlankWhereTheSignWouldBe) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{3, " 3"}, {2.5, " 2.5"}, {0, " 0"}, {-1.5, "-1.5"}, {0.1 + 0.2, " 0.3"}};
  // Zero and positive values get a blank in the sign's place; 0.1 + 0.2 prints as " 0.3", without
  // the binary tail.
  for (const auto& c : cases) EXPECT_EQ(BlankSignedNumber(c.value), c.text) << c.value;
}

}  // namespace
