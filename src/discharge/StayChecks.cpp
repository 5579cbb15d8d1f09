/*
 * Applies the 24-hour stay rule. `PhilHealthStayStops` returns early on the switch, the override
 * and the exemption, then checks membership before the stay, so the stay query and its message run
 * only for members.
 */
#include "discharge/StayChecks.h"

#include "charges/modPricingLookups.h"
#include "core/Globals.h"
#include "discharge/modDischargeQueries.h"
#include "ui/MessageBox.h"

bool CheckStayedOneDay(const QString& idNum) {
  // Any row returned means the stay is met.
  if (!CheckIfStayedOneDayRow(idNum).empty()) return true;
  ui::MessageBox::information(
      QStringLiteral("PhilHealth requires a 24 hour hospital stay: you may not proceed until the time has expired."));
  return false;
}

bool PhilHealthStayStops(const QString& idNum, bool overridden, bool exempt) {
  if (!gPHICOneDay || overridden || exempt) return false;
  return IsValidPHICPatient(idNum) && !CheckStayedOneDay(idNum);
}

bool ExemptFromStayRule(const QString& resultCode, const QString& dispositionCode) {
  // Result "4", or disposition "2", "3" or "5", waives the rule; any other pair does not.
  return resultCode == QLatin1String("4") || dispositionCode == QLatin1String("2") ||
         dispositionCode == QLatin1String("3") || dispositionCode == QLatin1String("5");
}
