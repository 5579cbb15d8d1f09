#include "charges/ChargeEntryForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/Controls.h"
#include "ui/FlexGrid.h"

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

ChargeEntryForm::ChargeEntryForm(const QString& name, const QString& caption, QWidget* parent) : ui::Form(parent) {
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
  for (int i = 0; i < HeaderBoxes().size(); ++i) {
    auto* box = ui::make<QLineEdit>(header, HeaderBoxes()[i]);
    box->setReadOnly(true);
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
  for (int i = 0; i < headerLabels_.size() && i < captions.size(); ++i) headerLabels_[i]->setText(captions[i]);
}

QString ChargeEntryForm::header(const char* box) const {
  const auto* edit = patientHeader->findChild<QLineEdit*>(QLatin1String(box));
  return edit ? edit->text() : QString();
}

QVariantList ChargeEntryForm::ChargeSlipValues(const QString& slip, const QString& at, const SlipAccount& account,
                                               const QString& userName, const QString& postedBy, const QString& nurse,
                                               const QString& copy) const {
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
