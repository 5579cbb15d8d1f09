#pragma once

#include <QStringList>

#include "db/Value.h"

namespace hospitaldb {

// One newborn admission request as STATION..sp_Save_NewBorn_Baby takes it:
// the ward's entry window fills one, and the procedure reads the values it
// is called with back into one. Other departments' programs call the
// procedure by position, so the values always go in the order
// kNewbornRequestFields lists them.
struct NewbornRequest {
  db::Value admissionType;
  db::Value lastName;
  db::Value firstName;
  db::Value middleName;
  db::Value gender;         // "M" or "F"
  db::Value weight;         // a number as text; empty: no weight
  db::Value birthDateTime;  // "mm/dd/yyyy hh:mm:ss AM"
  db::Value attendingDr;    // the obstetrician's code
  db::Value admittingDr;    // the pediatrician's code
  db::Value provisionalDiagnosis;
  db::Value nameOfMother;
  db::Value nameOfFather;
  db::Value enteredBy;
  db::Value registrationType;
  db::Value weightUnit;  // "lb", "kg" or "g"
  db::Value height;
  db::Value length;
  db::Value headCircumference;
  db::Value motherIdNum;
  db::Value chestCircumference;
  db::Value abdominalCircumference;
  db::Value hospPlan;  // "P", "C", "I" or "O"
  db::Value accountNum;
  db::Value roomId;  // NULL: not sent; only a station that asks for the room sends one
};

// The procedure's parameters in the order it lists them, each with the
// field that carries it.
struct NewbornRequestField {
  const char* parameter;
  db::Value NewbornRequest::*field;
};
inline constexpr NewbornRequestField kNewbornRequestFields[] = {
    {"@AdmissionType", &NewbornRequest::admissionType},
    {"@LastName", &NewbornRequest::lastName},
    {"@FirstName", &NewbornRequest::firstName},
    {"@MiddleName", &NewbornRequest::middleName},
    {"@Gender", &NewbornRequest::gender},
    {"@Weight", &NewbornRequest::weight},
    {"@BirthDateTime", &NewbornRequest::birthDateTime},
    {"@AttendingDr", &NewbornRequest::attendingDr},
    {"@AdmittingDr", &NewbornRequest::admittingDr},
    {"@ProvisionalDiagnosis", &NewbornRequest::provisionalDiagnosis},
    {"@NameOfMother", &NewbornRequest::nameOfMother},
    {"@NameOfFather", &NewbornRequest::nameOfFather},
    {"@EnteredBy", &NewbornRequest::enteredBy},
    {"@RegistrationType", &NewbornRequest::registrationType},
    {"@WeightUnit", &NewbornRequest::weightUnit},
    {"@Height", &NewbornRequest::height},
    {"@Length", &NewbornRequest::length},
    {"@HeadCircumference", &NewbornRequest::headCircumference},
    {"@MotherIDNum", &NewbornRequest::motherIdNum},
    {"@ChestCircumference", &NewbornRequest::chestCircumference},
    {"@AbdominalCircumference", &NewbornRequest::abdominalCircumference},
    {"@HospPlan", &NewbornRequest::hospPlan},
    {"@AccountNum", &NewbornRequest::accountNum},
    {"@RoomID", &NewbornRequest::roomId},
};

// The parameter names, for registering the procedure.
QStringList newbornRequestParameters();

// The call's values in the procedure's order. A NULL room is left out, so
// that a request without one is the 23 values older callers send.
db::Params newbornRequestValues(const NewbornRequest& request);

// The request a call's values carry; a value not given is NULL.
NewbornRequest newbornRequestOf(const db::Params& values);

}  // namespace hospitaldb
