#pragma once

#include "discharge/MaintainedRoomForm.h"

// "Revoke Maintained Room": releases the room kept for the current patient
// (gPatientName and the admission of gPatientSearch). Opened modally from
// the main menu's "Cancel Maintained Room"; nothing is passed or returned.
class frmCancelMaintainedRoom : public MaintainedRoomForm {
  Q_OBJECT

 public:
  explicit frmCancelMaintainedRoom(QWidget* parent = nullptr);
};
