#include "app/ComponentWindows.h"

#include <QScopedValueRollback>

#include "components/ICDCodeSearch.h"
#include "components/Labresultviewer.h"
#include "components/clsCF4.h"
#include "components/clsCodeSearch.h"
#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/modCoreQueries.h"
#include "core/modShared.h"
#include "hospitaldb/Codes.h"
#include "ui/WindowRegistry.h"

clsCF4& CF4ForCurrentPatient() {
  // Taken afresh at each use: it is the current user's component.
  clsCF4& cf4 = gCurrentUser->QORVANClasses().clsCF4();
  cf4.IdNum = gIdNum;
  cf4.StationID = gStationID;
  cf4.Title = QStringLiteral("PhilHealth CF4 Entries ") + QStringLiteral(" - ") + gPatientName + QStringLiteral(" ( ") +
              gIdNum + QStringLiteral(" )");
  cf4.HospitalName = gCompany;
  cf4.HospitalAddress = gAddress1;
  cf4.EmployeeCode = gCurrentUser->EmployeeCode();
  return cf4;
}

void ShowLabResults(Labresultviewer& viewer, const db::Recordset& exams) {
  viewer.sqlConnection = &sqlConnection();
  viewer.HospitalNumber = gHospNum;
  viewer.IDNumber = gIdNum;
  viewer.RoomNumber = gPatientSearch ? gPatientSearch->Admission().Room().RoomID : QString();
  viewer.Recordset = exams;
  viewer.Show_Results();
}

void registerComponentWindows() {
  using ui::registerWindow;
  using ui::Shown;
  // A component of its own: what is typed there signs nobody in here.
  registerWindow(QStringLiteral("frmSignIn"), Shown::Modal, [] {
    clsCurrentuser user;
    user.PasswordDeptCode = QLatin1String(codes::station::kTAVO);
    user.ShowMain();
  });
  registerWindow(QStringLiteral("frmUserSettingsCheck"), Shown::Modal, [] {
    if (gCurrentUser) gCurrentUser->checkusersettings();
  });
  // The doctors' listing, every doctor.
  registerWindow(QStringLiteral("frmCodeSearch"), Shown::Modal, [] {
    if (!gCodeSearch) return;
    const QScopedValueRollback pickerAlways(gCodeSearch->SearchMode, false);
    gCodeSearch->SearchListing(QString(), clsCodeSearch::kDoctors);
  });
  registerWindow(QStringLiteral("frmCF4Entry"), Shown::Modal, [] {
    if (gCurrentUser) CF4ForCurrentPatient().ShowEntry();
  });
  // The current patient's exams; the window opens even when she has none.
  registerWindow(QStringLiteral("frmLabResultViewer"), Shown::Modal, [] {
    if (!gCurrentUser || !gCurrentUser->sqlConnection()) return;
    Labresultviewer viewer;
    ShowLabResults(viewer, GetPatientLabExams(gHospNum));
  });
  // As the chart's F10 opens it.
  registerWindow(QStringLiteral("frmICDCodeSearch"), Shown::Modal, [] {
    if (gICDCodeSearch) gICDCodeSearch->ValidateICDCode();
  });
}
