#pragma once

#include <array>

#include "ui/Form.h"

class QLabel;
class QPushButton;
class frmFinal;
namespace ui {
class FlexGrid;
}

// "Transcription Status": the chart patient's pharmacy transcription rows
// as the database reports them. A double-click or "&Revoke" revokes the
// current row after a question, unless it is revoked already or the
// pharmacy has taken it up ("OR…"); the list is read again after each
// revoke.
class frmTranscriptionStatus : public ui::Form {
  Q_OBJECT

 public:
  enum Column { kFixed, kTransNum, kPatientName, kCode, kDescription, kAssessNum, kAmount, kStatus };
  enum Option { kRevoke, kClose };

  explicit frmTranscriptionStatus(QWidget* parent = nullptr);

  QLabel* lblHint;
  ui::FlexGrid* MSHFlexAssess;
  std::array<QPushButton*, 2> cmdOption{};

  void LoadList();
  void Revoke();

 protected:
  void Form_Load() override;

 private:
  frmFinal& chart() const;
};
