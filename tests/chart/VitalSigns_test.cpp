// The chart's vital-signs tab as a nurse uses it: the list of the
// admission's readings, the checks of each box on Enter, the save with its
// checks, re-validation and transaction, and the edit, cancel and delete of
// a reading with their station-log rows.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <vector>

#include "chart/ChartTest.h"
#include "chart/VitalSignsPage.h"
#include "core/modSettings.h"
#include "hospitaldb/DemoHospital.h"
#include "support/GridColumns.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/Modal.h"

namespace {

using hospitaldb::demo::kVitalSignsPatient;

// The expected form of a confirmation: title "Confirmation", question icon and Yes/No buttons.
ui::ShownMessage question(const QString& text) {
  return {text, "Confirmation", ui::Icon::Question, ui::Buttons::YesNo, 1};
}
// The expected form of an OK-only box; the title defaults to "Notification", and only the
// saturation refusal passes another.
ui::ShownMessage notice(const QString& text, ui::Icon icon, const QString& title = "Notification") {
  return {text, title, icon, ui::Buttons::OKOnly, 1};
}

// Shown each time the re-validation is refused: Yes shows the re-validation again, No gives up the
// save.
const QString kRevalidationQuestion =
    "Unable to continue this transaction. \r\nAre you sure you want to SAVE VITAL SIGNS?";

// A reading as the nurse types it into the tab.
struct Typed {
  // The six box texts, in the order type() fills them.
  QString systolic, diastolic, temperature, respiratory, pulse, saturation;
  int protocol = -1;  // the list's entry; -1 none
};

// Tests change the ward globals after SetUp and before opening the tab, so the tab reads the
// changed values.
class VitalSigns : public Chart {
 protected:
  // The ward's settings and the station setup, as the program loads them
  // at sign-in: the demo ward allows editing and deleting readings, keeps a
  // delete to the reading's author and wants every reading complete.
  void SetUp() override {
    // LoadSettings runs after the chart's setup, so every test starts from the loaded ward values.
    Chart::SetUp();
    LoadSettings();
  }

  // The chart opened on the tab, as the patient list opens it after
  // another patient: the tab loads on its first view.
  VitalSignsPage& openTab(const char* hospNum = "26-0007", const char* idNum = kVitalSignsPatient) {
    gReloadVitalSigns = true;
    frmFinal& chart = open(hospNum, idNum, frmFinal::kVitalSigns);
    // The chart is made active so focus and key presses reach its widgets.
    makeActive(chart);
    return *chart.vitalSignsPage;
  }
  // A baby without readings.
  VitalSignsPage& openBabyWithoutReadings() { return openTab("26-0001", "2612001"); }

  static frmFinal& chart() { return ui::Forms::get<frmFinal>(); }
  // The vital-signs list is the processed grid at index 3.
  static ui::FlexGrid& list() { return *chart().mshflexProcessed[3]; }
  static QString focus() { return focusName(chart()); }

  // The list's rows before the trailing empty one, columns 1 to 13 as
  // "a|b|…".
  static QStringList rows() {
    QStringList shown;
    // Row 0 is the heading and the last row is the trailing empty one, so both are skipped; column
    // 0 is left out of each row too.
    for (int r = 1; r < list().Rows() - 1; ++r) {
      QStringList cells;
      for (int c = 1; c < list().Cols(); ++c) cells << list().TextMatrix(r, c);
      shown << cells.join('|');
    }
    return shown;
  }
  static bool lastRowEmpty() {
    // Every column, column 0 included, must be empty.
    for (int c = 0; c < list().Cols(); ++c)
      if (!list().TextMatrix(list().Rows() - 1, c).isEmpty()) return false;
    return true;
  }
  // The row of the list that shows the reading.
  static int rowOf(qint64 transNum) {
    for (int r = 1; r < list().Rows(); ++r)
      if (list().TextMatrix(r, VitalSignsPage::kTransNum) == QString::number(transNum)) return r;
    return -1;
  }

  static void retype(QLineEdit* box, const QString& text) {
    // Typing key by key after clearing sends the text through the box's own key handling, so
    // characters the box refuses are dropped as the nurse would see.
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
  }
  static void enter(QLineEdit* box) {
    // Return goes to the focused box, which runs that box's range check.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
  }
  // Boxes are typed in tab order and the protocol set last; an empty string just clears a box, and
  // -1 leaves no protocol chosen.
  static void type(VitalSignsPage& p, const Typed& t) {
    retype(p.txtBloodPressure[0], t.systolic);
    retype(p.txtBloodPressure[1], t.diastolic);
    retype(p.txtTemperature, t.temperature);
    retype(p.txtRespiratoryrate, t.respiratory);
    retype(p.txtPulserate, t.pulse);
    retype(p.txtO2Sat, t.saturation);
    p.cmbProfile->setCurrentIndex(t.protocol);
  }
  static Typed boxes(VitalSignsPage& p) {
    return {p.txtBloodPressure[0]->text(), p.txtBloodPressure[1]->text(), p.txtTemperature->text(),
            p.txtRespiratoryrate->text(),  p.txtPulserate->text(),        p.txtO2Sat->text(),
            p.cmbProfile->currentIndex()};
  }
  static void setTaken(VitalSignsPage& p, const QDateTime& taken) {
    // The first picker holds the date taken, the second the time.
    p.dtpVitalSigns[0]->setDate(taken.date());
    p.dtpVitalSigns[1]->setTime(taken.time());
  }
  static QDateTime taken(VitalSignsPage& p) {
    return QDateTime(p.dtpVitalSigns[0]->date(), p.dtpVitalSigns[1]->time());
  }
  static void save() { clickButton(chart(), "cmdSaveVitalSign"); }

