/*
 * Builds the clinical summary of the confinement chosen in the chart's clinical list, as formatted
 * text appended to the rtbClinical box. cmdClinical_Click clears the box and looks the confinement
 * up as an admission or an out-patient visit. Confinement gathers the patient and stay fields from
 * either source, and Composer writes the sections in a fixed order. Each Composer call appends
 * runs through AppendClinicalText at the box's cursor, so the order of the calls is the order of
 * the page. Records that are missing leave their sections out, while the heading is always
 * written.
 */
#include "results/ClinicalSummary.h"

#include <QProgressBar>
#include <QTextCursor>
#include <QTextEdit>
#include <cmath>
#include <optional>

#include "chart/frmFinal.h"
#include "components/clsConfinementResults.h"
#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "results/ResultPages.h"
#include "ui/FlexGrid.h"

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kCourier = QStringLiteral("Courier New");
const QString kCorsiva = QStringLiteral("Monotype Corsiva");
const QString kBreak = QStringLiteral("\r\n");

// A negative count gives an empty string rather than failing, so a centring calculation that
// overshoots just starts the line at the margin.
QString blanks(int n) {
  return QString(std::max(n, 0), QLatin1Char(' '));
}

// What steps 4 and 6 show of the confinement, from its admission or visit.
struct Confinement {
  QString lastName, firstName, middleName, age, sex, civilStatus, birthDate;
  QString idNum, hospNum, room;
  QString attending, admitting, admittingDiagnosis, chiefComplaint, finalDiagnosis;
};

void takePatient(Confinement& c, const clsPatient& p) {
  c.lastName = p.Lastname;
  c.firstName = p.FirstName;
  c.middleName = p.MiddleName;
  c.sex = p.Sex;
  c.civilStatus = p.CivilStatus.Description;
  c.birthDate = FormatDate(p.BirthDate);
}

// Fills every field from the admission record.
Confinement fromAdmission(const clsAdmission& a) {
  Confinement c;
  takePatient(c, a.Patient());
  c.age = a.Age();
  c.idNum = a.IDNumber();
  c.hospNum = a.HospitalNumber();
  c.room = a.Room().RoomID;
  c.attending = a.AttendingDoctor1().CompleteName;
  c.admitting = a.AdmittingDoctor().CompleteName;
  c.admittingDiagnosis = a.History().admittingdiagnosis;
  c.chiefComplaint = a.History().ChiefComplaint;
  c.finalDiagnosis = a.History().FinalDiagnosis;
  return c;
}

// A visit leaves the admitting doctor and admitting diagnosis empty. It has no room, so the fixed
// "ER/OPD" stands in the room column, and the age is the patient's own rather than one kept on the
// visit.
Confinement fromVisit(const clsOutPatient& v) {
  Confinement c;
  takePatient(c, v.Patient());
  c.age = v.Patient().Age;
  c.idNum = v.IDNumber();
  c.hospNum = v.HospitalNumber();
  c.room = QStringLiteral("ER/OPD");
  c.attending = v.Doctor1().CompleteName;
  c.chiefComplaint = v.OPDHistory().ChiefComplaint;
  c.finalDiagnosis = v.OPDHistory().Diagnosis1.Description;
  return c;
}

// A list cell's date and time as "mm/dd/yyyy"; blank stays blank.
QString listDate(const QString& cell) {
  // Each format is tried in turn, and the first that parses gives the date. Text that none of them
  // parse comes back trimmed but otherwise as it was.
  const QString text = cell.trimmed();
  if (text.isEmpty()) return QString();
  for (const QString& format : {QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"), QStringLiteral("mm/dd/yyyy hh:mm AM/PM"),
                                QStringLiteral("mm/dd/yyyy")}) {
    const QDateTime when = ParseVb(text, format);
    if (when.isValid()) return FormatVb(when, u"mm/dd/yyyy");
  }
  return text;
}

class Composer {
 public:
  // The box is fetched once here; every later run appends to that same box.
  Composer(frmFinal& chart) : chart_(chart), box_(*ResultPages::of(chart).rtbClinical) {}

  void run(QString text, int size, const QString& font, const QColor& colour, bool bold = false) {
    AppendClinicalText(box_, text, size, font, colour, bold);
  }

  void heading() {
    run(kBreak, 14, kArial, kClinicalBlue);
    for (const QString& line : {gCompany.trimmed(), gAddress1.trimmed()})
      run(blanks(CentringBlanks(line)) + line + kBreak, 10, kCourier, kClinicalBlack);
    const QString title = QStringLiteral("Clinical Summary");
    // The title is centred by its own rule: "Clinical Summary" has 16 characters, giving 70 - 8 =
    // 62 leading blanks.
    run(blanks(70 - int(title.size()) / 2) + title + kBreak, 14, kCorsiva, kClinicalBlue);
    run(kBreak, 14, kArial, kClinicalBlue);
  }

