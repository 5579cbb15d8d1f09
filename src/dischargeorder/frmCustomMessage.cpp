/*
 * Builds the read-only message window and shows a text in it. The constructor places an
 * information icon beside the text and centres a single OK button beneath. ShowCustomMessage takes
 * the window from ui::Forms, fills the text and blocks until the window closes.
 */
#include "dischargeorder/frmCustomMessage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/Forms.h"
#include "ui/Guard.h"

frmCustomMessage::frmCustomMessage(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmCustomMessage"));
  setCaption(QStringLiteral("Message"));
  Picture1 = ui::make<QLabel>(this, QStringLiteral("Picture1"));
  Picture1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  txtMessage = ui::make<QPlainTextEdit>(this, QStringLiteral("txtMessage"));
  txtMessage->setReadOnly(true);
  // The message is read, not typed into: the focus stays on OK.
  txtMessage->setFocusPolicy(Qt::NoFocus);
  Command1 = ui::make<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("OK"));
  auto* top = new QHBoxLayout;
  top->addWidget(Picture1, 0, Qt::AlignTop);
  top->addWidget(txtMessage, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(Command1);
  bottom->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);
  resize(420, 200);
  setDefaultButton(Command1);
  // OK is both the default and the cancel button, so accepting and cancelling both end in the same
  // Unload.
  setCancelButton(Command1);
  ui::connectGuarded(Command1, &QPushButton::clicked, this, [this] { Unload(); });
}

void ShowCustomMessage(QString& text) {
  // The text is put in before showModal, so it is already in place when the window appears.
  frmCustomMessage& window = ui::Forms::get<frmCustomMessage>();
  window.txtMessage->setPlainText(text);
  window.showModal();
}
