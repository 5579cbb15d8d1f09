#include <QLineEdit>
#include <functional>
#include <optional>

#include "app/WindowList.h"
#include "core/modSettings.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/Catalogs.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/OrdersTabTest.h"
#include "support/NurseTick.h"
#include "support/Revalidate.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowRegistry.h"

namespace {

namespace demo = hospitaldb::demo;

// The exam pickers by their windows and department boxes.
struct PickerName {
  const char* window;
  const char* box;
};
constexpr PickerName kPickers[] = {
    {"frmPTFile", "txtPtDept"},  {"frmCTfile", "txtCtdept"}, {"frmRTfile", "txtRTdept"},     {"frmHeart", "txtHSDept"},
    {"frmNuclear", "txtNUDept"}, {"frmAudio", "txtAUDept"},  {"frmNeuRoExams", "txtNEDept"},
};

// A picker as the list meets it: a department box, and on closing the
// entry of its department put back unticked.
class StandInPicker : public ui::Form {
 public:
  StandInPicker(const char* window, const char* box) {
    setObjectName(QLatin1String(window));
    setCaption(QLatin1String(window));
    department = ui::make<QLineEdit>(this, QLatin1String(box));
    department->setReadOnly(true);
  }
  QLineEdit* department;

 protected:
  void Form_Unload(bool&) override {
    frmFinal* chart = ui::Forms::find<frmFinal>();
    if (!chart) return;
    ui::CheckList& list = *OrdersPage::of(*chart).lstListOthers;
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i).trimmed() == department->text().trimmed() && list.Selected(i)) list.Untick(i);
  }
};

template <int N>
class Picker : public StandInPicker {
 public:
  Picker() : StandInPicker(kPickers[N].window, kPickers[N].box) {}
};

template <int... N>
void registerPickers(std::integer_sequence<int, N...>) {
  (ui::registerWindow<Picker<N>>(QLatin1String(kPickers[N].window)), ...);
}

const char* const kPatient = "DELA CRUZ, BABY BOY SANTOS";
const char* const kAccountClosed =
    "The patient's account has already been closed. \r\n\r\nIf you have transactions to make, please notify the "
    "Billing staff immediately for further instructions.";
const char* const kBypassQuestion =
    "Note: You can by pass the cash basis condition if the request is really a 'STAT'.\n\rProvided that you will "
    "enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\rDo You want to Proceed?";

QString billing(const QString& charges) {
  return "The patient's account has been placed under cash basis for ( " + charges +
         " ) by the Billing Officer. Please advise the patient/watcher to see the Billing staff immediately for "
         "further instructions.";
}
QString credit(const QString& charges, const QString& lineBreak) {
  return "The patient's account has been placed under cash basis " + lineBreak + "for ( " + charges +
         " ) by the Credit & Collection Officer. " + lineBreak +
         "Please refer to Credit & Collection Department for further instructions.";
}
QString cleared(const QString& name) {
  return "Patient is already cleared by (" + name +
         " Department). If you have requests to make, notify the Billing staff immediately for further instructions.";
}

// What a window saw when it opened.
struct Opening {
  QString window;
  QString caption;     // frmRequest
  QString department;  // a picker's box, or frmRequest's txtDept
  QString property;    // frmRequest's Department
  bool statBypass = false;
  QString requestDepartment;
  QString validatedUser;
};

// The other departments' list of the chart's orders tab on the first baby
// in the house (every department allowed to charge, nothing cleared), with
// stand-in pickers under the pickers' names. The demo hospital offers the
// STAT bypass.
class OtherDepartments : public OrdersTab {
 protected:
  void SetUp() override {
    OrdersTab::SetUp();
    registerAllWindows();
    registerPickers(std::make_integer_sequence<int, std::size(kPickers)>());
    // Magnetic resonance imaging has a second code, and one department is
    // unknown to billing.
    conn().execute(
        "INSERT INTO STATION..tbNurseOtherDepartment (RevenueID, ItemName) VALUES ('MR', 'MRI (SECOND MACHINE)'), "
        "('SL', 'SLEEP LABORATORY')");
  }
  void TearDown() override {
    OrdersTab::TearDown();
    // The program's own windows under those names, or none.
    for (const PickerName& p : kPickers)
      ui::WindowRegistry::add({QLatin1String(p.window), ui::Shown::Modal, {}, {}, {}});
    registerAllWindows();
  }

