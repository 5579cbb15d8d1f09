#pragma once

#include <QStringView>

struct sqlite3;

namespace db {

// How key text compares on the embedded engine, as the hospital's server
// compares it: letter case does not count for any letter (Unicode case
// folding, not A-Z alone) and trailing blanks do not count; a leading
// blank does. Negative, zero or positive.
int compareKeys(QStringView a, QStringView b);

// LIKE as both engines match: % any run of characters, _ one character, and
// the escape character (0 for none) makes the next one stand for itself;
// letter case does not count for any letter. A pattern that ends in a lone
// escape character matches nothing.
bool likeMatches(QStringView pattern, QStringView text, char32_t escape = 0);

// Puts both on the connection: the collation under the name NOCASE, which
// every key column and COLLATE NOCASE of the schema already names, and
// like() with two and three arguments. Called before any statement runs.
void registerKeyText(sqlite3* db);

}  // namespace db
