#pragma once

#include "discharge/MaintainedRoomForm.h"

class QLabel;

// "Revoke Maintained Room": gives up the current patient's maintained room
// ("C") after a question. Opened modally from the main menu's "Cancel
// Maintained Room"; nothing is passed or returned.
class frmCancelMaintainedRoom : public MaintainedRoomForm {
  Q_OBJECT

 public:
  explicit frmCancelMaintainedRoom(QWidget* parent = nullptr);

  QLabel* lblRoom;
  QLabel* lblStation;
  QLabel* lblRate;

 protected:
  void ShowMaintainedRoom(const db::Recordset& room) override;
  void cmdOption_Click(int index) override;
};
