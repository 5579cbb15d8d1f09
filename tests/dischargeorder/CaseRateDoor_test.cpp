// The case-rate order reached as a nurse reaches it on the RIQ demo
// hospital: the chart's discharge-order button, for the babies whose
// orders the demo has data for.
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimeEdit>

#include "chart/frmFinal.h"
#include "core/Format.h"
#include "core/clsParameters.h"
#include "core/modSettings.h"
#include "dischargeorder/CaseRateChart.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/HospitalDb.h"
#include "orders/OrderHooks.h"
#include "support/KeyWalk.h"
#include "support/Revalidate.h"
#include "support/TestDatabase.h"
#include "support/WidgetSnapshot.h"
#include "ui/FlexGrid.h"

namespace {

namespace demo = hospitaldb::demo;

class CaseRateDoorOnRiq : public CaseRateChart {
 public:
  // The nurse signs in again on a hospital made in the RIQ profile, as
  // the program makes it.
  void SetUp() override {
    Chart::SetUp();
    // The chart's request lists, which hold the order back, as the program
    // has them.
    installOrderHooks();
    auto riq = testdb::freshHospital(false);
    hospitaldb::seedDemo(*riq, hospitaldb::DemoProfile::RIQ);
    gCurrentUser = std::make_unique<clsCurrentuser>();
    gCurrentUser->PasswordDeptCode = QStringLiteral("TAVO");
    ASSERT_TRUE(gCurrentUser->signIn(std::move(riq), signInUser(), signInCode()));
    conn().clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 0)));
    gPatientSearch = std::make_unique<clsPatientSearch>();
    gPatientSearch->InitConnection(&conn(), gMTSServerName);
    LoadSettings();
    Parameters().LoadParameters();
    registerAllWindows();
    startCodeSearch();
  }
  void TearDown() override {
    gCodeSearch.reset();
    Chart::TearDown();
  }
  static bool gridHolds(QWidget& w, const char* name, const QString& text) {
    const ui::FlexGrid& grid = *child<ui::FlexGrid>(w, name);
    for (int r = 1; r < grid.Rows(); ++r)
      for (int c = 0; c < grid.Cols(); ++c)
        if (grid.TextMatrix(r, c).contains(text)) return true;
    return false;
  }
};

// The baby with the saved set and the baby with posted procedures get
// their order with the demo's data; the babies kept for the button's
// refusals still meet them.
TEST_F(CaseRateDoorOnRiq, TheChartsButtonOpensTheCaseRateOrderForTheDemosCaseRateBabies) {
  struct DoorBaby {
    const char* who;
    const char* hospNum;
    const char* idNum;
    const char* grid;  // nullptr: the button refuses with the message
    const char* shows;
  };
  const DoorBaby babies[] = {
      {"REYES, the saved set", "26-0002", demo::kCaseRateFeesPatient, "flxCaseRate1Dr", "LIM, GRACE TAN"},
      {"DELA CRUZ, posted procedures", "26-0001", demo::kCaseRateDoctorsPatient, "flxRVS", "CIRCUMCISION"},
      {"the NICU baby's waiting requests", "26-0003", "2612003", nullptr,
       "You can't send discharge order at this time. There are still pending requests."},
      {"AQUINO's remote control", "26-0006", demo::kRemoteControlPatient, nullptr,
       "Records indicate that the patient has Remote Control charges. \r\nPlease credit first the remote control "
       "charge before sending Discharge Order."},
  };
  for (const DoorBaby& b : babies) {
    SCOPED_TRACE(b.who);
    if (frmFinal* other = ui::Forms::find<frmFinal>()) other->Unload();
    frmFinal& chart = open(b.hospNum, b.idNum);
    ui::MessageBox::clearShown();
    ui::Modal::clear();
    bool holds = false;
    if (b.grid)
      ui::Modal::onNext(QStringLiteral("frmHBPSCaseRate"), [&](QWidget& w) {
        holds = gridHolds(w, b.grid, QLatin1String(b.shows));
        clickButton(w, "Command1_2");
      });
    clickButton(chart, ("cmdNextPatient_" + std::to_string(frmFinal::kSendDischargeOrder)).c_str());
    if (b.grid) {
      EXPECT_EQ(ui::Modal::shownLog(), QStringList{"frmHBPSCaseRate"});
      EXPECT_TRUE(holds) << b.grid << " without " << b.shows;
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    } else {
      EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(ui::MessageBox::last().text, QLatin1String(b.shows));
    }
  }
}

