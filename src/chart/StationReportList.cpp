/*
 * Draws the report pictures, fills the chart's station reports grid and opens the report of the
 * chosen row. ReportImageList paints fifteen 16-pixel images once, held in a function-local
 * static. ReportRowPicture maps each grid row number to one image or to an overlay of two.
 * Load_ReportList reshapes the grid, loads the station's report list and puts a picture on every
 * row. On a double click or Enter, mshflexReports_DblClick finds the row's type in kReports,
 * checks the user's right, and asks for dates where needed. It then runs a staging step and opens
 * and shows the report with its parameter values.
 */
#include "chart/StationReportList.h"

#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QVariantList>

#include "chart/frmFinal.h"
#include "chart/modStationReports.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "hospitaldb/Codes.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/frmReport.h"
#include "reports/modReport.h"
#include "reports/modReportQueries.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"

// ---- the pictures --------------------------------------------------------------

namespace {

constexpr int kImageSize = 16;

// A sheet of paper in the report's colour with a few lines of print.
QImage sheet(const QColor& colour) {
  // Starts as the mask colour, so the area around the paper counts as background for Overlay.
  QImage image(kImageSize, kImageSize, QImage::Format_RGB32);
  image.fill(ReportImageList::MaskColor());
  QPainter p(&image);
  p.setPen(colour.darker(160));
  p.setBrush(QColor(0xF4, 0xF4, 0xEC));
  p.drawRect(2, 1, 11, 13);
  p.fillRect(3, 2, 10, 3, colour);
  p.setPen(colour.darker(220));
  for (int y = 7; y <= 12; y += 2) p.drawLine(4, y, 11, y);
  return image;
}

// A round badge for the lower right corner of another picture, white
// elsewhere so that the picture under it shows through.
QImage badge(const QColor& colour, bool tick) {
  QImage image(kImageSize, kImageSize, QImage::Format_RGB32);
  image.fill(ReportImageList::MaskColor());
  QPainter p(&image);
  p.setPen(colour.darker(160));
  p.setBrush(colour);
  // The badge fills pixels 7 to 15, the lower right corner, and the rest keeps the mask colour.
  p.drawEllipse(7, 7, 8, 8);
  p.setPen(QPen(QColor(0xFE, 0xFE, 0xFE), 1));
  if (tick) {
    p.drawLine(9, 11, 10, 12);
    p.drawLine(10, 12, 13, 9);
  } else {  // the hands of a clock
    p.drawLine(11, 9, 11, 11);
    p.drawLine(11, 11, 13, 11);
  }
  return image;
}

}  // namespace

// Images 4 and 5 are the badges the list lays over images 3 and 6.
ReportImageList::ReportImageList() {
  const QRgb colours[] = {0x2E7D32, 0x1565C0, 0x6A1B9A, 0x00838F, 0xAD1457, 0xEF6C00, 0x4E342E,
                          0x283593, 0xC62828, 0x558B2F, 0x00695C, 0x5D4037, 0x37474F, 0xF9A825};
  int next = 0;
  // Indexes run from 1 to 15. The two badges take 4 and 5, and next advances only for sheets, so
  // index 6 gets colours[3].
  for (int index = 1; index <= 15; ++index) {
    if (index == 4)
      images_.append(badge(QColor(0x2E7D32), true));
    else if (index == 5)
      images_.append(badge(QColor(0xC62828), false));
    else
      images_.append(sheet(QColor(colours[next++])));
  }
}

QImage ReportImageList::ListImage(int index) const {
  // One-based; anything outside 1 to Count() gives a null image.
  return index >= 1 && index <= Count() ? images_[index - 1] : QImage();
}

