#pragma once

#include <QString>

// The checks every window that orders an exam or an item for the chart's
// patient runs before the order goes into its grid, and what it looks up
// of a laboratory exam: its specimen and its price. Texts are trimmed
// before they are sent; every answer is read at the moment of the call on
// the shared connection (orders/modOrderQueries.h, which also has the
// exam's largest quantity and its restriction on cash basis). A database
// error reaches the caller.

// True, after an OK-only box "The same exam had been requested at..." with
// the date of the request still pending for the admission, when the
// department has not yet taken the same exam or item: it must not be
// ordered again. False, without a box, when nothing is pending.
bool ConfirmExamStatus(const QString& idNum, const QString& code, const QString& department);

// When the department processed the same exam or item for the admission
// today, asks whether to repeat it: True (refuse) when the nurse answers
// No. False when she repeats it or nothing was processed today.
bool ConfirmExamProcessedToday(const QString& idNum, const QString& code, const QString& department);

// The laboratory exam's specimen: with one specimen its description, and
// its code in specimenCode and gLabSpecimen; without any, "None" and "0" in
// both; with several, empty texts everywhere, for the nurse to choose.
// gLabHasSeveralSpecimens says which of the last two it was.
QString LoadLabSpecimens(const QString& examCode, QString& specimenCode);

// The exam's price for the room class, as the order rows carry it
// (AmountText); empty when the department has no price row for it.
QString GetExamAmount(const QString& department, const QString& roomClass, const QString& examCode);

// An amount as the order rows and the request procedures take it: a blank
// before a number that is not negative, a minus sign otherwise, a period as
// decimal separator, no grouping, no trailing zeros (" 150", "-12.5").
QString AmountText(double amount);
