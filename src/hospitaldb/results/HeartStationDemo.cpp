/*
 * Seeds one patient's heart-station results and their measurements from two constant tables. First
 * a reading cardiologist is added to the doctor catalog. Then each kResults row becomes a
 * tbHSResult row, with request and result times taken from a running clock. Finally each
 * kMeasurements row becomes a tbHSMeasurement row whose line number counts up within its request.
 * Null pointers turn into SQL NULL through text(), while request numbers are passed through as
 * they are. Every insert ends with ON CONFLICT DO NOTHING, so seeding twice keeps the rows written
 * first.
 */
#include <QDateTime>

#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// One heart-station result. Every pointer except requestNum may be nullptr and is then stored as
// NULL; requestNum goes through fromLatin1 directly.
struct HeartResult {
  const char* requestNum;
  const char* itemCode;
  const char* exam;
  const char* form;
  // The requestNum of the package row this exam was ordered under. A non-null value marks a
  // package member, which gets a fixed request time instead of a slot on the running clock.
  const char* package;
  // Doctor code of the reading cardiologist; nullptr while the result is unread.
  const char* cardiologist;
  const char* rhythm;
  const char* heartRate;
  const char* findings;
  const char* impression;
};

// One measured value of a result, tied to it by requestNum. An empty string is stored as an empty
// string, unlike nullptr.
struct Measurement {
  const char* requestNum;
  const char* site;
  const char* measurement;
  const char* reading;
  const char* unit;
  const char* normal;
};

// DemoHospital.h says which. Each result is read by the cardiologist but
// the Holter study, which has none on record yet.
const HeartResult kResults[] = {
    {"9701", "702", "2D ECHO WITH DOPPLER", "A", nullptr, "D030", "Sinus rhythm", "142",
     "Situs solitus, levocardia. Normal chamber sizes. Small patent ductus arteriosus with left-to-right shunt. "
     "Intact interventricular septum. Good biventricular function.",
     "Small patent ductus arteriosus."},
    {"9702", nullptr, "ABDOMINAL AORTA DUPLEX SCAN", "B", nullptr, "D030", nullptr, nullptr,
     "The abdominal aorta is of normal calibre with laminar flow. No aneurysm, no thrombus.",
     "Normal abdominal aorta."},
    {"9703", nullptr, "CAROTID DUPLEX SCAN", "C", nullptr, "D030", nullptr, nullptr,
     "Both common and internal carotid arteries are patent with normal spectral waveforms. No plaque.",
     "Normal carotid duplex scan."},
    {"9704", nullptr, "ARTERIAL DUPLEX SCAN, LOWER EXTREMITIES", "D", nullptr, "D030", nullptr, nullptr,
     "Triphasic waveforms from the femoral to the tibial arteries on both sides. No stenosis.",
     "Normal arterial flow of both lower extremities."},
    {"9705", nullptr, "ARTERIAL DUPLEX SCAN, UPPER EXTREMITIES", "E", nullptr, "D030", nullptr, nullptr,
     "Triphasic waveforms in the subclavian, brachial, radial and ulnar arteries. No occlusion.",
     "Normal arterial flow of both upper extremities."},
    {"9706", nullptr, "CAROTID AND VERTEBRAL DUPLEX SCAN", "F", nullptr, "D030", nullptr, nullptr,
     "Carotid arteries patent; both vertebral arteries with antegrade flow.", "Normal carotid and vertebral arteries."},
    {"9707", nullptr, "RENAL ARTERY DUPLEX SCAN", "G", nullptr, "D030", nullptr, nullptr,
     "Both renal arteries patent from their origins to the hila. Normal intrarenal resistive indices.",
     "No renal artery stenosis."},
    {"9708", nullptr, "TRANSCRANIAL DOPPLER", "H", nullptr, "D030", nullptr, nullptr,
     "Flow velocities of the middle and anterior cerebral arteries within the range for age.",
     "Normal transcranial Doppler study."},
    {"9709", "701", "ECG 12 LEADS", "I", nullptr, "D030", "Sinus tachycardia", "165",
     "Right axis deviation and right ventricular dominance as expected for age. No ST-T changes.",
     "Normal ECG for age."},
    {"9710", nullptr, "HEMODYNAMIC STUDY", "J", nullptr, "D030", nullptr, "150",
     "Normal right heart pressures. No step-up in oxygen saturation.", "Normal hemodynamics."},
    {"9711", nullptr, "VENOUS DUPLEX SCAN, UPPER EXTREMITIES", "K", nullptr, "D030", nullptr, nullptr,
     "Compressible veins with phasic flow; no thrombus around the peripherally inserted catheter.",
     "No deep vein thrombosis of the upper extremities."},
    {"9712", nullptr, "VENOUS DUPLEX SCAN, LOWER EXTREMITIES", "L", nullptr, "D030", nullptr, nullptr,
     "Femoral and popliteal veins compressible with normal augmentation.",
     "No deep vein thrombosis of the lower extremities."},
    {"9713", nullptr, "TRANSCRANIAL COLOR DUPLEX", "M", nullptr, "D030", nullptr, nullptr,
     "Circle of Willis visualised; symmetric flow in both middle cerebral arteries.",
     "Normal transcranial colour duplex study."},
    {"9714", nullptr, "HOLTER MONITORING, 24 HOURS", "N", nullptr, nullptr, "Sinus rhythm", "150",
     "Recording complete; reading pending.", nullptr},
    {"9715", nullptr, "NEWBORN CARDIAC PACKAGE", "", nullptr, "D030", nullptr, nullptr,
     "Echocardiogram and renal artery duplex scan.", "See the examinations of the package."},
    {"9716", "702", "2D ECHO WITH DOPPLER (PACKAGE)", "A ", "9715", "D030", "Sinus rhythm", "138",
     "Structurally normal heart. The ductus arteriosus has closed. Good biventricular function.",
     "Normal echocardiogram."},
    {"9717", nullptr, "RENAL ARTERY DUPLEX SCAN (PACKAGE)", "G", "9715", "D030", nullptr, nullptr,
     "Both renal arteries patent; resistive indices normal for age.", "No renal artery stenosis."},
};

