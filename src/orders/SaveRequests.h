#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "orders/OrderRow.h"
#include "orders/RequestDialogs.h"

class frmFinal;

namespace db {
class Connection;
}

// Sends the orders grid to the departments in one transaction, booked to
// the re-validated user and requested by the doctor the nurse named. True
// when it was committed; false after a rollback, its message already shown.
// An error after the commit (the laboratory form) shows the same message
// and still answers true: the requests are stored.
bool Save_Requests(frmFinal& chart, const QString& userId, const RequestingDoctor& doctor);
// Sets the orders page's PatientMoved (after its message) when the patient is no
// longer in the room the chart shows.
void Check_PatientRoom(frmFinal& chart);

// What one save sends: the chart's patient, the orders, and the user,
// station, doctor and settings as they stand at the moment of the save.
struct RequestBatch {
  struct Order {
    OrderRow row;
    QString bypassSupervisor;  // the supervisor whose STAT bypass admitted it, or empty
  };
  QString hospNum;  // the chart's boxes, as they stand
  QString idNum;
  QString userId;  // the re-validated user
  QString stationId;
  QString doctorCode;
  QString doctorName;
  QString transplantId;
  QString dialysisId;
  QString validationRemarks;  // the start of a bypass note
  QDateTime serverTime;
  std::vector<Order> orders;
  bool lbDirectCharging = false;
  bool xrDirectCharging = false;
  bool usDirectCharging = false;
  bool ctDirectCharging = false;
  bool hsDirectCharging = false;
};

struct SentRequests {
  QStringList requestNums;  // the number the server gave each order, in grid order
  bool laboratory = false;  // the batch held a laboratory row
  // The laboratory request and batch reference number the direct charging
  // read back; both empty without laboratory direct charging of a
  // laboratory row.
  QString labRequestNum;
  QString referenceNo;
};

// The save's statements, from the staged rows' clean-up to the direct
// charges, on the connection and inside the transaction the caller holds.
SentRequests SendRequests(db::Connection& conn, const RequestBatch& batch);
