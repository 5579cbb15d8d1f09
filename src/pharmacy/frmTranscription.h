#pragma once

#include <QString>
#include <array>

#include "core/GlobalList.h"
#include "ui/EntryGrid.h"
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class frmFinal;
namespace ui {
class FlexGrid;
}

// Once a nurse has entered a code in the transcription grid, its
// description column is skipped for the rest of the program's run, in
// every transcription window opened after.
#define NURSERY_TRANSCRIPTION_GLOBALS(X) X(bool, gTranscriptionSkipsDescription)
NURSERY_TRANSCRIPTION_GLOBALS(NURSERY_DECLARE_GLOBAL)

// The columns of the transcription grid; GENERIC ("1" a generic, "0" a
// drug) and UNITPRICE, out of sight, are the lookup's.
struct TranscriptionEntry {
  enum Column { Number, CODE, DESCRIPTION, DOSAGE, QUANTITY, AMOUNT, REMARKS, GENERIC, UNITPRICE };
  static constexpr int kColumns = 9;
  static constexpr int kGridWidth = 9900;  // twips
};

// The transcription grid: the editor stops on CODE, DOSAGE, QUANTITY and
// REMARKS, which finishes the row; a row is complete with a code, dosage,
// quantity and amount. Rows numbered 1, 2, … by a counter.
ui::EntryGridConfig TranscriptionGridConfig();

// "PHARMACY TRANSCRIPTION NOTES": the doctor's medication orders for the
// chart's patient, one medicine (a drug or a generic) a row with its
// dosage, quantity and remarks. "&Save" gives the complete rows one "AS"
// number from billing's counter and sends each to the pharmacy, in one
// transaction; rows holding an item but no dosage are named first, and the
// nurse chooses to save the others or go back. The list of pending notes
// revokes rows the pharmacy has not taken up.
class frmTranscription : public ui::Form {
  Q_OBJECT

 public:
  enum Option { kSave, kClose, kDelete };

  explicit frmTranscription(QWidget* parent = nullptr);

  QLineEdit* txtPatient;
  QLineEdit* txtDoctor1;
  QLineEdit* txtDoctor2;
  QLineEdit* txtId;
  QLineEdit* txtPno;
  QLineEdit* txtDateAdmitted;
  QLineEdit* txtAccount;
  QLineEdit* txtAssessment;
  QLineEdit* txtDiagnosis;
  QLineEdit* txtRoom;
  QLineEdit* txtStatus;
  QLineEdit* txtSex;
  QLineEdit* txtAge;
  ui::FlexGrid* mshflexEntry;
  QLineEdit* txtEntry;
  QLabel* lblMessage;
  std::array<QPushButton*, 3> cmdMedOption{};
  QPushButton* cmdListTranscription;
  ui::EntryGrid* entry;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  frmFinal& chart() const;
  QString cell(int col) const;
  void setCell(int col, const QString& text);
  void txtEntry_Change();
  void txtEntry_Enter(int col, const QString& text);
  bool EnterCode(const QString& text);
  bool EnterDosage(const QString& text);
  bool EnterQuantity(const QString& text);
  void DeleteWithQuestion();
  void Save();
};
