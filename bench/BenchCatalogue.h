#pragma once

#include <QChar>
#include <QString>

#include "db/Connection.h"

// A hospital's catalogue: 20,000 items, each kept at the pharmacy ("20").
// Names start with two letters of 26 × 26, so two letters find some 30.
// A server database made by an earlier run keeps its items, and a
// benchmark that looks items up runs against the same catalogue whichever
// benchmarks ran in that database before it.
inline constexpr int kCatalogueItems = 20000;

inline void addCatalogue(db::Connection& c) {
  const QString last = QStringLiteral("B%1").arg(kCatalogueItems - 1, 5, 10, QLatin1Char('0'));
  if (!c.query(QStringLiteral("SELECT 1 AS Kept FROM INVENTORY..tbInvStock WHERE LocationID = '20' AND ItemID = ?"),
               {last})
           .empty())
    return;
  db::Transaction tx(c);
  for (int i = 0; i < kCatalogueItems; ++i) {
    const QString code = QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0'));
    const QChar first(QLatin1Char(static_cast<char>('A' + (i * 7) % 26)));
    const QChar second(QLatin1Char(static_cast<char>('A' + (i / 26 * 11 + i) % 26)));
    const QString name = QString(first) + second + QStringLiteral("XOMYCIN %1MG TABLET").arg(i % 500);
    c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID, Unit, SellingPrice, "
                             "Unrestricted) VALUES (?, ?, 'PH', 'TAB', ?, 1) ON CONFLICT DO NOTHING"),
              {code, name, 5 + i % 90});
    c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, OnHand) VALUES ('20', ?, ?) "
                             "ON CONFLICT DO NOTHING"),
              {code, i % 300});
  }
  tx.commit();
}
