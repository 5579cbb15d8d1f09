// The patient's doctors as a nurse keeps them from the chart: the rows the
// dialog loads (from the admission, the load procedure or, without it, the
// admission's columns), the sites' layouts and referral dates, the doctor
// search, the save in both forms of the update procedure with its log row
// and transaction, and what the chart's header shows afterwards.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "chart/ChartGlobals.h"
#include "chart/ChartTest.h"
#include "chart/frmDoctors.h"
#include "components/clsCodeSearch.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/DemoHospital.h"
#include "support/FaultSweep.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using hospitaldb::demo::kDoctorsPatient;

// The demo admission's hospital number; chartOf pairs it with kDoctorsPatient.
constexpr const char* kDoctorsHospNum = "26-0006";
// The dialog's row count: 17, matching kDemoCodes. The rows run attending 1 to 5, admitting,
// referring, then attending 6 to 15.
constexpr int kRows = frmDoctors::kRows;

// The demo baby's doctors by row: attending 1 to 5, admitting, referring,
// attending 6 to 15.
const QStringList kDemoCodes = {"D003", "D006", "D010", "D011", "D012", "D002", "D001", "D013", "",
                                "",     "",     "",     "",     "",     "",     "",     ""};
// The names in the same row order as kDemoCodes; rows without a code have an empty name.
const QStringList kDemoNames = {"SANTOS, MIGUEL CRUZ",
                                "NAVARRO, PAOLO DIAZ",
                                "AQUINO, RAMON DIAZ",
                                "BAUTISTA, CARMELA ORTIZ",
                                "MENDOZA, RAFAEL SY",
                                "LIM, GRACE TAN",
                                "REYES, JOSE MARTINEZ",
                                "FLORES, IRENE CASTRO",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                ""};

// The whole box a successful save shows. Tests compare it field by field, not just its text.
const ui::ShownMessage kSaved{"Successfully updated patient's doctors.", "Notification", ui::Icon::Information,
                              ui::Buttons::OKOnly, 1};

// Builds a control-array member's name, e.g. element("txtDoctor", 3) gives "txtDoctor_3".
QString element(const char* name, int i) {
  return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i);
}
QLineEdit* codeBox(QWidget& w, int row) {
  return w.findChild<QLineEdit*>(element("txtDoctor", row));
}
QLabel* label(QWidget& w, const char* name, int row) {
  return w.findChild<QLabel*>(element(name, row));
}
// Reads every row's code box in row order, so the result compares directly against kDemoCodes or
// stored().
QStringList codes(QWidget& w) {
  QStringList shown;
  for (int r = 0; r < kRows; ++r) shown << codeBox(w, r)->text();
  return shown;
}
QStringList names(QWidget& w) {
  QStringList shown;
  for (int r = 0; r < kRows; ++r) shown << label(w, "lblDoctorName", r)->text();
  return shown;
}
// The same row walk for any per-row label array; the referral-date test uses it for the date
// labels.
QStringList cells(QWidget& w, const char* name) {
  QStringList shown;
  for (int r = 0; r < kRows; ++r) shown << label(w, name, r)->text();
  return shown;
}

// The control Tab moves to from this one.
QWidget* nextTabStop(QWidget* from) {
  // Walks the focus chain at most once round, stopping on return to the start. It skips widgets
  // that do not take Tab focus or are hidden in the window, and returns null when nothing
  // qualifies.
  for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(from->window())) return w;
  return nullptr;
}

