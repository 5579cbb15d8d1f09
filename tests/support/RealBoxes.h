#pragma once

// Message boxes as a nurse meets them: real QMessageBox windows in a real
// event loop, answered by a key pressed on the box itself. The scripted seam
// answers a box without any key reaching a window; these catch what a key on
// the box does to the window under it.
#include <QString>
#include <QStringList>

// While one lives, ui::MessageBox shows real boxes (modal windows stay
// scripted).
class RealMessageBoxes {
 public:
  RealMessageBoxes();
  ~RealMessageBoxes();
  RealMessageBoxes(const RealMessageBoxes&) = delete;
  RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

  // Presses `key` on each of the next `count` real boxes as it comes up,
  // through the focused button of the box, as a keyboard would. The texts of
  // the boxes answered are in answered(). A box that does not come within a
  // few seconds fails the test.
  void pressOnNext(int key, int count = 1);
  const QStringList& answered() const { return answered_; }

 private:
  void arm();
  int key_ = 0;
  int remaining_ = 0;
  QStringList answered_;
};
