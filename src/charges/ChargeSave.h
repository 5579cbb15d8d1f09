#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "charges/modSlipNumbers.h"

namespace db {
class Connection;
}

// One save of the charge window, as data: the patient, the user and the
// save's one server time, the complete rows as the entry grid holds them
// (its 19 columns), the package items left out (the package-items grid's
// columns 0 to 7) and the station's rules the save follows.
struct ChargeSlipBatch {
  QString hospNum, idNum, room;
  QString department;  // the window's lblDeptCode: the station posting
  QString stationId;   // gStationID, on tank and monitoring records
  QString userId;
  QString patientType = QStringLiteral("I");  // "O" a visit, on the stock card and the posting
  QDateTime savedAt;
  SlipNumberForm numberForm;
  std::vector<QStringList> rows;
  std::vector<QStringList> unusedItems;
  bool openCloseTank = false;         // gisallowopenclosetank
  QString tankItemCode;               // clsParameters.OXTankItemCode
  bool pipeNoInitialCharge = false;   // clsParameters.PipeOXNoInitialCharge
  bool allowEditAmount = false;       // gisAllowEditAmount
  bool onlyShowPackageCSlip = false;  // clsParameters.OnlyShowPackageCSlip
};

// What a committed save leaves the window to say.
struct PostedSlip {
  QString slip;
  int tanksOpened = 0;
};

// A tank row for a patient whose tank is still open (another workstation
// may have opened it since the row was entered): the save stores nothing.
struct TankStillOpen {};

// Writes the whole save inside the caller's transaction: the slip's number
// drawn, then per row its records (a stock row: the stock-card issue
// through the drug object, its package tag and its slip line; any other
// row: the posting with its slip line, and a tank opened for the tank
// item; an oxygen row read by pressure: its monitoring row; a price a
// supervisor allowed: the price-edit log), the package items left out,
// and with OnlyShowPackageCSlip the slip's lines staged again. Throws
// TankStillOpen or the database's error; the caller rolls back.
PostedSlip PostChargeSlip(db::Connection& conn, const ChargeSlipBatch& batch);
