#pragma once

#include <QStringList>
#include <iterator>

#include "db/Value.h"

namespace hospitaldb {

// One notification the ward sends the hemodialysis unit, as the ward sends
// it: every value text, dates as "mm/dd/yyyy hh:mm:ss AM".
struct HemodialysisRequest {
  db::Value hospNum;
  db::Value idNum;
  db::Value transDate;  // when it was sent, by the server's clock
  db::Value stationId;  // the ward the patient lies in
  db::Value roomId;
  db::Value patientClass;  // "P" pay, "S" service, or empty
  db::Value hemoDate;      // when the dialysis is wanted
  db::Value duration;
  db::Value accessType;  // "0" AVF, "1" AVS, "2" FC, "3" GRAFT, "4" JC, "5" SC
  db::Value dialyzerId;
  db::Value consultantId;
  db::Value residentId;
  db::Value diagnosis;
  db::Value dialysate;  // "0" Na, "1" K, "2" Glucose, "3" Ca, "4" KCL
  db::Value heparin;
  db::Value others;
  db::Value protamineSulfate;
  db::Value chargeType;   // "0" cash, "1" charge
  db::Value patientType;  // "I"
};

// The save procedure's parameters in its order, each with its field.
struct HemodialysisRequestField {
  const char* parameter;
  db::Value HemodialysisRequest::*field;
};
inline constexpr HemodialysisRequestField kHemodialysisRequestFields[] = {
    {"@HospNum", &HemodialysisRequest::hospNum},
    {"@IdNum", &HemodialysisRequest::idNum},
    {"@TransDate", &HemodialysisRequest::transDate},
    {"@StationID", &HemodialysisRequest::stationId},
    {"@RoomID", &HemodialysisRequest::roomId},
    {"@PatientClass", &HemodialysisRequest::patientClass},
    {"@HemoDate", &HemodialysisRequest::hemoDate},
    {"@Duration", &HemodialysisRequest::duration},
    {"@AccessType", &HemodialysisRequest::accessType},
    {"@DialyzerID", &HemodialysisRequest::dialyzerId},
    {"@ConsultantID", &HemodialysisRequest::consultantId},
    {"@ResidentID", &HemodialysisRequest::residentId},
    {"@Diagnosis", &HemodialysisRequest::diagnosis},
    {"@Dialysate", &HemodialysisRequest::dialysate},
    {"@Heparin", &HemodialysisRequest::heparin},
    {"@Others", &HemodialysisRequest::others},
    {"@ProtamineSulfate", &HemodialysisRequest::protamineSulfate},
    {"@ChargeType", &HemodialysisRequest::chargeType},
    {"@PatientType", &HemodialysisRequest::patientType},
};

inline QStringList hemodialysisRequestParameters() {
  QStringList names;
  for (const HemodialysisRequestField& f : kHemodialysisRequestFields) names << QLatin1String(f.parameter);
  return names;
}

inline db::Params hemodialysisRequestValues(const HemodialysisRequest& request) {
  db::Params values;
  for (const HemodialysisRequestField& f : kHemodialysisRequestFields) values.push_back(request.*f.field);
  return values;
}

// A value the caller did not give is NULL.
inline HemodialysisRequest hemodialysisRequestOf(const db::Params& values) {
  HemodialysisRequest request;
  for (std::size_t i = 0; i < std::size(kHemodialysisRequestFields) && i < values.size(); ++i)
    request.*kHemodialysisRequestFields[i].field = values[i];
  return request;
}

}  // namespace hospitaldb
