// The professional-fee grids of the case-rate discharge order: three grids
// of one kind, told apart by their number.
#include <QColor>
#include <QLineEdit>
#include <QScrollBar>

#include "chart/ChartGlobals.h"
#include "chart/frmFinal.h"
#include "components/KeyPress.h"
#include "components/clsCodeSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "db/Connection.h"
#include "dischargeorder/FeeAmount.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "dischargeorder/modCaseRateFeeQueries.h"
#include "dischargeorder/modCaseRateLookups.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

namespace {

// Foreground colour for rows whose doctor code equals gAttendingDoctor1; SetRowColor gives every
// other row plain black.
const QColor kAttendingBlue(0, 0, 255);
// An amount cell takes whole pesos of at most nine digits: enough for any
// fee, and no total of the grids can overflow.
constexpr int kMaxAmountDigits = 9;

// Every refusal and warning in these grids goes through this one OK-only information box, titled
// "Notification".
void feeNotice(const QString& text) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, ui::Icon::Information, QStringLiteral("Notification"));
}

// "#,###" as the amount cells show it: "0" stays "0"; a text that is no
// number passes unchanged.
QString amountText(const QString& text) {
  // A typed zero is kept exactly as "0" rather than reformatted, and the callers test for the same
  // literal "0".
  if (text == QLatin1String("0")) return text;
  QString digits = text;
  digits.remove(QLatin1Char(','));
  bool number = false;
  digits.toDouble(&number);
  // Commas are removed before the number test, so an already formatted "1,200" still counts as a
  // number and is formatted again. An empty text is not passed through here; it goes on to the
  // formatting below.
  if (!number && !digits.isEmpty()) return text;
  return FormatThousands(AmountNumber(text));
}

bool sameDoctor(const QString& cell, const QString& code) {
  // A "0" code marks a doctor entered without a code, and an empty code marks a blank row, so
  // neither ever counts as a duplicate. The comparison ignores case.
  return cell != QLatin1String("0") && !cell.isEmpty() && cell.compare(code, Qt::CaseInsensitive) == 0;
}

}  // namespace

// Any number other than the two named, including the 0 that GridNumber returns for a foreign
// control, falls to the second case-rate grid.
ui::FlexGrid* frmHBPSCaseRate::FeeGrid(int gridNumber) const {
  switch (gridNumber) {
    case kOtherDoctors:
      return mshflxPF;
    case kFirstCaseRateDoctors:
      return flxCaseRate1Dr;
    default:
      return flxCaseRate2Dr;
  }
}

// Uses the same mapping as FeeGrid, so a grid and its box always share a number, with the same
// fallback to the second case-rate box.
QLineEdit* frmHBPSCaseRate::EntryBox(int gridNumber) const {
  switch (gridNumber) {
    case kOtherDoctors:
      return txtEntry;
    case kFirstCaseRateDoctors:
      return txtCase1Dr;
    default:
      return txtCase2Dr;
  }
}

// The number of a fee grid or of its entry box; 0 for any other control.
int frmHBPSCaseRate::GridNumber(const QObject* gridOrBox) const {
  // The first grid or box that matches wins; a null pointer matches nothing and yields 0.
  for (int n : {kOtherDoctors, kFirstCaseRateDoctors, kSecondCaseRateDoctors})
    if (gridOrBox && (gridOrBox == FeeGrid(n) || gridOrBox == EntryBox(n))) return n;
  return 0;
}

void frmHBPSCaseRate::LayOutFeeGrid(ui::FlexGrid* grid) {
  // Leaves a heading row and one empty row, with columns for ID, name and amount; fitColumns then
  // adjusts the fixed widths below.
  grid->Clear();
  grid->setFixedCols(0);
  grid->setCols(3);
  grid->setRows(2);
  const QString headings[] = {QStringLiteral("Doctor's ID"), QStringLiteral("Doctor's Name"), QStringLiteral("Amount")};
  const int widths[] = {1000, 4000, 1000};
  for (int c = 0; c < 3; ++c) {
    grid->setTextMatrix(0, c, headings[c]);
    grid->setColWidth(c, widths[c]);
  }
  grid->fitColumns();
}

