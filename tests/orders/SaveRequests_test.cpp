#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <atomic>
#include <thread>

#include "app/WindowList.h"
#include "core/Globals.h"
#include "core/PatientGlobals.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/OrdersTabTest.h"
#include "orders/SaveRequests.h"
#include "orders/modOrderQueries.h"
#include "reports/ReportTest.h"
#include "support/FaultSweep.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

const char* const kIdNum = "2612001";
const char* const kHospNum = "26-0001";
const char* const kSavedAt = "12/12/2026 09:30:00 AM";
const char* const kBypassNote = "Wrong price list Note: By pass Cash Basis Condition For STAT Request.";

// One order as the grid's writers fill it.
OrderRow order(const char* dept, const char* code, const char* description, const char* amount, const char* stat,
               const char* specimen = "0", const char* section = "", const char* amPickup = "0",
               const char* portable = "") {
  OrderRow row;
  row[OrderRow::DEPT] = dept;
  row[OrderRow::CODE] = code;
  row[OrderRow::DESCRIPTION] = description;
  row[OrderRow::QTY] = "1";
  row[OrderRow::AMOUNT] = amount;
  row[OrderRow::SECTION] = section;
  row[OrderRow::STAT] = stat;
  row[OrderRow::REMARKS] = " After feeding ";
  row[OrderRow::SPECIMEN] = specimen;
  row[OrderRow::TRANSPLANT] = "9";  // the save sends the admission's identifiers, not the row's
  row[OrderRow::DIALYSIS] = "9";
  row[OrderRow::AMPICKUP] = amPickup;
  row[OrderRow::PORTABLE] = portable;
  row[OrderRow::REASON] = "Rule out sepsis";
  row[OrderRow::REQDOCTOR] = "D001";
  return row;
}

OrderRow bloodCount() {
  return order("LB", "12", "COMPLETE BLOOD COUNT", " 150", "N", "WB", "HE", "1", "");
}
OrderRow chestXray() {
  return order("XR", "101", "CHEST AP", " 450", "Y", "0", "", "", "1");
}

// Every call of the named procedures, with its arguments as text, in the
// order they ran; the procedures still do their work.
class ProcedureSpy {
 public:
  ProcedureSpy(db::Connection& c, std::initializer_list<const char*> names) : conn_(c) {
    for (const char* name : names) {
      const db::Procedure* p = c.procedures().find(QLatin1String(name));
      if (!p) {
        ADD_FAILURE() << "no procedure " << name;
        continue;
      }
      originals_.push_back({QLatin1String(name), *p});
      const db::ProcedureBody body = p->body;
      const QString shortName = p->name;
      c.procedures().add(QLatin1String(name), p->parameters,
                         [this, body, shortName](db::Connection& conn, const db::Params& a) {
                           QStringList args;
                           for (const db::Value& v : a) args << v.toString();
                           calls.push_back({shortName, args, a});
                           return body(conn, a);
                         });
    }
  }
  ~ProcedureSpy() {
    for (const auto& [name, p] : originals_) conn_.procedures().add(name, p.parameters, p.body);
  }
  ProcedureSpy(const ProcedureSpy&) = delete;
  ProcedureSpy& operator=(const ProcedureSpy&) = delete;

  struct Call {
    QString name;
    QStringList args;
    db::Params values;  // as bound, their types kept
  };
  std::vector<Call> calls;

  // "name(arg,arg,…)" per call; the request log row by its department and
  // code alone.
  QStringList summary() const {
    QStringList lines;
    for (const Call& c : calls)
      lines << (c.name == QLatin1String("Nurse_AppendNurseLogBook") ? c.name + "(" + c.args[9] + "," + c.args[3] + ")"
                                                                    : c.name + "(" + c.args.join(",") + ")");
    return lines;
  }

 private:
  db::Connection& conn_;
  std::vector<std::pair<QString, db::Procedure>> originals_;
};

