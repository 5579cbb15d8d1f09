#pragma once

#include <array>

#include "ui/Form.h"

class QLabel;
class QPushButton;

// "IMPORTANT MESSAGE": a YES/NO window, by default the reminder that the
// orders entered were not sent. A caller may change the text and the
// buttons before showing it; they last for one showing, as the window is
// made anew each time. The answer (see ask) is true only when YES is
// pressed, so the close box answers NO. It is also left in the shared
// gMessageAnswerYes for other windows that show this one: false from the
// moment the window opens.
class frmMessage : public ui::Form {
  Q_OBJECT

 public:
  explicit frmMessage(QWidget* parent = nullptr);

  // Shows the window, with the text and buttons a caller may have set on
  // it first; true when YES was pressed.
  static bool ask();

  static constexpr int kYes = 0;
  static constexpr int kNo = 1;
  QLabel* Image1;
  QLabel* lblMessage;
  std::array<QPushButton*, 2> cmdOption{};  // (0) "YES", (1) "NO"

 signals:
  void answered(bool yes);

 protected:
  void Form_Load() override;

 private:
  void cmdOption_Click(int index);
};
