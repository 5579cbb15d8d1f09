#pragma once

// The shared g... variables are written once, in lists of one line a
// variable: its type, its name and whatever else its group needs (the field
// that loads it, its place in a record, ...):
//
//   #define NURSERY_WARD_SETTINGS(X) (continued with backslashes)
//     X(bool, gShowPrecautions, "ShowPrecautions")
//     X(qint16, gAssessmentMaxItems, "AssessmentMaxItems")
//
// Every variable starts value-initialized (False, 0, empty, null) and
// resetGlobals() puts it back there. From a list,
//   - its header declares the variables:  LIST(NURSERY_DECLARE_GLOBAL)
//   - one .cpp defines them:              LIST(NURSERY_DEFINE_GLOBAL)
//   - and resets them in resetGlobals():  LIST(NURSERY_RESET_GLOBAL)
// A type with a comma in it needs an alias first.
//
// The shared services' lists are in core/ and reached through
// core/Globals.h. A later subsystem keeps its own list in its own header
// (chart/ChartGlobals.h), so that adding a variable rebuilds only the files
// that read it; its .cpp defines the variables and hands their reset to
// resetGlobals():
//
//   NURSERY_CHART_GLOBALS(NURSERY_DEFINE_GLOBAL)
//   NURSERY_RESET_WITH_GLOBALS(NURSERY_CHART_GLOBALS);

#define NURSERY_DECLARE_GLOBAL(type, name, ...) extern type name;
#define NURSERY_DEFINE_GLOBAL(type, name, ...) type name{};
#define NURSERY_RESET_GLOBAL(type, name, ...) name = decltype(name){};

namespace globals {

// Adds a reset for resetGlobals() to run; made once, at start-up, by
// NURSERY_RESET_WITH_GLOBALS in the .cpp that defines the variables. Being
// in that file, it is linked in whenever one of them is used.
class ResetRegistration {
 public:
  explicit ResetRegistration(void (*reset)());
};

}  // namespace globals

#define NURSERY_RESET_WITH_GLOBALS(LIST) \
  static const ::globals::ResetRegistration nurseryReset##LIST([] { LIST(NURSERY_RESET_GLOBAL) })