class Doctors : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    // The station id ends up as the last field of every log row, which is the "TAV" in the log
    // expectations.
    gStationID = QStringLiteral("TAV");
    // As the program hands it over at start-up: a typed code that is one
    // doctor's takes that doctor without the picker.
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->Connection = &conn();
    gCodeSearch->SearchMode = true;
    // Connection and SearchMode are set before Initialize_Classes, so a typed code that matches a
    // single doctor is taken directly without the picker.
    gCodeSearch->Initialize_Classes();
  }
  void TearDown() override {
    // The code search is dropped before the chart's teardown, so no later test inherits it.
    gCodeSearch.reset();
    Chart::TearDown();
  }

  frmFinal& chartOf(const char* hospNum = kDoctorsHospNum, const char* idNum = kDoctorsPatient) {
    return open(hospNum, idNum);
  }
  // Opens the dialog from the chart's header button (or action button 10)
  // and runs the script on it.
  static void withDialog(frmFinal& chart, ui::ModalScript script, bool actionButton = false) {
    // The flag catches a dialog that never opened. Without it, the script simply would not run and
    // the test would pass silently.
    bool shown = false;
    ui::Modal::onNext("frmDoctors", [&](QWidget& w) {
      shown = true;
      script(w);
    });
    (actionButton ? chart.cmdNextPatient[frmFinal::kAdditionalDoctors] : chart.cmdShowdoctor)->click();
    EXPECT_TRUE(shown);
  }
  static void saveAs(QWidget& w, const char* user = "NURSE") {
    // A save asks for re-validation first, so the answer is queued before the click. A queued
    // cancel is used instead to test a refused save.
    queueRevalidationAs(user);
    clickButton(w, "cmdOption_0");
  }

  // The admission's doctor codes in the update's order; "" for none.
  QStringList stored(const QString& idNum = kDoctorsPatient) {
    // The columns are listed in the dialog's row order, so the result compares directly to
    // kDemoCodes. Row 0 is read, so the admission must exist.
    const db::Recordset rs = conn().query(
        "SELECT AttendingDr1, AttendingDr2, AttendingDr3, AttendingDr4, AttendingDr5, AdmittingDr, ReferringDr, "
        "AttendingDr6, AttendingDr7, AttendingDr8, AttendingDr9, AttendingDr10, AttendingDr11, AttendingDr12, "
        "AttendingDr13, AttendingDr14, AttendingDr15 FROM PATIENT_DATA..tbPatient WHERE IdNum = ?",
        {idNum});
    QStringList values;
    for (int c = 0; c < rs.FieldCount(); ++c) values << rs.at(0, c).toString();
    return values;
  }
  // The doctors' log rows: "admission|remarks|user|station".
  QStringList doctorsLog() {
    QStringList rows;
    // Only rows whose remarks end " - DOCTORS" are kept, ordered by LogID, which is the order the
    // saves wrote them.
    for (const db::Row r : conn().query("SELECT Idnum, Remarks, UserID, StationID FROM STATION..tbStationLogs "
                                        "WHERE Remarks LIKE '% - DOCTORS' ORDER BY LogID"))
      rows << QStringList{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString()}.join('|');
    return rows;
  }
  void useThirdFourthColumns(bool on) {
    // This switch decides which admission columns fill attending rows 3 to 5 when the load
    // procedure is absent. Parameters are reloaded so the dialog sees the new value.
    conn().execute("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = 'NurseHas3rd4thDxFields'",
                   {on ? "1" : "0"});
    Parameters().LoadParameters();
  }
  // Stands in for the update procedure with that many parameters, keeping
  // the arguments of each call (NULL as "<null>").
  void recordUpdatesWith(int parameters, QList<QStringList>& calls) {
    QStringList names;
    // The names are just @p0 onward; only their count matters to which form of the update the
    // dialog uses.
    for (int i = 0; i < parameters; ++i) names << QStringLiteral("@p%1").arg(i);
    conn().procedures().add("STATION..sp_Nurse_Update_Patient_Doctors", names,
                            [&calls](db::Connection&, const db::Params& a) {
                              QStringList args;
                              // NULL is recorded as "<null>", so padding the call adds for unsent
                              // doctors stays distinct from an empty code.
                              for (const db::Value& v : a) args << (v.isNull() ? "<null>" : v.toString());
                              calls << args;
                              return db::Recordset{};
                            });
  }
};

