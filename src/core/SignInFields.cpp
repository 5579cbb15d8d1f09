/*
 * Makes the four sign-in controls as named children of the given window and styles only the title
 * and the access-code box. Placing them is left to the caller.
 */
#include "core/SignInFields.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/Controls.h"

SignInFields MakeSignInFields(QWidget* window, const QString& title, const QString& subTitle) {
  SignInFields f;
  f.title = ui::make<QLabel>(window, QStringLiteral("lblTitle"), title);
  QFont bold = f.title->font();
  bold.setBold(true);
  // Two points larger than the label's own font, which it takes from the window.
  bold.setPointSize(bold.pointSize() + 2);
  f.title->setFont(bold);
  f.subTitle = ui::make<QLabel>(window, QStringLiteral("lblSubTitle"), subTitle);
  f.userId = ui::make<QLineEdit>(window, QStringLiteral("txtUserID"));
  f.accessCode = ui::make<QLineEdit>(window, QStringLiteral("txtAccessCode"));
  f.accessCode->setEchoMode(QLineEdit::Password);
  return f;
}