void frmHBPSCaseRate::SetRowColor(ui::FlexGrid* grid, int row, bool attending) {
  for (int c = 0; c < grid->Cols(); ++c) grid->setCellForeColor(row, c, attending ? kAttendingBlue : QColor(Qt::black));
}

// The saved fees when the order has them, else the admission's doctors.
void frmHBPSCaseRate::LoadProfessionalFees() {
  // The trimmed admission id is used both for the saved-fee lookup and for the admission's
  // doctors.
  const QString id = IdNum().trimmed();
  if (HasSavedProfessionalFees(id)) {
    // The case types match those under which WriteProfessionalFees stores them: empty for other
    // doctors, "1" and "2" for the case-rate grids.
    const std::pair<ui::FlexGrid*, QString> grids[] = {
        {mshflxPF, QString()}, {flxCaseRate1Dr, QStringLiteral("1")}, {flxCaseRate2Dr, QStringLiteral("2")}};
    for (const auto& [grid, caseType] : grids) {
      const db::Recordset fees = GetSavedProfessionalFees(id, caseType);
      // An empty recordset is not bound, so that grid keeps its layout and its single empty row.
      if (!fees.empty()) {
        grid->bindRecordset(fees, false);
        grid->fitColumns();
      }
      // Every bound row below the heading gets the attending colour when it applies, and its
      // amount reformatted for display.
      for (int r = 1; r < grid->Rows(); ++r) {
        if (grid->TextMatrix(r, 0) == gAttendingDoctor1 && !gAttendingDoctor1.isEmpty()) SetRowColor(grid, r, true);
        grid->setTextMatrix(r, 2, amountText(grid->TextMatrix(r, 2)));
      }
    }
    // When saved fees exist, they alone fill the grids; neither the admission's doctors nor the
    // additional doctors are added.
    return;
  }
  const db::Recordset doctors = GetAdmissionFeeDoctors(id);
  if (!doctors.empty()) {
    // Only the first admission row is read. Its first attending doctor opens the first case-rate
    // grid, every other listed doctor goes to the other-doctors grid, and the second case-rate
    // grid starts empty.
    const db::Row row = doctors.first();
    const struct {
      const char* code;
      const char* name;
      ui::FlexGrid* grid;
      int number;
    } places[] = {{"AttendingDr1", "AtDr1Name", flxCaseRate1Dr, kFirstCaseRateDoctors},
                  {"AttendingDr2", "AtDr2Name", mshflxPF, kOtherDoctors},
                  {"AttendingDr5", "ATDr3Name", mshflxPF, kOtherDoctors},
                  {"AttendingDr6", "AtDr4Name", mshflxPF, kOtherDoctors},
                  {"AttendingDr7", "AtDr5Name", mshflxPF, kOtherDoctors},
                  {"AdmittingDr", "AdmDRName", mshflxPF, kOtherDoctors},
                  {"ReferringDr", "RefDRName", mshflxPF, kOtherDoctors}};
    for (const auto& p : places) {
      const QString code = row[p.code].toString();
      // Empty codes are skipped, and a doctor who appears in two places is dropped by
      // AddDoctorToGrid.
      if (!code.isEmpty()) AddDoctorToGrid(code, row[p.name].toString(), p.grid, p.number);
    }
  }
  LoadAdditionalDoctors();
}

void frmHBPSCaseRate::AddDoctorToGrid(const QString& code, const QString& name, ui::FlexGrid* grid, int gridNumber) {
  int target = 1;
  // Looks for the first empty code cell in rows 1 to 30, adding a row whenever the target runs
  // past the end. Example: with rows 0 to 2 and rows 1 and 2 filled, i=2 makes target 3 and grows
  // the grid to 4 rows, and then i=3 finds row 3 empty.
  for (int i = 1; i <= 30; ++i) {
    if (grid->TextMatrix(i, 0).isEmpty()) {
      target = i;
      break;
    }
    target = i + 1;
    if (target > grid->Rows() - 1) grid->setRows(grid->Rows() + 1);
  }
  if (IsDoctorListed(code, target, gridNumber)) {
    // A duplicate gives back the target row, but the heading and one row always remain.
    if (grid->Rows() > 2) grid->RemoveItem(target);
    return;
  }
  // Only the attending colour is set here; other rows keep whatever colour they already have.
  if (code == gAttendingDoctor1) SetRowColor(grid, target, true);
  grid->setTextMatrix(target, 0, code);
  grid->setTextMatrix(target, 1, name);
  grid->setTextMatrix(target, 2, QString());
  grid->setCol(0);
}

