/*
 * Lists the laboratory requests of one admission and reprints the request form for the print group
 * of the chosen row. setPxName puts the patient's name in the caption and keeps it for the form;
 * setSetIDNum stores the admission and loads the list for the current station. Reprint asks for
 * user validation, then reads every request sharing the row's print group. It builds a
 * LabFormBatch from that group, the row's hidden columns and the admission read through the
 * patient search component, then stages and prints it. The name must be set before a reprint for
 * the form to carry it.
 */
#include "requests/frmReprintLabForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "orders/LabRequestForm.h"
#include "orders/modOrderQueries.h"
#include "requests/modRequestQueries.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace {

// The patient's name is appended to this caption by setPxName.
const QString kCaption = QStringLiteral("List of Requested Laboratory Exams - ");

// Ties a grid column to its heading, its width in twips and the recordset field it shows.
struct ListColumn {
  int column;
  const char* header;
  int twips;
  const char* field;  // nullptr: the Type column, shown as words
};

// The zero-width columns stay hidden but carry RequestNum, PrintGroup and Chargeslip for Reprint.
const ListColumn kListColumns[] = {
    {frmReprintLabForm::kCode, "Code", 800, "Code"},
    {frmReprintLabForm::kDescription, "Description", 4000, "Description"},
    {frmReprintLabForm::kRequestDate, "Request Date", 2000, "Requestdate"},
    {frmReprintLabForm::kRequestedBy, "Requested By", 2000, "RequestedBy"},
    {frmReprintLabForm::kSection, "Section", 2000, "Section"},
    {frmReprintLabForm::kType, "Type", 800, nullptr},
    {frmReprintLabForm::kSpecimen, "Specimen", 1000, "Specimen"},
    {frmReprintLabForm::kRequestNum, "", 0, "RequestNum"},
    {frmReprintLabForm::kPrintGroup, "", 0, "PrintGroup"},
    {frmReprintLabForm::kChargeslip, "", 0, "Chargeslip"},
    {frmReprintLabForm::kRemarks, "Remarks", 2000, "Remarks"},
};

// Keeps the first 19 characters, so fractional seconds are dropped; a value in any other shape
// gives an invalid QDateTime.
QDateTime storedDateTime(const db::Value& stored) {
  return QDateTime::fromString(stored.toString().trimmed().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

frmReprintLabForm::frmReprintLabForm(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmReprintLabForm"));
  setCaption(kCaption);
  mshflexLabList = ui::make<ui::FlexGrid>(this, QStringLiteral("mshflexLabList"));
  mshflexLabList->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshflexLabList->setTabKeyNavigation(false);  // Tab leaves the list for the buttons
  cmdOption[0] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), 0, QStringLiteral("&Reprint"));
  cmdOption[1] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), 1, QStringLiteral("&Close"));
  setCancelButton(cmdOption[1]);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOption[0]);
  buttons->addWidget(cmdOption[1]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mshflexLabList, 1);
  layout->addLayout(buttons);
  resize(1000, 400);
  setTabOrder(mshflexLabList, cmdOption[0]);
  setTabOrder(cmdOption[0], cmdOption[1]);
  for (int i = 0; i < 2; ++i)
    ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
}

void frmReprintLabForm::setPxName(const QString& name) {
  pxName_ = name;
  setCaption(kCaption + name);
  // Wide enough for the title bar, but never wider than the largest client size.
  setMinimumWidth(qMin(ui::titleBarWidth(*this), ui::largestClientSize(this).width()));
}

void frmReprintLabForm::setSetIDNum(const QString& idNum) {
  idNum_ = idNum;
  // Loading runs as soon as the admission is set, under a guard.
  ui::guarded([this] { LoadRequests(); });
}

