/*
 * Lists the ward's discharge notices in a single-select tree and records which admission the nurse
 * chose. Form_Load resets the answer and calls LoadNotices, which reads the first page and fills
 * the list through AddNotices. While a full page of cleared notices comes back, LoadNotices hands
 * ListMoreNotices to ui::fillAsScrolled, which appends later pages starting from the key in last_.
 * AddNotices and the page readers share listed_ and last_: listed_ keeps a notice from appearing
 * twice, and last_ marks where the next page starts. Select, a double click and Enter all end in
 * cmdSelect_Click, which stores the admission number and sets valid_ before unloading; Close
 * stores nothing.
 */
#include "discharge/frmDischargeNotice.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include "discharge/DischargeText.h"
#include "discharge/modDischargeQueries.h"
#include "ui/ChosenRow.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/ScrollFill.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"

namespace {

// The columns are in the order the header labels are set, and kColumnTwips is indexed by the same
// values, so the two must keep the same length and order.
enum Column { kPatient, kRoom, kAdmission, kNurse, kNoticeTime };
// Cleared notices read at a time: a few screens of the list.
constexpr int kNoticePageRows = 100;
// The list's own widths, in twips; each column widens to show its heading
// and its longest text.
constexpr int kColumnTwips[] = {3000, 1440, 1440, 1440, 2100};

// Widens each column to its heading and its texts, never below its own width.
void fitColumns(QTreeWidget& list) {
  QHeaderView& header = *list.header();
  for (int col = 0; col < list.columnCount(); ++col) {
    list.resizeColumnToContents(col);
    // Each column is first sized to its contents and then takes the larger of that and its own
    // width. For example, a Patient column whose longest name needs 150 pixels keeps 150 when the
    // 3000-twip width converts to less, and otherwise takes the converted width.
    header.resizeSection(col, qMax(ui::twipsToPixels(kColumnTwips[col]), header.sectionSize(col)));
  }
}

}  // namespace

frmDischargeNotice::frmDischargeNotice(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmDischargeNotice"));
  setCaption(QStringLiteral("Discharge Notice"));
  lblTitle = ui::make<QLabel>(this, QStringLiteral("lblTitle"), QStringLiteral("Discharge Notice"));
  QFont heading = lblTitle->font();
  heading.setBold(true);
  heading.setPointSize(heading.pointSize() + 3);
  lblTitle->setFont(heading);
  lvwRequest = ui::make<QTreeWidget>(this, QStringLiteral("lvwRequest"));
  lvwRequest->setRootIsDecorated(false);
  lvwRequest->setSelectionMode(QAbstractItemView::SingleSelection);
  lvwRequest->setSelectionBehavior(QAbstractItemView::SelectRows);
  lblLegend = ui::make<QLabel>(this, QStringLiteral("lblLegend"), QStringLiteral("Legend:"));
  imgClear = ui::make<QLabel>(this, QStringLiteral("imgClear"));
  lblClear = ui::make<QLabel>(this, QStringLiteral("lblClear"), QStringLiteral("Cleared"));
  imgOpen = ui::make<QLabel>(this, QStringLiteral("imgOpen"));
  lblOpen = ui::make<QLabel>(this, QStringLiteral("lblOpen"), QStringLiteral("Not Cleared"));
  cmdSelect = ui::make<QPushButton>(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
  setDefaultButton(cmdSelect);
  setCancelButton(cmdClose);
  setKeyPreview(true);  // Enter on a line chooses it

  auto* layout = new QGridLayout(this);
  layout->addWidget(lblTitle, 0, 0, 1, 7);
  layout->addWidget(lvwRequest, 1, 0, 1, 7);
  layout->addWidget(lblLegend, 2, 0);
  layout->addWidget(imgClear, 2, 1);
  layout->addWidget(lblClear, 2, 2);
  layout->addWidget(imgOpen, 2, 3);
  layout->addWidget(lblOpen, 2, 4);
  layout->addWidget(cmdSelect, 2, 5);
  layout->addWidget(cmdClose, 2, 6);
  // Only the column of the Not Cleared label stretches, so extra width opens between the legend
  // and the buttons, which keeps Select and Close at the right edge.
  layout->setColumnStretch(4, 1);
  resize(760, 380);

  // A notice is known by its admission, nurse and time.
  chosen_ = std::make_unique<ui::ChosenRow>(*lvwRequest, QList<int>{kAdmission, kNurse, kNoticeTime},
                                            QList<QWidget*>{cmdSelect});
  // Select is enabled only while the list has a current line.
  connect(lvwRequest, &QTreeWidget::currentItemChanged, cmdSelect,
          [this](QTreeWidgetItem* current) { cmdSelect->setEnabled(current != nullptr); });
  ui::connectGuarded(cmdSelect, &QPushButton::clicked, this, &frmDischargeNotice::cmdSelect_Click);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmDischargeNotice::cmdClose_Click);
  // A double click goes to the same handler as Select, so both record the admission in the same
  // way.
  ui::connectGuarded(lvwRequest, &QTreeWidget::itemDoubleClicked, this, &frmDischargeNotice::cmdSelect_Click);
}

void frmDischargeNotice::Form_Load() {
  // The answer is reset before loading, so a window shown again answers no notice unless Select is
  // pressed this time.
  idNum_.clear();
  valid_ = false;
  ui::guarded([this] { LoadNotices(); });
  // The keys start on the first notice: Down moves along, Enter chooses.
  if (QTreeWidgetItem* first = lvwRequest->topLevelItem(0)) lvwRequest->setCurrentItem(first);
  lvwRequest->setFocus();
}

