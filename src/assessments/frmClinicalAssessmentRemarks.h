#pragma once

#include <QString>
#include <array>
#include <optional>

#include "ui/Form.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace ui {
class FlexGrid;
}

// What the remarks dialog gives a clinical line: the laboratory specimen
// ("0" for an exam without one; empty on any other line) and the remarks,
// cleaned for the cashier's slip.
struct ClinicalLineNotes {
  QString specimen;  // ClinicalSpecimen
  QString remarks;   // ClinicalRemarks
};

// "Remarks and Lab Specimen": the remarks of one clinical assessment line
// and, on a laboratory line, its specimen. Every answer starts empty, so
// nothing of an earlier line reaches a later one. A laboratory line is
// never left without a specimen: Ok and the close box are refused alike
// until one is chosen; on any other line the close box keeps what the
// dialog holds, without remarks.
class frmClinicalAssessmentRemarks : public ui::Form {
  Q_OBJECT

 public:
  explicit frmClinicalAssessmentRemarks(QWidget* parent = nullptr);

  // Shows the dialog modally for the line's item and department; answers
  // the line's notes. A database error of the load reaches the caller.
  static ClinicalLineNotes ask(const QString& examId, const QString& deptId);

  QString ExamID;
  QString DeptID;

  QFrame* fraSpecimen;
  std::array<QLabel*, 3> lblSpecimen{};  // (0) "Specimen", (1) the specimen chosen, (2) "Remarks"
  QToolButton* cmdSpecimen;              // "...": the specimen list
  QPlainTextEdit* txtRemarks;
  QPushButton* cmdOption;  // "&Ok"
  QFrame* Picture1;        // the specimen list, over the dialog
  QLabel* lblHeading;
  ui::FlexGrid* mshflexSpecimen;

  const ClinicalLineNotes& Notes() const { return notes_; }

 protected:
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The dialog's load for the line given: every answer empty, the
  // laboratory's default specimen and, with several, the list.
  void LoadLine();
  bool laboratory() const;
  bool SpecimenMissing() const;
  void RefuseWithoutSpecimen();
  void cmdOption_Click();
  void cmdSpecimen_Click();
  void mshflexSpecimen_Click();
  void ShowSpecimenList(bool show);

  ClinicalLineNotes notes_;
  bool accepted_ = false;
};

// The remarks as the slip carries them: trimmed, an apostrophe made a
// back-tick, each carriage return and line feed one blank, so a line
// break of the box (a carriage return and a line feed) two blanks; blanks
// alone are no remarks.
QString CleanClinicalRemarks(const QString& typed);
