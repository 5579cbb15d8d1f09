#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The ward's record windows beside the chart: the admission's doctors and
// their referral log, the fluid sheets, the station's report list and the
// operating-room department's schedule.
void addWardRecordTables(db::Connection& conn) {
  createDoctorRecordTables(conn);
  createFluidTables(conn);
  createStationReportTables(conn);
  createScheduleTables(conn);
}

}  // namespace hospitaldb
