#include "discharge/frmCancelMaintainedRoom.h"

frmCancelMaintainedRoom::frmCancelMaintainedRoom(QWidget* parent)
    : MaintainedRoomForm(QStringLiteral("frmCancelMaintainedRoom"), QStringLiteral("Revoke Maintained Room"), parent) {}
