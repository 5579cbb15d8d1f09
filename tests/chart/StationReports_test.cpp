// The station's reports list on the chart's "Nurses Activity Request" tab:
// the rows the hospital lists, by name, with their pictures by position,
// and the report a double click (or Enter) opens with its values, caption
// and group tree; the income rights, the date prompt, the types nothing
// stands for, and the errors that open no viewer.
#include <QDateEdit>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "chart/ChartTest.h"
#include "chart/StationReportList.h"
#include "core/modSettings.h"
#include "core/modShared.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/ReportTest.h"
#include "reports/ReportView.h"
#include "reports/frmReportViewer.h"
#include "support/KeyWalk.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

// What a launch opened: the report's file, the viewer's caption and tree,
// the values by position and the printed text.
struct Opened {
  QString file;
  QString caption;
  bool tree = false;
  QStringList values;
  QString text;
};

// Fixture for the reports list: it opens charts through Chart and sets up the report surroundings
// after the chart, and on teardown the chart goes first, so the report surroundings outlast it at
// both ends.
class StationReports : public Chart, protected ReportSurroundings {
 protected:
  void SetUp() override {
    Chart::SetUp();
    setUpReports();
  }
  void TearDown() override {
    Chart::TearDown();
    tearDownReports();
  }

  // Opens the chart on the request-status tab, where the reports grid lives; the default admission
  // is the one whose processed request the launch test inserts.
  frmFinal& chart(const char* hospNum = "26-0001", const char* idNum = "2612001") {
    return open(hospNum, idNum, frmFinal::kRequestStatus);
  }
  // The grid is reached through the loaded chart form, so a chart must be open before any helper
  // below is used.
  static ui::FlexGrid& list() { return *ui::Forms::get<frmFinal>().mshflexReports; }

  void run(const QString& sql) { conn().execute(sql); }
  // The hospital changed its list; the chart reads it at its next start.
  static void reload() { ui::Forms::get<frmFinal>().Load_ReportList(); }

  // Row 0 is the heading, so names start at row 1; column 3 holds the report name as shown.
  static QStringList names() {
    QStringList shown;
    for (int r = 1; r < list().Rows(); ++r) shown << list().TextMatrix(r, 3);
    return shown;
  }
  // Column 1 holds the type exactly as stored, blanks included, so " 7 " does not match "7"; the
  // first match wins, and -1 means no row, which launch turns into a failed expectation.
  static int rowOf(const QString& type) {
    for (int r = 1; r < list().Rows(); ++r)
      if (list().TextMatrix(r, 1) == type) return r;
    return -1;
  }
  // Column 2 carries the picture as its item's decoration; a cell without an item gives a null
  // image, which the tests read as no picture.
  static QImage picture(int row) {
    const QTableWidgetItem* it = list().item(row, 2);
    return it ? it->data(Qt::DecorationRole).value<QImage>() : QImage();
  }

  // Every loaded report viewer; launch compares the count before and after a double click to tell
  // whether one opened.
  static QList<frmReportViewer*> viewers() {
    QList<frmReportViewer*> found;
    for (QWidget* w : ui::Forms::loaded())
      if (auto* v = qobject_cast<frmReportViewer*>(w)) found.append(v);
    return found;
  }

  // Double-clicks the row holding `type` (as stored) and tells what opened,
  // nullopt when no viewer did.
  std::optional<Opened> launch(const QString& type) {
    const int row = rowOf(type);
    // Row 0 is the heading, so only a row above it is a report; the expectation records the miss,
    // and the launch still returns nullopt when no row matched.
    EXPECT_GT(row, 0) << "no row of type " << type.toStdString();
    if (row < 0) return std::nullopt;
    const int before = int(viewers().size());
    list().setRow(row);
    // The double-click signal is emitted on the chosen row, which runs the same launch path as a
    // mouse double click.
    emit list().DblClick();
    if (viewers().size() == before) return std::nullopt;
    // The viewer just opened is taken to be the last one the registry lists.
    frmReportViewer* v = viewers().last();
    Opened o{v->report()->fileName(), v->Caption(), v->CRViewer1->displayGroupTree(), {}, {}};
    // Values are read by position over all parameter fields, so a case's expected list names every
    // parameter in order, empty ones as "".
    for (int i = 0; i < v->report()->parameterFieldCount(); ++i) o.values << v->report()->valueText(i);
    // The printed text comes from rendering the report against the test connection, so it shows
    // the rows the launch staged.
    o.text = v->report()->document(conn()).text();
    return o;
  }

