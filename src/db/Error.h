#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A database failure carrying the engine's own message, as the error box
// shows it to the nurse, and what failed: the statement text or the stored
// procedure's name. Values are always bound, so neither ever holds a
// patient's data; the log may keep it.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message, const QString& statement = {})
      : std::runtime_error(message.toStdString()), message_(message), statement_(statement) {}
  // The server could not be reached (its connection broke or it refused a
  // new one): the nurse is told so in the ward's own words, and the
  // driver's text is kept for the log. Only the server engine says this.
  static Error serverUnreachable(const QString& driverText, const QString& statement = {}) {
    Error e(serverUnreachableMessage(), statement);
    e.unreachable_ = true;
    e.detail_ = driverText.trimmed();
    return e;
  }
  static QString serverUnreachableMessage() {
    return QStringLiteral(
        "The hospital database server cannot be reached. The program keeps trying; what you save meanwhile is not "
        "stored.");
  }

  const QString& message() const { return message_; }
  // The statement or procedure that failed; empty when the failure was not
  // in a statement (opening the database, a transaction with none open).
  const QString& statement() const { return statement_; }
  bool isServerUnreachable() const { return unreachable_; }
  // The driver's own text behind the message, for the log; empty when the
  // message is the engine's own.
  const QString& detail() const { return detail_; }
  // The same failure as seen by a caller of the procedure it happened in.
  Error inProcedure(const QString& procedure) const {
    Error e = *this;
    e.statement_ = statement_.isEmpty() ? procedure : procedure + QStringLiteral(": ") + statement_;
    return e;
  }

 private:
  QString message_;
  QString statement_;
  QString detail_;
  bool unreachable_ = false;
};

// A statement refused where only one statement that reads may run (a
// report's query): it would write, or more follows it. Nothing of it ran.
class WriteRefused : public Error {
 public:
  using Error::Error;
};

}  // namespace db
