#pragma once

#include "discharge/MaintainedRoomForm.h"

// "Change Maintained Room": changes the room kept for the current patient
// (gPatientName and the admission of gPatientSearch). Opened modally from
// the main menu; nothing is passed or returned.
class frmMaintainedRoom : public MaintainedRoomForm {
  Q_OBJECT

 public:
  explicit frmMaintainedRoom(QWidget* parent = nullptr);
};
