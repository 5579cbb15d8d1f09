#pragma once

#include <array>

#include "ui/Form.h"

class QLabel;
class QPushButton;

// "IMPORTANT MESSAGE": a YES/NO window, by default the reminder that the
// orders entered were not sent. A caller may change the text and the
// buttons before showing it; they last for one showing, as the window is
// made anew each time. The answer is gMessageAnswerYes: false from the
// moment the window opens, true only when YES is pressed, so the close box
// answers NO.
class frmMessage : public ui::Form {
  Q_OBJECT

 public:
  explicit frmMessage(QWidget* parent = nullptr);

  static constexpr int kYes = 0;
  static constexpr int kNo = 1;
  QLabel* Image1;
  QLabel* lblMessage;
  std::array<QPushButton*, 2> cmdOption{};  // (0) "YES", (1) "NO"

 protected:
  void Form_Load() override;

 private:
  void cmdOption_Click(int index);
};
