#pragma once

#include <array>

#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class FlexGrid;
}

// "List of OR Schedule Requests": the station's operating-room requests
// with their status; revokes one the department has not answered.
//
// Every request of the station is listed, whoever the patient. A row whose
// status reads REVOKED (in any letter case) is red, CONFIRMED dark blue. A
// click on the list (or Space or Enter on it) offers Revoke, which refuses
// a request whose status is exactly "Revoked" or "Confirmed", asks, and
// revokes without re-validating the nurse; the list is then read again.
class frmScheduleRequestStatus : public ui::Form {
  Q_OBJECT

 public:
  explicit frmScheduleRequestStatus(QWidget* parent = nullptr);

  // Columns of the list.
  enum Column {
    kPatient = 1,
    kOperation,
    kSurgeon,
    kAnesthesiologist,
    kScheduleDate,
    kIdNum,
    kHospNum,
    kStatus,
    kRequestNum
  };
  // Elements of the button array cmdPending.
  enum { kRevoke = 1, kClose = 2 };

  ui::FlexGrid* mshflexPending;
  QGroupBox* fraPendingRequest;  // the record counter, shown with requests
  QLabel* lbl1;
  QLabel* lblRecNum;
  QLabel* lblInstructions;
  std::array<QPushButton*, 3> cmdPending{};  // (1) Revoke, (2) Close

 protected:
  void Form_Load() override;

 private:
  void LoadRequests();
  void ColorRequestStatus();
  void mshflexPending_Click();
  void mshflexPending_EnterCell();
  void cmdPending_Click(int index);
  void Revoke();
};