TEST_F(Doctors, OpensWithTheAdmissionsDoctorsAndThePatient) {
  frmFinal& chart = chartOf();
  withDialog(chart, [](QWidget& w) {
    EXPECT_EQ(codes(w), kDemoCodes);
    EXPECT_EQ(names(w), kDemoNames);
    EXPECT_EQ(child<QLabel>(w, "lblPatient")->text(), " Patient : AQUINO, BABY BOY REYES");
    EXPECT_EQ(label(w, "lblDoctors", frmDoctors::kAdmitting)->text(), "Admitting Dr.");
    EXPECT_EQ(label(w, "lblDoctors", frmDoctors::kReferring)->text(), "Referring Dr.");
    EXPECT_EQ(label(w, "lblDoctors", frmDoctors::kAttending6)->text(), "Attending Dr.6");
    EXPECT_EQ(label(w, "lblDoctors", frmDoctors::kAttending15)->text(), "Attending Dr.15");
    EXPECT_FALSE(w.findChild<QPushButton*>("cmdOption_2")->isVisible());
    // The attending doctors stand in sequence, then the admitting and the
    // referring doctor; Tab follows them.
    EXPECT_LT(codeBox(w, frmDoctors::kAttending5)->mapTo(&w, QPoint()).y(),
              codeBox(w, frmDoctors::kAttending6)->mapTo(&w, QPoint()).y());
    EXPECT_LT(codeBox(w, frmDoctors::kAttending15)->mapTo(&w, QPoint()).y(),
              codeBox(w, frmDoctors::kAdmitting)->mapTo(&w, QPoint()).y());
    EXPECT_EQ(nextTabStop(codeBox(w, frmDoctors::kAttending5)), codeBox(w, frmDoctors::kAttending6));
    EXPECT_EQ(nextTabStop(codeBox(w, frmDoctors::kAttending15)), codeBox(w, frmDoctors::kAdmitting));
    EXPECT_EQ(nextTabStop(codeBox(w, frmDoctors::kReferring)), w.findChild<QPushButton*>("cmdOption_0"));
    clickButton(w, "cmdOption_1");
  });
  EXPECT_TRUE(doctorsLog().isEmpty());
}

// Attending doctors 3 and later: all of them through the load procedure,
// only the columns a procedure answers, or, without the procedure, doctors
// 3 to 5 from the admission's columns the station setup names.
struct LoadCase {
  // Used as the instantiated test's name suffix.
  const char* name;
  enum { kProcedure, kPartialProcedure, kNoProcedure } path;
  bool thirdFourthColumns;
  QStringList codes;
};

class DoctorsLoad : public Doctors, public ::testing::WithParamInterface<LoadCase> {};

