// The windows are measured on the ward's screen, 1366x768, not on the
// offscreen platform's default 800x600: before the test main creates the
// application, the offscreen platform is pointed at a screen of that size,
// with window frames, so that placement, maximising and frame sizes behave
// as on the ward's screens.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "WardScreen.h"

namespace {

class WardScreenConfig {
 public:
  WardScreenConfig() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") return;  // a real display, or a configured one
    path_ =
        QDir::temp().filePath(QStringLiteral("nursery-ward-screen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "ward", "x": 0, "y": 0, )"
                              R"("width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(kWardScreen.width())
                   .arg(kWardScreen.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path_));
  }
  ~WardScreenConfig() {
    if (!path_.isEmpty()) QFile::remove(path_);
  }

 private:
  QString path_;
};

const WardScreenConfig config;

}  // namespace
