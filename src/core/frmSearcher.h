#pragma once

#include <QString>
#include <optional>

#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// The generic lookup dialog. The caller gives the caption, the starting
// search text and a statement in which "##" stands for the search text
// (see RunLookupStatement: the text is bound, never pasted), and gets the
// chosen row back:
//
//   const auto hospital = frmSearcher::ask("Hospitals", typed,
//       "SELECT HospitalName,HospitalID FROM BUILD_FILE..tbcoHospital WHERE " +
//       hospitaldb::sql::startsWith("HospitalName", "##") + " ORDER BY HospitalName");
//   if (hospital) use(hospital->code, hospital->description);
//
// (A caller may also set the three itself, show the dialog modally and
// read Valid, then Code and Description.)
//
// The statement gives the description first and the code second: they
// fill grid columns 1 and 2 (column 0 is the fixed column).
class frmSearcher : public ui::Form {
  Q_OBJECT

 public:
  struct Choice {
    QString code;
    QString description;
  };

  explicit frmSearcher(QWidget* parent = nullptr);

  // Shows the dialog; the row chosen, or nothing when it was cancelled or
  // the list could not be read.
  static std::optional<Choice> ask(const QString& caption, const QString& criteria, const QString& statement);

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

 signals:
  void chosen(const frmSearcher::Choice& choice);

 protected:
  void Form_Activate() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadSearch();
  void RunSearch(const QString& text);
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