// Rows 0, 1, admitting and referring always come from the admission. The path decides only
// attending 3 onward.
TEST_P(DoctorsLoad, FillsTheRowsThePathAnswers) {
  const LoadCase& c = GetParam();
  useThirdFourthColumns(c.thirdFourthColumns);
  if (c.path == LoadCase::kNoProcedure) {
    // With the procedure removed, the dialog falls back to the admission's columns.
    ASSERT_TRUE(conn().procedures().remove("STATION..Nurse_LoadPxDoctors"));
  } else if (c.path == LoadCase::kPartialProcedure) {
    // This procedure answers only three columns, with mixed-case names. adr4code and ADR4NAME fill
    // attending 4, and ADr9Code fills attending 9 at row 10. Every unanswered attending row from 3
    // on stays blank, which is why the demo's attending 6 is empty.
    conn().procedures().add("STATION..Nurse_LoadPxDoctors", {"@IdNum"}, [](db::Connection& cn, const db::Params&) {
      return cn.query("SELECT 'D004' AS adr4code, 'TAN, ROSA UY' AS ADR4NAME, 'D005' AS ADr9Code");
    });
  }
  frmFinal& chart = chartOf();
  withDialog(chart, [&](QWidget& w) {
    EXPECT_EQ(codes(w), c.codes);
    // Names of attending 3 to 5. Each path's expected codes decide which three names appear.
    EXPECT_EQ(names(w).mid(frmDoctors::kAttending3, 3).join('|'),
              c.path == LoadCase::kPartialProcedure ? "|TAN, ROSA UY|"
              : c.codes[2] == "D010"                ? "AQUINO, RAMON DIAZ|BAUTISTA, CARMELA ORTIZ|MENDOZA, RAFAEL SY"
                                                    : "MENDOZA, RAFAEL SY|FLORES, IRENE CASTRO|");
    // Attending 9 gets a code only on the partial path, and its name stays empty there because the
    // procedure returns no name column for it.
    EXPECT_EQ(names(w)[frmDoctors::kAttending9], "") << "a code without its name column keeps the empty name";
    clickButton(w, "cmdOption_1");
  });
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// With the switch off and no procedure, rows 3 to 5 read the columns holding the demo's fifth and
// sixth attending codes. D012 and D013 therefore move up to rows 3 and 4, and rows 5 and 6 stay
// blank.
INSTANTIATE_TEST_SUITE_P(
    Paths, DoctorsLoad,
    ::testing::Values(
        LoadCase{"Procedure", LoadCase::kProcedure, false, kDemoCodes},
        LoadCase{"ProcedureAnsweringSomeColumns",
                 LoadCase::kPartialProcedure,
                 false,
                 {"D003", "D006", "", "D004", "", "D002", "D001", "", "", "", "D005", "", "", "", "", "", ""}},
        LoadCase{"AdmissionColumns3To5",
                 LoadCase::kNoProcedure,
                 true,
                 {"D003", "D006", "D010", "D011", "D012", "D002", "D001", "", "", "", "", "", "", "", "", "", ""}},
        LoadCase{"AdmissionColumns5To7",
                 LoadCase::kNoProcedure,
                 false,
                 {"D003", "D006", "D012", "D013", "", "D002", "D001", "", "", "", "", "", "", "", "", "", ""}}),
    [](const ::testing::TestParamInfo<LoadCase>& p) { return std::string(p.param.name); });

// The sites that keep the referral log see its dates in a wider dialog; at
// BRAQ the rows are referrals under a blue first row; at BRAQ and WEZORP
// the referring doctor's row is hidden and still keeps its code.
struct SiteCase {
  const char* site;
  bool dates;
  bool referringRowShown;
  bool firstRowBlue;
  // Caption rows: attending 1, 2 and 5, attending 6, attending 11 and attending 15.
  QStringList captions;  // rows 0, 1, 4, 7, 12 and 16
};

class DoctorsSite : public Doctors, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(DoctorsSite, LaysOutTheRowsForTheSite) {
  const SiteCase& c = GetParam();
  // The client name picks the site whose layout the dialog applies.
  gClientName = QString::fromLatin1(c.site);
  frmFinal& chart = chartOf();
  withDialog(chart, [&](QWidget& w) {
    QStringList captions;
    for (int row : {0, 1, 4, 7, 12, 16}) captions << label(w, "lblDoctors", row)->text();
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(label(w, "lblDateEncoded", 1)->isVisible(), c.dates);
    EXPECT_EQ(codeBox(w, frmDoctors::kReferring)->isVisible(), c.referringRowShown);
    EXPECT_EQ(label(w, "lblDoctors", frmDoctors::kReferring)->isVisible(), c.referringRowShown);
    // The referring doctor's code is loaded even where its row is hidden, so a save writes it back
    // unchanged.
    EXPECT_EQ(codeBox(w, frmDoctors::kReferring)->text(), "D001") << "loaded, shown or not";
    const QColor blue(Qt::blue);
    EXPECT_EQ(label(w, "lblDoctors", 0)->palette().color(QPalette::WindowText) == blue, c.firstRowBlue);
    EXPECT_EQ(codeBox(w, 0)->palette().color(QPalette::Text) == blue, c.firstRowBlue);
    EXPECT_NE(label(w, "lblDoctors", 1)->palette().color(QPalette::WindowText), blue);
    // The date column needs the wider dialog; both widths are lower bounds.
    EXPECT_GE(w.width(), c.dates ? 550 : 420);
    saveAs(w);
  });
  EXPECT_EQ(stored()[frmDoctors::kReferring], "D001") << "the hidden row's code is saved unchanged";
}

INSTANTIATE_TEST_SUITE_P(Sites, DoctorsSite,
                         ::testing::Values(SiteCase{"",
                                                    false,
                                                    true,
                                                    false,
                                                    {"Attending Dr.1", "Attending Dr.2", "Attending Dr.5",
                                                     "Attending Dr.6", "Attending Dr.11", "Attending Dr.15"}},
                                           SiteCase{codes::site::kBRAQ,
                                                    true,
                                                    false,
                                                    true,
                                                    {"Attending Dr.", "Referral 1", "Referral 4", "Referral 5",
                                                     "Referral 10", "Referral 14"}},
                                           SiteCase{codes::site::kWEZORP,
                                                    true,
                                                    false,
                                                    false,
                                                    {"Attending Dr.1", "Attending Dr.2", "Attending Dr.5",
                                                     "Attending Dr.6", "Referring Dr1", "Referring Dr5"}}),
                         [](const ::testing::TestParamInfo<SiteCase>& p) {
                           // An empty site name gets the name OtherSites, since an empty parameter
                           // name is not allowed.
                           return std::string(*p.param.site ? p.param.site : "OtherSites");
                         });

// The log's DR2 to DR17 columns map to dialog rows by doctor, not by column number. So DR16 lands
// on the admitting row and DR17 on the referring row.
TEST_F(Doctors, ReferralDatesShowBesideEachDoctorWhereTheLogHasThem) {
  gClientName = codes::site::kWEZORP;
  // The log's columns: DR2 to DR15 for attending doctors 2 to 15, DR16 the
  // admitting, DR17 the referring doctor.
  QStringList expected(kRows, QString());
  // Row 0's date cell is the column heading, not a date, and it shows even when the log has no
  // row.
  expected[0] = "DATE REFERRED";
  expected[frmDoctors::kAttending2] = "12/10/2026";
  expected[frmDoctors::kAttending3] = "12/11/2026";
  expected[frmDoctors::kAttending3 + 1] = "12/11/2026";
  expected[frmDoctors::kAdmitting] = "12/10/2026";
  expected[frmDoctors::kAttending6] = "12/12/2026";
  // Setting DR17 and DR15 shows that the mapping reaches the referring row and attending 15.
  conn().execute(
      "UPDATE STATION..TBUPDATEDRLOGS SET DR17 = '2026-12-09 10:00:00', DR15 = '2026-12-12 09:00:00' "
      "WHERE IDNUM = ?",
      {kDoctorsPatient});
  expected[frmDoctors::kReferring] = "12/09/2026";
  expected[frmDoctors::kAttending15] = "12/12/2026";
  withDialog(chartOf(), [&](QWidget& w) {
    EXPECT_EQ(cells(w, "lblDateEncoded"), expected);
    clickButton(w, "cmdOption_1");
  });

  // An admission the log has no row for.
  QStringList none(kRows, QString());
  none[0] = "DATE REFERRED";
  // The chart is unloaded, so open() gets a fresh chart for the other admission rather than
  // reusing this one.
  ui::Forms::get<frmFinal>().Unload();
  withDialog(open("26-0007", "2612010"), [&](QWidget& w) {
    EXPECT_EQ(cells(w, "lblDateEncoded"), none);
    clickButton(w, "cmdOption_1");
  });
}

TEST_F(Doctors, ACodeIsPickedByEnterOrTheSearchAndATypedCodeStandsWithoutAName) {
  withDialog(chartOf(), [](QWidget& w) {
    QLineEdit* box = codeBox(w, frmDoctors::kAttending9);
    box->setFocus();
    // The box swallows the apostrophe as it is typed, leaving D005.
    QTest::keyClicks(box, "D0'05");
    EXPECT_EQ(box->text(), "D005") << "the apostrophe is swallowed";
    // txtDoctor_10 is attending 9's box. Enter looks the code up and fills the name without
    // saving.
    pressEnter(w, "txtDoctor_10");
    EXPECT_EQ(label(w, "lblDoctorName", frmDoctors::kAttending9)->text(), "REYES, ANDREA LOPEZ");
    EXPECT_TRUE(w.isVisible()) << "Enter searched; it did not save or close";

    // A code changed by hand loses its name; nothing checks it.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "9");
    EXPECT_EQ(box->text(), "D009");
    EXPECT_EQ(label(w, "lblDoctorName", frmDoctors::kAttending9)->text(), "");
    // A search that finds nothing changes nothing.
    pressEnter(w, "txtDoctor_10");
    EXPECT_EQ(box->text(), "D009");

    // The row's button opens the doctor listing for its text.
    ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) {
      auto* grid = child<ui::FlexGrid>(picker, "grdList");
      for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 1) == "D013") {
          grid->setCurrentCell(r, 1);
          clickButton(picker, "cmdSelect");
          return;
        }
      ADD_FAILURE() << "the listing has no D013";
    });
    // The box is emptied first, so the row's button opens the listing for an empty text.
    codeBox(w, frmDoctors::kAttending1)->clear();
    w.findChild<QToolButton*>("cmdDoc_0")->click();
    EXPECT_EQ(codeBox(w, frmDoctors::kAttending1)->text(), "D013");
    EXPECT_EQ(label(w, "lblDoctorName", frmDoctors::kAttending1)->text(), "FLORES, IRENE CASTRO");
    clickButton(w, "cmdOption_1");
  });
  // Cancelling after all those edits leaves the admission's doctors as loaded.
  EXPECT_EQ(stored(), kDemoCodes) << "closed without saving";
}

