#include "ui/Controls.h"

#include <QPalette>
#include <QWidget>

namespace ui {

QString arrayName(const QString& name, int i) {
  return name + QLatin1Char('_') + QString::number(i);
}

void swallowApostrophe(int& keyAscii) {
  if (keyAscii == '\'') keyAscii = 0;
}

void setBoxColor(QWidget& box, const QColor& color) {
  QPalette palette = box.palette();
  palette.setColor(QPalette::Base, color);
  box.setPalette(palette);
}

}  // namespace ui
