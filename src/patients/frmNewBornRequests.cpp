/*
 * Lists the ward's newborn admission requests, colours each row by its status, lets the nurse sort
 * by clicking a heading and revokes a request still pending. LoadRequestList clears the list, adds
 * the first recordset through AddRequests and, for a paged mode that returned a full page, gives
 * ui::fillAsScrolled a callback that reads the next page after pageEnd_. The sort state of each
 * column is kept in the header item's UserRole data as "up", "down" or empty, and ImgSorted
 * supplies the matching arrow icons. The sort code counts columns from 1, while Qt counts them
 * from 0. Revoke checks the selected row's status, asks for user validation and a confirmation,
 * then marks the request and writes its station-log row in one transaction before it searches
 * again.
 */
#include "patients/frmNewBornRequests.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modCoreQueries.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "patients/modNewborn.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/ListViewSort.h"
#include "ui/MessageBox.h"
#include "ui/ScrollFill.h"

namespace {

// Status colours: "R" is red (revoked), "Y" is blue (admitted) and anything else is black
// (pending). The legend swatches use the same three values.
const QColor kRevoked(0xFF, 0x00, 0x00);
const QColor kAdmitted(0x00, 0x00, 0xC0);
const QColor kPending(0x00, 0x00, 0x00);
const QString kTitle = QStringLiteral("Notification.");

// List columns, counted from 1 as the sort takes them.
constexpr int kDateColumn = 2;
// Both are 1-based, so subtract 1 before reading a cell: the status is in cell 6 and the hidden
// IDNum in cell 7.
constexpr int kStatusColumn = 7;
constexpr int kIdColumn = 8;

// Any status other than "R" or "Y" is drawn as pending, including an empty one.
QColor StatusColor(const QString& status) {
  if (status == QLatin1String("R")) return kRevoked;
  if (status == QLatin1String("Y")) return kAdmitted;
  return kPending;
}

// A 16 x 16 arrow for the header of the sorted column.
QIcon Arrow(bool up) {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x40, 0x40, 0x40));
  // The up triangle has its base at y=11 and its tip at y=4. The down triangle is its mirror
  // image, with the base at y=5 and the tip at y=12.
  const QPolygon triangle = up ? QPolygon({QPoint(3, 11), QPoint(13, 11), QPoint(8, 4)})
                               : QPolygon({QPoint(3, 5), QPoint(13, 5), QPoint(8, 12)});
  painter.drawPolygon(triangle);
  return QIcon(picture);
}

// The 14 x 14 label shows the colour only because autoFillBackground makes it paint its palette's
// Window role.
QLabel* Swatch(QWidget* parent, const QString& name, const QColor& color) {
  auto* swatch = ui::make<QLabel>(parent, name);
  swatch->setFixedSize(14, 14);
  swatch->setAutoFillBackground(true);
  QPalette p = swatch->palette();
  p.setColor(QPalette::Window, color);
  swatch->setPalette(p);
  return swatch;
}

}  // namespace

