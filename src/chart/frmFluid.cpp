/*
 * Shows and edits one day's fluid intake and output sheet for the patient selected in the search
 * list. The date picker drives LoadFluidShift, which empties all four rows and fills each one from
 * the stored rows whose shift number names it. Each row's Save writes only that row, inside a
 * transaction, after the user is validated again. Print and Print All close the window and open
 * the report. Both pass it the patient key, either this day's key or "ALL", and the patient's
 * name. Every load, save and print reads the patient key from the list again.
 */
#include "chart/frmFluid.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "patients/frmSearch.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace {

// Titles of rows 0 to 2, in row order. Row 3 (kTotalRow) gets its title in the constructor, so
// this array is never indexed at 3.
const char* const kShiftHeadings[] = {"7 AM - 3 PM", "3 PM  - 11 PM", "11 PM  -  7 AM"};
// Client site ZUV's nurses change shifts an hour earlier.
const char* const kZuvShiftHeadings[] = {"6 AM - 2 PM", "2 PM  - 10 PM", "10 PM  -  6 AM"};

}  // namespace

frmFluid::frmFluid(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmFluid"));
  setCaption(QStringLiteral("Fluid Intake and Output Entry"));
  auto* patient = new QGroupBox(QStringLiteral("Patient Information"), this);
  lblID = ui::make<QLabel>(patient, QStringLiteral("lblID"));
  lblPatient = ui::make<QLabel>(patient, QStringLiteral("lblPatient"));
  auto* fields = new QFormLayout(patient);
  fields->addRow(QStringLiteral("Admission No.:"), lblID);
  fields->addRow(QStringLiteral("Patient Name:"), lblPatient);

  dtpDate = ui::make<QDateEdit>(this, QStringLiteral("dtpDate"));
  dtpDate->setDisplayFormat(VbDateFormat(u"mm/dd/yyyy"));
  dtpDate->setCalendarPopup(true);
  auto* dateLabel = new QLabel(QStringLiteral("&Date:"), this);
  dateLabel->setBuddy(dtpDate);
  auto* date = new QHBoxLayout;
  date->addWidget(dateLabel);
  date->addWidget(dtpDate);
  date->addStretch();

  // The four rows side by side, each its intake over its output and its
  // own "Save"; Tab goes through a row before the next.
  auto* sheet = new QHBoxLayout;
  // Tab order is a chain in creation order. It runs from the date through row 0's seven boxes and
  // its Save, then row 1 and the rest, and ends with Print, Print All and Close.
  QWidget* previous = dtpDate;
  const auto inOrder = [&previous](QWidget* next) {
    setTabOrder(previous, next);
    previous = next;
  };
  for (int row = 0; row < kRows; ++row) {
    fraShift[row] = ui::makeElement<QGroupBox>(
        this, QStringLiteral("fraShift"), row,
        row == kTotalRow ? QStringLiteral("24 Hrs. TOTAL") : QString::fromLatin1(kShiftHeadings[row]));
    auto* grid = new QGridLayout(fraShift[row]);
    int line = 0;
    // A heading spans both grid columns and takes a line of its own; entries then continue on the
    // following lines.
    const auto heading = [&](const char* text) {
      grid->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(QLatin1String(text)), fraShift[row]), line++, 0, 1, 2);
    };
    // Creates the row's box under the element name and row index, labels it, stores it in that
    // field's array at this row and appends it to the tab chain.
    const auto entry = [&](std::array<QLineEdit*, kRows>& boxes, const char* name, const char* caption) {
      QLineEdit* box = ui::makeElement<QLineEdit>(fraShift[row], QString::fromLatin1(name), row);
      auto* label = new QLabel(QString::fromLatin1(caption), fraShift[row]);
      label->setBuddy(box);
      grid->addWidget(label, line, 0);
      grid->addWidget(box, line++, 1);
      boxes[row] = box;
      inOrder(box);
    };
    heading("INPUT");
    entry(txtOral, "txtOral", "Oral:");
    entry(txtParenteral, "txtParenteral", "Parenteral:");
    entry(txtInputTotal, "txtInputTotal", "Total:");
    heading("OUTPUT");
    entry(txtUrine, "txtUrine", "Urine:");
    entry(txtDrainage, "txtDrainage", "Drainage:");
    entry(txtOthers, "txtOthers", "Others:");
    entry(txtOutputTotal, "txtOutputTotal", "Total:");
    cmdSave[row] = ui::makeElement<QPushButton>(fraShift[row], QStringLiteral("cmdSave"), row, QStringLiteral("Save"));
    grid->addWidget(cmdSave[row], line, 1, Qt::AlignRight);
    inOrder(cmdSave[row]);
    sheet->addWidget(fraShift[row]);
  }

  // Close is created first but laid out and tabbed last, after Print and Print All.
  Command1[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("Command1"), kClose, QStringLiteral("Close"));
  Command1[kPrint] = ui::makeElement<QPushButton>(this, QStringLiteral("Command1"), kPrint, QStringLiteral("&Print"));
  Command1[kPrintAll] =
      ui::makeElement<QPushButton>(this, QStringLiteral("Command1"), kPrintAll, QStringLiteral("Print &All"));
  setCancelButton(Command1[kClose]);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (const int i : {kPrint, kPrintAll, kClose}) {
    buttons->addWidget(Command1[i]);
    inOrder(Command1[i]);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(patient);
  layout->addLayout(date);
  layout->addLayout(sheet);
  layout->addStretch();
  layout->addLayout(buttons);
  setMinimumWidth(ui::titleBarWidth(*this));

  // Every date change reloads the sheet for the new date, so any unsaved text in the rows is
  // cleared.
  ui::connectGuarded(dtpDate, &QDateEdit::dateChanged, this, [this] { LoadFluidShift(DateKey()); });
  for (int row = 0; row < kRows; ++row)
    ui::connectGuarded(cmdSave[row], &QPushButton::clicked, this, [this, row] { cmdSave_Click(row); });
  for (const int i : {kClose, kPrint, kPrintAll})
    ui::connectGuarded(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
}

// The server's today, and its sheet.
void frmFluid::Form_Load() {
  // At the ZUV site, rows 0 to 2 get hours one hour earlier; the total row keeps its title.
  if (gClientName == QLatin1String(codes::site::kZUV))
    for (int row = 0; row < kTotalRow; ++row) fraShift[row]->setTitle(QString::fromLatin1(kZuvShiftHeadings[row]));
  ui::guarded([this] {
    // The date starts from the server's clock, read through GetServerDateTime, not from the
    // workstation's clock.
    GetServerDateTime();
    const QSignalBlocker quiet(dtpDate);  // one load, below
    dtpDate->setDate(gServerTime.date());
  });
  // This runs after the blocker is gone and loads whatever date the picker now holds.
  LoadFluidShift(DateKey());
}

// Returns an empty key when no search window is open. Otherwise it returns the hospital-number
// cell of the list's current row, so moving that row changes the patient for the next load, save
// or print.
QString frmFluid::PatientKey() const {
  const frmSearch* list = ui::Forms::find<frmSearch>();
  if (!list) return QString();
  return list->MSHFlexList->TextMatrix(list->MSHFlexList->Row(), frmSearch::kHospNumCol);
}

// The same key serves loading, saving and the Print report, so all three address the same day.
QString frmFluid::DateKey() const {
  return FluidDateKey(dtpDate->date());
}

// The braced list fills FluidEntries in its declaration order, so this order must match the
// struct's fields.
FluidEntries frmFluid::EntriesOf(int row) const {
  return {txtOral[row]->text(),     txtParenteral[row]->text(), txtInputTotal[row]->text(), txtUrine[row]->text(),
          txtDrainage[row]->text(), txtOthers[row]->text(),     txtOutputTotal[row]->text()};
}

void frmFluid::ShowEntries(int row, const FluidEntries& e) {
  txtOral[row]->setText(e.oral);
  txtParenteral[row]->setText(e.parenteral);
  txtInputTotal[row]->setText(e.inputTotal);
  txtUrine[row]->setText(e.urine);
  txtDrainage[row]->setText(e.drainage);
  txtOthers[row]->setText(e.others);
  txtOutputTotal[row]->setText(e.outputTotal);
}

void frmFluid::ClearFluidEntries() {
  // A value-initialized FluidEntries sets every box of every row to empty text.
  for (int row = 0; row < kRows; ++row) ShowEntries(row, {});
}

void frmFluid::LoadFluidShift(const QString& dateKey) {
  // Clearing first means a day with no stored rows shows blank, and any row missing from storage
  // stays blank.
  ClearFluidEntries();
  try {
    for (const StoredFluidRow& stored : LoadFluidSheet(PatientKey(), dateKey)) {
      bool ok = false;
      // The stored shift is trimmed and parsed as the row index. For example, " 2" gives row 2 and
      // "3" gives the total row. "4" or non-numeric text fails the check; the load stops and the
      // rows already filled stay. If two stored rows share a shift, the later one wins.
      const int row = stored.shift.trimmed().toInt(&ok);
      if (!ok || row < 0 || row >= kRows) {
        ShowError(QStringLiteral("The sheet of %1 holds a row of shift \"%2\", which is none of its four rows.")
                      .arg(dateKey, stored.shift));
        return;
      }
      ShowEntries(row, stored.entries);
    }
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// The row replaces the stored one whole or, when a statement fails, not at
// all: the error box tells it, and the typed row stays for another try.
void frmFluid::cmdSave_Click(int row) {
  // When validation is not accepted, nothing is written and no message appears.
  if (!frmTransaction_UserValidation::askUntilAccepted(
          QStringLiteral("Invalid user information. \r\nDo you really want to save this transaction?"),
          ui::Icon::Question))
    return;
  {
    // A throw from SaveFluidRow leaves this scope before commit and skips the message below.
    // "Record updated." therefore appears only after a commit.
    db::Transaction tx(sqlConnection());
    // The row index is stored as the shift number that LoadFluidShift parses back. The row is
    // saved under the user ID that the validation just set.
    SaveFluidRow(PatientKey(), DateKey(), row, EntriesOf(row), gValidatedUserID);
    tx.commit();
  }
  ui::MessageBox::show(QStringLiteral("Record updated."), ui::Buttons::OKOnly, ui::Icon::Information,
                       QStringLiteral("Notification"));
}

void frmFluid::Command1_Click(int index) {
  if (index == kClose) {
    Unload();
    return;
  }
  // What the window shows now; then the window goes and the report shows.
  const QVariantList values = {PatientKey(), index == kPrint ? DateKey() : QStringLiteral("ALL"), lblPatient->text()};
  Unload();
  // The report file is found under the program folder, in its Reports subfolder.
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\FluidInOut.RPT"), values);
  ShowReport(false, QStringLiteral("Fluid Intake and Output Sheet"), false, false);
}
