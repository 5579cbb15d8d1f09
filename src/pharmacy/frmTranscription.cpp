/*
 * Fills a read-only header from the open chart, lets the nurse enter medicine orders row by row in
 * a FlexGrid driven by ui::EntryGrid with TranscriptionGridConfig, and saves them. Enter in the
 * floating editor reaches txtEntry_Enter. It dispatches by column to EnterCode, EnterDosage or
 * EnterQuantity, which look items up through the shared gDrugList, gCodeSearch and gBygeneric and
 * write the row's cells, and only an accepted entry moves on. Save takes the complete rows, asks
 * about incomplete ones, and writes them all under one assessment number in one database
 * transaction. Afterwards it either closes the window or removes only the saved rows.
 */
#include "pharmacy/frmTranscription.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>
#include <vector>

#include "chart/ChartDoors.h"
#include "chart/frmFinal.h"
#include "components/ItemPicker.h"
#include "components/KeyPress.h"
#include "components/clsCodeSearch.h"
#include "components/clsCurrentuser.h"
#include "components/clsDrug.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "pharmacy/PharmacyEntryGrid.h"
#include "pharmacy/RequestEntryWindow.h"
#include "pharmacy/modPharmacyQueries.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"

NURSERY_TRANSCRIPTION_GLOBALS(NURSERY_DEFINE_GLOBAL)
NURSERY_RESET_WITH_GLOBALS(NURSERY_TRANSCRIPTION_GLOBALS);

namespace {

using T = TranscriptionEntry;

// Converted to pixels in Form_Load for the grid's fixed height.
constexpr int kTranscriptionGridHeight = 3000;  // twips
// The pharmacy's inventory, where the drugs and generics are looked up.
const char* const kTranscriptionInventory = "20";

// Left and Right lay the editor over its cell again: what was typed and not
// confirmed goes, and the cell's stored text shows.
class RelayOnArrow : public QObject {
 public:
  RelayOnArrow(ui::EntryGrid& entry, QObject* parent) : QObject(parent), entry_(entry) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Non-key events go to the base filter. Keys other than Left and Right return false, so the
    // editor and grid still handle them.
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    // Returning true consumes the arrow, so the editor's caret does not move.
    ui::guarded([this] { entry_.PutTextBox(entry_.grid().Col(), entry_.grid().Row()); });
    return true;
  }

 private:
  ui::EntryGrid& entry_;
};

void notifyTranscription(const QString& text, ui::Icon icon) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

}  // namespace

