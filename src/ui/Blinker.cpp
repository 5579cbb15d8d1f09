/*
 * Paints the blink's step colours into a button's Button palette role; the window's timer calls
 * tick, and restart clears the colour.
 */
#include "ui/Blinker.h"

#include <QPalette>

namespace ui {

void setBackColor(QWidget& button, const QColor& color) {
  QPalette pal = button.palette();
  pal.setColor(QPalette::Button, color);
  button.setPalette(pal);
}

QColor backColor(const QWidget& button) {
  return button.palette().color(QPalette::Button);
}

QColor Blinker::colour(const Shades& shades, int step) {
  const int half = kSteps / 2;
  // Steps 0–5 take shades 0–5 and steps 6–11 take shade 11−step, so step 6 repeats shade 5 and
  // step 11 shows shade 0.
  return QColor(shades[step < half ? step : kSteps - 1 - step]);
}

void Blinker::tick(bool paint) {
  if (paint && button_) setBackColor(*button_, colour(shades_, step_));
  step_ = (step_ + 1) % kSteps;
}

void Blinker::restart() {
  step_ = 0;
  if (button_) button_->setPalette(QPalette());
}

}  // namespace ui
