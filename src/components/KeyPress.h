#pragma once

#include <QChar>

// The key filter the entry windows call from their key handlers; key codes
// are character codes.
class KeyPress {
 public:
  // The key with a lower-case letter turned to its capital; any other key
  // unchanged.
  int AllUppers(int keyAscii) const { return keyAscii >= 'a' && keyAscii <= 'z' ? keyAscii - ('a' - 'A') : keyAscii; }
  // True for a digit key 0 to 9.
  bool IsNumber(int keyAscii) const { return keyAscii >= '0' && keyAscii <= '9'; }
};
