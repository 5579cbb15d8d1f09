/*
 * Builds the entry window that the cash and clinical assessments share, and keeps its patient in
 * step with the chart. The constructor lays out the header, the department codes, the entry grid
 * with its hidden floating editor, the message box, the list of entered assessments with Reprint
 * and Revoke, and the command buttons, each connected through a guarded handler. gridRules gathers
 * the loaded settings and two callbacks into the rules from which the twin's grid configuration is
 * built. Form_Load reloads the settings and rebuilds that configuration before formatting the
 * grid. TakeHandOver copies the chart's patient only when its admission matches the header's, then
 * runs the fund test again.
 */
#include "assessments/AssessmentEntryForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "charges/ChargeGlobals.h"
#include "charges/modLookupQueries.h"
#include "chart/frmFinal.h"
#include "core/Globals.h"
#include "core/modSettings.h"
#include "ui/ChosenRow.h"
#include "ui/EntryGrid.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/Twips.h"
#include "ui/WindowRegistry.h"

namespace {

// Designed sizes, in twips.
constexpr int kAssessGridHeight = 1950;
constexpr int kAssessListHeight = 1500;
constexpr int kAssessButtonWidth = 1215;
constexpr int kAssessButtonHeight = 435;

// Gives every button the same designed size and turns auto-default off, so a button is not made
// the default just because it takes focus.
QPushButton* sizedButton(QPushButton* button) {
  button->setFixedSize(ui::twipsToPixels(kAssessButtonWidth), ui::twipsToPixels(kAssessButtonHeight));
  button->setAutoDefault(false);
  return button;
}

// Trimmed and case-blind, so " A123 " equals "a123". An empty first text never matches, so an
// empty header never counts as the same admission as an empty chart id.
bool sameAdmissionText(const QString& a, const QString& b) {
  return !a.trimmed().isEmpty() && a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

AssessmentEntryForm::AssessmentEntryForm(Twin twin, const QString& name, const QString& caption, QWidget* parent)
    : ChargeEntryForm(name, caption, {}, parent), twin_(twin) {
  // The twin decides the list caption, the Ignore caption and which grid configuration is built.
  const bool cash = twin == Twin::Cash;
  setKeyPreview(true);
  // The header is read, not typed: Tab goes from the editor to the buttons.
  SetUpEntryHeader();
  fraDepartments = MakeDepartmentsFrame();

  fraCharges = ui::make<QGroupBox>(this, QStringLiteral("fraCharges"), QString());
  mshflexEntry = ui::make<ui::FlexGrid>(fraCharges, QStringLiteral("mshflexEntry"));
  mshflexEntry->setFixedHeight(ui::twipsToPixels(kAssessGridHeight));
  txtEntry = ui::make<QLineEdit>(fraCharges, QStringLiteral("txtEntry"));
  txtEntry->setFrame(false);
  txtEntry->hide();
  fraCharges->setFlat(true);
  auto* chargesLayout = new QVBoxLayout(fraCharges);
  chargesLayout->setContentsMargins(0, 0, 0, 0);
  chargesLayout->addWidget(mshflexEntry);

  fraMessage = ui::make<QGroupBox>(this, QStringLiteral("fraMessage"), QStringLiteral("Message"));
  lblMessage = ui::make<QLabel>(fraMessage, QStringLiteral("lblMessage"));
  lblMessage->setWordWrap(true);
  // Leaves room for at least two wrapped lines of hint text.
  lblMessage->setMinimumHeight(2 * lblMessage->fontMetrics().lineSpacing());
  (new QVBoxLayout(fraMessage))->addWidget(lblMessage);

  fraList = ui::make<QGroupBox>(
      this, QStringLiteral("fraList"),
      cash ? QStringLiteral("List of Cash Assessment Entered") : QStringLiteral("List of Assessments Entered"));
  MSHFlexList = ui::make<ui::FlexGrid>(fraList, QStringLiteral("MSHFlexList"));
  MSHFlexList->setFixedHeight(ui::twipsToPixels(kAssessListHeight));
  txtMessage = ui::make<QLineEdit>(fraList, QStringLiteral("txtMessage"), QStringLiteral("No Assessment Entered"));
  txtMessage->setReadOnly(true);
  const char* const options[] = {"Reprint", "Revoke"};
  // The loop runs over both cmdOption buttons, so options[i] must list their captions in the same
  // order. Both buttons start disabled.
  for (int i = 0; i < int(cmdOption.size()); ++i) {
    cmdOption[size_t(i)] = sizedButton(
        ui::makeElement<QPushButton>(fraList, QStringLiteral("cmdOption"), i, QString::fromLatin1(options[i])));
    cmdOption[size_t(i)]->setEnabled(false);
    // Each lambda captures its own index, so one handler serves both buttons.
    ui::connectGuarded(cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
  }
  // A line is named by its number and its assessment's.
  listRow_ =
      std::make_unique<ui::ChosenRow>(*MSHFlexList, QList<int>{1, 6}, QList<QWidget*>{cmdOption[0], cmdOption[1]});
  ui::connectGuarded(MSHFlexList, &ui::FlexGrid::Click, this, &AssessmentEntryForm::MSHFlexList_Click);
  ui::connectGuarded(MSHFlexList, &ui::FlexGrid::DblClick, this, &AssessmentEntryForm::MSHFlexList_DblClick);
  // Enter on a line revokes it, as a double-click does.
  ActOnEnter(MSHFlexList, [this] { MSHFlexList_DblClick(); });
  lblNote = ui::make<QLabel>(fraList, QStringLiteral("lblNote"),
                             QStringLiteral("Note  :  To cancel assessment, click on the list of cash assessment "
                                            "entered.Use the Arrow Keys to choose and then press the Enter Key or "
                                            "Double Click the Assessment.."));
  lblNote->setWordWrap(true);
  auto* listSide = new QGridLayout;
  listSide->addWidget(txtMessage, 0, 0, 1, 2);
  listSide->addWidget(cmdOption[0], 1, 0);
  listSide->addWidget(cmdOption[1], 1, 1);
  listSide->setRowStretch(2, 1);
  auto* listLayout = new QGridLayout(fraList);
  listLayout->addWidget(MSHFlexList, 0, 0);
  listLayout->addLayout(listSide, 0, 1);
  listLayout->addWidget(lblNote, 1, 0, 1, 2);
  listLayout->setColumnStretch(0, 1);

  const QString captions[] = {QStringLiteral("&Save"), cash ? QStringLiteral("&Ignore All") : QStringLiteral("&Ignore"),
                              QStringLiteral("E&xit"), QStringLiteral("&Refresh"), QStringLiteral("&Delete")};
  // The caption order must match kSave, kIgnore, kExit, kRefresh and kDelete, because
  // Command1_Click receives that index.
  for (int i = 0; i < int(Command1.size()); ++i) {
    Command1[size_t(i)] = sizedButton(ui::makeElement<QPushButton>(this, QStringLiteral("Command1"), i, captions[i]));
    ui::connectGuarded(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  cmdCDF = sizedButton(ui::make<QPushButton>(this, QStringLiteral("cmdCDF"), QStringLiteral("CDF")));
  cmdCDF->setEnabled(false);
  ui::connectGuarded(cmdCDF, &QPushButton::clicked, this, &ChargeEntryForm::OpenFund);

  auto* top = new QHBoxLayout;
  top->addWidget(patientHeader, 1);
  top->addWidget(fraDepartments);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdCDF);
  for (QPushButton* b : Command1) buttons->addWidget(b);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(fraMessage, 1);
  bottom->addLayout(buttons);
  auto* body = new QVBoxLayout;
  body->addLayout(top);
  body->addWidget(fraCharges);
  body->addWidget(fraList);
  body->addLayout(bottom);
  // The body goes in front of whatever the base class already put in its layout. The cast assumes
  // that layout is a box layout.
  static_cast<QBoxLayout*>(layout())->insertLayout(0, body);

  const AssessmentGridRules rules = gridRules();
  // This grid starts with the rules as they stand at construction. Form_Load replaces its
  // configuration once the settings have been loaded again.
  entry = new ui::EntryGrid(*mshflexEntry, *txtEntry, *lblMessage,
                            cash ? CashAssessmentGridConfig(rules) : ClinicalAssessmentGridConfig(rules));
  entry->setEnterHandler([this](int col, const QString& text) { EnterByColumn(col, text); });
  // The door writes the header box by box; once it has written the
  // admission, the chart's patient is the one handed over.
  connect(txtId, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { TakeHandOver(); }); });
}

// isShowAmount, isAllowEditAmount and maxItems are read from the globals here, so a configuration
// built earlier keeps the old values.
AssessmentGridRules AssessmentEntryForm::gridRules() {
  AssessmentGridRules rules;
  rules.isShowAmount = gIsShowAmount;
  rules.isAllowEditAmount = gisAllowEditAmount;
  rules.maxItems = gAssessmentMaxItems;
  // The grid asks on every cell entry, which stays silent: a failed test
  // is logged and counts as no doctors' fee.
  rules.isRevenueDRCRP = [](const QString& dept) {
    try {
      // Any row returned for the department marks it as a doctors' fee department.
      return !GetRevenueDRCRPRow(dept).empty();
    } catch (const std::exception& e) {
      ui::logErrorLine(e);
      return false;
    }
  };
  // The callback captures this, so the rules are usable only while this window exists.
  rules.departmentCodes = [this] { return DepartmentCodes(); };
  return rules;
}

// In its order. The window loads before a door hands it its header: the
// patient's values come with the hand-over (TakeHandOver).
void AssessmentEntryForm::Form_Load() {
  // Clears the flag that says a slip number was taken, before this window's first save.
  gSlipNumberTaken = false;
  txtEntry->clear();
  LoadSettings();
  const AssessmentGridRules rules = gridRules();
  // Rebuilt after LoadSettings so that changed settings, such as showing amounts or the item
  // limit, reach the grid before FormatEntryGrid lays it out.
  entry->config() = twin_ == Twin::Cash ? CashAssessmentGridConfig(rules) : ClinicalAssessmentGridConfig(rules);
  FollowRowDeletions();
  entry->FormatEntryGrid();
  // The headings are shown whole; the working columns stay out of sight.
  mshflexEntry->fitColumns(AssessmentEntry::RowNo, AssessmentEntry::Amount);
  // The cash twin's list starts disabled on load.
  if (twin_ == Twin::Cash) MSHFlexList->setEnabled(false);
  cmdCDF->setEnabled(false);
  FundTest();
}

void AssessmentEntryForm::Form_Activate() {
  // The hand-over runs first, so the copies are current when the list of assessments is refilled.
  TakeHandOver();
  LoadAssessmentStatus();
  if (txtEntry->isVisible()) txtEntry->setFocus();
}

void AssessmentEntryForm::Form_Unload(bool&) {
  // Clears the value set by setEnteredFor when the window unloads.
  setEnteredFor(QString());
}

void AssessmentEntryForm::TakeHandOver() {
  const frmFinal* chart = ui::Forms::find<frmFinal>();
  // With no chart open, or a chart whose admission differs from the header's, the copies keep
  // their earlier values.
  if (!chart || !sameAdmissionText(chart->Patient().idNum, txtId->text())) return;
  const ChartPatient& patient = chart->Patient();
  AssessmentPatient copies;
  copies.idNum = patient.idNum;
  copies.hospNum = patient.hospNum;
  copies.membership = patient.membership;
  copies.admType = patient.admType;
  copies.roomClassID = patient.roomClassID;
  // The account's company as the patient list worked it out, when the
  // list stands on this patient; else a personal account's is "PERSONAL".
  if (sameAdmissionText(gIdNum, patient.idNum))
    copies.accountCompany = gAccountCompany;
  else if (patient.accountNumber.trimmed().compare(patient.hospNum.trimmed(), Qt::CaseInsensitive) == 0)
    copies.accountCompany = QStringLiteral("PERSONAL");
  // The copies are replaced whole, so when neither branch applies accountCompany is empty.
  // Example: an accountNumber of "H001" and a hospNum of "h001 " match, giving "PERSONAL".
  copies_ = copies;
  FundTest();
}
