/*
 * Registers five modal windows with ui::WindowRegistry, each opened by a lambda that fills a
 * component from the program's globals and shows it. The lambdas depend on shared state set
 * elsewhere: gCurrentUser, gCodeSearch and gPatientSearch, plus the current patient's gIdNum,
 * gHospNum, gStationID and gPatientName. A lambda whose global is missing returns without opening
 * anything. The sign-in window uses a fresh clsCurrentuser, so it never touches gCurrentUser.
 */
#include "components/Windows.h"

#include <QScopedValueRollback>

#include "components/Labresultviewer.h"
#include "components/clsCF4.h"
#include "components/clsCodeSearch.h"
#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "ui/WindowRegistry.h"

void registerComponentWindows() {
  using ui::registerWindow;
  using ui::Shown;
  // A component of its own: what is typed there signs nobody in here.
  registerWindow(QStringLiteral("frmSignIn"), Shown::Modal, [] {
    clsCurrentuser user;
    user.PasswordDeptCode = QStringLiteral("TAVO");
    user.ShowMain();
  });
  registerWindow(QStringLiteral("frmUserSettingsCheck"), Shown::Modal, [] {
    if (gCurrentUser) gCurrentUser->checkusersettings();
  });
  // The doctors' listing, every doctor.
  registerWindow(QStringLiteral("frmCodeSearch"), Shown::Modal, [] {
    if (!gCodeSearch) return;
    // Forces the picker to open even when the empty text would match a code, and restores the
    // global's SearchMode on leaving, so other callers keep their mode.
    const QScopedValueRollback pickerAlways(gCodeSearch->SearchMode, false);
    gCodeSearch->SearchListing(QString(), clsCodeSearch::kDoctors);
  });
  registerWindow(QStringLiteral("frmCF4Entry"), Shown::Modal, [] {
    if (!gCurrentUser) return;
    clsCF4& cf4 = gCurrentUser->QORVANClasses().clsCF4();
    cf4.IdNum = gIdNum;
    cf4.StationID = gStationID;
    cf4.Title = QStringLiteral("PhilHealth CF4 Entries ") + QStringLiteral(" - ") + gPatientName +
                QStringLiteral(" ( ") + gIdNum + QStringLiteral(" )");
    cf4.HospitalName = gCompany;
    cf4.HospitalAddress = gAddress1;
    cf4.EmployeeCode = gCurrentUser->EmployeeCode();
    cf4.ShowEntry();
  });
  // The current patient's exams; the window opens even when she has none.
  registerWindow(QStringLiteral("frmLabResultViewer"), Shown::Modal, [] {
    if (!gCurrentUser || !gCurrentUser->sqlConnection()) return;
    db::Connection& conn = *gCurrentUser->sqlConnection();
    Labresultviewer viewer;
    viewer.sqlConnection = &conn;
    viewer.HospitalNumber = gHospNum;
    viewer.IDNumber = gIdNum;
    // With no patient search the viewer gets an empty room number.
    viewer.RoomNumber = gPatientSearch ? gPatientSearch->Admission().Room().RoomID : QString();
    // The exams are read by hospital number before the window shows, so they cover every admission
    // of the patient, not only gIdNum.
    viewer.Recordset = conn.call(QStringLiteral("STATION..Lab_view_patientexams"), {gHospNum});
    viewer.Show_Results();
  });
}
