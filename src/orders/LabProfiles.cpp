#include "orders/LabProfiles.h"

#include "orders/OrderRow.h"
#include "orders/modOrderQueries.h"
#include "ui/CheckList.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

namespace {

// Columns of a profile list.
enum ProfileColumn { kExamID = 1, kExamName, kProfileID, kProfileName };

// A grid without data: its only data row has an empty column 1.
bool isEmpty(const ui::FlexGrid& grid) {
  return grid.Rows() <= 2 && (grid.Rows() < 2 || grid.TextMatrix(1, 1).isEmpty());
}

QString trimmedCell(const ui::FlexGrid& grid, int row, int col) {
  return grid.TextMatrix(row, col).trimmed();
}

// The first listed member equal to the code; 0: none. A blank code (an
// empty row) is no exam.
int memberRow(const ui::FlexGrid& profileList, const QString& code) {
  if (code.isEmpty()) return 0;
  for (int j = 1; j < profileList.Rows(); ++j)
    if (code == trimmedCell(profileList, j, kExamID)) return j;
  return 0;
}

void showIncluded(const QString& before, const ui::FlexGrid& profileList, int row, const QString& after) {
  ui::MessageBox::exclamation(before + trimmedCell(profileList, row, kExamName) + after +
                              trimmedCell(profileList, row, kProfileName) + QStringLiteral(")"));
}

}  // namespace

bool LoadLabProfiles(const QString& examCode, ui::FlexGrid& profileList) {
  const db::Recordset rs = GetProfileMembers(examCode);
  for (const db::Row member : rs) {
    int row = 1;
    if (!profileList.TextMatrix(1, kExamID).isEmpty()) {
      row = profileList.Rows();
      profileList.setRows(row + 1);
    }
    profileList.setTextMatrix(row, kExamID, member["ExamID"].toString());
    profileList.setTextMatrix(row, kExamName, member["ExamName"].toString());
    profileList.setTextMatrix(row, kProfileID, member["ProfileID"].toString());
    profileList.setTextMatrix(row, kProfileName, member["ProfileName"].toString());
  }
  return !rs.empty();
}

bool CheckExamInProfile(ui::FlexGrid& profileList, ui::FlexGrid& target, int codeColumn) {
  for (int i = 1; i < target.Rows(); ++i) {
    const int j = memberRow(profileList, trimmedCell(target, i, codeColumn));
    if (j == 0) continue;
    showIncluded(QStringLiteral("The Exam "), profileList, j,
                 QStringLiteral(" in the ORDER LIST is included in this Profile("));
    return true;
  }
  return false;
}

void UpdateProfileRows(ui::FlexGrid& profileList, ui::FlexGrid& target, int codeColumn, ui::CheckList* laboratoryList) {
  for (int i = 1; i < target.Rows() && !isEmpty(target); ++i) {
    if (memberRow(profileList, trimmedCell(target, i, codeColumn)) == 0) continue;
    if (codeColumn == OrderRow::CODE && laboratoryList) {
      bool numeric = false;
      const int index = trimmedCell(target, i, OrderRow::INDEX).toInt(&numeric);
      // The list is sorted: the entry's text added again returns to its
      // place, unticked, so the INDEX of the other rows stays right.
      if (numeric && index >= 0 && index < laboratoryList->ListCount()) {
        laboratoryList->RemoveItem(index);
        laboratoryList->AddItem(target.TextMatrix(i, OrderRow::STRING));
      }
    }
    if (target.Rows() > 2) {
      target.RemoveItem(i);
      i = 0;  // from the first row again
    } else {
      // Every column, not only those the member's order wrote: the next
      // order written into the blank row must inherit nothing of it.
      for (int col = 1; col < target.Cols(); ++col) target.setTextMatrix(i, col, QString());
    }
  }
}

bool CheckProfileHasExam(const QString& examCode, ui::FlexGrid& profileList) {
  const int j = memberRow(profileList, examCode.trimmed());
  if (j == 0) return false;
  showIncluded(QStringLiteral("This Exam "), profileList, j, QStringLiteral(" is included in this Profile("));
  return true;
}

void ClearOrderRow(const QString& examCode, ui::FlexGrid& profileList) {
  const QString profile = examCode.trimmed();
  for (int i = 1; i < profileList.Rows() && !isEmpty(profileList); ++i) {
    if (trimmedCell(profileList, i, kProfileID) != profile) continue;
    if (profileList.Rows() > 2) {
      profileList.RemoveItem(i);
      i = 0;
    } else {
      for (int col = kExamID; col <= kProfileName; ++col) profileList.setTextMatrix(i, col, QString());
    }
  }
}
