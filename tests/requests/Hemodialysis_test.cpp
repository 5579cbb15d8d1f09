#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <atomic>
#include <thread>

#include "app/WindowList.h"
#include "components/clsCodeSearch.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/requests/HemodialysisRequest.h"
#include "requests/frmNotificationforHemodialysis.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "support/SaveSweep.h"
#include "support/TestDatabase.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowRegistry.h"

namespace {

namespace demo = hospitaldb::demo;
using Window = frmNotificationforHemodialysis;

// The jaundiced baby in NB-102 of the ward (TAV), a service patient with
// no notification; the clock stands at 12/12/2026 09:30 AM.
const char* const kIdNum = "2612002";
const char* const kHospNum = "26-0002";
const char* const kSaveProcedure = "HEMODIALYSIS..sp_Save_Hemodialysis_Request";
const char* const kSent = "Hemodialysis notification successfully sent.";

QStringList column(const ui::FlexGrid& grid, int col) {
  QStringList texts;
  for (int r = grid.FixedRows(); r < grid.Rows(); ++r) texts << grid.TextMatrix(r, col);
  return texts;
}

class Hemodialysis : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    registerAllWindows();
    gStationID = QStringLiteral("TAV");
    gPatientSearch = std::make_unique<clsPatientSearch>();
    gPatientSearch->InitConnection(&conn(), gMTSServerName);
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->SearchMode = true;
    gCodeSearch->Connection = &conn();
    gCodeSearch->Initialize_Classes();
  }

  // Opens the window as the chart's action bar does: loaded by name, the
  // admission and hospital numbers set, then shown modally while the
  // script runs.
  static void open(const QString& idNum, const QString& hospNum, const std::function<void(Window&)>& script) {
    QWidget* w = ui::WindowRegistry::load(QStringLiteral("frmNotificationforHemodialysis"));
    ASSERT_NE(w, nullptr);
    w->setProperty("IdNum", idNum);
    w->setProperty("HospNum", hospNum);
    ui::Modal::onNext(QStringLiteral("frmNotificationforHemodialysis"),
                      [script](QWidget& shown) { script(static_cast<Window&>(shown)); });
    ui::WindowRegistry::show(QStringLiteral("frmNotificationforHemodialysis"));
  }

  // The values of every send from now on, as text.
  QStringList& spySends() {
    const db::Procedure* p = conn().procedures().find(QLatin1String(kSaveProcedure));
    EXPECT_NE(p, nullptr);
    const db::ProcedureBody body = p->body;
    conn().procedures().add(QLatin1String(kSaveProcedure), p->parameters,
                            [this, body](db::Connection& c, const db::Params& a) {
                              sent_.clear();
                              for (const db::Value& v : a) sent_ << v.toString();
                              return body(c, a);
                            });
    return sent_;
  }

  int pendingOf(const QString& idNum) {
    return conn()
        .query(
            "SELECT COUNT(*) FROM HEMODIALYSIS..tbHemo_Communication WHERE IdNum = ? AND "
            "TRIM(IFNULL(RecordStatus, '')) = ''",
            {idNum})
        .at(0, 0)
        .toInt();
  }

  QStringList sent_;
};

// Fills every field as a nurse would with the keyboard and the pickers.
void fillEveryField(Window& w) {
  w.dtpHemo[0]->setDate(QDate(2026, 12, 13));
  w.dtpHemo[1]->setTime(QTime(14, 15, 0));
  typeInto(w, "txtDuration", "4 hours");
  w.optAccessType[3]->click();
  w.txtDialyzer[Window::kName]->setFocus();
  pressEnter(w, "txtDialyzer_0");
  EXPECT_TRUE(w.Picture6->isVisible());
  EXPECT_EQ(focused(w), w.mshflexDialyzer);
  pressKey(w, Qt::Key_Down);  // the third dialyzer by description
  pressKey(w, Qt::Key_Down);
  pressKey(w, Qt::Key_Return);
  typeInto(w, "txtConsultant_0", "D002");
  pressEnter(w, "txtConsultant_0");
  ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) {
    QTest::keyClick(child<QWidget>(picker, "txtSearch"), Qt::Key_Down);
    QTest::keyClick(child<QWidget>(picker, "grdList"), Qt::Key_Return);
  });
  typeInto(w, "txtResident_0", "SANTOS");
  clickButton(w, "cmdResident");
  w.txtDiagnosis->setText(QStringLiteral("O'Brien's hyperkalemia"));
  w.optDialysate[4]->click();
  typeInto(w, "txtHeparin", "50 units/kg");
  typeInto(w, "txtPS", "10 mg");
  typeInto(w, "txtOthers", "Check K after");
  w.optTransaction[Window::kCharge]->click();
}

