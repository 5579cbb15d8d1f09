#include "hospitaldb/AccessCodes.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {

// Characters travel by their single-byte code, as the server's code page has them.
int keyCode(const QByteArray& key, int position) {
  if (key.isEmpty()) return 0;
  return static_cast<unsigned char>(key[position % key.size()]);
}

QString twoHex(int v) {
  return QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char(' '));
}

}  // namespace

QString CryptText(const QString& mode, const QString& key, const QString& text) {
  const QByteArray k = key.toLatin1();
  const int mod = modEncryption::kModulus;
  if (mode == QLatin1String("E")) {
    int prev = modEncryption::kInitialChain;
    QString out = QString::number(prev, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    const QByteArray bytes = text.toLatin1();
    for (int i = 0; i < bytes.size(); ++i) {
      const int s = (static_cast<unsigned char>(bytes[i]) + prev) % mod;
      const int v = s ^ keyCode(k, i);
      out += twoHex(v);
      prev = v;
    }
    return out;
  }
  if (mode == QLatin1String("D")) {
    if (text.size() < 2) return QString();
    bool ok = false;
    int prev = text.left(2).trimmed().toInt(&ok, 16);
    QByteArray out;
    int position = 0;
    for (int i = 2; i < text.size(); i += 2, ++position) {
      const int v = text.mid(i, 2).trimmed().toInt(&ok, 16);
      const int t = v ^ keyCode(k, position);
      const int code = t <= prev ? t + mod - prev : t - prev;
      out.append(static_cast<char>(code & 0xFF));
      prev = v;
    }
    return QString::fromLatin1(out);
  }
  return QString();
}

QString ScrambleAccessCode(const QString& accessCode) {
  return CryptText(QStringLiteral("E"), QString::fromLatin1(modEncryption::kSystemKey), accessCode.trimmed()).trimmed();
}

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
