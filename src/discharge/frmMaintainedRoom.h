#pragma once

#include "discharge/MaintainedRoomForm.h"

class QLabel;
class QLineEdit;
class QToolButton;

// "Change Maintained Room": keeps the current patient's maintained room on
// another room. Opened modally from the main menu; nothing is passed or
// returned. Save takes only a room the patient search has accepted here
// (typed and Enter, the box left, or the room button's picker).
class frmMaintainedRoom : public MaintainedRoomForm {
  Q_OBJECT

 public:
  explicit frmMaintainedRoom(QWidget* parent = nullptr);

  QLineEdit* txtRoom;
  QToolButton* cmdRoom;
  QLabel* lblStation;

  // The typed room (empty: the patient search's picker) checked and taken.
  bool ChooseRoom(const QString& text);

 protected:
  void ShowMaintainedRoom(const db::Recordset& room) override;
  void cmdOption_Click(int index) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString oldRoom_;
  QString station_;
  double rate_ = 0;
  QString chosenRoom_;  // the room accepted last; empty until one is
};
