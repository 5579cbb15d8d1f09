#pragma once

#include <QString>

#include "core/PlaceholderForm.h"

class QLineEdit;

// The hemodialysis notice of the chart's patient; the chart hands it the
// admission (IdNum) and hospital (HospNum) numbers.
class frmNotificationforHemodialysis : public PlaceholderForm {
  Q_OBJECT
  Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
  Q_PROPERTY(QString HospNum READ HospNum WRITE setHospNum)

 public:
  explicit frmNotificationforHemodialysis(QWidget* parent = nullptr);

  QString IdNum() const;
  void setIdNum(const QString& idNum);
  QString HospNum() const;
  void setHospNum(const QString& hospNum);

 private:
  QLineEdit* idNum_;
  QLineEdit* hospNum_;
};
