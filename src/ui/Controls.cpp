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
  // A box already filled so keeps its palette: setting the same one again
  // still resolves it against the box's natural palette, which a window
  // that unlocks its box on every choice pays each time.
  const QPalette& now = box.palette();
  const QBrush fill(color);
  bool same = box.testAttribute(Qt::WA_SetPalette);
  for (int g = 0; same && g < int(QPalette::NColorGroups); ++g) {
    const auto group = QPalette::ColorGroup(g);
    same = now.isBrushSet(group, QPalette::Base) && now.brush(group, QPalette::Base) == fill;
  }
  if (same) return;
  QPalette palette = now;
  palette.setColor(QPalette::Base, color);
  box.setPalette(palette);
}

}  // namespace ui
