/*
 * Shows the admission packages of kind 5 and their items, lets the nurse leave items out, and
 * copies the accepted package into two grids set by the caller. Clicking a package, or pressing
 * Enter on it, loads its items. Each item carries a flag in kFlag ("1" included, "2" left out)
 * that ShowTick mirrors as a mark, and clicking an item toggles its flag. Accept checks the
 * package against the charges already in SourceGrid and the mixing parameters. CopyItem then sends
 * included items to SourceGrid as charge lines and left-out items to PackageGrid. Accept does
 * nothing unless both grids are set and a package has been chosen.
 */
#include "charges/frmListPackage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "charges/ChargeEntryGrid.h"
#include "charges/ChargeGlobals.h"
#include "charges/modChargeQueries.h"
#include "charges/modPricingLookups.h"
#include "core/Format.h"
#include "core/SettingsGlobals.h"
#include "core/clsParameters.h"
#include "core/modSettings.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace {

using C = ChargeEntry;

// The ward's admission packages.
constexpr int kPackageKind = 5;
// The column widths in LoadPackageItems list exactly this many entries.
constexpr int kItemColumns = 11;
// Red marks the chosen package row and each item left out by a click.
const QColor kRed(255, 0, 0);

QString trimmedCell(const ui::FlexGrid& grid, int row, int col) {
  return grid.TextMatrix(row, col).trimmed();
}

// The row an accepted line goes into: row 1 while it is blank, else a new
// last row.
int rowFor(ui::FlexGrid& grid) {
  // Row 1 counts as blank by its column 1. For example, a grid of 2 rows with row 1 empty gets row
  // 1, while one whose row 1 holds a line grows to 3 rows and gets row 2.
  if (trimmedCell(grid, 1, 1).isEmpty()) return 1;
  grid.setRows(grid.Rows() + 1);
  return grid.Rows() - 1;
}

}  // namespace

QString frmListPackage::IncludedMark() {
  return QString(QChar(0x2714));  // heavy check mark
}

QString frmListPackage::LeftOutMark() {
  return QString(QChar(0x2718));  // heavy ballot x
}

frmListPackage::frmListPackage(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmListPackage"));
  setCaption(QStringLiteral("LIST OF PACKAGES"));
  lblPSI = ui::make<QLabel>(this, QStringLiteral("lblPSI"), QStringLiteral("NURSERY/TAVO PACKAGE"));
  QFont title = lblPSI->font();
  title.setBold(true);
  title.setPointSize(title.pointSize() + 3);
  lblPSI->setFont(title);
  imgLegend = ui::make<QToolButton>(this, QStringLiteral("imgLegend"));
  imgLegend->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  imgLegend->setFocusPolicy(Qt::NoFocus);  // Close is the keyboard's way out
  lblInfo[0] = ui::makeElement<QLabel>(this, QStringLiteral("lblInfo"), 0, QStringLiteral("LIST OF PACKAGES"));
  lblInfo[1] = ui::makeElement<QLabel>(this, QStringLiteral("lblInfo"), 1);
  lblInfo[2] = ui::makeElement<QLabel>(this, QStringLiteral("lblInfo"), 2);
  lblMessage = ui::make<QLabel>(
      this, QStringLiteral("lblMessage"),
      QStringLiteral(
          "LEGEND:  %1 Selected Item   %2 Un-used Item\nGuideline:\nClick on the List of Packages to view the "
          "details.")
          .arg(IncludedMark(), LeftOutMark()));
  mshflexPackage = ui::make<ui::FlexGrid>(this, QStringLiteral("mshflexPackage"));
  mshflexPackage->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshflexPackage->setTabKeyNavigation(false);  // Tab goes on to the items
  mshflexPackageItems = ui::make<ui::FlexGrid>(this, QStringLiteral("mshflexPackageItems"));
  mshflexPackageItems->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshflexPackageItems->setTabKeyNavigation(false);
  cmdOption[0] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), 0, QStringLiteral("&Close"));
  cmdOption[1] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), 1, QStringLiteral("&Accept "));
  // Accept stays disabled until a package is chosen.
  cmdOption[1]->setEnabled(false);
  setCancelButton(cmdOption[0]);

  auto* header = new QHBoxLayout;
  header->addWidget(lblPSI, 1);
  header->addWidget(imgLegend);
  auto* packages = new QVBoxLayout;
  packages->addWidget(lblInfo[0]);
  packages->addWidget(mshflexPackage, 1);
  auto* items = new QVBoxLayout;
  items->addWidget(lblInfo[1]);
  items->addWidget(mshflexPackageItems, 1);
  items->addWidget(lblInfo[2]);
  auto* lists = new QHBoxLayout;
  lists->addLayout(packages, 2);
  lists->addLayout(items, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblMessage, 1);
  buttons->addWidget(cmdOption[1], 0, Qt::AlignBottom);
  buttons->addWidget(cmdOption[0], 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);
  resize(900, 480);
  setTabOrder(mshflexPackage, mshflexPackageItems);
  setTabOrder(mshflexPackageItems, cmdOption[1]);
  setTabOrder(cmdOption[1], cmdOption[0]);

  // A package is chosen, or an item ticked, by a click, or by Enter on the
  // row the keyboard is on.
  ui::connectGuarded(mshflexPackage, &ui::FlexGrid::Click, this, &frmListPackage::mshflexPackage_Click);
  // A chosen row is handled the same way as a click.
  ui::connectGuarded(mshflexPackage, &ui::FlexGrid::RowChosen, this, &frmListPackage::mshflexPackage_Click);
  ui::connectGuarded(mshflexPackage, &ui::FlexGrid::KeyPress, this, [this](int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    mshflexPackage_Click();
  });
  ui::connectGuarded(mshflexPackageItems, &ui::FlexGrid::Click, this, &frmListPackage::mshflexPackageItems_Click);
  ui::connectGuarded(mshflexPackageItems, &ui::FlexGrid::KeyPress, this, [this](int& keyAscii) {
    // Enter or Space toggles the current item.
    if (keyAscii != 13 && keyAscii != ' ') return;
    keyAscii = 0;
    mshflexPackageItems_Click();
  });
  for (int i = 0; i < 2; ++i)
    ui::connectGuarded(cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
  ui::connectGuarded(imgLegend, &QToolButton::clicked, this, [this] { Unload(); });
}

