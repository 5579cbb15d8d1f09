#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// Switches a control's drawing off for a batch of changes and on again
// however the batch ends, but only where it was on: a control filled while
// the window around it draws nothing (the work area switching its
// maximised window) draws again with that window instead of staying blank
// for good, as turning it "back" off would leave it.
class NoRedraw {
 public:
  explicit NoRedraw(QWidget* w) : w_(w), paused_(w->updatesEnabled()) {
    if (paused_) w->setUpdatesEnabled(false);
  }
  ~NoRedraw() {
    if (paused_ && w_) w_->setUpdatesEnabled(true);
  }
  NoRedraw(const NoRedraw&) = delete;
  NoRedraw& operator=(const NoRedraw&) = delete;

 private:
  QPointer<QWidget> w_;
  bool paused_;
};

}  // namespace ui
