/*
 * Keeps procedures in a hash keyed by upper-case "DATABASE.NAME", so lookups ignore letter case.
 * Each exact spelling a caller used is cached in byCalledName_ as a pointer into that hash. Every
 * add, addReading and remove clears that cache first, because inserting into or removing from the
 * hash can move the stored Procedure values the pointers address.
 */
#include "db/ProcedureRegistry.h"

namespace db {

// Only the text before the first dot is the database and only the text after the last dot is the
// name. "billing..sp_X" gives {"BILLING", "sp_X"} and "station.dbo.x" gives {"STATION", "x"}. A
// name with no dot keeps its case and goes to STATION.
std::pair<QString, QString> ProcedureRegistry::splitName(const QString& qualifiedName) {
  const QString trimmed = qualifiedName.trimmed();
  const int dot = trimmed.indexOf(QLatin1Char('.'));
  if (dot < 0) return {QStringLiteral("STATION"), trimmed};
  const QString database = trimmed.left(dot).toUpper();
  const int last = trimmed.lastIndexOf(QLatin1Char('.'));
  return {database, trimmed.mid(last + 1)};
}

QString ProcedureRegistry::key(const QString& database, const QString& name) {
  return database.toUpper() + QLatin1Char('.') + name.toUpper();
}

void ProcedureRegistry::add(const QString& qualifiedName, QStringList parameters, ProcedureBody body) {
  const auto [database, name] = splitName(qualifiedName);
  forgetCalledNames();
  procedures_.insert(key(database, name), Procedure{database, name, std::move(parameters), std::move(body)});
}

void ProcedureRegistry::addReading(const QString& qualifiedName, QStringList parameters, ProcedureBody body,
                                   Statements statements) {
  const auto [database, name] = splitName(qualifiedName);
  forgetCalledNames();
  procedures_.insert(key(database, name),
                     Procedure{database, name, std::move(parameters), std::move(body), true, statements});
}

const Procedure* ProcedureRegistry::find(const QString& qualifiedName) const {
  if (const auto known = byCalledName_.constFind(qualifiedName); known != byCalledName_.constEnd()) return *known;
  const auto [database, name] = splitName(qualifiedName);
  auto it = procedures_.constFind(key(database, name));
  if (it == procedures_.constEnd()) return nullptr;
  // The spellings come from the program's own calls: a few per procedure.
  if (byCalledName_.size() >= 4 * procedures_.size() + 64) byCalledName_.clear();
  byCalledName_.insert(qualifiedName, &it.value());
  return &it.value();
}

bool ProcedureRegistry::remove(const QString& qualifiedName) {
  const auto [database, name] = splitName(qualifiedName);
  forgetCalledNames();
  return procedures_.remove(key(database, name)) > 0;
}

QStringList ProcedureRegistry::names() const {
  QStringList all;
  all.reserve(procedures_.size());
  // The name keeps the case it had after splitName, so one registered as "station.dbo.sp_X" is
  // listed as "STATION..sp_X".
  for (const Procedure& p : procedures_) all << p.database + QStringLiteral("..") + p.name;
  return all;
}

int ProcedureRegistry::paramCount(const QString& database, const QString& name) const {
  // key() upper-cases both parts, so either may be given in any case. They are not split, though:
  // a qualified name passed as name finds nothing and gives 0.
  auto it = procedures_.constFind(key(database.trimmed(), name.trimmed()));
  return it == procedures_.constEnd() ? 0 : static_cast<int>(it->parameters.size());
}

}  // namespace db
