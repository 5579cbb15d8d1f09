#include "db/Clock.h"

namespace db {

QDateTime Clock::now() const {
  if (fixed_.isValid()) return fixed_;
  QDateTime t = QDateTime::currentDateTime().addSecs(offsetSeconds_);
  // Stored times carry whole seconds.
  t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
  return t;
}

}  // namespace db
