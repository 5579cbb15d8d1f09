#include "chart/ProfilePage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "chart/frmFinal.h"

ProfilePage::ProfilePage(frmFinal& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
  auto* form = new QGridLayout(this);
  const std::pair<const char*, QLineEdit*> rows[] = {{"Manner of Admission:", chart_.txtMannerOfAdmission},
                                                     {"Admitting Diagnosis:", chart_.txtADMDiagnosis},
                                                     {"Chief Complaints:", chart_.txtChiefComplaints},
                                                     {"Impression:", chart_.txtImpression}};
  int r = 0;
  for (const auto& [caption, box] : rows) {
    form->addWidget(new QLabel(QString::fromLatin1(caption)), r, 0);
    form->addWidget(box, r++, 1);
  }
  form->setRowStretch(r, 1);
}

void ProfilePage::Load_Profile() {}
