#include <utility>
#include <vector>

#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// The departments' exam catalogs, kept by the departments themselves in
// BUILD_FILE: one table per department, the exam code its key, the price
// per room class letter A to H. The laboratory's and the imaging
// departments' say which exams are common (the chart lists those); the
// laboratory's also the section, how many of a procedure one request may
// carry and whether a cash-basis patient may be given the exam.
struct Catalog {
  const char* department;  // the department code of its requests
  const char* table;
  const char* key;
  const char* source;  // what the chart runs by its bare name
  bool common;
};

const Catalog kLaboratory = {"LB", "tbCoLabExam", "LabExamID", "STATION..LaboratoryExams", true};
const Catalog kOtherCatalogs[] = {
    {"XR", "tbCoXrayExam", "XrayExamID", "STATION..XrayExams", true},
    {"US", "tbCoUltraExam", "UltraExamID", "STATION..UltraExams", true},
    {"PT", "tbCoPTExam", "PTExamID", "STATION..PTExams", false},
    {"CT", "tbCoCTExam", "CTExamID", "STATION..CTExams", false},
    {"PA", "tbCoRTSExam", "RTSExamID", "STATION..RTSExams", false},
    {"AU", "tbCoAudioExam", "AudioExamID", "STATION..AudioExams", false},
    {"HS", "tbCoHSExam", "HSExamID", "STATION..HSExams", false},
    {"NU", "tbCoNucExam", "NucExamID", "STATION..NuclearExams", false},
    {"NE", "tbCoNeuroExam", "NeuroExamID", "STATION..NeuroExams", false},
};

const char* const kRates =
    "  RateA REAL,\n  RateB REAL,\n  RateC REAL,\n  RateD REAL,\n"
    "  RateE REAL,\n  RateF REAL,\n  RateG REAL,\n  RateH REAL\n";

QString examTable(const Catalog& c) {
  return QStringLiteral(
             "CREATE TABLE BUILD_FILE.%1 (\n  %2 TEXT PRIMARY KEY COLLATE NOCASE,\n  Description TEXT,\n"
             "  Status TEXT,\n%3%4);\n")
      .arg(QLatin1String(c.table), QLatin1String(c.key), c.common ? QStringLiteral("  Common TEXT,\n") : QString(),
           QLatin1String(kRates));
}

