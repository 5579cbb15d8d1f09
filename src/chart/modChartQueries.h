#pragma once

#include <QString>
#include <optional>

// The chart's own statements (the header load's membership and PhilHealth
// reads).

struct AdmissionMembership {
  QString membership;  // the PhilHealth membership
  QString admType;     // the admission type
};
// The admission's membership and admission type; none when the admission
// has no row.
std::optional<AdmissionMembership> GetAdmissionMembership(const QString& idNum);

// The PhilHealth flag of the patient master's second record ("0" when it
// holds none); none when the patient has no such record.
std::optional<QString> GetPatientPhilhealthFlag(const QString& hospNum);
