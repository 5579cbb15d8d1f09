#pragma once

#include <QString>

#include "db/Recordset.h"
#include "ui/Form.h"

class QGridLayout;
class QLabel;
class QPushButton;

// What the maintained-room windows share: the header of the current patient
// (gPatientName and the admission of gPatientSearch) and the maintained room
// read on open, and the button pair cmdOption (0 the window's action, 1
// "&Exit"). Both work under the signed-in user, without re-validation.
class MaintainedRoomForm : public ui::Form {
  Q_OBJECT

 public:
  QLabel* lblPatient;
  QLabel* lblAdmDate;
  QLabel* lblHospNum;
  QLabel* lblIdNum;
  QPushButton* cmdOption[2];

 protected:
  MaintainedRoomForm(const QString& objectName, const QString& caption, const QString& action, QWidget* parent);

  void Form_Load() override;
  // The admission's number as the header shows it, trimmed.
  QString AdmissionNumber() const;
  // Shows the maintained room read on open (no row: none kept).
  virtual void ShowMaintainedRoom(const db::Recordset& room) = 0;
  virtual void cmdOption_Click(int index) = 0;

  // The window's own rows, between the header and the buttons.
  QGridLayout* body;
};
