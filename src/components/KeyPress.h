#pragma once

#include <QChar>

// The key filter the entry windows call from their key handlers; key codes
// are character codes.
class KeyPress {
 public:
  // The key with a lower-case letter turned to its capital, in any alphabet
  // (ñ to Ñ); any other key unchanged.
  int AllUppers(int keyAscii) const {
    if (keyAscii < 0 || keyAscii > 0xffff) return keyAscii;
    const QChar key(keyAscii);
    // A capital that is more than one letter (ß) has no one key; it stays.
    return key.isLower() ? int(key.toUpper().unicode()) : keyAscii;
  }
  // True for a digit key 0 to 9.
  bool IsNumber(int keyAscii) const { return keyAscii >= '0' && keyAscii <= '9'; }
};