  frmFinal& openTab() {
    chart = &openChart();
    ui::MessageBox::clearShown();
    return *chart;
  }
  ui::CheckList& list() { return *OrdersPage::of(*chart).lstListOthers; }
  int at(const QString& code) {
    for (int i = 0; i < list().ListCount(); ++i)
      if (DepartmentEntryCode(list().List(i)) == code) return i;
    ADD_FAILURE() << "no entry " << code.toStdString();
    return -1;
  }
  QString entry(const QString& code) { return list().List(at(code)); }
  void click(const QString& code, bool tick = true) {
    const int i = at(code);
    if (i >= 0) nurseTicks(list(), i, tick ? Qt::Checked : Qt::Unchecked);
  }
  bool ticked(const QString& code) { return list().Selected(at(code)); }
  // A hospital or ward setting, changed where the program reads it.
  void setting(const char* sql) {
    conn().execute(sql);
    LoadSettings();
  }
  void flag(const char* column, const db::Value& value) {
    conn().execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = ? WHERE IdNum = '2612001'").arg(QLatin1String(column)),
        {value});
  }
  void withoutBypass() {
    conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowByPassClinicalDepartmentCashBasis = 0");
  }
  void allowEverything() {
    conn().execute(
        "UPDATE PATIENT_DATA..tbPatient2 SET OkeyPT = 1, OkeyCT = 1, OkeyRTS = 1, OkeyHS = 1, OkeyNU = 1, "
        "OkeyAU = 1, OkeyMRI = 1, OkeyMammo = 1 WHERE IdNum = '2612001'");
    conn().execute("DELETE FROM BILLING..tbBillDeptCashBasis WHERE IdNum = '2612001'");
  }

  // The next showing of the window is recorded; `then` acts in it as the
  // window would.
  void watch(const char* window, std::function<void(QWidget&)> then = {}) {
    ui::Modal::onNext(QLatin1String(window), [this, then](QWidget& w) {
      Opening o;
      o.window = w.objectName();
      o.statBypass = gStatBypass;
      o.requestDepartment = gRequestDepartment;
      o.validatedUser = gValidatedUserID;
      if (o.window == QLatin1String("frmRequest")) {
        o.caption = w.windowTitle();
        o.department = child<QLineEdit>(w, "txtDept")->text();
        o.property = w.property("Department").toString();
      } else {
        o.department = static_cast<StandInPicker&>(w).department->text();
      }
      openings.push_back(o);
      if (then) then(w);
    });
  }
  static QStringList boxes() {
    QStringList texts;
    for (const ui::ShownMessage& m : ui::MessageBox::shown()) texts << m.text;
    ui::MessageBox::clearShown();
    return texts;
  }
  bool noOrders() const { return OrdersGrid(*OrdersPage::of(*chart).mshflexOrders).IsEmpty(); }

  frmFinal* chart = nullptr;
  std::vector<Opening> openings;
};

// Each department's window, with what it is told; the entry ends unticked
// (a picker takes its tick back as it closes, the click after the request
// entry).
TEST_F(OtherDepartments, ATickOpensTheDepartmentsWindowAsItsRowSays) {
  struct Case {
    const char* code;
    const char* window;
    const char* caption;            // frmRequest only
    const char* requestDepartment;  // "LB": left as it was
  };
  const Case cases[] = {
      {"PT", "frmPTFile", "", "LB"},
      {"CT", "frmCTfile", "", "CT"},
      {"PA", "frmRTfile", "", "PA"},
      {"HS", "frmHeart", "", "HS"},
      {"NU", "frmNuclear", "", "NU"},
      {"AU", "frmAudio", "", "AU"},
      {"NE", "frmNeuRoExams", "", "NE"},
      {"MI", "frmRequest", "MRI Request Entry", "MI"},
      {"MR", "frmRequest", "MRI Request Entry", "MR"},
      {"WC", "frmRequest", "Centre for Women Request Entry", "WC"},
      {"HD", "frmRequest", "HEMODIALYSIS", "LB"},
  };
  openTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    openings.clear();
    gRequestDepartment = "LB";
    watch(c.window);
    click(c.code);
    EXPECT_TRUE(boxes().isEmpty());
    ASSERT_EQ(openings.size(), 1u);
    const Opening& o = openings[0];
    EXPECT_EQ(o.window, c.window);
    EXPECT_EQ(o.requestDepartment, c.requestDepartment);
    EXPECT_FALSE(o.statBypass);
    if (QLatin1String(c.window) == QLatin1String("frmRequest")) {
      EXPECT_EQ(o.caption, c.caption);
      EXPECT_EQ(o.department, c.code);
      EXPECT_EQ(o.property, c.code);
    } else {
      EXPECT_EQ(o.department, entry(c.code)) << "the picker's box holds the whole entry";
    }
    EXPECT_FALSE(ticked(c.code));
    EXPECT_EQ(gRequestDepartment, c.requestDepartment);
  }
  EXPECT_TRUE(noOrders()) << "nothing is ordered from the list itself";
}

