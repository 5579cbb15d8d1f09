#pragma once

#include <QObject>
#include <optional>

namespace ui {

// Shows a window modally and returns its answer: what the window last sent
// through its `answered` signal while it was shown, or nothing when it was
// closed without answering. The window may be gone when this returns.
//   std::optional<Location> picked = ui::askModal<Location>(dialog, &frmLocation::selected);
template <class Answer, class Window, class Signal>
std::optional<Answer> askModal(Window& window, Signal answered) {
  std::optional<Answer> answer;
  const QMetaObject::Connection connection =
      QObject::connect(&window, answered, [&answer](const Answer& given) { answer = given; });
  window.showModal();
  QObject::disconnect(connection);
  return answer;
}

}  // namespace ui
