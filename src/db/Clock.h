#pragma once

#include <QDateTime>

namespace db {

// The server clock behind GETDATE(). Local time by default; tests set and
// advance it so that dated rules can be checked at exact moments.
class Clock {
 public:
  QDateTime now() const;
  void set(const QDateTime& fixed) { fixed_ = fixed; }
  void advance(qint64 seconds) {
    if (fixed_.isValid())
      fixed_ = fixed_.addSecs(seconds);
    else
      offsetSeconds_ += seconds;
  }
  void useSystemTime() {
    fixed_ = QDateTime();
    offsetSeconds_ = 0;
  }
  bool isFixed() const { return fixed_.isValid(); }

 private:
  QDateTime fixed_;
  qint64 offsetSeconds_ = 0;
};

}  // namespace db
