#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QAbstractButton;
class QLabel;

namespace ui {

// The pictures beside a window's label buttons: picture 5 beside the
// button under the pointer, picture 4 beside the others and beside every
// button once the pointer is back over the window.
class OptionPictures : public QObject {
 public:
  struct Option {
    QLabel* image;
    QAbstractButton* button;
  };
  OptionPictures(QObject* owner, std::vector<Option> options);
  // The picture shown beside option i (4 or 5).
  int Picture(int i) const { return pictures_.at(size_t(i)); }
  // Picture 4 beside every button (the pointer over the window).
  void Reset() { show(-1); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show(int hovered);
  std::vector<Option> options_;
  std::vector<int> pictures_;
};

}  // namespace ui
