/*
 * Builds and runs the chart's nursing profile tab, which has two pages of check boxes and text
 * boxes. Four of the chart's own admitting line edits are placed on the first page, and Edit,
 * Save, Refresh and summary buttons sit beside the pages. Load_Profile clears every box, then
 * fills it from the master allergies, the nurse profile and, for an in-patient, the admission
 * history. It does this under the loading_ flag, so its own writes don't count as edits. Edit
 * unlocks the texts and enables Save. Save confirms through the user-validation prompt, writes
 * everything in one transaction, locks the texts and reloads the chart.
 */
#include "chart/ProfilePage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

#include "chart/ChartHooks.h"
#include "chart/frmFinal.h"
#include "chart/modProfile.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/Form.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// The allergy boxes' captions and the codes stored for them (F food,
// M medicine, O other).
struct Allergy {
  const char* caption;
  const char* code;
};
// The position in this array is the box index: chkAllergy[i] shows element i's caption and saves
// element i's code, and a load matches stored codes against every element.
constexpr Allergy kAllergies[] = {{"Fish (tuna)", "F1"},    {"Eggs", "F2"},       {"Shrimps", "F3"},
                                  {"Crabs", "F4"},          {"Chicken", "F5"},    {"Salted Fish", "F6"},
                                  {"Anchovy Sauce", "F7"},  {"Penicillin", "M1"}, {"Aspirin", "M2"},
                                  {"Urobison (IVP)", "M3"}, {"Pollens", "O1"},    {"House Dust", "O2"}};
// The history lists store a box's index plus one.
constexpr const char* kPastHistory[] = {
    "Measles",   "Whooping Cough",  "Mumps",         "Chicken Pox", "Tonsilitis", "Scarlet Fever",
    "Diptheria", "Rheumatic Fever", "Typhoid Fever", "Malaria",     "Pleurisy",   "Asthma",
    "Influenza", "Arthritis",       "Amoebiasis",    "HIV",         "Gonorrhea",  "Syphilis"};
// makeBoxes indexes these arrays by box position, so each must have an element for every box of
// its list; this one serves the eight chkFH boxes.
constexpr const char* kFamilyHistory[] = {"Cancer",   "Tuberculosis", "Kidney Disease", "Heart Disease",
                                          "Diabetes", "Henophilia",   "Arthritis",      "Nervous"};
// Three captions for the three chkPSH boxes, which also have exactly three slots and so get no
// tick limit.
constexpr const char* kPersonalSocial[] = {"Smoking", "Alcohol Intake", "Use/Abuse of Prohibited Drugs"};

// Slots in the database for each list; the tick limits keep within them.
constexpr int kAllergySlots = 5;
// Shared by the past and family history lists, both saved through tickedItems<4>; the allergy
// limit matches the size of the allergy code slots.
constexpr int kHistorySlots = 4;

// The question asked before every save; the CR LF puts it on a line of its own under the first
// sentence.
QString profileQuestion() {
  return QStringLiteral("Unable to continue this transaction! ") + QStringLiteral("\r\n") +
         QStringLiteral("Are you sure you want to update the Patient Profile?");
}

// Every text box of the tab is made here, so all of them share Tab-to-next-control and a vertical
// scroll bar that shows even when the box is empty.
QPlainTextEdit* textBox(QWidget* parent, const char* name) {
  auto* box = ui::make<QPlainTextEdit>(parent, QString::fromLatin1(name));
  box->setTabChangesFocus(true);  // Tab goes on to the next control, as everywhere
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return box;
}

// Element i of the array captioned caption(i).
template <size_t N, class Caption>
void makeBoxes(QWidget* parent, std::array<QCheckBox*, N>& boxes, const char* name, Caption caption) {
  // N comes from the array, so the caption source must have at least N entries; each box is made
  // as element i of the named control array.
  for (int i = 0; i < int(N); ++i)
    boxes[i] = ui::makeElement<QCheckBox>(parent, QString::fromLatin1(name), i, QString::fromLatin1(caption(i)));
}

