#pragma once

#include <QString>

#include "ui/Form.h"

class QLabel;
class QPushButton;

// What the maintained-room windows share: the current patient (gPatientName
// and the admission of gPatientSearch) shown on open, and a Close button.
class MaintainedRoomForm : public ui::Form {
  Q_OBJECT

 public:
  QLabel* lblPatient;
  QLabel* lblIdNum;
  QPushButton* cmdClose;

 protected:
  MaintainedRoomForm(const QString& objectName, const QString& caption, QWidget* parent);

  void Form_Load() override;
};
