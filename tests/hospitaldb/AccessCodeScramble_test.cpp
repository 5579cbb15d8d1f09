#include <gtest/gtest.h>

#include "hospitaldb/AccessCodes.h"
#include "support/QtPrinters.h"

namespace {

const QString kKey = QString::fromLatin1(modEncryption::kSystemKey);

// The scrambled forms are what the server compares with the stored access
// codes: a change here locks every user out, so the exact texts are pinned.
TEST(CryptText, ScramblesToFixedTextsAndRestoresThem) {
  struct Case {
    QString plain;
    QString scrambled;
    const char* why;
  } cases[] = {
      {QString(), QStringLiteral("5A"), "empty text: only the initial chaining value"},
      {QStringLiteral("nurse123"), QStringLiteral("5A86BE7FBC60C5B6A5"), "a demo access code"},
      {QStringLiteral("aK"), QStringLiteral("5AF5 5"), "a scrambled byte below 16 is a blank and one digit"},
      {QStringLiteral("ñÑé"), QStringLiteral("5A 59333"), "Latin-1 letters, a blank right after the initial value"},
      {QStringLiteral("Ñ"), QStringLiteral("5A65"), "the charge-slip letter travels by its single-byte code"},
      {QStringLiteral("O'Neil"), QStringLiteral("5AE74BD6759F5F"), "an apostrophe is scrambled like any character"},
  };
  for (const Case& c : cases) {
    const QString scrambled = CryptText(QStringLiteral("E"), kKey, c.plain);
    EXPECT_EQ(scrambled, c.scrambled) << c.why;
    EXPECT_EQ(scrambled.size(), 2 + 2 * c.plain.size()) << c.why;
    EXPECT_EQ(CryptText(QStringLiteral("D"), kKey, scrambled), c.plain) << c.why;
  }
}

TEST(CryptText, RestoresEveryLatin1CharacterWhateverTheChainBefore) {
  // Every printable single-byte code after every possible preceding byte
  // crosses the modulus one way or the other.
  QString all;
  for (int code = 32; code < 256; ++code)
    if (code < 127 || code > 159) all += QChar(code);
  for (const QString& text : {all, QString(all).append(all.left(17)), QStringLiteral("zzzzzzzzzzzzzzzzzzzzzzzzzz")}) {
    const QString scrambled = CryptText(QStringLiteral("E"), kKey, text);
    EXPECT_EQ(CryptText(QStringLiteral("D"), kKey, scrambled), text);
  }
}

TEST(CryptText, OnlyTheExactModesWork) {
  for (const char* mode : {"e", "d", "X", "", "EE", " E"}) {
    EXPECT_EQ(CryptText(QString::fromLatin1(mode), kKey, QStringLiteral("nurse123")), QString()) << mode;
  }
}

TEST(ScrambleAccessCode, TrimsTheTypedCodeAndKeepsInnerBlanks) {
  EXPECT_EQ(ScrambleAccessCode(QStringLiteral("  nurse123 ")), QStringLiteral("5A86BE7FBC60C5B6A5"));
  EXPECT_EQ(ScrambleAccessCode(QStringLiteral("aK")), QStringLiteral("5AF5 5"));
  EXPECT_EQ(ScrambleAccessCode(QString()), QStringLiteral("5A"));
}

// The scramble works on single-byte codes: a character outside Latin-1 is
// refused, never carried as "?" (which let "??12" and "ЖЖ12" stand for
// "密码12").
TEST(ScrambleAccessCode, RefusesWhatASingleByteCannotCarry) {
  struct Case {
    QString code;
    bool carried;
  } cases[] = {
      {QString(), true},
      {QStringLiteral("??12"), true},
      {QStringLiteral("ñÑé12"), true},
      {QString(QChar(0xFF)), true},
      {QStringLiteral("密码12"), false},
      {QStringLiteral("ЖЖ12"), false},
      {QStringLiteral("nurse123€"), false},  // the euro sign has no Latin-1 code
      {QString(QChar(0x100)), false},
      {QStringLiteral("a\U0001F600"), false},  // a surrogate pair
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.toStdString());
    EXPECT_EQ(CanScrambleAccessCode(c.code), c.carried);
    const QString s = ScrambleAccessCode(c.code);
    if (!c.carried) {
      EXPECT_EQ(s, QString()) << "nothing a stored code could match";
      EXPECT_EQ(CryptText(QStringLiteral("E"), kKey, c.code), QString());
      continue;
    }
    EXPECT_EQ(CryptText(QStringLiteral("D"), kKey, s), c.code.trimmed());
  }
}

TEST(AccessCodeHash, AnUnscrambledCodeMatchesNoStoredCode) {
  const hospitaldb::StoredAccessCode emptyScramble = hospitaldb::hashAccessCode(QString(), 1);
  const hospitaldb::StoredAccessCode questionMarks = hospitaldb::hashAccessCode(ScrambleAccessCode("??12"), 1);
  for (const char* code : {"密码12", "ЖЖ12"}) {
    const QString scrambled = ScrambleAccessCode(QString::fromUtf8(code));
    EXPECT_FALSE(hospitaldb::accessCodeMatches(scrambled, questionMarks)) << code;
    EXPECT_FALSE(hospitaldb::accessCodeMatches(scrambled, emptyScramble)) << code;
  }
  EXPECT_TRUE(hospitaldb::accessCodeMatches(ScrambleAccessCode("??12"), questionMarks));
}

}  // namespace

// The published PBKDF2-HMAC-SHA-256 vectors (RFC 7914, first 32 bytes), and
// keys of a block's length and longer (which HMAC hashes first) as Python's
// hashlib derives them: the stored access codes of every user depend on this
// derivation.
TEST(AccessCodeHash, DerivesThePublishedPbkdf2Keys) {
  struct Case {
    const char* password;
    const char* salt;
    int iterations;
    const char* key;
  } cases[] = {
      {"passwd", "salt", 1, "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"},
      {"Password", "NaCl", 80000, "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"},
      {"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", "salt", 2,
       "8bf4be08f98d1959bdecdb12fea6da78ab4c43ce4798edb489375695e70ce0a2"},
      {"a nurse's access code long enough that HMAC must hash it before padding it to the block", "NaCl", 4096,
       "d6c55f2f0bae54689f698167578dc97c7de5ba5f8e3bc3f57a57474f46b45e1f"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hospitaldb::pbkdf2Sha256(c.password, c.salt, c.iterations).toHex(), QByteArray(c.key)) << c.password;
}
