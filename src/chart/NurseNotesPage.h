#pragma once

#include <QWidget>

class frmFinal;

// Chart tab 4: the nurses' notes of the admission, a new note and the author's
// correction.
class NurseNotesPage : public QWidget {
  Q_OBJECT

 public:
  explicit NurseNotesPage(frmFinal& chart, QWidget* parent = nullptr);

  void Load_NurseNotes();

 private:
  frmFinal& chart_;
};
