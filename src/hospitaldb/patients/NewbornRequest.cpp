/*
 * Converts between a NewbornRequest and sp_Save_NewBorn_Baby's positional values, walking
 * kNewbornRequestFields in order for names, outgoing values and incoming values.
 */
#include "hospitaldb/patients/NewbornRequest.h"

#include <iterator>

namespace hospitaldb {

// The room is the one value a caller may leave out, so it must come last.
static_assert(std::size(kNewbornRequestFields) == 24 &&
              kNewbornRequestFields[std::size(kNewbornRequestFields) - 1].field == &NewbornRequest::roomId);

QStringList newbornRequestParameters() {
  QStringList names;
  for (const NewbornRequestField& f : kNewbornRequestFields) names << QLatin1String(f.parameter);
  return names;
}

db::Params newbornRequestValues(const NewbornRequest& request) {
  db::Params values;
  for (const NewbornRequestField& f : kNewbornRequestFields) values.push_back(request.*f.field);
  // The static_assert makes the dropped last value roomId.
  if (request.roomId.isNull()) values.pop_back();
  return values;
}

NewbornRequest newbornRequestOf(const db::Params& values) {
  NewbornRequest request;
  // Stops at the shorter of table and values: 23 values leave roomId untouched, and values past 24
  // are ignored.
  for (std::size_t i = 0; i < std::size(kNewbornRequestFields) && i < values.size(); ++i)
    request.*kNewbornRequestFields[i].field = values[i];
  return request;
}

}  // namespace hospitaldb
