#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/WindowList.h"
#include "chart/ChartDoors.h"
#include "chart/ChartTest.h"
#include "components/ItemPicker.h"
#include "components/clsCodeSearch.h"
#include "components/clsDrug.h"
#include "components/clsListDrugs.h"
#include "core/Globals.h"
#include "core/modSettings.h"
#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "pharmacy/PharmacyEntryGrid.h"
#include "pharmacy/frmCSREntry.h"
#include "pharmacy/frmPHEntry.h"
#include "reports/ReportOutput.h"
#include "support/EntryNurse.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

// The drug picker as the nurse answers it: the next queued code, or
// nothing (the picker closed) when none is queued.
class StandInDrugPicker : public ItemPicker {
 public:
  bool InitConnection(const QString&) override { return true; }
  QString ShowList(const QString& typed, bool, const QString& inventory) override {
    asked << typed + QStringLiteral("|") + inventory;
    return picks.isEmpty() ? QString() : picks.takeFirst();
  }
  QStringList picks;
  QStringList asked;
};

// The supply picker as the nurse answers it, as StandInDrugPicker.
class StandInSupplyPicker : public clsListDrugs {
 public:
  QString ShowList(const QString& typed, bool, const QString& inventory) override {
    asked << typed + QStringLiteral("|") + inventory;
    return picks.isEmpty() ? QString() : picks.takeFirst();
  }
  QStringList picks;
  QStringList asked;
};

// The nurse at central supply's request entry, with its buttons.
struct SupplyNurse : EntryNurse {
  explicit SupplyNurse(frmCSREntry& window) : EntryNurse(*window.mshflexEntry, *window.txtEntry), w(window) {}
  frmCSREntry& w;

  void click(int button) const { w.cmdMedOption[size_t(button)]->click(); }
  // A whole row: the item, its quantity, the remarks and STAT as they come.
  void request(const QString& item, const QString& quantity, const QString& remarks = QString()) const {
    retype(item);
    retype(quantity);
    retype(remarks);
    if (w.mshflexEntry->Col() == SupplyEntry::STAT) retype(QStringLiteral("N"));
  }
};

// The nurse at the pharmacy request entry, with its buttons.
struct PharmacyNurse : EntryNurse {
  explicit PharmacyNurse(frmPHEntry& window) : EntryNurse(*window.mshflexEntry, *window.txtEntry), w(window) {}
  frmPHEntry& w;

  void click(int button) const { w.cmdMedOption[size_t(button)]->click(); }
  // A whole row: the item, its dosage and quantity, Enter on remarks and
  // STAT as they come.
  void request(const QString& item, const QString& dosage, const QString& quantity) const {
    retype(item);
    retype(dosage);
    retype(quantity);
    retype(QString());  // remarks
    if (w.mshflexEntry->Col() == PharmacyEntry::STAT) retype(QStringLiteral("N"));
  }
};

class PharmacyEntryTest : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    registerAllWindows();
    gDrug = std::make_unique<clsDrug>();
    gDrug->Connection = &conn();
    auto picker = std::make_unique<StandInDrugPicker>();
    picker_ = picker.get();
    gDrugList = std::move(picker);
    auto supplies = std::make_unique<StandInSupplyPicker>();
    supplies->DrugsORCSR = false;
    supplies_ = supplies.get();
    gSupplyList = std::move(supplies);
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->SearchMode = true;  // an exact code is taken at once
    gCodeSearch->Connection = &conn();
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
    // The request form is printed where a test asks for it.
    ward("PrintPHCSRequest", 0);
  }
  void TearDown() override {
    reports::setProgramFolder(QString());
    gCodeSearch.reset();
    gSupplyList.reset();
    gDrugList.reset();
    gDrug.reset();
    Chart::TearDown();
  }

  StandInDrugPicker& picker() { return *picker_; }
  StandInSupplyPicker& supplies() { return *supplies_; }

  // A hospital's or ward's setting as the windows' load reads it.
  void hospital(const char* field, const db::Value& value) {
    conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(QLatin1String(field)), {value});
    LoadSettings();
  }
  void ward(const char* field, const db::Value& value) {
    conn().execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET %1 = ?").arg(QLatin1String(field)), {value});
    LoadSettings();
  }

  // The window for the admission as the chart's F6 opens it, shown while
  // `nurse` acts; it closes by its close box unless the nurse closed it.
  void entry(const char* idNum, const std::function<void(PharmacyNurse&)>& nurse) {
    openChart(idNum);
    ui::Modal::onNext("frmPHEntry", [&nurse](QWidget& w) {
      PharmacyNurse n{dynamic_cast<frmPHEntry&>(w)};
      nurse(n);
    });
    ShowLaterWindow(QStringLiteral("frmPHEntry"));
  }
  void entry(const std::function<void(PharmacyNurse&)>& nurse) { entry("2612001", nurse); }

  // The chart of the admission, opened once (a test that changes the
  // admission empties chart_ first).
  void openChart(const char* idNum) {
    const QString hospNum = conn()
                                .query(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IdNum = ?"),
                                       {QString::fromLatin1(idNum)})
                                .firstValue(QStringLiteral("HospNum"))
                                .toString();
    if (!chart_) chart_ = &open(hospNum.toLatin1().constData(), idNum);
    ui::MessageBox::clearShown();
  }

  // Central supply's window for the admission as the chart's F7 opens it.
  void supplyEntry(const char* idNum, const std::function<void(SupplyNurse&)>& nurse) {
    openChart(idNum);
    ui::Modal::onNext("frmCSREntry", [&nurse](QWidget& w) {
      SupplyNurse n{dynamic_cast<frmCSREntry&>(w)};
      nurse(n);
    });
    ShowLaterWindow(QStringLiteral("frmCSREntry"));
  }
  void supplyEntry(const std::function<void(SupplyNurse&)>& nurse) { supplyEntry("2612001", nurse); }

  // The notice of a high-alert or refrigerated item, answered with OK.
  static void answerNotice(QStringList& seen) {
    ui::Modal::onNext("frmMessage", [&seen](QWidget& w) {
      seen << child<QLabel>(w, "lblMessage")->text();
      child<QPushButton>(w, "cmdOption_1")->click();
    });
  }

  frmFinal* chart_ = nullptr;

 private:
  StandInDrugPicker* picker_ = nullptr;
  StandInSupplyPicker* supplies_ = nullptr;
};