void frmListPackage::Form_Load() {
  ui::guarded([this] {
    lblInfo[1]->clear();
    lblInfo[2]->clear();
    LoadPackages();
    LoadSettings();
  });
}

void frmListPackage::LoadPackages() {
  mshflexPackage->Clear();
  mshflexPackage->setRows(2);
  mshflexPackage->setCols(4);
  const db::Recordset rs = GetAdmissionPackages(kPackageKind);
  mshflexPackage->setEnabled(!rs.empty());
  if (!rs.empty()) mshflexPackage->bindRecordset(rs);
  // Columns 0 and 3 are hidden; column 3 holds the gross amount shown under the items.
  const int widths[] = {0, 500, 2500, 0};
  for (int c = 0; c < 4 && c < mshflexPackage->Cols(); ++c) mshflexPackage->setColWidth(c, widths[c]);
  mshflexPackage->setTextMatrix(0, 1, QStringLiteral("Code"));
  mshflexPackage->setTextMatrix(0, 2, QStringLiteral("Description"));
  mshflexPackage->fitColumns(1, 2);
  // With no package chosen, Accept returns at once.
  packageRow_ = -1;
}

void frmListPackage::mshflexPackage_Click() {
  const int row = mshflexPackage->Row();
  if (!mshflexPackage->isEnabled() || row < 1 || row >= mshflexPackage->Rows()) return;
  lblInfo[1]->clear();
  lblInfo[2]->clear();
  // Accept is enabled here, and LoadPackageItems then decides it again from the items.
  cmdOption[1]->setEnabled(true);
  const QString code = trimmedCell(*mshflexPackage, row, 1);
  // Only a click or Enter records the package, so moving through rows without choosing leaves
  // Accept's package unchanged.
  packageRow_ = row;
  LoadPackageItems(code);
  lblInfo[1]->setText(mshflexPackage->TextMatrix(row, 2) + QStringLiteral("(") + mshflexPackage->TextMatrix(row, 1) +
                      QStringLiteral(")"));
  lblInfo[2]->setText(QStringLiteral("Gross: ") + trimmedCell(*mshflexPackage, row, 3));
  const QColor text = palette().color(QPalette::Text);
  // The chosen row turns red and every other row takes the normal text colour; column 0 is
  // skipped.
  for (int r = 1; r < mshflexPackage->Rows(); ++r)
    for (int c = 1; c < mshflexPackage->Cols(); ++c) mshflexPackage->setCellForeColor(r, c, r == row ? kRed : text);
}

