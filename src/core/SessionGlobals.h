#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

#include "core/GlobalList.h"

class ICDCodeSearch;
class ItemPicker;
class KeyPress;
class Labresultviewer;
class Patient;
class clsCF4;
class clsChargeSlip;
class clsCodeSearch;
class clsConfinement;
class clsConfinementResults;
class clsCurrentuser;
class clsDrug;
class clsIssuedMedicines;
class clsListDrugs;
class clsPatientSearch;
class clsRequest;
class clsResults;

// The session: from sign-in to the end of the program. The signed-in user
// (with the shared connection) and the station; the user an action was
// last re-validated by, and the supervisor who last approved one.
#define NURSERY_SESSION_GLOBALS(X)                 \
  X(std::unique_ptr<clsCurrentuser>, gCurrentUser) \
  X(bool, gLoggedIn)                               \
  X(bool, gAllowReportPrint)                       \
  X(QString, gStationName)                         \
  X(QString, gStationID)                           \
  X(bool, gGenieLoaded)                            \
  X(QDateTime, gServerTime)                        \
  X(QString, gValidatedUserID)                     \
  X(QString, gValidatedUserName)                   \
  X(QString, gValidationRemarks)                   \
  X(QString, gSupervisorID)

// The components made at sign-in and released at the end of the session.
#define NURSERY_COMPONENT_GLOBALS(X)                                                            \
  X(std::unique_ptr<clsPatientSearch>, gPatientSearch)                                          \
  X(std::unique_ptr<clsCodeSearch>, gCodeSearch)                                                \
  X(std::unique_ptr<ItemPicker>, gDrugList) /* clsListGeneric or clsListDrugs, by gBygeneric */ \
  X(std::unique_ptr<clsDrug>, gDrug)                                                            \
  X(std::unique_ptr<clsListDrugs>, gSupplyList)                                                 \
  X(std::unique_ptr<Labresultviewer>, gLabResultViewer)                                         \
  X(std::unique_ptr<KeyPress>, gKeyPress)                                                       \
  X(std::unique_ptr<ICDCodeSearch>, gICDCodeSearch)                                             \
  X(std::unique_ptr<clsRequest>, gRequestBrowser)                                               \
  X(std::unique_ptr<clsResults>, gResultsBrowser)                                               \
  X(std::unique_ptr<clsConfinementResults>, gConfinementResults)                                \
  X(std::unique_ptr<clsConfinement>, gConfinementBrowser)                                       \
  X(std::unique_ptr<clsChargeSlip>, gChargeSlipList)                                            \
  X(std::unique_ptr<clsIssuedMedicines>, gIssuedMedicines)                                      \
  X(std::unique_ptr<Patient>, gPatientInfo)                                                     \
  X(clsCF4*, gCF4) /* the current user's claim form 4 component, not owned */

NURSERY_SESSION_GLOBALS(NURSERY_DECLARE_GLOBAL)
NURSERY_COMPONENT_GLOBALS(NURSERY_DECLARE_GLOBAL)