  void identification(const Confinement& c) {
    struct Line {
      const char* caption1;
      QString value1;
      const char* caption2;
      QString value2;
      const char* caption3;
      QString value3;
    };
    // Any code other than exactly "M", an empty one included, shows as Female.
    const QString sex = c.sex == QLatin1String("M") ? QStringLiteral("Male") : QStringLiteral("Female");
    const Line lines[] = {
        {"Lastname   :", c.lastName, "Age         :", c.age, "Admission Number :", c.idNum},
        {"Firstname  :", c.firstName, "Sex         :", sex, "Hospital Number  :", c.hospNum},
        {"Middlename :", c.middleName, "Civil Status:", c.civilStatus, "Room/Ward Number :", c.room},
    };
    const QString one = QStringLiteral(" ");
    // Each line holds three caption and value pairs in Courier, so padding values to 15 and 10
    // characters lines up the columns. A value at least that long comes back unpadded and pushes
    // the rest of its line to the right.
    for (const Line& l : lines) {
      run(QLatin1String(l.caption1), 10, kCourier, kClinicalBlue);
      run(one + PadRightText(l.value1, 15), 10, kCourier, kClinicalBlack);
      run(one + QLatin1String(l.caption2), 10, kCourier, kClinicalBlue);
      run(one + PadRightText(l.value2, 10), 10, kCourier, kClinicalBlack);
      run(one + QLatin1String(l.caption3), 10, kCourier, kClinicalBlue);
      run(one + l.value3 + kBreak, 10, kCourier, kClinicalBlack);
    }
    run(QStringLiteral("Birthdate  :"), 10, kCourier, kClinicalBlue);
    QString birth = c.birthDate;
    while (birth.endsWith(QLatin1Char(' '))) birth.chop(1);
    run(one + birth + kBreak, 10, kCourier, kClinicalBlack);
  }

  void admissionDetails(const Confinement& c, int row) {
    run(QString(57, QLatin1Char('_')) + kBreak, 14, kArial, kClinicalBlack);
    run(kBreak, 14, kArial, kClinicalBlue);
    const ui::FlexGrid& list = *ResultPages::of(chart_).mshflexClin;
    // The admission and discharge dates come from columns 2 and 3 of the list row that was chosen,
    // not from the looked-up record.
    const std::pair<const char*, QString> pairs[] = {{"Date Admitted        :", listDate(list.TextMatrix(row, 2))},
                                                     {"Date Discharged      :", listDate(list.TextMatrix(row, 3))},
                                                     {"Attending Physician  :", c.attending},
                                                     {"Admitting Doctor     :", c.admitting},
                                                     {"Admitting Diagnosis  :", c.admittingDiagnosis},
                                                     {"Chief Complaints     :", c.chiefComplaint},
                                                     {"Final Diagnosis      :", c.finalDiagnosis}};
    for (const auto& [caption, value] : pairs) {
      run(QLatin1String(caption), 10, kCourier, kClinicalBlue, true);
      run(blanks(5) + value + kBreak, 8, kArial, kClinicalBlack);
    }
    run(kBreak, 14, kArial, kClinicalBlue, true);
  }

  void medications(const QString& idNum) {
    const db::Recordset rs =
        results().GetConfinementResults(conn(), idNum, QLatin1String(clsConfinementResults::kMedications));
    // The caption and column headings appear only when there are medications. The break after them
    // is written either way.
    if (!rs.empty()) {
      run(QStringLiteral("Medications :") + kBreak, 10, kArial, kClinicalBlue, true);
      run(blanks(7) + medicationLine(QStringLiteral("Rx Date"), QStringLiteral("Brand Name"), QStringLiteral("Dosage"),
                                     QStringLiteral("Qty")),
          8, kCourier, kClinicalBlack);
    }
    run(kBreak, 10, kArial, kClinicalBlue, true);
    for (const db::Row r : rs) {
      progress(r.index(), rs.RecordCount());
      // A row without a date is skipped but still counts toward the progress figure, so the bar
      // still reaches 100.
      if (r["TransDate"].isNull()) continue;
      run(medicationLine(r["TransDate"].toString(), r["Drug Name"].toString(), r["Dosage"].toString(),
                         r["Quantity"].toString()) +
              blanks(2) + kBreak,
          8, kCourier, kClinicalBlack);
    }
    run(kBreak, 14, kArial, kClinicalBlue, true);
  }

