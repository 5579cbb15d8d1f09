#pragma once

class QDateEdit;
class QTimeEdit;
class QWidget;

// The date and time pickers of both discharge order windows, in the
// ward's formats (mm/dd/yyyy with a calendar; hh:mm:ss AM/PM).
QDateEdit* orderDatePicker(QWidget* parent, const char* name);
QTimeEdit* orderTimePicker(QWidget* parent, const char* name);