  // The date prompt's answer; the caption it showed goes to `caption`.
  static void answerRange(const QDate& from, const QDate& to, QString* caption = nullptr) {
    // The script is registered for the next frmReport before the launch, because the prompt is
    // modal; it records the caption, sets both dates and presses cmdOption_0 to accept them.
    ui::Modal::onNext("frmReport", [from, to, caption](QWidget& w) {
      if (caption) *caption = w.windowTitle();
      child<QDateEdit>(w, "dtpFrom")->setDate(from);
      child<QDateEdit>(w, "dtpTo")->setDate(to);
      clickButton(w, "cmdOption_0");
    });
  }
  static void closePrompt() {
    // cmdOption_1 closes the prompt without dates, which the tests expect to end the launch with
    // no viewer.
    ui::Modal::onNext("frmReport", [](QWidget& w) { clickButton(w, "cmdOption_1"); });
  }
};

TEST_F(StationReports, ListShowsTheListedReportsByNameWithTheirPicturesByPosition) {
  // Type 12 is stored inactive and so must not be listed; the two active extras have names that
  // sort after every built-in name, so they land in the last two rows.
  run("INSERT INTO STATION..tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES "
      "('12', 'Old Census', 0), ('11', 'Zz First Extra', 1), ('15', 'Zz Second Extra', 1)");
  chart();
  // The list is read again after the inserts so the grid shows them.
  reload();
  EXPECT_EQ(names(),
            (QStringList{"Census Report (All Station)", "Census Report by Station", "Diet List", "Discharged List",
                         "Income Report (Detailed)", "Income Report (Summary)", "Level of Care",
                         "List of Processed Request", "List of Request and Orders", "Patient Discharge Notice Status",
                         "Patient List (Group by Doctor)", "Posted Medicines", "Posted Supplies",
                         "Room Transfer (By Date)", "Zz First Extra", "Zz Second Extra"}))
      << "RecordStatus 0 is not listed";
  // The list is ordered by name: "Census Report (All Station)" sorts first, so its type 13 sits in
  // row 1.
  EXPECT_EQ(list().TextMatrix(1, 1), "13");
  EXPECT_EQ(list().TextMatrix(0, 3), "Report Name");
  EXPECT_EQ(list().TextMatrix(0, 2), "");
  EXPECT_TRUE(list().isEnabled());
  // Four columns: 0 and 1 hidden, 1 holding the type; 2 the picture and 3 the name.
  EXPECT_EQ(list().Cols(), 4);
  EXPECT_TRUE(list().isColumnHidden(0) && list().isColumnHidden(1)) << "the type is never shown";
  EXPECT_FALSE(list().isColumnHidden(2) || list().isColumnHidden(3));

  // Rows 1, 2 and 5 their own image, rows 3 and 4 the composites, from 6 on
  // the next image, and no picture past the last image.
  const ReportImageList& images = imgListReports();
  // Image indices start at 1 and the list holds 15, so index 16 and above give null images.
  ASSERT_EQ(images.Count(), 15);
  // Overlay takes the under image first and the over image second: row 3 shows 4 over 3, row 4
  // shows 5 over 6.
  const QImage row3 = images.Overlay(3, 4);
  const QImage row4 = images.Overlay(6, 5);
  // A composite must differ from each of its parts, so a row showing a plain image cannot pass.
  EXPECT_NE(row3, images.ListImage(3));
  EXPECT_NE(row3, images.ListImage(4));
  EXPECT_NE(row4, images.ListImage(6));
  std::vector<QImage> expected = {images.ListImage(1), images.ListImage(2), row3, row4, images.ListImage(5)};
  // From row 6 each row takes the image one past its number: row 6 takes 7 and row 14 takes 15,
  // the last; rows 15 and 16 ask for 16 and 17 and get null.
  for (int r = 6; r <= 16; ++r) expected.push_back(images.ListImage(r + 1));
  for (int r = 1; r <= 16; ++r) {
    EXPECT_EQ(picture(r), expected[r - 1]) << "row " << r;
    EXPECT_EQ(picture(r).isNull(), r >= 15) << "row " << r;
    // Every row, pictured or not, is at least 280 twips high.
    EXPECT_GE(list().rowHeight(r), ui::twipsToPixels(280)) << "row " << r;
  }

  // The pictures stay with the positions when the names change their order.
  run("UPDATE STATION..tbNurse_ReportList SET ReportName = 'Zzz Census' WHERE ReportType = '13'");
  // Renaming type 13 moves it from row 1 to row 16 and brings type 1 to the top; row 1 still shows
  // image 1 and row 16 still has none, so a picture belongs to the position, not the type.
  reload();
  EXPECT_EQ(list().TextMatrix(1, 1), "1");
  EXPECT_EQ(list().TextMatrix(16, 1), "13");
  EXPECT_EQ(picture(1), images.ListImage(1));
  EXPECT_TRUE(picture(16).isNull());
}