frmNewBornRequests::frmNewBornRequests(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmNewBornRequests"));
  setCaption(QStringLiteral("New Born Admission Requests"));
  setKeyPreview(true);
  // These keys match the marks SetSortMark stores. An empty mark finds no key, so QHash::value
  // returns a null icon, which removes the arrow from that heading.
  ImgSorted.insert(QStringLiteral("up"), Arrow(true));
  ImgSorted.insert(QStringLiteral("down"), Arrow(false));

  Label1 = ui::make<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Enter search key:"));
  txtSearch = ui::make<QLineEdit>(this, QStringLiteral("txtSearch"));
  Option1 = ui::make<QRadioButton>(this, QStringLiteral("Option1"), QStringLiteral("New Born Name"));
  Option2 = ui::make<QRadioButton>(this, QStringLiteral("Option2"), QStringLiteral("Mother Name"));
  Option1->setChecked(true);
  cmdSearch = ui::make<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
  auto* fraAdvance = ui::make<QGroupBox>(this, QStringLiteral("fraAdvance"), QStringLiteral("Advance Search Options"));
  Command1 = ui::make<QPushButton>(fraAdvance, QStringLiteral("Command1"), QStringLiteral("Today"));
  Command2 = ui::make<QPushButton>(fraAdvance, QStringLiteral("Command2"), QStringLiteral("Yesterday"));
  dtDate = ui::make<QDateEdit>(fraAdvance, QStringLiteral("dtDate"));
  dtDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
  dtDate->setCalendarPopup(true);
  cmdSearchBydate =
      ui::make<QPushButton>(fraAdvance, QStringLiteral("cmdSearchBydate"), QStringLiteral("Search by Date"));
  lblSortHint = ui::make<QLabel>(this, QStringLiteral("lblSortHint"),
                                 QStringLiteral("Click on column header to sort by selected column"));
  lvwAdmRequests = ui::make<QTreeWidget>(this, QStringLiteral("lvwAdmRequests"));
  lvwAdmRequests->setRootIsDecorated(false);
  lvwAdmRequests->setUniformRowHeights(true);
  lvwAdmRequests->setSortingEnabled(false);
  lvwAdmRequests->setHeaderLabels({QStringLiteral("New Born"), QStringLiteral("Birthdate/Admission Date"),
                                   QStringLiteral("Mother"), QStringLiteral("Father"), QStringLiteral("Sex"),
                                   QStringLiteral("Weight"), QStringLiteral("Status"), QStringLiteral("IDNum")});
  lvwAdmRequests->header()->setSectionsClickable(true);
  lvwAdmRequests->header()->setIconSize(QSize(16, 16));
  // Widths for the seven shown columns only. The eighth column, IDNum, is hidden just below and
  // still holds the id that revoke reads.
  const int widths[] = {220, 170, 200, 160, 40, 80, 50};
  for (int c = 0; c < int(std::size(widths)); ++c) lvwAdmRequests->setColumnWidth(c, widths[c]);
  lvwAdmRequests->setColumnHidden(kIdColumn - 1, true);
  // Run before any row exists, so every heading, plus room for a sort arrow, fits from the start.
  WidenColumnsToTexts();  // the headings, before any row
  cmdRevoke = ui::make<QPushButton>(this, QStringLiteral("cmdRevoke"), QStringLiteral("Revoke"));
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
  cmdPrintAll =
      ui::make<QPushButton>(this, QStringLiteral("cmdPrintAll"), QStringLiteral("   Print Report      (All Requests)"));
  cmdPrintAll->setVisible(false);

  auto* search = new QHBoxLayout;
  search->addWidget(Label1);
  search->addWidget(txtSearch, 1);
  search->addWidget(Option1);
  search->addWidget(Option2);
  search->addWidget(cmdSearch);
  auto* advance = new QHBoxLayout(fraAdvance);
  advance->addWidget(Command1);
  advance->addWidget(Command2);
  advance->addStretch();
  advance->addWidget(dtDate);
  advance->addWidget(cmdSearchBydate);
  auto* legend = new QHBoxLayout;
  legend->addWidget(Swatch(this, QStringLiteral("shpPending"), kPending));
  legend->addWidget(ui::make<QLabel>(this, QStringLiteral("lblPending"), QStringLiteral("Pending")));
  legend->addWidget(Swatch(this, QStringLiteral("shpRevoked"), kRevoked));
  legend->addWidget(ui::make<QLabel>(this, QStringLiteral("lblRevoked"), QStringLiteral("Revoked")));
  legend->addWidget(Swatch(this, QStringLiteral("shpAdmitted"), kAdmitted));
  legend->addWidget(ui::make<QLabel>(this, QStringLiteral("lblAdmitted"), QStringLiteral("Admitted")));
  legend->addStretch();
  legend->addWidget(cmdPrintAll);
  legend->addWidget(cmdRevoke);
  legend->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(search);
  layout->addWidget(fraAdvance);
  layout->addWidget(lblSortHint);
  layout->addWidget(lvwAdmRequests, 1);
  layout->addLayout(legend);
  resize(1000, 520);

  connect(cmdSearch, &QPushButton::clicked, this, &frmNewBornRequests::cmdSearch_Click);
  // Today and Yesterday send an empty key; the mode alone chooses the rows.
  connect(Command1, &QPushButton::clicked, this, [this] { LoadRequestList(QString(), NewbornRequestList::kToday); });
  connect(Command2, &QPushButton::clicked, this,
          [this] { LoadRequestList(QString(), NewbornRequestList::kYesterday); });
  connect(cmdSearchBydate, &QPushButton::clicked, this, [this] {
    // The picked date is sent as yyyy-MM-dd text, whatever the MM/dd/yyyy display format.
    LoadRequestList(dtDate->date().toString(QStringLiteral("yyyy-MM-dd")), NewbornRequestList::kByDate);
  });
  // sectionClicked gives a 0-based section, and the +1 turns it into the 1-based column the sort
  // methods take.
  ui::connectGuarded(lvwAdmRequests->header(), &QHeaderView::sectionClicked, this,
                     [this](int section) { lvwAdmRequests_ColumnClick(section + 1); });
  ui::connectGuarded(cmdRevoke, &QPushButton::clicked, this, &frmNewBornRequests::cmdRevoke_Click);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmNewBornRequests::Unload);
  // Enter in the search box searches (Form_KeyDown), and so does Enter on
  // the search options; Esc closes.
  setDefaultButton(cmdSearch);
  setCancelButton(cmdClose);
}

