#pragma once

#include <QString>

namespace db {
class Connection;
}

// The slip counters of STATION..tbNURChargeSlip (one row) and the numbers
// drawn from them by every save that posts charges or makes an assessment.

// Who draws: each knows its own number forms.
enum class SlipDrawer { ChargePosting, Receivable, CashAssessment, ClinicalAssessment };

// The columns of the counter row.
enum class SlipCounter { Chargeslip, AssessNum, OChargeSlip, IChargeSlip };

// How a drawer's number is made under the station setup: prefix, the
// counter through a picture (none: its plain digits), suffix; whether used
// numbers are passed over, and whether the cash assessments count as use.
struct SlipNumberForm {
  SlipCounter counter = SlipCounter::Chargeslip;
  QString prefix;
  QString picture;
  QString suffix;
  bool passUsed = false;
  bool cashAssessmentsCount = false;
};
SlipNumberForm SlipNumberFormFor(SlipDrawer drawer, const QString& admission);

// A counter formatted with a numeric picture: "0" a digit always shown,
// "#" a digit shown only when significant, anything else copied. Digits
// beyond the picture's go before its first digit place.
QString FormatWithPicture(qint64 value, const QString& picture);

// Draws a slip number inside the caller's transaction: the counter is
// advanced in one statement (never read and written back), so two
// workstations never share a number and a rolled-back save leaves the
// counter as it was. A missing counter row is an error, never an endless
// draw.
QString DrawSlipNumber(db::Connection& conn, const SlipNumberForm& form);
// The same for a window's save, with the form its drawer uses now; sets
// gSlipNumberTaken.
QString DrawSlipNumber(db::Connection& conn, SlipDrawer drawer, const QString& admission);

// The number already stands as a reference number in the billing or
// stock-card tables (and, when they count, in the cash assessments; by
// default when FifteenCSlipFormat is on). Errors reach the caller.
bool IsRefNumUsed(db::Connection& conn, const QString& number, bool cashAssessmentsCount);
bool IsRefNumUsed(db::Connection& conn, const QString& number);

// The bare charge-slip counter, trimmed; empty without a counter row.
QString ChargeSlipCounter();

// Sets the next charge-slip number, in the caller's transaction; false
// when the counter has no row.
bool SetChargeSlipCounter(db::Connection& conn, qint64 next);

// Shows the next charge-slip counter in the main window.
void GetNextChargeSlip();
