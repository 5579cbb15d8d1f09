#pragma once

#include "db/Connection.h"

// The table both read benchmarks read: 10,000 rows of six columns, text,
// money, a count and a remark that is NULL two times in three.
inline constexpr int kRows = 10000;
inline constexpr const char* kSql = "SELECT IdNum, PatientName, RoomID, Amount, Qty, Remarks FROM STATION.tbRows";

inline void fillRows(db::Connection& c) {
  c.executeScript(
      "DROP TABLE IF EXISTS STATION.tbRows;"
      "CREATE TABLE STATION.tbRows (IdNum TEXT, PatientName TEXT, RoomID TEXT, Amount REAL, Qty INTEGER, "
      "Remarks TEXT)");
  db::Transaction tx(c);
  for (int i = 0; i < kRows; ++i)
    c.execute("INSERT INTO STATION..tbRows VALUES (?, ?, ?, ?, ?, ?)",
              {QString::number(100000 + i), QStringLiteral("DELA CRUZ, BABY BOY %1").arg(i),
               QStringLiteral("NICU-%1").arg(i % 40), i * 1.25, i % 7, i % 3 ? db::Value() : db::Value("STAT")});
  tx.commit();
}