const std::initializer_list<const char*> kSaveProcedures = {"STATION..Nurse_AppendNurseLogBook",
                                                            "STATION..sp_Nurse_SaveStatRequest",
                                                            "STATION..sp_Nurse_Append_tbBillAdjustInfo",
                                                            "STATION..sp_Nurse_Get_RequestNum_ReferenceNum",
                                                            "STATION..spNurse_PrintToWard",
                                                            "LABORATORY..Lab_NurseCharging2",
                                                            "STATION..sp_Nurse_Save_XRCharging",
                                                            "STATION..sp_Nurse_Save_USCharging",
                                                            "STATION..sp_Nurse_Save_CTCharging",
                                                            "STATION..sp_Nurse_Save_HSCharging"};

// The orders tab of the first baby's chart, the nurse re-validated and
// the requesting doctor named, as the save button leaves them before the
// save itself.
class SaveRequests : public OrdersTab, protected ReportSurroundings {
 protected:
  void SetUp() override {
    OrdersTab::SetUp();
    registerAllWindows();
    setUpReports();  // the laboratory form prints after a save
  }
  void TearDown() override {
    OrdersTab::TearDown();
    tearDownReports();
  }

  // The hospital's direct-charging switches, as the orders tab reads them
  // when it opens.
  void setDirectCharging(bool lb, bool xr, bool us = false, bool ct = false, bool hs = false) {
    conn().execute(
        "UPDATE PATIENT_DATA..tbHospitalInfo SET IsLBDirectCharging = ?, IsXRDirectCharging = ?, "
        "IsUSDirectCharging = ?, IsCTDirectCharging = ?, IsHSDirectCharging = ?",
        {lb ? 1 : 0, xr ? 1 : 0, us ? 1 : 0, ct ? 1 : 0, hs ? 1 : 0});
  }

  frmFinal& openOrders() {
    chart_ = &openChart();
    return startOrders();
  }
  // The tab initialised again (the settings read anew, the grid emptied),
  // then the save's own variables.
  frmFinal& startOrders() {
    chart_->Form_Initialize();
    gStationID = "TAV";
    gValidatedUserID = "NURSE";
    gTransplantID = "0";
    gDialysisID = "1";
    ui::MessageBox::clearShown();
    return *chart_;
  }

  // The save as the save button runs it, for the user the re-validation
  // accepted and the doctor the nurse named.
  static bool save(frmFinal& chart) { return Save_Requests(chart, "NURSE", {"D001", "SANTOS, MARIA"}); }

  int add(const OrderRow& row) { return OrdersGrid(*OrdersPage::of(*chart_).mshflexOrders).Add(row); }
  QStringList gridCodes() const {
    QStringList codes;
    for (int r = 1; r < OrdersPage::of(*chart_).mshflexOrders->Rows(); ++r)
      codes << OrdersPage::of(*chart_).mshflexOrders->TextMatrix(r, OrderRow::CODE);
    return codes;
  }

  // The request log rows the test's saves appended (the demo's requests
  // were written without the appended row's spare values).
  db::Recordset savedRows(const char* columns) {
    return conn().query(QStringLiteral("SELECT %1 FROM STATION..tbNurseCommunicationFile WHERE %2 ORDER BY RequestNum")
                            .arg(QLatin1String(columns), QLatin1String(kAppended)));
  }
  int newRequests(const char* where) {
    return conn()
        .query(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE %1 AND %2")
                   .arg(QLatin1String(kAppended), QLatin1String(where)))
        .at(0, 0)
        .toInt();
  }
  static constexpr const char* kAppended = "Spare2 IS NOT NULL";
  int count(const char* table, const char* where = "1 = 1") {
    return conn()
        .query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QLatin1String(table), QLatin1String(where)))
        .at(0, 0)
        .toInt();
  }

  frmFinal* chart_ = nullptr;
};

