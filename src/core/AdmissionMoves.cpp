/*
 * One function-local static notifier; announcing emits moved with the trimmed number.
 */
#include "core/AdmissionMoves.h"

AdmissionMoves& AdmissionMoves::notifier() {
  static AdmissionMoves instance;
  return instance;
}

void AnnounceAdmissionMoved(const QString& idNum) {
  emit AdmissionMoves::notifier().moved(idNum.trimmed());
}