// The boxes in columns of `rows`, top to bottom, then left to right.
template <size_t N>
QGridLayout* inColumns(const std::array<QCheckBox*, N>& boxes, int rows) {
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(0);
  // Example with rows 4: box 5 goes to row 1, column 1; the twelve allergy boxes fill columns 0 to
  // 2, leaving column 3 free for the others text.
  for (int i = 0; i < int(N); ++i) grid->addWidget(boxes[i], i % rows, i / rows);
  return grid;
}

template <size_t N>
int tickedCount(const std::array<QCheckBox*, N>& boxes) {
  int n = 0;
  for (const QCheckBox* box : boxes) n += box->isChecked() ? 1 : 0;
  return n;
}

// A click that ticks one box too many is refused: the message, and the box
// unticked again.
template <size_t N>
void keepWithin(std::array<QCheckBox*, N>& boxes, int index, int limit, const char* message) {
  // The click has already ticked the box, so the count includes it. With limit 5, a sixth tick
  // counts 6 and is undone; an untick can never go over.
  if (tickedCount(boxes) <= limit) return;
  ui::MessageBox::information(QString::fromLatin1(message));
  // setChecked does not emit clicked, so unticking here does not run this handler again.
  boxes[index]->setChecked(false);
}

// The item numbers of the ticked boxes, in index order, in the slots; the
// slots left over are empty texts.
template <size_t Slots, size_t N>
std::array<QString, Slots> tickedItems(const std::array<QCheckBox*, N>& boxes) {
  std::array<QString, Slots> items;
  size_t next = 0;
  // The loop stops once the slots are full, so extra ticks are dropped. Example with 4 slots and
  // boxes 2, 5 and 9 ticked: "3", "6", "10", "".
  for (int i = 0; i < int(N) && next < Slots; ++i)
    if (boxes[i]->isChecked()) items[next++] = QString::number(i + 1);
  return items;
}

// Ticks the box of each stored item number; a number that names no box
// ticks nothing.
template <size_t N, size_t Slots>
void tickItems(std::array<QCheckBox*, N>& boxes, const std::array<QString, Slots>& items) {
  for (const QString& item : items) {
    bool ok = false;
    const int number = item.trimmed().toInt(&ok);
    // The number's text must equal the trimmed item. " 3" ticks boxes[2], but "03", "3a", 0 and
    // numbers over N tick nothing, and empty slots fail toInt.
    if (ok && number >= 1 && number <= int(N) && QString::number(number) == item.trimmed())
      boxes[number - 1]->setChecked(true);
  }
}

// The group box takes over the layout and its widgets and is parented to the page.
QGroupBox* frame(QWidget* parent, const QString& title, QLayout* content) {
  auto* box = new QGroupBox(title, parent);
  box->setLayout(content);
  return box;
}

}  // namespace

