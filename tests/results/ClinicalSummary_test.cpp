// The on-screen clinical summary of a confinement: every run of text in its
// font, size, colour and weight for an admission and for an out-patient
// visit, the padding of its columns and the centring of its heading, the
// CT section's own readings, records with empty members, and the chart's
// admission, which summarising another confinement leaves alone.
#include <QLineEdit>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "results/ClinicalSummary.h"
#include "results/ClinicalTest.h"
#include "results/ResultPages.h"
#include "support/UiTest.h"
#include "ui/MessageBox.h"

namespace {

using hospitaldb::demo::kClinicalHistoryHospNum;
using hospitaldb::demo::kClinicalHistoryPatient;
using hospitaldb::demo::kEarlierConfinement;
using hospitaldb::demo::kOutPatientVisit;

enum Colour { Blue, Black };

struct TextRun {
  QString text;
  QString font;
  int size;
  Colour colour;
  bool bold = false;
  bool operator==(const TextRun&) const = default;
};

void PrintTo(const TextRun& r, std::ostream* os) {
  *os << "{\"" << QString(r.text).replace(QLatin1String("\n"), QLatin1String("\\n")).toStdString() << "\", "
      << r.font.toStdString() << ' ' << r.size << (r.colour == Blue ? " blue" : " black") << (r.bold ? " bold}" : "}");
}

QString b(int n) {
  return QString(n, QLatin1Char(' '));
}
const QString br = QStringLiteral("\r\n");

// The runs with each line break as the document holds it (one character),
// neighbours of one format joined, as the box shows them.
QList<TextRun> joined(const QList<TextRun>& runs) {
  QList<TextRun> out;
  for (TextRun r : runs) {
    r.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!out.isEmpty() && out.last().font == r.font && out.last().size == r.size && out.last().colour == r.colour &&
        out.last().bold == r.bold)
      out.last().text += r.text;
    else
      out.append(r);
  }
  return out;
}

TextRun runOf(const QString& text, const QTextCharFormat& f) {
  const QColor c = f.foreground().color();
  EXPECT_TRUE(c == QColor(0, 0, 255) || c == QColor(0, 0, 0)) << "colour " << c.name().toStdString();
  return {text, f.fontFamilies().toStringList().value(0), int(f.fontPointSize()), c == QColor(0, 0, 255) ? Blue : Black,
          f.fontWeight() >= QFont::Bold};
}

// What the box holds: each line break carries the format it was written in.
QList<TextRun> documentRuns(const QTextEdit& box) {
  QList<TextRun> runs;
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
    if (block != box.document()->begin()) runs.append(runOf(QStringLiteral("\n"), block.charFormat()));
    for (auto it = block.begin(); !it.atEnd(); ++it)
      runs.append(runOf(it.fragment().text(), it.fragment().charFormat()));
  }
  return joined(runs);
}

// The hospital's heading, as every summary starts.
QList<TextRun> heading() {
  return {{br, "Arial", 14, Blue},
          {b(26) + "ZEDEZU QORVAN MEDICAL CENTER" + br, "Courier New", 10, Black},   // 28 characters
          {b(26) + "12 Mabini Street, Quezon City" + br, "Courier New", 10, Black},  // 29
          {b(62) + "Clinical Summary" + br, "Monotype Corsiva", 14, Blue},
          {br, "Arial", 14, Blue}};
}

QList<TextRun> identification(const QStringList& v) {
  QList<TextRun> runs;
  const char* const captions[][3] = {{"Lastname   :", " Age         :", " Admission Number :"},
                                     {"Firstname  :", " Sex         :", " Hospital Number  :"},
                                     {"Middlename :", " Civil Status:", " Room/Ward Number :"}};
  for (int line = 0; line < 3; ++line) {
    runs << TextRun{captions[line][0], "Courier New", 10, Blue} << TextRun{v[line * 3], "Courier New", 10, Black}
         << TextRun{captions[line][1], "Courier New", 10, Blue} << TextRun{v[line * 3 + 1], "Courier New", 10, Black}
         << TextRun{captions[line][2], "Courier New", 10, Blue}
         << TextRun{v[line * 3 + 2] + br, "Courier New", 10, Black};
  }
  runs << TextRun{"Birthdate  :", "Courier New", 10, Blue} << TextRun{v[9] + br, "Courier New", 10, Black};
  runs << TextRun{QString(57, QLatin1Char('_')) + br, "Arial", 14, Black} << TextRun{br, "Arial", 14, Blue};
  return runs;
}

