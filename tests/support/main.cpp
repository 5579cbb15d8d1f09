// The test main shared by every test program: an offscreen Qt application
// with the message boxes and modal windows in test mode, so that no test ever
// waits on a window.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "app/LaterWindows.h"
#include "core/Format.h"
#include "core/modShared.h"
#include "support/TestDatabase.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

// Each test's server databases go when it ends, whatever became of it.
class DropTestDatabases : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { testdb::dropTestDatabases(); }
};

}  // namespace

int main(int argc, char** argv) {
  ReadTimeZoneOnce();  // as the program does
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The workstation's own files (its database folder, its log on a server)
  // go to a folder of the run, never the developer's.
  const QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  ui::MessageBox::setTestMode(true);
  ui::Modal::setTestMode(true);
  // A window no script answers fails the test at once, by name; the seam
  // then throws, so a loop that asks again cannot hang the run.
  ui::Modal::setUnscriptedReporter(
      [](const QString& window) { ADD_FAILURE() << "window shown modally with no script: " << window.toStdString(); });
  InstallErrorBox();
  installLaterWindows();
  ::testing::UnitTest::GetInstance()->listeners().Append(new DropTestDatabases);
  return RUN_ALL_TESTS();
}
