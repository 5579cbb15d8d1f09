#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// The top of the access-check dialogs: a bold title (lblTitle), the line
// under it (lblSubTitle), the user's code box (txtUserID) and the masked
// access-code box (txtAccessCode), made in that order on the window; the
// caller lays them out.
struct SignInFields {
  QLabel* title;
  QLabel* subTitle;
  QLineEdit* userId;
  QLineEdit* accessCode;
};

SignInFields MakeSignInFields(QWidget* window, const QString& title, const QString& subTitle);