// REYES's preliminary order carries a second case rate on her posted
// circumcision: the order shows it tagged, and Send stores it again, in
// the case-rate lines and in the order's procedures, beside the second case
// rate's doctor.
TEST_F(CaseRateDoorOnRiq, TheSavedSecondCaseRateIsShownAndSentAgain) {
  const QString idNum = QString::fromLatin1(demo::kCaseRateFeesPatient);
  const auto rowsOf = [&](const char* sql) {
    const db::Recordset rs = conn().query(QLatin1String(sql), {idNum});
    QStringList out;
    for (int r = 0; r < rs.RecordCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < rs.FieldCount(); ++c) cells << ValueText(rs.at(r, c));
      out << cells.join(QLatin1Char('|'));
    }
    return out;
  };
  const char* const lines =
      "SELECT CASETYPE, RVS, ICD, ICDDESCRIPTION, RVSDESCRIPTION FROM STATION..tbPxICDRVS WHERE IDNUM = ? "
      "ORDER BY LineID";
  const char* const record =
      "SELECT RecordStatus, FinalDiagnosis, procedures FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?";
  const QStringList saved = {"1||P59.9|BREAST MILK JAUNDICE|", "||Z38.0|SINGLETON, BORN IN HOSPITAL|",
                             "2|54150|||CIRCUMCISION, NEWBORN"};
  const QString texts =
      QStringLiteral("|BREAST MILK JAUNDICE; SINGLETON, BORN IN HOSPITAL|CIRCUMCISION, NEWBORN(54150)");
  EXPECT_EQ(rowsOf(lines), saved);
  EXPECT_EQ(rowsOf(record), QStringList{"S" + texts});

  open("26-0002", demo::kCaseRateFeesPatient);
  ui::MessageBox::clearShown();
  bool shown = false;
  ui::Modal::onNext(QStringLiteral("frmHBPSCaseRate"), [&](QWidget& w) {
    shown = true;
    auto& o = static_cast<frmHBPSCaseRate&>(w);
    const ui::FlexGrid& g = *o.mshflxICD;
    QStringList row;
    for (int c = 1; c <= 7; ++c) row << g.TextMatrix(3, c);
    EXPECT_EQ(row.join('|'), "|54150|CIRCUMCISION, NEWBORN|12|CIRCUMCISION|-3,000|3,000");
    EXPECT_EQ(o.CaseRateTagOfRow(3), frmHBPSCaseRate::CaseRateTag::Second);
    EXPECT_EQ(o.SecondCaseRatePF, 3000);
    EXPECT_TRUE(o.flxCaseRate2Dr->isEnabled());
    EXPECT_EQ(o.flxCaseRate2Dr->TextMatrix(1, 1), "TAN, ROSA UY");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE");
    clickButton(w, "Command1_1");
    EXPECT_FALSE(w.isVisible()) << ui::MessageBox::last().text.toStdString();
  });
  clickButton(*ui::Forms::find<frmFinal>(),
              ("cmdNextPatient_" + std::to_string(frmFinal::kSendDischargeOrder)).c_str());
  ASSERT_TRUE(shown);
  EXPECT_EQ(rowsOf(lines), saved);
  EXPECT_EQ(rowsOf(record), QStringList{"F" + texts});
  EXPECT_TRUE(rowsOf("SELECT DoctorName, PF, CASETYPE FROM STATION..TBNURSEPROFFEES WHERE IDNUM = ?")
                  .contains("TAN, ROSA UY|3000|2"));
}

