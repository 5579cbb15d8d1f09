#include "chart/frmDoctors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "chart/ChartGlobals.h"
#include "chart/frmFinal.h"
#include "chart/modDoctors.h"
#include "components/clsCodeSearch.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modCoreQueries.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "patients/modPatientRecord.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"

namespace {

// The rows from top to bottom: the fifteen attending doctors in sequence,
// then the admitting and the referring doctor.
constexpr int kScreenOrder[] = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 5, 6};

// Column widths inside the frame, as designed (twips).
constexpr int kColumnTwips[] = {1335, 675, 345, 3495, 1695};

// The number of the doctor a row holds among ADr3 … ADr15 and DR2 … DR17:
// attending doctor n is n, the admitting doctor 16, the referring doctor 17.
int doctorNumber(int row) {
  if (row == frmDoctors::kAdmitting) return 16;
  if (row == frmDoctors::kReferring) return 17;
  return row < frmDoctors::kAdmitting ? row + 1 : row - 1;
}

QString defaultCaption(int row) {
  if (row == frmDoctors::kAdmitting) return QStringLiteral("Admitting Dr.");
  if (row == frmDoctors::kReferring) return QStringLiteral("Referring Dr.");
  return QStringLiteral("Attending Dr.%1").arg(doctorNumber(row));
}

bool atSite(const char* site) {
  return gClientName == QLatin1String(site);
}

void paintBlue(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, Qt::blue);
  p.setColor(QPalette::Text, Qt::blue);
  w->setPalette(p);
}

// The chart's admission as the patient search component holds it, read
// afresh. The patient list makes the admission it last showed the
// component's current one, so another admission is looked up again: the
// dialog never shows or saves another patient's doctors.
const clsAdmission& chartAdmission(const QString& idNum) {
  if (!gPatientSearch) throw db::Error(QStringLiteral("The patient search component is not available."));
  clsAdmission& current = gPatientSearch->Admission();
  if (current.IDNumber().trimmed().compare(idNum.trimmed(), Qt::CaseInsensitive) == 0) {
    current.Refresh();
  } else if (!gPatientSearch->ValidateAdmission(idNum.trimmed())) {
    throw db::Error(QStringLiteral("The admission %1 is not on file.").arg(idNum.trimmed()));
  }
  return gPatientSearch->Admission();
}

clsCodeSearch& codeSearch() {
  if (!gCodeSearch) throw db::Error(QStringLiteral("The code search component is not available."));
  return *gCodeSearch;
}

}  // namespace

frmDoctors::frmDoctors(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmDoctors"));
  setCaption(QStringLiteral("Patient's Doctors"));
  setKeyPreview(true);

  lblPatient = ui::make<QLabel>(this, QStringLiteral("lblPatient"), QStringLiteral(" Patient : "));
  QFont bold = lblPatient->font();
  bold.setBold(true);
  lblPatient->setFont(bold);

  fraDoctors = ui::make<QGroupBox>(this, QStringLiteral("fraDoctors"));
  auto* grid = new QGridLayout(fraDoctors);
  for (int c = 0; c < int(std::size(kColumnTwips)); ++c)
    grid->setColumnMinimumWidth(c, ui::twipsToPixels(kColumnTwips[c]));
  grid->setColumnStretch(3, 1);
  for (int line = 0; line < kRows; ++line) {
    const int row = kScreenOrder[line];
    lblDoctors[row] = ui::makeElement<QLabel>(fraDoctors, QStringLiteral("lblDoctors"), row, defaultCaption(row));
    txtDoctor[row] = ui::makeElement<QLineEdit>(fraDoctors, QStringLiteral("txtDoctor"), row);
    txtDoctor[row]->setMaximumWidth(ui::twipsToPixels(2 * kColumnTwips[1]));
    lblDoctors[row]->setBuddy(txtDoctor[row]);
    cmdDoc[row] = ui::makeElement<QToolButton>(fraDoctors, QStringLiteral("cmdDoc"), row);
    cmdDoc[row]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdDoc[row]->setToolTip(QStringLiteral("Search doctor"));
    // Enter in the code box searches as the button does; Tab goes from
    // code to code.
    cmdDoc[row]->setFocusPolicy(Qt::NoFocus);
    lblDoctorName[row] = ui::makeElement<QLabel>(fraDoctors, QStringLiteral("lblDoctorName"), row);
    lblDateEncoded[row] =
        ui::makeElement<QLabel>(fraDoctors, QStringLiteral("lblDateEncoded"), row, QStringLiteral("Date Encoded"));
    grid->addWidget(lblDoctors[row], line, 0);
    grid->addWidget(txtDoctor[row], line, 1);
    grid->addWidget(cmdDoc[row], line, 2);
    grid->addWidget(lblDoctorName[row], line, 3);
    grid->addWidget(lblDateEncoded[row], line, 4);
    if (line > 0) setTabOrder(txtDoctor[kScreenOrder[line - 1]], txtDoctor[row]);
  }

  cmdOption[kSave] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kSave, QStringLiteral("&Save"));
  cmdOption[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kClose, QStringLiteral("&Close"));
  cmdOption[kHidden] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kHidden);
  cmdOption[kHidden]->hide();
  setTabOrder(txtDoctor[kReferring], cmdOption[kSave]);
  setTabOrder(cmdOption[kSave], cmdOption[kClose]);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOption[kSave]);
  buttons->addWidget(cmdOption[kClose]);
  buttons->addWidget(cmdOption[kHidden]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblPatient);
  layout->addWidget(fraDoctors, 1);
  layout->addLayout(buttons);

  for (int row = 0; row < kRows; ++row) {
    // A code changed by hand stands without a name until it is picked.
    ui::connectGuarded(txtDoctor[row], &QLineEdit::textChanged, this, [this, row] { lblDoctorName[row]->clear(); });
    ui::connectGuarded(cmdDoc[row], &QToolButton::clicked, this,
                       [this, row] { SearchDoctor(row, txtDoctor[row]->text()); });
  }
  for (int i : {kSave, kClose})
    ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] {
      if (i == kSave)
        SaveDoctors();
      else
        Unload();
    });
  // Esc closes without saving; Enter in a code box searches (Form_KeyDown).
  setCancelButton(cmdOption[kClose]);
}

