#pragma once

#include <QList>
#include <QString>

#include "hospitaldb/AccessCodes.h"

// The demo hospital's fixed facts, shared by the demo rows, the README and
// the tests.
namespace hospitaldb::demo {

inline constexpr const char* kCompany = "ZEDEZU QORVAN MEDICAL CENTER";
inline constexpr const char* kAddress = "12 Mabini Street, Quezon City";
inline constexpr const char* kPhone = "(02) 8123-4567";
inline constexpr const char* kServerName = "NURSERY-DB";

struct User {
  QString code;
  QString accessCode;
  QString lastName;
  QString firstName;
  QString middleName;
  QString initial;
  QString position;
  QString rights;
  bool userAdmin = false;
};

// NURSE: a ward nurse with the ward's rights; SUPER: a supervisor holding
// right 29; CLERK: a ward clerk with few rights; ADMIN: the user-settings
// administrator.
const QList<User>& users();
const User& user(const QString& code);

// The stored form of a demo user's access code, hashed once per run.
const StoredAccessCode& storedAccessCode(const User& u);

}  // namespace hospitaldb::demo
