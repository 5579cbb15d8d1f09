#include "discharge/HomeCarePlanPage.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Recordset.h"
#include "discharge/modRoomTransferQueries.h"
#include "ui/Controls.h"

namespace {

QPlainTextEdit* planBox(QWidget* parent, const char* name, const char* frame, QGridLayout* into, int row, int col) {
  auto* group = new QGroupBox(QString::fromLatin1(frame), parent);
  auto* box = ui::make<QPlainTextEdit>(group, QString::fromLatin1(name));
  box->setTabChangesFocus(true);
  (new QVBoxLayout(group))->addWidget(box);
  into->addWidget(group, row, col);
  return box;
}

QString text(const db::Recordset& rs, const char* column) {
  return rs.firstValue(QString::fromLatin1(column)).toString();
}

}  // namespace

HomeCarePlanPage::HomeCarePlanPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HomeCarePlanPage"));
  auto* patient = new QGroupBox(QStringLiteral("Patient Information"), this);
  txtName = ui::make<QLineEdit>(patient, QStringLiteral("txtName"));
  txtPhysician = ui::make<QLineEdit>(patient, QStringLiteral("txtPhysician"));
  txtAge2 = ui::make<QLineEdit>(patient, QStringLiteral("txtAge2"));
  txtAdmNum = ui::make<QLineEdit>(patient, QStringLiteral("txtAdmNum"));
  for (QLineEdit* b : {txtName, txtPhysician, txtAge2, txtAdmNum}) b->setReadOnly(true);
  dtpOrder = ui::make<QDateEdit>(patient, QStringLiteral("dtpOrder"));
  dtpOrder->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
  auto* info = new QFormLayout(patient);
  info->addRow(QStringLiteral("Patient Name"), txtName);
  info->addRow(QStringLiteral("Attending Physician(s)"), txtPhysician);
  info->addRow(QStringLiteral("Age"), txtAge2);
  info->addRow(QStringLiteral("Admission No."), txtAdmNum);
  info->addRow(QStringLiteral("Date"), dtpOrder);

  auto* plan = new QGroupBox(QStringLiteral("Home Care Plan"), this);
  txtSearch = ui::make<QLineEdit>(plan, QStringLiteral("txtSearch"));
  txtDescID = ui::make<QLineEdit>(plan, QStringLiteral("txtDescID"));
  txtDescID->setReadOnly(true);
  auto* search = new QHBoxLayout;
  search->addWidget(txtSearch, 1);
  search->addWidget(txtDescID);
  tabPlan = ui::make<QTabWidget>(plan, QStringLiteral("tabPlan"));
  auto* instructions = new QWidget;
  auto* left = new QGridLayout(instructions);
  txtActivityLevel = planBox(instructions, "txtActivityLevel", "Activity Level", left, 0, 0);
  txtDietInstructions = planBox(instructions, "txtDietInstructions", "Diet Instructions", left, 0, 1);
  txtObserve = planBox(instructions, "txtObserve", "What To Observe", left, 1, 0);
  txtConsideration = planBox(instructions, "txtConsideration", "Other Considerations", left, 1, 1);
  tabPlan->addTab(instructions, QStringLiteral("Instructions"));
  auto* others = new QWidget;
  auto* right = new QGridLayout(others);
  txtTreatments = planBox(others, "txtTreatments", "Treatments", right, 0, 0);
  auto* followUp = new QGroupBox(QStringLiteral("Follow-Up Information"), others);
  txtDoc = ui::make<QLineEdit>(followUp, QStringLiteral("txtDoc"));
  cmdShowdoctor = ui::make<QToolButton>(followUp, QStringLiteral("cmdShowdoctor"));
  cmdShowdoctor->setToolTip(QStringLiteral("Show All Doctors"));
  cmdShowdoctor->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  dtDocDate = ui::make<QDateTimeEdit>(followUp, QStringLiteral("dtDocDate"));
  dtReceivedDate = ui::make<QDateTimeEdit>(followUp, QStringLiteral("dtReceivedDate"));
  for (QDateTimeEdit* d : {dtDocDate, dtReceivedDate}) d->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm AP"));
  txtReceivedBy = ui::make<QLineEdit>(followUp, QStringLiteral("txtReceivedBy"));
  txtGuardian = ui::make<QLineEdit>(followUp, QStringLiteral("txtGuardian"));
  txtDiscNurse = ui::make<QLineEdit>(followUp, QStringLiteral("txtDiscNurse"));
  auto* doctor = new QHBoxLayout;
  doctor->addWidget(txtDoc, 1);
  doctor->addWidget(cmdShowdoctor);
  auto* follow = new QFormLayout(followUp);
  follow->addRow(QStringLiteral("Follow-up/Check-up With"), doctor);
  follow->addRow(QStringLiteral("On/In"), dtDocDate);
  follow->addRow(QStringLiteral("Received By:"), txtReceivedBy);
  follow->addRow(QStringLiteral("Date"), dtReceivedDate);
  follow->addRow(QStringLiteral("Parent/Guardian:"), txtGuardian);
  follow->addRow(QStringLiteral("Discharge Nurse"), txtDiscNurse);
  right->addWidget(followUp, 0, 1);
  tabPlan->addTab(others, QStringLiteral("Others"));
  auto* planLayout = new QVBoxLayout(plan);
  auto* searchForm = new QFormLayout;
  searchForm->addRow(QStringLiteral("Search Home Care Plan"), search);
  planLayout->addLayout(searchForm);
  planLayout->addWidget(tabPlan, 1);

  cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
  cmdSavePrint = ui::make<QPushButton>(this, QStringLiteral("cmdSavePrint"), QStringLiteral("Save/&Print"));
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {cmdSave, cmdSavePrint, cmdClose}) buttons->addWidget(b);
  auto* top = new QHBoxLayout;
  top->addWidget(patient);
  top->addWidget(plan, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
}