TEST_F(OtherDepartments, AnUntickOpensNothingButItsChecksStillSpeak) {
  openTab();
  list().setSelected(at("CT"), true);
  click("CT", false);
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());

  conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|3|9' WHERE EmployeeID = 'NURSE'");
  for (const bool tick : {true, false}) {
    SCOPED_TRACE(tick);
    list().setSelected(at("HD"), !tick);
    click("HD", tick);
    EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"Sorry, you don't have access right to Request Exams.",
                                                        "Notification", ui::Icon::Information, ui::Buttons::OKOnly}));
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_FALSE(ticked("HD"));
  }
  // A picker's entry is put back through the picker's box.
  click("NU");
  EXPECT_FALSE(ticked("NU"));
  EXPECT_EQ(static_cast<StandInPicker*>(ui::WindowRegistry::loaded("frmNuclear"))->department->text(), entry("NU"));
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
  EXPECT_TRUE(noOrders());
}

// The list's own form of the gate: what each refusal shows and where the
// entry is left.
struct RefusalCase {
  const char* name;
  const char* code;
  std::function<void(db::Connection&)> arrange;
  QStringList boxes;
  bool tickedAfter;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class OtherDepartmentRefusals : public OtherDepartments, public ::testing::WithParamInterface<RefusalCase> {};

std::vector<RefusalCase> refusalCases() {
  const auto clearedBy = [](const char* code) {
    return [code](db::Connection& c) {
      c.execute(
          "INSERT INTO BILLING..tbBillDeptClearance (IdNum, DepartmentID, ClearDate) VALUES ('2612001', ?, "
          "'2026-12-12 08:00:00')",
          {code});
    };
  };
  const auto noRecord = [](db::Connection& c) {
    c.execute("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IdNum = '2612001'");
  };
  const auto closed = [](db::Connection& c) {
    c.execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 09:00:00' WHERE IdNum = '2612001'");
  };
  return {
      {"ClearedCT", "CT", clearedBy("CT"), {cleared("CT-Scan ")}, false},
      {"ClearedMI", "MI", clearedBy("MI"), {cleared("MAGNETIC RESONANCE IMAGING")}, false},
      {"ClearedUnknownToTheTable", "HD", clearedBy("HD"), {cleared("HEMODIALYSIS")}, false},
      {"AccountClosed", "PT", closed, {kAccountClosed}, true},
      {"NoAdmissionRecordMI", "MI", noRecord, {}, true},
      {"NoAdmissionRecordWC", "WC", noRecord, {}, true},
      {"UnknownToBilling", "SL", [](db::Connection&) {}, {}, true},
      {"AccountClosedAtTheSecondCheck",
       "HD",
       [closed](db::Connection& c) {
         // Billing closes the account while the clearance is read.
         c.setStatementObserver([closed, &c, done = false](const QString& sql, const db::Params&) mutable {
           if (done || !sql.contains("tbBillDeptClearance")) return;
           done = true;
           closed(c);
         });
       },
       {kAccountClosed},
       false},
  };
}

TEST_P(OtherDepartmentRefusals, ShowAndLeaveTheEntryAsTheListSays) {
  const RefusalCase& rc = GetParam();
  openTab();
  rc.arrange(conn());
  click(rc.code);
  conn().setStatementObserver({});
  EXPECT_EQ(boxes(), rc.boxes);
  EXPECT_EQ(ticked(rc.code), rc.tickedAfter);
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty()) << "no window opens";
  EXPECT_TRUE(noOrders());
}

