#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The station's reports list: which reports the nurses see on the chart and
// under which names. ReportType is the code of the report a double click
// opens ("0" to "16"), compared as text; only rows with RecordStatus 1 are
// listed. One row per report type.
void createStationReportTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE STATION.tbNurse_ReportList (
  ReportType TEXT PRIMARY KEY COLLATE NOCASE,
  ReportName TEXT NOT NULL COLLATE NOCASE,
  RecordStatus INTEGER NOT NULL DEFAULT 1
);
)sql"));
}

// The station's reports list: the procedures the windows call. The two that
// stage a report's rows before it opens, the census
// (PATIENT_DATA..sp_Adm_CensusByStation) and the day's discharges
// (STATION..Nurse_dischargeList), are the report menu's and registered
// with the report procedures; the list needs none of its own.
void registerStationReportsProcedures(db::ProcedureRegistry& registry) {
  Q_UNUSED(registry);
}

// The station's reports list: every report the chart can open, under the
// name the ward knows it by.
void seedStationReportsDemo(db::Connection& conn) {
  conn.execute(
      QStringLiteral("INSERT INTO STATION..tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES "
                     "('0', 'Diet List', 1), ('1', 'Census Report by Station', 1), ('2', 'Discharged List', 1), "
                     "('3', 'List of Request and Orders', 1), ('4', 'Posted Medicines', 1), "
                     "('5', 'Posted Supplies', 1), ('6', 'List of Processed Request', 1), "
                     "('7', 'Patient Discharge Notice Status', 1), ('8', 'Income Report (Detailed)', 1), "
                     "('9', 'Income Report (Summary)', 1), ('10', 'Level of Care', 1), "
                     "('13', 'Census Report (All Station)', 1), ('14', 'Room Transfer (By Date)', 1), "
                     "('16', 'Patient List (Group by Doctor)', 1) ON CONFLICT DO NOTHING"));
}

}  // namespace hospitaldb
