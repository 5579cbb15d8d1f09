/*
 * Implements a chained byte scramble. Each Latin-1 byte is added to the previous output byte
 * modulo kModulus, then XORed with the key byte at the same position, with the key repeating. Each
 * result is written as two hex digits after a hex copy of the initial chain value. Decoding walks
 * the pairs back along the same chain.
 */
#include "core/modEncryption.h"

namespace {

// Characters travel by their single-byte code, as the server's code page has them.
int keyCode(const QByteArray& key, int position) {
  // An empty key gives 0, which also keeps the modulo by key.size() from dividing by zero.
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
      // Undoes the addition modulo 256: with prev 90 and t 155, code is 65; when t equals prev,
      // the result 256 is masked to byte 0.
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
