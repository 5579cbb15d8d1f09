#pragma once

#include <QString>

#include "core/TypedNumber.h"

// A professional fee as a fee grid's Amount cell holds it, "#,###" with its
// thousands commas: pesos, never below zero and of at most nine digits,
// which is what the cell's keys let through, so that no total of the grids
// overflows. The grids check it where the amount is entered and again
// before a save; the save's statement refuses it too, whatever put it in
// the cell. `field` names it in the refusal ("The amount").
TypedNumber ReadFeeAmount(const QString& cell, const QString& field);
