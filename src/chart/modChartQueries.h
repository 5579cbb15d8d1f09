#pragma once

#include <QString>

// The chart's statements, on the shared connection. Keys are bound as
// given; a database error reaches the caller.

// The name of the admission's current diet (PATIENT_DATA..tbPatient2.DietID
// in BUILD_FILE..tbCoDiet); empty without a diet or an admission.
QString GetAdmissionDiet(const QString& idNum);
