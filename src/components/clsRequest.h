#pragma once

#include <QString>

#include "components/HelperObjects.h"
#include "db/Recordset.h"

namespace db {
class Connection;
}

// The request browser: the patient's requests as records. Shutdown
// terminates it before releasing it.
class clsRequest {
 public:
  ~clsRequest() { helperobjects::note(QStringLiteral("release clsRequest")); }
  void Class_Terminate() { helperobjects::note(QStringLiteral("terminate clsRequest")); }

  // The admission's records of one kind: "1", "2", "3" the requests
  // revoked, waiting and processed (columns "ITEM DESCRIPTION", "QTY",
  // "DEPT", "Request Date/Time", "Code", "REQUESTED BY", "PROCESS
  // DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "Remarks",
  // then the request number); "4" the vital-signs readings
  // (columns "Date / Time", "BLOOD PRESSURE", "Temperature", "RESPIRATORY
  // RATE", "Pulse RATE", "Oxygen Saturation", "Encoder", "ItemID",
  // "Protocol", "Remarks", "Remarks2", "ScheduleTime", "TransNum"). The
  // maker's component opened a connection of its own from the shared
  // connection's text; ours reads through the shared connection it is
  // handed. A kind it does not know throws db::Error; so do database errors.
  db::Recordset GetRequests(db::Connection& conn, const QString& idNum, const QString& kind);
};
