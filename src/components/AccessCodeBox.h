#pragma once

#include <QString>

class QLineEdit;

// Every window where an access code is typed asks this before checking the
// code: a code holding a character the scramble cannot carry is told, the
// box emptied and focused for the code to be typed again, and true is
// answered (the window then checks nothing).
bool RefuseUncarriedAccessCode(QLineEdit* box, const QString& title = QStringLiteral("Notification"));
