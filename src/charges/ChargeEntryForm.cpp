/*
 * Builds the shared parts of a charge entry window: a read-only patient header of sixteen labelled
 * boxes, the department code list and its frame, and helpers that act on the current row of the
 * entry grid. Header boxes are found later by object name, so the names in HeaderBoxes tie
 * together the builder, header() and the slip values. F3, DeleteCurrentRow and the grid's deletion
 * hook each finish with RefreshEnteredFor. That call records the admission number only while some
 * row has entries, and only for windows whose rules set handedByDoor. Department changes that
 * would clear items, and row deletions through DeleteCurrentRow, ask a Yes/No question first.
 */
#include "charges/ChargeEntryForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/Controls.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowRegistry.h"

namespace {

// Two of these in a row leave a blank line between the sentences of a question.
const QString kEntryCrLf = QStringLiteral("\r\n");

bool answeredYes(const QString& text) {
  return ui::MessageBox::question(text, ui::Buttons::YesNo, QStringLiteral("Confirmation")) == ui::Answer::Yes;
}

}  // namespace

// Order matters here: index i is also the caption index in the constructor and in
// setHeaderCaptions.
const QStringList& ChargeEntryForm::HeaderBoxes() {
  static const QStringList boxes = {QStringLiteral("txtPatient"),      QStringLiteral("txtDoctor1"),
                                    QStringLiteral("txtDoctor2"),      QStringLiteral("txtDoctor3"),
                                    QStringLiteral("txtId"),           QStringLiteral("txtPno"),
                                    QStringLiteral("txtDateAdmitted"), QStringLiteral("txtDateDischarged"),
                                    QStringLiteral("txtDob"),          QStringLiteral("txtRoom"),
                                    QStringLiteral("txtAge"),          QStringLiteral("txtSex"),
                                    QStringLiteral("txtBloodType"),    QStringLiteral("txtStatus"),
                                    QStringLiteral("txtAdiet"),        QStringLiteral("txtDiagnosis")};
  return boxes;
}

ChargeEntryForm::ChargeEntryForm(const QString& name, const QString& caption, EntryWindowRules rules, QWidget* parent)
    : ui::Form(parent), rules_(rules) {
  setObjectName(name);
  setCaption(caption);
  const char* const captions[] = {"Patient",   "Admitting Dr.", "Attending Dr.", "Attending Dr.",
                                  "Adm. #",    "Hosp. #",       "ADM. Date",     "DCR. Date",
                                  "Birthdate", "Room #",        "Age",           "Sex",
                                  "B.T.",      "Status",        "Diet",          "Admitting Diagnosis"};
  constexpr int perRow = 4;  // boxes a row, with their labels
  auto* header = patientHeader = new QWidget(this);
  auto* grid = new QGridLayout(header);
  grid->setContentsMargins(0, 0, 0, 0);
  // Each grid row holds four label-and-box pairs. Box 5 (txtPno), for example, sits in row 1, with
  // its label in column 2 and the box in column 3.
  for (int i = 0; i < HeaderBoxes().size(); ++i) {
    auto* box = ui::make<QLineEdit>(header, HeaderBoxes()[i]);
    box->setReadOnly(true);
    // The three boxes read directly elsewhere keep their own pointers; the rest are reached
    // through header().
    if (HeaderBoxes()[i] == QLatin1String("txtId")) txtId = box;
    if (HeaderBoxes()[i] == QLatin1String("txtPno")) txtPno = box;
    if (HeaderBoxes()[i] == QLatin1String("txtRoom")) txtRoom = box;
    // A name or diagnosis longer than its box shows its beginning, as the
    // chart's does, with the whole text in the tip.
    connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
      box->setCursorPosition(0);
      box->setToolTip(text);
    });
    auto* label = new QLabel(QString::fromLatin1(captions[i]), header);
    headerLabels_.append(label);
    label->setBuddy(box);
    grid->addWidget(label, i / perRow, (i % perRow) * 2);
    grid->addWidget(box, i / perRow, (i % perRow) * 2 + 1);
  }
  lblDeptCode = ui::make<QLabel>(this, QStringLiteral("lblDeptCode"));
  lvwDepartments = ui::make<QTreeWidget>(this, QStringLiteral("lvwDepartments"));
  lvwDepartments->setColumnCount(2);
  lvwDepartments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
  lvwDepartments->setRootIsDecorated(false);
  (new QVBoxLayout(this))->addStretch();
}

