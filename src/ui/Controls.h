#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>
#include <utility>

// Naming of controls. A control carries the name the documents give it, both
// as the C++ member and as its objectName, so that tests find it by that
// name. Element i of a control array is name[i] in code and "name_i" as
// objectName.
class QColor;

namespace ui {

// "cmdButton", 2 -> "cmdButton_2".
QString arrayName(const QString& name, int i);

// Creates a control of type W with the given parent and objectName; extra
// arguments go before the parent, as Qt's constructors take them:
//   txtName = ui::make<QLineEdit>(this, "txtName");
//   cmdSave = ui::make<QPushButton>(this, "cmdSave", tr("&Save"));
template <class W, class... Args>
W* make(QWidget* parent, const QString& objectName, Args&&... args) {
  auto* w = new W(std::forward<Args>(args)..., parent);
  w->setObjectName(objectName);
  return w;
}

// Element i of a control array: make<W>(parent, arrayName(name, i), args...).
template <class W, class... Args>
W* makeElement(QWidget* parent, const QString& name, int i, Args&&... args) {
  return make<W>(parent, arrayName(name, i), std::forward<Args>(args)...);
}

// The entry windows' key filter: the apostrophe (character code 39) is
// swallowed. Call from Form_KeyPress.
void swallowApostrophe(int& keyAscii);

// Sets one colour of a widget's palette; a widget that already has it is
// left alone.
void setPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

// The colour a box is filled with behind its text (a locked or typed box).
void setBoxColor(QWidget& box, const QColor& color);

}  // namespace ui
