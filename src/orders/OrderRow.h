#pragma once

#include <QString>
#include <array>

namespace ui {
class FlexGrid;
}

// One data row of the chart's orders grid: 19 text columns, 0 to 18, after
// the fixed column 0. Every writer of the grid and the save use this type,
// so the columns mean the same thing to all of them.
struct OrderRow {
  enum Column {
    DEPT = 1,
    CODE,
    DESCRIPTION,
    QTY,
    AMOUNT,
    SECTION,
    STAT,
    REMARKS,
    LIST,
    STRING,
    INDEX,
    SPECIMEN,
    TRANSPLANT,
    DIALYSIS,
    AMPICKUP,
    PORTABLE,
    REASON,
    REQDOCTOR
  };
  static constexpr int kColumns = 19;

  std::array<QString, kColumns> cells;
  QString& operator[](Column c) { return cells[c]; }
  const QString& operator[](Column c) const { return cells[c]; }
};

// The orders grid seen as OrderRows. A grid without orders has exactly one
// data row, row 1, and it is blank; the grid holds no orders while DEPT of
// row 1 is empty.
class OrdersGrid {
 public:
  explicit OrdersGrid(ui::FlexGrid& grid) : grid_(grid) {}

  bool IsEmpty() const;
  int DataRows() const;  // 1 .. Rows - 1
  OrderRow Row(int row) const;
  // Into row 1 while DEPT of row 1 is empty, else into a row appended at
  // the end; answers the row written. Every cell of the row is written,
  // the fixed column too, so a reused blank row keeps nothing of an
  // earlier order.
  int Add(const OrderRow& order);
  // Deletes the row; the only data row is blanked instead, every column,
  // so the next order inherits nothing of it.
  void Remove(int row);
  // The first data row of the department's exam: trimmed DEPT and CODE
  // equal to the trimmed department and code (two departments may number
  // their exams alike); 0: none (always for an empty code: the blank row of
  // an empty grid is no order).
  int FindOrder(const QString& department, const QString& code) const;

  // The supervisor whose STAT bypass of the cash-basis rule admitted the
  // row (empty: none). Kept beside the row's columns, so it moves and goes
  // with the row; Add records the supervisor of the bypass open at that
  // moment (gStatBypass), a row added otherwise has none.
  QString BypassSupervisor(int row) const;
  void SetBypassSupervisor(int row, const QString& supervisorId);

 private:
  ui::FlexGrid& grid_;
};
