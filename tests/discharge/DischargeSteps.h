#pragma once

// Steps the discharge windows' tests share: a patient opened from a
// sheet's list, and a save's fault armed once the nurse has re-validated.
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>

#include "core/Globals.h"
#include "db/Connection.h"
#include "discharge/DischargeSheetForm.h"
#include "hospitaldb/DemoHospital.h"
#include "support/SaveSweep.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Modal.h"

// The sheets' list on the station TAV with a second baby, its order final,
// with no sheet or plan.
inline void listTwoBabies(db::Connection& c) {
  gStationID = QStringLiteral("TAV");
  c.execute(
      "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES ('2612002', 'F') "
      "ON CONFLICT (IDNUM) DO UPDATE SET RecordStatus = 'F'");
}

// The list's row of the admission made current and opened with Enter, as
// a nurse does.
inline void pickListed(DischargeSheetForm& w, const QString& idNum) {
  ui::FlexGrid& grid = *w.mshFlexDcrList;
  for (int row = 1; row < grid.Rows(); ++row)
    if (grid.TextMatrix(row, 1) == idNum) {
      grid.setCurrentCell(row, 1);
      QTest::keyClick(&grid, Qt::Key_Return);
      return;
    }
  ADD_FAILURE() << "no list row for " << idNum.toStdString();
}

// The nurse answers the re-validation dialog the save opens; the fault is
// armed only then, so from there on every statement is the save's own.
inline void armAfterRevalidation(const ArmFault& arm) {
  ui::Modal::onNext("frmTransaction_UserValidation", [&arm](QWidget& dialog) {
    const hospitaldb::demo::User& u = hospitaldb::demo::user("NURSE");
    typeInto(dialog, "txtUserID", u.code);
    typeInto(dialog, "txtAccessCode", u.accessCode);
    pressEnter(dialog, "txtAccessCode");
    arm();
  });
}

// Opens a discharge sheet in its mode (the structured one on the admission
// given), runs the script on it and closes it if the script left it open.
template <class W>
void openSheet(const char* name, bool forPatient, const QString& idNum, const std::function<void(W&)>& script) {
  gOpenDischargeSheetForPatient = forPatient;
  W& w = ui::Forms::get<W>();
  if constexpr (requires { w.setSetIDNo(idNum); }) w.setSetIDNo(idNum);
  ui::Modal::onNext(QLatin1String(name), [&](QWidget&) {
    script(w);
    if (w.isVisible()) w.Unload();
  });
  w.showModal();
}