// Rows of one request must sit together, because line numbers restart at 1 whenever requestNum
// differs from the row before.
const Measurement kMeasurements[] = {
    {"9701", "LEFT VENTRICLE", "LV end-diastolic dimension", "17", "mm", "15-21"},
    {"9701", "LEFT VENTRICLE", "LV end-systolic dimension", "11", "mm", "9-14"},
    {"9701", "LEFT VENTRICLE", "Ejection fraction", "68", "%", "55-75"},
    {"9701", "LEFT VENTRICLE", "Fractional shortening", "35", "%", "28-40"},
    {"9701", "AORTA", "Aortic root", "9", "mm", "8-11"},
    {"9701", "LEFT ATRIUM", "Left atrium", "10", "mm", "7-12"},
    {"9701", "DUCTUS ARTERIOSUS", "Diameter", "2", "mm", ""},
    {"9702", "PROXIMAL AORTA", "Diameter", "6", "mm", "4-7"},
    {"9702", "DISTAL AORTA", "Diameter", "5", "mm", "4-7"},
    {"9703", "RIGHT CCA", "Peak systolic velocity", "62", "cm/s", "< 125"},
    {"9703", "LEFT CCA", "Peak systolic velocity", "60", "cm/s", "< 125"},
    {"9703", "RIGHT ICA", "Peak systolic velocity", "55", "cm/s", "< 125"},
    {"9703", "LEFT ICA", "Peak systolic velocity", "57", "cm/s", "< 125"},
    {"9704", "RIGHT", "Ankle-brachial index", "1.05", "", "0.9-1.3"},
    {"9704", "LEFT", "Ankle-brachial index", "1.02", "", "0.9-1.3"},
    {"9705", "RIGHT BRACHIAL", "Systolic pressure", "72", "mmHg", ""},
    {"9705", "LEFT BRACHIAL", "Systolic pressure", "70", "mmHg", ""},
    {"9706", "RIGHT VERTEBRAL", "Peak systolic velocity", "40", "cm/s", ""},
    {"9706", "LEFT VERTEBRAL", "Peak systolic velocity", "38", "cm/s", ""},
    {"9707", "RIGHT RENAL ARTERY", "Resistive index", "0.72", "", "0.60-0.80"},
    {"9707", "LEFT RENAL ARTERY", "Resistive index", "0.70", "", "0.60-0.80"},
    {"9708", "RIGHT MCA", "Mean flow velocity", "28", "cm/s", "20-40"},
    {"9708", "LEFT MCA", "Mean flow velocity", "27", "cm/s", "20-40"},
    {"9709", "", "PR interval", "100", "ms", "80-150"},
    {"9709", "", "QRS duration", "60", "ms", "< 80"},
    {"9709", "", "QTc", "400", "ms", "< 450"},
    {"9709", "", "Axis", "+125", "degrees", "+60 to +190"},
    {"9710", "RIGHT ATRIUM", "Mean pressure", "4", "mmHg", "2-6"},
    {"9710", "RIGHT VENTRICLE", "Systolic pressure", "30", "mmHg", "< 35"},
    {"9710", "PULMONARY ARTERY", "Mean pressure", "18", "mmHg", "< 25"},
    {"9711", "RIGHT SUBCLAVIAN VEIN", "Compressibility", "Compressible", "", ""},
    {"9711", "LEFT SUBCLAVIAN VEIN", "Compressibility", "Compressible", "", ""},
    {"9712", "RIGHT FEMORAL VEIN", "Compressibility", "Compressible", "", ""},
    {"9712", "LEFT FEMORAL VEIN", "Compressibility", "Compressible", "", ""},
    {"9713", "RIGHT MCA", "Peak systolic velocity", "45", "cm/s", "30-60"},
    {"9713", "LEFT MCA", "Peak systolic velocity", "44", "cm/s", "30-60"},
    {"9716", "LEFT VENTRICLE", "Ejection fraction", "66", "%", "55-75"},
    {"9716", "LEFT VENTRICLE", "Fractional shortening", "34", "%", "28-40"},
    {"9717", "RIGHT RENAL ARTERY", "Resistive index", "0.74", "", "0.60-0.80"},
    {"9717", "LEFT RENAL ARTERY", "Resistive index", "0.71", "", "0.60-0.80"},
};

