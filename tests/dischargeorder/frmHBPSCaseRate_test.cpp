// The case-rate discharge order as the nurse meets it from a patient's
// chart: what it shows for each stored status, site and setting, the date
// ranges, the operation choice, the clock, the forwarded order closing the
// window, the keys typed into its boxes, the discharge sheet, and the
// professional-fee grids keyed as a nurse keys them.
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include "app/WindowList.h"
#include "dischargeorder/CaseRateChart.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"
#include "support/KeyWalk.h"
#include "support/QtPrinters.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowRegistry.h"

namespace {

namespace demo = hospitaldb::demo;

using Admission = CaseRateAdmission;
// These are the three admissions used below. kNoOrder has its order deleted in SetUp, kSavedFees
// gets stored fee rows in the fee tests, and kManyDoctors carries a long doctor list.
const Admission kNoOrder{"26-0001", demo::kCaseRateDoctorsPatient};
const Admission kSavedFees{"26-0002", demo::kCaseRateFeesPatient};
const Admission kManyDoctors{"26-0006", demo::kDoctorsPatient};

// This is the date of the server clock the window shows ("12/12/2026 09:30:00 AM"); fresh orders
// take their dates from it.
const QDate kToday(2026, 12, 12);  // the tests' server clock

class CaseRateOrder : public CaseRateChart {
 public:
  // The order matters: the base chart setup runs first, then window registration so that
  // WindowRegistry::show can find frmHBPSCaseRate, then the profile seeding. The kNoOrder order is
  // deleted so every test starts without one, and the code search starts last.
  void SetUp() override {
    Chart::SetUp();
    registerAllWindows();
    hospitaldb::seedCaseRateRiqProfile(conn());
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?", {kNoOrder.idNum});
    startCodeSearch();
  }
  // gCodeSearch is reset before the base teardown.
  void TearDown() override {
    gCodeSearch.reset();
    Chart::TearDown();
  }
  // The chart of the admission, then the order as the chart's button
  // opens it, with the window scripted.
  void openOrder(const Admission& a, const ui::ModalScript& script) { openCaseRate(a, script); }
  // Replaces any row with a fixed order: ordered 2026-12-11 08:15, billed up to 2026-12-11,
  // noticed 16:05, remarks FOR HOME, diagnosis TERM NEWBORN. A null operationDate stores NULL.
  void setOrder(const char* idNum, const char* status, const char* operationDate = "2026-12-10 14:05:09",
                const char* procedures = "EXCHANGE TRANSFUSION") {
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?", {idNum});
    conn().execute(
        "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, OperationDate, "
        "procedures, FinalDiagnosis, Remarks, Noticedate, UserID) VALUES (?, ?, '2026-12-11 08:15:00', "
        "'2026-12-11', ?, ?, 'TERM NEWBORN', 'FOR HOME', '2026-12-11 16:05:00', 'NURSE')",
        {idNum, status, operationDate ? db::Value(operationDate) : db::Value(), procedures});
  }
  // The cast assumes the scripted widget is the order window that openOrder opened.
  static frmHBPSCaseRate& order(QWidget& w) { return static_cast<frmHBPSCaseRate&>(w); }
  static bool enabled(QWidget& w, const char* name) { return child<QPushButton>(w, name)->isEnabled(); }
  // Status-bar panels are labels named StatusBar1_<i>; below, panel 2 holds the user and panel 6
  // the notice time.
  static QString panel(QWidget& w, int i) {
    return child<QLabel>(w, ("StatusBar1_" + std::to_string(i)).c_str())->text();
  }
  // Every script ends by pressing Command1_2 so the window closes and openOrder can return.
  static void close(QWidget& w) { clickButton(w, "Command1_2"); }
};

TEST_F(CaseRateOrder, OpensByTheStoredStatusSiteAndSettings) {
  struct Case {
    const char* why;
    const char* status;  // nullptr: no order
    const char* site;
    bool saveShown;
    bool save, send, revoke;
    bool storedDates;  // else today's, from the clock
    bool noticeDate;
  };
  // The fields are: reason, stored status (null means none), site, whether Save is shown, the
  // Save, Send and Revoke enabled states, stored versus today's dates, and whether the notice time
  // is shown. The notice time appears only for "P", "F" and " F ". "12/11/2026 04:05:00 PM" is
  // setOrder's 16:05 in the window's format.
  const Case cases[] = {
      {"no order: Save hidden without its setting", nullptr, "DUJ", false, true, true, false, false, false},
      {"no order, Save shown by its setting", nullptr, "DUJ", true, true, true, false, false, false},
      {"preliminary: today's dates, not the stored ones", "S", "DUJ", true, true, true, false, false, false},
      {"processed at RIQ: Save alone", "P", "RIQ", true, true, false, false, true, true},
      {"processed elsewhere: nothing", "P", "DUJ", true, false, false, false, true, true},
      {"final at RIQ: Save and Revoke", "F", "RIQ", true, true, false, true, true, true},
      {"final elsewhere: Revoke alone", "F", "ZUV", true, false, false, true, true, true},
      {"revoked: Save alone", "R", "DUJ", true, true, false, false, true, false},
      {"a padded final is tested trimmed", " F ", "RIQ", true, true, false, true, true, true},
      {"forwarded: everything", "Y ", "DUJ", true, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The site and the Save setting are set before each opening, because the buttons the window
    // shows follow them.
    gClientName = QLatin1String(c.site);
    gEnableSaveButtonDischargeOrder = c.saveShown;
    if (c.status)
      setOrder(kNoOrder.idNum, c.status);
    else
      conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?", {kNoOrder.idNum});
    openOrder(kNoOrder, [&](QWidget& w) {
      EXPECT_EQ(child<QPushButton>(w, "Command1_0")->isVisible(), c.saveShown);
      EXPECT_EQ(enabled(w, "Command1_0"), c.save);
      EXPECT_EQ(enabled(w, "Command1_1"), c.send);
      EXPECT_EQ(enabled(w, "cmdRevoke"), c.revoke);
      EXPECT_EQ(panel(w, 2), "NURSE");
      EXPECT_EQ(panel(w, 6), c.noticeDate ? "12/11/2026 04:05:00 PM" : "");
      // The order time is the server's for a new order.
      EXPECT_EQ(child<QLabel>(w, "lblAuto")->isVisible(), c.status == nullptr);
      EXPECT_EQ(child<QTimeEdit>(w, "dtpOrderTime")->isVisible(), c.status != nullptr);
      const QDate shownOrder = child<QDateEdit>(w, "dtpOrder")->date();
      EXPECT_EQ(shownOrder, c.storedDates ? QDate(2026, 12, 11) : kToday);
      EXPECT_EQ(child<QDateEdit>(w, "dtpBill")->date(), c.storedDates ? QDate(2026, 12, 11) : kToday);
      // Yes is checked for every stored order here, because setOrder stores an operation date and
      // procedures other than "NONE".
      EXPECT_EQ(child<QRadioButton>(w, "optWithOperation_0")->isChecked(), c.storedDates);
      EXPECT_EQ(child<QPlainTextEdit>(w, "txtRemarks")->toPlainText(), c.status ? "FOR HOME" : "");
      EXPECT_EQ(child<QPlainTextEdit>(w, "txtMedDiagnosis")->toPlainText(), c.status ? "TERM NEWBORN" : "");
      close(w);
    });
  }
}

TEST_F(CaseRateOrder, SettingsShapeTheWindow) {
  // In this first pass the order date, the order time and the second case-rate grid are disabled,
  // and the Frame3 and frmGridPF titles turn red.
  gisClearFinalDiag = true;
  gRequireNurseMedicalFee = true;
  gIsAutoSavingOfDischargeOrderDateTime = true;
  openOrder(kNoOrder, [](QWidget& w) {
    EXPECT_FALSE(child<QGroupBox>(w, "Frame6")->isVisible()) << "no coded diagnoses without ICD mode";
    EXPECT_TRUE(child<QGroupBox>(w, "Frame3")->isVisible());
    EXPECT_TRUE(child<QGroupBox>(w, "frmGridPF")->isVisible());
    EXPECT_TRUE(child<QGroupBox>(w, "frmNewOR")->isVisible());
    EXPECT_EQ(child<QGroupBox>(w, "Frame3")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(child<QGroupBox>(w, "frmGridPF")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(child<QGroupBox>(w, "Frame5")->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(child<QLabel>(w, "lblCase1")->text(), "Case Rate 1 Doctor:");
    EXPECT_FALSE(child<QDateEdit>(w, "dtpOrder")->isEnabled());
    EXPECT_FALSE(child<QTimeEdit>(w, "dtpOrderTime")->isEnabled());
    EXPECT_FALSE(child<ui::FlexGrid>(w, "flxCaseRate2Dr")->isEnabled());
    close(w);
  });
  // These globals are not reset between openings, so gisClearFinalDiag and gRequireNurseMedicalFee
  // are still set in this second pass; only the auto-save setting is switched off.
  gUseICDNurseDischarge = true;
  gMultipleDxNurseCaseRate = true;
  gIsAutoSavingOfDischargeOrderDateTime = false;
  openOrder(kNoOrder, [](QWidget& w) {
    EXPECT_TRUE(child<QGroupBox>(w, "Frame6")->isVisible());
    EXPECT_FALSE(child<QGroupBox>(w, "Frame3")->isVisible());
    const ui::FlexGrid& icd = *child<ui::FlexGrid>(w, "mshflxICD");
    // The ICD grid has nine columns with headings in row 0.
    EXPECT_EQ(icd.Cols(), 9);
    EXPECT_EQ(icd.TextMatrix(0, 3), "Description/Diagnosis");
    // The nurse starts on the first code, under the headings.
    EXPECT_EQ(icd.Row(), 1);
    EXPECT_EQ(icd.Col(), 1);
    // Nothing restored: the first case-rate grid holds the attending doctor.
    EXPECT_EQ(child<QLabel>(w, "lblCase1")->text(), "Attending Doctor:");
    EXPECT_EQ(child<QLabel>(w, "lblcase2")->text(), "Case Rate 2 Doctors:");
    EXPECT_TRUE(child<QDateEdit>(w, "dtpOrder")->isEnabled());
    close(w);
  });
  EXPECT_TRUE(gOpenDischargeSheetForPatient) << "stays set after the window closed";
}

TEST_F(CaseRateOrder, TheOperationIsShownAsStored) {
  struct Case {
    const char* why;
    const char* operationDate;
    const char* procedures;
    bool yes;
    QString text;
  };
  // Only the exact "NONE" unchecks Yes, and the lowercase "none" counts as an operation. A NULL
  // operation date unchecks Yes and empties the text even though procedures are stored.
  const Case cases[] = {
      {"an operation", "2026-12-10 14:05:09", "EXCHANGE TRANSFUSION", true, "EXCHANGE TRANSFUSION"},
      {"NONE: no operation, its date still shown", "2026-12-10 14:05:09", "NONE", false, "NONE"},
      {"none in small letters counts as one", "2026-12-10 14:05:09", "none", true, "none"},
      {"no operation date", nullptr, "EXCHANGE TRANSFUSION", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    setOrder(kNoOrder.idNum, "F", c.operationDate, c.procedures);
    openOrder(kNoOrder, [&](QWidget& w) {
      EXPECT_EQ(child<QRadioButton>(w, "optWithOperation_0")->isChecked(), c.yes);
      EXPECT_EQ(child<QPlainTextEdit>(w, "txtOperation")->isEnabled(), c.yes);
      EXPECT_EQ(child<QDateEdit>(w, "dtpOperation")->isEnabled(), c.yes);
      EXPECT_EQ(child<QPlainTextEdit>(w, "txtOperation")->toPlainText(), c.text);
      // Only a stored date is checked, and it is split into the date box (12/10) and the time box
      // (14:05:09).
      if (c.operationDate) {
        EXPECT_EQ(child<QDateEdit>(w, "dtpOperation")->date(), QDate(2026, 12, 10));
        EXPECT_EQ(child<QTimeEdit>(w, "dtpOperTime")->time(), QTime(14, 5, 9));
      }
      close(w);
    });
  }
}

TEST_F(CaseRateOrder, DatesStayWithinTheStayAndTheOperationChoiceLocksItsBoxes) {
  openOrder(kNoOrder, [](QWidget& w) {
    auto* orderDate = child<QDateEdit>(w, "dtpOrder");
    auto* bill = child<QDateEdit>(w, "dtpBill");
    auto* operation = child<QDateEdit>(w, "dtpOperation");
    // The fresh dates' ranges: nothing before today at first.
    EXPECT_EQ(orderDate->minimumDate(), kToday);
    EXPECT_EQ(bill->minimumDate(), kToday);
    EXPECT_EQ(operation->maximumDate(), kToday);
    // 2026-12-08 is the admission date that the ranges open down to after the nurse's first
    // change.
    const QDate admitted(2026, 12, 8);
    // The nurse's first change opens the range down to the admission.
    bill->setDate(QDate(2026, 12, 14));
    EXPECT_EQ(bill->minimumDate(), admitted);
    bill->setDate(QDate(2026, 12, 9));
    EXPECT_EQ(bill->date(), QDate(2026, 12, 9));
    // A date before the admission is expected to land on the admission date, and one after today
    // on today.
    bill->setDate(QDate(2026, 12, 1));
    EXPECT_EQ(bill->date(), admitted) << "nothing before the admission";
    orderDate->setDate(QDate(2026, 12, 13));
    EXPECT_EQ(orderDate->date(), kToday) << "nothing after the server's date";
    EXPECT_EQ(orderDate->minimumDate(), admitted);

    clickButton(w, "optWithOperation_0");
    EXPECT_TRUE(child<QPlainTextEdit>(w, "txtOperation")->isEnabled());
    EXPECT_TRUE(child<QTimeEdit>(w, "dtpOperTime")->isEnabled());
    EXPECT_EQ(operation->minimumDate(), admitted);
    child<QPlainTextEdit>(w, "txtOperation")->setPlainText("CIRCUMCISION");
    // Choosing No disables the operation text but keeps what was typed in it.
    clickButton(w, "optWithOperation_1");
    EXPECT_FALSE(child<QPlainTextEdit>(w, "txtOperation")->isEnabled());
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtOperation")->toPlainText(), "CIRCUMCISION") << "not cleared";
    close(w);
  });
}

TEST_F(CaseRateOrder, TheServerClockRunsInTheCorner) {
  openOrder(kNoOrder, [this](QWidget& w) {
    EXPECT_EQ(child<QLabel>(w, "lblServerDateTime")->text(), " SERVER DATE/TIME: 12/12/2026 09:30:00 AM");
    // Moving the clock to 09:31:05 must show in the label within three seconds with no user
    // action, so the window keeps rereading the server time.
    conn().clock().set(QDateTime(kToday, QTime(9, 31, 5)));
    EXPECT_TRUE(
        QTest::qWaitFor([&w] { return child<QLabel>(w, "lblServerDateTime")->text().endsWith("09:31:05 AM"); }, 3000));
    close(w);
  });
}

TEST_F(CaseRateOrder, AForwardedOrderClosesTheWindowAfterASecond) {
  struct Case {
    const char* status;
    bool closes;
  };
  // A bare "Y" closes the window; a leading blank keeps it open.
  for (const Case& c : {Case{"Y", true}, Case{" Y", false}}) {
    SCOPED_TRACE(c.status);
    setOrder(kNoOrder.idNum, c.status);
    bool closed = false;
    openOrder(kNoOrder, [&](QWidget& w) {
      // The QPointer becomes null if the window is deleted, so the wait catches both deletion and
      // hiding. The 2500 ms limit leaves room for the one-second delay.
      const QPointer<QWidget> window(&w);  // a window that unloads is gone
      closed = QTest::qWaitFor([&window] { return !window || !window->isVisible(); }, 2500);
      // The window is closed here only if it is still open, so that openOrder returns.
      if (!closed) close(w);
    });
    EXPECT_EQ(closed, c.closes);
    if (c.closes) {
      // The forwarded notice must be the only message shown.
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(ui::MessageBox::last().text, "The patient`s processing sheet has been forwarded to Billing.");
    }
  }
  // The next opening, on an admission without an order, stays open.
  conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?", {kNoOrder.idNum});
  // An admission without an order must still be open after 1.3 s, past the one-second close of a
  // forwarded order.
  openOrder(kNoOrder, [](QWidget& w) {
    QTest::qWait(1300);
    EXPECT_TRUE(w.isVisible());
    close(w);
  });
}

TEST_F(CaseRateOrder, TypedApostrophesAreDroppedAndLettersCapitalised) {
  // Even with this setting at "1", the boxes are expected to capitalise typed letters and drop
  // apostrophes, so "d'angelo" becomes "DANGELO".
  setUp("DisableAutoUCaseHBPS", "1");
  openOrder(kNoOrder, [](QWidget& w) {
    typeInto(w, "txtRemarks", "d'angelo");
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtRemarks")->toPlainText(), "DANGELO");
    typeInto(w, "txtMedDiagnosis", "sepsis");
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtMedDiagnosis")->toPlainText(), "SEPSIS");
    close(w);
  });
}

TEST_F(CaseRateOrder, TheSheetButtonOpensTheOlderSheetOnThePatient) {
  openOrder(kNoOrder, [](QWidget& w) {
    bool sheet = false;
    // onNext catches the next opening of the sheet. The handler checks that the flag is set while
    // the sheet is open, then unloads the sheet so the click returns.
    ui::Modal::onNext(QStringLiteral("frmDCRInstructionMedicationSheet"), [&](QWidget& s) {
      sheet = true;
      EXPECT_TRUE(gOpenDischargeSheetForPatient);
      ui::Forms::unload(&s);
    });
    clickButton(w, "btnDischargeMedication");
    EXPECT_TRUE(sheet);
    EXPECT_TRUE(w.isVisible());
    close(w);
  });
}

TEST_F(CaseRateOrder, AFailedLoadIsToldAndTheWindowStaysClosed) {
  open(kNoOrder.hospNum, kNoOrder.idNum);
  ui::MessageBox::clearShown();
  // The first statement fails, so the window's load fails at once. guarded turns the failure into
  // exactly one message box, and no frmHBPSCaseRate may remain.
  conn().failStatement(1);
  ui::guarded([] { ui::WindowRegistry::show(QStringLiteral("frmHBPSCaseRate")); });
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::Forms::find<frmHBPSCaseRate>(), nullptr);
}

// The professional fees.

QStringList feeRows(const ui::FlexGrid& grid) {
  // Row 0 holds headings, so rows start at 1. Each row becomes "code|name|amount", and an empty
  // row reads "||".
  QStringList out;
  for (int r = 1; r < grid.Rows(); ++r)
    out << grid.TextMatrix(r, 0) + "|" + grid.TextMatrix(r, 1) + "|" + grid.TextMatrix(r, 2);
  return out;
}

TEST_F(CaseRateOrder, SavedFeesAreShownByCaseTypeInTheirOrder) {
  // CASETYPE NULL goes to the other-doctors grid and '2' to the second case-rate grid. The PF
  // 1234567 is shown as "1,234,567", and ORDERNUMBER 0 puts that row first.
  conn().execute(
      "INSERT INTO STATION..TBNURSEPROFFEES (IDNUM, DoctorID, DoctorName, PF, ORDERNUMBER, CASETYPE) VALUES "
      "(?, 'D005', 'REYES, ANDREA LOPEZ', 1234567, 0, NULL), (?, 'D004', 'TAN, ROSA UY', 2000, 4, '2')",
      {kSavedFees.idNum, kSavedFees.idNum});
  openOrder(kSavedFees, [](QWidget& w) {
    const frmHBPSCaseRate& o = order(w);
    EXPECT_EQ(feeRows(*o.mshflxPF), (QStringList{"D005|REYES, ANDREA LOPEZ|1,234,567", "D003|SANTOS, MIGUEL CRUZ|1,500",
                                                 "0|DELA CRUZ, ANA|0"}));
    EXPECT_EQ(feeRows(*o.flxCaseRate1Dr), QStringList{"D002|LIM, GRACE TAN|3,510"});
    EXPECT_EQ(feeRows(*o.flxCaseRate2Dr), QStringList{"D004|TAN, ROSA UY|2,000"});
    EXPECT_EQ(o.mshflxPF->TextMatrix(0, 0), "Doctor's ID");
    EXPECT_EQ(o.mshflxPF->TextMatrix(0, 2), "Amount");
    // D002 is the chart's attending doctor.
    EXPECT_EQ(o.flxCaseRate1Dr->CellForeColor(1, 1), QColor(0, 0, 255));
    // Blue marks the attending doctor only, so the other-doctors row with D003 is not blue.
    EXPECT_NE(o.mshflxPF->CellForeColor(2, 1), QColor(0, 0, 255));
    close(w);
  });
}

TEST_F(CaseRateOrder, WithoutSavedFeesTheAdmissionsDoctorsAreListedOnce) {
  openOrder(kNoOrder, [](QWidget& w) {
    const frmHBPSCaseRate& o = order(w);
    EXPECT_EQ(feeRows(*o.flxCaseRate1Dr), QStringList{"D002|LIM, GRACE TAN|"});
    // Without saved fees the attending doctor D002 is alone in the first case-rate grid, shown
    // blue in the code column.
    EXPECT_EQ(o.flxCaseRate1Dr->CellForeColor(1, 0), QColor(0, 0, 255));
    // Attending doctor 2 (also the admitting one), the referring doctor,
    // then the additional doctors.
    EXPECT_EQ(feeRows(*o.mshflxPF), (QStringList{"D003|SANTOS, MIGUEL CRUZ|", "D001|REYES, JOSE MARTINEZ|",
                                                 "D005|REYES, ANDREA LOPEZ|", "D004|TAN, ROSA UY|"}));
    close(w);
  });
  openOrder(kManyDoctors, [](QWidget& w) {
    const frmHBPSCaseRate& o = order(w);
    EXPECT_EQ(feeRows(*o.flxCaseRate1Dr), QStringList{"D003|SANTOS, MIGUEL CRUZ|"});
    QStringList codes;
    for (int r = 1; r < o.mshflxPF->Rows(); ++r) codes << o.mshflxPF->TextMatrix(r, 0);
    // Doctors 5 and 6 come with the seven; as additional doctors they are
    // not listed again.
    EXPECT_EQ(codes, (QStringList{"D006", "D012", "D013", "D002", "D001", "D010", "D011"}));
    close(w);
  });
}

// Clicks a cell of a fee grid as the nurse does.
void clickCell(ui::FlexGrid& grid, int row, int col) {
  // The current cell is set before Click is emitted, so the grid's click handler opens the entry
  // box on that cell, as a mouse click would.
  grid.setCurrentCell(row, col);
  emit grid.Click();
}

void typeKeys(QWidget& w, QLineEdit* box, const QString& text) {
  Q_UNUSED(w);
  // Each character is sent as a key click so the box's key handling runs: uppercasing, dropping
  // letters from amounts, and inserting thousands separators.
  for (const QChar ch : text) QTest::keyClick(box, ch.toLatin1());
}

TEST_F(CaseRateOrder, DoctorsAreKeyedByCodeOrByNameWithTheirAmounts) {
  openOrder(kNoOrder, [](QWidget& w) {
    frmHBPSCaseRate& o = order(w);
    ui::FlexGrid& grid = *o.mshflxPF;
    grid.setRows(grid.Rows() + 1);
    const int r = grid.Rows() - 1;
    // A click on the code of a new last row opens txtEntry, the other-doctors box. Return on the
    // code "D013" fills in the name and moves to the amount column.
    clickCell(grid, r, 0);
    ASSERT_TRUE(o.txtEntry->isVisible());
    EXPECT_FALSE(o.txtCase1Dr->isVisible());
    typeKeys(w, o.txtEntry, "d013");
    EXPECT_EQ(o.txtEntry->text(), "D013");
    QTest::keyClick(o.txtEntry, Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(r, 1), "FLORES, IRENE CASTRO");
    EXPECT_EQ(grid.Col(), 2);
    // "15a00" loses the letter and shows "1,500", both in the box and at once in the cell. Return
    // then adds a row and moves to its code column.
    typeKeys(w, o.txtEntry, "15a00");
    EXPECT_EQ(o.txtEntry->text(), "1,500") << "letters dropped, thousands shown as typed";
    EXPECT_EQ(grid.TextMatrix(r, 2), "1,500");
    QTest::keyClick(o.txtEntry, Qt::Key_Return);
    // On to the code of a new row.
    EXPECT_EQ(grid.Rows(), r + 2);
    EXPECT_EQ(grid.Row(), r + 1);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_TRUE(o.txtEntry->isVisible());
    EXPECT_EQ(o.txtEntry->text(), "");

    // A doctor without a code: "0", then the name.
    typeKeys(w, o.txtEntry, "0");
    QTest::keyClick(o.txtEntry, Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(r + 1, 0), "0");
    EXPECT_EQ(grid.Col(), 1);
    typeKeys(w, o.txtEntry, "dela cruz, ana");
    QTest::keyClick(o.txtEntry, Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(r + 1, 1), "DELA CRUZ, ANA");
    EXPECT_EQ(grid.Col(), 2);
    typeKeys(w, o.txtEntry, "0");
    QTest::keyClick(o.txtEntry, Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(r + 1, 2), "0");

    // At most nine digits.
    clickCell(grid, r, 2);
    o.txtEntry->clear();
    // Only the first nine digits are kept, so ten typed digits show "123,456,789".
    typeKeys(w, o.txtEntry, "1234567890");
    EXPECT_EQ(o.txtEntry->text(), "123,456,789");

    // A code not on file empties the row.
    clickCell(grid, r, 0);
    o.txtEntry->selectAll();
    typeKeys(w, o.txtEntry, "ZZ9");
    EXPECT_EQ(grid.TextMatrix(r, 1), "") << "a new code empties the row at once";
    QTest::keyClick(o.txtEntry, Qt::Key_Return);
    EXPECT_EQ(ui::MessageBox::last().text, "You have entered an invalid doctor code.");
    EXPECT_EQ(feeRows(grid).at(r - 1), "||");

    // A doctor with a code keeps his name; no amount without a name.
    clickCell(grid, 1, 1);
    EXPECT_FALSE(o.txtEntry->isVisible());
    clickCell(grid, r, 2);
    EXPECT_FALSE(o.txtEntry->isVisible());
    close(w);
  });
}

TEST_F(CaseRateOrder, ADoctorIsListedOnceExceptOnBothCaseRates) {
  struct Case {
    int listedIn;
    int typedInto;
    bool refused;
  };
  // These constants index the arrays below, whose slot 0 is unused. D005 is refused in every
  // pairing except between the first and second case-rate grids.
  const int other = frmHBPSCaseRate::kOtherDoctors, first = frmHBPSCaseRate::kFirstCaseRateDoctors,
            second = frmHBPSCaseRate::kSecondCaseRateDoctors;
  const Case cases[] = {{other, other, true},  {other, first, true},   {other, second, true},
                        {first, other, true},  {first, first, true},   {first, second, false},
                        {second, other, true}, {second, first, false}, {second, second, true}};
  gMultipleDxNurseCaseRate = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.listedIn << " -> " << c.typedInto);
    openOrder(kSavedFees, [&](QWidget& w) {
      frmHBPSCaseRate& o = order(w);
      ui::FlexGrid* grids[] = {nullptr, o.mshflxPF, o.flxCaseRate1Dr, o.flxCaseRate2Dr};
      QLineEdit* boxes[] = {nullptr, o.txtEntry, o.txtCase1Dr, o.txtCase2Dr};
      // The second case-rate grid is enabled by hand so it can be typed into.
      o.flxCaseRate2Dr->setEnabled(true);
      ui::FlexGrid& from = *grids[c.listedIn];
      from.setRows(from.Rows() + 1);
      // D005 is written straight into a cell, which puts the doctor on a list without keying.
      from.setTextMatrix(from.Rows() - 1, 0, "D005");
      ui::FlexGrid& into = *grids[c.typedInto];
      into.setRows(into.Rows() + 1);
      clickCell(into, into.Rows() - 1, 0);
      typeKeys(w, boxes[c.typedInto], "D005");
      QTest::keyClick(boxes[c.typedInto], Qt::Key_Return);
      EXPECT_EQ(ui::MessageBox::shown().size(), c.refused ? 1 : 0);
      if (c.refused) {
        EXPECT_EQ(ui::MessageBox::last().text, "Name of doctor already exists. Please double-check the list.");
      }
      EXPECT_EQ(into.TextMatrix(into.Rows() - 1, 1), c.refused ? "" : "REYES, ANDREA LOPEZ");
      close(w);
    });
  }
}

TEST_F(CaseRateOrder, ACaseRateGridTakesOneEntryAndItsMinimum) {
  openOrder(kSavedFees, [](QWidget& w) {
    frmHBPSCaseRate& o = order(w);
    ui::FlexGrid& grid = *o.flxCaseRate1Dr;
    // The minimum is set directly on the window. 4999 is refused with the message, the cell stays
    // empty and the box keeps "4,999"; 5000 is accepted, and the box closes without adding a row.
    o.FirstCaseRatePF = 5000;
    clickCell(grid, 1, 2);
    o.txtCase1Dr->clear();
    typeKeys(w, o.txtCase1Dr, "4999");
    QTest::keyClick(o.txtCase1Dr, Qt::Key_Return);
    EXPECT_EQ(ui::MessageBox::last().text, "The total amount for 'Case Rate 1 Doctor' must not be less than 5,000.");
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    EXPECT_EQ(o.txtCase1Dr->text(), "4,999") << "the box keeps the typed amount";
    o.txtCase1Dr->clear();
    typeKeys(w, o.txtCase1Dr, "5000");
    QTest::keyClick(o.txtCase1Dr, Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(1, 2), "5,000");
    EXPECT_FALSE(o.txtCase1Dr->isVisible()) << "one entry at a time";
    EXPECT_EQ(grid.Rows(), 2);
    close(w);
  });
  // With several diagnoses allowed there is no minimum. Return adds a row (three counting the
  // headings) and moves the box to row 2.
  gMultipleDxNurseCaseRate = true;
  openOrder(kSavedFees, [](QWidget& w) {
    frmHBPSCaseRate& o = order(w);
    o.FirstCaseRatePF = 5000;
    clickCell(*o.flxCaseRate1Dr, 1, 2);
    o.txtCase1Dr->clear();
    typeKeys(w, o.txtCase1Dr, "100");
    QTest::keyClick(o.txtCase1Dr, Qt::Key_Return);
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "no minimum with several doctors";
    EXPECT_EQ(o.flxCaseRate1Dr->Rows(), 3);
    EXPECT_TRUE(o.txtCase1Dr->isVisible());
    EXPECT_EQ(o.flxCaseRate1Dr->Row(), 2);
    close(w);
  });
}

TEST_F(CaseRateOrder, TheFeeGridsWorkByKeyboard) {
  openOrder(kNoOrder, [](QWidget& w) {
    frmHBPSCaseRate& o = order(w);
    // The window is made active and the grid given focus so the key event reaches it. F2 on cell
    // (1,0) opens the entry box holding that cell's code, D003.
    makeActive(w);
    o.mshflxPF->setFocus();
    o.mshflxPF->setCurrentCell(1, 0);
    QTest::keyClick(o.mshflxPF, Qt::Key_F2);
    EXPECT_TRUE(o.txtEntry->isVisible());
    EXPECT_TRUE(o.txtEntry->hasFocus() || QApplication::focusWidget() == o.txtEntry);
    EXPECT_EQ(o.txtEntry->text(), "D003");
    close(w);
  });
}

}  // namespace
