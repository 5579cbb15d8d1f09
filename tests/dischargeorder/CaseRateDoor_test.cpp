// The case-rate order reached as a nurse reaches it on the RIQ demo
// hospital: the chart's discharge-order button, for the babies whose
// orders the demo has data for.
#include "chart/frmFinal.h"
#include "core/Format.h"
#include "core/clsParameters.h"
#include "core/modSettings.h"
#include "dischargeorder/CaseRateChart.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/HospitalDb.h"
#include "orders/OrderHooks.h"
#include "support/Revalidate.h"
#include "support/TestDatabase.h"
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

}  // namespace