// The order is made once and kept between openings: whatever a nurse left
// in it for one patient, the next opening shows exactly what a new window
// shows for the next.
class KeptCaseRateOrder : public CaseRateDoorOnRiq {
 public:
  struct Baby {
    const char* hospNum;
    const char* idNum;
  };
  static constexpr Baby kReyes{"26-0002", demo::kCaseRateFeesPatient};        // a saved order
  static constexpr Baby kDelaCruz{"26-0001", demo::kCaseRateDoctorsPatient};  // none, posted procedures

  // Opens the order for the baby as the chart's button does, runs the script
  // on it, and gives the window that opened.
  QWidget* openFor(const Baby& b, const std::function<void(frmHBPSCaseRate&)>& script) {
    QWidget* opened = nullptr;
    openCaseRate({b.hospNum, b.idNum}, [&](QWidget& w) {
      opened = &w;
      QCoreApplication::processEvents();  // laid out as the nurse first sees it
      script(static_cast<frmHBPSCaseRate&>(w));
    });
    return opened;
  }
  // The window's controls, and the members its openers and handlers read.
  static QStringList state(const frmHBPSCaseRate& o) {
    QStringList lines = widgetSnapshot(o);
    lines << QStringLiteral("blnCancelled=%1 FirstCaseRatePF=%2 SecondCaseRatePF=%3 searchButtons=%4")
                 .arg(o.blnCancelled)
                 .arg(o.FirstCaseRatePF)
                 .arg(o.SecondCaseRatePF)
                 .arg(o.cmdICDSearch.size());
    QStringList tags;
    for (int r = 0; r < o.mshflxICD->Rows() + 40; ++r) tags << QString::number(int(o.CaseRateTagOfRow(r)));
    lines << QStringLiteral("tags=") + tags.join(QLatin1Char(' '));
    return lines;
  }
  // What a new window shows for the baby, in a program that never opened
  // one; it is closed, and kept, after.
  QStringList newWindowFor(const Baby& b) {
    ui::Forms::reset();
    QStringList shown;
    openFor(b, [&](frmHBPSCaseRate& o) {
      shown = state(o);
      clickButton(o, "Command1_2");
    });
    return shown;
  }
  // Every kind of control changed as a nurse changes them: typed, chosen,
  // dated, grids edited, tagged, coloured, widened, scrolled, entry boxes and
  // the row menu opened, the focus moved.
  static void meddle(frmHBPSCaseRate& o) {
    makeActive(o);
    ui::Modal::onNext(QStringLiteral("mnuPop"), [](QWidget&) {});
    const QRect row = o.mshflxICD->visualRect(o.mshflxICD->model()->index(1, 3));
    emit o.mshflxICD->customContextMenuRequested(row.center());
    o.SetRowTag(1, frmHBPSCaseRate::CaseRateTag::Second);
    o.mshflxICD->setCurrentCell(1, 1);
    emit o.mshflxICD->Click();
    o.txtDiagEntry->setText(QStringLiteral("A09"));
    o.mshflxPF->setCurrentCell(1, 0);
    emit o.mshflxPF->Click();
    o.txtEntry->setText(QStringLiteral("D0"));
    o.mshFlexCheckList->setCurrentCell(1, 1);
    emit o.mshFlexCheckList->Click();
    o.optWithOperation[frmHBPSCaseRate::kYes]->click();
    o.txtOperation->setPlainText(QStringLiteral("LUMBAR TAP"));
    o.txtMedDiagnosis->setPlainText(QStringLiteral("NEONATAL SEPSIS"));
    o.dtpOperation->setDate(o.dtpOperation->minimumDate());
    o.dtpOperTime->setTime(QTime(13, 45));
    o.dtpBill->setDate(o.dtpBill->date().addDays(3));
    o.flxCaseRate2Dr->setEnabled(true);
    for (ui::FlexGrid* grid : {o.mshflxICD, o.flxRVS, o.mshflxPF, o.flxCaseRate1Dr, o.mshFlexCheckList}) {
      grid->setRows(grid->Rows() + 30);
      const int last = grid->Rows() - 1;
      grid->setTextMatrix(last, grid->Cols() - 1, QStringLiteral("LEFT OVER"));
      grid->setCellBackColor(last, grid->Cols() - 1, QColor(255, 255, 0));
      grid->setCellForeColor(last, 0, QColor(255, 0, 0));
      grid->setColWidth(grid->Cols() - 1, 3000);
      grid->setColAlignment(0, Qt::AlignRight);
      grid->setRowHeight(last, 40);
      grid->setCurrentCell(last, grid->Cols() - 1);
      grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
      grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    }
    o.blnCancelled = true;
    o.setCaption(QStringLiteral("Discharge Order - another baby"));
    o.resize(900, 500);
    o.txtRemarks->setFocus();
    typeKeys(o, QStringLiteral("for follow up"));
    QCoreApplication::processEvents();
  }
  static void cancel(frmHBPSCaseRate& o) { clickButton(o, "Command1_2"); }
  static void send(frmHBPSCaseRate& o) {
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE");
    clickButton(o, "Command1_1");
    EXPECT_FALSE(o.isVisible()) << ui::MessageBox::last().text.toStdString();
  }
};