// The chart's patient in the header, today's date from which no earlier
// day can be chosen, an hour from now, the first options, every dialyzer
// behind the hidden panel, and the window compact.
TEST_F(Hemodialysis, OpensOnTheChartsPatient) {
  open(kIdNum, kHospNum, [](Window& w) {
    QStringList header;
    for (QLabel* l : w.lblData) header << l->text();
    EXPECT_EQ(header, QStringList({"REYES", "BABY GIRL", "GARCIA", "12/09/2026", w.lblData[Window::kAge]->text(),
                                   "FEMALE", "TAV", "NB-102", "S-ervice Patient"}));
    EXPECT_FALSE(w.lblData[Window::kAge]->text().isEmpty());
    EXPECT_EQ(w.txtDiagnosis->text(), "NEONATAL JAUNDICE");
    EXPECT_EQ(w.dtpHemo[0]->date(), QDate(2026, 12, 12));
    EXPECT_EQ(w.dtpHemo[0]->minimumDate(), QDate(2026, 12, 12));
    EXPECT_EQ(w.dtpHemo[1]->time(), QTime(10, 30, 0));
    EXPECT_TRUE(w.optAccessType[0]->isChecked());
    EXPECT_TRUE(w.optDialysate[0]->isChecked());
    EXPECT_TRUE(w.optTransaction[Window::kCash]->isChecked());
    EXPECT_FALSE(w.Picture6->isVisible());
    EXPECT_EQ(column(*w.mshflexDialyzer, 2),
              QStringList({"ELISIO 9H", "FX 40 LOW FLUX", "FX 60 HIGH FLUX", "POLYFLUX 6H", "REXEED 15L"}));
    EXPECT_FALSE(w.isExpanded());
    EXPECT_FALSE(w.fraList->isVisible());
    EXPECT_GE(w.height(), ui::twipsToPixels(Window::kCompactHeightTwips));
  });
}

// Tab goes through the fields in reading order, down the left column and
// then the right, to the buttons; the code boxes are the pickers' alone.
TEST_F(Hemodialysis, TabWalksTheFieldsInReadingOrder) {
  open(kIdNum, kHospNum, [](Window& w) {
    EXPECT_EQ(focused(w), w.dtpHemo[0]);
    EXPECT_EQ(tabWalk(w, w.dtpHemo[0]),
              QStringList({"dtpHemo_0", "dtpHemo_1", "txtDuration", "optAccessType_0", "txtDialyzer_0", "cmdDialyzer",
                           "txtConsultant_0", "cmdConsultant", "txtResident_0", "cmdResident", "txtDiagnosis",
                           "optDialysate_0", "txtHeparin", "txtPS", "txtOthers", "optTransaction_0", "cmdList",
                           "cmdOption_0", "cmdOption_1"}));
  });
}

