/*
 * Keeps one picture number per option button, 5 for the button under the pointer and 4 for the
 * rest, and shows it as a style icon in the paired label. An event filter on every button redraws
 * all labels on Enter, HoverMove and Leave, and Leave resets every option to 4.
 */
#include "ui/OptionPictures.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QStyle>

namespace ui {

OptionPictures::OptionPictures(QObject* owner, std::vector<Option> options)
    : QObject(owner), options_(std::move(options)), pictures_(options_.size(), 4) {
  for (const Option& o : options_) o.button->installEventFilter(this);
  show(-1);
}

bool OptionPictures::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Enter || type == QEvent::HoverMove || type == QEvent::Leave) {
    int hovered = -1;
    for (size_t i = 0; i < options_.size(); ++i)
      if (type != QEvent::Leave && watched == options_[i].button) hovered = int(i);
    show(hovered);
  }
  return QObject::eventFilter(watched, event);
}

void OptionPictures::show(int hovered) {
  for (size_t i = 0; i < options_.size(); ++i) {
    pictures_[i] = int(i) == hovered ? 5 : 4;
    const QStyle* style = options_[i].image->style();
    options_[i].image->setPixmap(
        style->standardIcon(pictures_[i] == 5 ? QStyle::SP_MediaPlay : QStyle::SP_ArrowRight).pixmap(16, 16));
  }
}

}  // namespace ui
