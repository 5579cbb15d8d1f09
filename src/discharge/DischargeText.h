#pragma once

#include <QIcon>
#include <QString>

#include "db/Value.h"

class QStyle;

// The notice windows show a date-time in the general date form: the short
// date, then the long time when the value has a time part ("12/12/2026
// 7:50:00 AM", "12/12/2026"); NULL or unreadable gives an empty text.
QString GeneralDate(const db::Value& value);

// The list icon of a notice: "clear" once cleared, "open" before.
QIcon NoticeIcon(bool cleared, const QStyle& style);