void frmNewBornRequests::Form_Load() {
  ui::guarded([&] {
    GetServerDateTime();
    // The date picker opens at the date of gServerTime, read just after GetServerDateTime, not at
    // the workstation's own clock.
    dtDate->setDate(gServerTime.date());
  });
}

void frmNewBornRequests::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  // Only Enter keys are handled. Setting keyCode to 0 marks the key as used here, so the search
  // runs once from this handler.
  if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) return;
  if (control == txtSearch) {
    keyCode = 0;
    cmdSearch_Click();
  } else if (control == dtDate) {
    keyCode = 0;  // a date picked is searched by that date
    cmdSearchBydate->click();
  }
}

void frmNewBornRequests::Form_KeyPress(QWidget* control, int& keyAscii) {
  // The search box refuses apostrophes as they are typed.
  if (control == txtSearch) ui::swallowApostrophe(keyAscii);
}

void frmNewBornRequests::LoadRequestList(const QString& key, NewbornRequestList mode) {
  try {
    // The list is cleared first, so a search that finds nothing or fails early leaves it empty
    // rather than showing the previous results.
    lvwAdmRequests->clear();
    const db::Recordset rs = GetNewbornRequests(mode, key);
    if (rs.empty()) {
      ui::MessageBox::show(QStringLiteral("No record found based on key entered."), ui::Buttons::OKOnly,
                           ui::Icon::Information, kTitle);
      return;
    }
    AddRequests(rs);
    WidenColumnsToTexts();
    // A short name key finds most requests ever made: the rest come as
    // the nurse scrolls.
    if (IsNewbornRequestListPaged(mode, key) && rs.RecordCount() == kNewbornRequestPage)
      ui::fillAsScrolled(*lvwAdmRequests, [this, mode, key] {
        // pageEnd_ holds the IDNum of the last row AddRequests added, so each page continues after
        // it. The callback returns true only for a full page, so scrolling keeps loading. When the
        // total is an exact multiple of kNewbornRequestPage, one more read returns an empty page
        // and ends the loading.
        const db::Recordset page = GetNewbornRequestPage(mode, key, pageEnd_);
        AddRequests(page);
        WidenColumnsToTexts();
        return page.RecordCount() == kNewbornRequestPage;
      });
  } catch (const std::exception& e) {
    // Rows added before the exception stay in the list and are widened like any others.
    WidenColumnsToTexts();  // the rows filled before the error
    ShowError(e);
  }
}

