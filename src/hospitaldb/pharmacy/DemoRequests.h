#pragma once

#include <QString>

#include "db/Connection.h"

namespace hospitaldb {

// One line of a department request in the demo's request log.
struct DemoRequestLine {
  QString itemId;
  QString description;
  int quantity = 1;
};

// A patient's request to the revenue ("PH", "CS") still waiting, and one
// the department processed within the hour the demo hospital was made
// (never before its midnight); once only.
void seedPendingAndProcessedToday(db::Connection& conn, const QString& revenue, const QString& idNum,
                                  const DemoRequestLine& pending, const DemoRequestLine& processed,
                                  const QString& processedBy);

}  // namespace hospitaldb