  // A stored reading as "IDNum|TRANSDATE|BP|TEMPERATURE|PULSERATE|RESPRATE|
  // NInitial|O2Sat|Protocol|ProcItemID|Remarks|Remarks2|ScheduleTime|
  // EncodedDate" (NULL as "<null>").
  QString stored(qint64 transNum) {
    // Columns by position, as the tests' section() calls use them: 0 number, 1 time taken, 2 BP, 3
    // temperature, 4 pulse, 5 respiratory rate, 6 encoder, 7 saturation, 8 protocol, 9 its code,
    // 12 schedule, 13 encoded time; pulse comes before respiratory rate here, while the list shows
    // them the other way round.
    const db::Recordset rs = conn().query(
        "SELECT IDNum, TRANSDATE, BP, TEMPERATURE, PULSERATE, RESPRATE, NInitial, O2Sat, Protocol, ProcItemID, "
        "Remarks, Remarks2, ScheduleTime, EncodedDate FROM STATION..tbNurseVitalSigns WHERE TransNum = ?",
        {transNum});
    if (rs.empty()) return "<no row>";
    QStringList cells;
    for (int f = 0; f < rs.FieldCount(); ++f) cells << (rs.at(0, f).isNull() ? "<null>" : rs.at(0, f).toString());
    return cells.join('|');
  }
  std::vector<qint64> readingsOf(const QString& idNum) {
    std::vector<qint64> numbers;
    // Ordered by number, so back() is the reading stored last.
    for (const db::Row r :
         conn().query("SELECT TransNum FROM STATION..tbNurseVitalSigns WHERE IDNum = ? ORDER BY TransNum", {idNum}))
      numbers.push_back(r[0].toInt());
    return numbers;
  }
  qint64 readingWith(const QString& idNum, const QString& bp) {
    // The reading is found by admission and blood-pressure text such as "90/60".
    return conn()
        .query("SELECT TransNum FROM STATION..tbNurseVitalSigns WHERE IDNum = ? AND BP = ?", {idNum, bp})
        .firstValue("TransNum")
        .toInt();
  }
  QString marker(const QString& idNum) {
    // One marker row per admission: section 8 is the last reading and 9 the next schedule; unlike
    // stored(), a NULL reads as an empty string here, so a missing next time compares equal to "".
    const db::Recordset rs = conn().query(
        "SELECT BP, TEMPERATURE, PULSERATE, RESPRATE, UserID, Protocol, ProcItemID, Status, LastReading, "
        "NextSchedule FROM STATION..tbNurseMonitorMarker WHERE IDNum = ?",
        {idNum});
    if (rs.empty()) return "<no row>";
    QStringList cells;
    for (int f = 0; f < rs.FieldCount(); ++f) cells << rs.at(0, f).toString();
    return cells.join('|');
  }
  // The tab's station-log rows as "idnum|remarks|user|station|date|host".
  QStringList vitalSignsLog() {
    QStringList rows;
    // Only rows whose remark holds "VITAL SIGNS:" count, in log order, so other station-log rows
    // do not disturb the comparisons.
    for (const db::Row r : conn().query("SELECT Idnum, Remarks, UserID, StationID, Transdate, Hostname "
                                        "FROM STATION..tbStationLogs WHERE Remarks LIKE '%VITAL SIGNS:%' "
                                        "ORDER BY LogID"))
      rows << QStringList{r[0].toString(), r[1].toString(), r[2].toString(),
                          r[3].toString(), r[4].toString(), r[5].toString()}
                  .join('|');
    return rows;
  }
};

// ---- the list ------------------------------------------------------------------

TEST_F(VitalSigns, ListsTheAdmissionsReadingsNewestFirstWithTheirEncoders) {
  // A reading by a user the employee table does not know, and one of
  // another admission.
  conn().execute(
      "INSERT INTO STATION..tbNurseVitalSigns (IDNum, TRANSDATE, BP, TEMPERATURE, PULSERATE, RESPRATE, NInitial, "
      "O2Sat, Protocol, ProcItemID, Remarks, Remarks2, ScheduleTime) VALUES "
      "('2612010', '2026-12-10 20:00:00', '78/48', '36.7', '145', '44', 'RELIEVER', '', 'Every 4 hours', '4', "
      "'DONE', 'Night float', NULL), "
      "('2612001', '2026-12-12 09:00:00', '80/50', '37', '140', '40', 'NURSE', '97', 'Every Hour', '2', 'DONE', '', "
      "'2026-12-12 10:00:00')");
  // The admission's four demo readings plus the inserted one make five listed rows.
  VitalSignsPage& p = openTab();
  const QStringList headings = {"",
                                "Date / Time",
                                "BP",
                                "Temp.",
                                "R.R",
                                "P.R",
                                "O.S.",
                                "Encoder",
                                "",
                                "",
                                "",
                                "",
                                "ScheduleTime",
                                "Transaction Number"};
  ASSERT_EQ(list().Cols(), headings.size());
  for (int c = 0; c < list().Cols(); ++c) EXPECT_EQ(list().TextMatrix(0, c), headings[c]) << c;
  // Turns a blood pressure into its reading's number, which ends each expected row.
  const auto n = [this](const char* bp) { return QString::number(readingWith("2612010", bp)); };
  // Rows run newest first by time taken: date, BP, temperature, respiratory rate, pulse,
  // saturation, encoder, protocol code, protocol, remarks, second remarks, schedule, number. An
  // encoder unknown to the employee table shows as the stored ID, an empty saturation as an empty
  // cell, and the other admission's reading not at all.
  EXPECT_EQ(rows(), (QStringList{"12/12/2026 08:00:00 AM|90/60|37.2|50|142|98|REYES, ANGELA|3|Every 2 hours|DONE||"
                                 "12/12/2026 10:00:00 AM|" +
                                     n("90/60"),
                                 "12/11/2026 04:00:00 PM|85/55|37.6|58|152|94|REYES, ANGELA|3|Every 2 hours|DONE||"
                                 "12/11/2026 06:00:00 PM|" +
                                     n("85/55"),
                                 "12/11/2026 12:00:00 PM|82/52|37.0|46|138|97|SANTOS, MARIA|4|Every 4 hours|DONE||"
                                 "12/11/2026 04:00:00 PM|" +
                                     n("82/52"),
                                 "12/11/2026 08:00:00 AM|80/50|36.8|48|140|96|SANTOS, MARIA|4|Every 4 hours|DONE||"
                                 "12/11/2026 12:00:00 PM|" +
                                     n("80/50"),
                                 "12/10/2026 08:00:00 PM|78/48|36.7|44|145||RELIEVER|4|Every 4 hours|DONE|"
                                 "Night float||" +
                                     n("78/48")}));
  EXPECT_TRUE(lastRowEmpty()) << "one empty row follows the readings";

  // Shown: the date, the five values, the encoder and the schedule; the
  // protocol, remarks and the number are there for Edit and Delete alone.
  for (int c : {8, 9, 10, 11, 13}) EXPECT_EQ(list().ColWidth(c), 0) << c;
  // Widths by column with a tolerance of 15; entry 0 only pads the array, since the loop starts at
  // column 1.
  const int designed[] = {1, 1900, 800, 600, 525, 450, 450, 1700};
  for (int c = 1; c < 8; ++c) EXPECT_GE(list().ColWidth(c), designed[c] - 15) << c;
  EXPECT_GE(list().ColWidth(12), 1900 - 15);
  // No visible column cuts its text.
  EXPECT_TRUE(cutColumns(list()).isEmpty()) << cutColumns(list()).join(", ").toStdString();

  // Entry mode: nothing typed, no protocol, the pickers at the server's time.
  EXPECT_TRUE(p.EditTransNum.isEmpty());
  EXPECT_TRUE(p.cmdEditVitalSigns->isVisible());
  EXPECT_TRUE(p.cmdDeleteVitalSign->isVisible());
  EXPECT_FALSE(p.cmdCancelEditVitalSigns->isVisible());
  EXPECT_TRUE(p.cmdPrintVitalSigns->isVisible());
  // Print shows but cannot be pressed.
  EXPECT_FALSE(p.cmdPrintVitalSigns->isEnabled());
  EXPECT_EQ(p.cmbProfile->currentIndex(), -1);
  EXPECT_FALSE(p.cmbProfile->isEditable());
  QStringList protocols;
  for (int i = 0; i < p.cmbProfile->count(); ++i) protocols << p.cmbProfile->itemText(i);
  // The eight protocols in list order; an index plus one is the code stored with it, as the save
  // tests show.
  EXPECT_EQ(protocols, (QStringList{"Once Every Shift", "Every Hour", "Every 2 hours", "Every 4 hours",
                                    "Every 15 minutes", "Every 30 minutes", "Every 5 minutes", "Every 10 minutes"}));
  EXPECT_EQ(p.dtpVitalSigns[0]->text(), "12/12/2026");
  // Both pickers start at the server's time.
  EXPECT_EQ(p.dtpVitalSigns[1]->text(), "09:30:00 AM");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(VitalSigns, AnAdmissionWithoutReadingsHasTheEmptyRowAlone) {
  conn().execute("DELETE FROM STATION..tbNurseVitalSigns WHERE IDNum = '2612001'");
  openBabyWithoutReadings();
  // The heading and the empty row, nothing else.
  EXPECT_EQ(list().Rows(), 2);
  EXPECT_TRUE(lastRowEmpty());
}

// Refresh reads the list again and leaves an edit unsaved.
TEST_F(VitalSigns, RefreshReadsTheListAgainAndLeavesAnEdit) {
  VitalSignsPage& p = openTab();
  list().setRow(1);
  clickButton(chart(), "cmdEditVitalSigns");
  retype(p.txtTemperature, "39");
  // The deleted row shows that Refresh reads the table again.
  conn().execute("DELETE FROM STATION..tbNurseVitalSigns WHERE IDNum = ? AND BP = '80/50'", {kVitalSignsPatient});
  // Ninety seconds on the clock move the time picker from 09:30:00 to 09:31:30, showing Refresh
  // resets it to the server's time.
  conn().clock().advance(90);
  clickButton(chart(), "cmdVitalExit_1");
  EXPECT_EQ(rows().size(), 3);
  EXPECT_TRUE(p.EditTransNum.isEmpty());
  EXPECT_FALSE(p.cmdCancelEditVitalSigns->isVisible());
  EXPECT_TRUE(p.txtTemperature->text().isEmpty());
  EXPECT_EQ(p.dtpVitalSigns[1]->text(), "09:31:30 AM");
  // The temperature typed in the edit never reached the stored reading.
  EXPECT_EQ(stored(readingWith(kVitalSignsPatient, "90/60")).section('|', 3, 3), "37.2") << "nothing saved";
}

// The patient list opens the chart again (the tab to be read again) while
// a reading is typed or an edit is open: the list is read again and the
// reading stays as the nurse left it. An untouched entry starts afresh.
TEST_F(VitalSigns, AReadingTypedOrAnEditOpenStaysWhenTheChartIsOpenedAgain) {
  VitalSignsPage& p = openTab();
  // Each call advances the clock ten minutes, switches to another tab, sets the reload flag and
  // opens the chart on this tab for the same admission.
  const auto openAgain = [this] {
    conn().clock().advance(600);
    chart().tabSSTab1->setCurrentIndex(frmFinal::kOrders);
    gReloadVitalSigns = true;  // as the patient list sets it
    frmFinal::OpenFor("26-0007", kVitalSignsPatient, frmFinal::kVitalSigns);
  };
  const Typed typed{"80", "50", "37.1", "", "", "", 2};
  type(p, typed);
  const QDateTime takenAt = taken(p);
  // Deleted so the read-again list shows one row fewer.
  conn().execute("DELETE FROM STATION..tbNurseVitalSigns WHERE IDNum = ? AND BP = '80/50'", {kVitalSignsPatient});
  openAgain();
  ASSERT_EQ(chart().vitalSignsPage, &p) << "the same chart";
  EXPECT_EQ(rows().size(), 3) << "the list is read again";
  EXPECT_EQ(boxes(p).systolic, "80");
  EXPECT_EQ(boxes(p).temperature, "37.1");
  EXPECT_EQ(boxes(p).protocol, 2);
  // The time picker keeps the typed reading's time instead of moving to the server's.
  EXPECT_EQ(taken(p), takenAt);

  list().setRow(1);
  clickButton(chart(), "cmdEditVitalSigns");
  const QString editing = p.EditTransNum;
  openAgain();
  EXPECT_EQ(p.EditTransNum, editing);
  EXPECT_TRUE(p.cmdCancelEditVitalSigns->isVisible());

  clickButton(chart(), "cmdVitalExit_1");  // Refresh: the nurse's own choice to start afresh
  openAgain();
  EXPECT_TRUE(boxes(p).systolic.isEmpty());
  // Three calls of openAgain add thirty minutes to 09:30, so the untouched entry shows 10:00.
  EXPECT_EQ(taken(p), QDateTime(QDate(2026, 12, 12), QTime(10, 0))) << "an untouched entry takes the server's time";
}

TEST_F(VitalSigns, WithoutTheWardsSettingNoReadingCanBeEditedOrDeleted) {
  // Set before the tab opens, so the tab reads it.
  gAllowEditDeleteVitalSigns = false;
  VitalSignsPage& p = openTab();
  EXPECT_FALSE(p.cmdEditVitalSigns->isVisible());
  EXPECT_FALSE(p.cmdDeleteVitalSign->isVisible());
  ASSERT_EQ(rows().size(), 4);
  // Every row, the empty one too, is without a number.
  for (int r = 1; r < list().Rows(); ++r) EXPECT_EQ(list().TextMatrix(r, VitalSignsPage::kTransNum), "") << r;
}

// ---- the boxes -----------------------------------------------------------------

TEST_F(VitalSigns, EveryBoxTakesDigitsPointAndSlashAlone) {
  VitalSignsPage& p = openTab();
  const struct {
    QLineEdit* box;
    const char* typed;
    const char* kept;
  } cases[] = {
      {p.txtBloodPressure[0], "1a2'0-", "120"}, {p.txtBloodPressure[1], "8 0x", "80"},
      {p.txtTemperature, "3e7.5c", "37.5"},     {p.txtRespiratoryrate, "4+0/", "40/"},
      {p.txtPulserate, "1,40", "140"},          {p.txtO2Sat, "9-8%", "98"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box->objectName().toStdString());
    retype(c.box, c.typed);
    EXPECT_EQ(c.box->text(), c.kept);
    QTest::keyClick(c.box, Qt::Key_Backspace);
    EXPECT_EQ(c.box->text(), QString(c.kept).chopped(1)) << "Backspace passes";
    c.box->setCursorPosition(0);
    // With the cursor at the start, Delete removes the first character: "120" becomes "12" after
    // Backspace, then "2".
    QTest::keyClick(c.box, Qt::Key_Delete);
    EXPECT_EQ(c.box->text(), QString(c.kept).chopped(1).mid(1)) << "Delete deletes";
  }
  // The systolic box takes three characters and the temperature box four.
  EXPECT_EQ(p.txtBloodPressure[0]->maxLength(), 3);
  EXPECT_EQ(p.txtTemperature->maxLength(), 4);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Enter checks the box's value against the ward's usual range: a value
// outside asks (Yes lets it stand and moves on), or refuses; a value at the
// limit passes without a word.
TEST_F(VitalSigns, EnterChecksEachBoxAtAndBeyondItsLimits) {
  VitalSignsPage& p = openTab();
  const QString app = QApplication::applicationDisplayName();
  const auto tooHigh = [](const char* what) {
    return question(QString(what) + " is too high. Is this entry correct?");
  };
  const auto tooLow = [](const char* what) { return question(QString(what) + " is too low. Is this entry correct?"); };
  const ui::ShownMessage higher =
      notice("Invalid entry. Diastolic should not be higher than systolic.", ui::Icon::Information);
  const ui::ShownMessage correct = question("Is this Entry Correct?");
  const ui::ShownMessage respiratory = notice("Please enter valid Respiratory Rate Range 0 - 100.", ui::Icon::Critical);
  // The saturation refusal is titled with the application's display name.
  const ui::ShownMessage saturation =
      notice("Please Enter Valid Oxygen Saturation Value Range 0 - 100", ui::Icon::Critical, app);
  using A = ui::Answer;
  // Names of the two blood-pressure boxes; No on either one sends the focus back to the systolic
  // box.
  const char* sys = "txtBloodPressure_0";
  const char* dia = "txtBloodPressure_1";
  // Limits as the cases show: systolic 70 to 300, diastolic 50 to 150 and not above the systolic,
  // temperature 37 to 42, respiratory rate 0 to 100, pulse 50 to 110, saturation 0 to 100.
  const struct Case {
    QLineEdit* box;
    const char* text;
    const char* systolic;  // for the diastolic box
    std::vector<A> answers;
    std::vector<ui::ShownMessage> shown;
    const char* focus;
    const char* left;  // the box's text afterwards
  } cases[] = {
      {p.txtBloodPressure[0], "300", "", {}, {}, dia, "300"},
      {p.txtBloodPressure[0], "301", "", {A::Yes}, {tooHigh("Systolic")}, dia, "301"},
      {p.txtBloodPressure[0], "301", "", {A::No}, {tooHigh("Systolic")}, sys, "301"},
      {p.txtBloodPressure[0], "70", "", {}, {}, dia, "70"},
      {p.txtBloodPressure[0], "69", "", {A::Yes}, {tooLow("Systolic")}, dia, "69"},
      {p.txtBloodPressure[0], "69", "", {A::No}, {tooLow("Systolic")}, sys, "69"},
      {p.txtBloodPressure[0], "", "", {A::Yes}, {tooLow("Systolic")}, dia, ""},

      {p.txtBloodPressure[1], "150", "160", {}, {}, "txtTemperature", "150"},
      {p.txtBloodPressure[1], "151", "160", {A::Yes}, {tooHigh("Diastolic")}, "txtTemperature", "151"},
      {p.txtBloodPressure[1], "151", "160", {A::No}, {tooHigh("Diastolic")}, sys, "151"},
      {p.txtBloodPressure[1], "50", "120", {}, {}, "txtTemperature", "50"},
      {p.txtBloodPressure[1], "49", "120", {A::Yes}, {tooLow("Diastolic")}, "txtTemperature", "49"},
      {p.txtBloodPressure[1], "49", "120", {A::No}, {tooLow("Diastolic")}, sys, "49"},
      {p.txtBloodPressure[1], "91", "90", {}, {higher}, sys, "91"},
      {p.txtBloodPressure[1], "90", "90", {}, {}, "txtTemperature", "90"},
      {p.txtBloodPressure[1], "60", "", {}, {higher}, sys, "60"},
      {p.txtBloodPressure[1], "40", "", {A::Yes}, {tooLow("Diastolic"), higher}, sys, "40"},
      {p.txtBloodPressure[1], "151", "300", {A::Yes}, {tooHigh("Diastolic")}, "txtTemperature", "151"},

      {p.txtTemperature, "42", "", {}, {}, "txtRespiratoryrate", "42"},
      {p.txtTemperature, "42.1", "", {A::Yes}, {correct}, "txtRespiratoryrate", "42.1"},
      {p.txtTemperature, "42.1", "", {A::No}, {correct}, "txtTemperature", "42.1"},
      {p.txtTemperature, "37", "", {}, {}, "txtRespiratoryrate", "37"},
      {p.txtTemperature, "36.9", "", {A::Yes}, {correct}, "txtRespiratoryrate", "36.9"},
      {p.txtTemperature, "36.9", "", {A::No}, {correct}, "txtTemperature", "36.9"},

      {p.txtRespiratoryrate, "100", "", {}, {}, "txtPulserate", "100"},
      {p.txtRespiratoryrate, "0", "", {}, {}, "txtPulserate", "0"},
      {p.txtRespiratoryrate, "101", "", {}, {respiratory}, "txtRespiratoryrate", ""},

      {p.txtPulserate, "110", "", {}, {}, "txtO2Sat", "110"},
      {p.txtPulserate, "111", "", {A::Yes}, {correct}, "txtO2Sat", "111"},
      {p.txtPulserate, "111", "", {A::No}, {correct}, "txtPulserate", "111"},
      {p.txtPulserate, "50", "", {}, {}, "txtO2Sat", "50"},
      {p.txtPulserate, "49", "", {A::Yes}, {correct}, "txtO2Sat", "49"},
      {p.txtPulserate, "49", "", {A::No}, {correct}, "txtPulserate", "49"},

      {p.txtO2Sat, "0", "", {}, {}, "dtpVitalSigns_0", "0"},
      {p.txtO2Sat, "100", "", {}, {}, "dtpVitalSigns_0", "100"},
      {p.txtO2Sat, "101", "", {}, {saturation}, "txtO2Sat", ""},
  };
  // An empty systolic counts as too low; a diastolic with an empty systolic is refused as higher
  // than it, and 40 there first asks as too low, then refuses. Respiratory and saturation values
  // out of range are refused outright, the box emptied and kept in focus; temperature and pulse
  // ask only "Is this Entry Correct?", and No keeps the focus.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.box->objectName().toStdString() << " \"" << c.text << "\", systolic \""
                                    << c.systolic << "\"");
    ui::MessageBox::clearShown();
    // The diastolic check compares with the systolic box, so that box is set from the case first.
    if (c.box == p.txtBloodPressure[1]) p.txtBloodPressure[0]->setText(c.systolic);
    retype(c.box, c.text);
    // One queued answer per expected question, queued before Enter.
    for (A a : c.answers) ui::MessageBox::setNextAnswer(a);
    enter(c.box);
    EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>(c.shown.begin(), c.shown.end()));
    EXPECT_EQ(focus(), c.focus);
    EXPECT_EQ(c.box->text(), c.left);
    // No queued answer is left, so each case asked exactly the questions it answered.
    EXPECT_EQ(ui::MessageBox::pendingAnswers(), 0);
  }
  EXPECT_TRUE(readingsOf("2612010").size() == 4) << "Enter saves nothing";
}

