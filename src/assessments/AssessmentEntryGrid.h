#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "ui/EntryGrid.h"

// The columns of the assessment entry grid. Both windows share columns 0
// to 14; the cash window carries the row's fixed-rate flag in 15, the
// clinical window the laboratory specimen and the line's remarks in 15
// and 16 and the flag in 17. Columns 7 to 10 are not read.
struct AssessmentEntry {
  enum Column {
    RowNo,
    DeptCode,
    ItemCode,
    ItemDescription,
    Quantity,
    UnitPrice,
    Amount,
    PSIFlagOrApprover = 11,
    PSIInitialReading,
    PSILastReading,
    PSITankNo,
    CashFixRateFlag = 15,
    LabSpecimen = 15,
    LineRemarks = 16,
    ClinicalFixRateFlag = 17
  };
  static constexpr int kCashColumns = 16;
  static constexpr int kClinicalColumns = 18;
};

// What the assessment grids' rules read from their window: the settings as
// they were loaded and the revenue test of the charge lookups.
struct AssessmentGridRules {
  bool isShowAmount = false;       // unit price and amount shown
  bool isAllowEditAmount = false;  // the unit price typed on every row
  // At most this many rows, the heading included, before a row is added;
  // 0: no limit.
  int maxItems = 0;
  // A department whose unit price is typed (a DRCR P revenue: doctors' fees).
  std::function<bool(const QString& deptCode)> isRevenueDRCRP;
  // The departments the window may charge (IsDepartmentCode).
  std::function<QStringList()> departmentCodes;
  // None: letters in capitals (the session's key filter).
  std::function<int(int keyAscii)> keyFilter;
};

// The cash assessment's grid: 16 columns; a row is complete with a unit
// price and an amount above zero; the unit price gets the editor where the
// row's flag is "N", the setting allows it, or the department is a
// doctors' fee. Enter moves on as the cash lookup decides the row is
// finished; Up and Down go only to a cell of the other row that could be
// typed.
ui::EntryGridConfig CashAssessmentGridConfig(const AssessmentGridRules& rules);

// The clinical departments' grid: 18 columns; a row is complete when its
// cells are filled; the unit price gets the editor on every row. Enter and
// Up and Down move as in the cash grid.
ui::EntryGridConfig ClinicalAssessmentGridConfig(const AssessmentGridRules& rules);
