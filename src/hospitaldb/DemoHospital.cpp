#include "hospitaldb/DemoHospital.h"

#include <QHash>

namespace hospitaldb::demo {

const QList<User>& users() {
  static const QList<User> list = {
      {"NURSE", "nurse123", "SANTOS", "MARIA", "CRUZ", "MCS", "Staff Nurse",
       "|1|2|3|4|5|6|9|10|11|12|13|16|17|18|19|21", false},
      {"SUPER", "super123", "REYES", "ANGELA", "LIM", "ALR", "Nurse Supervisor",
       "|1|2|3|4|5|6|9|10|11|12|13|16|17|18|19|20|21|22|28|29|38", false},
      {"CLERK", "clerk123", "DELA CRUZ", "JOSE", "MANALO", "JMD", "Ward Clerk", "|3|10", false},
      {"ADMIN", "admin123", "VILLANUEVA", "ROSARIO", "BAUTISTA", "RBV", "Nursing Systems Administrator", "|18|20|21|28",
       true},
  };
  return list;
}

const User& user(const QString& code) {
  for (const User& u : users())
    if (u.code.compare(code, Qt::CaseInsensitive) == 0) return u;
  return users().front();
}

const StoredAccessCode& storedAccessCode(const User& u) {
  // Deriving a slow hash takes a noticeable moment; a test run builds many
  // demo hospitals, so each user's is derived once.
  static QHash<QString, StoredAccessCode> cache;
  auto it = cache.find(u.code);
  if (it == cache.end()) it = cache.insert(u.code, hashAccessCode(ScrambleAccessCode(u.accessCode)));
  return it.value();
}

}  // namespace hospitaldb::demo