TEST_F(VitalSigns, TheRespiratoryRateLimitIsTheStations) {
  // The station's setting replaces the default of 100, and the refusal text carries the setting's
  // number.
  setUp("MaxRespiratoryRate", "60");
  VitalSignsPage& p = openTab();
  retype(p.txtRespiratoryrate, "60");
  enter(p.txtRespiratoryrate);
  EXPECT_EQ(focus(), "txtPulserate");
  retype(p.txtRespiratoryrate, "61");
  enter(p.txtRespiratoryrate);
  EXPECT_EQ(ui::MessageBox::shown(),
            (QList<ui::ShownMessage>{notice("Please enter valid Respiratory Rate Range 0 - 60.", ui::Icon::Critical)}));
  EXPECT_EQ(p.txtRespiratoryrate->text(), "");
  EXPECT_EQ(focus(), "txtRespiratoryrate");
}

// Esc or Enter on a real box answers it; the key never reaches the tab
// under it, which keeps what was typed.
TEST_F(VitalSigns, KeysOnTheRealBoxesStayOnTheBoxes) {
  VitalSignsPage& p = openTab();
  for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
    SCOPED_TRACE(key);
    // Real boxes are shown for this pass, and the next one is answered by the key pressed on it.
    RealMessageBoxes real;
    retype(p.txtTemperature, "43");
    real.pressOnNext(key);
    // Return on the chart reaches the focused temperature box, whose 43 is above 42 and so asks.
    press(chart(), Qt::Key_Return);
    EXPECT_EQ(real.answered(), QStringList{"Is this Entry Correct?"});
    // Esc is No: the focus stays; Enter is Yes: it moves on.
    EXPECT_EQ(focus(), key == Qt::Key_Escape ? "txtTemperature" : "txtRespiratoryrate");
    EXPECT_EQ(p.txtTemperature->text(), "43");
  }
  EXPECT_TRUE(readingsOf(kVitalSignsPatient).size() == 4);
}

