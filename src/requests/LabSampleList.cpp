#include "requests/LabSampleList.h"

#include "db/Recordset.h"
#include "requests/modOrderDetails.h"
#include "ui/FlexGrid.h"

void ClearSpecimenList(ui::FlexGrid& list) {
  list.Clear();
  list.setRows(2);
  list.setCols(3);
  list.setColWidth(0, 0);
  list.setColWidth(1, 0);
  list.setColWidth(2, 3000);
  list.setTextMatrix(0, 2, QStringLiteral("List of Specimens"));
}

bool FillSpecimenList(ui::FlexGrid& list, const QString& examCode) {
  const db::Recordset rs = GetLabExamSpecimens(examCode);
  for (int r = 0; r < rs.RecordCount(); ++r) {
    // The cleared list's first row is filled before any is added.
    if (!list.TextMatrix(1, 1).isEmpty()) list.setRows(list.Rows() + 1);
    const int row = list.Rows() - 1;
    list.setTextMatrix(row, 1, rs.at(r, QStringLiteral("Code")).toString());
    list.setTextMatrix(row, 2, rs.at(r, QStringLiteral("Description")).toString());
  }
  return !rs.empty();
}
