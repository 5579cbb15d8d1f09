#pragma once

#include <QList>
#include <QString>

#include "hospitaldb/AccessCodes.h"

// The demo hospital's fixed facts, shared by the demo rows, the README and
// the tests.
namespace hospitaldb::demo {

inline constexpr const char* kCompany = "ZEDEZU QORVAN MEDICAL CENTER";
inline constexpr const char* kAddress = "12 Mabini Street, Quezon City";
inline constexpr const char* kPhone = "(02) 8123-4567";
inline constexpr const char* kServerName = "NURSERY-DB";

struct User {
  QString code;
  QString accessCode;
  QString lastName;
  QString firstName;
  QString middleName;
  QString initial;
  QString position;
  QString rights;
  bool userAdmin = false;
};

// NURSE: a ward nurse with the ward's rights; SUPER: a supervisor holding
// right 29; CLERK: a ward clerk with few rights; ADMIN: the user-settings
// administrator.
const QList<User>& users();
const User& user(const QString& code);

// The stored form of a demo user's access code, hashed once per run.
const StoredAccessCode& storedAccessCode(const User& u);

// Demo patients that show each part of the chart's header, by admission
// number. The ward's babies carry most of them; the HMO account belongs to
// the senior citizen in the medical ward.

// Brings medicines of his own.
inline constexpr const char* kOwnMedicinesPatient = "2612001";
// Height 49 cm and weight 3.0 kg on record, and precautions.
inline constexpr const char* kHeightWeightPatient = "2612002";
// A PhilHealth member admitted as a newborn, inborn.
inline constexpr const char* kPhilHealthMember = "2612003";
inline constexpr const char* kPhilHealthMembership = "EMPLOYED";
// A personal account with a company as second account.
inline constexpr const char* kSecondAccountPatient = "2612008";
inline constexpr const char* kSecondAccountText = "PERSONAL/SAMPAGUITA FOODS CORPORATION";
// The out-patient visit; its master's PhilHealth flag is "0".
inline constexpr const char* kOutPatientVisit = "2612009B";
// An "NU" assessment still waiting at the cash office.
inline constexpr const char* kUnpaidAssessmentPatient = "2612011";
inline constexpr const char* kUnpaidAssessment = "NU500";
// A health plan's account, company class "P".
inline constexpr const char* kHmoPatient = "2612013";

}  // namespace hospitaldb::demo
