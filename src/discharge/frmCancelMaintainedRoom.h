#pragma once

#include "ui/Form.h"

class QLabel;
class QPushButton;

// "Cancel Maintained Room": releases the room kept for the current patient
// (gPatientName and the admission of gPatientSearch). Opened modally from
// the main menu; nothing is passed or returned.
class frmCancelMaintainedRoom : public ui::Form {
  Q_OBJECT

 public:
  explicit frmCancelMaintainedRoom(QWidget* parent = nullptr);

  QLabel* lblPatient;
  QLabel* lblIdNum;
  QPushButton* cmdClose;

 protected:
  void Form_Load() override;
};
