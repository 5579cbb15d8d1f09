/*
 * Builds the patient header widget: one editable hospital-number box and the read-only fact boxes,
 * laid out as captioned rows. boxes() hands the fillable boxes to LookupPatientHeader, and
 * lookUp() runs that lookup on them. The header keeps no state beyond its boxes.
 */
#include "patients/PatientHeader.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "ui/Controls.h"

namespace {

QLineEdit* readOnlyBox(QWidget* parent, const QString& name) {
  // A read-only box can still take focus and selection but not typing; only txtHospNum is left
  // editable.
  auto* box = ui::make<QLineEdit>(parent, name);
  box->setReadOnly(true);
  return box;
}

}  // namespace

// The boxes are made in reading order: the window's focus chain follows it.
PatientHeader::PatientHeader(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PatientHeader"));
  txtHospNum = ui::make<QLineEdit>(this, QStringLiteral("txtHospNum"));
  txtPatientName = readOnlyBox(this, QStringLiteral("txtPatientName"));
  for (int i = 0; i < 3; ++i) {
    // makeElement takes the index, so the three boxes share one base name with suffixes 0 to 2.
    txtAddress[i] = ui::makeElement<QLineEdit>(this, QStringLiteral("txtAddress"), i);
    txtAddress[i]->setReadOnly(true);
  }
  txtBirthDate = readOnlyBox(this, QStringLiteral("txtBirthDate"));
  txtAge = readOnlyBox(this, QStringLiteral("txtAge"));
  txtBloodType = readOnlyBox(this, QStringLiteral("txtBloodType"));
  txtSex = readOnlyBox(this, QStringLiteral("txtSex"));
  txtFileNumber = readOnlyBox(this, QStringLiteral("txtFileNumber"));

  auto* rows = new QFormLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->addRow(QStringLiteral("Hospital No."), txtHospNum);
  rows->addRow(QStringLiteral("Patient Name"), txtPatientName);
  rows->addRow(QStringLiteral("House/Stree#"), txtAddress[0]);
  rows->addRow(QStringLiteral("Barangay"), txtAddress[1]);
  rows->addRow(QStringLiteral("Town/Province"), txtAddress[2]);
  auto* facts = new QHBoxLayout;
  // The five facts share one line, with each caption placed just before its box, and that line
  // becomes the form's last row.
  const std::pair<const char*, QLineEdit*> factBoxes[] = {{"Birth Date", txtBirthDate},
                                                          {"Age", txtAge},
                                                          {"B.T.", txtBloodType},
                                                          {"Sex", txtSex},
                                                          {"File No.", txtFileNumber}};
  for (const auto& [caption, box] : factBoxes) {
    facts->addWidget(new QLabel(QString::fromLatin1(caption), this));
    facts->addWidget(box);
  }
  rows->addRow(facts);
}

PatientHeaderBoxes PatientHeader::boxes() const {
  PatientHeaderBoxes b;
  b.hospNum = txtHospNum;
  b.patientName = txtPatientName;
  // txtFileNumber is left out, so a lookup never writes to it.
  for (int i = 0; i < 3; ++i) b.address[i] = txtAddress[i];
  b.birthDate = txtBirthDate;
  b.age = txtAge;
  b.bloodType = txtBloodType;
  b.sex = txtSex;
  return b;
}

bool PatientHeader::lookUp() const {
  return LookupPatientHeader(boxes());
}