INSTANTIATE_TEST_SUITE_P(Edges, OtherDepartmentRefusals, ::testing::ValuesIn(refusalCases()),
                         [](const ::testing::TestParamInfo<RefusalCase>& p) { return p.param.name; });

TEST_F(OtherDepartments, AFinalDischargeOrderIsToldOnATickAndTheEntryKeepsIt) {
  conn().execute(
      "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES ('2612001', 'F') ON CONFLICT (IDNUM) "
      "DO UPDATE SET RecordStatus = excluded.RecordStatus");
  openTab();
  watch("frmCTfile");
  click("CT");
  EXPECT_EQ(openings.size(), 1u) << "the ward's setting is off";
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_FALSE(ticked("CT"));
  ui::Modal::clear();

  setting("UPDATE STATION..tbNursing_Settings SET NoRequestingAfterFinalNotice = 1");
  click("CT");
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{QString("Final discharge order was already sent for ") + kPatient + ".", "Notification",
                              ui::Icon::Critical, ui::Buttons::OKOnly}));
  EXPECT_EQ(boxes().size(), 1);
  EXPECT_TRUE(ticked("CT"));
  click("CT", false);
  EXPECT_TRUE(boxes().isEmpty()) << "an untick is stopped without a word";
  EXPECT_FALSE(ticked("CT"));
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
}

// Each department's cash basis, by its own test, and the message in its
// department's form; the bypass not offered, every refusal is final.
TEST_F(OtherDepartments, EachDepartmentsCashBasisRefusesInItsOwnWords) {
  struct Case {
    const char* code;
    const char* column;  // tbPatient2's flag; nullptr: billing's hold
    db::Value value;
    QString message;
  };
  const Case cases[] = {
      {"PT", "OkeyPT", 0, billing("Physical Therapy Charges")},
      {"PT", "OkeyPT", db::Value(), billing("Physical Therapy Charges")},  // not true: on cash basis
      {"CT", "OkeyCT", 0, billing("CT Scan Charges")},
      {"PA", "OkeyRTS", 0, billing("Pulmonary/RTS Charges")},
      {"HS", "OkeyHS", 0, billing("Heart Station/Cardio Charges")},
      {"NU", "OkeyNU", 0, billing("Nuclear Medicine Charges")},
      {"AU", "OkeyAU", 0, credit("Audiometry Charges", "")},
      {"MI", "OkeyMRI", 0, credit("MRI Charges", "\r")},
      {"MR", "OkeyMRI", db::Value(), credit("MRI Charges", "\r")},  // no value reads as 0
      {"WC", "OkeyMammo", 0, credit("Center For Women Charges", "\r")},
      {"HD", nullptr, 0, credit("HEMODIALYSIS Charges", "\r")},
  };
  withoutBypass();
  openTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.value.isNull() ? " without a value" : ""));
    allowEverything();
    if (c.column)
      flag(c.column, c.value);
    else
      conn().execute("INSERT INTO BILLING..tbBillDeptCashBasis (IdNum, RevenueID) VALUES ('2612001', ?)", {c.code});
    click(c.code);
    EXPECT_EQ(ui::MessageBox::last(),
              (ui::ShownMessage{c.message, "Notification", ui::Icon::Exclamation, ui::Buttons::OKOnly}));
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_FALSE(ticked(c.code));
  }
  // A department's own flag is the one read: the heart station's and the
  // pulmonary's are not another's.
  allowEverything();
  flag("OkeyRTS", 0);
  watch("frmHeart");
  click("HS");
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_EQ(openings.size(), 1u);
  EXPECT_EQ(ui::Modal::shownLog(), QStringList{"frmHeart"});
}