QList<TextRun> details(const QStringList& values) {
  const char* const captions[] = {
      "Date Admitted        :", "Date Discharged      :", "Attending Physician  :", "Admitting Doctor     :",
      "Admitting Diagnosis  :", "Chief Complaints     :", "Final Diagnosis      :"};
  QList<TextRun> runs;
  for (int i = 0; i < 7; ++i)
    runs << TextRun{captions[i], "Courier New", 10, Blue, true} << TextRun{b(5) + values[i] + br, "Arial", 8, Black};
  runs << TextRun{br, "Arial", 14, Blue, true};
  return runs;
}

QList<TextRun> reading(const QString& exam, const QString& interpretation) {
  return {{b(10) + exam + br, "Arial", 8, Blue}, {interpretation + br, "Arial", 8, Black}, {br, "Arial", 8, Black}};
}

TextRun sectionTitle(const char* title) {
  return {QString::fromLatin1(title) + br, "Arial", 10, Blue, true};
}
const TextRun kSectionEnd{br, "Arial", 14, Blue, true};

class ClinicalSummary : public ClinicalChart {
 protected:
  // "&View" with the list on that row.
  QList<TextRun> summarise(frmFinal& chart, int r) {
    list(chart).setCurrentCell(r, 1);
    clickButton(chart, "cmdClinical_0");
    return documentRuns(*ResultPages::of(chart).rtbClinical);
  }
};