// The list ends with one empty row, the current one: "&Reprint" before a
// click on a request says that none was chosen.
void frmReprintLabForm::LoadRequests() {
  ui::FlexGrid& grid = *mshflexLabList;
  grid.Clear();
  grid.setCols(kColumns);
  // A heading row plus one empty row; column 0 is hidden by its zero width.
  grid.setRows(2);
  grid.setColWidth(0, 0);
  for (const ListColumn& c : kListColumns) {
    grid.setColWidth(c.column, c.twips);
    grid.setTextMatrix(0, c.column, QLatin1String(c.header));
  }
  // A list that cannot be read keeps the rows filled so far.
  const auto fitted = qScopeGuard([&grid] { ui::fitGridToColumns(grid); });
  const db::Recordset rs = GetLaboratoryRequests(idNum_, gStationID);
  // An empty result leaves the list disabled with only its heading and the empty row.
  grid.setEnabled(!rs.empty());
  if (rs.empty()) return;
  int row = 1;
  grid.setRow(row);
  for (const db::Row& r : rs) {
    for (const ListColumn& c : kListColumns) {
      // The Type column shows "STAT" only for a trimmed "Y"; any other value, empty included,
      // shows "ROUTINE".
      const QString text = c.field ? r[c.field].toString()
                                   : (r["Type"].toString().trimmed() == QLatin1String("Y") ? QStringLiteral("STAT")
                                                                                           : QStringLiteral("ROUTINE"));
      grid.setTextMatrix(row, c.column, text);
    }
    // Each filled row adds one more row and moves the current row onto it, which leaves the empty
    // row at the end.
    grid.setRows(grid.Rows() + 1);
    grid.setRow(++row);
  }
  for (int col = kCode; col < kColumns; ++col) grid.setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
}

void frmReprintLabForm::cmdOption_Click(int index) {
  if (index == 0)
    Reprint();
  else
    Unload();
}

void frmReprintLabForm::Reprint() {
  ui::FlexGrid& grid = *mshflexLabList;
  const int row = grid.Row();
  // Rejects the heading, rows out of range and the empty last row.
  if (row < 1 || row >= grid.Rows() || grid.TextMatrix(row, kCode).isEmpty()) {
    ui::MessageBox::information(QStringLiteral("No laboratory exams was selected."));
    return;
  }
  // A cancelled validation or an empty validated user ends the reprint silently.
  if (!frmTransaction_UserValidation::ask() || gValidatedUserID.trimmed().isEmpty()) return;

  const db::Recordset group =
      GetLaboratoryRequestGroup(idNum_, gStationID, grid.TextMatrix(row, kPrintGroup).trimmed());
  if (group.empty()) return;

  LabFormBatch batch;
  batch.caller = LabFormCaller::Reprint;
  batch.userId = gValidatedUserID;
  batch.hospNum = gHospNum;
  batch.idNum = idNum_;
  batch.patientName = pxName_;
  // The opener hands over neither age, sex nor room: they come from the
  // admission, as the patient search component reads it.
  if (gPatientSearch && gPatientSearch->ValidateAdmission(idNum_)) {
    const clsAdmission& admission = gPatientSearch->Admission();
    batch.hospNum = admission.HospitalNumber();
    batch.age = admission.Age();
    batch.sex = admission.Patient().Sex;
    batch.room = admission.Room().RoomID;
    batch.accommodation = admission.Room().Accomodation.Description;
    batch.attendingDoctorCode = admission.AttendingDoctor1().Code;
    clsPatient& master = gPatientSearch->PatientMaster();
    // The account number is taken only when the patient master loads.
    if (master.LoadPatient(admission.HospitalNumber())) batch.patientAccount = master.Account.AccountNumber;
  }
  // The name of the doctor whose code is staged, never a name another
  // window left behind.
  batch.attendingDoctorName = LabFormDoctorName(batch.attendingDoctorCode);
  const db::Row first = group.first();
  // Transplant and dialysis status come from the group's first row.
  batch.transplantID = first["TRANSPLANT"].toString();
  batch.dialysisID = first["DIALYSIS"].toString();
  // The reference number is the chosen row's hidden charge slip.
  batch.referenceNo = grid.TextMatrix(row, kChargeslip).trimmed();
  for (const db::Row& r : group)
    batch.exams.push_back({r["RequestNum"].toString(), r["Code"].toString(), r["SpecimenID"].toString(),
                           r["SectionID"].toString(), r["Type"].toString(), r["ProcessBy"].toString(),
                           storedDateTime(r["Requestdate"])});
  // The batch is staged before it is printed.
  StageLabForm(batch);
  PrintLabForm(batch);
}
