#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A database failure carrying the engine's own message, as the error box
// shows it to the nurse.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

}  // namespace db
