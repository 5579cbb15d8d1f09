#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

struct Code {
  const char* id;
  const char* name;
};

const Code kResults[] = {
    {"1", "RECOVERED"}, {"2", "IMPROVED"}, {"3", "UNIMPROVED"}, {"4", "DIED"}, {"5", "DIAGNOSIS ONLY"}};
const Code kDispositions[] = {{"1", "DISCHARGED"}, {"2", "TRANSFERRED"}, {"3", "ABSCONDED"},
                              {"4", "AUTOPSIED"},  {"5", "DAMA/HAMA"},   {"6", "HPR"}};

}  // namespace

// The result and disposition codes the ward offers.
void seedDischargeDemo(db::Connection& conn) {
  for (const Code& c : kResults)
    conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbAdmResult (ResultID, Result, Status) VALUES (?, ?, 1)"),
                 {c.id, c.name});
  for (const Code& c : kDispositions)
    conn.execute(
        QStringLiteral(
            "INSERT INTO PATIENT_DATA..tbAdmDisposition (DispositionID, Disposition, Status) VALUES (?, ?, 1)"),
        {c.id, c.name});
}

}  // namespace hospitaldb
