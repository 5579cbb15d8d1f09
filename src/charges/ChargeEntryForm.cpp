#include "charges/ChargeEntryForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "ui/Controls.h"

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

ChargeEntryForm::ChargeEntryForm(const QString& name, const QString& caption, const QString& what, QWidget* parent)
    : PlaceholderForm(name, caption, what, parent) {
  const char* const captions[] = {"Patient",   "Admitting Dr.", "Attending Dr.", "Attending Dr.",
                                  "Adm. #",    "Hosp. #",       "ADM. Date",     "DCR. Date",
                                  "Birthdate", "Room #",        "Age",           "Sex",
                                  "B.T.",      "Status",        "Diet",          "Admitting Diagnosis"};
  auto* header = new QWidget(this);
  auto* grid = new QGridLayout(header);
  grid->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < HeaderBoxes().size(); ++i) {
    auto* box = ui::make<QLineEdit>(header, HeaderBoxes()[i]);
    box->setReadOnly(true);
    auto* label = new QLabel(QString::fromLatin1(captions[i]), header);
    label->setBuddy(box);
    grid->addWidget(label, i / 2, (i % 2) * 2);
    grid->addWidget(box, i / 2, (i % 2) * 2 + 1);
  }
  addField(QString(), header);
  lblDeptCode = ui::make<QLabel>(this, QStringLiteral("lblDeptCode"));
  addField(QStringLiteral("Station"), lblDeptCode);
  lvwDepartments = ui::make<QTreeWidget>(this, QStringLiteral("lvwDepartments"));
  lvwDepartments->setColumnCount(2);
  lvwDepartments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
  lvwDepartments->setRootIsDecorated(false);
  addField(QStringLiteral("Departments"), lvwDepartments);
}
