#pragma once

#include <QString>
#include <optional>

#include "ui/Form.h"

class QGroupBox;
class QLabel;
namespace ui {
class FlexGrid;
}

// The professional fees of one doctor, sorted by description; a
// double-click or Enter on a fee chooses it. The charge, receivable and
// assessment windows ask it for a doctor whose fees are on file.
class frmDoctorsFee : public ui::Form {
  Q_OBJECT

 public:
  explicit frmDoctorsFee(QWidget* parent = nullptr);

  QString DoctorCode;  // whose fees are listed
  QString DoctorName;  // shown in the heading

  // Whether the doctor (DoctorCode, trimmed) has a fee in use above zero.
  // Errors reach the caller.
  bool SearchRecord() const;

  // Shows the doctor's fees and returns the amount chosen; nothing when the
  // dialog was closed without a choice.
  static std::optional<double> ask(const QString& doctorCode, const QString& doctorName);

  ui::FlexGrid* mshFlexDoctorsFee;
  QLabel* lblDoctor;
  QGroupBox* fraMessage;  // "Important Message"

 signals:
  void chosen(double fee);

 protected:
  void Form_Activate() override;

 private:
  void LoadDoctorFees();
  void Choose();

  bool loaded_ = false;
};
