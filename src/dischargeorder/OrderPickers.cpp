/*
 * Builds the discharge order windows' date and time pickers, each under the object name given.
 * Dates show as month/day/year with a popup calendar; times show as twelve-hour with seconds and
 * AM/PM.
 */
#include "dischargeorder/OrderPickers.h"

#include <QDateEdit>
#include <QTimeEdit>

#include "ui/Controls.h"

QDateEdit* orderDatePicker(QWidget* parent, const char* name) {
  auto* picker = ui::make<QDateEdit>(parent, QLatin1String(name));
  picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
  picker->setCalendarPopup(true);
  return picker;
}

QTimeEdit* orderTimePicker(QWidget* parent, const char* name) {
  auto* picker = ui::make<QTimeEdit>(parent, QLatin1String(name));
  picker->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
  return picker;
}
