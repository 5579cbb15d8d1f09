#pragma once

#include <QString>

#include "db/Recordset.h"

// The patient fund (CDF) against the hospital bill: the billing
// department's statements, run on the shared connection and never
// written, and the computation over their rows. A database error, a
// missing column, a counted row without an amount or a used-fund answer
// without a row reaches the caller before anything is answered.

// The five amounts, at full precision.
struct CDFDetails {
  double hospBill = 0;
  double totalCDF = 0;
  double paidCDF = 0;  // the fund used
  double cdfBalance = 0;
  double netHospBill = 0;
  bool hasFund = false;  // the patient has fund rows
  // Whether the CDF button is offered: a fund whose balance is not zero.
  bool offered() const { return hasFund && cdfBalance != 0; }
};

// The text as the billing codes compare: a null is empty, upper case, no
// blanks at either end.
QString UpperTrim(const db::Value& text);

// The bill transactions of the admission (RevenueID, ItemID, DrCr, LGRP,
// Amount): the consolidated list for a visit, whose number, trimmed, ends
// in "B"; the plain one otherwise. The number is sent as given.
db::Recordset GetCDFTransactions(const QString& idNum);
// The fund rows of the hospital number (Amount).
db::Recordset GetCDFFundRows(const QString& hospNum);
// The sum of the fund rows (amount), one row.
db::Recordset GetCDFFundSum(const QString& hospNum);
// The fund already used (Amount of the first row).
db::Recordset GetUtilizedCDF(const QString& hospNum);

// The computation over the rows read: the bill from the transactions, the
// fund total from the fund rows (the sum's row when there are several),
// the fund used from the fund payments and the used-fund answer.
CDFDetails ComputeCDFDetails(const db::Recordset& transactions, const db::Recordset& fundRows,
                             const db::Recordset& fundSum, const db::Recordset& utilized);

// Reads the rows for the patient and computes; the sum is read only for
// several fund rows.
CDFDetails ReadCDFDetails(const QString& idNum, const QString& hospNum);