// The statements of a save, by the hospital's direct-charging switches:
// every order is logged and each laboratory order gets its STAT record,
// then the laboratory's charging (its request, the ward copy, the batch,
// the batch's reference number) and the X-ray's, each only when switched
// on; the form's reference number is this save's batch or none.
TEST_F(SaveRequests, TheSaveRunsTheDepartmentsProceduresTheSettingsSwitchOn) {
  struct Case {
    bool lb, xr;
  };
  frmFinal& chart = openOrders();
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(QStringLiteral("LB %1 XR %2").arg(c.lb).arg(c.xr).toStdString());
    setDirectCharging(c.lb, c.xr);
    startOrders();
    gLastReferenceNo = "L0000999";  // an earlier batch's
    add(bloodCount());
    add(chestXray());
    ProcedureSpy spy(conn(), kSaveProcedures);

    EXPECT_TRUE(save(chart));

    const QStringList requests = [&] {
      QStringList numbers;
      const db::Recordset rs = savedRows("RequestNum");
      for (const db::Row r : rs) numbers << r[0].toString();
      return numbers;
    }();
    ASSERT_EQ(requests.size(), 2);
    const QString reference =
        conn()
            .query("SELECT IFNULL(ReferenceNum, '') FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?",
                   {requests[0]})
            .at(0, 0)
            .toString();
    QStringList expected = {"Nurse_AppendNurseLogBook(LB,12)",
                            QStringLiteral("sp_Nurse_SaveStatRequest(12,WB,HE,NURSE,N,TAV,%1)").arg(kSavedAt),
                            "Nurse_AppendNurseLogBook(XR,101)"};
    if (c.lb) {
      ASSERT_FALSE(reference.isEmpty());
      expected << "sp_Nurse_Get_RequestNum_ReferenceNum(2612001,NURSE,,)"
               << QStringLiteral("spNurse_PrintToWard(%1,TAV)").arg(kSavedAt) << "Lab_NurseCharging2(2612001)"
               << "sp_Nurse_Get_RequestNum_ReferenceNum(2612001,NURSE," + requests[0] + ",X)";
    } else {
      EXPECT_EQ(reference, "");
    }
    if (c.xr) expected << "sp_Nurse_Save_XRCharging(2612001,NURSE)";
    EXPECT_EQ(spy.summary(), expected);
    EXPECT_EQ(gLastReferenceNo, reference) << "this save's batch, or none";
    if (c.lb) {
      EXPECT_EQ(gLastRequestNum, requests[0]);
    }

    // What the departments' programs read: a bill line per charged request
    // and the request stamped as charged.
    EXPECT_EQ(count("BILLING..tbBillDailyBill", "IdNum = '2612001' AND RevenueID = 'LB' AND ItemID = '12'"),
              c.lb ? 1 : 0);
    EXPECT_EQ(count("BILLING..tbBillDailyBill", "IdNum = '2612001' AND RevenueID = 'XR' AND ItemID = '101'"),
              c.xr ? 1 : 0);
    EXPECT_EQ(newRequests("ChargeDate IS NOT NULL"), (c.lb ? 1 : 0) + (c.xr ? 1 : 0));
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << ui::MessageBox::last().text.toStdString();

    // The next case starts from no request of the exams.
    conn().execute("DELETE FROM STATION..tbNurseCommunicationFile WHERE Spare2 IS NOT NULL");
    conn().execute("DELETE FROM BILLING..tbBillDailyBill WHERE RevenueID IN ('LB', 'XR') AND IdNum = '2612001'");
  }
}

