/*
 * Registers the requests module's windows with ui::WindowRegistry, some of them shown modally, and
 * ends by registering the exam pickers. The reprint form's callback copies the current patient's
 * name and ID number from the globals into the window. The remarks dialog is registered with an
 * opener that asks with frmRemarks' stored exam and department.
 */
#include "requests/Windows.h"

#include "core/Globals.h"
#include "requests/frmExamPicker.h"
#include "requests/frmMessage.h"
#include "requests/frmNotificationforHemodialysis.h"
#include "requests/frmPrintRequestForm.h"
#include "requests/frmRemarks.h"
#include "requests/frmReprintLabForm.h"
#include "requests/frmRequest.h"
#include "requests/frmRequestingDoctor.h"
#include "ui/WindowRegistry.h"

void registerRequestWindows() {
  ui::registerWindow<frmReprintLabForm>(QStringLiteral("frmReprintLabForm"), ui::Shown::Modal,
                                        [](frmReprintLabForm& w) {
                                          // gPatientName and gIdNum are read when the callback
                                          // runs, not at registration.
                                          w.setPxName(gPatientName);
                                          w.setSetIDNum(gIdNum);
                                        });
  ui::registerWindow<frmRequest>(QStringLiteral("frmRequest"));
  ui::registerWindow<frmPrintRequestForm>(QStringLiteral("frmPrintRequestForm"), ui::Shown::Modal);
  ui::registerWindow<frmNotificationforHemodialysis>(QStringLiteral("frmNotificationforHemodialysis"));
  ui::registerWindow<frmRequestingDoctor>(QStringLiteral("frmRequestingDoctor"));
  ui::registerWindow<frmMessage>(QStringLiteral("frmMessage"));
  // Opened by every pick of an exam, for the department (and exam) its
  // caller set last.
  ui::registerWindowOpenedBy<frmRemarks>(QStringLiteral("frmRemarks"), ui::Shown::Modal,
                                         [] { frmRemarks::ask(frmRemarks::ExamID(), frmRemarks::DeptID()); });
  registerExamPickers();
}
