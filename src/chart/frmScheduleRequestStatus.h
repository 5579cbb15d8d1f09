#pragma once

#include "ui/Form.h"

// "List of OR Schedule Requests": the station's operating-room requests
// with their status; revokes one the department has not answered.
class frmScheduleRequestStatus : public ui::Form {
  Q_OBJECT

 public:
  explicit frmScheduleRequestStatus(QWidget* parent = nullptr);
};