// The request log row: the 26 values as the departments read them; the
// trimmed cells, the admission's transplant and dialysis identifiers, and
// an empty AM pick-up or portable column stored as 0.
TEST_F(SaveRequests, TheRequestLogRowHoldsTheOrderAsSent) {
  frmFinal& chart = openOrders();
  add(bloodCount());
  add(chestXray());
  ProcedureSpy spy(conn(), {"STATION..Nurse_AppendNurseLogBook"});
  ASSERT_TRUE(save(chart));

  ASSERT_EQ(spy.calls.size(), 2u);
  EXPECT_EQ(spy.calls[0].args, (QStringList{kHospNum,
                                            kIdNum,
                                            "I",
                                            "12",
                                            "150",
                                            "1",
                                            " ",
                                            "HE",
                                            kSavedAt,
                                            "LB",
                                            "D001",
                                            " ",
                                            "NURSE",
                                            "After feeding",
                                            "COMPLETE BLOOD COUNT",
                                            "TAV",
                                            "N",
                                            "0",
                                            "WB",
                                            "0",
                                            "1",
                                            "1",
                                            "SANTOS, MARIA",
                                            "0",
                                            "Rule out sepsis",
                                            "D001"}));
  EXPECT_EQ(spy.calls[1].args[21], "0") << "an empty AM pick-up";
  EXPECT_EQ(spy.calls[1].args[23], "1") << "a portable X-ray";

  const db::Recordset rs = savedRows(
      "HospNum, IDNum, PatientType, ItemID, Amount, Quantity, SectionID, RequestDate, RevenueID, DoctorID, UserID, "
      "Remarks, Description, Stat, SpecimenID, TransplantID, DialysisID, AMPickup, DoctorName, Portable, Reason, "
      "RequestingDoctor, RecordStatus");
  ASSERT_EQ(rs.RecordCount(), 2);
  QStringList first;
  for (int f = 0; f < rs.FieldCount(); ++f) first << rs.at(0, f).toString();
  EXPECT_EQ(first, (QStringList{kHospNum,
                                kIdNum,
                                "I",
                                "12",
                                "150",
                                "1",
                                "HE",
                                "2026-12-12 09:30:00",
                                "LB",
                                "D001",
                                "NURSE",
                                "After feeding",
                                "COMPLETE BLOOD COUNT",
                                "N",
                                "WB",
                                "0",
                                "1",
                                "1",
                                "SANTOS, MARIA",
                                "0",
                                "Rule out sepsis",
                                "D001",
                                ""}));
  EXPECT_EQ(rs.at(1, "AMPickup").toString(), "0");
  EXPECT_EQ(rs.at(1, "Portable").toString(), "1");
}

// The AM pick-up and portable flags are bare numbers, as the bypass note's
// amount and quantity are: bound as numbers, whatever the order row's text,
// and kept as numbers on either engine.
TEST_F(SaveRequests, TheAMPickupAndPortableFlagsAreSentAndStoredAsNumbers) {
  frmFinal& chart = openOrders();
  add(bloodCount());  // AM pick-up "1", portable empty
  add(chestXray());   // AM pick-up empty, portable "1"
  ProcedureSpy spy(conn(), {"STATION..Nurse_AppendNurseLogBook"});
  ASSERT_TRUE(save(chart));

  ASSERT_EQ(spy.calls.size(), 2u);
  const struct {
    const char* flag;
    std::size_t at;
    qint64 blood, xray;
  } flags[] = {{"AMPickup", 21, 1, 0}, {"Portable", 23, 0, 1}};
  const db::Recordset rs = savedRows("AMPickup, Portable");
  ASSERT_EQ(rs.RecordCount(), 2);
  for (const auto& f : flags) {
    SCOPED_TRACE(f.flag);
    for (int row = 0; row < 2; ++row) {
      const qint64 expected = row == 0 ? f.blood : f.xray;
      const db::Value sent = spy.calls[std::size_t(row)].values.at(f.at);
      EXPECT_EQ(sent.type(), db::Value::Type::Integer) << "sent as " << sent.toString().toStdString();
      EXPECT_EQ(sent.toInt(), expected);
      const db::Value stored = rs.at(row, QLatin1String(f.flag));
      EXPECT_EQ(stored.type(), db::Value::Type::Integer) << "stored as " << stored.toString().toStdString();
      EXPECT_EQ(stored.toInt(), expected);
    }
  }
}

