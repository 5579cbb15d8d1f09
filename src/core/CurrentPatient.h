#pragma once

#include <QObject>
#include <QString>

#include "core/PatientGlobals.h"

// The current patient's g... variables as one record.
#define NURSERY_SELECTION_FIELD(type, name, field) type field;
struct PatientSelection {
  NURSERY_CURRENT_PATIENT(NURSERY_SELECTION_FIELD)
  bool operator==(const PatientSelection&) const = default;
};
#undef NURSERY_SELECTION_FIELD

// Tells the windows that follow the current patient that another one (or
// another admission) was chosen. One instance, for the whole program.
class CurrentPatient : public QObject {
  Q_OBJECT

 public:
  static CurrentPatient& notifier();

 signals:
  void changed();
};

// The current patient as the g... variables hold it now.
PatientSelection currentPatient();

// Makes p the current patient: every g... variable of the current patient
// takes its field, and CurrentPatient::notifier() emits changed() once when
// any of them differs from before.
void setCurrentPatient(const PatientSelection& p);