// The classification comes from the admission's extension record: "P" is
// a pay patient, anything else a service one, no record none; an
// admission not on file leaves the header empty.
TEST_F(Hemodialysis, ClassificationAndAnAdmissionNotOnFile) {
  const struct {
    const char* idNum;
    const char* classification;
    const char* lastName;
  } cases[] = {{"2612001", "P-ay Patient", "DELA CRUZ"},
               {"2612013", "S-ervice Patient", nullptr},  // a record without a class
               {"2612009B", "", nullptr},                 // a visit: no record
               {"2699999", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idNum);
    open(c.idNum, "", [&](Window& w) {
      EXPECT_EQ(w.lblData[Window::kClassification]->text(), c.classification);
      if (c.lastName) {
        EXPECT_EQ(w.lblData[Window::kLastname]->text(), c.lastName);
      }
    });
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// What each control gives the send, in the procedure's order; the stored
// row keeps them, its dates as stored dates, pending.
TEST_F(Hemodialysis, SendGivesTheNineteenValuesAsTheControlsHoldThem) {
  const QStringList& sent = spySends();
  const struct {
    const char* name;
    const char* idNum;
    const char* hospNum;
    std::function<void(Window&)> fill;
    QStringList values;
  } cases[] = {
      {"nothing changed",
       kIdNum,
       kHospNum,
       [](Window&) {},
       {"26-0002", "2612002", "12/12/2026 09:30:00 AM", "TAV", "NB-102", "S", "12/12/2026 10:30:00 AM", "", "0", "", "",
        "", "NEONATAL JAUNDICE", "0", "", "", "", "0", "I"}},
      {"every field",
       "2612001",
       "26-0001",
       fillEveryField,
       {"26-0001", "2612001", "12/12/2026 09:30:00 AM", "TAV", "NB-101", "P", "12/13/2026 02:15:00 PM", "4 hours", "3",
        "DZ02", "D002", "D003", "O'Brien's hyperkalemia", "4", "50 units/kg", "Check K after", "10 mg", "1", "I"}},
      {"the last options",
       "2612013",
       "26-0120",
       [](Window& w) {
         w.optAccessType[5]->click();
         w.optDialysate[2]->click();
         w.txtDiagnosis->clear();
       },
       {"26-0120", "2612013", "12/12/2026 09:30:00 AM", "MW", "MW-401", "S", "12/12/2026 10:30:00 AM", "", "5", "", "",
        "", "", "2", "", "", "", "0", "I"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::MessageBox::clearShown();
    open(c.idNum, c.hospNum, [&](Window& w) {
      c.fill(w);
      clickButton(w, "cmdOption_0");
      EXPECT_TRUE(w.isUnloaded()) << "a successful send closes the window";
    });
    EXPECT_EQ(sent, c.values);
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{kSent, "Notification", ui::Icon::Information}));
  }
  const db::Recordset rs = conn().query(
      "SELECT TransDate, HemoDate, Diagnosis, DialyzerID, RecordStatus, HospNum FROM "
      "HEMODIALYSIS..tbHemo_Communication WHERE IdNum = '2612001' AND RecordStatus = ''");
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.at(0, 0).toString(), "2026-12-12 09:30:00");
  EXPECT_EQ(rs.at(0, 1).toString(), "2026-12-13 14:15:00");
  EXPECT_EQ(rs.at(0, 2).toString(), "O'Brien's hyperkalemia");
  EXPECT_EQ(rs.at(0, 3).toString(), "DZ02");
  EXPECT_EQ(rs.at(0, 5).toString(), "26-0001");
}

// A pending notification refuses the next one, whatever the fields hold,
// and the window stays with what was typed; a revoked one does not count
// (the "every field" case above sent for such a patient).
TEST_F(Hemodialysis, ASecondSendIsRefusedWhileOneIsPending) {
  const QStringList& sent = spySends();
  open(kIdNum, kHospNum, [](Window& w) { clickButton(w, "cmdOption_0"); });
  ASSERT_EQ(pendingOf(kIdNum), 1);
  for (const char* idNum : {kIdNum, demo::kHemodialysisPendingPatient}) {
    SCOPED_TRACE(idNum);
    ui::MessageBox::clearShown();
    open(idNum, "", [&](Window& w) {
      typeInto(w, "txtDuration", "2 hours");
      clickButton(w, "cmdOption_0");
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(w.txtDuration->text(), "2 hours");
    });
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    const QString when = idNum == QLatin1String(kIdNum) ? "12/12/2026 09:30:00 AM" : demo::kHemodialysisPendingSent;
    EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"A notification was previously sent to HEMODIALYSIS at " +
                                                            when + "  and it is Pending.",
                                                        "Confirmation", ui::Icon::Question, ui::Buttons::OKOnly}));
    EXPECT_EQ(pendingOf(idNum), 1);
  }
  EXPECT_EQ(sent.value(1), kIdNum) << "only the first send reached the unit";
}

// Enter or Esc on the pending message answers the box alone: the window
// stays, and a revoke's question answered with Esc revokes nothing.
TEST_F(Hemodialysis, KeysOnTheBoxesStayOnTheBoxes) {
  open(demo::kHemodialysisPendingPatient, "26-0003", [this](Window& w) {
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
      makeActive(w);
      w.cmdOption[Window::kSend]->setFocus();
      RealMessageBoxes real;
      real.pressOnNext(key);
      QTest::keyClick(w.cmdOption[Window::kSend], Qt::Key_Return);
      ASSERT_EQ(real.answered().size(), 1);
      EXPECT_TRUE(real.answered()[0].startsWith("A notification was previously sent"));
      EXPECT_TRUE(w.isVisible()) << "the box took the key";
    }
    clickButton(w, "cmdList");
    makeActive(w);
    w.mshflexLsitHemodialysis->setFocus();
    RealMessageBoxes real;
    real.pressOnNext(Qt::Key_Escape);
    QTest::keyClick(w.mshflexLsitHemodialysis, Qt::Key_Return);
    EXPECT_EQ(real.answered(), QStringList{"Are you sure you want to revoke this request?"});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(pendingOf(demo::kHemodialysisPendingPatient), 1);
  });
}