bool HomeCarePlanPage::LoadHomeCarePlan() {
  const db::Recordset rs = GetHomeCarePlan(txtAdmNum->text().trimmed());
  if (rs.empty()) return false;
  txtActivityLevel->setPlainText(text(rs, "Activitylevel"));
  txtDietInstructions->setPlainText(text(rs, "dietinstruction"));
  txtConsideration->setPlainText(text(rs, "consideration"));
  txtObserve->setPlainText(text(rs, "whattoobserve"));
  txtTreatments->setPlainText(text(rs, "treatment"));
  txtDoc->setText(text(rs, "docname"));
  txtReceivedBy->setText(text(rs, "receivedby"));
  txtGuardian->setText(text(rs, "guardianname"));
  txtDiscNurse->setText(text(rs, "dischargenurse"));
  // Shown as dates, as the plan was saved.
  dtDocDate->setDateTime(QDateTime(rs.firstValue(QStringLiteral("docdate")).toDateTime().date(), QTime(0, 0)));
  dtReceivedDate->setDateTime(
      QDateTime(rs.firstValue(QStringLiteral("receiveddate")).toDateTime().date(), QTime(0, 0)));
  txtDescID->setText(text(rs, "descriptionid"));
  txtSearch->setText(text(rs, "Description"));
  return true;
}

void HomeCarePlanPage::LoadPlanForList() {
  const db::Recordset rs = GetHomeCarePlan(txtAdmNum->text().trimmed());
  const bool saved = !rs.empty();
  if (saved) {
    txtActivityLevel->setPlainText(text(rs, "Activitylevel"));
    txtDietInstructions->setPlainText(text(rs, "dietinstruction"));
    txtConsideration->setPlainText(text(rs, "consideration"));
    txtObserve->setPlainText(text(rs, "whattoobserve"));
    txtTreatments->setPlainText(text(rs, "treatment"));
    txtReceivedBy->setText(text(rs, "receivedby"));
    txtGuardian->setText(text(rs, "guardianname"));
    txtDiscNurse->setText(text(rs, "dischargenurse"));
    txtDescID->setText(text(rs, "descriptionid"));
    txtSearch->setText(text(rs, "Description"));
  }
  GetServerDateTime();
  dtpOrder->setDate(gServerTime.date());
  if (!saved) {
    dtDocDate->setDateTime(gServerTime);
    dtReceivedDate->setDateTime(gServerTime);
  }
}
