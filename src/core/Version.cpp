/*
 * Joins NURSERY_VERSION_MAJOR, MINOR and PATCH with dots.
 */
#include "core/Version.h"

QString AppVersion() {
  return QStringLiteral("%1.%2.%3").arg(NURSERY_VERSION_MAJOR).arg(NURSERY_VERSION_MINOR).arg(NURSERY_VERSION_PATCH);
}