const Catalog* catalogOf(const QString& department) {
  if (department.compare(QLatin1String(kLaboratory.department), Qt::CaseInsensitive) == 0) return &kLaboratory;
  for (const Catalog& c : kOtherCatalogs)
    if (department.compare(QLatin1String(c.department), Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

// The catalog as the chart reads it: every exam with its status, the
// chart filtering. The laboratory's adds its section.
QString sourceStatement(const Catalog& c) {
  if (&c == &kLaboratory)
    return QStringLiteral(
        "SELECT Status, Description, LabExamID AS Code, SectionCode AS sectioncode, Common "
        "FROM BUILD_FILE..tbCoLabExam");
  return QStringLiteral("SELECT Status, Description, %1 AS Code%2 FROM BUILD_FILE..%3")
      .arg(QLatin1String(c.key), c.common ? QStringLiteral(", Common") : QString(), QLatin1String(c.table));
}

void registerSource(db::ProcedureRegistry& registry, const Catalog& c) {
  registry.addReading(QLatin1String(c.source), {},
                      [sql = sourceStatement(c)](db::Connection& conn, const db::Params&) { return conn.query(sql); });
}

// The price of one exam for the patient's pricing room class: the rate of
// that class's letter (A to H; "H" is the health plans' rate). Any other
// class (empty, or the "S" classes of health-plan rates by room class,
// which these catalogs do not price) and an unknown department or exam
// give no row: the order goes without an amount and the department prices
// it.
db::Recordset getExamAmount(db::Connection& conn, const db::Params& a) {
  const Catalog* c = catalogOf(a[0].toString().trimmed());
  const QString letter = a[1].toString().trimmed().toUpper();
  if (!c || letter.size() != 1 || letter.at(0) < QLatin1Char('A') || letter.at(0) > QLatin1Char('H'))
    return db::Recordset(QStringList{QStringLiteral("Amount")});
  return conn.query(QStringLiteral("SELECT CASE CAST(?1 AS TEXT) WHEN 'A' THEN RateA WHEN 'B' THEN RateB "
                                   "WHEN 'C' THEN RateC WHEN 'D' THEN RateD WHEN 'E' THEN RateE WHEN 'F' THEN RateF "
                                   "WHEN 'G' THEN RateG ELSE RateH END AS Amount FROM BUILD_FILE..%1 WHERE %2 = ?2")
                        .arg(QLatin1String(c->table), QLatin1String(c->key)),
                    {letter, serverKey(a[2])});
}

// Demo catalogs: a few exams each, at least one that is not listed.
struct DemoExam {
  const char* code;
  const char* description;
  const char* status;
  const char* common;
};

struct DemoLabExam {
  const char* code;
  const char* description;
  const char* section;
  const char* status;
  const char* common;
  int isProcedure;
  int openQuantity;
  int maxQty;  // 0: none on record
  int unrestricted;
};

const DemoLabExam kLabExams[] = {
    {"12", "COMPLETE BLOOD COUNT", "HE", "A", "Y", 0, 0, 0, 1},
    {"13", "PLATELET COUNT", "HE", "A", "Y", 0, 0, 0, 1},
    {"20", "BLOOD GLUCOSE", "CH", "A", "Y", 0, 0, 0, 1},
    {"21", "BILIRUBIN TOTAL", "CH", "A", "Y", 0, 0, 0, 1},
    {"22", "BILIRUBIN DIRECT", "CH", "A", "Y", 0, 0, 0, 1},
    {"40", "NEWBORN JAUNDICE PANEL", "CH", "A", "Y", 0, 0, 0, 1},
    {"41", "SEPSIS WORKUP", "HE", "A", "Y", 0, 0, 0, 1},
    {"45", "C-REACTIVE PROTEIN", "IM", "A", "Y", 0, 0, 0, 1},
    {"50", "BLOOD CULTURE", "MI", "A", "Y", 0, 0, 0, 0},
    {"60", "ARTERIAL BLOOD GAS", "CH", "A", "Y", 1, 1, 5, 1},
    {"70", "NEWBORN SCREENING", "CH", "A", "N", 0, 0, 0, 1},
    {"71", "TORCH PANEL", "IM", "I", "Y", 0, 0, 0, 1},
};

struct DemoCatalog {
  const char* department;
  std::vector<DemoExam> exams;
};

const DemoCatalog kDemoCatalogs[] = {
    {"XR",
     {{"123", "CHEST PA", "A", "Y"},
      {"124", "BABYGRAM (CHEST AND ABDOMEN)", "A", "Y"},
      {"125", "ABDOMEN SUPINE AND UPRIGHT", "A", "Y"},
      {"126", "SKULL AP AND LATERAL", "A", "N"},
      {"127", "PELVIS AP", "I", "Y"}}},
    {"US",
     {{"201", "CRANIAL ULTRASOUND", "A", "Y"},
      {"202", "HIP ULTRASOUND", "A", "Y"},
      {"203", "WHOLE ABDOMEN ULTRASOUND", "A", "Y"},
      {"204", "KUB ULTRASOUND", "A", "N"}}},
    {"PT", {{"301", "CHEST PHYSIOTHERAPY", "A", ""}, {"302", "PASSIVE RANGE OF MOTION EXERCISES", "A", ""}}},
    {"CT",
     {{"401", "CT SCAN HEAD PLAIN", "A", ""},
      {"402", "CT SCAN HEAD WITH CONTRAST", "A", ""},
      {"403", "CT SCAN WHOLE ABDOMEN", "I", ""}}},
    {"PA", {{"501", "NEBULIZATION", "A", ""}, {"502", "OXYGEN HOOD SET-UP", "A", ""}, {"503", "CPAP SET-UP", "A", ""}}},
    {"AU", {{"601", "OTOACOUSTIC EMISSION TEST", "A", ""}, {"602", "BRAINSTEM EVOKED RESPONSE AUDIOMETRY", "A", ""}}},
    {"HS", {{"701", "ECG 12 LEADS", "A", ""}, {"702", "2D ECHO WITH DOPPLER", "A", ""}}},
    {"NU", {{"801", "THYROID SCAN", "A", ""}, {"802", "RENAL SCAN (DTPA)", "A", ""}}},
    {"NE", {{"901", "EEG ROUTINE", "A", ""}, {"902", "EEG SLEEP DEPRIVED", "A", ""}}},
};

// The other departments the ward orders from, by revenue code.
const std::pair<const char*, const char*> kOtherDepartments[] = {
    {"PT", "PHYSICAL THERAPY"}, {"CT", "CT-SCAN"},
    {"NU", "NUCLEAR MEDICINE"}, {"NE", "NEUROLOGY"},
    {"HS", "HEART STATION"},    {"AU", "AUDIOMETRY"},
    {"PA", "PULMONARY"},        {"MI", "MAGNETIC RESONANCE IMAGING"},
    {"WC", "CENTRE FOR WOMEN"}, {"HD", "HEMODIALYSIS"},
};

// The demo prices tell the letter apart: rate A is 100 and the exam's
// number, each next letter 10 more (CHEST PA, 123: A 223, B 233, ... H 293).
db::Params demoRates(const char* code) {
  db::Params rates;
  const int number = QString::fromLatin1(code).toInt();
  for (int letter = 0; letter < 8; ++letter) rates.push_back(double(100 + 10 * letter + number));
  return rates;
}

const Catalog& demoCatalog(const char* department) {
  return *catalogOf(QLatin1String(department));
}

}  // namespace

void createCatalogTables(db::Connection& conn) {
  QString script = QStringLiteral(R"sql(
-- The laboratory's exams: section, whether the chart lists it (Common "Y"),
-- status ("A" active), how many of a procedure one request line may carry
-- (IsProcedure and OpenQuantity 1: up to MaxQty), whether a patient on
-- cash basis may be given it (Unrestricted 1), and its price per room
-- class letter.
CREATE TABLE BUILD_FILE.tbCoLabExam (
  LabExamID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT,
  SectionCode TEXT COLLATE NOCASE,
  Status TEXT,
  Common TEXT,
  IsProcedure INTEGER,
  OpenQuantity INTEGER,
  MaxQty INTEGER,
  Unrestricted INTEGER,
)sql") + QLatin1String(kRates) +
                   QStringLiteral(R"sql();

-- The other departments' exams, one table each: status, for X-ray and
-- ultrasound whether the chart lists it, the price per room class letter.
)sql");
  for (const Catalog& c : kOtherCatalogs) script += examTable(c);
  script += QStringLiteral(R"sql(
-- The departments other than the laboratory, X-ray and ultrasound that the
-- ward requests exams from: their revenue code and the name the nurse
-- picks.
CREATE TABLE STATION.tbNurseOtherDepartment (
  RevenueID TEXT PRIMARY KEY COLLATE NOCASE,
  ItemName TEXT
);
)sql");
  conn.executeScript(script);
}

// The eleven catalog sources the orders tab runs by their bare names, and
// the price of an exam.
void registerCatalogProcedures(db::ProcedureRegistry& registry) {
  registerSource(registry, kLaboratory);
  for (const Catalog& c : kOtherCatalogs) registerSource(registry, c);
  registry.addReading(QStringLiteral("STATION..OtherExams"), {}, [](db::Connection& conn, const db::Params&) {
    return conn.query(QStringLiteral("SELECT RevenueID, ItemName FROM STATION..tbNurseOtherDepartment"));
  });
  registry.addReading(QStringLiteral("STATION..Nurse_GetExamAmount"), {"@RevenueID", "@RoomClass", "@ExamID"},
                      getExamAmount);
}

// The laboratory exams the orders' checks and profiles build on
// (DemoHospital.h), a few exams of every other department with one not
// common or not active, and the other departments.
void seedCatalogDemo(db::Connection& conn) {
  for (const DemoLabExam& e : kLabExams) {
    db::Params values = {e.code,        e.description, e.section,      e.status,
                         e.common,      e.isProcedure, e.openQuantity, e.maxQty ? db::Value(e.maxQty) : db::Value(),
                         e.unrestricted};
    for (const db::Value& rate : demoRates(e.code)) values.push_back(rate);
    conn.execute(
        QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, Description, SectionCode, Status, "
                       "Common, IsProcedure, OpenQuantity, MaxQty, Unrestricted, RateA, RateB, RateC, RateD, "
                       "RateE, RateF, RateG, RateH) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                       "ON CONFLICT DO NOTHING"),
        values);
  }
  for (const DemoCatalog& d : kDemoCatalogs) {
    const Catalog& c = demoCatalog(d.department);
    const QString insert =
        QStringLiteral(
            "INSERT INTO BUILD_FILE..%1 (%2, Description, Status%3, RateA, RateB, RateC, RateD, RateE, "
            "RateF, RateG, RateH) VALUES (?, ?, ?%4, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING")
            .arg(QLatin1String(c.table), QLatin1String(c.key), c.common ? QStringLiteral(", Common") : QString(),
                 c.common ? QStringLiteral(", ?") : QString());
    for (const DemoExam& e : d.exams) {
      db::Params values = {e.code, e.description, e.status};
      if (c.common) values.push_back(e.common);
      for (const db::Value& rate : demoRates(e.code)) values.push_back(rate);
      conn.execute(insert, values);
    }
  }
  for (const auto& [code, name] : kOtherDepartments)
    conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseOtherDepartment (RevenueID, ItemName) VALUES (?, ?) "
                                "ON CONFLICT DO NOTHING"),
                 {code, name});
}

}  // namespace hospitaldb
