#pragma once

#include <QString>
#include <optional>

#include "pharmacy/modMedicationQueries.h"
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// A dose drawn from an open container, as the advance dialog hands it to
// the administered-medicines window: the entry to store with the dose, the
// dose as a fraction of what remains of the medicine, and its equivalent
// ("= 2 ml").
struct AdvanceDose {
  AdvanceEntry entry;
  double quantity = 0;
  QString equivalent;
};

// "Medicine - Advanced Quantity Entry": part of an issued medicine given as
// an amount drawn from an open container (a volume from a vial). The first
// entry of a medicine of an admission takes the unit, posted amount and
// current amount as typed; later ones start locked from what the last
// entry left. Save answers the dose (see ask) and writes nothing: the entry
// is stored with the dose when the nurse saves it. Every amount is a plain
// decimal number; a fraction, a lone point or a current amount of 0 is
// refused with a message naming the box.
class frmMedQuantity : public ui::Form {
  Q_OBJECT

 public:
  explicit frmMedQuantity(QWidget* parent = nullptr);

  // What the dialog is opened for; remaining is what of the medicine may
  // still be given (posted less administered), the whole the dose is a
  // fraction of.
  struct Medicine {
    QString idNum;
    QString drugId;
    QString drugName;
    int qtyPosted = 0;
    double remaining = 0;
  };
  // Shows the dialog for the medicine; the dose Save gave, or nothing when
  // it was closed.
  static std::optional<AdvanceDose> ask(const Medicine& medicine);

  // The inputs, set before the dialog loads.
  QString IdNum;
  QString DrugID;
  QString DrugName;
  int QtyPosted = 0;
  double Remaining = 0;

  QLabel* lblMedicine;
  QLabel* lblPosted;
  QLineEdit* txtUnit;
  QLineEdit* txtAmtPosted;
  QLineEdit* txtCurrentAmt;
  QLineEdit* txtAmtAdministered;
  QPushButton* cmdSave;
  QPushButton* cmdClose;

  void LoadLastAdvanceQuantity();

 signals:
  void answered(const AdvanceDose& dose);

 protected:
  void Form_Load() override;

 private:
  void txtAmtAdministered_Change();
  void cmdSave_Click();
  // The box's amount, or nothing after the message naming the box.
  std::optional<double> amount(QLineEdit* box, const QString& caption);

  bool emptying_ = false;
};
