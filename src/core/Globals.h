#pragma once

// The shared g... variables of the program, each written once in the list
// of its group (see core/GlobalList.h), grouped by how long a value lives:
//   - core/SettingsGlobals.h: the hospital's and the ward's settings and the
//     station setup, read-only once loaded;
//   - core/SessionGlobals.h: the signed-in user, the station, the
//     re-validated and supervisor users, the components of the session;
//   - core/PatientGlobals.h: the current patient (core/CurrentPatient.h
//     says when it changes), the patient list's row, the chart's state;
//   - core/ReportGlobals.h and core/WindowGlobals.h: the open report and
//     what one window hands the next.
// A later subsystem's own variables live in a header of its own.
#include "core/PatientGlobals.h"
#include "core/ReportGlobals.h"
#include "core/SessionGlobals.h"
#include "core/SettingsGlobals.h"
#include "core/WindowGlobals.h"

// Every shared variable back to its start-up value, those of the
// subsystems' own lists included; the components held here are released.
void resetGlobals();