TEST(PadRightText, TrimsThenPadsOnlyWhatIsShorter) {
  const struct {
    QString text;
    int width;
    QString padded;
  } cases[] = {
      {"  Ann ", 15, "Ann" + b(12)},
      {"", 5, b(5)},
      {"   ", 3, b(3)},
      {"1234567890123456", 15, "1234567890123456"},    // longer: as it was
      {" 123456789012345 ", 15, " 123456789012345 "},  // trimmed exactly as wide: untrimmed
      {"Qty", 3, "Qty"},                               // exactly as wide
      {" 12/10/2026", 14, "12/10/2026" + b(4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(PadRightText(c.text, c.width), c.padded);
  }
}

// The whole summary of the senior citizen's earlier admission, opened from
// her current chart: her identification as that admission has it, its
// dates from the list, the medicines with their dosages and each radiology
// section with its own readings, the one waiting for the radiologist left out.
TEST_F(ClinicalSummary, AnAdmissionInEveryRun) {
  frmFinal& chart = openHistory();
  ASSERT_EQ(list(chart).TextMatrix(2, 1), kEarlierConfinement);

  QList<TextRun> expected = heading();
  expected << identification({" GONZALES" + b(7), " 76 yrs" + b(4), " 2606018", " LOURDES" + b(8), " Female" + b(4),
                              " 26-0120", " PADILLA" + b(8), " WIDOWED" + b(3), " MW-401", " 03/02/1950"});
  expected << details({"06/03/2026", "06/09/2026", "NAVARRO, PAOLO DIAZ", "LIM, GRACE TAN", "HYPERTENSIVE URGENCY",
                       "SEVERE HEADACHE AND DIZZINESS", "HYPERTENSIVE URGENCY, IMPROVED"});
  expected << sectionTitle("Medications :")
           << TextRun{b(7) + "Rx Date" + b(7) + b(3) + "Brand Name" + b(35) + b(5) + "Dosage" + b(19) + b(5) + "Qty" +
                          b(2),
                      "Courier New", 8, Black}
           << TextRun{br, "Arial", 10, Blue, true}
           << TextRun{"06/03/2026" + b(4) + b(3) + "AMLODIPINE 10MG TABLET" + b(23) + b(5) + "10 mg once a day" + b(9) +
                          b(5) + "7" + b(4) + b(2) + br,
                      "Courier New", 8, Black}
           << TextRun{"06/03/2026" + b(4) + b(3) + "LOSARTAN 50MG TABLET" + b(25) + b(5) + "50 mg once a day" + b(9) +
                          b(5) + "7" + b(4) + b(2) + br,
                      "Courier New", 8, Black}
           << kSectionEnd;
  expected << sectionTitle("Xray Examinations :")
           << reading("CHEST PA 06/03/2026 10:00 AM", "Mild cardiomegaly. No pulmonary congestion.") << kSectionEnd;
  expected << sectionTitle("Ultrasound Examinations :")
           << reading("KIDNEYS, URETERS AND BLADDER 06/04/2026 09:00 AM",
                      "Normal-sized kidneys. No stones, no hydronephrosis.")
           << kSectionEnd;
  expected << sectionTitle("CT-Scan Examinations :")
           << reading("CT SCAN, HEAD (PLAIN) 06/03/2026 01:00 PM",
                      "No intracranial hemorrhage. Small old lacunar infarct, left basal ganglia.");

  EXPECT_EQ(summarise(chart, 2), joined(expected));
  EXPECT_EQ(child<QProgressBar>(chart, "ProgressBarMeter")->value(), 100);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The CT section asks for the CT readings: a confinement with an ultrasound
// and no CT scan ends after its ultrasound.
TEST_F(ClinicalSummary, TheCTSectionReadsOnlyCTScans) {
  conn().execute("DELETE FROM RADIOLOGY..tbCTResult WHERE IdNum = ?", {kClinicalHistoryPatient});
  frmFinal& chart = openHistory();
  summarise(chart, 1);
  const QString shown = ResultPages::of(chart).rtbClinical->toPlainText();
  EXPECT_TRUE(shown.contains("WHOLE ABDOMEN")) << shown.toStdString();
  EXPECT_FALSE(shown.contains("CT-Scan Examinations")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("Unremarkable liver, gallbladder, pancreas and spleen.\n\n\n"))
      << "the ultrasound section's closing break ends it";
}

// A visit: "ER/OPD" for its room, no admitting doctor or diagnosis, the
// visit's complaint and diagnosis; no medicines gives the two breaks alone,
// and no ultrasound or CT reading adds nothing after the X-ray section.
TEST_F(ClinicalSummary, AnOutPatientVisitInEveryRun) {
  conn().execute(
      "INSERT INTO PATIENT_DATA..tbOutPatientHistory (IdNum, ADMDiagnosis, ChiefComplaint, FinalDiagnosis) VALUES "
      "(?, 'NOT FOR THE VISIT', 'BORN AT HOME, FOR EVALUATION', 'TERM NEWBORN, BORN AT HOME')",
      {kOutPatientVisit});
  frmFinal& chart = openHistory("26-0008", kOutPatientVisit);

  QList<TextRun> expected = heading();
  expected << identification({" CRUZ" + b(11), " 1 day" + b(5), " 2612009B", " BABY BOY" + b(7), " Male" + b(6),
                              " 26-0008", " MATEO" + b(10), " SINGLE" + b(4), " ER/OPD", " 12/11/2026"});
  expected << details(
      {"12/12/2026", "", "SANTOS, MIGUEL CRUZ", "", "", "BORN AT HOME, FOR EVALUATION", "TERM NEWBORN, BORN AT HOME"});
  expected << TextRun{br, "Arial", 10, Blue, true} << kSectionEnd;
  expected << sectionTitle("Xray Examinations :")
           << reading("BABYGRAM 12/12/2026 12:40 AM", "No fractures. Normal bowel gas pattern.") << kSectionEnd
           << kSectionEnd;

  EXPECT_EQ(summarise(chart, 1), joined(expected));
}

// Only an upper-case "B" makes a visit of the confinement: "b" is looked up
// as an admission, which shows the room and the history it has on record.
TEST_F(ClinicalSummary, OnlyAnUpperCaseBIsAVisit) {
  conn().execute(
      "INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmissionDate, RoomID, Doctor1) VALUES "
      "('2612019B', '26-0008', '2026-12-11 23:50:00', 'NB-OBS', 'D003'), "
      "('2612018b', '26-0008', '2026-12-11 23:40:00', 'NB-OBS', 'D003')");
  conn().execute(
      "INSERT INTO PATIENT_DATA..tbOutPatientHistory (IdNum, ADMDiagnosis) VALUES ('2612019B', 'HOME BIRTH'), "
      "('2612018b', 'HOME BIRTH')");
  frmFinal& chart = openHistory("26-0008", kOutPatientVisit);
  const struct {
    int row;
    const char* idNum;
    QString room;
    QString admittingDiagnosis;
  } cases[] = {{2, "2612019B", " ER/OPD", ""}, {3, "2612018b", " NB-OBS", "HOME BIRTH"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idNum);
    ASSERT_EQ(list(chart).TextMatrix(c.row, 1), c.idNum);
    const QList<TextRun> runs = summarise(chart, c.row);
    const auto at = std::find(runs.begin(), runs.end(), TextRun{" Room/Ward Number :", "Courier New", 10, Blue});
    ASSERT_NE(at, runs.end());
    EXPECT_EQ((at + 1)->text, c.room + "\n");
    EXPECT_TRUE(ResultPages::of(chart).rtbClinical->toPlainText().contains(
        "Admitting Diagnosis  :     " + c.admittingDiagnosis + "\n"));
  }
}

// Summarising another confinement looks it up on its own: the chart's
// header and the patient-search component keep the chart's admission and
// visit, and a Refresh afterwards lists the chart's confinements again.
TEST_F(ClinicalSummary, AnotherConfinementLeavesTheChartsAdmission) {
  frmFinal& chart = openHistory();
  const QString header = child<QLineEdit>(chart, "txtPatient")->text();
  summarise(chart, 2);
  EXPECT_TRUE(ResultPages::of(chart).rtbClinical->toPlainText().contains(" 2606018\n"));
  EXPECT_EQ(gPatientSearch->Admission().IDNumber(), kClinicalHistoryPatient);
  EXPECT_EQ(child<QLineEdit>(chart, "txtId")->text(), kClinicalHistoryPatient);
  EXPECT_EQ(child<QLineEdit>(chart, "txtPatient")->text(), header);
  EXPECT_EQ(child<QLineEdit>(chart, "txtRoom")->text(), "MW-401");
  clickButton(chart, "cmdClinicalOption_0");
  EXPECT_EQ(list(chart).Rows(), 3) << "the chart's admission date lists both confinements";
  EXPECT_EQ(list(chart).TextMatrix(1, 1), kClinicalHistoryPatient);

  // A visit summarised from a visit's chart leaves the component's visit.
  conn().execute(
      "INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmissionDate, RoomID) VALUES "
      "('2612019B', '26-0008', '2026-12-11 23:50:00', 'NB-OBS')");
  chart.Unload();
  frmFinal& visit = openHistory("26-0008", kOutPatientVisit);
  summarise(visit, 2);
  EXPECT_TRUE(ResultPages::of(visit).rtbClinical->toPlainText().contains(" 2612019B\n"));
  EXPECT_EQ(gPatientSearch->PatientClass().clsOutPatient.IDNumber(), kOutPatientVisit);
  EXPECT_EQ(gPatientSearch->Admission().IDNumber(), kOutPatientVisit);
}

// Empty members are empty text: a patient, an admission, a medicine and a
// reading with nothing but their keys still give the whole summary; a
// medicine without a date is left out.
TEST_F(ClinicalSummary, EmptyMembersAreEmptyText) {
  conn().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum) VALUES ('26-0999')");
  conn().execute(
      "INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate) VALUES "
      "('2612999', '26-0999', '2026-12-10 08:00:00')");
  conn().execute(
      "INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum, RevenueID, ItemID, Description, Quantity, TransDate) "
      "VALUES ('2612999', 'C9901', 'PH', 'M0001', NULL, NULL, '2026-12-10 09:00:00'), "
      "('2612999', 'C9902', 'PH', 'M0002', 'UNDATED', 1, NULL)");
  conn().execute(
      "INSERT INTO RADIOLOGY..tbCTResult (RequestNum, IdNum, HospNum, ExamName, TransDate, ResultDate) VALUES "
      "('C-9999', '2612999', '26-0999', NULL, NULL, '2026-12-10 12:00:00')");
  frmFinal& chart = openHistory("26-0999", "2612999");

  const QList<TextRun> runs = summarise(chart, 1);
  const QString text = ResultPages::of(chart).rtbClinical->toPlainText();
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_TRUE(text.contains("Lastname   : " + b(15) + " Age         : " + b(10) + " Admission Number : 2612999\n"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("Sex         : Female"));
  EXPECT_TRUE(text.contains("Birthdate  : \n"));
  EXPECT_TRUE(text.contains("\n12/10/2026" + b(4) + b(3) + b(45) + b(5) + b(25) + b(5) + b(5) + b(2) + "\n"))
      << "the medicine without name, dosage or quantity";
  EXPECT_FALSE(text.contains("UNDATED"));
  EXPECT_TRUE(text.endsWith("CT-Scan Examinations :\n" + b(10) + " \n\n\n")) << text.toStdString();
  EXPECT_EQ(runs.last(), (TextRun{"\n\n", "Arial", 8, Black})) << "the reading's empty interpretation and its break";
}

// The heading centres the hospital's name and address in about 80
// characters; a line longer than 81 characters starts at the margin.
TEST_F(ClinicalSummary, HeadingCentresNameAndAddress) {
  frmFinal& chart = openHistory();
  const struct {
    int length;
    int blanks;
  } cases[] = {{20, 30}, {21, 30}, {22, 29}, {23, 28}, {0, 40}, {80, 0}, {81, 0}, {82, 0}, {120, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    gCompany = "  " + QString(c.length, QLatin1Char('N')) + " ";
    gAddress1 = QString(c.length, QLatin1Char('A'));
    const QList<TextRun> runs = summarise(chart, 1);
    ASSERT_GE(runs.size(), 2);
    EXPECT_EQ(runs[1], (TextRun{b(c.blanks) + QString(c.length, QLatin1Char('N')) + "\n" + b(c.blanks) +
                                    QString(c.length, QLatin1Char('A')) + "\n",
                                "Courier New", 10, Black}));
  }
}

}  // namespace
