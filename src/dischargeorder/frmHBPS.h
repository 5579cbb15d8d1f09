#pragma once

#include "core/PlaceholderForm.h"

// The discharge order sent to billing in its free-text form.
class frmHBPS : public PlaceholderForm {
  Q_OBJECT

 public:
  explicit frmHBPS(QWidget* parent = nullptr);
};
