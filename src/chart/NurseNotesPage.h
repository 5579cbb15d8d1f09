#pragma once

#include <QDate>
#include <QTime>
#include <QWidget>
#include <array>
#include <optional>

class frmFinal;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class FlexGrid;
}

// Chart tab 4: the nurses' notes of the admission, a new note and the author's
// correction. Every write asks the user again (re-validation); the accepted
// user is the author of a new note and the only one who may correct it.
class NurseNotesPage : public QWidget {
  Q_OBJECT

 public:
  explicit NurseNotesPage(frmFinal& chart, QWidget* parent = nullptr);

  // Indexes of the cmdSaveNotes array.
  enum SaveButton { kSave, kEdit, kUpdate };

  // Prepares the entry page for a new note (date, time, the shift the
  // server's hour proposes) and lists the admission's notes again. A note
  // or a correction typed and not yet saved is kept as it is.
  void Load_NurseNotes();
  void cmdSaveNotes_Click(int index);
  void mshflexPrevNotes_Click();
  void cmdNotesPrint_Click();

  // The shift a note written at this hour of the server's clock (0-23)
  // belongs to: each shift covers the hour in which it ends.
  static QString ProposedShift(int hour);

  QTabWidget* SSNotebookNotes;  // page 0 "Notes Entry", page 1 "Past Notes"
  // (0) date and (1) time of the new note; (2) date and (3) time of the
  // shown note.
  std::array<QDateTimeEdit*, 4> dtpNotes{};
  std::array<QComboBox*, 2> cboShift{};  // (0) the new note's, (1) the shown note's
  std::array<QLabel*, 14> lblInfo{};     // (4) to (13); (13) the shown note's author
  QPlainTextEdit* txtNotesEntry;
  QPlainTextEdit* txtPrevNotes;
  std::array<QPushButton*, 3> cmdSaveNotes{};  // Save, Edit, Update
  QPushButton* cmdNotesPrint;
  ui::FlexGrid* mshflexPrevNotes;

 private:
  // A note of the list: its number and its author's name as listed.
  struct ListedNote {
    qint64 transNum = 0;
    QString author;
  };

  // What a new note starts with: the server's date and time and the shift
  // its hour proposes.
  struct Proposal {
    QDate date;
    QTime time;
    QString shift;
  };

  QWidget* BuildEntryPage();
  QWidget* BuildPastNotesPage();
  void LayOutGrid();
  void FillGrid();
  void ProposeNewNote();
  // True when the nurse has typed a note or changed what was proposed.
  bool NewNoteTyped() const;
  void SaveNewNote();
  void StartCorrection();
  void StoreCorrection();
  // The shown note's fields become read-only (editable) again.
  void LockShownNote(bool locked);
  // "You are not allowed to edit ..." and Edit disabled.
  void RefuseCorrection(const ListedNote& note);
  // The date of one picker and the time of the other as the procedures take
  // them: "mm/dd/yyyy hh:mm:ss AM/PM".
  QString DateTimeText(int dateBox, int timeBox) const;

  frmFinal& chart_;
  Proposal proposed_;
  std::optional<ListedNote> shown_;    // the note shown from the list
  std::optional<ListedNote> editing_;  // the note accepted for correction at Edit
};
