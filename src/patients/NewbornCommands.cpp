/*
 * Runs the main window's newborn commands: each one runs under ui::guarded, which puts any error
 * in its box, and opens one window modally.
 */
#include "patients/NewbornCommands.h"

#include <QLineEdit>

#include "core/Globals.h"
#include "core/modShared.h"
#include "patients/frmNewBornEntry.h"
#include "patients/frmNewBornRequests.h"
#include "ui/Forms.h"
#include "ui/Guard.h"

void OpenNewBornEntry() {
  ui::guarded([] { ui::Forms::get<frmNewBornEntry>().showModal(); });
}

void AddNewBorn() {
  ui::guarded([] {
    frmNewBornEntry& entry = ui::Forms::get<frmNewBornEntry>();
    // The boxes are filled before showModal, so the entry opens with the mother's data; the baby's
    // last name is read from the patient master under gHospNum.
    entry.txtMother->setText(gPatientName);
    entry.txtMotherIDnum->setText(gIdNum);
    entry.txtLName->setText(GetPatientMasterField(gHospNum, QStringLiteral("MIDDLENAME")));
    entry.showModal();
  });
}

void OpenNewBornRequests() {
  ui::guarded([] { ui::Forms::get<frmNewBornRequests>().showModal(); });
}
