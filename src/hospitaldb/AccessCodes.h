#pragma once

#include <QByteArray>
#include <QString>

// The access-code scramble agreed with the shared server: the sign-in and
// the re-validation dialogs send only this form of a typed code.
namespace modEncryption {

// The system key (13 upper-case letters), initial chaining byte and modulus,
// fixed for the whole system: changing them locks every user out.
inline constexpr const char* kSystemKey = "NEONATALWARDS";
inline constexpr int kInitialChain = 0x5A;
inline constexpr int kModulus = 256;

}  // namespace modEncryption

// Mode "E" scrambles, "D" restores; any other mode gives an empty text. A
// text that CanScrambleAccessCode refuses scrambles to an empty text, never
// to a look-alike with its foreign characters turned into "?".
QString CryptText(const QString& mode, const QString& key, const QString& text);

// Whether the scramble carries every character of the code: it works on
// single-byte codes, so only Latin-1 (U+0000 to U+00FF) travels. Every window
// where a code is typed asks this first and, when it is false, shows
// kAccessCodeCharactersMessage instead of checking the code.
bool CanScrambleAccessCode(const QString& accessCode);
inline constexpr const char* kAccessCodeCharactersMessage =
    "The access code may only hold Latin letters, digits and the keyboard's symbols.";

// The scrambled, trimmed form of an access code as the server receives it;
// empty for a code CanScrambleAccessCode refuses, which matches no user.
QString ScrambleAccessCode(const QString& accessCode);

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

// PBKDF2 with HMAC-SHA-256, a 32-byte key.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations);

StoredAccessCode hashAccessCode(const QString& scrambled, int iterations = kAccessCodeIterations);
bool accessCodeMatches(const QString& scrambled, const StoredAccessCode& stored);

}  // namespace hospitaldb