TEST_F(Doctors, ASaveStoresEveryDoctorLogsThemAndRefreshesTheHeaderNames) {
  frmFinal& chart = chartOf();
  EXPECT_EQ(chart.txtDoctor2->text(), "SANTOS, MIGUEL CRUZ");
  conn().clock().set(QDateTime(QDate(2026, 12, 12), QTime(10, 5, 0)));
  withDialog(chart, [](QWidget& w) {
    codeBox(w, frmDoctors::kAttending1)->setText("D005");
    // Enter on attending 1 fetches D005's name before the save.
    pressEnter(w, "txtDoctor_0");
    codeBox(w, frmDoctors::kAttending2)->clear();
    // The padded code is stored trimmed, as D004.
    codeBox(w, frmDoctors::kAttending15)->setText(" D004 ");
    saveAs(w, "SUPER");
    EXPECT_TRUE(w.isHidden()) << "a save closes the dialog";
  });
  EXPECT_EQ(ui::MessageBox::last(), kSaved);
  EXPECT_EQ(stored(), (QStringList{"D005", "", "D010", "D011", "D012", "D002", "D001", "D013", "", "", "", "", "", "",
                                   "", "", "D004"}));
  // The remarks are the 17 stored codes in row order joined by commas, then " - DOCTORS". User and
  // station follow.
  EXPECT_EQ(doctorsLog(), QStringList{"2612011|D005,,D010,D011,D012,D002,D001,D013,,,,,,,,,D004 - DOCTORS|SUPER|TAV"});
  // The header button refreshes the three names and the first attending
  // doctor.
  EXPECT_EQ(chart.txtDoctor2->text(), "REYES, ANDREA LOPEZ");
  EXPECT_EQ(chart.txtDoctor3->text(), "");
  EXPECT_EQ(chart.txtDoctor1->text(), "LIM, GRACE TAN");
  EXPECT_EQ(gAttendingDoctor1, "D005");
}

