// The assessment save of both windows (its refusals and questions, the
// number, the lines, the oxygen readings and the slip), the list of the
// assessments entered, the reprint and the revoke.
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>

#include "CashAssessmentTest.h"
#include "assessments/modAssessmentQueries.h"
#include "charges/ChargeGlobals.h"
#include "core/clsParameters.h"
#include "orders/OrderGlobals.h"
#include "pharmacy/frmReportMedicationsheet.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/ReportTest.h"
#include "reports/frmReportViewer.h"
#include "support/AtOnce.h"
#include "support/ChargeLines.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"

namespace {

using namespace assessments_test;

// A row as the lookups leave it in the grid.
struct Row {
  // Every field defaults to an empty string, so a Row brace-initialised with fewer values
  // (kNoQuantity, kUnpriced) leaves the remaining columns blank, and put() writes those blanks
  // into the grid as they are.
  const char* dept = "";
  const char* code = "";
  const char* description = "";
  const char* qty = "";
  const char* price = "";
  const char* amount = "";
  // Written to the PSIFlagOrApprover column; the pressure-read oxygen row carries "1", the tank
  // row "0", every other row nothing.
  const char* psi = "";
  // A non-empty tank number also makes put() fill the initial and last readings with 2000 and
  // 1500; an empty one leaves both reading cells blank.
  const char* tankNo = "";
  const char* specimen = "";  // clinical only
  const char* remarks = "";   // clinical only
};

// Quantity 2 at 100 gives the amount 200, which the cash save expects back as the stored line
// "SV001 SV 2 200 NU".
const Row kService{"SV", "SV001", "NEBULIZATION", "2", "100", "200"};
const Row kScreening{"NC", "NC003", "NEWBORN SCREENING", "1", "1750", "1750"};
// Five hours at 80 gives 400; with its tank number it is the only row that gets readings, so the
// cash save expects one oxygen monitoring row for its number.
const Row kPressureOxygen{"OX", "OX001", "OXYGEN PER HOUR", "5", "80", "400", "1", "T-7"};
// Same item as the pressure row but quantity 1 and no tank, so its readings stay blank; the
// description test tells the two apart by quantity.
const Row kTankOxygen{"OX", "OX001", "OXYGEN PER HOUR", "1", "80", "80", "0"};
// Only department, code and description: the refusal case expects the quantity message naming
// NEBULIZATION before any question is asked.
const Row kNoQuantity{"SV", "SV001", "NEBULIZATION"};
// The four-row cash save expects this row dropped, storing three lines, and alone in the grid it
// makes the save report that nothing was complete.
const Row kUnpriced{"SV", "SV001", "NEBULIZATION", "1"};  // not complete: no price

// The demo's assessment counter stands at 501.
const char* const kFirstNumber = "NU501";

// SetUp puts the station at TAVO, turns slip printing off and enables the cash window for
// everyone; tests that check a slip turn printing back on with hospital("IsPrintChargeSlip", 1)
// before opening a window.
class AssessmentSave : public CashAssessment, protected ReportSurroundings {
 protected:
  // The base SetUp runs first so that the connection and the demo data exist before the report
  // setup and the settings below are written.
  void SetUp() override {
    CashAssessment::SetUp();
    setUpReports();
    // The setting keys written here and in later tests ("TAVOEnableCashAssessmentForAll",
    // "TAVOAssessmentRemarksPerColumn") begin with this same station name.
    gStationID = QStringLiteral("TAVO");
    hospital("IsPrintChargeSlip", 0);
    setup("TAVOEnableCashAssessmentForAll", "1");
  }
  // Report viewers a test left loaded are unloaded before the report surroundings are torn down,
  // then the base fixture is torn down last.
  void TearDown() override {
    for (QWidget* w : ui::Forms::loaded())
      if (auto* v = qobject_cast<frmReportViewer*>(w)) v->Unload();
    tearDownReports();
    CashAssessment::TearDown();
  }

  // Writes one Row into grid row r of either window, growing the grid first if needed, then
  // renumbers the rows and moves the row counter to the last row so that the window treats the
  // rows as entered.
  static void put(AssessmentEntryForm& w, int r, const Row& row) {
    // setRows(r + 1) makes index r valid; a grid that already has more rows is left at its size.
    if (w.mshflexEntry->Rows() <= r) w.mshflexEntry->setRows(r + 1);
    const bool clinical = w.twin() == AssessmentEntryForm::Twin::Clinical;
    // RowNo is written empty here; RenumberRows() afterwards gives it its number, e.g. "2" for the
    // second row.
    const std::pair<int, const char*> cells[] = {{A::RowNo, ""},
                                                 {A::DeptCode, row.dept},
                                                 {A::ItemCode, row.code},
                                                 {A::ItemDescription, row.description},
                                                 {A::Quantity, row.qty},
                                                 {A::UnitPrice, row.price},
                                                 {A::Amount, row.amount},
                                                 {A::PSIFlagOrApprover, row.psi},
                                                 {A::PSIInitialReading, *row.tankNo ? "2000" : ""},
                                                 {A::PSILastReading, *row.tankNo ? "1500" : ""},
                                                 {A::PSITankNo, row.tankNo}};
    for (const auto& [col, text] : cells) w.mshflexEntry->setTextMatrix(r, col, QString::fromUtf8(text));
    // The specimen and remarks columns are written only in the clinical twin; in the cash window a
    // Row's specimen and remarks are ignored.
    if (clinical) {
      w.mshflexEntry->setTextMatrix(r, A::LabSpecimen, QString::fromUtf8(row.specimen));
      w.mshflexEntry->setTextMatrix(r, A::LineRemarks, QString::fromUtf8(row.remarks));
    }
    w.entry->RenumberRows();
    w.entry->setRowCounter(w.entry->LastRow());
  }
  // Rows go in from grid row 1 upward in the order given; row 0 is never written.
  static void fill(AssessmentEntryForm& w, std::initializer_list<Row> rows) {
    int r = 1;
    for (const Row& row : rows) put(w, r++, row);
  }
  // The grid's item codes, compared before and after a save to tell whether the window kept its
  // rows or started again.
  static QStringList codes(AssessmentEntryForm& w) { return gridItemCodes(*w.mshflexEntry, A::ItemCode); }