// The pending check, the clock and the send run in one transaction: a
// failure at any of them (the check's included, which once counted as
// "nothing pending") stores nothing, shows the error, and leaves the
// window open with what was typed.
TEST_F(Hemodialysis, AFaultAtAnyStatementOfTheSendStoresNothing) {
  open("2612001", "26-0001", [this](Window& w) {
    fillEveryField(w);
    const SaveSweep sweep = sweepSaveButton(
        conn(), w, "cmdOption_0",
        [&w] {
          EXPECT_EQ(w.txtDuration->text(), "4 hours");
          EXPECT_EQ(w.txtDialyzer[Window::kCode]->text(), "DZ02");
          EXPECT_EQ(w.txtResident[Window::kName]->text(), "SANTOS, MIGUEL");
          EXPECT_TRUE(w.optTransaction[Window::kCharge]->isChecked());
        },
        [] { return boxShown(kSent); });
    EXPECT_EQ(sweepFailures(sweep), "");
    EXPECT_EQ(sweep.result.statements, 5) << "the check, the clock, the send with its own check and insert";
    EXPECT_EQ(sweep.failedAfterReport, 0);
  });
  EXPECT_EQ(pendingOf("2612001"), 1);

  // The check runs inside the send's transaction, under the ward's lock.
  QList<int> depths;
  conn().setStatementObserver([&](const QString& sql, const db::Params&) {
    if (sql.contains("tbHemo_Communication")) depths << conn().transactionDepth();
  });
  open(kIdNum, kHospNum, [](Window& w) { clickButton(w, "cmdOption_0"); });
  conn().setStatementObserver({});
  ASSERT_FALSE(depths.isEmpty());
  EXPECT_GE(depths.first(), 1);
}

// The unit's procedure refuses a second pending notification of the
// admission by itself, and the index refuses a pending row that bypasses
// it; a revoked row stands in the way of neither.
TEST_F(Hemodialysis, TheUnitRefusesASecondPendingNotificationItself) {
  hospitaldb::HemodialysisRequest r;
  r.hospNum = "26-0003";
  r.idNum = QStringLiteral("%1 ").arg(demo::kHemodialysisPendingPatient);  // sent untrimmed
  r.transDate = "12/12/2026 09:30:00 AM";
  r.hemoDate = "12/12/2026 10:30:00 AM";
  const QStringList before = snapshotDatabase(conn());
  EXPECT_THROW(conn().call(kSaveProcedure, hospitaldb::hemodialysisRequestValues(r)), db::Error);
  EXPECT_THROW(conn().execute("INSERT INTO HEMODIALYSIS..tbHemo_Communication (IdNum, RecordStatus) VALUES (?, ' ')",
                              {demo::kHemodialysisPendingPatient}),
               db::Error);
  EXPECT_EQ(snapshotDatabase(conn()), before);

  r.idNum = demo::kHemodialysisRevokedPatient;
  const QString number = conn().call(kSaveProcedure, hospitaldb::hemodialysisRequestValues(r)).at(0, 0).toString();
  EXPECT_GT(number.toInt(), demo::kHemodialysisPendingRequest) << "numbered after the demo's";
}

// Two workstations sending for one admission at the same moment, each as
// the window does (under the ward's write lock) and each as a program that
// takes no lock: one notification is pending, the other send refused.
TEST(HemodialysisAtOnce, TwoWorkstationsSendingForOneAdmissionLeaveOnePending) {
  const testdb::Location hospital;
  for (const bool locked : {true, false}) {
    SCOPED_TRACE(locked ? "under the lock" : "without it");
    const QString idNum = locked ? QStringLiteral("2612002") : QStringLiteral("2612013");
    std::atomic<int> ready{0};
    int stored[2] = {0, 0};
    QString errors[2];
    const auto workstation = [&](int i) {
      auto c = hospital.open();
      c->clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
      hospitaldb::HemodialysisRequest r;
      r.idNum = idNum;
      r.transDate = "12/12/2026 09:30:00 AM";
      r.hemoDate = "12/12/2026 10:30:00 AM";
      ++ready;
      while (ready < 2) std::this_thread::yield();
      for (int n = 0; n < 10; ++n) {
        try {
          if (locked) {
            db::Transaction tx(*c);
            c->call(kSaveProcedure, hospitaldb::hemodialysisRequestValues(r));
            tx.commit();
          } else {
            c->call(kSaveProcedure, hospitaldb::hemodialysisRequestValues(r));
          }
          ++stored[i];
        } catch (const db::Error& e) {
          errors[i] = e.message();
        }
      }
    };
    std::thread first(workstation, 0);
    std::thread second(workstation, 1);
    first.join();
    second.join();
    EXPECT_EQ(stored[0] + stored[1], 1);
    auto c = hospital.open();
    EXPECT_EQ(
        c->query("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemo_Communication WHERE IdNum = ?", {idNum}).at(0, 0).toInt(),
        1);
    if (locked) {
      EXPECT_EQ(errors[stored[0] ? 1 : 0],
                "A notification for the admission 2612002 is already pending at HEMODIALYSIS.");
    }
  }
}