ui::EntryGridConfig TranscriptionGridConfig() {
  ui::EntryGridConfig config;
  config.formatString = QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |");
  config.cols = T::kColumns;
  config.widths = [](ui::FlexGrid& grid) {
    // Computed from one another in this order, as the window was designed.
    const int quantity = T::kGridWidth / 11;
    const int number = grid.ColWidth(T::DOSAGE) / 3 + 50;
    const int code = number + 500;
    // Widths of 1 leave AMOUNT, GENERIC and UNITPRICE all but invisible.
    const int widths[T::kColumns] = {number, code, code * 4, number + 500, quantity, 1, quantity * 2 + 500, 1, 1};
    for (int c = 0; c < T::kColumns; ++c) grid.setColWidth(c, widths[c]);
  };
  // There is one entry per column, in Column order. The text is the hint that txtEntry_Change
  // shows; columns with an empty hint leave the last message in place.
  config.columns = {
      {},
      {5, false, QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>.")},
      {35, false, {}},
      {8, false, QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>.")},
      {3, true, QStringLiteral("Type Quantity to request then Press <Enter>.")},
      {3, true, {}},
      {30, false, QStringLiteral("Type Addition Remarks and then Press <Enter>.")},
      {},
      {},
  };
  // Form_Load fills slots 0 to 2, and EnterCode rewrites slot 1.
  config.exemptSlots = 6;
  // A row whose code is "00", the same code EnterCode accepts without a lookup, lifts the
  // exemption.
  config.exemptLifted = [](const ui::FlexGrid& grid, int row) {
    return grid.TextMatrix(row, T::CODE).trimmed() == QLatin1String("00");
  };
  config.leaveAddsRowBelow = T::GENERIC;
  config.moveOnAddsRowBelow = T::GENERIC;
  // The test is on empty text, untrimmed. A row with a code but no dosage fails, and Save names
  // it.
  config.completeRow = [](const ui::FlexGrid& grid, int row) {
    for (int c : {T::AMOUNT, T::QUANTITY, T::DOSAGE, T::CODE})
      if (grid.TextMatrix(row, c).isEmpty()) return false;
    return true;
  };
  config.numbering = ui::EntryGridConfig::Numbering::Counter;
  config.codeCol = T::CODE;
  config.keyFilter = [](int keyAscii) {
    // With no shared gKeyPress, a temporary KeyPress filters the key.
    return gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
  };
  config.homeFloor = T::CODE;
  config.endCeiling = T::REMARKS;
  // Every row is finished at REMARKS, whatever it holds.
  config.finishedAt = [](const ui::FlexGrid&, int) { return int(T::REMARKS); };
  config.moveOnCeiling = T::REMARKS;
  config.scroll = ui::EntryGridConfig::Scroll::FollowCell;
  return config;
}

frmTranscription::frmTranscription(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmTranscription"));
  setCaption(QStringLiteral("PHARMACY TRANSCRIPTION NOTES"));
  setKeyPreview(true);

  auto* header = new QGridLayout;
  int place = 0;
  // Label and box pairs go three to a grid row: the fifth box, place 4, sits in row 1 with its
  // label in column 2 and itself in column 3.
  const auto box = [&](const char* name, const char* label) {
    auto* b = ui::make<QLineEdit>(this, QString::fromLatin1(name));
    b->setReadOnly(true);
    auto* l = new QLabel(QString::fromLatin1(label), this);
    l->setBuddy(b);
    header->addWidget(l, place / 3, (place % 3) * 2);
    header->addWidget(b, place / 3, (place % 3) * 2 + 1);
    ++place;
    return b;
  };
  txtPatient = box("txtPatient", "Patient Name");
  txtId = box("txtId", "Admission #");
  txtPno = box("txtPno", "Hospital #");
  txtDoctor1 = box("txtDoctor1", "Admitting Dr.");
  txtDoctor2 = box("txtDoctor2", "Attending Dr.");
  txtDateAdmitted = box("txtDateAdmitted", "ADM Date");
  txtAccount = box("txtAccount", "Account #");
  txtAssessment = box("txtAssessment", "Assessment #");
  txtDiagnosis = box("txtDiagnosis", "Diagnosis");
  txtRoom = box("txtRoom", "Room #");
  txtStatus = box("txtStatus", "Status");
  txtSex = box("txtSex", "Sex");
  txtAge = box("txtAge", "Age");

  auto* gridFrame = new QWidget(this);
  mshflexEntry = ui::make<ui::FlexGrid>(gridFrame, QStringLiteral("mshflexEntry"));
  txtEntry = ui::make<QLineEdit>(gridFrame, QStringLiteral("txtEntry"));
  txtEntry->setFrame(false);
  txtEntry->hide();
  auto* gridLayout = new QVBoxLayout(gridFrame);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->addWidget(mshflexEntry);

  auto* instructions = new QGroupBox(QStringLiteral("Instructions"), this);
  lblMessage = ui::make<QLabel>(instructions, QStringLiteral("lblMessage"));
  lblMessage->setWordWrap(true);
  // Two lines tall, so a hint that wraps does not change the layout.
  lblMessage->setMinimumHeight(2 * lblMessage->fontMetrics().lineSpacing());
  (new QVBoxLayout(instructions))->addWidget(lblMessage);

  const char* const captions[] = {"&Save", "&Close", "&Delete"};
  for (int i = 0; i < int(cmdMedOption.size()); ++i) {
    // The three buttons share the name cmdMedOption with their index, which matches Option.
    cmdMedOption[size_t(i)] =
        ui::makeElement<QPushButton>(this, QStringLiteral("cmdMedOption"), i, QString::fromLatin1(captions[i]));
    cmdMedOption[size_t(i)]->setAutoDefault(false);
  }
  cmdListTranscription = ui::make<QPushButton>(this, QStringLiteral("cmdListTranscription"),
                                               QStringLiteral("List of Pending Transcription Notes"));
  cmdListTranscription->setAutoDefault(false);
  setCancelButton(cmdMedOption[kClose]);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdListTranscription);
  buttons->addStretch();
  for (QPushButton* b : cmdMedOption) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addWidget(gridFrame);
  layout->addWidget(instructions);
  layout->addLayout(buttons);

  entry = new ui::EntryGrid(*mshflexEntry, *txtEntry, *lblMessage, TranscriptionGridConfig());
  // Enter in the editor, with the column and text typed, goes to txtEntry_Enter.
  entry->setEnterHandler([this](int col, const QString& text) { txtEntry_Enter(col, text); });
  // Installed after the grid's own filter, so it sees the arrows first.
  txtEntry->installEventFilter(new RelayOnArrow(*entry, this));
  ui::connectGuarded(txtEntry, &QLineEdit::textChanged, this, [this] { txtEntry_Change(); });
  ui::connectGuarded(cmdMedOption[kSave], &QPushButton::clicked, this, [this] { Save(); });
  ui::connectGuarded(cmdMedOption[kClose], &QPushButton::clicked, this, [this] { Unload(); });
  ui::connectGuarded(cmdMedOption[kDelete], &QPushButton::clicked, this, [this] { DeleteWithQuestion(); });
  ui::connectGuarded(cmdListTranscription, &QPushButton::clicked, this,
                     [] { ShowLaterWindow(QStringLiteral("frmTranscriptionStatus")); });
}

frmFinal& frmTranscription::chart() const {
  frmFinal* chart = ui::Forms::find<frmFinal>();
  if (!chart) throw std::runtime_error("The patient's chart is not open.");
  return *chart;
}

void frmTranscription::Form_Load() {
  // chart() throws when no chart is open, so the header cannot fill without one.
  frmFinal& c = chart();
  const ChartHeader h = c.Header();
  txtPatient->setText(h.patientName);
  txtDoctor1->setText(h.admittingDoctor);
  txtDoctor2->setText(h.attendingDoctor1);
  txtId->setText(h.idNum);
  txtPno->setText(h.hospNum);
  txtDateAdmitted->setText(h.dateAdmitted);
  // The account number is read through ChartAdmission, not from the header.
  txtAccount->setText(ChartAdmission(c).Account().AccountNumber);
  txtDiagnosis->setText(h.diagnosis);
  txtRoom->setText(h.room);
  // When the chart has no txtStatus box, the status stays blank.
  if (const auto* status = c.findChild<QLineEdit*>(QStringLiteral("txtStatus"))) txtStatus->setText(status->text());
  txtSex->setText(h.sex);
  txtAge->setText(h.age);

  entry->setExemptSlot(0, T::Number);
  // Slot 1 is DESCRIPTION only once gTranscriptionSkipsDescription is set; until then it repeats
  // Number.
  entry->setExemptSlot(1, gTranscriptionSkipsDescription ? int(T::DESCRIPTION) : 0);
  entry->setExemptSlot(2, T::AMOUNT);
  // The widths are summed only after FormatEntryGrid has run. The grid is sized to show every
  // column: both frames plus 24 spare pixels.
  entry->FormatEntryGrid();
  int width = 2 * mshflexEntry->frameWidth() + 24;
  for (int col = 0; col < mshflexEntry->Cols(); ++col) width += mshflexEntry->columnWidth(col);
  mshflexEntry->setFixedSize(width, ui::twipsToPixels(kTranscriptionGridHeight));
  lblMessage->setText(QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>."));
}

// The nurse types at once, on opening and back from a picker or the list.
void frmTranscription::Form_Activate() {
  // Focus goes to the editor only while it is shown.
  if (txtEntry->isVisible()) txtEntry->setFocus();
}

QString frmTranscription::cell(int col) const {
  return mshflexEntry->TextMatrix(mshflexEntry->Row(), col);
}

void frmTranscription::setCell(int col, const QString& text) {
  mshflexEntry->setTextMatrix(mshflexEntry->Row(), col, text);
}

void frmTranscription::txtEntry_Change() {
  const int col = mshflexEntry->Col();
  // The column is bounds-checked against the config's column list before its hint is read.
  if (col >= 0 && col < entry->config().columns.size() && !entry->config().columns[col].hint.isEmpty())
    lblMessage->setText(entry->config().columns[col].hint);
}

void frmTranscription::txtEntry_Enter(int col, const QString& text) {
  // Columns with no handler of their own, such as AMOUNT, advance without checking.
  bool accepted = true;
  switch (col) {
    case T::CODE:
      accepted = EnterCode(text);
      break;
    case T::DESCRIPTION:
    case T::REMARKS:
      // Description and remarks are stored exactly as typed.
      setCell(col, text);
      break;
    case T::DOSAGE:
      accepted = EnterDosage(text);
      break;
    case T::QUANTITY:
      accepted = EnterQuantity(text);
      break;
    default:
      break;
  }
  // A refused entry keeps the editor on the same cell for the nurse to correct.
  if (accepted) entry->MoveOn();
}

bool frmTranscription::EnterCode(const QString& text) {
  // "00" is accepted with no lookup and no cell written.
  if (text.trimmed() == QLatin1String("00")) {
    txtEntry->clear();
    return true;
  }
  // The global is set before the lookup, so it stays set even when the code below is refused, and
  // later windows skip the description too.
  gTranscriptionSkipsDescription = true;
  entry->setExemptSlot(1, T::DESCRIPTION);
  clsDrugItem& item = RequestDrug();
  const QString inventory = QString::fromLatin1(kTranscriptionInventory);
  // Text whose LeadingNumber is above zero counts as a typed code; anything else opens the drug
  // picker with the text as the search.
  const bool typed = LeadingNumber(text) > 0;
  if (!typed) {
    if (!gDrugList) throw std::runtime_error("The drug picker is not available.");
    const QString picked = gDrugList->ShowList(text, false, inventory);
    txtEntry->setText(picked);
    // The picker's choice replaces the editor text, and an empty choice leaves the cell unfilled.
    if (picked.isEmpty()) return false;
  }
  // In generic mode a generic match wins over the drug lookup. Amount and unit price are "0",
  // GENERIC is "1", and dosage and quantity are left to the nurse.
  if (gBygeneric && item.Generic.Search(txtEntry->text(), inventory)) {
    setCell(T::CODE, txtEntry->text());
    setCell(T::DESCRIPTION,
            item.Generic.GenericName() + QStringLiteral("(") + item.Generic.ClassificationName() + QStringLiteral(")"));
    setCell(T::AMOUNT, QStringLiteral("0"));
    setCell(T::UNITPRICE, QStringLiteral("0"));
    setCell(T::GENERIC, QStringLiteral("1"));
    return true;
  }
  if (!item.SearchDrug(txtEntry->text(), inventory)) {
    notifyTranscription(QStringLiteral("Code does not exist."), ui::Icon::Information);
    return false;
  }
  // A true Status() is refused as inactive. The wording depends on whether the code came from the
  // picker in generic mode.
  if (item.Status()) {
    notifyTranscription(!typed && gBygeneric ? QStringLiteral("Record is inactive. Please check build file of items.")
                                             : QStringLiteral("Record is inactive. Please check build of items."),
                        ui::Icon::Exclamation);
    return false;
  }
  // The editor is set to the drug code before the duplicate check, so a picked and a typed code
  // are compared the same way.
  txtEntry->setText(item.DrugCode());
  if (entry->IsDuplicateItem(item.DrugCode())) {
    notifyTranscription(QStringLiteral("Can't request the same medicine."), ui::Icon::Information);
    txtEntry->clear();
    return false;
  }
  // The selling price fills both AMOUNT and UNITPRICE. EnterQuantity later multiplies UNITPRICE by
  // the quantity.
  const QString price = PlainNumber(item.Invent.SellingPriceIn);
  setCell(T::CODE, item.DrugCode());
  setCell(T::DESCRIPTION, item.DrugName());
  setCell(T::AMOUNT, price);
  setCell(T::UNITPRICE, price);
  // In generic mode a drug gets dosage "PRN" and quantity "1" at once; otherwise GENERIC is marked
  // "0".
  if (gBygeneric) {
    setCell(T::DOSAGE, QStringLiteral("PRN"));
    setCell(T::QUANTITY, QStringLiteral("1"));
  } else {
    setCell(T::GENERIC, QStringLiteral("0"));
  }
  return true;
}

bool frmTranscription::EnterDosage(const QString& text) {
  // Throws when the shared code search is absent; the lookup is in the dosage listing.
  if (!gCodeSearch) throw std::runtime_error("The code search is not available.");
  if (!gCodeSearch->SearchListing(text, clsCodeSearch::kDosages)) {
    notifyTranscription(QStringLiteral("Dosage code does not exist."), ui::Icon::Information);
    return false;
  }
  setCell(T::DOSAGE, gCodeSearch->DosageRecord().ResultCode);
  // The dosage's frequency becomes the default quantity, and the nurse can change it at the
  // QUANTITY stop.
  setCell(T::QUANTITY, PlainNumber(gCodeSearch->DosageRecord().Frequency));
  return true;
}

bool frmTranscription::EnterQuantity(const QString& text) {
  // Text such as "0", or text with no leading number, is refused.
  if (LeadingNumber(text) <= 0) {
    notifyTranscription(QStringLiteral("Quantity should be greater than zero(0)."), ui::Icon::Information);
    return false;
  }
  setCell(T::QUANTITY, text);
  // For example, a unit price of 15 and a quantity of 3 make an amount of 45.
  setCell(T::AMOUNT, PlainNumber(LeadingNumber(cell(T::UNITPRICE)) * LeadingNumber(text)));
  return true;
}

void frmTranscription::DeleteWithQuestion() {
  const int row = mshflexEntry->Row();
  // Row 0 is the header row.
  if (row < 1) return;
  if (!entry->RowHasEntries(row)) {
    notifyTranscription(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                        ui::Icon::Information);
    return;
  }
  if (ui::MessageBox::question(QStringLiteral("Are you sure to delete the request?"), ui::Buttons::YesNo,
                               QStringLiteral("Confirmation")) == ui::Answer::Yes)
    entry->RemoveOrBlankRow(row);
  // Rows are renumbered whether or not the deletion was confirmed.
  entry->RenumberRows();
}

void frmTranscription::Save() {
  // A row that holds an item but is not complete (no dosage, quantity or
  // amount) is named, never dropped behind the nurse's back.
  std::vector<int> complete;
  QStringList incomplete;
  // Complete rows are collected in ascending order. A row with a code but missing a required cell
  // is named by its description; rows with no code are ignored.
  for (int r = 1; r <= entry->LastRow(); ++r) {
    if (entry->CompleteRow(r))
      complete.push_back(r);
    else if (!mshflexEntry->TextMatrix(r, T::CODE).trimmed().isEmpty())
      incomplete << mshflexEntry->TextMatrix(r, T::DESCRIPTION).trimmed();
  }
  // With nothing complete, nothing is written and the incomplete rows, if any, are named.
  if (complete.empty()) {
    notifyTranscription(incomplete.isEmpty()
                            ? QStringLiteral("There is no complete transcription to save. Nothing was saved.")
                            : QStringLiteral("No transcription is complete. Please enter the dosage of ") +
                                  incomplete.join(QStringLiteral(", ")) + QStringLiteral(". Nothing was saved."),
                        ui::Icon::Information);
    return;
  }
  // Any incomplete row needs a Yes before the complete ones are saved; any other answer saves
  // nothing.
  if (!incomplete.isEmpty() &&
      ui::MessageBox::show(QStringLiteral("These transcriptions are incomplete and will not be saved: ") +
                               incomplete.join(QStringLiteral(", ")) + QStringLiteral(".") + QStringLiteral("\r\n") +
                               QStringLiteral("Do you want to save the complete transcriptions?"),
                           ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;

  QString number;
  try {
    // gServerTime is refreshed here, so every row saved carries the same request time.
    GetServerDateTime();
    frmFinal& c = chart();
    // One record is reused: its patient and user fields are set once, and its item fields are
    // overwritten for each grid row.
    TranscriptionNoteRow row;
    row.hospNum = c.HospitalNumber();
    row.idNum = c.AdmissionNumber();
    row.requestDate = FormatVb(gServerTime, u"mm/dd/yyyy hh:mm:ss AM/PM");
    row.doctorCode = ChartAdmission(c).AttendingDoctor1().Code;
    // With no current user, the user ID stays empty.
    row.userId = gCurrentUser ? gCurrentUser->EmployeeCode() : QString();
    row.stationId = gStationID;
    row.room = txtRoom->text();
    db::Connection& conn = sqlConnection();
    db::Transaction tx(conn);
    // The number is taken inside the transaction, and every row saved shares it.
    number = TakeAssessmentNumber(conn);
    row.assessNum = number;
    for (int r : complete) {
      row.code = mshflexEntry->TextMatrix(r, T::CODE);
      row.amount = mshflexEntry->TextMatrix(r, T::AMOUNT);
      row.quantity = mshflexEntry->TextMatrix(r, T::QUANTITY);
      row.dosage = mshflexEntry->TextMatrix(r, T::DOSAGE);
      row.remarks = mshflexEntry->TextMatrix(r, T::REMARKS);
      row.description = mshflexEntry->TextMatrix(r, T::DESCRIPTION);
      row.generic = mshflexEntry->TextMatrix(r, T::GENERIC);
      SaveTranscriptionNote(conn, row);
    }
    // Commit comes only after every row is written. An exception before it goes to the error box,
    // leaving the grid and the assessment box untouched.
    tx.commit();
  } catch (const std::exception& e) {
    ui::showErrorBox(QStringLiteral("Error While Saving Pharmacy Requests  ") + ui::errorMessage(e), &e,
                     QGuiApplication::applicationDisplayName(), ui::Icon::None);
    return;
  }

  // The number shows only once the commit has succeeded.
  txtAssessment->setText(number);
  notifyTranscription(QStringLiteral("Transcription successfully saved."), ui::Icon::Information);
  // When everything was saved, the window closes.
  if (incomplete.isEmpty()) {
    Unload();
    return;
  }
  // The rows saved leave the grid; the incomplete ones stay for the nurse.
  for (auto it = complete.rbegin(); it != complete.rend(); ++it) entry->RemoveRow(*it);
  entry->RenumberRows();
  // The counter restarts after the remaining rows, so the next row number follows them.
  entry->setRowCounter(entry->LastRow());
  mshflexEntry->setCurrentCell(1, T::CODE);
  // The editor returns to row 1's CODE cell.
  entry->EnterCell();
}
