// Alt and a letter on the chart, tab by tab, with the program's orders and
// results plugged in: a letter one control in view marks activates it, a
// letter several mark moves the focus among them and activates none; after
// a change of tab the page's first field takes the keys.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "app/WindowList.h"
#include "chart/ChartTest.h"
#include "chart/VitalSignsPage.h"
#include "orders/OrderHooks.h"
#include "results/ResultHooks.h"
#include "support/KeyWalk.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowRegistry.h"

namespace {

class ChartAccessKeys : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    installOrderHooks();
    installResultHooks();
    registerAllWindows();
  }
  // The control with the focus; a tab bar as "bar of" its tab control.
  static QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "(none)";
    if (qobject_cast<QTabBar*>(focus)) return "bar of " + focus->parentWidget()->objectName();
    if (qobject_cast<QAbstractSpinBox*>(focus->parentWidget())) return focus->parentWidget()->objectName();
    return focus->objectName();
  }
};

TEST_F(ChartAccessKeys, EachTabsLettersMoveTheFocusOrActivateTheOneControlThatMarksThem) {
  const struct {
    int tab;
    Qt::Key key;
    QStringList focus;  // after each press; one name: the control activated
    int tabAfter;
  } cases[] = {
      {frmFinal::kOrders, Qt::Key_C, {"cmdNextPatient_2", "bar of tabSSTab1", "cmdNextPatient_2"}, frmFinal::kOrders},
      {frmFinal::kOrders, Qt::Key_D, {"cmdDelete", "cmdNextPatient_3", "cmdDelete"}, frmFinal::kOrders},
      {frmFinal::kOrders, Qt::Key_L, {"txtBloodPressure_0"}, frmFinal::kVitalSigns},
      {frmFinal::kOrders, Qt::Key_N, {"txtNotesEntry"}, frmFinal::kNursesNotes},
      {frmFinal::kResults, Qt::Key_L, {"bar of tabSSTab2", "bar of tabSSTab1", "bar of tabSSTab2"}, frmFinal::kResults},
      {frmFinal::kVitalSigns,
       Qt::Key_S,
       {"cmdSaveVitalSign", "bar of tabSSTab1", "cmdSaveVitalSign"},
       frmFinal::kVitalSigns},
      {frmFinal::kNursesNotes, Qt::Key_S, {"lstListLaboratory"}, frmFinal::kOrders},
  };
  frmFinal& chart = open("26-0001", "2612001");
  makeActive(chart);
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("tab %1, Alt+%2").arg(c.tab).arg(QChar(c.key)).toStdString());
    chart.tabSSTab1->setCurrentIndex(c.tab);
    chart.tabSSTab2->setCurrentIndex(frmFinal::kXray);
    chart.cmdNextPatient[frmFinal::kCashAssessment]->setFocus();  // the action bar, where no letter is
    QStringList seen;
    for (int i = 0; i < c.focus.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
      seen << focusName();
    }
    EXPECT_EQ(seen, c.focus);
    EXPECT_EQ(chart.tabSSTab1->currentIndex(), c.tabAfter);
    EXPECT_EQ(chart.tabSSTab2->currentIndex(), frmFinal::kXray);
    EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
  }
}

// Post Charges has a letter of its own, on every tab: Alt+H opens the
// charge window beside the chart.
TEST_F(ChartAccessKeys, AltHOpensPostChargesFromEveryTab) {
  frmFinal& chart = open("26-0001", "2612001");
  int presses = 0;
  QObject::connect(chart.cmdNextPatient[frmFinal::kPostCharges], &QPushButton::clicked, [&presses] { ++presses; });
  for (int tab = 0; tab < chart.tabSSTab1->count(); ++tab) {
    SCOPED_TRACE(tab);
    makeActive(chart);
    chart.tabSSTab1->setCurrentIndex(tab);
    chart.cmdNextPatient[frmFinal::kCashAssessment]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(presses, tab + 1);
    EXPECT_EQ(chart.tabSSTab1->currentIndex(), tab);
  }
  QWidget* charges = ui::WindowRegistry::loaded("frmCharge");
  ASSERT_NE(charges, nullptr);
  EXPECT_TRUE(charges->isVisible());
}

// Send Discharge Order has Alt+G, on every tab, the Schedule Operation
// page's included; the door's own checks then run (here the right it
// asks for).
TEST_F(ChartAccessKeys, AltGSendsTheDischargeOrderFromEveryTab) {
  conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1|3|4|9' WHERE EmployeeID = 'NURSE'");
  frmFinal& chart = open("26-0001", "2612001");
  int presses = 0;
  QObject::connect(chart.cmdNextPatient[frmFinal::kSendDischargeOrder], &QPushButton::clicked,
                   [&presses] { ++presses; });
  for (int tab = 0; tab < chart.tabSSTab1->count(); ++tab) {
    SCOPED_TRACE(tab);
    ui::MessageBox::clearShown();
    makeActive(chart);
    chart.tabSSTab1->setCurrentIndex(tab);
    chart.cmdNextPatient[frmFinal::kCashAssessment]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(presses, tab + 1);
    EXPECT_EQ(ui::MessageBox::last().text, "Sorry, you don't have access right to Send Clearance/Discharge Order.");
  }
}

// "80" typed right after Alt+L is the blood pressure.
TEST_F(ChartAccessKeys, WhatIsTypedAfterAChangeOfTabGoesToThePagesFirstField) {
  frmFinal& chart = open("26-0001", "2612001");
  makeActive(chart);
  chart.cmdNextPatient[frmFinal::kCashAssessment]->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
  QTest::keyClicks(QApplication::focusWidget(), "80");
  EXPECT_EQ(chart.vitalSignsPage->txtBloodPressure[0]->text(), "80");
}

}  // namespace