// The box takes Enter and Backspace alone; the search takes what it holds
// as the start of a description, letter for letter ("%" and "_" too,
// letter case aside); a pick fills both boxes; Esc leaves the panel alone.
TEST_F(Hemodialysis, DialyzerSearchTakesTheBoxLiterally) {
  conn().execute(
      "INSERT INTO HEMODIALYSIS..tbHemoDialyzer (DialyzerID, Description) VALUES "
      "('T1', '100% POLY'), ('T2', '1000 POLY'), ('T3', 'A_B FLUX'), ('T4', 'AXB FLUX'), "
      "('T5', 'B\\C FLUX')");
  open(kIdNum, kHospNum, [](Window& w) {
    QLineEdit* box = w.txtDialyzer[Window::kName];
    const struct {
      const char* text;
      QStringList found;
    } cases[] = {{"100%", {"100% POLY"}},
                 {"A_", {"A_B FLUX"}},
                 {"B\\", {"B\\C FLUX"}},
                 {"fx 6", {"FX 60 HIGH FLUX"}},
                 {"%", {""}},  // nothing: one empty row
                 {"",
                  {"100% POLY", "1000 POLY", "A_B FLUX", "AXB FLUX", "B\\C FLUX", "ELISIO 9H", "FX 40 LOW FLUX",
                   "FX 60 HIGH FLUX", "POLYFLUX 6H", "REXEED 15L"}}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.text);
      box->setText(c.text);
      box->setFocus();
      pressKey(w, Qt::Key_Return);
      EXPECT_TRUE(w.Picture6->isVisible());
      EXPECT_EQ(column(*w.mshflexDialyzer, 2), c.found);
      pressKey(w, Qt::Key_Escape);
      EXPECT_FALSE(w.Picture6->isVisible());
      EXPECT_TRUE(w.isVisible()) << "Esc closed the panel, not the window";
    }

    // Letters are dropped; Backspace shortens what a pick left.
    box->setText(QString());
    box->setFocus();
    pressKey(w, Qt::Key_Return);
    pressKey(w, Qt::Key_Return);  // the first, "100% POLY"
    EXPECT_EQ(box->text(), "100% POLY");
    EXPECT_EQ(w.txtDialyzer[Window::kCode]->text(), "T1");
    EXPECT_FALSE(w.Picture6->isVisible());
    typeHere(w, "xyz");
    for (int i = 0; i < 5; ++i) pressKey(w, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "100%");
    pressKey(w, Qt::Key_Return);
    EXPECT_EQ(column(*w.mshflexDialyzer, 1), QStringList({"T1"}));
    // Leaving the grid hides the panel too.
    w.txtDuration->setFocus();
    EXPECT_FALSE(w.Picture6->isVisible());
  });
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The doctors' boxes: Enter or the button searches with what the name box
// holds; a pick fills the name "LAST, FIRST" and the code; closing the
// picker without one changes nothing.
TEST_F(Hemodialysis, DoctorPickersFillNameAndCodeOrNothing) {
  open(kIdNum, kHospNum, [](Window& w) {
    typeInto(w, "txtResident_0", "d003");
    pressEnter(w, "txtResident_0");
    EXPECT_EQ(w.txtResident[Window::kName]->text(), "SANTOS, MIGUEL");
    EXPECT_EQ(w.txtResident[Window::kCode]->text(), "D003");

    ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) {
      EXPECT_EQ(child<QLineEdit>(picker, "txtSearch")->text(), "SANTOS, MIGUEL");
      QTest::keyClick(child<QWidget>(picker, "txtSearch"), Qt::Key_Escape);
    });
    clickButton(w, "cmdResident");
    EXPECT_EQ(w.txtResident[Window::kName]->text(), "SANTOS, MIGUEL");
    EXPECT_EQ(w.txtResident[Window::kCode]->text(), "D003");

    ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) { clickButton(picker, "cmdCancel"); });
    clickButton(w, "cmdConsultant");
    EXPECT_EQ(w.txtConsultant[Window::kName]->text(), "");
    EXPECT_EQ(w.txtConsultant[Window::kCode]->text(), "");
  });
}

