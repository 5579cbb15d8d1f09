#pragma once

#include <QString>

// The Quantity typed into an entry grid's row, as the entry windows check
// it (the ward's charges, the receivable update, the cash and clinical
// assessments, the pharmacy and supply requests). Each answers the
// refusal to show, or an empty text when the quantity is taken; the
// window shows it its own way and stores nothing.

// A quantity counted in whole numbers, in this order: not above zero
// (letters and an empty box too) "Quantity should be greater than
// zero(0)."; not digits alone "You are only allowed to enter whole number
// for quantity."; more than a quantity holds "The quantity is too large.
// It can be at most 2,147,483,647.".
QString WholeQuantityRefusal(const QString& text);

// The quantity of an oxygen row not read by tank pressure, which is kept
// as typed, 0 and 1.5 too: refused only when it is no number, below zero
// or more than a quantity holds.
QString OxygenQuantityRefusal(const QString& text);
