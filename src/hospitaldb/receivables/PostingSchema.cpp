/*
 * Adds the returns tables and seeds two return requests. addReturnsPosting creates a credit-memo
 * counter, the pharmacy communication table (which saveCommunication writes and
 * pendingReturnedItems reads), and a Remarks column and credit-memo index on the stock card.
 * seedReturnPostingDemo inserts into the communication table, so it must run after
 * addReturnsPosting.
 */
#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Returns: the credit-memo counter, the return requests sent to the
// pharmacy, and the stock card found by its credit memo.
void addReturnsPosting(db::Connection& conn) {
  // The script alters tbInvStockCard, so that table must already exist. Its CREATE statements have
  // no IF NOT EXISTS, so it is meant to run once against a given database.
  conn.executeScript(QStringLiteral(R"sql(
-- The number the next credit memo gets; one row, advanced by one statement
-- so that two workstations never draw the same number.
CREATE TABLE INVENTORY.tbInvCreditMemoCounter (
  Counter TEXT PRIMARY KEY COLLATE NOCASE,
  NextNumber INTEGER NOT NULL
);
INSERT INTO INVENTORY.tbInvCreditMemoCounter (Counter, NextNumber) VALUES ('CM', 1000001);

-- Returned items sent to the pharmacy (or posted, as its communication
-- file): an empty status is a request still pending, 'R' one revoked by
-- the ward, anything else taken up by the pharmacy.
CREATE TABLE INVENTORY.TBPHARMACOMMUNICATION (
  RequestID INTEGER PRIMARY KEY,
  HospNum TEXT COLLATE NOCASE,
  IDNUM TEXT NOT NULL COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  ItemID TEXT NOT NULL COLLATE NOCASE,
  QtyIssued REAL,
  QtyReturned REAL,
  Amount REAL,
  ChargeSlip TEXT COLLATE NOCASE,
  CreditMemo TEXT COLLATE NOCASE,
  Blank10 TEXT,
  UserID TEXT COLLATE NOCASE,
  StationID TEXT COLLATE NOCASE,
  Remarks TEXT,
  RequestDate TEXT,
  RecordStatus TEXT
);
CREATE INDEX INVENTORY.ixPharmaCommItem ON TBPHARMACOMMUNICATION(IDNUM, ChargeSlip, ItemID);

-- The reason of a return, written on its credit memo's lines.
ALTER TABLE INVENTORY.tbInvStockCard ADD COLUMN Remarks TEXT;

-- A credit memo's lines, found when a number is checked before use.
CREATE INDEX INVENTORY.ixStockCardCreditMemo ON tbInvStockCard(CreditMemo);
)sql"));
}

}  // namespace hospitaldb

namespace hospitaldb {

// The admission with returns sent one request to the pharmacy that still
// waits (a supply) and revoked another (a medicine).
void seedReturnPostingDemo(db::Connection& conn) {
  // The pending row's status is an empty string rather than NULL; pendingReturnedItems shows both
  // as PENDING and 'R' as REVOKED. RequestID is assigned in insert order, so the supply request
  // lists first. Both credit memos, 1000000 and 999999, are below the counter's first number,
  // 1000001.
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..TBPHARMACOMMUNICATION (HospNum, IDNUM, RevenueID, ItemID, "
                              "QtyIssued, QtyReturned, Amount, ChargeSlip, CreditMemo, UserID, StationID, Remarks, "
                              "RequestDate, RecordStatus) VALUES "
                              "(?1, ?2, 'CC', 'S0004', 1, 1, 950, 'RX-0201', ?3, 'NURSE', 'TAVO', 'UNUSED', "
                              "'2026-12-11 13:00:00', ''), "
                              "(?1, ?2, 'PC', ?4, 1, 1, 1250, 'RX-0102', ?5, 'NURSE', 'TAVO', 'WRONG ITEM', "
                              "'2026-12-11 14:00:00', 'R')"),
               {demo::kPostedItemsHospNum, demo::kPostedItemsPatient, QStringLiteral("1000000"),
                demo::kLongDescriptionItem, QStringLiteral("999999")});
}

}  // namespace hospitaldb
