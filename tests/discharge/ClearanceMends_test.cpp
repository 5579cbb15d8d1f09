// The clearance clears only an open notice it has loaded, by that notice's
// whole admission number, and says so when none was left open to clear.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "discharge/frmClearPatient.h"
#include "support/HospitalTest.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

class Clearance : public HospitalTest {
 protected:
  // The script is queued under the form's objectName before showModal, so it runs while the form
  // is shown.
  static void open(const QString& idNum, ui::ModalScript script) {
    frmClearPatient& w = ui::Forms::get<frmClearPatient>();
    w.setIdNum(idNum);
    ui::Modal::onNext(w.objectName(), std::move(script));
    w.showModal();
  }
  QString cleared(const QString& idNum) {
    const db::Recordset rs = conn().query(
        "SELECT IFNULL(ClearedBy, '') || '|' || IFNULL(ClearRemarks, '') FROM STATION..tbDischargeNotice "
        "WHERE IdNum = ?",
        {idNum});
    return rs.empty() ? QString("<none>") : rs.first()[0].toString();
  }
};

TEST_F(Clearance, ALongAdmissionNumberIsClearedWhole) {
  // The text box holds only the first 20 characters, but the row must still be matched and cleared
  // by all 22.
  const QString idNum = "2612003-EXTENDED-STAY1";  // 22 characters; the box shows 20
  conn().execute(
      "INSERT INTO STATION..tbDischargeNotice (IdNum, RoomID, DischargeNurse, Noticedate, OrderedDate, Remarks) "
      "VALUES (?, 'NICU-1', 'GOMEZ, LIZA', '2026-12-12 08:00:00', '2026-12-12 08:00:00', 'Home')",
      {idNum});
  open(idNum, [](QWidget& w) {
    EXPECT_EQ(child<QLineEdit>(w, "txtAdmNo")->text(), "2612003-EXTENDED-STA");
    QTest::keyClicks(child<QPlainTextEdit>(w, "txtClearRemarks"), "Mother's consent");
    clickButton(w, "cmdSave");
  });
  EXPECT_EQ(ui::MessageBox::last().text, "Patient has been cleared for discharge.");
  // The stored remarks must hold a backtick where the apostrophe was typed.
  EXPECT_EQ(cleared(idNum), "NURSE|Mother`s consent");
}

TEST_F(Clearance, WithNoNoticeLoadedThereIsNothingToSave) {
  // No notice is inserted for this number, so Save starts disabled, the fields are read-only, and
  // Ignore closes the form with no message.
  open("2699999", [](QWidget& w) {
    EXPECT_FALSE(child<QPushButton>(w, "cmdSave")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(w, "txtSname")->isReadOnly());
    clickButton(w, "cmdIgnore");
  });
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(Clearance, ANoticeClearedMeanwhileElsewhereIsNotClearedAgain) {
  // The row is cleared by another user while the form is open. Save must then hide the form,
  // report the earlier clearance, and leave SUPER's values in place.
  open("2612003", [&](QWidget& w) {
    QTest::keyClicks(child<QPlainTextEdit>(w, "txtClearRemarks"), "Cord clamp off");
    conn().execute(
        "UPDATE STATION..tbDischargeNotice SET ClearedBy = 'SUPER', ClearDate = '2026-12-12 09:20:00', "
        "ClearRemarks = 'Done' WHERE IdNum = '2612003'");
    clickButton(w, "cmdSave");
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(ui::MessageBox::last().text, "The patient's discharge notice has already been cleared.");
  EXPECT_EQ(cleared("2612003"), "SUPER|Done");
}

}  // namespace
