/*
 * A home care plan entry page. It has read-only patient boxes, a search that fills the five plan
 * texts from a chosen template, follow-up fields, and Save, Save/Print and Close buttons.
 * ClearPlan empties the boxes and sets every date from the server's time. LoadHomeCarePlan and
 * LoadPlanForList fill the page from the saved plan keyed on txtAdmNum, so that box must be set
 * before either is called. Values gathers the boxes into HomeCarePlanValues. SaveRevalidated asks
 * the user to validate again, saves under the validated user's id, and shows a database error in a
 * box.
 */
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

#include "components/KeyPress.h"
#include "components/clsCodeSearch.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "discharge/frmSearchHCP.h"
#include "discharge/modRoomTransferQueries.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/Form.h"
#include "ui/Guard.h"

namespace {

// Each text sits in a titled group in one grid cell. With setTabChangesFocus, Tab moves to the
// next box instead of typing a tab character.
QPlainTextEdit* planBox(QWidget* parent, const char* name, const char* frame, QGridLayout* into, int row, int col) {
  auto* group = new QGroupBox(QString::fromLatin1(frame), parent);
  auto* box = ui::make<QPlainTextEdit>(group, QString::fromLatin1(name));
  box->setTabChangesFocus(true);
  (new QVBoxLayout(group))->addWidget(box);
  into->addWidget(group, row, col);
  return box;
}

// Returns the first row's value of the named column as text. The column names are passed with the
// casing the loaders use.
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
  // A baby's full name (last, first and middle, some thirty capitals) shows
  // whole.
  txtName->setMinimumWidth(txtName->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('N'))) + 12);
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
  // Both boxes show a time, but Values saves only their dates, and LoadHomeCarePlan puts them back
  // at midnight.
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
  buttonRow = buttons;
  buttons->addStretch();
  for (QPushButton* b : {cmdSave, cmdSavePrint, cmdClose}) buttons->addWidget(b);
  auto* top = new QHBoxLayout;
  top->addWidget(patient);
  top->addWidget(plan, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  // Typed search texts are upper-cased; Enter searches.
  ui::setKeyPress(txtSearch, [this](int& keyAscii) {
    // gKeyPress is used when it is set, otherwise a temporary KeyPress. The upper-cased code is
    // written back so the box receives it.
    keyAscii = gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
    if (keyAscii != '\r') return;
    // Zeroing the code swallows Enter. The search then runs under ui::guarded instead of inside
    // the raw key handler.
    keyAscii = 0;
    ui::guarded([this] { SearchPlanTexts(); });
  });
}

void HomeCarePlanPage::ClearPlan() {
  for (QLineEdit* b : {txtName, txtPhysician, txtAge2, txtAdmNum, txtSearch, txtDescID, txtDoc, txtReceivedBy,
                       txtGuardian, txtDiscNurse})
    b->clear();
  for (QPlainTextEdit* b : {txtActivityLevel, txtDietInstructions, txtObserve, txtConsideration, txtTreatments})
    b->clear();
  // gServerTime is refreshed first, so the cleared dates take the server's current time.
  GetServerDateTime();
  dtpOrder->setDate(gServerTime.date());
  dtDocDate->setDateTime(gServerTime);
  dtReceivedDate->setDateTime(gServerTime);
}

HomeCarePlanValues HomeCarePlanPage::Values(const QString& userId) const {
  const QString date = QStringLiteral("MM/dd/yyyy");
  HomeCarePlanValues v;
  v.idNum = txtAdmNum->text();
  v.patientName = txtName->text();
  v.age = txtAge2->text();
  // Every date goes out as MM/dd/yyyy text, so the times in dtDocDate and dtReceivedDate are
  // dropped.
  v.planDate = dtpOrder->date().toString(date);
  v.activityLevel = txtActivityLevel->toPlainText();
  v.dietInstruction = txtDietInstructions->toPlainText();
  v.treatment = txtTreatments->toPlainText();
  // Only whatToObserve is trimmed; the other texts go as typed.
  v.whatToObserve = txtObserve->toPlainText().trimmed();
  v.consideration = txtConsideration->toPlainText();
  v.descriptionId = txtDescID->text();
  v.docName = txtDoc->text();
  v.docDate = dtDocDate->date().toString(date);
  v.receivedBy = txtReceivedBy->text();
  v.receivedDate = dtReceivedDate->date().toString(date);
  v.guardian = txtGuardian->text();
  v.dischargeNurse = txtDiscNurse->text();
  v.userId = userId.trimmed();
  return v;
}

