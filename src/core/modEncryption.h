#pragma once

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

// Mode "E" scrambles, "D" restores; any other mode gives an empty text.
QString CryptText(const QString& mode, const QString& key, const QString& text);

// The scrambled, trimmed form of an access code as the server receives it.
QString ScrambleAccessCode(const QString& accessCode);
