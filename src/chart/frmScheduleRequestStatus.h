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
// Every request of the station is listed, whoever the patient, the newest
// first: a page of them at a time, the next read as the nurse scrolls near
// the end of those listed; the counter counts every request. A row whose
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
  // Appends the next page of requests; false once the last is listed.
  bool ListMoreRequests();
  void ColorRequestStatus(int firstRow);
  void mshflexPending_Click();
  void mshflexPending_EnterCell();
  void cmdPending_Click(int index);
  void Revoke();

  int requests_ = 0;  // every request of the station, as counted at the load
};
