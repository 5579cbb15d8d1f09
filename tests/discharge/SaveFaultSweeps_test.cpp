// Clearing a patient for discharge, swept: the clearance is saved again and
// again with its first, second … statement failing until a run passes them
// all. After each failed run every notice of the admission is as it was, no
// transaction is open, the error box (and never the cleared message) was
// shown, and the window keeps the ward's remarks for another try.
#include <QPlainTextEdit>
#include <QPushButton>

#include "discharge/frmClearPatient.h"
#include "support/HospitalTest.h"
#include "support/SaveSweep.h"
#include "ui/Forms.h"
#include "ui/Modal.h"

namespace {

class ClearanceSaveSweep : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    gStationID = QStringLiteral("TAV");
  }

  // The admission's notices, "cleared by|remarks" each, oldest first.
  QStringList notices() {
    QStringList rows;
    for (const db::Row r : conn().query("SELECT IFNULL(ClearedBy, '') || '|' || IFNULL(ClearRemarks, '') "
                                        "FROM STATION..tbDischargeNotice WHERE IdNum = '2612003' ORDER BY NoticeID"))
      rows << r[0].toString();
    return rows;
  }
};

// A second open notice for the same admission: the clearance clears both or
// neither.
TEST_F(ClearanceSaveSweep, ClearThePatientForDischarge) {
  conn().execute(
      "INSERT INTO STATION..tbDischargeNotice (IdNum, RoomID, DischargeNurse, Noticedate, OrderedDate, Remarks) "
      "VALUES ('2612003', 'NICU-1', 'GOMEZ, LIZA', '2026-12-12 08:00:00', '2026-12-12 08:00:00', 'Home')");
  const QStringList open = notices();
  ASSERT_EQ(open, QStringList({"|", "|"}));
  const QString cleared = "Patient has been cleared for discharge.";
  SaveSweep sweep;
  frmClearPatient& window = ui::Forms::get<frmClearPatient>();
  window.setIdNum("2612003");
  ui::Modal::onNext("frmClearPatient", [&](QWidget& w) {
    auto* remarks = child<QPlainTextEdit>(w, "txtClearRemarks");
    QTest::keyClicks(remarks, "Cord clamp off");
    sweep = sweepSaveButton(
        conn(), w, "cmdSave",
        [&] {
          EXPECT_EQ(remarks->toPlainText(), "Cord clamp off");
          EXPECT_TRUE(child<QPushButton>(w, "cmdSave")->isEnabled());
        },
        [&] { return boxShown(cleared); });
    EXPECT_TRUE(w.isHidden());
  });
  window.showModal();
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_GE(sweep.result.statements, 2) << "the procedure and its update";
  EXPECT_EQ(sweep.failedAfterReport, 0);
  EXPECT_EQ(notices(), QStringList({"NURSE|Cord clamp off", "NURSE|Cord clamp off"}));
  EXPECT_EQ(ui::MessageBox::last().text, cleared);
}

}  // namespace