TEST_F(KeptCaseRateOrder, TheNextOpeningShowsWhatANewWindowShows) {
  using Step = void (*)(frmHBPSCaseRate&);
  struct Case {
    const char* why;
    Baby first;
    Step change;
    Step end;
    Baby next;
  };
  const Step light = [](frmHBPSCaseRate& o) {
    o.txtRemarks->setPlainText(QStringLiteral("FOR HOME"));
    o.mshflxICD->verticalScrollBar()->setValue(o.mshflxICD->verticalScrollBar()->maximum());
    o.flxRVS->setCurrentCell(1, 2);
  };
  const Case cases[] = {
      {"a saved order changed and closed, then a baby without one", kReyes, meddle, cancel, kDelaCruz},
      {"a baby without an order changed and closed, then a saved order", kDelaCruz, meddle, cancel, kReyes},
      {"the same baby changed, closed and opened again", kDelaCruz, meddle, cancel, kDelaCruz},
      {"a saved order sent, then a baby without one", kReyes, light, send, kDelaCruz},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const QStringList fresh = newWindowFor(c.next);
    QWidget* first = openFor(c.first, [&](frmHBPSCaseRate& o) {
      c.change(o);
      c.end(o);
    });
    QStringList kept;
    QWidget* next = openFor(c.next, [&](frmHBPSCaseRate& o) {
      kept = state(o);
      cancel(o);
    });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(next, first) << "the window was kept";
    EXPECT_EQ(snapshotDifferences(fresh, kept), QStringList());
  }
}

