/*
 * Copies between the g... globals and PatientSelection through the single NURSERY_CURRENT_PATIENT
 * field list, so a field added there is read, written and compared alike.
 */
#include "core/CurrentPatient.h"

CurrentPatient& CurrentPatient::notifier() {
  static CurrentPatient instance;
  return instance;
}

PatientSelection currentPatient() {
  PatientSelection p;
#define NURSERY_READ_FIELD(type, name, field) p.field = name;
  NURSERY_CURRENT_PATIENT(NURSERY_READ_FIELD)
#undef NURSERY_READ_FIELD
  return p;
}

void setCurrentPatient(const PatientSelection& p) {
  // An unchanged selection writes nothing and emits no changed().
  if (p == currentPatient()) return;
#define NURSERY_WRITE_FIELD(type, name, field) name = p.field;
  NURSERY_CURRENT_PATIENT(NURSERY_WRITE_FIELD)
#undef NURSERY_WRITE_FIELD
  emit CurrentPatient::notifier().changed();
}
