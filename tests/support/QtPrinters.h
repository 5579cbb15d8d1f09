/*
 * Gives gtest readable failure output through PrintTo overloads, which gtest finds by
 * argument-dependent lookup. That is why the QString and QStringList overloads sit in the global
 * namespace and those for ui types sit in namespace ui. A ShownMessage prints its text, title,
 * icon name, buttons as a number and default button.
 */
#pragma once

// Readable gtest failure messages for Qt and ui types.
#include <QString>
#include <QStringList>
#include <ostream>

#include "ui/MessageBox.h"

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace ui {

inline const char* iconName(Icon icon) {
  switch (icon) {
    case Icon::None:
      return "None";
    case Icon::Information:
      return "Information";
    case Icon::Exclamation:
      return "Exclamation";
    case Icon::Critical:
      return "Critical";
    case Icon::Question:
      return "Question";
  }
  // Reached for a value outside the listed enumerators.
  return "?";
}

inline void PrintTo(const ShownMessage& m, std::ostream* os) {
  *os << "{text \"" << m.text.toStdString() << "\", title \"" << m.title.toStdString() << "\", icon "
      << iconName(m.icon) << ", buttons " << int(m.buttons) << ", default " << m.defaultButton << '}';
}

inline void PrintTo(Answer a, std::ostream* os) {
  *os << "Answer(" << int(a) << ')';
}

}  // namespace ui
