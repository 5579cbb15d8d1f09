#pragma once

#include <QString>

// The returns window's amount patterns, as the old programs wrote them:
// "####.##" rounds to two decimals and drops trailing zeros but keeps the
// point, and an integer part of 0 is written as nothing (130 -> "130.",
// 2.5 -> "2.5", 0 -> "."); "####.00" keeps both decimals (0 -> ".00").
QString FormatHashDecimals(double value);
QString FormatHashCents(double value);
