#include "patients/NewbornCommands.h"

#include <QLineEdit>

#include "core/Globals.h"
#include "core/modShared.h"
#include "patients/frmNewBornEntry.h"
#include "patients/frmNewBornRequests.h"
#include "ui/Forms.h"

void OpenNewBornEntry() {
  try {
    ui::Forms::get<frmNewBornEntry>().showModal();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void AddNewBorn() {
  try {
    frmNewBornEntry& entry = ui::Forms::get<frmNewBornEntry>();
    entry.txtMother->setText(gPatientName);
    entry.txtMotherIDnum->setText(gIdNum);
    entry.txtLName->setText(GetPatientMasterField(gHospNum, QStringLiteral("MIDDLENAME")));
    entry.showModal();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void OpenNewBornRequests() {
  try {
    ui::Forms::get<frmNewBornRequests>().showModal();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}
