#pragma once

#include <QString>

#include "core/PlaceholderForm.h"

class QLineEdit;

// The pharmacy ("PH") or central-supply ("CS") request menu, as the
// chart's action bar sets SetRevenue before showing it.
class frmPharmacyRequest : public PlaceholderForm {
  Q_OBJECT
  Q_PROPERTY(QString SetRevenue READ SetRevenue WRITE setSetRevenue)

 public:
  explicit frmPharmacyRequest(QWidget* parent = nullptr);

  QString SetRevenue() const;
  void setSetRevenue(const QString& revenue);

 private:
  QLineEdit* revenue_;
};
