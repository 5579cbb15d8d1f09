#include "chart/frmScheduleRequestStatus.h"

frmScheduleRequestStatus::frmScheduleRequestStatus(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmScheduleRequestStatus"));
  setCaption(QStringLiteral("List of OR Schedule Requests"));
}