  // Reads one named column from the first row of the counter table; the name is placed into the
  // SQL text, not bound as a parameter.
  int counter(const char* field) {
    return conn()
        .query(QStringLiteral("SELECT %1 FROM STATION..tbNURChargeSlip").arg(QLatin1String(field)))
        .at(0, 0)
        .toInt();
  }
  // The ward's lines of a number: item code, department, quantity, amount.
  QStringList lines(const QString& number) {
    // Each stored line becomes "ItemID RevenueID Quantity Amount DepartmentID"; e.g. kService
    // stores as "SV001 SV 2 200 NU".
    QStringList out;
    // Ordered by AssessID so the list follows the order in which the expected lines are written in
    // the tests.
    const db::Recordset rs = conn().query(
        "SELECT ItemID, RevenueID, Quantity, Amount, DepartmentID FROM BILLING..tbCashAssessment WHERE RefNum = ? "
        "ORDER BY AssessID",
        {number});
    // QString::number prints a quantity of 2.0 as "2" and an amount of 200.0 as "200", so the
    // expected strings carry no decimals.
    for (int r = 0; r < rs.RecordCount(); ++r)
      out << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(rs.at(r, 0).toString(), rs.at(r, 1).toString(), QString::number(rs.at(r, 2).toDouble()),
                      QString::number(rs.at(r, 3).toDouble()), rs.at(r, 4).toString());
    return out;
  }
  // Counts every line in the table whatever its number, so tests compare it before and after a
  // save that should store nothing.
  int assessmentLines() { return conn().query("SELECT COUNT(*) FROM BILLING..tbCashAssessment").at(0, 0).toInt(); }
  // The oxygen monitoring rows stored under one assessment number.
  int readings(const QString& number) {
    return conn().query("SELECT COUNT(*) FROM STATION..tbOxygenMonitoring WHERE RefNum = ?", {number}).at(0, 0).toInt();
  }
  // The slip staging rows stored under one assessment number.
  int staged(const QString& number) {
    return conn()
        .query("SELECT COUNT(*) FROM STATION..tbNURAssessPrint WHERE AssessNum = ?", {number})
        .at(0, 0)
        .toInt();
  }

  // `work` run in the clinical window (modal from its door) or in the cash
  // window, which is closed after it.
  void inWindow(bool clinical, const std::function<void(AssessmentEntryForm&)>& work) {
    // The clinical window is modal, so the work runs inside withClinical's callback while it is
    // open; the cash window is opened, worked on and unloaded here.
    if (clinical) {
      withClinical([&](frmAssessmentClinical& w) { work(w); });
      return;
    }
    frmCashAssessment& w = openCash();
    work(w);
    // An ASSERT failing inside `work` only returns from the lambda, so the cash window is still
    // unloaded before the next case opens a fresh one.
    w.Unload();
  }

  // The cash save as the nurse makes it: Save, Yes to the question, the
  // re-validation.
  static void saveCash(frmCashAssessment& w, const char* user = "NURSE") { saveConfirmed(w, user); }

  // The clinical window's slip, in the modal medication-sheet viewer: its
  // caption, then its values.
  static void sheet(QStringList& shown) {
    // Registers for the next modal medication-sheet viewer; `shown` gets the caption first and
    // then each parameter value, so parameter i lands at index i + 1 and a slip of seventeen
    // values gives eighteen entries.
    ui::Modal::onNext(QStringLiteral("frmReportMedicationsheet"), [&shown](QWidget& w) {
      // The static_cast relies on the window named frmReportMedicationsheet being that class.
      auto& viewer = static_cast<frmReportMedicationsheet&>(w);
      shown << viewer.Caption();
      for (int i = 0; i < viewer.report()->parameterFieldCount(); ++i) shown << viewer.report()->valueText(i);
    });
  }
};

// ---- the number ----------------------------------------------------------------------------

TEST_F(AssessmentSave, TheNumberFollowsTheWindowTheMaskTheFlagAndTheAdmission) {
  // One numbering case: the window, the CSlipFormat mask, the FifteenCSlipFormat flag, text
  // appended to the admission, the number expected and the one counter that must move.
  struct Case {
    bool clinical;
    const char* mask;
    const char* fifteen;
    const char* admissionEnd;  // appended to the admission in the header
    const char* number;
    const char* moved;  // the one counter that moves
  };
  // The demo's counters: AssessNum 501, OChargeSlip 1, IChargeSlip 1.
  const Case cases[] = {
      {false, "", "1", "", "NU501", "AssessNum"},
      {false, "000000", "0", "", "NU000501", "AssessNum"},
      {false, "000000", "1", "B", "NU1000001", "OChargeSlip"},
      {false, "000000", "1", "b", "NU2000001", "IChargeSlip"},
      {false, "000000", "1", "", "NU2000001", "IChargeSlip"},
      {true, "", "1", "B", "NU501", "AssessNum"},
      {true, "000000", "1", "B", "NU000501", "AssessNum"},
  };
  // All four counters are read before and checked after each case, so a case fails if any counter
  // other than `moved` changes at all.
  const char* const counters[] = {"Chargeslip", "AssessNum", "OChargeSlip", "IChargeSlip"};
  // Traced: no mask gives NU501 from AssessNum 501; mask "000000" pads it to NU000501; with the
  // flag on, an admission ending "B" draws OChargeSlip 1 as NU1000001, while "b" or nothing draws
  // IChargeSlip 1 as NU2000001; the clinical window keeps AssessNum whatever the admission ends
  // with.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clinical ? "clinical " : "cash ") + c.mask + "/" + c.fifteen + "/" + c.admissionEnd);
    // Each case resets every counter to the same values, so its number does not depend on the
    // cases before it.
    conn().execute(
        "UPDATE STATION..tbNURChargeSlip SET Chargeslip = 1001, AssessNum = 501, OChargeSlip = 1, "
        "IChargeSlip = 1");
    setup("CSlipFormat", c.mask);
    setup("BirCSlipFormat", "000000");
    setup("FifteenCSlipFormat", c.fifteen);
    std::map<QString, int> before;
    for (const char* f : counters) before[f] = counter(f);
    // Appends the admission ending in the header, enters kService and clicks Command1_0, the
    // button that saves.
    const auto work = [&](AssessmentEntryForm& w) {
      w.txtId->setText(w.txtId->text() + c.admissionEnd);
      fill(w, {kService});
      // Only the cash window is given a Yes, for its verification question; the refusal cases show
      // the clinical save asking no such question.
      if (!c.clinical) ui::MessageBox::setNextAnswer(ui::Answer::Yes);
      queueRevalidationAs("NURSE");
      clickButton(w, "Command1_0");
    };
    inWindow(c.clinical, work);
    // The newest stored line, by AssessID, carries the number this case drew.
    EXPECT_EQ(
        conn().query("SELECT RefNum FROM BILLING..tbCashAssessment ORDER BY AssessID DESC LIMIT 1").at(0, 0).toString(),
        c.number);
    // The boolean adds exactly 1 to the counter named in `moved` and 0 to the other three.
    for (const char* f : counters) EXPECT_EQ(counter(f), before[f] + (QLatin1String(f) == c.moved ? 1 : 0)) << f;
    // This case's lines are removed; two cases expect the same number NU2000001.
    conn().execute("DELETE FROM BILLING..tbCashAssessment WHERE RefNum = ?", {c.number});
  }
}

