#pragma once

#include <QString>

class clsAdmission;
class frmFinal;
class QWidget;

// What the chart's doors share with the department request gate of the
// orders: the chart's admission read afresh, and the windows of later parts
// of the program, which the chart knows by name alone.

// The admission of the chart's txtId as the patient search component holds
// it, read afresh: the patient list makes the admission it last showed the
// component's current one, so another admission is looked up again. A
// database error, or an admission not on file, reaches the caller.
clsAdmission& ChartAdmission(const frmFinal& chart);

// The named window (ui::WindowRegistry), loaded unseen so that its opener
// can set its members first; std::runtime_error when the program has no
// window of that name.
QWidget& LoadLaterWindow(const QString& name);
// Shows it as it is registered: modally (returns once it is closed) or
// beside the chart.
void ShowLaterWindow(const QString& name);
// The text of a window's named box or label.
void SetControlText(QWidget& window, const QString& control, const QString& text);