void frmHBPSCaseRate::LoadAdditionalDoctors() {
  const db::Recordset doctors = GetFeeAdditionalDoctors(IdNum().trimmed());
  for (const db::Row& doctor : doctors) AddFeeGridDoctor(doctor["ID"].toString(), doctor["Name"].toString());
}

void frmHBPSCaseRate::AddFeeGridDoctor(const QString& code, const QString& name) {
  // Unlike AddDoctorToGrid, this always appends a fresh last row, and that row is the one the
  // duplicate check skips.
  mshflxPF->setRows(mshflxPF->Rows() + 1);
  const int last = mshflxPF->Rows() - 1;
  if (!IsDoctorListed(code, last, kOtherDoctors)) {
    mshflxPF->setTextMatrix(last, 0, code);
    mshflxPF->setTextMatrix(last, 1, name);
  } else if (mshflxPF->Rows() >= 3) {
    mshflxPF->RemoveItem(last);
  }
}

// A doctor of the other doctors stands in no other row of any grid; a
// case-rate doctor neither among the other doctors nor twice in his own
// grid, though he may carry both case rates.
bool frmHBPSCaseRate::IsDoctorListed(const QString& code, int row, int gridNumber) const {
  // The skipRow flag spares only the row being edited in its own grid, so re-entering a row's own
  // doctor is not a duplicate.
  const auto listed = [&code, row](const ui::FlexGrid* grid, bool skipRow) {
    for (int r = 0; r < grid->Rows(); ++r)
      if (!(skipRow && r == row) && sameDoctor(grid->TextMatrix(r, 0), code)) return true;
    return false;
  };
  if (listed(mshflxPF, gridNumber == kOtherDoctors)) return true;
  // The first case-rate grid is ignored for entries into the second grid, and the reverse.
  // Example: a code present in the first grid passes when entered into the second grid, but not
  // when entered among the other doctors, where all three grids are checked.
  if (gridNumber != kSecondCaseRateDoctors && listed(flxCaseRate1Dr, gridNumber == kFirstCaseRateDoctors)) return true;
  if (gridNumber != kFirstCaseRateDoctors && listed(flxCaseRate2Dr, gridNumber == kSecondCaseRateDoctors)) return true;
  return false;
}

void frmHBPSCaseRate::flxDx_Click(ui::FlexGrid* grid, QLineEdit* box) {
  const int r = grid->Row();
  const int c = grid->Col();
  // The heading row and an unset column close the box rather than opening it.
  if (r < 1 || c < 0) {
    box->hide();
    return;
  }
  // The name column is editable only on a row whose code is "0"; names of coded doctors come from
  // the doctor search.
  if (grid->TextMatrix(r, 0) != QLatin1String("0") && c == 1) {
    box->hide();
    return;
  }
  // The amount opens only once the row has a doctor's name.
  if (c == 2 && grid->TextMatrix(r, 1).trimmed().isEmpty()) {
    box->hide();
    return;
  }
  PositionEntryBox(c, r, grid, box);
  box->setFocus();
  box->setCursorPosition(int(box->text().size()));
}

void frmHBPSCaseRate::feeGrid_Click(int gridNumber) {
  flxDx_Click(FeeGrid(gridNumber), EntryBox(gridNumber));
  // Only the clicked grid keeps an open box.
  for (int n : {kOtherDoctors, kFirstCaseRateDoctors, kSecondCaseRateDoctors})
    if (n != gridNumber) EntryBox(n)->hide();
}

