#include "receivables/frmRecievable.h"

#include <QLabel>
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
