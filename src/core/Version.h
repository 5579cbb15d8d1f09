#pragma once

#include <QString>

// "1.0.0": the program's major, minor and revision, as the caption, the
// splash and the sign-in row show it.
QString AppVersion();
