#pragma once

#include <QStringList>
#include <cstddef>
#include <type_traits>

#include "db/Value.h"

namespace hospitaldb {

// One parameter of a stored procedure and the field of the caller's struct
// that carries its value. A procedure's table lists them in the order it
// takes them, so the call and the registration read the order from one
// place and a field can never land in its neighbour's parameter.
template <class Args>
struct Argument {
  const char* parameter;
  db::Value (*value)(const Args&);
};

// The parameter names, for registering the procedure.
template <class Args, std::size_t N>
QStringList parameterNames(const Argument<Args> (&arguments)[N]) {
  QStringList names;
  names.reserve(qsizetype(N));
  for (const Argument<Args>& a : arguments) names << QLatin1String(a.parameter);
  return names;
}

// The call's values in the procedure's order; args may be of a type the
// caller derived from Args.
template <class Args, std::size_t N>
db::Params argumentValues(const Argument<Args> (&arguments)[N], const std::type_identity_t<Args>& args) {
  db::Params values;
  values.reserve(N);
  for (const Argument<Args>& a : arguments) values.push_back(a.value(args));
  return values;
}

}  // namespace hospitaldb
