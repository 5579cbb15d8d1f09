#include "hospitaldb/AccessCodes.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>
#include <array>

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

bool CanScrambleAccessCode(const QString& accessCode) {
  return std::all_of(accessCode.begin(), accessCode.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

QString CryptText(const QString& mode, const QString& key, const QString& text) {
  const QByteArray k = key.toLatin1();
  const int mod = modEncryption::kModulus;
  if (mode == QLatin1String("E")) {
    // toLatin1 would turn each foreign character into "?", letting "??12"
    // stand for any two of them.
    if (!CanScrambleAccessCode(text)) return QString();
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

// One 32-byte block of PBKDF2 (RFC 8018): T = U1 ^ ... ^ Uc with
// U1 = HMAC(P, S || 1) and Uj = HMAC(P, Uj-1). Written here because the
// data layer keeps to Qt Core. HMAC (RFC 2104) is spelled out over two
// hashes: the padded keys are made once and each round reads the digests
// where they lie, so the twenty thousand rounds of a sign-in allocate
// nothing.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations) {
  constexpr qsizetype kBlock = 64;  // SHA-256's block
  constexpr qsizetype kDigest = 32;
  QByteArray key = password.size() > kBlock ? QCryptographicHash::hash(password, QCryptographicHash::Sha256) : password;
  key.append(QByteArray(kBlock - key.size(), '\0'));
  QByteArray innerKey(kBlock, '\0');
  QByteArray outerKey(kBlock, '\0');
  for (qsizetype i = 0; i < kBlock; ++i) {
    innerKey[i] = static_cast<char>(key[i] ^ 0x36);
    outerKey[i] = static_cast<char>(key[i] ^ 0x5c);
  }
  QCryptographicHash inner(QCryptographicHash::Sha256);
  QCryptographicHash outer(QCryptographicHash::Sha256);
  std::array<char, kDigest> u{};
  const auto hmac = [&](QByteArrayView first, QByteArrayView second) {
    inner.reset();
    inner.addData(innerKey);
    inner.addData(first);
    inner.addData(second);
    outer.reset();
    outer.addData(outerKey);
    outer.addData(inner.resultView());
    const QByteArrayView digest = outer.resultView();
    std::copy(digest.begin(), digest.end(), u.begin());
  };
  hmac(salt, QByteArrayView("\0\0\0\1", 4));
  std::array<char, kDigest> t = u;
  for (int i = 1; i < iterations; ++i) {
    hmac(QByteArrayView(u.data(), kDigest), {});
    for (qsizetype k = 0; k < kDigest; ++k) t[k] = static_cast<char>(t[k] ^ u[k]);
  }
  return QByteArray(t.data(), kDigest);
}

namespace {

QByteArray derive(const QString& scrambled, const QByteArray& salt, int iterations) {
  return pbkdf2Sha256(scrambled.toUtf8(), salt, iterations);
}

}  // namespace

StoredAccessCode hashAccessCode(const QString& scrambled, int iterations) {
  QByteArray salt(16, '\0');
  QRandomGenerator::system()->generate(salt.begin(), salt.end());
  return {QString::fromLatin1(salt.toHex()), QString::fromLatin1(derive(scrambled, salt, iterations).toHex()),
          iterations};
}

bool accessCodeMatches(const QString& scrambled, const StoredAccessCode& stored) {
  // An empty scramble stands for a code that could not be scrambled.
  if (scrambled.isEmpty()) return false;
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
