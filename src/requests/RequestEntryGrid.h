#pragma once

#include <QString>
#include <functional>

#include "ui/EntryGrid.h"

// The columns of the one-department request entry grid. DESCRIPTION to
// SECTION are filled by the code's look-up, STAT to REASON from the order
// details; the editor never goes beyond REMARKS. UNITPRICE, out of sight,
// keeps the price of one, from which every quantity typed computes AMOUNT.
struct RequestEntry {
  enum Column {
    Number,
    CODE,
    DESCRIPTION,
    QTY,
    AMOUNT,
    SECTION,
    STAT,
    REMARKS,
    SPECIMEN,
    TRANSPLANT,
    DIALYSIS,
    AMPICKUP,
    PORTABLE,
    REASON,
    REQDOCTOR,
    UNITPRICE
  };
  static constexpr int kColumns = 16;
  static constexpr int kGridWidthTwips = 11295;  // as the window lays the grid out
};

// The request entry grid: CODE, then QTY where the department allows it,
// STAT unless bypassed, and REMARKS, which finishes the row. Home and End
// go to the nearest typed column between CODE and REMARKS. keyFilter none:
// letters in capitals (the session's key filter).
ui::EntryGridConfig RequestEntryGridConfig(int gridWidthTwips = RequestEntry::kGridWidthTwips,
                                           std::function<int(int keyAscii)> keyFilter = {});

// The exempt slots the window sets. At load: under the STAT bypass the
// editor never stops on STAT.
void SetStatBypassSlot(ui::EntryGrid& entry, bool statBypass);
// At every activation: DESCRIPTION is never typed, AMOUNT and SECTION
// neither; QTY only for the departments that count exams (LB, XR, US, CT,
// MI, MR).
void SetQuantitySlotsForDepartment(ui::EntryGrid& entry, const QString& department);
// After a laboratory, X-ray or ultrasound exam is entered: QTY is typed
// only when the exam allows more than one.
void SetQuantitySlotsForMaximum(ui::EntryGrid& entry, double maxQuantity);