// Every laboratory order gets a STAT record, STAT or not; the user's
// staged rows of the last save go first, another user's stay.
TEST_F(SaveRequests, EachLaboratoryOrderGetsAStatRecordAfterTheUsersOldOnesAreCleared) {
  conn().execute(
      "INSERT INTO STATION..tbNurse_StatRequest (ItemID, UserID, Stat) VALUES ('99', 'NURSE', 'Y'), "
      "('98', 'CLERK', 'Y')");
  conn().execute(
      "INSERT INTO STATION..tbNurse_DepartmentCharging (UserID, IdNum, RevenueID) VALUES "
      "('NURSE', '2612001', 'XR'), ('CLERK', '2612001', 'XR')");
  frmFinal& chart = openOrders();
  add(bloodCount());
  add(order("LB", "45", "C-REACTIVE PROTEIN", " 300", "Y", "SER", "CH"));
  add(chestXray());
  ASSERT_TRUE(save(chart));

  const db::Recordset rs = conn().query(
      "SELECT ItemID, SpecimenID, SectionID, UserID, Stat, StationID, RequestDate FROM STATION..tbNurse_StatRequest "
      "ORDER BY StatID");
  QStringList rows;
  for (const db::Row r : rs) {
    QStringList cells;
    for (int f = 0; f < rs.FieldCount(); ++f) cells << r[f].toString();
    rows << cells.join("|");
  }
  EXPECT_EQ(rows, (QStringList{"98|||CLERK|Y||", "12|WB|HE|NURSE|N|TAV|2026-12-12 09:30:00",
                               "45|SER|CH|NURSE|Y|TAV|2026-12-12 09:30:00"}));
  EXPECT_EQ(count("STATION..tbNurse_DepartmentCharging"), 1) << "CLERK's alone";
  EXPECT_TRUE(Has_StatRequests("NURSE"));
  EXPECT_TRUE(Has_StatRequests("clerk "));
  EXPECT_FALSE(Has_StatRequests("SUPER"));
}

// A failure at any statement of the save: nothing of it is stored, its
// one message is shown, the grid and its bypass rows stay for another
// try. Run with every department charged directly and a bypass row, so
// that every statement the save can run is swept.
TEST_F(SaveRequests, AFailureAnywhereLeavesNothingAndTheOrdersStay) {
  setDirectCharging(true, true, true, true, true);
  frmFinal& chart = openOrders();
  gValidationRemarks = "Wrong price list";
  add(bloodCount());
  gStatBypass = true;
  gSupervisorID = "SUPER";
  add(chestXray());
  gStatBypass = false;
  add(order("US", "201", "CRANIAL ULTRASOUND", " 900", "N"));
  add(order("CT", "301", "CT HEAD", " 1200.5", "N"));
  add(order("HS", "401", "2D ECHO", "", "N"));

  bool saved = false;
  const SaveSweep sweep = sweepSave(
      conn(), [] { ui::MessageBox::clearShown(); },
      [&](const ArmFault& arm) {
        arm();
        saved = save(chart);
      },
      [&](int n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(saved);
        ASSERT_EQ(ui::MessageBox::shown().size(), 1);
        const ui::ShownMessage box = ui::MessageBox::last();
        EXPECT_EQ(box.text, "Error While Saving Request  Injected failure: the connection was lost.");
        EXPECT_EQ(box.icon, ui::Icon::None);
        EXPECT_EQ(box.buttons, ui::Buttons::OKOnly);
        EXPECT_EQ(box.title, QGuiApplication::applicationDisplayName());
        EXPECT_EQ(gridCodes(), (QStringList{"12", "101", "201", "301", "401"}));
        EXPECT_EQ(OrdersGrid(*OrdersPage::of(chart).mshflexOrders).BypassSupervisor(2), "SUPER");
      },
      [&] { return saved; });
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  // The first failure after the commit (the laboratory form) ends the
  // sweep: the save's message, and the requests stay stored.
  EXPECT_GT(sweep.failedAfterReport, 0);
  EXPECT_TRUE(ui::MessageBox::last().text.startsWith("Error While Saving Request  Injected failure"));
  EXPECT_GE(sweep.result.statements, 15);
  EXPECT_TRUE(saved);
  for (const char* code : {"12", "101", "201", "301", "401"})
    EXPECT_EQ(count("BILLING..tbBillDailyBill",
                    QStringLiteral("IdNum = '2612001' AND TransDate = '2026-12-12 09:30:00' AND ItemID = '%1'")
                        .arg(QLatin1String(code))
                        .toLatin1()),
              1)
        << code;
  // The bypass row kept its supervisor through every rolled-back try.
  EXPECT_EQ(count("BILLING..tbBillAdjustInfo", "ItemID = '101' AND SupervisorID = 'SUPER'"), 1);
  EXPECT_EQ(conn()
                .query("SELECT Amount FROM BILLING..tbBillDailyBill WHERE RevenueID = 'CT' AND IdNum = '2612001'")
                .at(0, 0)
                .toDouble(),
            1200.5);
}