// The box lies over the cell inside the grid, so it scrolls away with it.
void frmHBPSCaseRate::PositionEntryBox(int col, int row, ui::FlexGrid* grid, QLineEdit* box) {
  const QRect cell = grid->visualRect(grid->model()->index(row, col));
  // The box is inset one pixel on each side of the cell rectangle.
  box->setGeometry(cell.adjusted(1, 1, -1, -1));
  if (!box->isVisible()) box->show();
  box->setText(grid->TextMatrix(row, col));
}

int frmHBPSCaseRate::FilterFeeGridKey(int keyAscii, const ui::FlexGrid* grid) const {
  // Only the amount column restricts keys; FilterDigitKey may rewrite the key, which is why it
  // passes through a qint16.
  if (grid->Col() == 2) {
    qint16 key = qint16(keyAscii);
    FilterDigitKey(key);
    keyAscii = key;
    if (keyAscii >= '0' && keyAscii <= '9') {
      const QLineEdit* box = EntryBox(GridNumber(grid));
      QString kept = box->text();
      // Selected text will be replaced by the keystroke, so its digits are not counted. Example:
      // at "123,456,789" a tenth digit is swallowed (returns 0) unless part of it is selected.
      if (box->hasSelectedText()) kept.remove(box->selectionStart(), box->selectedText().size());
      int digits = 0;
      for (const QChar ch : kept) digits += ch.isDigit() ? 1 : 0;
      if (digits >= kMaxAmountDigits) return 0;
    }
  }
  // Every key that survives is put through AllUppers, using the global KeyPress when one exists
  // and a temporary one otherwise.
  return gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
}

void frmHBPSCaseRate::FormatAmountEntry(ui::FlexGrid* grid, QLineEdit* box) {
  const int r = grid->Row();
  const int c = grid->Col();
  if (r < 1) return;
  // The name column also passes through amountText, but names are not numbers and so stay
  // unchanged.
  if (c != 0) {
    grid->setTextMatrix(r, c, box->text());
    if (box->text() != QLatin1String("0")) {
      box->setText(amountText(box->text()));
      grid->setTextMatrix(r, c, amountText(grid->TextMatrix(r, c)));
    }
  }
  box->setCursorPosition(int(box->text().size()));
  // A code being typed removes the doctor the row held.
  if (c == 0 && grid->TextMatrix(r, 0) != box->text())
    for (int i = 0; i < 3; ++i) grid->setTextMatrix(r, i, QString());
}