TEST_F(Doctors, AnAdmissionWithoutDoctorsLogsOnlyCommas) {
  withDialog(open("26-0106", "2612012"), [](QWidget& w) {
    EXPECT_EQ(codes(w), QStringList(kRows, QString()));
    saveAs(w);
  });
  EXPECT_EQ(stored("2612012"), QStringList(kRows, QString()));
  // Seventeen empty codes give sixteen commas before the suffix.
  EXPECT_EQ(doctorsLog(), QStringList{"2612012|,,,,,,,,,,,,,,,, - DOCTORS|NURSE|TAV"});
}

// The update procedure's form decides what is sent: attending doctors 9 to
// 15 only to one of more than 17 parameters. The log lists what was sent.
struct FormCase {
  int parameters;
  int sent;
  const char* remarks;
};

class DoctorsUpdateForm : public Doctors, public ::testing::WithParamInterface<FormCase> {};

// Only the update procedure's parameter count changes between cases; the edits are the same.
TEST_P(DoctorsUpdateForm, SendsAndLogsTheDoctorsTheProcedureTakes) {
  const FormCase& c = GetParam();
  QList<QStringList> calls;
  recordUpdatesWith(c.parameters, calls);
  withDialog(chartOf(), [](QWidget& w) {
    codeBox(w, frmDoctors::kAttending9)->setText("D004");
    codeBox(w, frmDoctors::kAttending15)->setText("D005");
    saveAs(w);
  });
  ASSERT_EQ(calls.size(), 1);
  // The admission number, then rows 0 to 9: attending 1 to 5, admitting, referring, and attending
  // 6 to 8. That makes 11 values. Attending 9 to 15 follow only for the 18-parameter form.
  QStringList expected = {"2612011", "D003", "D006", "D010", "D011", "D012", "D002", "D001", "D013", "", ""};
  if (c.sent == 18)
    expected << "D004"
             << ""
             << ""
             << ""
             << ""
             << ""
             << "D005";
  while (expected.size() < c.parameters) expected << "<null>";  // the call pads what is not sent
  EXPECT_EQ(calls[0], expected);
  // The log lists only what was sent. With 11 or 17 parameters, attending 9's D004 and attending
  // 15's D005 are absent from the remarks.
  EXPECT_EQ(doctorsLog(), QStringList{QStringLiteral("2612011|%1|NURSE|TAV").arg(c.remarks)});
  EXPECT_EQ(ui::MessageBox::last(), kSaved);
}

