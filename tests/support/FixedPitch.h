#pragma once

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

// Whether a font draws every character of fixed-position text at one
// width. Some monospaced fonts (Noto Sans Mono, the Debian default once
// installed) do not declare themselves fixed-pitch, so the declaration
// alone is not enough: the advances are measured as well.
inline bool drawsFixedPitch(const QFont& font) {
  if (QFontInfo(font).fixedPitch()) return true;
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(QLatin1Char(' '));
  for (const QChar c : QStringLiteral("iWm.0_,|MXl1"))
    if (metrics.horizontalAdvance(c) != width) return false;
  return width > 0;
}