QImage ReportImageList::Overlay(int under, int over) const {
  QImage result = ListImage(under);
  const QImage top = ListImage(over);
  // Either index out of range gives a null image, not a partial picture.
  if (result.isNull() || top.isNull()) return QImage();
  const QRgb mask = MaskColor().rgb();
  // Only pixels of the top image that differ from the mask colour replace the lower image; the
  // rest let it show through.
  for (int y = 0; y < top.height(); ++y)
    for (int x = 0; x < top.width(); ++x)
      if (top.pixel(x, y) != mask) result.setPixel(x, y, top.pixel(x, y));
  return result;
}

const ReportImageList& imgListReports() {
  // Built on the first call and shared by every call after it.
  static const ReportImageList list;
  return list;
}

QImage ReportRowPicture(int row) {
  const ReportImageList& list = imgListReports();
  // Maps the row number, not the report type. Row 3 shows image 3 with the tick badge, row 4 shows
  // image 6 with the clock badge, and row 6 shows image 7. Row 0 or negative rows give a null
  // picture.
  switch (row) {
    case 1:
    case 2:
    case 5:
      return list.ListImage(row);
    case 3:
      return list.Overlay(3, 4);
    case 4:
      return list.Overlay(6, 5);
    default:
      // Rows from 6 on skip one index, past the overlaid image 6; rows past 14 ask for index 16 or
      // more and get a null image.
      return row >= 6 ? list.ListImage(row + 1) : QImage();
  }
}

// ---- the list ------------------------------------------------------------------

namespace {

enum Column { kFixed, kType, kPicture, kName, kColumns };
// Widths in twips: the fixed column and the type are hidden.
const int kWidths[] = {0, 0, 350, 4800};
constexpr int kRowTwips = 280;

void shapeEmpty(ui::FlexGrid& grid) {
  grid.Clear();
  grid.setCols(kColumns);
  grid.setRows(2);
  for (int c = 0; c < kColumns; ++c) grid.setColWidth(c, kWidths[c]);
}

void putPicture(ui::FlexGrid& grid, int row) {
  // Writing an empty text creates the cell's item when the row has none yet, so item() below is
  // not null.
  if (!grid.item(row, kPicture)) grid.setTextMatrix(row, kPicture, QString());
  const QImage picture = ReportRowPicture(row);
  grid.item(row, kPicture)->setData(Qt::DecorationRole, picture.isNull() ? QVariant() : QVariant(picture));
}

}  // namespace

void Load_ReportList(ui::FlexGrid& mshflexReports) {
  ui::FlexGrid& grid = mshflexReports;
  shapeEmpty(grid);
  // Stays disabled when the recordset is empty, leaving only the empty two-row shape.
  grid.setEnabled(false);
  const db::Recordset rs = GetStationReportList();
  if (rs.RecordCount() > 0) {
    grid.load(rs, {kWidths[0], kWidths[1], kWidths[2], kWidths[3]});
    grid.setTextMatrix(0, kPicture, QString());  // the picture column has no heading
    grid.setEnabled(true);
  }
  // The designed height, never less than the grid's text needs.
  const int height = qMax(ui::twipsToPixels(kRowTwips), grid.verticalHeader()->defaultSectionSize());
  // Row 0 is the heading. Each data row gets the picture of its row number, whatever its report
  // type.
  for (int row = 1; row < grid.Rows(); ++row) {
    grid.setRowHeight(row, height);
    putPicture(grid, row);
  }
}

// ---- the launch ------------------------------------------------------------------

