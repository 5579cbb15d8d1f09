#pragma once

#include <QList>
#include <QString>

// The patient fund's statements, on the shared connection. A database error
// reaches the caller.

// The amounts given to the patient's fund, by hospital number
// (Billing..tbParsCDFTransaction), as stored.
QList<double> GetFundAmounts(const QString& hospNum);
