#pragma once

#include <QString>

#include "components/HelperObjects.h"

class QLabel;

namespace db {
class Connection;
}

// The lists of what was issued to an admission, from which the returns
// window picks the item to give back and the slip it was issued on. The
// lists show only what is still returnable; a pick is made in the code
// picker window (frmCodeSearch), which tests script through ui::Modal.
class clsIssuedMedicines {
 public:
  // Takes the shared connection's connection string; True when ready.
  bool InitConnection(const QString& connectionString) {
    if (!helperobjects::acceptsConnection(QStringLiteral("clsIssuedMedicines"), connectionString)) return false;
    connectionString_ = connectionString;
    return true;
  }
  QString connectionString() const { return connectionString_; }

  db::Connection* Connection = nullptr;  // the shared connection, not owned
  // True lists medicines, False supplies.
  bool DrugsORCSR = true;

  // Lists every slip's returnable items of the admission under the title
  // and returns the code picked, "" when none; then Chargeslip and
  // IssuedQuantity describe the pick. No pick leaves them as they were.
  QString ListIssuedbyDrugs(const QString& idNum, const QString& title);
  // The same for the items of one charge slip; the label (the patient's
  // name) gives the list its caption.
  QString ShowList(const QString& idNum, const QString& chargeSlip, const QLabel* patientName);

  // The charge slip of the last pick.
  QString Chargeslip() const { return chargeSlip_; }
  // What is still returnable of the last pick's issue: issued on that slip,
  // less the returns posted and the return requests pending against it.
  double IssuedQuantity() const { return issuedQuantity_; }

 private:
  QString pick(const QString& idNum, const QString& chargeSlip, const QString& caption);

  QString connectionString_;
  QString chargeSlip_;
  double issuedQuantity_ = 0;
};