void frmListPackage::LoadPackageItems(const QString& packageCode) {
  ui::FlexGrid& items = *mshflexPackageItems;
  items.Clear();
  items.setRows(2);
  items.setCols(kItemColumns);
  // The incomplete state is reset for each package loaded.
  incomplete_ = false;
  const db::Recordset rs = GetAdmissionPackageItems(packageCode, kPackageKind);
  items.setEnabled(!rs.empty());
  // A package without items cannot be accepted.
  cmdOption[1]->setEnabled(!rs.empty());
  if (!rs.empty()) items.bindRecordset(rs);
  const clsParameters& p = Parameters();
  const int widths[] = {
      0, p.NoPackageItemExclude() ? 0 : 350, 600, 800, 3500, 400, p.HidePackageItemPrice() ? 0 : 800, 0, 0, 0, 0};
  for (int c = 0; c < kItemColumns && c < items.Cols(); ++c) items.setColWidth(c, widths[c]);
  // Only nine headings exist for eleven columns; the loop stops at whichever of the two is
  // shorter.
  const char* headers[] = {"", "", "Code", "Revenue", "Description", "Qty", "Amt", "Location", ""};
  for (int c = 0; c < int(std::size(headers)) && c < items.Cols(); ++c)
    items.setTextMatrix(0, c, QLatin1String(headers[c]));
  if (rs.empty()) return;
  for (int r = 1; r < items.Rows(); ++r) {
    // With gAllowZeroOnHand set, each item short of stock is flagged "2" on load, and under
    // DontAllowINCPackage the whole package then counts as incomplete.
    if (gAllowZeroOnHand && NoStockFor(r)) {
      items.setTextMatrix(r, kFlag, QStringLiteral("2"));
      if (p.DontAllowINCPackage()) incomplete_ = true;
    }
    ShowTick(r);
  }
  items.fitColumns();
  // An incomplete package keeps Accept disabled, overriding the item test above.
  if (p.DontAllowINCPackage()) cmdOption[1]->setEnabled(!incomplete_);
}

// The package quantity above the stock at the item's revenue's location:
// said, and the item is to be left out. Items of a revenue without a
// location are not tested.
bool frmListPackage::NoStockFor(int row) {
  const ui::FlexGrid& items = *mshflexPackageItems;
  // The stock is then read at gRevenueLocation, right after GetRevenueLocation returns true.
  if (!GetRevenueLocation(trimmedCell(items, row, kRevenue))) return false;
  const qint64 onHand = GetOnHand(gRevenueLocation, trimmedCell(items, row, kCode));
  // For example, quantity 3 with 3 on hand passes; with 2 on hand the item is reported and true is
  // returned.
  if (LeadingNumber(items.TextMatrix(row, kQty)) <= double(onHand)) return false;
  ui::MessageBox::critical(QStringLiteral("There is no stock left for ") + items.TextMatrix(row, kDescription) +
                           QStringLiteral(". The item will not be included in the request."));
  return true;
}

void frmListPackage::ShowTick(int row) {
  ui::FlexGrid& items = *mshflexPackageItems;
  const QString flag = trimmedCell(items, row, kFlag);
  // Any flag other than "1" or "2" clears the tick cell.
  items.setTextMatrix(row, kTick,
                      flag == QLatin1String("1")   ? IncludedMark()
                      : flag == QLatin1String("2") ? LeftOutMark()
                                                   : QString());
}

// Each step stands alone: a failing one does not keep the others from
// being done, as the nurse clicks on.
void frmListPackage::mshflexPackageItems_Click() {
  ui::FlexGrid& items = *mshflexPackageItems;
  const int row = items.Row();
  // When items may not be excluded, clicks never change a flag.
  if (Parameters().NoPackageItemExclude() || !items.isEnabled() || row < 1 || row >= items.Rows()) return;
  bool noStock = false;
  // If the stock test fails, noStock stays false and the toggle goes on.
  if (gAllowZeroOnHand) ui::guarded([&] { noStock = NoStockFor(row); });
  if (trimmedCell(items, row, kCode).isEmpty()) {
    ui::MessageBox::information(QStringLiteral("No Items To Select."));
    return;
  }
  // A "1" becomes "2" and anything else becomes "1", except that an item short of stock is always
  // set to "2".
  const bool included = !noStock && trimmedCell(items, row, kFlag) != QLatin1String("1");
  items.setTextMatrix(row, kFlag, included ? QStringLiteral("1") : QStringLiteral("2"));
  ShowTick(row);
  const QColor color = included ? palette().color(QPalette::Text) : kRed;
  for (int c = 1; c < items.Cols(); ++c) items.setCellForeColor(row, c, color);
}

void frmListPackage::cmdOption_Click(int index) {
  if (index == 0) Unload();
  if (index == 1) Accept();
}

