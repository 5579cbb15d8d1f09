#include "discharge/Windows.h"

#include "core/Globals.h"
#include "discharge/frmCancelMaintainedRoom.h"
#include "discharge/frmClearPatient.h"
#include "discharge/frmDCRInstructionMedicationSheet.h"
#include "discharge/frmDCRInstructionMedicationSheetNew.h"
#include "discharge/frmDischargeComm.h"
#include "discharge/frmDischargeMenu.h"
#include "discharge/frmDischargeNotice.h"
#include "discharge/frmMaintainedRoom.h"
#include "discharge/frmSearchHCP.h"
#include "ui/WindowRegistry.h"

void registerDischargeWindows() {
  using ui::registerWindow;
  using ui::Shown;
  registerWindow<frmDischargeComm>(QStringLiteral("frmDischargeComm"));
  registerWindow<frmMaintainedRoom>(QStringLiteral("frmMaintainedRoom"));
  registerWindow<frmCancelMaintainedRoom>(QStringLiteral("frmCancelMaintainedRoom"));
  registerWindow<frmDischargeNotice>(QStringLiteral("frmDischargeNotice"));
  registerWindow<frmClearPatient>(QStringLiteral("frmClearPatient"), Shown::Modal,
                                  [](frmClearPatient& w) { w.setIdNum(gIdNum); });
  registerWindow<frmDischargeMenu>(QStringLiteral("frmDischargeMenu"));
  // Both sheets as the main window's button opens them: on their list of
  // patients due for the sheet. The chart opens them on its patient.
  ui::registerWindowOpenedBy<frmDCRInstructionMedicationSheet>(
      QStringLiteral("frmDCRInstructionMedicationSheet"), Shown::Modal, [] {
        gOpenDischargeSheetForPatient = false;
        ui::Forms::get<frmDCRInstructionMedicationSheet>().showModal();
      });
  ui::registerWindowOpenedBy<frmDCRInstructionMedicationSheetNew>(
      QStringLiteral("frmDCRInstructionMedicationSheetNew"), Shown::Modal, [] {
        gOpenDischargeSheetForPatient = false;
        ui::Forms::get<frmDCRInstructionMedicationSheetNew>().showModal();
      });
  // The plan search as a sheet opens it on an empty text: every active plan
  // text of the station.
  registerWindow<frmSearchHCP>(QStringLiteral("frmSearchHCP"), Shown::Modal,
                               [](frmSearchHCP& w) { w.SearchInterpretations(QString()); });
}
