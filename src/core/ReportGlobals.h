#pragma once

#include <QString>
#include <memory>

#include "core/GlobalList.h"

namespace reports {
class Report;
}

// The open report and what the report dialogs answered last.
#define NURSERY_REPORT_GLOBALS(X)                                                                      \
  X(std::shared_ptr<reports::Report>, gReport) /* the open report; viewers hold their own reference */ \
  X(QString, gReportDateFrom)                  /* answers of the date dialogs, empty when cancelled */ \
  X(QString, gReportDateTo)                                                                            \
  X(bool, gAllowIncomeExport) /* income reports offer the spreadsheet export (client site DUJ) */      \
  X(QString, gExportFileName) /* the export dialog's file name, offered again next time */

NURSERY_REPORT_GLOBALS(NURSERY_DECLARE_GLOBAL)