// The bypass note belongs to the rows the supervisor's bypass admitted:
// one note for the row ordered under it, with the amount the row shows and
// the request number the save gave that row; none for the others, none on
// the next save, which runs without the bypass.
TEST_F(SaveRequests, BypassNotesAreWrittenOnceAndOnlyForTheRowsTheBypassAdmitted) {
  frmFinal& chart = openOrders();
  conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowByPassClinicalDepartmentCashBasis = 1");
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyXray = 0 WHERE IdNum = '2612001'");
  startOrders();  // the settings as the tab reads them
  add(bloodCount());
  // The X-ray's request entry, opened through the supervisor's bypass,
  // adds its order while it is open.
  ui::MessageBox::setNextAnswer(ui::Answer::OK);   // the cash-basis message
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);  // the bypass
  queueSupervisorApprovalAs("SUPER");
  ui::Modal::onNext("frmRequest", [this](QWidget&) { add(order("XR", "102", "BABYGRAM", " 450.75", "Y")); });
  OrdersPage::of(chart).cmdXrayMore->click();
  ASSERT_EQ(gSupervisorID, "SUPER");
  add(order("XR", "103", "ABDOMEN AP", " 300", "N"));
  ui::MessageBox::clearShown();
  gValidatedUserID = "NURSE";  // as the save's re-validation leaves them
  gValidationRemarks = "Wrong price list";

  ASSERT_TRUE(save(chart));
  const db::Recordset notes = conn().query(
      "SELECT IdNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, RefNum, Remarks FROM "
      "BILLING..tbBillAdjustInfo WHERE SupervisorID IS NOT NULL");
  ASSERT_EQ(notes.RecordCount(), 1);
  const QString babygram = savedRows("RequestNum, ItemID").at(1, 0).toString();
  QStringList note;
  for (int f = 0; f < notes.FieldCount(); ++f) note << notes.at(0, f).toString();
  EXPECT_EQ(note, (QStringList{kIdNum, "XR", "102", "450.75", "SUPER", "1", babygram, kBypassNote}));
  EXPECT_TRUE(gSupervisorID.isEmpty());

  startOrders();
  add(order("XR", "104", "SKULL AP", " 300", "N"));
  ASSERT_TRUE(save(chart));
  EXPECT_EQ(count("BILLING..tbBillAdjustInfo", "SupervisorID IS NOT NULL"), 1);
}

// The supervisor stays with the row the bypass admitted as rows above it
// leave; a row blanked as the grid's last gives it up, so the next order
// written there has none.
TEST_F(SaveRequests, TheBypassStaysWithItsRowAsTheGridChanges) {
  openOrders();
  OrdersGrid grid(*OrdersPage::of(*chart_).mshflexOrders);
  add(bloodCount());
  gStatBypass = true;
  gSupervisorID = " SUPER ";
  add(chestXray());
  gStatBypass = false;
  add(order("XR", "103", "ABDOMEN AP", " 300", "N"));
  EXPECT_EQ((QStringList{grid.BypassSupervisor(1), grid.BypassSupervisor(2), grid.BypassSupervisor(3)}),
            (QStringList{"", "SUPER", ""}));
  grid.Remove(1);
  EXPECT_EQ((QStringList{grid.BypassSupervisor(1), grid.BypassSupervisor(2)}), (QStringList{"SUPER", ""}));
  grid.Remove(2);
  grid.Remove(1);
  EXPECT_TRUE(grid.IsEmpty());
  EXPECT_EQ(grid.BypassSupervisor(1), "");
  add(bloodCount());
  EXPECT_EQ(grid.BypassSupervisor(1), "");
}