void frmNewBornRequests::AddRequests(const db::Recordset& rs) {
  for (const db::Row r : rs) {
    // Overwritten for every row, so after the loop it holds the last row's IDNum, the point the
    // next page starts from.
    pageEnd_ = r["IDNum"].toString();
    const QString status = r["Status"].toString();
    // A request without a birth date still shows, with that cell empty.
    const QStringList cells = {r["LastName"].toString() + QStringLiteral(", ") + r["Firstname"].toString() +
                                   QStringLiteral(" ") + r["MiddleName"].toString(),
                               FormatDateTime(r["AdmissionDateTime"].toDateTime()),
                               r["NameOfMother"].toString(),
                               r["NameOfFather"].toString(),
                               r["Gender"].toString(),
                               r["Weight"].toString() + QStringLiteral(" ") + r["WeightUnit"].toString(),
                               status,
                               r["IDNum"].toString()};
    auto* item = new QTreeWidgetItem(lvwAdmRequests, cells);
    const QBrush color(StatusColor(status));
    // The whole row, every cell including the hidden id, takes its status colour.
    for (int c = 0; c < cells.size(); ++c) item->setForeground(c, color);
  }
}

// Every shown column at least as wide as its heading, with room for the
// sort mark, and as its widest text; the list scrolls when they are wider
// than the window.
void frmNewBornRequests::WidenColumnsToTexts() {
  QHeaderView* header = lvwAdmRequests->header();
  // Room for the sort arrow: the 16 px icon width plus 6, so 22 px.
  const int mark = header->iconSize().width() + 6;
  for (int c = 0; c < lvwAdmRequests->columnCount(); ++c) {
    if (lvwAdmRequests->isColumnHidden(c)) continue;
    // Heading width = text advance + arrow room + two header margins + 8. For example, an 80 px
    // heading with a 4 px margin needs 80 + 22 + 8 + 8 = 118 px.
    const int heading = header->fontMetrics().horizontalAdvance(lvwAdmRequests->headerItem()->text(c)) + mark +
                        2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
    // The cast reaches the public QAbstractItemView declaration; the call still dispatches to the
    // tree view's override.
    const int widest = static_cast<const QAbstractItemView*>(lvwAdmRequests)->sizeHintForColumn(c);
    const int needed = qMax(heading, widest);
    // Columns only ever grow here, so a column the nurse widened by hand keeps its width.
    if (lvwAdmRequests->columnWidth(c) < needed) lvwAdmRequests->setColumnWidth(c, needed);
  }
}

void frmNewBornRequests::cmdSearch_Click() {
  // An empty box is refused. The reload after a revoke also passes through here, so a list that
  // came from Today, Yesterday or a date ends as an empty list and this message.
  if (txtSearch->text().isEmpty()) {
    ui::MessageBox::show(QStringLiteral("Please enter search key to filter results."), ui::Buttons::OKOnly,
                         ui::Icon::Information, kTitle);
    return;
  }
  LoadRequestList(txtSearch->text(),
                  Option1->isChecked() ? NewbornRequestList::kByName : NewbornRequestList::kByMother);
}

// --- sorting -------------------------------------------------------------

QString frmNewBornRequests::SortMark(int column) const {
  // Columns are 1-based, so column 1 reads the data of header section 0.
  return lvwAdmRequests->headerItem()->data(column - 1, Qt::UserRole).toString();
}

void frmNewBornRequests::SetSortMark(int column, const QString& mark) {
  QTreeWidgetItem* header = lvwAdmRequests->headerItem();
  header->setData(column - 1, Qt::UserRole, mark);
  header->setIcon(column - 1, ImgSorted.value(mark));
}

void frmNewBornRequests::ResetColumnHeaders(int column) {
  // Every other column loses its mark and arrow, so at most one heading shows a sort arrow.
  for (int c = 1; c <= lvwAdmRequests->columnCount(); ++c)
    if (c != column) SetSortMark(c, QString());
}