// At ZUV the pickers of four departments and the request entry of the
// women's centre and of the departments outside the table open after the
// refusal; the women's centre opens as "OB-Ultrasound" there, allowed or not.
TEST_F(OtherDepartments, AtZuvSomeDepartmentsOpenAfterTheRefusal) {
  struct Case {
    const char* code;
    const char* column;
    const char* window;  // nullptr: refused as elsewhere
    QString message;
  };
  const Case cases[] = {
      {"PT", "OkeyPT", "frmPTFile", billing("Physical Therapy Charges")},
      {"CT", "OkeyCT", "frmCTfile", billing("CT Scan Charges")},
      {"PA", "OkeyRTS", "frmRTfile", billing("Pulmonary/RTS Charges")},
      {"HS", "OkeyHS", "frmHeart", billing("Heart Station/Cardio Charges")},
      {"NU", "OkeyNU", nullptr, billing("Nuclear Medicine Charges")},
      {"AU", "OkeyAU", nullptr, credit("Audiometry Charges", "")},
      {"MI", "OkeyMRI", nullptr, credit("MRI Charges", "\r")},
      {"MR", "OkeyMRI", nullptr, credit("MRI Charges", "\r")},
      {"WC", "OkeyMammo", "frmRequest", credit("OB-Ultrasound Charges", "\r")},
      {"HD", nullptr, "frmRequest", credit("HEMODIALYSIS Charges", "\r")},
  };
  conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = 'ZUV'");
  withoutBypass();
  openTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    allowEverything();
    openings.clear();
    if (c.column)
      flag(c.column, 0);
    else
      conn().execute("INSERT INTO BILLING..tbBillDeptCashBasis (IdNum, RevenueID) VALUES ('2612001', ?)", {c.code});
    if (c.window) watch(c.window);
    click(c.code);
    EXPECT_EQ(boxes(), QStringList{c.message});
    ASSERT_EQ(openings.size(), c.window ? 1u : 0u);
    if (QLatin1String(c.code) == QLatin1String("WC")) {
      EXPECT_EQ(openings[0].caption, "OB-Ultrasound");
    } else if (QLatin1String(c.code) == QLatin1String("HD")) {
      EXPECT_EQ(openings[0].caption, "HEMODIALYSIS");
    }
    EXPECT_FALSE(ticked(c.code));
  }
  allowEverything();
  openings.clear();
  watch("frmRequest");
  click("WC");
  EXPECT_TRUE(boxes().isEmpty());
  ASSERT_EQ(openings.size(), 1u);
  EXPECT_EQ(openings[0].caption, "OB-Ultrasound");
  EXPECT_EQ(openings[0].property, "WC");
}

// A supervisor holding right 29 lets a STAT request through: the picker
// opens with the bypass on, the rows it adds carry the supervisor, and the
// bypass ends with the window.
TEST_F(OtherDepartments, ASupervisorsSignatureOpensThePickerUnderTheBypass) {
  flag("OkeyCT", 0);
  openTab();
  gValidatedUserID = "NURSE";
  gStatBypass = true;  // left over: the offer starts from false
  ui::MessageBox::setNextAnswer(ui::Answer::OK);
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueSupervisorApprovalAs("SUPER");
  watch("frmCTfile", [this](QWidget&) {
    // The picker orders the exam, as a STAT request.
    OrderRow row;
    row[OrderRow::DEPT] = "CT";
    row[OrderRow::CODE] = "401";
    OrdersGrid(*OrdersPage::of(*chart).mshflexOrders).Add(row);
  });
  click("CT");
  const QList<ui::ShownMessage> shown = ui::MessageBox::shown();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0].text, billing("CT Scan Charges"));
  EXPECT_EQ(shown[1], (ui::ShownMessage{kBypassQuestion, "Confirmation", ui::Icon::Information, ui::Buttons::YesNo}));
  ASSERT_EQ(openings.size(), 1u);
  EXPECT_TRUE(openings[0].statBypass);
  EXPECT_EQ(openings[0].validatedUser, "SUPER");
  EXPECT_EQ(openings[0].department, entry("CT"));
  EXPECT_FALSE(gStatBypass) << "only while the window is open";
  EXPECT_EQ(gValidatedUserID, "SUPER");
  EXPECT_EQ(OrdersGrid(*OrdersPage::of(*chart).mshflexOrders).BypassSupervisor(1), "SUPER");
  EXPECT_FALSE(ticked("CT"));
  EXPECT_EQ(ui::Modal::shownLog(), (QStringList{"frmSupervisorAccessCode", "frmCTfile"}));
}

