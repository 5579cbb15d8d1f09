#pragma once

#include <QWidget>
#include <array>

class frmFinal;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
struct MasterAllergies;
struct NurseProfile;

// Chart tab 5: the nursing admission profile. Allergies, past, family and
// personal-and-social history, the brief history and the physical
// examination of the chart's admission; for an in-patient the admitting
// diagnosis and chief complaint of the admission history too. The texts
// unlock at Edit, which alone enables Save; one save writes the allergies
// (kept by hospital number, so they follow the patient into every
// admission), the profile and, for an in-patient, the admission history, in
// one transaction. The check boxes stay tickable, within their slots.
class ProfilePage : public QWidget {
  Q_OBJECT

 public:
  explicit ProfilePage(frmFinal& chart, QWidget* parent = nullptr);

  // Pages of tabPatientProfile.
  enum Page { kAdmittingInformation, kPhysicalExamination };

  // Fills the tab from the database for the chart's patient; leaves the
  // locks and the state of Save as they are.
  void Load_Profile();
  // The load when the nurse comes back to the tab: a profile she has
  // changed and not saved stays as she left it; else as Load_Profile.
  void Load_KeepingEdits();

  QTabWidget* tabPatientProfile;
  std::array<QCheckBox*, 12> chkAllergy{};
  std::array<QCheckBox*, 8> chkFH{};
  std::array<QCheckBox*, 3> chkPSH{};
  std::array<QCheckBox*, 18> chkPH{};
  QPlainTextEdit* txtAllergyOthers;
  QPlainTextEdit* txtFMOthers;
  QPlainTextEdit* txtBriefHistory;
  // The physical examination, by region, and the other data.
  QPlainTextEdit* txtSkin;
  QPlainTextEdit* txtHeadNeck;
  QPlainTextEdit* txtThorax;
  QPlainTextEdit* txtAbdomen;
  QPlainTextEdit* txtExtremeties;
  QPlainTextEdit* txtLympNodes;
  QPlainTextEdit* txtGenitalia;
  QPlainTextEdit* txtRectal;
  QPlainTextEdit* txtNeurological;
  QPlainTextEdit* txtOtherPE;
  QPushButton* cmdUpdate;  // "&Edit"
  QPushButton* cmdSaveprofile;
  QPushButton* cmdProfileRefresh;
  QPushButton* cmdViewSummary;

 protected:
  bool event(QEvent* e) override;

 private:
  QWidget* BuildAdmittingPage();
  void SetTabOrder();
  QWidget* BuildExaminationPage();
  void cmdUpdate_Click();
  void cmdSaveprofile_Click();
  void cmdProfileRefresh_Click();
  void cmdViewSummary_Click();
  void chkAllergy_Click(int index);
  void chkFH_Click(int index);
  void chkPH_Click(int index);
  // The ticked boxes in index order, each as its stored code, in the slots.
  MasterAllergies TickedAllergies() const;
  NurseProfile ShownProfile() const;
  // The writes of one save, committed before it returns.
  void StoreProfile(const MasterAllergies& allergies, const NurseProfile& profile);
  // The texts the nurse edits, and the two the history shares, read-only
  // (true) or editable.
  void LockTexts(bool locked);
  // The ten physical-examination boxes in the order of their columns.
  std::array<QPlainTextEdit*, 10> ExaminationBoxes() const;
  bool IsOutPatient() const;

  frmFinal& chart_;
  bool loading_ = false;
  bool changed_ = false;  // changed by the nurse since the last load or save
};
