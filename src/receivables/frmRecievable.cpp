#include "receivables/frmRecievable.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/Controls.h"

frmRecievable::frmRecievable(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmRecievable"));
  setCaption(QStringLiteral("Receivable Update"));
  lblTitle = ui::make<QLabel>(this, QStringLiteral("lblTitle"), QStringLiteral("Receivable Update"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitle);
  layout->addStretch();
  resize(640, 420);
}

// A work window like the chart: the first time it shows as a child window it
// fills the main window's area, once its subwindow has finished showing.
void frmRecievable::Form_Activate() {
  if (maximised_ || !subWindow()) return;
  maximised_ = true;
  QTimer::singleShot(0, subWindow(), &QMdiSubWindow::showMaximized);
}
