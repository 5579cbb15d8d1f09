/*
 * A modal dialog gathers free-text remarks for one exam line and, for the laboratory department
 * only, a specimen. ask writes ExamID and DeptID into the single dialog instance. LoadLine then
 * resets the notes and the accepted flag and, for the laboratory, fills the default specimen. The
 * dialog is shown modally and notes_ is returned. A specimen list can be laid over the remarks:
 * picking a row sets the specimen code from column 1 and the shown name from column 2. Ok returns
 * the cleaned remarks. The close box keeps the specimen but drops the remarks, and both ways out
 * refuse a laboratory line that has no specimen.
 */
#include "assessments/frmClinicalAssessmentRemarks.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "orders/ExamChecks.h"
#include "orders/OrderGlobals.h"
#include "requests/LabSampleList.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"

namespace {

const char* const kRemarksLaboratory = "LB";

}  // namespace

QString CleanClinicalRemarks(const QString& typed) {
  // A blank entry gives an empty string, not a string of spaces.
  if (typed.trimmed().isEmpty()) return {};
  QString text = typed.trimmed();
  text.replace(QLatin1Char('\''), QLatin1Char('`'));
  // The box keeps a line break as one line feed, where the slip's rule
  // counts a carriage return and a line feed: it becomes two blanks. A
  // carriage return and line feed pasted as such are two blanks as well.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("  "));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QStringLiteral("  "));
  return text;
}

