#pragma once

#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The ICD-10 code search component's dialog. The code tables it searches
// come with the discharge order; until then it takes a code and says so.
class frmICDCodeSearch : public ui::Form {
  Q_OBJECT

 public:
  explicit frmICDCodeSearch(QWidget* parent = nullptr);

  QLineEdit* txtCode;
  QLabel* lblNotYet;
  QPushButton* cmdClose;
};
