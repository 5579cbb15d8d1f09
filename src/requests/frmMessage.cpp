/*
 * Builds the YES/NO reminder window and turns a button press into a bool answer. ask shows the
 * instance the form registry gives, modally, and waits for the answered signal; an empty result
 * counts as NO. Form_Load clears the shared gMessageAnswerYes each time the window opens, and
 * cmdOption_Click sets it, emits answered with the same value and then unloads, so the flag and
 * the signal agree.
 */
#include "requests/frmMessage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "orders/OrderGlobals.h"
#include "ui/AskModal.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Guard.h"

namespace {

// The blanks break the lines in the label's width, as the window was
// designed.
QString builtInText() {
  return QString(2, QLatin1Char(' ')) + QStringLiteral("The requests entered are not yet sent to the departments!") +
         QString(22, QLatin1Char(' ')) + QStringLiteral("Press YES Button to send the requests now") +
         QString(34, QLatin1Char(' ')) + QStringLiteral("Press NO Button to cancel the requests.");
}

}  // namespace

frmMessage::frmMessage(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmMessage"));
  setCaption(QStringLiteral("IMPORTANT MESSAGE"));
  // Title and close box only: no minimize or maximize. Closing by the box emits no answered
  // signal, so ask falls back to NO.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAutoFillBackground(true);
  QPalette light = palette();
  // Pale yellow window background; without setAutoFillBackground the Window colour of the palette
  // would not be painted.
  light.setColor(QPalette::Window, QColor(255, 255, 192));
  setPalette(light);

  Image1 = ui::make<QLabel>(this, QStringLiteral("Image1"));
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
  lblMessage = ui::make<QLabel>(this, QStringLiteral("lblMessage"), builtInText());
  lblMessage->setWordWrap(true);
  lblMessage->setMinimumWidth(320);
  QFont bold = lblMessage->font();
  bold.setBold(true);
  lblMessage->setFont(bold);
  // Both buttons share the object name "cmdOption" and are told apart by their element index, kYes
  // or kNo, as one control array.
  cmdOption[kYes] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kYes, QStringLiteral("YES"));
  cmdOption[kNo] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kNo, QStringLiteral("NO"));
  // Each lambda captures its own index, so one handler serves both buttons: YES passes 0, NO
  // passes 1.
  for (int i : {kYes, kNo})
    ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });

  auto* text = new QHBoxLayout;
  text->addWidget(Image1, 0, Qt::AlignTop);
  text->addWidget(lblMessage, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOption[kYes]);
  buttons->addWidget(cmdOption[kNo]);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(text);
  layout->addLayout(buttons);
  setTabOrder(cmdOption[kYes], cmdOption[kNo]);
}

bool frmMessage::ask() {
  // value_or(false) turns a modal run that ends without an answer into NO.
  return ui::askModal<bool>(ui::Forms::get<frmMessage>(), &frmMessage::answered).value_or(false);
}

// No answer until a button gives one: an earlier showing's YES must not
// send the orders of this one.
void frmMessage::Form_Load() {
  gMessageAnswerYes = false;
}

void frmMessage::cmdOption_Click(int index) {
  // The flag is set before the emit so a listener that reads gMessageAnswerYes sees the same value
  // as the signal carries; Unload comes last so the answer is out before the window goes.
  gMessageAnswerYes = index == kYes;
  emit answered(gMessageAnswerYes);
  Unload();
}