// ---- save ----------------------------------------------------------------------

// Each check of the save in its turn: the reading below fails them all,
// and each step mends what the check before it refused.
TEST_F(VitalSigns, TheSaveChecksInTheirOrder) {
  VitalSignsPage& p = openBabyWithoutReadings();
  // The reading fails every check: no protocol, systolic, temperature or respiratory rate, and a
  // diastolic of 49; pulse and saturation are typed but never required.
  type(p, {"", "49", "", "", "140", "98", -1});
  // An admission number the database does not know makes the first refusal.
  chart().txtId->setText("2699999");
  // Refusals that name no box leave the focus where it was, here the saturation box, and after the
  // protocol step the protocol list.
  p.txtO2Sat->setFocus();
  struct Step {
    ui::ShownMessage refusal;
    const char* focus;
    std::function<void()> mend;
  };
  const std::vector<Step> steps = {
      {notice("Invalid patient information. Please notify your IT department.", ui::Icon::Critical), "txtO2Sat",
       [] { chart().txtId->setText("2612001"); }},
      {notice("Please select Monitoring Protocol", ui::Icon::Information), "cmbProfile",
       [&p] { p.cmbProfile->setCurrentIndex(1); }},
      {notice("Please enter blood pressure.", ui::Icon::Critical), "cmbProfile",
       [&p] {
         // A systolic too high: the nurse lets it stand on entry.
         retype(p.txtBloodPressure[0], "301");
         // Yes lets 301 stand on Enter, so the save meets it later at the limit check.
         ui::MessageBox::setNextAnswer(ui::Answer::Yes);
         enter(p.txtBloodPressure[0]);
       }},
      {notice("Please enter body temperature.", ui::Icon::Critical), "txtTemperature",
       [&p] { retype(p.txtTemperature, "37"); }},
      {notice("Please enter respiratory rate.", ui::Icon::Critical), "txtRespiratoryrate",
       [&p] { retype(p.txtRespiratoryrate, "40"); }},
      {notice("Please verify the Systolic. It must be equal or lesser than 300.", ui::Icon::Critical),
       "txtBloodPressure_0", [&p] { retype(p.txtBloodPressure[0], "300"); }},
      {notice("Please verify the Diastolic. It must be equal or greater than 50.", ui::Icon::Critical),
       "txtBloodPressure_1", [&p] { retype(p.txtBloodPressure[1], "50"); }},
  };
  // Each save must show exactly its step's refusal, focus its step's box and store nothing before
  // the mend lets the next check be the one that fails.
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    ui::MessageBox::clearShown();
    save();
    EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>{steps[i].refusal});
    EXPECT_EQ(focus(), steps[i].focus);
    EXPECT_TRUE(readingsOf("2612001").empty());
    steps[i].mend();
  }
  // The station's limits themselves pass.
  ui::MessageBox::clearShown();
  // The re-validation is accepted as NURSE, so this save goes through.
  queueRevalidationAs("NURSE");
  save();
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  ASSERT_EQ(readingsOf("2612001").size(), 1u);
  // The limits themselves, 300 and 50, are stored as "300/50".
  EXPECT_EQ(stored(readingsOf("2612001")[0]).section('|', 2, 2), "300/50");
}

