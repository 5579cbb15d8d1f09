#include "core/modSettings.h"

#include <optional>
#include <variant>
#include <vector>

#include "core/Format.h"
#include "core/SettingsGlobals.h"
#include "core/clsParameters.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "ui/ErrorBox.h"

namespace {

// One field of a settings record and the shared variable it loads.
struct Setting {
  const char* field;
  std::variant<bool*, qint16*, double*, QDateTime*, QString*> variable;
  settings::OnLoad onLoad = settings::OnLoad::Clear;
};

// Each record's table is made from its list in core/SettingsGlobals.h.
#define NURSERY_SETTING(type, name, field, ...) Setting{field, &name __VA_OPT__(, __VA_ARGS__)},

const std::vector<Setting>& hospitalSettings() {
  static const std::vector<Setting> table = {NURSERY_HOSPITAL_SETTINGS(NURSERY_SETTING)};
  return table;
}

const std::vector<Setting>& wardSettings() {
  static const std::vector<Setting> table = {NURSERY_WARD_SETTINGS(NURSERY_SETTING)};
  return table;
}

#undef NURSERY_SETTING

// Conversions of one field; nullopt when the value is NULL or does not
// convert, and the variable is then left as it is.
std::optional<bool> toFlag(const db::Value& v) {
  switch (v.type()) {
    case db::Value::Type::Integer:
    case db::Value::Type::Real:
      return v.toDouble() != 0;
    case db::Value::Type::Text: {
      const QString t = v.toString().trimmed();
      if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
      if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
      bool ok = false;
      const double n = t.toDouble(&ok);
      if (ok) return n != 0;
      return std::nullopt;
    }
    case db::Value::Type::Null:
      break;
  }
  return std::nullopt;
}

std::optional<qint16> toInt16(const db::Value& v) {
  if (v.isNull()) return std::nullopt;
  bool ok = false;
  const qint16 n = ToInt16(v.toString(), &ok);
  return ok ? std::optional<qint16>(n) : std::nullopt;
}

std::optional<double> toDouble(const db::Value& v) {
  if (v.isNull()) return std::nullopt;
  if (v.type() != db::Value::Type::Text) return v.toDouble();
  bool ok = false;
  const double d = v.toString().trimmed().toDouble(&ok);
  return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<QDateTime> toDateTime(const db::Value& v) {
  const QDateTime dt = v.toDateTime();
  return dt.isValid() ? std::optional<QDateTime>(dt) : std::nullopt;
}

std::optional<QString> toText(const db::Value& v) {
  if (v.isNull()) return std::nullopt;
  return v.toString();
}

void reset(const Setting& s) {
  if (s.onLoad == settings::OnLoad::Keep) return;
  if (auto flag = std::get_if<bool*>(&s.variable))
    **flag = false;
  else if (auto number = std::get_if<qint16*>(&s.variable))
    **number = 0;
}

template <typename T>
void assign(T* variable, const std::optional<T>& value) {
  if (value) *variable = *value;
}

void read(const Setting& s, const db::Recordset& rs) {
  const int col = rs.fieldIndex(QString::fromLatin1(s.field));
  if (col < 0) return;  // a missing field leaves its variable as reset
  const db::Value& v = rs.at(0, col);
  if (auto flag = std::get_if<bool*>(&s.variable))
    assign(*flag, toFlag(v));
  else if (auto small = std::get_if<qint16*>(&s.variable))
    assign(*small, toInt16(v));
  else if (auto number = std::get_if<double*>(&s.variable))
    assign(*number, toDouble(v));
  else if (auto time = std::get_if<QDateTime*>(&s.variable))
    assign(*time, toDateTime(v));
  else if (auto text = std::get_if<QString*>(&s.variable))
    assign(*text, toText(v));
}

void loadRecord(const QString& sql, const std::vector<Setting>& settings) {
  db::Recordset rs;
  try {
    rs = sqlConnection().query(sql);
  } catch (const std::exception& e) {
    // The table stays at its reset values; the next one still loads.
    ui::logErrorLine(e);
    return;
  }
  if (rs.empty()) return;
  for (const Setting& s : settings) read(s, rs);
}

}  // namespace

void LoadSettings() {
  for (const Setting& s : hospitalSettings()) reset(s);
  for (const Setting& s : wardSettings()) reset(s);
  loadRecord(QStringLiteral("Select * from PATIENT_DATA..tbHospitalInfo"), hospitalSettings());
  loadRecord(QStringLiteral("Select * from STATION..tbNursing_Settings"), wardSettings());
  try {
    Parameters().LoadParameters();
  } catch (const std::exception& e) {
    // The settings load never fails a window; what loaded before the
    // failing row stands.
    ui::logErrorLine(e);
  }
}