void frmNewBornRequests::lvwAdmRequests_ColumnClick(int column) {
  ResetColumnHeaders(column);
  // The hidden IDNum column only clears the other marks and is never sorted.
  if (column == kIdColumn) return;
  // A column marked "down" (sorted ascending last) now sorts descending and shows "up". A column
  // marked "up" or unmarked sorts ascending and shows "down". The date column compares as dates,
  // every other column as text.
  const bool descending = SortMark(column) == QLatin1String("down");
  SetSortMark(column, descending ? QStringLiteral("up") : QStringLiteral("down"));
  ui::SortListViewColumn(*lvwAdmRequests, qint16(column), descending ? 1 : 0,
                         column == kDateColumn ? ui::kSortDate : ui::kSortText);
}

// --- revoke ------------------------------------------------------------------

void frmNewBornRequests::RefuseRevoke(const QString& status) {
  // "R" means the request is already revoked; any other status passed here ("Y") means the patient
  // is already admitted.
  const QString text =
      status == QLatin1String("R")
          ? QStringLiteral("Can't proceed with this transaction.") + QStringLiteral("\r\n\r\n") +
                QStringLiteral("Admission request is already revoked.")
          : QStringLiteral("Can't proceed with this transaction. ") + QStringLiteral("\r\n\r\n") +
                QStringLiteral("Patient is already admitted. Please coordinate with Admitting department.");
  ui::MessageBox::show(text, ui::Buttons::OKOnly, ui::Icon::Critical, kTitle);
}

// The status is tested again by the update itself: a request the admitting
// department took (or another station revoked) since the list was filled is
// refused as such. The update and its station-log row stand or fall
// together.
void frmNewBornRequests::cmdRevoke_Click() {
  const QTreeWidgetItem* row = lvwAdmRequests->currentItem();
  // There must be a current row and it must be selected; otherwise the method throws and nothing
  // is asked or written.
  if (!row || !row->isSelected()) throw db::Error(QStringLiteral("No admission request is selected."));
  const QString status = row->text(kStatusColumn - 1);
  // Revoked or admitted rows are refused before the validation dialog opens.
  if (status == QLatin1String("R") || status == QLatin1String("Y")) return RefuseRevoke(status);
  const QString idNum = row->text(kIdColumn - 1);
  // The trim removes the trailing space left in column 0 when the middle name is empty.
  const QString name = row->text(0).trimmed();

  auto& validation = ui::Forms::get<frmTransaction_UserValidation>();
  validation.setPostOrCancel(1);
  validation.showModal();
  // A blank gValidatedUserID after the dialog ends the revoke with nothing written.
  if (gValidatedUserID.trimmed().isEmpty()) return;

  if (ui::MessageBox::question(
          QStringLiteral("Are you sure you want to revoke admission request for ") + name + QStringLiteral("?"),
          ui::Buttons::YesNo, QStringLiteral("Revoke?")) != ui::Answer::Yes)
    return;

  {
    db::Transaction tx(sqlConnection());
    // Zero rows updated means the status test in the update failed. After the rollback, the status
    // is read again to tell whether the request is now revoked, admitted or no longer exists.
    if (MarkNewbornRequestRevoked(idNum) == 0) {
      tx.rollback();
      const QString current = GetNewbornRequestStatus(idNum);
      if (current == QLatin1String("R") || current == QLatin1String("Y")) return RefuseRevoke(current);
      throw db::Error(QStringLiteral("The admission request %1 no longer exists.").arg(idNum));
    }
    // The ward's station code goes with the row whatever the workstation's
    // own station is.
    AppendStationLog(idNum, QStringLiteral("REVOKED NEW BORN ADMISSION REQUEST: ") + gValidationRemarks,
                     gValidatedUserID, QLatin1String(codes::station::kTAVO));
    // The commit comes only after the log row is written, so an exception while writing the log
    // leaves the revoke mark uncommitted.
    tx.commit();
  }

  ui::MessageBox::show(QStringLiteral("You successfully revoked new born admission request."), ui::Buttons::OKOnly,
                       ui::Icon::Information, kTitle);
  // The list is filled again from the current search box and name option.
  lvwAdmRequests->clear();
  cmdSearch_Click();
}
