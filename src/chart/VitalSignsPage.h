#pragma once

#include <QWidget>

class frmFinal;

// Chart tab 3: the admission's vital-signs readings and their entry. It owns the
// chart's grid mshflexProcessed(3).
class VitalSignsPage : public QWidget {
  Q_OBJECT

 public:
  explicit VitalSignsPage(frmFinal& chart, QWidget* parent = nullptr);

  void Get_VitalSigns();

 private:
  frmFinal& chart_;
};
