/*
 * Reads the station setup's key/value rows into clsParameters members through a fixed table of
 * Entry records. The table is built from the NURSERY_STATION_SETUP list. Each Entry ties a key to
 * a member pointer of one of four types and to a default. LoadParameters first resets every member
 * to its default, then applies each active row whose key is in the table. Parameters() hands out
 * the one shared instance.
 */
#include "core/clsParameters.h"

#include <QHash>
#include <variant>

#include "core/Format.h"
#include "core/SettingsGlobals.h"
#include "core/modShared.h"
#include "db/Connection.h"

using P = clsParameters;

// One property of the station setup: its key in STATION..tbNurseSetup,
// where it is stored and its default. The member's type says how a value
// applies.
struct clsParameters::Entry {
  using Member = std::variant<bool P::*, qint16 P::*, qint32 P::*, QString P::*>;

  // Each constructor fixes the member's type through the variant and stores the default in the
  // slot for that type. A qint16 default is widened into numberDefault.
  Entry(const char* k, bool P::*m, bool onByDefault)
      : key(QString::fromLatin1(k)), member(m), flagDefault(onByDefault) {}
  Entry(const char* k, qint16 P::*m, qint16 def) : key(QString::fromLatin1(k)), member(m), numberDefault(def) {}
  Entry(const char* k, qint32 P::*m, qint32 def) : key(QString::fromLatin1(k)), member(m), numberDefault(def) {}
  Entry(const char* k, QString P::*m, const char* def)
      : key(QString::fromLatin1(k)), member(m), textDefault(QString::fromLatin1(def)) {}

  // Picks the variant alternative that holds and writes the matching default. A qint16 default is
  // narrowed back from numberDefault.
  void reset(P& p) const {
    if (auto flag = std::get_if<bool P::*>(&member))
      p.*(*flag) = flagDefault;
    else if (auto small = std::get_if<qint16 P::*>(&member))
      p.*(*small) = static_cast<qint16>(numberDefault);
    else if (auto number = std::get_if<qint32 P::*>(&member))
      p.*(*number) = numberDefault;
    else if (auto text = std::get_if<QString P::*>(&member))
      p.*(*text) = textDefault;
  }

  // A flag only ever moves away from its default, so a later row with the
  // same key cannot switch it back within one load.
  void apply(P& p, const QString& value) const {
    if (auto m = std::get_if<bool P::*>(&member)) {
      // With default off, only "1" turns the flag on; with default on, only "0" turns it off. Any
      // other text, "yes" or blank alike, leaves the flag as it is.
      if (value == QLatin1String(flagDefault ? "0" : "1")) p.*(*m) = !flagDefault;
      return;
    }
    // An empty value keeps the default for numbers and texts.
    if (value.isEmpty()) return;
    if (auto text = std::get_if<QString P::*>(&member)) {
      p.*(*text) = value;
    } else if (auto small = std::get_if<qint16 P::*>(&member)) {
      bool ok = false;
      const qint16 n = ToInt16(value, &ok);
      // A number that does not parse or does not fit its type stops the whole load with a
      // db::Error naming the value and the key.
      if (!ok) throw badNumber(value);
      p.*(*small) = n;
    } else if (auto number = std::get_if<qint32 P::*>(&member)) {
      bool ok = false;
      const qint32 n = ToInt32(value, &ok);
      if (!ok) throw badNumber(value);
      p.*(*number) = n;
    }
  }

  db::Error badNumber(const QString& value) const {
    return db::Error(
        QStringLiteral("The station setup value \"%1\" of %2 is not a whole number in range.").arg(value, key));
  }

  QString key;
  Member member;
  bool flagDefault = false;
  qint32 numberDefault = 0;
  QString textDefault;
};

const std::vector<P::Entry>& clsParameters::entries() {
// Expands each setup entry into an Entry on the member named with a trailing underscore.
#define NURSERY_PARAMETER_ENTRY(type, name, key, byDefault) Entry(key, &P::name##_, byDefault),
  static const std::vector<Entry> table = {NURSERY_STATION_SETUP(NURSERY_PARAMETER_ENTRY)};
#undef NURSERY_PARAMETER_ENTRY
  return table;
}

const P::Entry* clsParameters::find(const QString& key) {
  // Built on the first lookup. The stored pointers stay valid because the static table never
  // changes. For a duplicate key, the later Entry replaces the earlier one.
  static const QHash<QString, const Entry*> byKey = [] {
    QHash<QString, const Entry*> h;
    for (const Entry& e : entries()) h.insert(e.key, &e);
    return h;
  }();
  return byKey.value(key, nullptr);
}

void clsParameters::LoadParameters() {
  // Resetting first means a key with no active row falls back to its default, not to the value of
  // the last load.
  for (const Entry& e : entries()) e.reset(*this);
  const db::Recordset rs =
      sqlConnection().query(QStringLiteral("select * from STATION..tbNurseSetup where status = '1'"));
  for (const db::Row row : rs) {
    // No trimming: a key with a stray blank is not the key.
    const QString key = row["Field"].toString();
    const QString value = row["value"].toString();
    const Entry* e = find(key);
    if (!e) continue;
    e->apply(*this, value);
    // Only ever sets the global true; a "0" here leaves it as it was.
    if (e->member == Entry::Member(&P::NoChargesAfterDOrder_) && value == QLatin1String("1"))
      gNoRequestingAfterFinalNotice = true;
  }
}

clsParameters& Parameters() {
  // Made on the first call and kept in gParameters. This call does not load it.
  if (!gParameters) gParameters = std::make_unique<clsParameters>();
  return *gParameters;
}