TEST_F(VitalSigns, AnEmptySystolicOrDiastolicIsNoBloodPressure) {
  VitalSignsPage& p = openBabyWithoutReadings();
  // Either half alone is refused as no blood pressure, even with temperature, respiratory rate and
  // protocol present.
  for (const auto& [systolic, diastolic] : {std::pair{"120", ""}, std::pair{"", "80"}}) {
    type(p, {systolic, diastolic, "37", "40", "", "", 0});
    ui::MessageBox::clearShown();
    save();
    EXPECT_EQ(ui::MessageBox::last().text, "Please enter blood pressure.");
  }
  EXPECT_TRUE(readingsOf("2612001").empty());
}

TEST_F(VitalSigns, TheSystolicAndDiastolicLimitsAreTheStations) {
  // Station settings replace the systolic maximum and diastolic minimum, and the refusal texts
  // carry the new numbers.
  setUp("SystolicMax", "200");
  setUp("DiastolicMin", "40");
  VitalSignsPage& p = openBabyWithoutReadings();
  const struct {
    const char* systolic;
    const char* diastolic;
    const char* refusal;  // none: saved
  } cases[] = {
      {"201", "60", "Please verify the Systolic. It must be equal or lesser than 200."},
      {"120", "39", "Please verify the Diastolic. It must be equal or greater than 40."},
      {"200", "40", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.systolic + std::string("/") + c.diastolic);
    ui::MessageBox::clearShown();
    type(p, {c.systolic, c.diastolic, "37", "40", "", "", 3});
    // Re-validation is queued only for the case meant to save.
    if (!c.refusal) queueRevalidationAs("NURSE");
    save();
    if (c.refusal) {
      EXPECT_EQ(ui::MessageBox::last().text, c.refusal);
    }
  }
  ASSERT_EQ(readingsOf("2612001").size(), 1u);
  // Only the case at both limits was stored.
  EXPECT_EQ(stored(readingsOf("2612001")[0]).section('|', 2, 2), "200/40");
}