// ---- refusals and questions ------------------------------------------------------------------

TEST_F(AssessmentSave, RefusalsAndQuestionsComeInOrderAndLeaveEverythingAsItWas) {
  // One refusal case: the window, the rows entered, answers queued for the boxes, whether the
  // re-validation is cancelled, and every box text expected in order.
  struct Case {
    const char* what;
    bool clinical;
    std::vector<Row> rows;
    std::vector<ui::Answer> answers;  // to the boxes after the checks
    bool revalidationRefused;
    QStringList texts;  // the boxes shown, in order
  };
  // Some of the expected texts join their two sentences with CR LF, and one with "\n\r"; the
  // strings must match the window's exactly.
  const QString crlf = QStringLiteral("\r\n");
  const Case cases[] = {
      {"cash blank grid", false, {}, {}, false, {"Can't save a blank charge! Please enter a charge first."}},
      {"cash no quantity before any question",
       false,
       {kService, kNoQuantity},
       {},
       false,
       {"Please enter quantity to request for NEBULIZATION."}},
      {"cash question answered No",
       false,
       {kService},
       {ui::Answer::No},
       false,
       {"Please verify that the item(s) entered are true and correct. Especially the Department Code and the Item "
        "Code of the Procedure/Item.\n\rDo you want to proceed in saving these charge(s)?"}},
      {"cash re-validation refused, then No",
       false,
       {kService},
       {ui::Answer::Yes, ui::Answer::No},
       true,
       {"Please verify that the item(s) entered are true and correct. Especially the Department Code and the Item "
        "Code of the Procedure/Item.\n\rDo you want to proceed in saving these charge(s)?",
        "Selected charge(s) will not be saved! " + crlf + "Are you sure you want to save these Charge(s)?"}},
      {"clinical blank grid", true, {}, {}, false, {"Can't save a blank assessment! Please enter charges first."}},
      {"clinical re-validation refused, then No",
       true,
       {kService},
       {ui::Answer::No},
       true,
       {"You have entered invalid user informtion. Entered charges were not saved! " + crlf +
        "Are you sure you want to save these charges?"}},
      {"nothing complete: nothing drawn, the rows kept",
       false,
       {kUnpriced},
       {ui::Answer::Yes},
       false,
       {"Please verify that the item(s) entered are true and correct. Especially the Department Code and the Item "
        "Code of the Procedure/Item.\n\rDo you want to proceed in saving these charge(s)?",
        "None of the entered rows is complete. Nothing was saved."}},
  };
  // Printing is on, so the gReport check at the end shows that a refused save produced no slip
  // even with printing enabled.
  hospital("IsPrintChargeSlip", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = assessmentLines();
    const int number = counter("AssessNum");
    const auto work = [&](AssessmentEntryForm& w) {
      int r = 1;
      for (const Row& row : c.rows) put(w, r++, row);
      const QStringList kept = codes(w);
      // Clearing first leaves only this save's boxes in the list compared below.
      ui::MessageBox::clearShown();
      // The answers are queued in order; each box takes the next one.
      for (const ui::Answer a : c.answers) ui::MessageBox::setNextAnswer(a);
      // A cancelled re-validation is queued for the refused cases; a NURSE identity is queued when
      // one row is entered or more than one box is expected; blank grids and the quantity refusal
      // get none.
      if (c.revalidationRefused)
        queueRevalidationCancel();
      else if (c.texts.size() > 1 || c.rows.size() == 1)
        queueRevalidationAs("NURSE");
      clickButton(w, "Command1_0");
      QStringList texts;
      for (const ui::ShownMessage& m : ui::MessageBox::shown()) texts << m.text;
      EXPECT_EQ(texts, c.texts);
      // Whatever was refused, the grid must still hold the same item codes it had before the
      // click.
      EXPECT_EQ(codes(w), kept);
    };
    inWindow(c.clinical, work);
    ui::Modal::clear();
    // Nothing stored and the counter unchanged, including the case where every check passed but no
    // row was complete.
    EXPECT_EQ(assessmentLines(), before);
    EXPECT_EQ(counter("AssessNum"), number);
    EXPECT_FALSE(gReport) << "no slip";
  }
}

// ---- the save ------------------------------------------------------------------------------

