#include "components/frmICDCodeSearch.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Controls.h"
#include "ui/Guard.h"

frmICDCodeSearch::frmICDCodeSearch(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmICDCodeSearch"));
  setCaption(QStringLiteral("ICD-10 Code Search"));
  txtCode = ui::make<QLineEdit>(this, QStringLiteral("txtCode"));
  lblNotYet = ui::make<QLabel>(this, QStringLiteral("lblNotYet"),
                               QStringLiteral("The ICD-10 code search comes with a later version of the program."));
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
  setCancelButton(cmdClose);

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("ICD-10 &Code"), txtCode);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblNotYet);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}