// Where the ward allows an incomplete reading, nothing is required; what
// is typed is still held to the station's limits.
TEST_F(VitalSigns, AnIncompleteReadingWhereTheWardAllowsIt) {
  gVSAllowINC = true;
  VitalSignsPage& p = openBabyWithoutReadings();
  // Only what is typed is held to the limits: the systolic alone here.
  type(p, {"301", "", "", "", "", "", 2});
  save();
  EXPECT_EQ(ui::MessageBox::last().text, "Please verify the Systolic. It must be equal or lesser than 300.");
  type(p, {"", "45", "", "", "", "", 2});
  save();
  EXPECT_EQ(ui::MessageBox::last().text, "Please verify the Diastolic. It must be equal or greater than 50.");
  EXPECT_TRUE(readingsOf("2612001").empty());

  ui::MessageBox::clearShown();
  type(p, {"", "", "", "", "", "", 2});
  setTaken(p, QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
  queueRevalidationAs("NURSE");
  save();
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  ASSERT_EQ(readingsOf("2612001").size(), 1u);
  // Empty boxes store as empty strings and the blood pressure as a lone "/"; index 2 is "Every 2
  // hours" with code 3, so the schedule is 09:00 plus two hours, 11:00, and the encoded time is
  // the server's 09:30.
  EXPECT_EQ(stored(readingsOf("2612001")[0]),
            "2612001|2026-12-12 09:00:00|/||||NURSE||Every 2 hours|3|DONE||2026-12-12 11:00:00|2026-12-12 09:30:00");
  const Typed left = boxes(p);
  EXPECT_EQ(
      QStringList({left.systolic, left.diastolic, left.temperature, left.respiratory, left.pulse, left.saturation}),
      QStringList(6, ""));
}

// The nurse who saves is asked to re-validate until accepted or she gives
// up; giving up writes nothing and keeps what she typed.
TEST_F(VitalSigns, TheSaveAsksForTheUserAgainUntilAcceptedOrGivenUp) {
  VitalSignsPage& p = openBabyWithoutReadings();
  const Typed reading{"120", "80", "37", "40", "140", "98", 0};
  type(p, reading);
  int shown = 0;
  // Each call scripts one refusal, Escape in the form's user-ID box, and counts the forms shown.
  const auto refuse = [&shown] {
    ui::Modal::onNext("frmTransaction_UserValidation", [&shown](QWidget& w) {
      ++shown;
      QTest::keyClick(child<QLineEdit>(w, "txtUserID"), Qt::Key_Escape);
    });
  };
  // Queued in turn: refuse, Yes, refuse, No; Yes shows the form again and No ends the save.
  refuse();
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  refuse();
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  save();
  EXPECT_EQ(shown, 2) << "Yes shows the re-validation again";
  EXPECT_EQ(ui::MessageBox::shown(),
            (QList<ui::ShownMessage>{question(kRevalidationQuestion), question(kRevalidationQuestion)}));
  EXPECT_TRUE(readingsOf("2612001").empty());
  // A given-up save writes no marker either.
  EXPECT_EQ(marker("2612001"), "<no row>");
  const Typed kept = boxes(p);
  EXPECT_EQ(
      QStringList({kept.systolic, kept.diastolic, kept.temperature, kept.respiratory, kept.pulse, kept.saturation}),
      QStringList({"120", "80", "37", "40", "140", "98"}));
  EXPECT_EQ(kept.protocol, 0);

  // Refused once, then accepted.
  ui::MessageBox::clearShown();
  // Refused, Yes, then the queued validation as SUPER is accepted; shown reaches 3 because the
  // accepting script is not counted.
  refuse();
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueRevalidationAs("SUPER");
  save();
  EXPECT_EQ(shown, 3);
  ASSERT_EQ(readingsOf("2612001").size(), 1u);
  // The encoder stored is the user who re-validated.
  EXPECT_EQ(stored(readingsOf("2612001")[0]).section('|', 6, 6), "SUPER");
}

TEST_F(VitalSigns, ANewReadingStoresEveryValueAndTheAdmissionsMarker) {
  VitalSignsPage& p = openBabyWithoutReadings();
  // Index 4 is "Every 15 minutes", code 5.
  type(p, {"120", "80", "37.5", "40", "140", "98", 4});
  setTaken(p, QDateTime(QDate(2026, 12, 12), QTime(8, 15, 30)));
  queueRevalidationAs("SUPER");
  save();
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  const std::vector<qint64> stored1 = readingsOf("2612001");
  ASSERT_EQ(stored1.size(), 1u);
  // The schedule is the time taken plus 15 minutes, 08:15:30 giving 08:30:30; the encoded time is
  // the server's 09:30:00.
  EXPECT_EQ(stored(stored1[0]),
            "2612001|2026-12-12 08:15:30|120/80|37.5|140|40|SUPER|98|Every 15 minutes|5|DONE||"
            "2026-12-12 08:30:30|2026-12-12 09:30:00");
  // The marker takes the server's time as the last reading, 09:30:00, and adds the protocol's 15
  // minutes for the next, 09:45:00.
  EXPECT_EQ(marker("2612001"),
            "120/80|37.5|140|40|SUPER|Every 15 minutes|5|DONE|2026-12-12 09:30:00|2026-12-12 09:45:00");
  EXPECT_TRUE(vitalSignsLog().isEmpty()) << "a new reading has no log row";

  // The tab is back in entry mode with the reading listed.
  EXPECT_EQ(rows(), QStringList{"12/12/2026 08:15:30 AM|120/80|37.5|40|140|98|REYES, ANGELA|5|Every 15 minutes|DONE||"
                                "12/12/2026 08:30:30 AM|" +
                                QString::number(stored1[0])});
  // After the save the boxes are empty, no protocol is chosen, the focus is on the systolic box
  // and the picker shows the server's time.
  const Typed left = boxes(p);
  EXPECT_EQ(
      QStringList({left.systolic, left.diastolic, left.temperature, left.respiratory, left.pulse, left.saturation}),
      QStringList(6, ""));
  EXPECT_EQ(left.protocol, -1);
  EXPECT_EQ(focus(), "txtBloodPressure_0");
  EXPECT_EQ(taken(p), QDateTime(QDate(2026, 12, 12), QTime(9, 30)));

  // The next reading writes over the marker.
  conn().clock().advance(3600);
  // An hour later by the clock, a reading with "Once Every Shift", code 1.
  type(p, {"118", "76", "37.2", "42", "138", "99", 0});
  queueRevalidationAs("NURSE");
  save();
  EXPECT_EQ(readingsOf("2612001").size(), 2u);
  // The marker row is replaced, not added: last reading 10:30 and the next eight hours on, 18:30.
  EXPECT_EQ(marker("2612001"),
            "118/76|37.2|138|42|NURSE|Once Every Shift|1|DONE|2026-12-12 10:30:00|2026-12-12 18:30:00");
  EXPECT_EQ(rows().size(), 2);
  EXPECT_TRUE(rows()[0].startsWith("12/12/2026 09:30:00 AM|118/76|")) << "newest first, taken when the tab loaded";
}

// When the next reading falls due, by the protocol: from the time taken for
// the reading, from now for the marker; a code that is none of the eight
// gives no time.
TEST_F(VitalSigns, TheNextReadingFallsDueByTheProtocol) {
  // Each case stores a reading taken at 08:15:30 and updates the marker at the server's 09:30:00.
  const struct {
    const char* code;
    const char* schedule;
    const char* next;
  } cases[] = {
      {"1", "2026-12-12 16:15:30", "2026-12-12 17:30:00"},
      {"2", "2026-12-12 09:15:30", "2026-12-12 10:30:00"},
      {"3", "2026-12-12 10:15:30", "2026-12-12 11:30:00"},
      {"4", "2026-12-12 12:15:30", "2026-12-12 13:30:00"},
      {"5", "2026-12-12 08:30:30", "2026-12-12 09:45:00"},
      {"6", "2026-12-12 08:45:30", "2026-12-12 10:00:00"},
      {"7", "2026-12-12 08:20:30", "2026-12-12 09:35:00"},
      {"8", "2026-12-12 08:25:30", "2026-12-12 09:40:00"},
      {"9", "<null>", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // The procedures are called directly, the admission number carrying a trailing blank.
    conn().call("STATION..Nurse_UpdateVitalSigns", {"2612001 ", "12/12/2026 08:15:30 AM", "120/80", "37", "140", "40",
                                                    "NURSE", "98", "A protocol", c.code, "DONE", ""});
    conn().call("STATION..sp_Update_MarkerForMonitor",
                {"2612001", "120/80", "37", "140", "40", "NURSE", "A protocol", c.code, "DONE"});
    // Codes 1 to 8 add eight hours, one, two, four hours, then 15, 30, 5 and 10 minutes: code 1
    // gives 16:15:30 for the reading and 17:30:00 for the marker; code 9 leaves the schedule NULL
    // and the next time empty.
    EXPECT_EQ(stored(readingsOf("2612001").back()).section('|', 12, 12), QString(c.schedule));
    EXPECT_EQ(marker("2612001").section('|', 9, 9), QString(c.next));
  }
  EXPECT_EQ(stored(readingsOf("2612001").back()).section('|', 0, 0), "2612001") << "the number is kept trimmed";
  // Nine marker updates leave one row for the admission.
  EXPECT_EQ(conn().query("SELECT COUNT(*) FROM STATION..tbNurseMonitorMarker WHERE IDNum = '2612001'").at(0, 0).toInt(),
            1);
}

// ---- edit and cancel ---------------------------------------------------------------

TEST_F(VitalSigns, AnEditLoadsTheReadingAndSavesItBackUnderTheValidatingUser) {
  VitalSignsPage& p = openTab();
  const qint64 reading = readingWith(kVitalSignsPatient, "90/60");  // SUPER's
  const QString markerBefore = marker(kVitalSignsPatient);
  list().setRow(rowOf(reading));
  clickButton(chart(), "cmdEditVitalSigns");
  // EditTransNum holds the reading's number while editing; Edit and Delete hide and Cancel shows.
  EXPECT_EQ(p.EditTransNum, QString::number(reading));
  EXPECT_TRUE(p.cmdCancelEditVitalSigns->isVisible());
  EXPECT_FALSE(p.cmdEditVitalSigns->isVisible());
  EXPECT_FALSE(p.cmdDeleteVitalSign->isVisible());
  const Typed loaded = boxes(p);
  EXPECT_EQ(QStringList({loaded.systolic, loaded.diastolic, loaded.temperature, loaded.respiratory, loaded.pulse,
                         loaded.saturation}),
            QStringList({"90", "60", "37.2", "50", "142", "98"}));
  EXPECT_EQ(p.cmbProfile->currentText(), "Every 2 hours");
  // The time picker takes the reading's own time, not the server's.
  EXPECT_EQ(taken(p), QDateTime(QDate(2026, 12, 12), QTime(8, 0)));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "Edit asks nothing";

  retype(p.txtTemperature, "37.4");
  queueRevalidationAs("NURSE");
  save();
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  // The encoder becomes the validating user and the encoded time is not set to the server's 09:30;
  // the other fields keep their loaded values.
  EXPECT_EQ(stored(reading),
            "2612010|2026-12-12 08:00:00|90/60|37.4|142|50|NURSE|98|Every 2 hours|3|DONE||"
            "2026-12-12 10:00:00|2026-12-12 08:03:00");
  EXPECT_EQ(readingsOf(kVitalSignsPatient).size(), 4u) << "no reading added";
  EXPECT_EQ(marker(kVitalSignsPatient), markerBefore) << "an edit leaves the marker";
  // One log row: the remark joins number, time taken, BP, temperature, pulse, respiratory rate,
  // saturation, protocol and code with semicolons, with the user, station, server time and host
  // name.
  EXPECT_EQ(vitalSignsLog(),
            QStringList{QString("2612010|UPDATE VITAL SIGNS: %1;12/12/2026 08:00:00 AM;90/60;37.4;142;50;98;"
                                "Every 2 hours;3|NURSE|%2|2026-12-12 09:30:00|%3")
                            .arg(reading)
                            .arg(gStationID, conn().hostName())});
  // Back in entry mode, the edit listed.
  EXPECT_TRUE(p.EditTransNum.isEmpty());
  EXPECT_FALSE(p.cmdCancelEditVitalSigns->isVisible());
  EXPECT_TRUE(p.cmdEditVitalSigns->isVisible());
  EXPECT_TRUE(p.txtBloodPressure[0]->text().isEmpty());
  // The new temperature shows in the list read again.
  EXPECT_TRUE(rows()[0].contains("|90/60|37.4|50|142|98|SANTOS, MARIA|"));
}

TEST_F(VitalSigns, AnEditMayMoveTheReadingsTimeAndProtocol) {
  VitalSignsPage& p = openTab();
  const qint64 reading = readingWith(kVitalSignsPatient, "80/50");
  list().setRow(rowOf(reading));
  clickButton(chart(), "cmdEditVitalSigns");
  // A new time taken, and index 7, "Every 10 minutes" with code 8.
  setTaken(p, QDateTime(QDate(2026, 12, 11), QTime(19, 5, 9)));
  p.cmbProfile->setCurrentIndex(7);
  queueRevalidationAs("NURSE");
  save();
  EXPECT_EQ(stored(reading).section('|', 1, 1), "2026-12-11 19:05:09");
  EXPECT_EQ(stored(reading).section('|', 8, 9), "Every 10 minutes|8");
  // The log row carries the new time in the list's form.
  EXPECT_TRUE(vitalSignsLog().value(0).contains(";12/11/2026 07:05:09 PM;80/50;"));
}

TEST_F(VitalSigns, CancelAsksAndThenLeavesTheEditUnsaved) {
  VitalSignsPage& p = openTab();
  list().setRow(1);
  clickButton(chart(), "cmdEditVitalSigns");
  retype(p.txtTemperature, "39");
  // Meanwhile another workstation adds a reading: Cancel does not read the list.
  conn().execute("UPDATE STATION..tbNurseVitalSigns SET BP = '99/66' WHERE IDNum = ? AND BP = '80/50'",
                 {kVitalSignsPatient});
  // A minute passes, so the pickers show 09:31 once the edit is cancelled.
  conn().clock().advance(60);
  const ui::ShownMessage asked = question("Are you sure you want to cancel editing this patient's vital signs?");

  // No keeps the edit and what was typed.
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  clickButton(chart(), "cmdCancelEditVitalSigns");
  EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>{asked});
  EXPECT_FALSE(p.EditTransNum.isEmpty());
  EXPECT_EQ(p.txtTemperature->text(), "39");

  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  clickButton(chart(), "cmdCancelEditVitalSigns");
  EXPECT_TRUE(p.EditTransNum.isEmpty());
  EXPECT_FALSE(p.cmdCancelEditVitalSigns->isVisible());
  EXPECT_TRUE(p.cmdEditVitalSigns->isVisible());
  EXPECT_TRUE(p.cmdDeleteVitalSign->isVisible());
  EXPECT_TRUE(p.txtTemperature->text().isEmpty());
  EXPECT_EQ(p.cmbProfile->currentIndex(), -1);
  // Cancel resets the pickers to the server's time.
  EXPECT_EQ(taken(p), QDateTime(QDate(2026, 12, 12), QTime(9, 31)));
  EXPECT_FALSE(rows().join('\n').contains("99/66")) << "the list is not read again";
  EXPECT_EQ(stored(readingWith(kVitalSignsPatient, "90/60")).section('|', 3, 3), "37.2");

  // A save now is a new reading.
  type(p, {"100", "70", "37", "40", "140", "98", 0});
  queueRevalidationAs("NURSE");
  save();
  // After the cancel the save adds a fifth reading and writes no log row.
  EXPECT_EQ(readingsOf(kVitalSignsPatient).size(), 5u);
  EXPECT_TRUE(vitalSignsLog().isEmpty());
}

TEST_F(VitalSigns, EditAndDeleteOnTheEmptyRowDoNothing) {
  VitalSignsPage& p = openTab();
  // The trailing empty row carries no number.
  list().setRow(list().Rows() - 1);
  clickButton(chart(), "cmdEditVitalSigns");
  EXPECT_TRUE(p.EditTransNum.isEmpty());
  EXPECT_FALSE(p.cmdCancelEditVitalSigns->isVisible());
  EXPECT_TRUE(p.txtBloodPressure[0]->text().isEmpty());
  clickButton(chart(), "cmdDeleteVitalSign");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(readingsOf(kVitalSignsPatient).size(), 4u);
}

// ---- delete ------------------------------------------------------------------------

TEST_F(VitalSigns, ADeleteShowsTheReadingAndIsKeptToItsAuthor) {
  VitalSignsPage& p = openTab();
  Q_UNUSED(p);
  const qint64 reading = readingWith(kVitalSignsPatient, "90/60");  // SUPER's
  list().setRow(rowOf(reading));
  // The question lists the reading's values as the list shows them, one per line.
  const ui::ShownMessage asked = question(
      "Are you sure to delete this patient's vital signs? Click Yes to  permanently delete this record.\r\n\r\n"
      "Details of the vital signs you are about to delete: \r\n\r\n"
      "Date/Time Entered: 12/12/2026 08:00:00 AM\r\nBlood Pressure: 90/60\r\nTemperature: 37.2\r\n"
      "Respiratory Rate: 50\r\nPulse Rate: 142\r\nOxygen Saturation: 98\r\nMonitoring Protocol: Every 2 hours\r\n");

  // No at the question, and a refused re-validation, end quietly.
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  clickButton(chart(), "cmdDeleteVitalSign");
  EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>{asked});
  ui::MessageBox::clearShown();
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  // Yes, then a cancelled re-validation, ends the delete with nothing beyond the question.
  queueRevalidationCancel();
  clickButton(chart(), "cmdDeleteVitalSign");
  EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>{asked});

  // Another nurse is refused.
  ui::MessageBox::clearShown();
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueRevalidationAs("NURSE");
  // Validation as NURSE fails the author check, and the refusal names the author by employee name.
  clickButton(chart(), "cmdDeleteVitalSign");
  EXPECT_EQ(ui::MessageBox::last(),
            notice("Sorry, only Mr./Ms. REYES, ANGELA may delete this patient's vital signs.", ui::Icon::Information));
  EXPECT_NE(stored(reading), "<no row>");
  EXPECT_TRUE(vitalSignsLog().isEmpty());

  // Its author deletes it, with its log row, and the list is read again.
  ui::MessageBox::clearShown();
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueRevalidationAs("SUPER");
  clickButton(chart(), "cmdDeleteVitalSign");
  // Only the question is shown; the delete reports nothing else.
  EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>{asked});
  EXPECT_EQ(stored(reading), "<no row>");
  EXPECT_EQ(readingsOf(kVitalSignsPatient).size(), 3u);
  // The delete's remark carries the number alone.
  EXPECT_EQ(vitalSignsLog(), QStringList{QString("2612010|DELETE VITAL SIGNS: %1|SUPER|%2|2026-12-12 09:30:00|%3")
                                             .arg(reading)
                                             .arg(gStationID, conn().hostName())});
  EXPECT_EQ(rows().size(), 3);
  EXPECT_EQ(rowOf(reading), -1);
}

