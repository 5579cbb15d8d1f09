#pragma once

#include <QString>
#include <optional>

#include "db/Recordset.h"
#include "hospitaldb/requests/HemodialysisRequest.h"

// The hemodialysis notification's statements, on the shared connection.
// Values are bound as given; a database error reaches the caller.

// The dialyzers whose description starts with the text as typed (% and _
// are letters like any other; empty lists them all), by description:
// columns Code, Description.
db::Recordset SearchDialyzers(const QString& descriptionPrefix);
// The admission's class letter ("P" pay; anything else service), or no
// value when the admission has no extension record.
std::optional<QString> GetPatientClass(const QString& idNum);
// When the admission's pending notification was sent (stored), or no value
// when none is pending.
std::optional<db::Value> GetPendingHemodialysis(const QString& idNum);
// Stores the notification (HEMODIALYSIS..sp_Save_Hemodialysis_Request);
// answers its request number.
QString SaveHemodialysisRequest(const hospitaldb::HemodialysisRequest& request);
// The station's pending notifications, the request number in the second
// column (HEMODIALYSIS..sp_Get_Hemodialysis_Request).
db::Recordset GetHemodialysisRequests(const QString& stationId);
void RevokeHemodialysisRequest(const QString& requestNum);