namespace {

enum class DatePrompt { None, OwnCaption, Caption };
enum class BeforeOpening { Nothing, Census, Discharges, ServerClock };

struct StationReport {
  // Matched as text against the grid's hidden type column.
  int type;
  const char* file;
  const char* right;    // nullptr: every user may open it
  const char* refusal;  // the message of a user without the right
  DatePrompt prompt;
  const char* promptCaption;  // DatePrompt::Caption only
  BeforeOpening before;
  // Builds the report's parameter values in the order the report takes them, at the moment it
  // opens.
  QVariantList (*values)(const frmFinal& chart);
  const char* caption;
  bool groupTree;
};

// Formats gServerTime as it was last read; it does not read the clock itself.
QString serverDate(QStringView format) {
  return FormatVb(gServerTime, format);
}

// The prompt's date re-written as "mm/dd/yyyy".
QString promptDate(const QString& text) {
  // Parses the text through reports::parseReportDate, so any form it accepts comes back as
  // month/day/year.
  return FormatVb(reports::parseReportDate(text), u"mm/dd/yyyy");
}

QVariantList incomeValues(const frmFinal&) {
  return {gReportDateFrom, gReportDateTo, gStationID, gIsShowAmount};
}

QVariantList postedValues(const frmFinal& chart) {
  return {chart.txtId->text(), gIsShowAmount};
}

QVariantList todayAndBlank(const frmFinal&) {
  return {serverDate(u"mm/dd/yyyy"), QString()};
}

const StationReport kReports[] = {
    {0, "\\Reports\\Diet_List.Rpt", nullptr, nullptr, DatePrompt::None, nullptr, BeforeOpening::Nothing,
     [](const frmFinal&) {
       return QVariantList{gStationID, gCompany.trimmed(), gAddress1.trimmed(),
                           gStationName.trimmed() + QStringLiteral(" - Diet List")};
     },
     "Diet List", false},
    {1, "\\Reports\\CensusByStation_GAX.rpt", nullptr, nullptr, DatePrompt::None, nullptr, BeforeOpening::Census,
     [](const frmFinal&) { return QVariantList{serverDate(u"mm/dd/yyyy")}; }, "Census Report by Station", false},
    {2, "\\Reports\\NurseDischargeReport.rpt", nullptr, nullptr, DatePrompt::None, nullptr, BeforeOpening::Discharges,
     [](const frmFinal&) {
       return QVariantList{gStationName.trimmed(), gCompany.trimmed(), gAddress1.trimmed()};
     },
     "Discharged List", false},
    {3, "\\Reports\\List_Of_Proccess_Request_AllPatient.rpt", nullptr, nullptr, DatePrompt::OwnCaption, nullptr,
     BeforeOpening::Nothing,
     [](const frmFinal&) {
       return QVariantList{gReportDateFrom, gReportDateTo, gStationID, gStationName};
     },
     "List of Request and Orders", true},
    {4, "\\Reports\\Posted Medicines.RPT", nullptr, nullptr, DatePrompt::None, nullptr, BeforeOpening::Nothing,
     postedValues, "", false},
    {5, "\\Reports\\Posted Supplies.RPT", nullptr, nullptr, DatePrompt::None, nullptr, BeforeOpening::Nothing,
     postedValues, "", false},
    {6, "\\Reports\\List_Of_Proccess_Request_New.rpt", nullptr, nullptr, DatePrompt::None, nullptr,
     BeforeOpening::Nothing,
     [](const frmFinal& chart) {
       return QVariantList{chart.txtId->text(), gStationID};
     },
     "List of Processed Request", false},
    {7, "\\Reports\\PatientDischargeNoticeStatus.RPT", nullptr, nullptr, DatePrompt::None, nullptr,
     BeforeOpening::Nothing, [](const frmFinal&) { return QVariantList{gStationID}; },
     "Patient Discharge Notice Status", false},
    {8, "\\Reports\\Nurse_Station_Income_Detailed.RPT", codes::right::kDetailedIncomeReport,
     "Sorry you don't have access right to view Detailed Income Report.", DatePrompt::Caption,
     "Enter Report Date for Income Report", BeforeOpening::Nothing, incomeValues, "Income Report (Detailed)", false},
    {9, "\\Reports\\Nurse_Station_Income_Summary.RPT", codes::right::kSummaryIncomeReport,
     "Sorry you don't have access right to view Summary Income Report.", DatePrompt::Caption,
     "Enter Report Date for Income Report", BeforeOpening::Nothing, incomeValues, "Income Report (Summary)", false},
    {10, "\\Reports\\LevelOfCare.RPT", nullptr, nullptr, DatePrompt::None, nullptr, BeforeOpening::Nothing,
     [](const frmFinal&) { return QVariantList{gStationID}; }, "Level Of Care", false},
    {13, "\\Reports\\CensusAllPatient_GAX.rpt", nullptr, nullptr, DatePrompt::None, nullptr, BeforeOpening::Nothing,
     todayAndBlank, "Census Report (All Station)", false},
    {14, "\\Reports\\DailySummaryOfRoomTransfer.rpt", nullptr, nullptr, DatePrompt::Caption,
     "Enter Report Date for Room Transfer", BeforeOpening::Nothing,
     [](const frmFinal&) {
       return QVariantList{promptDate(gReportDateFrom), promptDate(gReportDateTo), 2};
     },
     "Room Transfer (By Date)", false},
    {16, "\\Reports\\DoctorPxList.rpt", nullptr, nullptr, DatePrompt::None, nullptr, BeforeOpening::ServerClock,
     todayAndBlank, "Patient List (Group by doctor)", true},
};

// The type is matched as text: " 7 " is trimmed to a 7, "07" is no type.
const StationReport* findReport(const QString& type) {
  // A linear search over kReports; a type with no entry gives nullptr and the click does nothing.
  for (const StationReport& r : kReports)
    if (type == QString::number(r.type)) return &r;
  return nullptr;
}

// The date prompt; false when it was closed without dates.
bool askDates(const StationReport& report) {
  QPointer<frmReport> prompt = &ui::Forms::get<frmReport>();
  if (report.prompt == DatePrompt::Caption) prompt->setCaption(QLatin1String(report.promptCaption));
  prompt->showModal();
  // The prompt answers through gReportDateFrom and gReportDateTo; only both being empty counts as
  // cancelled.
  return !(gReportDateFrom.isEmpty() && gReportDateTo.isEmpty());
}

// The census and the discharges are staged for the day the clock last
// read; the doctors' list reads the clock first.
void beforeOpening(BeforeOpening step) {
  switch (step) {
    case BeforeOpening::Nothing:
      break;
    case BeforeOpening::Census:
      // The census gets the date as year/month/day after the station, while the discharges take
      // the station first and a month/day/year date.
      StageCensusByStation(sqlConnection(), serverDate(u"yyyy/mm/dd"), gStationID.trimmed());
      break;
    case BeforeOpening::Discharges:
      StageDischargeList(sqlConnection(), gStationID.trimmed(), serverDate(u"mm/dd/yyyy"));
      break;
    case BeforeOpening::ServerClock:
      GetServerDateTime();
      break;
  }
}

}  // namespace

void mshflexReports_DblClick(frmFinal& chart) {
  const ui::FlexGrid& grid = *chart.mshflexReports;
  // Guards a list holding only the heading row and a grid without the type column.
  if (grid.Rows() <= 1 || grid.Cols() <= kType) return;
  const StationReport* report = findReport(grid.TextMatrix(grid.Row(), kType).trimmed());
  if (!report) return;
  // Only entries that name a right are checked. Types 8 and 9 need their income rights; the others
  // open for any user.
  if (report->right && !HasUserRight(QLatin1String(report->right))) {
    ui::MessageBox::information(QLatin1String(report->refusal));
    return;
  }
  // Cancelling the dates stops before any staging or opening.
  if (report->prompt != DatePrompt::None && !askDates(*report)) return;
  beforeOpening(report->before);
  // The path is the program folder plus the entry's file; values runs now, after the date prompt
  // and the staging, so it reads their results.
  OpenReport(reports::ProgramFolder() + QLatin1String(report->file), report->values(chart));
  ShowReport(report->groupTree, QLatin1String(report->caption), false, false);
}
