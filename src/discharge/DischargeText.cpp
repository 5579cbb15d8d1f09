/*
 * Gives a notice date-time as general date text and picks a notice's icon by whether it is
 * cleared.
 */
#include "discharge/DischargeText.h"

#include <QLocale>
#include <QStyle>

QString GeneralDate(const db::Value& value) {
  const QDateTime dt = value.toDateTime();
  if (!dt.isValid()) return QString();
  const QLocale c = QLocale::c();
  // A time of exactly midnight counts as having no time part, so 12:00:00 AM values show the date
  // alone.
  if (dt.time() == QTime(0, 0)) return c.toString(dt.date(), QStringLiteral("M/d/yyyy"));
  return c.toString(dt, QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

QIcon NoticeIcon(bool cleared, const QStyle& style) {
  return style.standardIcon(cleared ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxWarning);
}
