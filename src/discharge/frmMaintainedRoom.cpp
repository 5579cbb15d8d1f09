#include "discharge/frmMaintainedRoom.h"

frmMaintainedRoom::frmMaintainedRoom(QWidget* parent)
    : MaintainedRoomForm(QStringLiteral("frmMaintainedRoom"), QStringLiteral("Change Maintained Room"), parent) {}
