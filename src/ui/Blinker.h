#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <array>

namespace ui {

// A button's back colour, as the blinkers paint it.
void setBackColor(QWidget& button, const QColor& color);
QColor backColor(const QWidget& button);

// The blink of the ward's notice buttons: at each tick of its 50-ms timer
// the button takes the colour of the next of twelve steps, six shades
// there and back again, so one cycle takes 600 ms. The timer stays with
// the window, which starts and stops it; the blinker keeps the step, so a
// blink that was stopped goes on from where it stopped.
class Blinker {
 public:
  using Shades = std::array<QRgb, 6>;
  static constexpr int kSteps = 12;
  static constexpr int kIntervalMs = 50;

  // Pale to dark yellow: results to print, precautions.
  static constexpr Shades kYellow = {qRgb(255, 255, 192), qRgb(255, 255, 128), qRgb(255, 255, 0),
                                     qRgb(192, 192, 0),   qRgb(128, 128, 0),   qRgb(64, 64, 0)};
  // Pale to dark red: patients ready for discharge.
  static constexpr Shades kRed = {qRgb(255, 192, 192), qRgb(255, 128, 128), qRgb(255, 0, 0),
                                  qRgb(192, 0, 0),     qRgb(128, 0, 0),     qRgb(64, 0, 0)};
  // Dark to pale green: claim slips to print.
  static constexpr Shades kGreen = {qRgb(0, 64, 0),  qRgb(0, 128, 0),     qRgb(0, 192, 0),
                                    qRgb(0, 255, 0), qRgb(128, 255, 128), qRgb(192, 255, 192)};

  Blinker(QWidget* button, const Shades& shades) : button_(button), shades_(shades) {}

  // The colour of a step, 0 to 11.
  static QColor colour(const Shades& shades, int step);

  // Paints the current step's colour (unless paint is false: the step still
  // moves on) and moves on to the next, 11 back to 0.
  void tick(bool paint = true);
  // Back to the first step, the button in its own colours again.
  void restart();
  int step() const { return step_; }

 private:
  QPointer<QWidget> button_;
  Shades shades_;
  int step_ = 0;
};

}  // namespace ui
