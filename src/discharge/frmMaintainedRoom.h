#pragma once

#include "ui/Form.h"

class QLabel;
class QPushButton;

// "Change Maintained Room": changes the room kept for the current patient
// (gPatientName and the admission of gPatientSearch). Opened modally from
// the main menu; nothing is passed or returned.
class frmMaintainedRoom : public ui::Form {
  Q_OBJECT

 public:
  explicit frmMaintainedRoom(QWidget* parent = nullptr);

  QLabel* lblPatient;
  QLabel* lblIdNum;
  QPushButton* cmdClose;

 protected:
  void Form_Load() override;
};