// Both pages are built before the buttons and connections, because the pages create the boxes that
// the loops below connect.
ProfilePage::ProfilePage(frmFinal& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
  tabPatientProfile = ui::make<QTabWidget>(this, QStringLiteral("tabPatientProfile"));
  tabPatientProfile->addTab(BuildAdmittingPage(), QStringLiteral("Admitting Information"));
  tabPatientProfile->addTab(BuildExaminationPage(), QStringLiteral("Physical Examination"));

  cmdUpdate = ui::make<QPushButton>(this, QStringLiteral("cmdUpdate"), QStringLiteral("&Edit"));
  cmdSaveprofile = ui::make<QPushButton>(this, QStringLiteral("cmdSaveprofile"), QStringLiteral("&Save"));
  // Save starts disabled; only cmdUpdate_Click enables it.
  cmdSaveprofile->setEnabled(false);
  cmdProfileRefresh = ui::make<QPushButton>(this, QStringLiteral("cmdProfileRefresh"), QStringLiteral("Refresh"));
  cmdViewSummary =
      ui::make<QPushButton>(this, QStringLiteral("cmdViewSummary"), QStringLiteral("View Clinical Summary"));
  // The clinical summary is printed by the results, when they are part of
  // the program.
  cmdViewSummary->setEnabled(bool(chartHooks().cmdViewSummary_Click));

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {cmdUpdate, cmdSaveprofile, cmdProfileRefresh}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(cmdViewSummary);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(tabPatientProfile, 1);
  layout->addLayout(buttons);

  ui::connectGuarded(cmdUpdate, &QPushButton::clicked, this, &ProfilePage::cmdUpdate_Click);
  ui::connectGuarded(cmdSaveprofile, &QPushButton::clicked, this, &ProfilePage::cmdSaveprofile_Click);
  ui::connectGuarded(cmdProfileRefresh, &QPushButton::clicked, this, &ProfilePage::cmdProfileRefresh_Click);
  ui::connectGuarded(cmdViewSummary, &QPushButton::clicked, this, &ProfilePage::cmdViewSummary_Click);
  // Each box's index is captured so that its handler knows which box to untick. chkPSH has no
  // limit handler, because its three boxes fit its three slots.
  for (int i = 0; i < int(chkAllergy.size()); ++i)
    ui::connectGuarded(chkAllergy[i], &QCheckBox::clicked, this, [this, i] { chkAllergy_Click(i); });
  for (int i = 0; i < int(chkFH.size()); ++i)
    ui::connectGuarded(chkFH[i], &QCheckBox::clicked, this, [this, i] { chkFH_Click(i); });
  for (int i = 0; i < int(chkPH.size()); ++i)
    ui::connectGuarded(chkPH[i], &QCheckBox::clicked, this, [this, i] { chkPH_Click(i); });
  // Enter in "Lymp Nodes" moves on, as Tab does.
  ui::enterMovesOn(txtLympNodes);

  // What the nurse changes, and not a load, makes the profile one to keep.
  const auto changed = [this] {
    // Every edit signal below runs this. Load_Profile sets loading_ first, so the textChanged
    // signals from its own setPlainText calls leave changed_ false.
    if (!loading_) changed_ = true;
  };
  std::vector<QPlainTextEdit*> texts{txtAllergyOthers, txtFMOthers, txtBriefHistory};
  for (QPlainTextEdit* box : ExaminationBoxes()) texts.push_back(box);
  for (QPlainTextEdit* box : texts) connect(box, &QPlainTextEdit::textChanged, this, changed);
  // The chart's diagnosis and complaint boxes count too. textEdited fires only on typing, not on
  // setText, so chart reloads don't mark the profile as changed.
  for (QLineEdit* box : {chart_.txtADMDiagnosis, chart_.txtChiefComplaints})
    connect(box, &QLineEdit::textEdited, this, changed);
  // ticks runs only inside the constructor while the local `changed` is alive; connect keeps its
  // own copy of the lambda.
  const auto ticks = [this, &changed](auto& boxes) {
    for (QCheckBox* box : boxes) connect(box, &QCheckBox::clicked, this, changed);
  };
  ticks(chkAllergy);
  ticks(chkFH);
  ticks(chkPSH);
  ticks(chkPH);
}

// Tab goes through the page as it reads, then to the buttons. The order
// joins the chart's own admitting boxes, so it is set once the page is in
// the chart's window.
bool ProfilePage::event(QEvent* e) {
  // ParentChange can arrive more than once. The order is set only once the top window is the
  // chart, because setTabOrder needs both widgets in the same window and the chart's admitting
  // boxes are there.
  if (e->type() == QEvent::ParentChange && window() == &chart_) SetTabOrder();
  return QWidget::event(e);
}

