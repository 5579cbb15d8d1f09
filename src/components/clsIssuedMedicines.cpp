/*
 * Lists an admission's issued items in the code picker, either from every slip or from one charge
 * slip, and remembers the picked row's slip and returnable quantity. Both public entry points
 * differ only in the slip filter and the caption, and both pass through pick. pick needs
 * Connection to be set. It reads DrugsORCSR when it is called, so a change to that flag applies to
 * the next list opened.
 */
#include "components/clsIssuedMedicines.h"

#include <QLabel>
#include <optional>

#include "components/frmCodeSearch.h"
#include "components/modIssuedMedicinesQueries.h"
#include "db/Error.h"

QString clsIssuedMedicines::ListIssuedbyDrugs(const QString& idNum, const QString& title) {
  return pick(idNum, QString(), title);
}

QString clsIssuedMedicines::ShowList(const QString& idNum, const QString& chargeSlip, const QLabel* patientName) {
  const QString name = patientName ? patientName->text().trimmed() : QString();
  // If the label text is T and the slip is " 12 ", the caption is "T - Charge Slip 12". With no
  // label, or a blank one, the caption is "Charge Slip 12".
  const QString caption = name.isEmpty() ? QStringLiteral("Charge Slip %1").arg(chargeSlip.trimmed())
                                         : QStringLiteral("%1 - Charge Slip %2").arg(name, chargeSlip.trimmed());
  return pick(idNum, chargeSlip, caption);
}

QString clsIssuedMedicines::pick(const QString& idNum, const QString& chargeSlip, const QString& caption) {
  if (!Connection) throw db::Error(QStringLiteral("The list of issued medicines has no connection."));
  db::Connection& conn = *Connection;
  static const QList<clsCodeSearch::Column> columns = {
      {QStringLiteral("ChargeSlip"), QStringLiteral("Charge Slip"), 1200},
      {QStringLiteral("Code"), QStringLiteral("Code"), 900},
      {QStringLiteral("ItemName"), QStringLiteral("Item"), 3200},
      {QStringLiteral("Description"), QStringLiteral("Description"), 1500},
      {QStringLiteral("Returnable"), QStringLiteral("Returnable"), 1000}};
  // The lambda captures this copy, the id and the slip by value, so every search run while the
  // picker is open uses the same medicines-or-supplies choice.
  const bool medicines = DrugsORCSR;
  // The list does not narrow by a typed text: an admission's issues are few.
  const frmCodeSearch::Search search = [&conn, idNum, chargeSlip, medicines](const QString&) {
    return IssuedItems(conn, idNum, medicines, chargeSlip);
  };
  // The first rows come from running the search once with empty text. Any search the picker runs
  // later ignores its text and returns the same list.
  const std::optional<frmCodeSearch::Pick> picked = frmCodeSearch::ask(caption, columns, search, {}, search({}));
  // When nothing is picked, this returns "" before the two assignments below, so the previous
  // pick's slip and quantity stay in place.
  if (!picked) return {};
  chargeSlip_ = picked->records.at(picked->row, QStringLiteral("ChargeSlip")).toString().trimmed();
  issuedQuantity_ = picked->records.at(picked->row, QStringLiteral("Returnable")).toDouble();
  return picked->records.at(picked->row, QStringLiteral("Code")).toString().trimmed();
}
