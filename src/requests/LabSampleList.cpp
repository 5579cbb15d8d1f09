/*
 * Builds the parts of the remarks dialogs' specimen choice: a three-column grid that is cleared
 * and then filled from the exam's specimen records, a line with a caption, a value and a button, a
 * hidden framed overlay that holds the heading and the grid, and a key hook that makes Enter or
 * Space on the grid act as a click. ClearSpecimenList must run before FillSpecimenList, which
 * relies on the blank row it leaves.
 */
#include "requests/LabSampleList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "db/Recordset.h"
#include "requests/modOrderDetails.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"

void ClearSpecimenList(ui::FlexGrid& list) {
  list.Clear();
  // Row 0 is the header and row 1 stays blank for the first specimen; widths of zero hide the
  // first two columns.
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
    // The last row is always the target: with 3 records the first goes into row 1 and the next two
    // each add a row, so they fill rows 1 to 3 and Rows() ends at 4.
    const int row = list.Rows() - 1;
    list.setTextMatrix(row, 1, rs.at(r, QStringLiteral("Code")).toString());
    list.setTextMatrix(row, 2, rs.at(r, QStringLiteral("Description")).toString());
  }
  // With no records the list keeps its single blank row and false is returned.
  return !rs.empty();
}

SpecimenLine MakeSpecimenLine(QWidget* frame, const QString& caption) {
  SpecimenLine line{};
  line.caption = ui::makeElement<QLabel>(frame, QStringLiteral("lblSpecimen"), 0, caption);
  line.chosen = ui::makeElement<QLabel>(frame, QStringLiteral("lblSpecimen"), 1);
  line.chosen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  line.chosen->setMinimumWidth(
      line.chosen->fontMetrics().horizontalAdvance(QStringLiteral("Blood, umbilical catheter (arterial)")) + 8);
  line.button = ui::make<QToolButton>(frame, QStringLiteral("cmdSpecimen"));
  line.button->setText(QStringLiteral("..."));
  line.button->setToolTip(QStringLiteral("List of Specimens"));
  auto* row = new QHBoxLayout(frame);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(line.caption);
  row->addWidget(line.chosen, 1);
  row->addWidget(line.button);
  return line;
}

SpecimenPicker MakeSpecimenPicker(QWidget* dialog, const QString& heading) {
  SpecimenPicker picker{};
  picker.frame = ui::make<QFrame>(dialog, QStringLiteral("Picture1"));
  picker.frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  picker.frame->setAutoFillBackground(true);
  picker.heading = ui::make<QLabel>(picker.frame, QStringLiteral("lblHeading"), heading);
  picker.list = ui::make<ui::FlexGrid>(picker.frame, QStringLiteral("mshflexSpecimen"));
  auto* layout = new QVBoxLayout(picker.frame);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(picker.heading);
  layout->addWidget(picker.list, 1);
  picker.frame->hide();
  return picker;
}

void TakeSpecimenOnEnter(ui::FlexGrid* list, QObject* context, std::function<void()> take) {
  QObject::connect(list, &ui::FlexGrid::KeyDown, context,
                   [take = std::move(take)](int& keyCode, Qt::KeyboardModifiers) {
                     if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter && keyCode != Qt::Key_Space) return;
                     // keyCode is passed by reference, so setting it to zero stops the grid from
                     // handling the key itself.
                     keyCode = 0;
                     ui::guarded(take);
                   });
}