void frmDoctors::Form_Load() {
  LayOutForSite();
}

// The sites that keep the referral log see its dates: the dialog is wider.
// At BRAQ the rows after the first are referrals and the referring doctor's
// row is hidden (its code is still loaded and saved); at WEZORP the last
// five attending doctors are referring doctors.
void frmDoctors::LayOutForSite() {
  const bool braq = atSite(codes::site::kBRAQ);
  const bool wezorp = atSite(codes::site::kWEZORP);
  const bool dates = braq || wezorp;
  for (QLabel* date : lblDateEncoded) date->setVisible(dates);
  if (braq) {
    lblDoctors[kAttending1]->setText(QStringLiteral("Attending Dr."));
    int referral = 0;
    for (const int row : kScreenOrder)
      if (row != kAttending1 && row != kAdmitting && row != kReferring)
        lblDoctors[row]->setText(QStringLiteral("Referral %1").arg(++referral));
    for (QWidget* w : {static_cast<QWidget*>(lblDoctors[kAttending1]), static_cast<QWidget*>(txtDoctor[kAttending1]),
                       static_cast<QWidget*>(lblDoctorName[kAttending1])})
      paintBlue(w);
  }
  if (wezorp)
    for (int row = kAttending15 - 4; row <= kAttending15; ++row)
      lblDoctors[row]->setText(QStringLiteral("Referring Dr%1").arg(row - kAttending15 + 5));
  if (braq || wezorp)
    for (QWidget* w : std::initializer_list<QWidget*>{lblDoctors[kReferring], txtDoctor[kReferring], cmdDoc[kReferring],
                                                      lblDoctorName[kReferring], lblDateEncoded[kReferring]})
      w->hide();
  resize(ui::twipsToPixels(dates ? 8250 : 6300), ui::twipsToPixels(braq ? 8055 - 390 : 8055));
}

void frmDoctors::Form_Activate() {
  if (loaded_) return;  // not again when the search or the re-validation closes
  loaded_ = true;
  if (atSite(codes::site::kBRAQ) || atSite(codes::site::kWEZORP)) LoadDoctorReferralDates();
  LoadDoctors();
  txtDoctor[kAttending1]->setFocus();
}