TEST_F(AssessmentSave, ACashSaveWritesEveryCompleteRowUnderOneNumberAndPrintsItsSlip) {
  hospital("IsPrintChargeSlip", 1);
  frmCashAssessment& w = openCash();
  // The unpriced row comes first and is dropped; the other three rows are stored under the one
  // number.
  fill(w, {kUnpriced, kService, kPressureOxygen, kTankOxygen});
  saveCash(w);
  EXPECT_EQ(lines(kFirstNumber), QStringList({"SV001 SV 2 200 NU", "OX001 OX 5 400 NU", "OX001 OX 1 80 NU"}));
  // One number for the whole save: AssessNum moves from 501 to 502, not once per line.
  EXPECT_EQ(counter("AssessNum"), 502);
  EXPECT_EQ(readings(kFirstNumber), 1) << "only the pressure-read oxygen";
  // One staged row for each of the three stored lines.
  EXPECT_EQ(staged(kFirstNumber), 3);
  // The grid starts again and the list shows the new lines.
  EXPECT_EQ(w.entry->LastRow(), 1);
  EXPECT_TRUE(cell(w, 1, A::ItemCode).isEmpty());
  EXPECT_FALSE(gSlipNumberTaken);
  int listed = 0;
  // Column 6 of the list holds the number; each boolean match adds 1, so three listed lines give
  // 3.
  for (int r = 1; r < w.MSHFlexList->Rows(); ++r) listed += w.MSHFlexList->TextMatrix(r, 6) == kFirstNumber;
  EXPECT_EQ(listed, 3);
  // The slip: its seventeen values.
  ASSERT_TRUE(gReport);
  EXPECT_TRUE(gReport->fileName().contains("Assessment_Slip_BlankForm", Qt::CaseInsensitive));
  EXPECT_EQ(gReport->valueText(0), kFirstNumber);
  EXPECT_EQ(gReport->valueText(2), kCashHospNum);
  EXPECT_EQ(gReport->valueText(7), demo::kWardCashBasisPatient);
  EXPECT_EQ(gReport->valueText(8), gReport->valueText(9));
  // The slip names the user who re-validated as "(ID) " followed by that user's name.
  EXPECT_EQ(gReport->valueText(13), "(NURSE) " + gValidatedUserName);
  EXPECT_EQ(gReport->valueText(15), "ORIGINAL COPY");
  EXPECT_EQ(gReport->valueText(16), "");
}

TEST_F(AssessmentSave, AClinicalSaveSendsItsDoctorSpecimenRemarksAndJoinsTheRemarksOnTheSlip) {
  hospital("IsPrintChargeSlip", 1);
  // Both settings of ClinAssessRequireDx run in turn on the same fixture.
  for (const bool requireDx : {true, false}) {
    SCOPED_TRACE(requireDx);
    setup("ClinAssessRequireDx", requireDx ? "1" : "0");
    // A doctor picked elsewhere before never reaches these lines.
    gRequestingDoctorCode = QStringLiteral("D009");
    gRequestingDoctorName = QStringLiteral("DR. ELSEWHERE");
    QString number;
    withClinical([&](frmAssessmentClinical& w) {
      // Three clinical rows, two of them with remarks and one with a specimen; LB020 has neither.
      fill(w, {{"LB", "LB010", "COMPLETE BLOOD COUNT", "1", "350", "350", "", "", "BLOOD", "fasting"},
               {"LB", "LB020", "BLOOD GLUCOSE", "1", "150", "150", "", "", "", ""},
               {"XR", "XR001", "CHEST AP", "1", "450", "450", "", "", "", "portable"}});
      // When a diagnosis is required the save opens frmRequestingDoctor modally; the handler types
      // D001, presses Enter and clicks cmdOption.
      if (requireDx)
        ui::Modal::onNext("frmRequestingDoctor", [](QWidget& d) {
          auto* box = child<QLineEdit>(d, "txtRequestingDoctor_1");
          box->setText(QStringLiteral("D001"));
          box->setFocus();
          pressEnter(d, "txtRequestingDoctor_1");
          clickButton(d, "cmdOption");
        });
      queueRevalidationAs("NURSE");
      QStringList slip;
      sheet(slip);
      clickButton(w, "Command1_0");
      // The caption plus seventeen values; slip[1] is value 0, the number drawn.
      ASSERT_EQ(slip.size(), 18);
      EXPECT_EQ(slip[0], "Print Assessment Slip");
      number = slip[1];
      // The remarks of every line are joined as "FOR <dept>: <remarks>" with ", ", the empty
      // remarks of LB020 included.
      EXPECT_EQ(slip[17], "FOR LB: fasting, FOR LB: , FOR XR: portable");
    });
    const db::Recordset rs = conn().query(
        "SELECT RequestDocID, RequestDocName, Specimen, Remarks, PatientName FROM BILLING..tbCashAssessment "
        "WHERE RefNum = ? ORDER BY AssessID",
        {number});
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.at(0, 0).toString(), requireDx ? "D001" : "");
    EXPECT_EQ(rs.at(0, 1).toString().isEmpty(), !requireDx);
    EXPECT_EQ(rs.at(0, 2).toString(), "BLOOD");
    EXPECT_EQ(rs.at(0, 3).toString(), "fasting");
    EXPECT_EQ(rs.at(2, 3).toString(), "portable");
    EXPECT_FALSE(rs.at(0, 4).toString().isEmpty());
  }
}

// The list's row of a line by its item code.
int listRow(AssessmentEntryForm& w, const char* number, const char* code) {
  // Searches the list from row 1 for the number in column 6 and the item code in column 4; -1 when
  // none matches, which callers catch with ASSERT_GT.
  for (int r = 1; r < w.MSHFlexList->Rows(); ++r)
    if (w.MSHFlexList->TextMatrix(r, 6) == number && w.MSHFlexList->TextMatrix(r, 4) == code) return r;
  return -1;
}

