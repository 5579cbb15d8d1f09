/*
 * Shows one maintained room's number, station and rate in three label rows and, once the user
 * confirms, revokes the current admission's maintained room with the code "C" in the signed-in
 * user's name. The base form supplies the body grid, the admission number and the option buttons;
 * this class lays out the rows, fills them from a recordset and handles the buttons.
 */
#include "discharge/frmCancelMaintainedRoom.h"

#include <QGridLayout>
#include <QLabel>

#include "components/clsCurrentuser.h"
#include "core/AdmissionMoves.h"
#include "core/Globals.h"
#include "discharge/modRoomTransferQueries.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"

frmCancelMaintainedRoom::frmCancelMaintainedRoom(QWidget* parent)
    : MaintainedRoomForm(QStringLiteral("frmCancelMaintainedRoom"), QStringLiteral("Revoke Maintained Room"),
                         QStringLiteral("&Revoke/Cancel"), parent) {
  lblRoom = ui::make<QLabel>(this, QStringLiteral("lblRoom"));
  lblStation = ui::make<QLabel>(this, QStringLiteral("lblStation"));
  lblRate = ui::make<QLabel>(this, QStringLiteral("lblRate"));
  const std::pair<const char*, QLabel*> rows[] = {
      {"Maintained Rm.", lblRoom}, {"Station Name", lblStation}, {"Rm. Rate", lblRate}};
  int row = 0;
  // Each caption goes in column 0 and its value label in column 1 of the same row, so the three
  // pairs fill rows 0 to 2.
  for (const auto& [title, value] : rows) {
    body->addWidget(new QLabel(QString::fromLatin1(title), this), row, 0);
    body->addWidget(value, row++, 1);
  }
}

void frmCancelMaintainedRoom::ShowMaintainedRoom(const db::Recordset& room) {
  // An empty result leaves the labels as they were.
  if (room.empty()) return;
  lblRoom->setText(room.firstValue(QStringLiteral("OldRoomID")).toString());
  lblStation->setText(room.firstValue(QStringLiteral("Station")).toString());
  lblRate->setText(room.firstValue(QStringLiteral("RoomRate")).toString());
}

void frmCancelMaintainedRoom::cmdOption_Click(int index) {
  // Only option 0 revokes; any other index just closes the window.
  if (index != 0) {
    Unload();
    return;
  }
  if (ui::MessageBox::question(QStringLiteral("Are you sure you want to revoke this maintained Room?"),
                               ui::Buttons::YesNo, QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;
  const QString idNum = AdmissionNumber();
  // With no signed-in user, an empty employee code is passed.
  UpdateMaintainedRoom(idNum, gCurrentUser ? gCurrentUser->EmployeeCode() : QString(), QStringLiteral("C"));
  ui::MessageBox::exclamation(QStringLiteral("Maintained room successfully revoked."));
  Unload();
  // The admission number is read before Unload, so the announcement still has it after the window
  // is gone.
  AnnounceAdmissionMoved(idNum);
}