void frmListPackage::Accept() {
  ui::FlexGrid& items = *mshflexPackageItems;
  // packageRow_ below 1 means no package has been chosen since loading.
  if (!SourceGrid || !PackageGrid || packageRow_ < 1) return;
  bool anyIncluded = false;
  // Any flag other than "2" counts here, so the package is refused only when every row is "2".
  for (int r = 1; r < items.Rows(); ++r)
    if (trimmedCell(items, r, kFlag) != QLatin1String("2")) anyIncluded = true;
  if (!anyIncluded) {
    ui::MessageBox::critical(QStringLiteral("Please select package items."));
    return;
  }
  const bool dontMix = Parameters().DontMixPackages();
  const ui::FlexGrid& source = *SourceGrid;
  // Only row 1 is examined: a department without a package code there means the charges already
  // hold non-package lines.
  if (dontMix && !trimmedCell(source, 1, C::DeptCode).isEmpty() && trimmedCell(source, 1, C::PackageCode).isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please don't mix non-package and package items."));
    return;
  }
  const QString packageCode = trimmedCell(*mshflexPackage, packageRow_, 1);
  // This duplicate test applies whether or not mixing is allowed.
  for (int r = 1; r < source.Rows(); ++r)
    if (trimmedCell(source, r, C::PackageCode) == packageCode) {
      ui::MessageBox::information(QStringLiteral("Package was previously added to the list of charges."));
      return;
    }
  // With mixing off, any package already in the charges refuses a second one.
  if (dontMix && !trimmedCell(source, 1, C::PackageCode).isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please don't mix two or more packages in a single chargeslip."));
    return;
  }
  // An included item without a quantity has no unit price: the package is
  // refused before anything is copied.
  for (int r = 1; r < items.Rows(); ++r)
    if (trimmedCell(items, r, kFlag) == QLatin1String("1") && LeadingNumber(items.TextMatrix(r, kQty)) == 0) {
      ui::MessageBox::information(QStringLiteral("The package item ") + trimmedCell(items, r, kDescription) +
                                  QStringLiteral(" has no quantity: the package cannot be added."));
      return;
    }
  // Every row is passed on; CopyItem skips rows whose flag is neither "1" nor "2".
  for (int r = 1; r < items.Rows(); ++r) CopyItem(r, packageCode);
  Unload();
}

void frmListPackage::CopyItem(int row, const QString& packageCode) {
  const ui::FlexGrid& items = *mshflexPackageItems;
  const QString flag = trimmedCell(items, row, kFlag);
  if (flag != QLatin1String("1") && flag != QLatin1String("2")) return;
  const double quantity = LeadingNumber(items.TextMatrix(row, kQty));
  // The unit price is amount divided by quantity; for example, amount 300 and quantity 3 give 100,
  // passed through ShortNumber.
  const QString unitPrice =
      quantity == 0 ? QString() : ShortNumber(LeadingNumber(items.TextMatrix(row, kAmount)) / quantity);
  const auto item = [&](int col) { return trimmedCell(items, row, col); };
  if (flag == QLatin1String("1")) {
    ui::FlexGrid& g = *SourceGrid;
    const int r = rowFor(g);
    // The row number is the row count less one after rowFor, with a leading space: " 1" for row 1
    // of a two-row grid, " 3" once it has four rows.
    g.setTextMatrix(r, C::RowNo, QStringLiteral(" ") + QString::number(g.Rows() - 1));
    g.setTextMatrix(r, C::DeptCode, item(kRevenue));
    g.setTextMatrix(r, C::ItemCode, item(kCode));
    g.setTextMatrix(r, C::ItemDescription, item(kDescription));
    g.setTextMatrix(r, C::Quantity, item(kQty));
    g.setTextMatrix(r, C::UnitPrice, unitPrice);
    g.setTextMatrix(r, C::Amount, item(kAmount));
    g.setTextMatrix(r, C::LocationID, item(kLocation));
    // These charge cells are cleared so that a row taken because column 1 was blank carries no
    // earlier values.
    for (int c :
         {C::ARCode, C::MinUnitPrice, C::PSIFlagOrApprover, C::PSIInitialReading, C::PSILastReading, C::PSITankNo})
      g.setTextMatrix(r, c, QString());
    // The package unit price is the same figure as the unit price.
    g.setTextMatrix(r, C::PackageUnitPrice, unitPrice);
    g.setTextMatrix(r, C::PackageCode, packageCode);
    // The dosage is copied only when the items grid has a column at kDosage.
    if (items.Cols() > kDosage) g.setTextMatrix(r, C::DosageID, item(kDosage));
    return;
  }
  // Left-out items fill columns 1 to 7 of PackageGrid; column 0 is never written here.
  ui::FlexGrid& g = *PackageGrid;
  const int r = rowFor(g);
  const QString values[] = {item(kCode), item(kRevenue),  item(kDescription), item(kQty),
                            unitPrice,   item(kLocation), packageCode};
  for (int c = 0; c < 7; ++c) g.setTextMatrix(r, c + 1, values[c]);
}
