# A cold build (CI, a fresh machine) compiles each library and test program
# in batches of its sources, with the Qt and standard headers every unit
# includes precompiled once per kind of unit. A developer's build with ccache
# leaves both off: each file then compiles alone, which also shows an include
# a file lacks.
option(NURSERY_UNITY_BUILD "Compile each library and test program in batches of its sources" OFF)
option(NURSERY_PCH "Precompile the Qt and standard headers every unit includes" OFF)

set(CMAKE_UNITY_BUILD ${NURSERY_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

# Files of one library that share a batch must not define the same name in
# an anonymous namespace (or the same static function): each of these
# defines a name another file of its library defines too, so it compiles
# alone. A new clash shows as a redefinition in the CI build; rename the
# name or add the file here.
set(NURSERY_UNITY_ALONE
  src/charges/frmChargeSave.cpp
  src/receivables/frmReturn.cpp
  src/receivables/frmSearchRecievable.cpp
  src/chart/StationReportList.cpp
  src/chart/VitalSignsPage.cpp
  src/chart/frmFinal.cpp
  src/chart/frmScheduleRequestStatus.cpp
  src/core/modUserSearch.cpp
  src/db/SqliteEngine.cpp
  src/discharge/frmDischargeComm.cpp
  src/discharge/frmDCRInstructionMedicationSheetNew.cpp
  src/hospitaldb/orders/LabFormProcedures.cpp
  src/hospitaldb/patients/Procedures.cpp
  src/hospitaldb/results/LabTabularDemo.cpp
  src/hospitaldb/results/VerifiedResultsProcedures.cpp
  src/orders/Catalogs.cpp
  src/orders/RequestGate.cpp
  src/patients/frmPostDiet.cpp
  src/patients/frmPrecautions.cpp
  src/requests/frmRemarks.cpp
  src/requests/frmReprintLabForm.cpp
  src/requests/frmRequest.cpp
  src/requests/frmRequestingDoctor.cpp
  src/results/HeartStationResults.cpp
  src/results/LaboratoryResults.cpp
  src/results/RadiologyResults.cpp
  src/results/frmAutoPrint.cpp
  src/results/modRadiologyReport.cpp
  src/ui/Forms.cpp
  src/ui/MessageBox.cpp
  src/ui/Modal.cpp
  tests/assessments/AssessmentSave_test.cpp
  tests/chart/HeightWeight_test.cpp
  tests/chart/NurseNotes_test.cpp
  tests/dischargeorder/frmHBPS_test.cpp
  tests/chart/ORSchedule_test.cpp
  tests/chart/VitalSigns_test.cpp
  tests/core/frmTransaction_UserValidation_test.cpp
  tests/orders/RadiologyTicks_test.cpp
  tests/orders/RequestGate_test.cpp
  tests/orders/SaveRequests_test.cpp
  tests/results/HeartStation_test.cpp
  tests/results/RadiologyResults_test.cpp
  tests/ui/FormTest.cpp
  tests/ui/WindowPlacement_test.cpp)
list(TRANSFORM NURSERY_UNITY_ALONE PREPEND ${PROJECT_SOURCE_DIR}/)

# Source properties belong to a folder: each folder that makes targets calls
# this.
macro(nursery_unity_exceptions)
  set_source_files_properties(${NURSERY_UNITY_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endmacro()

# Headers only, never the program's own: each library still compiles against
# its own include root, so the layers stay enforced. The data layer gets Qt
# Core alone.
set(NURSERY_PCH_CORE
  <algorithm> <functional> <map> <memory> <optional> <stdexcept> <string> <utility> <variant> <vector>
  <QByteArray> <QDate> <QDateTime> <QHash> <QList> <QLocale> <QObject> <QString> <QStringList> <QVariant>)
set(NURSERY_PCH_WIDGETS ${NURSERY_PCH_CORE}
  <QApplication> <QComboBox> <QDateEdit> <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit>
  <QPlainTextEdit> <QPointer> <QPushButton> <QStyle> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)
set(NURSERY_PCH_TESTS ${NURSERY_PCH_WIDGETS} <gtest/gtest.h> <QTest>)
# Qt's test library defines the folder of the target (QT_TESTCASE_BUILDDIR),
# which the test support's folder does not share with the test programs'.
set(NURSERY_PCH_TEST_SUPPORT ${NURSERY_PCH_TESTS})

# nursery_precompile(target CORE|WIDGETS|TESTS|TEST_SUPPORT): the first target of a kind
# compiles its headers, the later ones reuse them. Their flags may differ
# only in definitions the headers do not read: GCC checks, and a mismatch
# fails the build (-Winvalid-pch with warnings as errors).
function(nursery_precompile target kind)
  if(NOT NURSERY_PCH)
    return()
  endif()
  get_property(first GLOBAL PROPERTY NURSERY_PCH_FIRST_${kind})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE ${NURSERY_PCH_${kind}})
    set_property(GLOBAL PROPERTY NURSERY_PCH_FIRST_${kind} ${target})
  endif()
endfunction()
