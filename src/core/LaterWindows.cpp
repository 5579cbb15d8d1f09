#include "core/LaterWindows.h"

namespace {

std::function<QString()>& standardRemarkPicker() {
  static std::function<QString()> picker;
  return picker;
}

}  // namespace

void setStandardRemarkPicker(std::function<QString()> picker) {
  standardRemarkPicker() = std::move(picker);
}

QString PickStandardRemark() {
  return standardRemarkPicker() ? standardRemarkPicker()() : QString();
}
