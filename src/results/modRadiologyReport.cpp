#include "results/modRadiologyReport.h"

bool PrintRadiologyResult(RadiologyKind, RadiologyPrintMode, const RadiologyReportValues&) {
  return false;
}