void ChargeEntryForm::setHeaderCaptions(const QStringList& captions) {
  // Labels are renamed by position, and a shorter list leaves the remaining captions as they were.
  for (int i = 0; i < headerLabels_.size() && i < captions.size(); ++i) headerLabels_[i]->setText(captions[i]);
}

QString ChargeEntryForm::header(const char* box) const {
  // The box is found by object name, and an unknown name gives empty text.
  const auto* edit = patientHeader->findChild<QLineEdit*>(QLatin1String(box));
  return edit ? edit->text() : QString();
}

QVariantList ChargeEntryForm::ChargeSlipValues(const QString& slip, const QString& at, const SlipAccount& account,
                                               const QString& userName, const QString& postedBy, const QString& nurse,
                                               const QString& copy) const {
  // The values are positional. The time goes in twice, and age and sex are joined, as in "45 / M".
  return {slip,
          header("txtPatient"),
          txtPno->text(),
          header("txtAge").trimmed() + QStringLiteral(" / ") + header("txtSex").trimmed(),
          account.membership,
          account.company,
          txtRoom->text(),
          txtId->text(),
          at,
          at,
          header("txtDoctor2"),
          account.admType,
          userName,
          postedBy,
          nurse,
          copy};
}

QString ChargeEntryForm::cell(int col) const {
  // The cell helpers below all act on the grid's current row.
  return mshflexEntry->TextMatrix(mshflexEntry->Row(), col);
}

void ChargeEntryForm::setCell(int col, const QString& text) {
  mshflexEntry->setTextMatrix(mshflexEntry->Row(), col, text);
}

void ChargeEntryForm::emptyCells(int from, int to) {
  for (int c = from; c <= to; ++c) setCell(c, QString());
}

void ChargeEntryForm::setCurrentColumn(int col) {
  mshflexEntry->setCurrentCell(mshflexEntry->Row(), col);
}

void ChargeEntryForm::Form_KeyDown(QWidget*, int& keyCode, Qt::KeyboardModifiers) {
  // F3 deletes the current row at once, with no question, and clearing keyCode stops the key from
  // going any further.
  if (keyCode != Qt::Key_F3) return;
  keyCode = 0;
  ui::guarded([this] {
    entry->DeleteRow(mshflexEntry->Row());
    RefreshEnteredFor();
  });
}

void ChargeEntryForm::Form_KeyPress(QWidget*, int& keyAscii) {
  // An apostrophe typed anywhere on the form is dropped.
  if (keyAscii == '\'') keyAscii = 0;
}

void ChargeEntryForm::SetUpEntryHeader() {
  setHeaderCaptions({QStringLiteral("Patient Name"), QStringLiteral("Admitting Dr.:"), QStringLiteral("Attending Dr.:"),
                     QStringLiteral("Attending Dr.:"), QStringLiteral("Admission#"), QStringLiteral("Hospital#"),
                     QStringLiteral("ADM. Date"), QStringLiteral("DCR. Date"), QStringLiteral("Birthdate"),
                     QStringLiteral("Room #"), QStringLiteral("Age"), QStringLiteral("Sex"), QStringLiteral("B.T."),
                     QStringLiteral("Status"), QStringLiteral("Diet"), QStringLiteral("Diag.")});
  // Header boxes take focus only by click, so tabbing with the keyboard passes over them.
  for (QLineEdit* box : patientHeader->findChildren<QLineEdit*>()) box->setFocusPolicy(Qt::ClickFocus);
  lvwDepartments->setFocusPolicy(Qt::NoFocus);
}

