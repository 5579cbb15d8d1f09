#pragma once

#include <QString>

#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// The generic lookup dialog. The caller sets the caption, the starting
// search text and a statement in which "##" stands for the search text
// (see RunLookupStatement: the text is bound, never pasted), shows it
// modally and reads Valid, then Code and Description:
//
//   QPointer<frmSearcher> dlg = &ui::Forms::get<frmSearcher>();
//   dlg->setSearchCaption("Hospitals");
//   dlg->setCriteria(typed);
//   dlg->setQuery("SELECT HospitalName,HospitalID FROM BUILD_FILE..tbcoHospital "
//                 "WHERE HospitalName LIKE ## || '%' ORDER BY HospitalName");
//   dlg->showModal();
//   if (dlg && dlg->Valid()) use(dlg->Code(), dlg->Description());
//
// The statement gives the description first and the code second: they
// fill grid columns 1 and 2 (column 0 is the fixed column).
class frmSearcher : public ui::Form {
  Q_OBJECT

 public:
  explicit frmSearcher(QWidget* parent = nullptr);

  void setQuery(const QString& statement) { query_ = statement; }
  void setCriteria(const QString& text) { criteria_ = text; }
  void setSearchCaption(const QString& caption) { searchCaption_ = caption; }
  // True only when the dialog was closed by choosing a row.
  bool Valid() const { return valid_; }
  QString Code() const { return code_; }
  QString Description() const { return description_; }

  QLabel* lblTitle;
  QLabel* lblSTitle;
  QLabel* lblHospital;
  QLineEdit* txtSearchStr;
  QGroupBox* fraDispWinFrame;
  ui::FlexGrid* grdDispWindow;
  QPushButton* cmdSelect;
  QPushButton* cmdCancel;

 protected:
  void Form_Activate() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadSearch();
  void RunSearch(const QString& text);
  void SearchFromBox();
  void FirstVisibleRowToGrid();
  void grdDispWindow_EnterCell();
  void grdDispWindow_DblClick();
  void cmdSelect_Click();
  void cmdCancel_Click();

  QString query_;
  QString criteria_;
  QString searchCaption_;
  bool valid_ = false;
  QString code_;
  QString description_;
  bool opened_ = false;
};
