#pragma once

#include <QColor>
#include <QString>

class frmFinal;
class QTextEdit;

// The on-screen clinical summary of one confinement, composed into the
// chart's rtbClinical as runs of text, each in its own font, size, colour
// and weight, its columns aligned with blanks.

// The two colours of the summary, given as the platform wrote colours:
// blue-green-red, 16711680 being blue.
QColor ClinicalColour(quint32 bgr);
inline const QColor kClinicalBlue = ClinicalColour(16711680);
inline const QColor kClinicalBlack = ClinicalColour(0);

// Inserts the text at the box's insertion point in that format. A line end
// is carriage return and line feed, one line break.
void AppendClinicalText(QTextEdit& box, const QString& text, int size, const QString& fontName, const QColor& colour,
                        bool bold = false);

// The text trimmed and padded with blanks to exactly width characters; a
// text whose trimmed form is not shorter than width comes back as it was,
// blanks included.
QString PadRightText(const QString& text, int width);

// The blanks before a heading line of the hospital's name or address (about
// 80 characters wide): 40 less half the text's length, a half going to the
// even number, never fewer than none.
int CentringBlanks(const QString& text);

// "&View": composes the summary of the list's current confinement. It looks
// the confinement up on its own, so that the chart's admission in the
// patient-search component stays the chart's.
void cmdClinical_Click(frmFinal& chart, int index);