void ProfilePage::SetTabOrder() {
  // Starting from the tab bar: Qt puts what follows a whole tab control
  // after the last control of its pages.
  std::vector<QWidget*> order{tabPatientProfile->tabBar(), chart_.txtMannerOfAdmission, chart_.txtADMDiagnosis,
                              chart_.txtChiefComplaints, chart_.txtImpression};
  order.insert(order.end(), chkAllergy.begin(), chkAllergy.end());
  order.push_back(txtAllergyOthers);
  order.insert(order.end(), chkFH.begin(), chkFH.end());
  order.push_back(txtFMOthers);
  order.insert(order.end(), chkPSH.begin(), chkPSH.end());
  order.insert(order.end(), chkPH.begin(), chkPH.end());
  order.push_back(txtBriefHistory);
  for (QPlainTextEdit* box : ExaminationBoxes()) order.push_back(box);
  order.insert(order.end(), {cmdUpdate, cmdSaveprofile, cmdProfileRefresh, cmdViewSummary});
  // Chained in pairs, so each widget's successor is the next one in the vector, ending at the
  // summary button.
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// The chart's admitting information over the allergies and the histories,
// the brief history under them.
QWidget* ProfilePage::BuildAdmittingPage() {
  auto* page = new QWidget;
  // These line edits belong to the chart; they move into this page when their layout is installed
  // on its group box.
  const std::pair<const char*, QLineEdit*> admitting[] = {{"Manner of Admission:", chart_.txtMannerOfAdmission},
                                                          {"Admitting Diagnosis:", chart_.txtADMDiagnosis},
                                                          {"Chief Complaints:", chart_.txtChiefComplaints},
                                                          {"Impression:", chart_.txtImpression}};
  auto* admission = new QGridLayout;
  for (int i = 0; i < int(std::size(admitting)); ++i) {
    auto* label = new QLabel(QString::fromLatin1(admitting[i].first));
    label->setBuddy(admitting[i].second);
    // Two label-and-box pairs per row. For i = 3 the label goes to row 1, column 2 and the box to
    // column 3; columns 1 and 3 are the ones stretched.
    admission->addWidget(label, i / 2, (i % 2) * 2);
    admission->addWidget(admitting[i].second, i / 2, (i % 2) * 2 + 1);
  }
  admission->setColumnStretch(1, 1);
  admission->setColumnStretch(3, 1);

  makeBoxes(page, chkAllergy, "chkAllergy", [](int i) { return kAllergies[i].caption; });
  makeBoxes(page, chkFH, "chkFH", [](int i) { return kFamilyHistory[i]; });
  makeBoxes(page, chkPSH, "chkPSH", [](int i) { return kPersonalSocial[i]; });
  makeBoxes(page, chkPH, "chkPH", [](int i) { return kPastHistory[i]; });
  txtAllergyOthers = textBox(page, "txtAllergyOthers");
  txtFMOthers = textBox(page, "txtFMOthers");
  txtBriefHistory = textBox(page, "txtBriefHistory");
  // Only the brief history starts read-only here; Edit unlocks it along with the others.
  txtBriefHistory->setReadOnly(true);

  auto* allergies = inColumns(chkAllergy, 4);
  // Spans rows 0 to 3 of column 3, beside the three columns of four allergy boxes.
  allergies->addWidget(txtAllergyOthers, 0, 3, 4, 1);
  allergies->setColumnStretch(3, 1);
  auto* family = inColumns(chkFH, 4);
  // The eight family boxes fill columns 0 and 1, so the others text takes column 2.
  family->addWidget(txtFMOthers, 0, 2, 4, 1);
  family->setColumnStretch(2, 1);
  auto* personal = inColumns(chkPSH, 4);
  // The three boxes fill rows 0 to 2; the stretch on the empty row 3 keeps them at the top.
  personal->setRowStretch(3, 1);
  // The eighteen past-history boxes in three rows make six columns.
  auto* past = inColumns(chkPH, 3);

  auto* brief = new QHBoxLayout;
  auto* briefLabel = new QLabel(QStringLiteral("Brief History:"));
  briefLabel->setBuddy(txtBriefHistory);
  brief->addWidget(briefLabel, 0, Qt::AlignTop);
  brief->addWidget(txtBriefHistory, 1);

  auto* grid = new QGridLayout(page);
  grid->addWidget(frame(page, QString(), admission), 0, 0, 1, 3);
  grid->addWidget(frame(page, QStringLiteral("Allergies:"), allergies), 1, 0);
  grid->addWidget(frame(page, QStringLiteral("Family History:"), family), 1, 1);
  // The doubled ampersand shows a literal "&" instead of marking a mnemonic.
  grid->addWidget(frame(page, QStringLiteral("Personal && Social History"), personal), 1, 2);
  grid->addWidget(frame(page, QStringLiteral("Past History:"), past), 2, 0, 1, 2);
  grid->addWidget(frame(page, QString(), brief), 2, 2);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(2, 2);
  return page;
}

// Nine regions in three columns, the other data under them.
QWidget* ProfilePage::BuildExaminationPage() {
  auto* page = new QWidget;
  txtSkin = textBox(page, "txtSkin");
  txtHeadNeck = textBox(page, "txtHeadNeck");
  txtThorax = textBox(page, "txtThorax");
  txtAbdomen = textBox(page, "txtAbdomen");
  txtExtremeties = textBox(page, "txtExtremeties");
  txtLympNodes = textBox(page, "txtLympNodes");
  txtGenitalia = textBox(page, "txtGenitalia");
  txtRectal = textBox(page, "txtRectal");
  txtNeurological = textBox(page, "txtNeurological");
  txtOtherPE = textBox(page, "txtOtherPE");
  const char* const captions[] = {
      "Skin",       "Head/ Neck", "Thorax", "Abdo- men",  "Extre- meties",
      "Lymp Nodes", "Genitalia",  "Rectal", "Neuro Exam", "Other Physical Examination Data"};
  // The first nine are the regions laid out in the loop; index 9 is txtOtherPE, placed under them.
  const std::array<QPlainTextEdit*, 10> boxes = ExaminationBoxes();
  auto* grid = new QGridLayout(page);
  constexpr int kRegionRows = 3;
  for (int i = 0; i < 9; ++i) {
    // The captions break where they were written to, as narrow labels do.
    auto* label = new QLabel(QString::fromLatin1(captions[i]), page);
    label->setWordWrap(true);
    label->setBuddy(boxes[i]);
    // Every label is as wide as the word "Genitalia" plus 4 pixels, so longer captions wrap at
    // their spaces, for example "Abdo- men".
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Genitalia")) + 4);
    // The regions run down each column of three. Example i = 4: row 1, with the label in column 2
    // and the box in column 3.
    grid->addWidget(label, i % kRegionRows, (i / kRegionRows) * 2, Qt::AlignTop);
    grid->addWidget(boxes[i], i % kRegionRows, (i / kRegionRows) * 2 + 1);
  }
  auto* otherLabel = new QLabel(QString::fromLatin1(captions[9]), page);
  otherLabel->setBuddy(txtOtherPE);
  // Under the three region rows, spanning all six columns (three label and box pairs).
  grid->addWidget(otherLabel, kRegionRows, 0, 1, 6);
  grid->addWidget(txtOtherPE, kRegionRows + 1, 0, 1, 6);
  for (int c : {1, 3, 5}) grid->setColumnStretch(c, 1);
  return page;
}

std::array<QPlainTextEdit*, 10> ProfilePage::ExaminationBoxes() const {
  // Order matters: Load_Profile fills indexes 0 to 8 from the profile's nine regions in this
  // order, and the examination page lays boxes out by it.
  return {txtSkin,      txtHeadNeck,  txtThorax, txtAbdomen,      txtExtremeties,
          txtLympNodes, txtGenitalia, txtRectal, txtNeurological, txtOtherPE};
}

bool ProfilePage::IsOutPatient() const {
  // Trims and upper-cases first, so an id such as "1234b " counts as out-patient; any other last
  // character means in-patient.
  return chart_.txtId->text().trimmed().toUpper().endsWith(QLatin1Char('B'));
}

// ---- loading ---------------------------------------------------------------

void ProfilePage::Load_KeepingEdits() {
  // Skips the reload while edits made since the last load or save are pending.
  if (!changed_) Load_Profile();
}

void ProfilePage::Load_Profile() {
  // loading_ is restored on every exit from this method, including an exception from a lookup.
  QScopedValueRollback loading(loading_, true);
  // Cleared before the boxes are reset, so a reload drops any pending edits.
  changed_ = false;
  tabPatientProfile->setCurrentIndex(kAdmittingInformation);
  for (QCheckBox* box : chkAllergy) box->setChecked(false);
  for (QCheckBox* box : chkFH) box->setChecked(false);
  for (QCheckBox* box : chkPSH) box->setChecked(false);
  for (QCheckBox* box : chkPH) box->setChecked(false);
  txtBriefHistory->clear();
  for (QPlainTextEdit* box : ExaminationBoxes()) box->clear();
  txtAllergyOthers->clear();
  txtFMOthers->clear();

  const QString hospNum = chart_.txtPno->text();
  const QString idNum = chart_.txtId->text();
  // Allergies are looked up by hospital number alone. Codes are compared trimmed, a code matching
  // no element ticks nothing, and a missing record leaves every box unticked.
  if (const auto allergies = GetMasterAllergies(hospNum)) {
    for (const QString& code : allergies->codes)
      for (int i = 0; i < int(std::size(kAllergies)); ++i)
        if (code.trimmed() == QLatin1String(kAllergies[i].code)) chkAllergy[i]->setChecked(true);
    txtAllergyOthers->setPlainText(allergies->others);
  }
  std::optional<NurseProfile> profile = GetNurseProfile(hospNum, idNum);
  if (profile) {
    txtBriefHistory->setPlainText(profile->briefHistory);
    const QString regions[] = {profile->skin,      profile->headNeck,    profile->thorax,
                               profile->abdomen,   profile->extremeties, profile->lympNodes,
                               profile->genitalia, profile->rectal,      profile->neurological};
    const std::array<QPlainTextEdit*, 10> boxes = ExaminationBoxes();
    // regions has nine entries, so txtOtherPE (index 9) is filled separately from the profile.
    for (int i = 0; i < int(std::size(regions)); ++i) boxes[i]->setPlainText(regions[i]);
    txtOtherPE->setPlainText(profile->otherPE);
    txtFMOthers->setPlainText(profile->familyOthers);
  }
  // An in-patient's brief history and physical examination are the
  // admission history's, which the admitting office shares.
  if (!IsOutPatient()) {
    // For an in-patient, an existing history overrides the profile's brief history and other
    // examination data just loaded.
    if (const auto history = GetHistoryTexts(idNum)) {
      txtBriefHistory->setPlainText(history->briefHistory);
      txtOtherPE->setPlainText(history->physicalExamination);
    }
  }
  // Ticking through setChecked emits no clicked, so neither the tick limits nor the changed flag
  // react to the load.
  if (profile) {
    tickItems(chkPH, profile->pastHistory);
    tickItems(chkFH, profile->familyHistory);
    tickItems(chkPSH, profile->personalSocial);
  }
}

void ProfilePage::cmdProfileRefresh_Click() {
  Load_Profile();
}

// ---- tick limits -------------------------------------------------------------

void ProfilePage::chkAllergy_Click(int index) {
  // Allows at most kAllergySlots ticks; the message names the number as text, so it must change
  // with the constant.
  keepWithin(chkAllergy, index, kAllergySlots, "You may only choose five(5) allergies.");
}

void ProfilePage::chkFH_Click(int index) {
  keepWithin(chkFH, index, kHistorySlots, "You may only choose four(4) items.");
}

void ProfilePage::chkPH_Click(int index) {
  keepWithin(chkPH, index, kHistorySlots, "You may only choose four(4) items.");
}

// ---- edit and save -------------------------------------------------------------

void ProfilePage::cmdUpdate_Click() {
  // Every text the nurse edits becomes editable; Save is enabled last.
  txtBriefHistory->setReadOnly(false);
  for (QPlainTextEdit* box : ExaminationBoxes()) box->setReadOnly(false);
  txtAllergyOthers->setReadOnly(false);
  txtFMOthers->setReadOnly(false);
  // An out-patient visit has no admission history to correct; at VOTRA the
  // admitting office alone corrects it.
  const bool historyLocked = IsOutPatient() || gClientName == QLatin1String(codes::site::kVOTRA);
  // For an out-patient, or when gClientName names the one site code checked, the two chart boxes
  // stay read-only; otherwise Edit unlocks them.
  chart_.txtADMDiagnosis->setReadOnly(historyLocked);
  chart_.txtChiefComplaints->setReadOnly(historyLocked);
  cmdSaveprofile->setEnabled(true);
}

// Called with true after a successful save; Edit unlocks the texts itself, without this method.
void ProfilePage::LockTexts(bool locked) {
  txtBriefHistory->setReadOnly(locked);
  for (QPlainTextEdit* box : ExaminationBoxes()) box->setReadOnly(locked);
  chart_.txtADMDiagnosis->setReadOnly(locked);
  chart_.txtChiefComplaints->setReadOnly(locked);
  txtAllergyOthers->setReadOnly(locked);
  txtFMOthers->setReadOnly(locked);
}

MasterAllergies ProfilePage::TickedAllergies() const {
  MasterAllergies allergies;
  allergies.hospNum = chart_.txtPno->text();
  size_t next = 0;
  // Fills at most allergies.codes.size() slots in box order; slots left over keep their default
  // value.
  for (int i = 0; i < int(chkAllergy.size()) && next < allergies.codes.size(); ++i)
    if (chkAllergy[i]->isChecked()) allergies.codes[next++] = QString::fromLatin1(kAllergies[i].code);
  allergies.others = txtAllergyOthers->toPlainText();
  return allergies;
}

// The profile as shown: texts as typed, untrimmed.
NurseProfile ProfilePage::ShownProfile() const {
  NurseProfile p;
  p.hospNum = chart_.txtPno->text();
  p.idNum = chart_.txtId->text();
  p.briefHistory = txtBriefHistory->toPlainText();
  p.skin = txtSkin->toPlainText();
  p.headNeck = txtHeadNeck->toPlainText();
  p.thorax = txtThorax->toPlainText();
  p.abdomen = txtAbdomen->toPlainText();
  p.extremeties = txtExtremeties->toPlainText();
  p.lympNodes = txtLympNodes->toPlainText();
  p.genitalia = txtGenitalia->toPlainText();
  p.rectal = txtRectal->toPlainText();
  p.neurological = txtNeurological->toPlainText();
  // The slot counts are 4, 3 and 4; tickedItems drops ticks beyond them, and the tick limits stop
  // most of those beforehand.
  p.pastHistory = tickedItems<4>(chkPH);
  p.personalSocial = tickedItems<3>(chkPSH);
  p.familyHistory = tickedItems<4>(chkFH);
  p.familyOthers = txtFMOthers->toPlainText();
  p.otherPE = txtOtherPE->toPlainText();
  return p;
}

// The nurse is told of the save only once it is committed; whatever fails
// before leaves nothing stored and says so in the tab's own words.
void ProfilePage::cmdSaveprofile_Click() {
  // Both are read from the screen before the confirmation prompt runs.
  const MasterAllergies allergies = TickedAllergies();
  NurseProfile profile = ShownProfile();
  try {
    // A refused confirmation returns quietly, with nothing written and Save still enabled.
    if (!frmTransaction_UserValidation::askUntilAccepted(profileQuestion(), ui::Icon::Information)) return;
    // Refreshes gServerTime, which gives the transaction stamp below.
    GetServerDateTime();
    profile.transDate = FormatVb(gServerTime, u"mm/dd/yyyy hh:mm:ss AM/PM");
    profile.userId = gValidatedUserID;
    // Any exception from the writes goes to the catch below, so the success steps after the try
    // never run.
    StoreProfile(allergies, profile);
  } catch (const std::exception& e) {
    // A box of the program's own title: the tab gives it none.
    ui::showErrorBox(QStringLiteral("Error While Saving Patient Profile  ") + ui::errorMessage(e), &e,
                     QGuiApplication::applicationDisplayName(), ui::Icon::None);
    return;
  }
  // Reached only after the commit: changed_ is cleared and the texts are locked, then the chart
  // reloads the patient.
  changed_ = false;
  ui::MessageBox::information(QStringLiteral("Patient Profile Successfully Updated."));
  LockTexts(true);
  chart_.Load_Patient();
}

void ProfilePage::StoreProfile(const MasterAllergies& allergies, const NurseProfile& profile) {
  // All the writes share this transaction; commit is its last step.
  db::Transaction tx(sqlConnection());
  SaveMasterAllergies(allergies);
  // The profile is saved as typed, while the admission history below gets trimmed texts.
  SaveNurseProfile(profile);
  // Once the profile is written Save is off: a failure from here on leaves
  // it so, and Edit turns it on again.
  cmdSaveprofile->setEnabled(false);
  // An out-patient visit's history is not the admission history.
  if (!IsOutPatient())
    UpdateProfileHistory({profile.idNum, chart_.txtADMDiagnosis->text().trimmed(),
                          chart_.txtChiefComplaints->text().trimmed(), profile.briefHistory.trimmed(),
                          profile.otherPE.trimmed()});
  tx.commit();
}

void ProfilePage::cmdViewSummary_Click() {
  // Without the hook nothing happens; the button is disabled in that case anyway.
  if (chartHooks().cmdViewSummary_Click) chartHooks().cmdViewSummary_Click(chart_);
}