INSTANTIATE_TEST_SUITE_P(Parameters, DoctorsUpdateForm,
                         ::testing::Values(FormCase{11, 11, "D003,D006,D010,D011,D012,D002,D001,D013,, - DOCTORS"},
                                           FormCase{17, 11, "D003,D006,D010,D011,D012,D002,D001,D013,, - DOCTORS"},
                                           FormCase{18, 18,
                                                    "D003,D006,D010,D011,D012,D002,D001,D013,,,D004,,,,,,D005 - "
                                                    "DOCTORS"}),
                         [](const ::testing::TestParamInfo<FormCase>& p) {
                           // Names the cases Takes11, Takes17 and Takes18.
                           return "Takes" + std::to_string(p.param.parameters);
                         });

TEST_F(Doctors, ARefusedRevalidationWritesNothingAndKeepsTheDialog) {
  frmFinal& chart = chartOf();
  // The whole database is snapshotted, so the check covers every table, not just the doctors and
  // the log.
  const QStringList before = snapshotDatabase(conn());
  withDialog(chart, [](QWidget& w) {
    codeBox(w, frmDoctors::kAttending9)->setText("D004");
    queueRevalidationCancel();
    clickButton(w, "cmdOption_0");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(codeBox(w, frmDoctors::kAttending9)->text(), "D004");
    clickButton(w, "cmdOption_1");
  });
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(snapshotDatabase(conn()), before);
}