void frmDischargeNotice::LoadNotices() {
  // The page is read before the list is cleared, so a failed read throws while the old lines are
  // still in place.
  const db::Recordset rs = LoadDischargeNotices(kNoticePageRows, std::nullopt);
  // The guard lives until the method returns, which spans the clear, the refill and the first fill
  // that fillAsScrolled may start.
  const ui::ChosenRow::Reload keep(*chosen_);
  lvwRequest->clear();
  // listed_ must be emptied along with the list; otherwise every notice read again would be
  // skipped as already shown.
  listed_.clear();
  // Setting the labels also sets the column count to five, and both fitColumns and the width loop
  // below read that count.
  lvwRequest->setHeaderLabels({QStringLiteral("Patient"), QStringLiteral("Room"), QStringLiteral("Adm. #"),
                               QStringLiteral("Discharge Nurse"), QStringLiteral("Notice Time")});
  // Only cleared rows count toward a page. With 100 cleared rows back there may be more, but with
  // 60 the last cleared notice has been read; open notices do not change the count.
  const bool more = AddNotices(rs) == kNoticePageRows;
  imgClear->setPixmap(NoticeIcon(true, *style()).pixmap(16, 16));
  imgOpen->setPixmap(NoticeIcon(false, *style()).pixmap(16, 16));
  fitColumns(*lvwRequest);
  // Room for every column: the window widens as far as the screen allows.
  int columns = 2 * lvwRequest->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int col = 0; col < lvwRequest->columnCount(); ++col) columns += lvwRequest->header()->sectionSize(col);
  const QMargins margins = layout()->contentsMargins();
  // The width is capped at the widest client area the screen allows, less the layout's side
  // margins, so a very wide list scrolls instead of pushing the window off screen.
  lvwRequest->setMinimumWidth(qMin(columns, ui::largestClientSize(this).width() - margins.left() - margins.right()));
  if (more) ui::fillAsScrolled(*lvwRequest, [this] { return ListMoreNotices(); });
}

int frmDischargeNotice::AddNotices(const db::Recordset& rs) {
  const QIcon open = NoticeIcon(false, *style());
  const QIcon clear = NoticeIcon(true, *style());
  int clearedRows = 0;
  for (const db::Row r : rs) {
    if (!r["ClearDate"].isNull()) {
      ++clearedRows;
      // last_ is overwritten by each cleared row, so after the loop it holds the last cleared
      // notice read, which is the key for the next page.
      last_ = {r["Noticedate"], r["NoticeID"].toInt()};
    }
    // A notice listed open and cleared since comes again among the cleared
    // ones: it stays where it was first listed.
    if (listed_.contains(r["NoticeID"].toInt())) continue;
    listed_.insert(r["NoticeID"].toInt());
    auto* item = new QTreeWidgetItem(lvwRequest);
    item->setText(kPatient, r["Patientname"].toString());
    item->setText(kRoom, r["RoomID"].toString());
    item->setText(kAdmission, r["IdNum"].toString());
    item->setText(kNurse, r["dischargenurse"].toString());
    item->setText(kNoticeTime, GeneralDate(r["Noticedate"]));
    // The cleared icon needs a ClearDate that is non-null and holds non-blank text; the UserRole
    // data holds "clear" or "open" to match the icon.
    const bool cleared = !r["ClearDate"].isNull() && !r["ClearDate"].toString().trimmed().isEmpty();
    item->setIcon(kPatient, cleared ? clear : open);
    item->setData(kPatient, Qt::UserRole, cleared ? QStringLiteral("clear") : QStringLiteral("open"));
  }
  return clearedRows;
}

bool frmDischargeNotice::ListMoreNotices() {
  const ui::ChosenRow::Reload keep(*chosen_);
  // The page is read from last_ rather than from the start, and AddNotices moves last_ on for the
  // next call.
  const int cleared = AddNotices(LoadDischargeNotices(kNoticePageRows, last_));
  fitColumns(*lvwRequest);
  // Returning false ends the scroll fill; 100 cleared rows ask for another page.
  return cleared == kNoticePageRows;
}

void frmDischargeNotice::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  // Only Enter or Return on the list is handled here; every other key and every other control
  // passes through untouched.
  if (control != lvwRequest || (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)) return;
  // Zeroing the code consumes the key so it goes no further.
  keyCode = 0;
  // The line the keyboard is on is the one chosen, as a double click chooses
  // the line under the pointer.
  if (QTreeWidgetItem* item = lvwRequest->currentItem()) item->setSelected(true);
  ui::guarded([this] { cmdSelect_Click(); });
}

void frmDischargeNotice::cmdSelect_Click() {
  QTreeWidgetItem* item = lvwRequest->currentItem();
  // Nothing happens unless there is a current line that is also selected, so a current line that
  // is not selected is not chosen.
  if (!item || !item->isSelected()) return;
  // The admission number as shown in the Adm. # column becomes the answer.
  idNum_ = item->text(kAdmission);
  valid_ = true;
  Unload();
}

void frmDischargeNotice::cmdClose_Click() {
  // Close answers no notice, even if a line was chosen earlier in the same showing.
  idNum_.clear();
  valid_ = false;
  Unload();
}
