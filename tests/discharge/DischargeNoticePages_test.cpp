// The discharge notice list holds every notice the nursery ever had: it
// reads them a page at a time as the nurse scrolls, the open ones first.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "core/Globals.h"
#include "discharge/frmDischargeNotice.h"
#include "support/HospitalTest.h"
#include "ui/Forms.h"
#include "ui/Modal.h"

namespace {

enum { kNurseColumn = 3 };

class DischargeNoticePages : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    gStationID = QStringLiteral("TAV");
    // 330 notices of the nursery's babies, and some of another station's
    // patient: some open, some undated, several to the minute, so that
    // pages end inside a run of equal dates.
    conn().execute("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, StationID) VALUES ('W-1', 'OBX')");
    conn().execute(
        "INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, RoomID) "
        "VALUES ('X9', '26-0001', '2026-11-01 08:00:00', 'W-1')");
    for (int i = 0; i < 330; ++i) {
      const bool undated = i % 37 == 5;
      const bool open = i % 45 == 9;
      conn().execute(
          "INSERT INTO STATION..tbDischargeNotice (IdNum, RoomID, DischargeNurse, Noticedate, ClearedBy, ClearDate) "
          "VALUES (?, 'NB-101', ?, ?, ?, ?)",
          {i % 10 == 3 ? QStringLiteral("X9") : QStringLiteral("2612001"), QStringLiteral("N%1").arg(i),
           undated ? db::Value()
                   : db::Value(QStringLiteral("2026-%1-01 08:%2:00")
                                   .arg(1 + i / 60, 2, 10, QLatin1Char('0'))
                                   .arg(i % 60 / 4, 2, 10, QLatin1Char('0'))),
           open ? db::Value() : db::Value("NURSE"), open ? db::Value() : db::Value("2026-12-01 09:00:00")});
    }
  }

  // The nurses of the whole list as the hospital's procedure gives it.
  QStringList wholeList() {
    QStringList nurses;
    for (const db::Row r : conn().call("STATION..spTAVO_LoadDischargeNotice")) nurses << r["dischargenurse"].toString();
    return nurses;
  }

  static QStringList listed(const QTreeWidget& list) {
    QStringList nurses;
    for (int i = 0; i < list.topLevelItemCount(); ++i) nurses << list.topLevelItem(i)->text(kNurseColumn);
    return nurses;
  }

  static void scrollToTheEnd(QTreeWidget& list) {
    for (int scroll = 0; scroll < 8; ++scroll) list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
  }

  // Opens the list; `script` works it, then it is closed.
  static void openList(const std::function<void(QTreeWidget&)>& script) {
    QPointer<frmDischargeNotice> window = &ui::Forms::get<frmDischargeNotice>();
    ui::Modal::onNext("frmDischargeNotice", [script](QWidget& w) {
      script(*w.findChild<QTreeWidget*>("lvwRequest"));
      w.findChild<QPushButton*>("cmdClose")->click();
    });
    window->showModal();
  }
};

TEST_F(DischargeNoticePages, ScrolledToTheEndTheListIsEveryNoticeInItsOrder) {
  const QStringList whole = wholeList();
  ASSERT_GT(whole.size(), 250);
  openList([&](QTreeWidget& list) {
    EXPECT_LT(list.topLevelItemCount(), 120) << "the open notices and a page of the cleared ones";
    EXPECT_EQ(listed(list), whole.mid(0, list.topLevelItemCount()));
    scrollToTheEnd(list);
    EXPECT_EQ(listed(list), whole) << "no notice lost or repeated, the undated ones last";
  });
}

// Notices written and cleared while the nurse scrolls: nothing listed is
// lost or comes twice; what is new waits for the next opening.
TEST_F(DischargeNoticePages, NoticesArrivingWhileTheNurseScrollsComeWithTheNextOpening) {
  const QStringList before = wholeList();
  openList([&](QTreeWidget& list) {
    conn().execute(
        "INSERT INTO STATION..tbDischargeNotice (IdNum, RoomID, DischargeNurse, Noticedate, ClearedBy, ClearDate) "
        "VALUES ('2612001', 'NB-101', 'NEW CLEARED', '2026-12-13 08:00:00', 'NURSE', '2026-12-13 09:00:00'), "
        "('2612001', 'NB-101', 'NEW OPEN', '2026-12-13 08:00:00', NULL, NULL)");
    // An open notice listed at the top is cleared meanwhile: its date puts
    // it among the cleared ones not read yet.
    conn().execute(
        "UPDATE STATION..tbDischargeNotice SET ClearDate = '2026-12-13 09:00:00' WHERE DischargeNurse = 'N279'");
    scrollToTheEnd(list);
    EXPECT_EQ(listed(list), before);
  });
  openList([](QTreeWidget& list) {
    scrollToTheEnd(list);
    const QStringList nurses = listed(list);
    EXPECT_EQ(nurses.front(), "NEW OPEN");
    EXPECT_EQ(nurses.count("NEW CLEARED"), 1);
    EXPECT_EQ(nurses.count("N279"), 1);
  });
}

// The notice the nurse chose stays chosen while the pages after it are
// read, and Enter answers that notice, not the first one.
TEST_F(DischargeNoticePages, TheNoticeChosenStaysChosenAsPagesAreRead) {
  QPointer<frmDischargeNotice> window = &ui::Forms::get<frmDischargeNotice>();
  QString nurse;
  QString admission;
  ui::Modal::onNext("frmDischargeNotice", [&](QWidget& w) {
    auto& list = *w.findChild<QTreeWidget*>("lvwRequest");
    const int before = list.topLevelItemCount();
    QTreeWidgetItem* chosen = list.topLevelItem(before - 3);
    list.setCurrentItem(chosen);
    nurse = chosen->text(kNurseColumn);
    admission = chosen->text(2);
    scrollToTheEnd(list);
    ASSERT_GT(list.topLevelItemCount(), before) << "more pages were read";
    EXPECT_EQ(list.currentItem(), chosen);
    EXPECT_TRUE(chosen->isSelected());
    EXPECT_TRUE(w.findChild<QPushButton*>("cmdSelect")->isEnabled());
    QTest::keyClick(&list, Qt::Key_Return);
  });
  window->showModal();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->Valid());
  EXPECT_EQ(window->IdNum(), admission);
  EXPECT_FALSE(nurse.isEmpty());
}

}  // namespace
