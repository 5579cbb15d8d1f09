#pragma once

#include <QString>
#include <optional>

#include "db/Recordset.h"

// The chart's own statements (the header load's membership and PhilHealth
// reads, and what its doors read).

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

// The departments the ward posts charges under (STATION..sp_NUR_ChargingCodes):
// RevenueID and ItemName, in the order returned.
db::Recordset GetChargingCodes();

// The clinical departments a clinical assessment of the admission may take
// (STATION..sp_Nurse_Get_Assess_ClinicalDeparment): RevenueID and ItemName;
// all of them with `withoutValidation`, else those whose charges the
// billing office holds on cash basis.
db::Recordset GetAssessClinicalDepartments(const QString& idNum, bool withoutValidation);

// True when the admission still owes the remote control
// (Station..sp_Check_RemoteControl_Charges answers an Amount above 0).
bool HasRemoteControlCharges(const QString& idNum);