// The doctors and their log row are one save: whichever statement fails,
// nothing is stored, the error is shown, the dialog stays with what was
// typed and the header keeps the doctors it had.
TEST_F(Doctors, AFailedSaveStoresNothingAndShowsTheError) {
  frmFinal& chart = chartOf();
  withDialog(chart, [&](QWidget& w) {
    codeBox(w, frmDoctors::kAttending1)->setText("D005");
    const SaveSweep sweep = sweepSave(
        conn(), [] { ui::MessageBox::clearShown(); },
        [&](const ArmFault& arm) {
          // An answer is queued only when none is left, so answers do not pile up across runs that
          // never used theirs.
          if (ui::Modal::pendingScripts() == 0) queueRevalidationAs("NURSE");
          arm();
          clickButton(w, "cmdOption_0");
        },
        [&](int n) {
          SCOPED_TRACE(n);
          ASSERT_EQ(ui::MessageBox::shown().size(), 1);
          EXPECT_EQ(ui::MessageBox::last(), injectedFailureBox());
          EXPECT_TRUE(w.isVisible());
          EXPECT_EQ(codeBox(w, frmDoctors::kAttending1)->text(), "D005");
          // The header keeps its old name until a save succeeds.
          EXPECT_EQ(chart.txtDoctor2->text(), "SANTOS, MIGUEL CRUZ");
        },
        [] { return boxShown(kSaved.text); });
    EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
    EXPECT_GE(sweep.result.statements, 3) << "the re-validation, the update and its log row";
  });
  // After the failing runs, the final run stores the edit, and the log holds exactly one row from
  // it.
  EXPECT_EQ(stored()[frmDoctors::kAttending1], "D005");
  EXPECT_EQ(doctorsLog().size(), 1) << "one log row: none was left by a failed run";
  EXPECT_EQ(chart.txtDoctor2->text(), "REYES, ANDREA LOPEZ");
}

// Saved or not, the header shows the admission's doctors afterwards: the
// header button refreshes the names alone, action button 10 reloads the
// whole header.
TEST_F(Doctors, TheHeaderShowsTheAdmissionAfterTheDialogCloses) {
  for (const bool actionButton : {false, true}) {
    SCOPED_TRACE(actionButton ? "action button 10" : "header button");
    frmFinal& chart = chartOf();
    // The room is checked first, so a reload of the whole header can be told apart from a
    // names-only refresh.
    EXPECT_EQ(chart.txtRoom->text(), "NICU-2");
    withDialog(
        chart,
        [this](QWidget& w) {
          // Another department changes the admission meanwhile.
          conn().execute(
              "UPDATE PATIENT_DATA..tbPatient SET AttendingDr2 = 'D005', RoomID = 'NB-201' "
              "WHERE IdNum = ?",
              {kDoctorsPatient});
          clickButton(w, "cmdOption_1");
        },
        actionButton);
    // The names refresh on both paths. txtDoctor3 shows the new second attending, while txtDoctor2
    // keeps the unchanged first.
    EXPECT_EQ(chart.txtDoctor3->text(), "REYES, ANDREA LOPEZ");
    EXPECT_EQ(chart.txtDoctor2->text(), "SANTOS, MIGUEL CRUZ");
    // Only action button 10's full reload picks up the new room.
    EXPECT_EQ(chart.txtRoom->text(), actionButton ? "NB-201" : "NICU-2");
    // The admission is restored and the chart unloaded, so the second pass starts from the same
    // data and a fresh chart.
    conn().execute("UPDATE PATIENT_DATA..tbPatient SET AttendingDr2 = 'D006', RoomID = 'NICU-2' WHERE IdNum = ?",
                   {kDoctorsPatient});
    chart.Unload();
  }
}

// The patient list makes the admission it last showed the current one of
// the patient search; the dialog still shows and saves the chart's.
TEST_F(Doctors, WorksOnTheChartsAdmissionAfterTheListMovedOn) {
  frmFinal& chart = chartOf();
  // This moves the patient search to another admission, as a later row of the patient list would.
  ASSERT_TRUE(gPatientSearch->ValidateAdmission("2612010"));
  withDialog(chart, [](QWidget& w) {
    EXPECT_EQ(codes(w), kDemoCodes);
    saveAs(w);
  });
  EXPECT_EQ(stored(), kDemoCodes);
  // The other admission's doctors stay as they were, so the save went to the chart's own
  // admission.
  EXPECT_EQ(stored("2612010")[frmDoctors::kAttending1], "D002") << "the other admission is untouched";
  EXPECT_EQ(chart.txtDoctor2->text(), "SANTOS, MIGUEL CRUZ");
}

}  // namespace
