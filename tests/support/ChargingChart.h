#pragma once

// The chart as the charging windows (the charge window, the cash and the
// clinical assessments) meet it: the orders' hooks and door checks, every
// window registered, the drug, item-list and code-search components on the
// test hospital; the settings those windows read, changed as a test needs;
// the pickers' and the pressure dialog's answers.
#include <QLineEdit>
#include <QString>

#include "app/WindowList.h"
#include "chart/ChartTest.h"
#include "components/clsCodeSearch.h"
#include "components/clsDrug.h"
#include "components/clsListDrugs.h"
#include "core/LaterWindows.h"
#include "core/clsParameters.h"
#include "core/modSettings.h"
#include "orders/OrderHooks.h"
#include "orders/RequestGate.h"
#include "ui/FlexGrid.h"
#include "ui/Modal.h"

class ChargingChart : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    installOrderHooks();
    chartHooks().Form_Initialize = {};
    chartHooks().ChartLoaded = [](frmFinal& c) { ConnectRequestGate(c); };
    registerAllWindows();
    gStationID = QStringLiteral("TAVO");
    gDrug = std::make_unique<clsDrug>();
    gDrug->Connection = &conn();
    gSupplyList = std::make_unique<clsListDrugs>();
    gSupplyList->Connection = &conn();
    gSupplyList->DrugsORCSR = false;
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->Connection = &conn();
    gCodeSearch->SearchMode = true;
  }
  void TearDown() override {
    setCdfDetailsLoader({});
    Chart::TearDown();
  }

 public:
  // The hospital's settings as the chart's doors and the windows read them.
  void hospital(const char* field, double value) {
    conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(QLatin1String(field)), {value});
    LoadSettings();
  }
  void site(const char* clientName) {
    conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = ?", {clientName});
    LoadSettings();
  }
  void ward(const char* field, int value) {
    conn().execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET %1 = ?").arg(QLatin1String(field)), {value});
    LoadSettings();
  }
  // A station-setup key, read again at once.
  void setup(const char* key, const char* value) {
    conn().execute("DELETE FROM STATION..tbNurseSetup WHERE Field = ?", {key});
    conn().execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')", {key, value});
    Parameters().LoadParameters();
  }

 protected:
  // The picker's answer: the row whose code is `code`, or none (""); its
  // title goes to `title` when one is given.
  static void pick(const QString& code, QString* title = nullptr) {
    ui::Modal::onNext("frmCodeSearch", [code, title](QWidget& picker) {
      if (title) *title = picker.windowTitle();
      auto* list = child<ui::FlexGrid>(picker, "grdList");
      for (int r = 1; r < list->Rows() && !code.isEmpty(); ++r)
        if (list->TextMatrix(r, 1) == code) {
          list->setRow(r);
          clickButton(picker, "cmdSelect");
          return;
        }
      clickButton(picker, "cmdCancel");
    });
  }
  // The pressure dialog's answer: a tank and its readings, saved; or closed
  // with Close when no tank is given.
  static void readings(const char* tank, const char* initial, const char* last) {
    ui::Modal::onNext("frmPSIReading", [=](QWidget& d) {
      if (QLatin1String(tank).isEmpty()) {
        clickButton(d, "lblExit_0");
        return;
      }
      typeInto(d, "txtTank", tank);
      pressEnter(d, "txtTank");
      auto* initialBox = child<QLineEdit>(d, "txtInitialReading");
      if (initialBox->isEnabled() && !initialBox->isReadOnly()) {
        typeInto(d, "txtInitialReading", initial);
        pressEnter(d, "txtInitialReading");
      }
      typeInto(d, "txtLastReading", last);
      pressEnter(d, "txtLastReading");
      clickButton(d, "lblExit_1");
    });
  }
};