void frmHBPSCaseRate::ValidateDoctorEntry(int keyCode, ui::FlexGrid* grid, QLineEdit* box, int gridNumber) {
  // Only Enter (key code 13) commits an entry.
  if (keyCode != 13) return;
  const int r = grid->Row();
  const int c = grid->Col();
  if (r < 1) return;
  if (c == 0) {
    // A "0" code enters a doctor without a code: the row keeps "0" and the box moves to the name
    // column, which flxDx_Click opens only for such rows.
    if (box->text() == QLatin1String("0")) {
      grid->setTextMatrix(r, 0, QStringLiteral("0"));
      PositionEntryBox(1, r, grid, box);
      grid->setCol(1);
      return;
    }
    // Throws db::Error when gCodeSearch is unset.
    if (!gCodeSearch) throw db::Error(QStringLiteral("The doctor search is not available."));
    if (gCodeSearch->SearchListing(box->text().trimmed(), clsCodeSearch::kDoctors)) {
      const clsDoctorRecord& doctor = gCodeSearch->DoctorRecord();
      if (IsDoctorListed(doctor.ResultCode, r, gridNumber)) {
        feeNotice(QStringLiteral("Name of doctor already exists. Please double-check the list."));
        return;
      }
      // The colour is set both ways because the row may previously have held the attending doctor.
      SetRowColor(grid, r, doctor.ResultCode == gAttendingDoctor1);
      grid->setCol(0);
      grid->setTextMatrix(r, 0, doctor.ResultCode);
      grid->setTextMatrix(r, 1,
                          doctor.Lastname.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed() +
                              QLatin1Char(' ') + doctor.MiddleName.trimmed());
      // After a valid code the box moves straight to the amount column.
      PositionEntryBox(2, r, grid, box);
      grid->setCol(2);
      box->setFocus();
    } else {
      // An unknown code wipes the whole row and returns focus to the grid.
      for (int i = 0; i < 3; ++i) grid->setTextMatrix(r, i, QString());
      feeNotice(QStringLiteral("You have entered an invalid doctor code."));
      grid->setFocus();
    }
    return;
  }

  // Whatever way the amount came into the box (typed, pasted), the cell
  // takes only a fee: else, as a total below the case rate's fee, the cell
  // is emptied and the box keeps what it holds.
  if (c == 2) {
    if (const TypedNumber fee = ReadFeeAmount(box->text(), QStringLiteral("The amount")); !fee.taken()) {
      feeNotice(fee.refusal);
      grid->setTextMatrix(r, 2, QString());
      return;
    }
  }
  if (c == 2 && !gMultipleDxNurseCaseRate) {
    // SumFeeGridAmounts reads the grid's cells as they stand at this point. For example, with a
    // minimum of 5,000 and cells summing to 4,000, the notice is shown and this row's amount is
    // emptied.
    const auto belowMinimum = [&](const ui::FlexGrid* caseGrid, int minimum, const char* which) {
      if (SumFeeGridAmounts(*caseGrid) >= minimum) return false;
      feeNotice(QStringLiteral("The total amount for '%1' must not be less than ").arg(QLatin1String(which)) +
                FormatThousands(minimum) + QLatin1Char('.'));
      grid->setTextMatrix(r, 2, QString());
      return true;
    };
    if (gridNumber == kFirstCaseRateDoctors && belowMinimum(flxCaseRate1Dr, FirstCaseRatePF, "Case Rate 1 Doctor"))
      return;
    if (gridNumber == kSecondCaseRateDoctors && belowMinimum(flxCaseRate2Dr, SecondCaseRatePF, "Case Rate 2 Doctor"))
      return;
  }
  // A "0" amount is stored as typed; any other amount is formatted.
  if (c == 2)
    grid->setTextMatrix(r, 2, box->text() == QLatin1String("0") ? box->text() : amountText(box->text()));
  else
    grid->setTextMatrix(r, c, box->text());
  // Unless gMultipleDxNurseCaseRate is set, a case-rate grid closes the box after each entry
  // instead of moving on.
  if (gridNumber != kOtherDoctors && !gMultipleDxNurseCaseRate) {
    box->hide();
    return;
  }
  if (c == 1) {
    PositionEntryBox(2, r, grid, box);
    grid->setCol(2);
    return;
  }
  // Finishing the amount on the last row adds a row; otherwise the box moves to the next row's
  // code.
  const bool added = r == grid->Rows() - 1;
  if (added) grid->setRows(grid->Rows() + 1);
  // Made current first: the grid scrolls to its current cell, which would
  // hide the box laid over it.
  grid->setCurrentCell(r + 1, 0);
  PositionEntryBox(0, r + 1, grid, box);
  box->setFocus();
  // Only a new row needs a cleared box; on an existing row PositionEntryBox has already loaded
  // that row's code.
  if (added) box->clear();
}

// Every counted fee row of the three grids holds a fee, however its cell
// was filled; the first that does not is shown and said, naming its
// doctor, and the click stores nothing.
bool frmHBPSCaseRate::FeeAmountsRefused() {
  // Checks the first case-rate grid, then the second, then the other doctors. Rows without a code
  // are skipped, but rows with code "0" are checked.
  for (int n : {kFirstCaseRateDoctors, kSecondCaseRateDoctors, kOtherDoctors}) {
    ui::FlexGrid* grid = FeeGrid(n);
    for (int r = 1; r < grid->Rows(); ++r) {
      if (grid->TextMatrix(r, 0).isEmpty()) continue;
      const QString doctor = grid->TextMatrix(r, 1).trimmed();
      const TypedNumber fee = ReadFeeAmount(grid->TextMatrix(r, 2), QStringLiteral("The amount for ") + doctor);
      if (fee.taken()) continue;
      // The refused cell becomes current and the grid takes focus before the notice appears.
      grid->setCurrentCell(r, 2);
      grid->setFocus();
      feeNotice(fee.refusal);
      return true;
    }
  }
  return false;
}