// A nurse without right 29 cannot sign for the bypass: asked whether to
// try again, the nurse gives up and nothing opens.
TEST_F(OtherDepartments, ANurseWithoutTheSupervisorsRightCannotSignTheBypass) {
  flag("OkeyMRI", 0);
  openTab();
  ui::MessageBox::setNextAnswer(ui::Answer::OK);
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueSupervisorApprovalAs("NURSE");
  ui::MessageBox::setNextAnswer(ui::Answer::OK);  // "no supervisory rights"
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  click("MI");
  EXPECT_EQ(boxes(),
            (QStringList{credit("MRI Charges", "\r"), kBypassQuestion, "Sorry, you don't have supervisory rights.",
                         "Selected transaction will not continue! \r\nAre you sure you want to by pass the "
                         "cash basis condition if the request is really a 'STAT'?"}));
  EXPECT_EQ(ui::Modal::shownLog(), QStringList{"frmSupervisorAccessCode"});
  EXPECT_FALSE(gStatBypass);
  EXPECT_TRUE(gSupervisorID.isEmpty());
  EXPECT_FALSE(ticked("MI"));
}

// At ZUV the women's centre opens as "OB-Ultrasound" after the refusal, and
// under the bypass as itself.
TEST_F(OtherDepartments, AtZuvTheWomensCentreOpensAgainUnderTheBypassAsItself) {
  conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = 'ZUV'");
  flag("OkeyMammo", 0);
  openTab();
  ui::MessageBox::setNextAnswer(ui::Answer::OK);
  watch("frmRequest");
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueSupervisorApprovalAs("SUPER");
  watch("frmRequest");
  click("WC");
  ASSERT_EQ(openings.size(), 2u);
  EXPECT_EQ(openings[0].caption, "OB-Ultrasound");
  EXPECT_FALSE(openings[0].statBypass);
  EXPECT_EQ(openings[1].caption, "Centre for Women Request Entry");
  EXPECT_TRUE(openings[1].statBypass);
  EXPECT_EQ(openings[1].department, "WC");
  EXPECT_EQ(openings[1].requestDepartment, "WC");
  EXPECT_FALSE(gStatBypass);
  EXPECT_FALSE(ticked("WC"));
}

// A database error inside the click goes to the error box; the orders, the
// other entries' ticks and the bypass are as they were, and no window opens.
TEST_F(OtherDepartments, ADatabaseErrorInsideTheClickIsShownAndChangesNothing) {
  openTab();
  list().setSelected(at("NU"), true);
  ui::Modal::onNext("frmRequest", [](QWidget&) {});  // the click that runs through opens the entry
  int failures = 0;
  for (int n = 1;; ++n) {
    ASSERT_LT(n, 40);
    conn().failStatement(n);
    click("HD");
    conn().failStatement(0);
    if (!ui::Modal::shownLog().isEmpty()) break;  // the click ran through
    ++failures;
    ASSERT_FALSE(ui::MessageBox::shown().isEmpty()) << n;
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department.")) << n;
    EXPECT_FALSE(ticked("HD")) << n << ": as the nurse found it";
    EXPECT_TRUE(ticked("NU")) << n;
    EXPECT_TRUE(noOrders()) << n;
    EXPECT_FALSE(gStatBypass) << n;
    ui::MessageBox::clearShown();
  }
  EXPECT_GE(failures, 4) << "the right, the admission, the clearance, the account and the look-up";
  EXPECT_EQ(ui::Modal::shownLog(), QStringList{"frmRequest"});
  ui::Modal::clear();
}

// The demo's cash-basis patient meets the refusals of CT and of the heart
// station, whose flag billing left empty, and the bypass question.
TEST_F(OtherDepartments, TheDemoCashBasisPatientIsHeldForCTAndTheHeartStation) {
  chart = &open("26-0120", demo::kCashBasisPatient);
  ui::MessageBox::clearShown();
  for (const char* code : {"CT", "HS"}) {
    SCOPED_TRACE(code);
    ui::MessageBox::setNextAnswer(ui::Answer::OK);
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    click(code);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith("The patient's account has been placed under cash basis for ( "));
    EXPECT_EQ(shown[1], kBypassQuestion);
    EXPECT_FALSE(ticked(code));
  }
  watch("frmPTFile");
  click("PT");
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_EQ(openings.size(), 1u);
}

}  // namespace
