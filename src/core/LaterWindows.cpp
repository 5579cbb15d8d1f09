/*
 * Keeps one replaceable callback for each of three later-subsystem services and calls it on
 * request. Each setter overwrites whatever was set before. With no callback set, the remark picker
 * answers an empty text and the fund loader answers false. The room class lookup throws instead.
 */
#include "core/LaterWindows.h"

#include <stdexcept>

namespace {

// Each slot is a function-local static, so it is built on its first use. A setter running before
// any other code still finds it constructed.
std::function<QString()>& standardRemarkPicker() {
  static std::function<QString()> picker;
  return picker;
}

std::function<QString(const QString&)>& roomClassificationLookup() {
  static std::function<QString(const QString&)> lookup;
  return lookup;
}

std::function<bool(const QString&, const QString&)>& cdfDetailsLoader() {
  static std::function<bool(const QString&, const QString&)> loader;
  return loader;
}

}  // namespace

void setStandardRemarkPicker(std::function<QString()> picker) {
  standardRemarkPicker() = std::move(picker);
}

QString PickStandardRemark() {
  return standardRemarkPicker() ? standardRemarkPicker()() : QString();
}

void setRoomClassificationLookup(std::function<QString(const QString& room)> lookup) {
  roomClassificationLookup() = std::move(lookup);
}

// Both a callback that was never set and one set to an empty function count as missing here.
QString RoomClassification(const QString& room) {
  // A price taken without the room's class would be silently wrong.
  if (!roomClassificationLookup()) throw std::logic_error("No room classification lookup was handed over.");
  return roomClassificationLookup()(room);
}

void setCdfDetailsLoader(std::function<bool(const QString& idNum, const QString& hospNum)> loader) {
  cdfDetailsLoader() = std::move(loader);
}

bool LoadCDFDetails(const QString& idNum, const QString& hospNum) {
  return cdfDetailsLoader() && cdfDetailsLoader()(idNum, hospNum);
}