// A note's amount is the number the AMOUNT text starts with; a row without
// a price makes a note of 0, never a conversion error that would lose the
// save.
TEST_F(SaveRequests, ABypassNoteTakesTheNumberAtTheStartOfTheAmount) {
  frmFinal& chart = openOrders();
  const std::pair<const char*, double> cases[] = {{" 450", 450}, {"", 0}, {" 12.5", 12.5}};
  gStatBypass = true;
  gSupervisorID = "SUPER";
  for (const auto& [amount, expected] : cases) add(order("XR", "101", "CHEST AP", amount, "Y"));
  gStatBypass = false;
  ASSERT_TRUE(save(chart)) << ui::MessageBox::last().text.toStdString();
  const db::Recordset rs =
      conn().query("SELECT Amount FROM BILLING..tbBillAdjustInfo WHERE SupervisorID IS NOT NULL ORDER BY AdjustID");
  ASSERT_EQ(rs.RecordCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rs.at(i, 0).toDouble(), cases[i].second) << cases[i].first;
}

// A supervisor's bypass belongs to the patient it was signed for: the next
// chart starts without it.
TEST_F(SaveRequests, AnotherPatientsChartStartsWithoutTheBypass) {
  openOrders();
  gSupervisorID = "SUPER";
  chart_->Unload();
  open("26-0002", "2612002");
  EXPECT_TRUE(gSupervisorID.isEmpty());
}

// After the commit the requests are stored whatever the form does: an
// error there shows the save's message and the save still counts.
TEST_F(SaveRequests, AnErrorAfterTheCommitIsShownAndTheRequestsStay) {
  frmFinal& chart = openOrders();
  add(bloodCount());
  conn().procedures().add("STATION..sp_Nurse__GetLabStatRequest_RequestNumber", {"@IdNum", "@UserID", "@Ref"},
                          [](db::Connection&, const db::Params&) -> db::Recordset {
                            throw db::Error("The laboratory's form server is down.");
                          });
  EXPECT_TRUE(save(chart));
  EXPECT_EQ(ui::MessageBox::last().text, "Error While Saving Request  The laboratory's form server is down.");
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(newRequests("ItemID = '12'"), 1);
}

// The room check: the patient still in the chart's room passes quietly; a
// patient moved is told with the new room and station.
TEST_F(SaveRequests, TheRoomCheckTellsWhereAMovedPatientIs) {
  frmFinal& chart = openOrders();
  Check_PatientRoom(chart);
  EXPECT_FALSE(OrdersPage::of(chart).PatientMoved);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());

  child<QLineEdit>(chart, "txtRoom")->setText("nb-101 ");  // the same room as the server compares it
  Check_PatientRoom(chart);
  EXPECT_FALSE(OrdersPage::of(chart).PatientMoved);

  conn().execute("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'NB-201' WHERE IdNum = '2612001'");
  Check_PatientRoom(chart);
  EXPECT_TRUE(OrdersPage::of(chart).PatientMoved);
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{"Patient is transfered to room NB-201  -TAVO", QGuiApplication::applicationDisplayName(),
                              ui::Icon::None, ui::Buttons::OKOnly, 1}));
}

