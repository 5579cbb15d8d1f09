#pragma once

#include <QWidget>

class frmFinal;

// Chart tab 5: the nursing admission profile. It lays out the chart's four
// admitting-information boxes, which the header load fills.
class ProfilePage : public QWidget {
  Q_OBJECT

 public:
  explicit ProfilePage(frmFinal& chart, QWidget* parent = nullptr);

  void Load_Profile();

 private:
  frmFinal& chart_;
};
