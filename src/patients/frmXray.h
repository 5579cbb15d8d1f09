#pragma once

#include "ui/Form.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// The exam inquiry: the current patient's (gHospNum) X-ray, ultrasound or
// CT examinations with results, as gXrayInquiryMode says ("XR", "US",
// "CT"), and the interpretation of the clicked one. The caller sets the
// mode and the caption before showing it modally (ShowXrayInquiry,
// ShowUltrasoundInquiry, ShowCTInquiry). Read-only.
class frmXray : public ui::Form {
  Q_OBJECT

 public:
  explicit frmXray(QWidget* parent = nullptr);

  QGroupBox* fraList;
  ui::FlexGrid* mshflexXray;
  QGroupBox* fraInterp;
  QPlainTextEdit* txtXrayInterp;
  QPushButton* cmdOption[2];  // (0) "&Print", hidden; (1) "&Exit"

 protected:
  void Form_Load() override;

 private:
  void LoadExaminations();
  void mshflexXray_Click();
  void cmdOption_Click(int index);
};
