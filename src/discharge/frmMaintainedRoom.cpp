/*
 * Moves the current admission's maintained room to another room, built on MaintainedRoomForm.
 * ShowMaintainedRoom fills in the room the admission has now. ChooseRoom checks a new room with
 * the global patient search and, when it is accepted, fills in the station, rate and chosenRoom_
 * and enables Save. Enter in the room box, leaving the box and the room button all go through
 * ChooseRoom. cmdOption_Click writes the change with ChangeMaintainedRoom, but only once a room
 * has been accepted.
 */
#include "discharge/frmMaintainedRoom.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <cmath>

#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "db/Error.h"
#include "discharge/modRoomTransferQueries.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

frmMaintainedRoom::frmMaintainedRoom(QWidget* parent)
    : MaintainedRoomForm(QStringLiteral("frmMaintainedRoom"), QStringLiteral("Change Maintained Room"),
                         QStringLiteral("&Save"), parent) {
  txtRoom = ui::make<QLineEdit>(this, QStringLiteral("txtRoom"));
  cmdRoom = ui::make<QToolButton>(this, QStringLiteral("cmdRoom"));
  cmdRoom->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  cmdRoom->setToolTip(QStringLiteral("Rooms"));
  lblStation = ui::make<QLabel>(this, QStringLiteral("lblStation"));
  auto* lblRoom = new QLabel(QStringLiteral("Maintained &Rm."), this);
  lblRoom->setBuddy(txtRoom);
  body->addWidget(lblRoom, 0, 0);
  body->addWidget(txtRoom, 0, 1);
  body->addWidget(cmdRoom, 0, 2);
  body->addWidget(new QLabel(QStringLiteral("Station Name"), this), 1, 0);
  body->addWidget(lblStation, 1, 1, 1, 2);
  cmdOption[0]->setEnabled(false);  // until a room is chosen
  setTabOrder(txtRoom, cmdRoom);
  setTabOrder(cmdRoom, cmdOption[0]);
  setTabOrder(cmdOption[0], cmdOption[1]);
  // The filter is what checks a typed room when focus leaves the box; see eventFilter.
  txtRoom->installEventFilter(this);
  // The button ignores what is typed and passes an empty text.
  ui::connectGuarded(cmdRoom, &QToolButton::clicked, this, [this] { ChooseRoom(QString()); });
  ui::setKeyPress(txtRoom, [this](int& keyAscii) {
    // Only a carriage return is handled, and it is zeroed so the box does not act on it. Focus
    // moves to Save only when the room is accepted.
    if (keyAscii != '\r') return;
    keyAscii = 0;
    ui::guarded([this] {
      if (ChooseRoom(txtRoom->text())) cmdOption[0]->setFocus();
    });
  });
}

void frmMaintainedRoom::ShowMaintainedRoom(const db::Recordset& room) {
  // With no row, the box and the station keep whatever they held, and oldRoom_ stays as it was.
  if (room.empty()) return;
  oldRoom_ = room.firstValue(QStringLiteral("OldRoomID")).toString();
  txtRoom->setText(oldRoom_);
  lblStation->setText(room.firstValue(QStringLiteral("Station")).toString());
}

bool frmMaintainedRoom::ChooseRoom(const QString& text) {
  // A missing search throws, and every caller here runs ChooseRoom inside ui::guarded. A refused
  // room returns false with nothing changed.
  if (!gPatientSearch) throw db::Error(QStringLiteral("The patient search is not available."));
  if (!gPatientSearch->ValidateRoom(text)) return false;
  const clsRoom& room = gPatientSearch->Room();
  txtRoom->setText(room.RoomID);
  lblStation->setText(room.Station.Description);
  station_ = room.Station.Code;
  // The rate goes as a whole number, a half to the even neighbour.
  rate_ = std::nearbyint(room.RoomRate);
  chosenRoom_ = room.RoomID;
  cmdOption[0]->setEnabled(true);
  return true;
}

// Leaving the box with a room typed and not yet accepted checks it; a
// refused one keeps the focus there.
bool frmMaintainedRoom::eventFilter(QObject* watched, QEvent* event) {
  // The check is skipped while the window is hidden or unloaded, so closing the window does not
  // start a room check.
  if (watched == txtRoom && event->type() == QEvent::FocusOut && isVisible() && !isUnloaded()) {
    const QString typed = txtRoom->text().trimmed();
    // A text equal to the accepted room or to the room shown at load is not checked again; the
    // comparison ignores case and outer spaces.
    if (!typed.isEmpty() && typed.compare(chosenRoom_.trimmed(), Qt::CaseInsensitive) != 0 &&
        typed.compare(oldRoom_.trimmed(), Qt::CaseInsensitive) != 0) {
      bool accepted = false;
      ui::guarded([&] { accepted = ChooseRoom(typed); });
      if (!accepted) txtRoom->setFocus();
    }
  }
  // The event always goes on to the base filter, so focus-out is never swallowed.
  return MaintainedRoomForm::eventFilter(watched, event);
}

void frmMaintainedRoom::cmdOption_Click(int index) {
  // Any button other than the first closes without saving.
  if (index != 0) {
    Unload();
    return;
  }
  if (chosenRoom_.isEmpty()) return;  // Save waits for a room
  // Sends the trimmed room text, plus the station code and rounded rate as ChooseRoom stored them.
  // It also sends the user's employee code (empty when there is no current user) and the old room.
  ChangeMaintainedRoom(AdmissionNumber(), txtRoom->text().trimmed(), station_.trimmed(), rate_,
                       gCurrentUser ? gCurrentUser->EmployeeCode() : QString(), oldRoom_);
  ui::MessageBox::show(QStringLiteral("Maintained Room Successfully Updated."), ui::Buttons::OKOnly, ui::Icon::None,
                       QStringLiteral("Notification"));
  Unload();
}
