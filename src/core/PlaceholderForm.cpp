/*
 * Builds the placeholder window from top to bottom: the one-line notice, a form of fields, a
 * stretch, and the Close button pushed to the right. Subclasses fill the fields after construction
 * through addBox and addField. Each row lands in fields_, which already sits between the notice
 * and the buttons.
 */
#include "core/PlaceholderForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/modShared.h"
#include "ui/Controls.h"

PlaceholderForm::PlaceholderForm(const QString& name, const QString& caption, const QString& what, QWidget* parent)
    : ui::Form(parent) {
  setObjectName(name);
  setCaption(caption);
  lblNotYet = ui::make<QLabel>(this, QStringLiteral("lblNotYet"),
                               what + QStringLiteral(" comes with a later version of the program."));
  cmdClose = MakeCloseButton(this);
  setCancelButton(cmdClose);

  // Made without a parent; the window's layout takes ownership of it when it is added below.
  fields_ = new QFormLayout;
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblNotYet);
  layout->addLayout(fields_);
  layout->addStretch();
  layout->addLayout(buttons);
}

QLineEdit* PlaceholderForm::addBox(const char* name, const QString& label) {
  auto* box = ui::make<QLineEdit>(this, QString::fromLatin1(name));
  // Read-only because the box only shows a value that an opener sets by name; the nurse cannot
  // type into it.
  box->setReadOnly(true);
  addField(label, box);
  return box;
}

void PlaceholderForm::addField(const QString& label, QWidget* control) {
  fields_->addRow(label, control);
}
