/*
 * A dialog that asks for either every laboratory exam or one exam, chosen by typing or through the
 * shared code search, and then opens the tabular historical report for it. The All Exams box sets
 * which of the code box, search button and name box can be used. Search fills both the code and
 * the name. View passes the dialog's patient members and date range to the report and its
 * subreports, together with the code box's text.
 */
#include "results/frmSelectLabExam.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "components/clsCodeSearch.h"
#include "core/Globals.h"
#include "db/Error.h"
#include "reports/modReport.h"
#include "results/LabTabularPrinting.h"
#include "ui/Controls.h"
#include "ui/Guard.h"

namespace {

// Throws instead of dereferencing a missing gCodeSearch, so a search click ends in the
// connection's guard and not in a crash.
clsCodeSearch& codeSearch() {
  if (!gCodeSearch) throw db::Error(QStringLiteral("The code search component is not available."));
  return *gCodeSearch;
}

}  // namespace

frmSelectLabExam::frmSelectLabExam(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmSelectLabExam"));
  setCaption(QStringLiteral("Select Laboratory Exam"));
  // Form_KeyDown depends on seeing keys before the focused control does, including the Enter and
  // F3 typed in the exam code box.
  setKeyPreview(true);

  chkAllExams = ui::make<QCheckBox>(this, QStringLiteral("chkAllExams"), QStringLiteral("View All Exams"));
  // The box starts ticked, so the three controls below are disabled by hand to match
  // chkAllExams_Click's ticked state.
  chkAllExams->setChecked(true);
  Label1[0] = ui::makeElement<QLabel>(this, QStringLiteral("Label1"), 0, QStringLiteral("Exam Code: "));
  txtCode = ui::make<QLineEdit>(this, QStringLiteral("txtCode"));
  txtCode->setEnabled(false);
  cmdSearchExam = ui::make<QToolButton>(this, QStringLiteral("cmdSearchExam"));
  cmdSearchExam->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  // A picture button has no caption to mark a key in: Alt+S searches (see
  // Form_KeyDown), and so do F3 and Enter in the exam code box.
  cmdSearchExam->setToolTip(QStringLiteral("Search exam (Alt+S)"));
  cmdSearchExam->setEnabled(false);
  Label1[1] = ui::makeElement<QLabel>(this, QStringLiteral("Label1"), 1, QStringLiteral("Exam Name: "));
  txtExam = ui::make<QLineEdit>(this, QStringLiteral("txtExam"));
  txtExam->setEnabled(false);
  cmdView = ui::make<QPushButton>(this, QStringLiteral("cmdView"), QStringLiteral("&View"));
  cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

  auto* code = new QHBoxLayout;
  code->addWidget(txtCode, 1);
  code->addWidget(cmdSearchExam);
  auto* fields = new QGridLayout;
  fields->addWidget(Label1[0], 0, 0);
  fields->addLayout(code, 0, 1);
  fields->addWidget(Label1[1], 1, 0);
  fields->addWidget(txtExam, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdView);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(chkAllExams);
  layout->addLayout(fields);
  layout->addStretch(1);
  layout->addLayout(buttons);
  resize(420, 160);

  // View first; Enter views, Esc cancels.
  setTabOrder(cmdView, cmdCancel);
  setTabOrder(cmdCancel, chkAllExams);
  setTabOrder(chkAllExams, txtCode);
  setTabOrder(txtCode, cmdSearchExam);
  setTabOrder(cmdSearchExam, txtExam);
  setDefaultButton(cmdView);
  setCancelButton(cmdCancel);
  cmdView->setFocus();

  // Connected after setChecked(true), so the initial check never runs chkAllExams_Click; the
  // disabled states above stand in for it.
  ui::connectGuarded(chkAllExams, &QCheckBox::toggled, this, [this] { chkAllExams_Click(); });
  ui::connectGuarded(cmdSearchExam, &QToolButton::clicked, this, [this] { cmdSearchExam_Click(); });
  ui::connectGuarded(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
  ui::connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmSelectLabExam::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) {
  // Only the keypad flag is masked off: Alt+S searches, but Alt+Shift+S or Ctrl+Alt+S does not.
  const bool altS = keyCode == Qt::Key_S && (shift & ~Qt::KeypadModifier) == Qt::AltModifier;
  const bool inCode =
      control == txtCode && (keyCode == Qt::Key_F3 || keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter);
  // While All Exams is ticked the search button is disabled, so these keys pass through and Enter
  // reaches the default View button.
  if (!(altS || inCode) || !cmdSearchExam->isEnabled()) return;
  // Zeroing the code consumes the key, so Enter in the code box runs only the search and not View
  // as well.
  keyCode = 0;  // the search's, not the window's View
  ui::guarded([this] { cmdSearchExam_Click(); });
}

// Ticked: every exam, the code emptied (the name stays, greyed). Unticked:
// one exam, typed or searched.
void frmSelectLabExam::chkAllExams_Click() {
  const bool all = chkAllExams->isChecked();
  if (all) txtCode->clear();
  txtCode->setEnabled(!all);
  cmdSearchExam->setEnabled(!all);
  txtExam->setEnabled(!all);
}

void frmSelectLabExam::cmdSearchExam_Click() {
  clsCodeSearch& search = codeSearch();
  // The trimmed code is the search's starting text; when SearchListing returns false, both boxes
  // keep what they held.
  if (!search.SearchListing(txtCode->text().trimmed(), clsCodeSearch::kLabExams)) return;
  txtCode->setText(search.LabExamRecord().ResultCode);
  txtExam->setText(search.LabExamRecord().Description);
}

// The exam code goes to the subreports as the box holds it; the dialog
// closes once the viewer is closed, and stays open when the print failed.
void frmSelectLabExam::cmdView_Click() {
  // The patient values go to the main report and the date range and exam code go to the
  // subreports, all before ShowReport shows the result.
  OpenLabTabularReport(kLabHistoricalReport, {HospNo_, PName_, Sex_, Age_, Doctor_, BloodType_});
  OpenLabHistoricalSubreports({HospNo_, StartDate_, EndDate_, txtCode->text()});
  ShowReport(false, QStringLiteral("LABORATORY Tabular Result"), false, true);
  Unload();
}

void frmSelectLabExam::cmdCancel_Click() {
  Unload();
}