// The whole road through the save button: re-validation, requesting
// doctor, the save, and a fresh orders tab.
TEST_F(SaveRequests, TheSaveButtonSendsTheOrdersAndStartsAfresh) {
  frmFinal& chart = openOrders();
  gValidatedUserID.clear();
  gRequestingDoctorCode.clear();
  add(bloodCount());
  queueRevalidationAs("NURSE");
  ui::Modal::onNext("frmRequestingDoctor", [](QWidget& w) {
    typeInto(w, "txtRequestingDoctor_1", "0");
    pressEnter(w, "txtRequestingDoctor_1");
    typeInto(w, "txtRequestingDoctor_0", "DR. OUTSIDE");
    clickButton(w, "cmdOption");
  });
  clickButton(chart, "cmdSave");
  EXPECT_EQ(newRequests("ItemID = '12' AND UserID = 'NURSE' AND DoctorID = '0' AND DoctorName = 'DR. OUTSIDE'"), 1);
  EXPECT_TRUE(OrdersGrid(*OrdersPage::of(chart).mshflexOrders).IsEmpty());
  EXPECT_TRUE(OrdersPage::of(chart).cmdSave->isEnabled());
}

// Two workstations saving at the same moment each read back their own
// request numbers and their own laboratory batch: none lost, none shared.
TEST(SaveRequestsAtOnce, EachWorkstationReadsBackItsOwnRequestsAndBatch) {
  const testdb::Location hospital;
  constexpr int kSaves = 20;
  struct Result {
    std::vector<SentRequests> sent;
    QString error;
  };
  Result results[2];
  std::atomic<int> ready{0};
  const auto workstation = [&](int i) {
    auto c = hospital.open();
    c->clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    RequestBatch b;
    b.hospNum = kHospNum;
    b.idNum = kIdNum;
    b.userId = i == 0 ? "NURSE" : "CLERK";
    b.stationId = "TAV";
    b.serverTime = c->clock().now();
    b.lbDirectCharging = true;
    b.orders = {{bloodCount(), {}}, {chestXray(), i == 0 ? QString("SUPER") : QString()}};
    ++ready;
    while (ready < 2) std::this_thread::yield();
    try {
      for (int n = 0; n < kSaves; ++n) {
        db::Transaction tx(*c);
        b.orders[0].row[OrderRow::CODE] = QStringLiteral("W%1-%2").arg(i).arg(n);
        results[i].sent.push_back(SendRequests(*c, b));
        tx.commit();
      }
    } catch (const db::Error& e) {
      results[i].error = e.message();
    }
  };
  std::thread first(workstation, 0);
  std::thread second(workstation, 1);
  first.join();
  second.join();

  auto c = hospital.open();
  QSet<QString> numbers, references;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(results[i].error, "");
    ASSERT_EQ(int(results[i].sent.size()), kSaves);
    for (int n = 0; n < kSaves; ++n) {
      const SentRequests& s = results[i].sent[n];
      ASSERT_EQ(s.requestNums.size(), 2);
      const db::Recordset rs = c->query(
          "SELECT ItemID, IDNum, IFNULL(ReferenceNum, '') FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?",
          {s.requestNums[0]});
      ASSERT_EQ(rs.RecordCount(), 1);
      EXPECT_EQ(rs.at(0, 0).toString(), QStringLiteral("W%1-%2").arg(i).arg(n)) << "its own request";
      EXPECT_EQ(rs.at(0, 2).toString(), s.referenceNo) << "its own batch";
      EXPECT_EQ(s.labRequestNum, s.requestNums[0]);
      for (const QString& number : s.requestNums) numbers << number;
      references << s.referenceNo;
    }
  }
  EXPECT_EQ(numbers.size(), 4 * kSaves);
  EXPECT_EQ(references.size(), 2 * kSaves);
  // The first workstation's bypass notes carry its own X-ray requests.
  for (int i = 0; i < 2; ++i)
    for (const SentRequests& s : results[i].sent)
      EXPECT_EQ(c->query("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE RefNum = ?", {s.requestNums[1]})
                    .at(0, 0)
                    .toInt(),
                i == 0 ? 1 : 0);
}

}  // namespace