// Every kind of line keeps the description the window showed: stored with
// the line, listed, and printed on the slip beside its code.
TEST_F(AssessmentSave, EveryKindOfLineKeepsItsDescriptionOnTheLineAndTheSlip) {
  // One line of each kind, entered in the window its `clinical` flag names.
  struct Case {
    const char* kind;
    bool clinical;
    Row row;
  };
  const Case cases[] = {
      // A stock item as the window names it with the drug's description
      // appended, which is not the item master's name alone.
      {"stock item", false, {"CS", demo::kTypedSupply, "GAUZE PAD 4X4 STERILE, 10 PCS", "2", "12.5", "25"}},
      {"service", false, {"SV", "SV001", "NEBULIZATION", "1", "100", "100"}},
      {"doctor's fee", false, {"PF", demo::kDoctorWithFees, "LIM, GRACE", "1", "1500", "1500"}},
      {"oxygen by tank", false, kTankOxygen},
      {"oxygen by pressure", false, kPressureOxygen},
      {"package", false, {"CS", demo::kCashPackage, demo::kCashPackageName, "1", "500", "500"}},
      {"laboratory exam", true, {"LB", "LB010", "COMPLETE BLOOD COUNT", "1", "350", "350", "", "", "BLOOD", ""}},
      {"X-ray exam", true, {"XR", "XR001", "CHEST AP", "1", "450", "450"}},
      {"clinical service", true, {"SV", "SV001", "NEBULIZATION", "1", "100", "100"}},
  };
  hospital("IsPrintChargeSlip", 1);
  // Each window saves all of its kinds at once under one number.
  for (const bool clinical : {false, true}) {
    SCOPED_TRACE(clinical ? "clinical window" : "cash window");
    std::vector<Row> rows;
    for (const Case& c : cases)
      if (c.clinical == clinical) rows.push_back(c.row);
    QString number, slip;
    const auto work = [&](AssessmentEntryForm& w) {
      int r = 1;
      for (const Row& row : rows) put(w, r++, row);
      queueRevalidationAs("NURSE");
      if (clinical) {
        // The clinical slip is taken from the modal viewer while it is open; the cash slip is read
        // afterwards from gReport.
        ui::Modal::onNext(QStringLiteral("frmReportMedicationsheet"), [&](QWidget& v) {
          const auto& viewer = static_cast<frmReportMedicationsheet&>(v);
          number = viewer.report()->valueText(0);
          slip = viewer.report()->document(conn()).text();
        });
        clickButton(w, "Command1_0");
      } else {
        // saveCash needs the cash window, which is what inWindow opens when `clinical` is false.
        saveCash(static_cast<frmCashAssessment&>(w));
        ASSERT_TRUE(gReport);
        number = gReport->valueText(0);
        slip = gReport->document(conn()).text();
      }
      // The list of assessments entered names each line as well.
      for (const Case& c : cases) {
        if (c.clinical != clinical) continue;
        const int at = listRow(w, qPrintable(number), c.row.code);
        ASSERT_GT(at, 0) << c.kind;
        // Column 8 of the list holds the line's description.
        EXPECT_EQ(w.MSHFlexList->TextMatrix(at, 8), c.row.description) << c.kind;
      }
    };
    inWindow(clinical, work);
    ui::Modal::clear();
    // The slip text is split into lines so that a code and its description must appear on the same
    // line.
    const QStringList slipLines = slip.split(QLatin1Char('\n'));
    for (const Case& c : cases) {
      if (c.clinical != clinical) continue;
      SCOPED_TRACE(c.kind);
      const db::Recordset rs = conn().query(
          "SELECT Description FROM BILLING..tbCashAssessment WHERE RefNum = ? AND ItemID = ? AND Quantity = ?",
          {number, QString::fromUtf8(c.row.code), QString::fromUtf8(c.row.qty)});
      ASSERT_EQ(rs.RecordCount(), 1);
      EXPECT_EQ(rs.at(0, 0).toString(), c.row.description);
      bool printed = false;
      for (const QString& line : slipLines)
        printed |= line.contains(QString::fromUtf8(c.row.code)) && line.contains(QString::fromUtf8(c.row.description));
      EXPECT_TRUE(printed) << slip.toStdString();
    }
  }
}

// A failure at any statement of the save: nothing stored, the counter as
// it was, the error shown, the rows kept.
TEST_F(AssessmentSave, AFailureAnywhereInTheSaveStoresNothingAndKeepsTheRows) {
  hospital("IsPrintChargeSlip", 1);
  frmCashAssessment& w = openCash();
  fill(w, {kService, kPressureOxygen});
  const QStringList grid = codes(w);
  const int number = counter("AssessNum");
  // The first lambda is checked after each failed statement; the second tells a completed save by
  // the grid no longer holding the same codes.
  const SaveSweep sweep = sweepConfirmedSave(
      conn(), w, "Command1_0",
      [&] {
        EXPECT_EQ(codes(w), grid);
        EXPECT_EQ(counter("AssessNum"), number);
        EXPECT_FALSE(gSlipNumberTaken);
      },
      // The window tells a save by starting its grid again.
      [&] { return codes(w) != grid; });
  ui::MessageBox::clearShown();
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  // More than five statements must have been swept for the result to count.
  EXPECT_GT(sweep.result.statements, 5);
  // The complete run stores both rows under the first number.
  EXPECT_EQ(lines(kFirstNumber).size(), 2) << "the complete run";
}

// Without a counter row no number can be drawn: the save is refused whole.
TEST_F(AssessmentSave, WithoutACounterRowNothingIsWritten) {
  // With the counter row gone there is no number to draw.
  conn().execute("DELETE FROM STATION..tbNURChargeSlip");
  frmCashAssessment& w = openCash();
  fill(w, {kService});
  const int before = assessmentLines();
  saveCash(w);
  // The message must mention the missing row; the grid keeps its single SV001 row.
  EXPECT_TRUE(lastText().contains("has no row")) << lastText().toStdString();
  EXPECT_EQ(assessmentLines(), before);
  EXPECT_EQ(codes(w), QStringList({"SV001"}));
}

