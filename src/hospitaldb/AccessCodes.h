#pragma once

#include <QString>

// How the server keeps access codes: a salted PBKDF2 hash of the scrambled
// form the workstation sends, so neither the code nor its reversible
// scramble is ever stored.
namespace hospitaldb {

struct StoredAccessCode {
  QString salt;  // hex
  QString hash;  // hex
  int iterations = 0;
};

inline constexpr int kAccessCodeIterations = 20000;

StoredAccessCode hashAccessCode(const QString& scrambled, int iterations = kAccessCodeIterations);
bool accessCodeMatches(const QString& scrambled, const StoredAccessCode& stored);

}  // namespace hospitaldb