// "List of Request Entered" expands the window and lists the station's
// pending notifications (not the revoked one, not another station's);
// pressed again it goes back. A double-click revokes after a Yes, and the
// list is read again; an empty list is one disabled empty row.
TEST_F(Hemodialysis, ListAndRevoke) {
  conn().execute(
      "INSERT INTO HEMODIALYSIS..tbHemo_Communication (IdNum, HospNum, StationID, TransDate, HemoDate, "
      "RecordStatus) VALUES ('2612777', '26-0777', 'ER', '2026-12-12 07:00:00', '2026-12-12 09:00:00', '')");
  open(kIdNum, kHospNum, [this](Window& w) {
    ui::FlexGrid& list = *w.mshflexLsitHemodialysis;
    const int compactTop = w.y();
    clickButton(w, "cmdList");
    EXPECT_TRUE(w.isExpanded());
    EXPECT_TRUE(w.fraList->isVisible());
    EXPECT_LT(w.y(), compactTop);
    EXPECT_GE(w.height(), ui::twipsToPixels(Window::kExpandedHeightTwips));
    ASSERT_EQ(list.Rows(), 2);
    EXPECT_EQ(list.TextMatrix(1, 1), demo::kHemodialysisPendingPatient);
    EXPECT_EQ(list.TextMatrix(1, 2), QString::number(demo::kHemodialysisPendingRequest));
    EXPECT_EQ(list.TextMatrix(1, 3), "BAUTISTA, BABY BOY LIM");
    EXPECT_EQ(list.TextMatrix(1, 5), demo::kHemodialysisPendingSent);
    EXPECT_TRUE(list.isEnabled());

    const auto doubleClick = [&list] {
      list.setCurrentCell(1, 2);
      QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1, 2)).center());
    };
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    doubleClick();
    EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"Are you sure you want to revoke this request?", "Confirmation",
                                                        ui::Icon::Question, ui::Buttons::YesNo}));
    EXPECT_EQ(pendingOf(demo::kHemodialysisPendingPatient), 1);

    // Enter on the row does the same, for the keyboard.
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    list.setFocus();
    pressKey(w, Qt::Key_Return);
    EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"Request successfully revoked.", "Notification",
                                                        ui::Icon::Information, ui::Buttons::OKOnly}));
    EXPECT_EQ(pendingOf(demo::kHemodialysisPendingPatient), 0);
    EXPECT_EQ(conn()
                  .query("SELECT RecordStatus FROM HEMODIALYSIS..tbHemo_Communication WHERE RequestNum = ?",
                         {demo::kHemodialysisPendingRequest})
                  .at(0, 0)
                  .toString(),
              "R");
    EXPECT_EQ(list.Rows(), 2);
    EXPECT_EQ(list.TextMatrix(1, 2), "");
    EXPECT_FALSE(list.isEnabled());

    clickButton(w, "cmdList");
    EXPECT_FALSE(w.isExpanded());
    EXPECT_FALSE(w.fraList->isVisible());
    EXPECT_EQ(w.y(), compactTop);
  });
}

// A notification another workstation revoked while the list stood on the
// screen is not revoked again: the error is shown, the window stays.
TEST_F(Hemodialysis, RevokingWhatIsNoLongerPendingIsRefused) {
  open(kIdNum, kHospNum, [this](Window& w) {
    clickButton(w, "cmdList");
    conn().execute("UPDATE HEMODIALYSIS..tbHemo_Communication SET RecordStatus = 'R'");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    ui::FlexGrid& list = *w.mshflexLsitHemodialysis;
    list.setCurrentCell(1, 2);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1, 2)).center());
    EXPECT_EQ(ui::MessageBox::last().text,
              "The hemodialysis request 2 is no longer pending.\r\n\r\nPlease notify your IT department.");
    EXPECT_TRUE(w.isVisible());
  });
}

}  // namespace
