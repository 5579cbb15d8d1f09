#include "hospitaldb/AccessCodes.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace hospitaldb {
namespace {

QByteArray derive(const QString& scrambled, const QByteArray& salt, int iterations) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, scrambled.toUtf8(), salt, iterations, 32);
}

}  // namespace

StoredAccessCode hashAccessCode(const QString& scrambled, int iterations) {
  QByteArray salt(16, '\0');
  QRandomGenerator::system()->generate(salt.begin(), salt.end());
  return {QString::fromLatin1(salt.toHex()), QString::fromLatin1(derive(scrambled, salt, iterations).toHex()),
          iterations};
}

bool accessCodeMatches(const QString& scrambled, const StoredAccessCode& stored) {
  if (stored.salt.isEmpty() || stored.hash.isEmpty() || stored.iterations <= 0) return false;
  const QByteArray expected = QByteArray::fromHex(stored.hash.toLatin1());
  const QByteArray actual = derive(scrambled, QByteArray::fromHex(stored.salt.toLatin1()), stored.iterations);
  // Compare every byte, so the time taken does not tell how much matched.
  if (expected.size() != actual.size()) return false;
  unsigned char diff = 0;
  for (int i = 0; i < actual.size(); ++i) diff |= static_cast<unsigned char>(expected[i] ^ actual[i]);
  return diff == 0;
}

}  // namespace hospitaldb