// An edit makes the validating user the reading's author: with the delete
// kept to authors, only that user may delete it afterwards.
TEST_F(VitalSigns, AnEditedReadingBelongsToWhoeverSavedTheEdit) {
  VitalSignsPage& p = openTab();
  const qint64 reading = readingWith(kVitalSignsPatient, "80/50");  // NURSE's
  list().setRow(rowOf(reading));
  clickButton(chart(), "cmdEditVitalSigns");
  retype(p.txtO2Sat, "97");
  queueRevalidationAs("SUPER");
  save();
  // After the edit the encoder is SUPER.
  ASSERT_EQ(stored(reading).section('|', 6, 6), "SUPER");

  list().setRow(rowOf(reading));
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueRevalidationAs("NURSE");
  // NURSE is now refused, the refusal naming SUPER's employee name.
  clickButton(chart(), "cmdDeleteVitalSign");
  EXPECT_EQ(ui::MessageBox::last().text, "Sorry, only Mr./Ms. REYES, ANGELA may delete this patient's vital signs.");
  EXPECT_NE(stored(reading), "<no row>");

  // Without the rule any nurse may delete it.
  gEditVSByAuthor = false;
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueRevalidationAs("NURSE");
  clickButton(chart(), "cmdDeleteVitalSign");
  EXPECT_EQ(stored(reading), "<no row>");
  EXPECT_EQ(vitalSignsLog().last().section('|', 1, 2), QString("DELETE VITAL SIGNS: %1|NURSE").arg(reading));
}

