#pragma once

#include <array>

#include "orders/RequestDialogs.h"
#include "ui/Form.h"

class QLineEdit;
class QPushButton;
class QToolButton;

// "Enter Requesting Doctor": which doctor requests what is about to be
// saved. Opens with the chart patient's first attending doctor looked up
// and the focus in the code box; Enter on a code found, or on a typed name,
// moves on to OK. OK closes the window once both a code and a name are
// there and answers that doctor (see ask). A doctor who is not
// in the master file has the code "0" and a name typed by hand. The window
// has no close box and Esc does not close it: OK is the way out. The
// doctor is also left in the shared gRequestingDoctorCode and
// gRequestingDoctorName, which other windows' saves send: emptied at every
// opening and set only by OK.
class frmRequestingDoctor : public ui::Form {
  Q_OBJECT

 public:
  explicit frmRequestingDoctor(QWidget* parent = nullptr);

  // Shows the window and returns the doctor OK gave; empty when it was
  // closed another way.
  static RequestingDoctor ask();

  static constexpr int kName = 0;
  static constexpr int kCode = 1;
  std::array<QLineEdit*, 2> txtRequestingDoctor{};  // (0) the name, (1) the code
  QToolButton* cmdReqDoc;                           // the doctor search
  QPushButton* cmdOption;                           // "OK"

 signals:
  void answered(const RequestingDoctor& doctor);

 protected:
  void Form_Load() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The code looked up: "0" opens the name box for a typed name; any other
  // code (the empty one too) is searched in the master file. True when a
  // doctor of the master file was found and shown.
  bool ValidateCode();
  void cmdReqDoc_Click();
  void cmdOption_Click();
  void ShowDoctor();

  bool validating_ = false;
};