// Maps nullptr to a NULL db::Value and any other text, empty included, to a QString read as UTF-8.
// For example, the package row's form "" is stored as an empty string, not as NULL.
db::Value text(const char* value) {
  return value ? db::Value(QString::fromUtf8(value)) : db::Value();
}

}  // namespace

void seedHeartStationDemo(db::Connection& conn) {
  using namespace demo;
  // Inserted with ON CONFLICT DO NOTHING, so a doctor row already filed under this code is left
  // unchanged.
  conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) "
                              "VALUES (?, 'VILLANUEVA', 'CARLO', 'MENDEZ') ON CONFLICT DO NOTHING"),
               {QString::fromLatin1(kHeartStationCardiologist)});
  // Requested on the 11th, a quarter of an hour apart, and resulted two
  // hours after each request.
  QDateTime requested(QDate(2026, 12, 11), QTime(8, 0));
  for (const HeartResult& r : kResults) {
    // Only rows with a package pointer are members. The package row itself has no pointer, so it
    // takes a clock slot like any standalone exam.
    const bool member = r.package != nullptr;
    const QDateTime at = member ? QDateTime(QDate(2026, 12, 11), QTime(12, 30)) : requested;
    // The clock moves only after a standalone row. The fifteen standalone rows therefore take
    // 08:00, 08:15 and so on up to 11:30, and the two members do not push the clock.
    if (!member) requested = requested.addSecs(15 * 60);
    // The result time is always two hours after the request: 08:00 gives 10:00, and the members'
    // 12:30 gives 14:30. DoctorID and BloodPressure are the same for every row.
    conn.execute(QStringLiteral("INSERT INTO STATION..tbHSResult (RequestNum, IdNum, HospNum, ItemCode, ExamName, "
                                "FormType, PackageRequestNum, TransDate, ResultDate, DoctorID, CardiologistID, Rhythm, "
                                "HeartRate, BloodPressure, Findings, Impression) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"),
                 {QString::fromLatin1(r.requestNum), QString::fromLatin1(kHeartStationPatient),
                  QString::fromLatin1(kHeartStationHospNum), text(r.itemCode), text(r.exam), text(r.form),
                  text(r.package), at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                  at.addSecs(2 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                  QString::fromLatin1(kHeartStationDoctor), text(r.cardiologist), text(r.rhythm), text(r.heartRate),
                  QStringLiteral("60/35"), text(r.findings), text(r.impression)});
  }
  int line = 0;
  const char* last = "";
  for (const Measurement& m : kMeasurements) {
    line = qstrcmp(last, m.requestNum) == 0 ? line + 1 : 1;
    last = m.requestNum;
    // line is bound as an integer and gives the measurement's position within its result.
    conn.execute(QStringLiteral("INSERT INTO STATION..tbHSMeasurement (RequestNum, LineNo, Site, Measurement, "
                                "Reading, Unit, NormalValue) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"),
                 {QString::fromLatin1(m.requestNum), line, text(m.site), text(m.measurement), text(m.reading),
                  text(m.unit), text(m.normal)});
  }
}

}  // namespace hospitaldb