// ---- failures: nothing half-stored, the nurse's values kept -------------------

TEST_F(VitalSigns, ANewReadingThatFailsStoresNothingAndKeepsTheBoxes) {
  VitalSignsPage& p = openBabyWithoutReadings();
  const Typed typed{"120", "80", "37.5", "40", "140", "98", 2};
  type(p, typed);
  // Each run makes one statement fail in turn; the callbacks clear the boxes shown, arm the fault
  // and save, check a failed run, and tell the run that got through by the emptied systolic box.
  const SaveSweep sweep = sweepSave(
      conn(), [] { ui::MessageBox::clearShown(); },
      [&](const ArmFault& arm) {
        armBehindRevalidation(arm);
        save();
      },
      [&](int n) {
        SCOPED_TRACE(n);
        // A failed run shows the injected failure's box and keeps all six values and the protocol.
        EXPECT_TRUE(boxShown(injectedFailureBox().text));
        const Typed kept = boxes(p);
        EXPECT_EQ(QStringList(
                      {kept.systolic, kept.diastolic, kept.temperature, kept.respiratory, kept.pulse, kept.saturation}),
                  QStringList({"120", "80", "37.5", "40", "140", "98"}));
        EXPECT_EQ(kept.protocol, 2);
        // No marker is left by a failed run.
        EXPECT_EQ(marker("2612001"), "<no row>");
      },
      [&] { return p.txtBloodPressure[0]->text().isEmpty(); });
  ui::MessageBox::clearShown();
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_GE(sweep.result.statements, 4) << "the admission, the re-validation, the reading and the marker";
  ASSERT_EQ(readingsOf("2612001").size(), 1u) << "one reading: none was left by a failed run";
  // The reading of the run that got through, at the server's time and by NURSE.
  EXPECT_TRUE(stored(readingsOf("2612001")[0]).startsWith("2612001|2026-12-12 09:30:00|120/80|37.5|140|40|NURSE|"));
  EXPECT_NE(marker("2612001"), "<no row>");
}

TEST_F(VitalSigns, AnEditThatFailsChangesNothingAndStaysInTheEdit) {
  VitalSignsPage& p = openTab();
  const qint64 reading = readingWith(kVitalSignsPatient, "90/60");
  const QString before = stored(reading);
  list().setRow(rowOf(reading));
  clickButton(chart(), "cmdEditVitalSigns");
  retype(p.txtPulserate, "150");
  const SaveSweep sweep = sweepSave(
      conn(), [] { ui::MessageBox::clearShown(); },
      [&](const ArmFault& arm) {
        armBehindRevalidation(arm);
        save();
      },
      [&](int n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(boxShown(injectedFailureBox().text));
        // A failed edit stays in edit mode with the typed pulse and the loaded systolic.
        EXPECT_EQ(p.EditTransNum, QString::number(reading));
        EXPECT_TRUE(p.cmdCancelEditVitalSigns->isVisible()) << "still editing";
        EXPECT_EQ(p.txtPulserate->text(), "150");
        EXPECT_EQ(p.txtBloodPressure[0]->text(), "90");
        EXPECT_EQ(stored(reading), before);
      },
      [&] { return p.txtBloodPressure[0]->text().isEmpty(); });
  ui::MessageBox::clearShown();
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_GE(sweep.result.statements, 4) << "the admission, the re-validation, the update and its log row";
  // Sections 4 to 6 are pulse, respiratory rate and encoder: the new 150, the unchanged 50, and
  // NURSE.
  EXPECT_EQ(stored(reading).section('|', 4, 6), "150|50|NURSE");
  EXPECT_EQ(vitalSignsLog().size(), 1) << "one log row: none was left by a failed run";
}

TEST_F(VitalSigns, ADeleteThatFailsKeepsTheReadingAndWritesNoLogRow) {
  openTab();
  const qint64 reading = readingWith(kVitalSignsPatient, "82/52");  // NURSE's own
  list().setRow(rowOf(reading));
  const QString refused = "Sorry, only Mr./Ms. SANTOS, MARIA may delete this patient's vital signs.";
  const SaveSweep sweep = sweepSave(
      conn(), [] { ui::MessageBox::clearShown(); },
      [&](const ArmFault& arm) {
        ui::MessageBox::setNextAnswer(ui::Answer::Yes);
        // Re-validation is queued only when no script is left over from an earlier run.
        if (ui::Modal::pendingScripts() == 0) queueRevalidationAs("NURSE");
        arm();
        clickButton(chart(), "cmdDeleteVitalSign");
      },
      [&](int n) {
        SCOPED_TRACE(n);
        // A failed author check refuses, as the check tells nothing else.
        EXPECT_TRUE(boxShown(injectedFailureBox().text) || boxShown(refused));
        // The reading stays the selected row after a failure.
        EXPECT_EQ(rowOf(reading), list().Row()) << "the reading stays listed and chosen";
      },
      // The delete tells the nurse nothing but the list read again: once the
      // reading and its log row are stored, a failure reading the list
      // comes after the delete.
      [&] { return stored(reading) == "<no row>" && vitalSignsLog().size() == 1; });
  ui::MessageBox::clearShown();
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_GE(sweep.result.statements, 4) << "the re-validation, the author check, the delete and its log row";
  EXPECT_EQ(stored(reading), "<no row>");
  EXPECT_EQ(vitalSignsLog().size(), 1) << "one log row: none was left by a failed run";
}

// ---- the keyboard ------------------------------------------------------------------

TEST_F(VitalSigns, ANurseRecordsAReadingByKeyboardAlone) {
  VitalSignsPage& p = openBabyWithoutReadings();
  // Tab order from the systolic box: six boxes, both pickers, the protocol list, then Save, Edit,
  // Delete, Refresh and the list.
  const QStringList walk = tabWalk(chart(), p.txtBloodPressure[0]);
  EXPECT_EQ(walk.mid(0, 14), (QStringList{"txtBloodPressure_0", "txtBloodPressure_1", "txtTemperature",
                                          "txtRespiratoryrate", "txtPulserate", "txtO2Sat", "dtpVitalSigns_0",
                                          "dtpVitalSigns_1", "cmbProfile", "cmdSaveVitalSign", "cmdEditVitalSigns",
                                          "cmdDeleteVitalSign", "cmdVitalExit_1", "mshflexProcessed_3"}));

  p.txtBloodPressure[0]->setFocus();
  // Every value is within range, so Enter asks nothing and moves on, ending on the date picker
  // after saturation.
  for (const char* value : {"120", "80", "37.5", "40", "100", "98"}) {
    typeHere(chart(), value);
    press(chart(), Qt::Key_Return);
  }
  EXPECT_EQ(focus(), "dtpVitalSigns_0");
  // Two Tabs pass the time picker to the protocol list.
  press(chart(), Qt::Key_Tab);
  press(chart(), Qt::Key_Tab);
  EXPECT_EQ(focus(), "cmbProfile");
  // Down on the list with nothing chosen picks its first entry.
  press(chart(), Qt::Key_Down);
  EXPECT_EQ(p.cmbProfile->currentText(), "Once Every Shift");
  press(chart(), Qt::Key_Tab);
  EXPECT_EQ(focus(), "cmdSaveVitalSign");
  queueRevalidationAs("NURSE");
  // Return on the focused Save button saves.
  press(chart(), Qt::Key_Return);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  ASSERT_EQ(readingsOf("2612001").size(), 1u);
  // Sections 2 to 9: BP, temperature, pulse, respiratory rate, encoder, saturation, protocol and
  // code.
  EXPECT_EQ(stored(readingsOf("2612001")[0]).section('|', 2, 9), "120/80|37.5|100|40|NURSE|98|Once Every Shift|1");
  EXPECT_EQ(focus(), "txtBloodPressure_0") << "ready for the next reading";
}

}  // namespace
