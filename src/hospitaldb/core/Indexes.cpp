#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The rows every workstation asks for every few seconds are the open ones:
// patients in the house, results not yet printed, claim slips not yet
// printed, notices not yet cleared. Each gets a partial index over just
// those rows, so a poll costs what the ward holds, not what the hospital
// has accumulated. An index's condition is written exactly as the
// statements write it (the same fragments), as both engines use a partial
// index only for a statement that states its condition.
void addWardIndexes(db::Connection& conn) {
  const QString inHouse = sql::noDate(QStringLiteral("DischargeDate"));
  conn.executeScript(QStringLiteral(R"sql(
CREATE INDEX PATIENT_DATA.ixPatientInHouse ON tbPatient(RoomID) WHERE @inHouse;
CREATE INDEX PATIENT_DATA.ixOutPatientInHouse ON tbOutPatient(RoomID) WHERE @inHouse;
CREATE INDEX PATIENT_DATA.ixPatientDischargeDate ON tbPatient(DischargeDate);
CREATE INDEX PATIENT_DATA.ixOutPatientDischargeDate ON tbOutPatient(DischargeDate);
CREATE INDEX LABORATORY.ixLabResultUnprinted ON tbLabResult(IdNum)
  WHERE PrintedDate IS NULL AND TRIM(IFNULL(VerifiedBy, '')) <> '';
CREATE INDEX BILLING.ixBillClaimSlipUnprinted ON tbBillClaimSlip(IDNum) WHERE IFNULL(TRIM(status), '') <> 'P';
CREATE INDEX STATION.ixDischargeNoticeOpen ON tbDischargeNotice(IdNum) WHERE ClearDate IS NULL;
)sql")
                         .replace(QStringLiteral("@inHouse"), inHouse));
  // The server plans by statistics, and keeps them for an indexed
  // expression only: without these it takes nearly every claim slip for
  // unprinted and reads them all.
  if (conn.dialect() == db::Dialect::Postgres)
    conn.executeScript(
        QStringLiteral("CREATE INDEX BILLING.ixBillClaimSlipStatus ON tbBillClaimSlip((IFNULL(TRIM(status), '')));"));
}

// Every ten seconds each workstation's discharge poll looks up the order of
// each patient of its station in the house, a hundred of them, by the
// admission number. On the server the primary key's tree compares that key
// through the case-blind collation at each of some fifteen steps of a
// look-up, most of the poll's work. A hash index of the same key
// under the same collation takes the key's collation weights once and reads
// one bucket; the key's own equality still decides each row, so the same
// orders are found however the number is written. The embedded engine
// compares keys by its own folding and has no such index. The server takes
// it or the primary key by their estimates, which are close: on a hospital
// whose statistics favour the key the index goes unused. Costs a writer of
// an order one more index entry, the key's weights taken once.
void addDischargeOrderKeyHash(db::Connection& conn) {
  if (conn.dialect() != db::Dialect::Postgres) return;
  conn.executeScript(
      QStringLiteral("CREATE INDEX IF NOT EXISTS ixNurseDischargeNoticeIdHash ON STATION.TBNURSEDISCHARGENOTICE "
                     "USING HASH (IDNUM);"));
}

}  // namespace hospitaldb