frmClinicalAssessmentRemarks::frmClinicalAssessmentRemarks(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmClinicalAssessmentRemarks"));
  setCaption(QStringLiteral("Remarks and Lab Specimen"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

  fraSpecimen = ui::make<QFrame>(this, QStringLiteral("fraSpecimen"));
  const SpecimenLine line = MakeSpecimenLine(fraSpecimen, QStringLiteral("&Specimen"));
  lblSpecimen[0] = line.caption;
  lblSpecimen[1] = line.chosen;
  cmdSpecimen = line.button;
  lblSpecimen[0]->setBuddy(cmdSpecimen);

  txtRemarks = ui::make<QPlainTextEdit>(this, QStringLiteral("txtRemarks"));
  txtRemarks->setTabChangesFocus(true);
  // Four text lines high, plus the frame and the document margin on both top and bottom.
  txtRemarks->setFixedHeight(4 * txtRemarks->fontMetrics().lineSpacing() + 2 * txtRemarks->frameWidth() +
                             2 * int(txtRemarks->document()->documentMargin()));
  lblSpecimen[2] = ui::makeElement<QLabel>(this, QStringLiteral("lblSpecimen"), 2, QStringLiteral("&Remarks"));
  lblSpecimen[2]->setBuddy(txtRemarks);
  cmdOption = ui::make<QPushButton>(this, QStringLiteral("cmdOption"), QStringLiteral("&Ok"));
  setDefaultButton(cmdOption);

  // The specimen list lies over the remarks while it is shown.
  const SpecimenPicker picker = MakeSpecimenPicker(this, QStringLiteral("Click on the list to select a specimen"));
  Picture1 = picker.frame;
  lblHeading = picker.heading;
  mshflexSpecimen = picker.list;

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraSpecimen);
  layout->addWidget(lblSpecimen[2]);
  layout->addWidget(txtRemarks);
  layout->addLayout(buttons);
  setFixedWidth(ui::twipsToPixels(5400));

  // The list first, for the keyboard to reach it while it shows.
  QWidget* order[] = {mshflexSpecimen, txtRemarks, cmdOption, cmdSpecimen};
  // Chains neighbouring pairs: list → remarks → Ok → specimen button.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  ui::connectGuarded(cmdOption, &QPushButton::clicked, this, &frmClinicalAssessmentRemarks::cmdOption_Click);
  ui::connectGuarded(cmdSpecimen, &QToolButton::clicked, this, &frmClinicalAssessmentRemarks::cmdSpecimen_Click);
  ui::connectGuarded(mshflexSpecimen, &ui::FlexGrid::Click, this, &frmClinicalAssessmentRemarks::mshflexSpecimen_Click);
  // Enter on the list takes the current row, just like a click does.
  TakeSpecimenOnEnter(mshflexSpecimen, this, [this] { mshflexSpecimen_Click(); });
  ClearSpecimenList(*mshflexSpecimen);
}

ClinicalLineNotes frmClinicalAssessmentRemarks::ask(const QString& examId, const QString& deptId) {
  frmClinicalAssessmentRemarks& dialog = ui::Forms::get<frmClinicalAssessmentRemarks>();
  dialog.ExamID = examId;
  dialog.DeptID = deptId;
  try {
    // A LoadLine failure unloads the dialog before the error propagates, so ask never shows a
    // half-reset line.
    dialog.LoadLine();
  } catch (...) {
    dialog.Unload();
    throw;
  }
  dialog.showModal();
  // Read after the modal loop ends, when cmdOption_Click or Form_Unload has already settled the
  // remarks.
  return dialog.notes_;
}

bool frmClinicalAssessmentRemarks::laboratory() const {
  return DeptID == QLatin1String(kRemarksLaboratory);
}

void frmClinicalAssessmentRemarks::LoadLine() {
  QString defaultSpecimen;
  // Reset on every call because the same instance serves each line.
  notes_ = {};
  accepted_ = false;
  txtRemarks->clear();
  lblSpecimen[1]->clear();
  lblSpecimen[1]->setEnabled(true);
  cmdSpecimen->setEnabled(true);
  ClearSpecimenList(*mshflexSpecimen);
  Picture1->hide();
  fraSpecimen->setEnabled(laboratory());
  fraSpecimen->setVisible(laboratory());
  if (!laboratory()) return;
  // The call returns the label text and fills defaultSpecimen by reference. Because the default
  // becomes the specimen, a laboratory line can be accepted without ever opening the list.
  lblSpecimen[1]->setText(LoadLabSpecimens(ExamID.trimmed(), defaultSpecimen));
  notes_.specimen = defaultSpecimen;
  cmdSpecimen_Click();
}

void frmClinicalAssessmentRemarks::Form_Activate() {
  // The specimen list is offered again on each activation of a laboratory line; focus follows
  // whichever of the list or the remarks is showing.
  if (laboratory()) cmdSpecimen_Click();
  if (Picture1->isVisible())
    mshflexSpecimen->setFocus();
  else
    txtRemarks->setFocus();
}

bool frmClinicalAssessmentRemarks::SpecimenMissing() const {
  // Both the code and the shown name must be present; a non-laboratory line never counts as
  // missing.
  return laboratory() && (notes_.specimen.isEmpty() || lblSpecimen[1]->text().isEmpty());
}

void frmClinicalAssessmentRemarks::RefuseWithoutSpecimen() {
  ui::MessageBox::show(QStringLiteral("Please select specimen."), ui::Buttons::OKOnly, ui::Icon::Exclamation,
                       QStringLiteral("Notification"));
  cmdSpecimen_Click();
}

// The close box (and Esc) leaves the line with what the dialog holds and
// no remarks; a laboratory line without a specimen may not leave.
void frmClinicalAssessmentRemarks::Form_Unload(bool& cancel) {
  // cmdOption_Click sets accepted_ before it unloads, so Ok's own unload and the unload of a
  // hidden dialog pass through unchecked.
  if (accepted_ || !isVisible()) return;
  if (SpecimenMissing()) {
    cancel = true;
    ui::guarded([this] { RefuseWithoutSpecimen(); });
    return;
  }
  notes_.remarks.clear();
}

void frmClinicalAssessmentRemarks::cmdOption_Click() {
  if (SpecimenMissing()) {
    RefuseWithoutSpecimen();
    return;
  }
  notes_.remarks = CleanClinicalRemarks(txtRemarks->toPlainText());
  accepted_ = true;
  // With the ids cleared, laboratory() stays false until the next ask sets them.
  ExamID.clear();
  DeptID.clear();
  Unload();
}

// A click on the dialog's free area puts the list away.
void frmClinicalAssessmentRemarks::mousePressEvent(QMouseEvent* event) {
  ShowSpecimenList(false);
  ui::Form::mousePressEvent(event);
}

// The list to choose from when the laboratory exam has several specimens.
void frmClinicalAssessmentRemarks::cmdSpecimen_Click() {
  ClearSpecimenList(*mshflexSpecimen);
  // When the exam has only one specimen, the list stays hidden and the default loaded by LoadLine
  // stands.
  if (!gLabHasSeveralSpecimens) {
    ShowSpecimenList(false);
    return;
  }
  const bool any = FillSpecimenList(*mshflexSpecimen, ExamID.trimmed());
  // Starts on the first data row, because mshflexSpecimen_Click refuses the heading row 0.
  mshflexSpecimen->setCurrentCell(1, 2);
  // An empty list is not shown at all.
  ShowSpecimenList(any);
}

void frmClinicalAssessmentRemarks::ShowSpecimenList(bool show) {
  if (!show) {
    Picture1->hide();
    return;
  }
  // The list covers exactly the remarks caption and box, and raise keeps it above them.
  const QRect over = lblSpecimen[2]->geometry().united(txtRemarks->geometry());
  Picture1->setGeometry(over);
  Picture1->show();
  Picture1->raise();
  // Focus is set only while the dialog is visible; when called from LoadLine before showing,
  // Form_Activate sets focus instead.
  if (isVisible()) mshflexSpecimen->setFocus();
}

void frmClinicalAssessmentRemarks::mshflexSpecimen_Click() {
  const int row = mshflexSpecimen->Row();
  // Ignores the heading row, a row outside the grid and a row with no specimen code.
  if (row < 1 || row >= mshflexSpecimen->Rows() || mshflexSpecimen->TextMatrix(row, 1).isEmpty()) return;
  notes_.specimen = mshflexSpecimen->TextMatrix(row, 1);
  lblSpecimen[1]->setText(mshflexSpecimen->TextMatrix(row, 2));
  ShowSpecimenList(false);
  txtRemarks->setFocus();
}
