#include "discharge/frmCancelMaintainedRoom.h"

frmCancelMaintainedRoom::frmCancelMaintainedRoom(QWidget* parent)
    : MaintainedRoomForm(QStringLiteral("frmCancelMaintainedRoom"), QStringLiteral("Cancel Maintained Room"), parent) {}