// A slip is staged under its own number: another workstation's staged
// slip stays.
TEST_F(AssessmentSave, StagingTouchesOnlyItsOwnNumber) {
  hospital("IsPrintChargeSlip", 1);
  // A slip staged under another number before the save; it must survive this save's staging.
  conn().execute("INSERT INTO STATION..tbNURAssessPrint (AssessNum, ItemID) VALUES ('NU400', 'X1')");
  frmCashAssessment& w = openCash();
  fill(w, {kService});
  saveCash(w);
  EXPECT_EQ(staged("NU400"), 1);
  EXPECT_EQ(staged(kFirstNumber), 1);
}

// ---- Ignore, Delete, Exit ------------------------------------------------------------------

TEST_F(AssessmentSave, IgnoreDropsEveryRowAndDeleteRenumbers) {
  frmCashAssessment& w = openCash();
  fill(w, {kService, kScreening, kPressureOxygen});
  // Row 2 holds kScreening, so Delete names NEWBORN SCREENING in its question.
  w.mshflexEntry->setCurrentCell(2, A::ItemCode);
  const int rows = w.mshflexEntry->Rows();
  const int counted = w.entry->RowCounter();
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  clickButton(w, "Command1_4");
  EXPECT_EQ(ui::MessageBox::last().text, "Are you sure to delete NEWBORN SCREENING?");
  // After the delete, row 2 holds the oxygen row and is renumbered "2", with one row fewer and the
  // counter down by one.
  EXPECT_EQ(codes(w).mid(0, 2), QStringList({"SV001", "OX001"}));
  EXPECT_EQ(w.mshflexEntry->Rows(), rows - 1);
  EXPECT_EQ(cell(w, 2, A::RowNo), "2");
  EXPECT_EQ(w.entry->RowCounter(), counted - 1);
  // Command1_1 drops every row, leaving two grid rows, the second empty, and the counter at 1.
  clickButton(w, "Command1_1");
  EXPECT_EQ(w.mshflexEntry->Rows(), 2);
  EXPECT_TRUE(cell(w, 1, A::ItemCode).isEmpty());
  EXPECT_EQ(w.entry->RowCounter(), 1);
  // With nothing entered, Delete refuses without a question.
  clickButton(w, "Command1_4");
  EXPECT_EQ(ui::MessageBox::last().text, "Row cannot be deleted because there are no entries yet.");
  // Answering No to the leave question keeps the window open.
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  clickButton(w, "Command1_2");
  EXPECT_EQ(ui::MessageBox::last().text, "Are you sure you want to leave Cash Assessment Entry?");
  EXPECT_TRUE(w.isVisible());
}

// ---- the list, reprint and revoke ------------------------------------------------------------

TEST_F(AssessmentSave, TheListShowsTheLinesAndTheirStatusWithButtonsOnAClick) {
  hospital("IsPrintChargeSlip", 0);
  frmCashAssessment& w = openCash();
  // The list has twelve columns; column 11 is the status and column 3 the department.
  ASSERT_EQ(w.MSHFlexList->Cols(), 12);
  const int paid = listRow(w, "NU499", "NC003");
  ASSERT_GT(paid, 0);
  EXPECT_EQ(w.MSHFlexList->TextMatrix(paid, 11), "GIVEN");
  EXPECT_EQ(w.MSHFlexList->TextMatrix(paid, 3), "NC");
  EXPECT_FALSE(w.txtMessage->isVisible());
  // The reprint button stays disabled even after the click, since no slips were printed; revoke
  // becomes enabled.
  EXPECT_FALSE(w.cmdOption[0]->isEnabled());
  w.MSHFlexList->setRow(paid);
  emit w.MSHFlexList->Click();
  EXPECT_FALSE(w.cmdOption[0]->isEnabled()) << "no slips printed";
  EXPECT_TRUE(w.cmdOption[1]->isEnabled());
  w.Unload();
  // With no lines left, the window shows its message and disables the list.
  conn().execute("DELETE FROM BILLING..tbCashAssessment");
  frmCashAssessment& empty = openCash();
  EXPECT_TRUE(empty.txtMessage->isVisible());
  EXPECT_FALSE(empty.MSHFlexList->isEnabled());
}

// The list is loaded again each time its window is active again (here
// once the reprint's re-validation closes): the line chosen stays chosen
// with its buttons, so that Revoke then revokes that line, never the
// first. The dates read as the ward's lists show them.
TEST_F(AssessmentSave, TheLineChosenStaysChosenThroughAReprintForTheRevoke) {
  hospital("IsPrintChargeSlip", 1);
  for (const bool clinical : {false, true}) {
    SCOPED_TRACE(clinical ? "clinical" : "cash");
    inWindow(clinical, [&](AssessmentEntryForm& w) {
      const int xray = listRow(w, "NU500", "XR001");
      ASSERT_GT(xray, 1);
      // The date in column 9 reads in month/day/year with a 12-hour clock.
      EXPECT_EQ(w.MSHFlexList->TextMatrix(xray, 9), "12/11/2026 09:15:00 AM");
      w.MSHFlexList->setRow(xray);
      emit w.MSHFlexList->Click();
      // A rowsInserted signal on the list's model is taken as the list being loaded again.
      QSignalSpy reloaded(w.MSHFlexList->model(), &QAbstractItemModel::rowsInserted);
      queueRevalidationAs("SUPER");
      QStringList slip;
      if (clinical) sheet(slip);
      clickButton(w, "cmdOption_0");
      ASSERT_GT(reloaded.count(), 0) << "the list was loaded again";
      EXPECT_EQ(w.MSHFlexList->currentRow(), xray);
      EXPECT_TRUE(w.cmdOption[1]->isEnabled());

      // Only the clinical window asks to confirm the revoke.
      if (clinical) ui::MessageBox::setNextAnswer(ui::Answer::Yes);
      queueRevalidationAs("SUPER", "Ordered twice");
      clickButton(w, "cmdOption_1");
      EXPECT_EQ(w.MSHFlexList->currentRow(), xray) << "the revoked line, listed again";
    });
    ui::Modal::clear();
    const db::Recordset rs = conn().query(
        "SELECT RefNum, ItemID, IFNULL(RecordStatus, '') AS Status FROM BILLING..tbCashAssessment "
        "WHERE IdNum = ? ORDER BY RefNum, ItemID",
        {demo::kWardCashBasisPatient});
    QStringList statuses;
    for (const db::Row r : rs)
      statuses << r["RefNum"].toString() + " " + r["ItemID"].toString() + " " + r["Status"].toString();
    // IFNULL turns a missing status into "", so NU500 LB010 lists as "NU500 LB010 " with its
    // trailing space; only XR001 was revoked.
    EXPECT_EQ(statuses, QStringList({"NU498 SV001 R", "NU499 NC003 G", "NU500 LB010 ", "NU500 XR001 R"}));
    // Clearing NU500's statuses lets the clinical pass start from the same lines.
    conn().execute("UPDATE BILLING..tbCashAssessment SET RecordStatus = NULL WHERE RefNum = 'NU500'");
  }
}