void HomeCarePlanPage::SearchPlanTexts() {
  const std::optional<HomeCarePlanText> t = frmSearchHCP::ask(txtSearch->text());
  // When no template is chosen, every box keeps its content.
  if (!t) return;
  txtDescID->setText(t->code);
  // The search box takes the chosen description, and txtDescID takes its code.
  txtSearch->setText(t->description);
  txtActivityLevel->setPlainText(t->activityLevel);
  txtDietInstructions->setPlainText(t->dietInstruction);
  txtTreatments->setPlainText(t->treatment);
  txtObserve->setPlainText(t->whatToObserve);
  txtConsideration->setPlainText(t->consideration);
}

bool HomeCarePlanPage::LookUpDoctor(const QString& searchText) {
  // Without the global code search object, this throws instead of returning false.
  if (!gCodeSearch) throw std::logic_error("The doctor list is not available.");
  // When nothing is chosen, this returns false and txtDoc is unchanged. A chosen doctor is written
  // as "Last, First", each part trimmed.
  if (!gCodeSearch->SearchListing(searchText, clsCodeSearch::kDoctors)) return false;
  const clsDoctorRecord& d = gCodeSearch->DoctorRecord();
  txtDoc->setText(d.Lastname.trimmed() + QStringLiteral(", ") + d.FirstName.trimmed());
  return true;
}

bool HomeCarePlanPage::LoadHomeCarePlan(bool withDoctor) {
  const db::Recordset rs = GetHomeCarePlan(txtAdmNum->text().trimmed());
  // With no saved plan, this returns false and leaves every box as it was. The patient boxes and
  // dtpOrder are never touched here. withDoctor decides whether txtDoc is overwritten.
  if (rs.empty()) return false;
  txtActivityLevel->setPlainText(text(rs, "Activitylevel"));
  txtDietInstructions->setPlainText(text(rs, "dietinstruction"));
  txtConsideration->setPlainText(text(rs, "consideration"));
  txtObserve->setPlainText(text(rs, "whattoobserve"));
  txtTreatments->setPlainText(text(rs, "treatment"));
  if (withDoctor) txtDoc->setText(text(rs, "docname"));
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
  // Unlike LoadHomeCarePlan, this never touches txtDoc and keeps the follow-up dates of a saved
  // plan as they are. dtpOrder is set to the server's date either way.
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
  // The follow-up dates are reset to the server's time only when no plan is saved. With a saved
  // plan they keep whatever the page held before.
  if (!saved) {
    dtDocDate->setDateTime(gServerTime);
    dtReceivedDate->setDateTime(gServerTime);
  }
}

void HomeCarePlanPage::PrintPlan(const QString& idNum) {
  // The report path is the program folder plus a backslash-separated path. The parameters are the
  // company, the first address line and the admission id, in that order.
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\NurseHomeCarePlan.RPT"),
             {gCompany.trimmed(), gAddress1.trimmed(), idNum});
  ShowReport(false, QStringLiteral("Home Care Plan"), false, true);
}

bool HomeCarePlanPage::SaveRevalidated(const SaveTexts& texts) const {
  // When revalidation is not accepted, nothing is saved and the method returns false.
  if (!frmTransaction_UserValidation::askUntilAccepted(texts.question, texts.questionIcon)) return false;
  try {
    // The user id is read from gValidatedUserID after the revalidation, not passed in by the
    // caller.
    SaveHomeCarePlan(Values(gValidatedUserID));
  } catch (const db::Error& e) {
    ui::showErrorBox(e.message(), &e, texts.errorTitle, texts.errorIcon);
    return false;
  }
  ui::MessageBox::information(QStringLiteral("Home care plan successfully saved."));
  return true;
}
