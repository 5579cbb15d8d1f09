#pragma once

#include <QString>

// The PhilHealth 24-hour stay rule of both discharge windows. Membership is
// the charge lookups' IsValidPHICPatient; the stay is asked of the database
// at every attempt, nothing cached.

// Whether the admission (untrimmed) has lasted 24 hours. When it has not,
// tells the nurse "PhilHealth requires a 24 hour hospital stay: you may not
// proceed until the time has expired." first. Errors reach the caller.
bool CheckStayedOneDay(const QString& idNum);

// The rule as both windows apply it before anything is written: True when
// the discharge must stop here. Off unless gPHICOneDay is on; waived by an
// override and by an exempting choice (result Died; disposition
// Transferred, Absconded or DAMA/HAMA). The stay is asked only of a
// PhilHealth member; a membership check that fails (its error box shown)
// counts the admission as no member, so the discharge goes on.
bool PhilHealthStayStops(const QString& idNum, bool overridden, bool exempt);

// Whether a result and disposition code waive the rule.
bool ExemptFromStayRule(const QString& resultCode, const QString& dispositionCode);
