#pragma once

#include <QString>

#include "core/GlobalList.h"

// The current patient, chosen in the patient list and read by every window
// that works on one patient: type, variable, and its field in a
// PatientSelection (core/CurrentPatient.h, which also tells the windows
// when it changes).
#define NURSERY_CURRENT_PATIENT(X)              \
  X(QString, gHospNum, HospNum)                 \
  X(QString, gIdNum, IdNum)                     \
  X(QString, gPatientName, PatientName)         \
  X(QString, gCompleteAddress, CompleteAddress) \
  X(QString, gRoomID, RoomID)                   \
  X(QString, gAdmissionDate, AdmissionDate)     \
  X(QString, gDischargeDate, DischargeDate)     \
  X(QString, gAccountNumber, AccountNumber)     \
  X(QString, gAccountCompany, AccountCompany)   \
  X(QString, gRoomClassID, RoomClassID)         \
  X(QString, gRoomRate, RoomRate)               \
  X(QString, gPatientType, PatientType)

// Where the patient list stands.
#define NURSERY_PATIENT_LIST_GLOBALS(X)                                 \
  X(qint16, gPatientRow) /* grid row of the last click or cell entry */ \
  X(qint16, gSelectedRow)

// The chart of the current patient. The patient list sets the reload flags
// when it opens the chart; each tab of the chart loads its records on its
// next view while its flag is set, then clears it. The admission's
// transplant and dialysis, as the chart's banner reads them.
#define NURSERY_OPEN_CHART_GLOBALS(X) \
  X(bool, gReloadXray)                \
  X(bool, gReloadUltrasound)          \
  X(bool, gReloadCT)                  \
  X(bool, gReloadVitalSigns)          \
  X(bool, gReloadClinicalHistory)     \
  X(bool, gReloadLaboratory)          \
  X(bool, gReloadHeartStation)        \
  X(bool, gReloadPT)                  \
  X(bool, gReloadNuclear)             \
  X(bool, gReloadPulmonary)           \
  X(bool, gReloadORSchedule)          \
  X(bool, gReloadNeuro)               \
  X(QString, gTransplantID)           \
  X(QString, gDialysisID)             \
  X(QString, gTransplantType)         \
  X(QString, gDialysisType)

NURSERY_CURRENT_PATIENT(NURSERY_DECLARE_GLOBAL)
NURSERY_PATIENT_LIST_GLOBALS(NURSERY_DECLARE_GLOBAL)
NURSERY_OPEN_CHART_GLOBALS(NURSERY_DECLARE_GLOBAL)
