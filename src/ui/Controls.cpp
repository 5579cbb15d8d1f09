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

void setPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  // A widget already so coloured keeps its palette: setting the same one
  // again still resolves it against the widget's natural palette and sends
  // it to each child, which a window that sets its colours on every choice
  // or reopening pays each time.
  const QPalette& now = widget.palette();
  const QBrush brush(color);
  bool same = widget.testAttribute(Qt::WA_SetPalette);
  for (int g = 0; same && g < int(QPalette::NColorGroups); ++g) {
    const auto group = QPalette::ColorGroup(g);
    same = now.isBrushSet(group, role) && now.brush(group, role) == brush;
  }
  if (same) return;
  QPalette palette = now;
  palette.setColor(role, color);
  widget.setPalette(palette);
}

void setBoxColor(QWidget& box, const QColor& color) {
  setPaletteColor(box, QPalette::Base, color);
}

}  // namespace ui