QGroupBox* ChargeEntryForm::MakeDepartmentsFrame() {
  auto* frame = ui::make<QGroupBox>(this, QStringLiteral("fraDepartments"), QStringLiteral("Department Codes"));
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(lvwDepartments);
  layout->addWidget(lblDeptCode);
  // The list is made as tall as the header so the frame lines up with it.
  lvwDepartments->setFixedHeight(patientHeader->sizeHint().height());
  return frame;
}

QStringList ChargeEntryForm::DepartmentCodes() const {
  QStringList codes;
  for (int i = 0; i < lvwDepartments->topLevelItemCount(); ++i) codes << lvwDepartments->topLevelItem(i)->text(0);
  return codes;
}

void ChargeEntryForm::FollowRowDeletions() {
  // The hook fires while the grid is deleting a row. The refresh is queued so it runs after
  // control returns to the event loop, when the deleted row is already gone.
  entry->config().rowDeleting = [this](const ui::FlexGrid&, int) {
    QMetaObject::invokeMethod(
        this, [this] { RefreshEnteredFor(); }, Qt::QueuedConnection);
  };
}

void ChargeEntryForm::RefreshEnteredFor() {
  // Only windows whose rules set handedByDoor track this.
  if (!rules_.handedByDoor) return;
  bool any = false;
  // Entry rows start at 1, and the scan stops at the first row that has entries.
  for (int r = 1; r <= entry->LastRow() && !any; ++r) any = entry->RowHasEntries(r);
  setEnteredFor(any ? txtId->text() : QString());
}

void ChargeEntryForm::ActOnEnter(ui::FlexGrid* list, std::function<void()> act) {
  connect(list, &ui::FlexGrid::KeyDown, this, [act = std::move(act)](int& keyCode, Qt::KeyboardModifiers) {
    // Both Return and keypad Enter act. The key is consumed and the action runs guarded.
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) return;
    keyCode = 0;
    ui::guarded(act);
  });
}

void ChargeEntryForm::OpenFund() {
  ui::WindowRegistry::open(QStringLiteral("frmCdfViewing"));
}

bool ChargeEntryForm::ConfirmDepartmentChange(int deptCol, const QString& old, const QString& typed,
                                              const QString& description, int itemFrom, int itemTo) {
  // No question is asked when the cell had no department, is unchanged, or its row has no
  // description. Old "LB" retyped as "LB" passes; old "LB" changed to "XR" on a described row
  // asks.
  if (old.isEmpty() || old == typed || description.trimmed().isEmpty()) return true;
  if (!answeredYes(QStringLiteral("This will remove ") + description + QStringLiteral(".") + kEntryCrLf + kEntryCrLf +
                   QStringLiteral("Are you sure you want to continue?"))) {
    // On No, the old department is put back and the editor closes, so the items stay.
    setCell(deptCol, old);
    entry->editor().hide();
    return false;
  }
  // On Yes, the item columns from itemFrom to itemTo, both included, are emptied.
  emptyCells(itemFrom, itemTo);
  return true;
}

bool ChargeEntryForm::DeleteCurrentRow(int descriptionCol) {
  const int row = mshflexEntry->Row();
  // A current row below 1 is refused without a message.
  if (row < 1) return false;
  if (!entry->RowHasEntries(row)) {
    ui::MessageBox::show(QStringLiteral("Row cannot be deleted because there are no entries yet."), ui::Buttons::OKOnly,
                         ui::Icon::Information, QStringLiteral("Notification"));
    return false;
  }
  if (!answeredYes(QStringLiteral("Are you sure to delete ") + mshflexEntry->TextMatrix(row, descriptionCol) +
                   QStringLiteral("?")))
    return false;
  // The row is removed or blanked and the rows renumbered before the refresh counts entries.
  entry->RemoveOrBlankRow(row);
  entry->RenumberRows();
  RefreshEnteredFor();
  return true;
}