  // One radiology section; the last one ends the summary without a break.
  void readings(const QString& idNum, const char* type, const QString& title, bool last) {
    const db::Recordset rs = results().GetConfinementResults(conn(), idNum, QLatin1String(type));
    if (!rs.empty()) run(title + kBreak, 10, kArial, kClinicalBlue, true);
    for (const db::Row r : rs) {
      // The count is at least 1 inside the loop. With 4 rows the bar shows 25, 50, 75 and then
      // 100.
      progress(r.index(), rs.RecordCount());
      run(blanks(10) + r["Examination"].toString() + QLatin1Char(' ') + r["Exam. Date"].toString() + kBreak, 8, kArial,
          kClinicalBlue);
      run(r["Interpretation"].toString() + kBreak, 8, kArial, kClinicalBlack);
      run(kBreak, 8, kArial, kClinicalBlack);
    }
    // Only the CT-scan call passes last as true, so the summary ends right after its final
    // reading.
    if (!last) run(kBreak, 14, kArial, kClinicalBlue, true);
  }

 private:
  static QString medicationLine(const QString& date, const QString& drug, const QString& dosage, const QString& qty) {
    // When every value fits, the line is 14+3+45+5+25+5+5 = 102 characters, and the heading row
    // uses the same widths.
    return PadRightText(date, 14) + blanks(3) + PadRightText(drug, 45) + blanks(5) + PadRightText(dosage, 25) +
           blanks(5) + PadRightText(qty, 5);
  }
  static db::Connection& conn() { return *gCurrentUser->sqlConnection(); }
  // The component keeps nothing between calls: before the main window has
  // made it (a chart opened on its own) any one will do.
  clsConfinementResults& results() { return gConfinementResults ? *gConfinementResults : standIn_.emplace(); }
  // Integer percent of rows done, counted from 1.
  void progress(int index, int count) { chart_.ShowProgress((index + 1) * 100 / count); }

  frmFinal& chart_;
  QTextEdit& box_;
  std::optional<clsConfinementResults> standIn_;
};

}  // namespace

QColor ClinicalColour(quint32 bgr) {
  // The low byte is red: 16711680 is 0xFF0000, which is blue 255 with red and green 0.
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void AppendClinicalText(QTextEdit& box, const QString& text, int size, const QString& fontName, const QColor& colour,
                        bool bold) {
  QTextCharFormat format;
  format.setFontFamilies({fontName});
  format.setFontPointSize(size);
  format.setForeground(colour);
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  // The box's own cursor is used and then stored back, so the caret ends after the inserted text
  // and the next run follows it.
  QTextCursor cursor = box.textCursor();
  // The document breaks a line at a carriage return and at a line feed
  // alike: the pair is one break.
  cursor.insertText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")), format);
  box.setTextCursor(cursor);
}

QString PadRightText(const QString& text, int width) {
  const QString trimmed = text.trimmed();
  // For example, "  ab " at width 5 becomes "ab" followed by three blanks.
  if (trimmed.size() < width) return trimmed + blanks(width - int(trimmed.size()));
  // Here the original comes back untrimmed, leading and trailing blanks included.
  return text;
}

int CentringBlanks(const QString& text) {
  // A 25-character line gives 12.5, which rounds to 12 in the default rounding mode, so 28 blanks.
  // A line over 80 characters gets none.
  return std::max(0, 40 - int(std::nearbyint(text.size() / 2.0)));
}

void cmdClinical_Click(frmFinal& chart, int /*index*/) {
  ResultPages& pages = ResultPages::of(chart);
  ui::FlexGrid& list = *pages.mshflexClin;
  const int row = list.Row();
  const QString idNum = list.TextMatrix(row, 1);
  // An ID whose trimmed form ends in 'B' is read as an out-patient visit; any other ID is read as
  // an admission.
  const bool visit = idNum.trimmed().endsWith(QLatin1Char('B'));

  // Cleared first because every later run appends to what is already there.
  pages.rtbClinical->clear();
  Composer summary(chart);
  summary.heading();

  // A lookup of its own: the shared component keeps describing the chart's
  // admission, which the chart's header and its other windows read.
  clsPatientSearch lookup;
  lookup.InitConnection(gCurrentUser->sqlConnection(), gMTSServerName);
  clsOutPatient& outPatient = lookup.PatientClass().clsOutPatient;
  // A visit is opened against the chart's hospital number together with its ID.
  const bool found = visit ? outPatient.OpenOutPatient(idNum, chart.HospitalNumber()) : lookup.ValidateAdmission(idNum);
  // When nothing is found, the identification and stay details are left out, but medications and
  // readings are still listed by ID.
  if (found) {
    const Confinement c = visit ? fromVisit(outPatient) : fromAdmission(lookup.Admission());
    summary.identification(c);
    summary.admissionDetails(c, row);
  }
  summary.medications(idNum);
  summary.readings(idNum, clsConfinementResults::kXray, QStringLiteral("Xray Examinations :"), false);
  summary.readings(idNum, clsConfinementResults::kUltrasound, QStringLiteral("Ultrasound Examinations :"), false);
  summary.readings(idNum, clsConfinementResults::kCTScan, QStringLiteral("CT-Scan Examinations :"), true);
  // The nurse reads it from the heading down.
  pages.rtbClinical->moveCursor(QTextCursor::Start);
}