// The log holds the date each doctor was referred; the first doctor's cell
// is the column's heading.
void frmDoctors::LoadDoctorReferralDates() {
  lblDateEncoded[kAttending1]->setText(QStringLiteral("DATE REFERRED"));
  try {
    const db::Recordset rs = GetDoctorReferralDates(IdNum);
    for (int row = kAttending2; row < kRows; ++row)
      lblDateEncoded[row]->setText(
          rs.empty() ? QString() : FormatStoredDate(rs.first()[QStringLiteral("DR%1").arg(doctorNumber(row))]));
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// The first two attending, the admitting and the referring doctor come
// from the admission; the others from the doctors statement, each only
// where the statement has its columns. What is filled before a failure
// stays.
void frmDoctors::LoadDoctors() {
  try {
    const clsAdmission& admission = chartAdmission(IdNum);
    const std::pair<int, const clsDoctor*> fromAdmission[] = {{kAttending1, &admission.AttendingDoctor1()},
                                                              {kAttending2, &admission.AttendingDoctor2()},
                                                              {kAdmitting, &admission.AdmittingDoctor()},
                                                              {kReferring, &admission.ReferringDoctor()}};
    for (const auto& [row, doctor] : fromAdmission)
      SetDoctor(row, doctor->Code, doctor->Code.isEmpty() ? QString() : doctor->CompleteName);

    const db::Recordset rs = GetAdditionalDoctors(IdNum);
    if (!rs.empty()) {
      for (int row = kAttending3; row < kRows; ++row) {
        if (row == kAdmitting || row == kReferring) continue;
        const QString code = QStringLiteral("ADr%1Code").arg(doctorNumber(row));
        const QString name = QStringLiteral("ADr%1Name").arg(doctorNumber(row));
        if (RecordsetHasField(rs, code)) txtDoctor[row]->setText(rs.first()[code].toString());
        if (RecordsetHasField(rs, name)) lblDoctorName[row]->setText(rs.first()[name].toString());
      }
    }
    lblPatient->setText(QStringLiteral(" Patient : ") + PName);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// The code first: a change of the code empties the name.
void frmDoctors::SetDoctor(int row, const QString& code, const QString& name) {
  txtDoctor[row]->setText(code);
  lblDoctorName[row]->setText(name);
}

void frmDoctors::SearchDoctor(int row, const QString& searchText) {
  clsCodeSearch& search = codeSearch();
  if (!search.SearchListing(searchText, clsCodeSearch::kDoctors)) return;
  const clsDoctorRecord& d = search.DoctorRecord();
  SetDoctor(
      row, d.ResultCode,
      d.Lastname.trimmed() + QStringLiteral(", ") + d.FirstName.trimmed() + QLatin1Char(' ') + d.MiddleName.trimmed());
}

int frmDoctors::RowOf(const QWidget* control) const {
  for (int row = 0; row < kRows; ++row)
    if (control == txtDoctor[row]) return row;
  return -1;
}

void frmDoctors::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  const int row = RowOf(control);
  if (row < 0 || (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)) return;
  keyCode = 0;  // the search's, not the window's
  ui::guarded([this, row] { SearchDoctor(row, txtDoctor[row]->text().trimmed()); });
}

void frmDoctors::Form_KeyPress(QWidget* control, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
  const int row = RowOf(control);
  if (row >= 0 && keyAscii != 0 && keyAscii != 13 && txtDoctor[row]->text().trimmed().isEmpty())
    lblDoctorName[row]->clear();
}

PatientDoctors frmDoctors::TypedDoctors() const {
  PatientDoctors doctors;
  doctors.idNum = IdNum;
  for (int row = 0; row < kRows; ++row) {
    const QString code = txtDoctor[row]->text();
    if (row == kAdmitting)
      doctors.admitting = code;
    else if (row == kReferring)
      doctors.referring = code;
    else
      doctors.attending[doctorNumber(row) - 1] = code;
  }
  return doctors;
}

// One transaction: the doctors and their log row are stored together or
// not at all. The log lists the codes the update stored; the older form of
// the procedure stores no attending doctor after the eighth.
void frmDoctors::SaveDoctors() {
  ui::Forms::get<frmTransaction_UserValidation>().showModal();
  if (gValidatedUserID.isEmpty()) return;

  const bool everyDoctor = UpdateTakesEveryDoctor();
  const PatientDoctors doctors = TypedDoctors();
  {
    db::Transaction tx(sqlConnection());
    UpdatePatientDoctors(doctors, everyDoctor);
    AppendStationLog(IdNum.trimmed(),
                     DoctorCodesSent(doctors, everyDoctor).join(QLatin1Char(',')) + QStringLiteral(" - DOCTORS"),
                     gValidatedUserID, gStationID);
    tx.commit();
  }
  ui::MessageBox::show(QStringLiteral("Successfully updated patient's doctors."), ui::Buttons::OKOnly,
                       ui::Icon::Information, QStringLiteral("Notification"));
  chartAdmission(IdNum);
  Unload();
}

void frmDoctors::OpenFromChart(frmFinal& chart, bool reloadHeader) {
  frmDoctors& dialog = ui::Forms::get<frmDoctors>();
  if (reloadHeader) dialog.SMSMode = false;
  dialog.IdNum = chart.txtId->text();
  dialog.PName = chart.txtPatient->text();
  dialog.showModal();
  if (reloadHeader) {
    chart.Load_Patient();
    return;
  }
  // Saved or not, the header shows the admission's doctors as they are now.
  const clsAdmission& admission = chartAdmission(chart.txtId->text());
  gAttendingDoctor1 = admission.AttendingDoctor1().Code;
  chart.txtDoctor2->setText(admission.AttendingDoctor1().CompleteName);
  chart.txtDoctor3->setText(admission.AttendingDoctor2().CompleteName);
  chart.txtDoctor1->setText(admission.AdmittingDoctor().CompleteName);
}
