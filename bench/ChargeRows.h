#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <memory>

#include "BenchSignIn.h"
#include "charges/ChargeEntryGrid.h"
#include "charges/modSlipNumbers.h"
#include "components/clsDrug.h"
#include "core/Globals.h"
#include "db/Connection.h"

// What the slip saves of the charge window and the receivable update
// share: the nurse signed in with the drug object the stock issues go
// through, the slip's "C…Ñ" number, and the rows as the grid holds them
// after the lookups.

inline db::Connection& signInWithDrugObject() {
  db::Connection& c = signInWardNurse();
  gDrug = std::make_unique<clsDrug>();
  gDrug->Connection = &c;
  return c;
}

inline SlipNumberForm chargeSlipNumberForm() {
  SlipNumberForm form;
  form.prefix = QStringLiteral("C");
  form.suffix = QString(QChar(0x00D1));
  form.passUsed = true;
  return form;
}

// A service row's department, item, price and receivable code.
struct BenchService {
  const char* dept;
  const char* code;
  const char* price;
  QString arCode;
};

// Row i of a save: every second row issued from stock at 35 (every fourth
// a medicine with its dosage, the others a supply), the rest the service.
inline QStringList stockOrServiceRow(int i, const QString& description, const BenchService& service) {
  using C = ChargeEntry;
  QStringList cells;
  for (int c = 0; c < C::kColumns; ++c) cells << QString();
  const bool stock = i % 2 == 0;
  const bool medicine = i % 4 == 0;
  cells[C::DeptCode] = stock ? (medicine ? "PH" : "CS") : service.dept;
  cells[C::ItemCode] = stock ? (medicine ? "M0001" : "S0002") : service.code;
  cells[C::ItemDescription] = description;
  cells[C::Quantity] = QStringLiteral("1");
  cells[C::UnitPrice] = cells[C::Amount] = stock ? QStringLiteral("35") : QString::fromLatin1(service.price);
  cells[C::LocationID] = stock ? (medicine ? "20" : "21") : "";
  cells[C::ARCode] = stock ? QString() : service.arCode;
  cells[C::DosageID] = medicine ? QStringLiteral("OD") : QString();
  return cells;
}
