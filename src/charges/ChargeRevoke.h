#pragma once

#include <QString>
#include <functional>

namespace db {
class Connection;
}

// The revocation of one posted line, which the ward's charge window and
// the receivable update share. Each window keeps its own refusals before
// it, its texts, the account the line belongs to and what it does after
// the writes; the steps and the writes are the same.
//
// In order: nothing left of the line (refused); the window's question;
// the re-validation in cancellation mode until a user is given or the
// nurse gives up; right "22" of that user; the window's own check of that
// user; the supervisor's code where the hospital asks for it, until given
// or given up. Then one transaction: what is left of the line checked
// again under the write lock (of two workstations revoking one line the
// second is refused), the server's time, the AR code, and either the stock
// line returned (a negative issue, the bill-adjustment note with the
// reason typed at re-validation, the package tag) or the posting reversed;
// then the window's own writes. On any error nothing is stored.

// A line as the posted list shows it.
struct PostedLine {
  QString dept, item, description, quantity, amount, slip, location, package, dosage;
  QString postedAt;  // "MM/dd/yyyy hh:mm:ss AM/PM"
};

// The posted list's current line, read by the list's columns through
// `posted` (empty for a column the list does not have); the package code
// trimmed.
PostedLine ReadPostedLine(const std::function<QString(int column)>& posted);

// The account the line is revoked from: its patient type ("I" or "O"),
// the room on the stock card's return and the room on the reversed
// posting, and where its AR code is looked up. A reversed posting is
// dated by the server's clock on the ward; the receivable update, whose
// accounts are already closed, dates it by the posting it reverses.
struct RevokeAccount {
  QString hospNum, idNum, patientType;
  QString stockRoom, postingRoom;
  QString arWard, arKind;
  bool reversalAtPostingTime = false;
};

// The window's texts: its question before anything, the question after a
// refused re-validation, the question while no supervisor's code is
// given, the refusal for want of right "22" and the refusal when nothing
// is left of the line.
struct RevokeTexts {
  QString confirm, notRevalidated, noSupervisor, noRight, nothingLeft;
};

// The window's own parts: a check of the validated user after right "22"
// (false stops, the window having told why), and writes inside the
// transaction after the reversal.
struct RevokeHooks {
  std::function<bool(const QString& userId)> userAllowed;
  std::function<void(db::Connection& conn, const QString& userId)> afterReversal;
};

enum class RevokeOutcome {
  Refused,      // told or given up before anything was written
  NothingLeft,  // found spent inside the transaction: the list is stale
  Revoked,
};

RevokeOutcome RevokePostedLine(const PostedLine& line, const RevokeAccount& account, const RevokeTexts& texts,
                               const RevokeHooks& hooks = {});
