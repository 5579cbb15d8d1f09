#include "ui/Controls.h"

namespace ui {

QString arrayName(const QString& name, int i) {
  return name + QLatin1Char('_') + QString::number(i);
}

void swallowApostrophe(int& keyAscii) {
  if (keyAscii == '\'') keyAscii = 0;
}

}  // namespace ui