TEST_F(AssessmentSave, ARevokeFollowsTheWindowsStatusTestRightAndTheLineAsItNowStands) {
  struct Case {
    const char* what;
    bool clinical;
    const char* status;     // RecordStatus stored before the list loads
    const char* paidLater;  // RecordStatus the cashier stores after it loads
    const char* user;
    const char* refusal;  // empty: revoked
  };
  const Case cases[] = {
      {"cash, waiting", false, "", "", "SUPER", ""},
      {"cash, given", false, "G", "", "SUPER",
       "Can't revoke this assessment. It was already processed by the Cashier department."},
      {"cash, revoked", false, "R", "", "SUPER", "Can't revoke this assessment. It is already been REVOKED."},
      {"cash, paid after the list was loaded", false, "", "G", "SUPER",
       "Can't revoke this assessment. It was already processed by the Cashier department."},
      {"cash, no right 22", false, "", "", "NURSE", "Sorry, you don't have access right to revoke Assessment(s)."},
      {"clinical, given", true, "G", "", "SUPER",
       "Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER."},
      {"clinical, paid after the list was loaded", true, "", "G", "SUPER",
       "Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER."},
      {"clinical, waiting", true, "", "", "SUPER", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The status is set before the window opens and loads its list; RevokedBy and RevokeReason are
    // cleared for every case.
    conn().execute(
        "UPDATE BILLING..tbCashAssessment SET RecordStatus = ?, RevokedBy = NULL, RevokeReason = NULL "
        "WHERE RefNum = 'NU500' AND ItemID = 'LB010'",
        {QString::fromLatin1(c.status)});
    const auto work = [&](AssessmentEntryForm& w) {
      const int r = listRow(w, "NU500", "LB010");
      ASSERT_GT(r, 0);
      w.MSHFlexList->setRow(r);
      emit w.MSHFlexList->Click();
      // A status given after the click stands for the cashier taking the line once the list was
      // loaded, so the refusal must come from the line as it now stands.
      if (*c.paidLater)
        conn().execute(
            "UPDATE BILLING..tbCashAssessment SET RecordStatus = ? WHERE RefNum = 'NU500' AND ItemID = "
            "'LB010'",
            {QString::fromLatin1(c.paidLater)});
      ui::MessageBox::clearShown();
      // The confirmation and the re-validation are queued only for lines whose status was blank
      // when the list loaded.
      if (c.clinical && !*c.status) ui::MessageBox::setNextAnswer(ui::Answer::Yes);
      if (!*c.status) queueRevalidationAs(c.user, "Wrong exam, ordered twice");
      clickButton(w, "cmdOption_1");
      if (*c.refusal) {
        EXPECT_EQ(lastText(), c.refusal);
      }
      if (c.clinical && !*c.status) {
        EXPECT_EQ(ui::MessageBox::shown().first().text, "Are you sure you want to revoke 350?");
      }
    };
    inWindow(c.clinical, work);
    ui::Modal::clear();
    const db::Recordset rs = conn().query(
        "SELECT RecordStatus, RevokedBy, RevokeReason FROM BILLING..tbCashAssessment WHERE RefNum = 'NU500' AND "
        "ItemID = 'LB010'");
    if (*c.refusal) {
      // On a refusal the status must not turn into "R"; a line that was already "R" must not
      // become blank; RevokedBy stays NULL.
      EXPECT_NE(rs.at(0, 0).toString(), *c.status == 'R' ? "" : "R");
      EXPECT_TRUE(rs.at(0, 1).isNull()) << "nothing revoked";
    } else {
      EXPECT_EQ(rs.at(0, 0).toString(), "R");
      EXPECT_EQ(rs.at(0, 1).toString(), "SUPER");
      EXPECT_EQ(rs.at(0, 2).toString(), "Wrong exam, ordered twice");
    }
  }
}

// The clinical window compares its status exactly: "GIVEN" in capitals is
// not its processed mark, yet the line the cashier took stays unrevoked.
TEST_F(AssessmentSave, TheClinicalStatusTestIsExactAndTheDatabaseStillRefusesAPaidLine) {
  withClinical([&](frmAssessmentClinical& w) {
    const int r = listRow(w, "NU499", "NC003");
    ASSERT_GT(r, 0);
    // The clinical list shows the processed status as "Given"; the cell is changed to capitals
    // before the click.
    EXPECT_EQ(w.MSHFlexList->TextMatrix(r, 11), "Given");
    w.MSHFlexList->setTextMatrix(r, 11, QStringLiteral("GIVEN"));
    w.MSHFlexList->setRow(r);
    emit w.MSHFlexList->Click();
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("SUPER", "Ordered twice");
    clickButton(w, "cmdOption_1");
    // The revoke is still refused, and the stored status stays "G".
    EXPECT_EQ(lastText(), "Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER.");
  });
  EXPECT_EQ(
      conn().query("SELECT RecordStatus FROM BILLING..tbCashAssessment WHERE RefNum = 'NU499'").at(0, 0).toString(),
      "G");
}

TEST_F(AssessmentSave, AReprintNamesTheUserWhoReprintsAndRebuildsTheClinicalRemarks) {
  hospital("IsPrintChargeSlip", 1);
  // Remarks "stat" on the laboratory line of NU500 feed the rebuilt remarks value.
  conn().execute("UPDATE BILLING..tbCashAssessment SET Remarks = 'stat' WHERE RefNum = 'NU500' AND ItemID = 'LB010'");
  for (const bool perColumn : {false, true}) {
    SCOPED_TRACE(perColumn);
    // With remarks per column the joined remarks value is empty; otherwise it reads "FOR LB: stat,
    // FOR XR: ".
    setup("TAVOAssessmentRemarksPerColumn", perColumn ? "1" : "0");
    withClinical([&](frmAssessmentClinical& w) {
      w.MSHFlexList->setRow(listRow(w, "NU500", "XR001"));
      emit w.MSHFlexList->Click();
      ASSERT_TRUE(w.cmdOption[0]->isEnabled());
      queueRevalidationAs("SUPER");
      QStringList slip;
      sheet(slip);
      clickButton(w, "cmdOption_0");
      ASSERT_EQ(slip.size(), 18);
      EXPECT_EQ(slip[0], "Reprint Assessment Slip");
      EXPECT_EQ(slip[1], "NU500");
      EXPECT_EQ(slip[9], "12/11/2026 09:15:00 AM");
      // The reprint names the user who re-validated it, not the one who saved.
      EXPECT_EQ(slip[14], "(SUPER) " + gValidatedUserName);
      EXPECT_EQ(slip[16], "REPRINTED COPY");
      EXPECT_EQ(slip[17], perColumn ? "" : "FOR LB: stat, FOR XR: ");
    });
    // Both passes expect two staged rows for NU500, so a second reprint does not add to the first.
    EXPECT_EQ(staged("NU500"), 2);
  }
  // A revoked line cannot be reprinted.
  conn().execute("UPDATE BILLING..tbCashAssessment SET RecordStatus = 'R' WHERE RefNum = 'NU500'");
  frmCashAssessment& w = openCash();
  w.MSHFlexList->setRow(listRow(w, "NU500", "XR001"));
  emit w.MSHFlexList->Click();
  clickButton(w, "cmdOption_0");
  EXPECT_EQ(lastText(), "Can't reprint this asssessment. It is already been REVOKED.");
}

// Two workstations saving at the same moment, one the cash window's, one
// the clinical window's: every save its own number, and under each number
// only that save's lines and staged slip.
TEST(AssessmentsAtOnce, TwoWorkstationsNeverShareANumberOrALine) {
  const testdb::Location hospital;
  const int first = hospital.open()->query("SELECT AssessNum FROM STATION..tbNURChargeSlip").at(0, 0).toInt();
  constexpr int kSaves = 10;
  // items[i] holds workstation i's two item codes: SV001 and SV002 for the cash save, "12" and
  // "20" for the clinical one.
  const char* const items[2][2] = {{"SV001", "SV002"}, {"12", "20"}};
  QStringList numbers[2];
  // Two workers save at once, each on its own connection; each returns an error text, empty when
  // it ran through.
  const auto errors = atOnce(hospital, 2, [&](int i, db::Connection& c) {
    for (int n = 0; n < kSaves; ++n) {
      ::AssessmentSave save;  // the save, not this file's fixture
      save.clinical = i == 1;
      save.hospNum = QString::fromLatin1(kCashHospNum);
      save.idNum = QString::fromLatin1(demo::kWardCashBasisPatient);
      save.patientName = QStringLiteral("AQUINO, BABY BOY REYES");
      save.savedAt = QStringLiteral("12/14/2026 08:00:00 AM");
      save.userId = QStringLiteral("NURSE");
      save.stationId = QStringLiteral("TAVO");
      save.stageSlip = true;
      const QString dept = save.clinical ? QStringLiteral("LB") : QStringLiteral("SV");
      for (const char* item : items[i])
        save.rows.push_back({dept, QLatin1String(item), "1", "100", "", "", "", "", "", "", ""});
      // Each save runs in its own transaction, committed once its number is drawn and its lines
      // written.
      db::Transaction tx(c);
      numbers[i] << SaveAssessment(c, save);
      tx.commit();
    }
  });
  ASSERT_EQ(errors, (std::vector<QString>{"", ""}));
  auto c = hospital.open();
  QSet<QString> all;
  for (int i = 0; i < 2; ++i)
    for (const QString& number : numbers[i]) {
      SCOPED_TRACE(number.toStdString());
      all << number;
      for (const char* table :
           {"BILLING..tbCashAssessment WHERE RefNum", "STATION..tbNURAssessPrint WHERE AssessNum"}) {
        const db::Recordset rs =
            c->query(QStringLiteral("SELECT ItemID FROM %1 = ? ORDER BY ItemID").arg(QLatin1String(table)), {number});
        // Under each number exactly two lines and two staged rows, both from the workstation that
        // drew it.
        ASSERT_EQ(rs.RecordCount(), 2) << table;
        EXPECT_EQ(rs.at(0, 0).toString(), items[i][0]);
        EXPECT_EQ(rs.at(1, 0).toString(), items[i][1]);
      }
    }
  // Ten saves on each of two workstations give twenty distinct numbers.
  EXPECT_EQ(all.size(), 2 * kSaves) << "no number twice";
  // Both windows draw from AssessNum here, so it moves by exactly twenty.
  EXPECT_EQ(c->query("SELECT AssessNum FROM STATION..tbNURChargeSlip").at(0, 0).toInt(), first + 2 * kSaves);
}

}  // namespace
