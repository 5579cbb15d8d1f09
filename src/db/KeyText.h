#pragma once

#include <QStringList>
#include <QStringView>

struct sqlite3;

namespace db {

// How key text compares on the embedded engine, as the hospital's server
// compares it: letter case does not count for any letter (Unicode case
// folding, not A-Z alone) and trailing blanks do not count; a leading
// blank does. Negative, zero or positive.
int compareKeys(QStringView a, QStringView b);

// A text as compareKeys sees it: two texts compare equal as keys exactly
// when these are equal, so keys can be hashed as the database matches them.
QString keyIdentity(QStringView text);

// LIKE as both engines match: % any run of characters, _ one character, and
// the escape character (0 for none) makes the next one stand for itself;
// letter case does not count for any letter. A pattern that ends in a lone
// escape character matches nothing.
bool likeMatches(QStringView pattern, QStringView text, char32_t escape = 0);

// A text as LIKE compares it on the embedded engine: each character
// case-folded.
QString foldedKeyText(QStringView text);

// The distinct pieces of one and two characters of the folded texts: a
// LIKE key of one or two characters stands in a text exactly when it is
// one of its pieces, so that an index of them finds what a whole read
// would.
QStringList keyGrams(const QStringList& texts);

// Puts both on the connection: the collation under the name NOCASE, which
// every key column and COLLATE NOCASE of the schema already names, and
// like() with two and three arguments; and keygrams(text, ...), the
// pieces of the texts that are not NULL as a JSON array. Called before any
// statement runs.
void registerKeyText(sqlite3* db);

}  // namespace db
