#pragma once

#include <QString>

#include "ui/Form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Message": the case-rate order's refusals, with an OK button. The text
// cannot be typed into: the focus stays on OK.
class frmCustomMessage : public ui::Form {
  Q_OBJECT

 public:
  explicit frmCustomMessage(QWidget* parent = nullptr);

  QLabel* Picture1;
  QPlainTextEdit* txtMessage;
  QPushButton* Command1;
};

// Shows the text in the message window, modally; returns once it is
// closed.
void ShowCustomMessage(QString& text);