TEST_F(StationReports, CompositesLetTheUnderPictureShowWhereTheOverPictureIsWhite) {
  const ReportImageList& images = imgListReports();
  // Each pair is under image, then over image, the same pairs the list uses for rows 3 and 4.
  const struct { int under, over; } composites[] = {{3, 4}, {6, 5}};
  for (const auto& c : composites) {
    const QImage under = images.ListImage(c.under);
    const QImage over = images.ListImage(c.over);
    const QImage both = images.Overlay(c.under, c.over);
    int through = 0, covered = 0;
    for (int y = 0; y < both.height(); ++y)
      for (int x = 0; x < both.width(); ++x) {
        // A pixel of the over image equal to the list's mask colour counts as white and must let
        // the under pixel through; any other pixel must stay the over pixel.
        const bool white = over.pixel(x, y) == ReportImageList::MaskColor().rgb();
        ASSERT_EQ(both.pixel(x, y), white ? under.pixel(x, y) : over.pixel(x, y)) << x << "," << y;
        (white ? through : covered)++;
      }
    // Both counts above zero prove the images hold both kinds of pixel, so each branch of the rule
    // is checked.
    EXPECT_GT(through, 0);
    EXPECT_GT(covered, 0);
  }
  EXPECT_TRUE(images.Overlay(3, 16).isNull()) << "an image the list does not have";
}

TEST_F(StationReports, AnEmptyListLeavesTheGridDisabledWithItsOneEmptyRow) {
  chart();
  ASSERT_GT(list().Rows(), 2);
  run("UPDATE STATION..tbNurse_ReportList SET RecordStatus = 0");
  reload();
  EXPECT_FALSE(list().isEnabled());
  // The grid keeps its heading and one empty row rather than dropping to the heading alone, with
  // all four columns still there.
  EXPECT_EQ(list().Rows(), 2);
  EXPECT_EQ(list().Cols(), 4);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(list().TextMatrix(1, c), "") << c;
  EXPECT_TRUE(list().isColumnHidden(1));
}