// A stored order other than a preliminary one shows its own dates and
// times, a date it lacks as a new window shows it, whatever the window
// showed for the baby before.
TEST_F(KeptCaseRateOrder, AReopenedStoredOrderShowsItsOwnDates) {
  struct Case {
    const char* why;
    const char* status;
    const char* ordered;  // nullptr: NULL
    const char* billUpTo;
    const char* operation;
  };
  const Case cases[] = {
      {"sent, with an operation", "F", "2026-12-12 09:30:00", "2026-12-13", "2026-12-11 14:15:00"},
      {"revoked, without an operation", "R", "2026-12-12 09:30:00", "2026-12-12", nullptr},
      {"saved without any date", "R", nullptr, nullptr, nullptr},
  };
  const auto text = [](const char* value) { return value ? db::Value(QString::fromLatin1(value)) : db::Value(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    conn().execute(QStringLiteral("UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = ?, OrderedDate = ?, "
                                  "BillUpTo = ?, OperationDate = ?, procedures = ? WHERE IDNUM = ?"),
                   {QString::fromLatin1(c.status), text(c.ordered), text(c.billUpTo), text(c.operation),
                    c.operation ? QStringLiteral("LUMBAR TAP") : QString(), QString::fromLatin1(kReyes.idNum)});
    const QStringList fresh = newWindowFor(kReyes);
    openFor(kDelaCruz, [](frmHBPSCaseRate& o) {
      meddle(o);
      o.dtpOrder->setDate(o.dtpOrder->date().addDays(1));
      o.dtpOrderTime->setTime(QTime(23, 59));
      cancel(o);
    });
    QStringList kept;
    openFor(kReyes, [&](frmHBPSCaseRate& o) {
      kept = state(o);
      if (!c.billUpTo) EXPECT_EQ(o.dtpBill->date(), QDate(2000, 1, 1));
      cancel(o);
    });
    EXPECT_EQ(snapshotDifferences(fresh, kept), QStringList());
  }
}

// A box the reopening finds already holding its order's text is left as it
// is only when it stands as a new one would: a nurse who only scrolled the
// remarks, or only moved their cursor, finds them at their start again.
TEST_F(KeptCaseRateOrder, AReopenedOrderShowsItsTextsFromTheirStart) {
  QStringList lines;
  for (int i = 1; i <= 40; ++i) lines << QStringLiteral("REMARK LINE %1 OF A LONG NOTE FOR BILLING").arg(i);
  conn().execute(QStringLiteral("UPDATE STATION..TBNURSEDISCHARGENOTICE SET Remarks = ? WHERE IDNUM = ?"),
                 {lines.join(QLatin1Char('\n')), QString::fromLatin1(kReyes.idNum)});
  using Step = void (*)(QPlainTextEdit&);
  const struct {
    const char* why;
    Step change;
  } cases[] = {
      {"scrolled to the end",
       [](QPlainTextEdit& box) {
         box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
         box.horizontalScrollBar()->setValue(box.horizontalScrollBar()->maximum());
       }},
      {"cursor moved to the end", [](QPlainTextEdit& box) { box.moveCursor(QTextCursor::End); }},
  };
  // The remarks box and its scroll bars, as a new window shows them.
  const auto remarks = [](const QStringList& lines) {
    return lines.filter(QStringLiteral("QPlainTextEdit#txtRemarks"));
  };
  const QStringList fresh = remarks(newWindowFor(kReyes));
  ASSERT_FALSE(fresh.isEmpty());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    openFor(kReyes, [&](frmHBPSCaseRate& o) {
      c.change(*o.txtRemarks);
      cancel(o);
    });
    QStringList kept;
    int cursor = -1;
    openFor(kReyes, [&](frmHBPSCaseRate& o) {
      kept = remarks(state(o));
      cursor = o.txtRemarks->textCursor().position();
      cancel(o);
    });
    EXPECT_EQ(snapshotDifferences(fresh, kept), QStringList());
    EXPECT_EQ(cursor, 0);
  }
}

// An opening whose load fails part way drops the window; the next opening
// shows what a new one shows.
TEST_F(KeptCaseRateOrder, AnOpeningThatFailsPartWayLeavesNothingForTheNext) {
  for (const int failing : {1, 4, 9, 14}) {
    SCOPED_TRACE(failing);
    const QStringList fresh = newWindowFor(kDelaCruz);
    openFor(kReyes, [](frmHBPSCaseRate& o) {
      meddle(o);
      cancel(o);
    });
    open(kDelaCruz.hospNum, kDelaCruz.idNum);
    conn().failStatement(failing);
    EXPECT_ANY_THROW(ui::WindowRegistry::show(QStringLiteral("frmHBPSCaseRate")));
    EXPECT_FALSE(conn().failurePending());
    EXPECT_EQ(ui::Forms::find<frmHBPSCaseRate>(), nullptr);
    QStringList next;
    openFor(kDelaCruz, [&](frmHBPSCaseRate& o) {
      next = state(o);
      cancel(o);
    });
    EXPECT_EQ(snapshotDifferences(fresh, next), QStringList());
  }
}

}  // namespace
