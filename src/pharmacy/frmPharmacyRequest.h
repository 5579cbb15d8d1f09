#pragma once

#include <QString>
#include <array>

#include "ui/Form.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
class frmFinal;

// "Pharmacy Menu" or "Supplies Menu": what the ward asks of the pharmacy
// ("PH") or central supply (any other revenue) for the chart's patient.
// The opener sets SetRevenue, then shows it modally. Charge Request Entry
// goes through the request gate (the pharmacy's door, or the chart's
// central-supply request); Post Returned … opens the returns window;
// Reprint Request Forms, shown only while the ward prints request forms,
// the reprint. The transcription button stays hidden and disabled.
class frmPharmacyRequest : public ui::Form {
  Q_OBJECT
  Q_PROPERTY(QString SetRevenue READ SetRevenue WRITE setSetRevenue)

 public:
  enum Button { kTranscription, kChargeRequest, kClose, kPostReturned, kReprint };

  explicit frmPharmacyRequest(QWidget* parent = nullptr);

  QString SetRevenue() const { return revenue_; }
  void setSetRevenue(const QString& revenue);

  QLabel* lblPharmacy;
  std::array<QPushButton*, 5> cmdRequest{};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  bool isPharmacy() const { return revenue_ == QLatin1String("PH"); }
  frmFinal& chart() const;
  void cmdRequest_Click(int index);
  void OpenPharmacyEntry();
  void OpenReturns();
  void OpenReprint();

  QString revenue_;
  QVBoxLayout* buttons_ = nullptr;
};
