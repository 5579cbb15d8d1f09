#pragma once

#include <QString>
#include <array>
#include <memory>

#include "ui/ChosenRow.h"
#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class FlexGrid;
}

// "Pending Requests for Returned Items": the admission's return requests
// waiting for the pharmacy (and those it took up or the ward revoked), and
// the revoke of one still pending. The returns window sets the eight header
// properties from its own header and shows it modally.
class frmPendingReturnedItems : public ui::Form {
  Q_OBJECT
  Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
  Q_PROPERTY(QString HospNo READ HospNo WRITE setHospNo)
  Q_PROPERTY(QString Room READ Room WRITE setRoom)
  Q_PROPERTY(QString Station READ Station WRITE setStation)
  Q_PROPERTY(QString PName READ PName WRITE setPName)
  Q_PROPERTY(QString Doctor READ Doctor WRITE setDoctor)
  Q_PROPERTY(QString Age READ Age WRITE setAge)
  Q_PROPERTY(QString Sex READ Sex WRITE setSex)
  Q_PROPERTY(QString Mode READ Mode)

 public:
  enum Header { kIdNum, kHospNo, kRoom, kStation, kPName, kDoctor, kAge, kSex, kHeaderCount };
  enum Column { kRequested = 1, kRefNo = 2, kCode = 3, kDescription = 4, kStatus = 7, kCreditMemo = 8 };

  explicit frmPendingReturnedItems(QWidget* parent = nullptr);

  QString IdNum() const { return header_[kIdNum]; }
  // Every blank goes: the number keys the list, the revoke and the log.
  void setIdNum(const QString& v) { setHeader(kIdNum, QString(v).remove(QLatin1Char(' '))); }
  QString HospNo() const { return header_[kHospNo]; }
  void setHospNo(const QString& v) { setHeader(kHospNo, v); }
  QString Room() const { return header_[kRoom]; }
  void setRoom(const QString& v) { setHeader(kRoom, v); }
  QString Station() const { return header_[kStation]; }
  void setStation(const QString& v) { setHeader(kStation, v); }
  QString PName() const { return header_[kPName]; }
  void setPName(const QString& v) { setHeader(kPName, v); }
  QString Doctor() const { return header_[kDoctor]; }
  void setDoctor(const QString& v) { setHeader(kDoctor, v); }
  QString Age() const { return header_[kAge]; }
  void setAge(const QString& v) { setHeader(kAge, v); }
  QString Sex() const { return header_[kSex]; }
  void setSex(const QString& v) { setHeader(kSex, v); }
  QString Mode() const { return {}; }

  QGroupBox* fraPatInfo;
  QGroupBox* fraList;
  std::array<QLabel*, kHeaderCount> lblPatInfo{};
  ui::FlexGrid* grdPending;
  QPushButton* cmdRefresh;
  QPushButton* cmdRevoke;
  QPushButton* cmdClose;

 protected:
  void Form_Activate() override;

 private:
  void setHeader(int i, const QString& v);
  void SetPendingGridLayout();
  void LoadPendingItems();
  void cmdRefresh_Click();
  void cmdRevoke_Click();

  std::array<QString, kHeaderCount> header_;
  bool loaded_ = false;
  std::unique_ptr<ui::ChosenRow> chosen_;  // the request Revoke acts on
};
