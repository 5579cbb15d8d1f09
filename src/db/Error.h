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
  const QString& message() const { return message_; }
  // The statement or procedure that failed; empty when the failure was not
  // in a statement (opening the database, a transaction with none open).
  const QString& statement() const { return statement_; }
  // The same failure as seen by a caller of the procedure it happened in.
  Error inProcedure(const QString& procedure) const {
    return Error(message_, statement_.isEmpty() ? procedure : procedure + QStringLiteral(": ") + statement_);
  }

 private:
  QString message_;
  QString statement_;
};

// A statement refused where only one statement that reads may run (a
// report's query): it would write, or more follows it. Nothing of it ran.
class WriteRefused : public Error {
 public:
  using Error::Error;
};

}  // namespace db
