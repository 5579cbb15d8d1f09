#pragma once

#include <QString>
#include <array>

#include "ui/Form.h"

class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
namespace ui {
class FlexGrid;
}
namespace hospitaldb {
struct HemodialysisRequest;
}

// "Notification for Hemodialysis": sends the hemodialysis unit a request
// for the chart's patient, and lists and revokes the station's pending
// ones. The chart sets IdNum and HospNum and shows it modally; it loads on
// its first showing, once they are set. At most one notification of an
// admission is pending: the check and the send run in one transaction
// under the ward's write lock, and the unit's procedure refuses a second
// one too. A send that fails leaves the window open with what was typed.
// No user right and no re-validation: the unit checks the request itself.
class frmNotificationforHemodialysis : public ui::Form {
  Q_OBJECT
  Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
  Q_PROPERTY(QString HospNum READ HospNum WRITE setHospNum)

 public:
  explicit frmNotificationforHemodialysis(QWidget* parent = nullptr);

  QString IdNum() const { return idNum_; }
  void setIdNum(const QString& idNum) { idNum_ = idNum; }
  QString HospNum() const { return hospNum_; }
  void setHospNum(const QString& hospNum) { hospNum_ = hospNum; }

  // The header's values (lblData) and their labels (lblInfo), then the
  // entry fields' labels.
  enum Data { kLastname, kFirstname, kMiddlename, kBirthDate, kAge, kSex, kWard, kRoom, kClassification, kDataCount };
  static constexpr int kInfoCount = 22;
  // Index 0 the description or name shown, 1 the code sent.
  static constexpr int kName = 0;
  static constexpr int kCode = 1;
  static constexpr int kSend = 0;
  static constexpr int kClose = 1;
  static constexpr int kCash = 0;
  static constexpr int kCharge = 1;

  // The designed place, in twips: the list below the fields is shown only
  // in the expanded one.
  static constexpr int kLeftTwips = 1485;
  static constexpr int kCompactTopTwips = 1305;
  static constexpr int kCompactHeightTwips = 6390;
  static constexpr int kExpandedHeightTwips = 8895;
  bool isExpanded() const { return expanded_; }

  QGroupBox* fraHemodialysis;
  std::array<QLabel*, kDataCount> lblData{};
  std::array<QLabel*, kInfoCount> lblInfo{};
  std::array<QDateTimeEdit*, 2> dtpHemo{};  // (0) the date, (1) the time
  QLineEdit* txtDuration;
  std::array<QRadioButton*, 6> optAccessType{};
  std::array<QLineEdit*, 2> txtDialyzer{};
  QToolButton* cmdDialyzer;
  std::array<QLineEdit*, 2> txtConsultant{};
  QToolButton* cmdConsultant;
  std::array<QLineEdit*, 2> txtResident{};
  QToolButton* cmdResident;
  QLineEdit* txtDiagnosis;
  std::array<QRadioButton*, 5> optDialysate{};
  QLineEdit* txtHeparin;
  QLineEdit* txtPS;
  QLineEdit* txtOthers;
  std::array<QRadioButton*, 2> optTransaction{};
  std::array<QPushButton*, 2> cmdOption{};
  QPushButton* cmdList;
  QFrame* Picture6;  // the dialyzer panel
  ui::FlexGrid* mshflexDialyzer;
  QGroupBox* fraList;
  ui::FlexGrid* mshflexLsitHemodialysis;

 protected:
  void Form_Activate() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Open();
  void LoadHeader();
  void SearchDialyzers();
  void PickDialyzer();
  void HideDialyzerPanel();
  void PickDoctor(std::array<QLineEdit*, 2>& boxes);
  void cmdOption_Click(int index);
  void Send();
  hospitaldb::HemodialysisRequest Composed() const;
  void cmdList_Click();
  void LoadList();
  void Revoke();
  void Place(bool expanded);

  QString idNum_;
  QString hospNum_;
  bool opened_ = false;
  bool expanded_ = false;
};