TEST_F(StationReports, EveryTypeOpensItsReportWithItsValuesCaptionAndGroupTree) {
  // A processed request of the chart's baby for the processed list.
  run("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, Description, Quantity, "
      "RequestDate, RecordStatus, UserID) VALUES (9101, '2612001', 'LB', 'LB030', 'BLOOD TYPING', 1, "
      "'2026-12-10 09:00:00', 'P', 'NURSE')");
  chart();
  // The hospital's name and address are passed to several reports as values, and the two captions
  // are those of the date prompts.
  const QString company = "ZEDEZU QORVAN MEDICAL CENTER";
  const QString address = "12 Mabini Street, Quezon City";
  const QString ownPrompt = "ENTER Report Date";
  const QString incomePrompt = "Enter Report Date for Income Report";
  struct Case {
    const char* type;
    QString prompt;  // the prompt's caption; empty: no prompt
    Opened expected;
    const char* printed;
    const char* notPrinted;  // nullptr: nothing to leave out
  };
  // Types 11, 12 and 15 have no case here; the test of unknown types shows they open nothing.
  const std::vector<Case> cases = {
      {"0",
       {},
       {"Diet_List.Rpt", "Diet List", false, {"TAV", company, address, "NEONATAL ICU - Diet List"}, {}},
       "REYES, BABY GIRL GARCIA\tF\tMIXED FEEDING",
       nullptr},
      {"1",
       {},
       {"CensusByStation_GAX.rpt", "Census Report by Station", false, {"12/12/2026"}, {}},
       "NB-101\t2612004\t26-0004\tMENDOZA, BABY GIRL TAN",
       nullptr},
      {"2",
       {},
       {"NurseDischargeReport.rpt", "Discharged List", false, {"NEONATAL ICU", company, address}, {}},
       "NB-101\t2612004\t26-0004\tMENDOZA, BABY GIRL TAN",
       nullptr},
      {"3",
       ownPrompt,
       {"List_Of_Proccess_Request_AllPatient.rpt",
        "List of Request and Orders",
        true,
        {"12/01/2026", "12/12/2026", "TAV", "NEONATAL ICU"},
        {}},
       "BAUTISTA, BABY BOY LIM (2612003)",
       nullptr},
      {"4",
       {},
       {"Posted Medicines.RPT", "", false, {"2612001", "True"}, {}},
       "VITAMIN K 1MG/0.5ML AMPULE\t1\t95.00",
       "DIAPER NEWBORN"},
      {"5", {}, {"Posted Supplies.RPT", "", false, {"2612001", "True"}, {}}, "DIAPER NEWBORN\t12\t144.00", "VITAMIN K"},
      {"6",
       {},
       {"List_Of_Proccess_Request_New.rpt", "List of Processed Request", false, {"2612001", "TAV"}, {}},
       "BLOOD TYPING\t1\tPROCESSED",
       "CHEST AP"},
      {"7",
       {},
       {"PatientDischargeNoticeStatus.RPT", "Patient Discharge Notice Status", false, {"TAV"}, {}},
       "PRELIMINARY",
       nullptr},
      {"8",
       incomePrompt,
       {"Nurse_Station_Income_Detailed.RPT",
        "Income Report (Detailed)",
        false,
        {"12/01/2026", "12/12/2026", "TAV", "True"},
        {}},
       "PHOTOTHERAPY PER DAY\t2\t2,400.00",
       nullptr},
      {"9",
       incomePrompt,
       {"Nurse_Station_Income_Summary.RPT",
        "Income Report (Summary)",
        false,
        {"12/01/2026", "12/12/2026", "TAV", "True"},
        {}},
       "PH\tPHARMACY\t3",
       nullptr},
      {"10",
       {},
       {"LevelOfCare.RPT", "Level Of Care", false, {"TAV"}, {}},
       "NICU-1\t2612003\tBAUTISTA, BABY BOY LIM",
       "AQUINO, BABY BOY REYES"},
      {"13",
       {},
       {"CensusAllPatient_GAX.rpt", "Census Report (All Station)", false, {"12/12/2026", ""}, {}},
       "MW-401\t2612013\t26-0120\tGONZALES, LOURDES PADILLA",
       "MENDOZA, BABY GIRL TAN"},
      {"14",
       "Enter Report Date for Room Transfer",
       {"DailySummaryOfRoomTransfer.rpt", "Room Transfer (By Date)", false, {"12/01/2026", "12/12/2026", "2"}, {}},
       "2612011\tAQUINO, BABY BOY REYES\tNB-201",
       nullptr},
      {"16",
       {},
       {"DoctorPxList.rpt", "Patient List (Group by doctor)", true, {"12/12/2026", ""}, {}},
       "NICU-1\t2612010\tRAMOS, BABY GIRL CHAN",
       "MENDOZA, BABY GIRL TAN"},
  };
  for (const Case& c : cases) {
    QString promptCaption;
    // The answer is armed only for prompting types; elsewhere promptCaption stays empty, so
    // comparing it with an empty prompt proves no prompt came.
    if (!c.prompt.isEmpty()) answerRange({2026, 12, 1}, {2026, 12, 12}, &promptCaption);
    const std::optional<Opened> o = launch(QLatin1String(c.type));
    // The assertion stops at the first type that opens nothing and shows the last message box's
    // text, which holds the launch's error when one was raised.
    ASSERT_TRUE(o.has_value()) << "type " << c.type << " opened no viewer; "
                               << ui::MessageBox::last().text.toStdString();
    EXPECT_EQ(promptCaption, c.prompt) << c.type;
    EXPECT_EQ(o->file, c.expected.file) << c.type;
    EXPECT_EQ(o->caption, c.expected.caption) << c.type;
    EXPECT_EQ(o->tree, c.expected.tree) << c.type;
    EXPECT_EQ(o->values, c.expected.values) << c.type;
    // The printed text joins a row's cells with tabs, so each expected line matches whole adjacent
    // cells.
    EXPECT_TRUE(o->text.contains(QLatin1String(c.printed))) << c.type << "\n" << o->text.toStdString();
    if (c.notPrinted) {
      // A row the case names as excluded must not appear in the report.
      EXPECT_FALSE(o->text.contains(QLatin1String(c.notPrinted))) << c.type;
    }
  }
  // No launch in the loop may have shown a message box.
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(StationReports, ThePatientReportsFollowTheChartNotThePatientList) {
  chart("26-0003", "2612003");
  // The patient list has moved on to another baby.
  gIdNum = QStringLiteral("2612001");
  gHospNum = QStringLiteral("26-0001");
  struct Case {
    const char* type;
    const char* printed;
  };
  const Case cases[] = {
      {"4", "HEPATITIS B VACCINE 0.5ML"}, {"5", "Patient Name\tBAUTISTA, BABY BOY LIM"}, {"6", "COMPLETE BLOOD COUNT"}};
  for (const Case& c : cases) {
    const std::optional<Opened> o = launch(QLatin1String(c.type));
    ASSERT_TRUE(o.has_value()) << c.type;
    // Value 0 is the chart's admission number, not the one in gIdNum.
    EXPECT_EQ(o->values.value(0), "2612003") << c.type;
    EXPECT_TRUE(o->text.contains(QLatin1String(c.printed))) << c.type << "\n" << o->text.toStdString();
    // The other admission's name must not be printed.
    EXPECT_FALSE(o->text.contains("DELA CRUZ")) << c.type;
  }
}

TEST_F(StationReports, IncomeReportsRefuseUsersWithoutTheirRights) {
  chart();
  const QString detailed = "Sorry you don't have access right to view Detailed Income Report.";
  const QString summary = "Sorry you don't have access right to view Summary Income Report.";
  struct Case {
    const char* rights;
    const char* type;
    QString refusal;  // empty: the date prompt comes
  };
  // Each rights string admits one of the two income reports and refuses the other, as the four
  // pairs show.
  const Case cases[] = {
      {"|1|21", "8", detailed},
      {"|1|18", "9", summary},
      {"|1|18", "8", {}},
      {"|1|21", "9", {}},
  };
  for (const Case& c : cases) {
    // The rights change in the table before each launch, and the launch reads them as it starts.
    conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'NURSE'", {c.rights});
    ui::MessageBox::clearShown();
    // Boxes and the modal log are cleared per case so each case's checks see only its own launch.
    ui::Modal::clear();
    // With the right, the prompt comes and is closed, so the launch still ends with no viewer; the
    // prompt or the refusal box is what tells the cases apart.
    if (c.refusal.isEmpty()) closePrompt();
    EXPECT_FALSE(launch(QLatin1String(c.type)).has_value()) << c.type << c.rights;
    if (c.refusal.isEmpty()) {
      EXPECT_EQ(ui::Modal::shownLog(), QStringList{"frmReport"}) << c.type << c.rights;
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << c.type << c.rights;
    } else {
      EXPECT_TRUE(ui::Modal::shownLog().isEmpty()) << c.type << c.rights;
      // A refusal is one information box titled "Notification", with no prompt.
      EXPECT_EQ(ui::MessageBox::shown(), (QList<ui::ShownMessage>{{c.refusal, "Notification", ui::Icon::Information}}))
          << c.type << c.rights;
    }
  }
}

TEST_F(StationReports, ADatePromptClosedWithoutDatesOpensNothing) {
  chart();
  // Each of these types asks for dates, so a closePrompt is armed before each launch.
  for (const char* type : {"3", "8", "9", "14"}) {
    closePrompt();
    EXPECT_FALSE(launch(QLatin1String(type)).has_value()) << type;
  }
  // No launch left gReport set.
  EXPECT_FALSE(gReport);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(StationReports, OnlyTheTypesOfTheTableOpenAndBlanksAroundATypeDoNotCount) {
  run("UPDATE STATION..tbNurse_ReportList SET ReportType = ' 7 ' WHERE ReportType = '7'");
  // These types are listed but none maps to a report.
  run("INSERT INTO STATION..tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES "
      "('11', 'Eleven', 1), ('12', 'Twelve', 1), ('15', 'Fifteen', 1), ('07', 'Leading Zero', 1), "
      "('x', 'Letters', 1)");
  chart();
  for (const char* type : {"11", "12", "15", "07", "x"}) {
    // "07" opening nothing shows that types are compared as text, not as numbers.
    EXPECT_FALSE(launch(QLatin1String(type)).has_value()) << type;
    EXPECT_TRUE(ui::Modal::shownLog().isEmpty()) << type;
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_FALSE(gReport);

  int seven = -1;
  for (int r = 1; r < list().Rows(); ++r)
    if (list().TextMatrix(r, 1).trimmed() == "7") seven = r;
  ASSERT_GT(seven, 0);
  EXPECT_NE(list().TextMatrix(seven, 1), "7") << "the type is stored with its blanks";
  // Launching with the stored " 7 " still opens type 7's report, so the launch trims the type
  // before choosing.
  const std::optional<Opened> o = launch(list().TextMatrix(seven, 1));
  ASSERT_TRUE(o.has_value());
  EXPECT_EQ(o->file, "PatientDischargeNoticeStatus.RPT");
}

TEST_F(StationReports, TheDoctorsListReadsTheClockTheCensusesTakeItAsLastRead) {
  chart();
  // The clock was last read late on the 11th; the server is at the 12th.
  gServerTime = QDateTime(QDate(2026, 12, 11), QTime(23, 50));
  struct Case {
    const char* type;
    const char* date;
  };
  // Types 1 and 13 print the day of gServerTime as it stands; type 16 reads the clock again and
  // prints the server's day.
  const Case cases[] = {{"1", "12/11/2026"}, {"13", "12/11/2026"}, {"16", "12/12/2026"}};
  for (const Case& c : cases) {
    const std::optional<Opened> o = launch(QLatin1String(c.type));
    ASSERT_TRUE(o.has_value()) << c.type;
    EXPECT_EQ(o->values.value(0), c.date) << c.type;
  }
  // The doctors list's reading of the clock updates gServerTime itself.
  EXPECT_EQ(gServerTime.date(), QDate(2026, 12, 12));
  // The census was staged for the day it prints.
  const db::Recordset staged = conn().query("SELECT DISTINCT CensusDate FROM PATIENT_DATA..tbAdmCensusByStation");
  ASSERT_EQ(staged.RecordCount(), 1);
  EXPECT_TRUE(staged.at(0, 0).toString().startsWith("2026-12-11")) << staged.at(0, 0).toString().toStdString();
}

TEST_F(StationReports, AFailedLaunchShowsTheErrorBoxAndNoViewer) {
  chart();
  // An empty temporary folder serves as a program folder without report files.
  QTemporaryDir noTemplates;
  struct Case {
    const char* what;
    const char* type;
    std::function<void()> arm;
    QString message;
  };
  const std::vector<Case> cases = {
      {"the census staging", "1", [this] { conn().failStatement(1); }, "Injected failure: the connection was lost."},
      {"the discharges staging", "2", [this] { conn().failStatement(1); },
       "Injected failure: the connection was lost."},
      {"a missing report file", "10", [&] { reports::setProgramFolder(noTemplates.path()); }, {}},
  };
  for (const Case& c : cases) {
    ui::MessageBox::clearShown();
    c.arm();
    EXPECT_FALSE(launch(QLatin1String(c.type)).has_value()) << c.what;
    ASSERT_EQ(ui::MessageBox::shown().size(), 1) << c.what;
    const ui::ShownMessage box = ui::MessageBox::last();
    // Every failure message ends with a blank line and the IT notice.
    EXPECT_TRUE(box.text.endsWith("\r\n\r\nPlease notify your IT department.")) << c.what;
    if (!c.message.isEmpty()) {
      EXPECT_TRUE(box.text.startsWith(c.message)) << box.text.toStdString();
    }
    EXPECT_EQ(box.title, "Notification") << c.what;
    EXPECT_FALSE(gReport) << c.what;
  }
  // No failed launch printed anything.
  EXPECT_TRUE(reports::printedReports().isEmpty());
}

TEST_F(StationReports, TheKeyboardReachesTheListAndEnterOpensTheReportOfItsRow) {
  frmFinal& c = chart();
  makeActive(c);
  // Alt+P moves the focus into the reports grid.
  pressKey(c, Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(focusName(c), "mshflexReports");
  list().setRow(rowOf("0"));
  // Return on the chosen row opens its report as a double click does.
  press(c, Qt::Key_Return);
  ASSERT_EQ(viewers().size(), 1);
  EXPECT_EQ(viewers().first()->Caption(), "Diet List");
}

}  // namespace
